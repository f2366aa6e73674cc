// The definitions of own_beam.h.
#include "tests/support/own_beam.h"

namespace zortest {

void EigenerBalken::Verfeinern(double h) {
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

bool EigenerBalken::Loesen() {
    const std::size_t n = knoten.size();
    wirkt.assign(n, true);
    gedeckelt.assign(n, false);
    bool einseitig = false;
    for (const Knoten& k : knoten)
        einseitig = einseitig || k.nurDruck || k.grenze < std::numeric_limits<double>::infinity();
    if (!einseitig) return Linear();
    // A force counts as such beyond this share of the loads.
    double betrag = 0.0;
    for (std::size_t e = 0; e < felder.size(); ++e)
        betrag += (std::fabs(felder[e].p1) + std::fabs(felder[e].p2)) / 2.0 * (knoten[e + 1].z - knoten[e].z);
    for (const Knoten& k : knoten)
        betrag += std::fabs(k.kraft);
    const double toleranz = 1e-10 * std::max(betrag, 1.0);
    // Every change at once first; one at a time (the largest violation first) once the set swings, or when
    // the changes at once leave a mechanism.
    bool einzeln = false;
    std::vector<bool> vorher = wirkt, vorherGedeckelt = gedeckelt;
    std::size_t geaendert = 0;
    for (int runde = 0; runde < 2000; ++runde) {
        if (!Gehalten() || !Linear()) {
            if (geaendert <= 1) return false;
            wirkt = vorher;
            gedeckelt = vorherGedeckelt;
            einzeln = true;
            if (!Linear()) return false;
        }
        if (runde >= 50) einzeln = true;
        double wmax = 0.0;
        for (double x : w)
            wmax = std::max(wmax, std::fabs(x));
        std::size_t schlimmster = n;
        double groesste = 0.0;
        std::vector<std::size_t> wechsel;
        for (std::size_t i = 0; i < n; ++i) {
            const Knoten& k = knoten[i];
            // A spring beyond its cap while it acts, or below it while the cap acts (kN/m).
            const bool deckel = !k.w && k.grenze < std::numeric_limits<double>::infinity();
            if (deckel && (wirkt[i] || gedeckelt[i])) {
                const double f = w[i] * k.feder - k.grenze;
                if (wirkt[i] ? f > toleranz : f < -toleranz) {
                    wechsel.push_back(i);
                    if (std::fabs(f) > groesste) groesste = std::fabs(f), schlimmster = i;
                    continue;
                }
                if (gedeckelt[i]) continue;
            }
            if (!k.nurDruck) continue;
            // What it pulls while it acts (kN/m), what the wall presses into it while it does not (a
            // spring's stiffness times its deflection; beyond a support's level, in mm against the
            // largest deflection).
            double verletzung = 0.0, grenze = toleranz, rang = 0.0;
            if (wirkt[i]) {
                verletzung = rang = k.w ? -Sprung(i) : -w[i] * k.feder;
            } else if (k.w) {
                verletzung = w[i] - *k.w;
                grenze = 1e-9 * (wmax + 1e-6);
                rang = verletzung / (wmax + 1e-6) * betrag;
            } else {
                verletzung = rang = w[i] * k.feder;
            }
            if (verletzung > grenze) {
                wechsel.push_back(i);
                if (rang > groesste) groesste = rang, schlimmster = i;
            }
        }
        if (wechsel.empty()) return true;
        vorher = wirkt;
        vorherGedeckelt = gedeckelt;
        // Acting beyond its cap: capped; capped below it: acting; otherwise acting and idle swap.
        const auto wechseln = [&](std::size_t i) {
            if (wirkt[i] && !knoten[i].w && w[i] * knoten[i].feder > knoten[i].grenze)
                wirkt[i] = false, gedeckelt[i] = true;
            else if (gedeckelt[i])
                wirkt[i] = true, gedeckelt[i] = false;
            else
                wirkt[i] = !wirkt[i];
        };
        if (einzeln || wechsel.size() == 1) {
            if (schlimmster == n) schlimmster = wechsel.front();
            wechseln(schlimmster);
            geaendert = 1;
        } else {
            for (std::size_t i : wechsel)
                wechseln(i);
            geaendert = wechsel.size();
        }
    }
    return false;
}

bool EigenerBalken::Gehalten() const {
    std::vector<double> tiefen;
    const auto halten = [&](double z) {
        for (double t : tiefen)
            if (std::fabs(t - z) < 1e-9) return;
        tiefen.push_back(z);
    };
    if (kopfW) halten(knoten.front().z);
    if (fussW) halten(knoten.back().z);
    for (std::size_t i = 0; i < knoten.size(); ++i)
        if ((wirkt.size() != knoten.size() || wirkt[i]) && (knoten[i].w || knoten[i].feder > 0.0))
            halten(knoten[i].z);
    for (std::size_t e = 0; e < felder.size(); ++e)
        if (felder[e].c1 > 0.0 || felder[e].c2 > 0.0) halten(knoten[e].z), halten(knoten[e + 1].z);
    return tiefen.size() >= 2 || (tiefen.size() == 1 && (kopfPhi || fussPhi));
}

bool EigenerBalken::Linear() {
    const std::size_t n = knoten.size(), m = 2 * n;
    if (wirkt.size() != n) wirkt.assign(n, true);
    if (gedeckelt.size() != n) gedeckelt.assign(n, false);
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
        if (wirkt[i]) {
            K[2 * i][2 * i] += knoten[i].feder;
            fest[2 * i] = knoten[i].w;
        }
        f[2 * i] += knoten[i].kraft - (gedeckelt[i] ? knoten[i].grenze : 0.0);
        f[2 * i + 1] += knoten[i].moment;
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
    // Gauss elimination with row pivoting within the band of K (a pivot row reaches twice as far).
    std::size_t band = 0;
    for (std::size_t r = 0; r < m; ++r)
        for (std::size_t j = 0; j < m; ++j)
            if (K[r][j] != 0.0) band = std::max(band, r > j ? r - j : j - r);
    std::vector<double> u = f;
    for (std::size_t c = 0; c < m; ++c) {
        const std::size_t rEnde = std::min(m, c + band + 1), jEnde = std::min(m, c + 2 * band + 1);
        std::size_t p = c;
        for (std::size_t r = c + 1; r < rEnde; ++r)
            if (std::fabs(K[r][c]) > std::fabs(K[p][c])) p = r;
        if (!(std::fabs(K[p][c]) > 0.0) || !std::isfinite(K[p][c])) return false;
        std::swap(K[c], K[p]);
        std::swap(u[c], u[p]);
        for (std::size_t r = c + 1; r < rEnde; ++r) {
            const double q = K[r][c] / K[c][c];
            if (q == 0.0) continue;
            for (std::size_t j = c; j < jEnde; ++j)
                K[r][j] -= q * K[c][j];
            u[r] -= q * u[c];
        }
    }
    for (std::size_t c = m; c-- > 0;) {
        for (std::size_t j = c + 1; j < std::min(m, c + 2 * band + 1); ++j)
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
    return true;
}

void EigenerBalken::Element(std::size_t e, std::array<std::array<double, 4>, 4>& Ke,
                            std::array<double, 4>& fe) const {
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

} // namespace zortest
