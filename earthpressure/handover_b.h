#pragma once
// What the earth-pressure stage hands to the statics, and its hand-over files.
//
// At the start of every pass the layer table, the earth-side slopes and the stages with changed wall friction
// are restored from stage a's layer table (Schichtdatei, handover_a.h), because the stage changes the layer
// table in place. At its end the stage returns its result (Erddruckergebnis), whose values are what a reader of
// its files gets back (singles rounded to the seven digits written, vb::WieGelesen), and writes the files from
// them once, as the record of the pass:
//   "ZORZ2"   the layer table as the stage left it (split layers, rearranged unit weights)
//   "ZORZ3"   the active earth pressure from soil weight and cohesion (ordinate, depth)
//   "ZORZ4"   limited-load pressure and earth-pressure sum on common depths
//   "ZORGZ"   the additional vertical stress from slopes and unlimited loads (depth, stress)
//   "ZOREPP." the passive list of the trial slip planes, or the flag that there is none
//   "ZZZPLOTE" the earth pressure of the pass for the plot records (the verification stage's)
// Item files: one write statement per line, items separated by commas, "." as separator.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "earthpressure/diagrams.h"
#include "earthpressure/handover_a.h"
#include "platform/runtime/vbfile.h"

namespace zormb {

// "ZORZ2": the layer table of the pass (the fields KachVorgabe, KpchVorgabe and KpghVorgabe of its records are
// not part of it).
struct Schichttafel {
    int16_t AnzErd = 0;
    std::vector<zormcom::Schichtsatz> Schichten; // layer 1 first
    float KoteUnten = 0.0f;
    float DickeLetzte = 0.0f;
};

// "ZOREPP.": a passive list and its kind.
struct Erdwiderstandsliste {
    int16_t Art = 0;       // 1: from trial slip planes; 0: none, or the diagram of the layer coefficients
    bool MitListe = false; // the count and the rows follow the flag
    std::vector<std::array<float, 4>> Zeilen; // depth, ordinate (characteristic), angle, resultant
};

// "ZZZPLOTE": the earth pressure of the pass for the plot records of the verification stage, which copy its lines
// unchanged: AnzLF, LFNr, AnzAush, AushNr, n / per point the depth, the earth-pressure sum, its part without the
// limited loads and the limited loads (kN/m2).
struct Erddruckplot {
    bool Geschrieben = false;        // the pass wrote it
    std::vector<std::string> Zeilen; // its lines, without their line ends
};

// What the earth-pressure stage of a pass hands over.
struct Erddruckergebnis {
    Schichttafel Schichten;       // "ZORZ2"
    zor::Ordinatenliste Eah;      // "ZORZ3"
    zor::Ordinatenliste BegrLast; // "ZORZ4": the limited loads, and the earth-pressure sum with a count of its own
    zor::Ordinatenliste ESumme;   //   whose points stand at 1..BegrLast.n
    zor::Ordinatenliste Gz;       // "ZORGZ"
    Erdwiderstandsliste Epp;      // "ZOREPP."
    Erddruckplot Plot;            // "ZZZPLOTE"
};

// Restores the layer table (AnzErd, the three records per layer with the given coefficients, the last
// boundary, the seepage flags, DeltaZF in radians), the slopes and DeltaNeuAushub from stage a's table.
// Counts beyond the arrays raise run-time error 9.
void SchichtenLaden(const zormcom::Schichtdatei& d);

// Layer i of the layer table from its record: of stage a's table (vonStufeA: with the reserved value and the
// given kach, kpch and kpgh), or of a pass's ("ZORZ2": without them). The excavation side's unit weights only
// for the first 12 layers.
void SchichtsatzLaden(int i, const zormcom::Schichtsatz& r, bool vonStufeA);

// Slopes 1..AnzBoesch from their values (X1, X2, Z1, Z2, Gamma, Phi).
void BoeschungenLaden(const std::vector<std::array<float, 6>>& boeschungen);

// The writers of the pass's files from the stage's lists; each returns its values as a reader gets them.
Schichttafel Z2Schreiben();
zor::Ordinatenliste Z3Schreiben();
// "ZORZ4", with a copy of the limited-load list in B.BegrLastKopie.
void Z4Schreiben(zor::Ordinatenliste& begrLast, zor::Ordinatenliste& eSumme);
zor::Ordinatenliste GzSchreiben();
// "ZOREPP." from the list, whose values it rounds as a reader gets them.
void EppSchreiben(Erdwiderstandsliste& epp);

// geaendert = 1 when layer i has changed wall friction angles (compared exactly),
// gelistet = 1 when the current stage is one of DeltaNeuAushub.
void WandreibungGeaendert(int16_t i, int16_t& geaendert, int16_t& gelistet);

} // namespace zormb
