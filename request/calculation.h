#pragma once
// The calculation of a project, below every window, in two calls:
//
//   LaufPlanen(projekt)                   the preparation: the project as the request leaves it for the user
//                                         and the plan of its runs; no window, no file, no save
//   Berechnen(plan, ordner, meldungen)    the runs of the plan in the working folder; the outcome as a value
//                                         (and, to a display given, where they stand; the user may stop them)
//
// The main window's "Berechnung starten" (run_driver.h) and the headless run (headless_run.h) both call them.
//
// The plan. The preparation works on a copy of the project: it moves every wall load that lies on a support
// level off it (LastenVerschieben), empties the unit weights of layers without weight, rebuilds the support
// levels from the stages (support_levels.h) and takes bored piles with spacing as soldier piles. What is the
// user's (all but the moved loads) comes back as Vorbereitung::projekt, what a run calculates as the run's copy
// of each run of the plan, with the factors of the run (zormcom::Vorgaben):
// - partial factors: one run (ErsterLauf 1, the anchor lengths by the deep slip plane switched on, Etap :=
//   gamRe, or gamRered where a reduction is in force, on the run's copy);
// - global safety: a first run with pure active pressure and no slip circle (ErsterLauf 1), then, when the
//   project has an at-rest share or the slip circle, a second run with them (ErsterLauf 0) that takes the anchor
//   lengths the first one kept; pure earth pressure at rest (Erddruckart 2) makes exactly one run, of the first
//   kind, with the project's own share and slip-circle switch.
//
// The runs. Berechnen works in the working folder given (the current folder while it runs) and tells the user
// through the message sink given (connected while it runs). It empties the slip-circle results "DIDUVU.ERG",
// deletes the result files of earlier runs (the slip-circle input "wexasave.GL1" and "ANKMAX.-12" included, so
// that a run that stops early leaves no stale copy), then makes the runs: each starts from its copy of the
// project and its factors; the second run follows only when the first ended with "ENDE" or at the wall-foot
// check, and takes what the first kept of its deep slip plane in memory (zormd::Gleitfugenspeicher, held by the
// calculation from the first run to the second). The project data in memory are the caller's again when it
// returns; what a run leaves for the report window and the pictures is in the run state of the folders (their
// state.h) and the factors of the last run stay in zormcom::Vorgaben.
//
// One run (Rechnen): stage a, then per load case (outer) and stage (inner) the earth pressure and the statics,
// repeated while the statics asks for it (the seepage iteration), and the verifications; after the last stage
// of a load case with supports the anchor maxima of the load case; after the last load case the end of the run:
// the maxima over all load cases, the hand-over files of the whole run, the slip circle, the design, the report
// closed. A stage without equilibrium, whose forces do not close, or whose wall foot lies above the load zero
// point ends the run there. Every stage is a call through the slots of run_stages.h.
//
// The verdict. Every check that the report of a run prints as not met is a finding (frame/findings.h), made
// by the stage that prints the verdict (the echo of stage a for a sloped bottom its soil does not hold, the
// verifications of a stage, the slip circle's table and the design at the end of the run) in the order of the
// report; a stage without a valid result is one too. A run that
// goes through to its end with a finding ends "nicht nachgewiesen" (Laufausgang::Unvollstaendig), and so does
// the calculation when its last run does: the box lists the findings with load case, stage, the check and its
// figure against the required one (boxZeilen lines, "… und N weitere" beyond them). A run without one ends as
// "Ende". A run that ends early names the stage where it ended among its findings, each without a valid
// result: in the words of the message that said why (zor::Abbruchbefund; the stand-ins' stages, which tell
// nothing: "kein Gleichgewicht" or "nicht nachgewiesen, Berechnung hier beendet"), or the wall foot above the
// load zero point. A calculation that ends early so with more findings than that stage's (those of the stages
// before it, or of an earlier run that ended at the wall-foot check), or at the wall-foot check, which no
// message tells, ends with a box that lists them all ("Die Berechnung endete vorzeitig und ist nicht
// nachgewiesen:"), as the closing section does. The questions the report leaves to the user ("Negative
// Auflagerkraft zulässig ?", "Standsicherheit der Sohlböschung ?") are no findings: a run that only asks
// stays verified. The box of a run not verified lists the questions of the last run below its findings; a
// calculation otherwise (verified, or ended early at a stage, whose message has been shown) that asks any
// tells them in a box of its own. Each
// question is a line where there are boxZeilen of them at most; more are counted and said to stand at the end
// of the report (report_verdict.h: RueckfragenKasten). An abandoned calculation tells none.
//
// The report's verdict. Once the runs have ended, the report of the last run (the one the windows show,
// print and copy) gains its closing section (report_verdict.h): the verdict of the whole request,
// "nachgewiesen" or "nicht nachgewiesen" with every finding, then the questions left to the user.
//
// Failures: a run that cannot go on (a stage refusing the input or failing, the statics answering "STOP", a
// bound reached) is abandoned: every file is closed, the user is told (the statics tells "STOP" itself) and no
// further run follows. Stage a refuses a value outside the ranges of frame/input_ranges.h before it writes
// anything. While a run calculates, no file takes a value that is no number (vb::ZahlenwerteWaechter): a stage
// that produces one abandons the run with a message naming load case, excavation stage, the stage and the line
// of the value.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/findings.h"
#include "frame/messages.h"
#include "frame/report_copy.h"
#include "frame/project_data.h"
#include "frame/run_status.h"
#include "verification/deep_slip_section.h"

namespace zorrun {

// Outcome of one run.
enum class Laufausgang {
    Ende,              // after the last stage of the last load case
    Unvollstaendig,    // after the last stage too, but a check is not met or a stage has no valid result (the
                       // run's findings say which)
    WandfussOberhalb,  // early: the wall foot lies above the load zero point
    NichtNachgewiesen, // early: a stage without equilibrium, or whose forces do not close
    Abgebrochen,       // abandoned (see above)
};

// Outcome of a request, and of the calculation (which never gives KeinLauf).
enum class Anfrageausgang {
    KeinLauf,          // ended before a run: support levels changed, another profile wanted, no load case,
                       // a load that cannot be moved off a support, the report window printing, a failed save
    Abgebrochen,       // a run was abandoned
    WandfussOberhalb,  // every run ended, one of them early at the wall-foot check
    NichtNachgewiesen, // a run ended early at a stage without equilibrium (no further run follows it)
    Unvollstaendig,    // every run ended after its last stage, the last with a check not met or a stage without a
                       // valid result (the user has been told which)
    KopieFehlt,        // every run ended after its last stage, but a copy beside the project file (the report's,
                       // the slip circle's input) could not be written: the user has been told
    Fertig,            // every run ended after its last stage
};

// Bounds of the loop: repetitions of the statics within one stage, and calls of the verifications per run
// (AnzLF x AnzAush).
inline constexpr int kMaxStatikWiederholungen = 100;

// One run of a plan: the project it starts from and its factors.
struct Laufauftrag {
    zorm1::ProjectData projekt;
    zormcom::Laufvorgaben vorgaben;
};

struct Laufplan {
    std::vector<Laufauftrag> laeufe; // one, or two with global safety (the second as told above)
};

// Why the preparation gives no plan to calculate.
enum class Planhindernis {
    Keins,
    LastAufAuflager,   // a wall load that cannot be moved off a support level (the user has been told)
    AuflagerGeaendert, // the support levels of the stages differ from the anchor table: the anchor page first
    KeinLastfall,      // the project has no load case
};

struct Vorbereitung {
    Planhindernis hindernis = Planhindernis::Keins;
    zorm1::ProjectData projekt; // the project as the request leaves it for the user (its wall loads unmoved)
    Laufplan plan;              // empty unless hindernis is Keins
    // The steel profile does not fit the wall kind of a design that is switched on (the request asks).
    bool profilPasstNicht = false;
};

// The preparation of a calculation (see above). Messages only where a load cannot be moved.
Vorbereitung LaufPlanen(zorm1::ProjectData projekt);

// The design switched off (BemessungEin 0) in the project and in every run of the plan.
void OhneBemessung(Vorbereitung& v);

// The lines of findings the box of a run not verified shows before it counts the rest.
inline constexpr std::size_t kBoxBefunde = 8;

// Where the runs of a calculation stand, for a display of their progress: the run of the plan (from 1) and
// how many the plan has, the load case and stage about to be calculated and the project's counts (a load case
// past the last: the end of the run, with the results of all load cases, the slip circle and the design), or
// the end of the runs, however they ended (the display closes).
struct Laufstand {
    std::size_t lauf = 0, laeufe = 0;
    int16_t lastfall = 0, lastfaelle = 0;
    int16_t aushub = 0, aushuebe = 0;
    bool ende = false;
};
// Told where the runs stand: before each stage of a run (not again for a stage its statics repeats), before
// the end of each run, and once at the end of the runs. True (before a stage or the end of a run): the user
// asks the runs to stop. A stopped run ends there: its report says so ("*** " and kVomAnwenderAbgebrochen
// with where, report_verdict.h) and the calculation is abandoned (Anfrageausgang::Abgebrochen) without a
// message box (the user asked for it); its closing section names the findings so far and the stop.
using Fortschrittsmeldung = std::function<bool(const Laufstand&)>;

// The runs of a plan in the working folder (empty: the current one), telling the user through the sink given;
// nachgeben, when given, is called before each run (the request's yield to the window system). befunde, when
// given, receives what the last run did not verify (frame/findings.h), for the pictures; fragen the questions
// its report leaves to the user. The box that ends the calculation names boxZeilen findings and boxZeilen
// questions at most (SIZE_MAX: every one). schluss, when given, receives the closing section where the
// report could not take it (its folder full: the outcome is then Abgebrochen, with why), for its copy beside
// the project (frame/report_copy.h), and nothing missing otherwise. fortschritt, when given, is told where the
// runs stand and may stop them (above).
Anfrageausgang Berechnen(const Laufplan& plan, const std::filesystem::path& ordner, zor::Meldungen& meldungen,
                         const std::function<void()>& nachgeben = {}, zor::Befunde* befunde = nullptr,
                         zor::Rueckfragen* fragen = nullptr, std::size_t boxZeilen = kBoxBefunde,
                         Anzeigen::Berichtsschluss* schluss = nullptr, const Fortschrittsmeldung& fortschritt = {});

// On the project data in place. Moves every wall load of every load case that lies less than 0.005 m from a
// support level of any stage (the eight support levels ZAnker of every stage, as the anchor page lists them)
// downward in steps of 0.005 m until it is 0.005 m or more away from all of them (differences in single
// precision). A load at a level where a step of 0.005 m no longer changes the single value is told to the user
// and the result is false.
bool LastenVerschieben();

// One run on the project data in place (zorm1::P, the factors in zormcom::Vorgaben). The project data are left
// as the run changed them: the caller puts the project back. befunde, when given, receives what the run did not
// verify (frame/findings.h), also when it ends early; fragen the questions its report leaves to the user.
// The deep slip plane of the stages of the plan's first run (gleitfugen) goes into the run and comes back with
// what the run kept of its own stages. anhalten, when given, is asked before each stage (load case and stage
// about to be calculated) and before the end of the run (load case past the last): true stops the run there
// (Laufausgang::Abgebrochen, its report ending with the stop, no message).
Laufausgang Rechnen(zormd::Gleitfugenspeicher& gleitfugen, zor::Befunde* befunde = nullptr,
                    zor::Rueckfragen* fragen = nullptr,
                    const std::function<bool(int16_t lastfall, int16_t aushub)>& anhalten = {});

} // namespace zorrun
