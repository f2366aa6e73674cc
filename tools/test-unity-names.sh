#!/usr/bin/env bash
# The tests' files of one executable are compiled in batches, several files in one unit (cmake/zor.cmake,
# ZOR_TEST_UNITY_BATCH), and there they share one unnamed namespace. Two files that define a helper
# function of the same name would then give one overload set: where the parameters are the same the
# compiler refuses it, but where they differ a call of one file may silently take the other file's helper.
# This lists every name of a function defined at namespace scope (in an unnamed namespace, as static, or
# in a named namespace) in more than one test file of one executable (the .cpp files of one folder under
# tests/; in tests/support its own tests apart from the support library), with the files, and exits with
# 1 when there is one; in the support library, whose functions its headers declare for every test, only
# the helpers of a file's own (unnamed namespace or static). GoogleTest's printers (PrintTo) and operators are overloaded on each file's own
# types and are left out. The sources are formatted with clang-format: a definition at namespace scope
# starts in the first column. Needs bash, find, sort and awk only.
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
cd "$root"

status=0
while read -r ordner; do
  for gruppe in tests support; do
    if [ "$ordner" = tests/support ]; then
      if [ "$gruppe" = tests ]; then muster='*_test.cpp'; else muster='*.cpp'; fi
    else
      [ "$gruppe" = tests ] || continue
      muster='*.cpp'
    fi
    dateien=()
    while IFS= read -r d; do
      if [ "$ordner" = tests/support ] && [ "$gruppe" = support ] && [[ "$d" == *_test.cpp ]]; then continue; fi
      dateien+=("$d")
    done < <(find "$ordner" -maxdepth 1 -name "$muster" | sort)
    [ ${#dateien[@]} -gt 1 ] || continue
    alle=1
    [ "$gruppe" = support ] && alle=0
    doppelt="$(awk -v alle="$alle" '
      FNR == 1 { tief = 0 }
      # the namespaces open at a line: 1 for an unnamed one (clang-format closes each with "} // namespace")
      /^namespace [A-Za-z_0-9:]* *\{/ { anonym[++tief] = ($0 ~ /^namespace *\{/); next }
      /^} *\/\/ *namespace/ { if (tief > 0) tief--; next }
      # a line of a block comment or a preprocessor line says nothing here
      /^[ \t]*(\/\/|\*|\/\*|#)/ { next }
      # the first column only: a definition at namespace scope
      /^[A-Za-z_]/ {
        z = $0
        sub(/\/\/.*/, "", z)
        if (z ~ /^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|TYPED_TEST_SUITE|INSTANTIATE_|REGISTER_|namespace|using|typedef|return|static_assert|extern "C"|friend|class [A-Za-z_0-9]*;|struct [A-Za-z_0-9]*;)/) next
        sub(/^template <[^>]*(<[^>]*>[^>]*)*> */, "", z)
        if (z ~ /^(class|struct|union|enum) /) next
        # the name before the first parenthesis, unless an initialiser or a qualified name comes first
        p = index(z, "(")
        if (p == 0) next
        kopf = substr(z, 1, p - 1)
        if (kopf ~ /[=]/) next
        if (kopf !~ /[A-Za-z_0-9>*&] +[*&]*[A-Za-z_][A-Za-z_0-9]*$/) next
        name = kopf
        sub(/.*[ *&]/, "", name)
        if (name ~ /::/ || name == "PrintTo" || name ~ /^operator/ || name ~ /^(if|for|while|switch|sizeof|decltype|alignas)$/) next
        eigen = (z ~ /^static /)
        for (i = 1; i <= tief; i++) if (anonym[i]) eigen = 1
        if (!alle && !eigen) next
        # a declaration ends with ";" on its line
        if (z ~ /\) *(const)? *;[ \t]*$/) next
        if (!((name, FILENAME) in gesehen)) {
          gesehen[name, FILENAME] = 1
          dateien[name] = dateien[name] " " FILENAME
          zahl[name]++
        }
      }
      END { for (n in zahl) if (zahl[n] > 1) print n ":" dateien[n] }
    ' "${dateien[@]}" | sort)"
    if [ -n "$doppelt" ]; then
      echo "$doppelt"
      status=1
    fi
  done
done < <(find tests -name '*.cpp' ! -path 'tests/fuzz*' -printf '%h\n' | sort -u)  # each fuzz target is an executable alone
if [ "$status" -ne 0 ]; then
  echo "These functions are defined in more than one test file of one executable (see above): give each its own name."
fi
exit "$status"
