// The equilibrium of a free wall head held at its foot.
#include "statics/rock_foot.h"

#include <algorithm>
#include <cmath>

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

double Betrag(float e) {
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
        const double e1 = Betrag(l.e[i]), e2 = Betrag(l.e[i + 1]);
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

} // namespace

Lastwirkung WirkungAmFuss(const Liste& diagramm, float zFuss) {
    const Kraftmoment k = Teil(diagramm, -1e30, zFuss, zFuss, Selbst);
    return {k.kraft, k.moment};
}

Liste ErdwiderstandVonOben(const Liste& erdwiderstand, double zBis, double faktor) {
    Liste e;
    const auto dazu = [&e](double z, double w) {
        if (e.n >= zor::kMaxOrdinaten) return;
        ++e.n;
        e.z[e.n] = static_cast<float>(z);
        e.e[e.n] = static_cast<float>(-w);
    };
    bool sprung = false;
    for (int i = 1; i <= erdwiderstand.n; ++i) {
        const double z = erdwiderstand.z[i];
        if (!sprung && z >= zBis) {
            dazu(zBis, BetragBei(erdwiderstand, zBis, true));
            dazu(zBis, BetragBei(erdwiderstand, zBis, false) * faktor);
            sprung = true;
        }
        if (z != static_cast<float>(zBis)) dazu(z, Betrag(erdwiderstand.e[i]) * (sprung ? faktor : 1.0));
    }
    return e;
}

FreierKopf FreierKopfAmFuss(const Lastwirkung& einwirkungen, const Liste& erdwiderstand, float zFuss, float eta) {
    using E = FreierKopf::Ergebnis;
    FreierKopf r;
    const double zF = zFuss;
    const double oben = erdwiderstand.n > 0 ? std::min<double>(erdwiderstand.z[1], zF) : zF;
    const Kraftmoment ganz = Teil(erdwiderstand, oben, zF, zF, Betrag);
    r.MNoetig = einwirkungen.Moment;
    r.MGanz = ganz.moment;
    r.KraftGanz = ganz.kraft;
    const double A = einwirkungen.Kraft;
    // The passive resistance whole from its top down to z, and below z.
    const auto obenBis = [&](double z) { return Teil(erdwiderstand, oben, z, zF, Betrag); };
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
    // In proportion.
    const double f = r.MNoetig > kKeinMoment && ganz.moment > 0.0 ? r.MNoetig / ganz.moment : 0.0;
    r.Punktkraft = A - f * ganz.kraft;
    r.zVoll = static_cast<float>(oben);
    r.Faktor = static_cast<float>(f);
    if (r.Punktkraft >= 0.0) {
        r.Anteilig = true;
        r.Kraft = f * ganz.kraft;
        for (int i = 1; i <= r.Erdwiderstand.n; ++i)
            r.Erdwiderstand.e[i] = static_cast<float>(-Betrag(erdwiderstand.e[i]) * f);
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

} // namespace zormc
