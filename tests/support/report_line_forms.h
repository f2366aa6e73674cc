#pragma once
// The forms of the report's lines, taken from the print code itself: every call that writes to the report
// (ZeileDrucken, Drucken, ZahlDrucken, SpaltenzahlDrucken, ZeileBeenden, Leerzeilen, HinweisDrucken,
// TextDrucken, vb::Print on the report's file number and a file's own one-line wrappers around it) in every
// source file that includes earthpressure/report_file.h.
//
// A line is reduced to its form: its words without numbers, blanks, decimal separators and signs (Form), so
// that a number field that outgrows its width, and the blanks of fields and tabs, do not change it (a rule of
// three dashes and more stays). A print call gives a piece: the forms of its texts in order, where a number
// (ZahlText, Format, Feld6, a numeric variable ...) adds nothing. Texts that are no literal are followed to
// where they come from:
//  - a string variable to its assignments (x = ..., alternatives; x += ..., each optional), in its function
//    first, else anywhere in the print code (a member such as the buffer BS.ZeilenPuffer: everywhere);
//  - a text parameter of a function or lambda to the arguments of its calls, a loop variable to the texts
//    of its list;
//  - a ternary to both of its texts, Bezeichnung(n) to the label n of the report's label table, a run of n
//    characters to its length (a number, a choice of two, or the numbers a parameter is called with);
//  - a text of the user (a title, the profile's name: kFreieTexte) to any text.
// A tab (Spalte) that the line has passed goes on in the next line: the piece also ends there, and its rest
// also begins a line. A line of the report is one the print code makes when its form is the forms of a
// sequence of pieces of one function (with the pieces of the functions of its file it calls): pieces that
// leave the line open (Drucken, ZahlDrucken) in any order and number, and one that ends it. A piece of any
// text and no fixed one (a notice, a text of the user, which the print code breaks within 80 columns) makes
// no line wider than 80 columns. Where a text cannot be followed, the scan says so (Unaufgeloest), and the
// test of the forms fails.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zortest::zeilenformen {

// The texts the print code takes from the user or from data files, with no form of their own: any text.
inline const char* const kFreieTexte[] = {
    "P.ProfilText",        // the profile's name from the profile list
    "P.GanzerNameOhneExt", // the project file's name (in pieces of 60 characters)
    "P.ProjBez",           // the title (in pieces of 60 characters)
    "P.Versionstext",      // the program's version, behind the title block's heading
    "vb::Left(",           // a text of the user cut to the line (the page head)
    "Abtrennen(",          // a piece of 60 characters of a text of the user
    "KopfZeile(",          // the page head's line with the project number and position, within 80 columns
    ".substr(",            // a piece of a text (the first 40 columns of the rule)
};

// ---- forms

bool IstZiffer(char c);

// The form of a text: without digits, blanks, ',', '.', '+', '-' but for a rule of three and more, and
// without the E of a number's exponent ("1,5E+07").
std::string Form(std::string_view s);

// A token of a piece: a fixed text (its form), any text, or one of several sequences.
struct Zeichen;
using Folge = std::vector<Zeichen>;
struct Zeichen {
    enum class Art { Text, Frei, Oder } art = Art::Text;
    std::string text;
    std::vector<Folge> zweige;
};

bool operator==(const Zeichen& a, const Zeichen& b);

struct Stueck {
    Folge folge;
    bool schliesst = true;   // ends the line
    bool unbestimmt = false; // any text and no fixed one: a notice or a text of the user, which the print
                             // code breaks within 80 columns; it makes no wider line
    std::string ort;         // file:line of the call
};

struct Funktion {
    std::vector<Stueck> stuecke;
};

// ---- reading the sources

struct Quelle {
    std::string name; // relative path
    std::string text; // comments blanked out, literals kept, same offsets as the file
    struct Block {
        std::size_t auf, zu; // offsets of '{' and '}'
        std::string kopf;    // text before '{' back to the previous ';', '{' or '}'
    };
    std::vector<Block> bloecke;     // in order of '{'
    std::vector<std::size_t> funkt; // indices of the blocks that are function bodies at namespace level
};

std::string OhneKommentare(const std::string& s);

// Skips a literal starting at i (a quote); returns the offset behind it.
std::size_t HinterLiteral(const std::string& s, std::size_t i);

bool IstWortzeichen(char c);

std::string Getrimmt(std::string_view s);

void BloeckeFinden(Quelle& q);

// The arguments of the call whose '(' is at `auf`, split at top-level commas; `ende` gets the offset of ')'.
std::vector<std::string> Argumente(const std::string& s, std::size_t auf, std::size_t* ende = nullptr,
                                   std::vector<std::size_t>* orte = nullptr);

// Calls f(i) for every character of e outside literals and brackets.
template <class F> void Oberste(const std::string& e, F f) {
    int tiefe = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const char c = e[i];
        if (c == '"' || c == '\'') {
            i = HinterLiteral(e, i) - 1;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++tiefe;
        if (c == ')' || c == ']' || c == '}') --tiefe;
        if (tiefe == 0) f(i);
    }
}

// The terms of an expression joined by a top-level '+'.
std::vector<std::string> Summanden(const std::string& e);

// Only string literals (adjacent ones joined): their text, unescaped as far as the print code needs.
bool NurLiterale(const std::string& e, std::string& text);

// ---- the scan

class Abtastung {
public:
    explicit Abtastung(const std::filesystem::path& wurzel);

    const std::vector<Funktion>& Funktionen() const { return funktionen_; }
    // Texts of print calls that could not be followed to their source (file:line: expression).
    const std::set<std::string>& Unaufgeloest() const { return unaufgeloest_; }
    // Entries of kFreieTexte the print code uses.
    const std::set<std::string>& FreieGenutzt() const { return freieGenutzt_; }
    std::size_t Aufrufe() const { return aufrufe_; }
    std::size_t Dateien() const { return quellen_.size(); }

private:
    std::vector<std::unique_ptr<Quelle>> quellen_;
    std::vector<Funktion> funktionen_;
    std::map<int, std::string> labels_;
    std::map<std::string, std::set<std::string>> huellen_; // file -> one-line wrappers of vb::Print
    std::set<std::string> unaufgeloest_, freieGenutzt_;
    std::size_t aufrufe_ = 0;

    void LabelsLesen(const std::string& roh);

    static std::size_t Zeile(const Quelle& q, std::size_t ort);
    std::string Ort(const Quelle& q, std::size_t ort) const;

    // Functions of a file that print their one text argument as a line of the report.
    void HuellenFinden(const Quelle& q);

    // The innermost block of q that holds offset `ort`, and the function body around it.
    std::size_t FunktionBei(const Quelle& q, std::size_t ort) const;

    void Abtasten(const Quelle& q);

    static std::string NameVorKlammer(const std::string& kopf);

    static bool Enthaelt(const Folge& f, Zeichen::Art art);
    static void Anhaengen(Folge& ziel, const Folge& teil);
    static Folge Text(const std::string& t);
    static Folge Frei() { return {Zeichen{Zeichen::Art::Frei, {}, {}}}; }
    // One of the sequences; one alone stands for itself, equal ones count once.
    static Folge Oder(std::vector<Folge> zweige);

    // The pieces of an expression printed at offset `ort` of q.
    Folge Ausdruck(const Quelle& q, std::size_t ort, const std::string& ausdruck, int tiefe);

    Folge Term(const Quelle& q, std::size_t ort, std::string t, int tiefe);

    // The counts an expression can have: a number, a choice of two, or the numbers a parameter is called
    // with.
    bool Anzahlen(const Quelle& q, std::size_t ort, std::string e, std::vector<int>& n, int tiefe = 0);

    Folge Unbekannt(const Quelle& q, std::size_t ort, const std::string& t);

    static bool TextTyp(const std::string& typ);

    // The declared type of `name` as a parameter of a function or lambda around `ort`, with the position of
    // the parameter and the name of the callable; false when it is none.
    bool Parameter(const Quelle& q, std::size_t ort, const std::string& name, std::string& typ,
                   std::size_t& nr, std::string& aufrufName) const;

    Folge Name(const Quelle& q, std::size_t ort, const std::string& name, const std::string& ganz, int tiefe);

    // A call of a function of the print code that returns a text: the expressions it returns.
    Folge Aufruf(const Quelle& q, std::size_t ort, const std::string& fn, int tiefe);
};

// ---- matching

// The ends of `folge` matched against `form` from the starts `jetzt` (a flag per offset).
std::vector<bool> Enden(const Folge& folge, const std::string& form, std::vector<bool> jetzt);

void FolgeEnden(const Folge& folge, const std::string& form, std::size_t start, std::vector<bool>& enden);

// True when the function makes a line of this form: open pieces in any order and number, then one that ends
// the line.
bool FunktionMacht(const Funktion& fn, const std::string& form, bool breit);

class Formen {
public:
    explicit Formen(const std::filesystem::path& wurzel) : abtastung_(wurzel) {}
    const Abtastung& Scan() const { return abtastung_; }
    // True when some function of the print code makes a line of the form of `zeile`; a line wider than 80
    // columns (`breit`) not by a notice or a text of the user alone, which the print code breaks.
    bool Gemacht(std::string_view zeile, bool breit) const;

private:
    Abtastung abtastung_;
    mutable std::map<std::string, bool> breit_, schmal_;
};

// The forms of this source tree (ZOR_SOURCE_DIR), read once.
const Formen& DieFormen();

} // namespace zortest::zeilenformen
