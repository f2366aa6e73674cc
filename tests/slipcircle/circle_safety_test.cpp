// Safety of single circles and of a whole search against independent calculations: the closed form for a
// purely cohesive soil, classic Bishop with fine slices, and an effective-stress Bishop calculation for
// ground water (the water moment must give the same as buoyant weights without water forces); the slices
// under the wall's foot and the smoothness of the safety there.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foot_model_fixture.h"
#include "frame/messages.h"
#include "slip_model_fixture.h"
#include "slipcircle/circle_safety.h"
#include "slipcircle/lines.h"
#include "slipcircle/progress.h"
#include "slipcircle/search.h"
#include "slipcircle/state.h"
#include "wall_model_fixture.h"

namespace {

using Zormg::D;

TEST(KreisSicherheit, PurelyCohesiveSoilMatchesTheClosedForm) {
    // eta = cu R L / (W e): arc 24.02 m, area 46.01 m2, lever 11.23 m -> 20 * 27 * 24.02 / (20 * 46.01
    // * 11.23).
    slipfix::Boeschung(20, 0, 20);
    slipfix::Vorbereiten();
    const float erwartet = 20.0f * 27.0f * 24.0224f / (20.0f * 46.0054f * 11.2306f);
    EXPECT_NEAR(erwartet, 1.255f, 0.001f);
    EXPECT_NEAR(slipfix::Kreis(0, -17), erwartet, 0.01f);
    EXPECT_NEAR(D().Radius, 27.0f, 1e-4f);
    EXPECT_EQ(D().KreisZaehler, 1);
}

struct Fall {
    float c, phi, gamUnter, zWasser, xM, zM, eta;
};

class Bishop : public ::testing::TestWithParam<Fall> {};

TEST_P(Bishop, SingleCircleAgreesWithinTheIterationTolerance) {
    const Fall f = GetParam();
    slipfix::Boeschung(f.c, f.phi, 20, f.gamUnter, f.zWasser);
    slipfix::Vorbereiten();
    EXPECT_NEAR(slipfix::Kreis(f.xM, f.zM), f.eta, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Acads1a, Bishop,
    ::testing::Values(Fall{3, 19.6f, 20, 99, 0, -17, 0.986f},  // the toe circle, Bishop 0.986
                      Fall{3, 19.6f, 20, 99, 2, -15, 1.001f},  // R 25.08
                      Fall{3, 19.6f, 11, 6, 0, -17, 0.934f},   // water 4 m over the toe, gamma' 11
                      Fall{3, 19.6f, 11, 6, 2, -15, 0.923f})); // (effective-stress Bishop)

TEST(KreisSicherheit, ACircleDoesNotDependOnTheCirclesEvaluatedBeforeIt) {
    // The same circles in turn with other friction angles and other run-out angles: each gives bit for
    // bit the same safety whichever circle came before it.
    auto kreis = [](float c, float phi, float luft, float xM, float zM) {
        slipfix::Boeschung(c, phi, 20);
        D().AuslaufwinkelLuft = luft;
        slipfix::Vorbereiten();
        return slipfix::Kreis(xM, zM);
    };
    const float b = kreis(0, 35, 45, 2, -15);
    const float a = kreis(3, 19.6f, 30, 0, -17);
    EXPECT_NEAR(a, 0.986f, 0.01f); // Bishop (see above)
    EXPECT_GT(b, 0.0f);
    EXPECT_LT(b, Zormg::kUngueltig);
    EXPECT_NE(a, b);
    EXPECT_EQ(kreis(3, 19.6f, 30, 0, -17), a);
    EXPECT_EQ(kreis(0, 35, 45, 2, -15), b);
    EXPECT_EQ(kreis(0, 35, 30, 2, -15), kreis(0, 35, 30, 2, -15));
    EXPECT_NE(kreis(0, 35, 30, 2, -15), b); // the run-out angle counts
}

TEST(MittelpunktIteration, FindsTheCriticalToeCircleOfTheSlope) {
    slipfix::Boeschung(3, 19.6f, 20);
    Zormg::MittelpunktIteration();
    const auto& d = D();
    EXPECT_EQ(d.Abbruch, 0);
    EXPECT_NEAR(d.etaMin, 0.986f, 0.01f);
    // The minimum is flat: its place is compared loosely.
    EXPECT_NEAR(d.xMKrit, -0.5f, 1.5f);
    EXPECT_NEAR(d.zMKrit, -18.7f, 2.0f);
    EXPECT_NEAR(d.RKrit, std::hypot(d.xMKrit, 10.0f - d.zMKrit), 1e-3f);
    // The critical slip line runs from the toe (every circle passes through it) to the crest.
    ASSERT_GT(d.KritPunktzahl, 2);
    EXPECT_NEAR(d.KritLinieZ[1], 10.0f, 0.02f);
    EXPECT_NEAR(d.KritLinieX[1], 0.0f, 0.05f);
    EXPECT_GT(d.KritLinieX[d.KritPunktzahl], 20.0f);
    EXPECT_NEAR(d.KritLinieZ[d.KritPunktzahl], 0.0f, 0.02f);
    // Angles are degrees again.
    EXPECT_NEAR(Zormg::Z().GkSchichtPhi[1], 19.6f, 1e-4f);
    EXPECT_NEAR(d.AuslaufwinkelLuft, 30.0f, 1e-4f);
    EXPECT_NEAR(d.AuslaufwinkelErde, 85.0f, 1e-4f);
}

} // namespace

namespace {

TEST(Auf7Stellen, RoundsToSevenSignificantDigits) {
    struct {
        double v;
        float r;
    } faelle[] = {{1.23456789, 1.234568f},     {-0.000123456789, -0.0001234568f},
                  {123456789.0, 123456800.0f}, {0.5, 0.5f},
                  {2.0 / 3.0, 0.6666667f},     {0.0, 0.0f},
                  {-98765.4321, -98765.43f}};
    for (auto f : faelle)
        EXPECT_FLOAT_EQ(Zormg::Auf7Stellen(f.v), f.r) << f.v;
}

} // namespace

namespace {

TEST(KreisSicherheit, LeavesAllLinesOnOneCommonSetOfAbscissae) {
    // Water, a load and an anchor give lines of their own; a full cleaning afterwards changes nothing.
    slipfix::Boeschung(3, 19.6f, 20, 11, 6);
    auto& d = Zormg::D();
    auto& s = Zormg::Z();
    const int j = ++d.AnzGkLasten;
    s.LastPunkt1[j] = 301;
    s.LastPunkt2[j] = 302;
    slipfix::Punkt(301, 5, 0);
    slipfix::Punkt(302, 7.3f, 0);
    s.VLastA[j] = s.VLastE[j] = 20;
    slipfix::Vorbereiten();
    for (auto [x, z] : {std::pair{0.0f, -17.0f}, std::pair{-3.3f, -9.1f}, std::pair{4.7f, -25.3f}}) {
        slipfix::Kreis(x, z);
        const int letzte = s.AnzLinien + 2;
        const int n = s.LinienPunktzahl[0];
        std::vector<float> xs, zs;
        for (int l = 0; l <= letzte; ++l) {
            ASSERT_EQ(s.LinienPunktzahl[l], n) << "line " << l;
            for (int p = 1; p <= n; ++p) {
                xs.push_back(s.LinieX(l, p));
                zs.push_back(s.LinieZ(l, p));
            }
        }
        Zormg::LinienBereinigen(2);
        std::size_t i = 0;
        for (int l = 0; l <= letzte; ++l)
            for (int p = 1; p <= n; ++p, ++i) {
                EXPECT_EQ(s.LinieX(l, p), xs[i]);
                EXPECT_EQ(s.LinieZ(l, p), zs[i]);
            }
    }
}

} // namespace

namespace {

// Notes what the run state holds whenever the calculation lets the user act (at every chance: the
// yield interval is 0), from then until it is destroyed.
struct Beobachter : Zormg::Fortschritt {
    std::vector<float> eta;
    std::vector<std::pair<float, float>> mittelpunkte; // (xM, zM), each once in a row
    Beobachter() {
        D().YieldAbstandMs = 0;
        Zormg::FortschrittAnschliessen(this);
    }
    ~Beobachter() override { Zormg::FortschrittAnschliessen(nullptr); }
    void Nachgeben() override {
        eta.push_back(D().eta);
        const std::pair<float, float> m{D().xM, D().zM};
        if (mittelpunkte.empty() || mittelpunkte.back() != m) mittelpunkte.push_back(m);
    }
};

TEST(KreisSicherheit, AnIterationThatDoesNotSettleEndsAfter200StepsWithTheLowerOfItsLastTwoValues) {
    // The air-side run-out at 85 degrees lets the slip line leave the toe almost vertically: for this
    // circle the slices' normal forces swing with the assumed safety and the iteration jumps between 1.5
    // and 1.7 without settling.
    slipfix::Boeschung(0, 10, 20);
    D().AuslaufwinkelLuft = 85;
    slipfix::Vorbereiten();
    Beobachter b;
    const float eta = slipfix::Kreis(14, 9.5f);
    EXPECT_EQ(D().IterZustand, 1);
    // One value per step (the first circle is also shown in the progress window: one more at its end).
    ASSERT_EQ(b.eta.size(), 201u);
    const float vorletzter = b.eta[198], letzter = b.eta[199];
    EXPECT_GT(std::fabs(letzter - vorletzter), 0.01f);
    EXPECT_EQ(eta, std::min(vorletzter, letzter));
    EXPECT_EQ(b.eta[200], eta);
    EXPECT_EQ(D().etaMin, eta);

    // A circle that settles: fewer steps, its last two values within 0.01, no mark.
    slipfix::Boeschung(3, 19.6f, 20);
    slipfix::Vorbereiten();
    Beobachter c;
    EXPECT_NEAR(slipfix::Kreis(0, -17), 0.986f, 0.01f);
    EXPECT_EQ(D().IterZustand, 0);
    ASSERT_GE(c.eta.size(), 2u);
    EXPECT_LT(c.eta.size(), 200u);
}

TEST(MittelpunktIteration, PassesRefineTheGridStepOf04InStepsOf008And0016And00032) {
    // A field of 6 m by 6 m in 15 parts: 16 x 16 centres 0.4 m apart, then rings around the best centre
    // in steps of a fifth: 0.08, 0.016 and 0.0032 m, and no finer pass.
    slipfix::Boeschung(3, 19.6f, 20);
    auto& d = D();
    d.FeldXAnfang = -3;
    d.FeldXEnde = 3;
    d.FeldZAnfang = -21;
    d.FeldZEnde = -15;
    d.FeldVerschieben = 0; // this field alone, without further start fields
    Beobachter b;
    Zormg::MittelpunktIteration();
    const auto& m = b.mittelpunkte;
    ASSERT_EQ(d.Verschiebungen, 0);
    ASSERT_EQ(static_cast<int>(m.size()), d.KreisZaehler);
    ASSERT_GT(m.size(), 256u);
    for (int ix = 0; ix <= 15; ++ix)
        for (int iz = 0; iz <= 15; ++iz) {
            const auto& p = m[static_cast<std::size_t>(ix * 16 + iz)];
            EXPECT_NEAR(p.first, -3.0f + 0.4f * ix, 1e-4f);
            EXPECT_NEAR(p.second, -21.0f + 0.4f * iz, 1e-4f);
        }
    // Every pass begins with its first ring, eight centres around the best one so far; find them.
    std::vector<float> schritte;
    for (std::size_t k = 256; k + 8 <= m.size(); ++k) {
        const float h = (m[k + 1].second - m[k].second);
        if (h <= 0.0f) continue;
        const float xc = m[k].first + h, zc = m[k].second + h;
        const std::pair<int, int> ring[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                            {0, 1},   {1, -1}, {1, 0},  {1, 1}};
        bool passt = true;
        for (int r = 0; r < 8; ++r)
            passt = passt && std::fabs(m[k + r].first - (xc + ring[r].first * h)) < 1e-5f &&
                    std::fabs(m[k + r].second - (zc + ring[r].second * h)) < 1e-5f;
        if (passt) schritte.push_back(h);
    }
    ASSERT_EQ(schritte.size(), 3u);
    EXPECT_NEAR(schritte[0], 0.08f, 1e-5f);
    EXPECT_NEAR(schritte[1], 0.016f, 1e-5f);
    EXPECT_NEAR(schritte[2], 0.0032f, 1e-5f);
}

} // namespace

namespace {

TEST(KreisSicherheit, MoreThan250CrossingsOfTheSlipLineWithTheModelLines) {
    // The ACADS slope with the same soil in 19 layers; the lower 18 boundaries pinch out onto one line
    // that winds about the toe circle (centre (0, -17), R 27), 0.3 m above and below it in turn: each
    // boundary crosses the circle 15 times and more. The soil is one: the safety is that of the one-layer
    // slope, 0.986.
    slipfix::Boeschung(3, 19.6f, 20);
    auto& s = Zormg::Z();
    // Layer boundaries that pinch out onto one line winding about the toe circle of centre (0, -17).
    std::string text;
    for (int j = 0; j <= 15; ++j) {
        const float x = 1.0f + 1.2f * j;
        const float z = -17.0f + std::sqrt(27.0f * 27.0f - x * x) + (j % 2 == 0 ? 0.3f : -0.3f);
        slipfix::Punkt(100 + j, x, z);
        text += (j ? " " : "") + std::to_string(100 + j);
    }
    const int n = 19;
    for (int i = 2; i <= n; ++i) {
        s.LinienText[i] = text;
        s.GkSchichtGamma[i] = 20;
        s.GkSchichtGammaAuftrieb[i] = 20;
        s.GkSchichtPhi[i] = 19.6f;
        s.GkSchichtC[i] = 3;
    }
    s.AnzLinien = n;
    slipfix::Vorbereiten();
    EXPECT_NEAR(slipfix::Kreis(0, -17), 0.986f, 0.01f);
    EXPECT_GT(s.XListe.size(), 251u); // xLinks, the crossings, xRechts (from index 1)
    EXPECT_EQ(D().KreisZaehler, 1);
}

} // namespace

namespace {

// The wall of wall_model_fixture.h and a circle whose 85-degree run-out crosses the ground 0.95 mm beyond
// the start of a strip load of 100 kN/m2, 2 m wide: the crossing lies closer to the load's start than the
// abscissae merge (1 mm) and goes into it, while the slip line lies 1.1 cm below the ground there. The
// body ends at the crossing all the same, so the load acts on 0.95 mm of it: the circle's safety is that
// of the sums over the body (slices of 1 cm) and lies among its neighbours' a centimetre or two away.
TEST(KreisSicherheit, TheBodyEndsWhereTheSlipLineLastCrossesTheGround) {
    Wand wand;
    const double xM = -1.5, zM = 2.0;
    const double xc = wand.Ende(xM, zM); // 4.8833
    wand.qa = xc - 0.00095;
    wand.qe = wand.qa + 2.0;
    wand.b = 0.01;
    auto kreis = [&](double x, double z) {
        wand.Modell();
        slipfix::Vorbereiten();
        return slipfix::Kreis(static_cast<float>(x), static_cast<float>(z));
    };
    const float eta = kreis(xM, zM);
    const auto& s = Zormg::Z();
    EXPECT_NEAR(s.LinieX(s.AnzLinien + 1, D().LetzteLamelle), xc, 2e-4);
    const double summen = wand.Sicherheit(xM, zM);
    EXPECT_NEAR(summen, 2.75, 0.03); // the load adds 0.1 kN/m
    EXPECT_NEAR(eta, summen, 0.01);
    for (int i = -2; i <= 2; ++i)
        for (int k = -2; k <= 2; ++k) {
            if (i == 0 && k == 0) continue;
            const double x = xM + 0.01 * i, z = zM + 0.01 * k;
            const float nachbar = kreis(x, z);
            EXPECT_NEAR(eta, nachbar, 0.03) << i << " " << k;
            EXPECT_NEAR(nachbar, wand.Sicherheit(x, z), 0.01) << i << " " << k;
        }
}

} // namespace

namespace {

// A bored pile wall 0.6 m thick, excavated to 6 m, its foot at 9 m, in 2 m of sand over clay (phi 22.5, c 3)
// (foot_model_fixture.h): the wall's body between x = -0.6 and 0 down to z = 9 carries c 999 and phi 45.
fussfix::Baugrube Pfahlwand() {
    fussfix::Baugrube b;
    b.d = 0.6;
    b.zA = 6;
    b.zF = 9;
    b.schichten = {{2, 19, 32.5, 0}, {97, 20, 22.5, 3}};
    return b;
}

// Circles through the wall's earth-side foot (0, 9), centres far left of the foot, nearly above it, above
// the middle of the wall's bottom (x = -0.3: the circle touches the bottom's excavation-side end) and right
// above the foot. Each slice near the wall takes the values of what the circle runs through at the slice's
// middle: the wall's body where the circle lies above the wall's bottom between its faces, else the soil
// at that depth. The slip line has a vertex at the foot, and no chord crosses the level of the wall's
// bottom between its faces except at a vertex.
TEST(LamellenWerte, ASliceUnderTheWallsBottomTakesTheValuesOfTheSoilItLiesIn) {
    const fussfix::Baugrube b = Pfahlwand();
    b.Modell();
    slipfix::Vorbereiten();
    const double grad = std::numbers::pi / 180;
    const std::vector<std::pair<double, double>> mitten{
        {-2.0, -6.0}, {-2.0, 2.0},  {-0.73, -5.96}, {-0.67, -5.66}, {-0.7, 0.0},  {-0.4, -6.0}, {-0.32, -3.0},
        {-0.3, -6.0}, {-0.28, 1.0}, {-0.2, -6.0},   {-0.1, -3.0},   {-0.02, 2.0}, {0.0, -6.0},  {0.0, 4.0}};
    const auto& s = Zormg::Z();
    const auto& d = D();
    const int k = s.AnzLinien + 1;
    for (const auto& [xM, zM] : mitten) {
        SCOPED_TRACE("centre " + std::to_string(xM) + " " + std::to_string(zM));
        slipfix::Kreis(static_cast<float>(xM), static_cast<float>(zM));
        ASSERT_GT(d.ErsteLamelle, 1);
        const double R = std::hypot(xM, b.zF - zM);
        bool ecke = false;
        int inWand = 0, darunter = 0;
        for (int j = d.ErsteLamelle; j < d.LetzteLamelle; ++j) {
            const double x1 = s.LinieX(k, j), x2 = s.LinieX(k, j + 1);
            const double z1 = s.LinieZ(k, j), z2 = s.LinieZ(k, j + 1);
            if (std::fabs(x1) < 1e-6 && std::fabs(z1 - b.zF) < 1e-5) ecke = true;
            if (x1 >= -b.d - 1e-6 && x2 <= 1e-6) {
                EXPECT_FALSE((z1 - b.zF) * (z2 - b.zF) < -1e-10) << "chord " << x1 << " " << x2;
            }
            const double xm = (x1 + x2) / 2;
            if (x2 - x1 < 0.001 || xm < -b.d - 1.0 || xm > 1.0) continue;
            const double zc = zM + std::sqrt(R * R - (xm - xM) * (xm - xM)); // the circle at the middle
            double phi = 0, c = 0;
            if (xm > -b.d && xm < 0 && zc < b.zF - 1e-4) {
                phi = 45;
                c = 999;
                ++inWand;
            } else {
                phi = b.schichten[b.SchichtBei(zc)].phi;
                c = b.schichten[b.SchichtBei(zc)].c;
                if (xm > -b.d && xm < 0 && zc > b.zF + 1e-4) ++darunter;
            }
            EXPECT_FLOAT_EQ(d.LamC[j], static_cast<float>(c)) << "slice " << x1 << " " << x2;
            EXPECT_NEAR(d.LamPhi[j], phi * grad, 1e-5) << "slice " << x1 << " " << x2;
        }
        EXPECT_TRUE(ecke);
        // Slices clearly under the wall's bottom for every centre but those right above the foot, whose
        // circles touch the bottom at the foot or dip less than 0.1 mm under it.
        if (xM <= -0.05) {
            EXPECT_GT(darunter, 0) << inWand;
        }
    }
}

// The same wall in one clay (phi 20, c 10) without loads: centres 2 cm apart whose circles pass under the
// wall's bottom (x of the centre left of the bottom's middle) give safeties within 0.3 % of each other (at
// most 0.15 % here); where a chord cut a sliver of soil under the wall into the wall's body, neighbours
// differed by up to 10 %.
TEST(KreisSicherheit, CirclesUnderTheWallsBottomChangeLittleFromCentreToCentre) {
    fussfix::Baugrube b = Pfahlwand();
    b.schichten = {{99, 20, 20, 10}};
    b.Modell();
    slipfix::Vorbereiten();
    const int nx = 61, nz = 301; // x -1.50 .. -0.30, z -5.0 .. 1.0
    std::vector<float> eta(static_cast<std::size_t>(nx * nz));
    auto bei = [&](int i, int j) -> float& { return eta[static_cast<std::size_t>(i * nz + j)]; };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j)
            bei(i, j) =
                slipfix::Kreis(-1.5f + 0.02f * static_cast<float>(i), -5.0f + 0.02f * static_cast<float>(j));
    double groesste = 0;
    std::string wo;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const float e = bei(i, j);
            ASSERT_LT(e, Zormg::kUngueltig) << i << " " << j;
            for (const auto& [a, c] : {std::pair{i + 1, j}, std::pair{i, j + 1}}) {
                if (a >= nx || c >= nz) continue;
                const double r = std::fabs(bei(a, c) / e - 1);
                if (r > groesste) {
                    groesste = r;
                    wo = std::to_string(i) + " " + std::to_string(j) + " / " + std::to_string(a) + " " +
                         std::to_string(c);
                }
            }
        }
    EXPECT_LT(groesste, 0.003) << wo;
}

} // namespace

namespace {

// The wall of Pfahlwand, its bottom at 9 m above the first soil line: sand (gamma 19, phi 30, c 2) down to
// `grenze`, clay (gamma 20, phi 22.5, c 3) below. Two circles through the foot (0, 9) that pass under the
// wall's bottom, their slices between the wall's faces (x = -0.6 .. 0) worked out by hand:
//   - centre (-0.2, 4), R = sqrt(0.2^2 + 5^2) = 5.004: the arc's points j = 11, 12, 13, 14 at
//     a = -30 + 2.3 j = -4.7, -2.4, -0.1, 2.2 degrees (x = -0.2 + R sin a, z = 4 + R cos a), the circle's
//     second crossing of the foot level (-0.4, 9), the foot, and the face x = -0.6 on the chord from point
//     11 to point 12. Over -0.6 .. -0.4 the circle runs above the bottom, in the wall; from -0.4 to 0 it
//     dips up to 4 mm under it (9.00399 at x = -0.2087).
//   - centre (-1, -2), R = sqrt(1 + 11^2) = 11.0454: points j = 14, 15 (a = 2.2, 4.5 degrees; x = -0.576,
//     -0.133), the circle's point under the excavation face (-0.6, -2 + sqrt(R^2 - 0.4^2) = 9.0381) and the
//     foot: the whole width lies under the bottom, 11 to 38 mm deep.
// A slice in the wall takes the wall's values (phi 45, c 999) and weighs 25 kN/m3 down to its base; a slice
// under the wall takes the values of the soil its base lies in (at the middle of its base) and weighs 25 x 9
// for the wall plus the soil between the bottom and its base, each layer by the mean of its thickness at the
// slice's two ends where that mean exceeds 1 mm. The soil line lies 3 m below the bottom (every slice under
// the wall in the sand), 1 mm below it (the slip line crosses it: the slices whose base lies more than 1 mm
// under the bottom in the clay, the others in the sand), or at the bottom itself (all in the clay).
TEST(LamellenWerte, SlicesUnderAWallsBottomAboveTheFirstSoilLineTakeTheSoilsValuesByHand) {
    const double grad = std::numbers::pi / 180;
    struct Punkt {
        double x, z;
    };
    struct Kreis {
        double xM, zM;
        std::vector<int> bogen; // the arc's points near the wall, the first left of the excavation face
        bool stirn;             // the vertex under the excavation face (else the second crossing)
    };
    const std::vector<Kreis> kreise{{-0.2, 4.0, {11, 12, 13, 14}, false}, {-1.0, -2.0, {14, 15}, true}};
    int sandUnter = 0, tonUnter = 0;
    for (const double grenze : {12.0, 9.001, 9.0}) {
        fussfix::Baugrube b = Pfahlwand();
        b.schichten = {{grenze, 19, 30, 2}, {99 - grenze, 20, 22.5, 3}};
        b.Modell();
        slipfix::Vorbereiten();
        for (const Kreis& k : kreise) {
            SCOPED_TRACE("sand down to " + std::to_string(grenze) + ", centre " + std::to_string(k.xM) + " " +
                         std::to_string(k.zM));
            const double R = std::hypot(k.xM, 9.0 - k.zM);
            const auto bogen = [&](int j) {
                const double a = (-30.0 + 2.3 * j) * grad;
                return Punkt{k.xM + R * std::sin(a), k.zM + R * std::cos(a)};
            };
            // The vertices between the faces, left to right.
            std::vector<Punkt> p;
            for (int j : k.bogen)
                if (bogen(j).x > -0.6 && bogen(j).x < 0) p.push_back(bogen(j));
            if (k.stirn) {
                p.push_back({-0.6, k.zM + std::sqrt(R * R - (-0.6 - k.xM) * (-0.6 - k.xM))});
            } else {
                const Punkt a = bogen(k.bogen[0]), e = bogen(k.bogen[1]);
                p.push_back({-0.6, a.z + (e.z - a.z) * (-0.6 - a.x) / (e.x - a.x)});
                p.push_back({2 * k.xM, 9.0});
            }
            p.push_back({0.0, 9.0});
            std::sort(p.begin(), p.end(), [](const Punkt& a, const Punkt& c) { return a.x < c.x; });
            // And where a chord crosses the soil line (at its depth in single precision).
            const double linie = static_cast<float>(grenze);
            for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                const Punkt a = p[i], e = p[i + 1];
                if (!((a.z - linie) * (e.z - linie) < 0)) continue;
                p.insert(p.begin() + static_cast<long>(i) + 1,
                         {a.x + (e.x - a.x) * (linie - a.z) / (e.z - a.z), linie});
                ++i;
            }

            slipfix::Kreis(static_cast<float>(k.xM), static_cast<float>(k.zM));
            const auto& s = Zormg::Z();
            const auto& d = D();
            ASSERT_NEAR(d.Radius, R, 1e-4);
            const int n = s.AnzLinien + 1;
            std::size_t i = 0; // the hand slice from p[i] to p[i + 1]
            int inWand = 0, darunter = 0;
            for (int j = d.ErsteLamelle; j < d.LetzteLamelle; ++j) {
                const double x1 = s.LinieX(n, j), x2 = s.LinieX(n, j + 1);
                if (x1 < -0.6 - 1e-6 || x2 > 1e-6 || x2 - x1 < 1e-6) continue; // outside, or the faces
                ASSERT_LT(i + 1, p.size()) << "a slice more from " << x1;
                const Punkt a = p[i], e = p[i + 1];
                ++i;
                // (A crossing of the soil line on a chord as flat as 1 in 50 moves 5E-5 m with a depth
                // rounded to single precision.)
                EXPECT_NEAR(x1, a.x, 1e-4);
                EXPECT_NEAR(x2, e.x, 1e-4);
                EXPECT_NEAR(s.LinieZ(n, j), a.z, 2e-5) << x1;
                EXPECT_NEAR(s.LinieZ(n, j + 1), e.z, 2e-5) << x2;
                const double breite = e.x - a.x, mitte = (a.z + e.z) / 2;
                // The values, and the weight per metre of the slice's width.
                double phi = 0, c = 0, saeule = 0;
                if (mitte < 9.0 - 1e-4) {
                    ++inWand;
                    phi = 45, c = 999;
                    saeule = 25 * mitte;
                } else {
                    ++darunter;
                    const bool sand = mitte < linie;
                    ++(sand ? sandUnter : tonUnter);
                    phi = sand ? 30 : 22.5;
                    c = sand ? 2 : 3;
                    // The soil between the bottom and the base, layer by layer at the two ends.
                    const auto dicke = [&](double oben, double unten) {
                        const double h =
                            (std::clamp(a.z, oben, unten) - oben + std::clamp(e.z, oben, unten) - oben) / 2;
                        return h > 0.001 ? h : 0.0;
                    };
                    saeule = 25 * 9.0 + 19 * dicke(9.0, linie) + 20 * dicke(linie, 99.0);
                }
                EXPECT_NEAR(d.LamBreite[j], breite, 1e-4);
                EXPECT_NEAR(d.LamPhi[j], phi * grad, 1e-6) << "slice " << x1 << " .. " << x2;
                EXPECT_FLOAT_EQ(d.LamC[j], static_cast<float>(c)) << "slice " << x1 << " .. " << x2;
                EXPECT_NEAR(d.LamGewicht[j] / d.LamBreite[j], saeule, 1e-4 * saeule)
                    << "slice " << x1 << " .. " << x2;
            }
            EXPECT_EQ(i + 1, p.size()) << "slices between the faces";
            EXPECT_EQ(inWand, k.stirn ? 0 : 2);
            EXPECT_GE(darunter, 3);
        }
    }
    // Under the wall 10 slices in the sand (6 above the deep soil line, 4 above the near one) and 11 in the
    // clay (5 under the near soil line, 6 under the one at the bottom).
    EXPECT_EQ(sandUnter, 10);
    EXPECT_EQ(tonUnter, 11);
}

} // namespace

namespace {

// A bored pile wall 0.43 m thick, excavated to 6 m, its foot at 9 m, in 2 m of sand over clay (phi 22.5, c
// 3), with one anchor at 3 m, 14 m long at 20 degrees with 250 kN/m. Centres on z = 3.7 from x = -1.6 to -1.0
// (R 5.46 to 5.39), 2 cm apart: the anchor leaves the body through the steep earth-side part of the arc,
// where the circle runs at 79 to 81 degrees from the downward vertical, so anchor and slip line meet at 99 to
// 101 degrees and the anchor counts with a third of its force, less by 1/15 per degree. The crossing passes
// the arc's vertex at 80.4 degrees on the way. The angle is that of the circle at the crossing: the safety
// follows the sums of the fixture (slices of 1 cm on the true circle, the angle of its tangent) within 0.1 %
// and changes smoothly from centre to centre. The angle of the chord crossed (up to 1.15 degrees off the
// circle's, and a whole arc step of 2.3 degrees from one chord to the next) put the safety from 0.8 % below
// to 0.7 % above the sums, with a jump of 1.5 % where the crossing passed the vertex.
TEST(KreisSicherheit, AnAnchorCrossingTheSlipLineSteeplyCountsByTheCirclesAngleAtTheCrossing) {
    fussfix::Baugrube b;
    b.d = 0.43;
    b.zA = 6;
    b.zF = 9;
    b.schichten = {{2, 19, 30, 0}, {97, 19, 22.5, 3}};
    b.anker = {{3, 14, 20, 250}};
    b.Modell();
    slipfix::Vorbereiten();
    double vorher = 0;
    for (int i = 0; i <= 30; ++i) {
        const double x = -1.6 + 0.02 * i, z = 3.7;
        SCOPED_TRACE("centre " + std::to_string(x) + " " + std::to_string(z));
        const double eta = slipfix::Kreis(static_cast<float>(x), static_cast<float>(z));
        const double summe = b.Sicherheit(x, z);
        EXPECT_NEAR(eta, summe, 0.001 * summe);
        if (i > 0) {
            EXPECT_NEAR(eta, vorher, 0.001 * vorher);
        }
        vorher = eta;
    }
}

} // namespace
