#pragma once
// Plot records "A", "B" and "C" of a load case and stage, appended to "zzzplot2" (graphics) and to
// "wexasave.gl2" (slip circle). Both files are item lists; the "wexasave.gl2" variant of a record is
// a prefix of the "zzzplot2" one: record "B" without the normal-force line behind each grid point,
// record "C" ends after the line of EppArt and AnzEph.
//
//   "A": the earth-pressure plot block of the stage ("zzzplote": AnzLF, LFNr, AnzAush, AushNr, n / per point
//        depth, sum, soil, limited loads), then LFNr, AushNr, n and the statics' passive diagram cut at the
//        foot (depth, value; its first 50 points).
//   "B": LFNr, AushNr, AnzKoten, DeltaT (0 when negative), foot = last grid point + DeltaT; per grid point z,
//        load, w / gamMittel, M, Q (and N in "zzzplot2").
//   "C": the deep slip plane (anchors, slip line, struts), water and additional stresses, the passive
//        list (points only with EppArt not 0), the stage's water pressure ("zzzplotw": n + 1 / per point
//        depth, value / the last depth and 0; nothing when the stage's statics wrote none), the wall results,
//        the load-diagram copy and the force polygon of the deep slip plane, its last line closed by the
//        run's partial factors on the earth pressure and on the resistance (gamEWirk, gamReWirk; 0 with
//        global safety) and the records of the stage's checks that the pictures print (Wandwerte::Nachweise,
//        StufennachweisPosten: the deep slip plane's slip body, heave at the wall foot, Summe V2(k)).
// The blocks of the earlier stages are copied unchanged from the lines they handed on, which are those of
// their files; a block its stage did not write adds no lines.
#include <string>

#include "earthpressure/handover_b.h"
#include "statics/stage.h"
#include "verification/wall_values.h"

namespace zormd {

// What the records take from the earlier stages of the pass: the earth pressure's plot block (record "A") and
// the statics' water pressure (record "C").
struct Plotbloecke {
    const zormb::Erddruckplot& Erddruck;
    const zormc::Wasserplot& Wasser;
};

// kind "A", "B" or "C" (any other writes nothing), appended to the file `datei` (opened and closed here); the
// statics' values of the stage from w: the passive diagram cut at the foot ("A"), the extra embedment ("B"),
// the foot, the passive list and the degree of fixity ("C").
void PlotSatzAnhaengen(const std::string& art, const std::string& datei, const Plotbloecke& bloecke,
                       const Wandwerte& w);

// The largest anchor length of the deep slip plane that the stage's record "C" holds, into N.AnkerLaengeMax
// (the run's largest anchor length, which the slip circle is handed). Only for a stage with a valid result.
void AnkerLaengeMaxFalten();

} // namespace zormd
