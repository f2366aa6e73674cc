#pragma once
// Passive pressure in front of the wall by trial straight slip planes, for a sloped or loaded
// excavation bottom: for a list of depths below the excavation level the least passive force
// over many trial planes, and the pressure ordinates by differentiating the forces over depth.
// A deeper point never gets less force than a shallower one: the force at a depth is the least
// one found at that depth or below; no ordinate pulls (none is above 0), and the ordinates down to a depth
// never hold more than the force there.
#include <array>
#include <cstdint>
#include <optional>

#include "earthpressure/handover_b.h"
#include "earthpressure/state.h"

namespace zormb {

// Depths of the search below the wall head for the excavation level zAush (indices 1..38).
std::array<float, kGleitTiefen + 1> GleitTiefen(float zAush);

// Pressure ordinates e(1..n) from the resultants E(1..n) at the depths z(1..n): the slope of a
// parabola through neighbouring points, the last two by the trapezoid rule.
void OrdinatenAusResultierenden(const float* z, const float* E, int n, float* e);

// The ordinates e(1..n) as the wall may take them against the resultants E(1..n) at the depths z(1..n)
// (E never rising with depth): none above 0 (the soil in front never pulls), and the diagram, linear
// between the points, never holds more from z(1) down to a depth z(k) than E(k) (to a hundredth of a
// kN/m and a hundred-thousandth of E(k)). Where the differentiation gives more (the slope at a point
// averages the fields beside it, so at a kink of E it spills over into the flatter field, and where it
// pulls, 0 adds to it), the ordinate at z(k) and then those above it are reduced towards 0 until the
// diagram holds E(k); everywhere else the ordinates stay as they are.
void OrdinatenBegrenzen(const float* z, const float* E, int n, float* e);

// Total horizontal force of the trial wedge just built (negative: resistance), from the column
// weights, the bottom loads and the strength of the slice the slip plane runs in.
float KeilKraft(float theta, int16_t kExit, int16_t kWall);

// The search for the current stage: results into zormcom::Lauf.Eph.z/EphE/AnzEph, the resultants
// and angles per depth into GleitErgebnis (earthpressure/state.h), and the passive list, which it writes to
// "ZOREPP." and returns (handover_b.h). An excavation level too deep for the depth list (at or below 79 m, where
// the last two depths would coincide) is refused with a report line, no list, and leaves "ZOREPP." as it is.
std::optional<Erdwiderstandsliste> ErdwiderstandGleitflaechen();

} // namespace zormb
