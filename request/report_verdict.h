#pragma once
// The closing section of a calculation's report: the verdict of the whole request, appended to the report
// "LPTZW" of the last run once the runs have ended (the report the windows show, print and copy beside the
// project file):
//
//
//              ERGEBNIS der Berechnung
//              -----------------------
//              nachgewiesen                               or   nicht nachgewiesen:
//                                                                Lastfall 1, Aushub 3: hydraulischer ...
//                                                                (every finding, in the order found)
//
//              Vom Anwender zu prüfen:                         (only when the report asks questions)
//                Lastfall 1, Aushub 2: Negative Auflagerkraft zulässig ? Auflager bei z = 3,50 m: ...
//
// "nachgewiesen" stands exactly for a request that ends Fertig or KopieFehlt (the copy is no verdict on the
// wall); every other outcome reads "nicht nachgewiesen" with its findings, and an abandoned run says so in a
// last entry with its cause: the message that told the user why ("Die Berechnung wurde abgebrochen: " and the
// message's text, its line ends as blanks; without a message the entry ends with the full stop). Lines longer
// than the report's 80 columns are broken at blanks, their continuation indented under the text. The numbers
// are those of the findings and questions, which carry the report's decimal separator.
#include <string>
#include <vector>

#include "frame/findings.h"
#include "request/calculation.h"

namespace zorrun {

// The head of the questions left to the user, in the closing section and in the headless run's message.
inline constexpr const char* kRueckfragenKopf = "Vom Anwender zu prüfen:";

// The lines of the closing section (the two empty lines before it included), without line ends.
std::vector<std::string> SchlussZeilen(Anfrageausgang ausgang, const zor::Befunde& befunde,
                                       const zor::Rueckfragen& fragen, const std::string& abbruchGrund = {});

// Appends SchlussZeilen to "LPTZW" of the current folder. Nothing when the report is not there (no run wrote
// it); a file error is passed on (vb::FileError).
void SchlussSchreiben(Anfrageausgang ausgang, const zor::Befunde& befunde, const zor::Rueckfragen& fragen,
                      const std::string& abbruchGrund = {});

} // namespace zorrun
