/*
 * Flattens a stage's check records into floats for plot record "C" and reads them back.
 * StufennachweisPosten writes the deep slip plane's kind and figure, the heave flags and three
 * model figures, then Summe V2(k), with nine items per figure from ZahlPosten.
 * StufennachweiseLesen walks the same offsets, accepts only whole numbers in range where codes
 * stand, and rejects the whole record on any inconsistent item. The Gleitfugenurteil methods
 * derive verdict, finding and substitute text from the kind alone, or from its figure.
 */
#include "verification/check_records.h"

#include <cmath>

#include "earthpressure/report_file.h"

namespace zormd {

bool Gleitfugenurteil::Erfuellt() const {
    switch (art) {
    case Art::Zahl:
        // A figure kind is met only when the figure exists and its own verdict holds.
        return zahl && zahl->erfuellt;
    case Art::OhneAnkerkraft:
        // No anchor force counts as met without a figure; too steep, negative and not determinable
        // fall to false.
        return true;
    default:
        return false;
    }
}

std::string Gleitfugenurteil::Befund() const {
    // A met verdict yields no finding, so only failing evaluations produce text.
    if (Erfuellt()) return "";
    switch (art) {
    case Art::Zahl:
        return zahl ? zahl->Befund() : "";
    case Art::ZuSteil:
        return "Gleitfuge zu steil";
    case Art::GleitetOhneAnker:
        return "mögliche Ankerkraft < 0, Gleitkörper gleitet ohne Ankerkraft";
    case Art::NichtBestimmbar:
        return "mögliche Ankerkraft nicht bestimmbar";
    default:
        return "";
    }
}

std::string Gleitfugenurteil::Ersatztext() const {
    switch (art) {
    case Art::OhneAnkerkraft:
        return "ohne Ankerkraft im Gleitkörper";
    case Art::ZuSteil:
        return "Gleitfuge zu steil";
    case Art::GleitetOhneAnker:
        return "mögl. Ankerkraft < 0";
    case Art::NichtBestimmbar:
        return "nicht bestimmbar";
    default:
        return "";
    }
}

namespace {

constexpr std::size_t kZahlPosten = 9;

void ZahlPosten(std::vector<float>& p, const std::optional<zorma::Nachweiszahl>& z) {
    if (!z) {
        // An absent figure still takes nine zero items, so later offsets stay fixed; its side 0
        // reads back as no figure.
        p.insert(p.end(), kZahlPosten, 0.0f);
        return;
    }
    // Band code: 0 none, 1 limit excluded, 2 limit included.
    const float band = !z->band ? 0.0f : z->band->einschliesslich ? 2.0f : 1.0f;
    // the numbers as the lines print them (a figure met is rounded only by its printing): their digits are
    // all an item must keep
    const auto gedruckt = [](float v, int stellen) {
        return static_cast<float>(zorma::GedruckterWert(v, stellen));
    };
    // The order here must match the offsets ZahlLesen reads, i through i + 8.
    p.insert(p.end(),
             {z->forderung == zorma::Forderung::Mindestens ? 1.0f : 2.0f, gedruckt(z->gedruckt, z->stellen),
              gedruckt(z->anforderungGedruckt, z->stellenAnforderung), static_cast<float>(z->stellen),
              static_cast<float>(z->stellenAnforderung), z->erfuellt ? 1.0f : 0.0f,
              z->durchBand ? 1.0f : 0.0f, band, gedruckt(z->bandGedruckt, z->stellen)});
}

// A whole number among the items, within 0..hoechstens; none otherwise.
std::optional<int> Ganz(float v, int hoechstens) {
    // The negated test also rejects NaN; 1.5, or 3 with hoechstens 2, gives none.
    if (!(v >= 0.0f) || v > static_cast<float>(hoechstens) || v != std::floor(v)) return std::nullopt;
    return static_cast<int>(v);
}

// The figure of the items from p[i]; `gueltig` false where they hold none that a line could print.
std::optional<zorma::Nachweiszahl> ZahlLesen(std::span<const float> p, std::size_t i, bool& gueltig) {
    const auto seite = Ganz(p[i], 2);
    if (!seite) {
        gueltig = false;
        return std::nullopt;
    }
    // Side 0 is a valid absent figure and leaves gueltig untouched.
    if (*seite == 0) return std::nullopt;
    const auto stellen = Ganz(p[i + 3], 6), stellenAnforderung = Ganz(p[i + 4], 6), band = Ganz(p[i + 7], 2);
    if (!stellen || !stellenAnforderung || !band) {
        gueltig = false;
        return std::nullopt;
    }
    zorma::Nachweiszahl z;
    z.forderung = *seite == 1 ? zorma::Forderung::Mindestens : zorma::Forderung::Hoechstens;
    // Only the printed value is stored, so the read-back wert equals it.
    z.wert = z.gedruckt = p[i + 1];
    z.anforderung = z.anforderungGedruckt = p[i + 2];
    z.stellen = *stellen;
    z.stellenAnforderung = *stellenAnforderung;
    z.erfuellt = p[i + 5] != 0.0f;
    z.durchBand = p[i + 6] != 0.0f;
    // Code 2 means the band limit is included.
    if (*band != 0) z.band = zorma::Toleranzband{p[i + 8], *band == 2, "Toleranz"};
    z.bandGedruckt = p[i + 8];
    return z;
}

} // namespace

std::vector<float> StufennachweisPosten(const Stufennachweise& n) {
    std::vector<float> p;
    p.reserve(kStufennachweisPosten);
    const auto& g = n.Gleitfuge;
    // Kind stored as its enum position plus 1, so that 0 can mean none: Zahl writes 1,
    // NichtBestimmbar writes 5.
    p.push_back(g ? static_cast<float>(static_cast<int>(g->art) + 1) : 0.0f);
    ZahlPosten(p, g ? g->zahl : std::nullopt);
    p.push_back(n.Grundbruch ? 1.0f : 0.0f);
    p.push_back(n.Grundbruch && n.Grundbruch->erfuellt ? 1.0f : 0.0f);
    for (std::size_t m = 0; m < 3; ++m)
        ZahlPosten(p, n.Grundbruch ? n.Grundbruch->modell[m] : std::nullopt);
    ZahlPosten(p, n.Vertikal);
    return p;
}

std::optional<Stufennachweise> StufennachweiseLesen(std::span<const float> p) {
    // This size check guards every fixed index used below.
    if (p.size() != kStufennachweisPosten) return std::nullopt;
    bool gueltig = true;
    Stufennachweise n;
    using Art = Gleitfugenurteil::Art;
    if (const auto art = Ganz(p[0], 5); !art) {
        gueltig = false;
    } else if (*art != 0) {
        Gleitfugenurteil g;
        g.art = static_cast<Art>(*art - 1);
        g.zahl = ZahlLesen(p, 1, gueltig);
        // a figure where its kind has one, and none where it has not
        if ((g.art == Art::Zahl) != g.zahl.has_value()) gueltig = false;
        n.Gleitfuge = g;
    }
    // Heave starts at item 10: checked flag at 10, met at 11, model figures at 12, 21 and 30;
    // Summe V2(k) follows at 39 to 47.
    std::size_t i = 1 + kZahlPosten;
    if (p[i] != 0.0f) {
        Grundbruchurteil gb;
        gb.erfuellt = p[i + 1] != 0.0f;
        for (std::size_t m = 0; m < 3; ++m)
            gb.modell[m] = ZahlLesen(p, i + 2 + m * kZahlPosten, gueltig);
        n.Grundbruch = gb;
    }
    i += 2 + 3 * kZahlPosten;
    n.Vertikal = ZahlLesen(p, i, gueltig);
    // A single bad item discards the whole record rather than keeping part of it.
    if (!gueltig) return std::nullopt;
    return n;
}

} // namespace zormd
