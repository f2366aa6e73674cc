#pragma once
// Report section of the approximate check against hydraulic heave for vertical seepage around the
// wall foot: the heads and weights at the wall foot, the safeties (global concept) or utilisations
// (partial factors) of three models of the residual head, and the table for a deeper wall foot.
//
// Two steps: HydraulischerGrundbruchBerechnen checks the wall foot as the stage ends it (zormc::
// HydraulischerGrundbruch: its total embedment, the extra embedment included, lowered in steps of 0.2 m
// until every model is safe, at most 50) and returns the values the report shows, changing nothing; where no
// water rises in front of the foot (the water in front below it, or standing as high as behind or higher)
// there is nothing to check, and the values say why. HydraulischerGrundbruchDrucken prints those values and
// nothing else. Printing the same values twice gives the same lines.
#include <array>
#include <cstdint>
#include <optional>

#include "earthpressure/check_figure.h"
#include "frame/findings.h"
#include "statics/stage.h"
#include "verification/check_records.h"

namespace zormd {

using zormc::kGrundbruchSchritte; // last step of the table (0.2 m each)

// The values of the heave section of one stage.
struct Grundbruchwerte {
    bool Teilsicherheiten = false; // partial factors: Wert holds utilisations, else safeties eta
    float zFussNachweis = 0.0f; // the wall foot the check takes: zFuss + DeltaT, a soldier pile wall's zFuss
    float ZWasserLuft = 0.0f, ZWasserErd = 0.0f; // the water levels in front and behind (m)
    // The excavation-side water lies below the wall foot the check takes (zFussNachweis < ZWasserLuft): there
    // is no upward flow; only the head of the section is printed, and Wert and the heads stay 0.
    bool WasserUnterFuss = false;
    // Otherwise the water in front stands as high as behind or higher (ZWasserLuft not below ZWasserErd: the
    // flow, if any, goes down in front of the wall): no upward flow either. The section says why,
    // with the levels, and prints no figure; there is no heave, and so no finding. Wert and the heads stay 0.
    // (With the water in front lower and above the foot, the water behind stands above the foot too: the
    // flow rises in front, and the wall foot is checked.)
    bool WasserLuftNichtTiefer = false;
    // Otherwise the potential head above the wall foot does not stand above the water in front (hr = hF - hWu
    // <= 0: the water in front stands at the foot, or the foot at the excavation level): no water rises
    // through the soil in front, there is no seepage force (the statics forms its figures from a least head
    // of 0.01 m, which is no flow), and so no heave. The section prints the heads, says so and prints no
    // figure; Wert stays 0.
    bool OhneStroemungskraft = false;
    int16_t kzStroem = 0;         // seepage pressure on the weights considered (1)
    float GefaelleLuft = 0.0f;    // gradient applied to the excavation-side unit weights
    float gamGstb = 0.0f;         // partial factor of stabilising permanent actions
    float gamH = 0.0f;            // partial factor of the seepage force
    int16_t Schritte = 0;         // n: steps of the deeper-foot table, 0..80 (0: step 0 only)
    bool KeinSichererSchritt = false; // no foot up to 50 steps deeper is safe (Schritte is 0 then)
    // The stage is checked (its excavation-side water stands higher than the earth-side water) and the wall
    // foot itself (step 0) is not safe in one of the models (the criterion of the table's steps): the check
    // is not met.
    bool NichtErfuellt = false;
    float hF = 0.0f;              // potential head above the wall foot, excavation side (m)
    float hWu = 0.0f;             // water height above the wall foot, excavation side (m)
    float hr = 0.0f;              // residual head hF - hWu (m)
    float GBr = 0.0f;             // weight of the soil above the wall foot, excavation side (kN/m2)
    float Stroemungskraft = 0.0f; // residual head x 10 (kN/m2)
    // Wert[m - 1][k], k = 0..Schritte: safety eta of model m with the foot lowered by 0.2 k m, or its
    // utilisation 1 / eta with partial factors; 0 where the statics found none (with partial factors:
    // not determinable, never an infinite utilisation).
    std::array<std::array<float, kGrundbruchSchritte + 1>, 3> Wert{};

    // No water flows upward around the wall foot (one of the three cases above): no heave, no figure.
    bool OhneStroemungNachOben() const {
        return WasserUnterFuss || WasserLuftNichtTiefer || OhneStroemungskraft;
    }
};

// The record of model m (1..3) at step k (0..Schritte) of w: a safety of at least 1.50, or a utilisation of
// at most 1.00 with partial factors. Every line that prints the value prints its record (a failing 1.4985
// reads 1,49, never 1,50), and so does the finding.
zorma::Nachweiszahl GrundbruchZahl(const Grundbruchwerte& w, int m, int k = 0);

// The record of model m at the wall foot as its line prints it; none where it prints "n.b." (a value of 0
// with partial factors, where the statics found none).
std::optional<zorma::Nachweiszahl> GrundbruchModellZahl(const Grundbruchwerte& w, int m, int k = 0);

// The records of the wall foot's three models and the verdict of the check, as the section prints them; none
// where the section prints no figure (no upward flow).
std::optional<Grundbruchurteil> GrundbruchUrteil(const Grundbruchwerte& w);

// The decimals of a figure the ratio of model 1 is formed from (hr, GBr, WStr): 2, or for a figure below 0.1
// those that show two of its digits (0.0004 reads 0,00040), at most 6.
int16_t Ziffernstellen(float v);

// The column steps of the deeper-foot table for n steps: 1..n when n <= 8, else n c / 8 for
// c = 1..8, halves to the even integer.
int16_t HeaveSchritt(int16_t n, int c);

// The values of the section for the wall of the stage (wand: its foot, its extra embedment and the stress
// list of the soil in front, SohlSpannung) and the project's flags; changes nothing.
Grundbruchwerte HydraulischerGrundbruchBerechnen(const zormc::Wandloesung& wand);

// The same from a table `t` of the check of that wall's foot (the step of HydraulischerGrundbruchBerechnen
// after the check): with partial factors its safeties become utilisations. Without upward flow (the flags of
// Grundbruchwerte) t is not read.
Grundbruchwerte GrundbruchwerteAus(const zormc::Grundbruchtabelle& t, const zormc::Wandloesung& wand);

// Prints the section from w alone; a check not met (NichtErfuellt) adds its finding to befunde, when given:
// the model furthest from its requirement at the wall foot, its safety or utilisation against it. Without
// upward flow: the head, the requirement and why there is no heave (with the water levels), no figure. The
// rows of the deeper-foot table stop before the first value beyond 1,53 (a utilisation below 0,95), except
// that a model not yet met (at the wall foot or in a column before) runs on to the column that meets it.
void HydraulischerGrundbruchDrucken(const Grundbruchwerte& w, zor::Befunde* befunde = nullptr);

} // namespace zormd
