// A free wall head held at its foot only (hinged in rock, or a support at the foot): how far the passive
// resistance in front has to be mobilised, and whether it can be with the point at the foot only pushing.
//
// By hand, the project of the rock-foot run test without a support: sand (phi 30, gamma 18 kN/m3, no wall
// friction), Ka = 1/3, Kp = 3, global safety eta = 1.5, the foot hinged in rock at 8.0 m, excavated to zA.
// Actions e = 6 z over 0..8: A = 3 * 8^2 = 192 kN/m, their moment about the foot 6 * 8^3 / 6 = 512 kNm/m (the
// moment the passive resistance has to give, whatever the excavation). Passive resistance p = 36 (z - zA)
// (design, 18 * 3 / 1.5), t = 8 - zA: force 18 t^2, moment about the foot 6 t^3.
// zA = 3 (t = 5): whole 450 kN/m, 750 kNm/m >= 512. In proportion f = 512 / 750 = 0.68267, force 307.2 >
// A: the rock would pull 115.2 kN/m (in a uniform soil always so: the passive resultant, t / 3 above the
// foot, lies below that of the actions, 8 / 3). With the rock pushing the passive force is at most A = 192:
// placed as high as it can be, whole from 3 m down to d with 18 d^2 = 192, d = sqrt(32 / 3) = 3.26599 m, its
// moment is 192 (5 - 2 d / 3) = 541.95 kNm/m >= 512: the wall stands. Mobilised whole down to 3 + s and by g
// below, force and moment
//   18 s^2 + 18 g (25 - s^2) = 192 - 0.002 and 90 s^2 - 12 s^3 + g (750 - 90 s^2 + 12 s^3) = 512,
// solved by hand (eliminating g, then bisection on s): s = 2.98569, g = 0.108930.
// zA = 4 (t = 4): whole 288 kN/m, 6 * 64 = 384 kNm/m < 512: no equilibrium; with the rock pushing at most
// 192 (4 - 2 d / 3) = 349.95 kNm/m. The passive resistance k times the design one, pushed to the limit A from
// the top, whole down to d with 18 k d^2 = 192, gives 192 (t - 2 d / 3); it reaches 512 at d = 1.5 (t - 8 /
// 3): at t = 4, d = 2, k = 192 / 72 = 2.667: the safety 1.5 / 2.667 = 0.5625 < 1, no equilibrium even with
// the characteristic values. zA = 3.5 (t = 4.5): whole 6 * 4.5^3 = 546.75 >= 512, in proportion the rock
// would pull, and with it pushing at most 192 (4.5 - 2.17732) = 445.95 < 512: the design values do not hold
// the wall. d = 2.75, k = 192 / (18 2.75^2) = 1.41047: the wall stands with the safety 1.5 / 1.41047
// = 1.06348, less than 1.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "earthpressure/diagrams.h"
#include "statics/rock_foot.h"

namespace {

using zor::Ordinatenliste;
using zormc::FreierKopf;
using E = FreierKopf::Ergebnis;

Ordinatenliste Liste(std::initializer_list<std::pair<float, float>> punkte) {
    Ordinatenliste l;
    for (const auto& [z, e] : punkte) {
        ++l.n;
        l.z[l.n] = z;
        l.e[l.n] = e;
    }
    return l;
}

// Force and moment about zF of a piecewise linear diagram, each trapezoid as two triangles.
std::pair<double, double> KraftMoment(const Ordinatenliste& l, double zF) {
    double k = 0.0, m = 0.0;
    for (int i = 1; i < l.n; ++i) {
        const double h = l.z[i + 1] - l.z[i];
        k += (l.e[i] + l.e[i + 1]) * h / 2.0;
        m +=
            l.e[i] * h / 2.0 * (zF - l.z[i] - h / 3.0) + l.e[i + 1] * h / 2.0 * (zF - l.z[i] - 2.0 * h / 3.0);
    }
    return {k, m};
}

TEST(FreierKopfAmFuss, ThePassiveResistanceHoldsTheWallOnlyWhereItCanWithThePointPushing) {
    const Ordinatenliste sand = Liste({{0.0f, 0.0f}, {8.0f, 48.0f}});
    const Ordinatenliste ab3 = Liste({{0.0f, 0.0f}, {3.0f, 0.0f}, {8.0f, -180.0f}});
    const Ordinatenliste tief = Liste({{0.0f, 0.0f}, {6.0f, 0.0f}, {6.0f, 10.0f}, {8.0f, 10.0f}});
    struct Fall {
        const char* name;
        Ordinatenliste einwirkungen, erdwiderstand;
        float eta;
        E art;
        double noetig, ganz, groesst;
        double sicherheit; // SicherheitZuKlein only
        bool anteilig;
        double zVoll, faktor, punkt; // the mobilisation and the point's push by hand (Gehalten only)
    };
    const Fall faelle[] = {
        {"sand excavated to 3.0 m: whole from the top", sand, ab3, 1.5f, E::Gehalten, 512.0, 750.0, 541.954,
         0, false, 5.98569, 0.108930, 0.002},
        {"sand excavated to 4.0 m: too little", sand, Liste({{0.0f, 0.0f}, {4.0f, 0.0f}, {8.0f, -144.0f}}),
         1.5f, E::ErdwiderstandZuKlein, 512.0, 384.0, 349.954, 0, false, 0, 0, 0},
        {"sand excavated to 3.5 m: the safety short", sand,
         Liste({{0.0f, 0.0f}, {3.5f, 0.0f}, {8.0f, -162.0f}}), 1.5f, E::SicherheitZuKlein, 512.0, 546.75,
         445.954, 1.063477, false, 0, 0, 0},
        // Actions 8 z: A = 256, moment 8^3 * 8 / 6 = 682.67 <= 750; with d = sqrt(256 / 18) = 3.77124 at most
        // 256 (5 - 2 d / 3) = 636.376: the point would have to pull. With no safety in the design values that
        // is all; with eta = 1.5 the moment is reached at d = 1.5 (5 - 8 / 3) = 3.5 with k = 256 / (18 3.5^2)
        // = 1.160998: the safety 1.5 / k = 1.291987.
        {"the point would pull", Liste({{0.0f, 0.0f}, {8.0f, 64.0f}}), ab3, 1.0f, E::PunktMuessteZiehen,
         682.667, 750.0, 636.376, 0, false, 0, 0, 0},
        {"the point would pull: the safety short", Liste({{0.0f, 0.0f}, {8.0f, 64.0f}}), ab3, 1.5f,
         E::SicherheitZuKlein, 682.667, 750.0, 636.376, 1.291987, false, 0, 0, 0},
        // A load of 10 kN/m2 between 6 and 8 m: A = 20 at 1 m above the foot, 20 kNm/m; the passive
        // resistance of zA = 3 in proportion f = 20 / 750, force 450 f = 12 <= 20: the point pushes 8 kN/m.
        // With the point pushing at most 18 d^2 = 20, d = 1.05409, 20 (5 - 2 d / 3) = 85.945 kNm/m.
        {"actions low: in proportion", tief, ab3, 1.5f, E::Gehalten, 20.0, 750.0, 85.945, 0, true, 0.0,
         20.0 / 750.0, 8.0},
        // The same actions and a passive resistance 0.8 (z - 3) between 3 and 8 m: whole 10 kN/m with the
        // moment 0.8 * 5^3 / 6 = 16.667 < 20, all of it with the point pushing. k times it in
        // proportion: 16.667 k = 20 at k = 1.2 (force 12 <= 20): the safety 1.5 / 1.2 = 1.25.
        {"actions low: the safety short in proportion", tief,
         Liste({{0.0f, 0.0f}, {3.0f, 0.0f}, {8.0f, -4.0f}}), 1.5f, E::SicherheitZuKlein, 20.0, 16.667, 16.667,
         1.25, false, 0, 0, 0},
        // Water from the excavation side, 10 kN/m2 over the whole wall: moment -320 kNm/m.
        {"the actions turn the wall to the earth side", Liste({{0.0f, -10.0f}, {8.0f, -10.0f}}), ab3, 1.5f,
         E::LastenZurErdseite, -320.0, 750.0, 0.0, 0, false, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const FreierKopf r = zormc::FreierKopfAmFuss(f.einwirkungen, f.erdwiderstand, 8.0f, f.eta);
        EXPECT_EQ(r.Art, f.art);
        EXPECT_NEAR(r.MNoetig, f.noetig, 0.005);
        EXPECT_NEAR(r.MGanz, f.ganz, 0.005);
        EXPECT_NEAR(r.MGroesst, f.groesst, 0.005);
        EXPECT_NEAR(r.Sicherheit, f.sicherheit, 1e-5);
        if (f.art == E::SicherheitZuKlein) {
            EXPECT_GE(r.Sicherheit, 1.0);
            EXPECT_LT(r.Sicherheit, f.eta);
        }
        if (f.art != E::Gehalten) continue;
        EXPECT_EQ(r.Anteilig, f.anteilig);
        EXPECT_NEAR(r.zVoll, f.zVoll, 1e-4);
        EXPECT_NEAR(r.Faktor, f.faktor, 1e-5);
        EXPECT_NEAR(r.Punktkraft, f.punkt, 1e-6);
        // The passive resistance as applied balances the actions' moment about the foot, and the rest of the
        // actions' resultant is the point's push; nowhere more than the whole passive resistance.
        const auto [A, Ma] = KraftMoment(f.einwirkungen, 8.0);
        const auto [F, Mp] = KraftMoment(r.Erdwiderstand, 8.0);
        EXPECT_NEAR(Ma + Mp, 0.0, 1e-3);
        EXPECT_NEAR(A + F, f.punkt, 1e-3);
        for (int i = 1; i <= r.Erdwiderstand.n; ++i) {
            const float z = r.Erdwiderstand.z[i], e = r.Erdwiderstand.e[i];
            EXPECT_LE(e, 0.0f);
            EXPECT_GE(e, -36.0f * std::max(z - 3.0f, 0.0f) - 1e-3f) << "z = " << z;
        }
    }
}

} // namespace
