/*
 * Prints the report's tables of the largest anchor and strut forces per project support level.
 * AnkerMaximaLastfall first takes the bookkeeping kept over the stages back into memory with
 * GlfLesen, then prints the load case's forces and lengths. AnkerMaximaGesamt prints the run's
 * forces and lengths from AB as it stands. Both print the same header (KopfAnker) and rows
 * (Zeilen), and print the rows a second time scaled by St.AnkerFaktor when that factor differs
 * from 1.
 */
#include "verification/anchor_maxima.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "earthpressure/report_file.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "statics/state.h"
#include "verification/anchor_files.h"
#include "verification/section_tools.h"
#include "verification/state.h"

using zorma::SpaltenzahlDrucken;
using zorma::ZahlText;

namespace zormd {

namespace {

using Werte = std::array<float, kMaxAnkerSlots + 1>;

void KopfAnker() {
    ZeileDrucken(Einzug(), " Kote     max Ah   Steife / Anker   Neigung     Länge      max A");
    ZeileDrucken(Einzug(), "  (m)     (kN/m)                      (°)        (m)      (kN/m)");
    ZeileDrucken(Einzug(), std::string(64, '-'));
}

// The rows with the factor f; true when an anchor row was among them.
bool Zeilen(const Werte& kraft, const Werte& laenge, float f) {
    bool anker = false;
    // Clamping to kMaxAnkerSlots keeps every index 1..n inside arrays sized kMaxAnkerSlots + 1,
    // even when more levels are declared.
    const int n = P.AnzAnkerGesamt < kMaxAnkerSlots ? P.AnzAnkerGesamt : kMaxAnkerSlots;
    const std::vector<float> koten = zorma::ProjektKoten(); // to the millimetre where it reads as another
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float F = f * kraft[k];
        Drucken(zorma::KotenFeld(Einzug(), P.ZAuflager[k], 5, zorma::KotenStellen(P.ZAuflager[k], koten)));
        // The book's start value: no stage with a valid result reached the level (each of them lacks one).
        if (kraft[k] <= kKeineAnkerkraft) {
            ZeileDrucken("   kein Aushub mit gültigem Ergebnis");
            continue;
        }
        // a number wider than its column keeps a blank before it
        SpaltenzahlDrucken(F, 11, 2);
        // A level with no length found, exactly 0, prints as a strut: only its scaled force, with
        // no inclination, length or anchor force.
        if (laenge[k] == 0.0f) {
            ZeileDrucken("   Steife");
            continue;
        }
        // Set only by anchor rows, so the caller prints the anchoring hint only when at least one
        // level is an anchor.
        anker = true;
        const float neigung = AB.AnkerNeigungRad[k];
        const float c = std::cos(neigung);
        Drucken("            Anker");
        // Converts radians back to degrees with the degree-to-radian factor, for example 0.2618 /
        // 0.017453 = 15.00; a zero factor prints 0 instead of dividing.
        SpaltenzahlDrucken(P.GradZuRad != 0.0f ? neigung / P.GradZuRad : 0.0f, 9, 2);
        SpaltenzahlDrucken(laenge[k], 11, 2);
        // Anchor force from its horizontal share: F = 100 kN/m at 15 degrees gives 100 / 0.9659 =
        // 103.53 kN/m.
        if (c != 0.0f)
            SpaltenzahlDrucken(F / c, 11, 2);
        else
            Drucken("        ***"); // a vertical anchor has no force from its horizontal share
        ZeileBeenden();
    }
    return anker;
}

bool FaktorAktiv() {
    // The comparison is exact: any factor other than exactly 1 adds the scaled rows.
    return zormc::St.AnkerFaktor != 1.0f;
}

} // namespace

void AnkerMaximaLastfall(const Ankerbuchdatei& buch) {
    // Must come first: every row below reads AB, which GlfLesen fills from buch.
    GlfLesen(buch);
    Leerzeilen();
    ZeileDrucken(Einzug(), "MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE IM   LF  ", P.LFNr);
    ZeileDrucken(Einzug(), std::string(53, '-'));
    const bool teil = P.TeilsicherheitenAn != 0;
    ZeileDrucken(Einzug(), teil ? "Bemessungswerte (d) nach Grenzzustand GZ STR."
                                : "( wie errechnet; ohne Zusatz-Faktoren nach EAB )");
    Leerzeilen();
    KopfAnker();
    bool anker = Zeilen(AB.AnkerKraftMax, AB.AnkerGlfWert, 1.0f);
    if (FaktorAktiv()) {
        Leerzeilen();
        ZeileDrucken(Einzug(), "(Faktor * Kraft für Anker- und Steifen-Nachweise):");
        // The call stands left of the OR so it runs and prints even when anchor rows were already
        // found.
        anker = Zeilen(AB.AnkerKraftMax, AB.AnkerGlfWert, zormc::St.AnkerFaktor) || anker;
    }
    // The note on raising the design values appears only in design situation 2 and only with
    // partial factors on.
    if (P.Bemessungssituation == 2 && teil) {
        Leerzeilen();
        ZeileDrucken(Einzug(), "Ab 7.2.2008: Erhöhung der Bemessungswerte auf BS-P.");
        ZeileDrucken(Einzug(), "bei Steifen und Ankern nach DIN 1054:2010-12, A 9.7.1.3, A(4), A(5)");
        ZeileDrucken(Einzug(), "Max. Faktor = ", vb::Format(zormc::St.AnkerFaktor, "0.000 "),
                     "von BS-T nach BS-P.");
    }
    if (anker) {
        Leerzeilen();
        ZeileDrucken(Einzug(), "Hinw.: Bei Verankerungen unter Bauwerken sollte die EB 46 der EAB");
        ZeileDrucken(Einzug(), "       beachtet werden: Anker verlängern, staffeln und spreizen.");
        Leerzeilen();
    }
    Leerzeilen(2);
}

void AnkerMaximaGesamt() {
    Leerzeilen(3);
    ZeileDrucken(Einzug(), "MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE AUS ALLEN LASTFÄLLEN:");
    ZeileDrucken(Einzug(), std::string(63, '-'));
    KopfAnker();
    // The return value is dropped here: the overall table prints no anchoring hint.
    Zeilen(AB.AnkerAhMax, AB.AnkerLaengeBem, 1.0f);
    if (FaktorAktiv()) {
        Leerzeilen();
        ZeileDrucken(Einzug(), "Faktor * Kraft für Anker- und Steifen-Nachweise:");
        Zeilen(AB.AnkerAhMax, AB.AnkerLaengeBem, zormc::St.AnkerFaktor);
    }
    Leerzeilen(2);
}

} // namespace zormd
