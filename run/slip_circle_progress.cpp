#include "run/slip_circle_progress.h"

#include "platform/runtime/vbnum.h"
#include "slipcircle/state.h"

namespace zorrun {

void GleitkreisFenster::Beginn() {
    fenster_.Sperren();
}

void GleitkreisFenster::Ende() {
    fenster_.Freigeben();
}

void GleitkreisFenster::Lastfall(int16_t lastfall, int16_t aushub) {
    // closing the window: the search stops at its next chance and keeps its best circle
    const auto anhalten = [] {
        Zormg::D().AbbruchGewuenscht = true;
        return false;
    };
    fenster_.Zeigen("Gleitkreis-Iteration im Lastfall " + vb::Str(lastfall) + ", Aushub " + vb::Str(aushub),
                    anhalten);
}

void GleitkreisFenster::Zeile(int zeile, const std::string& text) {
    fenster_.Zeile(zeile, text);
}

void GleitkreisFenster::Nachgeben() {
    fenster_.Nachgeben();
}

} // namespace zorrun
