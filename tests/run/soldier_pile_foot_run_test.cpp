// The anchored soldier pile wall of the examples at its foot, run as the program runs it: dug to its rock the
// piles' earth support carries nothing the rock carries, and the search of a free earth support ends on the
// least centimetre whose two earth supports hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/project_builder.h"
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

public:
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
// hold the wall, and the soil in front is not applied at all (the statics says so), so the piles' earth
// support carries nothing: vorh.E = 0, whose safety has no finite figure, and the block says so in its place
// (it read "eta' = 0,00", taking the rock's force as a load on the soil in front, then "eta' = 2,00 >=
// 2,00"); no finding names it. The rock carries what the anchor leaves: its force is the earth pressure less
// the anchor's (at 7.00 m 134.31 - 109.69 = 24.62 kN/m).
TEST_F(BohlwandFuss, PilesDugToTheirRockLoadNoEarthSupportWithTheRocksForce) {
    for (const float fels : {7.0f, 8.0f}) {
        SCOPED_TRACE(fels);
        const auto bericht = Rechnen([fels](zorm1::ProjectData& P) {
            ASSERT_FLOAT_EQ(P.Aushubstufen[2].zAush, 7.0f);
            P.Aushubstufen[2].Wandfuss = 3.0f;
            P.Aushubstufen[2].ZWandfuss = fels;
        });
        // (a finding of it reads "Lastfall 1, Aushub 2: Erdauflager der Bohlträger, ...")
        for (const std::string& z : bericht)
            EXPECT_EQ(z.find("Erdauflager der Bohlträger,"), std::string::npos) << z;
        const auto stufen = StufeZwei(bericht);
        ASSERT_EQ(stufen.size(), 2u);
        for (const auto& s : stufen) {
            bool garNicht = false, nullKraft = false, ohneSicherheit = false;
            for (const std::string& z : s) {
                garNicht = garNicht || z.find("tragen: gar nicht.") != std::string::npos;
                nullKraft = nullKraft || z == std::string(38, ' ') + "vorh.E =   0,00";
                ohneSicherheit =
                    ohneSicherheit || z == "        ---> Die Fußkraft der Bohlträger ist null (vorh.E = 0):";
                EXPECT_EQ(z.find("eta'"), std::string::npos) << z;
            }
            EXPECT_TRUE(garNicht);
            EXPECT_TRUE(nullKraft);
            EXPECT_TRUE(ohneSicherheit);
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

// Soldier piles on a rock hinge just below the excavation, by hand. Sand: phi 30, gamma 18 kN/m3, no wall
// friction, no cohesion; an unlimited surface load q = 20 kN/m2; global safety, etaA 1.5. Piles b = 0.30 m at
// a = 2.00 m, a strut at 0.50 m, dug to 2.00 m, the foot hinged in rock d below the excavation (zF = 2 + d).
// Ka = tan^2(30) = 1/3, Kp = 3: the earth pressure e = (20 + 18 z) / 3 = 6.667 + 6 z.
//   Eah down to the excavation level: 6.667 * 2 + 3 * 2^2 = 25.333 kN/m;
//   cut off below it, down to the rock: 18.667 d + 3 d^2 (d 0.30: 5.870; 0.50: 10.083; 1.50: 34.75);
//   the closed wall's passive resistance in front, design: 3 * 18 d^2 / 2 / 1.5 = 18 d^2 (d 0.30: 1.62).
// The beam carries the earth pressure down to the excavation level on the strut and the rock; both push
// without any passive resistance (none is applied, so the piles carry no force), so by statics about the
// rock:
//   A = integral_0^2 e(z) (zF - z) dz / (zF - 0.5) = (25.333 zF - 29.333) / (zF - 0.5), R = 25.333 - A
//   (d 0.30: A 16.074, R 9.259; 0.50: 17.000, 8.333; 1.50: 19.778, 5.556).
// The soil in front carries of the cut-off pressure at most its design resistance; what it cannot, the piles
// hand down to the rock they stand on: 5.870 - 1.620 = 4.250 (d 0.30), 10.083 - 4.500 = 5.583 (d 0.50), none
// at d 1.50 (34.75 < 40.50). Summe H1 = -Eah - cut-off + A + R + rock's share + Rhd: 0 where the rock carries
// a share, 40.50 - 34.75 = 5.75 at d 1.50. So every one of these walls stands on strut and rock, and is
// verified: without the rock's share the sum read -4.25 and -5.58, refused, and at d 0.05 (0.941 cut off
// against 0.045) -0.90, verified with no band at all beside a hint to an extra embedment that a rock foot
// does not have.
class BohlwandAufFels : public zortest::LaufTest {
protected:
    // The wall with its rock d below the excavation: the report's lines of stage 1 and the exit status.
    std::vector<std::string> Rechnen(float d, int& ende) {
        zortest::Zuruecksetzen();
        zortest::Spundwand("Fels", "90", 4);
        P().Wandtyp = 1;
        P().Wandart = 1;
        P().ABohl = 2.0f;
        P().BBohl = 0.3f;
        zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
        P().AnzLF = 1;
        zortest::Flaechenlast(1, 1, 20.0f, 0.0f, 999.0f);
        zortest::Stufe(1, 2.0f, 3);
        P().ZWandfuss = 2.0f + d;
        P().AnzAnker = 1;
        P().ZAnker[1] = 0.5f;
        zormcom::AushubSpeichern(1);
        P().kzUeb[1] = 1;
        P().AnzAush = 1;
        zortest::StuetzenWaagerechtSetzen();
        EXPECT_TRUE(zorm1::EingabeSchreiben("TBWF"));
        zortest::LaufUmgebungZuruecksetzen();
        ende = zorrun::ProjektRechnen("TBWF");
        std::vector<std::string> stufe;
        std::ifstream f("TBWF.AUS", std::ios::binary);
        bool drin = false;
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            z = vb::FromCp1252(z);
            if (const auto k = zortest::StufenKopf(z)) drin = k->aushub == 1;
            if (z.find("ERGEBNIS der Berechnung") != std::string::npos) drin = false;
            if (drin) stufe.push_back(z);
        }
        return stufe;
    }
    static zorm1::ProjectData& P() { return zorm1::P; }
};

TEST_F(BohlwandAufFels, TheRockCarriesWhatTheSoilInFrontCannotOfTheCutOffPressure) {
    const double eah = 25.333;
    struct Fall {
        float d;
        double abgeschnitten, rhd, anker;
    };
    for (const Fall& f : {Fall{0.05f, 0.941, 0.045, 14.581}, Fall{0.30f, 5.870, 1.620, 16.074},
                          Fall{0.50f, 10.083, 4.500, 17.000}, Fall{1.50f, 34.750, 40.500, 19.778}}) {
        SCOPED_TRACE(f.d);
        int ende = -1;
        const auto s = Rechnen(f.d, ende);
        ASSERT_FALSE(s.empty());
        const double fels = eah - f.anker, anteil = std::max(f.abgeschnitten - f.rhd, 0.0);
        EXPECT_NEAR(BohlwandFuss::Wert(s, "Erdseite  Eah bzw. E0   ="), -eah, 0.006);
        EXPECT_NEAR(BohlwandFuss::Wert(s, "abgeschnittener Druck   ="), -f.abgeschnitten, 0.006);
        EXPECT_NEAR(BohlwandFuss::Wert(s, "passiv (1)   mögl. Bh   ="), f.rhd, 0.006);
        EXPECT_NEAR(BohlwandFuss::Wert(s, "Anker u. Steifen   Ah   ="), f.anker, 0.006);
        EXPECT_NEAR(BohlwandFuss::Wert(s, "Felslager          Ah   ="), fels, 0.006);
        const double teil = BohlwandFuss::Wert(s, "abgeschn. Druck im Fels =");
        if (anteil > 0.0)
            EXPECT_NEAR(teil, anteil, 0.006);
        else
            EXPECT_TRUE(std::isnan(teil)) << teil;
        EXPECT_NEAR(BohlwandFuss::Wert(s, "Summe              H1   ="),
                    std::max(f.rhd - f.abgeschnitten, 0.0), 0.011);
        // Strut and rock push, the piles carry nothing, and the stage names no extra embedment it does not
        // have.
        EXPECT_GT(f.anker, 0.0);
        EXPECT_GT(fels, 0.0);
        EXPECT_NEAR(BohlwandFuss::Wert(s, "vorh.E ="), 0.0, 1e-9);
        for (const std::string& z : s) {
            EXPECT_EQ(z.find("Rammtiefenzuschlag"), std::string::npos) << z;
            EXPECT_EQ(z.find("eta'"), std::string::npos) << z;
        }
        EXPECT_NE(
            std::find(s.begin(), s.end(), "        ---> Die Fußkraft der Bohlträger ist null (vorh.E = 0):"),
            s.end());
        EXPECT_EQ(ende, zorrun::kLaufFertig);
    }
}

} // namespace
