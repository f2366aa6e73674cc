#!/usr/bin/env bash
# Runs the GoogleTest executables of a build folder in shares, several at once, the way ctest would run
# their tests (in the folder of the executables, with the offscreen Qt platform and a UTF-8 locale, ten
# minutes at most), but a share of about forty tests in one process. A share's output is shown when it
# fails; the run fails when any share fails.
#   tools/test-shares.sh <folder of the test executables> <shares at once>
# Every process it starts (the listing of an executable's tests, each share) ends at its time limit: it is
# asked to end (SIGTERM) and killed (SIGKILL) when it has not ended half a minute later, so that a test that
# ignores the request cannot hold the run. ZOR_TEST_FRIST and ZOR_TEST_NACHFRIST give other seconds (the
# limit of a share, and the grace before the kill); the listing has a tenth of a share's limit.
set -euo pipefail
folder="$1"
at_once="$2"
frist="${ZOR_TEST_FRIST:-600}"
nachfrist="${ZOR_TEST_NACHFRIST:-30}"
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

jobs_file="$logs/shares"
listed=0
for e in "${exes[@]}"; do
  # an executable that cannot list its tests fails the run (a fault at its start would otherwise pass unseen)
  if ! list="$(QT_QPA_PLATFORM=offscreen timeout --kill-after="$nachfrist" "$list_frist" \
    "./$e" --gtest_list_tests 2>&1)"; then
    echo "FAILED  $e: its tests cannot be listed (or not within $list_frist s)"
    echo "$list"
    exit 1
  fi
  n="$(grep -c '^  ' <<<"$list" || true)"
  [ "$n" -gt 0 ] || continue
  listed=$((listed + n))
  shares=$(( (n + 39) / 40 ))
  # the executables of long tests in at least eight shares: their long tests (every eighth one in the list
  # goes to one share) in different shares
  if [[ " ${first[*]} " == *" $e "* ]] && [ "$shares" -lt 8 ]; then shares=$(( n < 8 ? n : 8 )); fi
  for ((i = 0; i < shares; i++)); do echo "$e $shares $i"; done >>"$jobs_file"
done

run_share() {
  local e="$1" total="$2" index="$3" log="$logs_dir/$1.$3.log"
  if GTEST_TOTAL_SHARDS="$total" GTEST_SHARD_INDEX="$index" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    timeout --kill-after="$nachfrist" "$frist" "./$e" >"$log" 2>&1; then
    echo "passed  $e share $((index + 1)) of $total: $(grep -c '^\[       OK \]' "$log" || true) tests"
  else
    local status=$? why=""
    # timeout's own statuses: 124 ended at the limit, 137 killed after the grace
    [ "$status" -eq 124 ] && why=" (ended after $frist s)"
    [ "$status" -eq 137 ] && why=" (killed: it did not end $nachfrist s after its time limit of $frist s)"
    echo "FAILED  $e share $((index + 1)) of $total$why" >"$log.failed"
    echo "FAILED  $e share $((index + 1)) of $total$why"
  fi
}
export -f run_share
export logs_dir="$logs" frist nachfrist
xargs -P "$at_once" -L 1 bash -c 'run_share "$@"' _ <"$jobs_file"

status=0
for f in "$logs"/*.failed; do
  [ -e "$f" ] || continue
  status=1
  cat "$f"
  cat "${f%.failed}"
done
ran="$(cat "$logs"/*.log | grep -c '^\[       OK \]' || true)"
skipped="$(cat "$logs"/*.log | grep -cE '^\[  SKIPPED \] .* \([0-9]+ ms\)$' || true)"
echo "$ran tests passed, $skipped skipped, of $listed, in $(wc -l <"$jobs_file") shares"
if [ $((ran + skipped)) -ne "$listed" ]; then
  echo "FAILED  $((listed - ran - skipped)) tests did not report their end"
  status=1
fi
exit "$status"
