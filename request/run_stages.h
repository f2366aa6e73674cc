#pragma once
// The stages of a calculation run as the run (calculation.h) calls them. Each stage is a slot that holds a
// call; the run calls the slots and never the stages directly, so tests drive the loop with stand-ins of their
// own.
//
// Contract of the slots (all run in the working folder, on the project data in place):
// - EingabeAuswerten (stage a): evaluates the input, writes the working copy "WEXASAVE.", the report "LPTZW"
//   and the hand-over files, and leaves LFNr = AushNr = 1. It refuses input it cannot calculate by throwing
//   zor::CalcAbort with the message for the user.
// - ErddruckBerechnen: the earth-pressure stage of load case LFNr and stage AushNr.
// - WandStatik(status): the statics of load case LFNr and stage AushNr. It sets status (frame/run_status.h) to
//     Weiter  ("D") the stage is solved: go on to the verifications,
//     Nochmal ("B") repeat earth pressure and statics of the same stage (the seepage iteration changed the
//             unit weights); the statics bounds its own repetitions, the run bounds them once more,
//     Stop    ("STOP") the beam system is singular: the statics has told the user, the run is abandoned.
// - Nachweise: the verifications of load case LFNr and stage AushNr; whether the run goes on after them
//   (zormd::Nachweisausgang).
// - LastfallAbschliessen: after the last stage of a load case whose last stage has supports: the anchor and
//   strut maxima of the load case.
// - LaufAbschliessen: after the last stage of the last load case (LFNr past the last, AushNr 1): the maxima
//   over all load cases, the hand-over files of the whole run ("wexasave.GL1", "ANKMAX.-12"), the slip circle
//   and its table, the design; the report closed.
// Any stage may throw zor::CalcAbort (message for the user) or a run-time error; the run is abandoned.
#include <functional>
#include <string>

#include "frame/run_status.h"
#include "verification/verification_stage.h"

namespace zorrun {

struct Laufstufen {
    std::function<void()> EingabeAuswerten;
    std::function<void()> ErddruckBerechnen;
    std::function<void(zor::Laufstatus& status)> WandStatik;
    std::function<zormd::Nachweisausgang()> Nachweise;
    std::function<void()> LastfallAbschliessen;
    std::function<void()> LaufAbschliessen;
};

// The stages the run calls.
Laufstufen& Stufen();

// Back to the program's stages: stage a, the earth-pressure stage, the statics (zormc::WandStatik), the
// verification stage (zormd::Nachweise, with the governing-section search of the design in its slot), the
// anchor maxima of a load case and the end of the run below.
void StufenStandard();

// The program's end of a run (the slot LaufAbschliessen).
void LaufAbschliessen();

// Stand-in of the statics for tests of the run: every stage is solved at once ("D").
void StatikPlatzhalter(zor::Laufstatus& status);

// Stand-in of the verifications: every stage goes on.
zormd::Nachweisausgang NachweisePlatzhalter();

// Stand-in of the end of a run: writes "wexasave.GL1" (the header line of the slip-circle input and a copy of
// "WEXASAVE").
void LaufAbschlussPlatzhalter();

} // namespace zorrun
