#pragma once
// Errors of the runtime layer and of a calculation run.
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace vb {

// A trappable run-time error with its Visual-Basic error number
// (6 overflow, 9 subscript out of range, 13 type mismatch, 52 bad file name or number,
// 53 file not found, 55 file already open, 62 input past end of file, 70 permission denied,
// 75 path/file access error, 76 path not found).
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// A file could not be written, created or replaced. `path` is the file on disk that was meant: for a save
// through a temporary file, the file it replaces, never the temporary one. `systemError` is the reason the
// system gave, an errno value (EISDIR where a folder stands under the name, ENOENT where its folder is
// missing, EACCES or EPERM where the folder or the file may not be written, EROFS for a read-only disk), or 0
// where there was none. The number is the Visual-Basic one (75 path/file access error, 76 path not found).
class FileError : public RuntimeError {
public:
    FileError(int number, int systemError, const std::string& path)
        : FileError(number, systemError, path,
                    std::string(systemError != 0 ? std::strerror(systemError) : "File error") + ": " + path) {
    }
    int systemError() const { return systemError_; }
    const std::string& path() const { return path_; }

protected:
    FileError(int number, int systemError, const std::string& path, const std::string& what)
        : RuntimeError(number, what), systemError_(systemError), path_(path) {}

private:
    int systemError_;
    std::string path_;
};

// A file could not be written out: its disk (or the user's quota on it) is full (61, ENOSPC), or the device
// failed (57, EIO).
class WriteError : public FileError {
public:
    WriteError(bool diskFull, const std::string& path)
        : FileError(diskFull ? 61 : 57, diskFull ? ENOSPC : EIO, path,
                    (diskFull ? "Disk full: " : "Device I/O error: ") + path) {}
    bool diskFull() const { return number() == 61; }
};

// A save of a file with further hard links failed after the new content stood whole in the file behind the
// old one (the device failed while it was written to the front): the old content may be gone, the new one is
// kept, and the next lock or save of the file under any of its names completes the save (winfs.h).
class SaveLeftToComplete : public FileError {
public:
    SaveLeftToComplete(int systemError, const std::string& path)
        : FileError(75, systemError, path,
                    std::string("Save left to complete: ") +
                        (systemError != 0 ? std::strerror(systemError) : "File error") + ": " + path) {}
};

// A file the user keeps is to be replaced while it is read-only (no write permission in its mode, for anyone
// or for this process) (70, EACCES).
class ReadOnlyFile : public FileError {
public:
    explicit ReadOnlyFile(const std::string& path) : FileError(70, EACCES, path, "Read-only file: " + path) {}
};

// The program waited for the user and the headless backend's script had no action left (a test's fault,
// platform/forms/headless.h). No error trap of the program may take it for an error of its own.
class ScriptExhausted : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace vb

namespace zor {

// Abandons the calculation in progress: the caller shows the message and returns to the
// main window; project data in memory and on disk stay as they were before the request.
class CalcAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stage produced a value that is no number (NaN or infinity) where a result leaves it. `Groesse` names
// the quantity (or the line of the file it was to be written to); the run driver abandons the run with the
// load case and the stage.
class KeinZahlenwert : public CalcAbort {
public:
    explicit KeinZahlenwert(std::string groesse)
        : CalcAbort("Kein Zahlenwert: " + groesse), groesse_(std::move(groesse)) {}
    const std::string& Groesse() const { return groesse_; }

private:
    std::string groesse_;
};

} // namespace zor
