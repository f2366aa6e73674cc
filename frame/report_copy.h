#pragma once
// The report of a run and its copy beside the project file. The run writes its report "LPTZW" into the
// working folder (the current folder); the copy <project>.AUS beside the project file is the one the engineer
// keeps. The report window shows and prints the run's own report, never the copy: whatever happened to the
// copy (not written, written over or removed since), what the window shows and prints is what was computed.
// Window-free, so the headless run and the report window share it.
#include <cstdint>
#include <string>
#include <vector>

namespace Anzeigen {

// The run's report in the working folder.
inline constexpr const char* kBerichtDatei = "LPTZW";

// Full name of the report the window shows and the print engine prints (the report window sets it to
// BerichtDerBerechnung()); empty while there is no current report.
extern std::string DruckDatei;

// Full name of the report's copy beside the project file (set by DruckDateiKopieren).
extern std::string KopieDatei;

// The full name of the run's report "LPTZW" in the current folder, when it is there and holds something;
// "" otherwise (no current report can be shown).
std::string BerichtDerBerechnung();

enum class KopieErgebnis {
    Ok,
    BerichtFehlt,    // "LPTZW" is missing: nothing copied, the previous copy stays
    BerichtLeer,     // "LPTZW" holds nothing: nothing copied, the previous copy stays
    Schreibfehler,   // the copy could not be written: the previous copy stays
    DatentraegerVoll // the project's folder has no room for the copy: the previous copy stays
};

// The report copy of the project file `dateiPfad` + `dateiName`: beside it, under its name as the file has it
// (trailing dots and blanks dropped) followed by ".AUS". A project file is as a rule named without a ".", and
// its copy is <name>.AUS; a name with a "." keeps it whole ("Baugrube-7.0" gets "Baugrube-7.0.AUS", as its
// slip-circle input is "Baugrube-7.0.gl1"), so that no two projects of one folder share a copy
// ("Baugrube-7.0" and "Baugrube-7.5" would both have "Baugrube-7.AUS" by the name up to its first ".").
std::string KopieName(const std::string& dateiPfad, const std::string& dateiName);

// The end of a report that its run could not write into "LPTZW" (its working folder full): how much of the
// report stands before it (bytes; what lies beyond, a closing cut short, is no part of it) and its lines. The
// copy beside the project takes the report up to there and then these lines, so that it ends as the run did.
struct Berichtsschluss {
    std::uintmax_t laenge = 0;
    std::vector<std::string> zeilen; // empty: the report holds its end
    bool Fehlt() const { return !zeilen.empty(); }
};

// KopieDatei := KopieName of the project file (P.DateiPfad and P.DateiName, the file read or the save place
// chosen); the full name the project file holds (P.GanzerNameOhneExt, which the report's head prints) is
// never a name to write. Then the lines of "LPTZW" (current folder) are written to it, each ended by CR LF,
// through a temporary file in the same folder that replaces the old copy by a rename. Shows nothing; never
// throws. When the copy cannot be written, `grund` (where given) receives why (frame/messages.h,
// SchreibfehlerText). A report whose end is missing (`schluss` given and Fehlt) is copied up to its length
// and ended with its lines; missing or empty, the copy holds those lines alone.
KopieErgebnis DruckDateiKopieren(std::string* grund = nullptr, const Berichtsschluss* schluss = nullptr);

// Whether the copy could not be written (Schreibfehler, DatentraegerVoll): the previous copy stays beside the
// project file, and the outcome of the run says so.
inline bool NichtGeschrieben(KopieErgebnis e) {
    return e == KopieErgebnis::Schreibfehler || e == KopieErgebnis::DatentraegerVoll;
}

// The message for a copy not written ("" for Ok), naming the files, with the reason DruckDateiKopieren gave,
// and saying what now stands under the copy's name: a file of an earlier run, which stays ("Die bisherige
// Datei bleibt erhalten"; where nothing was copied, that it is an earlier calculation's report), or nothing
// of that kind (a folder, which the reason names, or no file at all).
std::string KopieMeldung(KopieErgebnis e, const std::string& grund = {});

} // namespace Anzeigen
