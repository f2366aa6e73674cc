#pragma once
// An excavation wall as the slip-circle model builds it from its input (the wall a body of c 999 and
// phi 45 down to its foot, soil layers below the ground, anchors and struts, one surface load behind the
// wall, no ground water), and the safety of a circle through the earth-side foot summed here by slices of
// 1 cm on the true circle, independently of the program's routines (Sicherheit).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "frame/project_data.h"
#include "slip_model_fixture.h"
#include "slipcircle/model.h"
#include "slipcircle/state.h"

namespace fussfix {

struct Schicht {
    double dicke, gamma, phi, c; // m, kN/m3, degrees, kN/m2
};
// An anchor (length > 0) or a strut (length 0) at the excavation face: level, length, inclination below
// the horizontal (degrees), force along it (kN/m).
struct Anker {
    double z, laenge, neigung, kraft;
};

struct Baugrube {
    double d = 0.3, gamWand = 25;   // wall thickness (m), unit weight of the wall body (kN/m3)
    double zA = 6, zF = 9;          // excavation level, wall foot
    std::vector<Schicht> schichten; // from the wall head down
    std::vector<Anker> anker;       // anchors and struts
    double q = 0, qa = 0, qe = 99;  // surface load behind the wall (kN/m2) from qa to qe
    double dauer = 0;               // its permanent share (%)
    static constexpr double phiWand = 45, cWand = 999;

    // The model of load case 1 on stage 1, as the slip-circle stage sets it up before its search.
    void Modell() const {
        slipfix::Neu();
        auto& d = Zormg::D();
        auto& s = Zormg::Z();
        const int m = static_cast<int>(schichten.size());
        d.GlAnzErd = static_cast<int16_t>(m);
        for (auto* v : {&d.GlSchichtDicke, &d.GlSchichtPhi, &d.GlSchichtC, &d.GlSchichtGamma,
                        &d.GlSchichtGammaAuftrieb})
            v->assign(static_cast<std::size_t>(m) + 1, 0.0f);
        for (int k = 1; k <= m; ++k) {
            const Schicht& sk = schichten[static_cast<std::size_t>(k - 1)];
            d.GlSchichtDicke[k] = static_cast<float>(sk.dicke);
            d.GlSchichtPhi[k] = static_cast<float>(sk.phi);
            d.GlSchichtC[k] = static_cast<float>(sk.c);
            d.GlSchichtGamma[k] = static_cast<float>(sk.gamma);
            d.GlSchichtGammaAuftrieb[k] = static_cast<float>(sk.gamma - 10);
        }
        d.GlAnzAush = 1;
        d.GlAushub[1].zAush = static_cast<float>(zA);
        d.GlAushub[1].ZWasserLuft = 99;
        d.GlZWasserErd[1] = 99;
        d.GkAushub = 1;
        d.Lastfall = 1;
        d.GlAnzLF = 1;
        d.FestPunkt = 99;
        d.GkFussZ = static_cast<float>(zF);
        d.GkDWand = static_cast<float>(Dicke());
        d.GkGamWand = static_cast<float>(gamWand);
        d.GkGamWandAuftrieb = 15;
        d.GkPhiWand = static_cast<float>(phiWand);
        d.GkCWand = static_cast<float>(cWand);
        if (q != 0) {
            d.GlAnzLastErd[1] = 1;
            d.GlErdLastPv(1, 1) = static_cast<float>(q);
            d.GlErdLastXA(1, 1) = static_cast<float>(qa);
            d.GlErdLastXE(1, 1) = static_cast<float>(qe);
            d.GlErdLastZ(1, 1) = 0;
            d.GlErdLastDauer(1, 1) = static_cast<float>(dauer);
        }
        d.AnzGkAnker = static_cast<int16_t>(anker.size());
        for (std::size_t j = 1; j <= anker.size(); ++j) {
            const Anker& a = anker[j - 1];
            s.GkAnkerX[j] = -static_cast<float>(Dicke());
            s.GkAnkerZ[j] = static_cast<float>(a.z);
            s.GkAnkerLaenge[j] = static_cast<float>(a.laenge);
            s.GkAnkerNeigung[j] = static_cast<float>(a.neigung);
            s.GkAnkerKraft[j] = static_cast<float>(a.kraft);
        }
        Zormg::SystemAufbauen();
        // The driver's second start field around the excavation level.
        d.ZweitFeld = true;
        d.ZweitFeldZAnfang = static_cast<float>(zA - 1);
        d.ZweitFeldZEnde = static_cast<float>(zA + 4);
    }
    // The wall as the model has it: at least 0.01 m thick.
    double Dicke() const { return std::max(d, 0.01); }

    // ------------------------------------------------------------------ the section by hand
    double Gelaende(double x) const { return x < -Dicke() ? zA : 0.0; }
    bool ImWand(double x, double z) const { return x >= -Dicke() && x <= 0 && z < zF; }
    std::size_t SchichtBei(double z) const {
        std::size_t i = 0;
        double oben = 0;
        while (i + 1 < schichten.size() && z >= oben + schichten[i].dicke) {
            oben += schichten[i].dicke;
            ++i;
        }
        return i;
    }
    // Weight of the column from z1 down to z2 at x (kN/m2): the wall body above the foot between the
    // wall's faces, the soil layers elsewhere.
    double Saeule(double x, double z1, double z2) const {
        double g = 0;
        if (x >= -Dicke() && x <= 0 && z1 < zF) {
            g += gamWand * (std::min(z2, zF) - z1);
            z1 = std::min(z2, zF);
        }
        double oben = 0;
        for (const Schicht& s : schichten) {
            const double unten = oben + s.dicke;
            const double a = std::max(z1, oben), e = std::min(z2, unten);
            if (e > a) g += s.gamma * (e - a);
            oben = unten;
        }
        return g;
    }

    // The slip line: the arc from -30 to 85 degrees (from the downward vertical) with its tangents beyond
    // both ends; z and the base angle a at x.
    static void Gleitlinie(double x, double xM, double zM, double R, double& z, double& a) {
        constexpr double g = std::numbers::pi / 180;
        const double aL = -30 * g, aE = 85 * g;
        const double xL = xM + R * std::sin(aL), xE = xM + R * std::sin(aE);
        if (x < xL) {
            a = aL;
            z = zM + R * std::cos(aL) + (xL - x) * std::tan(aL);
        } else if (x > xE) {
            a = aE;
            z = zM + R * std::cos(aE) - (x - xE) * std::tan(aE);
        } else {
            a = std::asin((x - xM) / R);
            z = zM + R * std::cos(a);
        }
    }

    // Safety of the circle through the foot (0, zF) with the centre (xM, zM) after DIN 4084 by slices of
    // 1 cm: N = (V - l c sin a / eta) / (cos a + tan phi sin a / eta), T = N tan phi + l c, every base at
    // R from the centre (its tangents too, to the order of the slice), so
    //   eta = (R sum T + R sum T_A / eta) / (sum V (x - xM) + M_A),
    // iterated to 1E-7. The base takes the values of what it lies in: the wall body above the foot level
    // between the wall's faces, otherwise the soil layer at its depth. The variable share of the surface
    // load acts only on slices that begin right of the vertical tangent to the friction circle. A strut
    // below the centre holds with -F (z - zM); an anchor counts where it leaves the body (its moment only
    // where it resists, the friction of its normal component on the slip line, both reduced beyond 90
    // degrees to the slip line). Slices of b (1 cm unless given). 0 for a circle without a body or with no
    // positive moments.
    double Sicherheit(double xM, double zM, double b = 0.01) const {
        constexpr double g = std::numbers::pi / 180;
        const double R = std::hypot(xM, zM - zF);
        struct Lamelle {
            double x, b, sa, ca, V, tphi, c;
        };
        std::vector<Lamelle> lam;
        for (double x = -99 + b / 2; x < 99; x += b) {
            double z = 0, a = 0;
            Gleitlinie(x, xM, zM, R, z, a);
            const double oben = Gelaende(x);
            if (z <= oben) continue;
            double phi = 0, c = 0;
            if (ImWand(x, z)) {
                phi = phiWand;
                c = cWand;
            } else {
                phi = schichten[SchichtBei(z)].phi;
                c = schichten[SchichtBei(z)].c;
            }
            double V = Saeule(x, oben, z) * b;
            if (q != 0 && oben == 0.0) {
                const double teil = std::max(0.0, std::min(x + b / 2, qe) - std::max(x - b / 2, qa));
                const bool links = xM + R * std::sin(phi * g) > x - b / 2;
                V += q * teil * (links ? dauer / 100 : 1.0);
            }
            lam.push_back({x, b, std::sin(a), std::cos(a), V, std::tan(phi * g), c});
        }
        if (lam.empty()) return 0;
        double MA = 0, TA = 0;
        for (const Anker& an : anker) {
            if (an.laenge < 0.01) {
                const double M = -std::max(an.kraft, 0.0) * (an.z - zM);
                if (M < 0) MA += M;
                continue;
            }
            const double x0 = -Dicke(), z0 = an.z, cx = std::cos(an.neigung * g),
                         cz = std::sin(an.neigung * g);
            // Where the anchor leaves the body: from its end back towards its head, the first point on or
            // above the slip line right of the wall.
            auto unter = [&](double t) {
                double zs = 0, a = 0;
                Gleitlinie(x0 + t * cx, xM, zM, R, zs, a);
                return z0 + t * cz > zs;
            };
            if (!unter(an.laenge)) continue; // the whole anchor in the body
            double lo = -1;
            constexpr int n = 20000;
            for (int k = 1; k <= n; ++k) {
                const double t = an.laenge * (1.0 - static_cast<double>(k) / n);
                if (x0 + t * cx <= 0) break;
                if (!unter(t)) {
                    lo = t;
                    break;
                }
            }
            if (lo < 0) continue;
            double hi = lo + an.laenge / n; // above the slip line at lo, below at hi
            for (int i = 0; i < 60; ++i) {
                const double m = (lo + hi) / 2;
                (unter(m) ? hi : lo) = m;
            }
            const double xS = x0 + lo * cx, zS = z0 + lo * cz;
            double zs = 0, a = 0;
            Gleitlinie(xS, xM, zM, R, zs, a);
            const double winkel = an.neigung + a / g;
            const double r = winkel <= 90 ? 1.0 : std::max(0.0, 1.0 - (winkel - 90) / 15);
            const double fv = an.kraft * std::sin(an.neigung * g), fh = an.kraft * std::cos(an.neigung * g);
            const double M = fv * (xS - xM) - fh * (zS - zM);
            if (M < 0) MA += M * r;
            const double phiS = ImWand(xS, zS) ? phiWand : schichten[SchichtBei(zS)].phi;
            TA += (std::sin(a) * fh + std::cos(a) * fv) * std::tan(phiS * g) * r;
        }
        double eta = 1.4;
        for (int it = 0; it < 1000; ++it) {
            double ME = MA, MR = TA * R / eta;
            for (const Lamelle& l : lam) {
                const double lb = l.b / l.ca;
                const double N = (l.V - lb * l.c * l.sa / eta) / (l.ca + l.tphi * l.sa / eta);
                ME += l.V * (l.x - xM);
                MR += (N * l.tphi + lb * l.c) * R;
            }
            if (ME <= 0 || MR <= 0) return 0;
            const double neu = MR / ME;
            if (std::fabs(neu - eta) < 1e-7) return neu;
            eta = 0.5 * (eta + neu);
        }
        return eta;
    }

    // The least safety over the centres of a grid of step 'schritt' on x0..x1, z0..z1, and its centre.
    std::array<double, 3> Scan(double x0, double x1, double z0, double z1, double schritt,
                               double b = 0.01) const {
        std::array<double, 3> best{1e9, 0, 0};
        const int nx = static_cast<int>(std::lround((x1 - x0) / schritt));
        const int nz = static_cast<int>(std::lround((z1 - z0) / schritt));
        for (int i = 0; i <= nx; ++i)
            for (int k = 0; k <= nz; ++k) {
                const double x = x0 + i * schritt, z = z0 + k * schritt;
                const double e = Sicherheit(x, z, b);
                if (e > 0 && e < best[0]) best = {e, x, z};
            }
        return best;
    }
};

} // namespace fussfix
