#pragma once
// Section 6 of a stage: the foot point of the deep slip plane, the horizontal sum Summe H1 of all
// forces the program knows with its table, and for soldier pile walls with a negative sum the result
// diagram files and the extra embedment that closes the missing force.
#include <optional>

#include "earthpressure/check_figure.h"
#include "earthpressure/diagrams.h"
#include "frame/findings.h"
#include "statics/stage.h"
#include "verification/wall_values.h"

namespace zormd {

// The depth below z0 at which the area under the list (below z0) reaches the force F (kN/m,
// negative: the missing force, against a negative remaining resistance), searched with steps of
// 1.0, 0.1 and 0.01 m (at most 50 each); dz is the distance to the first 0.01 m step past F.
// Returns false when F is never reached (the list ends, or its resistance is too small); dz is
// then 0.
bool TiefeFuerKraft(const zor::Ordinatenliste& R, float z0, float F, float& dz);

// Foot point of the deep slip plane (N.zGLF) when supports act and it is still 0: the foot w.zFuss, or for a
// bedded foot the depth where the mean shear of the point rows of w below the excavation level turns
// from <= 0 to positive.
void FussPunktGleitfuge(const zormc::Wandloesung& w);

// Hext: the excavation-side wall loads acting in the stage, times gamQ in the partial-factor mode.
float AeussereHorizontalkraft();

// The cut-off pressure of a soldier pile wall hinged in rock that the rock carries (kN/m): the soil in front
// carries the earth pressure below the excavation level (St.AbgeschnDruck) as far as its design resistance
// N.Rhd goes beside the piles' passive resistance the solution applies in front of them (PfahlFussKraft); the
// piles hand the rest down to the rock they stand on. 0 on every other wall and foot.
float FelsAbgeschnDruck(const zormc::Wandloesung& w);

// The values of the section (driver slot 6) of the stage's values w (its C force, passive list and foot): the
// foot point of the deep slip plane, Hext, the vertical working values (VertikalWerteBilden), N.SummeH1 (0
// within 0.5 kN/m), for a soldier pile wall with a negative sum the diagram files of the stage and the extra
// embedment N.DtH that closes it, merged into w.DeltaT (cleared below 0.01 m and for a foot hinged in rock).
// A soldier pile wall hinged in rock counts the rock's share of the cut-off pressure (w.FelsAbgeschnitten)
// among the forces of the sum and searches no extra embedment: its foot is the rock.
void GleichgewichtBerechnen(Wandwerte& w);

// Summe H1 against 0 as every line that judges it prints it (the table, the sum at the total embedment): at
// least 0, the horizontal equilibrium holds; a sum above -0.5 kN/m is met within the tolerance that sets it
// to 0, and its line says so with the band's limit ("-0,30 (Toleranz: > -0,50)").
zorma::Nachweiszahl SummeHPruefen(float summe);

// The figure of the stage's Summe H1 that the check judges: N.SummeH1, or, where a negative sum was set to 0
// within the tolerance, the sum as formed (w.SummeH1Roh), which then passes by the band.
float SummeHWert(const Wandwerte& w);

// Summe H1 of a soldier pile wall's stage at its total embedment, its foot lowered by w.DeltaT: N.SummeH1
// plus the remaining earth resistance (the passive list with the earth pressure, the earth-side water
// pressure and the additional stresses added) between the foot and the lowered foot; the stage's own figure
// (SummeHWert) without an extra embedment. None when that resistance cannot be formed (no passive list, lists
// that cannot be added).
std::optional<float> SummeHGesamt(const Wandwerte& w);

// The report lines of the section from those values; changes nothing but befunde. A negative sum says below
// the table which check governs it: for a foot hinged in rock the rock bearing, for a soldier pile wall the
// extra embedment for Summe H, after Blum the moments, for a free or bedded foot the safety of the earth
// support (each of them reports itself when it is not met); for a given foot of another wall the sum itself,
// which is then not met: its finding goes to befunde, when given.
void GleichgewichtDrucken(const Wandwerte& w, zor::Befunde* befunde = nullptr);

} // namespace zormd
