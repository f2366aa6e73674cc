#pragma once
// Report block of the earth resistance in front of the narrow piles of a soldier pile wall after
// Weissenbach: substitute widths, mean soil values, coefficients, resistances, the vertical
// resistance and the verdict of the piles' earth support.
//
// WeissenbachWerte sets, from the pile force mFuss (PfahlFussKraft), the statics' values (zormc::St) and the
// safety concept of zorm1::P,
// N.ErdauflagerVerhaeltnis (eta' in the global concept, the required Etap2 when the pile force MFuss is 0 or
// negative; Ed / Rd with partial factors, 0 when MFuss is 0 or negative, 2.0 when a force pushes against an
// EphPfahl of 0) and N.BvTBW, the vertical force the
// mobilised force brings up on the pile faces: the pile force MFuss (vorh.E, Ed) turned vertical in the ratio
// of the piles' vertical to horizontal resistance EpvWand / EWidh, characteristic (divided by gamMittel with
// partial factors); 0 when EWidh is 0. The friction can carry no more than the force that presses the faces,
// whatever the safety of the resistance: the utilisation MFuss / EphPfahl would count the safety factor once
// more. Weissenbach prints the block of the stage's foot zFuss into the open report (file 6) from those
// values and changes nothing but befunde, when given, which gains the finding of the piles' earth support
// when it fails. A pile force that pulls (MFuss < 0, a negative figure at the report's digits) loads no earth
// support of the piles: in place of a safety or a utilisation the block says so (PfahlkraftZieht); so it does
// in place of the safety of a force of 0 (PfahlkraftNull), which has no finite figure.
#include "frame/findings.h"
#include "statics/stage.h"

namespace zormd {

// The force on the piles' earth support of the stage's solution w (vorh.E, Ed; MFuss above): the statics'
// MFuss; on a foot hinged in rock (Wandfuss 3) only what the soil in front carries, the share of the piles'
// passive resistance down to the foot that the solution applies (w.ErdwiderstandAnteil times EpFaktor Eph),
// never the rock's reaction.
float PfahlFussKraft(const zormc::Wandloesung& w);

void WeissenbachWerte(float mFuss);

// Whether the piles' foot force pulls: MFuss below 0 at the report's two decimals.
bool PfahlkraftZieht(float mFuss);
// Whether it is none: MFuss 0 at the report's two decimals. In the global concept its safety then has no
// finite figure, and the block says so in place of one ("ist null (vorh.E = 0)"); a utilisation of 0 is one.
bool PfahlkraftNull(float mFuss);
void Weissenbach(float zFuss, float mFuss, zor::Befunde* befunde = nullptr);

} // namespace zormd
