// The definitions of kept_findings.h.
#include "tests/support/kept_findings.h"

namespace zortest {
// Each kept line ends at "= ", so only the text before the figure is compared; `weitere` stays 0
// in both projects.
Nichtnachweise KeptNichtnachweise(const std::string& projekt) {
    if (projekt == "Spundwand_frei")
        return {{"Lastfall 1, Aushub 1: vertikales Gleichgewicht, Summe V2(k) = "}};
    if (projekt == "Spundwand_Gleitfuge")
        return {{"Lastfall 1, Aushub 1: tiefe Gleitfuge, Anker 1,50 m: Ausn. = "}};
    return {};
}

bool KeptRueckfragen(const std::string& projekt) {
    return projekt == "gross" || projekt == "gross_gw";
}

Schlussabschnitt SchlussLesen(const std::vector<std::string>& bericht) {
    Schlussabschnitt s;
    // Walks back from the end, so the last heading wins; `i` stops one past the heading's index,
    // or at 0 when there is none.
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
            // Drops the 13-column indent; `min` keeps a line shorter than the indent from
            // throwing.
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

std::string BoxUnterschied(const std::string& text, const Nichtnachweise& n) {
    std::vector<std::string> z;
    // Splits at each CRLF and keeps the piece after the last one, so "a\r\nb" gives {"a", "b"} and
    // "a\r\n" gives {"a", ""}.
    for (std::size_t a = 0;;) {
        const std::size_t e = text.find("\r\n", a);
        z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    const auto fragen = std::find(z.begin(), z.end(), kFragenKopf);
    if (fragen != z.end() && z.end() - fragen >= 2) {
        // The search starts two lines on, past the questions' head and its empty line, so the
        // empty line that closes the questions is found and removed with them (or everything to
        // the end, when there is none).
        const auto leer = std::find(fragen + 2, z.end(), "");
        z.erase(fragen, leer == z.end() ? leer : leer + 1);
    }
    std::vector<std::string> soll{kNichtNachgewiesenKopf, ""};
    for (const std::string& s : n.zeilen)
        soll.push_back(s);
    if (n.weitere > 0) soll.push_back("\u2026 und " + std::to_string(n.weitere) + " weitere");
    soll.insert(soll.end(), {"", kNichtNachgewiesenSchluss});
    if (z.size() != soll.size())
        return "the box has " + std::to_string(z.size()) + " lines, not " + std::to_string(soll.size()) +
               ":\n" + text;
    for (std::size_t i = 0; i < z.size(); ++i)
        if (z[i].rfind(soll[i], 0) != 0 || (soll[i].empty() && !z[i].empty()))
            return "line " + std::to_string(i + 1) + " \"" + z[i] + "\" does not begin \"" + soll[i] + "\"";
    return "";
}

} // namespace zortest
