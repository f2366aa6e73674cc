#pragma once
// The progress window frmIterZeig as the calculation shows it: the runs of a request (LaufFenster) and the
// slip circle's search within a run (GleitkreisFenster, slip_circle_progress.h) share one window and one lock
// of the other windows (Fortschrittsfenster). While the lock holds, the screen shows the hourglass and the
// other windows of the program take no input; the progress window does: its close box asks the work it shows
// to stop. A lock taken while one holds (the slip circle inside a run) nests in it: the windows are given
// back, and the progress window goes, when the outermost one ends.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "request/calculation.h"

namespace zorrun {

class Fortschrittsfenster {
public:
    // The lock (see above); Sperren and Freigeben come in pairs.
    void Sperren();
    void Freigeben();
    // The window shown (loaded when it is not) with its caption, cleared; its close box calls beimSchliessen
    // (true: the window stays, false: it goes).
    void Zeigen(const std::string& titel, std::function<bool()> beimSchliessen);
    // Text at the start of row zeile (1 = top).
    void Zeile(int zeile, const std::string& text);
    // The window system's events: the user may act now.
    void Nachgeben();

private:
    int tiefe_ = 0;
    std::vector<std::string> gesperrt_;
};

// The progress of a request's runs (the slot Fortschritt, request/run_windows.h). A calculation that has
// taken longer than `verzoegerung` (a few seconds: the most take less, and show nothing) shows from its next
// stage on, under the lock: the caption "Berechnung im Lastfall  1, Aushub  3" (the numbers as the slip
// circle's caption writes them), the run of the plan where it has more than one, load case and stage of their
// counts, how many stages are done of all, and that closing the window stops the calculation. Closing it
// keeps it shown, says that the calculation stops, and asks the runs to stop before their next stage (their
// report then ends with the stop). Each stage yields to the window system. At the end of the runs the lock
// ends. The clock is the caller's (a test's stand-in).
class LaufFenster {
public:
    using Uhr = std::function<std::chrono::steady_clock::time_point()>;
    LaufFenster(Fortschrittsfenster& fenster, std::chrono::milliseconds verzoegerung, Uhr uhr = {});
    // The slot: where the runs stand; true while the user asks them to stop.
    bool Melden(const Laufstand& stand);

private:
    Fortschrittsfenster& fenster_;
    std::chrono::milliseconds verzoegerung_;
    Uhr uhr_;
    bool laeuft_ = false, gezeigt_ = false, angehalten_ = false;
    std::chrono::steady_clock::time_point beginn_{};
};

} // namespace zorrun
