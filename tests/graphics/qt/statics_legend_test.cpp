// The legend of the statics picture of a project under partial factors states the factors its calculation
// used, and its lines stay inside the white frame drawn for them. Each project is calculated by the headless
// program, in a process of its own as after a new start of the program on the results of an earlier run; the
// factors expected are read from the report of that calculation (the deep slip plane's line "Ausnutzung =
// (Summ.Ah,k / mögl.Ah,k) * ( gamG * gamRe )") and must match the factors of the standard's table or of the
// rule for the design situation, worked by hand for each case. The pictures are drawn on the printed page in
// portrait and in landscape and on the graphics window, in the wide font of a first start.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "graphics/drawing.h"
#include "graphics/picture_sequence.h"
#include "graphics/pictures.h"
#include "platform/draw/devices.h"
#include "platform/draw/recorder.h"
#include "platform/qt/draw_printer.h"
#include "platform/qt/draw_qt.h"
#include "tests/graphics/qt/picture_fixture.h"
#include "tests/support/large_project.h"
#include "tests/support/report_reader.h"
#include "tests/support/working_folder.h"

using zorm1::P;
namespace fs = std::filesystem;

namespace {

using vb::draw::RecordingSurface;

// A case: an example, what is changed in it before it is calculated, and the factors on the earth pressure
// and on the resistance that its calculation must use.
struct LegendenFall {
    const char* beispiel;
    const char* name;
    void (*aendern)();
    double gamE, gamRe;
};
void PrintTo(const LegendenFall& f, std::ostream* os) {
    *os << f.name;
}

// Design situation BS-T with 40 % earth pressure at rest: 1.2 + 0.15 x 0.4 = 1.26 and 1.3 + 0.1 x 0.4 = 1.34.
void RuhedruckVierzig() {
    P.RuheProz = 40.0f;
}
// Design situation BS-P with the reduced factor of the resistance: gamG = 1.35, gamRe,red = 1.20.
void LastfallEinsAbgemindert() {
    P.Bemessungssituation = 1;
    P.gamG = 1.35f;
    P.gamRe = 1.40f;
    P.kzRered = 1;
    P.gamRered = 1.20f;
}

// "1,234" for 1.234 with `stellen` decimals (the decimal comma of the tests' settings).
std::string LegendenZahl(double v, int stellen) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", stellen, v);
    std::string s = b;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// The two factors of every "Ausnutzung = (Summ.Ah,k / mögl.Ah,k) * ( a * b )" line of the report.
std::vector<std::pair<std::string, std::string>> BerichtsFaktoren(const std::string& datei) {
    std::ifstream f(datei, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // the report is in Windows-1252: the "ö" of "mögl." is one byte, matched by the dot
    static const zortest::Muster zeile(
        R"(Ausnutzung = \(Summ\.Ah,k / m.{1,2}gl\.Ah,k\) \* \(\s*([0-9]+,[0-9]+)\s*\*\s*([0-9]+,[0-9]+)\s*\))");
    std::vector<std::pair<std::string, std::string>> v;
    for (const zortest::Treffer& t : zeile.AlleTreffer(text))
        v.emplace_back(t[1], t[2]);
    return v;
}

// A device of dpi dots per inch whose text extents are Qt's.
struct LegendenGeraet {
    std::unique_ptr<RecordingSurface> s;
    QImage bild{8, 8, QImage::Format_RGB32};
    std::string name;
    LegendenGeraet(std::unique_ptr<RecordingSurface> f, int dpi, std::string n)
        : s(std::move(f)), name(std::move(n)) {
        bild.setDotsPerMeterX(qRound(dpi / 0.0254));
        bild.setDotsPerMeterY(qRound(dpi / 0.0254));
        s->SetMeasure([this](std::string_view l, const vb::draw::FontSpec& ft) {
            return vb::draw::qt::Measure(l, ft, &bild);
        });
    }
};

// What is wrong with the legend's safety lines of the picture just recorded on g: the first line is not the
// text expected, or a line does not lie wholly inside the legend's frame (the white box filled last before
// its heading). "" when all is well; "-" when the picture has no legend.
std::string LegendenFehler(LegendenGeraet& g, const std::string& erwartet) {
    const auto& r = g.s->Records();
    const vb::draw::Record* rahmen = nullptr;
    std::size_t i = 0;
    for (; i < r.size(); ++i) {
        const auto& x = r[i];
        if (x.op == vb::draw::RecordOp::Line && x.kind == vb::draw::LineKind::FilledBox &&
            x.color == vb::draw::vbWhite)
            rahmen = &x;
        if (x.op == vb::draw::RecordOp::Print && x.text == "Gleitkörper; Gesamtnachweis") break;
    }
    if (i == r.size()) return "-";
    if (!rahmen) return " no legend frame";
    const double l = std::min(rahmen->tx1, rahmen->tx2), rr = std::max(rahmen->tx1, rahmen->tx2),
                 o = std::min(rahmen->ty1, rahmen->ty2), u = std::max(rahmen->ty1, rahmen->ty2);
    std::string fehler;
    int zeilen = 0;
    for (; i < r.size(); ++i) {
        const auto& x = r[i];
        if (x.op != vb::draw::RecordOp::Print) continue;
        const bool sicherheit = x.text.rfind("erf. Sicherheit", 0) == 0;
        if (!sicherheit && x.text.rfind("Ausnutzung = ", 0) != 0) continue;
        ++zeilen;
        if (sicherheit && x.text != erwartet)
            fehler += " \"" + x.text + "\" instead of \"" + erwartet + "\";";
        const auto e = vb::draw::qt::Measure(x.text, x.font, &g.bild);
        if (x.tx1 < l || x.tx1 + e.width > rr || x.ty1 < o || x.ty1 + e.height > u)
            fehler += " \"" + x.text + "\" from " + LegendenZahl(x.tx1, 0) + " to " + LegendenZahl(x.tx1 + e.width, 0) +
                      " twips leaves the frame from " + LegendenZahl(l, 0) + " to " + LegendenZahl(rr, 0) + ";";
    }
    if (zeilen != 2) fehler += " " + std::to_string(zeilen) + " safety lines instead of two;";
    return fehler;
}

class StatikLegende : public ::testing::TestWithParam<LegendenFall> {};

TEST_P(StatikLegende, StatesTheFactorsOfTheCalculationInsideItsFrame) {
    zortest::WorkingFolder ordner;
    bild_test::Grundstellung(',');
    const LegendenFall& fall = GetParam();
    const std::string name = fall.name;
    zorm1::ResetProjectData();
    ASSERT_TRUE(zorm1::EingabeLesen(fall.beispiel));
    if (fall.aendern) fall.aendern();
    ASSERT_TRUE(zorm1::EingabeSchreiben(name));
    // Through to its end; at rest the anchored wall's first stage is not verified (its vertical equilibrium).
    const bild_test::Lauf lauf = bild_test::Laufen(name);
    ASSERT_TRUE(lauf.ZuEnde()) << lauf.meldungen;
    ASSERT_TRUE(fs::exists("ZZZPLOT2"));

    // the report states the factors of the run, those of the case
    const auto bericht = BerichtsFaktoren(name + ".AUS");
    ASSERT_FALSE(bericht.empty()) << "no deep slip plane check under partial factors in the report";
    for (const auto& [a, b] : bericht) {
        EXPECT_EQ(a, LegendenZahl(fall.gamE, 3));
        EXPECT_EQ(b, LegendenZahl(fall.gamRe, 3));
    }
    const std::string erwartet = "erf. Sicherheit " + bericht.front().first + "*" + bericht.front().second +
                                 " = " + LegendenZahl(fall.gamE * fall.gamRe, 2);

    ASSERT_TRUE(bild_test::ProjektLesenErsterStart(name));
    std::vector<LegendenGeraet> geraete;
    geraete.reserve(2);
    geraete.emplace_back(RecordingSurface::Screen(1280, 1005 - 20), 96, "Fenster");
    geraete.emplace_back(RecordingSurface::Printer(), 600, "Druck");
    vb::draw::SetPrinter(geraete.back().s.get());

    std::vector<std::string> fehler;
    int legenden = 0;
    zorg::Bilderfolge folge(zorg::Bilderfolge::Anschluesse{
        [&](int16_t art, int16_t stufe, int16_t lf) {
            if (art != 3) return;
            const std::string bild = "LF " + std::to_string(lf) + " Aushub " + std::to_string(stufe);
            auto pruefen = [&](LegendenGeraet& g, const std::string& wo) {
                const std::string f = LegendenFehler(g, erwartet);
                if (f == "-") return false;
                if (!f.empty()) fehler.push_back(bild + " " + wo + ":" + f);
                return true;
            };
            auto& fenster = geraete.front();
            fenster.s->ClearLog();
            ASSERT_TRUE(zorg::BildZeichnen(*fenster.s, art, stufe, lf));
            const bool legende = pruefen(fenster, "window");
            auto& d = geraete.back();
            for (const int quer : {0, -1}) {
                P.Querformat = static_cast<int16_t>(quer);
                P.H504Ein = static_cast<int16_t>(quer);
                d.s->ClearLog();
                ASSERT_TRUE(zorg::BildDrucken(*d.s, art, stufe, lf, 1));
                EXPECT_EQ(pruefen(d, quer ? "printed landscape" : "printed portrait"), legende) << bild;
            }
            // ZOR_BILD_ORDNER: the landscape printout of a picture with a legend for a look
            if (legende && std::getenv("ZOR_BILD_ORDNER")) {
                vb::draw::qt::PrinterSurface pdf(vb::draw::qt::PrinterSurface::Target::Pdf);
                vb::draw::SetPrinter(&pdf);
                zorg::BildDrucken(pdf, art, stufe, lf, 1);
                if (!pdf.LastDocumentFile().empty())
                    fs::rename(pdf.LastDocumentFile(),
                               bild_test::Datei(name + "_LF" + std::to_string(lf) + "_Aushub" +
                                                std::to_string(stufe) + "_quer.pdf"));
                vb::draw::SetPrinter(d.s.get());
            }
            P.Querformat = 0;
            P.H504Ein = 0;
            if (legende) ++legenden;
        },
        nullptr, nullptr, [&](const std::string& m) { ADD_FAILURE() << m; }});
    std::vector<float> zAush(static_cast<size_t>(zorm1::MaxAushub) + 1, 0.0f);
    for (int s = 1; s <= zorm1::MaxAushub; ++s)
        zAush[static_cast<size_t>(s)] = P.Aushubstufen[static_cast<size_t>(s)].zAush;
    folge.Laufen(P.AnzLF, std::min<int16_t>(P.AnzAush, zorm1::MaxAushub), zAush);
    vb::draw::SetPrinter(nullptr);
    vb::SetDecimalSeparator(0);
    // one legend for every stage with an anchor in every load case, at least one
    EXPECT_GE(legenden, 1);
    std::string liste;
    for (const auto& f : fehler)
        liste += "\n  " + f;
    EXPECT_TRUE(fehler.empty()) << liste;
}

// BS-T of the examples: gamG = 1.20, gamRe = 1.30 (the standard's table for the design situation BS-T).
INSTANTIATE_TEST_SUITE_P(
    Beispiele, StatikLegende,
    ::testing::Values(LegendenFall{ZOR_EXAMPLES "/Spundwand_verankert", "Spundwand_verankert", nullptr, 1.20, 1.30},
                      LegendenFall{ZOR_EXAMPLES "/Bohrpfahlwand", "Bohrpfahlwand", nullptr, 1.20, 1.30},
                      LegendenFall{ZOR_EXAMPLES "/Spundwand_verankert", "Ruhedruck_40", RuhedruckVierzig, 1.26, 1.34},
                      LegendenFall{ZOR_EXAMPLES "/Spundwand_verankert", "BS_P_abgemindert", LastfallEinsAbgemindert,
                           1.35, 1.20}));

// The anchor forces and Q of the force polygon stand beside the polygon, each pair as it belongs to it: the
// large project with anchors of at most 5 m (its deep slip plane fails from stage 7 on, so that its legend says
// "UNZUL."), in the proportional font of the tests' settings, on the window as it opens. In stage 13 of load
// case 1 the place right of the polygon's start is taken by the polygon's labels: the pair "Ah"/"Av" keeps
// its lines one below the other within three lines of the label of the anchor force ("mögl.AnkerKraft") and
// right of its start, and no value comes within a quarter of a line of another line of the legend (it would
// read as that line's end, "… UNZUL. Ah = 267,4 kN/m").
TEST(StatikLegende, TheValuesOfTheForcePolygonStandBesideItClearOfTheOtherLines) {
    zortest::WorkingFolder ordner;
    bild_test::Grundstellung(',');
    zorm1::ResetProjectData();
    P.GradZuRad = 3.141593f / 180.0f;
    P.TiefeUnendlich = 99.0f;
    ASSERT_TRUE(zortest::GrossesProjekt(ZOR_TEST_DATA "/Traegerbohlwand_verankert"));
    for (std::size_t i = 1; i <= 13; ++i) {
        P.AnkerLmax[i] = std::min(P.AnkerLmax[i], 5.0f);
        P.AnkerLmin[i] = std::min(P.AnkerLmin[i], 5.0f);
    }
    ASSERT_TRUE(zorm1::EingabeSchreiben("kurz"));
    ASSERT_TRUE(bild_test::Laufen("kurz").ZuEnde());
    ASSERT_TRUE(bild_test::ProjektLesenErsterStart("kurz"));
    P.GrafikFontName = "Arial";
    P.GrafikFontSize = 8.25f;
    P.Querformat = 0;
    P.H504Ein = 0;
    LegendenGeraet g(RecordingSurface::Screen(886, 934), 96, "Fenster");
    int nr = 0, gesehen = 0;
    zorg::Bilderfolge folge(zorg::Bilderfolge::Anschluesse{
        [&](int16_t art, int16_t stufe, int16_t lf) {
            ++nr;
            if (art != 3 || lf != 1 || stufe != 13) return;
            ++gesehen;
            g.s->ClearLog();
            ASSERT_TRUE(zorg::BildZeichnen(*g.s, art, stufe, lf));
            struct Box {
                std::string text;
                double x1, y1, x2, y2;
            };
            std::vector<Box> legende;
            bool drin = false;
            for (const auto& r : g.s->Records()) {
                if (r.op != vb::draw::RecordOp::Print) continue;
                drin = drin || r.text == "Gleitkörper; Gesamtnachweis";
                if (!drin || r.text.find_first_not_of(' ') == std::string::npos) continue;
                const auto e = vb::draw::qt::Measure(r.text, r.font, &g.bild);
                legende.push_back({r.text, r.tx1, r.ty1, r.tx1 + e.width, r.ty1 + e.height});
            }
            auto finde = [&](const std::string& anfang) -> const Box* {
                for (const Box& b : legende)
                    if (b.text.rfind(anfang, 0) == 0) return &b;
                return nullptr;
            };
            const Box *ah = finde("Ah = "), *av = finde("Av = "), *anker = finde("mögl.AnkerKraft"),
                      *unzul = finde("Ausnutzung = ");
            ASSERT_TRUE(ah && av && anker && unzul);
            ASSERT_NE(unzul->text.find("UNZUL."), std::string::npos) << unzul->text;
            const double zeile = ah->y2 - ah->y1;
            EXPECT_DOUBLE_EQ(av->x1, ah->x1);
            EXPECT_NEAR(av->y1 - ah->y1, zeile, zeile / 4);
            EXPECT_LE(std::fabs(ah->y1 - anker->y1), 3 * zeile) << "Ah at " << ah->y1 << ", the anchor force at "
                                                                << anker->y1;
            EXPECT_GE(ah->x1, anker->x1);
            // each pair's lines stand one below the other; every other line keeps its distance
            for (const auto& [wert, partner] : {std::pair{"Ah = ", "Av = "}, {"Av = ", "Ah = "}, {"Qh = ", "Qv = "},
                                                {"Qv = ", "Qh = "}}) {
                const Box* w = finde(wert);
                ASSERT_TRUE(w) << wert;
                for (const Box& b : legende) {
                    if (&b == w || b.text.rfind(partner, 0) == 0) continue;
                    const double luft = std::max(std::max(b.x1 - w->x2, w->x1 - b.x2), std::max(b.y1 - w->y2, w->y1 - b.y2));
                    EXPECT_GE(luft, zeile / 4) << "\"" << w->text << "\" and \"" << b.text << "\"";
                }
            }
        },
        nullptr, nullptr, [&](const std::string& m) { ADD_FAILURE() << m; }});
    std::vector<float> zAush(static_cast<size_t>(zorm1::MaxAushub) + 1, 0.0f);
    for (int s = 1; s <= zorm1::MaxAushub; ++s)
        zAush[static_cast<size_t>(s)] = P.Aushubstufen[static_cast<size_t>(s)].zAush;
    folge.Laufen(P.AnzLF, std::min<int16_t>(P.AnzAush, zorm1::MaxAushub), zAush);
    vb::SetDecimalSeparator(0);
    EXPECT_EQ(gesehen, 1);
}

} // namespace
