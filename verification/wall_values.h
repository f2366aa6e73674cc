#pragma once
// The statics' values of a stage as the verification works with them: the solution of the wall the statics
// handed on (zormc::Wandloesung: its rows, the foot, the C force, the extra embedment, the degree of fixity,
// the foot search's convergence and the passive diagram cut at the foot), its C force, extra embedment and
// fixity as the verification settles them, and what the verification adds of its own. The verification stage
// makes one per stage from the statics' result (NachweiseVorbereiten) and hands it to every section that
// reads them.
#include <optional>

#include "earthpressure/check_figure.h"
#include "earthpressure/diagrams.h"
#include "statics/stage.h"
#include "verification/check_records.h"

namespace zormd {

struct Wandwerte : zormc::Wandloesung {
    Wandwerte() = default;
    explicit Wandwerte(const zormc::Wandloesung& w) : zormc::Wandloesung(w) {}
    // The passive list of the stage (depth m, design ordinate kN/m2, negative): the points the user gave, or
    // the statics' list of the stage ("ZOREPP.").
    zor::Ordinatenliste Eph;
    // The vertical component of the C force (kN/m), as the vertical equilibrium forms it.
    float CKraftV = 0.0f;
    // The horizontal sum Summe H1 before the tolerance of 0.5 kN/m sets it to 0 (kN/m): where it was below 0, a
    // shortfall the tolerance accepts.
    float SummeH1Roh = 0.0f;
    // A soldier pile wall hinged in rock: the cut-off pressure below the excavation level that the rock
    // carries (kN/m), the part the soil in front cannot (FelsAbgeschnDruck); 0 on every other wall and foot.
    float FelsAbgeschnitten = 0.0f;
    // The record of the earth support's check (EinbindungBerechnen, ErdauflagerNachweis): eta' in the global
    // concept, Ed / Rd with partial factors; none where it has no figure (no resistance, a foot hinged in
    // rock). Every line that prints the figure prints it from here: the safety block and the degree of
    // mobilisation.
    std::optional<zorma::Nachweiszahl> Erdauflager;
    // The records of the checks that lines after their sections and the pictures repeat: Summe V2(k) (the
    // vertical equilibrium), the heave at the wall foot and the deep slip plane's slip body, each set by its
    // section where the stage prints it. The summary and plot record "C" print them from here.
    Stufennachweise Nachweise;
};

} // namespace zormd
