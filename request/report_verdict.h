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
// message's text, its line ends as blanks; without a message the entry ends with the full stop; a run the
// user stopped: kVomAnwenderAbgebrochen with where). Lines longer than the report's 80 columns are broken at
// blanks, their continuation indented under the text. The numbers are those of the findings and questions,
// which carry the report's decimal separator.
#include <cstddef>
#include <string>
#include <vector>

#include "frame/findings.h"
#include "request/calculation.h"

namespace zorrun {

// The head of the questions left to the user, in the closing section and in the box that ends a calculation.
inline constexpr const char* kRueckfragenKopf = "Vom Anwender zu prüfen:";

// The cause of a run the user stopped, as its report and its closing section name it, followed by where:
// "Die Berechnung wurde vom Anwender abgebrochen vor Lastfall 1, Aushubzustand 3." A cause that begins so is
// the closing section's last entry as it stands.
inline constexpr const char* kVomAnwenderAbgebrochen = "Die Berechnung wurde vom Anwender abgebrochen";

// The questions left to the user as the box that ends a calculation tells them: kRueckfragenKopf, an empty
// line, and a line per question (zor::RueckfrageText) where there are `zeilen` of them at most; where there
// are more, in place of the list, how many there are and where the report lists them (its closing section:
// "12 Fragen; sie stehen am Ende des Berichts unter "ERGEBNIS der Berechnung"."). Lines end with "\r\n".
// Empty without questions.
std::string RueckfragenKasten(const zor::Rueckfragen& fragen, std::size_t zeilen);

// The lines of the closing section (the two empty lines before it included), without line ends.
std::vector<std::string> SchlussZeilen(Anfrageausgang ausgang, const zor::Befunde& befunde,
                                       const zor::Rueckfragen& fragen, const std::string& abbruchGrund = {});

// Appends SchlussZeilen to "LPTZW" of the current folder. When the report is not there (no run wrote it):
// for an abandoned run (its input refused before the report began) a report of the closing section alone,
// otherwise nothing. A file error is passed on (vb::FileError).
void SchlussSchreiben(Anfrageausgang ausgang, const zor::Befunde& befunde, const zor::Rueckfragen& fragen,
                      const std::string& abbruchGrund = {});

} // namespace zorrun
