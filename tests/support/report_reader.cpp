// The report reader of the tests: the only place of the tests where <regex> is compiled.
#include "tests/support/report_reader.h"

#include <regex>
#include <stdexcept>
#include <utility>

namespace zortest {

// Innen keeps the compiled std::regex out of the header, so only this file compiles <regex>.
struct Muster::Innen {
    std::regex ausdruck;
};

// Case is ignored only when grossKlein is false, by adding icase. The expression is compiled once
// here, and an invalid one throws std::regex_error from this constructor.
Muster::Muster(const std::string& ausdruck, bool grossKlein)
    : innen_(std::make_unique<Innen>(Innen{std::regex(
          ausdruck, grossKlein ? std::regex::ECMAScript : std::regex::ECMAScript | std::regex::icase)})) {}
// These are defaulted here, where Innen is complete, because the unique_ptr can only delete a
// complete type.
Muster::~Muster() = default;
Muster::Muster(Muster&&) noexcept = default;
Muster& Muster::operator=(Muster&&) noexcept = default;

// The groups of a match, taken out of the text searched.
struct TrefferBau {
    // Each group's text is copied, so the Treffer outlives the local string the smatch points
    // into. A group that took no part gets "" and false.
    static Treffer Aus(const std::smatch& m) {
        Treffer t;
        for (std::size_t i = 0; i < m.size(); ++i) {
            t.texte_.push_back(m[i].matched ? m[i].str() : std::string());
            t.beteiligt_.push_back(m[i].matched);
            t.positionen_.push_back(static_cast<std::size_t>(m.position(i)));
        }
        return t;
    }
};

namespace {

Treffer Uebernommen(const std::smatch& m) {
    return TrefferBau::Aus(m);
}

} // namespace

bool Muster::Passt(std::string_view text) const {
    // The std::string copy gives the std iterators a sequence that lives until the groups are
    // copied out.
    const std::string t(text);
    return std::regex_match(t, innen_->ausdruck);
}

bool Muster::Passt(std::string_view text, Treffer& treffer) const {
    const std::string t(text);
    std::smatch m;
    if (!std::regex_match(t, m, innen_->ausdruck)) return false;
    treffer = Uebernommen(m);
    return true;
}

bool Muster::Findet(std::string_view text) const {
    const std::string t(text);
    return std::regex_search(t, innen_->ausdruck);
}

bool Muster::Findet(std::string_view text, Treffer& treffer) const {
    const std::string t(text);
    std::smatch m;
    if (!std::regex_search(t, m, innen_->ausdruck)) return false;
    treffer = Uebernommen(m);
    return true;
}

std::vector<Treffer> Muster::AlleTreffer(std::string_view text) const {
    const std::string t(text);
    std::vector<Treffer> out;
    // Positions count from the start of the whole text, not from the previous match. In the test,
    // "-3" stands at 8.
    for (auto it = std::sregex_iterator(t.begin(), t.end(), innen_->ausdruck); it != std::sregex_iterator();
         ++it)
        out.push_back(Uebernommen(*it));
    return out;
}

std::vector<std::string> Muster::AlleTexte(std::string_view text) const {
    const std::string t(text);
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), innen_->ausdruck); it != std::sregex_iterator();
         ++it)
        out.push_back(it->str());
    return out;
}

std::string Muster::Ersetzt(std::string_view text, const std::string& durch) const {
    // In the ECMAScript format, "$1" in `durch` is group 1.
    return std::regex_replace(std::string(text), innen_->ausdruck, durch);
}

// ---- numbers

namespace {

// The three patterns are compiled once, on first use. PunktOderKomma breaks out of the switch and
// takes `beide`.
const Muster& ZahlMuster(Trenner trenner) {
    static const Muster punkt(R"(-?\d+\.\d+)");
    static const Muster komma(R"(-?\d+,\d+)");
    static const Muster beide(R"(-?\d+[,.]\d+)");
    switch (trenner) {
    case Trenner::Punkt:
        return punkt;
    case Trenner::Komma:
        return komma;
    case Trenner::PunktOderKomma:
        break;
    }
    return beide;
}

} // namespace

std::vector<std::string> DezimalzahlTexte(std::string_view text, Trenner trenner) {
    return ZahlMuster(trenner).AlleTexte(text);
}

double ZahlWert(std::string_view text) {
    std::string t(text);
    for (char& c : t)
        if (c == ',') c = '.';
    std::size_t gelesen = 0;
    // For "-12,50", the comma becomes a point and stod reads all 6 characters, giving -12.5. For
    // "1,5 m" it reads 3 of 5, so this throws. For "", stod throws invalid_argument itself.
    const double w = std::stod(t, &gelesen);
    if (gelesen != t.size()) throw std::invalid_argument("no number: " + std::string(text));
    return w;
}

std::vector<double> Dezimalzahlen(std::string_view text, Trenner trenner) {
    std::vector<double> out;
    for (const std::string& z : DezimalzahlTexte(text, trenner))
        out.push_back(ZahlWert(z));
    return out;
}

bool NanOderInf(std::string_view text) {
    // The \b on both sides keeps "Information" and "nano" out. The false argument ignores case.
    static const Muster keineZahl(R"(\b(nan|inf|infinity)\b)", false);
    return keineZahl.Findet(text);
}

// ---- heads

std::optional<Stufenkopf> StufenKopf(std::string_view zeile) {
    // \r? takes a line whose CR was left on. The groups hold digits only, so stoi reads each one
    // whole.
    static const Muster kopf(R"(^ +LASTFALL +(\d+) +AUSHUB +(\d+)\r?$)");
    Treffer m;
    if (!kopf.Passt(zeile, m)) return std::nullopt;
    return Stufenkopf{std::stoi(m[1]), std::stoi(m[2])};
}

std::optional<Stufenkopf> GleitfugenKopfZeile(std::string_view zeile) {
    // This pattern allows no CR and exactly thirteen leading blanks. A comma must follow the load
    // case.
    static const Muster kopf(R"(^ {13}NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL +(\d+),  AUSHUB +(\d+)$)");
    Treffer m;
    if (!kopf.Passt(zeile, m)) return std::nullopt;
    return Stufenkopf{std::stoi(m[1]), std::stoi(m[2])};
}

} // namespace zortest
