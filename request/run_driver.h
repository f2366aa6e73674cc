#pragma once
// The calculation request of the main window ("Berechnung starten").
//
// cmdStart_Click prepares the calculation (calculation.h: LaufPlanen), stops where the input is not ready,
// saves the project, calculates the plan (Berechnen, its progress shown through the slot Fortschritt, where
// the user may stop it), copies the slip-circle input beside the project file and shows the result windows
// (no pictures after a run that ended at a stage not verified: they would stop at the stage before it; the
// report says why). Windows are reached through run_windows.h; the runs work in the current folder, which
// holds the working files of a run.
//
// The project: the preparation's changes that are the user's (empty layers cleared, support levels rebuilt,
// bored piles as soldier piles, the design switched off when the user keeps a profile of the other wall kind)
// stay in the project data and are saved with it; the wall loads moved off the support levels are only the
// runs'. Step 12 writes the working copy "WEXASAVE" of the first run's copy, the project file with the user's
// wall loads and the settings. After a request every project value in memory is the user's, with the last stage
// loaded, and the project file keeps what step 12 saved: the runs' working copy "WEXASAVE." stays in the
// working folder (it feeds the slip circle) and is not copied over it.
//
// Failures: a run that cannot go on, or that the user stopped, is abandoned (calculation.h): its report ends
// with why, and the report window shows it and copies it beside the project file as after every run, so that
// the copy there says how the last run of the project saved ended (never the verdict of an earlier run; where
// the working folder is full and the report cannot take its end, the window gets that end, the copy ends with
// it and the window shows the copy); no slip-circle input is copied and no pictures are shown. Pointer and
// buttons are restored, and the project data are those saved before the runs; the project file is not touched
// after that save. A failed save ends the request before any run.
#include <cstdint>
#include <string>

#include "request/calculation.h"

namespace zorrun {

// The handler of "Berechnung starten". While it runs (AnfrageLaeuft), a second call returns KeinLauf at once;
// when the pictures of the running request wait for the user, that call also ends the picture sequence, and
// the new request runs as soon as the running one has returned (never nested inside it).
Anfrageausgang cmdStart_Click();

// True while a request runs (its pictures waiting for the user included).
bool AnfrageLaeuft();
// True while a request calculates, up to the showing of its report and pictures; the main window refuses
// to close meanwhile (while the pictures wait, its close box ends the program).
bool AnfrageRechnet();

// The profile check of a plan whose profile does not fit the wall kind: the user is asked whether to read
// another profile. Yes: false (the profile list opens where the windows installed it). No: the design is
// switched off in the project and the plan, and the request goes on (true).
bool ProfilFrage(Vorbereitung& v);

// A project without load case: the beep and the message that it cannot be calculated.
void KeinLastfallMelden(int16_t anzLF);

// The result windows' sources beside the project file "name": the slip-circle input of the runs (".gl1",
// ".gl2") copied through a temporary file and a rename; a failure is told, the old file stays and the result
// is false.
bool GleitkreisEingabeNebenProjekt(const std::string& name);

// The outcome of a request whose runs ended with `ausgang`: KopieFehlt instead of Fertig when a copy beside
// the project file (`kopiert` false) could not be written.
Anfrageausgang MitKopien(Anfrageausgang ausgang, bool kopiert);

} // namespace zorrun
