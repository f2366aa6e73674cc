// The anchored soldier pile wall of the examples at its foot, run as the program runs it: dug to its rock the
// piles' earth support carries nothing the rock carries, and the search of a free earth support ends on the
// least centimetre whose two earth supports hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"

namespace {

class BohlwandFuss : public zortest::LaufTest {
protected:
    // Traegerbohlwand_Anker changed by `aendern` (on the project data as read), written back and calculated;
    // the report's lines.
    template <class F> std::vector<std::string> Rechnen(const F& aendern) {
        const std::string v = zortest::BeispielKopieren("Traegerbohlwand_Anker");
        EXPECT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(v));
        aendern(zorm1::P);
        EXPECT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        zorrun::ProjektRechnen(v);
        return zortest::Zeilen("LPTZW");
    }
    // The lines of the report's sections of stage 2, one per load case, each from its head to the next head.
    static std::vector<std::vector<std::string>> StufeZwei(const std::vector<std::string>& bericht) {
        std::vector<std::vector<std::string>> out;
        bool drin = false;
        for (const std::string& z : bericht) {
            if (const auto k = zortest::StufenKopf(z)) {
                drin = k->aushub == 2;
                if (drin) out.emplace_back();
                continue;
            }
            if (drin) out.back().push_back(z);
        }
        return out;
    }
    // The first number of the line of `abschnitt` that contains `text` (NaN when there is none).
    static double Wert(const std::vector<std::string>& abschnitt, const std::string& text) {
        for (const std::string& z : abschnitt)
            if (const auto p = z.find(text); p != std::string::npos) {
                const auto w = zortest::Dezimalzahlen(z.substr(p + text.size()), zortest::Trenner::Komma);
                if (!w.empty()) return w.front();
            }
        return std::nan("");
    }
};

// Stage 2 dug to rock at its excavation level (7.00 m), and with the rock 1 m deeper: the anchor and the rock
// hold the wall, and the soil in front is not applied at all (the statics says so), so the piles' earth support
// carries nothing: vorh.E = 0, eta' the required 2.00, met, and no finding names it (it read "eta' = 0,00",
// taking the rock's force as a load on the soil in front). The rock carries what the anchor leaves: its force is
// the earth pressure less the anchor's (at 7.00 m 134.31 - 109.69 = 24.62 kN/m).
TEST_F(BohlwandFuss, PilesDugToTheirRockLoadNoEarthSupportWithTheRocksForce) {
    for (const float fels : {7.0f, 8.0f}) {
        SCOPED_TRACE(fels);
        const auto bericht = Rechnen([fels](zorm1::ProjectData& P) {
            ASSERT_FLOAT_EQ(P.Aushubstufen[2].zAush, 7.0f);
            P.Aushubstufen[2].Wandfuss = 3.0f;
            P.Aushubstufen[2].ZWandfuss = fels;
        });
        for (const std::string& z : bericht)
            EXPECT_EQ(z.find("Erdauflager der Bohlträger"), std::string::npos) << z;
        const auto stufen = StufeZwei(bericht);
        ASSERT_EQ(stufen.size(), 2u);
        for (const auto& s : stufen) {
            bool garNicht = false, nullKraft = false, erfuellt = false;
            for (const std::string& z : s) {
                garNicht = garNicht || z.find("tragen: gar nicht.") != std::string::npos;
                nullKraft = nullKraft || z == std::string(38, ' ') + "vorh.E =   0,00";
                erfuellt = erfuellt || z == "        ---> vorhandene Sicherheit      eta' =   2,00 >= 2,00";
            }
            EXPECT_TRUE(garNicht);
            EXPECT_TRUE(nullKraft);
            EXPECT_TRUE(erfuellt);
            const double eah = Wert(s, "Erdseite  Eah bzw. E0   ="), anker = Wert(s, "Anker u. Steifen   Ah   =");
            const double rock = Wert(s, "Felslager          Ah   =");
            EXPECT_NEAR(rock, -eah - anker, 0.015);
            EXPECT_GT(rock, 0.0);
        }
    }
}

// The search of a free earth support ends on the least centimetre at which both earth supports hold, the
// closed wall's and the piles' own (force Ed at most its resistance Rd): its table's last row is the foot and
// holds, the row before it lies 1 cm higher and fails (at the table's digits a force not below its
// resistance). It stopped within 1 % of a resistance before, up to 0.11 m deeper on a deep wall. The example
// as it is (embedment 2.67 / 2.73 m, where it stopped at 2.74 m) and on a weaker sand, phi 25 (5.19 / 5.20 m).
TEST_F(BohlwandFuss, TheFreeEarthSupportIsTheLeastCentimetreThatHolds) {
    for (const float phi : {32.5f, 25.0f}) {
        SCOPED_TRACE(phi);
        const auto bericht = Rechnen([phi](zorm1::ProjectData& P) {
            ASSERT_EQ(P.Aushubstufen[2].Wandfuss, 1.0f);
            P.SchichtPhi[1] = phi;
            P.SchichtDeltaA[1] = 2.0f / 3.0f * phi;
        });
        const auto stufen = StufeZwei(bericht);
        ASSERT_EQ(stufen.size(), 2u);
        for (const auto& s : stufen) {
            std::vector<std::vector<double>> zeilen;
            bool tabelle = false;
            for (const std::string& z : s) {
                if (z.find("ITERATION  Einbindetiefe     Ed       Rd           Ed       Rd") != std::string::npos) {
                    tabelle = true;
                    continue;
                }
                if (!tabelle) continue;
                const auto w = zortest::Dezimalzahlen(z, zortest::Trenner::Komma);
                if (w.size() == 5) zeilen.push_back(w);
                if (!zeilen.empty() && z.empty()) break;
            }
            ASSERT_GE(zeilen.size(), 2u);
            const auto& fuss = zeilen.back();
            const auto& davor = zeilen[zeilen.size() - 2];
            EXPECT_NEAR(fuss[0] - davor[0], 0.01, 1e-6) << fuss[0];
            EXPECT_LE(fuss[1], fuss[2]) << fuss[0];
            EXPECT_LE(fuss[3], fuss[4]) << fuss[0];
            EXPECT_TRUE(davor[1] >= davor[2] || davor[3] >= davor[4]) << davor[0];
        }
    }
}

} // namespace
