// Whole runs of projects with pure earth pressure at rest, made from the examples as the pages make them
// (earth-pressure approach "reiner Ruhedruck": at-rest share 100 % and the at-rest share 100 % with factor 1
// on every load, no seepage).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbnum.h"
#include "request/headless_run.h"
#include "request/report_verdict.h"
#include "request/run_stages.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/kept_findings.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

class Ruhedruck : public zortest::LaufTest {
protected:
    static constexpr const char* kNicht = "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen:\r\n\r\n";
    // Reads the example `name` as the project "R1" with pure earth pressure at rest; false when it cannot.
    static bool Lesen(const std::string& name) {
        const std::string v = zortest::BeispielKopieren(name, "R1");
        if (v.empty()) return false;
        zortest::LaufUmgebungZuruecksetzen();
        if (!zorm1::EingabeLesen(v)) return false;
        P.Erddruckart = 2;
        P.RuheProz = 100.0f;
        P.kzStroemEin = P.kzStroem = 0;
        for (int lc = 1; lc <= P.AnzLF; ++lc)
            for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j) {
                P.ErdLastRuheProz(lc, j) = 100;
                P.ErdLastRuheFaktor(lc, j) = 1.0f;
            }
        return true;
    }
    // Writes the project, runs it without windows and returns the report (empty when the run did not end).
    // Each message box must be the one expected (its text begins so), and that one must come; a run that goes
    // through to its end not verified says so in it.
    std::vector<std::string> Rechnen(const std::string& erwartet = "") {
        EXPECT_TRUE(zorm1::EingabeSchreiben("R1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int ende = zorrun::ProjektRechnen("R1");
        bool gekommen = false;
        fragen.clear();
        for (const auto& b : vb::headless::Log()) {
            if (!erwartet.empty() && b.prompt.rfind(erwartet, 0) == 0)
                gekommen = true;
            else if (b.prompt.rfind(zorrun::kRueckfragenKopf, 0) == 0)
                fragen = b.prompt; // the questions the report leaves to the user, whatever the verdict
            else
                ADD_FAILURE() << b.title << ": " << b.prompt;
        }
        EXPECT_EQ(gekommen, !erwartet.empty()) << erwartet;
        const int durch = erwartet.rfind(kNicht, 0) == 0 ? zorrun::kLaufNichtFertig : zorrun::kLaufFertig;
        EXPECT_EQ(ende, durch);
        if (ende != durch) return {};
        return zortest::Zeilen("R1.AUS");
    }
    std::string fragen; // the message of the questions left to the user of the last run ("" without)
};

// The strutted diaphragm wall at rest (ground water 3.0 m below the head), its first stage excavated to 1.3 m
// and fixed after Blum. The foot search of that stage ends at 2.9999998 m, less than a millimetre above the
// at-rest figure's point at the water level, 3.0 m: the load diagram must end at the foot like the passive
// resistance it is added to. (It lost its last point, ended at 2.0 m, and the run stopped with "enden zwei
// Druck- bzw. Lastbilder in verschiedenen Tiefen", naming a routine and no input.)
TEST_F(Ruhedruck, AFootFoundBesideAPointOfTheAtRestFigureEndsTheLoadAtTheFoot) {
    ASSERT_TRUE(Lesen("Schlitzwand_gesteift_GW"));
    P.Aushubstufen[1].zAush = 1.3f;
    P.Aushubstufen[1].ZWandfuss = 1.31f;
    const int tabellen = P.AnzLF * P.AnzAush;
    // At rest, the wall friction of the last stage lifts the wall (Summe V2(k) < -1): it goes through, not
    // verified.
    const auto bericht = Rechnen(std::string(kNicht) + "Lastfall 1, Aushub 3: vertikales Gleichgewicht");
    ASSERT_FALSE(bericht.empty());
    int gedruckt = 0;
    for (const auto& z : bericht)
        if (z.find("ZUSTANDS-GRÖSSEN  LASTFALL") != std::string::npos) ++gedruckt;
    EXPECT_EQ(gedruckt, tabellen);
}

// Two struts 0.4 m apart set after the same excavation (7.0 m and 7.4 m, both in force from stage 3 on; the
// strutted diaphragm wall at rest, bedded below the excavation with 20 MN/m3 in stages 2 and 3). Both are set
// where stage 2 leaves the wall, whichever of them stage 2 names as its next support (7.0 m): the own beam of
// stage 2 (stiffness method in double precision, with the loads, springs and kept deflections of its rows)
// gives the deflections at 7.0 m and 7.4 m that stage 3 holds them at, and the own beam of stage 3 held there
// gives the report's force at every support: -1 841.04 / +2 221.26 kN/m in load case 1, -2 094.97 / +2 547.50
// in load case 2, the two struts clamping the wall's shape between them. (With 7.4 m held at 0 instead, they
// forced the wall from the one to the other over 0.4 m: -31 143.5 / +31 015.2 and -40 024.1 / +39 817.8 kN/m,
// and a section overloaded.) Every state table with a negative support force ("-") carries the warning
// "Negative Auflagerkraft zulässig ?  Bitte überprüfen.", every other none.
TEST_F(Ruhedruck, TwoStrutsSetTogetherAreHeldWhereTheWallStoodAndEachStageWarnsOfItsNegativeForce) {
    ASSERT_TRUE(Lesen("Schlitzwand_gesteift_GW"));
    P.AnzAnkerGesamt = 3;
    P.ZAuflager[3] = 7.4f;
    P.AnkerNeigungGrad[3] = P.AnkerNeigungGrad[2];
    P.AnkerLmin[3] = P.AnkerLmin[2];
    P.AnkerLmax[3] = P.AnkerLmax[2];
    P.AnkerAbstand[3] = P.AnkerAbstand[2];
    auto& s3 = P.Aushubstufen[3];
    ASSERT_EQ(s3.AnzAnker, 2.0f);
    ASSERT_EQ(s3.ZAnker[2], 7.0f);
    ASSERT_EQ(P.Aushubstufen[2].AnzAnker, 1.0f);
    ASSERT_EQ(P.Aushubstufen[2].ZNextAnker, 7.0f);
    s3.AnzAnker = 3.0f;
    s3.ZAnker[3] = 7.4f;
    for (int s : {2, 3})
        zortest::BettungSetzen(s, {{0.0f, 20.0f}, {96.0f, 20.0f}});
    const int lastfaelle = P.AnzLF;
    std::map<std::pair<int, int>, zortest::Stufenbalken> balken; // per load case and stage
    auto& stufen = zorrun::Stufen();
    const auto statik = stufen.WandStatik;
    stufen.WandStatik = [&](zorrun::Stufenwerte& w, zor::Laufstatus& status) {
        statik(w, status);
        if (status == zor::Laufstatus::Weiter)
            balken[{P.LFNr, P.AushNr}] = zortest::StufenbalkenFesthalten(w.statik, w.senkungen);
    };
    const auto bericht = Rechnen();
    ASSERT_FALSE(bericht.empty());
    ASSERT_EQ(static_cast<int>(balken.size()), 3 * lastfaelle);

    for (int lf = 1; lf <= lastfaelle; ++lf) {
        SCOPED_TRACE("load case " + std::to_string(lf));
        // Stage 2 on the deflection kept for its own strut, and where it leaves the wall at 7.0 and 7.4 m.
        const zortest::Stufenbalken& e2 = balken[{lf, 2}];
        zortest::EigenerBalken b2 =
            zortest::EigenerBalkenAus(e2, [&](double z) { return e2.Gehalten(z); }, {7.0, 7.4});
        b2.Loesen();
        std::map<float, double> gesetzt;
        for (float z : {7.0f, 7.4f}) {
            const std::size_t i = zortest::KnotenBei(b2, z);
            ASSERT_LT(i, b2.knoten.size()) << z;
            gesetzt[z] = b2.w[i];
        }
        EXPECT_GT(gesetzt[7.4f], 1.0); // 3.54 and 4.58 mm
        // ... as stage 2 prints it in its row of the next support level (the deflection with its star).
        bool gedruckt = false;
        // (its level to the millimetre where a row of the beam a millimetre off would read alike)
        for (const auto& zeile : zortest::Zustandstabelle(bericht, lf, 2))
            if (zeile.size() > 38 && zeile[38] == '*' &&
                std::fabs(zortest::Berichtszahl(zeile.substr(12, 6)) - 7.0) < 0.0005) {
                gedruckt = true;
                EXPECT_NEAR(zortest::Berichtszahl(zeile.substr(28, 10)), gesetzt[7.0f], 0.006) << zeile;
            }
        EXPECT_TRUE(gedruckt);
        // Stage 3 holds both there.
        const zortest::Stufenbalken& e3 = balken[{lf, 3}];
        for (const auto& [z, w] : gesetzt)
            EXPECT_NEAR(e3.Gehalten(z), w, 1e-3) << z;
        zortest::EigenerBalken b3 = zortest::EigenerBalkenAus(e3, [&](double z) {
            for (const auto& [a, w] : gesetzt)
                if (std::fabs(a - z) < 0.001) return w;
            return e3.Gehalten(z); // the strut in force since stage 2, and the earth support
        });
        b3.Loesen();
        const auto kraefte = zortest::Auflagerkraefte(bericht, lf, 3);
        zortest::WieEigenerBalken(kraefte, b3, 0.02, 1e-4);
        // Even so the two struts clamp the wall's shape of stage 2 between them: forces of opposite sign.
        double f70 = 0.0, f74 = 0.0;
        for (const auto& [z, kraft] : kraefte) {
            if (std::fabs(z - 7.0) < 0.006) f70 = kraft;
            if (std::fabs(z - 7.4) < 0.006) f74 = kraft;
        }
        EXPECT_LT(f70 * f74, 0.0) << f70 << " " << f74;
    }

    // The warning stands under every table with a negative support force, and only there.
    int tabellen = 0, negative = 0;
    bool negativ = false, gewarnt = false;
    auto abschliessen = [&] {
        if (tabellen > 0) {
            EXPECT_EQ(gewarnt, negativ) << "table " << tabellen;
        }
        negative += negativ;
        negativ = gewarnt = false;
    };
    for (const auto& zeile : bericht) {
        if (zeile.find("ZUSTANDS-GRÖSSEN  LASTFALL") != std::string::npos) {
            abschliessen();
            ++tabellen;
        }
        if (zeile.find(" Auflag. -") != std::string::npos || zeile.find(" Erdlag. -") != std::string::npos ||
            zeile.find(" Auflag.-") != std::string::npos)
            negativ = true;
        if (zeile == "         *** Negative Auflagerkraft zulässig ?  Bitte überprüfen.") gewarnt = true;
    }
    abschliessen();
    EXPECT_EQ(tabellen, 3 * lastfaelle);
    EXPECT_GE(negative, lastfaelle); // stage 3 of every load case

    // The question is no finding: the run is verified (Rechnen() expects no box), and its report ends with
    // "nachgewiesen" and the question for each support the report asks about, with its place and its force
    // as the table prints it (-1 841.04 and -2 094.97 kN/m at 7.00 m, held against the own beam above); the
    // headless run lists the same.
    std::vector<std::string> soll;
    for (int lf = 1; lf <= lastfaelle; ++lf)
        for (const auto& [z, kraft] : zortest::Auflagerkraefte(bericht, lf, 3))
            if (kraft < 0.0)
                soll.push_back("Lastfall " + std::to_string(lf) +
                               ", Aushub 3: Negative Auflagerkraft zulässig ? "
                               "Auflager bei z = " +
                               vb::Format(static_cast<float>(z), "0.00") +
                               " m: " + vb::Format(static_cast<float>(kraft), "0.00") + " kN/m");
    ASSERT_EQ(soll.size(), static_cast<std::size_t>(lastfaelle));
    EXPECT_EQ(soll[0], "Lastfall 1, Aushub 3: Negative Auflagerkraft zulässig ? Auflager bei z = 7,00 m: "
                       "-1841,04 kN/m");
    const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(bericht);
    EXPECT_EQ(schluss.urteil, "nachgewiesen");
    EXPECT_TRUE(schluss.befunde.empty());
    EXPECT_EQ(schluss.fragen, soll);
    std::string text = std::string(zorrun::kRueckfragenKopf) + "\r\n\r\n";
    for (const std::string& z : soll)
        text += z + "\r\n";
    EXPECT_EQ(fragen, text + "\r\nEinzelheiten stehen im Bericht.");
}

} // namespace
