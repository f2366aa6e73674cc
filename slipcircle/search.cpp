#include "slipcircle/search.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "earthpressure/number_lists.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "slipcircle/circle_safety.h"
#include "slipcircle/input.h"
#include "slipcircle/lines.h"
#include "slipcircle/state.h"

using zorm1::P;

namespace Zormg {

namespace {

constexpr int kVerschiebungenMax = 10;

bool SucheEnde() {
    Daten& d = D();
    if (d.AbbruchGewuenscht && d.Abbruch == 0) d.Abbruch = 3;
    return d.Abbruch > 0;
}

void Mittelpunkt(float x, float zz) {
    Daten& d = D();
    d.xM = x;
    d.zM = zz;
    RadiusIteration();
}

// The minima of a search start anew, and no circle of an earlier search stays the critical one.
void SucheBeginnen(Daten& d) {
    d.etaMin = kKeinKreis;
    d.etaMinRing = kStartMinimum;
    d.etaMinMP = kStartMinimum;
    d.eta = kStartMinimum;
    d.xMKrit = d.zMKrit = d.RKrit = 0.0f;
    d.KritPunktzahl = 0;
    d.KritLinieX.assign(1, 0.0f);
    d.KritLinieZ.assign(1, 0.0f);
}

// Steps 12 to 18: grid and rings; false when the search was stopped.
void Suche() {
    Daten& d = D();
    SucheBeginnen(d);

    if (std::fabs(d.FeldXEnde - d.FeldXAnfang) <= 0.01f) d.FeldTeileX = 0;
    if (std::fabs(d.FeldZEnde - d.FeldZAnfang) <= 0.01f) d.FeldTeileZ = 0;
    float dx = 0.0f, dz = 0.0f;
    if (d.FeldTeileX > 0)
        dx = (d.FeldXEnde - d.FeldXAnfang) / d.FeldTeileX;
    else
        d.FeldTeileX = 0;
    if (d.FeldTeileZ > 0)
        dz = (d.FeldZEnde - d.FeldZAnfang) / d.FeldTeileZ;
    else
        d.FeldTeileZ = 0;

    for (int ix = 0; ix <= d.FeldTeileX; ++ix)
        for (int iz = 0; iz <= d.FeldTeileZ; ++iz) {
            Mittelpunkt(d.FeldXAnfang + ix * dx, d.FeldZAnfang + iz * dz);
            if (SucheEnde()) return;
        }

    float etaVorRing = d.etaMin;
    for (;;) {
        // Refinement pass around the best centre.
        float xc = d.xMKrit, zc = d.zMKrit;
        if (d.FeldXAnfang + dx > xc) {
            dx = dx / 2;
            xc = d.FeldXAnfang + dx;
        }
        if (d.FeldXEnde - dx < xc) {
            dx = dx / 2;
            xc = d.FeldXEnde - dx;
        }
        if (d.FeldZAnfang + dz > zc) {
            dz = dz / 2;
            zc = d.FeldZAnfang + dz;
        }
        if (d.FeldZEnde - dz < zc) {
            dz = dz / 2;
            zc = d.FeldZEnde - dz;
        }
        dx = dx / 5;
        dz = dz / 5;
        if (dx != 0.0f || dz != 0.0f) {
            for (int ring = 1; ring <= 4; ++ring) {
                d.etaMinRing = kStartMinimum;
                const int iBis = dx == 0.0f ? 0 : ring;
                const int jBis = dz == 0.0f ? 0 : ring;
                for (int i = -iBis; i <= iBis; ++i)
                    for (int j = -jBis; j <= jBis; ++j) {
                        const bool iInnen = i > -iBis && i < iBis;
                        const bool jInnen = j > -jBis && j < jBis;
                        if (iInnen && jInnen) continue;
                        Mittelpunkt(xc + i * dx, zc + j * dz);
                        if (SucheEnde()) return;
                    }
                if (d.etaMinRing < etaVorRing)
                    etaVorRing = d.etaMinRing;
                else
                    break;
            }
        }
        if (SucheEnde()) return;
        if (!(dx > 0.01f || dz > 0.01f)) return;
    }
}

// The best circle over every field searched for the load case.
struct BesterKreis {
    float eta = kKeinKreis, xM = 0.0f, zM = 0.0f, R = 0.0f;
    int16_t punkte = 0;
    std::vector<float> x = std::vector<float>(1, 0.0f), z = std::vector<float>(1, 0.0f);

    void Merken(const Daten& d) {
        if (!(d.etaMin < eta)) return;
        eta = d.etaMin;
        xM = d.xMKrit;
        zM = d.zMKrit;
        R = d.RKrit;
        punkte = d.KritPunktzahl;
        x = d.KritLinieX;
        z = d.KritLinieZ;
    }
    void Einsetzen(Daten& d) const {
        d.etaMin = eta;
        d.xMKrit = xM;
        d.zMKrit = zM;
        d.RKrit = R;
        d.KritPunktzahl = punkte;
        d.KritLinieX = x;
        d.KritLinieZ = z;
    }
};

struct Feld {
    float xa, xe, za, ze;
};

Feld AktuellesFeld(const Daten& d) {
    return {d.FeldXAnfang, d.FeldXEnde, d.FeldZAnfang, d.FeldZEnde};
}

void FeldSetzen(Daten& d, const Feld& f) {
    d.FeldXAnfang = f.xa;
    d.FeldXEnde = f.xe;
    d.FeldZAnfang = f.za;
    d.FeldZEnde = f.ze;
}

// The same field within a millimetre (a shift back by 0.9 of the width rounds).
bool Gleich(const Feld& a, const Feld& b) {
    constexpr float t = 0.001f;
    return std::fabs(a.xa - b.xa) <= t && std::fabs(a.xe - b.xe) <= t && std::fabs(a.za - b.za) <= t &&
           std::fabs(a.ze - b.ze) <= t;
}

// The search from the field in d: grid and rings, and shifts of the field while its best centre lies on
// its edge. Returns the best circle of every field searched; d.Abbruch holds the search's status, the
// field and Verschiebungen where the search ended. meldungen: the shifts are shown in the progress window.
BesterKreis FeldSuche(bool meldungen) {
    Daten& d = D();
    d.Verschiebungen = 0;
    BesterKreis bester;
    std::vector<Feld> gesucht;
    for (;;) {
        ModellVorbereiten();
        Suche();
        bester.Merken(d);
        gesucht.push_back(AktuellesFeld(d));
        if (d.Verschiebungen >= kVerschiebungenMax && d.Abbruch == 0) d.Abbruch = 2;
        if (d.FeldVerschieben == 0 || d.Abbruch >= 1) break;
        // A best centre within 3 % of the field's width from an edge moves the field by 90 % of its
        // width towards it, in x and in z alike.
        const auto schieben = [](float krit, float& anfang, float& ende) {
            const float w = ende - anfang;
            const float t = 0.03f * w;
            if (krit - t < anfang) {
                anfang = anfang - 0.9f * w;
                ende = anfang + w;
            } else if (krit + t > ende) {
                ende = ende + 0.9f * w;
                anfang = ende - w;
            }
        };
        const Feld alt = AktuellesFeld(d);
        schieben(d.xMKrit, d.FeldXAnfang, d.FeldXEnde);
        schieben(d.zMKrit, d.FeldZAnfang, d.FeldZEnde);
        // A field without width does not move, even with its best centre beside it.
        const Feld neu = AktuellesFeld(d);
        const bool verschoben = neu.xa != alt.xa || neu.xe != alt.xe || neu.za != alt.za || neu.ze != alt.ze;
        if (!verschoben) break;
        // Back into a field already searched: the minimum lies between the fields searched, and the
        // best circle of them all is the result.
        if (std::any_of(gesucht.begin(), gesucht.end(), [&](const Feld& f) { return Gleich(f, neu); })) {
            FeldSetzen(d, alt);
            break;
        }
        ++d.Verschiebungen;
        if (!meldungen) continue;
        Drucken(5, " Der Mittelpunkt des Gleitkreises der bisher gefundenen             ");
        Drucken(6, " minimalen Sicherheit liegt auf dem Rand des Iterations-            ");
        Drucken(7, " bereiches; deshalb werden die Ränder verschoben.");
        Drucken(8,
                "     ---->  neue Iteration;    Verschiebung Nr. " + vb::PrintToString({d.Verschiebungen}));
        Drucken(9, "");
        Drucken(10, " Ausstieg nach " + vb::PrintToString({static_cast<int16_t>(kVerschiebungenMax)}) +
                        " Verschiebungen.");
    }
    return bester;
}

// The region the shifts could reach reaches this many field widths beyond the start field on each side,
// and the coarse grid over it has this many steps per field width.
constexpr int kReichweite = 9;
constexpr int kGrobTeile = 3;
// Coarse minima from which a search starts.
constexpr std::size_t kGrobStarts = 5;

struct Mitte {
    float eta, x, z;
};

// Single circles on a coarse grid of centres over the region the shifts could reach from the field f.
// Returns the centres that are lower than or as low as their eight neighbours, lowest first, each at least
// half a field's width and height from every lower one taken; at most kGrobStarts. The grid's best circle
// is the load case's minimum in d.
std::vector<Mitte> GrobeMinima(const Feld& f) {
    Daten& d = D();
    SucheBeginnen(d);
    const float wx = f.xe - f.xa, wz = f.ze - f.za;
    const int nx = wx > 0.01f ? (2 * kReichweite + 1) * kGrobTeile : 0;
    const int nz = wz > 0.01f ? (2 * kReichweite + 1) * kGrobTeile : 0;
    const float dx = nx > 0 ? wx / kGrobTeile : 0.0f;
    const float dz = nz > 0 ? wz / kGrobTeile : 0.0f;
    const float x0 = nx > 0 ? f.xa - kReichweite * wx : f.xa;
    const float z0 = nz > 0 ? f.za - kReichweite * wz : f.za;
    std::vector<float> werte(static_cast<std::size_t>(nx + 1) * static_cast<std::size_t>(nz + 1),
                             kStartMinimum);
    const auto wert = [&](int i, int k) -> float& {
        return werte[static_cast<std::size_t>(i) * static_cast<std::size_t>(nz + 1) +
                     static_cast<std::size_t>(k)];
    };
    for (int i = 0; i <= nx; ++i)
        for (int k = 0; k <= nz; ++k) {
            Mittelpunkt(x0 + i * dx, z0 + k * dz);
            if (SucheEnde()) return {};
            // No body (eta unchanged) and invalid circles lead nowhere.
            wert(i, k) = d.eta < kUngueltig ? d.eta : kStartMinimum;
        }
    std::vector<Mitte> minima;
    for (int i = 0; i <= nx; ++i)
        for (int k = 0; k <= nz; ++k) {
            const float e = wert(i, k);
            if (!(e < kUngueltig)) continue;
            bool tief = true;
            for (int a = std::max(0, i - 1); a <= std::min(nx, i + 1) && tief; ++a)
                for (int b = std::max(0, k - 1); b <= std::min(nz, k + 1); ++b)
                    if (wert(a, b) < e) {
                        tief = false;
                        break;
                    }
            if (tief) minima.push_back({e, x0 + i * dx, z0 + k * dz});
        }
    std::stable_sort(minima.begin(), minima.end(),
                     [](const Mitte& a, const Mitte& b) { return a.eta < b.eta; });
    std::vector<Mitte> starts;
    for (const Mitte& m : minima) {
        const bool nahe = std::any_of(starts.begin(), starts.end(), [&](const Mitte& s) {
            return std::fabs(s.x - m.x) < 0.5f * wx && std::fabs(s.z - m.z) < 0.5f * wz;
        });
        if (nahe) continue;
        starts.push_back(m);
        if (starts.size() == kGrobStarts) break;
    }
    return starts;
}

// Searches from further start fields: the second field of the driver, and fields the size of f centred on
// the lowest minima of a coarse grid over the region the shifts could reach from f. Returns the best
// circle of them; d.Abbruch is 1 when one of them found a safety below 0.7, 3 when the user cancelled,
// otherwise 0 (a further search given up ends only itself).
BesterKreis WeitereSuchen(const Feld& f, int16_t teileX, int16_t teileZ) {
    Daten& d = D();
    BesterKreis bester;
    auto suchen = [&](const Feld& start) {
        FeldSetzen(d, start);
        d.FeldTeileX = teileX;
        d.FeldTeileZ = teileZ;
        const BesterKreis b = FeldSuche(false);
        if (b.eta < bester.eta) bester = b;
        if (d.Abbruch == 2) d.Abbruch = 0;
        return d.Abbruch == 0;
    };
    if (d.ZweitFeld && !suchen({f.xa, f.xe, d.ZweitFeldZAnfang, d.ZweitFeldZEnde})) return bester;
    d.Abbruch = 0;
    const std::vector<Mitte> starts = GrobeMinima(f);
    bester.Merken(d);
    if (d.Abbruch == 2) d.Abbruch = 0;
    if (d.Abbruch != 0) return bester;
    const float hx = (f.xe - f.xa) / 2, hz = (f.ze - f.za) / 2;
    for (const Mitte& m : starts)
        if (!suchen({m.x - hx, m.x + hx, m.z - hz, m.z + hz})) break;
    return bester;
}

// The least safety of the circles through the fixed point often lies on an edge of the centres where the
// safety jumps or kinks, or in the corner of two such edges: a wedge whose tip can be narrower than a
// centimetre. Grid and rings, whose points leave a slanting edge at once to its high side, stop on it or
// never reach the corner. The edges are lines of centres whose circles pass through one point:
// - an anchor's end: where an anchor ends just inside the sliding body, a circle a little smaller lets the
//   anchor leave the body, where it counts: the safety jumps there (by 7 to 15 % and more);
// - the air-side end of the wall's bottom: a circle that passes under it runs in the soil under the wall, one
//   that passes above it cuts the wall's body, and the safety jumps;
// - the point of a surface load on the earth side: where the end of the sliding body passes it, the load
//   enters the body or leaves it, and the safety forms a valley (or a ridge) without a jump, whose bottom the
//   rings can only creep along.
// So along each edge the circles are searched whose slip line passes just below the anchor's end
// (kRandInnen, on its chords), through the end of the wall's bottom (where the slip line follows the circle
// itself) or through the load's point, their centres within the region the search may reach: radii from half
// the distance between the fixed point and the point upwards in steps of kRandSchritt of the radius (and of
// at least kRandSchrittMin); then the steps beside the lowest of their local minima again, kRandTeile steps
// each time, on and on around the least of them, until the centre moves less than kRandEnde from step to
// step. The least circle evaluated is the minimum of the search.
constexpr double kRandSchritt = 0.01;
constexpr double kRandSchrittMin = 0.02;
constexpr double kRandInnen = 0.0005;
constexpr std::size_t kRandMinima = 4;
constexpr int kRandTeile = 10;
constexpr double kRandEnde = 0.0001;

// An edge of the centres: the circles through the fixed point whose slip line passes `innen` below the
// point E; where `aufKreis`, the slip line runs on the circle there (a vertex of it), otherwise on its
// chords or the straight run-outs beyond the arc's ends.
struct Kante {
    double ex, ez, innen;
    bool aufKreis;
};

// The centre of the circle of radius R through F whose slip line passes k.innen below E, on the side of
// the line F-E away from the ground (z smaller); false where there is none.
bool RandMitte(double fx, double fz, const Kante& k, double R, double& x, double& zz) {
    const double dx = k.ex - fx, dz = k.ez - fz, dd = std::sqrt(dx * dx + dz * dz);
    if (!(dd > 0.0) || !(R > 0.0)) return false;
    const double ux = dx / dd, uz = dz / dd;
    // The normal to F-E pointing up.
    double vx = -uz, vz = ux;
    if (vz > 0.0) vx = -vx, vz = -vz;
    // E's distance from the centre: the slip line's in E's direction, less the depth below E. That
    // direction moves little with the centre: a few rounds settle it.
    double r2 = R - k.innen;
    for (int runde = 0; runde < 4; ++runde) {
        if (!(r2 > 0.0)) return false;
        const double a = (R * R - r2 * r2 + dd * dd) / (2 * dd);
        const double h2 = R * R - a * a;
        if (!(h2 >= 0.0)) return false;
        const double h = std::sqrt(h2);
        x = fx + a * ux + h * vx;
        zz = fz + a * uz + h * vz;
        if (k.aufKreis) break;
        const double neu = R * BogenAbstand(std::atan2(k.ex - x, k.ez - zz)) - k.innen;
        if (std::fabs(neu - r2) < 1e-7) break;
        r2 = neu;
    }
    return std::isfinite(x) && std::isfinite(zz);
}

// The edges of the model: the ends of the anchors that hold with a force, the air-side end of the wall's
// bottom, and the points of the surface loads on the earth side of the fixed point (fx, fz); each point
// once.
std::vector<Kante> Kanten(double fx, double fz) {
    const Daten& d = D();
    const Zustand& z = Z();
    std::vector<Kante> kanten;
    const auto dazu = [&](const Kante& k) {
        const bool schon = std::any_of(kanten.begin(), kanten.end(), [&](const Kante& a) {
            return std::fabs(a.ex - k.ex) < 1e-6 && std::fabs(a.ez - k.ez) < 1e-6;
        });
        if (!schon) kanten.push_back(k);
    };
    for (int j = 1; j <= d.AnzGkAnker; ++j) {
        if (z.GkAnkerLaenge[j] < 0.01f || !(z.GkAnkerKraft[j] > 0.0f)) continue;
        const double ni = z.GkAnkerNeigung[j];
        dazu({z.GkAnkerX[j] + z.GkAnkerLaenge[j] * std::cos(ni),
              z.GkAnkerZ[j] + z.GkAnkerLaenge[j] * std::sin(ni), kRandInnen, false});
    }
    if (z.WandSchicht >= 1 && d.GkDWand > 0.0f) dazu({fx - d.GkDWand, fz, 0.0, true});
    for (int j = 1; j <= d.AnzGkLasten; ++j) {
        if (z.VLastA[j] == 0.0f && z.VLastE[j] == 0.0f) continue;
        for (const int16_t nummer : {z.LastPunkt1[j], z.LastPunkt2[j]}) {
            int16_t index = 0;
            PunktSuchen(nummer, index);
            if (index <= 0 || !(z.PunktX[index] > fx)) continue;
            dazu({z.PunktX[index], z.PunktZ[index], 0.0, false});
        }
    }
    return kanten;
}

// The edges of the model, for centres within the field f, or, where the field may shift, within the region
// its shifts could reach (that of the coarse grid).
void RandSuche(const Feld& f) {
    Daten& d = D();
    Zustand& z = Z();
    const float wx = f.xe - f.xa, wz = f.ze - f.za;
    const int weite = d.FeldVerschieben != 0 ? kReichweite : 0;
    const double xMin = f.xa - weite * wx, xMax = f.xe + weite * wx;
    const double zMin = f.za - weite * wz, zMax = f.ze + weite * wz;
    int16_t index = 0;
    PunktSuchen(d.FestPunkt, index);
    const double fx = z.PunktX[index], fz = z.PunktZ[index];
    for (const Kante& kante : Kanten(fx, fz)) {
        // The centre of the circle of radius R on the edge; false outside the region or without one.
        const auto mitte = [&](double R, double& x, double& zz) {
            return RandMitte(fx, fz, kante, R, x, zz) && x >= xMin && x <= xMax && zz >= zMin && zz <= zMax;
        };
        // The safety of the circle of radius R on the edge (kStartMinimum outside the region, without a body
        // or invalid); false when the search ends.
        const auto kreis = [&](double R, float& e) {
            e = kStartMinimum;
            double x = 0.0, zz = 0.0;
            if (!mitte(R, x, zz)) return true;
            Mittelpunkt(static_cast<float>(x), static_cast<float>(zz));
            if (SucheEnde()) return false;
            if (d.eta < kUngueltig) e = d.eta;
            return true;
        };

        // The walk: the centre rises along the edge as the radius grows; from the region's foot to its top.
        struct Halt {
            double R;
            float eta;
        };
        std::vector<Halt> weg;
        const double R0 = 0.5 * std::hypot(kante.ex - fx, kante.ez - fz) + 0.01;
        for (double R = R0; R < 1e4; R += std::max(kRandSchritt * R, kRandSchrittMin)) {
            double x = 0.0, zz = 0.0;
            if (!mitte(R, x, zz)) {
                if (!weg.empty()) break;
                continue;
            }
            float e = kStartMinimum;
            if (!kreis(R, e)) return;
            weg.push_back({R, e});
        }

        // The lowest local minima of the walk: the steps beside each in kRandTeile parts, then the parts
        // beside the least of them, and so on, until the centre moves less than kRandEnde.
        std::vector<std::size_t> minima;
        for (std::size_t i = 0; i < weg.size(); ++i) {
            const float e = weg[i].eta;
            if (!(e < kUngueltig)) continue;
            if ((i == 0 || e <= weg[i - 1].eta) && (i + 1 == weg.size() || e <= weg[i + 1].eta))
                minima.push_back(i);
        }
        std::stable_sort(minima.begin(), minima.end(),
                         [&](std::size_t a, std::size_t b) { return weg[a].eta < weg[b].eta; });
        if (minima.size() > kRandMinima) minima.resize(kRandMinima);
        for (const std::size_t i : minima) {
            double Ra = i > 0 ? weg[i - 1].R : weg[i].R, Rb = i + 1 < weg.size() ? weg[i + 1].R : weg[i].R;
            double bestR = weg[i].R;
            float bestEta = weg[i].eta;
            for (int runde = 0; runde < 20 && Rb > Ra; ++runde) {
                const double schritt = (Rb - Ra) / kRandTeile;
                for (int t = 1; t < kRandTeile; ++t) {
                    const double R = Ra + schritt * t;
                    float e = kStartMinimum;
                    if (!kreis(R, e)) return;
                    if (e < bestEta) bestEta = e, bestR = R;
                }
                // How far the centre moves in one step.
                double xa = 0.0, za = 0.0, xb = 0.0, zb = 0.0;
                if (!mitte(bestR, xa, za) || !mitte(bestR + schritt, xb, zb)) break;
                if (std::hypot(xb - xa, zb - za) < kRandEnde) break;
                Ra = std::max(Ra, bestR - schritt);
                Rb = std::min(Rb, bestR + schritt);
            }
        }
    }
}

} // namespace

void WinkelInBogenmass() {
    Daten& d = D();
    Zustand& z = Z();
    for (int i = 1; i <= z.AnzLinien; ++i)
        z.GkSchichtPhi[i] = z.GkSchichtPhi[i] * P.GradZuRad;
    for (int j = 1; j <= d.AnzGkAnker; ++j)
        z.GkAnkerNeigung[j] = z.GkAnkerNeigung[j] * P.GradZuRad;
    d.AuslaufwinkelLuft = -d.AuslaufwinkelLuft * P.GradZuRad;
    d.AuslaufwinkelErde = d.AuslaufwinkelErde * P.GradZuRad;
}

void WinkelInGrad() {
    Daten& d = D();
    Zustand& z = Z();
    for (int i = 1; i <= z.AnzLinien; ++i)
        z.GkSchichtPhi[i] = z.GkSchichtPhi[i] / P.GradZuRad;
    for (int j = 1; j <= d.AnzGkAnker; ++j)
        z.GkAnkerNeigung[j] = z.GkAnkerNeigung[j] / P.GradZuRad;
    d.AuslaufwinkelLuft = -d.AuslaufwinkelLuft / P.GradZuRad;
    d.AuslaufwinkelErde = d.AuslaufwinkelErde / P.GradZuRad;
}

void ModellVorbereiten() {
    Daten& d = D();
    Zustand& z = Z();
    d.Abbruch = 0;
    const int oben = z.AnzPunkte + 180 + 2 * d.AnzGkLasten;
    z.LinieX = zor::Linientafel(z.AnzLinien + 2, oben);
    z.LinieZ = zor::Linientafel(z.AnzLinien + 2, oben);
    z.LinienPunktzahl.assign(static_cast<std::size_t>(z.AnzLinien) + 3, 0);

    // 5. Model limits.
    d.xLinks = 99999.0f;
    d.xRechts = -99999.0f;
    for (int i = 1; i <= z.AnzPunkte; ++i) {
        d.xLinks = std::min(d.xLinks, z.PunktX[i]);
        d.xRechts = std::max(d.xRechts, z.PunktX[i]);
    }

    // 6., 7. Lines from their texts, extended to the limits.
    for (int i = 0; i <= z.AnzLinien; ++i) {
        std::string text = z.LinienText[i];
        std::vector<int16_t> nummern(static_cast<std::size_t>(text.size()) / 2 + 2, 0);
        zormb::ZahlenAusText(text, std::span<int16_t>(nummern));
        std::vector<float> xs, zs;
        for (int a = 1; a <= nummern[0]; ++a) {
            int16_t index = 0;
            PunktSuchen(nummern[a], index);
            xs.push_back(z.PunktX[index]);
            zs.push_back(z.PunktZ[index]);
        }
        if (!xs.empty() && xs.front() > d.xLinks) {
            xs.insert(xs.begin(), d.xLinks);
            zs.insert(zs.begin(), zs.front());
        }
        if (!xs.empty() && xs.back() < d.xRechts) {
            xs.push_back(d.xRechts);
            zs.push_back(zs.back());
        }
        for (std::size_t p = 0; p < xs.size(); ++p) {
            z.LinieX(i, static_cast<int>(p) + 1) = xs[p];
            z.LinieZ(i, static_cast<int>(p) + 1) = zs[p];
        }
        z.LinienPunktzahl[i] = static_cast<int16_t>(xs.size());
    }

    // 8. Abscissa list: limits, crossings of the water line and of the ground, load points.
    std::vector<float> liste;
    liste.push_back(d.xLinks);
    for (int linie : {0, 1}) {
        z.AnzXListe = 0;
        int platz = 1;
        for (int i = 0; i <= z.AnzLinien; ++i)
            platz += std::max(0, z.LinienPunktzahl[i] - 1) * std::max(0, z.LinienPunktzahl[linie] - 1);
        z.XListe.assign(static_cast<std::size_t>(platz) + 1, 0.0f);
        SchnittpunkteSammeln(static_cast<int16_t>(linie));
        liste.insert(liste.end(), z.XListe.begin() + 1, z.XListe.begin() + 1 + z.AnzXListe);
    }
    liste.push_back(d.xRechts);
    for (int j = 1; j <= d.AnzGkLasten; ++j) {
        int16_t index = 0;
        PunktSuchen(z.LastPunkt1[j], index);
        liste.push_back(z.PunktX[index]);
        PunktSuchen(z.LastPunkt2[j], index);
        liste.push_back(z.PunktX[index]);
    }
    std::stable_sort(liste.begin(), liste.end());
    const int k = z.AnzLinien + 1;
    if (static_cast<int>(liste.size()) + 2 * oben > z.LinieX.PunkteOben()) {
        // Room for the merged grid when the lists are long.
        zor::Linientafel nx(z.AnzLinien + 2, static_cast<int>(liste.size()) + 2 * oben);
        zor::Linientafel nz(z.AnzLinien + 2, static_cast<int>(liste.size()) + 2 * oben);
        for (int i = 0; i <= z.AnzLinien; ++i)
            for (int p = 1; p <= z.LinienPunktzahl[i]; ++p) {
                nx(i, p) = z.LinieX(i, p);
                nz(i, p) = z.LinieZ(i, p);
            }
        z.LinieX = std::move(nx);
        z.LinieZ = std::move(nz);
    }
    z.XListe.assign(liste.size() + 1, 0.0f);
    std::copy(liste.begin(), liste.end(), z.XListe.begin() + 1);
    z.AnzXListe = static_cast<int16_t>(liste.size());
    KreisLinieSetzen(static_cast<int16_t>(k));
    z.AnzXListe = 0;

    // 9. One common set of abscissae.
    LinienBereinigen(1);

    // 10. Layer lines not above the ground.
    const int n = z.LinienPunktzahl[1];
    for (int i = 2; i <= z.AnzLinien; ++i)
        for (int j = 1; j <= n; ++j)
            if (z.LinieZ(i, j) < z.LinieZ(1, j)) z.LinieZ(i, j) = z.LinieZ(1, j);

    // 11. The grid.
    d.RasterPunktzahl = static_cast<int16_t>(n);
    d.LinienRaster.assign(static_cast<std::size_t>(z.AnzLinien + 2) * (static_cast<std::size_t>(n) + 1),
                          0.0f);
    for (int j = 1; j <= n; ++j) {
        for (int i = 0; i <= z.AnzLinien; ++i)
            d.Raster(i, j) = z.LinieZ(i, j);
        d.Raster(z.AnzLinien + 1, j) = z.LinieX(1, j);
    }
}

void RadiusIteration() {
    Daten& d = D();
    Zustand& z = Z();
    d.etaMinMP = kStartMinimum;
    d.eta = kStartMinimum;
    int16_t index = 0;
    PunktSuchen(d.FestPunkt, index);
    const double dx = static_cast<double>(z.PunktX[index]) - d.xM;
    const double dz = static_cast<double>(z.PunktZ[index]) - d.zM;
    d.Radius = static_cast<float>(std::sqrt(dx * dx + dz * dz));
    KreisSicherheit();
}

void MittelpunktIteration() {
    Daten& d = D();
    if (P.TeilsicherheitenAn == 0) {
        P.gamPhi = 1.0f;
        P.gamC = 1.0f;
        zormcom::Vorgaben.gamPhiWirk = 1.0f;
        zormcom::Vorgaben.gamCWirk = 1.0f;
    }
    WinkelInBogenmass();
    const Feld start = AktuellesFeld(d);
    const int16_t teileX = d.FeldTeileX, teileZ = d.FeldTeileZ;
    BesterKreis bester = FeldSuche(true);
    if (d.FeldVerschieben != 0 && d.Abbruch == 0) {
        // A field may hold a local minimum only: the least safety of all circles the search may reach is
        // looked for from further start fields, and the field, the shifts and the status of the search
        // above stay as they were unless a further one finds a safety below 0.7 or the user cancels.
        const Feld ende = AktuellesFeld(d);
        const int16_t verschiebungen = d.Verschiebungen;
        const int16_t endeTeileX = d.FeldTeileX, endeTeileZ = d.FeldTeileZ;
        const BesterKreis weitere = WeitereSuchen(start, teileX, teileZ);
        if (d.Abbruch == 1 || weitere.eta < bester.eta) bester = weitere;
        FeldSetzen(d, ende);
        d.Verschiebungen = verschiebungen;
        d.FeldTeileX = endeTeileX;
        d.FeldTeileZ = endeTeileZ;
    }
    bester.Einsetzen(d);
    if (d.Abbruch == 0 || d.Abbruch == 2) {
        // Along the edges of the model's points. The status of the search stays unless a circle there has a
        // safety below 0.7 or the user cancels; a circle there replaces the search's wherever it is lower.
        const int16_t status = d.Abbruch;
        d.Abbruch = 0;
        RandSuche(start);
        if (d.Abbruch == 0) d.Abbruch = status;
    }
    WinkelInGrad();
}

} // namespace Zormg
