#pragma once
// Report block of the earth resistance in front of the narrow piles of a soldier pile wall after
// Weissenbach: substitute widths, mean soil values, coefficients, resistances, the vertical
// resistance and the verdict of the piles' earth support.
//
// WeissenbachWerte sets, from the statics' values (zormc::St) and the safety concept of zorm1::P,
// N.ErdauflagerVerhaeltnis (eta' in the global concept, the required Etap2 when the pile force MFuss is 0 or
// negative; Ed / Rd with partial factors, 2.0 when EphPfahl is 0) and N.BvTBW, the vertical force the
// mobilised force brings up on the pile faces: the pile force MFuss (vorh.E, Ed) turned vertical in the ratio
// of the piles' vertical to horizontal resistance EpvWand / EWidh, characteristic (divided by gamMittel with
// partial factors); 0 when EWidh is 0. The friction can carry no more than the force that presses the faces,
// whatever the safety of the resistance: the utilisation MFuss / EphPfahl would count the safety factor once
// more. Weissenbach prints the block of the stage's foot zFuss into the open report (file 6) from those values
// and changes nothing but befunde, when given, which gains the finding of the piles' earth support when it
// fails.
#include "frame/findings.h"

namespace zormd {

void WeissenbachWerte();
void Weissenbach(float zFuss, zor::Befunde* befunde = nullptr);

} // namespace zormd
