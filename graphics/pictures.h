#pragma once
// The pictures of the sequence, each drawn on the surface it is given after the page set-up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "earthpressure/check_figure.h"
#include "frame/findings.h"
#include "graphics/drawing.h"

namespace zorg {

// Page set-up, then the drawers of picture kind art (2 system, 3 statics, 4 results, 6 envelope of a load
// case, 7 envelope of all load cases). False when the set-up finds no drawing area (printer margins).
//
// befunde: what the run did not verify. The statics picture and the result picture both show results (the
// wall's foot, the support forces, the slip planes; the state quantities): for a stage without a valid
// result (zor::OhneErgebnis) each of them is a notice instead, which names the stage "nicht nachgewiesen",
// says that it has no result and why, as far as the findings say. A stage not verified otherwise
// (zor::NichtNachgewiesen: a check of its own, of its load case or of the whole run) keeps its pictures with
// "nicht nachgewiesen" behind their title, and so does an envelope that takes in such a stage (of a load case
// with a finding, of all load cases when the run has any); an envelope leaves out the stages without a valid
// result and names them in its title. Picture 1 shows the input only and stays as it is.
bool BildZeichnen(Flaeche& z, int16_t art, int16_t stufe, int16_t lf, const zor::Befunde& befunde = {});

// Prints the picture as one document named after the project and its tag "B" & 100 + bildNr, with
// the tag and the project's name in its lower left corner and the header boxes or the page number.
// False (no document) when the printer's margins leave no drawing area. `gezeichnet` runs once the
// picture's drawers are done, before the tag and the boxes (the window's pause and pointer). befunde as
// for BildZeichnen: the paper shows what the screen shows. A printer or PDF file that refuses the picture
// (vb::RuntimeError; vb::FileError with its cause for a file) is passed on, no document left open.
bool BildDrucken(Flaeche& d, int16_t art, int16_t stufe, int16_t lf, int16_t bildNr,
                 const std::function<void()>& gezeichnet = nullptr, const zor::Befunde& befunde = {});

// The mark of a stage or load case not verified in a picture's title.
inline constexpr const char* kNichtNachgewiesenVermerk = "\u2013 nicht nachgewiesen";
// A picture's title with the mark of a stage or load case not verified behind it:
// "Lastfall 1, Aushub 3 – nicht nachgewiesen" (blanks at the title's end dropped); the title as it is
// otherwise.
std::string TitelVermerk(const std::string& titel, bool nichtNachgewiesen);

// A check's figure as a picture prints it from the check's record (the report's digits, rounded to its unsafe
// side where it fails): the figure, `einheit` (" kN/m", or ""), and the band it is met within, or "UNZUL."
// with the band it failed: "1,02 (Toleranz: < 1,03)", "1,49 UNZUL.", "-1,01 kN/m UNZUL. (Toleranz: >=
// -1,00)".
std::string Nachweistext(const zorma::Nachweiszahl& z, const std::string& einheit = "");

// Picture 1 (art 0) or the system part of the statics picture of stage stufe (art 1).
void SystemZeichnen(Flaeche& z, int16_t art, int16_t stufe);
// Intervals of the load lines of a strip: about one per mm of paper, at least 1 (halves to even).
int16_t LastIntervalle(float laenge, float u);
// The loads of a load case on the statics picture.
void LastenZeichnen(Flaeche& z, int16_t lf, int16_t stufe);
// Whether a level of a run's record (a support's or an anchor's) is the project's level `kote`: the record
// holds the project's level as the run wrote it, to seven digits (2.8000002 of the project file reads 2.8
// there), so both are compared as written.
bool KoteGleich(float z, float kote);
// The row (1..kMaxAnkerLagen) of the project's anchor table at level z (KoteGleich), the last one when
// several hold it; 0 when none does.
int AnkerZeileAufHoehe(float z);
// The inclination (degrees) of the row of the project's anchor table (AnkerNeigungGrad) at level z
// (AnkerZeileAufHoehe); 0 when no row holds that level.
float NeigungAufHoehe(float z);
// Supports, excavation and water levels of a stage.
void WasserAnkerZeichnen(Flaeche& z, int16_t stufe);
// Support forces, anchors, wall and foot, slip planes with the force polygon of the record in hand; the
// title says "nicht nachgewiesen" behind the stage when nichtNachgewiesen is set.
void StatikZeichnen(Flaeche& z, int16_t lf, int16_t stufe, bool nichtNachgewiesen = false);
// The first record of "DIDUVU.PLT" for the load case and stage: centre, radius, eta and the arc's
// points, with the status of its search from "DIDUVU.ERG" (0 where that file has none); false when the file
// is missing, short or holds no such record.
struct Gleitkreis {
    float xM = 0, zM = 0, R = 0, eta = 0;
    int16_t status = 0;
    std::vector<float> x, z;
};
bool GleitkreisLesen(int16_t lf, int16_t stufe, Gleitkreis& k);
// The slip circle of "DIDUVU.PLT" (nothing when the file is missing or short).
void GleitkreisZeichnen(Flaeche& z, int16_t lf, int16_t stufe);

} // namespace zorg
