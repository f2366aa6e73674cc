#pragma once
// Section "ERFORDERLICHE EINBINDETIEFE" of a stage: embedment t below the excavation level, the extra
// embedment dt with its reason and notes, total embedment and wall length; without extra embedment
// the check of the wall foot against the load zero point; the notes on the horizontal equilibrium
// reached by dt and on the degree of fixity.
#include "frame/findings.h"
#include "statics/stage.h"
#include "verification/wall_values.h"

namespace zormd {

// Partial-factor mode: the minimum extra embedment 0.1 t w.EinspErg / 100 (N.MinDt), taken as w.DeltaT
// when that is smaller. The global mode forms nothing.
void MindestRammtiefenzuschlag(zormc::Wandloesung& w);

// Prints the section from the foot, the extra embedment and the fixity of w; true when the wall foot lies
// above the load zero point (the run stops: the section ends after its three stop lines). Where a soldier
// pile wall's notes say that the extra embedment for Summe H closes the horizontal sum, and where its safety
// block announced the corrected embedment of the closed wall ("Korrigierte Einbindetiefe s.u."), the section
// prints Summe H1 at the total embedment t + dt (SummeHGesamt); a sum below 0 there, or one that cannot be
// formed, is a finding (into befunde, when given).
bool ErforderlicheEinbindungDrucken(const Wandwerte& w, zor::Befunde* befunde = nullptr);

} // namespace zormd
