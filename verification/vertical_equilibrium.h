#pragma once
// Vertical equilibrium of the wall: head load, wall weight and buoyancy, the vertical components of
// earth pressure, cut-off pressure, additional stresses, supports and C force, and the mobilised
// vertical passive resistance Bv; the sums Summe V2(d) and V2(k).
//
// Forces in kN/m, positive downwards. Working values are characteristic: design sources are divided
// by gamMittel (1 in the global mode, and wherever the factor is 0).
#include "earthpressure/check_figure.h"
#include "frame/findings.h"
#include "verification/wall_values.h"

namespace zormd {

// The factors of the vertical view: gamMittel and gamG with partial factors, 1 in the global mode
// and wherever the factor is 0. The normal force of the depth grid uses the same, so both sums close.
float VertikalFaktorMittel();
float VertikalFaktorG();

// Forms the working values of the stage (called once per stage, before the horizontal sum), for its foot
// wand.zFuss: Wandgewicht, WandAuftrieb (0 when the foot lies above the excavation-side water), St.EahErdV
// and N.EavZusatz as areas down to zAush (soldier pile wall) or zFuss, St.AbgeschnDruckV and N.SummeAnkerAv
// divided by gamMittel (the earth-pressure and cut-off rows without what the soil's active share gets at gamG
// beyond gamMittel, their factors in N.EavFaktor, N.AbgeschnVFaktor), wand.CKraftV = -wand.CKraft
// tan(wand.CZuschlag.Delta) / gamMittel, and Bv: other walls Bh EpvWand / Eph (0 when Eph is 0); soldier
// piles (EdFuss + AbgeschnDruck) Rvd / Rhd / gamMittel (0 when Rhd is 0), the piles' own value kept in
// N.BvPfahl. A rock foot clears CKraftV, Bv and EpvWand. Without additional-stress rows St.EahZusatz is
// cleared.
void VertikalWerteBilden(Wandwerte& wand);

// One view of the vertical equilibrium: its rows (characteristic, kN/m) as the stage's working values
// hold them, the factors, and its sums Summe V2(d) and V2(k).
struct VertikalSicht {
    float gm = 1.0f, gG = 1.0f; // VertikalFaktorMittel, VertikalFaktorG
    float NKopf = 0.0f, Wandgewicht = 0.0f, WandAuftrieb = 0.0f, EahErdV = 0.0f, AbgeschnDruckV = 0.0f;
    // Factors of the earth-pressure and the cut-off rows: gm, or the active share's (N.EavFaktor,
    // N.AbgeschnVFaktor) where an at-rest share carries no wall friction.
    float gEav = 1.0f, gAbgeschn = 1.0f;
    bool MitZusatz = false; // additional stresses act (St.EahZusatz not 0): their row is shown
    float EavZusatz = 0.0f;
    bool MitAnkern = false; // supports carry a horizontal force: their row is shown
    float SummeAnkerAv = 0.0f;
    bool MitCKraft = false; // a C force acts: its row is shown
    float CKraftV = 0.0f, CKraftDeltaGrad = 0.0f;
    float BvTBW = 0.0f;
    float SummeV2d = 0.0f, SummeV2k = 0.0f;
};
// The view of the current working values and the C force of wand; changes nothing.
VertikalSicht VertikalSichtBilden(const Wandwerte& wand);

// The section's values: the view of the wall, and for a soldier pile wall the view of the piles alone.
struct Vertikalwerte {
    VertikalSicht Wand;
    bool Pfahl = false;
    VertikalSicht Pfaehle;
};

// The views of the stage (after VertikalWerteBilden). For a soldier pile wall the piles' view takes a
// token cut-off pressure St.AbgeschnDruckV = 0.001 and Bv := N.BvPfahl, which stay (the depth grid
// reads Bv). N.SummeV2d and N.SummeV2k: the sums of the last view.
Vertikalwerte VertikalGleichgewichtBerechnen(const Wandwerte& wand);

// Summe V2(k) of a view against 0. A closed wall's is met down to -1 kN/m (the band within which the report
// asks nothing of it). A soldier pile wall's piles (pfaehle) have no band: their sum is met where it does not
// read below 0 at its printed digits (-0.004 reads 0.00 and is met, -0.005 reads -0.01 and is not); its
// figure is that printed sum. The -1 kN/m are a band for the closed wall's sums, two orders larger than the
// piles', which it would let carry most of the upward wall friction assumed for them.
zorma::Nachweiszahl VertikalZahl(const VertikalSicht& v, bool pfaehle = false);

// The record of the sum the section checks: Summe V2(k) of the wall, of a soldier pile wall's piles.
zorma::Nachweiszahl VertikalZahl(const Vertikalwerte& w);

// The table of one view; `geprueft`: the view whose sum the check takes (VertikalZahl with `pfaehle`),
// which prints it as its record does.
void VertikalGleichgewicht(const VertikalSicht& v, bool geprueft, bool pfaehle = false);

// The section from its values: the table (twice for a soldier pile wall, the second for the piles
// alone), the hint lines. Summe V2(k) of the wall (of a soldier pile wall: of its piles, the second table)
// that fails VertikalZahl gets the warning and its figure with the band it failed beneath, and is a finding
// (into befunde, when given); a closed wall's sum between -1 and 0 says that it is met within that tolerance.
void VertikalGleichgewichtDrucken(const Vertikalwerte& w, zor::Befunde* befunde = nullptr);

} // namespace zormd
