#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once as a normal build with GCC and once
# with Clang, AddressSanitizer, UndefinedBehaviorSanitizer and the library's bounds assertions, so
# that both compilers see every change, the GCC build's tests a second time in another order; then fuzzes
# the project-file reader and the whole calculation chain for a minute each, from a build that compiles
# every file alone. Every build treats a compiler warning as an error (ZOR_WERROR), so a new
# warning fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh"
jobs="$(nproc)"
# One share of tests more than there are cores: the display tests beside them mostly wait for the window
# system, and between two shares a core would wait for the next.
tests_at_once=$((jobs + 1))
export QT_QPA_PLATFORM=offscreen

# ccache where the machine has it; the build does not need it.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# The tests' builds leave out the full debug information: it costs a third of the build time and the
# runs here never need it (the checked build keeps line tables in the program's code for its stack
# traces). Same -O2 as the program's build, so the results are the program's (the tests' own files are compiled with -Og, see
# cmake/zor.cmake).
CC=gcc CXX=g++ cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" -DZOR_WERROR=ON "${launcher[@]}"
# Runs the tests of a build folder. A process runs a share of an executable's tests (about forty) instead of
# a single test: starting a process per test for its 2,000 tests was two fifths of the GCC build's test run on
# two cores, and under the sanitizers a process takes a tenth of a second to start and to look for leaks at its
# end. ctest runs the tests of a command of their own (label eigener_befehl: the display tests, the check of
# the layers) beside them: the display tests mostly wait for the window system. The executables with the
# longest tests start first. No process of either outlives its time limit (ten minutes); the label's part fails
# when no test carries the label or a display test is skipped (tools/test-label.sh, ZOR_ANZEIGE_PFLICHT=1: no
# skip for want of Xvfb or of a display).
#
# The shares name every test that did not end (a crash, a process ended in mid-share, a test past its time
# limit) and run the rest of its share after it; each unit executable runs a second time in another order
# (--gtest_shuffle, the seed printed; in the GCC build only, ZOR_TEST_GEMISCHT=0 for the checked one), so
# that a test that passes or fails by what an earlier test left shows. A skip fails the run unless
# tests/expected_skips names it. Then every test ctest knows must have run in one of the two steps
# (tools/test-steps.sh): a test in neither would never run.
run_tests() { # <build folder>
  local ctest_log names status_shares=0 status_ctest=0 status_steps=0 ctest_pid
  ctest_log="$(mktemp)"
  names="$(mktemp)"
  bash "$root/tools/test-label.sh" "$1" '^eigener_befehl$' 2 >"$ctest_log" 2>&1 &
  ctest_pid=$!
  bash "$root/tools/test-shares.sh" "$1/tests" "$tests_at_once" "$names" || status_shares=$?
  wait "$ctest_pid" || status_ctest=$?
  cat "$ctest_log"
  bash "$root/tools/test-steps.sh" "$1" "$names" '^eigener_befehl$' || status_steps=$?
  rm -f "$ctest_log" "$names"
  if [ "$status_shares" -ne 0 ] || [ "$status_ctest" -ne 0 ] || [ "$status_steps" -ne 0 ]; then
    exit 1
  fi
}

cmake --build "$root/build/release" -j "$jobs"
run_tests "$root/build/release"

# The compiler is given on the command line as well, so that a folder configured earlier with
# another compiler is configured anew.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOR_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_COMPILER=clang++ -DZOR_WERROR=ON "${launcher[@]}"
cmake --build "$root/build/sanitize" -j "$jobs"
# AddressSanitizer keeps the call stack of every allocation and release for its reports, by default thirty
# frames deep: storing them was a fifth to a third of the checked tests' time at ten frames, and at three the
# pictures test of the large project takes 41 s instead of 70. Three frames still name the allocation's place
# and its caller; what it checks is the same, and the stack of a faulty access itself is printed whole (for a
# deeper allocation stack run the failing test again with a larger malloc_context_size).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=3
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ZOR_TEST_GEMISCHT=0 run_tests "$root/build/sanitize"
unset ASAN_OPTIONS UBSAN_OPTIONS

# The project-file reader under libFuzzer for a minute, from the committed corpus and the example
# projects; and the whole calculation chain (read, stages, verifications, design through the headless
# run) for a minute from its committed corpus; both at once where there are two cores, one on each. New
# inputs go to scratch folders, a crash leaves its input in build/fuzz/.
# This build compiles every file alone (ZOR_UNITY_BATCH=1): a file that misses an include compiles in a unit
# of sixteen when a file before it includes the header, and fails here. It is the cheapest place for it: the
# libraries of the calculation file by file cost this build about five minutes of a core's time more; the
# checked build's libraries, those of the windows too, would cost twelve (tools/test.sh on two cores would
# take four to five minutes longer instead of two).
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" -DZOR_FUZZ=ON \
  -DZOR_WITH_QT=OFF -DCMAKE_CXX_COMPILER=clang++ -DZOR_WERROR=ON -DZOR_UNITY_BATCH=1 "${launcher[@]}"
cmake --build "$root/build/fuzz" -j "$jobs" --target fuzz_project_file fuzz_whole_chain
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/datei" "$scratch/kette"
cp "$root"/tests/data/Schlitzwand_gesteift_GW "$root"/tests/data/Spundwand_frei \
  "$root"/tests/data/Traegerbohlwand_verankert "$scratch/datei"/
fuzz_datei() {
  "$root/build/fuzz/tests/fuzz_project_file" "$scratch/datei" "$root/tests/fuzz/corpus" \
    -max_total_time=60 -timeout=10 -print_final_stats=1 -artifact_prefix="$root/build/fuzz/"
}
fuzz_kette() {
  "$root/build/fuzz/tests/fuzz_whole_chain" "$scratch/kette" "$root/tests/fuzz/corpus_chain" \
    -max_total_time=60 -timeout=30 -print_final_stats=1 -artifact_prefix="$root/build/fuzz/kette-"
}
if [ "$jobs" -ge 2 ]; then
  # Each writes to its own log, shown when both have ended; the run fails when either found something.
  fuzz_datei >"$scratch/datei.log" 2>&1 &
  datei=$!
  fuzz_kette >"$scratch/kette.log" 2>&1 &
  kette=$!
  status_datei=0 status_kette=0
  wait "$datei" || status_datei=$?
  wait "$kette" || status_kette=$?
  echo "== fuzz_project_file (exit status $status_datei)"
  cat "$scratch/datei.log"
  echo "== fuzz_whole_chain (exit status $status_kette)"
  cat "$scratch/kette.log"
  if [ "$status_datei" -ne 0 ] || [ "$status_kette" -ne 0 ]; then
    exit 1
  fi
else
  fuzz_datei
  fuzz_kette
fi
