// The definitions of small_disk.h.
#include "tests/support/small_disk.h"

namespace zortest {

KleinerDatentraeger::KleinerDatentraeger(const std::filesystem::path& ordner, unsigned kilobytes)
    : ordner_(ordner) {
    const std::string optionen = "size=" + std::to_string(kilobytes == 0 ? 4 : kilobytes) + "k,mode=0777";
    if (::mount("zor-test", ordner_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) == 0)
        montiert_ = true;
    else
        fehler_ = std::strerror(errno);
}

KleinerDatentraeger::~KleinerDatentraeger() {
    // Lazily: a file still open on it (a test that failed half way) does not keep the folder.
    if (montiert_) ::umount2(ordner_.c_str(), MNT_DETACH);
}

bool KleinerDatentraeger::Schreibschuetzen() {
    return montiert_ && ::mount("zor-test", ordner_.c_str(), "tmpfs",
                                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

} // namespace zortest
