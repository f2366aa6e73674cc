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

// The seepage of every stage of both forms settles (tests/run/seepage_run_test.cpp judges it by the settling
// criterion). That of stage 14 (excavation at 11.0 m) in the first two load cases swung between a foot at
// 16.48 m and one at 22.85 m, pass after pass, while the passive diagram of trial planes held up to 14 kN/m
// more than its resultants; it settles at 21.34 m.

inline constexpr int kGrossSchichten = 12, kGrossBoeschungen = 8, kGrossAuflager = 7, kGrossStufen = 15,
                     kGrossLastfaelle = 8;

// Reads `beispiel` (the anchored soldier pile wall of tests/data) into the project data and grows it as
// above. False when the file cannot be read. GradZuRad, the version text and the safety factors of the
// run are the caller's.
bool GrossesProjekt(const std::string& beispiel, bool grundwasser = false);

// The large project in ground water, grown from `beispiel` (the strutted diaphragm wall of tests/data).
bool GrossesProjektMitGrundwasser(const std::string& beispiel);

// The large project with every anchor's shortest and longest length set to `laenge` (m): at 3 m each anchor
// of every stage is too short for the deep slip plane, so that the run names the length each one needs
// (some four hundred findings).
bool GrossesProjektMitAnkerlaenge(const std::string& beispiel, float laenge);

} // namespace zortest
