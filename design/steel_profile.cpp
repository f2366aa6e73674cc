/*
 * Splits a profile line of text into a name and up to five numbers, and sets the project's allowed
 * steel stresses from a small table. ProfilZeileZerlegen takes the first blank-delimited word as
 * the name and walks the rest of the line number by number. StahlSpannungenSetzen reads
 * P.StahlGuete, P.TeilsicherheitenAn and P.StahlNachEAU and writes P.ZulSigma and P.ZulTau.
 */
#include "design/steel_profile.h"

#include <cstddef>

#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"

using zorm1::P;

namespace zormd {

namespace {
// Only a digit or a point starts a number, never a sign, so in "-5" the number is read from the
// "5".
bool ZahlZeichen(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// The number a piece of the line begins with; one that no single holds (digits run together over line
// breaks of a damaged file) is no value of a profile: 0.
float Stueckwert(const std::string& stueck) {
    try {
        return vb::ValSingle(stueck);
    } catch (const vb::RuntimeError&) {
        return 0.0f;
    }
}
} // namespace

void ProfilZeileZerlegen(std::string& line, std::string& name, float& Wert1, float& Wert2, float& Wert3,
                         float& Wert4, float& Wert5) {
    // Trimming the left and appending a blank means every number, the last one included, ends at a
    // blank, so the search for its end always finds one.
    line = vb::LTrim(line) + " ";
    const std::size_t ersterBlank = line.find(' ');
    name = line.substr(0, ersterBlank);
    float* werte[] = {&Wert1, &Wert2, &Wert3, &Wert4, &Wert5};

    std::size_t suche = ersterBlank;       // a blank of the line
    std::size_t start = std::string::npos; // start of the last number found
    // k counts the numbers found: only the first five are stored, and at most 20 are scanned.
    for (int k = 1; k <= 20; ++k) {
        const std::size_t blank = line.find(' ', suche);
        std::size_t gefunden = std::string::npos;
        for (std::size_t i = blank; i < line.size(); ++i) {
            if (ZahlZeichen(line[i])) {
                gefunden = i;
                break;
            }
        }
        // A line with a name and no number at all sets all five values to 0.
        if (gefunden == std::string::npos) {
            if (start == std::string::npos) {
                for (float* w : werte)
                    *w = 0.0f;
                return;
            }
        } else {
            start = gefunden;
        }
        const std::size_t ende = line.find(' ', start); // the line ends with a blank
        const float zahl = Stueckwert(line.substr(start, ende - start));
        // A first value under 100 is stored as 0: in "X 80 4", Wert1 is 0 and Wert2 is 4.
        if (k == 1)
            Wert1 = zahl < 100.0f ? 0.0f : zahl;
        else if (k <= 5)
            *werte[k - 1] = zahl;
        // Reading stops at the appended blank, and values past the last number keep what the
        // caller passed in.
        if (ende + 1 >= line.size()) return;
        suche = ende;
    }
}

void StahlSpannungenSetzen() {
    struct Zeile {
        int16_t guete;
        float teilSigma, teilTau, eauSigma, eauTau, eabSigma, eabTau;
    };
    static constexpr Zeile tabelle[] = {
        {240, 218, 126, 160, 92, 180, 104},
        {270, 245, 142, 180, 104, 205, 118},
        {355, 323, 186, 240, 139, 270, 156},
    };
    // A grade missing from the table, such as 0, leaves ZulSigma and ZulTau unchanged.
    for (const Zeile& z : tabelle) {
        if (z.guete != P.StahlGuete) continue;
        // Partial safeties take precedence over StahlNachEAU, so grade 270 with partial safeties
        // gives 245 and 142.
        if (P.TeilsicherheitenAn != 0) {
            P.ZulSigma = z.teilSigma;
            P.ZulTau = z.teilTau;
        } else if (P.StahlNachEAU == 1) {
            P.ZulSigma = z.eauSigma;
            P.ZulTau = z.eauTau;
        } else {
            P.ZulSigma = z.eabSigma;
            P.ZulTau = z.eabTau;
        }
    }
}

} // namespace zormd
