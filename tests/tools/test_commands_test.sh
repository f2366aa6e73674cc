#!/usr/bin/env bash
# The test commands of the checked build (tools/test-shares.sh, tools/test-label.sh, tools/test-steps.sh,
# tools/display-test.sh)
# against stand-ins: a folder of stand-in test executables (bash scripts that list their tests and report
# them as GoogleTest does), a stand-in ctest folder (a CTestTestfile.cmake of its own), and a PATH without
# Xvfb. By hand: no test process outlives its time limit, though it ignores SIGTERM (each run ends within a
# bound far below the guard around it, and leaves no process of a stand-in behind); an executable that
# cannot list its tests, a test that does not report its end, a label that no test carries and a skipped
# test fail their run; a display test without a window system fails under ZOR_ANZEIGE_PFLICHT=1 and is
# skipped without it.
#   tests/tools/test_commands_test.sh <source folder> [<test_display executable>]
set -uo pipefail
root="$1"
display_exe="${2:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# what the checked build's environment may have set for the test around this one
unset ZOR_ANZEIGE_PFLICHT ZOR_TEST_FRIST ZOR_TEST_NACHFRIST ZOR_TEST_GEMISCHT ZOR_TEST_SAAT ZOR_TEST_AUSLASSUNGEN
failures=0

fail() {
  echo "FAILED  $1"
  failures=$((failures + 1))
}

# Runs a command under a guard of 60 s (killed 5 s later), its output in $out, its status in $status and its
# seconds in $elapsed. A run the guard ends is a failure of the command under test: it would have hung.
out="" status=0 elapsed=0
run() {
  local start=$SECONDS
  out="$(timeout --kill-after=5 60 "$@" 2>&1)"
  status=$?
  elapsed=$((SECONDS - start))
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    fail "$* did not end within the guard of 60 s"
    echo "$out"
  fi
}

expect_status() { # <case> <0 or nonzero>
  if { [ "$2" = 0 ] && [ "$status" -ne 0 ]; } || { [ "$2" != 0 ] && [ "$status" -eq 0 ]; }; then
    fail "$1: exit status $status, expected $2"
    echo "$out"
  fi
}

expect_output() { # <case> <text>
  if ! grep -qF -- "$2" <<<"$out"; then
    fail "$1: the output does not say \"$2\""
    echo "$out"
  fi
}

# The processes of the stand-ins that ignore SIGTERM write their ids here, each with its start time (so that
# another process that has since been given the same id is not taken for it); none may outlive its run.
pids="$scratch/pids"
export ZOR_STANDIN_PIDS="$pids"
alive() { # <pid> <start time>; a process killed whose parent has not yet collected it is gone all the same
  local stat
  stat="$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null)" || return 1
  [ -n "$stat" ] && [ "$(awk '{print $1}' <<<"$stat")" != Z ] && [ "$(awk '{print $20}' <<<"$stat")" = "$2" ]
}
expect_no_leftovers() {
  local p t i
  [ -f "$pids" ] || return 0
  while read -r p t; do
    # a kill takes a moment to reach a process, longer on a busy machine
    for i in $(seq 100); do alive "$p" "$t" && sleep 0.1; done
    if alive "$p" "$t"; then
      fail "$1: process $p of a stand-in outlived its run"
      ps -o pid,ppid,pgid,stat,etime,args -p "$p"
      kill -KILL "$p" 2>/dev/null
    fi
  done <"$pids"
  rm -f "$pids"
}

# ---- tools/test-shares.sh

# A stand-in test executable: lists the tests given (<suite>.<name>=<what>, in this order) as GoogleTest does,
# and runs those its --gtest_filter names (an exact list, as the shares give it) the way <what> says:
#   ok        reports its end as passed
#   fehler    reports it as failed (the process then ends with status 1)
#   skip      reports it as skipped
#   exit0     ends the process with status 0 without reporting its end
#   absturz   crashes the process (SIGSEGV)
#   gemischt  fails when the run shuffles its tests (--gtest_shuffle), else passes
#   haengt    ignores SIGTERM and waits for ever, with a child that does the same
# Every run appends its arguments to <file>.args. Its listing hangs the same way when STANDIN_LIST_HANGS=1
# is set in the file, its run crashes before the first test when STANDIN_START_CRASHES=1.
standin_exe() { # <file> <suite>.<name>=<what>...
  local f="$1"
  shift
  {
    echo '#!/usr/bin/env bash'
    printf 'tests=(%s)\n' "$*"
    echo 'STANDIN_LIST_HANGS=0 STANDIN_START_CRASHES=0'
    cat <<'STANDIN'
echo "$*" >>"$0.args"
started() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $20}'; }
hang() {
  trap '' TERM
  echo "$$ $(started $$)" >>"$ZOR_STANDIN_PIDS"
  sleep 300 &
  echo "$! $(started $!)" >>"$ZOR_STANDIN_PIDS"
  wait
}
filter="" shuffle=0
for a in "$@"; do
  case "$a" in
    --gtest_list_tests)
      [ "$STANDIN_LIST_HANGS" = 1 ] && hang
      suite=""
      for t in "${tests[@]}"; do
        n="${t%%=*}"
        [ "${n%%.*}." = "$suite" ] || { suite="${n%%.*}."; echo "$suite"; }
        echo "  ${n#*.}"
      done
      exit 0 ;;
    --gtest_filter=*) filter=":${a#--gtest_filter=}:" ;;
    --gtest_shuffle) shuffle=1 ;;
  esac
done
[ "$STANDIN_START_CRASHES" = 1 ] && kill -SEGV $$
status=0
for t in "${tests[@]}"; do
  n="${t%%=*}" what="${t#*=}"
  [[ "$filter" == *":$n:"* ]] || continue
  echo "[ RUN      ] $n"
  case "$what" in
    ok) echo "[       OK ] $n (0 ms)" ;;
    fehler) echo "[  FAILED  ] $n (0 ms)"; status=1 ;;
    skip) echo "[  SKIPPED ] $n (0 ms)" ;;
    exit0) exit 0 ;;
    absturz) kill -SEGV $$ ;;
    gemischt)
      if [ "$shuffle" = 1 ]; then echo "[  FAILED  ] $n (0 ms)"; status=1; else echo "[       OK ] $n (0 ms)"; fi ;;
    haengt) hang ;;
  esac
done
exit "$status"
STANDIN
  } >"$f"
  chmod +x "$f"
}

shares() { # <folder> [variables...]
  local d="$1"
  shift
  run env ZOR_TEST_FRIST=2 ZOR_TEST_NACHFRIST=1 "$@" bash "$root/tools/test-shares.sh" "$d" 2
}

d="$scratch/shares_pass"
mkdir -p "$d"
standin_exe "$d/test_eins" Eins.A=ok Eins.B=ok
standin_exe "$d/test_zwei" Zwei.A=ok Zwei.B=ok
shares "$d" ZOR_TEST_SAAT=4711
expect_status "test-shares.sh, every test passes" 0
expect_output "test-shares.sh, every test passes" \
  "4 tests passed, 0 skipped, 0 failed, 0 did not end, of 4, in their order"
expect_output "test-shares.sh, every test passes" \
  "4 tests passed, 0 skipped, 0 failed, 0 did not end, of 4, in another order (seed 4711)"
# the second pass shuffles with the seed it prints
grep -qE -- "^--gtest_filter=Eins\.[AB]:Eins\.[AB] --gtest_shuffle --gtest_random_seed=4711$" "$d/test_eins.args" ||
  fail "test-shares.sh, the second pass: not run with --gtest_shuffle and the seed 4711: $(cat "$d/test_eins.args")"

# a test that fails only in another order fails the second pass, by its name
d="$scratch/shares_order"
mkdir -p "$d"
standin_exe "$d/test_folge" Folge.A=ok Folge.B=gemischt
shares "$d"
expect_status "test-shares.sh, a test that fails only in another order" nonzero
expect_output "test-shares.sh, a test that fails only in another order" "FAILED  Folge.B"
expect_output "test-shares.sh, a test that fails only in another order" \
  "2 tests passed, 0 skipped, 0 failed, 0 did not end, of 2, in their order"
shares "$d" ZOR_TEST_GEMISCHT=0
expect_status "test-shares.sh, ZOR_TEST_GEMISCHT=0: one pass in their order" 0

# A test that ends its process with status 0 in mid-share, and one that crashes it: each named, and the
# rest of the share runs after it (the last test passes, in both passes).
for c in "exit0:ended its process with status 0 before reporting its end" "absturz:crashed its process (signal SEGV)"; do
  what="${c%%:*}"
  d="$scratch/shares_$what"
  mkdir -p "$d"
  standin_exe "$d/test_ende" Ende.A=ok "Ende.B=$what" Ende.C=ok
  shares "$d"
  expect_status "test-shares.sh, a test that does $what" nonzero
  expect_output "test-shares.sh, a test that does $what" "FAILED  Ende.B: ${c#*:}"
  expect_output "test-shares.sh, a test that does $what" \
    "2 tests passed, 0 skipped, 0 failed, 1 did not end, of 3, in their order"
  expect_output "test-shares.sh, a test that does $what" \
    "2 tests passed, 0 skipped, 0 failed, 1 did not end, of 3, in another order"
done

# a process that crashes before its first test names every test of its share
d="$scratch/shares_start"
mkdir -p "$d"
standin_exe "$d/test_start" Start.A=ok Start.B=ok
sed -i 's/ STANDIN_START_CRASHES=0$/ STANDIN_START_CRASHES=1/' "$d/test_start"
shares "$d" ZOR_TEST_GEMISCHT=0
expect_status "test-shares.sh, a process that crashes at its start" nonzero
expect_output "test-shares.sh, a process that crashes at its start" \
  "FAILED  Start.A: did not run: its process ended with status 139"
expect_output "test-shares.sh, a process that crashes at its start" "FAILED  Start.B: did not run"

# a failing test fails the run by its name
d="$scratch/shares_fail"
mkdir -p "$d"
standin_exe "$d/test_fehl" Fehl.A=fehler Fehl.B=ok
shares "$d" ZOR_TEST_GEMISCHT=0
expect_status "test-shares.sh, a failing test" nonzero
expect_output "test-shares.sh, a failing test" "FAILED  Fehl.A"
expect_output "test-shares.sh, a failing test" "1 tests passed, 0 skipped, 1 failed, 0 did not end, of 2"

# a skip: reported; it fails the run unless the list of expected skips names it, with its reason
d="$scratch/shares_skip"
mkdir -p "$d"
standin_exe "$d/test_skip" Skip.A=skip Skip.B=ok
printf '# none\nAnders.* something else\n' >"$scratch/skips_none"
printf 'Skip.A as root the folder is not read-only\n' >"$scratch/skips_a"
printf 'Skip.* every test of the suite\n' >"$scratch/skips_all"
shares "$d" ZOR_TEST_GEMISCHT=0 ZOR_TEST_AUSLASSUNGEN="$scratch/skips_none"
expect_status "test-shares.sh, an unexpected skip" nonzero
expect_output "test-shares.sh, an unexpected skip" "FAILED  Skip.A was skipped"
expect_output "test-shares.sh, an unexpected skip" "1 tests passed, 1 skipped, 0 failed, 0 did not end, of 2"
shares "$d" ZOR_TEST_GEMISCHT=0 ZOR_TEST_AUSLASSUNGEN="$scratch/skips_a"
expect_status "test-shares.sh, an expected skip" 0
expect_output "test-shares.sh, an expected skip" "skipped Skip.A (expected: as root the folder is not read-only)"
shares "$d" ZOR_TEST_GEMISCHT=0 ZOR_TEST_AUSLASSUNGEN="$scratch/skips_all"
expect_status "test-shares.sh, an expected skip by the suite's name" 0

# a test that ignores SIGTERM: killed a second after its limit of two seconds, named
d="$scratch/shares_stubborn"
mkdir -p "$d"
standin_exe "$d/test_eins" Eins.A=ok Eins.B=ok
standin_exe "$d/test_stur" Stur.Haengt=haengt
shares "$d" ZOR_TEST_GEMISCHT=0
expect_status "test-shares.sh, a test that ignores SIGTERM" nonzero
expect_output "test-shares.sh, a test that ignores SIGTERM" "FAILED  test_stur share 1 of 1"
expect_output "test-shares.sh, a test that ignores SIGTERM" "FAILED  Stur.Haengt: killed"
[ "$elapsed" -le 20 ] || fail "test-shares.sh, a test that ignores SIGTERM: the run took $elapsed s"
expect_no_leftovers "test-shares.sh, a test that ignores SIGTERM"

# an executable whose listing ignores SIGTERM and waits: killed as well
d="$scratch/shares_list_stubborn"
mkdir -p "$d"
standin_exe "$d/test_stur" Stur.Haengt=ok
sed -i 's/^STANDIN_LIST_HANGS=0 /STANDIN_LIST_HANGS=1 /' "$d/test_stur"
shares "$d"
expect_status "test-shares.sh, a listing that ignores SIGTERM" nonzero
expect_output "test-shares.sh, a listing that ignores SIGTERM" "FAILED  test_stur: its tests cannot be listed"
[ "$elapsed" -le 20 ] || fail "test-shares.sh, a listing that ignores SIGTERM: the run took $elapsed s"
expect_no_leftovers "test-shares.sh, a listing that ignores SIGTERM"

# an executable that cannot list its tests
d="$scratch/shares_no_list"
mkdir -p "$d"
standin_exe "$d/test_eins" Eins.A=ok
printf '#!/usr/bin/env bash\necho "symbol lookup error" >&2\nexit 127\n' >"$d/test_kaputt"
chmod +x "$d/test_kaputt"
shares "$d"
expect_status "test-shares.sh, an executable that cannot list its tests" nonzero
expect_output "test-shares.sh, an executable that cannot list its tests" "FAILED  test_kaputt: its tests cannot be listed"

# the names of the tests, for tools/test-steps.sh
d="$scratch/shares_names"
mkdir -p "$d"
standin_exe "$d/test_eins" Eins.A=ok Eins.B=ok
run env ZOR_TEST_GEMISCHT=0 bash "$root/tools/test-shares.sh" "$d" 2 "$scratch/names"
[ "$(sort "$scratch/names" | paste -sd' ')" = "Eins.A Eins.B" ] ||
  fail "test-shares.sh, the names of the tests: $(cat "$scratch/names" 2>/dev/null)"

# ---- tools/test-steps.sh against a stand-in ctest folder: every registered test in a share or labelled

steps() { # <case> <0 or nonzero> <names the shares ran, blank-separated> <tests as lines of CMake>...
  local c="$1" want="$2" ran="$3" d="$scratch/steps_$((++steps_n))"
  shift 3
  mkdir -p "$d"
  printf '%s\n' "$@" >"$d/CTestTestfile.cmake"
  tr ' ' '\n' <<<"$ran" >"$d/names"
  run bash "$root/tools/test-steps.sh" "$d" "$d/names" '^eigener_befehl$'
  expect_status "test-steps.sh, $c" "$want"
}
steps_n=0
steps "every test in a share or labelled" 0 "Eins.A Eins.B" 'add_test(Eins.A "true")' 'add_test(Eins.B "true")' \
  'add_test(Eigen "true")' 'set_tests_properties(Eigen PROPERTIES LABELS eigener_befehl)'
steps "a test neither in a share nor labelled" nonzero "Eins.A" 'add_test(Eins.A "true")' \
  'add_test(Neu.X "true")' 'add_test(Eigen "true")' 'set_tests_properties(Eigen PROPERTIES LABELS anderes)'
expect_output "test-steps.sh, a test neither in a share nor labelled" "2 registered tests run in no step"
expect_output "test-steps.sh, a test neither in a share nor labelled" "  Neu.X"

# ---- tools/test-label.sh

# A stand-in ctest folder with the tests given as lines of CMake.
ctest_folder() { # <folder> <lines>...
  mkdir -p "$1"
  local f="$1"
  shift
  printf '%s\n' "$@" >"$f/CTestTestfile.cmake"
}

label() { # <folder>
  run env ZOR_TEST_FRIST=2 bash "$root/tools/test-label.sh" "$1" '^eigener_befehl$' 2
}

d="$scratch/label_pass"
ctest_folder "$d" 'add_test(eins "bash" "-c" "exit 0")' 'add_test(zwei "bash" "-c" "exit 0")' \
  'add_test(fremd "bash" "-c" "exit 1")' \
  'set_tests_properties(eins zwei PROPERTIES LABELS eigener_befehl)'
label "$d"
expect_status "test-label.sh, every test of the label passes (the failing one carries none)" 0

d="$scratch/label_empty"
ctest_folder "$d" 'add_test(eins "bash" "-c" "exit 0")' 'set_tests_properties(eins PROPERTIES LABELS anderes)'
label "$d"
expect_status "test-label.sh, no test carries the label" nonzero

d="$scratch/label_skipped"
ctest_folder "$d" 'add_test(eins "bash" "-c" "exit 0")' 'add_test(anzeige "bash" "-c" "exit 77")' \
  'set_tests_properties(anzeige PROPERTIES SKIP_RETURN_CODE 77)' \
  'set_tests_properties(eins anzeige PROPERTIES LABELS eigener_befehl)'
label "$d"
expect_status "test-label.sh, a test skipped" nonzero
expect_output "test-label.sh, a test skipped" 'name="anzeige"'

# the label's tests are asked to run their display: the variable reaches them
d="$scratch/label_flag"
ctest_folder "$d" 'add_test(pflicht "bash" "-c" "test \"$ZOR_ANZEIGE_PFLICHT\" = 1")' \
  'set_tests_properties(pflicht PROPERTIES LABELS eigener_befehl)'
label "$d"
expect_status "test-label.sh, ZOR_ANZEIGE_PFLICHT=1 reaches the tests" 0

# a test without a time limit of its own that ignores SIGTERM: killed with its child at the run's limit
standin_exe "$scratch/stur" Stur.Haengt=haengt
d="$scratch/label_stubborn"
ctest_folder "$d" "add_test(stur \"$scratch/stur\" --gtest_filter=Stur.Haengt)" 'set_tests_properties(stur PROPERTIES LABELS eigener_befehl)'
label "$d"
expect_status "test-label.sh, a test that ignores SIGTERM" nonzero
[ "$elapsed" -le 20 ] || fail "test-label.sh, a test that ignores SIGTERM: the run took $elapsed s"
expect_no_leftovers "test-label.sh, a test that ignores SIGTERM"

# ---- tools/display-test.sh without Xvfb (a PATH where neither Xvfb nor openbox is found)

run env -u ZOR_ANZEIGE_PFLICHT PATH=/nonexistent /bin/bash "$root/tools/display-test.sh" /bin/true
[ "$status" -eq 77 ] || fail "display-test.sh without Xvfb: exit status $status, expected 77 (skipped)"
run env ZOR_ANZEIGE_PFLICHT=1 PATH=/nonexistent /bin/bash "$root/tools/display-test.sh" /bin/true
[ "$status" -ne 0 ] && [ "$status" -ne 77 ] ||
  fail "display-test.sh without Xvfb under ZOR_ANZEIGE_PFLICHT=1: exit status $status, expected a failure"

# ---- tools/test-unity-names.sh against a tree of two files of one library (frame/) and of one test folder

# <case> <0 or nonzero> <name the output must give, or ""> <frame/a.cpp> <frame/b.cpp>
names_case() {
  local d="$scratch/names_$((++names_n))"
  mkdir -p "$d/frame" "$d/tests/frame"
  printf '%s\n' "$4" >"$d/frame/a.cpp"
  printf '%s\n' "$5" >"$d/frame/b.cpp"
  run bash "$root/tools/test-unity-names.sh" "$d"
  expect_status "test-unity-names.sh, $1" "$2"
  [ -z "$3" ] || expect_output "test-unity-names.sh, $1" "$3"
}
names_n=0
ns_anon_fn='namespace zorm1 {
namespace {
int Zahl(int v) {
    return v;
}
} // namespace
} // namespace zorm1'
names_case "one helper in each of two library files" nonzero "zorm1::Zahl: frame/a.cpp and frame/b.cpp" \
  "$ns_anon_fn" "$ns_anon_fn"
names_case "helpers of other names" 0 "" "$ns_anon_fn" "${ns_anon_fn//Zahl/Wert}"
names_case "the same helper name in two namespaces" 0 "" "$ns_anon_fn" "${ns_anon_fn//zorm1/zorg}"
names_case "static variables of one name" nonzero "kEinzug: frame/a.cpp and frame/b.cpp" \
  'static const std::string kEinzug(13, '"' '"');' 'static const char* const kEinzug = "  ";'
names_case "an unnamed namespace's type and another file's helper" nonzero "zorm1::Zeile:" \
  'namespace zorm1 {
namespace {
class Zeile {
    int n = 0;
};
} // namespace
} // namespace zorm1' "${ns_anon_fn//Zahl/Zeile}"
names_case "a helper in the namespace around another file's" nonzero "Zahl: frame/a.cpp and frame/b.cpp" \
  'namespace {
constexpr float Zahl = 3.141593f;
} // namespace' "$ns_anon_fn"
names_case "a helper and another file's function of the library" nonzero "zorm1::Zahl: frame/b.cpp and frame/a.cpp" \
  'namespace zorm1 {
std::string Zahl(float v) {
    return "";
}
} // namespace zorm1' "$ns_anon_fn"
names_case "helpers with an attribute" nonzero "vb::fail: frame/a.cpp and frame/b.cpp" \
  $'namespace vb {\nnamespace {\n[[noreturn]] void fail(int n) {\n    throw n;\n}\n} // namespace\n} // namespace vb' \
  $'namespace vb {\nnamespace {\n[[noreturn]] void fail(int n, const char* s) {\n    throw n;\n}\n} // namespace\n} // namespace vb'
names_case "aliases of one name for two types" nonzero "zormd::Art: frame/a.cpp and frame/b.cpp" \
  $'namespace zormd {\nusing Art = Zustandsfehler::Art;\n} // namespace zormd' \
  $'namespace zormd {\nusing Art = Gleitfugenurteil::Art;\n} // namespace zormd'
names_case "aliases of one name for one type" 0 "" $'namespace zormd {\nusing Liste = zor::Ordinatenliste;\n}' \
  $'namespace zormd {\nusing Liste = zor::Ordinatenliste;\n}'
names_case "two functions of the library of one name (overloads declared in a header)" 0 "" \
  "${ns_anon_fn//namespace \{/}" "${ns_anon_fn//namespace \{/}"
# the tests' files of one folder, as before
d="$scratch/names_tests"
mkdir -p "$d/tests/frame"
printf '%s\n' "$ns_anon_fn" >"$d/tests/frame/a_test.cpp"
printf '%s\n' "$ns_anon_fn" >"$d/tests/frame/b_test.cpp"
run bash "$root/tools/test-unity-names.sh" "$d"
expect_status "test-unity-names.sh, one helper in each of two test files" nonzero
expect_output "test-unity-names.sh, one helper in each of two test files" "Zahl: tests/frame/a_test.cpp tests/frame/b_test.cpp"
# and the tree itself
run bash "$root/tools/test-unity-names.sh" "$root"
expect_status "test-unity-names.sh, this tree" 0

# ---- the display tests on a platform without an X display
if [ -n "$display_exe" ]; then
  filter='--gtest_filter=Anzeige.*'
  run env -u ZOR_ANZEIGE_PFLICHT QT_QPA_PLATFORM=offscreen "$display_exe" "$filter"
  expect_status "test_display without X" 0
  expect_output "test_display without X" "[  SKIPPED ]"
  run env ZOR_ANZEIGE_PFLICHT=1 QT_QPA_PLATFORM=offscreen "$display_exe" "$filter"
  expect_status "test_display without X under ZOR_ANZEIGE_PFLICHT=1" nonzero
  expect_output "test_display without X under ZOR_ANZEIGE_PFLICHT=1" "ZOR_ANZEIGE_PFLICHT=1 asks for one"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "every check passed"
