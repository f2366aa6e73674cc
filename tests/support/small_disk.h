#pragma once
// A small disk of its own for a test: a tmpfs of a given size mounted on a folder of the test, so that a
// write finds the disk full exactly as on a real one (the system answers "no space left"). Mounting needs
// the right to mount (root, as in CI, in a system that lets it); where it is refused the test is skipped.
// The size counts whole pages of 4 KB; tmpfs takes 0 for "no limit", so the smallest disk has one page. The
// disk can be made read-only as well.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace zortest {

class KleinerDatentraeger {
public:
    // Mounts a disk of `kilobytes` (rounded up to whole pages) on the folder `ordner`, which must exist and
    // is empty while the disk is there. fehler() says why it could not be mounted ("" when mounted).
    KleinerDatentraeger(const std::filesystem::path& ordner, unsigned kilobytes);
    ~KleinerDatentraeger();
    KleinerDatentraeger(const KleinerDatentraeger&) = delete;
    KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

    bool montiert() const { return montiert_; }
    // The disk made read-only, with what it holds (a write-protected medium): every write on it is refused
    // (EROFS). False where it cannot be.
    bool Schreibschuetzen();
    const std::string& fehler() const { return fehler_; }

private:
    std::filesystem::path ordner_;
    bool montiert_ = false;
    std::string fehler_;
};

} // namespace zortest
