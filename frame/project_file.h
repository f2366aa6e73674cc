// The project input file: the persistent form of the project data. A text file of 70 statements (one line per
// statement and pass of its loop), comma-separated items, texts in double quotes, Windows-1252 with CR LF.
// The same format serves the project file the user names, the working copy "WEXASAVE" and the project part of
// the slip-circle input. The statements, their items and the fields these hold are listed once
// (frame/project_file_table.h); writing and reading both walk that list.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/folder_lock.h"

namespace zorm1 {

// Writes the project data to the named file (created or replaced). Side effects on the project data: an
// EtaGlobal below 1 becomes 1.5, the stage lists of the earth-side loads are sorted ascending, a Massstab of
// 0 becomes 200, AnzPunkte1/2 are set per stage; the header texts are the current ones in memory (those of
// the project read, or as the user confirmed them; before any, those of "zorH504.txt"). The file is written
// beside the target under a temporary name and then renamed over it; when that fails, a message box says so,
// the old file stays as it was and the result is false.
//
// A project file is written only where it replaces nothing it should not: a name that is one of the files a
// run writes (ProjektNameFehler) is refused before anything is written; a read-only file is left as it is
// ("schreibgeschützt"); a symbolic or hard link keeps linking what now holds the new bytes; a file that another
// instance is saving or calculating (ProjektSperre) is left to it. Each refusal is told, and the result is
// false. A full disk is told with the folder that is full.
bool EingabeSchreiben(const std::string& dateiName);

struct ProjectData;
// The text the writer would write now for the project data `p`, one line per statement ended by CR LF (before
// the file's conversion to Windows-1252); what the writer makes of the data first is done on a copy.
std::string EingabeText(const ProjectData& p);
// Whether the project data `p` hold input that the project file `dateiName` does not: true unless the last
// project file read or saved with success (EingabeLesen, EingabeSchreiben; the working copy does not count)
// was this file, and the writer's text of `p` is the text of the data as they were read or written then. A
// new input never saved, a file saved under another name since, a failed save, and every change the file
// would hold (a value, a title, the header texts) count; the name the file holds of itself (its folder and
// name without extension, which the program takes from where the file lies) and the program's own values
// beside the project (the settings, a run's working files) do not.
bool EingabeGeaendert(const ProjectData& p, const std::string& dateiName);

// Why a project file of this name (folder and name) would be overwritten by a run, or nothing: its name has
// the form of the report copy of another project beside it ("<project>.AUS", Anzeigen::KopieName); or its
// name, or the name of the file a symbolic link leads to, has the form of the files a save or a lock puts
// beside the file it saves or locks (vb::SaveCompanionName: "<stem>.AUS.~tmp", "<name>.gl1.~123.tmp", ...);
// or it lies in the working folder (the current folder) under the name of a file the program writes there
// ("LPTZW", the working copy "WEXASAVE", the header texts "zorH504.txt", ...), whatever the case of its
// letters and with or without a trailing ".", or is such a file under another name (a hard or symbolic link).
// The reason names the file.
std::optional<std::string> ProjektNameFehler(const std::string& dateiName);
// The message for it: "Die Datei   <name>   kann nicht als Projektdatei dienen:" with the reason.
std::string ProjektNameMeldung(const std::string& dateiName, const std::string& grund);

// The lock of a project file for a save or a whole calculation request (platform/runtime/folder_lock.h): held
// by this process while it lives (also when it holds it already); belegt() while another instance holds it;
// fehlt() when the system gives no lock for the file (the file cannot be opened or the file system locks
// nothing): a calculation says so before it starts and goes on without it.
class ProjektSperre {
public:
    explicit ProjektSperre(const std::string& dateiName) : sperre_(dateiName) {}
    bool belegt() const { return sperre_.belegt(); }
    bool fehlt() const { return sperre_.zustand() == vb::OrdnerSperre::Zustand::NichtMoeglich; }

private:
    vb::DateiSperre sperre_;
};
// The message when another instance holds the lock.
std::string ProjektBelegtMeldung(const std::string& dateiName);
// The message when no lock can be had.
std::string ProjektUngesperrtMeldung(const std::string& dateiName);
// The same for the working copy of a run ("WEXASAVE" in the working folder), which the user does not keep:
// replaced by the rename as well, but not flushed to the disk. Where the file system refused it, `grund`
// (when given) receives why in the user's words (frame/messages.h, SchreibfehlerText; "" where it has none).
bool ArbeitskopieSchreiben(const std::string& dateiName, std::string* grund = nullptr);

// Reads the named project file into the project data. A file that ends at one of the points where an early
// end is allowed counts as read. On success DatenGelesen becomes -1, the header texts the file holds become
// the current ones and are written to "zorH504.txt" (a file that cannot be written is told, with why; the
// texts stay the project's in memory), and the result is true. On any error (missing file, wrong item, early
// end elsewhere, a count beyond its array) the project data and the header texts stay exactly as before the
// read, the beep sounds and the "Falsche Datei" message goes out (frame/messages.h; for a file of 0 bytes
// LeereDateiMeldung), and the result is false; where the focus goes then is the caller's affair. The file
// "zorH504.txt" of the working folder itself (by a name or a link, see ProjektNameFehler) is not read: the
// read would write over it; the message says why, and the result is false.
bool EingabeLesen(const std::string& dateiName);
// "Die Datei   <name>   ist leer !": a project file that exists but holds nothing.
std::string LeereDateiMeldung(const std::string& dateiName);

} // namespace zorm1
