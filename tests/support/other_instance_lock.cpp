// The definitions of other_instance_lock.h.
#include "tests/support/other_instance_lock.h"

namespace zortest {

// When a pipe cannot be made, `kind_` stays -1: Gehalten() is false and Freigeben() does nothing.
FremdeSperre::FremdeSperre(const std::string& dateiName) {
    if (::pipe(bereit_) != 0 || ::pipe(ende_) != 0) return;
    kind_ = ::fork();
    if (kind_ == 0) {
        const zorm1::ProjektSperre sperre(dateiName);
        // 'j' only when the lock was taken; the child then blocks on `ende_` and holds the lock
        // until it exits.
        const char ja = sperre.belegt() ? 'b' : 'j';
        (void)!::write(bereit_[1], &ja, 1);
        char c;
        (void)!::read(ende_[0], &c, 1);
        ::_exit(0);
    }
    char ja = 0;
    // Waits until the child has tried the lock; a failed fork leaves `gehalten_` false.
    if (kind_ > 0 && ::read(bereit_[0], &ja, 1) == 1) gehalten_ = ja == 'j';
}

FremdeSperre::~FremdeSperre() {
    Freigeben();
    for (int fd : {bereit_[0], bereit_[1], ende_[0], ende_[1]})
        if (fd >= 0) ::close(fd);
}

void FremdeSperre::Freigeben() {
    if (kind_ <= 0) return;
    (void)!::write(ende_[1], "x", 1);
    ::waitpid(kind_, nullptr, 0);
    kind_ = -1;
}

} // namespace zortest
