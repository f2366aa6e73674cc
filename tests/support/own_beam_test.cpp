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

} // namespace
