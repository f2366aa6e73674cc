#pragma once
// What the report sections of the verification share: the names of the project data, the statics'
// state and the report writer they print through, the partial-safety switch and the area of a pressure
// diagram.
//
// Internal to the verification's own sources: only its .cpp files include it (no header does), so the
// names below stay inside the folder.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include <string>
#include <utility>

#include "earthpressure/diagrams.h"
#include "earthpressure/report_file.h"
#include "frame/findings.h"
#include "frame/project_data.h"
#include "statics/state.h"

namespace zormd {

using zorm1::P;
using zorma::Drucken;
using zorma::Einzug;
using zorma::Leerzeilen;
using zorma::Vergleich;
using zorma::Vergleichsseite;
using zorma::ZahlDrucken;
using zorma::ZeileBeenden;
using zorma::ZeileDrucken;
using zormc::St;

using zorm1::Teilsicherheiten;

// A check of the current load case and stage that the report prints as not met: its finding into befunde,
// when given (frame/findings.h).
inline void Befund(zor::Befunde* befunde, std::string nachweis, std::string wert, bool ohneErgebnis = false) {
    if (befunde) befunde->push_back({P.LFNr, P.AushNr, std::move(nachweis), std::move(wert), ohneErgebnis});
}

// "(aufgerundet)" on a line of its own beneath a length of the line before that the report names up to its
// centimetre (zorma::AufZentimeter) where that reads higher than the length itself (zorma::Aufgerundet); its
// end under the end of the length's unit, column `ende` (the lines of such lengths have no room left for it).
inline void AufgerundetDarunter(float laenge, int ende) {
    if (zorma::Aufgerundet(laenge)) ZeileDrucken(zorma::Spalte(ende - 12), "(aufgerundet)");
}

// Area of the diagram L from its top down to depth z (kN/m for a pressure diagram in kN/m2).
inline float Flaeche(const zor::Ordinatenliste& L, float z) {
    float f = 0.0f, e = 0.0f;
    zormc::Integrieren(L, z, f, e);
    return f;
}

} // namespace zormd
