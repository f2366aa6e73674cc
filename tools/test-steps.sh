#!/usr/bin/env bash
# Checks that every test registered with ctest in a build folder runs in one of the steps of tools/test.sh:
# among the tests the shares ran (tools/test-shares.sh writes their names) or among the tests of the label
# the label step runs (tools/test-label.sh). A test in neither (a new test file outside every test_*
# executable, or a test of a command of its own without the label) would otherwise never run.
#   tools/test-steps.sh <build folder> <file of the shares' test names> <label regular expression>
set -euo pipefail
export LC_ALL=C
build="$1"
shares_names="$2"
label="$3"

registered() { # [ctest options...]: the names of the tests ctest lists
  # a parameter's value stands after the name, as GoogleTest lists it: "Inst/Suite.Name/0  # GetParam() = 4"
  ctest --test-dir "$build" -N "$@" | sed -nE 's/^ *Test +#[0-9]+: //p' | sed 's/  # .*$//' | sort -u
}
# one ctest after the other: each may list the tests of an executable anew into the same files
all="$(registered)"
labelled="$(registered -L "$label")"
missing="$(comm -23 <(echo "$all") <(sort -u "$shares_names" <(echo "$labelled")))"
if [ -n "$missing" ]; then
  echo "FAILED  $(wc -l <<<"$missing") registered tests run in no step (neither in a test_* executable the shares run" \
    "nor labelled $label):"
  sed 's/^/  /' <<<"$missing"
  exit 1
fi
echo "every registered test runs in a step: $(wc -l <<<"$all") tests"
