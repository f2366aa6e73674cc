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
    KleinerDatentraeger(const std::filesystem::path& ordner, unsigned kilobytes) : ordner_(ordner) {
        const std::string optionen = "size=" + std::to_string(kilobytes == 0 ? 4 : kilobytes) + "k,mode=0777";
        if (::mount("zor-test", ordner_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) == 0)
            montiert_ = true;
        else
            fehler_ = std::strerror(errno);
    }
    ~KleinerDatentraeger() {
        // Lazily: a file still open on it (a test that failed half way) does not keep the folder.
        if (montiert_) ::umount2(ordner_.c_str(), MNT_DETACH);
    }
    KleinerDatentraeger(const KleinerDatentraeger&) = delete;
    KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

    bool montiert() const { return montiert_; }
    // The disk made read-only, with what it holds (a write-protected medium): every write on it is refused
    // (EROFS). False where it cannot be.
    bool Schreibschuetzen() {
        return montiert_ && ::mount("zor-test", ordner_.c_str(), "tmpfs",
                                    MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }
    const std::string& fehler() const { return fehler_; }

private:
    std::filesystem::path ordner_;
    bool montiert_ = false;
    std::string fehler_;
};

} // namespace zortest
