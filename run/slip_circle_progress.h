#pragma once
// The slip circle's progress as the program shows it: while the stage runs the lock of the progress window
// (progress_window.h: the hourglass, no input to the other windows; nested in the lock of a run that shows
// its progress); per load case the progress window frmIterZeig (caption: load case and stage) with the
// stage's rows; the window system's events at every yield. Closing the window asks the search to stop (it
// keeps its best circle, and the run goes on).
#include <string>

#include "run/progress_window.h"
#include "slipcircle/progress.h"

namespace zorrun {

class GleitkreisFenster : public Zormg::Fortschritt {
public:
    explicit GleitkreisFenster(Fortschrittsfenster& fenster) : fenster_(fenster) {}
    void Beginn() override;
    void Ende() override;
    void Lastfall(int16_t lastfall, int16_t aushub) override;
    void Zeile(int zeile, const std::string& text) override;
    void Nachgeben() override;

private:
    Fortschrittsfenster& fenster_;
};

} // namespace zorrun
