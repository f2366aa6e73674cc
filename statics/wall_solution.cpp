// The solution of the wall at the close of a stage, and what the supports of the next stage keep of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "earthpressure/handover_a.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "statics/beam_solver.h"
#include "statics/stage.h"
#include "statics/state.h"

using zorm1::P;

namespace zormc {

int Wandloesung::Art(int i) const {
    return static_cast<int>(std::lround(Wert(i, kArt)));
}

Feldzustand Wandloesung::Feld(int i, float x) const {
    std::array<double, 5> oben{};
    for (int k = 1; k <= 4; ++k)
        oben[static_cast<std::size_t>(k)] = Wert(i - 1, kW + k - 1);
    const bool da = i >= 0 && static_cast<std::size_t>(i) < Zeilen.size();
    return FeldAuswerten(da ? Zeilen[static_cast<std::size_t>(i)] : Ergebniszeile{}, oben, x);
}

int Wandloesung::Letzte() const {
    const int n = static_cast<int>(Zeilen.size()) - 1;
    for (int i = 1; i <= n; ++i)
        if (Art(i) == kEnde) return i;
    return std::max(n, 0);
}

std::vector<Ergebniszeile> GeloesteZeilen(const Statikzustand& st) {
    const int n = std::clamp<int>(st.AnzZeilen, 0, kMaxZeile + 1);
    std::vector<Ergebniszeile> zeilen(st.ErgebnisTabelle.begin(), st.ErgebnisTabelle.begin() + n);
    // The end row closes the beam: rows behind it belong to an earlier solution.
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        if (std::lround(zeilen[i][kArt]) == kEnde) {
            zeilen.resize(i + 1);
            break;
        }
    // A moment or a shear below what the table prints is none.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (std::fabs(zeilen[i][kQ]) < 0.01f) zeilen[i][kQ] = 0.0f;
        if (std::fabs(zeilen[i][kM]) < 0.01f) zeilen[i][kM] = 0.0f;
    }
    return zeilen;
}

namespace {

// Two levels closer than this are one support (the beam's rows find a kept deflection so).
constexpr float kGleicheKote = 0.001f;

// The supports in force in a stage: its first AnzAnker levels (at most eight).
std::vector<float> Stuetzen(const zorm1::Aushubstufe& t) {
    const float a = t.AnzAnker;
    const int n = a >= 0.0f ? vb::CInt(std::min(a, 8.0f)) : 0;
    return {t.ZAnker.begin() + 1, t.ZAnker.begin() + 1 + n};
}

// The deflection of the solved wall at depth z (mm): the field that holds z evaluated there from the state at
// its top; 0 where no field holds z (below the foot).
float DurchbiegungBei(const Wandloesung& wand, float z) {
    const int zeilen = wand.Letzte();
    for (int i = 2; i <= zeilen; ++i) {
        if (wand.Art(i) != kFeld) continue;
        const float zE = wand.Wert(i, kTiefe), zA = zE - wand.Wert(i, kP1);
        if (!(zA < z && z <= zE)) continue;
        return static_cast<float>(wand.Feld(i, z - zA).Zustand[1]);
    }
    return 0.0f;
}

} // namespace

std::vector<float> NeueAuflager(const zormcom::Aushubdatei& aushub, int s) {
    std::vector<float> neu;
    if (s < 1 || s >= aushub.AnzAush || s >= static_cast<int>(aushub.Stufen.size())) return neu;
    const std::vector<float> jetzt = Stuetzen(aushub.Stufen[static_cast<std::size_t>(s - 1)].stufe);
    for (const float z : Stuetzen(aushub.Stufen[static_cast<std::size_t>(s)].stufe)) {
        const bool bleibt =
            std::any_of(jetzt.begin(), jetzt.end(), [z](float a) { return std::fabs(a - z) < kGleicheKote; });
        if (z > 0.0f && !bleibt) neu.push_back(z);
    }
    std::sort(neu.begin(), neu.end());
    return neu;
}

Auflagersenkungen AuflagerSenkungenMerken(const Auflagersenkungen& bisher, const Wandloesung& wand,
                                          const zormcom::Aushubdatei& aushub, int s, bool gueltig) {
    Auflagersenkungen a = bisher;
    // Only the supports in force in the next stage hold a kept deflection; after the last stage that is the
    // first stage of the next load case, set on the wall before the first excavation.
    std::vector<float> danach;
    if (s >= 1 && s < aushub.AnzAush && s < static_cast<int>(aushub.Stufen.size()))
        danach = Stuetzen(aushub.Stufen[static_cast<std::size_t>(s)].stufe);
    for (std::size_t j = 1; j < a.z.size(); ++j)
        if (std::none_of(danach.begin(), danach.end(),
                         [&](float z) { return std::fabs(z - a.z[j]) < kGleicheKote; })) {
            a.w[j] = 0.0f;
            a.z[j] = 0.0f;
            a.offen[j] = false;
            a.gesetztNach[j] = 0;
        }
    const int n = std::clamp<int>(P.AnzAnkerGesamt, 0, static_cast<int>(a.z.size()) - 1);
    for (const float z : NeueAuflager(aushub, s)) {
        int k = 0;
        for (int j = 1; j <= n; ++j)
            if (std::fabs(P.ZAuflager[j] - z) < kGleicheKote &&
                (k == 0 || std::fabs(P.ZAuflager[j] - z) < std::fabs(P.ZAuflager[k] - z)))
                k = j;
        if (k == 0) continue; // a level the project does not list: its beam holds it at 0
        const auto j = static_cast<std::size_t>(k);
        a.w[j] = gueltig ? DurchbiegungBei(wand, z) : 0.0f;
        a.z[j] = z;
        a.offen[j] = !gueltig;
        a.gesetztNach[j] = static_cast<int16_t>(s);
    }
    return a;
}

} // namespace zormc
