#pragma once
// The figure of a check against its requirement, held once: the verdict line of the report, the finding and
// the box that quotes it all print the figure from here, so that one check never shows two figures.
//
// A check compares its figure with its requirement: a safety must reach it (eta' >= 1,50), a utilisation, a
// stress or a count must stay within it (Ed / Rd <= 1,00). Some checks let a figure pass within a band beyond
// the requirement (the 2 % of the earth support, the 1,03 of the deep slip plane under partial factors): the
// check is then met, and its line says so with the band's limit. The requirement itself is met by an equal
// figure; the band's limit as the check's rule has it (Ed / Rd < 1,02 is met, 1,02 is not).
//
// The figures are printed with their decimals so that the printed digits agree with the sign between them:
// a figure that meets its requirement (or its band) prints as every number, the requirement (or the band's
// limit) beside it; a figure that fails is rounded to its unsafe side (a safety of 1,4977 reads 1,49 against
// 1,50, a utilisation of 1,0335 reads 1,04), so that it never reads better than it is (Vergleich). A figure
// that fails a check with a band names the band it failed too ("Summe V2 = -1,01 < 0 (Toleranz: >= -1,00)"):
// without it the line would not say why -1,01 fails where -0,50 passes.
#include <optional>
#include <string>

#include "earthpressure/report_file.h"

namespace zorma {

// Which side of its requirement a figure must lie on.
enum class Forderung {
    Mindestens, // a safety, a sum that must not be negative: at least the requirement
    Hoechstens, // a utilisation, a stress, a count: at most the requirement
};

// A band beyond the requirement within which the check is still met: its limit (on the failing side of the
// requirement), whether the limit itself still passes, and how the line names it ("2 % Toleranz").
struct Toleranzband {
    float grenze = 0.0f;
    bool einschliesslich = true;
    std::string name = "Toleranz";
};

// One check's figure, its requirement and its verdict.
struct Nachweiszahl {
    std::string groesse; // the figure's name as the finding quotes it ("eta'", "Ed / Rd", "Summe H1(d)")
    float wert = 0.0f;   // the figure as computed
    Forderung forderung = Forderung::Mindestens;
    float anforderung = 0.0f;
    int stellen = 2, stellenAnforderung = 2; // printed decimals; kVoll: printed in full
    std::optional<Toleranzband> band;

    bool erfuellt = false;  // within the requirement or within the band
    bool durchBand = false; // met only by the band
    // The figure, the requirement and the band's limit as every line of the check prints them (see above).
    float gedruckt = 0.0f, anforderungGedruckt = 0.0f, bandGedruckt = 0.0f;

    // The sign from the figure to the requirement: ">=" or "<=" when met, "<" or ">" when not (a figure met
    // by its band stands against the requirement with the failing sign).
    std::string Zeichen() const;
    // The figure against the requirement with the report's digits and separator: "eta' = 1,49 < 1,50"; the
    // `zusatz` (a unit, where the figure stands: " kN/m"), when given, after the requirement; a figure that
    // fails a check with a band then names it (Bandtext): "Ed = -0,50 < 0 kN/m (Toleranz: >= -0,10)".
    std::string Befund(const std::string& zusatz = "") const;
    // The band with its limit as the line says it: for a figure met by its band the band it is met within,
    // "(2 % Toleranz: >= 1,96)"; for a figure that fails the band it failed, its limit printed so that the
    // figure's digits stand on the failing side of it, "(Toleranz: >= -1,00)" beside -1,01; otherwise "" (no
    // band, or a figure within the requirement itself).
    std::string Bandtext() const;
    // The figure as a finding's text quotes it ("1,49"), with the report's separator.
    std::string Zahl() const;
};

// The check of `wert` against `anforderung` (and the band, when given).
Nachweiszahl Pruefen(std::string groesse, float wert, Forderung forderung, float anforderung, int stellen,
                     int stellenAnforderung, std::optional<Toleranzband> band = std::nullopt);

} // namespace zorma
