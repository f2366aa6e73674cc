/*
 * Designs the longitudinal reinforcement of a circular section by finding the neutral-axis depth x
 * and the mechanical ratio omega whose dimensionless inner forces n and m match nu and mu, all
 * through the shared state K. KreisBemessen loads K, restarts the secant search
 * GleichgewichtSuchen with up to 19 sets of trial points, falls back to the bisection
 * DruckBemessen under compression, then turns omega into As and applies the minimum and the caps.
 * Each trial state runs ZustandAuswerten: strains by region, then gamma, then closed-form
 * integrals over the compression zone and the steel ring. ZustandBeiBewehrung works the other way
 * for a fixed omega: regula falsi on the curvature for m = mu, with SekantenVerfahren choosing at
 * each curvature the mid-depth strain that gives n = nu. Since every routine reads and writes K, x
 * and omega must be set before the strains, and the strains before the geometry and forces.
 */
#include "design/circle_kernel.h"

#include <cmath>

#include "design/state.h"
#include "frame/project_data.h"

using zorm1::P;

namespace zorm0 {

// Every argument but As and rho is only read; K takes copies, so the search runs on K alone.
// AsMin, N and M stay float, and fcd and fyd are narrowed to float.
void KreisBemessen(float& AsMin, double& r, double& rs, double& d, double& delta, double& Ac, double& fcd,
                   double& fyd, float& N, float& M, float& As, float& rho) {
    K.AsMin = AsMin;
    K.r = r;
    K.rs = rs;
    K.d = d;
    K.delta = delta;
    K.hd = 1.0 + delta;
    K.Ac = Ac;
    K.fcd = static_cast<float>(fcd);
    K.fyd = static_cast<float>(fyd);
    K.N = N;
    K.M = M;
    // The limit steel strain is 5 per mille under global safety and 25 per mille with partial
    // factors, where gamma is fixed at 1 and Sicherheitsbeiwert keeps it there.
    K.epsSu = 5.0;
    if (P.TeilsicherheitenAn != 0) {
        K.epsSu = 25.0;
        K.gamma = 1.0;
    }
    // A pass of GleichgewichtSuchen may place at most 21 new points, because its step counter must
    // exceed 20 to stop.
    K.Durchgangsgrenze = 20;
    // Yield strain in per mille is fyd / 21; for example fyd = 43.48 kN/cm2 gives 2.07.
    K.epsYd = K.fyd / (kStahlModul / 10000.0);

    // Both are divisors of the convergence test.
    K.nu = K.N / (K.fcd * K.Ac);
    // Any |nu| below 0.0001, tension or compression, becomes a slight compression of -0.0001. N =
    // 0 therefore runs the compression branch of SekantenVerfahren, whose threshold is -0.00005.
    if (std::fabs(K.nu) < 0.0001) K.nu = -0.0001;
    // M in kNm times 100 gives kNcm. A ratio below 0.0001, including 0 and negative moments, is
    // raised to 0.0001.
    K.mu = 100.0 * K.M / (2.0 * K.Ac * K.r * K.fcd);
    if (K.mu < 0.0001) K.mu = 0.0001;

    bool konvergiert = false;
    // Up to 19 restarts with the trial omegas scaled by f = 1.0, 0.95, ..., 0.1, while the depths
    // stay at d, 0.5 d and -0.2 d. Index 0 of Pkt is not used.
    for (int p = 0; p <= 18 && !konvergiert; ++p) {
        const double f = 1.0 - 0.05 * p;
        K.Pkt[1] = Versuchspunkt{K.d, f, 0.0, 0.0};
        K.Pkt[2] = Versuchspunkt{0.5 * K.d, 1.5 * f, 0.0, 0.0};
        K.Pkt[3] = Versuchspunkt{-0.2 * K.d, 1.3 * f, 0.0, 0.0};
        konvergiert = GleichgewichtSuchen();
    }
    // Only a compression gets the limit-state bisection as a second chance.
    if (!konvergiert && K.N < 0.0f) konvergiert = DruckBemessen();
    // A zero omega makes As 0 before the overrides at the end.
    if (!konvergiert) K.omega = 0.0;
    K.Konvergiert = konvergiert;

    // omega fcd / fyd times pi r^2 (= Ac). For example omega 0.2, fcd 1.13, fyd 43.48 and r 40 cm
    // give 0.2 * 0.02599 * 5026.5 = 26.1 cm2.
    As = static_cast<float>(K.omega * K.fcd / K.fyd * kPi * K.r * K.r);
    // What the forces need, never below 0. A negative As still falls under the minimum test next.
    K.AsKraefte = As > 0.0f ? As : 0.0f;
    const bool mindest = As < K.AsMin;
    if (mindest) {
        As = K.AsMin;
        // omega is derived back from AsMin, so the strain state found next belongs to the minimum
        // reinforcement. With AsMin 0 the state of the search stays.
        K.omega = K.fyd * static_cast<double>(K.AsMin) / (K.fcd * K.Ac);
        if (K.AsMin > 0.0f) ZustandBeiBewehrung();
    }
    if (konvergiert && As == 0.0f && K.omega <= 0.0) {
        // The concrete alone is more than enough (a compression that needs no steel), and the search
        // ended on a reinforcement of 0 or below: its strain state (the steel at its limit strain over a
        // sliver of compression zone) belongs to no real section. Without steel the strain state is the
        // plain concrete's under N and M.
        K.omega = 0.0;
        ZustandBeiBewehrung();
    }
    rho = static_cast<float>(100.0 * As / K.Ac);
    // Above 8 percent of Ac the section counts as overloaded.
    if (rho > 8.0f) As = 999.0f;
    // Set after the 999 test, so a non-converged run returns 888 (N exactly 0) or 0 whatever rho
    // was. rho itself keeps the computed value.
    if (!konvergiert) As = (K.N == 0.0f) ? 888.0f : 0.0f;
    // True only when the minimum survived the overrides above, not when As became 999, 888 or 0.
    K.MindestMassgebend = mindest && K.AsMin > 0.0f && As == K.AsMin;
}

namespace {
// The limit state of the reinforcement w whose normal force is nu: false when even the centric limit
// state carries less. Leaves the state in K.
bool GrenzzustandBei(double w) {
    // X runs from -10 (all stretched) to 10^4 (all but centric) over v in [-1, 1 - 10^-4]; n falls with X.
    auto X = [](double v) { return v < 0.0 ? 10.0 * v : v / (1.0 - v); };
    // Evaluates the state at relative position v with reinforcement w and leaves it in K.
    auto n = [&](double v) {
        K.x = X(v) * K.d;
        K.omega = w;
        ZustandAuswerten();
        return K.n;
    };
    double lo = -1.0, hi = 1.0 - 1e-4;
    // hi is the most compressed state the range reaches. If its n is still above nu (less
    // compression) or is not a number, w cannot carry the force.
    if (!(n(hi) <= K.nu)) return false;
    // Keeps n(lo) > nu >= n(hi) and halves until the width is below 1e-15 or 100 halvings have
    // run.
    for (int i = 0; i < 100 && hi - lo > 1e-15; ++i) {
        const double mitte = 0.5 * (lo + hi);
        if (n(mitte) > K.nu)
            lo = mitte;
        else
            hi = mitte;
    }
    // The last evaluation may have been a midpoint on the lo side, so this puts the state that
    // carries nu back into K.
    n(hi);
    return true;
}
} // namespace

bool DruckBemessen() {
    // Up to just above 8 percent of the section: more is overloaded either way.
    const double wGrenze = 1.01 * 0.08 * K.fyd / K.fcd;
    // Enough means the limit state carries nu and its moment reaches mu.
    auto reicht = [](double w) { return GrenzzustandBei(w) && K.m >= K.mu; };
    // Even the bound fails: omega stays at 8.08 percent of Ac in steel, which KreisBemessen turns
    // into rho > 8 and As = 999 when the state is finite.
    if (!reicht(wGrenze)) {
        K.omega = wGrenze;
        return std::isfinite(K.n) && std::isfinite(K.m);
    }
    double lo = 0.0, hi = wGrenze;
    // Without steel the section already suffices, so the result is omega 0.
    if (reicht(0.0)) {
        hi = 0.0;
    } else {
        // Keeps reicht(hi) true and reicht(lo) false down to a width of 1e-9.
        for (int i = 0; i < 100 && hi - lo > 1e-9; ++i) {
            const double mitte = 0.5 * (lo + hi);
            if (reicht(mitte))
                hi = mitte;
            else
                lo = mitte;
        }
    }
    // The last call may have been a failing midpoint, so K is evaluated again at hi.
    GrenzzustandBei(hi);
    K.omega = hi;
    return std::isfinite(K.n) && std::isfinite(K.m);
}

namespace {
// Puts the point's x and omega into K, evaluates them, and stores n and m back; K keeps that
// point's state.
void Auswerten(Versuchspunkt& p) {
    K.x = p.x;
    K.omega = p.omega;
    ZustandAuswerten();
    p.n = K.n;
    p.m = K.m;
}
} // namespace

bool GleichgewichtSuchen() {
    std::array<Versuchspunkt, 4>& pkt = K.Pkt;
    Auswerten(pkt[1]);
    Auswerten(pkt[2]);
    Auswerten(pkt[3]);
    int schritt = 0;
    for (;;) {
        const double dn = K.nu - pkt[1].n;
        // The negated test also stops on NaN.
        if (!(std::fabs(dn) <= 1000.0)) {
            K.omega = 0.0;
            return false;
        }
        // Q1 and Q2 are where n reaches nu by linear extrapolation along the edges 1-2 and 1-3.
        // Where an edge has equal n, its Q keeps the value of an earlier step or call.
        if (pkt[2].n != pkt[1].n) {
            const double t = dn / (pkt[2].n - pkt[1].n);
            K.Q[1] = {pkt[1].x + (pkt[2].x - pkt[1].x) * t, pkt[1].omega + (pkt[2].omega - pkt[1].omega) * t};
        }
        if (pkt[3].n != pkt[1].n) {
            const double t = dn / (pkt[3].n - pkt[1].n);
            K.Q[2] = {pkt[1].x + (pkt[3].x - pkt[1].x) * t, pkt[1].omega + (pkt[3].omega - pkt[1].omega) * t};
        }
        // Same for m = mu along the same two edges, giving Q3 and Q4.
        const double dm = K.mu - pkt[1].m;
        if (!(std::fabs(dm) <= 1000.0)) {
            K.omega = 0.0;
            return false;
        }
        if (pkt[2].m != pkt[1].m) {
            const double t = dm / (pkt[2].m - pkt[1].m);
            K.Q[3] = {pkt[1].x + (pkt[2].x - pkt[1].x) * t, pkt[1].omega + (pkt[2].omega - pkt[1].omega) * t};
        }
        if (pkt[3].m != pkt[1].m) {
            const double t = dm / (pkt[3].m - pkt[1].m);
            K.Q[4] = {pkt[1].x + (pkt[3].x - pkt[1].x) * t, pkt[1].omega + (pkt[3].omega - pkt[1].omega) * t};
        }
        // Line Q1-Q2 (n = nu) meets line Q3-Q4 (m = mu).
        const double x1 = K.Q[1].x, w1 = K.Q[1].omega, x2 = K.Q[2].x, w2 = K.Q[2].omega;
        const double x3 = K.Q[3].x, w3 = K.Q[3].omega, x4 = K.Q[4].x, w4 = K.Q[4].omega;
        // Zero when the two lines are parallel; the pass then fails.
        const double den = (x2 - x1) * (w3 - w4) + (w2 - w1) * (x4 - x3);
        if (den == 0.0) {
            K.omega = 0.0;
            return false;
        }
        const double t = ((w3 - w1) * (x4 - x3) + (w3 - w4) * (x3 - x1)) / den;
        const double xn = x1 + (x2 - x1) * t;
        const double wn = w1 + (w2 - w1) * t;
        // Also a point that is no number ends the pass.
        if (!(std::fabs(xn) <= 1000.0) || !(std::fabs(wn) <= 1000.0)) {
            K.omega = 0.0;
            return false;
        }
        // The new point replaces the farthest trial point (the later one on equal distances).
        int weg = 1;
        double weitest = -1.0;
        for (int k = 1; k <= 3; ++k) {
            const double dist =
                std::sqrt((pkt[k].x - xn) * (pkt[k].x - xn) + (pkt[k].omega - wn) * (pkt[k].omega - wn));
            if (dist >= weitest) {
                weitest = dist;
                weg = k;
            }
        }
        pkt[weg].x = xn;
        pkt[weg].omega = wn;
        Auswerten(pkt[weg]);
        // Relative 0.5 percent on both, measured on the new point only. nu and mu are never 0
        // thanks to the clamps in KreisBemessen.
        if (std::fabs(K.n - K.nu) / std::fabs(K.nu) <= 0.005 &&
            std::fabs(K.m - K.mu) / std::fabs(K.mu) <= 0.005)
            return true;
        ++schritt;
        if (schritt > K.Durchgangsgrenze) return false;
    }
}

namespace {
// Concrete counts only with a compression zone (X > 0). The flags let the B and C variants compute
// one resultant; the skipped one of n and m keeps its previous value, while its concrete and steel
// parts are set to 0.
void KraefteSummieren(bool kraft, bool moment) {
    K.Nc = K.Mc = 0.0;
    if (K.X > 0.0) {
        DruckzoneGeometrie();
        if (kraft) K.Nc = DruckzoneParabel();
        if (moment) K.Mc = DruckzoneRechteck();
    }
    StahlringGeometrie();
    K.Ns = kraft ? StahlringKraft() : 0.0;
    K.Ms = moment ? StahlringKraft2() : 0.0;
    // Dividing by gamma gives the inner forces allowed under global safety; with partial factors
    // gamma is 1.
    if (kraft) K.n = (K.Nc + K.Ns) / (K.fcd * K.Ac * K.gamma);
    if (moment) K.m = (K.Mc + K.Ms) / (2.0 * K.Ac * K.r * K.fcd * K.gamma);
}
} // namespace

void ZustandAuswerten() {
    // X must be set first because DehnungenBestimmen reads it.
    K.X = K.x / K.d;
    DehnungenBestimmen();
    Sicherheitsbeiwert();
    KraefteSummieren(true, true);
}

// Three regions by X = x/d: steel at its limit strain up to lim; concrete edge at -3.5 up to X = 1
// + delta, the far edge; beyond that a rotation towards -2 everywhere. D1 is the compressed edge,
// D2 the upper and D3 the lower steel point, and D4 the far edge, set only in region 3.
void DehnungenBestimmen() {
    const double X = K.X;
    const double delta = K.delta;
    const double esu = K.epsSu;
    // lim is the X at which edge -3.5 and steel esu meet: esu 5 gives 0.412, esu 25 gives 0.123.
    // For example esu 5 and X 0.2 give D3 = 5 and D1 = 5 * 0.2 / (0.2 - 1) = -1.25.
    const double lim = 3.5 / (esu + 3.5);
    K.KreisErgD4 = 0.0;
    if (X <= lim) {
        K.KreisErgD3 = esu;
        K.KreisErgD1 = esu * X / (X - 1.0);
        K.KreisErgD2 = esu * (X - delta) / (X - 1.0);
    } else if (X <= 1.0 + delta) {
        K.KreisErgD1 = -3.5;
        K.KreisErgD2 = 3.5 * (delta - X) / X;
        K.KreisErgD3 = 3.5 * (1.0 - X) / X;
    } else {
        // At X = 1 + delta, e4 is 0 and D1 is -3.5; as X grows, e4 and D1 both tend to -2.
        const double e4 = 2.0 * (1.0 + delta - X) / (X - (3.0 / 7.0) * (1.0 + delta));
        K.KreisErgD4 = e4;
        K.KreisErgD1 = -(14.0 + 3.0 * e4) / 4.0;
        K.KreisErgD2 = e4 - (7.0 / 4.0) * (e4 + 2.0) / (1.0 + delta);
        K.KreisErgD3 = e4 - (7.0 / 4.0) * (e4 + 2.0) * delta / (1.0 + delta);
    }
}

// Without partial factors gamma falls linearly from 2.1 at steel strain 0 to 1.75 at 3 per mille;
// for example 1.5 gives 1.75 + 1.5 * 0.35 / 3 = 1.925. Compressed lowest steel gives 2.1.
void Sicherheitsbeiwert() {
    if (P.TeilsicherheitenAn != 0) {
        K.gamma = 1.0;
        return;
    }
    const double es = K.KreisErgD3;
    if (es >= 3.0)
        K.gamma = 1.75;
    else if (es < 0.0)
        K.gamma = 2.1;
    else
        K.gamma = 1.75 + (3.0 - es) * 0.35 / 3.0;
}

void DruckzoneGeometrie() {
    const double ec = K.KreisErgD1;
    const double x = K.x, r = K.r;
    // Strain -2 lies x2 above the neutral axis, since the strain at depth y is ec (1 - y/x). With
    // |ec| < 2 the cosine for alpha2 exceeds 1 and alpha2 clamps to 0, so the whole zone is
    // parabolic.
    K.x2 = -2.0 * x / ec;
    K.alphaN = WinkelAusKosinus((r - x) / r);
    K.alpha2 = WinkelAusKosinus((r - x + K.x2) / r);
    K.K2 = 0.25 * ec * ec * r * r / (x * x);
    K.K1 = 2.0 * K.K2 * (x / r - 1.0) + r * ec / x;
    K.K0 = 0.25 * ec * ec + ec - K.K1 - K.K2;
}

double DruckzoneParabel() {
    // The parabolic part between the two chords plus the constant part between the compressed edge
    // and the -2 chord.
    return K.r * K.r * K.fcd * (IntegralA(K.alphaN) - IntegralA(K.alpha2) - IntegralC(K.alpha2));
}

double DruckzoneRechteck() {
    return K.r * K.r * K.r * K.fcd * (IntegralB(K.alphaN) - IntegralB(K.alpha2) + IntegralD(K.alpha2));
}

double IntegralA(double a) {
    double s, c, s2;
    WinkelFunktionen(a, s, c, s2);
    return 2.0 * (K.K1 * s * s * s / 3.0 + K.K0 * (a / 2.0 - s2 / 4.0) +
                  K.K2 * (a / 8.0 - c * c * c * s / 4.0 + s2 / 16.0));
}

double IntegralB(double a) {
    double s, c, s2;
    WinkelFunktionen(a, s, c, s2);
    return -2.0 * (K.K0 * s * s * s / 3.0 + (K.K1 / 4.0) * (a / 2.0 - c * c * c * s + s2 / 4.0) +
                   (K.K2 / 5.0) * (s - c * c * c * c * s - s * s * s / 3.0));
}

double IntegralC(double a) {
    double s, c, s2;
    WinkelFunktionen(a, s, c, s2);
    return a - s2 / 2.0;
}

double IntegralD(double a) {
    double s, c, s2;
    WinkelFunktionen(a, s, c, s2);
    return (2.0 / 3.0) * s * s * s;
}

void WinkelFunktionen(double a, double& s, double& c, double& s2) {
    s = std::sin(a);
    c = std::cos(a);
    s2 = std::sin(2.0 * a);
}

// c = -0.5 gives atan(sqrt(0.75) / 0.5) = pi/3, mirrored to pi - pi/3 = 2pi/3. The endpoints
// return the single-precision constants.
double WinkelAusKosinus(double c) {
    if (c >= 1.0) return 0.0;
    if (c <= -1.0) return kPi;
    if (c == 0.0) return kPiHalbe;
    const double w = std::atan(std::sqrt(1.0 - c * c) / std::fabs(c));
    return c < 0.0 ? kPi - w : w;
}

namespace {
// eps_c / x, the strain gradient of the state with its sign; at a compressed-edge strain of exactly 0 (or
// a neutral axis exactly at the edge) it comes from the two steel strains instead.
double Neigung() {
    const double ec = K.KreisErgD1;
    if (ec != 0.0 && K.x != 0.0) return ec / K.x;
    const double dist = K.d - K.delta * K.d; // depth between the two steel points
    return dist != 0.0 ? -(K.KreisErgD3 - K.KreisErgD2) / dist : 0.0;
}
} // namespace

// xY is the distance from the neutral axis at which the steel strain reaches epsYd. alphaA and
// alphaB are the ring angles, from the compressed side, where it reaches -epsYd and +epsYd;
// outside them the steel is at fyd, and between them it is elastic.
void StahlringGeometrie() {
    const double ec = K.KreisErgD1;
    const double x = K.x, r = K.r, rs = K.rs;
    if (ec != 0.0 && x != 0.0) {
        K.xY = -x * K.epsYd / ec;
    } else {
        const double q = Neigung();
        if (q == 0.0) {
            // No strain anywhere: the whole ring elastic (and without force).
            K.xY = 0.0;
            K.alphaA = 0.0;
            K.alphaB = kPi;
            return;
        }
        K.xY = -K.epsYd / q;
    }
    K.alphaA = WinkelAusKosinus((r - x + K.xY) / rs);
    K.alphaB = WinkelAusKosinus((r - x - K.xY) / rs);
}

// Plastic compression on 0..alphaA, plastic tension on alphaB..pi, and the elastic arc between. A
// ring yielding wholly in tension gives omega pi r^2 fcd, that is n = omega at gamma 1.
double StahlringKraft() {
    return K.r * K.r * K.fcd *
           (StahlTermA(K.alphaA, -1.0) - StahlTermA(0.0, -1.0) + StahlTermA(kPi, 1.0) -
            StahlTermA(K.alphaB, 1.0) + StahlTermC(K.alphaB) - StahlTermC(K.alphaA));
}

double StahlringKraft2() {
    return K.r * K.r * K.r * K.fcd *
           (StahlTermB(K.alphaA, -1.0) - StahlTermB(0.0, -1.0) + StahlTermB(kPi, 1.0) -
            StahlTermB(K.alphaB, 1.0) + StahlTermD(K.alphaB) - StahlTermD(K.alphaA));
}

double StahlTermA(double a, double s) {
    return s * K.omega * a;
}

double StahlTermB(double a, double s) {
    return -s * K.omega * (K.rs / K.r) * std::sin(a);
}

double StahlTermC(double a) {
    const double q = Neigung();
    // 21 / fyd turns a strain in per mille into stress over fyd. The bracket integrates the strain
    // q (x - depth) along the arc.
    return (kStahlModul / 10000.0 / K.fyd) * q * K.omega * ((K.x - K.r) * a + K.rs * std::sin(a));
}

double StahlTermD(double a) {
    const double q = Neigung();
    return -(kStahlModul / 10000.0 / K.fyd) * (K.rs / K.r) * q * K.omega *
           (K.rs * (a / 2.0 + std::sin(2.0 * a) / 4.0) + (K.x - K.r) * std::sin(a));
}

// Example: em 1, k 4 and r 40 give D1 -1, D4 3 and x = 80 / 4 = 20 cm, where the strain crosses 0.
// k = 0 puts x at -10^6, so no compression zone is counted.
void NulllinieBestimmen(double em, double k) {
    K.KreisErgD1 = em - k / 2.0;
    K.KreisErgD4 = em + k / 2.0;
    K.KreisErgD2 = em - K.rs * k / (2.0 * K.r);
    K.KreisErgD3 = em + K.rs * k / (2.0 * K.r);
    K.x = (k != 0.0) ? -2.0 * K.r * K.KreisErgD1 / k : -1000000.0;
    K.X = K.x / K.d;
}

void ZustandAuswertenB() {
    Sicherheitsbeiwert();
    KraefteSummieren(false, true);
}

void ZustandAuswertenC() {
    Sicherheitsbeiwert();
    KraefteSummieren(true, false);
}

namespace {
// m at curvature k, once em has been chosen so that n = nu.
double MomentBei(double k) {
    const double em = SekantenVerfahren(k);
    NulllinieBestimmen(em, k);
    ZustandAuswertenB();
    return K.m;
}
double KraftBei(double em, double k) {
    NulllinieBestimmen(em, k);
    ZustandAuswertenC();
    return K.n;
}
} // namespace

// Regula falsi on k between 1e-9 and 2.5 for m = mu; each trial runs a full search on em.
void ZustandBeiBewehrung() {
    double ka = 0.000000001;
    double ma = MomentBei(ka);
    double kb = 2.5;
    double mb = MomentBei(kb);
    // Equal moments would divide by zero below.
    if (mb == ma) mb = 1.01 * ma;
    // The last state whose moment is a number: a moment the reinforcement cannot reach drives the
    // curvature beyond every bound, and that state is kept instead.
    Kreiszustand letzter = K;
    for (int schritt = 0;; ++schritt) {
        if (schritt >= kGrenzeKruemmung || mb == ma) {
            ++K.Abbrueche;
            return;
        }
        const double k = ka + (K.mu - ma) / (mb - ma) * (kb - ka);
        const double m = std::isfinite(k) ? MomentBei(k) : k;
        if (!std::isfinite(m) || !std::isfinite(K.KreisErgD1)) {
            // Restoring letzter would also roll back the abort counter, so it is carried over and
            // raised.
            const int32_t abbrueche = K.Abbrueche;
            K = letzter;
            K.Abbrueche = abbrueche + 1;
            return;
        }
        // Absolute tolerance of 0.0001 on m.
        if (std::fabs(m - K.mu) < 0.0001) return;
        letzter = K;
        if (m >= K.mu) {
            kb = k;
            mb = m;
        } else {
            ka = k;
            ma = m;
        }
    }
}

// Two strategies by nu: below -0.00005 (compression, including the -0.0001 of N = 0) a bracketing
// regula falsi; otherwise a step-down from em = epsSu.
double SekantenVerfahren(double k) {
    const double nu = K.nu;
    if (nu < -0.00005) {
        // n grows with em: em_a (stretched) lies above the root, em_b (compressed) below it. A new
        // point replaces the end on its own side, so the root stays between the two; an end kept twice
        // in a row counts half (else a curved n, as of concrete without steel, creeps up from one side).
        double ema = 2.0, emb = -3.0;
        double na = KraftBei(ema, k);
        double nb = KraftBei(emb, k);
        double em = ema;
        int seite = 0;
        for (int schritt = 0;; ++schritt) {
            if (schritt >= kGrenzeRegulaFalsi || nb == na) {
                ++K.Abbrueche;
                return em;
            }
            em = ema + (nu - na) / (nb - na) * (emb - ema);
            const double n = KraftBei(em, k);
            // Relative tolerance of 1e-4 on n. A NaN n fails this test and is caught next.
            if (std::fabs(n - nu) / std::fabs(nu) < 0.0001) return em;
            if (!std::isfinite(n)) {
                ++K.Abbrueche;
                return em;
            }
            if (n >= nu) {
                ema = em;
                na = n;
                if (seite == 1) nb = nu + (nb - nu) / 2.0;
                seite = 1;
            } else {
                emb = em;
                nb = n;
                if (seite == -1) na = nu + (na - nu) / 2.0;
                seite = -1;
            }
        }
    }
    // n grows with em: the loop steps down by 1 while n > nu, and on n <= nu it steps back up and
    // divides the step by 10. It returns the first em with n <= nu once the step is 0.0001, so em
    // lies within 0.0001 below the crossing.
    double em = K.epsSu;
    double schrittweite = 1.0;
    for (int auswertungen = 0;; ++auswertungen) {
        if (auswertungen >= kGrenzeAbstieg) {
            ++K.Abbrueche;
            return em;
        }
        const double n = KraftBei(em, k);
        if (n > nu) {
            em -= schrittweite;
        } else {
            if (schrittweite < 0.001) return em;
            em += schrittweite;
            schrittweite /= 10.0;
        }
    }
}

} // namespace zorm0
