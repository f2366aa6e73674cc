#pragma once
// The statics of one load case and excavation stage: the stage driver, the foot search with its
// iterations (loads, passive resistance, solution), the bedding check, hydraulic heave and the
// re-read of the stage files.
//
// The statics of a stage takes stage a's hand-over (earthpressure/handover_a.h), the earth-pressure stage's
// result of the pass (earthpressure/handover_b.h) and the seepage state the pass before left, and returns its
// own result; it reads no file of the run. It works on the project data (zorm1::P), the run values of the
// earth-pressure stage (zormcom::Lauf, zormb::B) and the statics state (zormc::St), and writes in the working
// folder, once when the stage's statics ends: "zorz10" (seepage iteration), "zzzplotw" (factored net water
// pressure), "ZOREwid." + DateiEndung (passive diagram below HUmlagerung), "ZOREPP." (flag 0: the passive
// diagram of the layer coefficients), "ZORBETTU" and "ZOREwidVerw." + DateiEndung (bedding).
// Depths in m below the wall head, pressures in kN/m2, forces in kN/m, deflections in mm.
// "***" report lines of the statics collect in St.Hinweise over the passes of a stage; WandStatik prints them
// into the report (file 6) when the stage's statics ends, each once, and clears them.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "earthpressure/diagrams.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "frame/run_status.h"
#include "statics/beam_solver.h"
#include "statics/state.h"

namespace zormc {

// "ZORBETTU": the bedding of the stage's foot as the bedding check left it.
struct Bettungsdatei {
    bool Geschrieben = false; // the stage wrote it (a bedded foot, or the bedding check switched on)
    bool Reduziert = false;   // the bedding check reduced a modulus in the stage (St.BettungReduziert)
    float zFuss = 0.0f;       // the foot level
    std::vector<std::array<float, 3>> Zeilen; // per row: depth (m), modulus given and modulus reduced (MN/m3)
};

// "zzzplotw": the factored net water pressure of the stage, cut at the foot, for the plot records of the
// verification stage, which copy its lines unchanged: n + 1 / per point depth (m) and ordinate (kN/m2, positive
// towards the excavation) / the last depth again with 0.
struct Wasserplot {
    bool Geschrieben = false;        // a pass of the stage wrote it
    std::vector<std::string> Zeilen; // its lines, without their line ends
};

// Soil the solution of a stage left out because it would have pulled: the earth support (feder 0) or a spring of
// the bedding (its stiffness, MN/m2), at depth z (m).
struct Bodenreaktion {
    float z = 0.0f;
    float feder = 0.0f;
};

// The extra embedment of Blum's C force as the statics worked it out in a stage: dt (m; 0 when the stage
// computed none), the soil's friction angle and the force's inclination at the foot (radians), the passive
// coefficient, the earth-side vertical stress at the foot (kN/m2) and the safety (global) or the partial
// factor on the resistance it holds.
struct CKraftZuschlag {
    float Dt = 0.0f, Phi = 0.0f, Delta = 0.0f, Kp = 0.0f, SigV = 0.0f, Etap = 0.0f;
};

// A support above a foot hinged in rock, not bedded, under supports: the force the wall puts on it in the
// state found (ImZustand, kN/m) and the most it takes in any state the wall can take (Groesst, kN/m: the
// passive resistance in front between none and its design value and only where the wall moves towards the
// soil in front, every force in force pushing, the wall moving away from every idle point), with that state:
// the rock holding or idle, the supports idle in it (depths), and the share of each piece of the passive
// resistance (from, to in m; share 0..1). Its depth z (m; 0 for a held head).
struct Stuetzhuelle {
    float z = 0.0f;
    double ImZustand = 0.0, Groesst = 0.0;
    bool FelsTraegt = true;
    std::vector<float> Frei;
    std::vector<std::array<double, 3>> Anteile;
    // Whether the support (not the head) is designed for its largest force: where that exceeds its force in
    // the state found by kHuelleMehr or more.
    bool Bemessen() const;
};

// Where a support's largest force exceeds that of the state found by this much (kN/m), it is designed for it.
inline constexpr double kHuelleMehr = 0.01;

inline bool Stuetzhuelle::Bemessen() const {
    return z > 0.0f && Groesst >= ImZustand + kHuelleMehr;
}

// The solution of the wall as the statics closes a stage: what the verification reads of it.
struct Wandloesung {
    // The rows of the solved beam (statics/state.h: kind, depth, parameters, w, phi, M, Q), row 0 to its end
    // row; moments and shears below 0.01 are 0. Empty: the stage has no solution (no equilibrium).
    std::vector<Ergebniszeile> Zeilen;
    int ErdauflagerZeile = -1;    // the support row of the earth-support point (-1: none); every other
                                  // support row is a support of the project
    float zFuss = 0.0f;           // the foot level (m)
    float CKraft = 0.0f;          // the C force at the foot (kN/m; 0: none)
    CKraftZuschlag CZuschlag;     // its extra embedment
    float DeltaT = 0.0f;          // the extra embedment the statics found (m)
    bool DeltaTBestimmbar = true; // false: the extra embedment of the C force could not be determined
    float EinspErg = 0.0f;        // the degree of fixity the foot reached (%)
    bool EinspDrucken = false;    // the report states it (a given foot between the free and the fixed one)
    // The foot search stopped at its bound, and its final forces do not agree within 3 % (FussKonvergenz).
    bool FussOhneKonvergenz = false;
    // The passive diagram of the last trial foot (depth m, design ordinate kN/m2, negative), cut at the foot.
    zor::Ordinatenliste Erdwiderstand;
    // The actions of the last solution: every load of the load case on the wall but the soil in front (earth and
    // water pressure, additional stresses, redistributed as the stage redistributes them; depth m, ordinate
    // kN/m2, positive towards the excavation), down to the foot. The rows' fields carry these and the soil in
    // front as far as the stage applies it.
    zor::Ordinatenliste Einwirkungen;
    // The soil in front of the last solution was chosen by a search so that the forces that hold the wall push
    // (mobilised as needed), not applied as the stage's model applies it.
    bool ErdwiderstandGesucht = false;
    // A foot hinged in rock: the share of the passive resistance down to the foot (design, before any
    // superposition) that the solution mobilises, 0..1: as applied where it is a load of the beam, the springs'
    // pushing forces of a bedded foot. Negative: not known (another foot mode).
    float ErdwiderstandAnteil = -1.0f;
    // The passive resistance in front was superposed with the earth pressure (the load diagram below the load
    // zero point is its net part): a stage of a closed wall whose superposition is switched on and that no
    // bedding under a support or a rock foot keeps from it.
    bool Ueberlagert = false;
    // A foot hinged in rock under supports, not bedded: each support's force in the state found and the most
    // it takes in a state the wall can take (empty for any other foot).
    std::vector<Stuetzhuelle> Huelle;
    // The own weight of the soil in front below the excavation level (depth m, vertical stress kN/m2), its
    // buoyant unit weights as entered (St.SohlSpannung): the heave check's.
    zor::Ordinatenliste SohlSpannung;

    // Column spalte (kArt, kTiefe, ...) of row i; 0 outside the rows.
    float Wert(int i, int spalte) const {
        return i >= 0 && static_cast<std::size_t>(i) < Zeilen.size() && spalte >= 0 && spalte <= kQ
                   ? Zeilen[static_cast<std::size_t>(i)][static_cast<std::size_t>(spalte)]
                   : 0.0f;
    }
    // The kind of row i (kPunkt, kEnde, ...).
    int Art(int i) const;
    // The field row i at x (m) below its top, evaluated from the state of row i - 1 (FeldAuswerten): w, phi,
    // M, Q there and the load ordinate. A row outside the rows counts as an empty one.
    Feldzustand Feld(int i, float x) const;
    // The end row of the beam (the last row when there is none; 0 without rows).
    int Letzte() const;
};

// The rows st.ErgebnisTabelle of the last solution (0 .. AnzZeilen - 1) as Wandloesung::Zeilen holds them.
std::vector<Ergebniszeile> GeloesteZeilen(const Statikzustand& st);

// The levels of the supports that come into force after stage s (1..) of `aushub`: the supports of stage
// s + 1 that have no support of stage s within 1 mm, top to bottom. A support taken out and set again comes
// into force anew; one that stays in force is not among them. None after the last stage.
std::vector<float> NeueAuflager(const zormcom::Aushubdatei& aushub, int s);

// What the wall of stage s (its solution `wand`) hands to the supports of the next stage, from the
// deflections `bisher` its own supports kept. They hold the supports in force in stage s + 1 only:
// - a support that comes into force there (NeueAuflager) keeps the deflection the wall has at its level in
//   stage s, the field holding the level evaluated there (FeldAuswerten) from the state at its top, and 0
//   where the level lies below the foot of the beam; it is kept for the project support (P.ZAuflager) nearest
//   its level within 1 mm (none listed: its beam holds it at 0);
// - a support that stays in force keeps what it has;
// - a support not in force in stage s + 1 keeps nothing (set again later, it takes the wall's deflection
//   anew).
// After the last stage nothing is kept: the next load case starts from the wall as it stood before the first
// excavation. Every support that comes into force keeps the stage s after which it was set (gesetztNach). A
// stage without a valid result (gueltig false: its foot search, its seepage or its push-only springs did not
// settle, or a support of its own holds a deflection that is not determined) determines no deflection: the
// supports that come into force after it are open (offen, w 0), and so is every stage they hold.
Auflagersenkungen AuflagerSenkungenMerken(const Auflagersenkungen& bisher, const Wandloesung& wand,
                                          const zormcom::Aushubdatei& aushub, int s, bool gueltig);

// A foot search stopped at its bound (st.KeineKonvergenz 20000) whose final forces agree within 3 % found its
// foot after all: st.KeineKonvergenz becomes 0. Its foot mode `wandfuss` as the stage was entered; after
// Blum (4) the earth-support force is the resistance itself, so the agreement proves nothing, and a given
// foot (2) always keeps the notice. The forces st.Bh and st.Eph and, for soldier piles (wandart 1), st.MFuss
// and st.EphPfahl. True when the search counts as converged.
bool FussKonvergenz(Statikzustand& st, int16_t wandfuss, int16_t wandart);

// What the statics of a stage hands on: the seepage state for the next pass of the stage or the next stage
// ("zorz10"), the passive list as the stage leaves it ("ZOREPP."; the verification stage's), the bedding
// table ("ZORBETTU") and the water pressure of the plot records ("zzzplotw"), singles as a reader of the
// files gets them and the water pressure as the lines of its file; and, in memory only, the solution of the
// wall (the verification's) and the deflections the supports of the next stage keep.
struct Statikergebnis {
    zormcom::Sickerzustand Sicker;
    zormb::Erdwiderstandsliste Epp;
    Bettungsdatei Bettung;
    Wasserplot Wasser;
    // Not empty: the stage is not verified and has no state table: the wall has no equilibrium, or only a
    // safety that is short, or a C force outside its model (the reason, in the user's words, naming the support;
    // NurNichtNachgewiesen tells the two apart).
    std::string KeinGleichgewicht;
    // The soil the last solution left out because it would have pulled (its rows are not in the table).
    std::vector<Bodenreaktion> Abgehoben;
    // The seepage iteration of the stage reached its bound (kMaxSickerDurchlaeufe) without settling: the
    // earth and water pressure of the stage and its heave check rest on the values of the last pass, and the
    // stage is not verified.
    bool SickerNichtKonvergiert = false;
    // The push-only springs of the last solution did not settle within their bound of solutions
    // (FedernNurDruck): the stage's results rest on the springs of the last one, and it is not verified.
    bool FedernNichtFest = false;
    // A support of the stage was set after stage OffenNach, which has no valid result: the deflection it
    // holds the wall at is not determined (Auflagersenkungen::offen), and neither is anything the stage
    // computes; the stage has no valid result. 0: every support holds a deflection that stands.
    int16_t OffenNach = 0;
    // The solution of the wall at the close of the stage.
    Wandloesung Wand;
    // What the supports that come into force in the next stage keep of this one (AuflagerSenkungenMerken).
    Auflagersenkungen Senkungen;
};

// Whether the reason of a stage without a state table (Statikergebnis::KeinGleichgewicht) says that the wall
// has equilibrium, only not the one the verification asks for (a safety short, a C force outside its model, a
// force couple at a rock foot), rather than none at all.
bool NurNichtNachgewiesen(const std::string& grund);

// The working values of one stage's statics: its input, and what its trial foot levels write to "ZOREPP.",
// "zzzplotw" and "ZOREwid." + DateiEndung, written once when the stage's statics ends (StufendateienSchreiben).
struct Statikstufe {
    Statikstufe(const zormcom::Eingabewerte& e, const zormb::Erddruckergebnis& b,
                const zormcom::Sickerzustand& s, const Auflagersenkungen& a)
        : eingabe(e), erddruck(b), sicker(s), senkungen(a), epp(b.Epp) {}
    const zormcom::Eingabewerte& eingabe;
    const zormb::Erddruckergebnis& erddruck;
    const zormcom::Sickerzustand& sicker;
    const Auflagersenkungen& senkungen; // what the supports keep from the stage before
    int16_t wandfussEingabe = 0;        // the foot mode of the stage as entered
    zormb::Erdwiderstandsliste epp; // the passive list as the trial levels leave it
    bool eppGeaendert = false;
    bool plotwGeaendert = false;
    zor::Ordinatenliste plotw;
    Wasserplot wasser; // what "zzzplotw" holds, once written
    Bettungsdatei bettung;
    bool ewidGeaendert = false; // "ZOREwid." + DateiEndung: name, list and the level HUmlagerung
    std::string ewidName;
    zor::Ordinatenliste ewid;
    float ewidH = 0.0f;
    std::string keinGleichgewicht; // the reason when a pass finds no equilibrium (Statikergebnis)
    std::vector<Bodenreaktion> abgehoben; // the soil the last solution left out (Statikergebnis)
    bool erdauflagerZieht = false;        // its earth support pulls under a wall the supports do not hold
    bool blumFrei = false;                // fixed after Blum, it went on with a free foot (positive moment at
                                          // the load zero point)
    bool sickerNichtKonvergiert = false;  // the seepage passes ended at their bound (Statikergebnis)
    bool federnNichtFest = false;         // the springs of the last solution did not settle (Statikergebnis)
    // The share of the passive resistance (design, before any superposition) the last solution applied: 1
    // where the whole is a load of the beam, less where a free head held at its foot or a rock foot under
    // supports mobilises only what it needs; under a bedded rock foot the share its springs push with.
    float erdwiderstandAnteil = 1.0f;
    // A foot hinged in rock under supports: the magnitude of the wall's actions without any passive resistance
    // (its load diagram and its own loads, kN/m), the same whatever the supports' levels; negative where the
    // stage did not set it.
    float lastenBetrag = -1.0f;
    zor::Ordinatenliste erdwiderstand;    // the passive diagram cut at the foot, at the stage's close
    zor::Ordinatenliste einwirkungen;     // the actions of the last solution (Wandloesung::Einwirkungen)
    // The passive resistance in front of the last solution before any superposition (design ordinates,
    // negative), and whether the superposition applied it; the largest forces of a foot in the soil seek
    // its shares once the foot is found.
    zor::Ordinatenliste erdwiderstandVorUeberlagerung;
    bool ueberlagert = false;
    bool erdwiderstandGesucht = false;    // its soil in front chosen by a search (Wandloesung)
    std::vector<Stuetzhuelle> huelle;     // the supports' largest forces (Wandloesung::Huelle)
};

// The statics stage of load case P.LFNr and stage P.AushNr, its supports holding the wall at the deflections
// `senkungen` kept from the stage before. status:
//   "B"    the seepage iteration goes on: repeat earth pressure and statics of the stage,
//   "D"    the stage is done,
//   "STOP" the beam of a pass was singular (the solver has shown its box); returned at once.
// The seepage passes of a stage are bounded (kMaxSickerDurchlaeufe): at the bound the stage closes
// with the last values and a "***" line, and its result says so (SickerNichtKonvergiert). A pass that settles
// the seepage within the bound, the last one included, closes the stage as settled. The state handed on by
// the pass that reaches the bound says that the next pass is the last (Sickerzustand::Letzter), so that the
// earth pressure of the closing pass is printed as that of a settled one. When the stage closes ("D"), its
// result holds the solution of the wall (Wand) and what the supports of the next stage keep of it
// (Senkungen).
Statikergebnis WandStatik(const zormcom::Eingabewerte& eingabe, const zormb::Erddruckergebnis& erddruck,
                          const zormcom::Sickerzustand& sicker, const Auflagersenkungen& senkungen,
                          zor::Laufstatus& status);

inline constexpr int kMaxSickerDurchlaeufe = 30;

// Whether the stage in hand repeats its earth pressure and statics for the seepage after this pass: the flow
// is on, it has not settled, and the passes have not reached their bound. A pass that is repeated is not the
// stage's result.
bool SickernGehtWeiter();

// Writes what the trial foot levels of the stage left for "ZOREPP.", "zzzplotw" and "ZOREwid." + DateiEndung,
// once (the passive list rounded as a reader of the file gets it); WandStatik calls it when the stage's statics
// ends, however it ends.
void StufendateienSchreiben(Statikstufe& stufe);

// One pass: the foot search of the current foot mode (P.Wandfuss) with the driver's settings in St.
// Returns at once when the solver answers "STOP" (St.StatikStatus), or when the wall has no equilibrium
// (stufe.keinGleichgewicht, St.AnzZeilen 0).
void StatikBerechnen(Statikstufe& stufe);

// The next step of a foot search from the trial foot z (m) by `schritt` (m), shortened so that it goes no
// further than the shallowest foot `zHaelt` at which the search saw its residual change sign (0: none; the
// foot holds there) and, for a step of a centimetre or less, no further than the next whole centimetre of the
// embedment below zAush. So the last two trial feet, a change of sign between them, never enclose a whole
// centimetre not tried: the foot found, up to its centimetre, is the least centimetre that holds (the one
// above it failed). A step within 0.01 mm of its reach is kept as it is.
float SchrittBisZentimeter(float z, float schritt, float zHaelt, float zAush);

// One solution of the beam on the node markers `knoten` (statics/beam_nodes.h; a spring left out stands at
// 0): false when nothing was solved (the solver's "STOP").
using Balkenloesung = std::function<bool(const zor::Ordinatenliste& knoten)>;
// The deflection (mm) of the last solution at the node depth z.
using Knotendurchbiegung = std::function<float(float z)>;

// The push-only springs: solutions the iteration may make, and the one from which on it changes one spring at
// a time.
inline constexpr int kMaxFederLoesungen = 400;
inline constexpr int kFedernEinzelnAb = 40;

// The springs of a bedded foot under a wall that its supports hold push only. From the solution at hand (its
// deflections `durchbiegung`), a spring the solution pulls (the wall moves away from the soil in front, by
// more than 0.005 kN/m) is left out of `knoten`, one the wall presses into again is taken back (its stiffness
// as `knoten` held it at the call), and the beam is solved again (`loesen`) until the set stays. Should the
// set swing, from the kFedernEinzelnAb-th change on it changes one spring at a time, the one most in error
// first. When the set has not settled after maxLoesungen solutions, the last set stands, the flag
// stufe.federnNichtFest says so and a "***" line for the report joins St.Hinweise. stufe.abgehoben gains the
// springs left out. False when a solution stopped ("STOP"): the springs stay as they were then.
bool FedernNurDruck(Statikstufe& stufe, zor::Ordinatenliste& knoten, const Balkenloesung& loesen,
                    const Knotendurchbiegung& durchbiegung, int maxLoesungen = kMaxFederLoesungen);

// The copy of the passive diagram St.SigmaVKopie (depth, design ordinate) as an ordinate list, cut at the foot
// zormcom::Lauf.zFuss.
zor::Ordinatenliste ErdwiderstandBisZumFuss();

// After the passes of a stage: a C force whose extra embedment (St.CKraftDt, the driving allowance of the
// C-force model) is longer than the embedment zFuss - zAush it is added to lies outside that model (the foot
// and a support just above it hold the wall as a force couple). The stage is then not verified:
// stufe.keinGleichgewicht names the support, the foot and the force, and St.AnzZeilen becomes 0. The same for
// a foot hinged in rock whose deepest support or rock pulls with more than all the loads (and springs) of the
// wall together (the support and the rock a force couple).
void ErsatzkraftPruefen(Statikstufe& stufe);

// After the passes of a stage whose last pass holds the foot with the force C (foot mode 4: fixed after Blum, or
// hinged with its C at a given or partially fixed foot), not bedded and not held at its foot only: the force C
// of the soil behind the foot only pushes (the shear at the foot is not negative), and a fixed foot after Blum
// has no moment (within what C gives over kBlumMomentHebel). A stage whose C row carries a moment, or whose C
// pulls, is not verified: stufe.keinGleichgewicht says so with the figure and what to change, and St.AnzZeilen
// becomes 0. Where the deepest support pulls beside a pulling C with more than all the loads of the wall
// together, the two are a force couple, and the reason says so (also under a given foot, whose pulling C alone
// is the report's finding at the foot). Nothing when stufe.keinGleichgewicht is set already or the search did
// not converge (its own notice).
inline constexpr float kBlumMomentHebel = 0.01f;
void BlumFussPruefen(Statikstufe& stufe);

// After the foot search of a stage: the deepest support in force at zStuetze (m; 0: none) and the foot zFuss
// (m) the search ended at. A support below that foot holds a wall that does not reach it (a support below a
// given foot is refused by the input check before the run); and a search that starts kFussAbstandSuche below a
// support at the end of the layers (kModellTiefe) finds no foot below it: the foot there, 1 cm under the support,
// is the model's end, not one the soil holds. Either way the stage has no result: stufe.keinGleichgewicht names
// the support's level, the foot's and the field of the stage page that holds the level, and St.AnzZeilen becomes
// 0. A support at the foot itself (within 1 mm) is the foot's. Nothing when stufe.keinGleichgewicht is set
// already.
inline constexpr float kFussAbstandSuche = 0.01f;
inline constexpr float kModellTiefe = 99.0f;
void AuflagerUnterFussPruefen(Statikstufe& stufe, float zStuetze, float zFuss);

// Passive diagram of the current trial foot zormcom::Lauf.zFuss into zormcom::Lauf.Eph (design ordinates,
// negative), its copy St.SigmaVKopie, St.EphKopie, the vertical component and the slip-plane angles.
void ErdwiderstandIteration(Statikstufe& stufe);

// Restores the stage before a pass: load case and stage values (stage a's), the limited loads, the
// earth-pressure sum and the layer table of the earth-pressure stage. Counts beyond the arrays throw
// zor::CalcAbort.
void StufenwerteLaden(const Statikstufe& stufe);

// The seepage gradients under the wall at the current foot (zFuss + St.DeltaT; zFuss alone for a soldier pile
// wall) into B.GefaelleErd (earth side, positive) and B.GefaelleLuft (excavation side, negative); both 0
// without flow under the wall (the water in front not lower, or the earth-side water at or below the foot).
void Sickergefaelle();

// The check against hydraulic heave (vertical flow around the wall foot) of the foot at z0 (m) and of that
// foot lowered by 0.2 k m, k = 0..n (at most kGrundbruchSchritte): per step and model of the residual head
// the safety Gd / S of the soil's own weight in front of the foot (the stress list `sohlSpannung` there,
// kN/m2, times P.gamGstb) against the seepage force (10 x residual head x P.gamH), until every model is safe
// (with partial factors Gd >= S, else a safety of 1.5 at least). The soil's weight is its buoyant weight as
// entered: the seepage force is the flow's whole share, and a weight lightened by the gradient would count it
// twice.
inline constexpr int kGrundbruchSchritte = 80;
struct Grundbruchtabelle {
    // Safety of model m (0: Baumgart-Davidenkoff, EAU 2004; 1: Schulze/Kastner; 2: head falling linearly) at
    // step k at index m * (kGrundbruchSchritte + 1) + k; 0 for a step not reached or without a seepage force.
    std::array<float, 3 * (kGrundbruchSchritte + 1)> Tab{};
    // The first step at which every model is safe; 0 also without flow under the wall; -1: none up to n.
    int16_t Schritte = 0;
    // At step 0: the soil's weight above the foot in front (kN/m2), the potential head and the water height
    // above the foot in front (m), the seepage force of the first model (kN/m2).
    float GBr = 0.0f, hF = 0.0f, hWu = 0.0f, Stroemungskraft = 0.0f;
};
Grundbruchtabelle HydraulischerGrundbruch(float z0, int16_t n, const zor::Ordinatenliste& sohlSpannung);

// Bedding of the wall foot.
void BettungsfedernLaden();
void BettungIterieren();
void ErdwiderstandsKurve();
void BettungBegrenzen(int16_t& reduziert);
// "ZORBETTU" and "ZOREwidVerw." + DateiEndung; the values of "ZORBETTU" as a reader gets them.
Bettungsdatei BettungSchreiben();

// The additional stresses of the stage as the wall carries them: the rows (P.ZusZ(i), werte[i]) for i = 1 ..
// P.AnzZusatzSpannung (at most 15), and, when the last row lies above the wall foot zormcom::Lauf.zFuss, its
// value on down to the foot (the pages end the table at 99, the foot: a table that ends higher keeps its last
// value). The beam's load, the resultants of the equilibrium tables and the normal force all integrate this
// one list. Empty without rows; werte holds the rows at their indices (at least the count + 1 elements).
zor::Ordinatenliste Zusatzspannungsbild(std::span<const float> werte);

// "Lastfall 1, Aushub 2": the stage of the run (P.LFNr, P.AushNr) as the notices of its statics name it.
std::string StufenStelle();

// The deepest support in force of the stage (P.ZAnker(1..AnzAnker), m; 0 without one).
float TiefsteStuetze();

// Foot level of a partial fixity p (%) between the free and the fixed foot level, in double:
// frei + (fest - frei) sqrt(p / 100).
float TeilEinspannungsTiefe(float frei, float fest, float p);

// Mean partial factor of the actions (kN/m resultants, factors; a zero factor counts its share as
// characteristic) and the BS-T factor on the anchor forces: gamMittel and g.
void MittlererTeilfaktor(float AE, float AQ, float Wh, float Zus, float gamE, float gamQ, float gamW,
                         float gamZ, float gamEBSP, float gamQBSP, float gamWBSP, float gamZBSP,
                         float& gamMittel, float& g);

} // namespace zormc
