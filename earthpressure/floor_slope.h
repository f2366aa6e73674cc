#pragma once
// Whether a sloped excavation bottom stands: the soil the slope cuts holds it by its friction where the slope
// is no steeper than the friction angle, and beyond that only as high as its cohesion holds it.
//
// The check is the plane wedge of Culmann: a plane through a point of the slope's face rising into the soil
// at an angle theta below the slope's angle beta; the wedge above it slides where the shear its weight puts
// on the plane exceeds the plane's resistance. The soil may lie in layers: the wedge is cut into vertical
// slices, each slice's weight acts on the part of the plane beneath it, and that part resists with the
// cohesion and the friction of the layer it lies in (c l + W cos(theta) tan(phi)) against W sin(theta). In
// one soil the slices sum to Culmann's wedge, whose limiting height is
//     H = 4 c / gamma * sin(beta) cos(phi) / (1 - cos(beta - phi)),
// none (0) without cohesion where phi < beta. The wedge through a point of the face at depth h stands for the
// slope down to h; the slope down to its toe stands where every such wedge stands, so its limiting height is
// the least depth from which a wedge slides.
//
// Values as the check takes them: depths in m below the slope's crest (its upper edge), angles in radians,
// the design cohesion in kN/m2 and the unit weight in kN/m3. A layer without weight carries no wedge.
#include <cstdint>
#include <limits>
#include <vector>

namespace zorma {

// A layer of the soil the slope cuts, between two depths below the crest.
struct Boeschungsschicht {
    double oben = 0.0, unten = 0.0; // m below the crest
    double phi = 0.0;               // design friction angle (rad)
    double c = 0.0;                 // design cohesion (kN/m2)
    double gamma = 0.0;             // unit weight (kN/m3)
};

// What the plane wedges through the face at depth h leave: the least over theta (0 < theta < beta) of the
// plane's resistance less the shear of the wedge's weight on it (kN/m). Below 0, a wedge slides. The layers
// in order of depth; where none holds a depth, that depth carries no soil.
double GleitkeilReserve(double h, double beta, const std::vector<Boeschungsschicht>& boden);

// The limiting height of the slope (m): the least depth below the crest from which a plane wedge slides,
// searched down to hMax and found to a micrometre; +infinity where none does down to hMax.
double Grenzhoehe(double beta, const std::vector<Boeschungsschicht>& boden, double hMax);

inline constexpr double kKeineGrenze = std::numeric_limits<double>::infinity();

// The safety on the soil's strength of a slope's or a slip circle's stability under global safety: 1.3 with
// active earth pressure, 1.4 with earth pressure at rest, and between them by the share of at-rest pressure
// (ruheProz; pure at-rest pressure, erddruckart 2, counts as 100 %).
float GelaendeErfSicherheit(int16_t erddruckart, float ruheProz);

} // namespace zorma
