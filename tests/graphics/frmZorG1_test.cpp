// The graphics window driven by scripted menu choices on the headless backend.
#include <cerrno>
#include <functional>
#include <string>
#include <utility>

#include "frame/settings.h"
#include "graphics/frmZorG1.h"
#include "graphics_fixture.h"
#include "platform/draw/devices.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/winfs.h"
#include "plot_writer.h"
#include "report/frmAnzeigen.h"
#include "report/frmColours.h"

using zorm1::P;

namespace grafik_test {
namespace {

class Fenster : public GrafikTest {
protected:
    void SetUp() override {
        GrafikTest::SetUp();
        vb::headless::ResetForms();
        vb::ClearRegistry();
        vb::draw::ResetDevices();
        drucker_ = FensterEinrichten();
        P.GrafikRandLinks = P.GrafikRandRechts = P.GrafikRandOben = 10;
        P.GrafikRandUnten = 10;
    }
    void TearDown() override {
        vb::draw::SetPrinter(nullptr);
        vb::headless::ResetForms();
        vb::ClearRegistry();
    }
    void Lauf(int lf, int aush) {
        P.AnzLF = static_cast<int16_t>(lf);
        P.AnzAush = static_cast<int16_t>(aush);
        PlotDatei(grafik_test::Lauf(lf, aush));
    }
    std::vector<std::string> GedruckteTexte() const {
        std::vector<std::string> t;
        for (const auto& r : drucker_->Records())
            if (r.op == RecordOp::Print) t.push_back(r.text);
        return t;
    }
    std::unique_ptr<RecordingSurface> drucker_;
};

TEST_F(Fenster, PrintingAPictureMakesOneDocumentTaggedWithPictureAndProject) {
    Lauf(1, 1);
    vb::script::menu("frmZorG1.mnuWeiter");
    vb::script::menu("frmZorG1.mnuBildDrucken");
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1"); // loading runs the sequence; it returns when the window is closed
    EXPECT_EQ(drucker_->DocumentsEnded(), 1);
    bool tag = false;
    for (const auto& t : GedruckteTexte())
        tag |= t == "B102 zu /daten/Baugrube.zor";
    EXPECT_TRUE(tag);
    EXPECT_EQ(vb::LoadedForm("frmZorG1"), nullptr);
    EXPECT_FALSE(vb::IsOpen(1));
}

// The window loaded as the request loads it, by name with what the run did not verify: the statics picture
// of stage 2, which has no valid result, is the notice on paper too.
TEST_F(Fenster, LoadedWithTheFindingsItPrintsTheNoticeOfAStageWithoutAResult) {
    Lauf(1, 2);
    for (int i = 0; i < 3; ++i)
        vb::script::menu("frmZorG1.mnuWeiter"); // picture 4: the statics of stage 2
    vb::script::menu("frmZorG1.mnuBildDrucken");
    vb::script::close("frmZorG1");
    vb::CallByName<void(const zor::Befunde&)>("frmZorG1.Laden",
                                              zor::Befunde{{1, 2, "Fußsuche konvergiert nicht", "", true}});
    EXPECT_EQ(drucker_->DocumentsEnded(), 1);
    bool tag = false, hinweis = false;
    for (const auto& t : GedruckteTexte()) {
        tag |= t == "B104 zu /daten/Baugrube.zor";
        hinweis |= t == "Lastfall 1, Aushub 2 \u2013 nicht nachgewiesen";
    }
    EXPECT_TRUE(tag);
    EXPECT_TRUE(hinweis);
}

// A printer that notes the graphics window's mouse pointer and the time slept at the first line of each
// document and when a document ends.
class ZeugenDrucker : public RecordingSurface {
public:
    ZeugenDrucker() : RecordingSurface(true, kA4PrintableWidth, kA4PrintableHeight, 1440.0 / 600, 600) {}
    struct Stand {
        int16_t zeiger;
        int geschlafen;
    };
    std::vector<Stand> beimZeichnen, amEnde;
    bool neu = true;

protected:
    static Stand Jetzt() {
        const vb::Form* f = vb::LoadedForm("frmZorG1");
        return {f ? f->MousePointer() : int16_t{-1}, vb::headless::SleptMs()};
    }
    void DoLine(const vb::draw::LineCall& c) override {
        if (neu) beimZeichnen.push_back(Jetzt());
        neu = false;
        RecordingSurface::DoLine(c);
    }
    void DoEndDoc() override {
        amEnde.push_back(Jetzt());
        neu = true;
        RecordingSurface::DoEndDoc();
    }
};

// While a picture goes to the printer the window shows the hourglass; after the drawing a pause of one
// second (counted by the headless backend, not waited), then the pointer is back before the page is sent.
TEST_F(Fenster, APrintoutShowsTheHourglassAndPausesASecondBeforeThePageIsSent) {
    ZeugenDrucker zeuge;
    zeuge.SetMeasure(Einfach);
    vb::draw::SetPrinter(&zeuge);
    Lauf(1, 3);
    int vorher = -1;
    vb::script::call([&] { vorher = vb::headless::SleptMs(); });
    vb::script::menu("frmZorG1.mnuAlleBilderDrucken");
    vb::script::call([&] { EXPECT_EQ(vb::LoadedForm("frmZorG1")->MousePointer(), vb::vbDefault); });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    ASSERT_EQ(zeuge.amEnde.size(), 8u); // pictures 1 to 8
    ASSERT_EQ(zeuge.beimZeichnen.size(), 8u);
    for (std::size_t k = 0; k < zeuge.amEnde.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(zeuge.beimZeichnen[k].zeiger, vb::vbHourglass);
        EXPECT_LT(zeuge.beimZeichnen[k].geschlafen - vorher, 1000 * static_cast<int>(k + 1));
        EXPECT_EQ(zeuge.amEnde[k].zeiger, vb::vbDefault);
        // a second per document, plus the wait's own 10 ms steps between the pictures at most
        EXPECT_GE(zeuge.amEnde[k].geschlafen - vorher, 1000 * static_cast<int>(k + 1));
        EXPECT_LT(zeuge.amEnde[k].geschlafen - vorher, 1000 * static_cast<int>(k + 1) + 200);
    }
    vb::draw::SetPrinter(drucker_.get());
}

TEST_F(Fenster, AllFollowingPicturesFromPictureTwoOfEightMakeSevenDocuments) {
    Lauf(1, 3);
    vb::script::menu("frmZorG1.mnuWeiter");
    vb::script::menu("frmZorG1.mnuAlleBilderDrucken");
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    EXPECT_EQ(drucker_->DocumentsEnded(), 7);
}

// Without a printer the pictures go to PDF files beside the project file, and the window says where, as the
// report window does: one box for "Bild drucken", one for "Alle folg. Bilder drucken" once the last picture
// is printed, naming the first and the last files of a long run. A system printer (no file) says nothing.
TEST_F(Fenster, PrintedPicturesSayWhichPdfFilesTheyWentTo) {
    Lauf(1, 3);
    vb::headless::Reset();
    std::size_t nachEinem = 0;
    vb::script::menu("frmZorG1.mnuBildDrucken");
    vb::script::call([&] { nachEinem = vb::headless::Log().size(); });
    vb::script::menu("frmZorG1.mnuWeiter");
    vb::script::menu("frmZorG1.mnuAlleBilderDrucken");
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    const auto& log = vb::headless::Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(nachEinem, 1u);
    EXPECT_EQ(log[0].prompt, "Der Ausdruck wurde als PDF-Datei gespeichert:\r\n/daten/Baugrube.zor-B101.pdf");
    EXPECT_EQ(log[0].buttons, vb::vbInformation);
    // pictures 2 to 8: seven files, the first three and the last three named
    EXPECT_EQ(log[1].prompt,
              "Die 7 Ausdrucke wurden als PDF-Dateien gespeichert:"
              "\r\n/daten/Baugrube.zor-B102.pdf\r\n/daten/Baugrube.zor-B103.pdf\r\n/daten/Baugrube.zor-B104.pdf"
              "\r\n/daten/Baugrube.zor-B105.pdf\r\n/daten/Baugrube.zor-B106.pdf\r\n/daten/Baugrube.zor-B107.pdf"
              "\r\n/daten/Baugrube.zor-B108.pdf");
}

// A printer whose PDF file of one picture cannot be written: a folder stands under its name.
class OrdnerStattBild : public RecordingSurface {
public:
    explicit OrdnerStattBild(std::string tag)
        : RecordingSurface(true, kA4PrintableWidth, kA4PrintableHeight, 2.4, 600), tag_(std::move(tag)) {
        SetMeasure(Einfach);
    }

protected:
    void DoDocumentName(const std::string& pdf) override {
        name_ = pdf;
        RecordingSurface::DoDocumentName(pdf);
    }
    void DoEndDoc() override {
        if (name_.find(tag_) != std::string::npos) throw vb::FileError(482, EISDIR, name_);
        RecordingSurface::DoEndDoc();
    }

private:
    std::string tag_, name_;
};

// "Alle folg. Bilder drucken" from picture 2 of 8 (or "Bild drucken" on picture 2) where a picture cannot be
// printed: its PDF file cannot be written (a folder stands under its name), or the margins leave no room on
// the sheet. The pictures after it are printed all the same, and once the last is printed one box says which
// were not printed, each with its cause in German (no "unexpected error", none left out unsaid), and where
// the others went: never a box of success before or after one of failure, out of the order the pictures
// were printed in (the failure of the last picture came after the six files).
TEST_F(Fenster, PicturesThatCannotBePrintedAreNamedWithTheirCauseInTheOneBoxOfThePrintout) {
    const std::string ordner3 = "Bild 3: Im Ordner   /daten   gibt es unter dem Namen \"Baugrube.zor-B103.pdf\" "
                                "einen Ordner, keine Datei.";
    const std::string ordner8 = "Bild 8: Im Ordner   /daten   gibt es unter dem Namen \"Baugrube.zor-B108.pdf\" "
                                "einen Ordner, keine Datei.";
    const auto raender = [](int bild) {
        return "Bild " + std::to_string(bild) +
               ": Die Ränder lassen keinen Platz für das Bild: bitte kleinere Ränder wählen.";
    };
    const std::string datei = "\r\n/daten/Baugrube.zor-B10";
    const struct Fall {
        const char* name;
        const char* ordner; // the picture whose file is a folder
        bool breiteRaender; // margins of 150 + 100 mm on a sheet of 210 mm
        bool alle;          // "Alle folg. Bilder drucken", else "Bild drucken"
        int gedruckt;
        std::string kasten;
    } faelle[] = {
        {"picture 3 not written", "-B103.pdf", false, true, 6,
         "Dieses Bild konnte nicht gedruckt werden:\r\n" + ordner3 +
             "\r\n\r\nDie 6 Ausdrucke wurden als PDF-Dateien gespeichert:" + datei + "2.pdf" + datei + "4.pdf" +
             datei + "5.pdf" + datei + "6.pdf" + datei + "7.pdf" + datei + "8.pdf"},
        {"the last picture not written", "-B108.pdf", false, true, 6,
         "Dieses Bild konnte nicht gedruckt werden:\r\n" + ordner8 +
             "\r\n\r\nDie 6 Ausdrucke wurden als PDF-Dateien gespeichert:" + datei + "2.pdf" + datei + "3.pdf" +
             datei + "4.pdf" + datei + "5.pdf" + datei + "6.pdf" + datei + "7.pdf"},
        {"no room for any picture", "-", true, true, 0,
         "Diese 7 Bilder konnten nicht gedruckt werden:\r\n" + raender(2) + "\r\n" + raender(3) + "\r\n" +
             raender(4) + "\r\n" + raender(5) + "\r\n" + raender(6) + "\r\n" + raender(7) + "\r\n" +
             raender(8)},
        {"no room for the one picture", "-", true, false, 0,
         "Dieses Bild konnte nicht gedruckt werden:\r\n" + raender(2)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        vb::headless::ResetForms();
        vb::ClearRegistry();
        drucker_ = FensterEinrichten();
        P.GrafikRandLinks = f.breiteRaender ? 150 : 10;
        P.GrafikRandRechts = f.breiteRaender ? 100 : 10;
        Lauf(1, 3);
        OrdnerStattBild d(f.ordner);
        vb::draw::SetPrinter(&d);
        vb::headless::Reset();
        vb::script::menu("frmZorG1.mnuWeiter");
        vb::script::menu(f.alle ? "frmZorG1.mnuAlleBilderDrucken" : "frmZorG1.mnuBildDrucken");
        vb::script::close("frmZorG1");
        vb::FormByName("frmZorG1");
        EXPECT_EQ(d.DocumentsEnded(), f.gedruckt);
        const auto& log = vb::headless::Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].prompt, f.kasten);
        EXPECT_EQ(log[0].buttons, vb::vbExclamation);
        EXPECT_EQ(log[0].title, "Drucken");
        vb::draw::SetPrinter(nullptr);
    }
}

// The user enlarges the window (its frame dragged, or maximised: the window system gives it the new size):
// the picture on show is drawn anew to the new size. The frame fills the window, and the window, now larger
// than the printed picture, shows it enlarged: labels larger than the graphics font's points, in proportion.
TEST_F(Fenster, AWindowEnlargedByTheUserDrawsItsPictureAnewToItsSize) {
    Lauf(1, 2);
    P.GrafikFontSize = 8;
    std::size_t gezeichnet = 0;
    float schrift = 0;
    vb::script::menu("frmZorG1.mnuWeiter");
    vb::script::call([&] {
        auto* f = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        gezeichnet = f->Folge().verlauf.size();
        schrift = f->surface().Font().size;
        f->Move(0, 0, vb::Screen::Width(), vb::Screen::Height());
    });
    vb::script::call([&] {
        auto* f = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        ASSERT_EQ(f->Folge().verlauf.size(), gezeichnet + 1);
        EXPECT_EQ(f->Folge().verlauf.back().nr, 2); // the same picture
        auto& z = f->surface();
        EXPECT_NEAR(z.DeviceWidthTwips(), f->clientWidth(), 1);
        EXPECT_NEAR(z.ScaleLeft(), zorg::Grafik().BildLinks, 1e-4);
        EXPECT_NEAR(z.ScaleLeft() + z.ScaleWidth(), zorg::Grafik().BildRechts, 1e-4);
        EXPECT_NEAR(z.ScaleTop() + z.ScaleHeight(), zorg::Grafik().BildUnten, 1e-4);
        EXPECT_GT(zorg::Grafik().SchirmFaktor, 1.0f);
        EXPECT_GT(z.Font().size, 8.0f);
        EXPECT_GT(z.Font().size, schrift);
    });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
}

// The window opens where its labels are at least as large as the report's text on the screen (Courier New
// 9 pt: 12 pixels on the headless screen of 1280 x 1024 pixels at 96 dpi), and as the user last left it.
// Worked out by hand for Arial 8 and margins of 10 mm on the printer's A4 less 5 mm (a picture of 180 x 267
// mm): 8 pt are 10.67 pixels, so the window must show the printed picture at least 12 / 10.67 = 1.125 times
// as large: its picture's shorter side at least 1.125 x 180 = 202.5 mm, 203 whole mm (203.25 mm: 769 pixels).
// The window is 769 + 8 pixels of border wide (more than 0.35 of the screen, 448); below the header strip
// (123 pixels) down to 500 twips above the screen's foot its picture is 820.7 pixels high: high enough.
TEST_F(Fenster, OpensWithLabelsAsLargeAsTheReportsTextAndAsTheUserLastLeftIt) {
    auto oeffnen = [&](const std::function<void(frmZorG1&)>& pruefen) {
        Lauf(1, 1);
        vb::script::call([&] {
            auto& f = *static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
            pruefen(f);
            // every label of the picture on show at least 12 pixels high
            int labels = 0;
            for (const auto& r : vb::headless::Recorder(f.surface())->Records())
                if (r.op == RecordOp::Print && r.text.find_first_not_of(' ') != std::string::npos) {
                    ++labels;
                    EXPECT_GE(r.font.size * 96 / 72 + 1e-3, 12.0) << r.text;
                }
            EXPECT_GT(labels, 10);
        });
        vb::script::close("frmZorG1");
        vb::FormByName("frmZorG1");
    };
    const float px = 15;
    // nothing kept: sized for the orientation, as large as the labels need
    oeffnen([&](frmZorG1& f) {
        EXPECT_EQ(f.WindowState(), vb::vbNormal);
        EXPECT_FLOAT_EQ(f.Left(), 0);
        EXPECT_FLOAT_EQ(f.Top(), 123 * px);
        EXPECT_FLOAT_EQ(f.Width(), (769 + 8) * px);
        EXPECT_FLOAT_EQ(f.Height(), 15360 - 123 * px - 500);
        // 15360 twips less the strip (1845), 500, the title bar (345), the border (60) and a menu row (300)
        EXPECT_FLOAT_EQ(f.clientHeight(), 12310);
        EXPECT_EQ(Anzeigen::GrafikFensterplatz.Breite, static_cast<int32_t>((769 + 8) * px));
        // the user maximises it
        f.setWindowState(vb::vbMaximized);
        f.Move(0, 0, vb::Screen::Width(), vb::Screen::Height());
    });
    EXPECT_EQ(Anzeigen::GrafikFensterplatz.Zustand, vb::vbMaximized);
    EXPECT_EQ(Anzeigen::GrafikFensterplatz.Breite,
              static_cast<int32_t>((769 + 8) * px)); // its normal size stays kept
    // the next calculation: maximised again; brought back, the size it had before; then dragged to 1000 x 900
    // pixels and moved
    oeffnen([&](frmZorG1& f) {
        EXPECT_EQ(f.WindowState(), vb::vbMaximized);
        f.setWindowState(vb::vbNormal);
        f.Move(0, 123 * px, (769 + 8) * px, 15360 - 123 * px - 500);
        f.Move(100 * px, 50 * px, 1000 * px, 900 * px);
    });
    oeffnen([&](frmZorG1& f) {
        EXPECT_EQ(f.WindowState(), vb::vbNormal);
        EXPECT_FLOAT_EQ(f.Left(), 100 * px);
        EXPECT_FLOAT_EQ(f.Top(), 50 * px);
        EXPECT_FLOAT_EQ(f.Width(), 1000 * px);
        EXPECT_FLOAT_EQ(f.Height(), 900 * px);
        // made small by the user: the next opening gives it what the labels need, within the screen
        f.Move(1200 * px, 950 * px, 300 * px, 200 * px);
    });
    oeffnen([&](frmZorG1& f) {
        EXPECT_EQ(f.WindowState(), vb::vbNormal);
        EXPECT_FLOAT_EQ(f.Width(), (769 + 8) * px);
        EXPECT_GE(f.clientHeight(), 769 * px);
        EXPECT_FLOAT_EQ(f.Left() + f.Width(), 1280 * px); // moved back onto the screen
        EXPECT_LE(f.Top() + f.Height(), 1024 * px);
    });
}

// At a first start the picture settings are Courier New 6.75 and margins of 20, 10, 5, 5 mm: 6.75 pt are
// 9 pixels, the picture's shorter side must show the printed 175 mm (200 less 25) 12 / 9 times: 233.3 mm,
// 234 whole mm (234.25 mm: 886 pixels). Below the header strip the picture would be 820 pixels high: the
// window takes the screen's height (1024 pixels: its picture 1024 - 23 - 4 - 20 = 977 pixels high).
TEST_F(Fenster, AtAFirstStartTheWindowTakesTheScreensHeight) {
    P.GrafikFontName = "Courier New";
    P.GrafikFontSize = 6.75f;
    P.GrafikRandLinks = 20, P.GrafikRandOben = 10, P.GrafikRandRechts = 5, P.GrafikRandUnten = 5;
    Lauf(1, 1);
    vb::script::call([] {
        auto& f = *static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        const float px = 15;
        EXPECT_EQ(f.WindowState(), vb::vbNormal);
        EXPECT_FLOAT_EQ(f.Top(), 0);
        EXPECT_FLOAT_EQ(f.Height(), 1024 * px);
        EXPECT_FLOAT_EQ(f.Width(), (886 + 8) * px);
        EXPECT_NEAR(f.clientHeight(), 977 * px, 1);
        for (const auto& r : vb::headless::Recorder(f.surface())->Records()) {
            if (r.op != RecordOp::Print || r.text.find_first_not_of(' ') == std::string::npos) continue;
            EXPECT_GE(r.font.size * 96 / 72 + 1e-3, 12.0) << r.text;
        }
    });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
}

// The report window stands where the calculation shows it (0.4 of the screen's width, at the top; its title
// bar 345 twips, its one row of menus 300 twips): the graphics window opens just below them, so that the
// report's menus stay in reach, and the numbering dialog shown over both stands at the screen's right edge
// below the bars of the windows it would cover. The settings of a first start as above (the picture's shorter
// side 886 pixels):
// - on 1280 x 1024 pixels the window opens at 645 twips (43 pixels) and reaches the screen's foot, its
// picture
//   1024 - 43 - 23 - 20 - 4 = 934 pixels high: its labels as large as the report's text;
// - a place kept at the top of the screen (as the window opened before) opens there too, its height less by
//   the bars;
// - on 1024 x 768 pixels no place gives 886 pixels: the window is not maximised over the report's menus but
//   takes the screen below them, 894 pixels wide; the dialog, at 1024 - 328 pixels over both windows,
//   stands below the graphics window's bars too (43 + 23 + 20 pixels).
TEST_F(Fenster, OpensBelowTheReportWindowsTitleAndMenuBar) {
    P.GrafikFontName = "Courier New";
    P.GrafikFontSize = 6.75f;
    P.GrafikRandLinks = 20, P.GrafikRandOben = 10, P.GrafikRandRechts = 5, P.GrafikRandUnten = 5;
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    P.GanzerNameOhneExt = "Baugrube";
    const float px = 15;
    struct Fall {
        int breite, hoehe;          // the screen in pixels
        int32_t obenGemerkt;        // the kept place's top in pixels, -1: none kept
        float oben, unten, fbreite; // the window in pixels, as it should open
        float seiteOben;            // the numbering dialog's top in pixels
    };
    const Fall faelle[] = {{1280, 1024, -1, 43, 1024, 886 + 8, 43},
                           {1280, 1024, 0, 43, 1024, 886 + 8, 43},
                           {1024, 768, -1, 43, 768, 886 + 8, 43 + 23 + 20}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::to_string(c.breite) + " x " + std::to_string(c.hoehe) + ", kept " +
                     std::to_string(c.obenGemerkt));
        vb::headless::ResetForms();
        vb::headless::SetScreen(c.breite, c.hoehe);
        Anzeigen::GrafikFensterplatz.Breite = Anzeigen::GrafikFensterplatz.Hoehe = 0;
        if (c.obenGemerkt >= 0) {
            Anzeigen::GrafikFensterplatz = {0, c.obenGemerkt * 15, (886 + 8) * 15, c.hoehe * 15,
                                            vb::vbNormal};
        }
        auto& bericht = vb::form<frmAnzeigen>();
        bericht.Show();
        ASSERT_FLOAT_EQ(bericht.Top(), 0);
        ASSERT_FLOAT_EQ(bericht.Left(), 0.4f * c.breite * px);
        Lauf(1, 1);
        vb::script::call([&] {
            auto& f = *static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
            EXPECT_EQ(f.WindowState(), vb::vbNormal);
            EXPECT_FLOAT_EQ(f.Left(), 0);
            EXPECT_FLOAT_EQ(f.Top(), c.oben * px);
            EXPECT_FLOAT_EQ(f.Top() + f.Height(), c.unten * px);
            EXPECT_FLOAT_EQ(f.Width(), c.fbreite * px);
            if (c.breite == 1280) {
                EXPECT_NEAR(f.clientHeight(), 934 * px, 1);
            }
            auto& seite = *vb::LoadedForm("frmStartSeite");
            EXPECT_TRUE(seite.Visible());
            EXPECT_FLOAT_EQ(seite.Left() + seite.Width(), c.breite * px);
            EXPECT_FLOAT_EQ(seite.Top(), c.seiteOben * px);
        });
        vb::script::close("frmZorG1");
        vb::FormByName("frmZorG1");
    }
}

TEST_F(Fenster, JumpMenuIsShownFromSixPicturesOnAndTheBoxTakesAnyNumber) {
    Lauf(1, 1);
    vb::script::call([] { EXPECT_FALSE(vb::headless::visible("frmZorG1.mnuBildNr")); });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    Lauf(1, 2);
    vb::script::call([] { EXPECT_TRUE(vb::headless::visible("frmZorG1.mnuBildNr")); });
    vb::script::menu("frmZorG1.mnuBildNr");
    vb::script::focus("frmZorG1.txtBildNr");
    vb::script::type("99999"); // beyond 16 bits: clamped
    vb::script::click("frmZorG1.cmdOKBildNr");
    vb::script::call([] {
        auto* f = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Folge().BildNr, 6); // ran to the last picture, where the target is dropped
        EXPECT_EQ(f->Folge().anf.ZielBild, 0);
    });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
}

// "zu Bild ..." opens its frame with the number box focused, showing the number of the picture on show with
// its text selected; the box takes digits only; its OK closes the frame, and the sequence runs from picture 1
// to picture 3 and waits there.
TEST_F(Fenster, JumpToPictureThreeShowsPictureThree) {
    Lauf(1, 2); // 6 pictures
    vb::script::menu("frmZorG1.mnuBildNr");
    vb::script::call(
        [] { EXPECT_EQ(static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"))->txtBildNr.Text(), "1"); });
    vb::script::click("frmZorG1.cmdOKBildNr");
    vb::script::menu("frmZorG1.mnuWeiter");
    vb::script::menu("frmZorG1.mnuBildNr");
    vb::script::call([] {
        auto* f = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        EXPECT_TRUE(f->frmBildNr.Visible());
        EXPECT_EQ(vb::headless::focused(), "frmZorG1.txtBildNr");
        EXPECT_EQ(f->txtBildNr.SelLength(), vb::Len(f->txtBildNr.Text()));
        EXPECT_EQ(f->Folge().BildNr, 2);
        EXPECT_EQ(f->txtBildNr.Text(), "2");
    });
    vb::script::type("x3"); // the letter is dropped with a beep
    vb::script::click("frmZorG1.cmdOKBildNr");
    std::vector<int16_t> gezeigt;
    vb::script::call([&] {
        auto* f = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        EXPECT_FALSE(f->frmBildNr.Visible());
        EXPECT_EQ(f->txtBildNr.Text(), "3");
        EXPECT_EQ(f->Folge().BildNr, 3);
        EXPECT_EQ(f->Folge().BildTyp, zorg::kErgebnis); // picture 3: the results of stage 1
        for (const auto& b : f->Folge().verlauf)
            gezeigt.push_back(b.nr);
    });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    EXPECT_EQ(vb::headless::BeepCount(), 1);
    // picture 2 on show: the jump starts again at picture 1 and runs through to 3
    EXPECT_EQ(gezeigt, (std::vector<int16_t>{1, 2, 1, 2, 3}));
}

// The colour palette recolours the open graphics window and draws its picture again; once the window is
// closed a colour click leaves it closed.
TEST_F(Fenster, TheColourPaletteRecoloursTheOpenWindowAndDrawsItsPictureAgain) {
    Lauf(1, 1);
    vb::script::call([] {
        auto& palette = vb::form<frmColours>();
        palette.Picture1_MouseDown(33, 1); // text
        palette.Picture1_MouseDown(5, 2);  // background
    });
    vb::script::call([] {
        auto* f = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        EXPECT_EQ(f->BackColor(), Anzeigen::PalettenFarbe(5));
        EXPECT_EQ(f->ForeColor(), Anzeigen::PalettenFarbe(33));
        ASSERT_EQ(f->Folge().verlauf.size(), 2u); // picture 1 drawn again in the new colours
        EXPECT_EQ(f->Folge().verlauf[1].nr, 1);
    });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    EXPECT_FALSE(Anzeigen::GrafikFarbenNeu);
    vb::form<frmColours>().Picture1_MouseDown(7, 2);
    EXPECT_EQ(vb::LoadedForm("frmZorG1"), nullptr);
    EXPECT_EQ(P.HintergrundFarbe, Anzeigen::PalettenFarbe(7)); // taken at the next loading
}

// The page numbering comes up over the graphics window when it opens.
TEST_F(Fenster, ThePageNumberingIsShownOverTheGraphicsWindow) {
    Lauf(1, 1);
    vb::script::call([] {
        ASSERT_NE(vb::LoadedForm("frmStartSeite"), nullptr);
        EXPECT_TRUE(vb::LoadedForm("frmStartSeite")->Visible());
    });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
}

// "Programm beenden" while the pictures wait: the end of the program leaves the wait, no window stays
// and the plot file is closed.
TEST_F(Fenster, TheProgramsEndDuringTheWaitLeavesNoWindowAndNoOpenPlotFile) {
    Lauf(1, 2);
    vb::script::menu("frmZorG1.mnuWeiter");
    vb::script::call([] { vb::End(); });
    EXPECT_THROW(vb::FormByName("frmZorG1"), vb::ProgramEnd);
    EXPECT_EQ(vb::LoadedForm("frmZorG1"), nullptr);
    EXPECT_EQ(vb::FreeFile(), 1);
}

TEST_F(Fenster, AnEndRequestFromOutsideEndsTheWaitAndTheLoadingCallReturns) {
    Lauf(1, 2);
    vb::script::menu("frmZorG1.mnuWeiter");
    vb::script::call([] { vb::CallByName<void()>("frmZorG1.FolgeBeenden"); });
    vb::FormByName("frmZorG1");
    auto* f = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Folge().BildNr, 2);
    EXPECT_FALSE(f->Folge().laeuft);
}

} // namespace
} // namespace grafik_test
