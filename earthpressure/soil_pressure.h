#pragma once
// Earth pressure from soil weight and cohesion: the extra layer boundary at the earth-side
// water level, the vertical stress and active pressure of the layers, the minimum earth
// pressure of cohesive soils and the soil's negative pressure taken up by limited loads.
#include <algorithm>
#include <cstdint>
#include <span>

#include "earthpressure/state.h"
#include "frame/project_data.h"

namespace zormb {

// Most layers the layer arrays can hold (the shortest have the entries 0..30, and the entry below the last
// layer is used), and the layers of the excavation-side unit weights (their entries 0..12).
inline constexpr int kMaxSchichten = 29;
inline constexpr int kMaxSchichtenAush = 12;

// Every list of the layers that a new layer boundary (SchichtgrenzeEinfuegen) shifts by one entry, besides the
// levels zormcom::Lauf.SchichtKote and the thicknesses P.SchichtDicke, which it sets anew: each handed to
// f(list, last), `last` the last entry it shifts with n layers (the excavation-side unit weights to their own
// bound). Whoever saves the layers to put them back after such a boundary saves these.
template <class F> void SchichtlistenBesuchen(int n, F&& f) {
    using zorm1::P;
    auto& L = zormcom::Lauf;
    const int aush = std::min(n, kMaxSchichtenAush - 1);
    f(P.SchichtPhi, n), f(P.SchichtDeltaA, n), f(P.SchichtDeltaP, n), f(P.SchichtDeltaANeu, n);
    f(P.SchichtDeltaPNeu, n), f(P.SchichtGamma, n), f(P.SchichtGammaAuftrieb, n);
    f(P.SchichtGammaAush, aush), f(P.SchichtGammaAuftriebAush, aush), f(P.SchichtCa, n), f(P.SchichtCp, n);
    f(P.SchichtEI, n), f(L.SchichtKaAnteil, n), f(L.SchichtK0Anteil, n), f(B.SchichtFeld3, n);
    f(L.SchichtKagh, n), f(L.SchichtKpgh, n), f(L.SchichtKach, n), f(L.SchichtKpch, n);
    f(P.SchichtKaghVorgabe, n), f(P.SchichtKpghVorgabe, n), f(P.SchichtKachVorgabe, n);
    f(P.SchichtKpchVorgabe, n);
}

// Inserts a layer boundary at depth z (unless one lies within 1 mm): the layer containing z
// is split into two with the same values. More layers than the arrays hold abandon the
// calculation (zor::CalcAbort).
void SchichtgrenzeEinfuegen(float z);

// Layer of point i of the depth list Z: a point exactly on a boundary belongs to the layer
// above it; the two points of a jump there belong to the layer above and the layer below.
// Gives AnzErd + 1 below the last layer.
int16_t SchichtVonPunkt(int16_t i, std::span<const float> Z);

// Vertical stress (layer weights plus B.Gz) into B.SigmaV and the horizontal active earth
// pressure into B.Eah. Variant 0: the earth-pressure stage (partial factors, at-rest share,
// unit weights rearranged in place); variant 1: the substitute anchor wall (plain Coulomb
// coefficients without wall friction).
void ErddruckBoden(int16_t variante);

// Raises B.Eah in cohesive layers to the minimum earth pressure MinEah x faktor x sigma_v and
// keeps the negative part of the soil pressure in B.EahNeg.
void Mindesterddruck(float faktor);

// Adds the soil's negative part to the limited-load list B.BegrLast and cuts the result at 0.
void NegativeAbschneiden();

} // namespace zormb
