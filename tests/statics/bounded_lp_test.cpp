// The small linear programme with bounded variables: hand-worked cases, and tiny random ones against every
// vertex of their region (all choices of as many active rows or bounds as there are variables).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "statics/bounded_lp.h"

namespace {

using zormc::BeschraenktesProgramm;
using zormc::kUnendlich;
using zormc::Maximieren;
using Art = zormc::Programmloesung::Art;

struct Fall {
    const char* name;
    BeschraenktesProgramm p;
    Art art;
    double wert;
    std::vector<double> x; // empty: not unique
};

std::vector<Fall> HandFaelle() {
    std::vector<Fall> faelle = {
        // max 3x + 2y, x + y <= 4, x + 3y <= 6, 0 <= x <= 3, y >= 0: the vertex x = 3 (its bound), y = 1 lies
        // on both rows too (degenerate); 9 + 2 = 11. The vertices (0, 2): 4, (3, 0): 9.
        {"a bound and two rows meet",
         {{3, 2}, {{1, 1}, {1, 3}}, {4, 6}, {0, 0}, {3, kUnendlich}},
         Art::Optimal,
         11.0,
         {3, 1}},
        // min x + y with x + 2y >= 2 and 3x + y >= 3 (x = 0 breaks both: a first phase): the rows meet at
        // x = 4/5, y = 3/5, x + y = 7/5; the other vertices (0, 3): 3 and (2, 0): 2.
        {"a first phase",
         {{-1, -1}, {{-1, -2}, {-3, -1}}, {-2, -3}, {0, 0}, {10, 10}},
         Art::Optimal,
         -1.4,
         {0.8, 0.6}},
        // x + y <= 1 and x >= 2: no point.
        {"no point", {{1, 1}, {{1, 1}, {-1, 0}}, {1, -2}, {0, 0}, {5, 5}}, Art::Unzulaessig, 0.0, {}},
        // Beale's example, which cycles under the largest-coefficient rule: max 3/4 x1 - 20 x2 + 1/2 x3 - 6
        // x4,
        // 1/4 x1 - 8 x2 - x3 + 9 x4 <= 0, 1/2 x1 - 12 x2 - 1/2 x3 + 3 x4 <= 0, x3 <= 1: the optimum 5/4 at
        // x1 = 1, x3 = 1 (the second row holds x1 to x3 without x2; a unit of x2 lets x1 grow by 24, worth
        // 18,
        // and costs 20).
        {"Beale's degenerate example",
         {{0.75, -20, 0.5, -6}, {{0.25, -8, -1, 9}, {0.5, -12, -0.5, 3}, {0, 0, 1, 0}}, {0, 0, 1}, {}, {}},
         Art::Optimal,
         1.25,
         {1, 0, 1, 0}},
        // bounds away from 0 and a row: max x - y, 1 <= x <= 4, -2 <= y <= 3, x + y <= 1: x = 3, y = -2, 5.
        {"bounds away from 0", {{1, -1}, {{1, 1}}, {1}, {1, -2}, {4, 3}}, Art::Optimal, 5.0, {3, -2}},
        // max x without an upper bound.
        {"unbounded", {{1, 0}, {{0, 1}}, {1}, {}, {}}, Art::Unbeschraenkt, 0.0, {}},
        // shares of 160 pieces in 0..1: max sum x with sum x <= 100.5 and x1 - x2 <= -0.5 (x2 at least half
        // more than x1): 100.5.
        {"many bounded variables", {}, Art::Optimal, 100.5, {}},
    };
    for (Fall& f : faelle) {
        if (f.p.c.empty()) {
            f.p.c.assign(160, 1.0);
            f.p.A = {std::vector<double>(160, 1.0), std::vector<double>(160, 0.0)};
            f.p.A[1][0] = 1.0;
            f.p.A[1][1] = -1.0;
            f.p.b = {100.5, -0.5};
            f.p.unten.assign(160, 0.0);
            f.p.oben.assign(160, 1.0);
        }
    }
    return faelle;
}

// Each case as worked by hand, and the same programme with its rows a billion times larger and a trillion
// times smaller than its objective (each row and its right-hand side times one factor, which changes neither
// the region nor the optimum): the same answer.
TEST(BeschraenktesProgramm, HandWorkedCases) {
    for (const double zeilenFaktor : {1.0, 1e9, 1e-12, 3e-11})
        for (Fall f : HandFaelle()) {
            char faktor[32];
            std::snprintf(faktor, sizeof faktor, "%g", zeilenFaktor);
            SCOPED_TRACE(std::string(f.name) + ", rows times " + faktor);
            for (std::size_t i = 0; i < f.p.A.size(); ++i) {
                for (double& v : f.p.A[i])
                    v *= zeilenFaktor;
                f.p.b[i] *= zeilenFaktor;
            }
            const auto r = Maximieren(f.p);
            ASSERT_EQ(r.art, f.art);
            if (f.art != Art::Optimal) continue;
            EXPECT_NEAR(r.wert, f.wert, 1e-9);
            for (std::size_t j = 0; j < f.x.size(); ++j)
                EXPECT_NEAR(r.x[j], f.x[j], 1e-9) << j;
            for (std::size_t i = 0; i < f.p.A.size(); ++i) {
                double s = 0.0;
                for (std::size_t j = 0; j < r.x.size(); ++j)
                    s += f.p.A[i][j] * r.x[j];
                EXPECT_LE(s, f.p.b[i] + 1e-9 * zeilenFaktor) << "row " << i;
            }
            if (f.x.empty() && !f.p.oben.empty()) {
                EXPECT_LE(r.x[0] - r.x[1], -0.5 + 1e-9);
                for (double v : r.x)
                    EXPECT_TRUE(v >= 0.0 && v <= 1.0) << v;
            }
        }
}

// The largest objective over the vertices of a tiny bounded region (every n of its rows and bounds taken as
// equations); false where no vertex meets every row and bound (the region is empty: bounded, it would have
// one).
bool Scan(const BeschraenktesProgramm& p, double& best) {
    const std::size_t n = p.c.size(), m = p.A.size();
    // the constraints as a . x = r: the rows, then x_j = unten_j and x_j = oben_j
    std::vector<std::vector<double>> a;
    std::vector<double> rs;
    for (std::size_t i = 0; i < m; ++i)
        a.push_back(p.A[i]), rs.push_back(p.b[i]);
    for (std::size_t j = 0; j < n; ++j)
        for (double g : {p.unten[j], p.oben[j]}) {
            std::vector<double> e(n, 0.0);
            e[j] = 1.0;
            a.push_back(e), rs.push_back(g);
        }
    bool gefunden = false;
    std::vector<std::size_t> wahl(n);
    const std::size_t k = a.size();
    // every n-subset of the k constraints
    std::vector<bool> maske(k, false);
    std::fill(maske.begin(), maske.begin() + static_cast<std::ptrdiff_t>(n), true);
    do {
        std::vector<std::vector<double>> M;
        std::vector<double> v;
        for (std::size_t i = 0; i < k; ++i)
            if (maske[i]) M.push_back(a[i]), v.push_back(rs[i]);
        // Gauss with partial pivoting
        bool singulaer = false;
        for (std::size_t c = 0; c < n && !singulaer; ++c) {
            std::size_t piv = c;
            for (std::size_t r = c + 1; r < n; ++r)
                if (std::fabs(M[r][c]) > std::fabs(M[piv][c])) piv = r;
            if (std::fabs(M[piv][c]) < 1e-12) {
                singulaer = true;
                break;
            }
            std::swap(M[c], M[piv]);
            std::swap(v[c], v[piv]);
            for (std::size_t r = 0; r < n; ++r) {
                if (r == c) continue;
                const double f = M[r][c] / M[c][c];
                for (std::size_t q = 0; q < n; ++q)
                    M[r][q] -= f * M[c][q];
                v[r] -= f * v[c];
            }
        }
        if (singulaer) continue;
        std::vector<double> x(n);
        for (std::size_t j = 0; j < n; ++j)
            x[j] = v[j] / M[j][j];
        bool zul = true;
        for (std::size_t j = 0; j < n; ++j)
            zul = zul && x[j] >= p.unten[j] - 1e-9 && x[j] <= p.oben[j] + 1e-9;
        for (std::size_t i = 0; i < m && zul; ++i) {
            double s = 0.0;
            for (std::size_t j = 0; j < n; ++j)
                s += p.A[i][j] * x[j];
            zul = s <= p.b[i] + 1e-9;
        }
        if (!zul) continue;
        double w = 0.0;
        for (std::size_t j = 0; j < n; ++j)
            w += p.c[j] * x[j];
        if (!gefunden || w > best) best = w;
        gefunden = true;
    } while (std::prev_permutation(maske.begin(), maske.end()));
    return gefunden;
}

// A tiny random programme of case `fall`: 2 to 4 variables in small integer bounds, 1 to 4 rows with
// coefficients in halves (whole ones where `ganze`), small integer objective and right-hand sides.
BeschraenktesProgramm Zufallsprogramm(std::mt19937& zufall, int fall, bool ganze) {
    const auto ganz = [&](int a, int b) {
        return static_cast<double>(std::uniform_int_distribution<int>(a, b)(zufall));
    };
    BeschraenktesProgramm p;
    const std::size_t n = 2 + static_cast<std::size_t>(fall % 3), m = 1 + static_cast<std::size_t>(fall % 4);
    for (std::size_t j = 0; j < n; ++j) {
        p.c.push_back(ganz(-3, 3));
        p.unten.push_back(ganz(-1, 0));
        p.oben.push_back(ganz(1, 2));
    }
    for (std::size_t i = 0; i < m; ++i) {
        std::vector<double> z;
        for (std::size_t j = 0; j < n; ++j)
            z.push_back(ganz(-3, 3) / (ganze ? 1.0 : 2.0));
        p.A.push_back(z);
        p.b.push_back(ganz(-3, 4));
    }
    return p;
}

TEST(BeschraenktesProgramm, TinyRandomProgrammesReachTheBestVertex) {
    std::mt19937 zufall(20261214);
    int optimal = 0, leer = 0;
    for (int fall = 0; fall < 600; ++fall) {
        const BeschraenktesProgramm p = Zufallsprogramm(zufall, fall, fall % 5 == 0);
        const std::size_t n = p.c.size(), m = p.A.size();
        SCOPED_TRACE(fall);
        double best = 0.0;
        const bool da = Scan(p, best);
        const auto r = Maximieren(p);
        if (!da) {
            EXPECT_EQ(r.art, Art::Unzulaessig);
            ++leer;
            continue;
        }
        ASSERT_EQ(r.art, Art::Optimal);
        ++optimal;
        EXPECT_NEAR(r.wert, best, 1e-8);
        for (std::size_t j = 0; j < n; ++j) {
            EXPECT_GE(r.x[j], p.unten[j]);
            EXPECT_LE(r.x[j], p.oben[j]);
        }
        for (std::size_t i = 0; i < m; ++i) {
            double s = 0.0;
            for (std::size_t j = 0; j < n; ++j)
                s += p.A[i][j] * r.x[j];
            EXPECT_LE(s, p.b[i] + 1e-8);
        }
    }
    // both kinds occur often enough to mean something
    EXPECT_GT(optimal, 200);
    EXPECT_GT(leer, 20);
}

// The same tiny programmes badly scaled: each row times 10^k (k from -9 to 9), each variable measured in a
// unit 10^k times its own (k from -6 to 6), the objective times 10^k (k from -6 to 6). Scaling changes
// neither the region nor the best vertex: the optimum is the scan's of the programme as drawn, times the
// objective's factor, and the point, taken back to the drawn units, meets its rows.
TEST(BeschraenktesProgramm, BadlyScaledProgrammesReachTheBestVertex) {
    std::mt19937 zufall(14122026);
    const auto ganz = [&](int a, int b) {
        return static_cast<double>(std::uniform_int_distribution<int>(a, b)(zufall));
    };
    int optimal = 0;
    for (int fall = 0; fall < 600; ++fall) {
        const BeschraenktesProgramm p = Zufallsprogramm(zufall, fall, false);
        const std::size_t n = p.c.size(), m = p.A.size();
        SCOPED_TRACE(fall);
        double best = 0.0;
        const bool da = Scan(p, best);
        BeschraenktesProgramm q = p;
        const double cf = std::pow(10.0, ganz(-6, 6));
        std::vector<double> d(n);
        for (std::size_t j = 0; j < n; ++j) {
            d[j] = std::pow(10.0, ganz(-6, 6)); // x_j = d_j y_j
            q.c[j] *= cf * d[j];
            q.unten[j] /= d[j];
            q.oben[j] /= d[j];
            for (std::size_t i = 0; i < m; ++i)
                q.A[i][j] *= d[j];
        }
        for (std::size_t i = 0; i < m; ++i) {
            const double rf = std::pow(10.0, ganz(-9, 9));
            for (double& v : q.A[i])
                v *= rf;
            q.b[i] *= rf;
        }
        const auto r = Maximieren(q);
        if (!da) {
            EXPECT_EQ(r.art, Art::Unzulaessig);
            continue;
        }
        ASSERT_EQ(r.art, Art::Optimal);
        ++optimal;
        EXPECT_NEAR(r.wert / cf, best, 1e-7 * (1.0 + std::fabs(best)));
        for (std::size_t i = 0; i < m; ++i) {
            double s = 0.0;
            for (std::size_t j = 0; j < n; ++j)
                s += p.A[i][j] * r.x[j] * d[j];
            EXPECT_LE(s, p.b[i] + 1e-7);
        }
    }
    EXPECT_GT(optimal, 200);
}

// Stopped at its bound of steps the method says so: before its first phase ends the point it reached meets no
// guarantee; after it, the point meets every row and its value is no more than the optimum.
TEST(BeschraenktesProgramm, AStopAtTheBoundOfStepsIsNoOptimum) {
    const std::vector<Fall> faelle = HandFaelle();
    const Fall& erstePhase = faelle[1];
    const Fall& beale = faelle[3];
    ASSERT_EQ(std::string(erstePhase.name), "a first phase");
    ASSERT_EQ(std::string(beale.name), "Beale's degenerate example");
    const auto a = Maximieren(erstePhase.p, 1);
    EXPECT_EQ(a.art, Art::Abgebrochen);
    EXPECT_FALSE(a.zulaessig);
    const auto b = Maximieren(beale.p, 1);
    EXPECT_EQ(b.art, Art::Abgebrochen);
    EXPECT_TRUE(b.zulaessig);
    EXPECT_LE(b.wert, beale.wert + 1e-12);
    for (std::size_t i = 0; i < beale.p.A.size(); ++i) {
        double s = 0.0;
        for (std::size_t j = 0; j < b.x.size(); ++j)
            s += beale.p.A[i][j] * b.x[j];
        EXPECT_LE(s, beale.p.b[i] + 1e-12) << "row " << i;
    }
    const auto c = Maximieren(beale.p);
    EXPECT_EQ(c.art, Art::Optimal);
    EXPECT_TRUE(c.zulaessig);
}

} // namespace
