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

# The program's libraries are compiled in batches too (ZOR_UNITY_BATCH): every .cpp directly in a folder of the
# program is one library. A name a file keeps to itself (a function, variable or type in an unnamed namespace,
# a static function or variable, or an alias a file declares) must not be defined by a second file of its
# library in the same namespace (two aliases of one name for the same type may):
# which files share a batch changes whenever a file is added, and two such helpers would then be one overload
# set (a call may silently take the other file's helper) or one redefinition; and no other file of the library
# may define the name for the library in the same namespace or one around it. Listed as "namespace::name: the
# file that keeps it and the others".
status_lib=0
while read -r ordner; do
  dateien=()
  while IFS= read -r d; do dateien+=("$d"); done < <(find "$ordner" -maxdepth 1 -name '*.cpp' | sort)
  [ ${#dateien[@]} -gt 1 ] || continue
  doppelt="$(awk '
    # a name defined in the namespaces open now; eigen: kept to the file; rhs: what an alias names
    function merke(name, eigen, rhs,    ns, i, k) {
      ns = ""
      for (i = 1; i <= tief; i++) if (name_ns[i] != "") ns = ns name_ns[i] "::"
      if (!((name, ns, FILENAME, eigen) in gesehen)) {
        gesehen[name, ns, FILENAME, eigen] = 1
        k = ++zahl[name]
        d_ns[name, k] = ns; d_datei[name, k] = FILENAME; d_eigen[name, k] = eigen; d_rhs[name, k] = rhs
      }
    }
    FNR == 1 { tief = 0 }
    # the namespaces open at a line, by name ("" for an unnamed one; clang-format closes each with "} // namespace")
    /^namespace [A-Za-z_0-9:]* *\{/ {
      n = $0; sub(/^namespace */, "", n); sub(/ *\{.*/, "", n)
      name_ns[++tief] = n; next
    }
    /^} *\/\/ *namespace/ { if (tief > 0) tief--; next }
    /^[ \t]*(\/\/|\*|\/\*|#)/ { next }
    # the first column only: a definition at namespace scope (after its attributes, as [[noreturn]])
    /^([A-Za-z_]|\[\[)/ {
      z = $0
      sub(/\/\/.*/, "", z)
      for (g = 0; g < 3 && z ~ /^\[\[/; g++) sub(/^\[\[[^]]*\]\] */, "", z)
      # an alias a file gives itself (using Art = ...): the same name for another type in a second file clashes
      rhs = ""
      if (z ~ /^using [A-Za-z_][A-Za-z_0-9]* *=/) {
        name = z; sub(/^using /, "", name); sub(/ *=.*/, "", name)
        rhs = z; sub(/^[^=]*= */, "", rhs); sub(/ *;.*/, "", rhs)
        merke(name, 1, rhs)
        next
      }
      if (z ~ /^(namespace|using|typedef|return|static_assert|extern|friend|template <[^>]*> *(class|struct) [A-Za-z_0-9]*;)/) next
      sub(/^template <[^>]*(<[^>]*>[^>]*)*> */, "", z)
      if (z ~ /^ *$/) next
      eigen = (z ~ /^static /)
      for (i = 1; i <= tief; i++) if (name_ns[i] == "") eigen = 1
      name = ""
      if (z ~ /^(class|struct|union|enum) /) {
        t = z
        sub(/^enum (class|struct) /, "", t)
        sub(/^(class|struct|union|enum) /, "", t)
        if (t ~ /^[A-Za-z_][A-Za-z_0-9]* *;/) next
        if (!match(t, /^[A-Za-z_][A-Za-z_0-9]*/)) next
        name = substr(t, 1, RLENGTH)
      } else {
        # a function (or a variable built with parentheses): the name before the first parenthesis; a
        # variable: the name before its initialiser, its bounds or its semicolon
        p = index(z, "(")
        kopf = z
        if (p > 0) kopf = substr(z, 1, p - 1)
        if (kopf ~ /[={;]/ || p == 0) {
          kopf = z
          sub(/ *(=|\{|\[|;).*/, "", kopf)
        }
        if (kopf !~ /[A-Za-z_0-9>*&] +[*&]*[A-Za-z_][A-Za-z_0-9]*$/) next
        name = kopf
        sub(/.*[ *&]/, "", name)
      }
      if (name == "" || name ~ /::/ || name ~ /^operator/ || name ~ /^(if|for|while|switch|sizeof|decltype|alignas|const|final)$/) next
      merke(name, eigen, "")
    }
    # a clash: a name of a file of its own, and the same name defined by another file (its own or for the
    # library) in the same namespace or one enclosing the other, where a call would see both
    END {
      for (n in zahl) for (a = 1; a <= zahl[n]; a++) {
        if (!d_eigen[n, a]) continue
        liste = ""
        for (b = 1; b <= zahl[n]; b++) {
          if (d_datei[n, b] == d_datei[n, a]) continue
          if (index(d_ns[n, a], d_ns[n, b]) != 1 && index(d_ns[n, b], d_ns[n, a]) != 1) continue
          # two aliases of one name for the same type may stand side by side
          if (d_rhs[n, a] != "" && d_rhs[n, a] == d_rhs[n, b]) continue
          # the clash is named once, by the first file that keeps the name
          if (b < a && d_eigen[n, b]) { liste = ""; break }
          liste = liste " " d_datei[n, b]
        }
        if (liste != "") print d_ns[n, a] n ": " d_datei[n, a] " and" liste
      }
    }
  ' "${dateien[@]}" | sort)"
  if [ -n "$doppelt" ]; then
    echo "$doppelt"
    status_lib=1
  fi
done < <(find . -name '*.cpp' ! -path './tests/*' ! -path './build*' ! -path './bench/*' ! -path './app/*' \
           ! -path './.*' -printf '%h\n' | sed 's|^\./||' | sort -u)
if [ "$status_lib" -ne 0 ]; then
  echo "These names are kept to itself by more than one file of one library (see above), whose files are compiled" \
    "together in batches: give each its own name."
  status=1
fi
exit "$status"
