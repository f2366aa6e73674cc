#include "platform/forms/msgbox.h"

#include <deque>

#include "platform/runtime/vbstring.h"

namespace vb {
namespace detail {
bool takeScriptedAnswer(int& answer); // the forms script, when its next step answers a box
}
namespace {

struct HeadlessState {
    std::vector<MsgBoxRecord> log;
    std::deque<int> answers;
    int beeps = 0;
};

HeadlessState& state() {
    static HeadlessState s;
    return s;
}

class HeadlessHandler : public MsgBoxHandler {
public:
    int show(std::string_view prompt, int buttons, std::string_view title) override {
        auto& s = state();
        int answer;
        if (detail::takeScriptedAnswer(answer)) {
        } else if (!s.answers.empty()) {
            answer = s.answers.front();
            s.answers.pop_front();
        } else {
            answer = headless::DefaultAnswer(buttons);
        }
        s.log.push_back({std::string(prompt), buttons, std::string(title), answer});
        return answer;
    }
    void beep() override { ++state().beeps; }
};

HeadlessHandler headlessHandler;
MsgBoxHandler* current = &headlessHandler;

// A figure: digits with a sign in front and decimal or thousands marks between them ("7,20", "-0,06",
// "1.000").
bool IstZahl(std::u32string_view w) {
    if (!w.empty() && (w[0] == U'-' || w[0] == U'+' || w[0] == U'\u2212')) w.remove_prefix(1);
    if (w.empty() || !(w.front() >= U'0' && w.front() <= U'9') || !(w.back() >= U'0' && w.back() <= U'9'))
        return false;
    for (char32_t c : w)
        if (!(c >= U'0' && c <= U'9') && c != U',' && c != U'.') return false;
    return true;
}

// A unit behind a figure ("m", "kN/m", "kNm/m", "MN/m³", "%", "°"), its punctuation behind it.
bool IstEinheit(std::u32string_view w) {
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

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
    return current->show(prompt, buttons, title);
}

void Beep() {
    current->beep();
}

void SetMsgBoxHandler(MsgBoxHandler* handler) {
    current = handler ? handler : &headlessHandler;
}

namespace headless {

void Reset() {
    state() = HeadlessState{};
}
void QueueAnswer(int answer) {
    state().answers.push_back(answer);
}
const std::vector<MsgBoxRecord>& Log() {
    return state().log;
}
int BeepCount() {
    return state().beeps;
}

int DefaultAnswer(int buttons) {
    return DefaultButtonAnswer(buttons);
}

} // namespace headless

std::vector<std::string> MeldungsZeileUmbrechen(std::string_view zeile, int breite,
                                                const std::function<int(std::string_view)>& breiteVon) {
    if (breiteVon(zeile) <= breite) return {std::string(zeile)};
    // the words between blanks; a figure and its unit make one piece that is never broken at its blank
    std::vector<std::string> stuecke;
    {
        const std::u32string text = ToU32(zeile);
        std::vector<std::u32string> woerter{{}};
        for (char32_t c : text) {
            if (c == U' ')
                woerter.emplace_back();
            else
                woerter.back() += c;
        }
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            if (i + 1 < woerter.size() && IstZahl(woerter[i]) && IstEinheit(woerter[i + 1])) {
                stuecke.push_back(FromU32(woerter[i] + U' ' + woerter[i + 1]));
                ++i;
            } else {
                stuecke.push_back(FromU32(woerter[i]));
            }
        }
    }
    std::vector<std::string> zeilen;
    std::string aktuell;
    bool leer = true; // no piece on the line yet (a piece may itself be empty: blanks side by side)
    for (const std::string& stueck : stuecke) {
        const std::string mit = leer ? stueck : aktuell + " " + stueck;
        if (breiteVon(mit) <= breite) {
            aktuell = mit;
            leer = false;
            continue;
        }
        if (!leer) zeilen.push_back(aktuell);
        aktuell = stueck;
        while (breiteVon(aktuell) > breite && Len(aktuell) > 1) {
            int32_t n = Len(aktuell) - 1;
            while (n > 1 && breiteVon(Left(aktuell, n)) > breite)
                --n;
            zeilen.push_back(Left(aktuell, n));
            aktuell = Mid(aktuell, n + 1);
        }
        leer = false;
    }
    zeilen.push_back(aktuell);
    return zeilen;
}

} // namespace vb
