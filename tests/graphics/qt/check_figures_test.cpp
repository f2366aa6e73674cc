// The figures of the checks that the pictures repeat read as the report prints them, on whole runs: the anchored
// sheet pile wall whose single check of the deep slip plane fails (1,30 against 1,00 under partial factors,
// beyond the band below 1,03), under partial factors and under global safety, and the strutted diaphragm wall in
// ground water with its heave checks. Each project is calculated by the headless program in a process of its
// own; the report is read line by line for each stage's deep slip plane (the row of its single check, or the
// overall block: its figure, "UNZUL." and the band beneath), heave at the wall foot (its three models, and
// whether the closing section names it) and vertical equilibrium (the sum of the table the check takes), and
// every statics and result picture of the run's sequence is drawn: the slip body's legend, the heave line and
// the vertical sum below the picture must quote those figures, each once, with their verdict, and print none the
// report has not; the summary of the depth grid must quote the same sum.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/project_data.h"
#include "graphics/picture_sequence.h"
#include "graphics/pictures.h"
#include "platform/draw/devices.h"
#include "platform/draw/recorder.h"
#include "tests/graphics/qt/picture_fixture.h"
#include "tests/support/report_reader.h"
#include "tests/support/working_folder.h"

using zorm1::P;

namespace {

using vb::draw::RecordingSurface;

// The report's lines, its Windows-1252 read as UTF-8 (the letters it uses beyond ASCII are those of Latin-1).
std::vector<std::string> Bericht(const std::string& datei) {
    std::ifstream f(datei, std::ios::binary);
    std::vector<std::string> zeilen;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        std::string u;
        for (const unsigned char c : l) {
            if (c < 0x80) {
                u += static_cast<char>(c);
            } else {
                u += static_cast<char>(0xC0 | (c >> 6));
                u += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        zeilen.push_back(u);
    }
    return zeilen;
}

std::string Getrimmt(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

using Stufe = std::pair<int, int>; // load case, stage

// What the report says of a stage's checks: the figure of the deep slip plane's evaluation whose slip body
// the stage leaves, as "1,30 UNZUL. (Toleranz: < 1,03)" (its digits, the verdict, the band beneath its row);
// the three models of heave at the wall foot, as "0,35 / 0,36 / 0,30", and whether the closing section names
// heave of the stage as not verified; the vertical sum the check takes and the summary's sum.
struct Berichtswerte {
    std::string gleitfuge, grundbruch, vertikal, zusammenfassung;
    bool grundbruchUnzul = false;
};

std::map<Stufe, Berichtswerte> Lesen(const std::vector<std::string>& z) {
    std::map<Stufe, Berichtswerte> werte;
    const zortest::Muster gleitfuge(R"(NACHWEIS DER TIEFEN GLEITFUGE\s+LASTFALL\s+(\d+),\s+AUSHUB\s+(\d+))");
    // a row of the single checks: level, length, the two sums and the figure (after "Ausnutz. =" with partial
    // factors), with its verdict
    const zortest::Muster zeile(
        R"(^\s*-?\d+,\d+\s+\d+,\d+\s+-?\d+,\d+\s+-?\d+,\d+\s+(?:Ausnutz\. =\s*)?(-?\d+,\d\d)( UNZUL\.)?)");
    const zortest::Muster gesamt(R"(^\s*(?:eta|Ausnutzung) :\s+(\S.*)$)");
    const zortest::Muster band(R"(^\s*(\(Toleranz: [<>=]+ -?\d+,\d\d\))\s*$)");
    // a model's line at the wall foot: "  1)   = 0,35  hydr. ...", "( 3)   = 0,30  ..."
    const zortest::Muster modell(R"(^\s*\(?\s?([123])\)\s+=\s*(-?\d+,\d\d|n\.b\.)  hydr)");
    const zortest::Muster befund(R"(^\s*Lastfall (\d+), Aushub (\d+): hydraulischer Grundbruch)");
    const zortest::Muster summe(R"(Summe\s+V2(?:\(d\)=\s+-?\d+,\d+\s+V2\(k\)=|\s+=)\s+(-?\d+,\d+)\s*$)");
    const zortest::Muster zusammen(R"(Sum V2\s+=\s+(-?\d+,\d+) kN/m)");
    Stufe s{0, 0};
    bool imNachweis = false; // within a stage's section of the deep slip plane, down to its "zGLF =" line
    for (std::size_t i = 0; i < z.size(); ++i) {
        zortest::Treffer m;
        if (const auto k = zortest::StufenKopf(z[i])) s = {k->lf, k->aushub};
        if (gleitfuge.Findet(z[i], m)) {
            s = {std::stoi(m[1]), std::stoi(m[2])};
            imNachweis = true;
        }
        if (z[i].find("zGLF =") != std::string::npos) imNachweis = false;
        if (summe.Findet(z[i], m)) werte[s].vertikal = m[1];
        if (z[i].find("(d)") == std::string::npos && zusammen.Findet(z[i], m))
            werte[s].zusammenfassung = m[1];
        if (modell.Findet(z[i], m))
            werte[s].grundbruch += (m[1] == "1" ? "" : " / ") + std::string(m[2]);
        if (befund.Findet(z[i], m))
            werte[{std::stoi(m[1]), std::stoi(m[2])}].grundbruchUnzul = true;
        if (!imNachweis) continue;
        if (zeile.Findet(z[i], m)) {
            std::string t = std::string(m[1]) + std::string(m[2]);
            // the band it failed, or is met within, stands beneath the row (a failing row's "=" line first)
            for (std::size_t k = i + 1; k < z.size() && k <= i + 2; ++k) {
                zortest::Treffer b;
                if (band.Findet(z[k], b)) t += " " + std::string(b[1]);
            }
            werte[s].gleitfuge = t; // the overall block, where there is one, comes after and replaces it
        }
        if (gesamt.Findet(z[i], m)) werte[s].gleitfuge = Getrimmt(m[1]);
    }
    return werte;
}

struct Fall {
    const char* name;
    const char* projekt;
    bool teil;
};
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class Nachweiszahlen : public ::testing::TestWithParam<Fall> {};

TEST_P(Nachweiszahlen, ThePicturesQuoteTheFiguresOfTheReport) {
    zortest::WorkingFolder ordner;
    bild_test::Grundstellung(',');
    const Fall& fall = GetParam();
    const std::string name = fall.name;
    zorm1::ResetProjectData();
    ASSERT_TRUE(zorm1::EingabeLesen(std::string(ZOR_TEST_DATA) + "/" + fall.projekt));
    if (!fall.teil) P.TeilsicherheitenAn = 0;
    ASSERT_TRUE(zorm1::EingabeSchreiben(name));
    const bild_test::Lauf lauf = bild_test::Laufen(name);
    ASSERT_TRUE(lauf.ZuEnde()) << lauf.meldungen;
    ASSERT_TRUE(std::filesystem::exists("ZZZPLOT2"));
    const auto bericht = Lesen(Bericht(name + ".AUS"));

    // the summary quotes the sum the vertical equilibrium checks, digit for digit
    for (const auto& [s, w] : bericht) {
        if (!w.vertikal.empty()) {
            EXPECT_EQ(w.zusammenfassung, w.vertikal) << "LF " << s.first << " Aushub " << s.second;
        }
    }

    // what the statics and result pictures of each stage print of the checks
    std::map<Stufe, Berichtswerte> bild;
    ASSERT_TRUE(bild_test::ProjektLesenErsterStart(name));
    auto fenster = RecordingSurface::Screen(1280, 985);
    auto drucker = RecordingSurface::Printer();
    vb::draw::SetPrinter(drucker.get());
    const std::string sv = fall.teil ? "(k) Sum V = " : "Sum V = ";
    const std::string gb =
        fall.teil ? "NW Hydr.Grundbruch: Ausn.(1/2/3) = " : "NW Hydr.Grundbruch: eta(1/2/3) = ";
    zorg::Bilderfolge folge(zorg::Bilderfolge::Anschluesse{
        [&](int16_t art, int16_t stufe, int16_t lf) {
            if (art != 3 && art != 4) return;
            fenster->ClearLog();
            ASSERT_TRUE(zorg::BildZeichnen(*fenster, art, stufe, lf));
            Berichtswerte& b = bild[{lf, stufe}];
            for (const auto& r : fenster->Records()) {
                if (r.op != vb::draw::RecordOp::Print) continue;
                const std::string& t = r.text;
                if (art == 3 && (t.rfind("vorh. Sicherheit", 0) == 0 || t.rfind("Ausnutzung", 0) == 0))
                    b.gleitfuge += t;
                if (art == 3 && t.rfind("NW Hydr.Grundbruch", 0) == 0) b.grundbruch += t;
                if (art == 4 && t.rfind(sv, 0) == 0) b.vertikal += t;
            }
        },
        nullptr, nullptr, [&](const std::string& m) { ADD_FAILURE() << m; }});
    std::vector<float> zAush(static_cast<size_t>(zorm1::MaxAushub) + 1, 0.0f);
    for (int s = 1; s <= zorm1::MaxAushub; ++s)
        zAush[static_cast<size_t>(s)] = P.Aushubstufen[static_cast<size_t>(s)].zAush;
    folge.Laufen(P.AnzLF, std::min<int16_t>(P.AnzAush, zorm1::MaxAushub), zAush);
    vb::draw::SetPrinter(nullptr);
    vb::SetDecimalSeparator(0);

    int gleitfugen = 0, grundbrueche = 0, summen = 0;
    for (const auto& [s, b] : bild) {
        SCOPED_TRACE("LF " + std::to_string(s.first) + " Aushub " + std::to_string(s.second));
        const auto it = bericht.find(s);
        ASSERT_NE(it, bericht.end());
        const Berichtswerte& w = it->second;
        // each figure once, as the report prints it, and none the report has not
        EXPECT_EQ(b.gleitfuge, w.gleitfuge.empty()
                                   ? ""
                                   : (fall.teil ? "Ausnutzung = " : "vorh. Sicherheit =  ") + w.gleitfuge);
        EXPECT_EQ(b.grundbruch,
                  w.grundbruch.empty() ? "" : gb + w.grundbruch + (w.grundbruchUnzul ? " UNZUL." : ""));
        EXPECT_EQ(b.vertikal, w.vertikal.empty() ? "" : sv + w.vertikal + " kN/m");
        gleitfugen += !w.gleitfuge.empty();
        grundbrueche += !w.grundbruch.empty();
        summen += !w.vertikal.empty();
    }
    EXPECT_GE(gleitfugen + grundbrueche, 1);
    EXPECT_GE(summen, 1);
}

// The anchored sheet pile wall under both safety concepts, and the strutted diaphragm wall in ground water
// with its heave checks.
INSTANTIATE_TEST_SUITE_P(Beispiele, Nachweiszahlen,
                         ::testing::Values(Fall{"Gleitfuge_Teilsicherheiten", "Spundwand_Gleitfuge", true},
                                           Fall{"Gleitfuge_global", "Spundwand_Gleitfuge", false},
                                           Fall{"Grundwasser", "Schlitzwand_gesteift_GW", true}));

} // namespace
