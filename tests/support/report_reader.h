#pragma once
// Reading the report's lines in the tests: the numbers as the report writes them, the heads of its sections,
// and a regular expression for the patterns a test has alone. The patterns are compiled in the tests' support
// library (report_reader.cpp), not in every test file that uses one.
// report_reader_test.cpp shows of every pattern here what it takes and which near misses it refuses.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zortest {

// ---- numbers

// The decimal separator of the numbers read: the report's comma, the tables' point, or either.
enum class Trenner { Punkt, Komma, PunktOderKomma };

// The numbers with decimals of a text in their order, as written: an optional '-', digits, the separator,
// digits ("-12,50"); a number without decimals ("12") is none of them. Found from the left, one after the
// other, as std::sregex_iterator finds `-?\d+,\d+` (Komma), `-?\d+\.\d+` (Punkt) or `-?\d+[,.]\d+`.
std::vector<std::string> DezimalzahlTexte(std::string_view text, Trenner trenner);
// Their values (a comma read as the point).
std::vector<double> Dezimalzahlen(std::string_view text, Trenner trenner);
// The value of one number as the report writes it ("-12,50" -> -12.5); a comma is read as the point.
double ZahlWert(std::string_view text);

// True when the text holds one of the words nan, inf or infinity in any case, standing alone (a number gone
// wrong, as printf writes it): "-nan", "INF" but not "Information" or "infinite".
bool NanOderInf(std::string_view text);

// ---- the heads of the report's sections

// A load case and a stage of a head.
struct Stufenkopf {
    int lf = 0, aushub = 0;
};

// The head of a stage's section: "LASTFALL n  AUSHUB m" alone on its line, indented by blanks, with a CR of
// the line's end left on it or not ("                      LASTFALL  1  AUSHUB  2").
std::optional<Stufenkopf> StufenKopf(std::string_view zeile);

// The head of the deep slip plane's section, exactly as printed: thirteen blanks, "NACHWEIS DER TIEFEN
// GLEITFUGE   LASTFALL  n,  AUSHUB  m" (the numbers right-aligned in their fields of three).
std::optional<Stufenkopf> GleitfugenKopfZeile(std::string_view zeile);

// ---- a test's own patterns

// What a pattern found: the whole match (0) and its groups, each with whether it took part.
struct TrefferBau;

class Treffer {
public:
    // The text of group i ("" when it took no part).
    const std::string& operator[](std::size_t i) const { return texte_.at(i); }
    const std::string& str(std::size_t i = 0) const { return texte_.at(i); }
    bool matched(std::size_t i) const { return beteiligt_.at(i); }
    std::size_t size() const { return texte_.size(); }
    // The offset of group i in the text searched, and its length.
    std::size_t position(std::size_t i = 0) const { return positionen_.at(i); }
    std::size_t length(std::size_t i = 0) const { return texte_.at(i).size(); }

private:
    friend struct TrefferBau;
    std::vector<std::string> texte_;
    std::vector<bool> beteiligt_;
    std::vector<std::size_t> positionen_;
};

// A regular expression (ECMAScript, as std::regex reads it), compiled where it is made; `grossKlein` false
// ignores the case.
class Muster {
public:
    explicit Muster(const std::string& ausdruck, bool grossKlein = true);
    ~Muster();
    Muster(Muster&&) noexcept;
    Muster& operator=(Muster&&) noexcept;

    // The whole text matches (std::regex_match).
    bool Passt(std::string_view text) const;
    bool Passt(std::string_view text, Treffer& treffer) const;
    // Some part of the text matches (std::regex_search).
    bool Findet(std::string_view text) const;
    bool Findet(std::string_view text, Treffer& treffer) const;
    // Every match from the left, one after the other (std::sregex_iterator).
    std::vector<Treffer> AlleTreffer(std::string_view text) const;
    // The texts of every match.
    std::vector<std::string> AlleTexte(std::string_view text) const;
    // The text with every match replaced (std::regex_replace; "$1" is group 1).
    std::string Ersetzt(std::string_view text, const std::string& durch) const;

private:
    struct Innen;
    std::unique_ptr<Innen> innen_;
};

} // namespace zortest
