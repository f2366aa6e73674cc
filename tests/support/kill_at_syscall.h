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
pid_t VerfolgtStarten(const std::function<void()>& tun);

// Runs `tun` in a child process that stops at each of its system calls under ptrace. At the entry of each
// call (counted from 1) `halt`(the call's count) decides whether the child is killed there, before the call
// is made. Fertig when the child ended by itself (with exit code 0: `tun` threw nothing).
Ende Verfolgen(const std::function<void()>& tun, const std::function<bool(int)>& halt);

// `tun` killed before its n-th system call (n - 1 calls are let through). Fertig when it ended before.
Ende BeimAufrufGetoetet(int n, const std::function<void()>& tun);

// `tun` to its end, stopped before each of its system calls, where `ansehen`(the call's count) looks at what
// a kill there would leave on the disk (the files as they stand: whatever the child holds in its memory alone
// is lost with a kill). Fertig when it ended (then what it left is what a kill after its last call leaves).
Ende VorJedemAufruf(const std::function<void()>& tun, const std::function<void(int)>& ansehen);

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
Ende MitFehlerBeimAufruf(const std::function<void()>& tun,
                         const std::function<bool(uint64_t nr, const uint64_t* args)>& trifft, int fehler,
                         bool* getroffen);

} // namespace zortest
