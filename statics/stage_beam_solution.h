#pragma once
// One solution of a stage's beam for given loads, bedding, supports in force and foot condition, as a value:
// whether it was solved (or why not), its solved rows and what the foot's searches read off them (the forces
// that hold the wall, the deflections, the wall's own loads about the foot).
//
// Depths in m below the wall head, ordinates in kN/m2, forces in kN/m, moments in kNm/m, deflections in mm;
// the rows as statics/beam_solver.h writes them (St.ErgebnisTabelle).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "earthpressure/diagrams.h"
#include "frame/run_status.h"
#include "statics/rock_foot.h"
#include "statics/state.h"

namespace zormc {

struct Statikstufe;

// Solved rows of a beam (rows 0..n - 1 of a row table) with the head and foot codes they were solved with and
// the row of the earth-support point (-1: none).
struct Zeilensicht {
    std::span<const Ergebniszeile> Zeilen;
    int ErdauflagerZeile = -1;
    std::array<int16_t, 3> Kopf{};
    std::array<int16_t, 3> Fuss{};
};

// The rows the statics solved last (St.ErgebnisTabelle, St.AnzZeilen, St.KopfUnbekannte, St.FussBedingung,
// St.ErdauflagerZeile).
Zeilensicht StatikZeilen();

// The reaction of a foot hinged in rock (positive where the rock pushes the wall towards the earth side):
// minus the shear of the end row. 0 where the foot's deflection is free (the rock idle, or a support less than
// FussVersatz above the foot is the rock's point): the end row's shear is 0 there up to the solver's
// rounding, which is no force. 0 without an end row.
float Felslager(const Zeilensicht& s);

// Whether the head's deflection is held (a head code 1).
bool KopfGehalten(const Zeilensicht& s);

// The support rows below the head, in their order (the earth-support point's row is none).
std::vector<int> StuetzenZeilen(const Zeilensicht& s);

// The forces that hold the wall and may only push (positive where they hold it against the excavation): the
// rock's (Felslager), the head's where its deflection is held (the head row's shear), and each support row's
// in the order of the rows. The node grid of a stage does not change with its loads, so two solutions of one
// stage with the same supports in force list the same forces in the same order.
std::vector<double> Haltekraefte(const Zeilensicht& s);

// The deflection at the node depth z: that of the last row ending there (within 0.5 mm), 0 where none does.
float DurchbiegungBeiKnoten(const Zeilensicht& s, float z);

// The deflections at the depths `tiefen` (ascending): a field holding a depth evaluated there (FeldAuswerten)
// from the state at its top, a depth on a row's end that row's; 0 outside the rows.
std::vector<double> DurchbiegungenBei(const Zeilensicht& s, const std::vector<double>& tiefen);

// The wall loads and moments of the rows (the point rows that are no spring) about the foot zF: their force
// towards the excavation and their moment turning the wall to the excavation, as the beam carries them (a
// wall load h adds h to the shear, a wall moment m adds m to the moment, against a load p of the diagram,
// which takes p from the shear).
Lastwirkung WandlastenDerZeilen(const Zeilensicht& s, float zF);

// The same of the rows the statics solved last (StatikZeilen).
float Felslager();
std::vector<double> Haltekraefte();
Lastwirkung WandlastenDerZeilen(float zF);

// A beam of the current stage to solve: its loads, bedding, supports and foot condition. The rest of the
// stage's wall comes from the run as the stage set it: the head codes St.KopfUnbekannte, the foot
// zormcom::Lauf.zFuss, the excavation level, the layers and their stiffness, the wall loads of the load
// case, the moment hinge, whether the foot is bedded (St.BettungStufe), the earth-support point.
struct Balkenaufgabe {
    zor::Ordinatenliste Lastbild; // the load diagram (positive towards the excavation)
    zor::Ordinatenliste Bettung;  // the bedding curve (as St.BettFeder: depth below HUmlagerung, MN/m3)
    // The project's supports of the stage (as P.ZAnker(1..AnzAnker)); of them those at the depths `Frei` are
    // idle: they carry nothing, and their depths stay nodes of the beam.
    std::vector<float> Stuetzen;
    std::vector<float> Frei;
    // The supports in force including a hinged or fixed head with every support in force (St.AnzAuflagerKopf);
    // each idle support counts one less.
    int16_t AuflagerKopf = 0;
    // The foot codes (indices 1, 2; 1 w, 2 phi, 3 M, 4 Q vanish): the rock holding the foot {0, 3, 1},
    // idle {0, 3, 4}.
    std::array<int16_t, 3> Fuss{};
    // A free foot's beam without its earth support (the soil in front only as loads of the beam): solved as
    // a foot whose soil is a load (the project's foot mode 4 while it is solved).
    bool OhneErdauflager = false;
};

// The stage's beam as it stands under the load diagram `lastbild` with the foot codes `fuss`: the project's
// supports in force (P.ZAnker(1..AnzAnker), St.AnzAuflagerKopf), none idle, the bedding St.BettFeder.
Balkenaufgabe StufenAufgabe(const zor::Ordinatenliste& lastbild, const std::array<int16_t, 3>& fuss);

// The solution of a Balkenaufgabe.
struct Balkenergebnis {
    bool Geloest = false;
    // Stop: the beam was singular (the solver has shown its box); Offen otherwise.
    zor::Laufstatus Status = zor::Laufstatus::Offen;
    // Why there is no solution where the beam is a mechanism (the stage's reason of no equilibrium).
    std::string Grund;
    // The solved rows (empty when not solved) with the codes and the earth-support point's row.
    std::vector<Ergebniszeile> Zeilen;
    int ErdauflagerZeile = -1;
    std::array<int16_t, 3> Kopf{};
    std::array<int16_t, 3> Fuss{};
    // The node grid the beam was built on (markers as statics/beam_nodes.h) and the moment hinge used (0:
    // none).
    zor::Ordinatenliste Knoten;
    float zGelenk = 0.0f;

    Zeilensicht Sicht() const { return {Zeilen, ErdauflagerZeile, Kopf, Fuss}; }
};

// The solution the statics hold now (St), as a value; `geloest` whether it is one.
Balkenergebnis StatikErgebnis(bool geloest);

// Solves the beam `aufgabe` as the stage solves its own (the earth support and the springs that only push as
// the stage's solution treats them), with the deflections the stage's supports kept from the stage before
// (stufe.senkungen). Nothing of the project's supports (P.ZAnker, P.AnzAnker), of the statics' state (St, its
// row table up to St.AnzZeilen) or of `stufe` is left changed: this is the one place that sets them for a solution of the beam and puts them
// back, also when the solver throws. A Status Stop is the caller's to hand on (St.StatikStatus).
Balkenergebnis StufenbalkenLoesen(Statikstufe& stufe, const Balkenaufgabe& aufgabe);

// The same beam made the stage's solution: the statics' state (rows, load diagram, node grid, foot codes,
// status) and `stufe` stay as the solution leaves them, the project's supports as they were. False when
// nothing was solved (the solver's "STOP", or the beam a mechanism: stufe.keinGleichgewicht says why).
bool StufenbalkenSetzen(Statikstufe& stufe, const Balkenaufgabe& aufgabe);

} // namespace zormc
