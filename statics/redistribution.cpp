/*
 * Draws the redistribution figures of the earth pressure and the water-pressure diagram into the
 * shared state zormc::St, from the project data P and the stage values in zormcom::Lauf. Each
 * figure works out its area A per unit ordinate and takes e0 = P.EFaktor *
 * St.LastResultierendeOben / A, so the drawn figure carries P.EFaktor times the resultant. For
 * figure 8, UmlagerungEB69 picks z1, z2 and eps from the supports. With three or more supports it
 * builds a trial trapezoid in St.Probefigur and bisects eps through the Schwerpunkt functions,
 * which write into St, before UmlagerungEAB draws a trapezoid or blocks.
 */
#include "statics/redistribution.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "earthpressure/diagrams.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "statics/state.h"

using zorm1::P;

namespace zormcom {

namespace {

// Centroid ratio zs / H of the trial figure with its last ordinate eps.
float Verhaeltnis(float eps) {
    // St.Probefigur must already hold the trapezoid Suche sets up; only its last ordinate changes
    // here, so every evaluation reuses the same depths.
    zor::Ordinatenliste& f = zormc::St.Probefigur;
    f.e[4] = eps;
    float R = 0.0f, zs = 0.0f;
    zormc::ResultierendeSchwerpunkt(f, 0.0f, zormc::St.ProbeH, R, zs);
    // A ratio of 0 for H <= 0 avoids dividing by zero.
    return zormc::St.ProbeH > 0.0f ? zs / zormc::St.ProbeH : 0.0f;
}

// Fills the shared trial state before the search: ordinates 0, 1, 1 at depths 0, z1, z2, and a
// last ordinate at H that Verhaeltnis overwrites on each evaluation.
void Suche(float z1, float z2, float H, float ziel, float& eps) {
    auto& S = zormc::St;
    S.ProbeH = H;
    S.ProbeZiel = ziel;
    zor::Ordinatenliste& f = S.Probefigur;
    f.n = 4;
    f.z[1] = 0.0f;
    f.z[2] = z1;
    f.z[3] = z2;
    f.z[4] = H;
    f.e[1] = 0.0f;
    f.e[2] = 1.0f;
    f.e[3] = 1.0f;
    f.e[4] = 0.0f;
    int16_t fig = 4;
    UmlagerungIteration(z1, z2, eps, fig);
}

} // namespace

void Schwerpunkt1(float eps) {
    zormc::St.SchwerAktuell = Verhaeltnis(eps);
}
void Schwerpunkt2(float eps) {
    zormc::St.SchwerUnten = Verhaeltnis(eps);
}
void Schwerpunkt3(float eps) {
    zormc::St.SchwerOben = Verhaeltnis(eps);
}

void UmlagerungIteration(float& /*z1*/, float& /*z2*/, float& eps, int16_t& /*figur*/) {
    auto& S = zormc::St;
    const float t = S.ProbeZiel;
    S.EpsUnten = 0.0f;
    Schwerpunkt2(S.EpsUnten);
    if (S.SchwerUnten > t) {
        eps = 0.0f;
        return;
    }
    S.EpsOben = 1.0f;
    Schwerpunkt3(S.EpsOben);
    if (S.SchwerOben < t) {
        eps = 1.0f;
        return;
    }
    // Bisection on the centroid ratio at the midpoint, which rises with eps: the half whose ends bracket
    // the target is kept until eps is fixed to 1e-4 (14 halvings; a bound of 40 guards the loop).
    S.UmlZaehler = 0;
    for (;;) {
        eps = (S.EpsUnten + S.EpsOben) / 2.0f;
        Schwerpunkt1(eps);
        // An exact hit returns at once, with St.SchwerAktuell already holding the ratio of this
        // eps.
        if (S.SchwerAktuell == t) return;
        if (S.SchwerAktuell < t) {
            S.EpsUnten = eps;
            S.SchwerUnten = S.SchwerAktuell;
        } else {
            S.EpsOben = eps;
            S.SchwerOben = S.SchwerAktuell;
        }
        ++S.UmlZaehler;
        if (S.EpsOben - S.EpsUnten <= 1e-4f || S.UmlZaehler >= 40) {
            // The midpoint of the final bracket is evaluated once more so that St.SchwerAktuell
            // belongs to the returned eps and not to the last one tried.
            eps = (S.EpsUnten + S.EpsOben) / 2.0f;
            Schwerpunkt1(eps);
            return;
        }
    }
}

void UmlagerungEB69(float& z1, float& z2, float& eps, int16_t& figur) {
    const float H = P.zAush;
    // Index 0 is a placeholder so supports count from 1; a hinged or fixed head enters as a
    // support at depth 0, which makes r = 0 and so selects the r <= 0.1 branch.
    std::vector<float> A{0.0f}; // A[1..n]
    if (P.WandKopf == 2 || P.WandKopf == 3) A.push_back(0.0f);
    for (float z : zormc::FigurStuetzen(H))
        A.push_back(z);
    const int n = static_cast<int>(A.size()) - 1;
    if (n < 1 || !(H > 0.0f)) return;
    // Example: H = 10 m, free head, one support at 2.5 m gives r = 0.25, so a soldier-pile wall
    // gets z1 = 0, z2 = 5, eps = 0.5 and blocks (figure 5).
    const float r = A[1] / H;
    if (P.Wandart == 1) {
        if (n == 1) {
            if (r <= 0.1f) {
                z1 = 0.0f, z2 = H - 0.01f, eps = 1.0f, figur = 5;
            } else if (r <= 0.2f) {
                z1 = 0.0f, z2 = H / 2.0f, eps = 1.0f / 1.5f, figur = 5;
            } else if (r <= 0.3f) {
                z1 = 0.0f, z2 = H / 2.0f, eps = 0.5f, figur = 5;
            } else {
                // The plateau 0.01 m wide keeps z2 deeper than z1 at the single support.
                z1 = A[1], z2 = A[1] + 0.01f, eps = 0.0f, figur = 4;
            }
        } else if (n == 2) {
            if (r <= 0.1f) {
                z1 = 0.0f, z2 = A[2], eps = 0.5f, figur = 5;
            } else {
                z1 = A[1], z2 = A[2], eps = 0.0f, figur = 4;
            }
        } else {
            // Example: with five supports z2 is the fourth (A[n - 1]); eps then comes from the
            // centroid search.
            z1 = A[2];
            z2 = (n == 3) ? A[3] : (n == 4) ? A[4] : A[n - 1];
            figur = 4;
            Suche(z1, z2, H, 0.475f, eps);
        }
    } else {
        if (n == 1) {
            if (r <= 0.1f) {
                z1 = 0.0f, z2 = H - 0.01f, eps = 1.0f, figur = 5;
            } else if (r <= 0.2f) {
                z1 = 0.0f, z2 = H / 2.0f, eps = 1.0f / 1.2f, figur = 5;
            } else if (r <= 0.3f) {
                z1 = 0.0f, z2 = H / 2.0f, eps = 1.0f / 1.5f, figur = 5;
            } else {
                z1 = A[1], z2 = A[1] + 0.01f, eps = 0.5f, figur = 4;
            }
        } else if (n == 2) {
            if (r <= 0.1f) {
                z1 = 0.0f, z2 = A[2], eps = 1.0f / 1.5f, figur = 5;
            } else if (r <= 0.2f) {
                z1 = A[1], z2 = A[2], eps = 0.5f, figur = 4;
            } else {
                z1 = A[1], z2 = A[2], eps = 1.0f, figur = 4;
            }
        } else {
            z1 = A[2];
            z2 = (n == 3) ? A[3] : A[n - 1];
            figur = 4;
            Suche(z1, z2, H, 0.55f, eps);
        }
    }
}

} // namespace zormcom

namespace zormc {

namespace {

void Punkt(int i, float z, float e) {
    St.Lastbild.z[i] = z;
    St.Lastbild.e[i] = e;
}

[[noreturn]] void FlaecheNull() {
    throw zor::CalcAbort("Die Umlagerungsfigur des Aushubzustands " + std::to_string(P.AushNr) +
                         " hat die Fläche 0 (z1, z2 und eps prüfen). Die Berechnung wird abgebrochen.");
}

// Example: EFaktor = 1, E = 150 kN/m and A = 7.5 m give e0 = 20 kN/m2.
float Ordinate(float A) {
    return P.EFaktor * St.LastResultierendeOben / A;
}

void Trapez(float a, float b, float r) {
    const float H = St.UmlagerungsTiefe;
    // The area per unit ordinate of 0 at the head rising to 1 at a, 1 to b, then linear to r at H
    // is a/2 + (b - a) + (1 + r)/2 (H - b); for a = 2, b = 4, H = 10, r = 0.5 it is 3 + 4.5 = 7.5.
    const float A = (b - a / 2.0f) + (1.0f + r) / 2.0f * (H - b);
    // NaN also fails A > 0, so a non-finite or nonpositive area aborts the stage instead of
    // yielding an infinite ordinate.
    if (!(A > 0.0f) || !std::isfinite(A)) FlaecheNull();
    const float e0 = Ordinate(A);
    Punkt(2, a, e0);
    Punkt(3, b, e0);
    Punkt(4, H, r * e0);
    St.Lastbild.n = 4;
}

void Block(float a, float b, float r) {
    const float H = St.UmlagerungsTiefe;
    // r e0 over the whole depth plus (1 - r) e0 between a and b; for a = 0, b = 5, H = 10, r = 0.5
    // the area is 2.5 + 5 = 7.5.
    const float A = (b - a) * (1.0f - r) + r * H;
    if (!(A > 0.0f) || !std::isfinite(A)) FlaecheNull();
    const float e0 = Ordinate(A);
    Punkt(2, 0.0f, r * e0);
    Punkt(3, a, r * e0);
    // Points 3 and 4 share depth a and points 5 and 6 depth b, which draws vertical steps; with a
    // = 0 points 2 to 4 all lie at the head.
    Punkt(4, a, e0);
    Punkt(5, b, e0);
    Punkt(6, b, r * e0);
    Punkt(7, H, r * e0);
    St.Lastbild.n = 7;
}

} // namespace

std::vector<float> FigurStuetzen(float H) {
    std::vector<float> z;
    // At most eight supports are read, in stored order; the 0.001 m tolerance still counts a
    // support lying at H.
    for (int i = 1; i <= P.AnzAnker && i <= 8; ++i)
        if (P.ZAnker[i] <= H + 0.001f) z.push_back(P.ZAnker[i]);
    return z;
}

bool FigurGehalten(float H) {
    return P.WandKopf == 2 || P.WandKopf == 3 || !FigurStuetzen(H).empty();
}

void UmlagerungAnkerlagen() {
    const float H = St.UmlagerungsTiefe;
    std::vector<float> Z{0.0f}; // Z[1..n]
    for (float z : FigurStuetzen(H))
        Z.push_back(z);
    const int n = static_cast<int>(Z.size()) - 1;
    if (n < 1) {
        // Only the head is supported: it is the support at depth 0.
        const float A = H / 2.0f;
        if (!(A > 0.0f)) FlaecheNull();
        const float e0 = Ordinate(A);
        Punkt(2, 0.0f, e0);
        Punkt(3, H, 0.0f);
        St.Lastbild.n = 3;
        return;
    }
    // Rising over [0, Z1] gives Z1/2, flat to Zn gives Zn - Z1, falling to H gives (H - Zn)/2,
    // together (Zn - Z1 + H)/2; supports at 2 and 6 m with H = 10 give A = 7.
    const float A = (Z[n] - Z[1] + H) / 2.0f;
    if (!(A > 0.0f)) FlaecheNull();
    const float e0 = Ordinate(A);
    for (int k = 1; k <= n; ++k)
        Punkt(k + 1, Z[k], e0);
    Punkt(n + 2, H, 0.0f);
    St.Lastbild.n = static_cast<int16_t>(n + 2);
}

void UmlagerungRechteck() {
    const float H = St.UmlagerungsTiefe;
    const float z0 = zormcom::Lauf.DickeOhneWichte;
    float A = H - z0;
    // An area at or below zero becomes 0.01 m so e0 stays finite; such a figure then has zo = H
    // and no width.
    if (A <= 0.0f) A = 0.01f;
    const float e0 = Ordinate(A);
    const float zo = std::min(z0, H); // a figure without width keeps its depths in order
    Punkt(1, 0.0f, 0.0f);
    Punkt(2, zo, 0.0f);
    Punkt(3, zo, e0);
    Punkt(4, H, e0);
    St.Lastbild.n = 4;
}

void UmlagerungTrapez() {
    Trapez(P.UmZ1, P.UmZ2, P.EpsUml);
}

void UmlagerungBlock() {
    Block(P.UmZ1, P.UmZ2, P.EpsUml);
}

void UmlagerungEAB() {
    zormcom::UmlagerungEB69(P.UmZ1, P.UmZ2, P.EpsUml, zormc::St.FigurEB69);
    if (zormc::St.FigurEB69 == 5)
        UmlagerungBlock();
    else
        UmlagerungTrapez();
}

void UmlagerungBauweise() {
    const float zA = P.zAush;
    const float z0 = zormcom::Lauf.DickeOhneWichte;
    const std::vector<float> stuetzen = FigurStuetzen(zA);
    const int n = static_cast<int>(stuetzen.size());
    float am = 0.0f;
    for (float z : stuetzen)
        am += z;
    if (n > 0) am /= static_cast<float>(n);
    // The head does not enter the mean, as FigurStuetzen returns anchors only; with no support am
    // stays 0 and so does q.
    const float q = zA > 0.0f ? am / zA : 0.0f;
    float f1;
    if (P.Herstellart == "hinterfuellt")
        f1 = (q <= 0.1f) ? 0.0f : (q <= 0.2f) ? 0.25f : 0.5f;
    else
        f1 = (q <= 0.1f) ? 0.7f : (q <= 0.2f) ? 0.85f : 1.0f;
    // f2 = 2 - f1 keeps the mean of both ordinates at e0, so the trapezoid over zA - z0 still has
    // area e0 A; not "hinterfuellt" with q = 0.15 gives f1 = 0.85, f2 = 1.15.
    const float f2 = 2.0f - f1;
    float A = zA - z0;
    if (A <= 0.0f) A = 0.01f;
    const float e0 = Ordinate(A);
    const float zo = std::min(z0, zA);
    Punkt(1, 0.0f, 0.0f);
    Punkt(2, zo, 0.0f);
    Punkt(3, zo, f1 * e0);
    Punkt(4, zA, f2 * e0);
    St.Lastbild.n = 4;
}

void UmlagerungEigeneFigur(int16_t figur) {
    const zormcom::Laufwerte& L = zormcom::Lauf;
    const float zF = zormcom::Lauf.zFuss;
    const float H6 = (L.Ze1Fig6 == 99.0f) ? zF : L.Ze1Fig6;
    float E = 0.0f, y = 0.0f;
    // The resultant must be taken from St.Lastbild before the table overwrites it below;
    // integrating afterwards would measure the new figure.
    Integrieren(St.Lastbild, H6, E, y);
    const zormb::Erddruckzustand& B = zormb::B;
    // For figure 26 the limited loads are taken out of E here and added back unscaled at the end,
    // so they are not redistributed.
    if (figur == 26 && B.BegrLastKopie.n > 0) {
        float Eb = 0.0f;
        Integrieren(B.BegrLastKopie, H6, Eb, y);
        E -= Eb;
    }
    const int m = std::clamp<int>(L.AnzFigur6, 0, 15);
    // Without a table row the load diagram stays as it was.
    if (m < 1) return;
    zor::Ordinatenliste v;
    v.n = static_cast<int16_t>(m);
    for (int k = 1; k <= m; ++k) {
        v.z[k] = std::min(L.Fig6ZAkt[k], zF);
        v.e[k] = L.Fig6VerhAkt[k];
    }
    float A = 0.0f;
    Integrieren(v, H6, A, y);
    // A table of zero area falls back to A = 1 to avoid dividing by zero.
    if (A == 0.0f) A = 1.0f;
    const float c = P.EFaktor * E / A;
    zor::Ordinatenliste& lb = St.Lastbild;
    for (int k = 1; k <= m; ++k) {
        lb.z[k] = v.z[k];
        lb.e[k] = c * v.e[k];
    }
    lb.z[m + 1] = zF;
    lb.e[m + 1] = L.EpsFuss6 * c * v.e[m];
    lb.n = static_cast<int16_t>(m + 1);
    if (figur == 26 && B.BegrLastKopie.n > 0) {
        zor::Ordinatenliste k = B.BegrLastKopie;
        KurveKappen(k, zF);
        zor::Ordinatenliste summe;
        zormcom::DiagrammAddieren(k, lb, summe, 1);
        lb = summe;
    }
}

void WasserdruckBild(float& d, float& s1) {
    zor::Ordinatenliste& w = St.Wasserbild;
    // The water level is read before point 2 is rewritten; its depth is kept, so point 2 becomes
    // (zW, 0).
    const float zW = w.z[2];
    float s2 = St.WasserNeigungUnten;
    w.z[1] = 0.0f;
    w.e[1] = 0.0f;
    w.e[2] = 0.0f;
    w.n = 2;
    // With both slopes 0 every appended ordinate is 0; s1 is reset through the reference for the
    // caller as well.
    if (zormcom::Lauf.kzWasserenth != 0) {
        s2 = 0.0f;
        s1 = 0.0f;
    }
    const int anz = std::min<int>(P.AnzErd, 99);
    int i = 0;
    // Finds the first layer whose lower boundary lies at or below the water level, within 1e-4 m;
    // with none the diagram keeps only its two zero points.
    for (int k = 1; k <= anz; ++k) {
        if (zormcom::Lauf.SchichtKote[k + 1] + 0.0001f >= zW) {
            i = k;
            break;
        }
    }
    if (i == 0) return;
    auto anhaengen = [&](float z, float e) {
        // Points beyond zor::kMaxOrdinaten are dropped.
        if (w.n >= zor::kMaxOrdinaten) return;
        ++w.n;
        w.z[w.n] = z;
        w.e[w.n] = e;
    };
    const bool knick =
        zormcom::Lauf.kzStroem != 0 && ((s1 > 0.0f && d != 0.0f) || (s1 < 0.0f && zW < P.zAush));
    if (!knick) {
        for (int j = i; j <= anz; ++j) {
            const float zb = zormcom::Lauf.SchichtKote[j + 1];
            anhaengen(zb, (zb - zW) * s2);
        }
        return;
    }
    // A break depth above the water level starts the break at the water level.
    const float dk = std::max(d, zW);
    const float pd = (dk - zW) * s1;
    bool geschrieben = false;
    // Example: zW = 2, d = 5, s1 = 10, s2 = 8, layer bottoms 4 and 8 m give points (4, 20), (5,
    // 30), (8, 54); the break point is inserted once, before the first boundary below it.
    for (int j = i; j <= anz; ++j) {
        const float zb = zormcom::Lauf.SchichtKote[j + 1];
        if (dk < zb && !geschrieben) {
            anhaengen(dk, pd);
            geschrieben = true;
        }
        anhaengen(zb, zb <= dk ? (zb - zW) * s1 : pd + (zb - dk) * s2);
    }
}

} // namespace zormc
