#pragma once
// What a calculation did not verify: every check that the report prints as not met, and every stage that has
// no valid result. The stages that make a run's verdict add to the list, the request turns it into its outcome
// ("nicht nachgewiesen" as soon as the list holds anything) and into the box that tells the user, and the
// graphics window marks or leaves out the pictures it names.
//
// A finding belongs to a load case and a stage, to a load case as a whole (its slip circle, its anchor
// maxima: aushub 0), to a stage in every load case (its sloped bottom: lastfall 0) or to the whole run (the
// design of the section and of the anchors over all load cases: lastfall 0 and aushub 0).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zor {

struct Befund {
    int16_t lastfall = 0; // 1..AnzLF; 0: every load case
    int16_t aushub = 0;   // 1..AnzAush; 0: the load case (or the run) as a whole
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

// "Lastfall 1, Aushub 3", "Lastfall 2", "Aushub 3" (every load case) or "" (the whole run): where a finding
// belongs.
std::string BefundOrt(const Befund& b);

// A finding as one line says it: "Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2,05 > 1,00" (its
// place, the check, its figure where it has one).
std::string BefundText(const Befund& b);

// The finding of a stage that ends the run, as the message that said so reads ("Lastfall 1, Aushub 2: kein
// Gleichgewicht, nicht nachgewiesen. ... Die Berechnung endet hier."): its text (BefundText) is the message,
// a leading "*** " dropped; marked as a stage without a valid result.
Befund Abbruchbefund(int16_t lastfall, int16_t aushub, const std::string& meldung);

// One line of the box per finding ("Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2,05 > 1,00"), in
// the order found, at most zeilen of them; beyond that a last line "… und N weitere". Lines end with "\r\n"
// as the message boxes' texts do. Empty for an empty list.
std::string BefundZeilen(const Befunde& befunde, std::size_t zeilen = 8);

// Whether a stage of a load case has a finding of its own or one of its load case or of the whole run
// (aushub 0 / lastfall 0 count for every stage they cover).
bool NichtNachgewiesen(const Befunde& befunde, int16_t lastfall, int16_t aushub);

// Whether a stage of a load case has no valid result (a finding of that very stage with ohneErgebnis).
bool OhneErgebnis(const Befunde& befunde, int16_t lastfall, int16_t aushub);

// A question the report leaves to the user ("Negative Auflagerkraft zulässig ?"): no finding (a run whose
// report asks only questions stays verified), but listed beside the findings where the run's verdict is said
// (the end of the report, the headless run's output), with its load case, stage and what it asks about.
struct Rueckfrage {
    int16_t lastfall = 0; // 1..AnzLF; 0: every load case
    int16_t aushub = 0;   // 1..AnzAush; 0: the load case as a whole
    std::string frage;    // the report's question: "Negative Auflagerkraft zulässig ?"
    std::string wert;     // what it asks about: "Auflager bei z = 3,50 m: -20,29 kN/m"

    bool operator==(const Rueckfrage&) const = default;
};

using Rueckfragen = std::vector<Rueckfrage>;

// A question as one line says it: "Lastfall 1, Aushub 2: Negative Auflagerkraft zulässig ? Auflager bei
// z = 3,50 m: -20,29 kN/m" (its place, the question, what it asks about).
std::string RueckfrageText(const Rueckfrage& f);

// RueckfrageText of every question, each ended by "\r\n". Empty for an empty list.
std::string RueckfrageZeilen(const Rueckfragen& fragen);

} // namespace zor
