// One pass of the statics of a stage: the foot search around the iterations, the loads of a trial
// foot level, the passive resistance, the solution and the files written on the way.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "earthpressure/coefficients.h"
#include "earthpressure/curved_passive.h"
#include "earthpressure/diagrams.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "earthpressure/report_file.h"
#include "earthpressure/soil_pressure.h"
#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/run_status.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "statics/beam_nodes.h"
#include "statics/blum_foot.h"
#include "statics/load_area.h"
#include "statics/beam_solver.h"
#include "statics/redistribution.h"
#include "statics/rock_foot.h"
#include "statics/soldier_piles.h"
#include "statics/stage.h"
#include "statics/stage_beam_solution.h"
#include "statics/state.h"
#include "statics/vertical_stress.h"

using zorm1::P;
using Datei = vb::FileGuard;

namespace zormc {

// What follows the place in the reason of a stage that has equilibrium but is not verified
// (NichtNachgewiesenKopf; one without equilibrium says ": kein Gleichgewicht, nicht nachgewiesen. ").
constexpr std::string_view kNurNichtNachgewiesen = ": nicht nachgewiesen. ";

bool NurNichtNachgewiesen(const std::string& grund) {
    return grund.find(kNurNichtNachgewiesen) != std::string::npos;
}

namespace {

using Liste = zor::Ordinatenliste;

float Flaeche(const Liste& l, float z) {
    float a = 0.0f, y = 0.0f;
    Integrieren(l, z, a, y);
    return a;
}

void Hinweis(const std::string& s) {
    St.Hinweise.push_back(s);
}

// A note on how the stage's solution holds the wall: its figures are those of the last solution, so it
// replaces the notes of its kind (those of this stage holding `art`) that an earlier iteration or seepage pass
// of the stage left; an empty text only removes them.
void LoesungsHinweis(std::string_view art, const std::string& text) {
    const std::string stelle = "*** " + StufenStelle() + ": ";
    auto& h = St.Hinweise;
    h.erase(std::remove_if(h.begin(), h.end(),
                           [&](const std::string& t) {
                               return t.rfind(stelle, 0) == 0 && t.find(art) != std::string::npos;
                           }),
            h.end());
    if (!text.empty()) h.push_back(text);
}

// A depth in a notice: two decimals with the report's separator.
std::string Zahl2(float v) {
    return zorma::HinweisZahl(v, 2);
}

Liste NullListe(std::initializer_list<float> tiefen) {
    Liste l;
    for (float z : tiefen) {
        ++l.n;
        l.z[l.n] = z;
        l.e[l.n] = 0.0f;
    }
    return l;
}

// A on the common depths of A and B (summieren 0) or A + B (1).
Liste Verbinden(const Liste& A, const Liste& B, int16_t summieren) {
    if (A.n == 0) return B;
    if (B.n == 0) return A;
    Liste b = B, r;
    zormcom::DiagrammAddieren(A, b, r, summieren);
    return r;
}

void Anhaengen(Liste& l, float z, float e) {
    if (l.n >= zor::kMaxOrdinaten)
        throw zor::CalcAbort("Ein Lastbild der Statik braucht mehr als 250 Punkte. Die Berechnung wird "
                             "abgebrochen.");
    ++l.n;
    l.z[l.n] = z;
    l.e[l.n] = e;
}

// Inserts (z0, 0) at every change of sign and sets ordinates below 0.001 in magnitude to 0; repeated
// until no point is added, bounded by the capacity of the list.
void NullstellenEinfuegen(Liste& l) {
    for (int runde = 0; runde <= zor::kMaxOrdinaten; ++runde) {
        bool neu = false;
        for (int i = 2; i <= l.n; ++i) {
            if (l.e[i - 1] * l.e[i] < 0.0f) {
                if (l.n >= zor::kMaxOrdinaten) break;
                const float z0 = l.z[i - 1] - (l.z[i] - l.z[i - 1]) * l.e[i - 1] / (l.e[i] - l.e[i - 1]);
                for (int k = l.n; k >= i; --k) {
                    l.z[k + 1] = l.z[k];
                    l.e[k + 1] = l.e[k];
                }
                l.z[i] = z0;
                l.e[i] = 0.0f;
                ++l.n;
                neu = true;
                ++i;
            }
        }
        for (int i = 1; i <= l.n; ++i)
            if (std::fabs(l.e[i]) < 0.001f) l.e[i] = 0.0f;
        if (!neu) return;
    }
}

// Inserts the depth z (value interpolated) when no point lies within 0.001 m.
void TiefeEinfuegen(Liste& l, float z) {
    if (l.n < 2 || z <= l.z[1] || z >= l.z[l.n]) return;
    for (int i = 1; i <= l.n; ++i)
        if (std::fabs(l.z[i] - z) < 0.001f) return;
    float e = 0.0f;
    Interpolieren(l, z, e);
    int k = 1;
    while (k <= l.n && l.z[k] < z)
        ++k;
    if (l.n >= zor::kMaxOrdinaten) return;
    for (int j = l.n; j >= k; --j) {
        l.z[j + 1] = l.z[j];
        l.e[j + 1] = l.e[j];
    }
    l.z[k] = z;
    l.e[k] = e;
    ++l.n;
}

float Tan(float w) {
    return static_cast<float>(std::tan(static_cast<double>(w)));
}

// Tan of a layer's angle, taken again for the next point of the same layer: the points of a list run
// through the layers one after the other.
template <class Winkel>
class SchichtTangens {
public:
    explicit SchichtTangens(const Winkel& winkel) : winkel_(winkel) {}
    float operator()(int j) {
        if (j != schicht_) {
            schicht_ = j;
            wert_ = Tan(winkel_[static_cast<std::size_t>(j)]);
        }
        return wert_;
    }

private:
    const Winkel& winkel_;
    int schicht_ = -1;
    float wert_ = 0.0f;
};

int16_t Schicht(int i, const Liste& l) {
    const int16_t j = zormb::SchichtVonPunkt(static_cast<int16_t>(i), l.z);
    return static_cast<int16_t>(std::clamp<int>(j, 1, 100));
}

bool IstPlus20(int f) {
    return f > 20;
}

// ---- the active earth pressure of the earth-pressure stage ("ZORZ3")
void ErddruckLaden(const Statikstufe& stufe) {
    const Liste& eah = stufe.erddruck.Eah;
    const int16_t n = eah.n;
    if (n < 0 || n > zor::kMaxOrdinaten)
        throw zor::CalcAbort("Die Datei ZORZ3 enthält " + std::to_string(n) +
                             " Punkte (höchstens 250). Die Berechnung wird abgebrochen.");
    St.Eah.n = n;
    for (int i = 1; i <= n; ++i) {
        St.Eah.e[i] = eah.e[i];
        St.Eah.z[i] = eah.z[i];
    }
}

// ---- the redistribution figures
void Figur(int f) {
    switch (f % 20) {
    case 1:
        UmlagerungAnkerlagen();
        break;
    case 2:
        UmlagerungRechteck();
        break;
    case 4:
        UmlagerungTrapez();
        break;
    case 5:
        UmlagerungBlock();
        break;
    case 7:
        UmlagerungBauweise();
        break;
    case 8:
        UmlagerungEAB();
        break;
    default:
        break;
    }
}

// A redistribution figure down to H needs a support at or above H to spread the load to; a stage whose
// supports all lie deeper keeps its load diagram, and the report says so.
bool FigurMoeglich(float H) {
    if (FigurGehalten(H)) return true;
    Hinweis("*** " + StufenStelle() + ": keine Stützung über " + Zahl2(H) +
            " m; die Umlagerungsfigur entfällt.");
    return false;
}

// Step 5.3: redistribution before the superposition.
void UmlagerungVorher() {
    const int fig = P.UmFigur, zeit = zormcom::Lauf.UmZeitAkt;
    const float zA = P.zAush, zF = zormcom::Lauf.zFuss;
    float H = (zeit == 1 || zeit == 2) ? zF : zA;
    if (fig % 20 == 7 || fig % 20 == 8) H = zA;
    if (fig == 0 || fig == 20) return;
    if (fig % 20 != 6 && fig % 20 != 7 && !FigurMoeglich(H)) return;
    if (fig % 20 == 6) {
        UmlagerungEigeneFigur(static_cast<int16_t>(fig));
        return;
    }
    const Liste& kopie = zormb::B.BegrLastKopie;
    // The kept part below the excavation level, every point of it: its first point at zAush makes the
    // jump from the figure to the earth pressure there, and its double points keep the jumps at layer
    // boundaries. The figure ends at zAush, so the depths stay in order.
    auto unten = [&]() {
        for (int i = 1; i <= St.SigmaV.n; ++i)
            Anhaengen(St.Lastbild, St.SigmaV.z[i], St.SigmaV.e[i]);
    };
    if (fig % 20 == 7 || fig % 20 == 8) {
        LastUnterSohle();
        float E = St.LastResultierendeOben;
        if (IstPlus20(fig)) E -= Flaeche(kopie, zA);
        St.LastResultierendeOben = E;
        St.UmlagerungsTiefe = zA;
        St.Lastbild.z[1] = 0.0f;
        St.Lastbild.e[1] = 0.0f;
        Figur(fig);
        unten();
        if (IstPlus20(fig)) ZusatzlastAddieren();
        return;
    }
    const int g = fig % 20;
    if (g != 1 && g != 2 && g != 4 && g != 5) return;
    float E = 0.0f;
    if (zeit == 3 || zeit == 4) {
        LastUnterSohle();
        E = St.LastResultierendeOben;
    } else {
        E = Flaeche(St.Lastbild, H);
    }
    if (IstPlus20(fig)) E -= Flaeche(kopie, H);
    St.LastResultierendeOben = E;
    St.UmlagerungsTiefe = H;
    St.Lastbild.z[1] = 0.0f;
    St.Lastbild.e[1] = 0.0f;
    Figur(fig);
    if (zeit == 3 || zeit == 4) unten();
    if (IstPlus20(fig)) {
        if (zeit == 1 || zeit == 2) {
            Liste k = kopie;
            KurveKappen(k, zF);
            St.Lastbild = Verbinden(k, St.Lastbild, 1);
        } else {
            ZusatzlastAddieren();
        }
    }
}

// Step 6: net diagram of the superposition, load zero point, HUmlagerung, new load diagram. True where the
// foot marker is set (a foot given or in rock above the load zero point).
bool Nettobild() {
    Liste& W = St.Wasserbild;
    const float zF = zormcom::Lauf.zFuss;
    KopfpunkteBereinigen(W);
    NullstellenEinfuegen(W);
    St.ZRuhedruckFuss = zF;
    if (W.n >= 2 && W.e[W.n] < 0.0f) {
        for (int i = W.n; i >= 2; --i) {
            if (W.e[i - 1] * W.e[i] <= 0.0f) {
                const float d = W.e[i] - W.e[i - 1];
                St.ZRuhedruckFuss =
                    (d != 0.0f) ? W.z[i - 1] - (W.z[i] - W.z[i - 1]) * W.e[i - 1] / d : W.z[i - 1];
                break;
            }
        }
    }
    St.HUmlagerung = std::max(St.ZRuhedruckFuss, P.zAush);
    bool marke = false;
    if ((P.Wandfuss == 2 || P.Wandfuss == 3) && St.HUmlagerung >= zF) {
        St.HUmlagerung = zF - 0.005f;
        marke = true;
    }
    St.Lastbild = Verbinden(W, NullListe({0.0f, St.HUmlagerung, zF}), 0);
    W = St.Lastbild;
    if (marke) {
        // The marker gives the resistance below HUmlagerung: the work diagram, whose negative part becomes the
        // passive list (Aufteilen), ends with a jump to 0 at HUmlagerung and -0.1 at the foot. The load keeps
        // the net ordinates down to the foot: the 5 mm between HUmlagerung and the foot carry their earth
        // pressure (an excavation down to the rock at 8 m would give the rock 0.24 kN/m less). Above
        // HUmlagerung the work diagram keeps its ordinate at that level (the point from above), whatever points
        // it has above it.
        Liste& L = W;
        bool erster = true;
        for (int i = 1; i <= L.n; ++i) {
            if (L.z[i] == St.HUmlagerung) {
                if (erster && i > 1 && L.n < zor::kMaxOrdinaten) {
                    for (int j = L.n; j >= i; --j)
                        L.z[j + 1] = L.z[j], L.e[j + 1] = L.e[j];
                    ++L.n;
                    ++i;
                }
                erster = false;
                L.e[i] = 0.0f;
            }
            if (L.z[i] == zF) L.e[i] = -0.1f;
        }
    }
    return marke;
}

// Step 7: load (positive part) and resistance (negative part).
void Aufteilen() {
    Liste& eph = zormcom::Lauf.Eph;
    St.Wasserbild = Verbinden(St.Wasserbild, NullListe({0.0f, zormcom::Lauf.zFuss}), 0);
    eph = St.Wasserbild;
    for (int i = 1; i <= eph.n; ++i)
        if (eph.e[i] > -0.001f) eph.e[i] = 0.0f;
    for (int i = 1; i <= St.Lastbild.n; ++i)
        if (St.Lastbild.e[i] < 0.001f) St.Lastbild.e[i] = 0.0f;
}

// Soldier-pile earth resistance of the trial foot (steps 10-13 of the passive resistance).
void PfahlWiderstand() {
    ErdwiderstandTBW();
    if (P.StBH != 0.0f && St.ERefGesetzt == 1 && St.ERef != 0.0f) {
        const float A =
            -Flaeche(zormcom::Lauf.Eph, zormcom::Lauf.zFuss) / (P.EtaAnpass != 0.0f ? P.EtaAnpass : 1.0f);
        const float k = std::fabs(A) / St.ERef;
        St.EpTBW *= k;
        St.EphTBW *= k;
        St.EpvTBW *= k;
    }
    if (P.TeilsicherheitenAn != 0) {
        St.EpTBW *= 0.8f;
        St.EphTBW *= 0.8f;
        St.EpvTBW *= 0.8f;
    }
    float eta = P.Etap;
    if (P.TeilsicherheitenAn == 0)
        eta = zormcom::Vorgaben.Etap2 > 0.0f ? zormcom::Vorgaben.Etap2
                                             : (P.Etap > 0.0f ? 2.0f * P.Etap / 1.5f : 1.0f);
    St.EphPfahl = eta > 0.0f ? St.EpTBW / eta : St.EpTBW;
    St.EWidh = St.EpTBW;
}

// Step 8: embedment, passive resistance, lowering of the foot, earth-support point.
// Returns true when the foot was lowered (the iteration is built again from step 3).
bool Einbindung() {
    const float t = zormcom::Lauf.zFuss - St.HUmlagerung;
    St.EinbindeTiefe = t;
    St.Eph = -Flaeche(zormcom::Lauf.Eph, zormcom::Lauf.zFuss);
    if ((St.WandfussEingabe == 1 || St.ErdauflagerModus == 1) && St.Eph <= 1.0f) {
        if (zormcom::Lauf.zFuss + 0.2f < 99.0f) {
            zormcom::Lauf.zFuss += 0.2f;
            return true;
        }
        St.FussUntenBegrenzt = 1;
        if (St.KeineKonvergenz != 20000)
            Hinweis("*** " + StufenStelle() + ": kein Erdwiderstand bis " + Zahl2(zormcom::Lauf.zFuss) +
                    " m; die Fußtiefe wird nicht weiter vergrößert.");
        St.KeineKonvergenz = 20000;
    }
    if (P.Wandart == 1) PfahlWiderstand();
    if (t > 0.0f) {
        float R = 0.0f, zS = 0.0f;
        ResultierendeSchwerpunkt(zormcom::Lauf.Eph, 0.0f, zormcom::Lauf.zFuss, R, zS);
        float v = (zS - St.HUmlagerung) * (0.6f / 0.6667f) / t;
        v = std::max(v, 0.5f);
        St.ZErdauflager = St.HUmlagerung + t * v;
    } else {
        St.ZErdauflager = St.HUmlagerung;
    }
    // Under a support at or below the excavation level the wall stands on the soil below that support:
    // the earth-support point goes there by the same rule (a point above it would share the load with the
    // support as a force couple).
    const float zs = TiefsteStuetze(), zF = zormcom::Lauf.zFuss;
    if (zs >= P.zAush && zF > zs && St.ZErdauflager < zs + 0.001f) {
        double R = 0.0, M = 0.0;
        const Liste& e = zormcom::Lauf.Eph;
        for (int i = 1; i < e.n; ++i) {
            const double a = std::max<double>(e.z[i], zs), b = std::min<double>(e.z[i + 1], zF);
            const double h = e.z[i + 1] - e.z[i];
            if (b <= a || h <= 0.0) continue;
            const auto wert = [&](double z) { return e.e[i] + (e.e[i + 1] - e.e[i]) * (z - e.z[i]) / h; };
            const double ea = wert(a), eb = wert(b), d = b - a;
            R += d * (ea + eb) / 2.0;
            M += d * ea / 2.0 * (a + d / 3.0) + d * eb / 2.0 * (a + 2.0 * d / 3.0);
        }
        const float t2 = zF - zs;
        float v = R != 0.0 ? static_cast<float>((M / R - zs) * (0.6 / 0.6667) / t2) : 0.5f;
        v = std::max(v, 0.5f);
        St.ZErdauflager = zs + t2 * std::min(v, 1.0f);
    }
    return false;
}

// Soldier-pile scaling of the passive list (step 14).
void PfahlSkalieren() {
    Liste& eph = zormcom::Lauf.Eph;
    if (eph.n >= 1) eph.z[eph.n] = zormcom::Lauf.zFuss;
    if (St.Eph != 0.0f) St.EpFaktor = std::min(St.EphPfahl / St.Eph, 1.0f);
    for (int i = 1; i <= eph.n; ++i)
        eph.e[i] *= St.EpFaktor;
}

} // namespace

float TiefsteStuetze() {
    float z = 0.0f;
    for (int i = 1; i <= P.AnzAnker && i <= 8; ++i)
        z = std::max(z, P.ZAnker[i]);
    return z;
}

namespace {

void Randbedingungen() {
    int16_t a = 3, b = 4;
    switch (P.WandKopf) {
    case 2:
        a = 3, b = 1;
        break;
    case 3:
        a = 1, b = 2;
        break;
    case 4:
        a = 4, b = 2;
        break;
    default:
        break;
    }
    int16_t f1 = 3, f2 = 4;
    if (P.Wandfuss == 3) f1 = 3, f2 = 1;
    if (P.Wandfuss == 4) f1 = 2, f2 = 1;
    if (St.GelenkFussModus == 1 && (St.WandfussEingabe == 1 || St.WandfussEingabe == 2)) f1 = 3, f2 = 1;
    // A support at the foot holds its deflection: the foot keeps its other condition and passes the shear
    // to the support (the node builder joins the two nodes, less than 0.001 m apart, as it tests it; w held
    // twice leaves nothing to solve). A foot hinged in rock does so with a support less than FussVersatz
    // above it, as the free head held at its foot does (FreierKopfLoesen): the support and the rock are one
    // point, not a force couple.
    const float amFuss = P.Wandfuss == 3 ? St.FussVersatz : 0.001f;
    if (f2 == 1 && P.AnzAnker > 0 && zormcom::Lauf.zFuss - TiefsteStuetze() < amFuss) f2 = 4;
    St.KopfUnbekannte = {0, a, b};
    St.FussBedingung = {0, f1, f2};
}

// ---- loads after the superposition
// fussmarke: the net diagram carries the foot marker (Nettobild): its load reaches below HUmlagerung down to the
// foot, and a figure spreads that load as well.
void UmlagerungNachher(bool wiederholt, bool fussmarke) {
    const int fig = P.UmFigur;
    const float zF = zormcom::Lauf.zFuss;
    float E = St.LastResultierendeOben;
    const bool zeit0 = zormcom::Lauf.UmZeitAkt == 0;
    // The figure below spreads E over the depth down to the load zero point and leaves nothing beneath
    // it, so E is the load down to that point: the superposed load between the excavation level and
    // the load zero point is redistributed, not dropped. A soldier-pile wall is not superposed; its
    // depth is the excavation level.
    const float tiefe = P.Wandart == 1 ? St.UmlagerungsTiefe : std::max(St.UmlagerungsTiefe, St.HUmlagerung);
    const float bis = fussmarke && P.Wandart != 1 ? std::max(tiefe, zF) : tiefe;
    // A figure needs a support at or above its depth to spread the load to; without one the stage gets the
    // answer it has without the figure (a soldier-pile wall the load diagram of no figure).
    const int g = fig % 20;
    const bool figur = zeit0 && P.Erddruckart == 1 && (g == 1 || g == 2 || g == 4 || g == 5) && fig != 0 &&
                       St.AnzAuflagerKopf > 0 && FigurMoeglich(St.HUmlagerung);
    if (zeit0 && !wiederholt) {
        if (P.Wandart == 1) {
            E = St.E0;
            const float f = P.EntlastFaktor;
            if (f > 0.0f && figur) {
                St.AbgeschnUmlagern = f * St.AbgeschnDruck;
                if (St.E0 != 0.0f) {
                    const float k = (St.AbgeschnUmlagern + St.E0) / St.E0;
                    St.EahErd *= k;
                    St.EahErdV *= k;
                }
                E = St.AbgeschnUmlagern + St.E0;
                St.AbgeschnDruck *= 1.0f - f;
                St.AbgeschnDruckV *= 1.0f - f;
                St.AbgeschnDruckVZuschlag *= 1.0f - f;
            }
        } else {
            E = Flaeche(St.Lastbild, bis);
        }
        if (IstPlus20(fig)) E -= Flaeche(zormb::B.BegrLastKopie, bis);
        St.LastResultierendeOben = E;
    }
    St.MFuss = 0.0f;
    Randbedingungen();
    if (!figur && P.Wandart == 1 && P.Erddruckart == 1 && fig != 0 && fig != 20) PfahlLastbild();
    if (figur) {
        const float H = St.HUmlagerung;
        St.UmlagerungsTiefe = H;
        if (St.Lastbild.n < 1) St.Lastbild.n = 1;
        St.Lastbild.z[1] = 0.0f;
        St.Lastbild.e[1] = 0.0f;
        Figur(fig);
        Anhaengen(St.Lastbild, H, 0.0f);
        if (zF > H) Anhaengen(St.Lastbild, zF, 0.0f);
        if (IstPlus20(fig)) {
            Liste k = zormb::B.BegrLastKopie;
            KurveKappen(k, H);
            Anhaengen(k, H, 0.0f);
            if (zF > H) Anhaengen(k, zF, 0.0f);
            St.Lastbild = Verbinden(k, St.Lastbild, 1);
        }
    }
}

void Zusatzspannungen(float zE) {
    if (P.AnzZusatzSpannung == 0) {
        St.EahZusatz = 0.0f;
        St.ZspSkala = 1.0f;
        St.ZspSkalaBSP = 1.0f;
        St.ZusSpannungV.clear();
        return;
    }
    const float gamG = P.gamG != 0.0f ? P.gamG : 1.0f;
    if (zormcom::Lauf.kzWasserenth != 0) {
        St.ZspSkala = P.kzWred != 0 ? P.gamWred : P.gamG;
        St.ZspSkalaBSP = St.ZspSkala * P.gamGBSP / gamG;
    } else {
        St.ZspSkala = P.gamQ;
        St.ZspSkalaBSP = P.gamQBSP;
    }
    const int n = std::min<int>(P.AnzZusatzSpannung, 15);
    St.ZusSpannungV.assign(static_cast<std::size_t>(n) + 3, 0.0f);
    std::vector<float> werte(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int j = 1; j <= n; ++j) {
        const auto k = static_cast<std::size_t>(j);
        werte[k] = St.ZspSkala * P.ZusSpannung[j];
        // Vertical share in proportion to the earth pressure; none without earth pressure.
        St.ZusSpannungV[k] =
            (zormcom::Lauf.kzWasserenth != 0 || St.EahErd == 0.0f) ? 0.0f : St.EahErdV / St.EahErd * werte[k];
    }
    // The resultant of the load the beam gets.
    Liste w = Zusatzspannungsbild(werte);
    St.EahZusatz = Flaeche(w, zE);
    KurveKappen(w, zormcom::Lauf.zFuss);
    if (w.n >= 1 && w.z[1] > 0.001f) {
        // The rows start below the head: the diagram is 0 above them.
        Liste v = NullListe({0.0f});
        Anhaengen(v, w.z[1], 0.0f);
        for (int i = 1; i <= w.n; ++i)
            Anhaengen(v, w.z[i], w.e[i]);
        w = v;
    }
    St.Lastbild = Verbinden(w, St.Lastbild, 1);
}

} // namespace

Liste Zusatzspannungsbild(std::span<const float> werte) {
    Liste w;
    const int n = std::min<int>({P.AnzZusatzSpannung, 15, static_cast<int>(werte.size()) - 1});
    for (int j = 1; j <= n; ++j)
        Anhaengen(w, P.ZusZ[j], werte[static_cast<std::size_t>(j)]);
    if (w.n >= 1 && w.z[w.n] < zormcom::Lauf.zFuss - 0.001f) Anhaengen(w, zormcom::Lauf.zFuss, w.e[w.n]);
    return w;
}

void StufendateienSchreiben(Statikstufe& D) {
    if (D.eppGeaendert) {
        D.eppGeaendert = false;
        zormb::EppSchreiben(D.epp);
    }
    if (D.ewidGeaendert) {
        D.ewidGeaendert = false;
        const Liste& ew = D.ewid;
        Datei d(D.ewidName.c_str(), vb::OpenMode::Output);
        const int16_t fn = d.nr();
        vb::Write(fn, static_cast<int16_t>(ew.n + 1));
        vb::Write(fn, 0.0f, 0.0f);
        vb::Write(fn, D.ewidH, int16_t{0});
        for (int i = 2; i <= ew.n; ++i)
            vb::Write(fn, ew.z[i], ew.e[i]);
        d.Close();
    }
    if (D.plotwGeaendert) {
        D.plotwGeaendert = false;
        const Liste& w = D.plotw;
        Wasserplot plot;
        plot.Geschrieben = true;
        Datei d("zzzplotw", vb::OpenMode::Output);
        const auto zeile = [&](std::string z) {
            vb::Print(d.nr(), z);
            plot.Zeilen.push_back(std::move(z));
        };
        zeile(vb::WriteText(static_cast<int16_t>(w.n + 1)));
        for (int i = 1; i <= w.n; ++i)
            zeile(vb::WriteText(w.z[i], w.e[i]));
        zeile(vb::WriteText(w.n >= 1 ? w.z[w.n] : 0.0f, int16_t{0}));
        d.Close();
        D.wasser = std::move(plot);
    }
}

namespace {

// The seepage state the pass before left ("zorz10").
void SickerzustandLaden(const Statikstufe& stufe) {
    const zormcom::Sickerzustand& z = stufe.sicker;
    zormb::B.SickerKonv = z.Konv;
    St.WasserwichteErd = z.WasserwichteErd;
    St.WasserwichteLuft = z.WasserwichteLuft;
    zormb::B.GefaelleErd = z.GefaelleErd;
    zormb::B.GefaelleLuft = z.GefaelleLuft;
}

void Wasserdruck(Statikstufe& stufe, float zE) {
    SickerzustandLaden(stufe);
    Liste& W = St.Wasserbild;
    W.n = 2;
    W.z[2] = P.ZWasserErd;
    St.WasserNeigungUnten = St.WasserwichteErd;
    float d = zormcom::Lauf.DickeOhneWichte, s = 10.0f;
    WasserdruckBild(d, s);
    const Liste erd = W;
    W.n = 2;
    W.z[2] = P.ZWasserLuft;
    St.WasserNeigungUnten = -St.WasserwichteLuft;
    d = P.zAush;
    s = -10.0f;
    WasserdruckBild(d, s);
    Liste netz = Verbinden(W, erd, 1);
    const float gamG = P.gamG != 0.0f ? P.gamG : 1.0f;
    St.WasserFaktor = P.kzWred != 0 ? P.gamWred : P.gamG;
    if (St.WasserFaktor == 0.0f) St.WasserFaktor = 1.0f;
    St.WasserFaktorBSP = St.WasserFaktor * P.gamGBSP / gamG;
    for (int i = 1; i <= netz.n; ++i)
        netz.e[i] *= St.WasserFaktor;
    KurveKappen(netz, zormcom::Lauf.zFuss);
    St.WasserErd = netz;
    St.Wh = Flaeche(netz, zE);
    stufe.plotw = netz;
    stufe.plotwGeaendert = true;
    St.Lastbild = Verbinden(netz, St.Lastbild, 1);
}

void SoldatenpfahlAbschneiden() {
    const float zA = P.zAush, zF = zormcom::Lauf.zFuss;
    const float Lb = Flaeche(St.Lastbild, zF) - Flaeche(St.Lastbild, zA);
    if (P.Erddruckart == 1)
        St.AbgeschnDruck += Lb;
    else if (P.Wandfuss != 4)
        St.AbgeschnDruck = Lb;
    Liste& lb = St.Lastbild;
    if (P.Erddruckart == 2 && P.UmFigur == 0) {
        int anz = 0, k = 0;
        for (int i = 1; i <= lb.n; ++i)
            if (lb.z[i] == zA) ++anz, k = i;
        if (anz == 0) {
            lb = Verbinden(lb, NullListe({0.0f, zA, zF}), 1);
        } else if (anz == 1 && lb.n < zor::kMaxOrdinaten) {
            for (int j = lb.n; j >= k; --j) {
                lb.z[j + 1] = lb.z[j];
                lb.e[j + 1] = lb.e[j];
            }
            ++lb.n;
        }
    }
    if (St.AbgeschnDruck != 0.0f) {
        int k = 0;
        for (int i = 1; i <= lb.n; ++i)
            if (lb.z[i] == zA) k = i;
        if (k == 0) {
            TiefeEinfuegen(lb, zA);
            for (int i = 1; i <= lb.n; ++i)
                if (lb.z[i] == zA) k = i;
        }
        if (k > 0 && lb.n < zor::kMaxOrdinaten) {
            for (int j = lb.n; j >= k; --j) {
                lb.z[j + 1] = lb.z[j];
                lb.e[j + 1] = lb.e[j];
            }
            ++lb.n;
            for (int j = k + 1; j <= lb.n; ++j)
                lb.e[j] = 0.0f;
        }
    }
}

// "ZOREwid." + DateiEndung and the earth-resistance list of the bedding check.
void ErdwiderstandDatei(Statikstufe& D) {
    const Liste& eph = zormcom::Lauf.Eph;
    Liste& ew = St.Erdwiderstand;
    ew = Liste{};
    ew.n = 1;
    int start = 0;
    for (int i = eph.n; i >= 1; --i)
        if (eph.z[i] == St.HUmlagerung) {
            start = i;
            break;
        }
    if (start == 0) start = 1; // no point at HUmlagerung: the first point
    const float f = St.EpFaktor != 0.0f ? St.EpFaktor : 1.0f;
    for (int i = start; i <= eph.n && ew.n < zor::kMaxOrdinaten; ++i) {
        ++ew.n;
        ew.z[ew.n] = eph.z[i];
        ew.e[ew.n] = eph.e[i] / f;
    }
    for (int i = 1; i <= ew.n; ++i)
        if (ew.z[i] == zormcom::Lauf.zFuss) {
            ew.n = static_cast<int16_t>(i);
            break;
        }
    {
        std::string name = "ZOREwid." + zormcom::Lauf.DateiEndung;
        if (D.ewidGeaendert && name != D.ewidName) StufendateienSchreiben(D);
        D.ewidName = std::move(name);
        D.ewid = ew;
        D.ewidH = St.HUmlagerung;
        D.ewidGeaendert = true;
    }
    // One more point for the bedding check, at the end of the lists (99).
    if (ew.n < zor::kMaxOrdinaten && ew.z[ew.n] < 99.0f) {
        ++ew.n;
        ew.z[ew.n] = 99.0f;
        ew.e[ew.n] = ew.e[ew.n - 1];
    }
}

// Moment of the load diagram about depth z (kNm/m; positive turning the wall above z towards the excavation).
double LastMoment(const Liste& l, float z) {
    double m = 0.0;
    for (int i = 1; i < l.n; ++i) {
        const double z1 = l.z[i], z2 = l.z[i + 1], e1 = l.e[i], e2 = l.e[i + 1], h = z2 - z1;
        if (h <= 0.0) continue;
        // The trapezoid as two triangles with their resultants at the thirds.
        m += e1 * h / 2.0 * (z - (z1 + h / 3.0)) + e2 * h / 2.0 * (z - (z1 + 2.0 * h / 3.0));
    }
    return m;
}

// The project support nearest to depth z: its number in the list of all supports (0: none).
int StuetzenNummer(float z) {
    // the nearest level within 5 mm: two supports 1 mm apart keep their own numbers
    int naechste = 0;
    for (int k = 1; k <= P.AnzAnkerGesamt && k <= 13; ++k)
        if (std::fabs(P.ZAuflager[k] - z) < 0.005f &&
            (naechste == 0 || std::fabs(P.ZAuflager[k] - z) < std::fabs(P.ZAuflager[naechste] - z)))
            naechste = k;
    return naechste;
}

std::string KeinGleichgewichtKopf() {
    return "*** " + StufenStelle() + ": kein Gleichgewicht, nicht nachgewiesen. ";
}

// The head of a stage that has equilibrium, but not the one the verification asks for.
std::string NichtNachgewiesenKopf() {
    return "*** " + StufenStelle() + std::string(kNurNichtNachgewiesen);
}

// "in 5,50 m (Anker- bzw. Steifenlage 2)": a support's depth and its number on the anchor page.
std::string StuetzeText(float z, int stellen = 2) {
    const int k = StuetzenNummer(z);
    return "in " + zorma::HinweisZahl(z, stellen) + " m" +
           (k > 0 ? " (Anker- bzw. Steifenlage " + std::to_string(k) + ")" : "");
}

// A support's largest force as its note names it: the force it is designed for, rounded to its safe side.
std::string HuellenKraftText(double groesst) {
    return Zahl2(zorma::Vergleichszahl(static_cast<float>(groesst), 2, zorma::Vergleichsseite::Groesser));
}

// Whether two different depths print alike to the centimetre: a text naming both gives them to the millimetre
// (StuetzeText with 3 places).
using zorma::GleichGedruckt;

// What the note of a support's largest force says (FelsfussLoesen, FreierKopfLoesen): a sentence for the
// support h (as StuetzeText names it with `stellen` places), the passive resistance in front of `vor`,
// `mehrfach` where the force is more than three times the state's.
constexpr std::string_view kHuelle = "in einem anderen Zustand, den die Wand";
std::string HuellenSatz(const Stuetzhuelle& h, int stellen, std::string_view vor, const std::string& mehrfach) {
    return "Die Stütze " + StuetzeText(h.z, stellen) + " erhält " + std::string(kHuelle) + " mit dem " +
           "Erdwiderstand vor " + std::string(vor) + " zwischen null und seinem Bemessungswert annehmen kann, " +
           "bis zu " + HuellenKraftText(h.Groesst) + " kN/m (im Zustand oben " +
           Zahl2(static_cast<float>(h.ImZustand)) + " kN/m" + mehrfach + "); bemessen wird sie dafür.";
}

// A wall with supports whose beam can still move as a rigid body has no equilibrium: the stage is not
// verified, and the reason names the one depth at which the wall is held and the moment about it that
// nothing takes. (A free head held at its foot only, where the soil in front may take that moment, is
// FreierKopfLoesen's.)
void KeinGleichgewichtFeststellen(Statikstufe& stufe) {
    float zs = -1.0f;
    for (int i = 1; i <= St.Knoten.n; ++i)
        if (St.Knoten.e[i] == -1.0f) zs = St.Knoten.z[i];
    std::string t;
    if (zs >= 0.0f) {
        const std::string gehalten = "Die Wand ist nur " + StuetzeText(zs) + " gehalten" +
                                     (std::fabs(zs - zormcom::Lauf.zFuss) < 0.001f ? ", am Wandfuß" : "");
        t = KeinGleichgewichtKopf() + gehalten + "; das Moment der Lasten um diesen Punkt (" +
            Zahl2(static_cast<float>(LastMoment(St.Lastbild, zs))) +
            " kNm/m) nimmt nichts auf. Den Wandfuß tiefer legen oder die Wand weiter stützen.";
    } else {
        t = KeinGleichgewichtKopf() +
            "Die Stützungen halten die Wand nicht. Den Wandfuß tiefer legen oder die Wand weiter stützen.";
    }
    stufe.keinGleichgewicht = t;
    St.AnzZeilen = 0;
}

// The supports that hold the wall in a text: "in 5,50 m (Anker- bzw. Steifenlage 2)", or the head.
std::string HaltText() {
    const float zs = TiefsteStuetze();
    return zs > 0.0f ? StuetzeText(zs) : std::string("am Wandkopf");
}

// A free earth support that would pull at every foot the search tried, under a wall that its supports do not
// hold alone: the soil in front can only push, and the soil behind the foot, which could hold it, a free
// earth support does not know. Where the passive pressure is superposed with the earth pressure, it is a load
// of the beam below the load zero point, which the earth support at the foot then has to hold back: without the
// superposition the free earth support takes the passive pressure itself. A stage fixed after Blum comes here
// when its foot moment at the load zero point is positive and no foot below it has Blum's zero either
// (FreierFussMeldung, stufe.blumFrei): the model of Blum fails there, and the reason says so.
void ZugImErdauflagerFeststellen(Statikstufe& stufe) {
    const bool ueberlagert = P.Wandart != 1 && zormcom::Lauf.kzUebAkt != 0;
    const std::string frei = "Als Wandfuß \"frei beweglich, zF gesucht\"" +
                             std::string(ueberlagert ? " ohne Überlagerung" : "") + " rechnen, ";
    if (stufe.blumFrei)
        stufe.keinGleichgewicht =
            KeinGleichgewichtKopf() + "Nach Blum (Fuß im Boden eingespannt) ist die Wand hier nicht zu berechnen: " +
            "sie ist nur " + HaltText() + " gehalten, im Lastnullpunkt ergibt sich ein positives Moment, auch " +
            "tiefer wird das Moment am eingespannten Wandfuß bei drückender Ersatzkraft C nicht null, und frei " +
            "aufgelagert müsste das Erdauflager darunter ziehen. " + frei + "den Wandfuß vorgeben oder elastisch betten.";
    else
        stufe.keinGleichgewicht = KeinGleichgewichtKopf() + "Die Wand ist nur " + HaltText() +
                                  " gehalten; das Erdauflager darunter müsste ziehen. " +
                                  (ueberlagert ? frei + "den" : std::string("Den")) +
                                  " Wandfuß vorgeben oder elastisch betten.";
    St.AnzZeilen = 0;
}

// Reaction of the earth-support point in the solved rows (its row St.ErdauflagerZeile); 0 when there is none,
// or when it lies above the excavation level.
float ErdauflagerKraft() {
    const int i = St.ErdauflagerZeile;
    if (i < 0 || i >= St.AnzZeilen) return 0.0f;
    const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
    return r[kTiefe] >= P.zAush ? r[kP1 + 3] : 0.0f;
}

// What the earth support of the solved rows pulls (kN/m; 0 or less when it pushes). The soil in front of soldier
// piles also carries the earth pressure below the excavation level that the beam does not take (AbgeschnDruck):
// the earth support of a soldier-pile wall pulls only beyond it.
float ErdauflagerZug() {
    return -(ErdauflagerKraft() + (P.Wandart == 1 ? St.AbgeschnDruck : 0.0f));
}

// Whether the supports in force alone hold the wall of an unbedded stage with a free foot: their deflection
// at two depths (the head counting when it is held), or at one with the head's rotation held.
bool StuetzenHaltenWand() {
    if (St.zGelenk != 0.0f) return false;
    std::vector<float> w;
    auto halten = [&](float z) {
        for (float v : w)
            if (std::fabs(v - z) < 0.001f) return;
        w.push_back(z);
    };
    if (P.WandKopf == 2 || P.WandKopf == 3) halten(0.0f);
    for (int i = 1; i <= P.AnzAnker && i <= 8; ++i)
        halten(P.ZAnker[i]);
    const bool phi = P.WandKopf == 3 || P.WandKopf == 4;
    return w.size() >= 2 || (w.size() == 1 && phi);
}

// A pull of soil smaller than this (kN/m) is none: it prints as 0,00.
constexpr float kKeinZug = 0.005f;

// A spring of the node grid (a marker that is a stiffness: positive).
bool IstFeder(float m) {
    return m > 0.0f;
}

// The deflection (mm) of the solved rows at the node depth z (DurchbiegungBeiKnoten).
float DurchbiegungBeiStufe(float z) {
    return DurchbiegungBeiKnoten(StatikZeilen(), z);
}

// A wall without any support, its foot free on an earth support and not bedded, is a mechanism: it turns
// about its foot's point, and only a fixity in the soil (Blum), a given foot that the soil in front holds, a
// bedding or a support holds it. The stage has no equilibrium and says so, with what to change (where Blum
// switched to the free foot, that Blum fails here). A bedded foot without a spring (dug down to it, or no
// modulus in front of it) turns the same way about its point, the rock's where it is hinged in rock: a
// bedding does not help there, a deeper foot or a support does.
void OhneStuetzungFeststellen(Statikstufe& stufe) {
    const std::string wand = "Die Wand ist ohne Anker und Steifen und ihr Kopf frei: ";
    if (St.BettungStufe == 1) {
        const float zF = zormcom::Lauf.zFuss;
        const bool ausgehoben = !(zF > P.zAush + 0.001f);
        stufe.keinGleichgewicht =
            KeinGleichgewichtKopf() + wand +
            (P.Wandfuss == 3 ? "im Fels in " + Zahl2(zF) + " m drehbar gelagert"
                             : "am Wandfuß in " + Zahl2(zF) + " m gelagert") +
            " dreht sie sich um ihren Fuß, " +
            (ausgehoben ? "und da bis zum Fuß ausgehoben ist, hält sie keine Bettung"
                        : "und keine Feder der Bettung vor ihr hält sie") +
            ". Den Wandfuß tiefer legen oder die Wand stützen (Anker oder Steife).";
    } else if (stufe.blumFrei)
        stufe.keinGleichgewicht =
            KeinGleichgewichtKopf() +
            "Nach Blum (Fuß im Boden eingespannt) ist die Wand hier nicht zu berechnen: " +
            "im Lastnullpunkt ergibt sich ein positives Moment, und auch tiefer wird das Moment am " +
            "eingespannten Wandfuß bei drückender Ersatzkraft C nicht null. " + wand +
            "frei im Boden aufgelagert dreht sie sich um ihren Fuß. Den Wandfuß vorgeben, elastisch betten " +
            "oder die Wand stützen (Anker oder Steife).";
    else
        stufe.keinGleichgewicht =
            KeinGleichgewichtKopf() + wand +
            "frei im Boden aufgelagert dreht sie sich um ihren Fuß, nichts hält sie. Den Fuß " +
            "einspannen (nach Blum), den Wandfuß vorgeben, elastisch betten oder die Wand " +
            "stützen (Anker oder Steife).";
    St.AnzZeilen = 0;
}

// A bedded wall whose springs would all have to pull (the loads turn it towards the earth side about the rock
// that alone holds it): the soil in front only pushes, and nothing else holds the wall. No equilibrium, and
// the reason says what to change.
void FedernOhneHaltFeststellen(Statikstufe& stufe) {
    stufe.keinGleichgewicht =
        KeinGleichgewichtKopf() + "Die Wand ist nur am Felslager in " + Zahl2(zormcom::Lauf.zFuss) +
        " m gehalten, und ihre Lasten drehen sie zur Erdseite: die Bettungsfedern davor " +
        "müssten ziehen, der Boden vor der Wand kann aber nur drücken. Den Wandfuß tiefer " +
        "legen oder die Wand stützen (Anker oder Steife).";
    St.AnzZeilen = 0;
}

// Builds the nodes (the earth-support point among them when mitErdauflager) and solves the beam once. False
// when nothing was solved: the solver stopped ("STOP"), or the wall is a mechanism (stufe.keinGleichgewicht).
bool DurchlaufIteration(Statikstufe& stufe, bool mitErdauflager) {
    NullstellenEinfuegen(St.Lastbild);
    TiefeEinfuegen(St.Lastbild, P.zAush);
    DoppelpunkteEntfernen(St.BettFeder);
    const float erdauflager = KnotenAufbauen(mitErdauflager);
    KopfpunkteBereinigen(St.Lastbild);
    KopfpunkteBereinigen(St.Wasserbild);
    KopfpunkteBereinigen(St.Knoten);
    if (!BalkenGehalten()) {
        if (St.AnzAuflagerKopf > 0)
            KeinGleichgewichtFeststellen(stufe);
        else
            OhneStuetzungFeststellen(stufe);
        return false;
    }
    Durchlauftraeger(St.StatikStatus, stufe.senkungen, erdauflager);
    return St.StatikStatus != zor::Laufstatus::Stop;
}

// Solves the beam of the iteration on its supports and its soil, which only pushes, at every level of the
// supports: an earth support that would pull is left out where the supports hold the wall without it (the
// foot then stays at the least embedment of the search). Otherwise the soil cannot hold the wall at this
// foot: under a closed wall the search goes deeper (stufe.erdauflagerZieht), where the load below the
// supports turns the wall back onto the soil in front; a soldier-pile wall has no equilibrium. The springs of
// a bedded foot push only where the supports hold the wall (FedernNurDruck); under a wall that they do not
// hold (a cantilever, a wall on one support), the springs the wall presses back below its point of rotation
// are its fixity in the soil (the counter-pressure behind the foot that Blum's force C stands for) and act
// both ways. stufe.abgehoben lists what was left out. False when nothing was solved: the solver stopped
// ("STOP"), or the stage has no equilibrium (stufe.keinGleichgewicht).
bool Loesen(Statikstufe& stufe) {
    stufe.abgehoben.clear();
    stufe.erdauflagerZieht = false;
    stufe.federnNichtFest = false;
    const Liste lastbild = St.Lastbild, bettung = St.BettFeder;
    if (!DurchlaufIteration(stufe, true)) return false;
    if (P.Wandfuss == 1 && St.BettungStufe == 0 && !StuetzenHaltenWand()) {
        // Under a closed wall its supports do not hold, a foot whose earth support pulls at all is too short:
        // the search goes on to a foot where it pushes.
        if (P.Wandart != 1 && ErdauflagerZug() > 0.0f) {
            stufe.erdauflagerZieht = true;
            return St.StatikStatus != zor::Laufstatus::Stop;
        }
        // Soldier piles carry no load below the excavation level: a deeper foot only lengthens the lever of
        // the earth support, whose pull keeps its sign.
        if (P.Wandart == 1 && ErdauflagerZug() > kKeinZug) {
            ZugImErdauflagerFeststellen(stufe);
            return false;
        }
    }
    if (P.Wandfuss == 1 && St.BettungStufe == 0 && ErdauflagerZug() > kKeinZug) {
        const float z = St.ZErdauflager;
        St.Lastbild = lastbild;
        St.BettFeder = bettung;
        if (!DurchlaufIteration(stufe, false)) return false;
        stufe.abgehoben.push_back({z, 0.0f});
    }
    // Over a foot hinged in rock the rock is the foot's hold: the springs above it are the soil in front
    // alone, which only pushes, whatever holds the wall besides.
    const bool fels = St.WandfussEingabe == 3 && P.Wandfuss == 3;
    if (St.BettungStufe == 1 && (StuetzenHaltenWand() || fels)) {
        const auto loesen = [&stufe](const Liste& knoten) {
            St.Wasserbild = knoten;
            if (!BalkenGehalten()) {
                FedernOhneHaltFeststellen(stufe);
                return false;
            }
            Durchlauftraeger(St.StatikStatus, stufe.senkungen);
            return St.StatikStatus != zor::Laufstatus::Stop;
        };
        if (!FedernNurDruck(stufe, St.Knoten, loesen, DurchbiegungBeiStufe) &&
            !stufe.keinGleichgewicht.empty())
            return false;
    }
    return St.StatikStatus != zor::Laufstatus::Stop;
}

const Ergebniszeile* Endzeile() {
    for (int i = 0; i < St.AnzZeilen; ++i)
        if (static_cast<int>(St.ErgebnisTabelle[i][kArt]) == kEnde) return &St.ErgebnisTabelle[i];
    return nullptr;
}

// The actions on the wall of a stage whose load diagram holds the passive resistance Lauf.Eph as the
// superposition left it (`ohneErdwiderstand` without it): that diagram less the whole passive resistance
// `erdwiderstand` (design ordinates, before any superposition).
Liste Einwirkungen(const Liste& ohneErdwiderstand, const Liste& erdwiderstand) {
    Liste gegen = erdwiderstand;
    for (int i = 1; i <= gegen.n; ++i)
        gegen.e[i] = -gegen.e[i];
    return Verbinden(Verbinden(ohneErdwiderstand, zormcom::Lauf.Eph, 1), gegen, 1);
}

// The magnitude of the loads of a diagram above zF (kN/m): the area of its ordinates' magnitudes (a segment
// that changes its sign counts both parts).
double Betrag(const Liste& l, float zF) {
    double s = 0.0;
    for (int i = 1; i < l.n; ++i) {
        const double z1 = l.z[i], z2 = std::min(l.z[i + 1], zF);
        if (!(z2 > z1)) continue;
        const double p0 = l.e[i], p1 = l.e[i] + (l.e[i + 1] - l.e[i]) * (z2 - z1) / (l.z[i + 1] - z1);
        const double h = z2 - z1;
        s += Betragsflaeche(p0, p1, h);
    }
    return s;
}

// Who holds the wall with the j-th force of Haltekraefte of the rows `s`: "das Felslager", "das Auflager am
// Wandkopf", "die Stütze in 5,50 m (Anker- bzw. Steifenlage 2)".
std::string HaltekraftName(const Zeilensicht& s, std::size_t j) {
    if (j == 0) return "das Felslager";
    const std::size_t kopf = KopfGehalten(s) ? 1 : 0;
    if (kopf == 1 && j == 1) return "das Auflager am Wandkopf";
    const std::vector<int> zeilen = StuetzenZeilen(s);
    if (j - 1 - kopf < zeilen.size())
        return "die Stütze " + StuetzeText(s.Zeilen[static_cast<std::size_t>(zeilen[j - 1 - kopf])][kTiefe]);
    return "die Stütze";
}

// The magnitude of the wall's actions (kN/m): the load diagram `einwirkungen` above the foot and the wall's
// own loads of the solved rows (the point rows that are no spring).
float LastenBetrag(const Liste& einwirkungen) {
    double wand = 0.0;
    for (int i = 0; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
        if (static_cast<int>(r[kArt]) == kPunkt && r[kP1 + 4] == 0.0f) wand += std::fabs(r[kP1 + 3]);
    }
    return static_cast<float>(Betrag(einwirkungen, zormcom::Lauf.zFuss) + wand);
}

// The supports above a foot hinged in rock, in a text: "in 5,00 m (Anker- bzw. Steifenlage 1) und in 7,50 m
// (Anker- bzw. Steifenlage 2)", the head first where it holds the wall.
std::string StuetzenText(const std::vector<float>& tiefen) {
    std::string t;
    for (std::size_t i = 0; i < tiefen.size(); ++i) {
        t += i == 0 ? "" : i + 1 == tiefen.size() ? " und " : ", ";
        // millimetres where the centimetres would not tell two supports apart
        const bool gleich =
            std::any_of(tiefen.begin(), tiefen.end(), [&](float z) { return GleichGedruckt(z, tiefen[i]); });
        t += tiefen[i] == 0.0f ? std::string("am Wandkopf") : StuetzeText(tiefen[i], gleich ? 3 : 2);
    }
    return t;
}

// What holds the foot of a wall whose supports' largest forces FelsfussLoesen seeks: the rock (Keiner: the
// rock's own search), a hinge in the soil with the force C, or nothing (a free foot).
enum class Bodenfuss { Keiner, GelenkC, Frei };

// A foot hinged in rock under supports or a held head, not bedded: the wall is a beam on the supports and the
// rock, and the passive resistance in front of it a load of that beam (FelsfussMitStuetzen). The soil in
// front gives what the rock and the supports need to push, up to its design value, and no more, so that the
// supports take the most of the states the wall can take; a rock that would pull carries nothing where the
// supports hold the wall without it. The beam is linear: its solutions under the actions alone
// (`einwirkungen`, the load diagram without any passive resistance) and under each piece of the passive
// resistance `erdwiderstand` (design ordinates, before any superposition), with the rock holding and idle,
// give the function its inputs; the stage is then solved once in the state it returns. A support (anchor or
// strut) that would have to pull, or that pushes only by the passive resistance mobilised for it, is left
// idle where the wall then moves away from it and the others hold it with less passive resistance. Where the
// model's own state (without the superposition: no passive resistance, the rock holding) has every force
// pushing, it stays as it is. A "***" line for the report says how the passive resistance is applied where
// that differs from the model's own; where no state exists, the stage is not verified and says why
// (stufe.keinGleichgewicht). Of the state found and of the other states the wall can take (every support in
// force, or one idle, the rock holding or idle; the passive resistance's pieces each with a share between
// none and whole, and only where the wall at its middle moves towards the soil in front), each support's
// largest force goes to stufe.huelle (GroessteKraefte); where it exceeds the state's by kHuelleMehr or more,
// a "***" line says that the support is designed for it, and where by more than three times, where that
// state takes the passive resistance; a search that stopped at its bound of steps is named there too. False
// when nothing was solved.
//
// A foot in the soil, not bedded, under supports (boden other than Keiner; FussImBodenHuelle): the stage as
// its model solved it stays, and only the supports' largest forces over the states the wall can take are
// sought as above. Bodenfuss::GelenkC: the wall hinged at its foot (M = 0, its deflection held), where the
// soil behind and below the foot holds it by a force C that pushes it towards the excavation, or none, the
// foot then moving towards the excavation: the rock's force and movement with the other sign.
// Bodenfuss::Frei: no force at the foot at all; the supports and the soil in front alone hold the wall, where
// they make a stable beam. Where the state has a support pull and no state the wall can take exists, the
// stage is not verified and says why (stufe.keinGleichgewicht).
bool FelsfussLoesen(Statikstufe& stufe, const Liste& einwirkungen, const Liste& erdwiderstand,
                    bool ueberlagert, Bodenfuss boden) {
    const bool nurHuelle = boden != Bodenfuss::Keiner;
    if (!nurHuelle) stufe.lastenBetrag = LastenBetrag(einwirkungen);
    constexpr std::string_view kHinweis = "Der Erdwiderstand vor dem Felsfuß";
    LoesungsHinweis(kHinweis, "");
    LoesungsHinweis(kHuelle, "");
    stufe.huelle.clear();
    // the forces of the state as the stage's model solved it
    const std::vector<double> kraefteZustand = Haltekraefte();
    if (!nurHuelle) stufe.erdwiderstandAnteil = ueberlagert ? 1.0f : 0.0f;
    if (!ueberlagert && !nurHuelle) {
        if (*std::min_element(kraefteZustand.begin(), kraefteZustand.end()) > -kKeinZug) return true;
    }
    // From here on the soil in front is the one the function chose so that everything pushes.
    stufe.erdwiderstandGesucht = !nurHuelle;
    const float zF = zormcom::Lauf.zFuss;
    // a foot in the soil turns about its hinge
    const std::array<int16_t, 3> fuss = nurHuelle ? std::array<int16_t, 3>{0, 3, 1} : St.FussBedingung;
    // The supports of the project that a state leaves idle (their depths): a strut or an anchor that would
    // have to pull carries nothing, as the rock, and the wall moves away from it. The beam is then solved
    // without them, their depths kept as nodes.
    const int16_t anzAnker = P.AnzAnker;
    const auto zAnker = P.ZAnker;
    std::vector<float> frei;
    // The stage's beam under the load diagram `lastbild` with the supports `frei` idle, the rock holding or
    // idle.
    const auto aufgabe = [&](const Liste& lastbild, bool mitFels) {
        Balkenaufgabe a = StufenAufgabe(lastbild, mitFels ? fuss : std::array<int16_t, 3>{0, 3, 4});
        a.Frei = frei;
        // (a free foot's beam without its earth support: the soil in front acts as the pieces' loads)
        a.OhneErdauflager = boden == Bodenfuss::Frei;
        return a;
    };
    // The last solution of the beam, which the search reads.
    Balkenergebnis zuletzt;
    // A solution of the beam that is not the stage's; where there is none, the stage says why.
    const auto loesen = [&](const Liste& lastbild, bool mitFels) {
        zuletzt = StufenbalkenLoesen(stufe, aufgabe(lastbild, mitFels));
        if (zuletzt.Status == zor::Laufstatus::Stop) St.StatikStatus = zor::Laufstatus::Stop;
        if (!zuletzt.Geloest && !zuletzt.Grund.empty()) {
            stufe.keinGleichgewicht = zuletzt.Grund;
            St.AnzZeilen = 0;
        }
        return zuletzt.Geloest;
    };
    // The stage solved in a state that may be its own: the solution left as the stage's.
    const auto setzen = [&](const Liste& lastbild, bool mitFels) {
        const bool geloest = StufenbalkenSetzen(stufe, aufgabe(lastbild, mitFels));
        zuletzt = StatikErgebnis(geloest);
        return geloest;
    };
    // The deflection an idle support kept from the stages before (0 where it kept none).
    const auto gehaltenBei = [&](float zi) {
        float gehalten = 0.0f;
        for (std::size_t k = 1; k < stufe.senkungen.z.size(); ++k)
            if (static_cast<int>(k) <= P.AnzAnkerGesamt && std::fabs(stufe.senkungen.z[k] - zi) < 0.001f)
                gehalten = stufe.senkungen.w[k];
        return gehalten;
    };
    // The solved wall's deflections at the idle supports, and at the foot where the rock is idle.
    const auto durchbiegungen = [&](bool mitFels) {
        std::vector<double> w;
        for (float z : frei)
            w.push_back(DurchbiegungBeiKnoten(zuletzt.Sicht(), z));
        if (!mitFels) w.push_back(DurchbiegungBeiKnoten(zuletzt.Sicht(), zF));
        return w;
    };
    // The inputs of FelsfussMitStuetzen for the supports in force and its state.
    Felsstuetzung e;
    FelsMitStuetzen f;
    const auto suchen = [&]() {
        e = Felsstuetzung{};
        e.zFuss = zF;
        e.Erdwiderstand = erdwiderstand;
        e.Frei = frei;
        for (float z : frei)
            e.WGrenze.push_back(gehaltenBei(z) + kWegGleich);
        if (!loesen(einwirkungen, true)) return false;
        e.MitFels = Haltekraefte(zuletzt.Sicht());
        e.WMitFels = durchbiegungen(true);
        e.Einwirkungen = WirkungAmFuss(einwirkungen, zF);
        const Lastwirkung wandlasten = WandlastenDerZeilen(zuletzt.Sicht(), zF);
        e.Einwirkungen.Kraft += wandlasten.Kraft;
        e.Einwirkungen.Moment += wandlasten.Moment;
        if (KopfGehalten(zuletzt.Sicht())) e.Stuetzen.push_back(0.0f);
        for (int i : StuetzenZeilen(zuletzt.Sicht()))
            e.Stuetzen.push_back(zuletzt.Zeilen[static_cast<std::size_t>(i)][kTiefe]);
        // The passive resistance in pieces of at most 2.5 cm (at most 160 of them below a long embedment),
        // and the wall's deflection at their middles.
        // (a foot in the soil, whose largest forces are sought once its foot is found: pieces of at least
        // 25 cm, at most 12 of them)
        const double laenge =
            nurHuelle ? std::max(0.25, (zF - P.zAush) / 12.0) : std::max(0.025, (zF - P.zAush) / 160.0);
        const std::vector<std::pair<float, float>> stuecke =
            Erdwiderstandsstuecke(erdwiderstand, zF, e.Stuetzen, laenge);
        std::vector<double> mitten;
        for (const auto& [a, b] : stuecke)
            mitten.push_back(0.5 * (static_cast<double>(a) + b));
        e.WStueckeMitFels = DurchbiegungenBei(zuletzt.Sicht(), mitten);
        // Without the rock (where the rock holds the foot's deflection, not a support at the foot) the supports
        // and the head hold the wall where they are two, or one with a rotation held; never across a hinge.
        bool ohneFels = false;
        if (fuss[2] == 1 && zuletzt.zGelenk == 0.0f)
            ohneFels = BalkenGehalten(zuletzt.Knoten, zuletzt.Kopf, {0, 3, 4}, zF, zuletzt.zGelenk);
        if (ohneFels) {
            if (!loesen(einwirkungen, false)) return false;
            e.OhneFels = Haltekraefte(zuletzt.Sicht());
            e.WOhneFels = durchbiegungen(false);
            e.WStueckeOhneFels = DurchbiegungenBei(zuletzt.Sicht(), mitten);
        }
        for (const auto& [a, b] : stuecke) {
            Felsstuetzung::Stueck s;
            s.zOben = a;
            s.zUnten = b;
            const Liste last = Verbinden(einwirkungen, Erdwiderstandsband(erdwiderstand, a, b, 0.0, 1.0), 1);
            for (bool mitFels : {true, false}) {
                if (!mitFels && !ohneFels) continue;
                // (a free foot's states are those without a force at its foot alone)
                if (mitFels && boden == Bodenfuss::Frei) continue;
                if (!loesen(last, mitFels)) return false;
                std::vector<double> k = Haltekraefte(zuletzt.Sicht());
                const std::vector<double>& ohne = mitFels ? e.MitFels : e.OhneFels;
                for (std::size_t i = 0; i < k.size() && i < ohne.size(); ++i)
                    k[i] -= ohne[i];
                (mitFels ? s.MitFels : s.OhneFels) = std::move(k);
                std::vector<double> w = durchbiegungen(mitFels);
                const std::vector<double>& w0 = mitFels ? e.WMitFels : e.WOhneFels;
                for (std::size_t j = 0; j < w.size() && j < w0.size(); ++j)
                    w[j] -= w0[j];
                (mitFels ? s.WMitFels : s.WOhneFels) = std::move(w);
                std::vector<double> ws = DurchbiegungenBei(zuletzt.Sicht(), mitten);
                const std::vector<double>& ws0 = mitFels ? e.WStueckeMitFels : e.WStueckeOhneFels;
                for (std::size_t j = 0; j < ws.size() && j < ws0.size(); ++j)
                    ws[j] -= ws0[j];
                (mitFels ? s.WStueckeMitFels : s.WStueckeOhneFels) = std::move(ws);
            }
            e.Stuecke.push_back(std::move(s));
        }
        // The force C of the soil behind a foot in the soil pushes the wall towards the excavation, and where
        // C is idle the foot moves towards the excavation: the rock's force and movement with the other sign.
        // A free foot takes no force and may move either way.
        if (nurHuelle) {
            const std::size_t i = e.Frei.size();
            const auto umkehren = [boden, i](std::vector<double>& kraft, std::vector<double>& w) {
                if (!kraft.empty()) kraft[0] = -kraft[0];
                if (i < w.size()) w[i] = boden == Bodenfuss::Frei ? 0.0 : -w[i];
            };
            umkehren(e.MitFels, e.WOhneFels);
            for (Felsstuetzung::Stueck& s : e.Stuecke)
                umkehren(s.MitFels, s.WOhneFels);
        }
        if (!nurHuelle) f = FelsfussMitStuetzen(e);
        return true;
    };
    if (!suchen()) {
        if (!nurHuelle || St.StatikStatus == zor::Laufstatus::Stop) return false;
        // the configuration is no beam: no largest forces; the state as solved (its rows again, which the
        // failed solution cleared)
        stufe.keinGleichgewicht.clear();
        return Loesen(stufe);
    }
    // A support that a state keeps pushing only by the passive resistance it mobilises, or that would have to
    // pull, is left idle where the others and the rock then hold the wall with less passive resistance (or at
    // all) and the wall moves away from it: so the supports get the forces the wall puts on them, not the least
    // of the states in which every one of them pushes.
    using E = FelsMitStuetzen::Ergebnis;
    const std::size_t kopf = KopfGehalten(zuletzt.Sicht()) ? 1 : 0;
    // The stage solved in the state the search found: the actions with the passive resistance it mobilises
    // (the pieces above the one it takes in part whole, that one in its share), the rock holding or idle.
    const auto imZustandLoesen = [&]() {
        Liste last = einwirkungen;
        if (f.Ganz < e.Stuecke.size())
            last = Verbinden(einwirkungen,
                             Erdwiderstandsband(erdwiderstand, e.Stuecke[f.Ganz].zOben, e.Stuecke[f.Ganz].zUnten,
                                                1.0, f.Anteil),
                             1);
        else if (!e.Stuecke.empty())
            last = Verbinden(einwirkungen, Erdwiderstandsband(erdwiderstand, zF, zF, 1.0, 0.0), 1);
        return setzen(last, f.FelsTraegt);
    };
    // True where the solved wall at the idle support's depth moves no further towards the excavation than the
    // deflection that support kept from the stages before: the wall moves away from it.
    const auto bewegtSichWeg = [&](float zi) {
        return DurchbiegungBeiKnoten(zuletzt.Sicht(), zi) <= gehaltenBei(zi) + static_cast<float>(kWegGleich);
    };
    // The most each support takes over the states the wall can take: in the state's own configuration, with
    // every support in force (the rock holding and idle), and with each one idle on its own. The pieces of
    // each configuration are solved once; the largest forces are linear programmes over their shares.
    std::vector<Stuetzhuelle> huelle;
    bool huelleAbgebrochen = false; // a search stopped at its bound of steps (its best state found taken)
    bool gesucht = false;           // a configuration was a beam whose states were sought
    bool ungeprueft = false;        // and one whose states could not be sought
    // the configurations (inputs, supports idle, C holding) in which the search found no state
    std::vector<std::tuple<Felsstuetzung, std::vector<float>, bool>> ohneZustand;
    const auto huelleBestimmen = [&]() {
        // the largest force g of the support at z in the configuration at hand, where it is the most so far
        const auto aufnehmen = [&](float z, const Kraftgrenze& g, bool fels, std::vector<Stuetzhuelle>& in) {
            auto h = std::find_if(in.begin(), in.end(),
                                  [z](const Stuetzhuelle& x) { return std::fabs(x.z - z) < 0.0005f; });
            if (h == in.end()) {
                in.push_back({});
                h = in.end() - 1;
                h->z = z;
                h->Groesst = -1e300;
            }
            if (!(g.Kraft > h->Groesst)) return;
            h->Groesst = g.Kraft;
            h->FelsTraegt = fels;
            h->Frei = frei;
            h->Anteile.clear();
            for (std::size_t k = 0; k < e.Stuecke.size() && k < g.Anteile.size(); ++k)
                h->Anteile.push_back({e.Stuecke[k].zOben, e.Stuecke[k].zUnten, g.Anteile[k]});
        };
        const auto dazu = [&]() {
            for (bool fels : {true, false}) {
                if (fels && boden == Bodenfuss::Frei) continue;
                if (!fels && e.OhneFels.empty()) {
                    // (without C the configuration is no stable beam: its states are not sought, but for a
                    // single point below a hinged foot's idle C, the wall turning about it, below)
                    ungeprueft = ungeprueft || boden == Bodenfuss::Frei || St.zGelenk != 0.0f ||
                                 e.Stuetzen.size() != 1;
                    continue;
                }
                gesucht = true;
                const std::vector<Kraftgrenze> g = GroessteKraefte(e, fels);
                bool erreicht = false;
                for (std::size_t i = 1; i < g.size() && i - 1 < e.Stuetzen.size(); ++i) {
                    huelleAbgebrochen = huelleAbgebrochen || g[i].Abgebrochen;
                    if (g[i].Erreichbar) aufnehmen(e.Stuetzen[i - 1], g[i], fels, huelle);
                    erreicht = erreicht || g[i].Erreichbar;
                }
                // (a configuration in which the search finds no state, for the states without the soil's
                // movement condition below)
                if (!erreicht && nurHuelle) ohneZustand.push_back({e, frei, fels});
            }
            // A foot in the soil whose force C is idle under a single point that holds the wall: the beam
            // turns about that point (GroessteKraftUmPunkt), the supports left idle above it, from which the
            // wall below it turning towards the excavation moves away. (A free foot under a single support is
            // no stable beam: its own state, the wall turning about the support with the passive resistance
            // as the earth support takes it, is the one it has.)
            if (boden == Bodenfuss::GelenkC && e.OhneFels.empty() && e.Stuetzen.size() == 1 &&
                St.zGelenk == 0.0f &&
                std::all_of(frei.begin(), frei.end(), [&e](float z) { return z < e.Stuetzen[0]; })) {
                std::vector<std::pair<float, float>> stuecke;
                for (const Felsstuetzung::Stueck& s : e.Stuecke)
                    stuecke.push_back({s.zOben, s.zUnten});
                const Kraftgrenze g =
                    GroessteKraftUmPunkt(e.Einwirkungen, e.Erdwiderstand, stuecke, e.Stuetzen[0], zF, true);
                gesucht = true;
                if (g.Erreichbar) aufnehmen(e.Stuetzen[0], g, false, huelle);
            }
        };
        dazu();
        const std::vector<float> freiZustand = frei;
        const Felsstuetzung eZustand = e;
        const FelsMitStuetzen fZustand = f;
        std::vector<std::vector<float>> andere;
        if (!freiZustand.empty()) andere.push_back({});
        int imEinsatz = 0;
        for (int i = 1; i <= anzAnker && i <= 8; ++i)
            if (zAnker[i] < zF) ++imEinsatz;
        // a support left idle on its own where another support or the head still holds the wall with the rock
        for (int i = 1; i <= anzAnker && i <= 8; ++i)
            if (zAnker[i] < zF && imEinsatz - 1 + static_cast<int>(kopf) >= 1 &&
                !(freiZustand.size() == 1 && freiZustand[0] == zAnker[i]))
                andere.push_back({zAnker[i]});
        for (const std::vector<float>& a : andere) {
            frei = a;
            // a configuration in which the wall is a mechanism (a support less than FussVersatz above the
            // foot is the rock's point, not a second one) is no state
            if (!suchen()) {
                if (St.StatikStatus == zor::Laufstatus::Stop) return false;
                continue;
            }
            dazu();
        }
        // Where the search finds no state with the soil in front only where the wall moves towards it in any
        // configuration, the states without that condition (the search for the pieces that may act is not
        // exhaustive; the linear programme without it is): where they exist, they are the supports', and a
        // stage whose state has a support pull is not refused.
        std::vector<Stuetzhuelle> huelleLocker;
        for (std::size_t k = 0; huelle.empty() && k < ohneZustand.size(); ++k) {
            const auto& [eOhne, freiOhne, fels] = ohneZustand[k];
            e = eOhne;
            frei = freiOhne;
            e.WStueckeMitFels.clear();
            e.WStueckeOhneFels.clear();
            const std::vector<Kraftgrenze> h = GroessteKraefte(e, fels);
            for (std::size_t i = 1; i < h.size() && i - 1 < e.Stuetzen.size(); ++i)
                if (h[i].Erreichbar) aufnehmen(e.Stuetzen[i - 1], h[i], fels, huelleLocker);
            if (k + 1 == ohneZustand.size()) huelle = huelleLocker;
        }
        frei = freiZustand;
        e = eZustand;
        f = fZustand;
        stufe.keinGleichgewicht.clear();
        return true;
    };
    // the forces of the state found, as its rows give them
    const auto huelleImZustand = [&]() {
        const std::vector<double> k = Haltekraefte(zuletzt.Sicht());
        for (Stuetzhuelle& h : huelle) {
            h.ImZustand = 0.0;
            for (std::size_t i = 1; i < k.size() && i - 1 < e.Stuetzen.size(); ++i)
                if (std::fabs(e.Stuetzen[i - 1] - h.z) < 0.0005f) h.ImZustand = k[i];
        }
    };
    // A support that takes more in another state is designed for that: a line for the report says so.
    const auto huelleMelden = [&]() {
        stufe.huelle = huelle;
        std::string t;
        for (const Stuetzhuelle& h : huelle) {
            if (!h.Bemessen()) continue;
            // More than three times the state's force: where that state takes the passive resistance.
            std::string mehrfach;
            if (h.Groesst > 3.0 * h.ImZustand) {
                float von = -1.0f, bis = -1.0f;
                for (const auto& a : h.Anteile)
                    if (a[2] > 0.0005) {
                        if (von < 0.0f) von = static_cast<float>(a[0]);
                        bis = static_cast<float>(a[1]);
                    }
                mehrfach =
                    ", mehr als das Dreifache: jener Zustand nimmt " +
                    (von < 0.0f ? std::string("keinen Erdwiderstand")
                                : "Erdwiderstand zwischen " + Zahl2(von) + " und " + Zahl2(bis) + " m") +
                    " an";
            }
            t += std::string(t.empty() ? "*** " + StufenStelle() + ": " : " ") +
                 HuellenSatz(h, 2, nurHuelle ? "dem Wandfuß" : "dem Felsfuß", mehrfach);
        }
        if (huelleAbgebrochen)
            t += std::string(t.empty() ? "*** " + StufenStelle() + ": " : " ") + "Die Stützen können " +
                 std::string(kHuelle) + " annehmen kann, mehr erhalten als angesetzt: die Suche nach ihren " +
                 "größten Kräften brach nach ihrer Höchstzahl an Schritten ab.";
        LoesungsHinweis(kHuelle, t);
    };
    if (nurHuelle) {
        if (!huelleBestimmen()) return false;
        // Where the state has a support pull and the wall can take no state in which everything pushes, the
        // stage is not verified.
        std::size_t j = 0;
        for (std::size_t i = 1; i < kraefteZustand.size(); ++i)
            if (kraefteZustand[i] < -kKeinZug && (j == 0 || kraefteZustand[i] < kraefteZustand[j])) j = i;
        if (gesucht && !ungeprueft && huelle.empty() && j > 0) {
            if (!Loesen(stufe)) return false;
            std::vector<float> oberhalb;
            for (float z : e.Stuetzen)
                if (z < zF) oberhalb.push_back(z);
            const std::string wer = HaltekraftName(StatikZeilen(), j);
            stufe.keinGleichgewicht =
                NichtNachgewiesenKopf() +
                (boden == Bodenfuss::Frei
                     ? "Der Wandfuß in " + Zahl2(zF) + " m ist frei im Boden aufgelagert"
                     : "Der Wandfuß in " + Zahl2(zF) + " m ist im Boden drehbar gelagert (Ersatzkraft C)") +
                " und die Wand " + StuetzenText(oberhalb) + " gestützt; " + wer + " müsste mit " +
                Zahl2(static_cast<float>(-kraefteZustand[j])) +
                " kN/m ziehen, und kein Ansatz des Erdwiderstands vor dem Wandfuß zwischen null und seinem " +
                "Bemessungswert hält die Wand, ohne dass eine Stütze zieht. " +
                (boden == Bodenfuss::Frei
                     ? "Den Wandfuß nach Blum einspannen oder vorgeben, die Stützen anders "
                       "anordnen oder den Fuß elastisch betten."
                     : "Den Wandfuß tiefer legen, die Stützen anders anordnen oder den Fuß "
                       "elastisch betten.");
            St.AnzZeilen = 0;
            return false;
        }
        // the stage in its own state again, the one its forces are read from
        const bool geloest = Loesen(stufe);
        zuletzt = StatikErgebnis(geloest);
        if (!geloest) return false;
        huelleImZustand();
        huelleMelden();
        return true;
    }
    // Where every support in force has to push and one cannot, the next that would pull is left idle too; a
    // chain that ends without a state leaves every support in force, as the search found it.
    const Felsstuetzung eAnfang = e;
    const FelsMitStuetzen fAnfang = f;
    for (int runde = 0; runde < anzAnker; ++runde) {
        // the support to leave idle: the one that pulls least, or one at its least push (kZiel)
        std::size_t j = 0;
        if (f.Art == E::KraftMuessteZiehen && f.Zieht > kopf) {
            j = f.Zieht;
        } else if (f.Art == E::Gehalten && f.Kraft > 0.0) {
            for (std::size_t i = 1 + kopf; i < f.Kraefte.size(); ++i)
                if (f.Kraefte[i] < 0.01 && (j == 0 || f.Kraefte[i] < f.Kraefte[j])) j = i;
        }
        const std::vector<int> zeilen = StuetzenZeilen(zuletzt.Sicht());
        if (j == 0 || j - 1 - kopf >= zeilen.size() || zeilen.size() + kopf < 2) break;
        const float z = zuletzt.Zeilen[static_cast<std::size_t>(zeilen[j - 1 - kopf])][kTiefe];
        float zProjekt = 0.0f;
        for (int i = 1; i <= anzAnker && i <= 8; ++i)
            if (std::fabs(zAnker[i] - z) < 0.0005f) zProjekt = zAnker[i];
        if (zProjekt == 0.0f) break;
        const Felsstuetzung eVorher = e;
        const FelsMitStuetzen fVorher = f;
        frei.push_back(zProjekt);
        const bool geloest = suchen();
        if (geloest && fVorher.Art == E::KraftMuessteZiehen && f.Art == E::KraftMuessteZiehen && f.Zieht > kopf)
            continue;
        bool besser = geloest && f.Art == E::Gehalten;
        if (besser && fVorher.Art == E::Gehalten) besser = f.Kraft < fVorher.Kraft;
        if (besser) {
            // the wall moves away from the idle support in the state found (the kept deflection it held)
            besser = imZustandLoesen();
            for (float zi : frei)
                besser = besser && bewegtSichWeg(zi);
        }
        if (!besser) {
            frei.pop_back();
            e = eVorher;
            f = fVorher;
            if (f.Art != E::Gehalten) {
                frei.clear();
                e = eAnfang;
                f = fAnfang;
            }
            stufe.keinGleichgewicht.clear();
            // the rows of the supports in force again, for the names of the forces
            if (!setzen(einwirkungen, true)) return false;
            break;
        }
    }
    if (f.Art != E::Gehalten && !frei.empty()) {
        frei.clear();
        e = eAnfang;
        f = fAnfang;
        stufe.keinGleichgewicht.clear();
        if (!setzen(einwirkungen, true)) return false;
    }
    // Where every support has to pull or none can be left idle in the chain above (it leaves idle the one
    // that pulls least first, and another may be the one the wall moves away from), each support is tried
    // idle on its own: of the states so found in which the wall moves away from it, the one that mobilises
    // the least passive resistance.
    if (f.Art == E::KraftMuessteZiehen && anzAnker >= 1) {
        std::optional<std::tuple<float, Felsstuetzung, FelsMitStuetzen>> bester;
        for (int i = 1; i <= anzAnker && i <= 8; ++i) {
            frei = {zAnker[i]};
            if (!suchen() || f.Art != E::Gehalten) continue;
            if (bester && !(f.Kraft < std::get<2>(*bester).Kraft)) continue;
            if (!imZustandLoesen()) continue;
            if (bewegtSichWeg(zAnker[i])) bester = std::make_tuple(zAnker[i], e, f);
        }
        stufe.keinGleichgewicht.clear();
        if (bester) {
            frei = {std::get<0>(*bester)};
            e = std::get<1>(*bester);
            f = std::get<2>(*bester);
        } else {
            frei.clear();
            e = eAnfang;
            f = fAnfang;
            if (!setzen(einwirkungen, true)) return false;
        }
    }
    const auto kNm = [](double m) { return Zahl2(static_cast<float>(m)) + " kNm/m"; };
    std::vector<float> oberhalb;
    for (float z : e.Stuetzen)
        if (z < zF) oberhalb.push_back(z);
    const std::string wand = "Der Wandfuß in " + Zahl2(zF) + " m ist im Fels drehbar gelagert und die Wand " +
                             StuetzenText(oberhalb) + " gestützt";
    const std::string aendern = "Den Wandfuß tiefer legen, die Wand höher stützen oder den Fuß einspannen (nach Blum).";
    if (f.Art != E::Gehalten) {
        std::string t;
        if (f.Art == E::LastenZurErdseite) {
            t = KeinGleichgewichtKopf() + wand + "; das Moment der Lasten um den Wandfuß (" + kNm(f.MNoetig) +
                ") dreht die Wand zur Erdseite, wo sie nichts hält. " + aendern;
        } else if (f.Art == E::KeinGleichgewicht) {
            t = KeinGleichgewichtKopf() + wand + ": um den Wandfuß braucht die Wand ein Moment von " +
                kNm(f.MNoetig) + ", Erdwiderstand und Stützen geben bei drückenden Stützen und drückendem " +
                "Felslager höchstens " + kNm(f.MGroesst) + ". " + aendern;
        } else {
            const bool fels = f.Zieht == 0;
            const std::string wer = HaltekraftName(zuletzt.Sicht(), f.Zieht);
            t = NichtNachgewiesenKopf() + (fels ? "Das Felslager am Wandfuß in " + Zahl2(zF) + " m" : "D" + wer.substr(1)) +
                " müsste mit " + Zahl2(static_cast<float>(f.Zug)) +
                " kN/m ziehen: kein Ansatz des Erdwiderstands bis zu seinem Bemessungswert hält die Wand, ohne " +
                "dass " + (wer.rfind("das", 0) == 0 ? "es" : "sie") + " oder eine andere Stütze zieht. " + aendern;
        }
        stufe.keinGleichgewicht = t;
        St.FussBedingung = fuss;
        St.AnzZeilen = 0;
        return false;
    }
    if (!huelleBestimmen()) return false;
    if (!imZustandLoesen()) return false;
    // The forces of a configuration are summed from the pieces' solutions, each read off rows in single
    // precision: under a support a centimetre above the rock they are some 10^4 kN/m, and their last digits add
    // up to tenths of a kN/m where the state's forces are a few. The state solved shows that rounding: where a
    // force that holds the wall pulls in it or differs from the one sought, the configuration's forces are
    // moved by it to those solved and the state sought again (the pieces near the state, whose differences
    // are exact enough, then find it), so that the state solved is the one sought, within what the report
    // shows.
    for (int runde = 0; runde < 3; ++runde) {
        const std::vector<double> k = Haltekraefte(zuletzt.Sicht());
        if (k.size() != f.Kraefte.size()) break;
        bool abseits = false;
        for (std::size_t i = f.FelsTraegt ? 0 : 1; i < k.size(); ++i)
            abseits = abseits || k[i] < 0.0 || std::fabs(k[i] - f.Kraefte[i]) > kKeinZug;
        if (!abseits) break;
        std::vector<double>& basis = f.FelsTraegt ? e.MitFels : e.OhneFels;
        for (std::size_t i = 0; i < k.size() && i < basis.size(); ++i)
            basis[i] += k[i] - f.Kraefte[i];
        const FelsMitStuetzen g = FelsfussMitStuetzen(e);
        if (g.Art != E::Gehalten) break;
        f = g;
        if (!imZustandLoesen()) return false;
    }
    huelleImZustand();
    stufe.erdwiderstandAnteil = f.KraftGanz > 0.0 ? static_cast<float>(f.Kraft / f.KraftGanz) : 0.0f;
    // Below the depth down to which the passive resistance is applied the soil in front gives nothing, so
    // long as the wall does not move far into it: a tenth of the embedment mobilises all of it in any soil
    // (a wall moving metres into the soil it leaves out is no state the soil allows).
    {
        const float t = zF - P.zAush, ab = std::max(f.zBis, P.zAush) + 0.001f;
        float wGroesst = 0.0f, zGroesst = 0.0f;
        const auto pruefen = [&](float z, double w) {
            if (z >= ab && z <= zF && w > wGroesst) wGroesst = static_cast<float>(w), zGroesst = z;
        };
        // the rows' ends, and every field at tenths of its length
        for (int i = 1; i < St.AnzZeilen; ++i) {
            const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
            pruefen(r[kTiefe], r[kW]);
            if (static_cast<int>(r[kArt]) == kEnde) break;
            if (static_cast<int>(r[kArt]) != kFeld) continue;
            std::array<double, 5> oben{};
            for (int k = 1; k <= 4; ++k)
                oben[static_cast<std::size_t>(k)] = St.ErgebnisTabelle[static_cast<std::size_t>(i - 1)][kW + k - 1];
            const float L = r[kP1];
            for (int k = 1; k < 10; ++k)
                pruefen(r[kTiefe] - L + L * k / 10.0f, FeldAuswerten(r, oben, L * k / 10.0f).Zustand[1]);
        }
        if (t > 0.0f && wGroesst > 100.0f * t) {
            stufe.keinGleichgewicht =
                NichtNachgewiesenKopf() + wand + ": so bewegt sie sich in " + Zahl2(zGroesst) + " m um " +
                zorma::HinweisZahl(wGroesst, 0) + " mm in den Boden vor der Wand, dessen Erdwiderstand dort nicht " +
                "angesetzt ist; schon ein Zehntel der Einbindetiefe (" + zorma::HinweisZahl(100.0f * t, 0) +
                " mm) weckt ihn ganz. Den Fuß elastisch betten oder die Wand tiefer stützen (Anker oder " +
                "Steife).";
            St.FussBedingung = fuss;
            St.AnzZeilen = 0;
            return false;
        }
    }
    const bool keiner = f.Kraft <= 0.0;
    if (!ueberlagert && keiner && f.FelsTraegt && frei.empty()) {
        huelleMelden();
        return true;
    }
    std::string t = "*** " + StufenStelle() + ": " + std::string(kHinweis) + " ist nur so weit angesetzt, wie ihn " +
                    "das Felslager und die Stützen brauchen, um nur zu drücken, so dass die Stützen am meisten " +
                    "tragen: ";
    if (keiner)
        t += "gar nicht.";
    else if (f.Ganz >= e.Stuecke.size())
        t += "ganz.";
    else
        t += "von oben bis " + Zahl2(f.zBis) + " m ganz, darunter nicht (" + Zahl2(static_cast<float>(f.Kraft)) +
             " von " + Zahl2(static_cast<float>(f.KraftGanz)) + " kN/m).";
    if (!f.FelsTraegt) t += " Das Felslager trägt nichts: es müsste ziehen, die Stützen halten die Wand allein.";
    for (float z : frei)
        t += " Die Stütze " + StuetzeText(z) + " trägt nichts: sie müsste ziehen, die Wand bewegt sich von ihr weg.";
    LoesungsHinweis(kHinweis, t);
    huelleMelden(); // its line after this one
    return true;
}

// The wall is held at its foot only, so that the soil in front alone takes the moment about it: its head free
// (M = 0 and Q = 0) and not bedded, no moment hinge, its foot hinged (in rock, or the given foot solved once
// at its level) and every support in force, if any, at the foot: less than FussVersatz above it, where the
// driver takes a support as the given foot's (a support 1 or 3 mm above the foot and its hinge are one point,
// not a force couple that holds the wall back against the passive resistance). A given foot with supports
// above it is the searches' (its hinge with the force C of the soil behind it); a given foot without any
// support holds the free head at its point, as a support at the foot would.
bool NurAmFussGehalten() {
    const float zF = zormcom::Lauf.zFuss;
    if (St.KopfUnbekannte[1] != 3 || St.KopfUnbekannte[2] != 4 || St.BettungStufe != 0) return false;
    if (P.zMGelenk != 0.0f && P.zMGelenk < zF) return false;
    const bool fels = P.Wandfuss == 3;
    const bool vorgegeben = P.Wandfuss == 4 && St.GelenkFussModus == 1 && St.ZFussVorgabe != 0.0f &&
                            St.WandfussEingabe == 2 && (P.AnzAnker > 0 || St.AnzAuflagerKopf == 0);
    if (!fels && !vorgegeben) return false;
    for (int i = 1; i <= P.AnzAnker && i <= 8; ++i)
        if (!(zF < P.ZAnker[i] + St.FussVersatz)) return false;
    return true;
}

// A free head held at its foot only (NurAmFussGehalten, FreierKopfAmFuss): the load diagram St.Lastbild holds
// the actions and the passive resistance as the superposition left them (`ohneErdwiderstand` without the
// passive part); the actions are that sum less the whole passive resistance `erdwiderstand` (design
// ordinates, negative, before any superposition). Where the wall stands, the beam carries the actions and the
// passive resistance as far as it is mobilised. Its loads then have no moment about the foot, so the rotation
// about the foot, which mobilises the passive resistance and which nothing without bedding determines, is
// left out: the beam is solved with its foot held against rotation as well, its deflection measured from the
// tangent at the foot, and the foot takes no moment; a support at the foot takes the foot's force. A "***"
// line for the report says so. Where the wall stands only with less safety than the design values carry, the
// stage is not verified and says with which; where it does not stand, the stage has no equilibrium
// (stufe.keinGleichgewicht names the moments and what to change). False when nothing was solved.
bool FreierKopfLoesen(Statikstufe& stufe, const Liste& ohneErdwiderstand, const Liste& erdwiderstand) {
    LoesungsHinweis(". Um diesen Punkt nimmt der Erdwiderstand", "");
    LoesungsHinweis(kHuelle, "");
    const float zF = zormcom::Lauf.zFuss;
    const float eta = P.Etap > 0.0f ? P.Etap : 1.0f;
    const Liste einwirkungen = Einwirkungen(ohneErdwiderstand, erdwiderstand);
    // The wall's own loads and moments act at nodes of their own: the beam under the actions alone, held at
    // its foot, carries them where they act.
    const bool stuetze = P.AnzAnker > 0;
    // The stage's beam under the load diagram `lastbild`, its foot held against rotation too.
    const std::array<int16_t, 3> fuss{0, 2, static_cast<int16_t>(stuetze ? 4 : 1)};
    const auto setzen = [&](const Liste& lastbild) {
        return StufenbalkenSetzen(stufe, StufenAufgabe(lastbild, fuss));
    };
    if (!setzen(einwirkungen)) return false;
    Lastwirkung wirkung = WirkungAmFuss(einwirkungen, zF);
    const Lastwirkung wandlasten = WandlastenDerZeilen(zF);
    wirkung.Kraft += wandlasten.Kraft;
    wirkung.Moment += wandlasten.Moment;
    FreierKopf f = FreierKopfAmFuss(wirkung, erdwiderstand, zF, eta);
    const auto kNm = [](double m) { return Zahl2(static_cast<float>(m)) + " kNm/m"; };
    const auto prozent = [](float f) { return zorma::HinweisZahl(100.0f * f, 1) + " %"; };
    // The point that holds the foot: the rock, or the support at the foot (the deepest, which takes the
    // force).
    std::string wand, drueckend, punkt, stuetzen;
    if (stuetze) {
        const float zs = TiefsteStuetze();
        // millimetres where the centimetres would not tell the support from the foot
        wand = "Der Wandkopf ist frei und die Wand nur " +
               StuetzeText(zs, GleichGedruckt(zs, zF) ? 3 : 2) + " gehalten, am Wandfuß" +
               (zs != zF ? " in " + Zahl2(zF) + " m" : "");
        drueckend = "bei drückender Stütze";
        punkt = "die Stütze";
        stuetzen = "die Wand weiter oben stützen (Anker oder Steife) oder den Fuß einspannen (nach Blum).";
    } else if (P.Wandfuss != 3) {
        wand = "Der Wandkopf ist frei und die Wand ohne Anker und Steifen nur am Wandfuß in " + Zahl2(zF) +
               " m gehalten";
        drueckend = "bei drückendem Auflager am Fuß";
        punkt = "das Auflager am Fuß";
        stuetzen = "die Wand stützen (Anker oder Steife) oder den Fuß einspannen (nach Blum).";
    } else {
        wand = "Der Wandkopf ist frei und der Wandfuß in " + Zahl2(zF) + " m im Fels drehbar gelagert";
        drueckend = "bei drückendem Felslager";
        punkt = "das Felslager";
        stuetzen = "die Wand stützen (Anker oder Steife) oder den Fuß einspannen (nach Blum).";
    }
    using E = FreierKopf::Ergebnis;
    if (f.Art != E::Gehalten) {
        std::string t =
            (f.Art == E::SicherheitZuKlein ? NichtNachgewiesenKopf() : KeinGleichgewichtKopf()) + wand;
        if (f.Art == E::LastenZurErdseite) {
            t += "; das Moment der Lasten um diesen Punkt (" + kNm(f.MNoetig) +
                 ") dreht die Wand zur Erdseite, wo sie nichts hält. D" + stuetzen.substr(1);
        } else {
            t += ": um diesen Punkt braucht die Wand vom Erdwiderstand ein Moment von " + kNm(f.MNoetig) +
                 ", er gibt " + drueckend + " höchstens " + kNm(f.MGroesst);
            if (f.Art == E::PunktMuessteZiehen)
                t += " (ganz angesetzt " + kNm(f.MGanz) + ", dann müsste " + punkt + " ziehen)";
            // The safety rounded down: never printed as its requirement.
            if (f.Art == E::SicherheitZuKlein)
                t += ". Gleichgewicht besteht nur mit dem Sicherheitsfaktor " +
                     Zahl2(static_cast<float>(std::floor(f.Sicherheit * 100.0) / 100.0)) + " statt " +
                     Zahl2(eta) + " für den Erdwiderstand: die Sicherheit reicht nicht";
            t += ". Den Wandfuß tiefer legen, " + stuetzen;
        }
        stufe.keinGleichgewicht = t;
        St.AnzZeilen = 0;
        return false;
    }
    stufe.erdwiderstandGesucht = true;
    if (!setzen(Verbinden(einwirkungen, f.Erdwiderstand, 1))) return false;
    // The node grid takes depths less than a millimetre apart for one (a support 1 mm above the foot and the
    // foot), and the load between them goes: the point gets that much less than the mobilisation aimed at,
    // and pulls where it was to push by less than the report shows. The passive resistance is then mobilised
    // again for the force the beam carries.
    for (int runde = 0; runde < 2 && !f.Anteilig; ++runde) {
        const std::vector<double> k = Haltekraefte();
        const double kraft = stuetze ? k.back() : k.front();
        if (!(kraft < 0.0)) break;
        Lastwirkung getragen = wirkung;
        getragen.Kraft += kraft - f.Punktkraft;
        const FreierKopf g = FreierKopfAmFuss(getragen, erdwiderstand, zF, eta);
        if (g.Art != E::Gehalten) break;
        f = g;
        if (!setzen(Verbinden(einwirkungen, f.Erdwiderstand, 1))) return false;
    }
    stufe.erdwiderstandAnteil = f.KraftGanz > 0.0 ? static_cast<float>(f.Kraft / f.KraftGanz) : 0.0f;
    const std::string angesetzt = f.Anteilig
                                      ? "zu " + prozent(f.Faktor)
                                      : "bis " + Zahl2(f.zVoll) + " m ganz, darunter zu " + prozent(f.Faktor);
    LoesungsHinweis(". Um diesen Punkt nimmt der Erdwiderstand",
                    "*** " + StufenStelle() + ": " + wand +
                        ". Um diesen Punkt nimmt der Erdwiderstand das Moment der Lasten (" + kNm(f.MNoetig) +
                        ") auf, " + drueckend + " höchstens " + kNm(f.MGroesst) + "; angesetzt ist er " +
                        angesetzt +
                        ". Die Biegelinie bezieht sich auf die Tangente am Wandfuß: die Drehung um " + punkt +
                        " ist ohne Bettung nicht bestimmt.");
    // The support at the foot takes the most where the passive resistance is whole from its top down to
    // where it gives the moment needed and none below (f.PunktGroesst, less what the beam does not carry of
    // the actions, as in the state solved): it is designed for that, the state printed leaving it pushing by
    // less than the report shows where the passive resistance is mobilised from its top.
    if (stuetze) {
        const std::vector<double> k = Haltekraefte();
        Stuetzhuelle h;
        h.z = TiefsteStuetze();
        h.ImZustand = k.back();
        h.Groesst = f.PunktGroesst + (k.back() - f.Punktkraft);
        stufe.huelle = {h};
        if (h.Bemessen())
            LoesungsHinweis(kHuelle, "*** " + StufenStelle() + ": " +
                                         HuellenSatz(h, GleichGedruckt(h.z, zF) ? 3 : 2, "ihr", ""));
    }
    return true;
}

// The design value of the vertical component of the soil's active share. The soil pressure of a layer with an
// at-rest share is gamG a + gamE0g b (a, b the active and the at-rest share, characteristic), and only a
// carries wall friction: of the design pressure the share gamG Ka / (gamG Ka + gamE0g K0) is active, not the
// share Ka / (Ka + K0) of the coefficients, which would give a the mean factor of the whole pressure. The
// difference, on the points of the soil's pressure `boden`, goes to St.ESummeKopieZuschlag and is added to
// St.ESummeKopie; the other loads keep the share of the coefficients. Nothing without partial factors, an
// at-rest share or a difference of the two factors, and not for a pressure the user gives.
void AktivenAnteilGewichten(const Liste& boden) {
    St.ESummeKopieZuschlag = Liste{};
    const auto& L = zormcom::Lauf;
    const int s = P.AushNr;
    if (P.TeilsicherheitenAn == 0 || P.Erddruckart != 1 || P.RuheProz <= 0.0f || P.gamG == P.gamE0g ||
        P.gamG <= 0.0f || P.gamE0g <= 0.0f || std::floor(P.EahGeg(s, 0)) >= 1.0f || boden.n < 2)
        return;
    Liste z = boden;
    bool wirksam = false;
    SchichtTangens tanDeltaA(P.SchichtDeltaA);
    for (int i = 1; i <= z.n; ++i) {
        const int j = Schicht(i, boden);
        const float ka = L.SchichtKaAnteil[j], k0 = L.SchichtK0Anteil[j];
        const float s0 = ka + k0, sd = P.gamG * ka + P.gamE0g * k0;
        const float f = s0 != 0.0f && sd != 0.0f ? (P.gamG * ka / sd - ka / s0) * tanDeltaA(j) : 0.0f;
        z.e[i] = f * boden.e[i];
        if (z.e[i] != 0.0f) wirksam = true;
    }
    if (!wirksam) return;
    St.ESummeKopieZuschlag = z;
    St.ESummeKopie = Verbinden(St.ESummeKopie, z, 1);
}

// ---- one iteration at zormcom::Lauf.zFuss; false when the solver stopped
bool Iteration(Statikstufe& stufe) {
    const float zA = P.zAush;
    // The soil's share of the earth-pressure sum (weight, cohesion, large-area loads).
    Liste boden = St.Eah;
    // 2. Pressure-change rows.
    const int n = std::min<int>(P.AnzErddruckFaktor, 15);
    if (n > 0) {
        P.EVerZ[n] = zormcom::Lauf.zFuss;
        Liste f;
        if (std::min(P.EVerZ[1], zormcom::Lauf.zFuss) > 0.001f) Anhaengen(f, 0.0f, P.EVerFaktor[1]);
        for (int i = 1; i <= n; ++i)
            Anhaengen(f, std::max(std::min(P.EVerZ[i], zormcom::Lauf.zFuss), f.n ? f.z[f.n] : 0.0f),
                      P.EVerFaktor[i]);
        Anhaengen(f, 99.0f, P.EVerFaktor[n]);
        Liste r = St.Eah, fr = f;
        Liste gemeinsam;
        zormcom::DiagrammAddieren(St.Eah, fr, gemeinsam, 0);
        St.ErddruckAenderung.assign(static_cast<std::size_t>(gemeinsam.n) + 1, {0, 0, 0});
        for (int i = 1; i <= gemeinsam.n; ++i) {
            const float e = gemeinsam.e[i];
            gemeinsam.e[i] = fr.e[i] * e;
            St.ErddruckAenderung[i] = {gemeinsam.z[i], e, gemeinsam.e[i]};
        }
        St.AnzErddruckAenderung = gemeinsam.n;
        boden = gemeinsam;
        St.ESumme = Verbinden(St.BegrLast, gemeinsam, 1);
        (void)r;
    }
    bool wiederholt = false;
    for (int umbau = 0;; ++umbau) {
        const float zF = zormcom::Lauf.zFuss;
        // 3. Earth-pressure sum by components.
        const Liste& es = St.ESumme;
        St.AnzGlfListe = es.n;
        St.EhListe.assign(static_cast<std::size_t>(es.n) + 11, 0.0f);
        St.EvListe = St.EhListe;
        St.EhListeZ = St.EhListe;
        St.ESummeKopie = es;
        SchichtTangens tanDeltaA(P.SchichtDeltaA);
        for (int i = 1; i <= es.n; ++i) {
            const int j = Schicht(i, es);
            const float tanDelta = tanDeltaA(j);
            St.EhListeZ[i] = es.z[i];
            St.EhListe[i] = es.e[i];
            St.EvListe[i] = es.e[i] * tanDelta;
            const float s = zormcom::Lauf.SchichtK0Anteil[j] + zormcom::Lauf.SchichtKaAnteil[j];
            St.ESummeKopie.e[i] =
                (P.Erddruckart == 1 && s != 0.0f) ? zormcom::Lauf.SchichtKaAnteil[j] / s * es.e[i] * tanDelta : 0.0f;
        }
        // The resultant of the active share as the vertical shares of the additional stresses take it.
        const float eahErdV = Flaeche(St.ESummeKopie, P.Wandart == 1 ? zA : zF);
        AktivenAnteilGewichten(boden);
        St.E0 = Flaeche(es, zA);
        St.AbgeschnDruck = 0.0f;
        St.AbgeschnDruckV = 0.0f;
        St.AbgeschnDruckVZuschlag = 0.0f;
        St.AbgeschnUmlagern = 0.0f;
        if (P.Erddruckart == 2) LastbildAufbauen(St.Lastbild, St.ESumme, St.BegrLast);
        if (P.Wandart == 1 && P.Erddruckart == 1) {
            St.AbgeschnDruck = Flaeche(es, zF) - Flaeche(es, zA);
            St.AbgeschnDruckV = Flaeche(St.ESummeKopie, zF) - Flaeche(St.ESummeKopie, zA);
            St.AbgeschnDruckVZuschlag =
                Flaeche(St.ESummeKopieZuschlag, zF) - Flaeche(St.ESummeKopieZuschlag, zA);
        }
        const float zE = P.Wandart == 1 ? zA : zF;
        St.EahErdV = eahErdV;
        St.EahErd = Flaeche(es, zE);
        // 4. Passive resistance.
        ErdwiderstandIteration(stufe);
        // 5. Load diagram before the superposition.
        bool ueberlagert = false;
        if (P.Erddruckart != 2 && P.Wandart != 1) {
            St.Lastbild = St.ESumme;
            KurveKappen(St.Lastbild, zF);
            if (P.Wandtyp != 1 && P.Wandtyp != 5) {
                St.LastbildKopie = St.Lastbild;
                // The copy the verification stage plots, with its count.
                const int n = std::min<int>(St.Lastbild.n, static_cast<int>(St.LastbildKopieZ.size()) - 1);
                for (int i = 1; i <= n; ++i) {
                    St.LastbildKopieZ[i] = St.Lastbild.z[i];
                    St.LastbildKopieE[i] = St.Lastbild.e[i];
                }
                St.AnzAuflagerVersch = static_cast<int16_t>(n);
            }
            if (zormcom::Lauf.UmZeitAkt > 0 && St.AnzAuflagerKopf > 0) UmlagerungVorher();
            const int zeit = zormcom::Lauf.UmZeitAkt;
            if (zeit == 2 || zeit == 4) {
                St.Wasserbild = zormcom::Lauf.Eph;
            } else {
                St.Wasserbild = Verbinden(zormcom::Lauf.Eph, St.Lastbild, 1);
                ueberlagert = true;
            }
        } else {
            St.Wasserbild = zormcom::Lauf.Eph;
        }
        // 6. and 7.
        const bool fussmarke = ueberlagert && Nettobild();
        Aufteilen();
        // 8. Embedment and earth support.
        if (Einbindung()) continue;
        // 9. Soldier-pile scaling; at-rest pressure with a fixed foot superposes once more.
        if (P.Wandart == 1) PfahlSkalieren();
        if (P.Erddruckart == 2 && P.Wandfuss == 4) {
            St.Wasserbild = Verbinden(St.Lastbild, zormcom::Lauf.Eph, 1);
            Nettobild();
            Aufteilen();
            if (Einbindung()) continue;
            wiederholt = true;
        }
        // Loads after the superposition.
        UmlagerungNachher(wiederholt, fussmarke);
        Zusatzspannungen(zE);
        Wasserdruck(stufe, zE);
        if (P.TeilsicherheitenAn != 0) {
            float AE = Flaeche(St.Eah, zE);
            if (AE == 0.0f) AE = 0.01f;
            const float AQ = Flaeche(St.BegrLast, zE);
            float g = 0.0f;
            MittlererTeilfaktor(AE, AQ, St.Wh, St.EahZusatz, zormb::B.gamEMisch, P.gamQ, St.WasserFaktor,
                                St.ZspSkala, zormb::B.gamEMischBSP, P.gamQBSP, St.WasserFaktorBSP,
                                St.ZspSkalaBSP, St.gamMittel, g);
            if (P.Bemessungssituation == 2) St.AnkerFaktor = MaxWert(St.AnkerFaktor, g);
        }
        if (P.Wandart == 1) SoldatenpfahlAbschneiden();
        const bool felsMitErdwiderstand =
            P.Wandfuss == 3 && zormcom::Lauf.kzUebAkt == 1 && St.BettungStufe == 0;
        const Liste ohneErdwiderstand = St.Lastbild;
        if (P.Wandfuss == 4 || felsMitErdwiderstand) St.Lastbild = Verbinden(St.Lastbild, zormcom::Lauf.Eph, 1);
        ErdwiderstandDatei(stufe);
        stufe.erdwiderstandAnteil = 1.0f;
        stufe.erdwiderstandGesucht = false;
        stufe.huelle.clear();
        // The passive resistance in front before any superposition, and the actions without it.
        const Liste erdwiderstand = ueberlagert ? ErdwiderstandBisZumFuss() : zormcom::Lauf.Eph;
        stufe.erdwiderstandVorUeberlagerung = erdwiderstand;
        stufe.ueberlagert = ueberlagert;
        // The actions: where a superposition left the passive resistance as its net part in Lauf.Eph, the
        // sum less the whole passive resistance; otherwise the load diagram without it.
        // (A soldier pile wall's Lauf.Eph holds the piles' share of the passive resistance, St.EpFaktor.)
        Liste ganz = ErdwiderstandBisZumFuss();
        for (int i = 1; P.Wandart == 1 && i <= ganz.n; ++i)
            ganz.e[i] *= St.EpFaktor;
        stufe.einwirkungen = ueberlagert || wiederholt ? Einwirkungen(ohneErdwiderstand, ganz) : ohneErdwiderstand;
        if (NurAmFussGehalten()) return FreierKopfLoesen(stufe, ohneErdwiderstand, erdwiderstand);
        if (!Loesen(stufe)) return false;
        if (P.Wandfuss == 3 && St.BettungStufe == 1) {
            // What the soil in front carries of the passive resistance down to the foot: the part the
            // superposition applies as a load (the actions less the load diagram) and what the springs of the
            // bedded foot add to it or give back of it.
            double boden = static_cast<double>(Flaeche(stufe.einwirkungen, zF)) - Flaeche(St.Lastbild, zF);
            for (int i = 0; i < St.AnzZeilen; ++i) {
                const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
                const float z = r[kTiefe], k = r[kP1 + 4];
                if (static_cast<int>(r[kArt]) == kPunkt && z >= P.zAush && z <= zF && k > 0.0f)
                    boden += static_cast<double>(r[kW]) * k;
            }
            const double ganz = Betrag(erdwiderstand, zF);
            stufe.erdwiderstandAnteil = ganz > 0.0 ? static_cast<float>(std::clamp(boden / ganz, 0.0, 1.0)) : 0.0f;
            // the actions without any passive resistance, for the force couple of the springs and the rock
            stufe.lastenBetrag =
                LastenBetrag(ueberlagert ? Einwirkungen(ohneErdwiderstand, erdwiderstand) : ohneErdwiderstand);
        }
        if (P.Wandfuss != 3 || St.BettungStufe != 0 || St.WandfussEingabe != 3) return true;
        const Liste einwirkungen =
            felsMitErdwiderstand ? Einwirkungen(ohneErdwiderstand, erdwiderstand) : ohneErdwiderstand;
        return FelsfussLoesen(stufe, einwirkungen, erdwiderstand, felsMitErdwiderstand, Bodenfuss::Keiner);
    }
}

void ProtokollSchreiben() {
    const int k = St.IterZaehler - 1;
    if (k < 0 || k > Statikzustand::kMaxIterProtokoll) return;
    St.IterT[k] = zormcom::Lauf.zFuss - P.zAush;
    St.IterBh[k] = St.Bh;
    St.IterEph[k] = St.Eph;
    St.IterMFuss[k] = (P.Wandfuss == 4) ? -St.FussRest : St.MFuss;
    St.IterEphPfahl[k] = St.EphPfahl;
}

// The switch to a free foot. A wall with supports goes on with its free foot, and the report says so. A
// wall without supports with a free head and no bedding has then no hold at all: its stage ends without
// equilibrium, and its reason says that Blum fails and what to change (OhneStuetzungFeststellen), in place
// of the box that promises the end of the program; the box stays for the other walls without supports.
void FreierFussMeldung() {
    if (St.AnzAuflagerKopf == 0 && St.BettungStufe == 0 && P.WandKopf != 4) return;
    if (St.AnzAuflagerKopf > 0) {
        Hinweis("*** " + StufenStelle() +
                ": Pos. Moment im Lastnullpunkt; Weiterrechnung ohne Einspannung (freie Auflagerung).");
        return;
    }
    zor::Melden("*** Pos. Moment im Lastnullpunkt; Weiterrechnung ohne Einspannung.\r\n\r\n"
                "         Bei Kragarm ohne Bettung:\r\n             Programm-Abbruch.\r\n"
                "             Mit Bettung (Fuß frei beweglich, nicht eingespannt) erneut berechnen.",
                vb::vbOKOnly, "Aushub " + std::to_string(P.AushNr));
}

// Vertical stress at the foot for the C force: layer weights plus half of a positive additional vertical
// stress of the earth-pressure stage ("ZORGZ").
float SpannungAmFuss(const Statikstufe& stufe) {
    float s = 0.0f;
    for (int i = 1; i <= P.AnzErd && i < 100; ++i) {
        float d = P.SchichtDicke[i];
        bool letzte = false;
        if (zormcom::Lauf.zFuss < zormcom::Lauf.SchichtKote[i + 1]) {
            d = zormcom::Lauf.zFuss - zormcom::Lauf.SchichtKote[i];
            letzte = true;
        }
        s += P.SchichtGamma[i] * d;
        if (letzte) break;
    }
    const Liste& gz = stufe.erddruck.Gz;
    float zv = 0.0f, gv = 0.0f;
    for (int k = 1; k <= gz.n; ++k) {
        const float z = gz.z[k], g = gz.e[k];
        if (z > zormcom::Lauf.zFuss) {
            float v = (k > 1 && z != zv) ? gv + (g - gv) * (zormcom::Lauf.zFuss - zv) / (z - zv) : g;
            if (v > 0.0f) v *= 0.5f;
            s += v;
            break;
        }
        zv = z;
        gv = g;
    }
    return s;
}

void CKraftZusatz(const Statikstufe& stufe) {
    const Ergebniszeile* e = Endzeile();
    St.CKraft = e ? -(*e)[kQ] : 0.0f;
    if (e) St.AnzZeilen = static_cast<int16_t>(e - &St.ErgebnisTabelle[0] + 1);
    // A foot hinged in rock has its reaction from the rock, not a force C from soil behind the foot.
    if (St.CKraft > 0.0f || P.Wandfuss == 3) St.CKraft = 0.0f;
    const float sigma = SpannungAmFuss(stufe);
    St.SohlSpannungFuss = sigma;
    int j = 1;
    while (j < P.AnzErd && zormcom::Lauf.SchichtKote[j + 1] < zormcom::Lauf.zFuss)
        ++j;
    float phi = P.SchichtPhi[j], c = 0.0f, dt = 0.0f, delta = 0.0f, Kp = 0.0f;
    // Mean wall friction of the active side between the head and the foot.
    float deltaA = 0.0f;
    zormcom::SchichtMittel(P.SchichtDeltaA, zormcom::Lauf.SchichtKote, P.AnzErd, 0.0f, zormcom::Lauf.zFuss,
                           deltaA);
    bool fertig = false, bestimmbar = true;
    for (int runde = 0; runde < 50; ++runde) {
        const float alt = dt;
        if (alt != 0.0f) {
            zormcom::SchichtMittel(P.SchichtPhi, zormcom::Lauf.SchichtKote, P.AnzErd,
                                   zormcom::Lauf.zFuss - alt, zormcom::Lauf.zFuss + alt, phi);
            zormcom::SchichtMittel(P.SchichtCa, zormcom::Lauf.SchichtKote, P.AnzErd,
                                   zormcom::Lauf.zFuss - alt, zormcom::Lauf.zFuss + alt, c);
        }
        delta = P.DeltaZF;
        if (phi > P.PhiCaq * P.GradZuRad + 1e-6f && P.DeltaZF < 0.0f) {
            delta = std::max(delta, -phi);
            zormb::KpCaquot(phi, delta, zormcom::Lauf.AlphaWand, 0.0f, Kp);
        } else {
            if (P.DeltaZF > 0.0f)
                delta = std::min(delta, phi / 3.0f);
            else
                delta = std::max(delta, -2.0f * phi / 3.0f);
            float beta = 0.0f, ka = 0, kac = 0, kpc = 0;
            zormcom::ErddruckBeiwerte(phi, zormcom::Lauf.AlphaWand, beta, deltaA, delta, ka, Kp, kac, kpc);
        }
        if (St.CKraft != 0.0f) {
            const double nenner = 2.0 * (2.0 * c * std::sqrt(std::max(Kp, 0.0f)) + Kp * sigma) *
                                  std::cos(static_cast<double>(delta));
            if (!(nenner > 0.0) || !std::isfinite(nenner)) {
                bestimmbar = false;
                break;
            }
            dt = static_cast<float>(std::fabs(P.Etap * St.CKraft) / nenner);
        } else {
            dt = 0.0f;
        }
        if (std::fabs(dt - alt) <= 0.005f) {
            fertig = true;
            break;
        }
    }
    std::string wo = "Lastfall " + std::to_string(P.LFNr) + ", Aushub " + std::to_string(P.AushNr);
    St.DeltaTBestimmbar = 1;
    if (!bestimmbar) {
        Hinweis("*** " + wo +
                ": Zusatzlänge für die Ersatzkraft C nicht bestimmbar (kein Erdwiderstand am Fuß).");
        St.DeltaTBestimmbar = 0;
        dt = 0.0f;
    } else if (!fertig) {
        Hinweis("*** " + wo + ": die Zusatzlänge für die Ersatzkraft C konvergiert nicht nach 50 Schritten.");
        St.DeltaTBestimmbar = 0;
    }
    St.DeltaT = dt;
    St.CKraftSigV = sigma;
    St.CKraftBericht = St.CKraft;
    St.CKraftEtap = P.Etap;
    St.CKraftKp = Kp;
    St.CKraftDelta = delta;
    St.CKraftDt = dt;
    St.CKraftPhi = phi;
}

} // namespace

namespace {

// The project's supports for a solution of the beam: those of `a` in force (P.ZAnker, P.AnzAnker, at most 8),
// the supports in force with the head one less for each idle one; put back as they were when it ends, also
// when the solver throws.
class StuetzenImEinsatz {
public:
    explicit StuetzenImEinsatz(const Balkenaufgabe& a) : zAnker_(P.ZAnker), anzAnker_(P.AnzAnker),
                                                         auflagerKopf_(St.AnzAuflagerKopf) {
        const int anz = static_cast<int>(a.Stuetzen.size());
        int16_t n = 0;
        for (int i = 1; i <= anz && i <= 8; ++i) {
            const float z = a.Stuetzen[static_cast<std::size_t>(i - 1)];
            if (std::find(a.Frei.begin(), a.Frei.end(), z) == a.Frei.end()) P.ZAnker[++n] = z;
        }
        P.AnzAnker = n;
        St.AnzAuflagerKopf = static_cast<int16_t>(a.AuflagerKopf - (anz - n));
    }
    ~StuetzenImEinsatz() {
        P.AnzAnker = anzAnker_;
        P.ZAnker = zAnker_;
        St.AnzAuflagerKopf = auflagerKopf_;
    }
    StuetzenImEinsatz(const StuetzenImEinsatz&) = delete;
    StuetzenImEinsatz& operator=(const StuetzenImEinsatz&) = delete;

private:
    decltype(P.ZAnker) zAnker_;
    int16_t anzAnker_, auflagerKopf_;
};

// What a solution of the beam changes of the statics' state and of the stage, put back when it ends (also
// when the solver throws). The one place that keeps the statics' state around a solution of the beam that
// is not the stage's (StufenbalkenLoesen).
class StatikZustandSichern {
public:
    explicit StatikZustandSichern(Statikstufe& stufe)
        : stufe_(stufe), fuss_(St.FussBedingung), lastbild_(St.Lastbild), bettung_(St.BettFeder),
          knoten_(St.Knoten), wasserbild_(St.Wasserbild), anzZeilen_(St.AnzZeilen),
          zeilen_(St.ErgebnisTabelle.begin(), St.ErgebnisTabelle.begin() + std::max<int>(St.AnzZeilen, 0)),
          erdauflagerZeile_(St.ErdauflagerZeile), zeilenwerte_(St.Zeilenwerte), status_(St.StatikStatus),
          zGelenk_(St.zGelenk), hinweise_(St.Hinweise), abgehoben_(stufe.abgehoben),
          keinGleichgewicht_(stufe.keinGleichgewicht), erdauflagerZieht_(stufe.erdauflagerZieht),
          federnNichtFest_(stufe.federnNichtFest) {}
    ~StatikZustandSichern() {
        St.FussBedingung = fuss_;
        St.Lastbild = lastbild_;
        St.BettFeder = bettung_;
        St.Knoten = knoten_;
        St.Wasserbild = wasserbild_;
        std::copy(zeilen_.begin(), zeilen_.end(), St.ErgebnisTabelle.begin());
        St.AnzZeilen = anzZeilen_;
        St.ErdauflagerZeile = erdauflagerZeile_;
        St.Zeilenwerte = zeilenwerte_;
        St.StatikStatus = status_;
        St.zGelenk = zGelenk_;
        St.Hinweise = hinweise_;
        stufe_.abgehoben = abgehoben_;
        stufe_.keinGleichgewicht = keinGleichgewicht_;
        stufe_.erdauflagerZieht = erdauflagerZieht_;
        stufe_.federnNichtFest = federnNichtFest_;
    }
    StatikZustandSichern(const StatikZustandSichern&) = delete;
    StatikZustandSichern& operator=(const StatikZustandSichern&) = delete;

private:
    Statikstufe& stufe_;
    std::array<int16_t, 3> fuss_;
    Liste lastbild_, bettung_, knoten_, wasserbild_;
    int16_t anzZeilen_;
    std::vector<Ergebniszeile> zeilen_; // the rows 0..AnzZeilen - 1: those beyond hold no state
    int16_t erdauflagerZeile_;
    std::array<float, 6> zeilenwerte_;
    zor::Laufstatus status_;
    float zGelenk_;
    std::vector<std::string> hinweise_;
    std::vector<Bodenreaktion> abgehoben_;
    std::string keinGleichgewicht_;
    bool erdauflagerZieht_, federnNichtFest_;
};

} // namespace

bool StufenbalkenSetzen(Statikstufe& stufe, const Balkenaufgabe& a) {
    const StuetzenImEinsatz stuetzen(a);
    // a beam without the earth support of a free foot: solved as a foot whose soil is a load (P.Wandfuss 4),
    // the project's foot mode put back as it was, also when the solver throws
    struct Fussart {
        int16_t wandfuss = P.Wandfuss;
        ~Fussart() { P.Wandfuss = wandfuss; }
    } const fussart;
    if (a.OhneErdauflager) P.Wandfuss = 4;
    St.FussBedingung = a.Fuss;
    Liste lastbild = a.Lastbild;
    for (float z : a.Frei)
        TiefeEinfuegen(lastbild, z);
    St.Lastbild = lastbild;
    St.BettFeder = a.Bettung;
    return Loesen(stufe);
}

Balkenergebnis StufenbalkenLoesen(Statikstufe& stufe, const Balkenaufgabe& a) {
    const StatikZustandSichern gesichert(stufe);
    Balkenergebnis r = StatikErgebnis(StufenbalkenSetzen(stufe, a));
    r.Grund = stufe.keinGleichgewicht;
    return r;
}

bool FedernNurDruck(Statikstufe& stufe, zor::Ordinatenliste& knoten, const Balkenloesung& loesen,
                    const Knotendurchbiegung& durchbiegung, int maxLoesungen) {
    zor::Ordinatenliste& kn = knoten;
    const zor::Ordinatenliste alle = kn; // the springs as the node builder made them
    bool einzeln = false;
    for (int runde = 0;; ++runde) {
        std::vector<int> wechsel;
        int schlimmster = 0;
        float groesste = 0.0f;
        for (int i = 1; i <= kn.n; ++i) {
            if (!IstFeder(alle.e[i])) continue;
            const float kraft = durchbiegung(kn.z[i]) * alle.e[i];
            const bool wirkt = kn.e[i] != 0.0f;
            // What it pulls while it acts, what the wall presses into it while it does not.
            const float fehler = wirkt ? -kraft : kraft;
            if (fehler > (wirkt ? kKeinZug : 0.0f)) {
                wechsel.push_back(i);
                if (fehler > groesste) groesste = fehler, schlimmster = i;
            }
        }
        if (wechsel.empty()) break;
        if (runde == maxLoesungen) {
            stufe.federnNichtFest = true;
            Hinweis("*** " + StufenStelle() + ": die Bettungsfedern, die ziehen müssten, stehen nach " +
                    std::to_string(maxLoesungen) + " Lösungen nicht fest; es gelten die Federn der letzten.");
            break;
        }
        if (runde >= kFedernEinzelnAb) einzeln = true;
        const auto umschalten = [&](int i) { kn.e[i] = kn.e[i] != 0.0f ? 0.0f : alle.e[i]; };
        if (einzeln)
            umschalten(schlimmster);
        else
            for (int i : wechsel)
                umschalten(i);
        if (!loesen(kn)) return false;
    }
    for (int i = 1; i <= kn.n; ++i)
        if (IstFeder(alle.e[i]) && kn.e[i] == 0.0f) stufe.abgehoben.push_back({kn.z[i], alle.e[i]});
    return true;
}

zor::Ordinatenliste ErdwiderstandBisZumFuss() {
    Liste e;
    e.n = St.AnzAuflagerAlle;
    for (int i = 1; i <= e.n; ++i) {
        e.z[i] = St.SigmaVKopie[i][1];
        e.e[i] = St.SigmaVKopie[i][2];
    }
    if (e.n >= 2 && e.z[1] < zormcom::Lauf.zFuss) KurveKappen(e, zormcom::Lauf.zFuss);
    return e;
}

// A support just above a foot hinged in rock and the rock's reaction make a force couple: the beam holds the
// wall by them with forces that only the lever between them sets, however small it is (a strut 1 cm above
// the foot pulls at -122 MN/m where the wall carries some hundred kN/m; with less passive resistance than the
// actions need the strut pushes and the rock pulls). So do the springs of a bedded foot and the rock below a
// short embedment (the rock at 3,50 m under an excavation to 3 m pulls 8 400 kN/m against an earth pressure
// of 37 kN/m, the springs pushing as much back). A support or a rock that pulls with more than all the loads
// of the wall together (without the springs, which push back what the couple pulls) takes them by no lever of
// the wall: the stage is not verified and says so, with what to change. (At the foot itself, or less than
// FussVersatz above it, the support is the foot's, FreierKopfLoesen.)
void KraeftepaarAmFelsPruefen(Statikstufe& stufe) {
    if (!stufe.keinGleichgewicht.empty() || St.WandfussEingabe != 3) return;
    if (P.AnzAnker == 0 && St.BettungStufe == 0) return;
    const float zs = P.AnzAnker > 0 ? TiefsteStuetze() : -1.0f, zF = zormcom::Lauf.zFuss;
    // The wall's actions without the passive resistance where the stage set them (the passive resistance the
    // beam carries depends on where the supports stand), else the loads of the rows: its fields and its own
    // loads, not the springs.
    const bool wand = stufe.lastenBetrag >= 0.0f;
    double lasten = wand ? stufe.lastenBetrag : 0.0, kraft = 0.0;
    bool gefunden = false;
    for (int i = 0; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
        const int art = static_cast<int>(r[kArt]);
        if (!wand && art == kFeld) {
            const double l = r[kP1], p0 = r[kP1 + 2], p1 = p0 + r[kP1 + 3];
            // the magnitude of a linear load that may change its sign in the field
            lasten += Betragsflaeche(p0, p1, l);
        } else if (!wand && art == kPunkt && i > 0 && r[kP1 + 4] == 0.0f) {
            // a wall load: its force is the jump of the shear
            lasten += std::fabs(r[kQ] - St.ErgebnisTabelle[static_cast<std::size_t>(i - 1)][kQ]);
        } else if (art == kAuflager && zs >= 0.0f && std::fabs(r[kTiefe] - zs) < 0.0005f) {
            kraft = r[kP1 + 3];
            gefunden = true;
        }
    }
    if (zs >= 0.0f && !gefunden) return;
    // Which of the two pulls (the rock only pushes; the support's force is negative when it pulls the wall
    // towards the excavation).
    const double fels = Felslager();
    std::string zieht;
    double zug = 0.0;
    if (kraft < 0.0 && -kraft > lasten) {
        zieht = "die Stütze";
        zug = -kraft;
    } else if (fels < 0.0 && -fels > lasten) {
        zieht = "das Felslager";
        zug = -fels;
    } else {
        return;
    }
    // The rock's partner: the support, or where the support does not pull, the springs of a bedded foot.
    const bool bettung = St.BettungStufe == 1 && (zs < 0.0f || zieht == "das Felslager");
    stufe.keinGleichgewicht =
        NichtNachgewiesenKopf() + (bettung ? std::string("Die Bettung") : "Die Stütze " + StuetzeText(zs)) +
        " und das Felslager am Wandfuß in " + Zahl2(zF) + " m bilden ein Kräftepaar: " + zieht + " müsste mit " +
        Zahl2(static_cast<float>(zug)) + " kN/m ziehen, mehr als alle Lasten der Wand zusammen (" +
        Zahl2(static_cast<float>(lasten)) + " kN/m). " +
        (zs < 0.0f ? "Den Wandfuß tiefer legen oder die Wand stützen (Anker oder Steife)."
                   : bettung ? "Den Wandfuß tiefer legen oder die Stütze an den Wandfuß oder höher setzen."
                             : "Die Stütze an den Wandfuß oder höher setzen.");
    St.AnzZeilen = 0;
}

// A foot hinged in rock and not bedded whose rock still pulls in the stage's solution: FelsfussLoesen finds
// no such state (it leaves the rock idle or says that none exists), so this guards the stage's outcome: the
// rock that cannot hold the foot towards the excavation gives the wall no equilibrium as the model takes it:
// the stage is not verified and says with which force the rock would pull and what to change. (A pull larger
// than all the wall's loads is the force couple of KraeftepaarAmFelsPruefen.)
void FelslagerZugPruefen(Statikstufe& stufe) {
    if (!stufe.keinGleichgewicht.empty() || St.WandfussEingabe != 3 || St.BettungStufe != 0 ||
        stufe.lastenBetrag < 0.0f)
        return;
    const float fels = Felslager();
    if (!(fels < -kKeinZug)) return;
    stufe.keinGleichgewicht =
        NichtNachgewiesenKopf() + "Das Felslager am Wandfuß in " + Zahl2(zormcom::Lauf.zFuss) +
        " m müsste mit " + Zahl2(-fels) +
        " kN/m ziehen: kein Ansatz des Erdwiderstands bis zu seinem Bemessungswert hält die Wand, ohne dass es " +
        "zieht. Den Wandfuß tiefer legen, " +
        (P.AnzAnker > 0 ? "die Stütze höher setzen" : "die Wand weiter unten stützen (Anker oder Steife)") +
        " oder den Fuß einspannen (nach Blum).";
    St.AnzZeilen = 0;
}

void ErsatzkraftPruefen(Statikstufe& stufe) {
    KraeftepaarAmFelsPruefen(stufe);
    FelslagerZugPruefen(stufe);
    if (!stufe.keinGleichgewicht.empty() || St.DeltaTBestimmbar == 0) return;
    if ((St.BettungStufe == 1 && P.Wandfuss == 1) || P.Wandfuss == 3 || St.GebetteteKragwand != 0) return;
    if (std::fabs(St.CKraft) < 0.5f) return;
    const float zF = zormcom::Lauf.zFuss, t = zF - P.zAush, dt = St.CKraftDt;
    if (!(dt > t)) return;
    // (t and dt named as the section of the required embedment names them: up to their centimetre)
    const float zs = TiefsteStuetze();
    std::string paar;
    if (zs > 0.0f && zF - zs < t)
        // millimetres where the centimetres would not tell the support from the foot
        paar = "Die Stütze " + StuetzeText(zs, GleichGedruckt(zs, zF) ? 3 : 2) + " und der Wandfuß in " + Zahl2(zF) +
               " m bilden ein Kräftepaar: ";
    else
        paar = "Am Wandfuß in " + Zahl2(zF) + " m ";
    stufe.keinGleichgewicht =
        NichtNachgewiesenKopf() + paar + "die Ersatzkraft C = " + Zahl2(St.CKraft) +
        " kN/m bräuchte einen Rammtiefenzuschlag dt = " + Zahl2(zorma::AufZentimeter(dt)) +
        " m, länger als die Einbindetiefe t = " + Zahl2(zorma::AufZentimeter(t)) +
        " m, der er zugeschlagen wird. Den Wandfuß tiefer legen oder die Stütze höher setzen.";
    St.AnzZeilen = 0;
}

namespace {

// The magnitude of every force the solved rows put on the wall (kN/m): the fields' loads (a linear load that
// changes its sign in its field counts both parts) and the jumps of the shear at the wall loads and springs.
// No force that holds the wall can be larger unless another one holds it back: the two are a force couple.
double LastenDerZeilen() {
    double lasten = 0.0;
    for (int i = 0; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
        const int art = static_cast<int>(r[kArt]);
        if (art == kFeld) {
            const double l = r[kP1], p0 = r[kP1 + 2], p1 = p0 + r[kP1 + 3];
            lasten += Betragsflaeche(p0, p1, l);
        } else if (art == kPunkt && i > 0) {
            lasten += std::fabs(r[kQ] - St.ErgebnisTabelle[static_cast<std::size_t>(i - 1)][kQ]);
        }
    }
    return lasten;
}

// The deepest support row of the solved rows: its depth and force (the jump of the shear; negative where it
// pulls the wall towards the excavation). False when there is none.
bool TiefsteStuetzenZeile(float& z, float& kraft) {
    bool gefunden = false;
    for (int i = 1; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[static_cast<std::size_t>(i)];
        if (static_cast<int>(r[kArt]) != kAuflager || i == St.ErdauflagerZeile) continue;
        if (!gefunden || r[kTiefe] >= z) {
            z = r[kTiefe];
            kraft = r[kP1 + 3];
            gefunden = true;
        }
    }
    return gefunden;
}

// A foot in the soil, not bedded, under supports or a held head, as the foot search ended on it: each
// support is designed for at least the most it takes over the states the wall can take (FelsfussLoesen), also
// where every force of the state solved pushes, for a state of the stage's model is one state of the wall,
// not the one that gives each support the most; the state solved stays as it is. The hinge with the force C
// serves the given foot (its own model) and Blum's foot: Blum's C acts at the foot where the clamped wall's
// moment is zero, so the wall there is hinged with C; the free foot takes no force at its foot, its states
// are the supports and the soil in front alone, where they make a stable beam. Once per stage, on the foot
// found (the trial feet of the searches before it, a given foot's free and fixed searches among them, and a
// seepage pass that the next one repeats are not the stage's). False where the stage ends here: nothing
// solved, or not verified (stufe.keinGleichgewicht).
bool FussImBodenHuelle(Statikstufe& stufe) {
    if (SickernGehtWeiter() || St.BettungStufe != 0 || NurAmFussGehalten()) return true;
    if (P.AnzAnker <= 0 && !KopfGehalten(StatikZeilen())) return true;
    const bool teilEingespannt = P.Einsp > 0.0f && P.Einsp < 100.0f;
    const bool gegeben = P.Wandfuss == 4 && St.GelenkFussModus == 1 && St.ZFussVorgabe != 0.0f;
    const bool blum =
        P.Wandfuss == 4 && St.GelenkFussModus == 0 && St.WandfussEingabe == 4 && !teilEingespannt;
    const bool frei = P.Wandfuss == 1 && (St.WandfussEingabe == 1 || stufe.blumFrei);
    if (!gegeben && !blum && !frei) return true;
    // a support at the foot holds it: no hinge of its own
    if (!frei && St.FussBedingung[2] != 1) return true;
    return FelsfussLoesen(stufe, stufe.einwirkungen, stufe.erdwiderstandVorUeberlagerung, stufe.ueberlagert,
                          frei ? Bodenfuss::Frei : Bodenfuss::GelenkC);
}

} // namespace

namespace {

// Blum's search that ended without a zero of the fixed foot's moment, which changed its sign only across the
// jump at zSprung (a wall load, or the moment hinge, entering the beam just above the clamp): the foot Blum's
// model needs, where the moment vanishes with the wall clamped, does not exist. Not verified; the reason says
// where the moment jumps and what to change.
void BlumOhneNullstelleFeststellen(Statikstufe& stufe, float zSprung) {
    const bool gelenk = P.zMGelenk != 0.0f && std::fabs(zSprung - P.zMGelenk) < 0.0005f;
    stufe.keinGleichgewicht =
        NichtNachgewiesenKopf() + "Nach Blum ist die Wand dort im Boden eingespannt, wo ihr Moment null wird. Das " +
        "Moment am eingespannten Wandfuß wechselt sein Vorzeichen nur " +
        (gelenk ? "am Momentengelenk" : "an der Wandlast") + " in " + Zahl2(zSprung) +
        " m, wo es springt, und wird darunter bis " + Zahl2(zormcom::Lauf.zFuss) +
        " m, wo die Suche der Einbindetiefe endet, nicht null: nach Blum ist die Wand hier nicht zu berechnen. " +
        "Den Wandfuß vorgeben oder frei beweglich mit elastischer Bettung rechnen.";
    St.AnzZeilen = 0;
}

} // namespace

void BlumFussPruefen(Statikstufe& stufe) {
    if (!stufe.keinGleichgewicht.empty() || P.Wandfuss != 4 || St.WandfussEingabe == 3 || St.BettungStufe != 0 ||
        St.KeineKonvergenz == 20000 || NurAmFussGehalten())
        return;
    const Ergebniszeile* ende = Endzeile();
    if (!ende) return;
    const float zF = zormcom::Lauf.zFuss, Q = (*ende)[kQ], M = (*ende)[kM];
    // The force C of the soil behind the foot pushes the wall towards the excavation: the shear at the foot is
    // not negative.
    const bool zieht = Q < -kKeinZug;
    // The search stops within a few millimetres of the zero of the foot's moment: what C gives over a
    // centimetre, or half a kNm/m, is none.
    const bool moment =
        St.GelenkFussModus == 0 && std::fabs(M) > std::max(0.5f, kBlumMomentHebel * std::fabs(Q));
    float zs = 0.0f, kraft = 0.0f;
    const bool stuetze = TiefsteStuetzenZeile(zs, kraft);
    const double lasten = LastenDerZeilen();
    const std::string fuss = "am Wandfuß in " + Zahl2(zF) + " m";
    std::string t;
    if (zieht && stuetze && kraft < -kKeinZug && -kraft > lasten) {
        // millimetres where the centimetres would not tell the support from the foot
        t = "Die Stütze " + StuetzeText(zs, GleichGedruckt(zs, zF) ? 3 : 2) + " und der Wandfuß in " + Zahl2(zF) +
            " m bilden ein Kräftepaar: die Stütze müsste mit " + Zahl2(-kraft) +
            " kN/m ziehen und die Ersatzkraft C mit " + Zahl2(-Q) + " kN/m, mehr als alle Lasten der Wand zusammen (" +
            Zahl2(static_cast<float>(lasten)) + " kN/m). Die Stütze höher setzen oder den Wandfuß tiefer legen.";
    } else if (St.WandfussEingabe == 2) {
        // A given foot whose force C would pull is the report's finding at the foot ("Felslager = Ausweg").
        return;
    } else if (moment) {
        t = "Nach Blum ist die Wand dort im Boden eingespannt, wo ihr Moment null wird; " + fuss +
            ", wo die Suche der Einbindetiefe endet, bleibt ein Moment von " + Zahl2(M) +
            " kNm/m, und die Ersatzkraft C = " + Zahl2(-Q) + " kN/m" + (zieht ? " müsste ziehen" : "") +
            ". Den Wandfuß vorgeben oder frei beweglich mit elastischer Bettung rechnen.";
    } else if (zieht) {
        t = "Die Ersatzkraft C " + fuss + " müsste mit " + Zahl2(-Q) +
            " kN/m ziehen; nach Blum hält der Boden hinter dem Fuß die Wand nur mit einer drückenden Kraft C. " +
            "Den Wandfuß vorgeben oder frei beweglich mit elastischer Bettung rechnen.";
    } else {
        return;
    }
    stufe.keinGleichgewicht = NichtNachgewiesenKopf() + t;
    St.AnzZeilen = 0;
}

float SchrittBisZentimeter(float z, float schritt, float zHaelt, float zAush) {
    double bis = static_cast<double>(z) + schritt;
    if (zHaelt > z) bis = std::min(bis, static_cast<double>(zHaelt));
    if (schritt <= 0.0101f) {
        const double t = static_cast<double>(z) - zAush;
        bis = std::min(bis, zAush + (std::floor(t * 100.0 + 1e-3) + 1.0) / 100.0);
    }
    // what lies within a hundredth of a millimetre of the step is the step
    return bis < static_cast<double>(z) + schritt - 1e-5 ? static_cast<float>(bis - z) : schritt;
}

bool SickernGehtWeiter() {
    return zormcom::Lauf.kzStroem != 0 && zormb::B.SickerKonv == 0 &&
           St.SickerDurchlaeufe < kMaxSickerDurchlaeufe;
}

void StatikBerechnen(Statikstufe& stufe) {
    auto& L = zormcom::Lauf;
    L.IterZustand = 0;
    St.FussRest = St.FussRestAlt = St.FussSchritt = 0.0f;
    St.FussSucheStatus = 0;
    // Blum's search (foot mode 4): the depths where its residual jumps, the side its residual starts on, and
    // whether the step to the current trial foot crossed a jump (BlumSchritt).
    BlumSuche blum;
    // The fixed foot's shear at the trial foot the next step starts from (its force C: pushing where positive).
    float qAlt = 0.0f;
    // The shallowest trial foot at which the residual changed its sign (0: none yet): the foot holds there,
    // and no later step goes beyond it, so that the last two trial feet never enclose a centimetre not yet
    // tried.
    float zHaelt = 0.0f;
    // The fixed foot's moment at the load zero point is positive (its residual starts below zero): the search
    // looks for Blum's foot below all the same, and where it finds none the foot is free (FreierFussMeldung).
    bool lastnullpunktPositiv = false;
    const auto blumAufgeben = [&]() {
        FreierFussMeldung();
        stufe.blumFrei = true;
        P.Wandfuss = 1;
        St.WandfussEingabe = 1;
        P.ZWandfuss = P.zAush;
        L.IterZustand = 3;
        // the free search starts afresh, as a search of its own
        St.KeineKonvergenz = 0;
        zHaelt = 0.0f;
        St.FussRest = St.FussRestAlt = 0.0f;
        lastnullpunktPositiv = false;
    };
    for (int schritt = 0; schritt < 1000; ++schritt) {
        // Head of an iteration.
        if (L.IterZustand == 0 || L.IterZustand == 3) {
            St.IterZaehler = 0;
            St.FussSchritt = 0.0f;
            ErddruckLaden(stufe);
        }
        ++St.IterZaehler;
        if (St.IterZaehler == 1) {
            zormcom::Lauf.zFuss = (P.Wandfuss == 3) ? P.ZWandfuss : P.ZWandfuss + St.FussVersatz;
            // A search tries no foot above a support in force: it starts below the deepest one.
            if (P.Wandfuss != 3 && St.ZFussVorgabe == 0.0f)
                zormcom::Lauf.zFuss = std::max(zormcom::Lauf.zFuss, TiefsteStuetze() + St.FussVersatz);
        } else {
            ProtokollSchreiben();
            if (P.Wandfuss == 3) {
                if (St.IterZaehler < 3) {
                    St.FussSchritt = 0.0f;
                    zormcom::Lauf.zFuss = P.ZWandfuss;
                } else {
                    St.FussSucheStatus = 4;
                }
            }
            if (St.FussSucheStatus == 4) break;
            if (zormcom::Lauf.zFuss + St.FussSchritt >= 99.0f && lastnullpunktPositiv) {
                blumAufgeben();
                continue;
            }
            if (zormcom::Lauf.zFuss + St.FussSchritt >= 99.0f) {
                // The lists end at 99: the search stops with the last solved level.
                St.KeineKonvergenz = 20000;
                Hinweis("*** " + StufenStelle() +
                        ": die Fußtiefe erreicht das Ende der Schichten; die Suche endet bei " +
                        Zahl2(zormcom::Lauf.zFuss) + " m.");
                break;
            }
            zormcom::Lauf.zFuss += St.FussSchritt;
        }
        St.FussUntenBegrenzt = 0;
        if (St.IterZaehler == 1) {
            blum = BlumSuche{SprungTiefen(St.GelenkFussModus == 1, zormcom::Lauf.zFuss)};
            blum.fest = P.Wandfuss == 4 && St.GelenkFussModus == 0;
        }
        if (!Iteration(stufe)) return;

        // Evaluation: the earth support carries what the soil in front must carry; the supports of the
        // project carry their own forces, wherever they stand.
        // The earth support pushes (what it pulls within the table's digits counts as none).
        const float R = P.Wandart == 1 ? ErdauflagerKraft() : std::max(ErdauflagerKraft(), 0.0f);
        St.Bh = (P.Wandfuss == 1 || P.Wandfuss == 3) ? R : 0.0f;
        if (St.BettungStufe == 1) {
            for (int i = 0; i < St.AnzZeilen; ++i) {
                const auto& r = St.ErgebnisTabelle[i];
                const float z = r[kTiefe], k = r[kP1 + 4];
                if (static_cast<int>(r[kArt]) == kPunkt && z >= P.zAush && z <= zormcom::Lauf.zFuss &&
                    k > 0.0f) {
                    const float f = r[kW] * k;
                    if (f > 0.0f) St.Bh += f;
                }
            }
        }
        const Ergebniszeile* ende = Endzeile();
        const float MFussZ = ende ? (*ende)[kM] : 0.0f, QFussZ = ende ? (*ende)[kQ] : 0.0f;
        float r = 0.0f;
        const bool vorgabe12 = St.WandfussEingabe == 1 || St.WandfussEingabe == 2;
        if (P.Wandfuss == 4) {
            float QS = 0.0f;
            for (int i = 0; i < St.AnzZeilen; ++i)
                if (std::fabs(St.ErgebnisTabelle[i][kTiefe] - P.zAush) <= 0.001f) {
                    QS = St.ErgebnisTabelle[i][kQ];
                    break;
                }
            if (P.Wandart == 1) {
                St.MFuss = QFussZ - QS;
                St.Bh = St.AbgeschnDruck + St.MFuss;
            } else {
                // The resistance the beam carries: the whole, or the share a free head held at its foot
                // needs.
                St.Bh = St.Eph * stufe.erdwiderstandAnteil;
            }
            r = -MFussZ;
            if (vorgabe12 && St.GelenkFussModus == 1) {
                r = QFussZ;
                if (St.IterZaehler == 1 && r > 0.0f) {
                    St.FussSucheStatus = 4;
                    L.IterZustand = 4;
                    continue;
                }
            }
            if (vorgabe12 && St.ZFussVorgabe != 0.0f) {
                St.FussSucheStatus = 4;
                L.IterZustand = 4;
                continue;
            }
        }
        if (P.Wandfuss == 3) St.Bh = -QFussZ;
        if (P.Wandfuss == 1 || P.Wandfuss == 3) {
            St.Bh = St.AbgeschnDruck + St.Bh;
            r = St.Bh - St.Eph;
        }
        // An earth support that would pull holds no wall: this foot is too short.
        if (stufe.erdauflagerZieht) {
            St.Bh = -ErdauflagerZug();
            r = -St.Bh;
        }

        if ((St.IterZaehler >= 40 || St.FussUntenBegrenzt == 1) && lastnullpunktPositiv) {
            blumAufgeben();
            continue;
        }
        if (St.IterZaehler >= 40 || St.FussUntenBegrenzt == 1) {
            St.KeineKonvergenz = 20000;
            St.FussSucheStatus = 4;
            L.IterZustand = 4;
            continue;
        }
        St.FussRest = r;
        St.MFuss = St.Bh - St.AbgeschnDruck;
        const float rP = St.MFuss - St.EphPfahl;
        bool fertig = false, schrittSteuerung = false;
        if (P.Wandfuss == 3 && St.WandfussEingabe == 3 && P.Wandart != 1 && r <= 0.0f) {
            fertig = true;
        } else if (P.Wandfuss == 1 && St.IterZaehler == 1 && r <= 0.0f && (P.Wandart != 1 || rP <= 0.0f)) {
            fertig = true;
        } else if (P.Wandfuss == 4) {
            // A positive moment at the load zero point: Blum's foot, if any, lies where the residual, having
            // risen above zero, falls back through it.
            if (!(r > 0.01f || vorgabe12 || St.IterZaehler != 1)) lastnullpunktPositiv = true;
            schrittSteuerung = true;
        } else if (stufe.erdauflagerZieht) {
            schrittSteuerung = true;
        } else if (P.Wandart == 1 && (P.Wandfuss == 1 || P.Wandfuss == 3)) {
            // The foot suffices where both earth supports hold, the closed wall's and the piles' own, and the
            // nearer of them lies within ToleranzFussTBW of its resistance: never a foot whose force
            // exceeds a resistance, however little.
            St.FussRest = std::max(r, rP);
            if (TBWFussGenuegt(St.Bh, St.Eph, St.MFuss, St.EphPfahl, St.ToleranzFussTBW))
                fertig = true;
            else
                schrittSteuerung = true;
        } else {
            schrittSteuerung = true;
        }
        if (fertig) {
            St.FussSucheStatus = 4;
            L.IterZustand = 4;
            continue;
        }
        if (schrittSteuerung) {
            // the trial foot before this one
            const float zAlt = zormcom::Lauf.zFuss - St.FussSchritt;
            if (St.FussSchritt == 0.0f) St.FussSchritt = 1.0f;
            const bool null = P.Wandfuss == 4 ? blum.Nullstelle(St.IterZaehler, St.FussRestAlt, St.FussRest)
                                              : St.FussRestAlt * St.FussRest < 0.0f;
            const bool umkehr = P.Wandfuss == 4 && !null &&
                                blum.Umkehr(St.IterZaehler, zAlt, St.FussRestAlt, St.FussRest, qAlt, QFussZ);
            bool zurueck = false;
            if (umkehr && St.FussSchritt < 0.0021f) {
                blum.UmkehrOhneNullstelle(zormcom::Lauf.zFuss);
            } else if (null || umkehr) {
                if (FussSucheEndet(St.FussSchritt, P.Wandart, P.Wandfuss)) {
                    St.FussSucheStatus = 4;
                    L.IterZustand = 4;
                    continue;
                }
                if (umkehr && blum.regelVorUmkehr == 0.0f) blum.regelVorUmkehr = blum.regel;
                if (null) zHaelt = zormcom::Lauf.zFuss;
                zurueck = true;
                St.FussRest = St.FussRestAlt;
                zormcom::Lauf.zFuss -= St.FussSchritt;
                --St.IterZaehler;
                // The log entry of the iteration the search returns to.
                const int k = St.IterZaehler;
                if (k >= 1 && k <= Statikzustand::kMaxIterProtokoll) {
                    St.Bh = St.IterBh[k];
                    St.Eph = St.IterEph[k];
                    St.MFuss = St.IterMFuss[k];
                    St.EphPfahl = St.IterEphPfahl[k];
                }
                const float s = St.FussSchritt;
                St.FussSchritt = s > 0.51f     ? 0.5f
                                 : s > 0.21f   ? 0.2f
                                 : s > 0.11f   ? 0.1f
                                 : s > 0.051f  ? 0.05f
                                 : s > 0.021f  ? 0.02f
                                 : s > 0.011f  ? 0.01f
                                 : s > 0.0051f ? 0.005f
                                               : 0.002f;
                blum.regel = St.FussSchritt;
            }
            St.FussRestAlt = St.FussRest;
            if (!zurueck) qAlt = QFussZ;
            if (P.Wandfuss == 4) St.FussSchritt = blum.Schritt(zormcom::Lauf.zFuss);
            if (!(P.Wandfuss == 4 && blum.ueberSprung))
                St.FussSchritt = SchrittBisZentimeter(zormcom::Lauf.zFuss, St.FussSchritt, zHaelt, P.zAush);
            L.IterZustand = 4;
        }
    }
    // A search that ends on a foot whose earth support pulls found no foot the soil holds.
    if (stufe.erdauflagerZieht) {
        ZugImErdauflagerFeststellen(stufe);
        return;
    }
    // Blum's search that found no zero of the fixed foot's moment, which changed its sign only across a wall
    // load (or the moment hinge) the trial foot passed.
    if (P.Wandfuss == 4 && St.GelenkFussModus == 0 && St.KeineKonvergenz == 20000 && blum.sprungUeberNull > 0.0f) {
        BlumOhneNullstelleFeststellen(stufe, blum.sprungUeberNull);
        return;
    }
    if (!FussImBodenHuelle(stufe)) return;
    // Final block.
    CKraftZusatz(stufe);
    if (std::fabs(P.ZWasserErd - P.ZWasserLuft) >= 0.01f) Sickergefaelle();
    if (zormb::B.SickerKonv == 0) {
        zormb::B.GefaelleErdWirksam = zormb::B.GefaelleErd;
        zormb::B.GefaelleLuftWirksam = zormb::B.GefaelleLuft;
    }
    St.EphKopie = St.Eph;
}

void ErdwiderstandIteration(Statikstufe& stufe) {
    auto& L = zormcom::Lauf;
    Liste& eph = L.Eph;
    const float zA = P.zAush, zF = zormcom::Lauf.zFuss;
    const float eta = P.Etap != 0.0f ? P.Etap : 1.0f;
    // 1.-2. From the layer coefficients.
    St.BezugsTiefe = zA;
    VertikalspannungUnterSohle();
    if (L.kzStroem != 0) SohlSpannungWieEingegeben(stufe.eingabe.Schichten, stufe.eingabe.Auftrieb);
    eph = Liste{};
    const Liste& gz = St.Gz;
    const int erste = St.ErsteSchichtUnterSohle;
    for (int i = 1; i <= St.AushSchichtAnz; ++i) {
        const float oben = St.AushSchichtKote[i], unten = St.AushSchichtKote[i + 1];
        if (i < erste) {
            Anhaengen(eph, oben, 0.0f);
            continue;
        }
        if (i == erste) Anhaengen(eph, zA, 0.0f);
        int j = 0;
        for (int k = gz.n; k >= 1; --k)
            if (std::fabs(gz.z[k] - oben) <= 0.001f) {
                j = k;
                break;
            }
        if (j == 0) continue;
        const float sOben = gz.e[j], sUnten = (j < gz.n) ? gz.e[j + 1] : gz.e[j];
        const float eo = (-St.AushSchichtKpgh[i] * sOben - St.AushSchichtKpch[i] * St.AushSchichtCp[i]) / eta;
        const float eu =
            (-St.AushSchichtKpgh[i] * sUnten - St.AushSchichtKpch[i] * St.AushSchichtCp[i]) / eta;
        if (!(eph.n >= 1 && std::fabs(eo - eph.e[eph.n]) < 0.001f)) Anhaengen(eph, oben, eo);
        Anhaengen(eph, unten, eu);
    }
    // 3. Three points at one depth: the middle one goes.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int i = 1; i + 2 <= eph.n; ++i) {
            if (eph.z[i] == eph.z[i + 1] && eph.z[i + 1] == eph.z[i + 2]) {
                for (int k = i + 1; k < eph.n; ++k) {
                    eph.z[k] = eph.z[k + 1];
                    eph.e[k] = eph.e[k + 1];
                }
                --eph.n;
                weiter = true;
                break;
            }
        }
    }
    // 4. Slip-plane angles.
    {
        float phi = 0, dp = 0, da = 0, tA = St.GleitWinkel1, tP = St.GleitWinkel2;
        zormcom::SchichtMittel(P.SchichtPhi, zormcom::Lauf.SchichtKote, P.AnzErd, zA, zF, phi);
        zormcom::SchichtMittel(P.SchichtDeltaP, zormcom::Lauf.SchichtKote, P.AnzErd, zA, zF, dp);
        GleitflaechenWinkel(phi, 0.0f, 0.0f, dp, tA, tP);
        St.GleitWinkel1 = tA;
        St.GleitWinkel2 = tP;
        zormcom::SchichtMittel(P.SchichtPhi, zormcom::Lauf.SchichtKote, P.AnzErd, 0.0f, zF, phi);
        zormcom::SchichtMittel(P.SchichtDeltaA, zormcom::Lauf.SchichtKote, P.AnzErd, 0.0f, zF, da);
        float tP2 = St.GleitWinkelDatei;
        GleitflaechenWinkel(phi, 0.0f, da, dp, tA, tP2);
        St.GleitWinkel1 = tA;
        St.GleitWinkelDatei = tP2;
    }
    // 5.-6. Given points, or the trial-slip-plane file.
    St.ERefGesetzt = 0;
    if (L.AnzEphGegeben > 0) {
        zormcom::ErdwiderstandVorgabe();
    } else {
        if (P.StBH != 0.0f) {
            St.ERef = std::fabs(Flaeche(eph, zF));
            St.ERefGesetzt = 1;
        }
        // The passive list of the earth-pressure stage ("ZOREPP."), or the one an earlier trial level left.
        auto& D = stufe.epp;
        if (D.Art == 1) {
            const std::size_t m = D.Zeilen.size();
            if (m > static_cast<std::size_t>(zor::kMaxOrdinaten))
                throw zor::CalcAbort("Die Datei ZOREPP. enthält " + std::to_string(m) +
                                     " Zeilen (höchstens 250). Die Berechnung wird abgebrochen.");
            eph = Liste{};
            eph.n = static_cast<int16_t>(m);
            for (int i = 1; i <= eph.n; ++i) {
                eph.z[i] = D.Zeilen[static_cast<std::size_t>(i - 1)][0];
                eph.e[i] = D.Zeilen[static_cast<std::size_t>(i - 1)][1];
                eph.e[i] /= eta;
            }
        } else {
            const float anpass = P.EtaAnpass != 0.0f ? P.EtaAnpass : 1.0f;
            for (int i = 1; i <= eph.n; ++i)
                eph.e[i] *= anpass;
            // The passive diagram of the layer coefficients, flag 0: what the stage's later trial levels
            // take of it is the flag.
            D.Art = 0;
            D.MitListe = true;
            D.Zeilen.resize(static_cast<std::size_t>(std::max<int>(eph.n, 0)));
            for (int i = 1; i <= eph.n; ++i)
                D.Zeilen[static_cast<std::size_t>(i - 1)] = {eph.z[i], P.Etap * eph.e[i], St.GleitWinkelDatei,
                                                             St.GleitWinkelDatei};
            stufe.eppGeaendert = true;
        }
    }
    // 7. Copy for the driver.
    if (eph.n > Statikzustand::kMaxSigmaVKopie)
        throw zor::CalcAbort(
            "Der Erdwiderstand im Aushubzustand " + std::to_string(P.AushNr) + " hat " +
            std::to_string(eph.n) +
            " Punkte; die Statik kann höchstens 50 übernehmen. Die Berechnung wird abgebrochen.");
    St.AnzAuflagerAlle = eph.n;
    for (int i = 1; i <= eph.n; ++i)
        St.SigmaVKopie[i] = {0.0f, eph.z[i], eph.e[i]};
    // 8. Resultant and vertical component.
    St.EphKopie = -Flaeche(eph, zF);
    Liste ev = eph;
    St.EphKopieListe = eph;
    SchichtTangens tanDeltaP(P.SchichtDeltaP);
    for (int i = 1; i <= eph.n; ++i) {
        const int j = Schicht(i, eph);
        ev.e[i] = -eph.e[i] * tanDeltaP(std::min(j, 30));
        St.EphKopieListe.e[i] = P.Etap * ev.e[i];
    }
    St.EpvWand = Flaeche(ev, zF);
    St.TanDeltaP = St.EphKopie != 0.0f ? St.EpvWand / St.EphKopie : 0.0f;
    // 9.
    St.ZRuhedruckFuss = zA;
    St.HUmlagerung = zA;
    St.UmlagerungsTiefe = zA;
    St.Rvd = St.EpvWand;
    KurveKappen(eph, zF);
}

void MittlererTeilfaktor(float AE, float AQ, float Wh, float Zus, float gamE, float gamQ, float gamW,
                         float gamZ, float gamEBSP, float gamQBSP, float gamWBSP, float gamZBSP,
                         float& gamMittel, float& g) {
    auto k = [](float a, float f) { return f != 0.0f ? std::fabs(a) / f : std::fabs(a); };
    const float Ek = k(AE, gamE), Qk = k(AQ, gamQ), Wk = k(Wh, gamW), Zk = k(Zus, gamZ);
    const float summeD = std::fabs(AE) + std::fabs(AQ) + std::fabs(Wh) + std::fabs(Zus);
    const float summeK = Ek + Qk + Wk + Zk;
    gamMittel = summeK > 0.0f ? summeD / summeK : 1.0f;
    g = summeD > 0.0f ? (gamEBSP * Ek + gamQBSP * Qk + gamWBSP * Wk + gamZBSP * Zk) / summeD : 1.0f;
}

} // namespace zormc
