#!/usr/bin/env bash
# Runs the tests of a build folder that carry a label through ctest, as the checked build runs its tests of a
# command of their own (label eigener_befehl: the display tests, the check of the layers):
#   tools/test-label.sh <build folder> <label regular expression> <tests at once>
# The run fails when
#  - a test fails, or does not end within its time limit (its TIMEOUT, else ten minutes: ctest then kills
#    it with all it started, whatever signals it ignores);
#  - no test carries the label (a label lost from CMakeLists.txt would otherwise pass with nothing run);
#  - a test is skipped: a display test that finds no window system to run on (no Xvfb, no X display) fails
#    instead of skipping itself, as ZOR_ANZEIGE_PFLICHT=1 asks of it, and any other skip fails here.
# ZOR_TEST_FRIST gives another time limit in seconds for the tests without one of their own.
set -euo pipefail
build="$1"
label="$2"
at_once="$3"
frist="${ZOR_TEST_FRIST:-600}"
junit="$(mktemp)"
trap 'rm -f "$junit"' EXIT

status=0
ZOR_ANZEIGE_PFLICHT=1 ctest --test-dir "$build" -j "$at_once" --output-on-failure -L "$label" \
  --no-tests=error --timeout "$frist" --output-junit "$junit" || status=$?
# ctest writes no report when it finds no test; it has said so itself
if [ -s "$junit" ]; then
  skipped="$(grep -c '<skipped' "$junit" || true)"
  if [ "$skipped" -gt 0 ]; then
    echo "FAILED  $skipped tests of the label $label were skipped:"
    grep -B1 '<skipped' "$junit" | grep -o ' name="[^"]*"' | sed 's/^ /  /'
    status=1
  fi
fi
exit "$status"
