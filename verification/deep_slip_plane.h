#pragma once
// Deep slip plane: the slip body between the wall foot point (0, zGLF) and the grout-body centres of
// the anchors, the substitute anchor wall standing on the first point of the slip line, the force
// polygon after Kranz for the possible horizontal anchor force, and the search for the anchor
// lengths that reach the required safety.
//
// Coordinates: x (m) from the back of the wall (soldier-pile and sheet-pile walls: its axis) into the
// earth, z (m) downward from the wall head. Forces per metre of wall (kN/m), single precision.
// Anchors n = 1..N.AnzAnkerGlf (at most 8), point 9 is the wall point.
//
// The evaluation works on the project's layer table (zorm1::P), slope table (zorm1::P) and the
// earth-side loads of the load case (zormcom::Lauf); it changes them while it builds the earth
// pressure on the substitute anchor wall and restores them from the copy that
// GleitfugeKopieSichern saved (DatenZurueck). Results go to zormd::N (force-polygon values, EtaGlf,
// GlfMaxAushub, GlfMaxGesamt) and to zormd::GF below.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "verification/state.h"

namespace zormd {

// Positions of the strip list: two per earth-side load (8), two per slope (8), the sentinel, index 0.
inline constexpr int kMaxGlfX = 34;

// What the earth pressure on the substitute anchor wall gives an evaluation: the mean friction angles down to
// the wall's foot point and from there to the wall point (radians), the earth-pressure force on the wall with
// the depth of its resultant and the share of the limited loads in it. They depend on the foot point (xA,
// zA), the wall point's level zGLF and the saved copy of the tables alone.
struct Ersatzwand {
    float phiAW = 0.0f, phiMittel = 0.0f, eahAW = 0.0f, zEahAW = 0.0f, eahAWLast = 0.0f;
};
// By the bits of xA, zA and zGLF: the figures of every substitute anchor wall worked out over one saved copy.
using Ersatzwandspeicher = std::map<std::array<std::uint32_t, 3>, Ersatzwand>;

struct Gleitfugenzustand {
    // ---- anchors of the check (1..8; 9 = wall point)
    std::array<float, kMaxAnkerGlf + 2> AnkerLaengeTest{};        // trial length (m)
    std::array<float, kMaxAnkerGlf + 2> GlfAnkerNeigung{};        // inclination (radians, downward positive)
    std::array<float, kMaxAnkerGlf + 2> GlfPunktX{}, GlfPunktZ{}; // grout-body centres, 9: wall point
    std::array<float, kMaxAnkerGlf + 2> AnkerLmin{}, AnkerLmax{};
    std::array<float, kMaxAnkerGlf + 2> GlfSummeAh{}, GlfWertAnker{}, GlfEtaAnker{}, GlfPhiAnker{};
    std::array<float, kMaxAnkerGlf + 3> GlfAnkerFlag{};

    // ---- prepared for every evaluation
    float GlfXWand = 0.0f;                       // air-side face of the wall to x = 0 (m)
    std::array<float, kMaxGlfX + 1> GlfXListe{}; // strip ends, sorted; GlfAnzX holds the sentinel 999
    std::array<float, kMaxGlfX + 1> GlfLastStaendig{}, GlfLastVeraenderlich{}; // kN/m2 on strip k
    int16_t GlfAnzX = 0;
    std::array<float, 101> GlfGamma{};                    // unit weights for the weight of the slip body
    std::string GlfPunktFolgeStart = "91", GlfPunktFolge; // point chain, read from the right
    float GlfSchritt = 1.0f;                              // length step (m)

    // ---- results of the last evaluation besides those in N
    float xAW = 0.0f, zAW = 0.0f; // the grout-body centre farthest from the wall
    float GlfPhiMittel = 0.0f;    // mean friction angle between the first chain point and zGLF (radians)
    float GlfMomentAnker = 0.0f, GlfXBezug = 0.0f, GlfZBezug = 0.0f, GlfEahAWLast = 0.0f;
    int16_t GlfRunden = 0;               // overall rounds of the last length search
    // The lengths the last search (LaengenSucheBisVorgabe) reached, before those beyond the longest length
    // given were taken back to it.
    std::array<float, kMaxAnkerGlf + 2> AnkerLaengeGesucht{};
    bool GlfGesamtNichtErfuellt = false; // the overall rounds ran out without reaching the safety

    // ---- saved copy of the layer, slope and load tables
    int16_t GlfAnzErdKopie = 0, GlfAnzBoeschKopie = 0, GlfAnzLastKopie = 0;
    std::vector<float> KKote, KDicke;
    std::vector<float> KBX1, KBX2, KBZ1, KBZ2, KBGamma;
    std::vector<float> KXA, KXE, KPv, KPh, KZ;
    // and whole, every other list of the layers that a new layer boundary of an evaluation shifts (friction,
    // coefficients, their shares, the unit weights of the excavation side, ...), so that every evaluation
    // starts from the same layers whatever the evaluations before it
    std::vector<std::vector<float>> KSchichtlisten;
    // The substitute anchor walls worked out over this copy (made anew with it; shared by the copies of the
    // state that the searches keep and put back, so that a search run again takes what one before it worked
    // out). An evaluation works out a wall only once: the earth pressure on it is most of its work. None: no
    // wall is kept.
    std::shared_ptr<Ersatzwandspeicher> Ersatzwaende;
};

extern Gleitfugenzustand GF;

// Back to the state at program start.
void GleitfugeZuruecksetzen();

// Saves the current layer, slope and load tables as the copy DatenZurueck restores (of the layers every list a
// new layer boundary shifts).
void GleitfugeKopieSichern();

// Restores the layer, slope and load tables from the saved copy (SchichtKote(AnzErd + 1) := 99).
void DatenZurueck();

// Adds every anchor with xL - 0.001 <= x < xR, a positive force and a centre no more than 0.01 m
// below the line z = m x + c to the anchor sums of the slip body.
void AnkerImGleitkoerper(float xL, float xR, float m, float c);

// One evaluation of the slip line in GF.GlfPunktFolgeStart for the trial lengths AnkerLaengeTest.
// A zero weight, vertical force or reaction denominator gives the safety 0 and the reference point,
// never a NaN.
//
// The possible anchor force is H / (1 + (SumAv / SumAh) T / V), H = GlfEahWand - GlfEahAW + GlfSumCh + T (T
// the friction of the slip line, V the vertical forces). With a positive denominator a negative force means a
// negative H: the earth pressure on the substitute anchor wall and the weight on the slip line push the slip
// body toward the wall more than the wall's earth pressure, the cohesion and the friction hold it, so that it
// slides without any anchor force (GlfAhMoegl < 0 as computed, EtaGlf < 0). A denominator of 0 or less
// (an inclination of the anchors that lifts the slip body off its slip line more than it pulls) leaves the
// polygon without a limit force: GlfAhMoegl = GlfAvMoegl = 0 and EtaGlf = 0, as for a vertical force of 0 or
// a possible vertical anchor force beyond the weight less the cohesion (EtaGlf = 0 with the force as
// computed).
void ErsatzankerwandDruck();

// The trial lengths of every anchor (1..N.AnzAnkerGlf) at an evaluation.
using Ankerlaengen = std::array<float, kMaxAnkerGlf + 2>;
// Per anchor n (1..N.AnzAnkerGlf), the trial lengths of the evaluation whose result the search keeps for n.
using Laengenstand = std::array<Ankerlaengen, kMaxAnkerGlf + 1>;

// Length search of the current stage (single checks deepest first, then the overall slip line).
// Expects GF.GlfXWand, the strip list, GlfGamma, the saved copy, N.zGLF, N.GlfEahWand,
// N.GlfEavWand, N.GlfZEahWand and the anchors (AnkerLaenge as start, AnkerLmin, AnkerLmax) set;
// etaGl is the required safety. The overall rounds stop after kMaxGlfRunden: GlfGesamtNichtErfuellt.
// Returns, per anchor, the trial lengths of the single check whose result it keeps for that anchor
// (GlfSummeAh, GlfWertAnker, GlfEtaAnker), so that the check can be evaluated again with another length.
inline constexpr int kMaxGlfRunden = 50;
Laengenstand LaengenSuche(float etaGl);

// The length search, and the stage as its report shows it: no anchor beyond the longest length given it
// (GF.AnkerLmax as the search starts; the overall rounds may take the last anchor beyond it). Where the
// search took one beyond, every such length is taken back to the longest given, in the lengths found
// (N.AnkerLaenge) and in the trial lengths each single check was kept with, and the checks are evaluated
// again there: each single check with its trial lengths so taken back, the deepest one last, then the overall
// check of the slip line picked at the lengths found (none where no upper anchor stays on it), the evaluation
// made last. The reach of the wedge in the run (N.GlfMaxGesamt) then takes that of these evaluations, not
// that of the lengths beyond. GF.AnkerLaengeGesucht keeps the lengths the search reached. Returns the trial
// lengths per anchor, so taken back.
Laengenstand LaengenSucheBisVorgabe(float etaGl);

// How far a single check not met at the longest length the search could take it to is followed beyond it: the
// lengths after it up to `bis`; `laenge` is the least whole centimetre beyond it at which the check is met
// (0: none), so that the length as it is printed meets the check and one centimetre less does not. Nothing
// sought: both 0.
inline constexpr float kLaengeBis = 99.0f;
struct Laengenbedarf {
    float bis = 0.0f;
    float laenge = 0.0f;
    bool Gesucht() const { return bis > 0.0f; }
    bool operator==(const Laengenbedarf&) const = default;
};
// Whether a single check is met, from what its evaluation left: the anchor force summed in the slip body, the
// possible anchor force and the safety (N.GlfSumAh, N.GlfAhMoegl, N.EtaGlf).
using Einzelurteil = std::function<bool(float summeAh, float moeglAh, float eta)>;

// The single check of anchor k (1..N.AnzAnkerGlf), the other anchors at `laengen` as the search had them,
// evaluated at laengen[k] + 0.1 m, + 0.2 m, ... up to max(kLaengeBis, laengen[k]) until `erfuellt` says it is
// met (each length laengen[k] plus a whole number of tenths, not summed step by step), then at the whole
// centimetres above the last tenth not met, up to the first that meets it: that length (a whole number of
// centimetres, whatever laengen[k] is) is the least that meets the check, rounded up to the centimetre. A
// tenth that meets the check where no centimetre beside it does lets the tenths go on from it. Expects the
// state the search left (the saved copy of the tables, the strips, the wall's earth pressure); leaves N and
// GF as they were.
Laengenbedarf LaengeUeber(int k, const Ankerlaengen& laengen, const Einzelurteil& erfuellt);

// Where the search took anchor k (1..N.AnzAnkerGlf) beyond the longest length the user gave it (`vorgabe`),
// the length the stage's checks need of it, the other anchors at `laengen` (the lengths the search found):
// its own single check, every other single check that is met at `laengen`, and the overall check of the slip
// line the search picks at those lengths (none where no anchor above the last one stays on it), each by its
// verdict (`einzel`, `gesamt`). `laenge` is `vorgabe` when they are met there; else the least whole
// centimetre above it at which they are met, found as LaengeUeber finds it (tenths from `vorgabe`, then
// centimetres), up to `bis` = max(kLaengeBis, laengen[k]); 0 when none is. The overall rounds step 0.1 m at a
// time, so the length they reach meets the checks but need not be the least. Expects the state the search
// left; leaves N and GF as they were.
Laengenbedarf LaengeGesamt(int k, const Ankerlaengen& laengen, float vorgabe, const Einzelurteil& einzel,
                           const Einzelurteil& gesamt);

// The state the length search of the stage starts from (N and GF as LaengenSuche finds them: the anchors with
// their start lengths and ranges, the prepared strips, the saved copy of the tables), and its required safety.
struct Suchbeginn {
    Nachweiszustand n;
    Gleitfugenzustand gf;
    float etaGl = 0.0f;
};
// Whether what the search left (N, GF) with a length entered meets what that length is sought for.
using Suchurteil = std::function<bool(float laenge)>;

// The whole search of the stage once more from `beginn`, anchor k's length entered as `laenge`: a length the
// user fixed (its shortest and longest length equal) becomes that length, else `laenge` is its longest (and
// its shortest where that was longer); the search starts the anchor from the length it started from before
// (an earlier stage's), within its new shortest and longest length. Returns `erfuellt` of the stage as the
// search shows it (LaengenSucheBisVorgabe); leaves N and GF as they were.
bool MitLaengeErfuellt(int k, float laenge, const Suchbeginn& beginn, const Suchurteil& erfuellt);

// The length anchor k needs, confirmed by the search itself: `vorschlag` is the length a scan with the other
// anchors held at the lengths the stage shows found (LaengeUeber, LaengeGesamt; from `ab`, a length that does
// not meet what is sought), `erfuellt` judges the stage as the search with a length entered shows it
// (MitLaengeErfuellt) by the same verdicts. A proposal of none stays none.
//  - Where the user fixed every anchor's length (AlleLaengenFest), the search with a length entered shows
//  every
//    other anchor at its fixed length and anchor k at the length entered (LaengenSucheBisVorgabe takes any
//    length the overall rounds went beyond back to the one given), so that its checks are the scan's: the
//    proposal is the answer, and no search runs.
//  - Otherwise the other anchors' lengths may follow the length entered (a search of their own, overall
//  rounds
//    that lengthen them within their ranges), and the proposal is tried: met with it entered and not one
//    centimetre less, it stands (two searches). Met one centimetre less too, the least is sought from `ab` as
//    LaengeUeber seeks it (tenths from `ab`, then the centimetres above the last tenth not met), at most the
//    proposal. Not met with it entered, a whole metre at a time upward from it until a length meets, then the
//    tenths and centimetres above the last metre not met, up to vorschlag.bis: 0 when none meets.
// The check need not be monotone in the length (another anchor's centre that enters the slip body adds its
// force): the scans step in tenths (the metres only above a proposal that fails) and take the least
// centimetre within the first tenth that meets; a shorter stretch of lengths that meet between two tenths
// (two metres) that do not is not seen. The length returned meets what is sought, one centimetre less does
// not.
Laengenbedarf LaengeBestaetigt(int k, const Laengenbedarf& vorschlag, float ab, const Suchbeginn& beginn,
                               const Suchurteil& erfuellt);

// Whether the user fixed every anchor's length: its shortest and longest length equal, and the search
// starting there.
bool AlleLaengenFest(const Suchbeginn& beginn);

} // namespace zormd
