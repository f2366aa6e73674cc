// The springs of a bedded foot under a wall its supports hold push only: a spring the solution pulls is left
// out, one the wall presses into again is taken back. Held against an own beam of the stage's rows
// (tests/support/own_beam.h, double precision) that finds the springs which act by its own active set.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage_beam.h"
#include "stage_fixture.h"
#include "statics/state.h"
#include "tests/support/own_beam.h"
#include "tests/support/text_file.h"

namespace {

using namespace statik_test;
using zortest::EigenerBalken;

// A pull smaller than this (kN/m) is none: it prints as 0,00.
constexpr double kKeinZug = 0.005;

// A light strutted sheet pile wall (EI 30 MNm2/m) in the sand of SandStatik, struts at 1.0 and 5.5 m,
// excavated to 6.0 m, its foot given at 10.0 m and bedded below the excavation level with 200 MN/m3, and a
// wall load of 100 kN/m at 9.6 m that pushes the foot back towards the earth side. Solved with every spring,
// the wall pulls at the springs just below the excavation level, where it turns about the strut at 5.5 m,
// and at those around the load. Without the springs around the load the foot swings further back and the
// wall turns the other way about the strut: it presses into the springs below the excavation level again.
// An iteration that starts from every spring and leaves out what pulls must take those back; its final
// springs are the own beam's.
TEST_F(SandStatik, ASpringLeftOutOnTheWayIsTakenBackWhereTheWallPressesIntoTheSoilAgain) {
    for (int i = 1; i <= P.AnzErd; ++i)
        P.SchichtEI[i] = 30.0f;
    P.zAush = 6.0f;
    P.Wandfuss = 2;
    P.ZWandfuss = 10.0f;
    P.AnzAnker = 2;
    P.ZAnker[1] = 1.0f;
    P.ZAnker[2] = 5.5f;
    P.FussGebettet[1] = 1;
    P.BettAnz[1] = 2;
    P.BettT(1, 1) = 0.0f;
    P.BettC(1, 1) = 200.0f;
    P.BettT(1, 2) = 50.0f;
    P.BettC(1, 2) = 200.0f;
    P.AnzLastLuftLF[1] = 1;
    P.LuftLastH(1, 1) = 100.0f;
    P.LuftLastZ(1, 1) = 9.6f;
    ASSERT_EQ(Rechnen(), "D");
    ASSERT_TRUE(statik_.KeinGleichgewicht.empty()) << statik_.KeinGleichgewicht;

    // The own beam of the rows, with the springs the stage left out put back: push-only, and every spring
    // acting both ways.
    const zortest::Stufenbalken e = zortest::StufenbalkenFesthalten(statik_);
    ASSERT_TRUE(e.federnNurDruck);
    EigenerBalken b = zortest::EigenerBalkenAus(e, [&](double z) { return e.Gehalten(z); });
    EigenerBalken beidseitig = b;
    for (auto& k : beidseitig.knoten)
        k.nurDruck = false;
    ASSERT_TRUE(beidseitig.Loesen());
    ASSERT_TRUE(b.Loesen());

    // The springs the wall pulls while every spring acts, and which act in the end: taken back.
    std::vector<double> zurueck, ausgelassen;
    for (std::size_t i = 0; i < b.knoten.size(); ++i) {
        const auto& k = b.knoten[i];
        if (!(k.feder > 0.0)) continue;
        ASSERT_TRUE(k.nurDruck) << k.z;
        if (!b.wirkt[i]) ausgelassen.push_back(k.z);
        if (-beidseitig.w[i] * k.feder > kKeinZug && b.wirkt[i]) zurueck.push_back(k.z);
    }
    // (The own beam takes back the four springs from 6.1 to 6.4 m, which carry 0.2 to 1.8 kN/m in the end,
    // and leaves out 13 of the 27: the one at the excavation level and those from 7.75 m down to the foot.)
    ASSERT_EQ(zurueck.size(), 4u);
    EXPECT_NEAR(zurueck.front(), 6.1, 1e-4);
    EXPECT_NEAR(zurueck.back(), 6.4, 1e-4);
    EXPECT_EQ(ausgelassen.size(), 13u);

    // The stage left out the springs the own beam leaves out, and no other (depths in mm).
    const auto mm = [](double z) { return std::lround(z * 1000.0); };
    std::vector<long> stufe, eigen;
    for (const auto& r : statik_.Abgehoben) {
        EXPECT_GT(r.feder, 0.0f) << "an earth support left out at " << r.z;
        stufe.push_back(mm(r.z));
    }
    for (double z : ausgelassen)
        eigen.push_back(mm(z));
    std::sort(stufe.begin(), stufe.end());
    EXPECT_EQ(stufe, eigen);

    // Its deflections and forces are the own beam's: every spring row, the struts, the head and the foot.
    const auto knoten = [&](double z) {
        const std::size_t i = zortest::KnotenBei(b, z);
        EXPECT_LT(i, b.knoten.size()) << "no node at " << z;
        return std::min(i, b.knoten.size() - 1);
    };
    int federn = 0, streben = 0, fuss = 0;
    for (const zormc::Ergebniszeile& r : e.zeilen) {
        const int art = static_cast<int>(r[zormc::kArt]);
        const double z = r[zormc::kTiefe];
        if (art == zormc::kEnde) {
            ++fuss;
            EXPECT_NEAR(z, b.knoten.back().z, 1e-4);
            EXPECT_NEAR(r[zormc::kW], b.w.back(), 1e-4 + 1e-4 * std::fabs(b.w.back())) << "foot";
        } else if (art == zormc::kPunkt && r[zormc::kP1 + 4] > 0.0f) {
            const std::size_t i = knoten(z);
            ++federn;
            EXPECT_NEAR(r[zormc::kW], b.w[i], 1e-4 + 1e-4 * std::fabs(b.w[i])) << "spring at " << z;
        } else if (art == zormc::kAuflager) {
            const std::size_t i = knoten(z);
            ++streben;
            EXPECT_NEAR(r[zormc::kP1 + 3], b.Sprung(i), 0.01 + 1e-4 * std::fabs(b.Sprung(i)))
                << "strut at " << z;
        }
    }
    EXPECT_EQ(federn, 27 - 13); // a left-out spring has no row
    EXPECT_EQ(streben, 2);
    EXPECT_EQ(fuss, 1);
    EXPECT_NEAR(e.zeilen.front()[zormc::kW], b.w.front(), 1e-3 + 1e-4 * std::fabs(b.w.front())) << "head";
    // The iteration settled: no "***" line in the report.
    const auto bericht = zortest::Zeilen("LPTZW", false);
    EXPECT_FALSE(bericht.empty());
    for (const std::string& z : bericht)
        EXPECT_EQ(z.find("***"), std::string::npos) << z;
}

} // namespace
