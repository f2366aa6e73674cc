#pragma once
// The verification stage of a calculation run: one call per excavation stage of every load case
// (load cases outer, stages inner), after the statics has solved the stage.
//
// A call takes what the earlier stages handed on (stage a's values, the earth pressure's and the statics'
// results of the stage) and what it kept itself from the calls before (Nachweisstand: the anchor bookkeeping
// of the run and the deep slip plane of the plan's first run); it reads no file of the run. It prepares the
// stage's working values, appends the stage's report sections in their fixed order to the report "LPTZW"
// (file 6, opened for appending; it stays open for the run's next steps) and writes the plot records "A",
// "B", "C" to "zzzplot2" and "wexasave.gl2", and the records of what it keeps ("ZORGLF.", "DOVUDUvozud." +
// stage). It answers whether the run goes on (Unvollstaendig: it goes on, but the stage is not verified, and
// its findings say why): WandfussOberhalb when the required-embedment section finds the wall foot above the
// load zero point (after that section); NichtNachgewiesen, with the reason in the report and as a message
// naming load case and stage (its finding reads as that message), when the statics found no equilibrium for
// the stage (keinGleichgewicht, its reason, after section 1), or when the forces of the state-quantity table
// do not close with the load (after the table; its verdicts then read "nicht nachgewiesen"). The run
// (request/calculation.h) steps the stages and load cases and ends the run.
//
// What the stage does not verify goes to stand.Befunde (frame/findings.h), one finding per check that the
// report prints as not met, in the order of the report: the earth support (of the piles too), a negative
// earth-support force, a given foot that would need a force of its own, the horizontal equilibrium where it
// governs, the vertical equilibrium, a soldier pile wall's Summe H at its total embedment, hydraulic heave,
// the deep slip plane (and an anchor longer than its given length); an extra embedment (for Summe H or the C
// force) that is not determinable. The question the state-quantity table leaves to the user (a support force
// that is not positive: "Negative Auflagerkraft zulässig ?") is no finding: it goes to stand.Rueckfragen, one
// per support it asks about.
//
// A stage without a valid result (its foot search did not converge, its seepage did not settle within its
// passes, or the push-only springs of its beam did not settle within their solutions; the statics hands on no
// deflection from it, so that a stage that holds a support set after it has no valid result either) prints
// none of its beam's figures as a result: after the passive list, a notice that names the stage not verified
// and why stands in the place of its earth support, state quantities and support forces, bedding table,
// equilibrium, summary, required embedment, heave and deep slip plane. Its sections still compute what they
// hand on (the plot records, the deep slip plane of the plan's second run) but add nothing to the run's
// maxima, ask no question about its forces and do not end the run at its foot; its findings are only the
// reasons it has no result, marked ohneErgebnis, named first.
//
// Sections that other parts of the program provide are slots (Abschnitte()); each slot starts as the named
// function below, and tests may put stand-ins in their place.
//
// Errors: a passive list of more than 250 points abandons the calculation (zor::CalcAbort); file errors
// are thrown as they come. Nothing is trapped here.
#include <functional>
#include <string>

#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "frame/findings.h"
#include "statics/stage.h"
#include "verification/deep_slip_section.h"
#include "verification/state_check.h"
#include "verification/wall_values.h"

namespace zormd {

// Each section that reads the statics' values of the stage takes them (Wandwerte: the statics' solution as
// the verification settles it); those that settle them further (the extra embedment, the C force's vertical
// component) take them to change.
struct Nachweisabschnitte {
    std::function<void(const zormcom::Ankerlagendatei&)> GlfrLesen; // anchor data of the deep slip plane
    std::function<void(const Wandwerte&)> Erdwiderstand; // 1: earth resistance in front of the wall
    // The sections that print verdicts add a finding for each check they print as not met to the list they
    // are handed (what the run has not verified so far, Nachweisstand::Befunde).
    // 2: embedment iteration, earth-support safety (printed; the driver computes it with the state table first;
    // only for a stage with a valid result)
    std::function<void(const Wandwerte&, bool bilanzOffen, zor::Befunde&)> Einbindung;
    // The sections from 6 on but 9 are told whether the stage has a valid result (mitErgebnis): without one a
    // section computes what it hands on and prints nothing (neither does it add a finding).
    // 6: result diagrams, horizontal equilibrium
    std::function<void(Wandwerte&, zor::Befunde&, bool mitErgebnis)> Gleichgewicht;
    // 7: vertical equilibrium; sets the record of Summe V2(k) (Wandwerte::Nachweise) where it prints it
    std::function<void(Wandwerte&, zor::Befunde&, bool mitErgebnis)> VertikalGleichgewicht;
    // 8: depth grid, governing sections, summary (Summe V2(k) as its record); without a valid result it also
    // adds nothing to the design's values of the run
    std::function<void(Wandwerte&, bool mitErgebnis)> Bemessungsschnitte;
    // Inside 8, after the normal force of every grid point and before the minimum extra embedment:
    // the governing design sections over the grid (it decides itself on the partial-factor mode and
    // the wall type). The design stage installs it. It receives the degree of fixity the stage's foot
    // reached (w.EinspErg, %), and may read the grid of zormd::N (verification/state.h): KotenListe,
    // KotenM, KotenQ, KotenN at 1..AnzKoten (AnzKoten still counts the last point; the section drops it
    // afterwards), and the stage values zAush, BettungStufe, Wandtyp, MitNormalkraft, ProfilName of
    // zorm1::P. It must fill the governing longitudinal and shear records (MaxLaengs ..., MaxQuer ...)
    // that the design stage reads, and may set the influence widths of the project data. It must not
    // change the grid.
    std::function<void(float einspErg)> MassgebendeSchnitte;
    // 9: true when the wall foot lies above the load zero point; only for a stage with a valid result
    std::function<bool(const Wandwerte&, zor::Befunde&)> ErforderlicheEinbindung;
    // 10: hydraulic heave; sets the record of the wall foot's heave where it prints a figure
    std::function<void(Wandwerte&, zor::Befunde&, bool mitErgebnis)> HydraulischerGrundbruch;
    // 11: anchor maxima, deep slip plane, anchor lengths; the flag is false for a stage without a valid
    // result, whose forces and lengths the run's maxima must not take; sets the verdict of the slip body the
    // stage leaves where it prints the check
    std::function<void(const zormcom::Ankerlagendatei&, Nachweisstand&, Wandwerte&, bool mitErgebnis)>
        TiefeGleitfuge;
};

// Whether the run goes on after the verifications of a stage.
enum class Nachweisausgang {
    Weiter,
    WandfussOberhalb,  // the wall foot lies above the load zero point: the run ends here
    NichtNachgewiesen, // no equilibrium, or forces that do not close: the run ends here
    Unvollstaendig,    // the run goes on, but the stage is not verified: a check of the stage is not met, or the
                       // stage has no valid result; its findings say which (Nachweisstand::Befunde)
};

// The slots the driver calls.
Nachweisabschnitte& Abschnitte();
// Every slot back to its named function.
void AbschnitteStandard();

// The verifications of load case LFNr and stage AushNr, from stage a's hand-over, the earth pressure's and the
// statics' results of the stage (the passive list as the statics left it, the reason of a stage without
// equilibrium, the bedding table, the plot blocks) and what the calls before kept (stand, which the call
// updates).
Nachweisausgang Nachweise(const zormcom::Eingabewerte& eingabe, const zormb::Erddruckergebnis& erddruck,
                          const zormc::Statikergebnis& statik, Nachweisstand& stand);

// Preparation steps of a call (also used by tests): files closed, anchor forces and extremes cleared,
// report opened, load case and stage loaded, the statics' heave values of step 0 taken for plot record "C",
// Rhd computed. Returns the statics' values of the stage (statik.Wand) as the verification settles them: a C
// force below 0.5 kN/m is none (and so is its fixity), a bedded, rock-hinged or bedded cantilever foot has
// none; a fixity below 0.1 % is none, the stage's given fixity (P.Einsp) stands for the one reached; the
// extra embedment below 0.04 m is none, a soldier pile wall's is 0.2 t (times the fixity reached, in %) when
// it has a C force; and the passive list of the stage: the points the user gave, or the statics' list
// statik.Epp.
Wandwerte NachweiseVorbereiten(const zormcom::Eingabewerte& eingabe, const zormc::Statikergebnis& statik);

// ---- the slots' named functions (GlfrLesen: verification/anchor_files.h); those not built yet do nothing
void ErdwiderstandAbschnitt(const Wandwerte& w);
// prints what EinbindungBerechnen computed
void EinbindungAbschnitt(const Wandwerte& w, bool bilanzOffen, zor::Befunde& befunde);
// The stage without equilibrium: the statics' reason in the report and as a message; the run ends there. Its
// finding reads as the message (zor::Abbruchbefund).
zor::Befund KeinGleichgewichtMelden(const std::string& grund);
// What the check of the state (verification/state_check.h) reads of the stage in hand (its values loaded,
// NachweiseVorbereiten): the rows, actions and passive resistance of the statics' solution w, the head and
// the foot as the stage's mode holds them, the wall loads of the load case that act in it (gamQ with partial
// factors), whether a search chose the soil in front, and the most it gives (eta_p times the design value).
Zustandsdaten StufenZustand(const zormc::Wandloesung& w);
// The forces that go on from the stage to the maxima, the deep slip plane and the design: a support above a
// rock foot whose largest force over the states the wall can take (zormc::Wandloesung::Huelle) exceeds that
// of the state found by kHuelleMehr or more goes with the largest (N.AnkerAh of the project support within 5
// mm); the printed state and its checks keep the state found.
void HuelleUebernehmen(const zormc::Wandloesung& w);
// A stage whose state fails the check: the "***" lines that name load case, stage and what fails (the first
// three failures with their figures) in the report, the same as a message; returns its finding ("Zustand der
// Wand unzulässig", the first failure), marked as a stage without a valid result.
zor::Befund ZustandUnzulaessigMelden(const Zustandsurteil& u);
// A stage without a valid result: the notice that stands in the place of its results, with the reasons
// (its findings marked ohneErgebnis); bettungRaten: a foot search without bedding that did not converge, for
// which the notice advises the elastic bedding.
void OhneErgebnisMelden(const zor::Befunde& gruende, bool bettungRaten);
void GleichgewichtAbschnitt(Wandwerte& w, zor::Befunde& befunde, bool mitErgebnis);
void VertikalGleichgewichtAbschnitt(Wandwerte& w, zor::Befunde& befunde, bool mitErgebnis);
void BemessungsschnitteAbschnitt(Wandwerte& w, bool mitErgebnis);
void MassgebendeSchnitteAbschnitt(float einspErg);         // nothing until the design stage installs its own
bool ErforderlicheEinbindungAbschnitt(const Wandwerte& w, zor::Befunde& befunde); // false: the run goes on
// The heave values computed, then printed; what the section shows of step 0 goes to plot record "C".
void HydraulischerGrundbruchAbschnitt(Wandwerte& w, zor::Befunde& befunde, bool mitErgebnis);
void TiefeGleitfugeAbschnitt(const zormcom::Ankerlagendatei& lagen, Nachweisstand& stand, Wandwerte& w,
                             bool mitErgebnis);

} // namespace zormd
