#pragma once
// The stages of a calculation run as the run (calculation.h) calls them. Each stage is a slot that holds a
// call; the run calls the slots and never the stages directly, so tests drive the loop with stand-ins of
// their own. The run holds what the stages hand to one another (Stufenwerte) and gives it to each slot: a
// stage takes its input from there and leaves its result there; no stage reads a file of the run to receive a
// value.
//
// Contract of the slots (all run in the working folder, on the project data in place):
// - EingabeAuswerten (stage a): evaluates the input, writes the working copy "WEXASAVE.", the report "LPTZW"
//   and the hand-over files, leaves its hand-over and the seepage state before the first pass in the values,
//   and leaves LFNr = AushNr = 1. It refuses input it cannot calculate by throwing zor::CalcAbort with the
//   message for the user.
// - ErddruckBerechnen: the earth-pressure stage of load case LFNr and stage AushNr; its result into the
//   values.
// - WandStatik(status): the statics of load case LFNr and stage AushNr, on the deflections its supports keep
//   from the stage before (senkungen); its result, and the seepage state it leaves, into the values. It sets
//   status (frame/run_status.h) to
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
//   and its table, the design; the report closed. The checks of the slip circle and of the design that the
//   report prints as not met join the run's findings (werte.nachweis.Befunde).
// Any stage may throw zor::CalcAbort (message for the user) or a run-time error; the run is abandoned.
#include <functional>
#include <string>

#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "frame/run_status.h"
#include "statics/stage.h"
#include "verification/verification_stage.h"

namespace zorrun {

// What the stages of a run hand to one another, held by the run for the stage in hand.
struct Stufenwerte {
    zormcom::Eingabewerte eingabe;   // stage a's hand-over
    zormcom::Sickerzustand sicker;   // the seepage state the last pass left (stage a's before the first)
    zormb::Erddruckergebnis erddruck; // the earth-pressure stage's result of the pass
    zormc::Statikergebnis statik;    // the statics' result of the stage
    // What the supports of the stage in hand keep from the stage before: the run takes it from the statics'
    // result of that stage when it goes on to the next stage, and empties it when a load case begins (each
    // load case starts from the undeformed wall).
    zormc::Auflagersenkungen senkungen;
    // What the verifications keep from one stage to the next (the anchor bookkeeping of the run), and the deep
    // slip plane of the stages of the plan's first run, which a second run takes.
    zormd::Nachweisstand nachweis;
};

struct Laufstufen {
    std::function<void(Stufenwerte& werte)> EingabeAuswerten;
    std::function<void(Stufenwerte& werte)> ErddruckBerechnen;
    std::function<void(Stufenwerte& werte, zor::Laufstatus& status)> WandStatik;
    std::function<zormd::Nachweisausgang(Stufenwerte& werte)> Nachweise;
    std::function<void(Stufenwerte& werte)> LastfallAbschliessen;
    std::function<void(Stufenwerte& werte)> LaufAbschliessen;
};

// The stages the run calls.
Laufstufen& Stufen();

// Back to the program's stages: stage a, the earth-pressure stage, the statics (zormc::WandStatik), the
// verification stage (zormd::Nachweise, with the governing-section search of the design in its slot), the
// anchor maxima of a load case and the end of the run below.
void StufenStandard();

// The program's end of a run (the slot LaufAbschliessen).
void LaufAbschliessen(Stufenwerte& werte);

// Stand-in of the statics for tests of the run: every stage is solved at once ("D").
void StatikPlatzhalter(Stufenwerte& werte, zor::Laufstatus& status);

// Stand-in of the verifications: every stage goes on.
zormd::Nachweisausgang NachweisePlatzhalter(Stufenwerte& werte);

// Stand-in of the end of a run: writes "wexasave.GL1" (the header line of the slip-circle input and a copy of
// "WEXASAVE").
void LaufAbschlussPlatzhalter(Stufenwerte& werte);

} // namespace zorrun
