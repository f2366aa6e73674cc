#pragma once
// What the projects of the kept whole runs (tests/data/outputs, written by tests/run/example_copy.h) do not
// verify, as the box that ends their headless run lists it: each line as it begins (load case, stage and the
// check; the figure behind it stands in the project's kept report), in the order of the report, every one (a
// box of the windows names eight and counts the rest in its last line, "… und N weitere"). A project not
// named meets every check: its run ends without a box.
//
// - Spundwand_frei: the cantilever's passive wall friction (delta_p = -15 degrees) lifts it more than its
//   weight and the earth pressure hold it down ("*** Negative Auflagerkraft V2 nicht zulässig",
//   Summe V2(k) = -26,73: a sum that fails, read rounded down).
// - Spundwand_Gleitfuge: the anchor's length, fixed at 6.80 m, is too short for the deep slip plane under
//   partial factors (utilisation 1.30 beyond table R's band of 1.03; the characteristic forces give 0.83).
// (Schlitzwand_Figur8 and the heave of gross_gw's stages 7 to 14 were not met while the heave check weighed
// the soil in front lightened by the gradient against the seepage force as well: utilisations of 1,32 and
// 1,21 in Figur8's stage 3, 0,82 and 0,77 now.)
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace zortest {

struct Nichtnachweise {
    std::vector<std::string> zeilen; // the beginnings of the box's lines of findings
    std::size_t weitere = 0;         // the count of its last line, "… und N weitere"
};

Nichtnachweise KeptNichtnachweise(const std::string& projekt);

// Whether the report of a kept project leaves questions to the user ("Negative Auflagerkraft zulässig ?"):
// the headless run then lists them in its last box, whatever its verdict (below the findings of a run not
// verified, else in a box of their own).
// - gross: supports whose force is not positive in stages 2 and 4 of several load cases.
// - gross_gw: the same in stage 10 of every load case.
bool KeptRueckfragen(const std::string& projekt);

// The closing section of a report (its last "ERGEBNIS der Berechnung"), read as a reader reads it: the
// verdict line, the entries of the list under it (a line four columns further in continues the entry above,
// joined by a blank) and the entries under "Vom Anwender zu prüfen:". An empty verdict where the report has
// no closing section.
struct Schlussabschnitt {
    std::string urteil;
    std::vector<std::string> befunde, fragen;
};
Schlussabschnitt SchlussLesen(const std::vector<std::string>& bericht);

// The head of the box of a run that went through to its end but is not verified, and its last line.
inline constexpr const char* kNichtNachgewiesenKopf = "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen:";
inline constexpr const char* kNichtNachgewiesenSchluss = "Einzelheiten stehen im Bericht.";
// The head of the questions the box lists below the findings (where the report asks any).
inline constexpr const char* kFragenKopf = "Vom Anwender zu prüfen:";

// The box's text of these findings: its head, an empty line, per finding a line that begins as given, the count
// of the rest, an empty line and its last line; "" when the text is that, else what differs. The questions
// the box may list between the findings and its last line ("Vom Anwender zu prüfen:", an empty line, the
// questions, an empty line) are not compared.
std::string BoxUnterschied(const std::string& text, const Nichtnachweise& n);

} // namespace zortest
