// The width rule of the report (tests/support/report_width.h) from the print code's own lines
// (tests/support/report_line_forms.h): the scan reads every print statement and follows every text it prints
// to its source; every line of every kept run is one the print code makes; a line wider than 80 columns
// passes when its texts are those of a print statement whatever its numbers, and fails when no print
// statement makes it or two of its numbers run together. Three projects written from the examples run through
// the whole chain and print the wide forms the fuzz target of the whole chain stopped on: the soldier pile
// wall's earth support with both shares above 1000 kN/m, the degree of mobilisation of a foot hinged in rock
// below 0 with the adjustment factor, and the steel profile's shear stress of a pile far beyond its capacity.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "request/support_levels.h"
#include "tests/run/example_copy.h"
#include "tests/support/environment.h"
#include "tests/support/report_line_forms.h"
#include "tests/support/report_width.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using zortest::BerichtszeileErlaubt;
using zortest::zeilenformen::DieFormen;

const std::string E13(13, ' ');

// Every print statement is read and every text it prints is followed to its source: none is left that the
// scan cannot place, and every text of the user it allows is one the print code prints.
TEST(Zeilenformen, EveryPrintStatementIsReadAndEveryTextFollowed) {
    const auto& scan = DieFormen().Scan();
    EXPECT_GE(scan.Dateien(), 25u);
    EXPECT_GE(scan.Aufrufe(), 1500u);
    EXPECT_GE(scan.Funktionen().size(), 80u);
    EXPECT_EQ(scan.Unaufgeloest(), std::set<std::string>{});
    std::set<std::string> gelistet;
    for (const char* f : zortest::zeilenformen::kFreieTexte)
        gelistet.insert(f);
    EXPECT_EQ(scan.FreieGenutzt(), gelistet);
}

// Every line of every kept whole run (the examples in all their variants) is a line the print code makes:
// the forms come from the print statements, and the runs show that they hold all the report's lines.
TEST(Zeilenformen, EveryLineOfEveryKeptRunIsOneThePrintCodeMakes) {
    std::size_t zeilen = 0, breit = 0;
    std::set<std::string> fremd;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ZOR_TEST_DATA) / "outputs")) {
        if (!e.is_regular_file() || e.path().filename() != "LPTZW") continue;
        for (const std::string& z : zortest::Zeilen(e.path())) {
            ++zeilen;
            const bool weit = vb::Len(z) > zortest::kBerichtSpalten;
            if (weit) ++breit;
            if (!DieFormen().Gemacht(z, weit)) fremd.insert(z);
        }
    }
    EXPECT_GT(zeilen, 50000u);
    EXPECT_GT(breit, 300u);
    EXPECT_EQ(fremd, std::set<std::string>{});
}

// The rule on single lines: the print code's lines at any width while their numbers stay apart; a line no
// print statement makes, a notice that was not broken, two lines run into one and numbers run together fail.
TEST(Zeilenformen, WideLinesPassByTheirPrintStatementOnly) {
    const std::string S(34, ' '); // the earth support's sum from column 35
    struct Fall {
        std::string zeile;
        bool erlaubt;
    };
    const Fall faelle[] = {
        // The three forms of the issue (82, 81 and 82 columns), and the same at any width.
        {S + "= 15062,64 (deltap <> 0) + 29581,51 (deltap = 0)", true},
        {S + "= 1506200,64 (deltap <> 0) + 2958100,51 (deltap = 0)", true},
        {E13 + "       -0,15 * 0,80      =      -0,12   wegen etaAnpassFaktor = 0,80", true},
        {E13 + "  tau (ca)   =   10 * 1087000,0 /  1,10 / 30,0 = 329394,0 N/mm2 > 126", true},
        // A line that two functions make: the earth support's pressure, and its share behind it (81).
        {E13 + "Als geschlossene Wand: Erddr. Aushub bis Wandfuß  =   0,00 kN/m = 0%", true},
        // Fixed lines of the layout wider than 80 columns.
        {E13 + "ANKERPRÜFUNGEN; Faktor gamA = 1.10; DIN 1054:2010-12, Zu 8.7, Zu 8.8", true},
        {E13 + "Die Reduzier-Liste sollte möglichst kurz ausfallen; bei langer Liste", true},
        {E13 + std::string(68, '-'), true},
        // Rows of the state table whose numbers outgrew their fields, one blank before each: with the support
        // behind them, and numbers alone.
        {E13 + " 4,50 -1234567,89  98765,43 -1234567,89  45678,90  12345,67 Auflag. -", true},
        {"   12,50  123456789,00 -98765432,10  1234567,89 -7654321,00  12345678,90  999999,99", true},
        // Numbers that ran together, in a line of the layout.
        {S + "= 15062,6429581,51 (deltap <> 0) + 1,00 (deltap = 0)", false},
        {E13 + "  tau (ca)   =   10 * 1087000,0 /  1,10 / 30,0 =329394,0329394,0 N/mm2 > 126", false},
        // Lines no print statement makes: a text of its own, a word changed, a rule one dash too long, two
        // lines of the layout run into one.
        {E13 + "Diese Zeile schreibt keine Druckanweisung des Programms, sie ist zu lang.", false},
        {E13 + "       -0,15 * 0,80      =      -0,12   wegen Anpassungsfaktor = 0,80", false},
        {E13 + std::string(69, '-'), false},
        {E13 + "Hinweis 3: Bei Summe H1 >= 0 ist das horiz. Gleichgewicht erfüllt. Ewidh mit Wandreibung nur "
             "auf b0.",
         false},
        // A notice is broken within 80 columns: whole on one line it is none the print code makes.
        {E13 + "*** Der Querschnitt ist überlastet: keine sinnvolle Bemessung möglich.", false},
        // Up to 80 columns every line passes.
        {E13 + std::string(67, 'x'), true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BerichtszeileErlaubt(f.zeile), f.erlaubt) << vb::Len(f.zeile) << ": " << f.zeile;
}

// Whole runs of projects written from the examples that print the three wide forms.
class WeiteFormen : public ::testing::Test {
protected:
    void SetUp() override { zortest::LaufUmgebungZuruecksetzen(); }
    void TearDown() override {
        zortest::LaufUmgebungZuruecksetzen();
        zorrun::StufenStandard();
    }
    std::vector<std::string> Rechnen(const std::string& beispiel, void (*aendern)()) {
        const std::string v = zortest::BeispielKopieren(beispiel);
        EXPECT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(v));
        aendern();
        EXPECT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        zorrun::StufenStandard();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        // These forms come from projects at the edge of the input: a stage whose foot search does not converge
        // or a check not met goes through to the end of the run, which then says so.
        EXPECT_TRUE(zortest::Durchgelaufen(zorrun::ProjektRechnen(v)));
        return zortest::Zeilen("LPTZW");
    }
    // The lines wider than 80 columns that hold `stueck`: at least one, each one the rule allows, and every
    // line of the report allowed.
    static void WeitUndErlaubt(const std::vector<std::string>& bericht, const std::string& stueck) {
        int weit = 0;
        for (const std::string& z : bericht) {
            EXPECT_TRUE(BerichtszeileErlaubt(z)) << vb::Len(z) << ": " << z;
            if (z.find(stueck) != std::string::npos && vb::Len(z) > zortest::kBerichtSpalten) ++weit;
        }
        EXPECT_GT(weit, 0) << stueck;
    }
    zortest::WorkingFolder ordner_;
    zortest::Umgebung umgebung_;
};

// The anchored soldier pile wall of the examples with its anchor 999 m long (shortest and longest length
// alike): the deep slip plane's possible force takes millions of kN/m and its safety thousands, as wide as
// their columns and wider. No two numbers of any line of the report run together ("115,653358118,0029035,85"
// in the row of the single check), and every line is one the rule allows.
TEST_F(WeiteFormen, AnAnchor999MetresLongKeepsTheNumbersOfItsRowsApart) {
    const auto b = Rechnen("Traegerbohlwand_Anker", [] {
        auto& P = zorm1::P;
        P.AnkerLmin[1] = P.AnkerLmax[1] = 999.0f;
    });
    int zeilen = 0;
    for (const std::string& z : b) {
        EXPECT_TRUE(zortest::ZahlenLesbar(z)) << z;
        EXPECT_TRUE(BerichtszeileErlaubt(z)) << vb::Len(z) << ": " << z;
        if (z.find("   999,00  ") != std::string::npos) ++zeilen;
    }
    EXPECT_GE(zeilen, 2); // the rows of the single check in both load cases
}

// The anchored soldier pile wall in undrained clay (all layers phi 0, cohesion 100 kN/m2) under a surface load
// of 2000 kN/m2: the clear spacing of the piles is smaller than the effective depth, the overlap of the side
// resistances governs, and in the cantilevered stage 1 of load case 2, which has a result, both shares of the
// earth support pass 1000 kN/m ("= 5836,99 (deltap <> 0) + 12661,90 (deltap = 0)", 81 columns). (The stages
// whose foot search does not converge print no earth support: the line came from such a stage before, with
// cohesion 30 kN/m2 at the top alone and no load.)
TEST_F(WeiteFormen, SoldierPileEarthSupportOfBothShares) {
    const auto b = Rechnen("Traegerbohlwand_verankert", [] {
        auto& P = zorm1::P;
        for (int i = 1; i <= P.AnzErd; ++i) {
            P.SchichtPhi[i] = 0.0f;
            P.SchichtCa[i] = P.SchichtCp[i] = 100.0f;
        }
        for (int lc = 1; lc <= P.AnzLF; ++lc)
            for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j)
                P.ErdLastPv(lc, j) = 2000.0f;
        // (the wall's stiffness in every layer a thousand times the example's, so that the wall moves less than
        // it is long: one that moves more is no result)
        for (int i = 1; i <= P.AnzErd; ++i)
            P.SchichtEI[i] *= 1000.0f;
    });
    WeitUndErlaubt(b, " (deltap <> 0) + ");
}

// The strutted diaphragm wall in ground water with its last stage hinged in rock (foot mode 3) and bedded on
// soft springs, held above it by one strut at 11.5 m only, a load of 500 kN/m towards the excavation at its
// head, and the adjustment factor 0.80: the load above the strut levers the foot against the rock, which pulls
// (a question to the user). The degree of mobilisation of the rock foot is the share of the passive resistance
// its springs push with, between 0 and 1, never the rock's pull over the passive resistance (once -0,92, whose
// factor line grew to 81 columns by its signs): every line of the report within the rule, the figure and its
// factor line as the figure reads.
TEST_F(WeiteFormen, MobilisationOfAFootHingedInRock) {
    const auto b = Rechnen("Schlitzwand_gesteift_GW", [] {
        auto& P = zorm1::P;
        P.EtaAnpass = 0.8f;
        P.BemessungEin = 0; // the section is not designed for that load
        auto& t = P.Aushubstufen[P.AnzAush];
        t.Wandfuss = 3;
        t.AnzAnker = 1;
        t.ZAnker = {};
        t.ZAnker[1] = 11.5f;
        P.FussGebettet[P.AnzAush] = 1;
        zortest::BettungSetzen(P.AnzAush, {{0.0f, 0.0f}, {5.0f, 5.0f}, {96.0f, 5.0f}});
        for (int lc = 1; lc <= P.AnzLF; ++lc) {
            const int j = ++P.AnzLastLuftLF[lc];
            P.LuftLastH(lc, j) = -500.0f;
            P.LuftLastM(lc, j) = 0.0f;
            P.LuftLastZ(lc, j) = 0.0f;
        }
        Anker::AnkerAktualisieren();
    });
    int fels = 0;
    const std::string m = "Mobilisierungsgrad      =  ";
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_TRUE(BerichtszeileErlaubt(b[i])) << vb::Len(b[i]) << ": " << b[i];
        if (b[i].find("Felslag.-") != std::string::npos) ++fels;
        const auto k = b[i].find(m);
        if (k == std::string::npos || b[i].find("nicht bestimmbar") != std::string::npos) continue;
        std::string zahl = b[i].substr(k + m.size(), 10);
        for (char& c : zahl)
            if (c == ',') c = '.';
        const double g = std::stod(zahl);
        EXPECT_GE(g, 0.0) << b[i];
        EXPECT_LE(g, 1.0) << b[i];
        ASSERT_LT(i + 1, b.size());
        EXPECT_LE(vb::Len(b[i + 1]), zortest::kBerichtSpalten) << b[i + 1];
    }
    EXPECT_GT(fels, 0); // the rock stage is in the report, with its question
}

// The anchored soldier pile wall under a surface load of 5000 kN/m2, piles 10 m apart, a web of 0.2 cm in a
// section 5 cm high (the least the input allows), its anchored stages fixed after Blum: the shear force of a
// pile, some 106,000 kN in load case 2, and its stress outgrow their fields ("tau (ca) = 10 * 106285,1 / 0,20
// / 05,0 = 1062851,0 N/mm2 > 186", 82 columns). (In load case 1 no stage has a result: stage 1 finds no foot,
// and the anchors of the stages after it are set where its wall stands undetermined. Its stage 3 under 3000
// kN/m2, whose anchor at 4.0 m was held at w = 0 after a stage without a result, made the 1.2 million kN of a
// pile 6 m apart that this test took before.)
TEST_F(WeiteFormen, ShearStressOfAPileFarBeyondItsCapacity) {
    const auto b = Rechnen("Traegerbohlwand_verankert", [] {
        auto& P = zorm1::P;
        P.ABohl = 10.0f;
        P.ProfilName = "HEB300             25170    1678   149.1    0.2      5TBW";
        // (the wall's stiffness in every layer a thousand times the example's, so that the wall moves less than
        // it is long: one that moves more is no result)
        for (int i = 1; i <= P.AnzErd; ++i)
            P.SchichtEI[i] *= 1000.0f;
        for (int lc = 1; lc <= P.AnzLF; ++lc)
            for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j)
                P.ErdLastPv(lc, j) = 5000.0f;
        for (int16_t s = 2; s <= P.AnzAush; ++s) {
            zormcom::AushubLaden(s);
            P.Wandfuss = 4;
            P.ZWandfuss = P.zAush;
            zormcom::AushubSpeichern(s);
        }
    });
    WeitUndErlaubt(b, "  tau (ca)   =   10 * ");
}

} // namespace
