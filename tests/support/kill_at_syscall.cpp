// The definitions of kill_at_syscall.h.
#include "tests/support/kill_at_syscall.h"

namespace zortest {
// The fork happens in any case: a child that cannot be traced exits with 3 at once, and the caller
// gets -1.
pid_t VerfolgtStarten(const std::function<void()>& tun) {
    const pid_t kind = ::fork();
    if (kind < 0) throw std::runtime_error("fork");
    if (kind == 0) {
        // Exit code 3 is set aside for a refused PTRACE_TRACEME; the parent reads it after its
        // first wait.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(3);
        ::raise(SIGSTOP);
        try {
            tun();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind) throw std::runtime_error("waitpid");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return -1;
    if (!WIFSTOPPED(status)) throw std::runtime_error("the child did not stop");
    // TRACESYSGOOD marks call stops apart from signal stops, so that GET_SYSCALL_INFO reports
    // entry and exit.
    if (::ptrace(PTRACE_SETOPTIONS, kind, nullptr, PTRACE_O_TRACESYSGOOD) != 0)
        throw std::runtime_error("PTRACE_SETOPTIONS");
    return kind;
}

Ende Verfolgen(const std::function<void()>& tun, const std::function<bool(int)>& halt) {
    const pid_t kind = VerfolgtStarten(tun);
    if (kind < 0) return Ende::KeinPtrace;
    int status = 0;
    // The calls are counted at their entry, where the child stops before the call is made; a stop that is
    // no call's (a signal's) counts nothing.
    int aufrufe = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, kind, nullptr, nullptr) != 0) throw std::runtime_error("ptrace");
        if (::waitpid(kind, &status, 0) != kind) throw std::runtime_error("waitpid");
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            // Death by a signal or any exit code but 0 (2 when `tun` threw) throws instead of
            // returning.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the save failed");
            return Ende::Fertig;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, kind, sizeof info, &info) <= 0)
            throw std::runtime_error("PTRACE_GET_SYSCALL_INFO");
        // Only entry stops raise the count; exit stops and stops whose op is neither entry nor
        // exit are passed over, so `halt` sees 1, 2, 3, ... in call order.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && halt(++aufrufe)) break;
    }
    ::kill(kind, SIGKILL);
    ::waitpid(kind, &status, 0);
    return Ende::Getoetet;
}

Ende BeimAufrufGetoetet(int n, const std::function<void()>& tun) {
    // With n of 0 or below the predicate never holds, so the work runs to its end.
    return Verfolgen(tun, [n](int aufruf) { return aufruf == n; });
}

Ende VorJedemAufruf(const std::function<void()>& tun, const std::function<void(int)>& ansehen) {
    return Verfolgen(tun, [&ansehen](int aufruf) {
        ansehen(aufruf);
        return false;
    });
}

Ende MitFehlerBeimAufruf(const std::function<void()>& tun,
                         const std::function<bool(uint64_t nr, const uint64_t* args)>& trifft, int fehler,
                         bool* getroffen) {
    *getroffen = false;
    // Returns before any fork where registers cannot be written.
    if (!kFehlerEinspeisbar) return Ende::KeinPtrace;
    const pid_t kind = VerfolgtStarten(tun);
    if (kind < 0) return Ende::KeinPtrace;
    int status = 0;
    bool ausgang = false; // the next stop is the exit of the call made to fail
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, kind, nullptr, nullptr) != 0) throw std::runtime_error("ptrace");
        if (::waitpid(kind, &status, 0) != kind) throw std::runtime_error("waitpid");
        // Unlike `Verfolgen`, a non-zero exit does not throw but returns Getoetet; the loop ends
        // only when the child does.
        if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? Ende::Fertig : Ende::Getoetet;
        if (WIFSIGNALED(status)) return Ende::Getoetet;
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, kind, sizeof info, &info) <= 0)
            throw std::runtime_error("PTRACE_GET_SYSCALL_INFO");
#if defined(__x86_64__)
        if (ausgang && info.op == PTRACE_SYSCALL_INFO_EXIT) {
            // the call was not made (its number -1): its answer is the error
            ::ptrace(PTRACE_POKEUSER, kind, offsetof(struct user, regs.rax), -static_cast<long>(fehler));
            ausgang = false;
        } else if (!*getroffen && info.op == PTRACE_SYSCALL_INFO_ENTRY &&
                   trifft(info.entry.nr, reinterpret_cast<const uint64_t*>(info.entry.args))) {
            ::ptrace(PTRACE_POKEUSER, kind, offsetof(struct user, regs.orig_rax), -1L);
            *getroffen = ausgang = true;
        }
#endif
    }
}

} // namespace zortest
