#!/usr/bin/env bash
# Fails when a library or program holds an out-of-line copy of a function meant to stand inline:
#   tools/check-inline.sh <regular expression of the functions' names, as nm -C prints them> <files>...
# Every defined symbol (nm -C: a copy, a clone of it, or a weak one of a unit that did not inline it) whose
# name matches is printed with its file.
set -euo pipefail
pattern="$1"
shift
found="$(nm -C --defined-only "$@" 2>/dev/null | awk -v p="$pattern" '/:$/ { file = $0; next } $0 ~ p { print file " " $0 }')"
if [ -n "$found" ]; then
  echo "FAILED  out-of-line copies of functions meant to stand inline:"
  echo "$found"
  exit 1
fi
echo "no out-of-line copy matches $pattern in $*"
