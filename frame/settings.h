#pragma once
// The settings file "ZORPFAD.DAT" in the root folder: the project file last used and
// the display and printing settings of the report window and the graphics.
//
// The values of its first ten lines live in the project data (frame/project_data.h): DateiPfad, DateiName,
// GanzerName, the picture margins, fonts, page numbers, flags and colours. An eleventh line, after the ten
// lines an older version reads and stops at, holds the graphics window's place, size and state as the user
// last left it (a file without it reads as before and keeps none): a Fensterplatz, which the settings hold
// beside the project data and which the routines below take as an argument.
#include <cstdint>
#include <string>

namespace Anzeigen {

// Name of the settings file in the root folder.
inline constexpr const char* kEinstellungsDatei = "ZORPFAD.DAT";

// The graphics window as the user last left it (line 11 of the settings file): the outer place and size of
// its normal state in twips (width 0: none kept) and its state (0 normal, 2 maximised).
struct Fensterplatz {
    int32_t Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    int16_t Zustand = 0;
    bool operator==(const Fensterplatz&) const = default;
};

// The graphics window's place while the program runs: as the settings file gave it and as the window was last
// left, written back with the settings. It is not part of the project: reading a project, putting the project
// data back after a run or resetting them leaves it alone. At program start none is kept.
extern Fensterplatz GrafikFensterplatz;

// Reads the settings file (root folder, else the current folder) into the project data and `platz`. Never
// reports an error: a missing file, an early end or an item that cannot be converted ends the reading there;
// values read so far keep their new values, the rest stay as they were (a file of ten lines leaves `platz`
// as it was).
void PfadDateiLesen(Fensterplatz& platz);

// Writes the settings file into the root folder, with `platz` as its eleventh line (through a temporary file,
// so a failed save leaves the old file intact). Picture margins that are still in twips (left + right > 400)
// are converted to mm first. Returns false (after a message box) when the file could not be written.
bool PfadDateiSchreiben(const Fensterplatz& platz);

// Keeps the graphics window's place `platz` in the settings file and nothing else: its first ten lines stay
// as they are, the eleventh is written anew (an end of the program that saves nothing else). Without a place
// kept (width 0), or without a settings file of ten lines, nothing is written. Returns false (after a message
// box) when the file could not be written.
bool FensterplatzSchreiben(const Fensterplatz& platz);

// The defaults the start dialog applies right after reading the settings: project
// folder, fonts, font sizes with their margins, and the default project "testzor" in the current folder, or
// in the folder ZOR_PROJEKTORDNER names when it exists (the projects kept apart from the working files).
void StandardwerteSetzen();

} // namespace Anzeigen
