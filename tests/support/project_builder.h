#pragma once
// The one reset and the one project builder of the tests: the state a test starts from, and the
// pieces of the small projects the suites build (a cantilever sheet pile wall, soil layers as
// entered, simple excavation stages, earth-side area loads). A fixture states what its project has
// beyond these pieces; it never writes them out again.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/run_state.h"
#include "frame/stage_table.h"

namespace zortest {

// One degree in radians as the tests' projects set it (P.GradZuRad), for the angles they give.
inline constexpr float kGrad = 3.141593f / 180.0f;

// Project data and the run state of every calculation module back to program start.
void Zuruecksetzen();

// A cantilever sheet pile wall with active earth pressure and global safety (1.5), a minimum
// earth pressure of 0.2, curved passive slip surfaces from 35 degrees on, the given project texts
// and the concentration factor of the at-rest pressure. No layers, stages or loads yet.
void Spundwand(const std::string& projBez, const std::string& projNr, int16_t konzFaktor);

// A soil layer as entered (angles in degrees, kN/m3, kN/m2); the excavation side has the same
// unit weights, the layer a stiffness of 50.
struct Bodenschicht {
    float dicke, phi, gamma, gammaAuftrieb;
    float deltaA = 0.0f, deltaP = 0.0f, ca = 0.0f, cp = 0.0f;
};
void Bodenschichten(std::initializer_list<Bodenschicht> schichten);

// Current-stage values of a simple stage (excavation to zAush, the wall foot 1 cm below, no
// anchors, no redistribution, no water, no berm, no bottom loads), stored into stage s.
void Stufe(int16_t s, float zAush, int16_t wandfuss = 1);

// Earth-side area load j of load case lc (kN/m2 from xA to xE m behind the wall at the level z,
// horizontal part ph, permanent share in %); the load case counts it.
void Flaechenlast(int lc, int j, float pv, float xA, float xE, float z = 0.0f, float ph = 0.0f,
                  float dauer = 0.0f);

// The loads on the wall of load case lc, each {horizontal force kN/m, moment kNm/m, depth m}; the load case
// counts them.
void Wandlasten(int lc, const std::vector<std::array<float, 3>>& lasten);

} // namespace zortest
