// The equilibrium of a free wall head held at its foot.
#include "statics/rock_foot.h"
#include "statics/bounded_lp.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zormc {

namespace {

using Liste = zor::Ordinatenliste;

// Force and moment about zF of the part of a diagram between the depths a and b (a <= b <= zF), its
// ordinates read through `wert`: trapezoids between the points, interpolated at a and b.
struct Kraftmoment {
    double kraft = 0.0, moment = 0.0;
};
template <class Wert> Kraftmoment Teil(const Liste& l, double a, double b, double zF, Wert wert) {
    Kraftmoment r;
    for (int i = 1; i < l.n; ++i) {
        const double z1 = l.z[i], z2 = l.z[i + 1], h = z2 - z1;
        if (!(h > 0.0)) continue;
        const double x1 = std::max(z1, a), x2 = std::min(z2, b);
        if (!(x2 > x1)) continue;
        const double e1 = wert(l.e[i]), e2 = wert(l.e[i + 1]);
        const double y1 = e1 + (e2 - e1) * (x1 - z1) / h, y2 = e1 + (e2 - e1) * (x2 - z1) / h;
        const double d = x2 - x1, L1 = zF - x1, L2 = zF - x2;
        r.kraft += (y1 + y2) / 2.0 * d;
        r.moment += d / 6.0 * (2.0 * y1 * L1 + y1 * L2 + y2 * L1 + 2.0 * y2 * L2);
    }
    return r;
}

double BetragFels(float e) {
    return e < 0.0f ? -static_cast<double>(e) : 0.0;
}
double Selbst(float e) {
    return e;
}

// The magnitude of a passive diagram at depth z, coming from above (the segment that ends at or below z) or
// from below (the one that starts at or above it); 0 outside the diagram.
double BetragBei(const Liste& l, double z, bool vonOben) {
    for (int i = 1; i < l.n; ++i) {
        const double z1 = l.z[i], z2 = l.z[i + 1];
        if (!(z2 > z1) || (vonOben ? !(z1 < z && z <= z2) : !(z1 <= z && z < z2))) continue;
        const double e1 = BetragFels(l.e[i]), e2 = BetragFels(l.e[i + 1]);
        return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
    }
    return 0.0;
}

// The root of the increasing function f on [a, b] (f(a) <= 0 <= f(b)) by bisection.
template <class F> double Nullstelle(double a, double b, F f) {
    for (int i = 0; i < 100 && b - a > 1e-9; ++i) {
        const double m = 0.5 * (a + b);
        (f(m) < 0.0 ? a : b) = m;
    }
    return 0.5 * (a + b);
}

// The point's push the mobilisation aims at (kN/m): less than a force the report shows.
constexpr double kZiel = 0.002;
// A moment of the actions below this (kNm/m) is none.
constexpr double kKeinMoment = 0.005;

// Appends a passive ordinate of magnitude w at depth z to a load diagram (negative: the soil in front pushes);
// a full diagram takes no more.
void DruckAnhaengen(Liste& e, double z, double w) {
    if (e.n >= zor::kMaxOrdinaten) return;
    ++e.n;
    e.z[e.n] = static_cast<float>(z);
    e.e[e.n] = static_cast<float>(-w);
}

} // namespace

Lastwirkung WirkungAmFuss(const Liste& diagramm, float zFuss) {
    const Kraftmoment k = Teil(diagramm, -1e30, zFuss, zFuss, Selbst);
    return {k.kraft, k.moment};
}

Kraftgrenze GroessteKraftUmPunkt(const Lastwirkung& einwirkungen, const Liste& erdwiderstand,
                                 const std::vector<std::pair<float, float>>& stuecke, float zPunkt,
                                 float zFuss, bool nurUnten) {
    Kraftgrenze r;
    r.Anteile.assign(stuecke.size(), 0.0);
    const double zP = zPunkt, zF = zFuss;
    // the actions' moment about the point, positive turning the wall below it towards the excavation
    const double mNoetig = einwirkungen.Kraft * (zF - zP) - einwirkungen.Moment;
    // each piece's force and lever about the point (its centroid's depth less the point's)
    std::vector<std::pair<double, double>> teile;
    for (const auto& [a, b] : stuecke) {
        const Kraftmoment k = Teil(erdwiderstand, a, b, zF, BetragFels);
        teile.push_back({k.kraft, k.kraft > 0.0 ? (zF - k.moment / k.kraft) - zP : 0.0});
    }
    std::vector<std::size_t> folge;
    for (std::size_t i = 0; i < teile.size(); ++i)
        if (teile[i].first > 0.0 &&
            (mNoetig > 0.0 ? teile[i].second > 0.0 : !nurUnten && teile[i].second < 0.0))
            folge.push_back(i);
    std::sort(folge.begin(), folge.end(), [&teile](std::size_t i, std::size_t j) {
        return std::fabs(teile[i].second) > std::fabs(teile[j].second);
    });
    double rest = std::fabs(mNoetig), kraft = 0.0;
    for (std::size_t i : folge) {
        if (!(rest > kKeinMoment)) break;
        const double m = teile[i].first * std::fabs(teile[i].second);
        const double s = std::min(1.0, rest / m);
        r.Anteile[i] = s;
        kraft += s * teile[i].first;
        rest -= s * m;
    }
    r.Kraft = einwirkungen.Kraft - kraft;
    r.Erreichbar = !(rest > kKeinMoment) && r.Kraft > -kZiel;
    return r;
}

Liste ErdwiderstandVonOben(const Liste& erdwiderstand, double zBis, double faktor) {
    Liste e;
    const auto dazu = [&e](double z, double w) { DruckAnhaengen(e, z, w); };
    bool sprung = false;
    for (int i = 1; i <= erdwiderstand.n; ++i) {
        const double z = erdwiderstand.z[i];
        if (!sprung && z >= zBis) {
            dazu(zBis, BetragBei(erdwiderstand, zBis, true));
            dazu(zBis, BetragBei(erdwiderstand, zBis, false) * faktor);
            sprung = true;
        }
        if (z != static_cast<float>(zBis)) dazu(z, BetragFels(erdwiderstand.e[i]) * (sprung ? faktor : 1.0));
    }
    return e;
}

FreierKopf FreierKopfAmFuss(const Lastwirkung& einwirkungen, const Liste& erdwiderstand, float zFuss, float eta) {
    using E = FreierKopf::Ergebnis;
    FreierKopf r;
    const double zF = zFuss;
    const double oben = erdwiderstand.n > 0 ? std::min<double>(erdwiderstand.z[1], zF) : zF;
    const Kraftmoment ganz = Teil(erdwiderstand, oben, zF, zF, BetragFels);
    r.MNoetig = einwirkungen.Moment;
    r.MGanz = ganz.moment;
    r.KraftGanz = ganz.kraft;
    const double A = einwirkungen.Kraft;
    // The passive resistance whole from its top down to z, and below z.
    const auto obenBis = [&](double z) { return Teil(erdwiderstand, oben, z, zF, BetragFels); };
    // The largest moment with the point pushing of the passive resistance s times the design one: its force
    // at most the actions' resultant, placed as high as it can be.
    const auto groesst = [&](double s) {
        if (s * ganz.kraft <= A) return s * ganz.moment;
        if (!(A > 0.0)) return 0.0;
        const double z = Nullstelle(oben, zF, [&](double x) { return s * obenBis(x).kraft - A; });
        return s * obenBis(z).moment;
    };
    r.MGroesst = groesst(1.0);
    r.Erdwiderstand = erdwiderstand;
    if (r.MNoetig < -kKeinMoment) {
        r.Art = E::LastenZurErdseite;
        return r;
    }
    // Not held with the design values: the safety with which it is held, if at all.
    const auto nichtGehalten = [&] {
        r.Art = r.MNoetig > ganz.moment ? E::ErdwiderstandZuKlein : E::PunktMuessteZiehen;
        if (r.MNoetig > kKeinMoment && eta > 1.0f && groesst(eta) >= r.MNoetig) {
            const double s = Nullstelle(1.0, eta, [&](double x) { return groesst(x) - r.MNoetig; });
            r.Sicherheit = std::clamp(eta / s, 1.0, static_cast<double>(eta));
            r.Art = E::SicherheitZuKlein;
        }
        return r;
    };
    if (r.MNoetig > ganz.moment) return nichtGehalten();
    r.PunktGroesst =
        r.MNoetig > kKeinMoment
            ? A - obenBis(Nullstelle(oben, zF, [&](double z) { return obenBis(z).moment - r.MNoetig; })).kraft
            : A;
    // In proportion.
    const double f = r.MNoetig > kKeinMoment && ganz.moment > 0.0 ? r.MNoetig / ganz.moment : 0.0;
    r.Punktkraft = A - f * ganz.kraft;
    r.zVoll = static_cast<float>(oben);
    r.Faktor = static_cast<float>(f);
    if (r.Punktkraft >= 0.0) {
        r.Anteilig = true;
        r.Kraft = f * ganz.kraft;
        for (int i = 1; i <= r.Erdwiderstand.n; ++i)
            r.Erdwiderstand.e[i] = static_cast<float>(-BetragFels(erdwiderstand.e[i]) * f);
        return r;
    }
    const double ziel = A - kZiel;
    if (r.MGroesst < r.MNoetig || !(ziel > 0.0)) {
        r.Punktkraft = 0.0;
        r.zVoll = 0.0f;
        r.Faktor = 0.0f;
        return nichtGehalten();
    }
    // From the top: whole down to z1, times g below, with the force A - kZiel.
    const double zBis = Nullstelle(oben, zF, [&](double z) { return obenBis(z).kraft - ziel; });
    const auto faktor = [&](double z1) {
        const Kraftmoment o = obenBis(z1);
        const double unten = ganz.kraft - o.kraft;
        return unten > 0.0 ? std::clamp((ziel - o.kraft) / unten, 0.0, 1.0) : 0.0;
    };
    const auto moment = [&](double z1) {
        const Kraftmoment o = obenBis(z1);
        return o.moment + faktor(z1) * (ganz.moment - o.moment);
    };
    const double z1 = Nullstelle(oben, zBis, [&](double z) { return moment(z) - r.MNoetig; });
    const double g = faktor(z1);
    r.zVoll = static_cast<float>(z1);
    r.Faktor = static_cast<float>(g);
    r.Punktkraft = kZiel;
    r.Kraft = ziel;
    r.Erdwiderstand = ErdwiderstandVonOben(erdwiderstand, z1, g);
    return r;
}

Liste Erdwiderstandsband(const Liste& erdwiderstand, double a, double b, double oben, double band) {
    const auto faktor = [&](double z, bool vonOben) {
        if (vonOben ? z <= a : z < a) return oben;
        if (vonOben ? z <= b : z < b) return band;
        return 0.0;
    };
    std::vector<double> tiefen;
    for (int i = 1; i <= erdwiderstand.n; ++i)
        tiefen.push_back(erdwiderstand.z[i]);
    if (erdwiderstand.n >= 1) {
        for (double z : {a, b})
            if (z > erdwiderstand.z[1] && z < erdwiderstand.z[erdwiderstand.n]) tiefen.push_back(z);
    }
    std::sort(tiefen.begin(), tiefen.end());
    tiefen.erase(std::unique(tiefen.begin(), tiefen.end()), tiefen.end());
    Liste e;
    const auto dazu = [&e](double z, double w) { DruckAnhaengen(e, z, w); };
    const double erstes = erdwiderstand.n >= 1 ? erdwiderstand.z[1] : 0.0;
    const double letztes = erdwiderstand.n >= 1 ? erdwiderstand.z[erdwiderstand.n] : 0.0;
    for (double z : tiefen) {
        // The ordinate coming from above and going on below (the diagram's own jumps and those at a and b).
        const double o = (z > erstes ? BetragBei(erdwiderstand, z, true) : BetragFels(erdwiderstand.e[1])) *
                         faktor(z, true);
        const double u = (z < letztes ? BetragBei(erdwiderstand, z, false)
                                      : BetragFels(erdwiderstand.e[erdwiderstand.n])) *
                         faktor(z, false);
        dazu(z, o);
        if (u != o) dazu(z, u);
    }
    return e;
}

std::vector<std::pair<float, float>> Erdwiderstandsstuecke(const Liste& erdwiderstand, float zFuss,
                                                           const std::vector<float>& grenzen, double laenge) {
    std::vector<std::pair<float, float>> stuecke;
    // Its top: the depth from which its ordinates are not 0.
    int erster = 0;
    for (int i = 1; i <= erdwiderstand.n && erster == 0; ++i)
        if (BetragFels(erdwiderstand.e[i]) > 0.0) erster = i;
    if (erster == 0) return stuecke;
    const double oben = erdwiderstand.z[std::max(erster - 1, 1)];
    const double unten = std::min<double>(zFuss, erdwiderstand.z[erdwiderstand.n]);
    if (!(unten > oben)) return stuecke;
    std::vector<double> teile{oben, unten};
    for (int i = 1; i <= erdwiderstand.n; ++i)
        teile.push_back(erdwiderstand.z[i]);
    for (float g : grenzen)
        teile.push_back(g);
    std::sort(teile.begin(), teile.end());
    std::vector<double> t;
    for (double z : teile)
        if (z >= oben && z <= unten && (t.empty() || z - t.back() > 1e-6)) t.push_back(z);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const int n = std::max(1, static_cast<int>(std::ceil((t[i + 1] - t[i]) / laenge - 1e-9)));
        for (int j = 0; j < n; ++j)
            stuecke.emplace_back(static_cast<float>(t[i] + (t[i + 1] - t[i]) * j / n),
                                 static_cast<float>(j + 1 == n ? t[i + 1] : t[i] + (t[i + 1] - t[i]) * (j + 1) / n));
    }
    return stuecke;
}

namespace {

// A force of the holding points this small (kN/m) in the wrong sense counts as none: below what the report
// shows.
constexpr double kKeineKraft = 0.001;

// The shares g in [0, 1] of a piece for which the forces a + g b push (drueckt) or the rock's would pull
// (zieht): the interval [lo, hi], lo > hi when empty. A force that pushes by less than half of kZiel at the
// piece's start is brought to push by kZiel, one that pushes more is kept pushing by half of it (less than the
// report shows, on the side where it pushes); a force that stays 0 with every share (a support that carries
// nothing) is let be.
struct Intervall {
    double lo = 0.0, hi = 1.0;
    bool leer() const { return lo > hi; }
    void drueckt(double a, double b) {
        if (a >= kZiel / 2.0) {
            if (b < 0.0) hi = std::min(hi, (a - kZiel / 2.0) / -b);
        } else if (b > 0.0) {
            lo = std::max(lo, (kZiel - a) / b);
        } else if (!(b == 0.0 && a >= -kKeineKraft)) {
            lo = 2.0;
        }
    }
    void zieht(double a, double b) {
        if (a <= kKeineKraft) {
            if (b > 0.0) hi = std::min(hi, (kKeineKraft - a) / b);
        } else if (b < 0.0) {
            lo = std::max(lo, (a - kKeineKraft) / -b);
        } else {
            lo = 2.0;
        }
    }
};

} // namespace

FelsMitStuetzen FelsfussMitStuetzen(const Felsstuetzung& e) {
    using E = FelsMitStuetzen::Ergebnis;
    FelsMitStuetzen r;
    const double zF = e.zFuss;
    const Liste& ew = e.Erdwiderstand;
    const double oben = ew.n > 0 ? std::min<double>(ew.z[1], zF) : zF;
    const Kraftmoment ganz = Teil(ew, oben, zF, zF, BetragFels);
    r.KraftGanz = ganz.kraft;
    r.MNoetig = e.Einwirkungen.Moment;
    const double A = e.Einwirkungen.Kraft;
    // The most the passive resistance and the supports give about the foot, everything pushing: the force A
    // placed as high as it can be.
    {
        const double zOben =
            e.Stuetzen.empty() ? zF : std::min<double>(*std::min_element(e.Stuetzen.begin(), e.Stuetzen.end()), zF);
        if (A > 0.0) {
            const double bis = std::max(oben, zOben);
            const Kraftmoment o = Teil(ew, oben, bis, zF, BetragFels);
            if (o.kraft >= A) {
                const double z =
                    Nullstelle(oben, bis, [&](double x) { return Teil(ew, oben, x, zF, BetragFels).kraft - A; });
                r.MGroesst = Teil(ew, oben, z, zF, BetragFels).moment;
            } else {
                r.MGroesst = o.moment + (A - o.kraft) * (zF - zOben);
            }
        }
    }
    if (r.MNoetig < -kKeinMoment) {
        r.Art = E::LastenZurErdseite;
        return r;
    }
    if (r.MNoetig > r.MGroesst + kKeinMoment) {
        r.Art = E::KeinGleichgewicht;
        return r;
    }
    const std::size_t n = e.MitFels.size();
    const bool ohneFels = e.OhneFels.size() == n && n > 0;
    std::vector<double> mit = e.MitFels, ohne = ohneFels ? e.OhneFels : std::vector<double>(n, 0.0);
    std::vector<double> null(n, 0.0);
    double kraft = 0.0;
    // The state of the piece k at the share g (k == Stuecke.size(): every piece whole).
    const auto stand = [&](std::size_t k, double g, bool fels) {
        const std::vector<double>& base = fels ? mit : ohne;
        const std::vector<double>* u = &null;
        if (k < e.Stuecke.size()) u = fels ? &e.Stuecke[k].MitFels : &e.Stuecke[k].OhneFels;
        std::vector<double> f(n);
        for (std::size_t i = 0; i < n; ++i)
            f[i] = base[i] + g * (i < u->size() ? (*u)[i] : 0.0);
        if (!fels) f[0] = 0.0;
        return f;
    };
    const auto stueckKraft = [&](std::size_t k) {
        return k < e.Stuecke.size() ? Teil(ew, e.Stuecke[k].zOben, e.Stuecke[k].zUnten, zF, BetragFels).kraft : 0.0;
    };
    // The state with the least pull, where none pushes everywhere.
    double besterRest = -1e300;
    for (std::size_t k = 0; k <= e.Stuecke.size(); ++k) {
        const bool letztes = k == e.Stuecke.size();
        const std::vector<double>& um = letztes ? null : e.Stuecke[k].MitFels;
        const std::vector<double>& uo = letztes || !ohneFels ? null : e.Stuecke[k].OhneFels;
        const auto b = [](const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
        Intervall a, o;
        if (letztes) a.hi = o.hi = 0.0;
        a.drueckt(mit[0], b(um, 0));
        o.zieht(mit[0], b(um, 0));
        for (std::size_t i = 1; i < n; ++i) {
            a.drueckt(mit[i], b(um, i));
            o.drueckt(ohne[i], b(uo, i));
        }
        if (!ohneFels) o.lo = 2.0;
        const bool inA = !a.leer(), inO = !o.leer();
        if (inA || inO) {
            const bool fels = inA && (!inO || a.lo <= o.lo);
            const double g = fels ? a.lo : o.lo;
            r.Art = E::Gehalten;
            r.FelsTraegt = fels;
            r.Ganz = k;
            r.Anteil = letztes ? 0.0 : g;
            r.Kraefte = stand(k, r.Anteil, fels);
            r.Kraft = kraft + r.Anteil * stueckKraft(k);
            r.zBis = letztes ? static_cast<float>(zF)
                             : static_cast<float>(e.Stuecke[k].zOben +
                                                  r.Anteil * (e.Stuecke[k].zUnten - e.Stuecke[k].zOben));
            if (k == 0 && r.Anteil == 0.0) r.zBis = static_cast<float>(oben);
            return r;
        }
        // The least pull in this piece, at shares apart by a tenth.
        for (int s = 0; s <= (letztes ? 0 : 10); ++s) {
            const double g = s / 10.0;
            const bool fels = !ohneFels || mit[0] + g * b(um, 0) >= 0.0;
            const std::vector<double> f = stand(k, g, fels);
            std::size_t j = fels ? 0 : 1;
            for (std::size_t i = 1; i < n; ++i)
                if (j >= n || f[i] < f[j]) j = i;
            if (j < n && f[j] > besterRest) {
                besterRest = f[j];
                r.Zieht = j;
                r.Zug = -f[j];
                r.Kraefte = f;
                r.FelsTraegt = fels;
            }
        }
        if (letztes) break;
        for (std::size_t i = 0; i < n; ++i) {
            mit[i] += b(um, i);
            if (ohneFels) ohne[i] += b(uo, i);
        }
        kraft += stueckKraft(k);
    }
    r.Art = E::KraftMuessteZiehen;
    return r;
}

std::vector<Kraftgrenze> GroessteKraefte(const Felsstuetzung& e, bool fels) {
    const std::size_t n = e.MitFels.size(), K = e.Stuecke.size();
    std::vector<Kraftgrenze> r(n);
    const std::vector<double>& basis = fels ? e.MitFels : e.OhneFels;
    const std::vector<double>& wBasis = fels ? e.WMitFels : e.WOhneFels;
    if (basis.size() != n || n == 0) return r;
    const auto wert = [](const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
    const auto zuwachs = [&](std::size_t k, std::size_t i) {
        return wert(fels ? e.Stuecke[k].MitFels : e.Stuecke[k].OhneFels, i);
    };
    const auto wZuwachs = [&](std::size_t k, std::size_t j) {
        return wert(fels ? e.Stuecke[k].WMitFels : e.Stuecke[k].WOhneFels, j);
    };
    BeschraenktesProgramm p;
    p.unten.assign(K, 0.0);
    p.oben.assign(K, 1.0);
    // every force in force pushes: - sum s_k u_ki <= F_i
    for (std::size_t i = fels ? 0 : 1; i < n; ++i) {
        std::vector<double> zeile(K);
        for (std::size_t k = 0; k < K; ++k)
            zeile[k] = -zuwachs(k, i);
        p.A.push_back(std::move(zeile));
        p.b.push_back(basis[i]);
    }
    // the wall moves away from every idle point: w_j + sum s_k v_kj <= the limit
    const std::size_t frei = e.Frei.size(), punkte = frei + (fels ? 0 : 1);
    for (std::size_t j = 0; j < punkte; ++j) {
        std::vector<double> zeile(K);
        for (std::size_t k = 0; k < K; ++k)
            zeile[k] = wZuwachs(k, j);
        p.A.push_back(std::move(zeile));
        const double grenze = j < frei ? wert(e.WGrenze, j) : kWegGleich;
        p.b.push_back(grenze - wert(wBasis, j));
    }
    // The deflection at the middle of each piece: under the actions alone, and what each piece adds.
    const std::vector<double>& wStuecke = fels ? e.WStueckeMitFels : e.WStueckeOhneFels;
    const bool bewegung = K > 0 && wStuecke.size() == K;
    const auto wStueckZuwachs = [&](std::size_t k, std::size_t j) {
        return wert(fels ? e.Stuecke[k].WStueckeMitFels : e.Stuecke[k].WStueckeOhneFels, j);
    };
    const auto wStueck = [&](const std::vector<double>& s, std::size_t j) {
        double w = wStuecke[j];
        for (std::size_t k = 0; k < K; ++k)
            w += s[k] * wStueckZuwachs(k, j);
        return w;
    };
    // The programme for the pieces that may carry a share (traegt): the others none, these with the wall at
    // their middle moving towards the soil in front (-w <= kWegGleich).
    const auto programm = [&](const std::vector<bool>& traegt) {
        BeschraenktesProgramm q = p;
        for (std::size_t j = 0; j < K && bewegung; ++j) {
            if (!traegt[j]) {
                q.oben[j] = 0.0;
                continue;
            }
            std::vector<double> zeile(K);
            for (std::size_t k = 0; k < K; ++k)
                zeile[k] = -wStueckZuwachs(k, j);
            q.A.push_back(std::move(zeile));
            q.b.push_back(wStuecke[j] + kWegGleich);
        }
        return q;
    };
    // The sets the search starts from: every piece, those towards which the wall moves without any passive
    // resistance, and those with all of it.
    std::vector<std::vector<bool>> anfaenge{std::vector<bool>(K, true)};
    if (bewegung)
        for (double anteil : {0.0, 1.0}) {
            std::vector<bool> t(K);
            const std::vector<double> s(K, anteil);
            for (std::size_t j = 0; j < K; ++j)
                t[j] = wStueck(s, j) >= -kWegGleich;
            if (std::find(anfaenge.begin(), anfaenge.end(), t) == anfaenge.end()) anfaenge.push_back(t);
        }
    for (std::size_t i = 1; i < n; ++i) {
        std::vector<double> c(K, 0.0);
        for (std::size_t k = 0; k < K; ++k)
            c[k] = zuwachs(k, i);
        for (const std::vector<bool>& anfang : anfaenge) {
            std::vector<bool> traegt = anfang;
            std::vector<std::vector<bool>> gesehen;
            for (int schritt = 0; schritt < 20; ++schritt) {
                BeschraenktesProgramm q = programm(traegt);
                q.c = c;
                const Programmloesung l = Maximieren(q);
                r[i].Abgebrochen = r[i].Abgebrochen || l.art == Programmloesung::Art::Abgebrochen;
                if (!(l.art == Programmloesung::Art::Optimal ||
                      (l.art == Programmloesung::Art::Abgebrochen && l.zulaessig)))
                    break;
                if (!r[i].Erreichbar || basis[i] + l.wert > r[i].Kraft) {
                    r[i].Erreichbar = true;
                    r[i].Kraft = basis[i] + l.wert;
                    r[i].Anteile = l.x;
                }
                if (!bewegung || l.art != Programmloesung::Art::Optimal) break;
                // Let go a piece without a share whose movement condition binds; take back a piece let go
                // towards which the state moves. The state stays one of the next set's.
                gesehen.push_back(traegt);
                for (std::size_t j = 0; j < K; ++j) {
                    const double w = wStueck(l.x, j);
                    if (traegt[j] && l.x[j] <= 1e-9 && w <= -kWegGleich + 1e-6)
                        traegt[j] = false;
                    else if (!traegt[j] && w > 0.0)
                        traegt[j] = true;
                }
                if (std::find(gesehen.begin(), gesehen.end(), traegt) != gesehen.end()) break;
            }
        }
    }
    return r;
}

} // namespace zormc
