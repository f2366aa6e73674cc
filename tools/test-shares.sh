#!/usr/bin/env bash
# Runs the GoogleTest executables of a build folder in shares, several at once, the way ctest would run
# their tests (in the folder of the executables, with the offscreen Qt platform and a UTF-8 locale, ten
# minutes at most), but a share of about forty tests in one process. Then, unless ZOR_TEST_GEMISCHT=0, each
# executable once more in another order: its tests drawn at random into shares of about eighty, each share
# run with --gtest_shuffle, so that a test that passes or fails only after another one shows; the seed of
# both is printed, and ZOR_TEST_SAAT=<seed> (1 to 99999) repeats the order.
#   tools/test-shares.sh <folder of the test executables> <shares at once> [<file for the tests' names>]
# The third argument, where given, receives the name of every test the executables list, one a line (for
# tools/test-steps.sh, which checks that every registered test runs in some step).
#
# A share names every test of it that did not report its end: a test that crashed its process, that ended it
# (with whatever status) in mid-share, or that did not end within the time limit; then the rest of the share
# runs in a new process. The run fails when a test fails or does not end, when an executable cannot list its
# tests, and when a test is skipped that the list of expected skips (tests/expected_skips, or the file
# ZOR_TEST_AUSLASSUNGEN names) does not name; every skip is reported, the expected ones with their reason.
#
# Every process it starts (the listing of an executable's tests, each share) ends at its time limit: it is
# asked to end (SIGTERM) and killed (SIGKILL) when it has not ended half a minute later, so that a test that
# ignores the request cannot hold the run. ZOR_TEST_FRIST and ZOR_TEST_NACHFRIST give other seconds (the
# limit of a process, and the grace before the kill); the listing has a tenth of a share's limit.
set -euo pipefail
# sort and comm compare bytes (each test runs in the UTF-8 locale it is given below)
export LC_ALL=C
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$1"
at_once="$2"
names_out="${3:-}"
[ -z "$names_out" ] || names_out="$(cd "$(dirname "$names_out")" && pwd)/$(basename "$names_out")"
frist="${ZOR_TEST_FRIST:-600}"
nachfrist="${ZOR_TEST_NACHFRIST:-30}"
expected_skips="${ZOR_TEST_AUSLASSUNGEN:-$root/tests/expected_skips}"
gemischt="${ZOR_TEST_GEMISCHT:-1}"
saat="${ZOR_TEST_SAAT:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
list_frist=$(( frist / 10 > 0 ? frist / 10 : 1 ))
cd "$folder"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# The executables with the longest tests first, so that none of them holds a core alone at the end.
first=(test_graphics_qt test_run test_frame test_request test_earthpressure test_slipcircle test_app)
exes=()
for e in "${first[@]}"; do [ -x "$e" ] && exes+=("$e"); done
for e in test_*; do
  [ -x "$e" ] && [ -f "$e" ] || continue
  [ "$e" = test_display ] && continue
  [[ " ${exes[*]} " == *" $e "* ]] || exes+=("$e")
done

# The full names of the tests a listing gives (Suite.Name; a parameter's comment left out).
list_names() {
  awk '/^[^ ]/ { suite = ($1 ~ /\.$/) ? $1 : ""; next }
       /^  [^ ]/ { if (suite != "") print suite $1 }'
}

jobs_file="$logs/shares"
: >"$jobs_file"
: >"$logs/names"
[ "$gemischt" = 0 ] || echo "the second pass in another order: seed $saat (ZOR_TEST_SAAT=$saat repeats it)"
for e in "${exes[@]}"; do
  # an executable that cannot list its tests fails the run (a fault at its start would otherwise pass unseen)
  if ! list="$(QT_QPA_PLATFORM=offscreen timeout --kill-after="$nachfrist" "$list_frist" \
    "./$e" --gtest_list_tests 2>&1)"; then
    echo "FAILED  $e: its tests cannot be listed (or not within $list_frist s)"
    echo "$list"
    exit 1
  fi
  list_names <<<"$list" >"$logs/$e.names"
  n="$(wc -l <"$logs/$e.names")"
  [ "$n" -gt 0 ] || continue
  cat "$logs/$e.names" >>"$logs/names"
  shares=$(( (n + 39) / 40 ))
  # the executables of long tests in at least eight shares: their long tests (every eighth one in the list
  # goes to one share) in different shares
  if [[ " ${first[*]} " == *" $e "* ]] && [ "$shares" -lt 8 ]; then shares=$(( n < 8 ? n : 8 )); fi
  for ((i = 0; i < shares; i++)); do
    awk -v s="$shares" -v i="$i" '(NR - 1) % s == i' "$logs/$e.names" >"$logs/1.$e.$i.tests"
    echo "1 $e $shares $i" >>"$jobs_file"
  done
  [ "$gemischt" = 0 ] && continue
  shares=$(( (n + 79) / 80 ))
  if [[ " ${first[*]} " == *" $e "* ]] && [ "$shares" -lt 4 ]; then shares=$(( n < 4 ? n : 4 )); fi
  shuf --random-source=<(yes "$saat $e") "$logs/$e.names" >"$logs/$e.mixed"
  for ((i = 0; i < shares; i++)); do
    awk -v s="$shares" -v i="$i" '(NR - 1) % s == i' "$logs/$e.mixed" >"$logs/2.$e.$i.tests"
    echo "2 $e $shares $i" >>"$jobs_file"
  done
done
[ -z "$names_out" ] || cp "$logs/names" "$names_out"

# Runs one share: its tests in one process, and after a test that did not report its end the rest of them in a
# new one. Leaves beside the share's list (<base>.tests) the tests that passed (.ok), failed (.failed),
# were skipped (.skipped) and did not end (.notended, with the reason), the whole output (.log), and .bad
# when the share failed.
run_share() {
  local pass="$1" e="$2" total="$3" index="$4"
  local base="$logs_dir/$pass.$e.$index" what="$e share $(($4 + 1)) of $3" status round=0 log why
  local flags=()
  if [ "$pass" = 2 ]; then
    what="$e share $((index + 1)) of $total in another order"
    flags=(--gtest_shuffle "--gtest_random_seed=$saat")
  fi
  mkdir -p "$base.d"
  cp "$base.tests" "$base.rest"
  : >"$base.ok"
  : >"$base.failed"
  : >"$base.skipped"
  : >"$base.notended"
  : >"$base.log"
  while [ -s "$base.rest" ]; do
    round=$((round + 1))
    log="$base.d/$round"
    status=0
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 timeout --kill-after="$nachfrist" "$frist" \
      "./$e" "--gtest_filter=$(paste -sd: "$base.rest")" "${flags[@]}" >"$log" 2>&1 || status=$?
    cat "$log" >>"$base.log"
    [ "$status" -eq 0 ] || touch "$base.bad"
    # the tests that reported their end, and how: "[  FAILED  ] Suite.Name, where GetParam() = 1 (3 ms)"
    # (a test's own output without an end of line may stand before it)
    sed -nE 's/^.*\[       OK \] ([^ ,]+).* \([0-9]+ ms\)$/\1/p' "$log" >"$log.ok"
    sed -nE 's/^.*\[  FAILED  \] ([^ ,]+).* \([0-9]+ ms\)$/\1/p' "$log" >"$log.failed"
    sed -nE 's/^.*\[  SKIPPED \] ([^ ,]+).* \([0-9]+ ms\)$/\1/p' "$log" >"$log.skipped"
    sed -nE 's/^.*\[ RUN      \] ([^ ]+)$/\1/p' "$log" >"$log.started"
    cat "$log.ok" >>"$base.ok"
    cat "$log.failed" >>"$base.failed"
    cat "$log.skipped" >>"$base.skipped"
    cat "$log.ok" "$log.failed" "$log.skipped" | sort -u >"$log.ended"
    # a test that started and did not end is the one that ended the process
    sort -u "$log.started" | comm -23 - "$log.ended" >"$log.unfinished"
    case "$status" in
      124) why="did not end within $frist s" ;;
      137) why="killed: it did not end $nachfrist s after its time limit of $frist s" ;;
      0) why="ended its process with status 0 before reporting its end" ;;
      *)
        if [ "$status" -gt 128 ]; then
          why="crashed its process (signal $(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128))))"
        else
          why="ended its process with status $status before reporting its end"
        fi
        ;;
    esac
    if [ -s "$log.unfinished" ]; then
      touch "$base.bad"
      awk -v w="$why" '{ print $0 "\t" w }' "$log.unfinished" >>"$base.notended"
    fi
    sort -u "$log.ended" "$log.unfinished" | comm -13 - <(sort -u "$base.rest") >"$base.rest.new"
    mv "$base.rest.new" "$base.rest"
    # a process that started none of its tests will not start them the next time either
    if [ -s "$base.rest" ] && [ ! -s "$log.started" ]; then
      touch "$base.bad"
      awk -v s="$status" '{ print $0 "\tdid not run: its process ended with status " s " before it" }' \
        "$base.rest" >>"$base.notended"
      : >"$base.rest"
    fi
  done
  if [ -s "$base.failed" ]; then touch "$base.bad"; fi
  if [ -e "$base.bad" ]; then
    echo "FAILED  $what"
  else
    echo "passed  $what: $(wc -l <"$base.ok") tests"
  fi
}
export -f run_share
export logs_dir="$logs" frist nachfrist saat
xargs -P "$at_once" -L 1 bash -c 'run_share "$@"' _ <"$jobs_file"

# Expected skips: "<test name> <reason>", a name ending in * for every test it begins.
skip_reason() { # <test name>; prints the reason of an expected skip, fails for an unexpected one
  [ -f "$expected_skips" ] || return 1
  local name reason
  while read -r name reason; do
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] || continue
    # shellcheck disable=SC2053
    if [[ "$1" == $name ]]; then
      echo "$reason"
      return 0
    fi
  done <"$expected_skips"
  return 1
}

status=0
for bad in "$logs"/*.bad; do
  [ -e "$bad" ] || continue
  status=1
  base="${bad%.bad}"
  set -- $(basename "$base" | tr . ' ')
  echo "== the output of $2 share $(($3 + 1))$([ "$1" = 2 ] && echo " in another order (seed $saat)")"
  cat "$base.log"
done
for pass in 1 2; do
  [ "$pass" = 2 ] && [ "$gemischt" = 0 ] && continue
  ls "$logs"/$pass.*.tests >/dev/null 2>&1 || continue
  listed="$(cat "$logs"/$pass.*.tests | wc -l)"
  passed="$(cat "$logs"/$pass.*.ok | wc -l)"
  skipped="$(cat "$logs"/$pass.*.skipped | wc -l)"
  failed="$(cat "$logs"/$pass.*.failed | wc -l)"
  notended="$(cat "$logs"/$pass.*.notended | wc -l)"
  order="in their order"
  [ "$pass" = 2 ] && order="in another order (seed $saat)"
  echo "$passed tests passed, $skipped skipped, $failed failed, $notended did not end, of $listed, $order," \
    "in $(grep -c "^$pass " "$jobs_file") shares"
  cat "$logs"/$pass.*.failed | sed 's/^/FAILED  /'
  cat "$logs"/$pass.*.notended | sed -E 's/^([^\t]*)\t(.*)$/FAILED  \1: \2/'
  # every listed test has an end or is named above
  sort -u "$logs"/$pass.*.ok "$logs"/$pass.*.failed "$logs"/$pass.*.skipped "$logs"/$pass.*.notended |
    cut -f1 | sort -u >"$logs/$pass.accounted"
  sort -u "$logs"/$pass.*.tests | comm -23 - "$logs/$pass.accounted" >"$logs/$pass.lost"
  if [ -s "$logs/$pass.lost" ]; then
    sed 's/^/FAILED  neither ended nor named: /' "$logs/$pass.lost"
    status=1
  fi
  [ "$failed" -eq 0 ] && [ "$notended" -eq 0 ] || status=1
done
# every skip, once, with its reason; one that is not expected fails the run
while read -r name; do
  [ -n "$name" ] || continue
  if reason="$(skip_reason "$name")"; then
    echo "skipped $name (expected: $reason)"
  else
    echo "FAILED  $name was skipped, and tests/expected_skips does not expect it"
    status=1
  fi
done < <(cat "$logs"/*.skipped | sort -u)
exit "$status"
