#pragma once
// The records of a stage's checks that lines after their sections and the pictures repeat: Summe V2(k) of the
// vertical equilibrium (the summary of the depth grid, the result picture), hydraulic heave at the wall foot
// and the evaluation of the deep slip plane that the slip body shows (the statics picture). Each is the
// check's own record (zorma::Nachweiszahl: its figure as the report prints it, rounded to its unsafe side
// where it fails, its band and its verdict), fixed before anything prints; the lines and the pictures only
// format it.
//
// Plot record "C" carries them behind the force polygon's line (PlotSatzAnhaengen), as numbers: a picture
// may be drawn where the run that made them is no longer in memory. StufennachweisPosten gives the items
// written, StufennachweiseLesen takes them back.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "earthpressure/check_figure.h"

namespace zormd {

// The verdict of one evaluation of the deep slip plane, fixed before anything prints: every line that shows
// that evaluation (its row of the single checks, the overall block where it was the evaluation made last, its
// finding, the slip body's picture) prints it from here and compares and rounds nothing of its own.
struct Gleitfugenurteil {
    // (A plot record keeps a kind as its place in this list, from 1: the order stays.)
    enum class Art {
        Zahl,             // a figure against its requirement: `zahl`
        OhneAnkerkraft,   // no anchor force in the slip body: met, no figure
        ZuSteil,          // a single check's slip line steeper than 45 deg + phi / 2: not met
        GleitetOhneAnker, // the possible anchor force is negative: the slip body slides without any anchor
                          // force
        NichtBestimmbar,  // the force polygon gives no possible anchor force (safety 0): not verified
    };
    Art art = Art::Zahl;
    // With global safety "eta" against EtaGl; with partial factors the utilisation "Ausn." against 1,00, for
    // a single check met within the band below 1,03.
    std::optional<zorma::Nachweiszahl> zahl;

    bool Erfuellt() const;
    // What its finding says of it: "eta = 1,49 < 1,50", "Gleitfuge zu steil", ...; "" when it is met.
    std::string Befund() const;
    // What stands in the place of the figure where there is none: "ohne Ankerkraft im Gleitkörper",
    // "Gleitfuge zu steil", "mögl. Ankerkraft < 0", "nicht bestimmbar"; "" for a figure.
    std::string Ersatztext() const;
};

// Hydraulic heave at the wall foot as the lines of its section print it: per model (1..3) its record, none
// where the line prints "n.b." (partial factors, no value from the statics); whether the check is met.
struct Grundbruchurteil {
    std::array<std::optional<zorma::Nachweiszahl>, 3> modell;
    bool erfuellt = true;
};

// What a stage's sections leave of their checks for the lines and pictures that repeat them; none where the
// stage prints no such check (no heave figure without upward flow, no deep slip plane without anchors whose
// lengths it checks, nothing of a stage without a valid result).
struct Stufennachweise {
    // Summe V2(k) of the vertical equilibrium: of the wall, of a soldier pile wall's piles (VertikalZahl).
    std::optional<zorma::Nachweiszahl> Vertikal;
    std::optional<Grundbruchurteil> Grundbruch;
    // The evaluation of the deep slip plane made last, whose slip body and force polygon the stage leaves:
    // the overall block's with more than one anchor, else the single check of the one anchor.
    std::optional<Gleitfugenurteil> Gleitfuge;
};

// The items of a record: the deep slip plane (its kind: 0 none, 1 a figure, 2 no anchor force, 3 too steep,
// 4 negative possible anchor force, 5 not determinable; then its figure), heave (1 checked or 0, 1 met or 0,
// then the figure of each model), Summe V2(k) (its figure). A figure takes nine items: its side (0 none, 1 at
// least, 2 at most), the figure and the requirement as printed, their decimals, met, met only by its band,
// its band (0 none, 1 its limit excluded, 2 included) and the band's limit as printed.
inline constexpr std::size_t kStufennachweisPosten = 10 + 2 + 3 * 9 + 9;
std::vector<float> StufennachweisPosten(const Stufennachweise& n);
// The record from its items; none when their count is not kStufennachweisPosten. A figure read back holds
// what its lines print: the figure as printed (also as `wert`), the requirement, the verdict and the band
// (named "Toleranz", the band of every check the record carries); not the quantity's name.
std::optional<Stufennachweise> StufennachweiseLesen(std::span<const float> posten);

} // namespace zormd
