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
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "earthpressure/diagrams.h"
#include "statics/rock_foot.h"
#include "tests/support/own_beam.h"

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
        // The most the point takes (both cases held stand on 36 (z - 3)): the passive resistance whole from
        // 3 m down to 3 + d where its moment 18 d^2 (5 - 2 d / 3) about the foot is the one needed, none below;
        // the point the rest of the actions, A - 18 d^2 (sand: d = 3.1217, 16.59 kN/m).
        double lo = 0.0, hi = 5.0;
        for (int i = 0; i < 100; ++i) {
            const double d = 0.5 * (lo + hi);
            (18.0 * d * d * (5.0 - 2.0 * d / 3.0) < f.noetig ? lo : hi) = d;
        }
        EXPECT_NEAR(r.PunktGroesst, A - 18.0 * lo * lo, 1e-3);
        for (int i = 1; i <= r.Erdwiderstand.n; ++i) {
            const float z = r.Erdwiderstand.z[i], e = r.Erdwiderstand.e[i];
            EXPECT_LE(e, 0.0f);
            EXPECT_GE(e, -36.0f * std::max(z - 3.0f, 0.0f) - 1e-3f) << "z = " << z;
        }
    }
}

} // namespace

// A foot hinged in rock under supports, not bedded (FelsfussMitStuetzen): the inputs are the forces that hold
// the wall (the rock's first) under the actions alone and what each piece of the passive resistance adds, here
// from closed forms and from the tests' own beam, never from the program's solver.
//
// The sand of the head comment: actions e = 6 z over 0..8 (A = 192 kN/m, 512 kNm/m about the foot at 8 m),
// design passive resistance 36 (z - zA) below zA. One strut at s over the rock: the beam is statically
// determinate, a load P at depth z gives the strut P (8 - z) / (8 - s) and the rock the rest; a piece of the
// passive resistance (force F, moment M about the foot, both towards the earth side) takes M / (8 - s) from
// the strut and F - M / (8 - s) from the rock.
namespace {

using zormc::Felsstuetzung;
using zormc::FelsMitStuetzen;
using F = FelsMitStuetzen::Ergebnis;

// Force and moment about 8 m of the passive 36 (z - zA) between a and b, in closed form.
std::pair<double, double> Stueck36(double zA, double a, double b) {
    const auto kraft = [zA](double z) { return 18.0 * (z - zA) * (z - zA); };
    // integral of 36 (z - zA) (8 - z) dz = 36 (-(z - zA)^3 / 3 + (8 - zA) (z - zA)^2 / 2)
    const auto moment = [zA](double z) {
        const double u = z - zA;
        return 36.0 * ((8.0 - zA) * u * u / 2.0 - u * u * u / 3.0);
    };
    return {kraft(b) - kraft(a), moment(b) - moment(a)};
}

// The inputs of a wall on one strut at s over the rock, excavated to zA, with the actions of the head comment
// and a head load H (kN/m towards the excavation) at the head.
Felsstuetzung EineStrebe(double zA, double s, double H = 0.0) {
    Felsstuetzung e;
    e.zFuss = 8.0f;
    e.Erdwiderstand = Liste({{0.0f, 0.0f}, {static_cast<float>(zA), 0.0f}, {8.0f, static_cast<float>(-36.0 * (8.0 - zA))}});
    e.Stuetzen = {static_cast<float>(s)};
    e.Einwirkungen = {192.0 + H, 512.0 + 8.0 * H};
    const double S = e.Einwirkungen.Moment / (8.0 - s);
    e.MitFels = {e.Einwirkungen.Kraft - S, S};
    for (const auto& [a, b] : zormc::Erdwiderstandsstuecke(e.Erdwiderstand, 8.0f, e.Stuetzen, 0.025)) {
        const auto [k, m] = Stueck36(zA, a, b);
        Felsstuetzung::Stueck st;
        st.zOben = a;
        st.zUnten = b;
        st.MitFels = {-k + m / (8.0 - s), -m / (8.0 - s)};
        e.Stuecke.push_back(st);
    }
    return e;
}

// The root of an increasing f on [a, b] by bisection (the tests' own).
template <class Fn> double Wurzel(double a, double b, Fn f) {
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (a + b);
        (f(m) < 0.0 ? a : b) = m;
    }
    return 0.5 * (a + b);
}

TEST(FelsfussMitStuetzen, TheSupportsGetTheMostOfTheStatesWithEverythingPushing) {
    // Excavated to 3 m, a strut at 4 m: without any passive resistance the strut takes 512 / 4 = 128 and the
    // rock 64, both push: that is the state (every share of the passive resistance only takes from the strut,
    // down to none at all).
    {
        const FelsMitStuetzen r = zormc::FelsfussMitStuetzen(EineStrebe(3.0, 4.0));
        ASSERT_EQ(r.Art, F::Gehalten);
        EXPECT_TRUE(r.FelsTraegt);
        EXPECT_EQ(r.Kraft, 0.0);
        EXPECT_NEAR(r.KraftGanz, 450.0, 1e-6);
        ASSERT_EQ(r.Kraefte.size(), 2u);
        EXPECT_NEAR(r.Kraefte[0], 64.0, 1e-9);
        EXPECT_NEAR(r.Kraefte[1], 128.0, 1e-9);
    }
    // Excavated to 4 m, a strut at 5.40 m: without passive resistance the rock would pull, 192 - 512 / 2.6 =
    // -4.92. The passive resistance whole from 4 m down to 4 + s gives the strut (512 - 72 s^2 + 12 s^3) / 2.6
    // and the rock R(s) = 192 - 18 s^2 - that; the least s with R = 0.002 (by hand: s = 0.97...).
    {
        const auto R = [](double s) { return 192.0 - 18.0 * s * s - (512.0 - 72.0 * s * s + 12.0 * s * s * s) / 2.6; };
        const double s = Wurzel(0.0, 1.4, [&](double x) { return R(x) - 0.002; });
        EXPECT_NEAR(s, 0.973, 0.001);
        const double S = (512.0 - 72.0 * s * s + 12.0 * s * s * s) / 2.6;
        const FelsMitStuetzen r = zormc::FelsfussMitStuetzen(EineStrebe(4.0, 5.4));
        ASSERT_EQ(r.Art, F::Gehalten);
        EXPECT_TRUE(r.FelsTraegt);
        EXPECT_NEAR(r.zBis, 4.0 + s, 0.002);
        EXPECT_NEAR(r.Kraft, 18.0 * s * s, 0.05);
        EXPECT_NEAR(r.Kraefte[1], S, 0.01);
        EXPECT_NEAR(r.Kraefte[0], 0.002, 1e-6);
        // The share is one of 0 ... 1 of the piece, the force one of 0 ... the whole.
        EXPECT_GE(r.Anteil, 0.0);
        EXPECT_LE(r.Anteil, 1.0);
        EXPECT_GE(r.Kraft, 0.0);
        EXPECT_LE(r.Kraft, r.KraftGanz);
    }
}

// No state with everything pushing. Excavated to 4 m, 20 kN/m at the head towards the excavation (5 mm below
// the head), struts at 5.0 and 7.5 m: the wall needs 512 + 20 * 7.995 = 671.90 kNm/m about the foot; with the
// force 212 kN/m placed as high as it can be, the passive resistance whole from 4 to 5 m (18 kN/m, 60 kNm/m)
// and the rest at the strut at 5 m (194 * 3 = 582), at most 642.00. A strut at 5.5 m, no head load: at most
// 121.5 (the passive resistance 4 to 5.5 m, 40.5 kN/m) + 151.5 * 2.5 = 500.25 < 512. Water from the
// excavation side turns the wall to the earth side.
TEST(FelsfussMitStuetzen, WithoutAStateWithEverythingPushingItSaysTheMomentNeededAndTheMost) {
    Felsstuetzung zwei = EineStrebe(4.0, 5.0);
    zwei.Einwirkungen = {212.0, 512.0 + 20.0 * 7.995};
    zwei.Stuetzen = {5.0f, 7.5f};
    FelsMitStuetzen r = zormc::FelsfussMitStuetzen(zwei);
    EXPECT_EQ(r.Art, F::KeinGleichgewicht);
    EXPECT_NEAR(r.MNoetig, 671.90, 1e-9);
    EXPECT_NEAR(r.MGroesst, 642.00, 1e-6);
    r = zormc::FelsfussMitStuetzen(EineStrebe(4.0, 5.5));
    EXPECT_EQ(r.Art, F::KeinGleichgewicht);
    EXPECT_NEAR(r.MNoetig, 512.0, 1e-9);
    EXPECT_NEAR(r.MGroesst, 500.25, 1e-6);
    Felsstuetzung wasser = EineStrebe(4.0, 5.0);
    wasser.Einwirkungen = {-80.0, -320.0};
    EXPECT_EQ(zormc::FelsfussMitStuetzen(wasser).Art, F::LastenZurErdseite);
    // A support that pulls whatever share is applied (forces made up: the pieces do not reach it): it is
    // named, with the least pull.
    Felsstuetzung zieht = EineStrebe(3.0, 4.0);
    zieht.MitFels.push_back(-10.0);
    for (auto& s : zieht.Stuecke)
        s.MitFels.push_back(0.0);
    zieht.Stuetzen.push_back(6.0f);
    r = zormc::FelsfussMitStuetzen(zieht);
    EXPECT_EQ(r.Art, F::KraftMuessteZiehen);
    EXPECT_EQ(r.Zieht, 2u);
    EXPECT_NEAR(r.Zug, 10.0, 1e-9);
}

// Struts at 1.0 and 7.5 m over the rock, excavated to 5 m: three points hold the beam, so the forces come from
// the tests' own beam (EI 1, which the forces do not depend on). Without passive resistance the rock would
// pull (own beam: -250.38); without the rock the struts alone carry the wall, by hand 64 and 128 (the load's
// resultant 192 at 16 / 3 m: 192 (16 / 3 - 1) / 6.5 = 128), and the foot moves to the earth side: the rock is
// idle, the passive resistance none.
TEST(FelsfussMitStuetzen, ARockThatWouldPullIsIdleWhereTheSupportsHoldTheWall) {
    // The ordinate of a diagram at z, inside a segment (jumps taken on the side of `innen`).
    const auto ordinate = [](const zor::Ordinatenliste& l, double z, double innen) {
        for (int i = 1; i < l.n; ++i)
            if (l.z[i + 1] > l.z[i] && innen >= l.z[i] && innen <= l.z[i + 1])
                return l.e[i] + (l.e[i + 1] - l.e[i]) * (z - l.z[i]) / (l.z[i + 1] - l.z[i]);
        return 0.0;
    };
    // The own beam, nodes 0.02 m apart (the struts and the pieces' ends among them), under 6 z plus `band`.
    const auto loesen = [&](const zor::Ordinatenliste* band, bool fels, std::vector<double>& kraefte) {
        zortest::EigenerBalken b;
        for (int k = 0; k <= 400; ++k)
            b.knoten.push_back(zortest::EigenerBalken::Knoten::Bei(0.02 * k));
        b.knoten[50].w = 0.0;  // 1.0 m
        b.knoten[375].w = 0.0; // 7.5 m
        b.fussW = fels;
        for (int k = 0; k < 400; ++k) {
            const double a = 0.02 * k, e = 0.02 * (k + 1), m = 0.5 * (a + e);
            const double pa = 6.0 * a + (band ? ordinate(*band, a, m) : 0.0);
            const double pe = 6.0 * e + (band ? ordinate(*band, e, m) : 0.0);
            b.felder.push_back({1.0, pa, pe, 0.0, 0.0});
        }
        ASSERT_TRUE(b.Loesen());
        // the rock's reaction (positive pushing the wall towards the earth side), then the struts'
        kraefte = {fels ? -b.Qoben.back() : 0.0, b.Sprung(50), b.Sprung(375)};
    };
    Felsstuetzung e;
    e.zFuss = 8.0f;
    e.Erdwiderstand = Liste({{0.0f, 0.0f}, {5.0f, 0.0f}, {8.0f, -108.0f}});
    e.Stuetzen = {1.0f, 7.5f};
    e.Einwirkungen = zormc::WirkungAmFuss(Liste({{0.0f, 0.0f}, {8.0f, 48.0f}}), 8.0f);
    EXPECT_NEAR(e.Einwirkungen.Kraft, 192.0, 1e-4);
    loesen(nullptr, true, e.MitFels);
    loesen(nullptr, false, e.OhneFels);
    EXPECT_LT(e.MitFels[0], -100.0); // own beam: -250.38
    EXPECT_NEAR(e.OhneFels[1], 64.0, 1e-5);
    EXPECT_NEAR(e.OhneFels[2], 128.0, 1e-5);
    // pieces of 0.5 m suffice here: the state needs none of them
    for (const auto& [a, b] : zormc::Erdwiderstandsstuecke(e.Erdwiderstand, 8.0f, e.Stuetzen, 0.5)) {
        Felsstuetzung::Stueck s;
        s.zOben = a;
        s.zUnten = b;
        const zor::Ordinatenliste band = zormc::Erdwiderstandsband(e.Erdwiderstand, a, b, 0.0, 1.0);
        loesen(&band, true, s.MitFels);
        loesen(&band, false, s.OhneFels);
        for (std::size_t i = 0; i < 3; ++i)
            s.MitFels[i] -= e.MitFels[i], s.OhneFels[i] -= e.OhneFels[i];
        e.Stuecke.push_back(s);
    }
    ASSERT_EQ(e.Stuecke.size(), 6u);
    const FelsMitStuetzen r = zormc::FelsfussMitStuetzen(e);
    ASSERT_EQ(r.Art, F::Gehalten);
    EXPECT_FALSE(r.FelsTraegt);
    EXPECT_EQ(r.Kraft, 0.0);
    EXPECT_EQ(r.Kraefte[0], 0.0);
    EXPECT_NEAR(r.Kraefte[1], 64.0, 1e-5);
    EXPECT_NEAR(r.Kraefte[2], 128.0, 1e-5);
}

// The band of a passive diagram and its pieces: 36 (z - 4) between 4 and 8 m.
TEST(FelsfussMitStuetzen, ThePassiveResistanceInPiecesAndInABand) {
    const zor::Ordinatenliste e = Liste({{0.0f, 0.0f}, {4.0f, 0.0f}, {8.0f, -144.0f}});
    const auto stuecke = zormc::Erdwiderstandsstuecke(e, 8.0f, {5.0f, 7.5f}, 0.4);
    // 4..5 in 3 pieces, 5..7.5 in 7, 7.5..8 in 2
    ASSERT_EQ(stuecke.size(), 12u);
    EXPECT_FLOAT_EQ(stuecke.front().first, 4.0f);
    EXPECT_FLOAT_EQ(stuecke[2].second, 5.0f);
    EXPECT_FLOAT_EQ(stuecke[9].second, 7.5f);
    EXPECT_FLOAT_EQ(stuecke.back().second, 8.0f);
    for (std::size_t i = 0; i + 1 < stuecke.size(); ++i) {
        EXPECT_FLOAT_EQ(stuecke[i].second, stuecke[i + 1].first);
        EXPECT_LE(stuecke[i].second - stuecke[i].first, 0.4f + 1e-6f);
    }
    // whole above 5, half between 5 and 6, none below: 18 + 0.5 (18 * 4 - 18) = 45 kN/m
    const zor::Ordinatenliste b = zormc::Erdwiderstandsband(e, 5.0, 6.0, 1.0, 0.5);
    const auto [k, m] = KraftMoment(b, 8.0);
    EXPECT_NEAR(k, -45.0, 1e-4);
    const auto [k1, m1] = Stueck36(4.0, 4.0, 5.0);
    const auto [k2, m2] = Stueck36(4.0, 5.0, 6.0);
    EXPECT_NEAR(m, -(m1 + 0.5 * m2), 1e-3);
    (void)k1;
    (void)k2;
    for (int i = 1; i <= b.n; ++i)
        EXPECT_LE(b.e[i], 0.0f);
}

// The largest force of a support over the states the wall can take (GroessteKraefte), the soil in front
// pushing only where the wall moves towards it. Two pieces of passive resistance with shares s1, s2 in 0..1,
// the rock pushing 50 whatever they are, the support F = 10 + a1 s1 + a2 s2, and the deflection at each
// piece's middle w = w0 + (what each share adds); a piece may carry a share only where w >= -0.01 mm there.
// By hand:
//  - w1 = -1 + 2 s2, w2 = 0.3 - 0.1 s1, F = 10 + 5 s1 - 2 s2: piece 1 carries only where s2 >= 0.495, so the
//    most is 10 + 5 - 0.99 = 14.01 (s1 = 1, s2 = 0.495); without the condition 15 (s1 = 1, s2 = 0);
//  - w1 = -1 + 0.5 s2: piece 1 never carries (s2 would have to be 1.98): 10 with no share, where s2 only
//  takes;
//  - w1 = 0.2, w2 = 0.5 - s1, F = 10 + 5 s1 + 2 s2: either piece 2 carries and s1 <= 0.51 (at most
//    10 + 2.55 + 2 = 14.55) or it carries none and s1 = 1 (15, with the wall at piece 2 moving away from the
//    soil in front, which then gives nothing there): 15.
TEST(GroessteKraefte, ThePassiveResistanceActsOnlyWhereTheWallMovesTowardsTheSoilInFront) {
    struct Fall {
        const char* name;
        double a1, a2;
        std::array<double, 3> w1, w2; // w0, per s1, per s2
        double groesst, ohneBedingung;
        std::array<double, 2> anteile;
    };
    const Fall faelle[] = {
        {"piece 1 needs piece 2", 5.0, -2.0, {-1.0, 0.0, 2.0}, {0.3, -0.1, 0.0}, 14.01, 15.0, {1.0, 0.495}},
        {"piece 1 never carries", 5.0, -2.0, {-1.0, 0.0, 0.5}, {0.3, -0.1, 0.0}, 10.0, 15.0, {0.0, 0.0}},
        {"piece 2 let go", 5.0, 2.0, {0.2, 0.0, 0.0}, {0.5, -1.0, 0.0}, 15.0, 17.0, {1.0, 0.0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Felsstuetzung e;
        e.zFuss = 8.0f;
        e.Stuetzen = {1.0f};
        e.MitFels = {50.0, 10.0};
        for (int k = 0; k < 2; ++k) {
            Felsstuetzung::Stueck s;
            s.zOben = 3.0f + k;
            s.zUnten = 4.0f + k;
            s.MitFels = {0.0, k == 0 ? f.a1 : f.a2};
            s.WStueckeMitFels = {f.w1[1 + k], f.w2[1 + k]};
            e.Stuecke.push_back(s);
        }
        // without the deflections at the pieces: no condition
        auto g = zormc::GroessteKraefte(e, true);
        EXPECT_TRUE(g[1].Erreichbar);
        EXPECT_NEAR(g[1].Kraft, f.ohneBedingung, 1e-9);
        e.WStueckeMitFels = {f.w1[0], f.w2[0]};
        g = zormc::GroessteKraefte(e, true);
        EXPECT_TRUE(g[1].Erreichbar);
        EXPECT_NEAR(g[1].Kraft, f.groesst, 1e-9);
        if (g[1].Anteile.size() != 2u) {
            ADD_FAILURE() << "no state";
            continue;
        }
        EXPECT_NEAR(g[1].Anteile[0], f.anteile[0], 1e-9);
        EXPECT_NEAR(g[1].Anteile[1], f.anteile[1], 1e-9);
        EXPECT_FALSE(g[1].Abgebrochen);
    }
}

} // namespace

namespace {

// A wall held at one point and by nothing at its foot 8 m deep turns about that point: the most the point
// takes is the actions' resultant less the least passive force that gives the actions' moment about the
// point, the pieces farthest from it first. The passive diagram 36 (z - 3) over 3..8 m in pieces of 1 m; by
// hand (moments about the point zP, the piece [a, b] gives 36 * integral of (z - 3)(z - zP) dz):
// - strut at 5 m under e = 6 z (192 kN/m, 512 kNm/m about the foot): the actions turn the wall below the
//   strut towards the excavation by 192 * 3 - 512 = 64; the piece 7..8 gives 162 kN/m and 36 * (169/3 - 60 +
//   15) = 408 kNm/m, so 64/408 of it: 162 * 64/408 = 25.4118, the strut 192 - 25.4118 = 166.588;
// - the same with 700 kNm/m to give: the pieces below the strut give at most 36 * 18 = 648, no state;
// - strut at 1 m under e = 6 z and 200 kN/m at the head towards the earth side (-8 kN/m, -1088 kNm/m): 1032
//   to give, 1032/1056 of the piece 7..8 (36 * (169/3 - 30 + 3) = 1056 about 1 m), 158.32 kN/m: the strut
//   would pull 166.32, no state;
// - a point at 6 m, the actions 100 kN/m with 230 kNm/m about the foot: they turn the wall below the point
//   towards the earth side by 200 - 230 = -30, which the pieces above the point take, the farthest first:
//   3..4 gives 18 kN/m at 3.6667 m, 42 kNm/m about 6 m, so 30/42 of it, 12.857 kN/m: the point 87.143; where
//   only the pieces below the point may act (a foot in the soil), no state.
TEST(GroessteKraftUmPunkt, TheWallTurnsAboutItsPointWithTheLeastPassiveForceThatGivesTheMoment) {
    const Ordinatenliste erdwiderstand = Liste({{3.0f, 0.0f}, {8.0f, -180.0f}});
    const std::vector<std::pair<float, float>> stuecke = {{3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};
    struct Fall {
        const char* name;
        zormc::Lastwirkung einwirkungen;
        float zPunkt;
        bool nurUnten;
        bool erreichbar;
        double kraft;
        std::vector<double> anteile;
    };
    const Fall faelle[] = {
        {"strut at 5 m",
         {192.0, 512.0},
         5.0f,
         true,
         true,
         192.0 - 162.0 * 64.0 / 408.0,
         {0, 0, 0, 0, 64.0 / 408.0}},
        {"more moment than the pieces give", {192.0, 192.0 * 3.0 - 700.0}, 5.0f, true, false, 0.0, {}},
        {"the strut would pull", {-8.0, -1088.0}, 1.0f, true, false, 0.0, {}},
        {"the pieces above the point",
         {100.0, 230.0},
         6.0f,
         false,
         true,
         100.0 - 18.0 * 30.0 / 42.0,
         {30.0 / 42.0, 0, 0, 0, 0}},
        {"only below the point", {100.0, 230.0}, 6.0f, true, false, 0.0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const zormc::Kraftgrenze g =
            zormc::GroessteKraftUmPunkt(f.einwirkungen, erdwiderstand, stuecke, f.zPunkt, 8.0f, f.nurUnten);
        EXPECT_EQ(g.Erreichbar, f.erreichbar);
        if (!f.erreichbar) continue;
        EXPECT_NEAR(g.Kraft, f.kraft, 1e-3);
        ASSERT_EQ(g.Anteile.size(), f.anteile.size());
        for (std::size_t i = 0; i < f.anteile.size(); ++i)
            EXPECT_NEAR(g.Anteile[i], f.anteile[i], 1e-5) << i;
    }
    // the strut at 1 m would pull by 166.32
    EXPECT_NEAR(zormc::GroessteKraftUmPunkt({-8.0, -1088.0}, erdwiderstand, stuecke, 1.0f, 8.0f, true).Kraft,
                -8.0 - 162.0 * 1032.0 / 1056.0, 1e-3);
}

} // namespace
