#pragma once
// What a calculation did not verify: every check that the report prints as not met, and every stage that has
// no valid result. The stages that make a run's verdict add to the list, the request turns it into its outcome
// ("nicht nachgewiesen" as soon as the list holds anything) and into the box that tells the user, and the
// graphics window marks or leaves out the pictures it names.
//
// A finding belongs to a load case and a stage, to a load case as a whole (its slip circle, its anchor maxima:
// aushub 0) or to the whole run (the design of the section and of the anchors over all load cases: lastfall 0
// and aushub 0).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zor {

struct Befund {
    int16_t lastfall = 0; // 1..AnzLF; 0: every load case
    int16_t aushub = 0;   // 1..AnzAush; 0: the load case as a whole
    // The check as the engineer names it ("hydraulischer Grundbruch", "Erdauflager", "Druckstrebe").
    std::string nachweis;
    // Its figure against the required one ("Ausn. 2,05 > 1,00", "eta = 1,39 < 1,50"); empty where the check
    // has no figure (a search that did not settle).
    std::string wert;
    // The stage has no valid result (its foot search, its seepage or its springs did not settle, or a support
    // holds it where a stage without a valid result left the wall undetermined): none of its results is shown
    // as one. Otherwise the stage's results stand, and only this check is not met.
    bool ohneErgebnis = false;

    bool operator==(const Befund&) const = default;
};

using Befunde = std::vector<Befund>;

// "Lastfall 1, Aushub 3", "Lastfall 2" or "" (the whole run): where a finding belongs.
std::string BefundOrt(const Befund& b);

// One line of the box per finding ("Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2,05 > 1,00"), in
// the order found, at most zeilen of them; beyond that a last line "… und N weitere". Lines end with "\r\n"
// as the message boxes' texts do. Empty for an empty list.
std::string BefundZeilen(const Befunde& befunde, std::size_t zeilen = 8);

// Whether a stage of a load case has a finding of its own or one of its load case or of the whole run
// (aushub 0 / lastfall 0 count for every stage they cover).
bool NichtNachgewiesen(const Befunde& befunde, int16_t lastfall, int16_t aushub);

// Whether a stage of a load case has no valid result (a finding of that very stage with ohneErgebnis).
bool OhneErgebnis(const Befunde& befunde, int16_t lastfall, int16_t aushub);

} // namespace zor
