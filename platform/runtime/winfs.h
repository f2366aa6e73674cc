#pragma once
// Files and folders with the rules of the Windows file system, which the program's file names rely on:
// letter case does not matter and trailing dots (and blanks) of a name are dropped, so "WEXASAVE.",
// "WEXASAVE" and "wexasave" are one file, while "ZOREwid.11" and "ZOREwid." are not. Every open, copy,
// delete and existence test goes through Resolve. Names are UTF-8; relative names are taken from the
// current folder (the process's current folder). The separator is the platform's ("/").
// Errors are vb::RuntimeError with the Visual-Basic numbers (53 file not found, 76 path not found,
// 75 path/file access error, 58 file already exists, 70 permission denied, 5 invalid call).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vb {

inline constexpr char PathSep = '/'; // the folder separator of the platform

// ---- the resolver --------------------------------------------------------------------------
// The path on disk that a Windows-style name denotes. Each component is matched first exactly, then
// without regard to case and trailing dots/blanks (the first match in name order wins). Components
// that do not exist keep the given spelling minus trailing dots/blanks, so a new file is created as
// given. An empty name gives an empty path. A component found by the search of its folder is taken
// again without a search while that entry exists (another spelling of the same name made in the folder
// later is not looked for: Windows cannot hold both).
std::filesystem::path Resolve(std::string_view name);
// Resolve, with the symbolic links of the last component followed (through a chain of them): the file the
// name stands for (a link that leads nowhere: where it points).
std::filesystem::path ResolveLinks(std::string_view name);
// The file name as a new file would be created (given spelling, trailing dots and blanks dropped).
std::string CleanName(std::string_view name);
// True when two names denote the same file by the Windows rules (only the names are compared).
bool SameName(std::string_view a, std::string_view b);
// Windows wildcard match of one name against a pattern ("*", "?", case-insensitive; "x.*" also
// matches "x"; a pattern ending in "." matches only names without an extension).
bool MatchPattern(std::string_view pattern, std::string_view name);

// ---- queries -------------------------------------------------------------------------------
bool FileExists(std::string_view name);   // a regular file exists under the name (any length)
bool FolderExists(std::string_view name); // a folder exists under the name
int32_t FileLen(std::string_view name);   // length in bytes; missing: error 53
// Dir(pattern): the first file matching the pattern in its folder (names in case-insensitive order),
// "" when none; Dir() the next one of the same search. withFolders also returns folders (not "." "..").
std::string Dir(std::string_view pattern, bool withFolders = false);
std::string Dir();

// ---- changes -------------------------------------------------------------------------------
void Kill(std::string_view pattern); // deletes every file matching; none: error 53
// (a file still open under a file number is closed first: the number is free afterwards)
void FileCopy(std::string_view src, std::string_view dst);     // copies (overwrites); src missing: error 53
// (no room for the copy: WriteError 61, naming the copy)
void Name(std::string_view oldName, std::string_view newName); // rename; target exists: error 58
void MkDir(std::string_view path);                             // creates one folder; exists: error 75
void RmDir(std::string_view path);                             // removes an empty folder
void ChDir(std::string_view path); // changes the current folder; missing: error 76
std::string CurDir();              // the current folder (no trailing separator)

// Saves a file the user keeps without risking the old one, even when the power fails: write(tempName)
// writes the temporary file "<target>.~tmp" in the same folder, which is flushed to the disk and then
// replaces the target by a rename; the folder is flushed after it. A temporary file left by an earlier
// save of the same target that was cut short is removed first. When write throws, the flush or the
// rename fails, the temporary file is removed, the old file stays as it was and the error is passed on
// (75; 61 when the rest of a file number left open cannot be written).
//
// What the user keeps is never replaced by what the user did not ask for: a read-only target (no write
// permission in its mode, for anyone or for this process) is refused with ReadOnlyFile (70) before anything
// is written; a symbolic link stays and the file it points to gets the new bytes; a file with further hard
// links gets the new bytes in place, so that every name keeps it. Such a save writes the complete new content
// behind the old one in the file itself, with a mark at the file's end, before it writes the front: after a
// kill at any moment, the next save or lock of the file under any of its names, in any folder (folder_lock.h,
// CompleteCutSave), finds the mark and leaves the old content or the new one in the file, whole, and nothing
// else. The new file keeps the old one's permissions. A lock this process holds on a file replaced by
// the rename passes to the new file. A full disk (no room for the temporary file, its content or the rename,
// or for the new content behind the old) is WriteError (61), naming the file; the old content stays.
void SaveReplacing(std::string_view target, const std::function<void(const std::string& tempName)>& write);
// Completes a save of a file with further hard links that was cut short (see SaveReplacing): where the new
// content behind the old is whole, it goes to the front and the file is cut to it; where it is not, the file
// is cut back to its old content. A record of such a save that an earlier version of the program left beside
// the name ("<name>.~<inode>.neu") is completed too, and goes. True when there was none or it is done. Only
// for the holder of the file's lock (or where no one else can be saving it).
bool CompleteCutSave(std::string_view name) noexcept;
// True when a name has the form of the files that a save or a lock puts beside the file it saves or locks and
// removes again (whatever stands before the form, in any case of its letters): "<name>.~tmp",
// "<name>.~<digits>.tmp" (left by older versions), "<name>.~<digits>.neu" (the record of a save in place of
// older versions) and "<name>.~lck" (the lock file of a file that does not exist yet, folder_lock.h). A file
// the user keeps under such a name is overwritten or removed by the save or the lock of the file whose
// companion it seems to be.
bool SaveCompanionName(std::string_view name);
// Whether the file holds such a save (cut short, or in progress in another process), or an earlier version's
// record of one stands beside the name.
bool CutSaveRecorded(std::string_view name) noexcept;
// The same for a file the program rewrites whether or not anything changed (settings, lists): a target
// that already holds exactly the bytes written is left as it is, and the temporary file removed.
void SaveReplacingWhenChanged(std::string_view target,
                              const std::function<void(const std::string& tempName)>& write);
// The same for a working file of the program that holds nothing the user keeps: written through the
// temporary file and the rename, so that it is never seen half written, but not flushed to the disk
// (a power failure may leave the old file or an empty one). A link or a read-only file of the name is
// replaced like any other.
void ReplaceWorkingFile(std::string_view target, const std::function<void(const std::string& tempName)>& write);

// The last step of such a save for a temporary file written by other means (paths on disk, not
// resolved): flushes temp to the disk, renames it over target and flushes the folder. False when a
// step fails; temp is then still there when the rename was not done. Never throws.
bool ReplaceDurably(const std::filesystem::path& temp, const std::filesystem::path& target) noexcept;

// ---- whole files (tests and small helpers) -------------------------------------------------
std::string ReadFileBytes(std::string_view name);                   // raw bytes; missing: error 53
// The raw bytes of a file handed to `nimm` in order, in pieces of at most `stueck` bytes (one buffer, used
// again for each piece); missing: error 53.
void ReadFilePieces(std::string_view name, size_t stueck, const std::function<void(std::string_view)>& nimm);
void WriteFileBytes(std::string_view name, std::string_view bytes); // creates or overwrites
std::string ReadTextFile(std::string_view name); // Windows-1252 -> UTF-8, line ends kept as they are

void ResetFsState(); // forgets the Dir search in progress

} // namespace vb
