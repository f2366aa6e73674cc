#pragma once
// A large project for the tests of whole runs and for the benchmarks: the anchored soldier pile wall of
// the examples, read from its project file and then grown through the project data to the most a
// project holds in each direction that costs time: 12 soil layers, 8 earth-side slopes, 7 support
// levels, 15 excavation stages and 8 load cases; every stage has a sloped bottom and two bottom loads,
// so that the passive pressure is searched by trial slip planes in every pass. The values are plain
// and regular (no randomness), so the project is the same on every call.
// Its second form (GrossesProjektMitGrundwasser) stands in ground water: the strutted diaphragm wall of the
// examples grown alike, with the water 1.5 m below the head behind the wall (on a layer boundary) and
// lowered to 0.5 m below the bottom in front of it (2 m at least) in every stage, under seepage and with
// the heave check.
#include <algorithm>
#include <string>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"

namespace zortest {

// The stages of the project in ground water whose seepage does not settle, as the run names them: in the first
// two load cases the seepage of stage 14 (excavation at 11.0 m) swings between two states and never settles
// (tests/run/seepage_run_test.cpp finds them by the settling criterion). Every other stage of both forms
// settles. (What else the project in ground water does not verify: tests/support/kept_findings.h.)
inline constexpr const char* kGrossGrundwasserNichtNachgewiesen =
    "Lastfall 1, Aushub 14; Lastfall 2, Aushub 14";
// Stage 15 of those load cases holds the support at 10.8 m, set after stage 14: the deflection it holds the
// wall at is not determined, and the stage has no valid result either.
inline constexpr const char* kGrossGrundwasserDanach = "Lastfall 1, Aushub 15; Lastfall 2, Aushub 15";

inline constexpr int kGrossSchichten = 12, kGrossBoeschungen = 8, kGrossAuflager = 7, kGrossStufen = 15,
                     kGrossLastfaelle = 8;

// Reads `beispiel` (the anchored soldier pile wall of tests/data) into the project data and grows it as
// above. False when the file cannot be read. GradZuRad, the version text and the safety factors of the
// run are the caller's.
bool GrossesProjekt(const std::string& beispiel, bool grundwasser = false);

// The large project in ground water, grown from `beispiel` (the strutted diaphragm wall of tests/data).
bool GrossesProjektMitGrundwasser(const std::string& beispiel);

} // namespace zortest
