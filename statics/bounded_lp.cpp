// The primal simplex method with bounded variables on a dense tableau.
#include "statics/bounded_lp.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zormc {

namespace {

enum class Lage { Basis, Unten, Oben };

struct Tableau {
    std::size_t m = 0, N = 0;
    std::vector<std::vector<double>> T; // B^-1 [A I (artificial)], row by row
    std::vector<double> rhs;            // B^-1 b
    std::vector<std::size_t> basis;     // the basic variable of each row
    std::vector<Lage> lage;
    std::vector<double> hi; // every variable from 0 (shifted) to hi
    std::vector<double> x;  // the current values
    int schritte = 0;

    double Wert(std::size_t j) const { return lage[j] == Lage::Oben ? hi[j] : 0.0; }

    // The basic values from the right-hand side and the variables at their bounds.
    void BasisWerte() {
        std::vector<std::size_t> oben;
        for (std::size_t j = 0; j < N; ++j)
            if (lage[j] == Lage::Oben) oben.push_back(j);
        for (std::size_t i = 0; i < m; ++i) {
            double v = rhs[i];
            for (std::size_t j : oben)
                v -= T[i][j] * hi[j];
            x[basis[i]] = v;
        }
        for (std::size_t j = 0; j < N; ++j)
            if (lage[j] != Lage::Basis) x[j] = Wert(j);
    }

    void Pivot(std::size_t r, std::size_t j) {
        const double p = T[r][j];
        for (double& v : T[r])
            v /= p;
        rhs[r] /= p;
        for (std::size_t i = 0; i < m; ++i) {
            if (i == r) continue;
            const double f = T[i][j];
            if (f == 0.0) continue;
            for (std::size_t k = 0; k < N; ++k)
                T[i][k] -= f * T[r][k];
            rhs[i] -= f * rhs[r];
        }
        basis[r] = j;
    }

    // Maximises cost . x from the current basis. Bland's rule; a reduced cost counts where it exceeds eps
    // times the size of its terms.
    Programmloesung::Art Laufen(const std::vector<double>& cost, double eps, int maxSchritte) {
        constexpr double kPivot = 1e-10;
        // Degenerate steps in a row after which Bland's rule takes over until a step moves the point.
        constexpr int kEntartetBland = 30;
        int entartet = 0;
        std::vector<double> d(N), groesse(N);
        for (;;) {
            if (schritte >= maxSchritte) return Programmloesung::Art::Abgebrochen;
            // the reduced costs, and the size of their terms: a reduced cost within rounding of them is none
            for (std::size_t j = 0; j < N; ++j)
                d[j] = cost[j], groesse[j] = std::fabs(cost[j]);
            for (std::size_t i = 0; i < m; ++i) {
                const double cb = cost[basis[i]];
                if (cb == 0.0) continue;
                const std::vector<double>& zeile = T[i];
                for (std::size_t j = 0; j < N; ++j) {
                    d[j] -= cb * zeile[j];
                    groesse[j] += std::fabs(cb * zeile[j]);
                }
            }
            const bool bland = entartet >= kEntartetBland;
            std::size_t ein = N;
            double sigma = 0.0, bestes = 0.0;
            for (std::size_t j = 0; j < N; ++j) {
                if (lage[j] == Lage::Basis || !(hi[j] > 0.0)) continue;
                const double grenze = eps * groesse[j];
                double s = 0.0;
                if (lage[j] == Lage::Unten && d[j] > grenze) s = 1.0;
                if (lage[j] == Lage::Oben && d[j] < -grenze) s = -1.0;
                if (s == 0.0 || !(std::fabs(d[j]) > bestes)) continue;
                ein = j, sigma = s, bestes = std::fabs(d[j]);
                if (bland) break;
            }
            if (ein == N) return Programmloesung::Art::Optimal;
            // The ratio test: how far the entering variable may move before a basic one reaches a bound.
            double t = kUnendlich;
            std::size_t raus = m;
            bool rausOben = false;
            for (std::size_t i = 0; i < m; ++i) {
                const double a = T[i][ein];
                if (std::fabs(a) < kPivot) continue;
                const double rate = -sigma * a; // the change of the basic variable per unit step
                const std::size_t b = basis[i];
                double grenze;
                bool oben;
                if (rate < 0.0) {
                    grenze = std::max(0.0, x[b]) / -rate;
                    oben = false;
                } else if (hi[b] < kUnendlich) {
                    grenze = std::max(0.0, hi[b] - x[b]) / rate;
                    oben = true;
                } else {
                    continue;
                }
                const double gleich = 1e-12 * (1.0 + std::fabs(t < kUnendlich ? t : grenze));
                if (raus == m || grenze < t - gleich || (grenze <= t + gleich && b < basis[raus])) {
                    t = grenze;
                    raus = i;
                    rausOben = oben;
                }
            }
            const double weg = hi[ein];
            if (raus == m && !(weg < kUnendlich)) return Programmloesung::Art::Unbeschraenkt;
            ++schritte;
            entartet = std::min(t, weg) > 0.0 ? 0 : entartet + 1;
            if (raus == m || weg < t - 1e-12 * (1.0 + t)) {
                // the entering variable reaches its other bound first
                lage[ein] = sigma > 0.0 ? Lage::Oben : Lage::Unten;
            } else {
                const std::size_t b = basis[raus];
                Pivot(raus, ein);
                lage[ein] = Lage::Basis;
                lage[b] = rausOben ? Lage::Oben : Lage::Unten;
            }
            BasisWerte();
        }
    }
};

// The power of two nearest to 1 / v (v > 0): scaling by it keeps every digit.
double Kehrwert2(double v) {
    int e = 0;
    std::frexp(v, &e);
    return std::ldexp(1.0, 1 - e);
}

} // namespace

Programmloesung Maximieren(const BeschraenktesProgramm& p, int maxSchritte) {
    Programmloesung r;
    const std::size_t n = p.c.size(), m = p.A.size();
    std::vector<double> lo(n, 0.0), up(n, kUnendlich);
    for (std::size_t j = 0; j < n; ++j) {
        if (j < p.unten.size()) lo[j] = p.unten[j];
        if (j < p.oben.size()) up[j] = p.oben[j];
    }
    for (std::size_t j = 0; j < n; ++j)
        if (up[j] < lo[j]) return r; // an empty box
    // The scaled programme: each row and each column by a power of two so that its largest coefficient lies
    // in [1, 2), the objective so that its largest one does (x_j = spalte_j y_j, row i times zeile_i).
    std::vector<std::vector<double>> A = p.A;
    std::vector<double> zeile(m, 1.0), spalte(n, 1.0);
    const auto zeilenSkalieren = [&] {
        for (std::size_t i = 0; i < m; ++i) {
            double g = 0.0;
            for (double v : A[i])
                g = std::max(g, std::fabs(v));
            if (!(g > 0.0)) continue;
            const double f = Kehrwert2(g);
            zeile[i] *= f;
            for (double& v : A[i])
                v *= f;
        }
    };
    zeilenSkalieren();
    for (std::size_t j = 0; j < n; ++j) {
        double g = 0.0;
        for (std::size_t i = 0; i < m; ++i)
            g = std::max(g, std::fabs(A[i][j]));
        // a variable in no row: its range
        if (!(g > 0.0) && up[j] < kUnendlich && up[j] > lo[j]) g = 1.0 / (up[j] - lo[j]);
        if (!(g > 0.0)) continue;
        const double f = Kehrwert2(g);
        spalte[j] = f;
        for (std::size_t i = 0; i < m; ++i)
            A[i][j] *= f;
    }
    zeilenSkalieren();
    // The rows with y = unten: their right-hand sides shifted, and those broken there get an artificial. The
    // size of each row (its right-hand side and its terms at the bounds) measures how far it may be broken.
    std::vector<double> b(m), groesse(m);
    std::size_t kuenstlich = 0;
    for (std::size_t i = 0; i < m; ++i) {
        b[i] = p.b[i] * zeile[i];
        groesse[i] = std::fabs(b[i]);
        for (std::size_t j = 0; j < n; ++j) {
            if (A[i][j] == 0.0) continue;
            b[i] -= A[i][j] * (lo[j] / spalte[j]);
            groesse[i] += std::fabs(A[i][j]) *
                          std::max(std::fabs(lo[j]), up[j] < kUnendlich ? std::fabs(up[j]) : 0.0) / spalte[j];
        }
        if (b[i] < 0.0) ++kuenstlich;
    }
    Tableau t;
    t.m = m;
    t.N = n + m + kuenstlich;
    t.T.assign(m, std::vector<double>(t.N, 0.0));
    t.rhs.assign(m, 0.0);
    t.basis.assign(m, 0);
    t.lage.assign(t.N, Lage::Unten);
    t.hi.assign(t.N, kUnendlich);
    t.x.assign(t.N, 0.0);
    for (std::size_t j = 0; j < n; ++j)
        t.hi[j] = (up[j] - lo[j]) / spalte[j];
    std::vector<double> phase1(t.N, 0.0);
    std::vector<std::size_t> zeileVon(t.N, m);
    std::size_t a = n + m;
    for (std::size_t i = 0; i < m; ++i) {
        const double s = b[i] < 0.0 ? -1.0 : 1.0;
        for (std::size_t j = 0; j < n; ++j)
            t.T[i][j] = s * A[i][j];
        t.T[i][n + i] = s;
        t.rhs[i] = s * b[i];
        if (b[i] < 0.0) {
            t.T[i][a] = 1.0;
            t.basis[i] = a;
            phase1[a] = -1.0;
            zeileVon[a] = i;
            ++a;
        } else {
            t.basis[i] = n + i;
        }
        t.lage[t.basis[i]] = Lage::Basis;
    }
    t.BasisWerte();
    const auto ende = [&](Programmloesung::Art art, bool zulaessig) {
        r.art = art;
        r.zulaessig = zulaessig;
        r.schritte = t.schritte;
        r.x.assign(n, 0.0);
        r.wert = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            r.x[j] = t.lage[j] == Lage::Oben ? up[j] : std::clamp(lo[j] + spalte[j] * t.x[j], lo[j], up[j]);
            r.wert += p.c[j] * r.x[j];
        }
        return r;
    };
    if (kuenstlich > 0) {
        const Programmloesung::Art art = t.Laufen(phase1, 1e-9, maxSchritte);
        if (art == Programmloesung::Art::Abgebrochen) return ende(art, false);
        for (std::size_t k = n + m; k < t.N; ++k) {
            if (t.x[k] > 1e-9 * (1.0 + groesse[zeileVon[k]])) {
                r.art = Programmloesung::Art::Unzulaessig;
                r.schritte = t.schritte;
                return r;
            }
        }
        // the artificials stay at 0 from here on
        for (std::size_t k = n + m; k < t.N; ++k)
            t.hi[k] = 0.0;
        t.BasisWerte();
    }
    std::vector<double> cost(t.N, 0.0);
    for (std::size_t j = 0; j < n; ++j)
        cost[j] = p.c[j] * spalte[j];
    return ende(t.Laufen(cost, 1e-9, maxSchritte), true);
}

} // namespace zormc
