#pragma once
// Report section of the deep slip plane for the current load case and stage: the anchors of the
// check from the stage's supports, the length search (or, in the second run of the global safety
// concept, the results the first run kept of the stage), the anchor bookkeeping, and the report lines
// (head, one row per anchor, the overall block, the closing lines) to file 6. The results of a stage that
// computes them are also written to "DOVUDUvozud." + DateiEndung, as their record.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "earthpressure/handover_a.h"
#include "frame/findings.h"
#include "verification/anchor_files.h"
#include "verification/deep_slip_plane.h"
#include "verification/state.h"

namespace zormd {

// Preparation of the length search of the stage and the search itself (anchors of the check set).
void TiefeGleitfuge();

// What the computing step tells the report lines: whether the stage has a check (anchors with length
// ranges and AnkerLaengen 1; otherwise nothing is printed), and whether its values came from the first run.
struct Gleitfugenwerte {
    bool Nachweis = false;
    bool AusCache = false;
    // The longest length the user gave each anchor of the check (lmax of its level; 0: none), in their order.
    std::vector<float> LaengeVorgabe;
};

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

// The report lines from the values the computing step left (N, the search's state); changes nothing but
// befunde, when given, which gains a finding for each anchor marked "UNZUL." (its safety or utilisation, or a
// slip line too steep), for an overall check the longest anchors do not meet, and for an anchor whose length
// the search had to take beyond the longest the user gave (its "***" line names the length required). Each
// row prints its figure as its finding quotes it (zorma::Nachweiszahl); a utilisation met only within the
// band up to 1.03 (partial factors) says so beneath its row.
void TiefeGleitfugeDrucken(const Gleitfugenwerte& w, zor::Befunde* befunde = nullptr);

// The whole section (slot 11): computed, then printed; a stage without a valid result (mitErgebnis false)
// prints nothing and adds no finding.
void TiefeGleitfugeBericht(const zormcom::Ankerlagendatei& lagen, Nachweisstand& stand, bool mitErgebnis);

// The results of the stage's check as its state holds them (the anchors and the force polygon of n, the slip
// line's points, sums and reach of gf).
Gleitfugencache GlfCache(const Nachweiszustand& n, const Gleitfugenzustand& gf);
// c written to "DOVUDUvozud." + dateiEndung (replacing it) and returned as its reader gets it (an anchor
// without a summed force has the safety 888); and taken back into the state of the check.
Gleitfugencache GlfCacheSchreiben(Gleitfugencache c, const std::string& dateiEndung);
void GlfCacheLesen(const Gleitfugencache& c);

} // namespace zormd
