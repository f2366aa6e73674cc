#pragma once
// An exclusive lock of this process on a folder: flock(LOCK_EX | LOCK_NB) on the lock file kSperrDatei in
// that folder. The lock lasts while the object lives; the kernel releases it when the process ends, however
// it ends (a crash or a kill leaves no stale lock behind). The descriptor is closed on exec, so a program
// this one starts does not inherit the lock.
//
// The lock file is created when missing and never deleted: deleting it would let a later instance lock a
// new file of the same name while another still holds the old one. It holds nothing.
#include <string>
#include <string_view>

namespace vb {

class OrdnerSperre {
public:
    // The lock file's name inside the folder (found under the file-name rules of winfs.h).
    static constexpr const char* kSperrDatei = "ZORSPERR.LCK";

    enum class Zustand {
        Gehalten,     // this object holds the lock
        Belegt,       // another open lock file (another process, or another object here) holds it
        NichtMoeglich // the lock file cannot be opened or locked (a read-only folder, no such folder ...)
    };

    // Tries once to take the lock of folder `ordner` (absolute, or relative to the current folder); never
    // waits and never throws.
    explicit OrdnerSperre(const std::string& ordner);
    ~OrdnerSperre(); // releases the lock
    OrdnerSperre(const OrdnerSperre&) = delete;
    OrdnerSperre& operator=(const OrdnerSperre&) = delete;

    Zustand zustand() const { return zustand_; }
    bool gehalten() const { return zustand_ == Zustand::Gehalten; }
    // Full name of the lock file.
    const std::string& datei() const { return datei_; }

private:
    int fd_ = -1;
    Zustand zustand_ = Zustand::NichtMoeglich;
    std::string datei_;
};

// An exclusive lock of this process on a file that another instance may write too (a project file run from
// two working folders). The lock is the system's advisory lock (flock) on the file itself, so that whoever
// reaches the file meets it: under every name of it (another spelling, a symbolic link, a hard link) and for
// every user, whatever temporary folder that user has. A file that does not exist yet (a new project before
// its first save) is locked through the lock file "<name>.~lck" beside it, which exists only while the lock
// does (a lock file left by a killed process is taken over). A save that replaces a locked file by another
// (platform/runtime/winfs.h) takes the new file's lock before the rename and lets the old one go after it,
// so that the lock stays with the name; a save of a hard-linked file that a killed holder cut short is
// completed when the lock is taken (winfs.h, CompleteCutSave). A file this process locks already (through
// another object) counts as held: the lock is the process's, and ends with the last object. The kernel
// releases it when the process ends. Never waits and never throws; an empty name locks nothing
// (NichtMoeglich).
class DateiSperre {
public:
    // The lock file of a file that does not exist yet: its name + kPlatzhalter.
    static constexpr const char* kPlatzhalter = ".~lck";

    explicit DateiSperre(const std::string& datei);
    ~DateiSperre();
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;

    OrdnerSperre::Zustand zustand() const { return zustand_; }
    bool belegt() const { return zustand_ == OrdnerSperre::Zustand::Belegt; }

private:
    OrdnerSperre::Zustand zustand_ = OrdnerSperre::Zustand::NichtMoeglich;
    int eintrag_ = -1; // the process's lock this object shares
};

// Completes a save of the file that was cut short (a hard-linked file saved in place, winfs.h
// CompleteCutSave) under the file's lock: where the file holds such a save (or an earlier version's record of
// one stands beside it), the lock is taken for the moment (or used, where this process holds it already), and
// the save is completed. While another process holds the lock (it may be saving the file this very moment)
// nothing is done. Whatever judges a file the user keeps by its content or its length goes through it first,
// so that the file is judged by what its last save gave it, never by the state a kill left. Never throws.
void CompleteCutSaveLocked(std::string_view name) noexcept;

namespace detail {
// The lock's passage in a save that renames the file `neu` over `ziel` (paths on disk, `ziel` with its
// symbolic links followed). Where this process holds the lock of `ziel` (or of its name while it is missing),
// the constructor takes the lock of `neu`; ok() is false when it cannot (the save must not rename then).
// Abschliessen(), after the rename, makes `neu`'s lock the process's lock of the name and lets the old one
// go; without it (the save failed) `neu`'s lock is let go and the old one stays.
class SperrUebergabe {
public:
    SperrUebergabe(const std::string& ziel, const std::string& neu);
    ~SperrUebergabe();
    SperrUebergabe(const SperrUebergabe&) = delete;
    SperrUebergabe& operator=(const SperrUebergabe&) = delete;
    bool ok() const { return ok_; }
    void Abschliessen();

private:
    int eintrag_ = -1;
    int fd_ = -1;
    bool ok_ = true;
};
} // namespace detail

} // namespace vb
