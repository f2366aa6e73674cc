// The foot search after Blum: where its residual jumps, and its steps around the jumps.
#include "statics/blum_foot.h"

#include <algorithm>

#include "earthpressure/handover_a.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"

using zorm1::P;

namespace zormc {

std::vector<float> SprungTiefen(bool gelenkFuss, float zAb) {
    const zormcom::Laufwerte& L = zormcom::Lauf;
    std::vector<float> z;
    const int n = std::min<int>(L.AnzLastLuft, 10);
    for (int j = 1; j <= n; ++j) {
        int16_t wirkt = 0;
        zormcom::LastWirkt1(static_cast<int16_t>(j), wirkt);
        const bool springt = L.LuftM[j] != 0.0f || (gelenkFuss && L.LuftH[j] != 0.0f);
        if (wirkt != 0 && springt && L.LuftZ[j] > zAb) z.push_back(L.LuftZ[j]);
    }
    if (P.zMGelenk != 0.0f && P.zMGelenk > zAb) z.push_back(P.zMGelenk);
    std::sort(z.begin(), z.end());
    return z;
}

Suchschritt SchrittVorSprung(float z, float schritt, const std::vector<float>& spruenge) {
    for (float zs : spruenge) {
        // the loads above the foot (or at it) are in the beam already
        if (zs <= z) continue;
        if (z + schritt < zs) break;
        // Land just above the jump, unless the foot stands there already.
        const float oben = zs - kSprungAbstand;
        if (oben - z > 0.1f * kSprungAbstand) return {oben - z, false};
        // Across it, and across every jump within reach below it.
        float unten = zs + kSprungAbstand;
        for (float weiter : spruenge)
            if (weiter > zs && weiter <= unten) unten = weiter + kSprungAbstand;
        return {unten - z, true, zs};
    }
    return {schritt, false};
}

bool SucheNullstelle(float alt, float neu, bool startPositiv) {
    if (!(alt * neu < 0.0f)) return false;
    return (alt > 0.0f) == startPositiv;
}

} // namespace zormc
