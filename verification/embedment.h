#pragma once
// Report section of the wall foot: the table of the foot iteration of the statics (free earth
// support, or the foot moment after Blum), the safety of the earth support at the depth found, for
// soldier pile walls the check after Weissenbach, and the warnings on a foot search that did not
// converge, a negative earth-support force and a very large deflection at the wall head.
//
// Two steps. EinbindungBerechnen reads the statics' results (zormc::St) and the stage values of zorm1::P
// and sets: the fixity w.EinspErg = 100 in the Blum mode, zormd::N.RdFuss = EpFaktor Eph, zormd::N.EdFuss
// (the piles' force PfahlFussKraft for soldier pile walls, else Bh) and N.Ed00 = Rhd Bh / Eph (0 and N.Ed00Bestimmbar false when
// Eph is 0), the record of the earth support's check w.Erdauflager (ErdauflagerNachweis), for soldier pile
// walls the values after Weissenbach (WeissenbachWerte). EinbindungDrucken then
// prints into the open report (file 6) from those values and the solution w and changes nothing. While the
// foot search counts as unconverged (w.FussOhneKonvergenz), or when the forces of the stage's state table do
// not close with its load (bilanzOffen, KraftbilanzPruefen), a safety that would read as met prints
// "*** nicht nachgewiesen" instead of its verdict. Each check it prints as not met (the earth support,
// the piles' earth support, a negative earth-support force) adds its finding to befunde, when given.
#include <cstdint>
#include <optional>

#include "earthpressure/check_figure.h"
#include "frame/findings.h"
#include "statics/stage.h"
#include "verification/wall_values.h"

namespace zormd {

void EinbindungBerechnen(Wandwerte& w);
void EinbindungDrucken(const Wandwerte& w, bool bilanzOffen = false, zor::Befunde* befunde = nullptr);

// The record of the earth support's check for the support force in the earth bh against the resistance eph
// (kN/m): in the global concept (teilsicherheiten false) eta' = eph / bh x etap against etap (etap where no
// force acts; none from eta' <= -0.01 on, where the safety block refers to Summe H); with partial factors
// Ed / Rd = bh / eph against 1.00, met within the band below 1.02 ("2 % Toleranz"; none without a
// resistance). None for a foot hinged in rock (wandfuss 3), which has no such check.
std::optional<zorma::Nachweiszahl> ErdauflagerNachweis(bool teilsicherheiten, int16_t wandfuss, float bh,
                                                       float eph, float etap);

// RdFuss, EdFuss, Ed00 and Ed00Bestimmbar of the earth support of the solution w (set in every foot mode; a
// soldier pile wall's EdFuss is its piles' force, PfahlFussKraft).
void ErdauflagerWerte(const zormc::Wandloesung& w);

// The safety block of the earth support from the values of ErdauflagerWerte and the record w.Erdauflager
// (nothing for a foot hinged in rock, Wandfuss 3). With partial factors the earth support fails from
// Ed / Rd >= 1.02 on, and its line names that band; a mobilisable resistance of 0 with a positive force
// fails without a number. A soldier pile wall that fails as a closed wall adds no finding: the extra
// embedment for Summe H closes it ("Korrigierte Einbindetiefe s.u."), and its search tells when it cannot.
void ErdauflagerSicherheit(const Wandwerte& w, bool bilanzOffen = false, zor::Befunde* befunde = nullptr);

// " =", the relief of the earth support in per cent, "%", line end, when EntlastFaktor > 0 and the
// stage redistributes (UmFigur not 0); otherwise only the line end.
void EntlastungProzent();

// Soldier pile walls: the note "Korrigierte Einbindetiefe s.u." at column 48; other walls nothing.
void HinweisKorrigiert();

// Whether the safety block of a soldier pile wall finds it short as a closed wall (and announces the corrected
// embedment): eta' = Eph / Bh x Etap below Etap (and above -0.01) in the global concept; with partial factors
// Ed / Rd = Bh / Eph of 1.02 or more, or a force Bh > 0 against no resistance. False for other walls and for a
// foot hinged in rock.
bool GeschlosseneWandUnterschritten();

} // namespace zormd
