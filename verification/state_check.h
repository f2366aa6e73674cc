#pragma once
// One check of the state of the wall in a stage, as the state-quantity table prints it, apart from the solver
// that made it: the rows of the solution (zormc::Wandloesung: per row its kind, depth, parameters, w, phi, M,
// Q), the load case's actions without the soil in front, the design passive resistance and the wall loads.
// A state the wall can take:
//  - is a state at all: every figure of the rows is a number (finite);
//  - carries every load of the load case: the actions over the wall sum to the resultant the equilibrium
//  table
//    states (Einwirkungsresultierende), where it is given;
//  - is in equilibrium with every load: along each field the shear falls by the field's load and the moment
//    follows the shear and the load (the rows' own fields, integrated here); at a point row the shear jumps
//    by the row's force only and the moment jumps only where a wall moment of the load case acts; every point
//    row that is no support, spring or hinge is a wall load of the load case (its force and its moment, at
//    its depth or where the node builder moved it, up to 0.105 m), and every wall load of the load case on
//    the wall is such a row;
//  - takes the load of each field as the actions plus the soil in front, the soil in front between none and
//    its design passive resistance: soil = field load - actions lies in [passive, 0] (ordinates negative
//    towards the earth side; above the passive diagram, and above the excavation level, the passive is 0, so
//    there the field carries the actions exactly); where it would pull because a passive point the user gave
//    pulls (a positive ordinate), the failure names that point (once) and asks for it pushing;
//  - is held as its head and its foot hold it: a free head has neither moment nor shear, a hinged head no
//    moment, a head fixed but displaceable no shear; the foot gives only what its mode can (Fusshalt);
//  - has every force that holds it pushing: a support (and the held head) towards the earth side, unless the
//    soil in front is the one the stage's model applies (Modellzustand), where a support of the user's that
//    pulls is the user's question ("Negative Auflagerkraft zulässig ?") and no failure; the earth support
//    always, with what it carries beside the beam (Abgeschnitten; a residue down to -0.1 kN/m, the earth
//    support's own tolerance, counts as none);
//  - has no force that pulls beyond five times all the wall's loads together (Zustandsurteil::Lasten): a
//  support,
//    the head, the rock or point at the foot, the earth support or a spring of the bedding that pulls (the
//    user's question, or the soil behind the wall), or a hinge's coupling force, beyond them holds the wall
//    with another as a force couple, the two less than a fifth of the loads' lever apart (forces that push
//    are what they hold);
//  - has the springs of a bedding that push, with the soil in front in the fields, give no more below the
//    excavation level than the whole passive resistance there (Erdwiderstandsfaktor times the design one);
//  - moves, at no row, by more than the wall is long (a deflection of kilometres is no state but a
//  mechanism).
// Without actions (an empty list) the soil in front and the actions' resultant are not read.
//
// Units as the rows: depths m, w mm, phi mm/m, M kNm/m, Q kN/m, ordinates kN/m2. Signs as the solver's: a
// load ordinate positive towards the excavation takes from the shear (dQ/dz = -p, dM/dz = Q); a force that
// holds the wall towards the earth side adds to the shear (a support's "+").
//
// Tolerances, relative to the loads, so that a sound state never fails. The rows are single precision and the
// table drops a moment or a shear below 0.01 (statics/stage.h); the diagrams are single precision and meet on
// depths within 0.001 m:
//  - a shear or a force: 0.02 kN/m (two values each up to 0.01 off) plus 1e-5 of the loads together;
//  - a moment: 0.02 kNm/m, plus the shear's 0.01 kN/m over the field's length, plus 1e-5 of the loads
//    together times the wall's length;
//  - a foot fixed after Blum: its search stops within 2 mm of the zero of the moment, so the foot's moment
//    may stay up to 2 % of the largest moment of the wall plus 0.5 kNm/m;
//  - a force that must push: -0.02 kN/m (the shear's two values each up to 0.01 off) less 1e-4 of the loads;
//  - the actions' resultant: 0.05 kN/m plus 0.5 % of the actions' magnitudes (the redistribution figures and
//    the superposition build their diagrams in single precision on depths within 0.001 m);
//  - a soil ordinate: 0.05 kN/m2 plus 0.2 % of the actions' and the passive's ordinates there and of the
//    stage's largest ordinate, read at least 2 mm inside each field (the 1 mm on which diagrams meet); a
//    field fails only where what its soil would give beyond that makes a force over the field beyond a
//    force's tolerance (a residue of the diagrams' rounding makes none);
//  - the springs that push: 1 % of the passive resistance plus a force's tolerance;
//  - a force couple: beyond five times the loads together by 0.02 kN/m plus 1e-5 of them.
#include <limits>
#include <string>
#include <vector>

#include "earthpressure/diagrams.h"
#include "statics/stage.h"

namespace zormd {

// How the head of the wall is held (the project's head support 1..4).
enum class Kopfhalt {
    Frei = 1,         // M = 0, Q = 0
    Gelenkig = 2,     // M = 0; its force Q pushes
    Eingespannt = 3,  // its force Q pushes
    Verschieblich = 4 // Q = 0
};

// What the foot of the wall gives in the stage's model (its force F = -Q at the foot, positive towards the
// earth side).
enum class Fusshalt {
    Frei,    // a free end below an earth support or a bedding: no moment, no force
    Blum,    // fixed after Blum: the foot at the zero of the moment, the force C of the soil behind the foot
             // towards the excavation (Q >= 0)
    GelenkC, // hinged at a foot given or found between the free and the fixed one, the whole passive resistance
             // in front: no moment, the force C towards the excavation (Q >= 0)
    Fels,    // hinged in rock: no moment, the rock pushes (Q <= 0)
    Punkt,   // held at one point that pushes (a given foot's point, or the rock, under a free head): no moment,
             // the point pushes (Q <= 0)
};

// A wall load of the load case as the beam carries it: depth z (m), the jump of the shear dQ (kN/m; gamQ times
// the horizontal load H) and of the moment dM (kNm/m; minus gamQ times the wall moment).
struct Wandlast {
    float z = 0.0f, dQ = 0.0f, dM = 0.0f;
};

// A passive point the user gave for the stage (the page "Erdwiderstand gegeben"): its row on the page, its
// depth (m) and its ordinate as entered (kN/m2; negative where it pushes, as the page asks).
struct Vorgabepunkt {
    int zeile = 0;
    float z = 0.0f, e = 0.0f;
};

struct Zustandsdaten {
    const zormc::Wandloesung* wand = nullptr; // the rows as the table prints them
    // The actions: every load of the load case on the wall but the soil in front (earth and water pressure,
    // additional stresses, redistributed as the stage redistributes them; kN/m2, positive towards the
    // excavation).
    zor::Ordinatenliste Einwirkungen;
    // The design passive resistance in front (negative ordinates; 0 outside the diagram).
    zor::Ordinatenliste Erdwiderstand;
    std::vector<Wandlast> Wandlasten; // the wall loads of the load case that act on the wall (z <= foot)
    // The passive points the user gave for the stage (none where the stage's passive resistance is computed):
    // where the soil in front would pull because a point the user gave pulls, the failure names that point.
    std::vector<Vorgabepunkt> Vorgabe;
    Kopfhalt Kopf = Kopfhalt::Frei;
    Fusshalt Fuss = Fusshalt::Frei;
    float zAush = 0.0f; // the excavation level: no soil in front above it
    bool FelsZugFrage = false;  // a rock that pulls is the user's question (a bedded rock foot)
    bool Modellzustand = true;  // the soil in front as the model applies it, not chosen by a search
    float Erdwiderstandsfaktor = 1.0f; // the most the soil in front gives, times the design passive (>= 1)
    // What the soil in front carries beside the beam's earth support (kN/m): a soldier pile wall's earth
    // pressure between the excavation level and the foot, which its beam does not take; the earth support
    // pulls only beyond it.
    float Abgeschnitten = 0.0f;
    // The resultant of the load case's actions as the equilibrium table states them (the earth pressure, the
    // additional stresses and the water pressure, kN/m): the actions over the wall must carry it. Not a number:
    // nothing to compare (a redistribution that changes the resultant).
    double Einwirkungsresultierende = std::numeric_limits<double>::quiet_NaN();
    // The depth down to which the equilibrium table takes that resultant (m; a soldier pile wall's excavation
    // level, below which its beam carries no earth pressure of the active kind). Not a number: the foot.
    double zResultierende = std::numeric_limits<double>::quiet_NaN();
};

struct Zustandsfehler {
    enum class Art {
        KeineZahl,   // a figure of the rows that is no number
        Einwirkung,  // the actions do not carry the load case's resultant
        Querkraft,   // the shear does not follow from the load, or jumps without a force
        Moment,      // the moment does not follow from the shear and the load, or jumps without a wall moment
        Wandlast,    // a wall load missing from the rows, or a row's load that is none of the load case
        Kopf,        // the head holds what it cannot
        Fussmoment,  // the foot holds a moment it cannot (a hinge, or Blum's foot off the zero of the moment)
        Fusskraft,   // the foot's force in a direction it cannot give
        Stuetze,     // a support (or the held head) pulls where nothing asks the user
        Erdauflager, // the earth support pulls
        Boden,       // the soil in front pulls, or gives more than its design passive resistance
        Kraeftepaar, // a force beyond all the wall's loads together
        Verformung,  // the wall moves more than it is long
    };
    Art art = Art::KeineZahl;
    float z = 0.0f;      // where (m)
    float wert = 0.0f;   // the figure that fails
    float grenze = 0.0f; // the figure it must meet
    std::string text;    // in the user's words, with the figures (decimal commas)
    std::string rat;     // what the user can change, a sentence of its own
};

struct Zustandsurteil {
    std::vector<Zustandsfehler> Fehler; // in the order of the rows, the force couple last
    // All the wall's loads together (kN/m): the magnitudes of the actions over the wall (without actions, of
    // the loads the rows' fields carry), and the wall loads' forces and their moments over the wall's length.
    // The soil in front is none of them: it gives what the wall asks of it.
    double Lasten = 0.0;
    bool Zulaessig() const { return Fehler.empty(); }
};

// The check. A solution without rows (no table: the stage's statics ended without one) has nothing to check.
Zustandsurteil ZustandPruefen(const Zustandsdaten& d);

} // namespace zormd
