#pragma once
// The outputs of a whole run kept as text in the tree, under tests/data/outputs/<example>/<run>/.
// After every pass (stage a "a", a load case and stage "1.2", a statics or verification pass "c1.2",
// "d1.2", a statics pass run again "c1.2-2", the end "ende") the test takes each file of the working
// folder whose content is new or changed. The file "ablauf" lists them in that order, one line each:
//   <pass> <file>               the file's content is kept as <pass>/<file>;
//   <pass> <file> +             the file grew by what is kept as <pass>/<file> (the report, the plot
//                               records and the other files that a run appends to, pass by pass);
//   <pass> <file> = <p>/<f>     the file's content is that of <f> taken after pass <p> (a copy).
// Every kept file holds its bytes as the run wrote them (Windows-1252, CR LF).
// A run is compared with them file by file and line by line. A failure names the kept file as
// <example>/<run>/<pass>/<file>, the line number in it and both lines ("now" and "expected", shown in
// UTF-8 with the line end taken off; where only blanks or the line end differ, they are spelt out), the
// first ten differing lines of each file and the count of the rest. The comparison is byte for byte. A
// test may allow numbers to differ by a stated amount (Vergleich::toleranz): a differing line then still
// holds when it has the same words and every word that differs is a number within the tolerance on both
// sides.
// With ZOR_OUTPUTS_WRITE set the folder is written anew instead and the test is skipped: only after the
// new texts have been read and found right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"

namespace zortest {

struct Vergleich {
    double toleranz = 0.0;   // allowed difference of a number in a differing line; 0: byte for byte
    std::size_t zeigen = 10; // differing lines shown per file
};

// A line that differs: its number (from 1) and the bytes of both lines without the "\n" (std::nullopt
// where one side has no such line).
struct Unterschied {
    std::size_t zeile;
    std::optional<std::string> jetzt, erwartet;
};

namespace golden_detail {

std::vector<std::string_view> Zeilen(std::string_view s);

std::vector<std::string_view> Woerter(std::string_view s);

// A word that is a whole number in the report's forms ("-12.50", "3,0", "1.5E-03"), else nothing.
std::optional<double> Zahl(std::string_view w);

bool Gleich(std::string_view a, std::string_view b, double toleranz);

std::string Escaped(std::string_view s);

// The two lines as a reader sees them: UTF-8 without the CR at the end, or with the blanks and line-end
// bytes spelt out where only they differ.
std::pair<std::string, std::string> Zeigen(const Unterschied& u);

std::string Lesen(const std::filesystem::path& p);

} // namespace golden_detail

// Every line that differs between a run's file and the one kept, in order. The last piece after the
// final "\n" counts as a line, so the result is empty exactly when the two are byte for byte equal (or,
// with a tolerance, equal but for numbers within it).
std::vector<Unterschied> Unterschiede(std::string_view jetzt, std::string_view erwartet,
                                      double toleranz = 0.0);

// The failure text for one file: its name, then for each shown line "line N", now and expected.
std::string Bericht(const std::string& datei, const std::vector<Unterschied>& u, std::size_t zeigen);

// One line of "ablauf" with the bytes it keeps.
struct AblaufEintrag {
    std::string wann, name;
    char art = ' ';        // ' ' the whole file, '+' what was appended, '=' a copy of ziel
    std::string ziel = {}; // '=': "<pass>/<file>" of the entry copied
    std::string teil = {}; // ' ' and '+': the bytes kept as <pass>/<file>

    std::string Zeile() const {
        std::string z = wann + " " + name;
        if (art == '+') z += " +";
        if (art == '=') z += " = " + ziel;
        return z;
    }
    std::string Pfad() const { return wann + "/" + name; }
};

// The whole content of the file of entry i, built from the entries before it.
std::string VollerInhalt(const std::vector<AblaufEintrag>& e, std::size_t i);

// The outputs of one run, taken pass by pass. Only the latest content of each file is held, besides
// the entries themselves, so that a large project's run stays small.
class Ausgaben {
public:
    // Takes the file name with the content it has after the pass wann, unless that is what it held
    // before. Each pass keeps a file under its own name: a pass that is run again (the statics of a
    // stage repeated) needs a name of its own, else it fails here.
    void Festhalten(const std::string& wann, const std::string& name, std::string inhalt);
    const std::vector<AblaufEintrag>& Eintraege() const { return eintraege_; }

private:
    struct Letzter {
        std::string inhalt;
        std::size_t eintrag;
    };
    std::map<std::string, Letzter> letzter_;
    std::set<std::string> pfade_;
    std::vector<AblaufEintrag> eintraege_;
};

namespace golden_detail {

// The entries of a kept "ablauf" with the bytes of their files; a line it cannot read, or a file
// missing, is a failure.
std::vector<AblaufEintrag> KeptLesen(const std::filesystem::path& soll, const std::string& anzeige);

} // namespace golden_detail

// Compares the outputs of a run with those kept in the folder soll (see above), or writes them there
// when ZOR_OUTPUTS_WRITE is set.
void AusgabenVergleichen(const std::filesystem::path& soll, const Ausgaben& ist, const Vergleich& v = {});

} // namespace zortest
