#pragma once
// Fields of the design report lines: a value formatted with a mask (the locale's decimal separator) and
// padded on the left with blanks to 6, 4 or 3 characters; a longer text stays whole.
#include <string>
#include <string_view>

#include "design/design_stage.h"
#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "platform/runtime/vbnum.h"

namespace zormd {

inline std::string Feld6(float v, std::string_view maske) {
    std::string s = vb::Format(v, maske);
    Rechtsbuendig6(s);
    return s;
}
inline std::string Feld4(float v, std::string_view maske) {
    std::string s = vb::Format(v, maske);
    Rechtsbuendig4(s);
    return s;
}
inline std::string Feld3(float v, std::string_view maske) {
    std::string s = vb::Format(v, maske);
    Rechtsbuendig3(s);
    return s;
}

// A stress against its limit as the lines of the design print it, from the check's record z (at most the
// limit): the stress with z.stellen decimals and the limit with z.stellenAnforderung (kVoll: in full, as Str
// prints it), between them the sign Grenzzeichen(z). The printed digits agree with the sign
// (zorma::Vergleich): a stress below its limit never reads as the limit, one at the limit never above it, and
// one above it is the figure its finding quotes, rounded up.
struct Grenzzeile {
    float wert, grenze;
};
inline Grenzzeile GegenGrenze(const zorma::Nachweiszahl& z) {
    if (!z.erfuellt) return {z.gedruckt, z.anforderungGedruckt};
    if (z.wert < z.anforderung) {
        const auto v = zorma::Vergleich(z.wert, z.stellen, z.anforderung, z.stellenAnforderung);
        return {v.kleiner, v.groesser};
    }
    const float wert =
        z.stellen < 0 ? z.wert : zorma::Vergleichszahl(z.wert, z.stellen, zorma::Vergleichsseite::Kleiner);
    const float grenze = z.stellenAnforderung < 0 ? z.anforderung
                                                  : zorma::Vergleichszahl(z.anforderung, z.stellenAnforderung,
                                                                          zorma::Vergleichsseite::Groesser);
    return {wert, grenze};
}
// The sign between them: " <" below the limit, " <=" at it (met: only a stress above its limit fails), " >"
// above it.
std::string Grenzzeichen(const zorma::Nachweiszahl& z);

// The stresses of the steel profile's block (its pre-design and its governing sections with the local normal
// force) read by one rule: each with one decimal, rounded up (a stress never reads lower than computed),
// whether it stands against a limit or not. So the larger of two stresses never reads smaller (the comparison
// stress sqrt(sigma^2 + 3 tau^2) never below the sigma it contains, though that one fails and the other does
// not), and one stress reads alike in every line of the block.
float Spannungszahl(float sigma);
// A stress of the block against its limit (limit with `stellenGrenze` decimals, kVoll: as Str prints it): the
// check's record, its figure Spannungszahl(sigma) in the line, the finding and the box. Where the stress
// meets a limit with more decimals than it has, and its figure rounded up would read above it, the figure is
// rounded down instead (the only digits that do not read as a failure).
zorma::Nachweiszahl Spannungspruefung(std::string groesse, float sigma, float grenze, int stellenGrenze);
// The sign of such a record as its printed digits show it: " >" not met, " <" below the limit at the digits,
// " <=" at it.
std::string Spannungszeichen(const zorma::Nachweiszahl& z);

} // namespace zormd
