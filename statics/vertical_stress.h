#pragma once
// Layer table and effective vertical stress of the excavation side below the excavation level.
#include "earthpressure/handover_a.h"

namespace zormc {

// Builds the excavation-side layer table (St.AushSchicht..., entries 1..AushSchichtAnz + 1) from
// the soil layers (zormcom::Lauf.SchichtKote, the excavation-side unit weights, Kpgh, Kpch, Cp), split at
// St.BezugsTiefe, at the excavation-side water level P.ZWasserLuft when it lies above 99 and differs
// from P.ZWasserErd, and once more at BezugsTiefe (a layer of zero thickness there); and the stress
// list St.Gz (kN/m2): 0 down to BezugsTiefe, then the sum of thickness times unit weight (buoyant
// below ZWasserLuft), on the common depths of the layer bottoms; St.SchichtSigma the same per layer
// bottom, St.SohlSpannung a copy. Layers beyond the 12th have no excavation-side unit weights and
// count with 0 ("***" note in St.Hinweise when they lie below BezugsTiefe). A table that cannot take
// the layers and their splits (16 entries) throws zor::CalcAbort.
void VertikalspannungUnterSohle();

// St.SohlSpannung anew from the table VertikalspannungUnterSohle left, with the excavation side's buoyant
// unit weights as stage a handed them over (`auftrieb`, second value per layer of stage a's table
// `schichten`, each entry of the table taking the layer its middle lies in) in place of those the seepage
// iteration has lightened by the gradient: the soil's own weight that the heave check sets against the
// seepage force. An entry above stage a's first layer keeps the table's weight.
void SohlSpannungWieEingegeben(const zormcom::Schichtdatei& schichten,
                               const zormcom::Auftriebsdatei& auftrieb);

// Splits the layer table at St.TeilungsTiefe: the first layer whose top and bottom enclose the depth
// (bounds included) becomes two, the lower one with the same properties. A depth outside the table
// changes nothing; a table that is full throws zor::CalcAbort.
void SchichtTeilen();

} // namespace zormc
