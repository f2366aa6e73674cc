#pragma once
// Transfer-matrix solver of the wall as a Bernoulli beam from the wall head (depth 0) to the foot.
//
// Input (statics/state.h and the project data):
//  - the load diagram St.Lastbild (depth m, ordinate p kN/m2, point 1 at depth 0) and the node
//    markers St.Knoten.e on the same indices: 0 none; exactly -1 a support with a prescribed
//    deflection; a negative whole number m other than -1 the excavation-side wall load
//    j = -m - 10 * Fix(-m / 10) of the current load case (zormcom::Lauf.LuftH/LuftM, factor
//    P.gamQ); any other value a spring of that stiffness (MN/m2 per metre of wall);
//  - layer tops zormcom::Lauf.SchichtKote(1..AnzErd) and stiffnesses P.SchichtEI (MNm2/m), hinge level
//    zormc::St.zGelenk (0 = none), and the deflections the supports keep from the stage before (an argument,
//    Auflagersenkungen);
//  - head codes St.KopfUnbekannte(1..2) and foot codes St.FussBedingung(1..2): the state indices
//    (1 w, 2 phi, 3 M, 4 Q) that vanish at the head and at the foot.
// Units: w mm, phi mm/m, M kNm/m, Q kN/m; dw/dz = phi, dphi/dz = -M/EI, dM/dz = Q, dQ/dz = -p.
// The solver computes in double and stores singles in St.ErgebnisTabelle (rows 0..AnzZeilen - 1).
#include <array>
#include <cstdint>
#include <string>

#include "frame/run_status.h"
#include "statics/state.h"

namespace zormc {

// The deflections the supports of a stage keep from the stage before they came into force: per support of
// the project (1..20, as P.ZAuflager) the wall's deflection at its level then (mm) and that level (m); a
// level 0 keeps nothing. Empty (all 0): every support holds the wall at w = 0, as at the start of a load
// case. A support set after a stage without a valid result keeps no deflection that stands: that stage did
// not determine where its wall stood (offen, with the stage after which the support was set in gesetztNach;
// w is 0 then, a figure the beam can be solved with and no more).
struct Auflagersenkungen {
    std::array<float, 21> w{};
    std::array<float, 21> z{};
    std::array<bool, 21> offen{};
    std::array<int16_t, 21> gesetztNach{};
    bool operator==(const Auflagersenkungen&) const = default;
};

// The first support (1..20) of `senkungen` whose kept deflection is not determined (offen); 0: none.
int OffeneSenkung(const Auflagersenkungen& senkungen);

// Builds the rows, solves and writes the state after every row. The support row of the node at depth
// erdauflager (the earth-support point's, KnotenAufbauen; -1: none) is St.ErdauflagerZeile (-1 without one);
// every other support row belongs to a support of the project.
// The sweeps from the head solve as long as they keep their digits. Along a long bedded part the
// unit solutions grow with e^(z / elastic length) and swamp the decaying ones: when the state of the
// second sweep misses a condition at a support, a hinge or the foot by more than 1e-6 of the largest
// magnitude of that quantity, or the forward sweep overflows, all rows are solved again as one system
// (the state after every row and the forces at the supports and hinges as unknowns, orthogonal
// rotations), which stays accurate however long the bedded part.
// A singular system (foot determinant 0 without digits lost, a zero pivot at a support or hinge, or a
// singular system of all rows) beeps twice, shows the box "ZORDLT" and sets status to "STOP"; the rows
// then keep their building parameters and no state. status is never reset here.
// More than kMaxZeile rows, more than 14 supports and hinges, a layer index beyond the 30 stiffness
// entries or a stiffness EI <= 0 in a layer the beam crosses throw zor::CalcAbort; so do solved rows
// out of equilibrium (GleichgewichtPruefen).
// A support row holds the wall at the deflection `senkungen` keeps for its level (AuflagerVerschiebung).
void Durchlauftraeger(zor::Laufstatus& status, const Auflagersenkungen& senkungen, float erdauflager = -1.0f);

// Checks the solved rows St.ErgebnisTabelle (0..AnzZeilen - 1) with the codes St.KopfUnbekannte and
// St.FussBedingung: the loads of the fields, the wall loads, the spring forces (stiffness times the
// row's deflection), the forces at the supports and hinges, and the force and moment at the head and
// at the foot where the wall is held there (Q or M not among the quantities that vanish) must sum to
// 0 horizontally and in their moment about the foot, each within 1e-4 of the sum of the magnitudes
// plus 0.001 kN/m (kNm/m); the moment also within 1e-4 m times the sum of the force magnitudes, for the
// depths kept in single precision. Throws zor::CalcAbort naming the load case P.LFNr, the stage P.AushNr,
// both sums and, in a bedded stage, the stage's bedding moduli and their allowed range.
void GleichgewichtPruefen();

// The kept deflection (mm) of a support at depth z: the first of senkungen.z(1..AnzAnkerGesamt) within 0.001
// m of z, else 0.
float AuflagerVerschiebung(const Auflagersenkungen& senkungen, float z);

// The user's own number of layer j of the run (the layers as the earth-pressure stage split them): the
// stage's earth-side water level P.ZWasserErd splits the layer that holds it into two alike in strength and
// stiffness (friction angle, wall friction, cohesion, E*I), so the layers below such a split count one less.
// (Two layers the user gave alike in all these with their boundary at that water level count as one split.)
int EingabeSchicht(int j);

// The state of a solved field row at x (m) below its top, from the state at its top (w, phi, M, Q at 1..4 of
// `oben`, the units of the rows): its transfer matrix times that state plus the share of its load q0 + dq x /
// L (single-precision coefficients, summed in double), and the load ordinate there (kN/m2). A field of length
// 0 gives no load increase; a stiffness 0 counts as 1 (guard only).
struct Feldzustand {
    std::array<double, 5> Zustand{}; // 1..4: w, phi, M, Q
    float Last = 0.0f;
};
Feldzustand FeldAuswerten(const Ergebniszeile& feld, const std::array<double, 5>& oben, float x);

// Appends a row of the given kind with St.Zeilenwerte(1..5) in columns 3..7 at St.AnzZeilen,
// counts it and clears the five values. Throws zor::CalcAbort beyond row kMaxZeile.
void ZeileSchreiben(int art);

// y = A x for the 4 x 4 matrix A (indices 1..4); x and y may be one vector when A is upper
// triangular.
void MatrixMalVektor(const double (&x)[5], const double (&A)[5][5], double (&y)[5]);

// The singular-system box (two beeps, critical icon, title "ZORDLT").
void SingulaeresSystemMelden();

} // namespace zormc
