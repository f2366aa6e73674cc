#pragma once
// Section 8 of a stage: the depth grid of the wall with the state quantities and the normal force on
// it, the governing design sections (a slot of the design stage), the minimum extra embedment, the
// summary "Zusammenfassung:" with the note on base pressure, and the running design values of the run.
//
// Units: depths m, M kNm/m, Q and N kN/m (N negative for compression), load ordinates kN/m2. The grid
// and its values live in zormd::N (verification/state.h); the running design values in zorm1::P
// (BemMaxMoment, BemMaxQuerkraft, BemMinNormalkraft, BemVerbauDruck, BemVerbauDruckFlag). The report
// (file 6) must be open. Plot record "B" is written by the driver right after the section, from the
// grid as the section leaves it (its last point already dropped).
#include <functional>
#include <optional>

#include "earthpressure/check_figure.h"

#include "statics/stage.h"
#include "verification/wall_values.h"

namespace zormd {

// Step 1: the grid of KotenRaster of the solution w sorted ascending, equal neighbours shifted out (twice;
// the count stays, so the last value stands twice at the end), the grid ended one point after the first
// point within 1 mm of its foot w.zFuss (no such point: the count stays; when that point is the last of the
// grid, the foot level is added after it). The value lists are sized to the grid and cleared.
void KotenRasterBilden(const zormc::Wandloesung& w);

// Step 2: w, M, Q and the load ordinate at every grid point from the field rows of the solution w (a point on
// the boundary of two fields takes the lower field); KotenQKopie from KotenQ. Points in no field keep 0.
void KotenZustandBilden(const zormc::Wandloesung& w);

// True for the wall types whose earth pressure below the excavation does not load the wall vertically
// (Wandtyp 1 and 5): their vertical earth pressure and additional stresses count down to zAush only.
bool TbwBelastung();

// The normal force of the wall's own loads at depth z (kN/m, characteristic, negative for compression):
// the centric permanent head load, the wall's weight and, below the excavation-side water, its
// buoyancy. The normal force of the grid takes it times gamG.
float EigenlastNormalkraft(float z);

// Step 3: the normal force at every grid point from the head load, the wall's weight and buoyancy,
// the vertical earth pressure and additional stresses, the C force's vertical component spread
// linearly over the embedment (taken whole when zFuss = zAush), the mobilised vertical passive
// resistance Bv distributed as the passive diagram copy (scaled by Bv / its area whatever the sign;
// 0 when Bv is 0) and the vertical anchor components above the point. Design values, the same
// factors as the vertical equilibrium, so that -N at the foot equals Summe V2(d) of its last table.
// Sets N.MinNormalkraft and N.SummeVd (-N at the last point). The foot and the C force's vertical component
// from w.
void KotenNormalkraftBilden(const Wandwerte& w);

// The summary lines of the stage (the note on the C force's shear when w has one), the note on base pressure
// and two empty lines. Summe V2(k), the figure the vertical equilibrium checks, prints its record `vertikal`:
// a closed wall's sum with the record's digits and its direction, beneath it the band it is met within or
// "UNZUL." with the band it failed; a soldier pile wall's line holds the sum per pile (kN, one decimal), a
// quantity of its own, beneath it, where the piles' sum fails, "UNZUL." with the record's figure per metre.
// Without a record (no check printed) the sum as the stage holds it (N.SummeVk), to two decimals.
void ZusammenfassungDrucken(const zormc::Wandloesung& w, const std::optional<zorma::Nachweiszahl>& vertikal);

// The note on base pressure: an empty line and four lines.
void HinweisSpitzendruck();

// Step 8: per pile for a soldier pile wall (MaxMoment, MinMoment, MaxQuerkraft, MinQuerkraft and
// MinNormalkraft times ABohl), then the running design values and the lagging pressure.
void BemessungswerteFortschreiben();

// The whole section on the stage's values w: grid, state quantities, normal force, then `massgebend` with
// the stage's degree of fixity w.EinspErg (the governing design sections; may be empty), the minimum extra
// embedment (into w.DeltaT), the last point dropped, SummeVk, summary (Summe V2(k) from the record
// w.Nachweise.Vertikal), running design values. A stage without
// a valid result (mitErgebnis false) forms its grid (plot record "B") but prints no summary and adds nothing
// to what the design takes from the run: neither its governing sections nor its running design values.
void BemessungsschnitteDrucken(Wandwerte& w, const std::function<void(float einspErg)>& massgebend,
                               bool mitErgebnis);

} // namespace zormd
