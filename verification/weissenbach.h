#pragma once
// Report block of the earth resistance in front of the narrow piles of a soldier pile wall after
// Weissenbach: substitute widths, mean soil values, coefficients, resistances, the vertical
// resistance and the verdict of the piles' earth support.
//
// WeissenbachWerte sets, from the statics' values (zormc::St) and the safety concept of zorm1::P,
// N.ErdauflagerVerhaeltnis (eta' in the global concept, the required Etap2 when the pile force MFuss is 0 or
// negative; Ed / Rd with partial factors, 0 when MFuss is 0 or negative, 2.0 when a force pushes against an
// EphPfahl of 0) and N.BvTBW, the vertical force the
// mobilised force brings up on the pile faces: the pile force MFuss (vorh.E, Ed) turned vertical in the ratio
// of the piles' vertical to horizontal resistance EpvWand / EWidh, characteristic (divided by gamMittel with
// partial factors); 0 when EWidh is 0. The friction can carry no more than the force that presses the faces,
// whatever the safety of the resistance: the utilisation MFuss / EphPfahl would count the safety factor once
// more. Weissenbach prints the block of the stage's foot zFuss into the open report (file 6) from those values
// and changes nothing but befunde, when given, which gains the finding of the piles' earth support when it
// fails. A pile force that pulls (MFuss < 0, a negative figure at the report's digits) loads no earth support
// of the piles: in place of a safety or a utilisation the block says so (PfahlkraftZieht).
#include "frame/findings.h"

namespace zormd {

void WeissenbachWerte();

// Whether the piles' foot force pulls: MFuss below 0 at the report's two decimals.
bool PfahlkraftZieht(float mFuss);
void Weissenbach(float zFuss, zor::Befunde* befunde = nullptr);

} // namespace zormd
