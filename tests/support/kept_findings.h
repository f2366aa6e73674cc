#pragma once
// What the projects of the kept whole runs (tests/data/outputs, written by tests/run/example_copy.h) do not
// verify, as the box that ends their run lists it: each line as it begins (load case, stage and the check; the
// figure behind it stands in the project's kept report), in the order of the report, and how many more the box
// counts in its last line ("… und N weitere"). A project not named meets every check: its run ends without a box.
//
// - Spundwand_frei: the cantilever's passive wall friction (delta_p = -15 degrees) lifts it more than its weight
//   and the earth pressure hold it down ("*** Negative Auflagerkraft V2 nicht zulässig", Summe V2(k) = -26,72).
// - Schlitzwand_Figur8: stage 3 (figure 8, its foot on a free earth support) is not safe against hydraulic heave
//   in either load case (utilisation of model 2 1,32 and 1,21; model 1 1,18 and 1,09).
// - Spundwand_Gleitfuge: the anchor's length, fixed at 6.80 m, is too short for the deep slip plane under
//   partial factors (utilisation 1.30 beyond table R's band of 1.03; the characteristic forces give 0.83).
// - gross_gw: the wall foot of stages 7 to 13 (14 in the first two load cases) is not safe against hydraulic
//   heave in every load case; the seepage of stage 14 of the first two load cases does not settle
//   (kGrossGrundwasserNichtNachgewiesen). 60 findings, of which the box shows eight.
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
    if (projekt == "Schlitzwand_Figur8")
        return {{"Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2) = ",
                 "Lastfall 2, Aushub 3: hydraulischer Grundbruch, Ausn. 2) = "}};
    if (projekt == "Spundwand_Gleitfuge")
        return {{"Lastfall 1, Aushub 1: tiefe Gleitfuge, Anker 1,50 m: Ausn. = "}};
    if (projekt == "gross_gw") {
        Nichtnachweise n;
        for (int s = 7; s <= 13; ++s)
            n.zeilen.push_back("Lastfall 1, Aushub " + std::to_string(s) + ": hydraulischer Grundbruch, Ausn. ");
        n.zeilen.push_back("Lastfall 1, Aushub 14: Sickerströmung ohne Konvergenz");
        n.weitere = 52;
        return n;
    }
    return {};
}

// The head of the box of a run that went through to its end but is not verified, and its last line.
inline constexpr const char* kNichtNachgewiesenKopf = "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen:";
inline constexpr const char* kNichtNachgewiesenSchluss = "Einzelheiten stehen im Bericht.";

// The box's text of these findings: its head, an empty line, per finding a line that begins as given, the count
// of the rest, an empty line and its last line; "" when the text is that, else what differs.
inline std::string BoxUnterschied(const std::string& text, const Nichtnachweise& n) {
    std::vector<std::string> z;
    for (std::size_t a = 0;;) {
        const std::size_t e = text.find("\r\n", a);
        z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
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
