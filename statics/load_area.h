#pragma once
// The magnitude of a linear load over a length: what the statics and the check of a stage's state count as
// "all the wall's loads together".
#include <cmath>

namespace zormc {

// The area of the magnitude of a load running linearly from p0 to p1 (kN/m2) over the length h (m), in kN/m: a
// load that changes its sign within the length counts both of its parts (the two triangles either side of its
// zero).
inline double Betragsflaeche(double p0, double p1, double h) {
    return p0 * p1 >= 0.0 ? h * std::fabs(p0 + p1) / 2.0
                          : h * (p0 * p0 + p1 * p1) / (2.0 * (std::fabs(p0) + std::fabs(p1)));
}

} // namespace zormc
