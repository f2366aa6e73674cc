// The plane wedges of a sloped excavation bottom (earthpressure/floor_slope.h) against Culmann's closed form.
//
// A slope of angle beta in one soil (friction phi, cohesion c, unit weight gamma): the wedge on a plane
// through the toe at theta carries W = gamma H^2 (cot theta - cot beta) / 2 and resists with c H / sin theta
// + W cos theta tan phi; the least theta, (beta + phi) / 2, gives the limiting height
//     H = 4 c / gamma * sin(beta) cos(phi) / (1 - cos(beta - phi)).
// By hand:
//   - the vertical cut in clay without friction (beta 90, phi 0, c 10, gamma 20): 4 c / gamma = 2,00 m;
//   - the vertical cut in a soil of phi 30 (c 10, gamma 18): 4 c / gamma tan(45 + phi / 2) = 2,2222 * 1,7321
//     = 3,8490 m;
//   - 45 degrees in a soil of phi 27,5 and c 5 with the partial factors 1,25: phi_d = atan(tan 27,5 / 1,25)
//     = 22,6053, c_d = 4; gamma 19: 0,8421 * 0,7071 * 0,9232 / (1 - cos 22,3947) = 7,2913 m.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "earthpressure/floor_slope.h"

namespace {

using zorma::Boeschungsschicht;

constexpr double kGrad = 3.14159265358979323846 / 180.0;

double Culmann(double c, double gamma, double betaGrad, double phiGrad) {
    const double b = betaGrad * kGrad, p = phiGrad * kGrad;
    return 4.0 * c / gamma * std::sin(b) * std::cos(p) / (1.0 - std::cos(b - p));
}

std::vector<Boeschungsschicht> EinBoden(double phiGrad, double c, double gamma) {
    return {{0.0, 1000.0, phiGrad * kGrad, c, gamma}};
}

TEST(Sohlboeschung, TheLimitingHeightIsCulmannsInOneSoil) {
    struct Fall {
        double beta, phi, c, gamma;
        double hand; // by hand (above); 0: the closed form alone
    };
    const double phiD = std::atan(std::tan(27.5 * kGrad) / 1.25) / kGrad;
    for (const Fall& f : {Fall{90.0, 0.0, 10.0, 20.0, 2.0}, Fall{90.0, 30.0, 10.0, 18.0, 3.8490},
                          Fall{45.0, phiD, 4.0, 19.0, 7.2913}, Fall{60.0, 17.5, 20.0, 21.0, 0.0},
                          Fall{35.0, 30.0, 5.0, 18.0, 0.0}, Fall{45.0, 44.0, 0.5, 19.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << f.beta << " " << f.phi << " " << f.c << " " << f.gamma);
        const double h = Culmann(f.c, f.gamma, f.beta, f.phi);
        if (f.hand > 0.0) {
            EXPECT_NEAR(h, f.hand, 5e-5);
        }
        const auto boden = EinBoden(f.phi, f.c, f.gamma);
        const double grenze = zorma::Grenzhoehe(f.beta * kGrad, boden, 400.0);
        EXPECT_NEAR(grenze, h, 1e-6 * std::max(1.0, h));
        // 1 mm either side: every wedge stands above it, one slides below it
        EXPECT_GT(zorma::GleitkeilReserve(h - 0.001, f.beta * kGrad, boden), 0.0);
        EXPECT_LT(zorma::GleitkeilReserve(h + 0.001, f.beta * kGrad, boden), 0.0);
    }
}

// Without cohesion a slope steeper than its friction angle holds at no height; one no steeper holds at any; a
// soil without weight carries no wedge. The search reaches no further than it is asked to.
TEST(Sohlboeschung, WithoutCohesionNoHeightAndNoSteeperThanPhiEveryHeight) {
    EXPECT_EQ(zorma::Grenzhoehe(45.0 * kGrad, EinBoden(30.0, 0.0, 19.0), 100.0), 0.0);
    EXPECT_LT(zorma::GleitkeilReserve(0.5, 45.0 * kGrad, EinBoden(30.0, 0.0, 19.0)), 0.0);
    EXPECT_EQ(zorma::Grenzhoehe(30.0 * kGrad, EinBoden(30.0, 0.0, 19.0), 100.0), zorma::kKeineGrenze);
    EXPECT_EQ(zorma::Grenzhoehe(45.0 * kGrad, EinBoden(30.0, 0.0, 0.0), 100.0), zorma::kKeineGrenze);
    const double h = Culmann(20.0, 21.0, 60.0, 17.5); // 11,98 m
    EXPECT_EQ(zorma::Grenzhoehe(60.0 * kGrad, EinBoden(17.5, 20.0, 21.0), h - 0.5), zorma::kKeineGrenze);
}

// Layers: the same soil cut into layers has the same limiting height (the slices' bases and weights meet at
// the boundaries); beneath a layer of a metres without weight and strength the soil stands as a slope whose
// crest lies a metres down: a + H. A layer whose friction holds the slope (phi >= beta) above a cohesionless
// one that does not: the wedges through the face in the lower one slide from some depth below the boundary.
TEST(Sohlboeschung, LayersOfOneSoilAreThatSoilAndALayerWithoutWeightMovesTheCrest) {
    const double h = Culmann(20.0, 21.0, 60.0, 17.5);
    const double p = 17.5 * kGrad;
    const std::vector<Boeschungsschicht> drei{
        {0.0, 1.3, p, 20.0, 21.0}, {1.3, 7.77, p, 20.0, 21.0}, {7.77, 99.0, p, 20.0, 21.0}};
    EXPECT_NEAR(zorma::Grenzhoehe(60.0 * kGrad, drei, 100.0), h, 1e-6 * h);
    const std::vector<Boeschungsschicht> leer{{0.0, 2.5, 0.0, 0.0, 0.0}, {2.5, 99.0, p, 20.0, 21.0}};
    EXPECT_NEAR(zorma::Grenzhoehe(60.0 * kGrad, leer, 100.0), 2.5 + h, 1e-6 * h);
    const std::vector<Boeschungsschicht> sand{{0.0, 2.5, 65.0 * kGrad, 0.0, 21.0}, {2.5, 99.0, p, 0.0, 21.0}};
    const double g = zorma::Grenzhoehe(60.0 * kGrad, sand, 100.0);
    EXPECT_GT(g, 2.5);
    EXPECT_LT(g, 99.0);
}

TEST(Sohlboeschung, TheSafetyOfASlopeUnderGlobalSafetyGrowsWithTheShareAtRest) {
    EXPECT_FLOAT_EQ(zorma::GelaendeErfSicherheit(1, 0.0f), 1.3f);
    EXPECT_FLOAT_EQ(zorma::GelaendeErfSicherheit(1, 50.0f), 1.35f);
    EXPECT_FLOAT_EQ(zorma::GelaendeErfSicherheit(1, 150.0f), 1.4f);
    EXPECT_FLOAT_EQ(zorma::GelaendeErfSicherheit(2, 0.0f), 1.4f);
}

} // namespace
