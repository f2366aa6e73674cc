// The definitions of report_line_forms.h.
#include "tests/support/report_line_forms.h"

namespace zortest::zeilenformen {
bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Reduces a line to its form: digits, blanks, commas, points and '+' drop out, as does an exponent
// letter after a digit; a run of '-' survives only with three or more. Traced: "Wert = -1.5E+03
// ---" becomes "Wert=---". Lines that differ only in their numbers share one form.
std::string Form(std::string_view s) {
    std::string f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '-') {
            std::size_t e = i;
            while (e < s.size() && s[e] == '-')
                ++e;
            // A single or double '-' is a sign or a hyphen and drops out; only a rule of three or
            // more keeps its full length.
            if (e - i >= 3) f.append(e - i, '-');
            // Leaves i on the last '-' of the run, so the loop's ++i moves past it.
            i = e - 1;
            continue;
        }
        if (IstZiffer(c) || c == ' ' || c == ',' || c == '.' || c == '+') continue;
        // Only the 'E' is dropped here; the sign after it drops out on the next turn, either as a
        // '+' or as a run of one '-'.
        if ((c == 'E' || c == 'e') && i > 0 && IstZiffer(s[i - 1]) && i + 2 < s.size() &&
            (s[i + 1] == '+' || s[i + 1] == '-') && IstZiffer(s[i + 2]))
            continue;
        f += c;
    }
    return f;
}

// Compares branches recursively through the vector's ==, which is what lets Oder drop duplicate
// alternatives.
bool operator==(const Zeichen& a, const Zeichen& b) {
    return a.art == b.art && a.text == b.text && a.zweige == b.zweige;
}

// Blanks out comments byte for byte instead of removing them, so every offset in the result is an
// offset in the raw text; newlines inside block comments are kept, so line numbers from Zeile
// still match the file.
std::string OhneKommentare(const std::string& s) {
    std::string o = s;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n')
                o[i++] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            while (i < s.size() && s.compare(i, 2, "*/") != 0) {
                if (s[i] != '\n') o[i] = ' ';
                ++i;
            }
            if (i < s.size()) o[i] = o[i + 1] = ' ';
            i += 2;
        } else if (s[i] == '"' || s[i] == '\'') {
            const char q = s[i++];
            while (i < s.size() && s[i] != q)
                i += s[i] == '\\' ? 2 : 1;
            ++i;
        } else {
            ++i;
        }
    }
    return o;
}

// Returns the index just past the closing quote of the literal that opens at i; for an unclosed
// literal the result lies beyond s.size(), which stops the callers' loops.
std::size_t HinterLiteral(const std::string& s, std::size_t i) {
    const char q = s[i++];
    while (i < s.size() && s[i] != q)
        i += s[i] == '\\' ? 2 : 1;
    return i + 1;
}

bool IstWortzeichen(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// An all-blank view gives an empty string.
std::string Getrimmt(std::string_view s) {
    std::size_t a = 0, e = s.size();
    while (a < e && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (e > a && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(a, e - a));
}

// Records every brace pair as a block whose head is the trimmed text since the last '{', '}' or
// ';'. While no function body is open, a head ending in ')' marks a function body and its block
// index goes into funkt; blocks inside an open body are not tested, so an if, loop or lambda in a
// function never counts as a function.
void BloeckeFinden(Quelle& q) {
    const std::string& s = q.text;
    std::vector<std::size_t> offen;
    std::size_t letzteGrenze = 0;
    int funktionsTiefe = -1; // depth of the open function body, -1: none
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = HinterLiteral(s, i) - 1;
            continue;
        }
        if (c == '{') {
            // zu stays 0 until the matching '}' is seen.
            Quelle::Block b{i, 0, Getrimmt(std::string_view(s).substr(letzteGrenze, i - letzteGrenze))};
            q.bloecke.push_back(b);
            offen.push_back(q.bloecke.size() - 1);
            if (funktionsTiefe < 0) {
                std::string k = b.kopf;
                // Each qualifier is stripped at most once, in this order, so "int f() const" is
                // tested as "int f()".
                for (const char* w : {"const", "override", "noexcept", "final"}) {
                    const std::string ws(w);
                    if (k.size() >= ws.size() && k.compare(k.size() - ws.size(), ws.size(), ws) == 0)
                        k = Getrimmt(k.substr(0, k.size() - ws.size()));
                }
                if (!k.empty() && k.back() == ')') {
                    // The stack depth with this block on it; the '}' that brings the stack back to
                    // this depth closes the function.
                    funktionsTiefe = static_cast<int>(offen.size());
                    q.funkt.push_back(q.bloecke.size() - 1);
                }
            }
            letzteGrenze = i + 1;
        } else if (c == '}') {
            // A '}' without an open block changes no block but still ends the current head.
            if (!offen.empty()) {
                q.bloecke[offen.back()].zu = i;
                if (static_cast<int>(offen.size()) == funktionsTiefe) funktionsTiefe = -1;
                offen.pop_back();
            }
            letzteGrenze = i + 1;
        } else if (c == ';') {
            // A ';' ends a statement, so in "int x; void f() {" the head is just "void f()".
            letzteGrenze = i + 1;
        }
    }
}

// Splits the bracketed list opening at s[auf] into trimmed top-level arguments at commas of depth
// 1; round, square and curly brackets nest alike and literals are skipped. ende gets the index of
// the closing bracket and orte the start offset of each argument. "()" gives no arguments, while
// "(a,)" keeps the empty last one.
std::vector<std::string> Argumente(const std::string& s, std::size_t auf, std::size_t* ende,
                                   std::vector<std::size_t>* orte) {
    std::vector<std::string> a;
    int tiefe = 0;
    std::size_t start = auf + 1;
    for (std::size_t i = auf; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = HinterLiteral(s, i) - 1;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            ++tiefe;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--tiefe == 0) {
                const std::string t = Getrimmt(std::string_view(s).substr(start, i - start));
                if (!t.empty() || !a.empty()) {
                    a.push_back(t);
                    if (orte) orte->push_back(start);
                }
                if (ende) *ende = i;
                return a;
            }
        } else if (c == ',' && tiefe == 1) {
            a.push_back(Getrimmt(std::string_view(s).substr(start, i - start)));
            if (orte) orte->push_back(start);
            start = i + 1;
        }
    }
    // Without a closing bracket only the arguments ended by a comma come back, and ende is
    // s.size().
    if (ende) *ende = s.size();
    return a;
}

// Splits an expression at the '+' signs among the positions Oberste reports, but not at "++", "+="
// or a '+' at the very end. Traced: a + "x" + b gives {a, "x", b}.
std::vector<std::string> Summanden(const std::string& e) {
    std::vector<std::string> t;
    std::size_t start = 0;
    Oberste(e, [&](std::size_t i) {
        if (e[i] == '+' && i + 1 < e.size() && e[i + 1] != '+' && e[i + 1] != '=' &&
            (i == 0 || e[i - 1] != '+')) {
            t.push_back(Getrimmt(e.substr(start, i - start)));
            start = i + 1;
        }
    });
    t.push_back(Getrimmt(e.substr(start)));
    return t;
}

// True only when e is one or more string literals with blanks between, as adjacent literals are;
// text receives their joined contents, with \n and \r turned into line ends and any other escape
// keeping the escaped character. An empty or blank e gives false.
bool NurLiterale(const std::string& e, std::string& text) {
    text.clear();
    std::size_t i = 0;
    bool eines = false;
    while (i < e.size()) {
        if (std::isspace(static_cast<unsigned char>(e[i]))) {
            ++i;
            continue;
        }
        if (e[i] != '"') return false;
        const std::size_t h = HinterLiteral(e, i);
        for (std::size_t k = i + 1; k + 1 < h; ++k) {
            if (e[k] == '\\' && k + 2 < h) {
                ++k;
                text += e[k] == 'n' ? '\n' : (e[k] == 'r' ? '\r' : e[k]);
            } else {
                text += e[k];
            }
        }
        i = h;
        eines = true;
    }
    return eines;
}

// Runs a sequence over form from every start set in jetzt and returns the set of reachable end
// positions (index = position in form, size form.size() + 1). A Text mark must match literally;
// Frei matches any tail; an Oder unions the ends of its branches, each fed the same starts.
std::vector<bool> Enden(const Folge& folge, const std::string& form, std::vector<bool> jetzt) {
    for (const Zeichen& z : folge) {
        std::vector<bool> neu(form.size() + 1, false);
        if (z.art == Zeichen::Art::Oder) {
            for (const Folge& f : z.zweige) {
                const std::vector<bool> e = Enden(f, form, jetzt);
                // Traced with form "Wert=", starts {4} and an Oder of "=" and an empty branch: the
                // first branch reaches 5, the empty one keeps 4, so the result is {4, 5}.
                for (std::size_t p = 0; p <= form.size(); ++p)
                    if (e[p]) neu[p] = true;
            }
        } else {
            for (std::size_t p = 0; p <= form.size(); ++p) {
                if (!jetzt[p]) continue;
                if (z.art == Zeichen::Art::Frei) {
                    // From the first reached start every later position is reachable, so the
                    // remaining starts add nothing and the loop stops.
                    for (std::size_t e = p; e <= form.size(); ++e)
                        neu[e] = true;
                    break;
                }
                // compare looks only at what is left of form, so a text that would run past its
                // end never matches.
                if (form.compare(p, z.text.size(), z.text) == 0) neu[p + z.text.size()] = true;
            }
        }
        jetzt.swap(neu);
    }
    return jetzt;
}

// ORs into enden, so the ends of several pieces from the same start collect in one set.
void FolgeEnden(const Folge& folge, const std::string& form, std::size_t start, std::vector<bool>& enden) {
    std::vector<bool> jetzt(form.size() + 1, false);
    jetzt[start] = true;
    const std::vector<bool> e = Enden(folge, form, std::move(jetzt));
    for (std::size_t p = 0; p <= form.size(); ++p)
        if (e[p]) enden[p] = true;
}

// Decides whether the function's pieces can make form as one whole line: pieces that leave the
// line open are chained from position 0 until no new position is reached, each position expanded
// once; then a line-ending piece must lead from some reached position exactly to the end. Traced
// with form "A=B", an open piece "A=" and an ending piece "B": reached {0, 2}, and "B" from 2 ends
// at 3, so true.
bool FunktionMacht(const Funktion& fn, const std::string& form, bool breit) {
    std::vector<bool> erreicht(form.size() + 1, false);
    erreicht[0] = true;
    std::vector<bool> bearbeitet(form.size() + 1, false);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::size_t p = 0; p <= form.size(); ++p) {
            if (!erreicht[p] || bearbeitet[p]) continue;
            bearbeitet[p] = true;
            std::vector<bool> enden(form.size() + 1, false);
            for (const Stueck& s : fn.stuecke) {
                // With breit, pieces whose only content is free text are left out on both sides of
                // the test.
                if (s.schliesst || (breit && s.unbestimmt)) continue;
                FolgeEnden(s.folge, form, p, enden);
            }
            for (std::size_t e = 0; e <= form.size(); ++e)
                if (enden[e] && !erreicht[e]) {
                    erreicht[e] = true;
                    weiter = true;
                }
        }
    }
    for (std::size_t p = 0; p <= form.size(); ++p) {
        if (!erreicht[p]) continue;
        std::vector<bool> enden(form.size() + 1, false);
        for (const Stueck& s : fn.stuecke)
            if (s.schliesst && !(breit && s.unbestimmt)) FolgeEnden(s.folge, form, p, enden);
        if (enden[form.size()]) return true;
    }
    return false;
}

// The single Formen, built on first use from the source tree named by ZOR_SOURCE_DIR or else from
// the current folder; the function-local static is initialised once.
const Formen& DieFormen() {
#ifdef ZOR_SOURCE_DIR
    static const Formen formen(ZOR_SOURCE_DIR);
#else
    static const Formen formen(".");
#endif
    return formen;
}

// Collects the .cpp files under the root, leaving out those under tests/ or bench/, every path
// that begins with "build", and files at the top level; sorting keeps the order of quellen_ the
// same on every run. All sources are loaded before any wrapper search and before any scan, since
// name and call lookups in Abtasten search every file in quellen_.
Abtastung::Abtastung(const std::filesystem::path& wurzel) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
        if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
        const std::string rel = fs::relative(e.path(), wurzel).generic_string();
        if (rel.rfind("tests/", 0) == 0 || rel.rfind("build", 0) == 0 || rel.rfind("bench/", 0) == 0 ||
            rel.find('/') == std::string::npos)
            continue;
        dateien.push_back(e.path());
    }
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& p : dateien) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        const std::string roh = ss.str();
        const std::string rel = fs::relative(p, wurzel).generic_string();
        // The label table is read before the include test, so its file supplies labels even when
        // it is not scanned itself.
        if (rel == "earthpressure/report_file.cpp") LabelsLesen(roh);
        if (roh.find("#include \"earthpressure/report_file.h\"") == std::string::npos) continue;
        auto q = std::make_unique<Quelle>();
        q->name = rel;
        // The scanned text is the comment-free copy, so print calls in comments are not found,
        // while offsets keep pointing into the raw file.
        q->text = OhneKommentare(roh);
        BloeckeFinden(*q);
        quellen_.push_back(std::move(q));
    }
    for (const auto& q : quellen_)
        HuellenFinden(*q);
    for (const auto& q : quellen_)
        Abtasten(*q);
}

// Takes every line of the form "    t[n] = ...;" in the raw text: n is read between the brackets,
// and the value up to ";\n" becomes label n only when it is nothing but literals.
void Abtastung::LabelsLesen(const std::string& roh) {
    std::size_t p = 0;
    while ((p = roh.find("    t[", p)) != std::string::npos) {
        const std::size_t z = roh.find(']', p);
        const int n = std::stoi(roh.substr(p + 6, z - p - 6));
        const std::size_t g = roh.find("= ", z);
        const std::size_t e = roh.find(";\n", g);
        std::string text;
        if (NurLiterale(roh.substr(g + 2, e - g - 2), text)) labels_[n] = text;
        p = e;
    }
}

// One more than the newlines before ort, so the first line is 1; OhneKommentare keeps newlines, so
// the number fits the file on disk.
std::size_t Abtastung::Zeile(const Quelle& q, std::size_t ort) {
    return static_cast<std::size_t>(
               std::count(q.text.begin(), q.text.begin() + static_cast<long>(ort), '\n')) +
           1;
}

std::string Abtastung::Ort(const Quelle& q, std::size_t ort) const {
    return q.name + ":" + std::to_string(Zeile(q, ort));
}

// A function with a body of at most 120 characters that calls vb::Print(kBericht counts as a
// wrapper: its name goes into the file's set, so Abtasten treats its calls as print calls and does
// not scan its own body.
void Abtastung::HuellenFinden(const Quelle& q) {
    for (std::size_t f : q.funkt) {
        const Quelle::Block& b = q.bloecke[f];
        const std::string rumpf = q.text.substr(b.auf + 1, b.zu - b.auf - 1);
        if (rumpf.size() > 120 || rumpf.find("vb::Print(kBericht") == std::string::npos) continue;
        const std::size_t k = b.kopf.find('(');
        std::size_t a = k;
        // The name is the run of word characters right before the first '('; a blank before the
        // '(' gives an empty name.
        while (a > 0 && IstWortzeichen(b.kopf[a - 1]))
            --a;
        huellen_[q.name].insert(b.kopf.substr(a, k - a));
    }
}

// Function blocks never nest in funkt, so at most one encloses ort; -1 as size_t means none.
std::size_t Abtastung::FunktionBei(const Quelle& q, std::size_t ort) const {
    for (std::size_t f : q.funkt)
        if (q.bloecke[f].auf < ort && ort < q.bloecke[f].zu) return f;
    return static_cast<std::size_t>(-1);
}

// For each function of the file that is not a wrapper, finds every print call (a fixed name or a
// wrapper, as a whole word followed by '(') and turns it into pieces: sequences of Text, Frei and
// Oder marks with the flag whether the piece ends the line. Afterwards each function takes over
// the pieces of the other print functions it names, and all go into funktionen_.
void Abtastung::Abtasten(const Quelle& q) {
    const std::string& s = q.text;
    std::vector<std::pair<std::size_t, Funktion>> hier; // block index, pieces
    std::set<std::string> namen = {
        "ZeileDrucken", "Drucken",    "ZahlDrucken",    "ZeileBeenden", "Leerzeilen",
        "Print",        "PrintNoEol", "HinweisDrucken", "TextDrucken",  "SpaltenzahlDrucken"};
    for (const std::string& h : huellen_[q.name])
        namen.insert(h);
    for (std::size_t f : q.funkt) {
        const Quelle::Block& b = q.bloecke[f];
        if (huellen_[q.name].count(NameVorKlammer(b.kopf))) continue;
        Funktion fn;
        for (std::size_t i = b.auf + 1; i < b.zu; ++i) {
            const char c = s[i];
            if (c == '"' || c == '\'') {
                i = HinterLiteral(s, i) - 1;
                continue;
            }
            // A word starts only where the character before is no word character; s[i - 1] exists
            // because i is past the body's '{'.
            if (!IstWortzeichen(c) || IstWortzeichen(s[i - 1])) continue;
            std::size_t e = i;
            while (IstWortzeichen(s[e]))
                ++e;
            const std::string wort = s.substr(i, e - i);
            std::size_t k = e;
            while (k < s.size() && s[k] == ' ')
                ++k;
            // Not a print call: skip to the end of the word.
            if (!namen.count(wort) || s[k] != '(') {
                i = e - 1;
                continue;
            }
            // vb::Print / vb::PrintNoEol only on the report's file number.
            std::size_t ende = k;
            std::vector<std::size_t> orte;
            std::vector<std::string> args = Argumente(s, k, &ende, &orte);
            const bool vbPrint = wort == "Print" || wort == "PrintNoEol";
            if (vbPrint) {
                // A Print whose first argument does not name kBericht writes elsewhere, so the
                // whole call is skipped.
                if (args.empty() || args[0].find("kBericht") == std::string::npos) {
                    i = ende;
                    continue;
                }
                // The file number is no text of the line; dropping it with its offset keeps args
                // and orte aligned.
                args.erase(args.begin());
                orte.erase(orte.begin());
            }
            ++aufrufe_;
            const bool zahl = wort == "ZahlDrucken" || wort == "SpaltenzahlDrucken";
            // Drucken, the number prints and PrintNoEol leave the line open; every other print
            // ends it.
            const bool schliesst = !(wort == "Drucken" || zahl || wort == "PrintNoEol");
            // The texts between the tabs: a tab that the line has passed goes on in the next line.
            std::vector<Folge> abschnitte(1);
            // Numbers and empty lines add nothing to the form, so the section stays empty.
            if (zahl || wort == "Leerzeilen") {
                // a number; empty lines
            } else if (wort == "HinweisDrucken" || wort == "TextDrucken") {
                abschnitte[0] = Frei(); // broken within 80 columns
            } else {
                for (std::size_t a = 0; a < args.size(); ++a) {
                    // Each Spalte(...) argument opens a new section; the tab itself yields no
                    // marks. Drucken("A", Spalte(20), "B") gives sections [A] and [B].
                    if (args[a].rfind("Spalte(", 0) == 0 || args[a].rfind("zorma::Spalte(", 0) == 0)
                        abschnitte.emplace_back();
                    Anhaengen(abschnitte.back(), Ausdruck(q, orte[a], args[a], 0));
                }
            }
            // A piece is unbestimmt when it holds a Frei somewhere but no top-level Text mark.
            auto neu = [&](std::size_t von, std::size_t bis, bool endet) {
                Stueck st;
                st.ort = Ort(q, i);
                st.schliesst = endet;
                for (std::size_t k = von; k < bis; ++k)
                    Anhaengen(st.folge, abschnitte[k]);
                st.unbestimmt = Enthaelt(st.folge, Zeichen::Art::Frei);
                for (const Zeichen& z : st.folge)
                    if (z.art == Zeichen::Art::Text) st.unbestimmt = false;
                fn.stuecke.push_back(std::move(st));
            };
            // The whole call is one piece; for each tab k there are also the part before it,
            // ending the line, and the part from it on. With sections [A] and [B]: pieces AB, A
            // (ends the line) and B.
            neu(0, abschnitte.size(), schliesst);
            for (std::size_t k = 1; k < abschnitte.size(); ++k) {
                neu(0, k, true);
                neu(k, abschnitte.size(), schliesst);
            }
            // Scanning resumes after the call's closing bracket, so print names inside its
            // arguments are not counted again.
            i = ende;
        }
        // Only functions that print take part in the lending below.
        if (!fn.stuecke.empty()) hier.emplace_back(f, std::move(fn));
    }
    // A function lends its pieces to the functions of the file that call it: a label and its value that
    // the caller ends, or the end of a line that the caller began.
    std::vector<Funktion> fertig;
    // Lending goes one level deep: a function receives only the helper's own pieces from hier, not
    // what the helper received, and the first whole-word mention of the helper's name in the body
    // is enough.
    for (auto& [bi, fn] : hier) {
        Funktion gesamt = fn;
        const Quelle::Block& b = q.bloecke[bi];
        for (auto& [bj, helfer] : hier) {
            if (bj == bi) continue;
            const std::string name = NameVorKlammer(q.bloecke[bj].kopf);
            const std::string rumpf = s.substr(b.auf, b.zu - b.auf);
            for (std::size_t p = 0; !name.empty() && (p = rumpf.find(name, p)) != std::string::npos;
                 p += name.size()) {
                // At the body's end, operator[] at size() yields '\0', which is no word character.
                if ((p > 0 && IstWortzeichen(rumpf[p - 1])) || IstWortzeichen(rumpf[p + name.size()]))
                    continue;
                for (const Stueck& st : helfer.stuecke)
                    gesamt.stuecke.push_back(st);
                break;
            }
        }
        fertig.push_back(std::move(gesamt));
    }
    for (Funktion& fn : fertig)
        funktionen_.push_back(std::move(fn));
}

// The word right before the first '(', blanks between allowed: "void Abschnitt (int n)" gives
// "Abschnitt" and "zorma::Spalte(" gives "Spalte"; no '(' gives an empty name.
std::string Abtastung::NameVorKlammer(const std::string& kopf) {
    const std::size_t k = kopf.find('(');
    if (k == std::string::npos) return {};
    std::size_t e = k;
    while (e > 0 && kopf[e - 1] == ' ')
        --e;
    std::size_t a = e;
    while (a > 0 && IstWortzeichen(kopf[a - 1]))
        --a;
    return kopf.substr(a, e - a);
}

// Searches depth first, into every Oder branch.
bool Abtastung::Enthaelt(const Folge& f, Zeichen::Art art) {
    for (const Zeichen& z : f) {
        if (z.art == art) return true;
        for (const Folge& zw : z.zweige)
            if (Enthaelt(zw, art)) return true;
    }
    return false;
}

// Merging keeps Text marks whole, so Enden can match them in one compare.
void Abtastung::Anhaengen(Folge& ziel, const Folge& teil) {
    for (const Zeichen& z : teil) {
        // Two fixed texts in a row make one.
        if (!ziel.empty() && z.art == Zeichen::Art::Text && ziel.back().art == Zeichen::Art::Text)
            ziel.back().text += z.text;
        else
            ziel.push_back(z);
    }
}

// A text that reduces to nothing, such as blanks or a number, adds no mark at all.
Folge Abtastung::Text(const std::string& t) {
    const std::string f = Form(t);
    if (f.empty()) return {};
    return {Zeichen{Zeichen::Art::Text, f, {}}};
}

// Keeps the first of equal branches and returns a single distinct branch unwrapped; an Oder
// without branches lets no position through in Enden.
Folge Abtastung::Oder(std::vector<Folge> zweige) {
    std::vector<Folge> verschieden;
    for (Folge& f : zweige)
        if (std::find(verschieden.begin(), verschieden.end(), f) == verschieden.end())
            verschieden.push_back(std::move(f));
    if (verschieden.size() == 1) return verschieden[0];
    return {Zeichen{Zeichen::Art::Oder, {}, std::move(verschieden)}};
}

// The marks of the summands in order, neighbouring texts merged.
Folge Abtastung::Ausdruck(const Quelle& q, std::size_t ort, const std::string& ausdruck, int tiefe) {
    Folge f;
    for (const std::string& t : Summanden(ausdruck))
        Anhaengen(f, Term(q, ort, t, tiefe));
    return f;
}

// Maps one summand to marks, trying in order: pure literals, a term in parentheses, a ternary,
// known blanks and tabs, repeated characters, known number makers, numeric literals, table labels,
// user texts, names and calls; whatever is left is taken as arithmetic, a number without form.
// tiefe counts nested lookups.
Folge Abtastung::Term(const Quelle& q, std::size_t ort, std::string t, int tiefe) {
    t = Getrimmt(t);
    if (t.empty()) return {};
    std::string lit;
    if (NurLiterale(t, lit)) return Text(lit);
    // A whole expression in parentheses.
    if (t.front() == '(') {
        std::size_t e = 0;
        // Finds the ')' matching the first '('; only when it is the last character does the whole
        // term sit in parentheses, so "(a) * (b)" is not unwrapped.
        Argumente(t, 0, &e);
        if (e == t.size() - 1) return Ausdruck(q, ort, t.substr(1, t.size() - 2), tiefe);
    }
    // A ternary at top level.
    {
        std::size_t frage = std::string::npos, doppel = std::string::npos;
        Oberste(t, [&](std::size_t i) {
            // The first top-level '?' and the last ':' after it that belongs to no "::"; x ? "A" :
            // "B" gives Oder of A and B.
            if (t[i] == '?' && frage == std::string::npos) frage = i;
            if (t[i] == ':' && frage != std::string::npos && t.compare(i, 2, "::") != 0 && t[i - 1] != ':')
                doppel = i;
        });
        if (frage != std::string::npos && doppel != std::string::npos)
            return Oder({Ausdruck(q, ort, t.substr(frage + 1, doppel - frage - 1), tiefe),
                         Ausdruck(q, ort, t.substr(doppel + 1), tiefe)});
    }
    // Blanks: the indent, tabs, runs of blanks; a rule of '-' has no form either.
    for (const char* b :
         {"nullptr", "Einzug()", "zorma::Einzug()", "kBerichtEinzug", "zorma::kBerichtEinzug", "Bericht.Einrueckung",
          "zorma::Bericht.Einrueckung", "BS.Einzug", "zormd::BS.Einzug"})
        if (t == b) return {};
    // Tabs and blank makers only move the column and add no form.
    for (const char* b : {"Spalte(", "zorma::Spalte(", "vb::Tab{", "Leerzeichen(", "zorma::Leerzeichen("})
        if (t.rfind(b, 0) == 0) return {};
    if (t.rfind("std::string(", 0) == 0 || t.rfind("vb::String(", 0) == 0) {
        // n times a character: blanks, or a rule of a given length
        const std::size_t auf = t.find('(');
        std::vector<std::size_t> orte;
        const std::vector<std::string> args = Argumente(t, auf, nullptr, &orte);
        // The fill character is the one after the opening quote; blanks add nothing, any other
        // character gives one text per possible count, so vb::String(n, '=') with n 3 or 5 gives
        // Oder of "===" and "=====".
        if (args.size() == 2 && (args[1].front() == '\'' || args[1].front() == '"')) {
            const char c = args[1][1];
            if (c == ' ') return {};
            std::vector<int> n;
            // An unknown count is recorded and stands for free text.
            if (!Anzahlen(q, ort, args[0], n)) return Unbekannt(q, ort, t);
            std::vector<Folge> zweige;
            for (int k : n)
                zweige.push_back(Text(std::string(static_cast<std::size_t>(k), c)));
            return Oder(zweige);
        }
        // std::string(x) with one argument is the text of x.
        if (t[0] == 's' && args.size() == 1) return Ausdruck(q, ort, args[0], tiefe);
        return Unbekannt(q, ort, t);
    }
    // Numbers.
    for (const char* n : {"ZahlText(",
                          "zorma::ZahlText(",
                          "SpaltenzahlText(",
                          "zorma::SpaltenzahlText(",
                          "vb::Format(",
                          "Feld6(",
                          "Feld4(",
                          "Feld3(",
                          "Feld(",
                          "vb::Str(",
                          "vb::StrPlain(",
                          "HinweisZahl(",
                          "zorma::HinweisZahl(",
                          "ZweiStellen(",
                          "zorma::ZweiStellen(",
                          "std::to_string(",
                          "vb::PrintToString(",
                          "vb::FormatField(",
                          "static_cast<",
                          "std::fabs(",
                          "std::abs(",
                          "std::round(",
                          "vb::CInt(",
                          "vb::Fix(",
                          "vb::Int("})
        if (t.rfind(n, 0) == 0) return {};
    // A numeric literal or a leading minus is a number.
    if (IstZiffer(t.front()) || t.front() == '-') return {};
    // A label of the table.
    if (t.rfind("Bezeichnung(", 0) == 0 || t.rfind("zorma::Bezeichnung(", 0) == 0) {
        const std::size_t k = t.find('(');
        // atoi reads the label number after the '('; an unknown number falls through to the later
        // cases.
        const int n = std::atoi(t.c_str() + k + 1);
        const auto l = labels_.find(n);
        if (l != labels_.end()) return Text(l->second);
    }
    // A text of the user.
    for (const char* frei : kFreieTexte) {
        const std::string fs(frei);
        // An entry beginning with '.' matches as a member anywhere in the term; any other must
        // start the term, either as an entry ending in '(' or as a whole word. Every entry used is
        // recorded in freieGenutzt_.
        if ((fs[0] == '.' && t.find(fs) != std::string::npos) ||
            (t.compare(0, fs.size(), fs) == 0 &&
             (fs.back() == '(' || t.size() == fs.size() || !IstWortzeichen(t[fs.size()])))) {
            freieGenutzt_.insert(fs);
            return Frei();
        }
    }
    // Beyond depth 6 the lookup stops, which also ends cycles of names and calls that refer to
    // each other.
    if (tiefe > 6) return Unbekannt(q, ort, t);
    // A name (x, a.b, a[i]): a text parameter, a string variable, or a number.
    std::string name = t;
    const std::size_t index = name.find('[');
    // An index is dropped, so a[i] is looked up as a.
    if (index != std::string::npos) name = name.substr(0, index);
    bool nurName = !name.empty();
    for (char c : name)
        if (!IstWortzeichen(c) && c != '.' && c != ':') nurName = false;
    if (nurName) return Name(q, ort, name, t, tiefe);
    // A call of the file's own functions that return a text: their return expressions.
    const std::size_t klammer = t.find('(');
    // A call f(...) with a plain or qualified name stands for the return expressions of that
    // function.
    if (klammer != std::string::npos && t.back() == ')') {
        const std::string fn = Getrimmt(t.substr(0, klammer));
        bool istName = !fn.empty();
        for (char c : fn)
            if (!IstWortzeichen(c) && c != ':' && c != '.') istName = false;
        if (istName) return Aufruf(q, ort, fn, tiefe);
    }
    return {}; // an arithmetic expression: a number
}

// Collects into n every possible value of a count: a leading decimal number (atoi), both arms of a
// ternary, or a parameter whose callers' arguments are resolved in turn. False when any value
// stays unknown, nothing is found, or the depth passes 4; "breit ? 40 : 20" gives {40, 20}.
bool Abtastung::Anzahlen(const Quelle& q, std::size_t ort, std::string e, std::vector<int>& n, int tiefe) {
    e = Getrimmt(e);
    if (e.empty() || tiefe > 4) return false;
    if (IstZiffer(e[0])) {
        n.push_back(std::atoi(e.c_str()));
        return true;
    }
    const std::size_t frage = e.find('?'), doppel = e.rfind(':');
    if (frage != std::string::npos && doppel != std::string::npos && doppel > frage)
        return Anzahlen(q, ort, e.substr(frage + 1, doppel - frage - 1), n, tiefe + 1) &&
               Anzahlen(q, ort, e.substr(doppel + 1), n, tiefe + 1);
    std::string typ, aufruf;
    std::size_t nr = 0;
    if (!Parameter(q, ort, e, typ, nr, aufruf) || aufruf.empty()) return false;
    const std::string& s = q.text;
    bool eine = false;
    // Only calls in the same file are followed, each as a whole word.
    for (std::size_t p = 0; (p = s.find(aufruf + "(", p)) != std::string::npos; p += aufruf.size()) {
        if (p > 0 && IstWortzeichen(s[p - 1])) continue;
        std::size_t ende = 0;
        std::vector<std::size_t> orte;
        const std::vector<std::string> args = Argumente(s, p + aufruf.size(), &ende, &orte);
        if (nr >= args.size() || args[nr].find(' ') != std::string::npos) continue; // the definition
        // A single caller with an unknown count fails the whole count.
        if (!Anzahlen(q, orte[nr], args[nr], n, tiefe + 1)) return false;
        eine = true;
    }
    return eine;
}

// Records the place as "file:line: text"; the set keeps each such line once, and the term then
// counts as free text.
Folge Abtastung::Unbekannt(const Quelle& q, std::size_t ort, const std::string& t) {
    unaufgeloest_.insert(Ort(q, ort) + ": " + t);
    return Frei();
}

// A substring test, so "const std::string&", "std::string_view" and "const char*" all count as
// text types.
bool Abtastung::TextTyp(const std::string& typ) {
    return typ.find("string") != std::string::npos || typ.find("char*") != std::string::npos ||
           typ.find("char *") != std::string::npos;
}

// Looks for name among the parameters of the blocks around ort, innermost first: blocks are stored
// in the order their '{' appears, so a later enclosing block lies inside an earlier one. The head
// is cut after its last ')' and its parameter list found by matching brackets backwards; a
// parameter matches when its last word is name, and typ gets everything before that word.
bool Abtastung::Parameter(const Quelle& q, std::size_t ort, const std::string& name, std::string& typ,
                          std::size_t& nr, std::string& aufrufName) const {
    for (std::size_t bi = q.bloecke.size(); bi-- > 0;) {
        const Quelle::Block& b = q.bloecke[bi];
        if (!(b.auf < ort && ort < b.zu)) continue;
        std::string kopf = b.kopf;
        while (!kopf.empty() && kopf.back() != ')')
            kopf.pop_back();
        if (kopf.empty()) continue;
        // The '(' of the parameter list.
        int tiefe = 0;
        std::size_t auf = std::string::npos;
        for (std::size_t i = kopf.size(); i-- > 0;) {
            if (kopf[i] == ')') ++tiefe;
            if (kopf[i] == '(' && --tiefe == 0) {
                auf = i;
                break;
            }
        }
        if (auf == std::string::npos) continue;
        const std::vector<std::string> params = Argumente(kopf, auf);
        for (std::size_t p = 0; p < params.size(); ++p) {
            std::size_t e = params[p].size();
            std::size_t a = e;
            while (a > 0 && IstWortzeichen(params[p][a - 1]))
                --a;
            if (params[p].substr(a, e - a) != name) continue;
            typ = params[p].substr(0, a);
            nr = p;
            // The callable: a lambda's name (auto name = [..](..)) or the function's.
            std::string vor = Getrimmt(kopf.substr(0, auf));
            // For "auto zeile = [&](const std::string& t)" the callable is the variable before
            // '=', here zeile; a lambda without '=' gives an empty name.
            if (!vor.empty() && vor.back() == ']') {
                const std::size_t gl = vor.rfind('=');
                aufrufName =
                    gl == std::string::npos ? std::string() : NameVorKlammer(vor.substr(0, gl) + "(");
            } else {
                aufrufName = NameVorKlammer(kopf.substr(0, auf + 1));
            }
            return true;
        }
    }
    return false;
}

Folge Abtastung::Name(const Quelle& q, std::size_t ort, const std::string& name, const std::string& ganz,
                      int tiefe) {
    std::string typ, aufruf;
    std::size_t nr = 0;
    if (Parameter(q, ort, name, typ, nr, aufruf)) {
        // A parameter that is no text is a number.
        if (!TextTyp(typ)) return {};
        // The arguments of its calls in the print code: in its own file, else in the others.
        std::vector<Folge> zweige;
        std::vector<const Quelle*> reihe{&q};
        for (const auto& qq : quellen_)
            if (qq.get() != &q) reihe.push_back(qq.get());
        for (const Quelle* qq : reihe) {
            // Other files are tried only while the own file has given no branch.
            if (qq != &q && !zweige.empty()) break;
            const std::string& s = qq->text;
            for (std::size_t p = 0; !aufruf.empty() && (p = s.find(aufruf, p)) != std::string::npos;
                 p += aufruf.size()) {
                // There must be a character after the name to test for '('.
                if ((p > 0 && (IstWortzeichen(s[p - 1]))) || !(p + aufruf.size() < s.size())) continue;
                std::size_t k = p + aufruf.size();
                if (IstWortzeichen(s[k])) continue;
                while (s[k] == ' ')
                    ++k;
                if (s[k] != '(') continue;
                // not the definition itself
                std::size_t ende = 0;
                std::vector<std::size_t> orte;
                const std::vector<std::string> args = Argumente(s, k, &ende, &orte);
                std::size_t n = ende + 1;
                while (n < s.size() && (s[n] == ' ' || s[n] == '\n'))
                    ++n;
                // A name followed by its body or by const is the definition, not a call.
                if (s[n] == '{' || (n < s.size() && s.compare(n, 5, "const") == 0)) continue;
                if (nr >= args.size()) continue;
                zweige.push_back(Ausdruck(*qq, orte[nr], args[nr], tiefe + 1));
            }
        }
        if (zweige.empty()) return Unbekannt(q, ort, ganz);
        return Oder(zweige);
    }
    // A variable: its assignments, in the function around first, else anywhere.
    std::vector<Folge> setzen, anfuegen;
    bool textDeklariert = false;
    const std::size_t f = FunktionBei(q, ort);
    auto suchen = [&](const Quelle& qq, std::size_t von, std::size_t bis) {
        const std::string& s = qq.text;
        // Whole words only, and not after a '.', so x is not found inside b.x.
        for (std::size_t p = von; (p = s.find(name, p)) != std::string::npos && p < bis; p += name.size()) {
            if ((p > 0 && (IstWortzeichen(s[p - 1]) || s[p - 1] == '.')) ||
                IstWortzeichen(s[p + name.size()]))
                continue;
            std::size_t k = p + name.size();
            // an index
            if (s[k] == '[') {
                std::size_t e = 0;
                Argumente(s, k, &e);
                k = e + 1;
            }
            while (s[k] == ' ')
                ++k;
            // the type in front, for a declaration
            std::size_t a = p;
            while (a > 0 && s[a - 1] == ' ')
                --a;
            std::size_t zeilenAnfang = s.rfind('\n', a);
            zeilenAnfang = zeilenAnfang == std::string::npos ? 0 : zeilenAnfang + 1;
            const std::string vorn = s.substr(zeilenAnfang, a - zeilenAnfang);
            // Declared as text when the line before the name holds a text type and no '(', so a
            // parameter in a function head does not count.
            if (TextTyp(vorn) && vorn.find('(') == std::string::npos) textDeklariert = true;
            const bool plus = s.compare(k, 2, "+=") == 0;
            // '=' but not '=='; += is tested above.
            const bool gleich = s[k] == '=' && s[k + 1] != '=';
            if (TextTyp(vorn) && s[k] == '(') {
                // std::string t(12, ' ')
                std::size_t e2 = 0;
                Argumente(s, k, &e2);
                // The constructor form is rebuilt as a std::string(...) term, so the count and
                // character cases of Term apply.
                setzen.push_back(Term(qq, k, "std::string" + s.substr(k, e2 + 1 - k), tiefe + 1));
                continue;
            }
            // A range-for over texts: ':' but not '::'.
            if (TextTyp(vorn) && s[k] == ':' && s[k + 1] != ':') {
                std::size_t a2 = k + 1;
                while (std::isspace(static_cast<unsigned char>(s[a2])))
                    ++a2;
                if (s[a2] == '{') {
                    // a loop over fixed texts: each of them
                    std::vector<std::size_t> orte;
                    const std::vector<std::string> texte = Argumente(s, a2, nullptr, &orte);
                    std::vector<Folge> zweige;
                    for (std::size_t n = 0; n < texte.size(); ++n)
                        zweige.push_back(Ausdruck(qq, orte[n], texte[n], tiefe + 1));
                    setzen.push_back(Oder(zweige));
                    continue;
                }
                // a line of a notice, broken within 80 columns
                const std::size_t zu = s.find(')', k);
                if (s.substr(k, zu - k).find("HinweisZeilen(") != std::string::npos) {
                    setzen.push_back(Frei());
                    continue;
                }
            }
            if (!plus && !gleich) continue;
            const std::size_t start = k + (plus ? 2 : 1);
            std::size_t e = start;
            int tiefeK = 0;
            // The right-hand side runs to the first ';' outside brackets, literals skipped.
            while (e < s.size()) {
                if (s[e] == '"' || s[e] == '\'') {
                    e = HinterLiteral(s, e);
                    continue;
                }
                if (s[e] == '(' || s[e] == '[' || s[e] == '{') ++tiefeK;
                if (s[e] == ')' || s[e] == ']' || s[e] == '}') --tiefeK;
                if (s[e] == ';' && tiefeK <= 0) break;
                ++e;
            }
            const Folge w = Ausdruck(qq, start, s.substr(start, e - start), tiefe + 1);
            (plus ? anfuegen : setzen).push_back(w);
        }
    };
    // A member may be filled in other files, so every file is searched.
    if (name.find('.') != std::string::npos) {
        // a member: a buffer that functions fill one after the other
        for (const auto& qq : quellen_)
            suchen(*qq, 0, qq->text.size());
    } else {
        if (f != static_cast<std::size_t>(-1)) suchen(q, q.bloecke[f].auf, q.bloecke[f].zu);
        // The whole file is searched only when the function around gave nothing.
        if (setzen.empty() && anfuegen.empty()) suchen(q, 0, q.text.size());
    }
    if (setzen.empty() && anfuegen.empty()) {
        // A text declared but never assigned stays unknown; anything else without assignment is a
        // number.
        if (textDeklariert) return Unbekannt(q, ort, ganz);
        return {}; // a number
    }
    // With s = "A"; s += "B"; the result is A followed by Oder of B and nothing, so both "A" and
    // "AB" can be made.
    Folge ergebnis = setzen.empty() ? Folge{} : Oder(setzen);
    if (setzen.size() == 1) ergebnis = setzen[0];
    for (const Folge& a : anfuegen)
        Anhaengen(ergebnis, Oder({a, Folge{}}));
    return ergebnis;
}

// Finds the functions of that name (qualifier stripped) in every scanned file; each "return "
// between their braces, nested lambdas included, gives one alternative.
Folge Abtastung::Aufruf(const Quelle& q, std::size_t ort, const std::string& fn, int tiefe) {
    std::string kurz = fn;
    const std::size_t k = kurz.rfind("::");
    if (k != std::string::npos) kurz = kurz.substr(k + 2);
    std::vector<Folge> zweige;
    bool gefunden = false;
    for (const auto& qq : quellen_) {
        for (std::size_t bi : qq->funkt) {
            const Quelle::Block& b = qq->bloecke[bi];
            if (NameVorKlammer(b.kopf) != kurz) continue;
            gefunden = true;
            // The return type is the head before the name; a non-text type ends the lookup as a
            // number at once.
            if (!TextTyp(b.kopf.substr(0, b.kopf.find(kurz)))) return {}; // a number
            const std::string& s = qq->text;
            for (std::size_t p = b.auf; (p = s.find("return ", p)) != std::string::npos && p < b.zu; p += 7) {
                const std::size_t e = s.find(';', p);
                zweige.push_back(Ausdruck(*qq, p + 7, s.substr(p + 7, e - p - 7), tiefe + 1));
            }
        }
    }
    if (!gefunden) return {}; // a function of another layer: a number (vb::Trim and the like are listed)
    // A text function without any return found is recorded as unresolved.
    if (zweige.empty()) return Unbekannt(q, ort, fn + "(...)");
    return Oder(zweige);
}

// True when any scanned function can make the line's form. Results are kept per width mode and per
// form, so all lines that differ only in their numbers are decided once.
bool Formen::Gemacht(std::string_view zeile, bool breit) const {
    const std::string f = Form(zeile);
    auto& cache = breit ? breit_ : schmal_;
    const auto bekannt = cache.find(f);
    if (bekannt != cache.end()) return bekannt->second;
    bool ja = false;
    for (const Funktion& fn : abtastung_.Funktionen())
        if (FunktionMacht(fn, f, breit)) {
            ja = true;
            break;
        }
    cache[f] = ja;
    return ja;
}

} // namespace zortest::zeilenformen
