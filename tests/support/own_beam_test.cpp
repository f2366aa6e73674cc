// The own beam of the tests against closed-form beams, with soil that only pushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "tests/support/own_beam.h"

namespace {

using zortest::EigenerBalken;

// Two spans of 4 m (EI 50 MNm2/m) on three supports, 10 kN/m2 on the first span only. Held both ways, the
// continuous beam's reactions are 7/16, 5/8 and -1/16 of qL = 40 kN/m: the far support pulls with 2.5 kN/m.
// When it may only push it lifts off: the first span is simply supported (20 / 20 kN/m) and the second swings
// up with the slope at the middle support, w = -q L^4 / (24 EI) = -2.1333 mm at the far end.
EigenerBalken ZweiFelder(bool nurDruck) {
    EigenerBalken b;
    for (double z : {0.0, 4.0, 8.0}) {
        b.knoten.push_back(EigenerBalken::Knoten::Bei(z));
        b.knoten.back().w = 0.0;
    }
    b.knoten.back().nurDruck = nurDruck;
    b.felder = {{50.0, 10.0, 10.0, 0.0, 0.0}, {50.0, 0.0, 0.0, 0.0, 0.0}};
    b.Verfeinern(0.5);
    return b;
}

TEST(EigenerBalken, AFarSupportThatWouldPullLiftsOffTheContinuousBeam) {
    EigenerBalken fest = ZweiFelder(false);
    ASSERT_TRUE(fest.Loesen());
    const std::size_t c = fest.knoten.size() - 1, m = c / 2;
    EXPECT_NEAR(fest.Sprung(0), 17.5, 1e-9);
    EXPECT_NEAR(fest.Sprung(m), 25.0, 1e-9);
    EXPECT_NEAR(fest.Sprung(c), -2.5, 1e-9);

    EigenerBalken b = ZweiFelder(true);
    ASSERT_TRUE(b.Loesen());
    EXPECT_NEAR(b.Sprung(0), 20.0, 1e-9);
    EXPECT_NEAR(b.Sprung(m), 20.0, 1e-9);
    EXPECT_NEAR(b.Sprung(c), 0.0, 1e-9);
    EXPECT_FALSE(b.wirkt[c]);
    EXPECT_NEAR(b.w[c], -10.0 * 256.0 / (24.0 * 50.0), 1e-9);
}

// Three springs of 100 MN/m2 at 0, 1 and 2 m under 100 kN/m at 1.8 m (a stiff beam, EI 1e5 MNm2/m). Held both
// ways the first spring pulls (-6.67 kN/m for a rigid beam). When it may only push, two springs are left,
// statically determinate: 100 * 0.2 = 20 kN/m at 1 m and 80 kN/m at 2 m, whatever the stiffness; the first
// spring moves away from the soil. With the load at 2.5 m, beyond the last spring, the second spring would
// pull too, and one spring alone cannot hold the beam: no equilibrium.
EigenerBalken DreiFedern(double zLast, bool nurDruck) {
    EigenerBalken b;
    for (double z : {0.0, 1.0, 2.0}) {
        b.knoten.push_back(EigenerBalken::Knoten::Bei(z));
        b.knoten.back().feder = 100.0;
        b.knoten.back().nurDruck = nurDruck;
    }
    b.knoten.push_back(EigenerBalken::Knoten::Bei(zLast));
    b.knoten.back().kraft = 100.0;
    std::sort(b.knoten.begin(), b.knoten.end(), [](const auto& a, const auto& c) { return a.z < c.z; });
    b.felder.assign(3, {1e5, 0.0, 0.0, 0.0, 0.0});
    return b;
}

TEST(EigenerBalken, ASpringThatWouldPullLeavesTheOthersTheLoadOrNoEquilibrium) {
    EigenerBalken fest = DreiFedern(1.8, false);
    ASSERT_TRUE(fest.Loesen());
    EXPECT_NEAR(fest.Sprung(0), -100.0 / 15.0, 0.01);

    EigenerBalken b = DreiFedern(1.8, true);
    ASSERT_TRUE(b.Loesen());
    EXPECT_FALSE(b.wirkt[0]);
    EXPECT_LT(b.w[0], 0.0);
    EXPECT_NEAR(b.Sprung(0), 0.0, 1e-9);
    EXPECT_NEAR(b.Sprung(1), 20.0, 1e-6);
    EXPECT_NEAR(b.Sprung(3), 80.0, 1e-6);

    EigenerBalken aussen = DreiFedern(2.5, true);
    EXPECT_FALSE(aussen.Loesen());
}

// A beam of 4 m simply supported at its ends (EI 50 MNm2/m) under 10 kN/m2, a spring of 100 MN/m2 at its
// middle that only pushes. Free, the middle sags 5 q L^4 / (384 EI) = 0.66667 mm; a force R there lifts it by
// R L^3 / (48 EI) = 0.026667 R mm. The spring alone: R = 0.66667 / (0.026667 + 1 / 100) = 18.182 kN/m, the
// ends (40 - R) / 2 = 10.909. Capped at 10 kN/m: the spring gives 10, the middle sags 0.66667 - 0.26667 = 0.4
// mm (100 * 0.4 = 40 > 10: the spring is pressed beyond its cap), the ends 15 each. Capped at 30: as free.
EigenerBalken MitteGedeckelt(double grenze) {
    EigenerBalken b;
    for (double z : {0.0, 2.0, 4.0})
        b.knoten.push_back(EigenerBalken::Knoten::Bei(z));
    b.knoten.front().w = b.knoten.back().w = 0.0;
    b.knoten[1].feder = 100.0;
    b.knoten[1].nurDruck = true;
    b.knoten[1].grenze = grenze;
    b.felder.assign(2, {50.0, 10.0, 10.0, 0.0, 0.0});
    b.Verfeinern(0.25);
    return b;
}

TEST(EigenerBalken, ASpringPressedBeyondItsCapGivesTheCap) {
    for (double grenze : {10.0, 30.0}) {
        SCOPED_TRACE(grenze);
        EigenerBalken b = MitteGedeckelt(grenze);
        ASSERT_TRUE(b.Loesen());
        const std::size_t c = b.knoten.size() - 1, m = c / 2;
        ASSERT_NEAR(b.knoten[m].z, 2.0, 1e-12);
        const double R = grenze < 18.0 ? 10.0 : (5.0 * 10.0 * 256.0 / (384.0 * 50.0)) / (64.0 / 2400.0 + 0.01);
        EXPECT_EQ(b.gedeckelt[m], grenze < 18.0);
        EXPECT_NEAR(b.Sprung(m), R, 1e-9);
        EXPECT_NEAR(b.Sprung(0), (40.0 - R) / 2.0, 1e-9);
        EXPECT_NEAR(b.Sprung(c), (40.0 - R) / 2.0, 1e-9);
        EXPECT_NEAR(b.w[m], grenze < 18.0 ? 0.4 : R / 100.0, 1e-9);
    }
}

// A cantilever of 3 m held at its head (EI 50 MNm2/m), 20 kN/m at its free end against a stiff spring there
// (1e4 MN/m2). Uncapped (or capped at 30) the spring takes 20 k / (k + 3 EI / L^3) = 19.9889 kN/m. Capped at
// 12 it gives 12 and the end moves by (20 - 12) L^3 / (3 EI) = 1.44 mm, the head's moment (20 - 12) 3 = 24
// kNm/m. With ten springs of 20 MN/m2 along it, each capped at 1.5 kN/m, each force lies between none and its
// cap, a capped one pressed beyond it, an acting one below, and the forces balance the load.
TEST(EigenerBalken, ACantileverAgainstACappedSupport) {
    const auto kragarm = [](double grenze) {
        EigenerBalken b;
        b.knoten = {EigenerBalken::Knoten::Bei(0.0), EigenerBalken::Knoten::Bei(3.0)};
        b.knoten[1].kraft = 20.0;
        b.knoten[1].feder = 1e4;
        b.knoten[1].nurDruck = true;
        b.knoten[1].grenze = grenze;
        b.felder = {{50.0, 0.0, 0.0, 0.0, 0.0}};
        b.kopfW = b.kopfPhi = true;
        b.Verfeinern(0.3);
        return b;
    };
    EigenerBalken frei = kragarm(30.0);
    ASSERT_TRUE(frei.Loesen());
    const std::size_t e = frei.knoten.size() - 1;
    EXPECT_FALSE(frei.gedeckelt[e]);
    EXPECT_NEAR(frei.Sprung(e) + 20.0, 20.0 * 1e4 / (1e4 + 150.0 / 27.0), 1e-9);
    EigenerBalken b = kragarm(12.0);
    ASSERT_TRUE(b.Loesen());
    EXPECT_TRUE(b.gedeckelt[e]);
    EXPECT_NEAR(b.Sprung(e) + 20.0, 12.0, 1e-9);
    EXPECT_NEAR(b.w[e], 1.44, 1e-9);
    EXPECT_NEAR(b.Munten[0], -24.0, 1e-9);

    // A moment m (in +phi) at the free end, no spring: the end turns by m L / EI and moves by m L^2 / (2 EI),
    // the moment m all along (M = -EI w'').
    EigenerBalken moment = kragarm(30.0);
    moment.knoten.back() = EigenerBalken::Knoten::Bei(3.0);
    moment.knoten.back().moment = 10.0;
    ASSERT_TRUE(moment.Loesen());
    EXPECT_NEAR(moment.phi[e], 10.0 * 3.0 / 50.0, 1e-9);
    EXPECT_NEAR(moment.w[e], 10.0 * 9.0 / 100.0, 1e-9);
    EXPECT_NEAR(moment.Munten[0], -10.0, 1e-9);

    EigenerBalken viele = kragarm(30.0);
    viele.knoten.back().feder = 0.0;
    for (std::size_t i = 1; i < viele.knoten.size(); ++i) {
        viele.knoten[i].feder += 20.0;
        viele.knoten[i].nurDruck = true;
        viele.knoten[i].grenze = 1.5;
    }
    ASSERT_TRUE(viele.Loesen());
    double summe = 0.0;
    int gedeckelt = 0;
    for (std::size_t i = 1; i < viele.knoten.size(); ++i) {
        const double f = viele.Sprung(i) + viele.knoten[i].kraft, kw = viele.w[i] * 20.0;
        EXPECT_GE(f, -1e-9);
        EXPECT_LE(f, 1.5 + 1e-9);
        if (viele.gedeckelt[i]) {
            ++gedeckelt;
            EXPECT_GE(kw, 1.5 - 1e-9);
        } else if (viele.wirkt[i]) {
            EXPECT_NEAR(f, kw, 1e-9);
        } else {
            EXPECT_LE(kw, 1e-9);
        }
        summe += f;
    }
    EXPECT_GT(gedeckelt, 0);
    EXPECT_NEAR(summe + viele.Sprung(0), 20.0, 1e-9);
}

} // namespace
