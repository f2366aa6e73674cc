#pragma once
// An own beam for the tests: the wall as a Bernoulli beam solved by the stiffness method in double precision,
// apart from the program's transfer-matrix solver. Cubic (Hermite) elements between the nodes; in each
// element a load and a bedding modulus, both linear between its ends and integrated exactly (five-point Gauss
// rule); at a node a spring, a force and a prescribed deflection; the head and the foot held in w and/or phi,
// or free. Units and signs are the program's: z downward (m), w mm, phi mm/m, M kNm/m, Q kN/m, EI MNm2/m,
// load p kN/m2 (positive in the direction of +w), modulus MN/m3, springs MN/m2; dw/dz = phi,
// dphi/dz = -M / EI, dM/dz = Q, dQ/dz = -p + modulus w.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace zortest {

struct EigenerBalken {
    struct Knoten {
        double z = 0.0;
        double feder = 0.0;       // spring (MN/m2)
        double kraft = 0.0;       // force at the node (kN/m, in +w)
        std::optional<double> w;  // prescribed deflection (mm)
        static Knoten Bei(double z) {
            Knoten k;
            k.z = z;
            return k;
        }
    };
    struct Feld { // from node i to node i + 1
        double EI = 0.0;
        double p1 = 0.0, p2 = 0.0; // load at the top and at the bottom (kN/m2)
        double c1 = 0.0, c2 = 0.0; // bedding modulus at the top and at the bottom (MN/m3)
    };
    std::vector<Knoten> knoten;
    std::vector<Feld> felder; // knoten.size() - 1
    bool kopfW = false, kopfPhi = false, fussW = false, fussPhi = false;

    // Results at each node: w, phi; M and Q just above (oben) and just below (unten) it (0 above the head
    // and below the foot); the jump of Q across it, which is the force a support or spring takes there
    // (positive when it pushes against +w, as the report's "H-Kraft").
    std::vector<double> w, phi, Moben, Munten, Qoben, Qunten;
    double Sprung(std::size_t i) const { return Qunten[i] - Qoben[i]; }

    // Splits every element longer than h into equal parts (load and modulus interpolated).
    void Verfeinern(double h) {
        std::vector<Knoten> k{knoten.front()};
        std::vector<Feld> f;
        for (std::size_t e = 0; e < felder.size(); ++e) {
            const double za = knoten[e].z, L = knoten[e + 1].z - za;
            const int n = std::max(1, static_cast<int>(std::ceil(L / h - 1e-9)));
            const Feld& g = felder[e];
            for (int j = 0; j < n; ++j) {
                const double a = static_cast<double>(j) / n, b = static_cast<double>(j + 1) / n;
                f.push_back({g.EI, g.p1 + a * (g.p2 - g.p1), g.p1 + b * (g.p2 - g.p1), g.c1 + a * (g.c2 - g.c1),
                             g.c1 + b * (g.c2 - g.c1)});
                k.push_back(j + 1 == n ? knoten[e + 1] : Knoten::Bei(za + b * L));
            }
        }
        knoten.swap(k);
        felder.swap(f);
    }

    void Loesen() {
        const std::size_t n = knoten.size(), m = 2 * n;
        std::vector<std::vector<double>> K(m, std::vector<double>(m, 0.0));
        std::vector<double> f(m, 0.0);
        std::vector<std::array<std::array<double, 4>, 4>> Ke(felder.size());
        std::vector<std::array<double, 4>> fe(felder.size());
        for (std::size_t e = 0; e < felder.size(); ++e) {
            Element(e, Ke[e], fe[e]);
            for (std::size_t i = 0; i < 4; ++i) {
                f[2 * e + i] += fe[e][i];
                for (std::size_t j = 0; j < 4; ++j)
                    K[2 * e + i][2 * e + j] += Ke[e][i][j];
            }
        }
        std::vector<std::optional<double>> fest(m);
        for (std::size_t i = 0; i < n; ++i) {
            K[2 * i][2 * i] += knoten[i].feder;
            f[2 * i] += knoten[i].kraft;
            fest[2 * i] = knoten[i].w;
        }
        if (kopfW) fest[0] = 0.0;
        if (kopfPhi) fest[1] = 0.0;
        if (fussW) fest[m - 2] = 0.0;
        if (fussPhi) fest[m - 1] = 0.0;
        // Prescribed values go to the right-hand side; their rows say u = value.
        for (std::size_t d = 0; d < m; ++d) {
            if (!fest[d]) continue;
            for (std::size_t r = 0; r < m; ++r)
                if (!fest[r]) f[r] -= K[r][d] * *fest[d];
            for (std::size_t j = 0; j < m; ++j)
                K[d][j] = K[j][d] = 0.0;
            K[d][d] = 1.0;
            f[d] = *fest[d];
        }
        // Gauss elimination with row pivoting.
        std::vector<double> u = f;
        for (std::size_t c = 0; c < m; ++c) {
            std::size_t p = c;
            for (std::size_t r = c + 1; r < m; ++r)
                if (std::fabs(K[r][c]) > std::fabs(K[p][c])) p = r;
            std::swap(K[c], K[p]);
            std::swap(u[c], u[p]);
            for (std::size_t r = c + 1; r < m; ++r) {
                const double q = K[r][c] / K[c][c];
                if (q == 0.0) continue;
                for (std::size_t j = c; j < m; ++j)
                    K[r][j] -= q * K[c][j];
                u[r] -= q * u[c];
            }
        }
        for (std::size_t c = m; c-- > 0;) {
            for (std::size_t j = c + 1; j < m; ++j)
                u[c] -= K[c][j] * u[j];
            u[c] /= K[c][c];
        }
        w.assign(n, 0.0);
        phi.assign(n, 0.0);
        Moben.assign(n, 0.0);
        Munten.assign(n, 0.0);
        Qoben.assign(n, 0.0);
        Qunten.assign(n, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            w[i] = u[2 * i];
            phi[i] = u[2 * i + 1];
        }
        // End forces of an element, F = Ke u - fe: EI w''' and -EI w'' at its top, -EI w''' and EI w'' at its
        // bottom, so with M = -EI w'' and Q = -EI w''': M(top) = F2, Q(top) = -F1, M(bottom) = -F4,
        // Q(bottom) = F3.
        for (std::size_t e = 0; e < felder.size(); ++e) {
            std::array<double, 4> F{};
            for (std::size_t i = 0; i < 4; ++i) {
                F[i] = -fe[e][i];
                for (std::size_t j = 0; j < 4; ++j)
                    F[i] += Ke[e][i][j] * u[2 * e + j];
            }
            Munten[e] = F[1];
            Qunten[e] = -F[0];
            Moben[e + 1] = -F[3];
            Qoben[e + 1] = F[2];
        }
    }

private:
    // Stiffness (bending and bedding) and load vector of element e, dofs (w, phi) at its top and bottom.
    void Element(std::size_t e, std::array<std::array<double, 4>, 4>& Ke, std::array<double, 4>& fe) const {
        const Feld& g = felder[e];
        const double L = knoten[e + 1].z - knoten[e].z, s = g.EI / (L * L * L);
        const double k[4][4] = {{12, 6 * L, -12, 6 * L},
                                {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                                {-12, -6 * L, 12, -6 * L},
                                {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = 0; j < 4; ++j)
                Ke[i][j] = s * k[i][j];
        fe = {};
        // Five-point Gauss rule on [0, 1]: exact for the products of the cubic shapes with linear functions.
        static constexpr double xi[5] = {0.046910077030668, 0.230765344947158, 0.5, 0.769234655052842,
                                         0.953089922969332};
        static constexpr double gw[5] = {0.118463442528095, 0.239314335249683, 0.284444444444444,
                                         0.239314335249683, 0.118463442528095};
        for (int q = 0; q < 5; ++q) {
            const double x = xi[q];
            const double N[4] = {1 - 3 * x * x + 2 * x * x * x, L * (x - 2 * x * x + x * x * x),
                                 3 * x * x - 2 * x * x * x, L * (x * x * x - x * x)};
            const double p = g.p1 + x * (g.p2 - g.p1), c = g.c1 + x * (g.c2 - g.c1);
            for (std::size_t i = 0; i < 4; ++i) {
                fe[i] += gw[q] * L * p * N[i];
                for (std::size_t j = 0; j < 4; ++j)
                    Ke[i][j] += gw[q] * L * c * N[i] * N[j];
            }
        }
    }
};

} // namespace zortest
