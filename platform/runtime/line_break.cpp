/*
 * Decides where a line may break, keeping a figure and its unit together. Words are compared as
 * UTF-32, so a unit such as "m²" is judged by its characters. ZahlMitEinheit joins the figure test
 * and the unit test. UmbruchErlaubt finds the words on both sides of one blank and asks
 * ZahlMitEinheit. UmbruchStuecke splits a whole line at blanks and joins each figure with its
 * unit.
 */
#include "platform/runtime/line_break.h"

#include <algorithm>

#include "platform/runtime/vbstring.h"

namespace vb {

namespace {

bool IstZahl(std::u32string_view w) {
    // One leading sign is dropped: plus, minus or U+2212. The rest must start and end with a digit
    // and hold only digits, commas and points. So "-0,06" passes, while "7," and "," fail.
    if (!w.empty() && (w[0] == U'-' || w[0] == U'+' || w[0] == U'\u2212')) w.remove_prefix(1);
    if (w.empty() || !(w.front() >= U'0' && w.front() <= U'9') || !(w.back() >= U'0' && w.back() <= U'9'))
        return false;
    for (char32_t c : w)
        if (!(c >= U'0' && c <= U'9') && c != U',' && c != U'.') return false;
    return true;
}

bool IstEinheit(std::u32string_view w) {
    // Trailing punctuation is stripped before the exact, case-sensitive lookup, so "m." and
    // "kN/m," match but "KN" does not.
    while (!w.empty() && std::u32string_view(U".,;:)!?").find(w.back()) != std::u32string_view::npos)
        w.remove_suffix(1);
    static constexpr std::u32string_view kEinheiten[] = {
        U"m",          U"cm",         U"mm",         U"m\u00b2",  U"m\u00b3",    U"m2",    U"m3",
        U"cm\u00b2",   U"cm2",        U"cm4",        U"kN",       U"kNm",        U"kN/m",  U"kNm/m",
        U"kN/m\u00b2", U"kN/m2",      U"kN/m\u00b3", U"kN/m3",    U"MN/m\u00b2", U"MN/m2", U"MN/m\u00b3",
        U"MN/m3",      U"N/mm\u00b2", U"N/mm2",      U"kN/Anker", U"t",          U"kg",    U"%",
        U"\u2030",     U"\u00b0",     U"Grad",       U"pt"};
    for (std::u32string_view e : kEinheiten)
        if (w == e) return true;
    return false;
}

} // namespace

bool ZahlMitEinheit(std::string_view wort, std::string_view naechstes) {
    return IstZahl(ToU32(wort)) && IstEinheit(ToU32(naechstes));
}

bool UmbruchErlaubt(std::string_view text, std::size_t blank) {
    if (blank >= text.size() || text[blank] != ' ') return false;
    // For blank 0, rfind from 0 would find that blank itself, hence the special case. Example: in
    // "ca. 7,20 m lang" with blank 8, vorher is 3, so the word is "7,20". The next blank is 10, so
    // the next word is "m" and the break is refused.
    const std::size_t vorher = text.rfind(' ', blank == 0 ? 0 : blank - 1);
    const std::size_t anfang = blank == 0 || vorher == std::string_view::npos ? 0 : vorher + 1;
    // Where no blank follows, find gives npos and the min clamps ende to the text's size.
    const std::size_t ende = std::min(text.find(' ', blank + 1), text.size());
    return !ZahlMitEinheit(text.substr(anfang, blank - anfang), text.substr(blank + 1, ende - blank - 1));
}

std::vector<std::string> UmbruchStuecke(std::string_view zeile) {
    // Starting with one empty word makes a leading blank, or blanks side by side, yield empty
    // pieces. Joining the pieces by single blanks then restores the line.
    std::vector<std::string> woerter{{}};
    for (char c : zeile) {
        if (c == ' ')
            woerter.emplace_back();
        else
            woerter.back() += c;
    }
    std::vector<std::string> stuecke;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (i + 1 < woerter.size() && ZahlMitEinheit(woerter[i], woerter[i + 1])) {
            stuecke.push_back(woerter[i] + ' ' + woerter[i + 1]);
            // The unit already joined is skipped, so it cannot start a new pair. For example, "15
            // % 3 m" gives "15 %" and "3 m".
            ++i;
        } else {
            stuecke.push_back(woerter[i]);
        }
    }
    return stuecke;
}

} // namespace vb
