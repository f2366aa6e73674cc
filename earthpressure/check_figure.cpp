#include "earthpressure/check_figure.h"

#include <utility>

namespace zorma {

namespace {

// The number rounded to `seite` at its decimals; in full (kVoll) as it is.
float Gerundet(float wert, int stellen, Vergleichsseite seite) {
    return stellen < 0 ? wert : Vergleichszahl(wert, stellen, seite);
}

} // namespace

Nachweiszahl Pruefen(std::string groesse, float wert, Forderung forderung, float anforderung, int stellen,
                     int stellenAnforderung, std::optional<Toleranzband> band) {
    Nachweiszahl z;
    z.groesse = std::move(groesse);
    z.wert = wert;
    z.forderung = forderung;
    z.anforderung = anforderung;
    z.stellen = stellen;
    z.stellenAnforderung = stellenAnforderung;
    z.band = std::move(band);
    const bool mindestens = forderung == Forderung::Mindestens;
    const bool inAnforderung = mindestens ? wert >= anforderung : wert <= anforderung;
    bool inBand = false;
    if (!inAnforderung && z.band) {
        const float g = z.band->grenze;
        inBand = mindestens ? (z.band->einschliesslich ? wert >= g : wert > g)
                            : (z.band->einschliesslich ? wert <= g : wert < g);
    }
    z.erfuellt = inAnforderung || inBand;
    z.durchBand = inBand;
    z.gedruckt = wert;
    z.anforderungGedruckt = anforderung;
    z.bandGedruckt = z.band ? z.band->grenze : 0.0f;
    if (inAnforderung) return z; // ">=" or "<=": rounded as every number, the digits agree
    if (inBand) {
        // Beyond the requirement, so rounded to its unsafe side (1.0031 reads 1.01 within a band below 1.03),
        // beside the band's limit rounded to the lenient side (2.00 / 1.02 reads 1.96 in ">= 1.96"); where
        // that would take the figure onto a strict limit (1.0295 would read 1.03 beside "< 1.03"), the two as
        // the sign between them asks (1.02 < 1.03).
        const float g = z.band->grenze;
        const float zahl =
            Gerundet(wert, stellen, mindestens ? Vergleichsseite::Kleiner : Vergleichsseite::Groesser);
        const float limit =
            Gerundet(g, stellen, mindestens ? Vergleichsseite::Kleiner : Vergleichsseite::Groesser);
        const bool zeigt = z.band->einschliesslich ? (mindestens ? zahl >= limit : zahl <= limit)
                                                   : (mindestens ? zahl > limit : zahl < limit);
        if (zeigt) {
            z.gedruckt = zahl;
            z.bandGedruckt = limit;
        } else {
            const Vergleichszahlen v =
                mindestens ? Vergleich(g, stellen, wert, stellen) : Vergleich(wert, stellen, g, stellen);
            z.gedruckt = mindestens ? v.groesser : v.kleiner;
            z.bandGedruckt = mindestens ? v.kleiner : v.groesser;
        }
        return z;
    }
    if (mindestens) {
        const Vergleichszahlen v =
            Vergleich(wert, stellen, anforderung, stellenAnforderung, Vergleichsseite::Kleiner);
        z.gedruckt = v.kleiner;
        z.anforderungGedruckt = v.groesser;
    } else {
        const Vergleichszahlen v =
            Vergleich(anforderung, stellenAnforderung, wert, stellen, Vergleichsseite::Groesser);
        z.gedruckt = v.groesser;
        z.anforderungGedruckt = v.kleiner;
    }
    if (z.band) {
        // The band the figure failed: its limit as the figure's digits need it to stand on the failing side
        // (a limit of 1,4706 beside a figure of 1,4701, both printed 1,47, reads 1,48). The figure itself is
        // rounded to its unsafe side as above, which is the same number here.
        const float g = z.band->grenze;
        if (mindestens)
            z.bandGedruckt = Vergleich(wert, stellen, g, stellen, Vergleichsseite::Kleiner).groesser;
        else
            z.bandGedruckt = Vergleich(g, stellen, wert, stellen, Vergleichsseite::Groesser).kleiner;
    }
    return z;
}

std::string Nachweiszahl::Zeichen() const {
    const bool mindestens = forderung == Forderung::Mindestens;
    const bool inAnforderung = erfuellt && !durchBand;
    if (mindestens) return inAnforderung ? ">=" : "<";
    return inAnforderung ? "<=" : ">";
}

std::string Nachweiszahl::Befund(const std::string& zusatz) const {
    std::string text =
        Befundzahl(groesse, gedruckt, stellen, Zeichen(), anforderungGedruckt, stellenAnforderung) + zusatz;
    if (!erfuellt && band) text += " " + Bandtext();
    return text;
}

std::string Nachweiszahl::Bandtext() const {
    if (!band || (erfuellt && !durchBand)) return "";
    const bool mindestens = forderung == Forderung::Mindestens;
    const char* zeichen =
        mindestens ? (band->einschliesslich ? ">=" : ">") : (band->einschliesslich ? "<=" : "<");
    return "(" + band->name + ": " + zeichen + " " + Befundwert(bandGedruckt, stellen) + ")";
}

std::string Nachweiszahl::Zahl() const {
    return Befundwert(gedruckt, stellen);
}

} // namespace zorma
