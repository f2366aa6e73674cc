#pragma once
// Result table of the slip circle at the end of the run: one line per load case from the records the
// slip circle handed on (as "DIDUVU.ERG" holds them: load case, stage, centre, radius, safety or utilisation)
// and the anchor forces the slip circle took into account, to the report (file 6, open).
//
// Records: load case, stage, xM, zM, R, eta (888: no valid circle), status (1: broken off far below 1.0,
// 2: search given up, 3: cancelled by the user), deep-centre flag.
// A load case without a valid circle, a search given up or cancelled, and a load case whose record
// is missing print a "***" line instead of a result.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "earthpressure/check_figure.h"
#include "frame/findings.h"
#include "slipcircle/slip_circle_stage.h"

namespace zormd {

// The record of one load case; vorhanden false when the slip circle gave none for it.
struct Gleitkreisergebnis {
    bool vorhanden = false;
    int16_t lf = 0, aushub = 0;
    float xM = 0.0f, zM = 0.0f, R = 0.0f; // centre and radius (m)
    float eta = 0.0f;                     // safety; 888 or 999: no valid circle
    int16_t status = 0, tief = 0;
};
// Per load case 1..AnzLF (index 0 is load case 1).
using Gleitkreisergebnisse = std::vector<Gleitkreisergebnis>;

// The records of the slip circle per load case; the deep-centre flag of the last one becomes
// P.TiefeMittelpunkte.
Gleitkreisergebnisse GleitkreisErgebnisse(const std::vector<Zormg::Kreisergebnis>& kreise);

// The safety the slip circle requires in the global concept: 1.3 with active earth pressure, 1.4 with earth
// pressure at rest, and between them by the share of at-rest pressure (RuheProz; pure at-rest pressure,
// Erddruckart 2, counts as 100 %), as the table's head states; erddruckart and ruheProz of the project.
float GleitkreisErfSicherheit(int16_t erddruckart, float ruheProz);

// The verdict of a load case's slip circle as its row prints it, fixed before anything prints: the table's
// row, its "***" line, the finding and the circle's picture print it from here.
struct Gleitkreisurteil {
    enum class Art {
        Zahl,        // the safety against the required one (global), the utilisation against 1,00: `zahl`
        Abbruch,     // the search broken off at a circle far below 1.0 (status 1): no figure
        Abgebrochen, // cancelled by the user (status 3): no result
        Aufgegeben,  // the search given up (status 2) without a valid circle: not verified
        Ungueltig,   // no valid circle (eta 888, 999 or not above 0): not verified
    };
    Art art = Art::Zahl;
    std::optional<zorma::Nachweiszahl> zahl;
    // What stands in the place of the figure where there is none (partial factors: teil), as the table says
    // it: "Abbruch der Iteration; die Sicherheit liegt deutlich unter 1,0" (the report's decimal separator), ...;
    // "" for a figure.
    std::string Ersatztext(bool teil) const;
};
// The verdict of a circle of safety eta and status (Gleitkreisergebnis) with partial factors (teil) or
// against the required safety erf (GleitkreisErfSicherheit).
Gleitkreisurteil GleitkreisUrteil(float eta, int16_t status, bool teil, float erf);

// The table from those records; changes nothing but befunde, when given: a finding of the load case (stage
// 0) for every record that does not verify it: a safety below the required one (global concept), a
// utilisation above 1.00 (partial factors), a search broken off far below 1.0, given up, cancelled or without
// a valid circle, a search whose least circle lies on the edge of its field, a load case without a record.
// befunde holds what the run has not verified so far: a record whose stage has no valid result there
// (zor::OhneErgebnis) prints a "***" line instead of its circle and adds no finding of its own.
void GleitkreisTabelleDrucken(const Gleitkreisergebnisse& g, zor::Befunde* befunde = nullptr);

// Both: taken, then printed.
void GleitkreisTabelle(const std::vector<Zormg::Kreisergebnis>& kreise, zor::Befunde* befunde = nullptr);

} // namespace zormd
