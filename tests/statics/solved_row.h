#pragma once
// A row of a solved beam as the statics' solver leaves it (statics/state.h), written by hand: its kind, its
// depth, the parameters p1..p5 (columns 3..7) and the state w, phi, M, Q (columns 9..12); what is not given
// is 0.
#include <cstddef>
#include <vector>

#include "statics/state.h"

namespace zortest {

inline zormc::Ergebniszeile GeloesteZeile(int art, float z, const std::vector<float>& p,
                                          const std::vector<float>& zustand) {
    zormc::Ergebniszeile r{};
    r[zormc::kArt] = static_cast<float>(art);
    r[zormc::kTiefe] = z;
    for (std::size_t k = 0; k < p.size() && k < 5; ++k)
        r[zormc::kP1 + k] = p[k];
    for (std::size_t k = 0; k < zustand.size() && k < 4; ++k)
        r[zormc::kW + k] = zustand[k];
    return r;
}

} // namespace zortest
