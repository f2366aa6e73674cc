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
// - gross_gw: the seepage of stage 14 of the first two load cases does not settle
//   (kGrossGrundwasserNichtNachgewiesen), and stage 15 of those load cases holds the support at 10.8 m set
//   after it (kGrossGrundwasserDanach): four stages without a valid result.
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

inline Nichtnachweise KeptNichtnachweise(const std::string& projekt) {
    if (projekt == "Spundwand_frei") return {{"Lastfall 1, Aushub 1: vertikales Gleichgewicht, Summe V2(k) = "}};
    if (projekt == "Spundwand_Gleitfuge")
        return {{"Lastfall 1, Aushub 1: tiefe Gleitfuge, Anker 1,50 m: Ausn. = "}};
    if (projekt == "gross_gw")
        return {{"Lastfall 1, Aushub 14: Sickerströmung ohne Konvergenz",
                 "Lastfall 1, Aushub 15: Auflager gesetzt nach Aushub 14 ohne Ergebnis",
                 "Lastfall 2, Aushub 14: Sickerströmung ohne Konvergenz",
                 "Lastfall 2, Aushub 15: Auflager gesetzt nach Aushub 14 ohne Ergebnis"}};
    return {};
}

// Whether the report of a kept project leaves questions to the user ("Negative Auflagerkraft zulässig ?"):
// the headless run then lists them in its last box, whatever its verdict (below the findings of a run not
// verified, else in a box of their own).
// - gross: supports whose force is not positive in stages 2 and 4 of several load cases.
// - gross_gw: the same in stage 10 of every load case (the stages without a valid result ask nothing).
inline bool KeptRueckfragen(const std::string& projekt) {
    return projekt == "gross" || projekt == "gross_gw";
}

// The closing section of a report (its last "ERGEBNIS der Berechnung"), read as a reader reads it: the
// verdict line, the entries of the list under it (a line four columns further in continues the entry above,
// joined by a blank) and the entries under "Vom Anwender zu prüfen:". An empty verdict where the report has
// no closing section.
struct Schlussabschnitt {
    std::string urteil;
    std::vector<std::string> befunde, fragen;
};
inline Schlussabschnitt SchlussLesen(const std::vector<std::string>& bericht) {
    Schlussabschnitt s;
    std::size_t i = bericht.size();
    while (i > 0 && bericht[i - 1] != std::string(13, ' ') + "ERGEBNIS der Berechnung")
        --i;
    // bericht[i - 1] is the heading, bericht[i] its rule, bericht[i + 1] the verdict
    if (i == 0 || i + 1 >= bericht.size()) return s;
    const std::string E(13, ' ');
    std::vector<std::string>* liste = &s.befunde;
    for (std::size_t k = i + 1; k < bericht.size(); ++k) {
        const std::string& z = bericht[k];
        if (k == i + 1) {
            s.urteil = z.substr(std::min(z.size(), E.size()));
            continue;
        }
        if (z == E + "Vom Anwender zu prüfen:") {
            liste = &s.fragen;
        } else if (z.rfind(E + "      ", 0) == 0 && !liste->empty()) {
            liste->back() += " " + z.substr(E.size() + 6);
        } else if (z.rfind(E + "  ", 0) == 0) {
            liste->push_back(z.substr(E.size() + 2));
        }
    }
    return s;
}

// The head of the box of a run that went through to its end but is not verified, and its last line.
inline constexpr const char* kNichtNachgewiesenKopf = "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen:";
inline constexpr const char* kNichtNachgewiesenSchluss = "Einzelheiten stehen im Bericht.";
// The head of the questions the box lists below the findings (where the report asks any).
inline constexpr const char* kFragenKopf = "Vom Anwender zu prüfen:";

// The box's text of these findings: its head, an empty line, per finding a line that begins as given, the count
// of the rest, an empty line and its last line; "" when the text is that, else what differs. The questions
// the box may list between the findings and its last line ("Vom Anwender zu prüfen:", an empty line, the
// questions, an empty line) are not compared.
inline std::string BoxUnterschied(const std::string& text, const Nichtnachweise& n) {
    std::vector<std::string> z;
    for (std::size_t a = 0;;) {
        const std::size_t e = text.find("\r\n", a);
        z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    const auto fragen = std::find(z.begin(), z.end(), kFragenKopf);
    if (fragen != z.end() && z.end() - fragen >= 2) {
        const auto leer = std::find(fragen + 2, z.end(), "");
        z.erase(fragen, leer == z.end() ? leer : leer + 1);
    }
    std::vector<std::string> soll{kNichtNachgewiesenKopf, ""};
    for (const std::string& s : n.zeilen)
        soll.push_back(s);
    if (n.weitere > 0) soll.push_back("\u2026 und " + std::to_string(n.weitere) + " weitere");
    soll.insert(soll.end(), {"", kNichtNachgewiesenSchluss});
    if (z.size() != soll.size()) return "the box has " + std::to_string(z.size()) + " lines, not " +
                                         std::to_string(soll.size()) + ":\n" + text;
    for (std::size_t i = 0; i < z.size(); ++i)
        if (z[i].rfind(soll[i], 0) != 0 || (soll[i].empty() && !z[i].empty()))
            return "line " + std::to_string(i + 1) + " \"" + z[i] + "\" does not begin \"" + soll[i] + "\"";
    return "";
}

} // namespace zortest
