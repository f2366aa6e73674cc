#pragma once
// A piece of work cut short at a chosen system call, as a kill or a power failure would cut it: the work runs
// in a child process under ptrace, which is killed before its n-th system call. The tests of saves go through
// every call in turn (n = 1, 2, ... until the work ends by itself) and look at what the kill left.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace zortest {

// How a save run by `BeimAufrufGetoetet` ended.
enum class Ende { Getoetet, Fertig, KeinPtrace };

// Starts `tun` in a child process under ptrace, stopped before its first system call, with its call stops
// marked as such (so that the kernel tells entry and exit). The child ends with exit code 0 when `tun` threw
// nothing, 2 when it threw. -1 where ptrace is not allowed here.
inline pid_t VerfolgtStarten(const std::function<void()>& tun) {
    const pid_t kind = ::fork();
    if (kind < 0) throw std::runtime_error("fork");
    if (kind == 0) {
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
    if (::ptrace(PTRACE_SETOPTIONS, kind, nullptr, PTRACE_O_TRACESYSGOOD) != 0)
        throw std::runtime_error("PTRACE_SETOPTIONS");
    return kind;
}

// Runs `tun` in a child process that stops at each of its system calls under ptrace. At the entry of each
// call (counted from 1) `halt`(the call's count) decides whether the child is killed there, before the call
// is made. Fertig when the child ended by itself (with exit code 0: `tun` threw nothing).
inline Ende Verfolgen(const std::function<void()>& tun, const std::function<bool(int)>& halt) {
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
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the save failed");
            return Ende::Fertig;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, kind, sizeof info, &info) <= 0)
            throw std::runtime_error("PTRACE_GET_SYSCALL_INFO");
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && halt(++aufrufe)) break;
    }
    ::kill(kind, SIGKILL);
    ::waitpid(kind, &status, 0);
    return Ende::Getoetet;
}

// `tun` killed before its n-th system call (n - 1 calls are let through). Fertig when it ended before.
inline Ende BeimAufrufGetoetet(int n, const std::function<void()>& tun) {
    return Verfolgen(tun, [n](int aufruf) { return aufruf == n; });
}

// `tun` to its end, stopped before each of its system calls, where `ansehen`(the call's count) looks at what
// a kill there would leave on the disk (the files as they stand: whatever the child holds in its memory alone
// is lost with a kill). Fertig when it ended (then what it left is what a kill after its last call leaves).
inline Ende VorJedemAufruf(const std::function<void()>& tun, const std::function<void(int)>& ansehen) {
    return Verfolgen(tun, [&ansehen](int aufruf) {
        ansehen(aufruf);
        return false;
    });
}

// Whether a system call can be made to fail in a traced child here (MitFehlerBeimAufruf).
#if defined(__x86_64__)
inline constexpr bool kFehlerEinspeisbar = true;
#else
inline constexpr bool kFehlerEinspeisbar = false;
#endif

// `tun` in a child process under ptrace, where the first system call for which `trifft`(its number, its six
// arguments) holds is not made and answers the error `fehler` instead, as a failing device answers (EIO).
// What the child found is left in files for the caller to read. Fertig when the child ended with exit code 0
// (`tun` threw nothing); *getroffen tells whether a call was made to fail. KeinPtrace where ptrace is not
// allowed (or the machine is not one whose registers this knows, kFehlerEinspeisbar).
inline Ende MitFehlerBeimAufruf(const std::function<void()>& tun,
                                const std::function<bool(uint64_t nr, const uint64_t* args)>& trifft,
                                int fehler, bool* getroffen) {
    *getroffen = false;
    if (!kFehlerEinspeisbar) return Ende::KeinPtrace;
    const pid_t kind = VerfolgtStarten(tun);
    if (kind < 0) return Ende::KeinPtrace;
    int status = 0;
    bool ausgang = false; // the next stop is the exit of the call made to fail
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, kind, nullptr, nullptr) != 0) throw std::runtime_error("ptrace");
        if (::waitpid(kind, &status, 0) != kind) throw std::runtime_error("waitpid");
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
