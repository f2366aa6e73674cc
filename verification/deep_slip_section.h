#pragma once
// Report section of the deep slip plane for the current load case and stage: the anchors of the
// check from the stage's supports, the length search (or, in the second run of the global safety
// concept, the results the first run kept of the stage), the anchor bookkeeping, and the report lines
// (head, one row per anchor, the overall block, the closing lines) to file 6. The results of a stage that
// computes them are also written to "DOVUDUvozud." + DateiEndung, as their record.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "earthpressure/check_figure.h"
#include "earthpressure/handover_a.h"
#include "frame/findings.h"
#include "verification/anchor_files.h"
#include "verification/check_records.h"
#include "verification/deep_slip_plane.h"
#include "verification/state.h"

namespace zormd {

// Preparation of the length search of the stage and the search itself (anchors of the check set), which
// leaves the stage as its report shows it, no anchor beyond the longest length given
// (LaengenSucheBisVorgabe); returns the trial lengths of the single check the search keeps for each anchor.
// With `beginn`, the state the search started from goes there.
Laengenstand TiefeGleitfuge(Suchbeginn* beginn = nullptr);

// Per anchor of the check (1..N.AnzAnkerGlf), the length its single check needs beyond the longest one.
using Laengenbedarfe = std::array<Laengenbedarf, kMaxAnkerGlf + 1>;

// One row of the single checks: the anchor's level and length, the sum of the anchor forces in its slip body
// and the possible force as the row prints them (0 where the check has none: no anchor force in the slip
// body, a slip line too steep), its verdict, and for a check not met at the longest length the search may
// take, the length it needs beyond it.
struct Gleitfugenzeile {
    float kote = 0.0f, laenge = 0.0f, summeAh = 0.0f, moeglAh = 0.0f;
    Gleitfugenurteil urteil;
    Laengenbedarf bedarf;
    // The longest length the user gave the anchor (lmax of its level; 0: none); where the search took the
    // anchor beyond it, the length the stage's checks need of it (LaengeGesamt) and, where one is found, that
    // length against the one given.
    float vorgabe = 0.0f;
    Laengenbedarf bedarfUeberVorgabe;
    std::optional<zorma::Nachweiszahl> ueberVorgabe;
};

// The overall block: the evaluation made last (the overall check, or the single check of the last anchor of
// the search), the anchors of its slip line, its sums and its verdict. Where it is a single check it is that
// row's.
struct Gleitfugengesamt {
    std::string anker; // the digits of its anchors, decreasing
    float summeAh = 0.0f, moeglAh = 0.0f;
    Gleitfugenurteil urteil;
    int zeile = 0; // 1..: the row whose single check it is; 0: an overall check
};

// What the computing step tells the report lines: whether the stage has a check (anchors with length
// ranges and AnkerLaengen 1; otherwise nothing is printed), whether its values came from the first run, and
// the records of the check that every line prints.
struct Gleitfugenwerte {
    bool Nachweis = false;
    bool AusCache = false;
    // The longest length the user gave each anchor of the check (lmax of its level; 0: none), in their order.
    std::vector<float> LaengeVorgabe;
    std::vector<Gleitfugenzeile> Zeilen;       // one per anchor of the check, from the top
    std::optional<Gleitfugengesamt> Gesamt;    // with more than one anchor
    bool GesamtNichtErfuellt = false;          // the overall rounds ran out without meeting the check
    float zGLF = 0.0f, xAW = 0.0f, zAW = 0.0f; // the closing lines
};

// The verdict of the evaluation whose slip body and force polygon the stage leaves (the one made last): the
// overall block's with more than one anchor, the row's with one; none where the stage prints no check.
std::optional<Gleitfugenurteil> GleitkoerperUrteil(const Gleitfugenwerte& w);

// The results of a stage's check as "DOVUDUvozud." + DateiEndung holds them (the values as its reader gets
// them): besides the values of the report the substitute anchor wall, the wedge reach and whether the overall
// rounds ended without meeting the check, so that the run taking them prints its "***" line too.
struct Gleitfugencache {
    // per anchor of the check: level, length, Summ.Ah, possible force, safety (888: no anchor force summed)
    std::vector<std::array<float, 5>> Anker;
    std::string PunktFolge;
    float EtaGlf = 0.0f;
    std::array<float, 11> Krafteck1{}; // the force polygon in the order of plot record "C"
    std::array<float, 9> Krafteck2{};
    float xAW = 0.0f, zAW = 0.0f, GlfMaxAushub = 0.0f;
    bool GesamtNichtErfuellt = false;
    // Per anchor of the check, the length its single check needs beyond the longest one (LaengeUeber), and
    // the length the checks need of an anchor the search took beyond the longest length given (LaengeGesamt).
    std::vector<Laengenbedarf> Bedarf{}, BedarfUeberVorgabe{};
};
// The results of the stages of a plan's first run, by DateiEndung; the second run of the plan takes them.
using Gleitfugenspeicher = std::map<std::string, Gleitfugencache>;

// What the verification stage keeps from one call to the next: the anchor bookkeeping of the run, the
// deep slip plane of the stages of the plan's first run (a plan's two runs share it), and what the run has
// not verified so far (each check that a stage or the end of the run prints as not met adds its finding
// where it prints its verdict, in the order of the report).
struct Nachweisstand {
    Ankerbuchdatei Ankerbuch;
    Gleitfugenspeicher Gleitfugen;
    zor::Befunde Befunde;
    // The questions the report of the run leaves to the user so far (no findings), in the order of the
    // report.
    zor::Rueckfragen Rueckfragen;
};

// The anchors of the check and the struts, the length search or the results of the first run, the anchor
// bookkeeping and the anchor combination of plot record "C"; prints nothing. A run that computes the check
// keeps the results of the stage in stand.Gleitfugen. A stage without a valid result (mitErgebnis false) still
// computes its own check (for the plot record and the second run), but adds nothing to the run's maxima:
// neither its anchor forces and lengths to the bookkeeping nor its reach to N.GlfMaxGesamt.
Gleitfugenwerte TiefeGleitfugeBerechnen(const zormcom::Ankerlagendatei& lagen, Nachweisstand& stand,
                                        bool mitErgebnis);

// The report lines from the records of the computing step (w); changes nothing but befunde, when given, which
// gains a finding for each anchor marked "UNZUL." (its safety or utilisation, a slip line too steep, a
// negative or no possible anchor force; where the search could take it no longer, with the length it needs or
// that no length up to 99 m suffices), for an overall check not met, and for an anchor whose length the
// search had to take beyond the longest the user gave (its "***" line names the length required). Each line
// that shows a check prints its record: the row, the overall block where it repeats that check, and the
// finding quote one figure (zorma::Nachweiszahl), with the band where a utilisation is met only within the
// band below 1,03 (partial factors), and a verdict where it is not met; a negative possible anchor force
// prints no safety.
void TiefeGleitfugeDrucken(const Gleitfugenwerte& w, zor::Befunde* befunde = nullptr);

// The whole section (slot 11): computed, then printed; a stage without a valid result (mitErgebnis false)
// prints nothing and adds no finding. Returns the records computed.
Gleitfugenwerte TiefeGleitfugeBericht(const zormcom::Ankerlagendatei& lagen, Nachweisstand& stand,
                                      bool mitErgebnis);

// The results of the stage's check as its state holds them (the anchors and the force polygon of n, the slip
// line's points, sums and reach of gf) with the lengths its single checks need beyond the longest (bedarf)
// and those its checks need of anchors the search took beyond the longest length given (ueber).
Gleitfugencache GlfCache(const Nachweiszustand& n, const Gleitfugenzustand& gf, const Laengenbedarfe& bedarf,
                         const Laengenbedarfe& ueber = {});
// c written to "DOVUDUvozud." + dateiEndung (replacing it) and returned as its reader gets it (an anchor
// without a summed force has the safety 888; a line, only where an anchor needs a length beyond its longest
// or was taken beyond the longest given, holds per anchor the length searched up to and the one found of its
// single check; a last line, only where an anchor was taken beyond the longest given, the same of the length
// its checks need); and taken back into the state of the check (all but the lengths needed, which are no
// state).
Gleitfugencache GlfCacheSchreiben(Gleitfugencache c, const std::string& dateiEndung);
void GlfCacheLesen(const Gleitfugencache& c);

} // namespace zormd
