/*
 * Builds the excavation-side layer table and the effective vertical stress below the excavation
 * level, all in the shared state St. VertikalspannungUnterSohle copies the soil layers and caps
 * them with a bottom at 99. It calls SchichtTeilen to split the table at the reference depth and
 * the water level. It then sums thickness times unit weight per layer bottom through Spannungen.
 * SohlSpannungWieEingegeben must run after it, since it reuses that table and
 * ErsteSchichtUnterSohle with stage a's buoyant weights.
 */
#include "statics/vertical_stress.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "earthpressure/diagrams.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "statics/state.h"

using zorm1::P;

namespace zormc {

namespace {

// The list of no stress down to the level the stress is counted from: 0 at the head, at BezugsTiefe and
// at 99.
zor::Ordinatenliste NullListeSpannung(const Statikzustand& S) {
    zor::Ordinatenliste gz;
    gz.n = 3;
    gz.z[2] = S.BezugsTiefe;
    gz.z[3] = 99.0f;
    return gz;
}

// One stress point per layer bottom of the table, the buoyant unit weight of entry i below the
// excavation-side water auftrieb(i). The bottom is taken from the next top, so that the list always ends at
// 99 whatever thickness the last layer was given.
template <class F> zor::Ordinatenliste Spannungen(const Statikzustand& S, const F& auftrieb) {
    zor::Ordinatenliste sig;
    // Entry 1 is the starting point at stress 0; each loop pass appends one point, so n ends at
    // AushSchichtAnz + 1.
    sig.n = 1;
    for (int i = 1; i <= S.AushSchichtAnz; ++i) {
        const float unten = S.AushSchichtKote[i + 1];
        float wert = 0.0f;
        // Layers above the first one below the reference depth keep 0 and do not add to the
        // running sum.
        if (i >= S.ErsteSchichtUnterSohle) {
            const float dicke = unten - S.AushSchichtKote[i];
            // The table is split at ZWasserLuft, so no layer straddles it. The tolerance keeps the
            // layer that ends exactly at the water level on its dry weight. Example: the sum so
            // far is 10, the layer is 2 m thick, buoyant weight 10: the new point is 30.
            const float gamma = (unten > P.ZWasserLuft + 0.0001f) ? auftrieb(i) : S.AushSchichtGamma[i];
            wert = sig.e[sig.n] + dicke * gamma;
        }
        ++sig.n;
        sig.z[sig.n] = unten;
        sig.e[sig.n] = wert;
    }
    return sig;
}

} // namespace

void SchichtTeilen() {
    Statikzustand& S = St;
    const float d = S.TeilungsTiefe;
    const int n = S.AushSchichtAnz;
    int i = 0;
    for (int k = 1; k <= n; ++k) {
        // Bounds are inclusive, so a depth on a boundary matches the layer ending there. A second
        // split at the same depth therefore adds a zero-thickness layer.
        if (S.AushSchichtKote[k] <= d && d <= S.AushSchichtKote[k + 1]) {
            i = k;
            break;
        }
    }
    if (i == 0) return;
    // The shift writes up to index n + 2, so the check needs room for that entry.
    if (n + 2 > kMaxAushSchichten)
        throw zor::CalcAbort("Die Schichttabelle der Baugrubenseite ist voll (" + std::to_string(n) +
                             " Schichten). Die Berechnung wird abgebrochen.");
    // Starts at n + 1 so the closing bottom at 99 moves down too. Example: tops 0, 2, 5, bottom
    // 99, d = 3: i = 2, tops become 0, 2, 3, 5, 99, and the thicknesses become 1 and 2.
    for (int k = n + 1; k >= i; --k) {
        S.AushSchichtKote[k + 1] = S.AushSchichtKote[k];
        S.AushSchichtDicke[k + 1] = S.AushSchichtDicke[k];
        S.AushSchichtGamma[k + 1] = S.AushSchichtGamma[k];
        S.AushSchichtGammaAuftrieb[k + 1] = S.AushSchichtGammaAuftrieb[k];
        S.AushSchichtKpgh[k + 1] = S.AushSchichtKpgh[k];
        S.AushSchichtKpch[k + 1] = S.AushSchichtKpch[k];
        S.AushSchichtCp[k + 1] = S.AushSchichtCp[k];
    }
    S.AushSchichtKote[i + 1] = d;
    S.AushSchichtDicke[i] = d - S.AushSchichtKote[i];
    S.AushSchichtDicke[i + 1] = S.AushSchichtKote[i + 2] - d;
    S.AushSchichtAnz = static_cast<int16_t>(n + 1);
}

void VertikalspannungUnterSohle() {
    Statikzustand& S = St;
    const int anz = P.AnzErd;
    if (anz + 1 > kMaxAushSchichten)
        throw zor::CalcAbort("Die Schichttabelle der Baugrubenseite faßt nicht " + std::to_string(anz) +
                             " Schichten. Die Berechnung wird abgebrochen.");
    for (int i = 1; i <= anz; ++i) {
        S.AushSchichtKote[i] = zormcom::Lauf.SchichtKote[i];
        S.AushSchichtDicke[i] = P.SchichtDicke[i];
        // The excavation side has unit weights for the first 12 layers only, as the hand-over files.
        const bool aush = i <= zorm1::MaxSchichtenDatei;
        S.AushSchichtGamma[i] = aush ? P.SchichtGammaAush[i] : 0.0f;
        S.AushSchichtGammaAuftrieb[i] = aush ? P.SchichtGammaAuftriebAush[i] : 0.0f;
        S.AushSchichtKpgh[i] = zormcom::Lauf.SchichtKpgh[i];
        S.AushSchichtKpch[i] = zormcom::Lauf.SchichtKpch[i];
        S.AushSchichtCp[i] = P.SchichtCp[i];
        if (!aush && zormcom::Lauf.SchichtKote[i + 1] > S.BezugsTiefe)
            S.Hinweise.push_back(
                "*** Schicht " + std::to_string(i) +
                ": keine Wichte der Baugrubenseite (höchstens 12 Schichten); sie zählt mit 0.");
    }
    S.AushSchichtAnz = static_cast<int16_t>(anz);
    // The bottom of the last layer, which Spannungen uses as the last stress point.
    S.AushSchichtKote[anz + 1] = 99.0f;

    S.TeilungsTiefe = S.BezugsTiefe;
    SchichtTeilen();
    // Splitting at the water level keeps each layer wholly dry or wholly buoyant for Spannungen.
    if (P.ZWasserLuft < 99.0f && P.ZWasserLuft != P.ZWasserErd) {
        S.TeilungsTiefe = P.ZWasserLuft;
        SchichtTeilen();
    }
    zor::Ordinatenliste& gz = S.Gz;
    gz = NullListeSpannung(S);
    // Unless the reference depth is 0, 99 or the list's first depth, it is split once more.
    if (gz.z[2] != 0.0f && gz.z[2] != 99.0f && gz.z[2] != gz.z[1]) {
        S.TeilungsTiefe = gz.z[2];
        SchichtTeilen();
    }
    const int n = S.AushSchichtAnz;
    // n + 1 means no layer reaches below the reference depth, and all stresses stay 0.
    S.ErsteSchichtUnterSohle = static_cast<int16_t>(n + 1);
    for (int i = 1; i <= n; ++i) {
        if (S.AushSchichtKote[i + 1] > S.BezugsTiefe) {
            S.ErsteSchichtUnterSohle = static_cast<int16_t>(i);
            break;
        }
    }
    S.SchichtSigma = Spannungen(S, [](int i) { return St.AushSchichtGammaAuftrieb[i]; });
    zormcom::DiagrammAddieren(gz, S.SchichtSigma, S.LastSumme, 1);
    S.Gz = S.LastSumme;
    S.SohlSpannung = S.Gz;
}

void SohlSpannungWieEingegeben(const zormcom::Schichtdatei& schichten,
                               const zormcom::Auftriebsdatei& auftrieb) {
    Statikzustand& S = St;
    // Only entries present in both of stage a's lists, and within its count, are read; a negative
    // count reads none.
    const std::size_t n =
        std::min<std::size_t>({static_cast<std::size_t>(std::max<int16_t>(schichten.AnzErd, 0)),
                               schichten.Schichten.size(), auftrieb.Wichten.size()});
    // The layer of stage a an entry lies in, by the depth of its middle (the entries are split further).
    zor::Ordinatenliste sig = Spannungen(S, [&](int i) {
        const float mitte = 0.5f * (S.AushSchichtKote[i] + S.AushSchichtKote[i + 1]);
        // Searches from the deepest layer up, so it returns the deepest layer whose top lies at or
        // above the middle. Example: tops 0, 3, 6 and a middle at 4.25 pick the second layer.
        for (std::size_t j = n; j >= 1; --j)
            if (schichten.Schichten[j - 1].Kote <= mitte) return auftrieb.Wichten[j - 1][1];
        return S.AushSchichtGammaAuftrieb[i];
    });
    // Only SohlSpannung is written; Gz and SchichtSigma keep the table's own weights.
    zormcom::DiagrammAddieren(NullListeSpannung(S), sig, S.SohlSpannung, 1);
}

} // namespace zormc
