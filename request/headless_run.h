#pragma once
// A whole project calculated without windows: the start-up rules (root folder, list of project files,
// settings and their defaults), the project file read, the project made ready for its calculation as the
// start dialog's OK does it (project_preparation.h), and the calculation (calculation.h) as the main window's
// request makes it, without a window and without a save: the project file is never written.
// The run first locks its working folder (working_folder.h): when another instance holds it, the run
// says so and ends with kOrdnerBelegt before it touches a file. Messages go to the connected sink
// (frame/messages.h); the tool of the tests connects MeldungenAufStderr. The current folder is the working
// folder of the run; the report copy and the slip-circle input ".gl1"/".gl2" are written beside the project
// file read (after an abandoned run the report copy alone, which ends with why, also where the working folder
// could not take that end).
#include <string>
#include <string_view>

#include "frame/messages.h"

namespace zorrun {

// Exit status of a headless run.
inline constexpr int kLaufFertig = 0;       // every run ended with "ENDE"
inline constexpr int kLaufNichtFertig = 1;  // no run, a run abandoned, stopped at the wall-foot check or at a
                                            // stage not verified, or through to its end past one (said)
inline constexpr int kDateiNichtLesbar = 2; // the project file cannot be read
inline constexpr int kOrdnerBelegt = 3;     // another instance runs in the working folder: nothing done
inline constexpr int kKopieFehlt = 4; // every run ended, but the report's copy or the slip circle's input
                                      // beside the project file could not be written (said)

// Calculates the project file (absolute, or relative to the current folder). The box that ends its
// calculation names every finding of a run not verified and every question the report leaves to the user
// (headed kRueckfragenKopf of report_verdict.h, one line each; in a box of their own for a run that is not
// "nicht nachgewiesen"), without a limit of lines.
int ProjektRechnen(const std::string& projektDatei);

// Messages of a run without windows: each answers with its default button, and its title and text go to
// standard error, with the answer; the beep as a line of its own.
class MeldungenAufStderr : public zor::Meldungen {
public:
    int Zeigen(std::string_view text, int knoepfe, std::string_view titel) override;
    void Signalton() override;
};

} // namespace zorrun
