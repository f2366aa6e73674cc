// The printed picture's tag "B1xx zu <project file>" in the frame's lower left corner, on a recording
// printer with the simple metrics of the graphics tests (a character 12 x size twips wide, a line 24 x size
// twips high; the tag is printed at 6 pt: 72 twips a character, 144 twips a line).
//
// The printer's printable area is 200 x 287 mm, the margins 10 mm: a frame 180 mm wide, 18 m at 1 : 100
// (1 m = 10 mm = 566.93 twips, the drawing unit 0.25 mm = 14.17 twips). The tag's box begins at the frame's
// left edge and holds its text 4 units (1 mm) from either side: the box stays inside the frame while the text
// takes at most 180 - 2 = 178 mm, 140 characters of 1.27 mm (140.16).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "graphics/pictures.h"
#include "graphics_fixture.h"
#include "platform/runtime/vbstring.h"

using zorm1::P;

namespace grafik_test {
namespace {

class Kennung : public GrafikTest {
protected:
    void SetUp() override {
        GrafikTest::SetUp();
        drucker_ = RecordingSurface::Printer(200 / 25.4 * 1440, 287 / 25.4 * 1440);
        drucker_->SetMeasure(Einfach);
        vb::draw::SetPrinter(drucker_.get());
        P.Massstab = 100;
        P.GrafikRandLinks = P.GrafikRandRechts = P.GrafikRandOben = P.GrafikRandUnten = 10;
        P.Querformat = 0;
        P.H504Ein = 0;
        P.DWand = 0.6f;
        P.AnzErd = 1;
        P.SchichtDicke[1] = 10;
        P.Wandtyp = 3;
    }
    void TearDown() override { vb::draw::SetPrinter(nullptr); }
    // The system picture printed as picture 1 of the project file `pfad`; `gezeichnet` runs when its
    // drawers are done.
    void Drucken(const std::string& pfad, const std::function<void()>& gezeichnet = nullptr) {
        P.GanzerName = pfad;
        drucker_->ClearLog();
        ASSERT_TRUE(zorg::BildDrucken(*drucker_, 2, 1, 1, 1, gezeichnet));
    }
    // The printed text that begins with "B101 zu ".
    const Record* Tag() const {
        for (const auto& r : drucker_->Records())
            if (r.op == RecordOp::Print && r.text.rfind("B101 zu ", 0) == 0) return &r;
        return nullptr;
    }
    // The outline of the tag's box: the last open box drawn on the page before the tag.
    const Record* Umriss() const {
        const Record* umriss = nullptr;
        for (const auto& r : drucker_->Records()) {
            if (r.op == RecordOp::Print && r.text.rfind("B101 zu ", 0) == 0) break;
            if (r.op == RecordOp::Line && r.kind == vb::draw::LineKind::Box) umriss = &r;
        }
        return umriss;
    }
    std::unique_ptr<RecordingSurface> drucker_;
};

// A path of n characters: "/daten/projekte/", folders of x and the file name "/Baugrube.zor".
std::string Pfad(int n, const std::string& anfang = "/daten/projekte/") {
    const std::string name = "/Baugrube.zor";
    std::string mitte;
    while (vb::Len(anfang + mitte + name) < n)
        mitte += (vb::Len(mitte) % 20 == 19) ? "/" : "x";
    return anfang + mitte + name;
}

// A path that fits is printed whole; one character more and the path gives up characters from its middle
// for "...": 140 - 8 - 3 = 129 of its characters stay, its file name (13 characters with its "/") whole and
// the other 116 shared between its start (58) and the folders before its file name (58). Characters, not
// bytes: "ä", "ß" and "ü" count one each.
TEST_F(Kennung, ThePathStaysWholeWhereTheTagFitsTheFrameAndLosesItsMiddleWhereNot) {
    const std::string umlaute = Pfad(300, "/home/bauleitung/Baustellen/Straße Süd/Verbau Nord-Ost/Häuser/");
    const struct {
        std::string pfad, erwartet;
    } faelle[] = {
        {"/daten/Baugrube.zor", "B101 zu /daten/Baugrube.zor"},
        {Pfad(132), "B101 zu " + Pfad(132)},
        {Pfad(133), "B101 zu " + vb::Left(Pfad(133), 58) + "..." + vb::Right(Pfad(133), 71)},
        {Pfad(300), "B101 zu " + vb::Left(Pfad(300), 58) + "..." + vb::Right(Pfad(300), 71)},
        {umlaute, "B101 zu " + vb::Left(umlaute, 58) + "..." + vb::Right(umlaute, 71)},
    };
    for (const auto& f : faelle) {
        Drucken(f.pfad);
        const Record* tag = Tag();
        ASSERT_NE(tag, nullptr) << f.pfad;
        EXPECT_EQ(tag->text, f.erwartet);
        // its box inside the frame: from its left edge to 8 units past the text
        const Record* umriss = Umriss();
        ASSERT_NE(umriss, nullptr);
        const double links = zorg::Grafik().BildLinks, rechts = zorg::Grafik().BildRechts;
        EXPECT_NEAR(std::min(umriss->x1, umriss->x2), links, 1e-4);
        EXPECT_NEAR(std::max(umriss->x1, umriss->x2), links + 0.2 + vb::Len(tag->text) * 0.127, 1e-4)
            << f.pfad;
        EXPECT_LE(std::max(umriss->x1, umriss->x2), rechts + 1e-4) << f.pfad;
    }
    EXPECT_EQ(vb::Len(faelle[2].erwartet), 140);
    EXPECT_EQ(vb::Len(faelle[4].erwartet), 140);
}

// A label printed just above the tag keeps clear of the tag's outline as of any line of the picture: a line
// drawn after a label may reach into its cell by no more than 0.1 mm (1440 / 254 = 5.67 twips) less half the
// pen, 5.67 - 1.2 = 4.47 twips (a pen of a pixel, 2.4 twips at 600 dpi). The top of the outline lies
// 144 + 14.17 twips above the frame's bottom (a line of 6 pt and a unit); "AB" in 8 pt (192 twips high) with
// its foot 5 twips below it lies on the outline: it moves up a quarter of its height (48 twips), the first
// place the search tries, its foot 43 twips above the outline.
TEST_F(Kennung, ALabelAboveTheTagKeepsClearOfItsOutline) {
    double y = 0, h = 0;
    Drucken("/daten/Baugrube.zor", [&] {
        auto& d = *drucker_;
        const double m = 1440 / 2.54; // twips of a metre at 1 : 100
        d.SetFontSize(8);
        h = d.TextHeight("AB");
        y = zorg::Grafik().BildUnten - (144 + 14.17323 - 5) / m - h;
        d.SetCurrentX(zorg::Grafik().BildLinks + 0.5);
        d.SetCurrentY(y);
        zorg::Beschriften(d, "AB");
    });
    const Record* umriss = Umriss();
    ASSERT_NE(umriss, nullptr);
    const Record* ab = nullptr;
    for (const auto& r : drucker_->Records())
        if (r.op == RecordOp::Print && r.text == "AB") ab = &r;
    ASSERT_NE(ab, nullptr);
    const double oben = std::min(umriss->ty1, umriss->ty2), fuss = ab->ty1 + 192;
    EXPECT_LE(fuss - oben, 1440 / 254.0 - 1.2);
    EXPECT_NEAR(ab->y1, y - h / 4, 1e-6);
}

} // namespace
} // namespace grafik_test
