#include "platform/forms/msgbox.h"

#include <deque>

#include "platform/runtime/line_break.h"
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

HeadlessState& headlessState() {
    static HeadlessState s;
    return s;
}

class HeadlessHandler : public MsgBoxHandler {
public:
    int show(std::string_view prompt, int buttons, std::string_view title) override {
        auto& s = headlessState();
        int answer;
        // The script's answer wins over queued ones; the empty branch keeps the value
        // takeScriptedAnswer wrote.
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
    void beep() override { ++headlessState().beeps; }
};

HeadlessHandler headlessHandler;
// Starts headless, so boxes shown before any handler is installed still get an answer.
MsgBoxHandler* current = &headlessHandler;

} // namespace

// Routes each box and beep to the installed handler, which defaults to a headless one that answers
// from the forms script first, then from queued test answers, then with the default button,
// logging every box. All headless state lives in one function-local static, which Reset replaces
// whole. MeldungsZeileUmbrechen wraps one line greedily by measured width.
int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
    return current->show(prompt, buttons, title);
}

void Beep() {
    current->beep();
}

void SetMsgBoxHandler(MsgBoxHandler* handler) {
    // Passing null restores the headless handler rather than leaving a null pointer for MsgBox to
    // call.
    current = handler ? handler : &headlessHandler;
}

namespace headless {

void Reset() {
    headlessState() = HeadlessState{};
}
void QueueAnswer(int answer) {
    headlessState().answers.push_back(answer);
}
const std::vector<MsgBoxRecord>& Log() {
    return headlessState().log;
}
int BeepCount() {
    return headlessState().beeps;
}

int DefaultAnswer(int buttons) {
    return DefaultButtonAnswer(buttons);
}

} // namespace headless

std::vector<std::string> MeldungsZeileUmbrechen(std::string_view zeile, int breite,
                                                const std::function<int(std::string_view)>& breiteVon) {
    if (breiteVon(zeile) <= breite) return {std::string(zeile)};
    // the words between blanks; a figure and its unit make one piece that is never broken at its blank
    const std::vector<std::string> stuecke = UmbruchStuecke(zeile);
    std::vector<std::string> zeilen;
    std::string aktuell;
    bool leer = true; // no piece on the line yet (a piece may itself be empty: blanks side by side)
    for (const std::string& stueck : stuecke) {
        // The first piece on a line is taken without a leading blank.
        const std::string mit = leer ? stueck : aktuell + " " + stueck;
        if (breiteVon(mit) <= breite) {
            aktuell = mit;
            leer = false;
            continue;
        }
        // A line is flushed only when it holds a piece, so an over-wide first piece adds no empty
        // line.
        if (!leer) zeilen.push_back(aktuell);
        aktuell = stueck;
        // Example: "abcdef" where four characters fit gives n 5, then 4, pushes "abcd" and keeps
        // "ef"; n stops at 1, so the loop ends even when one character is too wide.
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
