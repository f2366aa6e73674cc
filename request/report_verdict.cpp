#include "request/report_verdict.h"

#include <cstddef>
#include <cstdint>

#include "earthpressure/report_file.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"

namespace zorrun {

namespace {

const std::string kEinzug(13, ' '); // the report's left indent
constexpr const char* kTitel = "ERGEBNIS der Berechnung";

// An entry of a list: from column 16, its continuation four columns further in, each line within the 80
// columns, broken at the last blank that lets it fit (a word longer than a line is cut).
void Eintrag(std::vector<std::string>& zeilen, const std::string& text) {
    std::string einzug = kEinzug + "  ";
    std::string rest = text;
    while (vb::Len(einzug) + vb::Len(rest) > zorma::kBerichtSpalten) {
        const int32_t breite = zorma::kBerichtSpalten - vb::Len(einzug);
        const std::string vorn = vb::Left(rest, breite + 1); // a blank right after the line counts
        const std::size_t blank = vorn.find_last_of(' ');
        const std::size_t ende = blank != std::string::npos && blank > 0 ? blank : vb::Left(rest, breite).size();
        zeilen.push_back(einzug + rest.substr(0, ende));
        const std::size_t weiter = rest.find_first_not_of(' ', ende);
        rest = weiter == std::string::npos ? std::string() : rest.substr(weiter);
        einzug = kEinzug + "      ";
    }
    if (!rest.empty()) zeilen.push_back(einzug + rest);
}

} // namespace

std::vector<std::string> SchlussZeilen(Anfrageausgang ausgang, const zor::Befunde& befunde,
                                       const zor::Rueckfragen& fragen) {
    std::vector<std::string> z{"", "", kEinzug + kTitel, kEinzug + std::string(vb::Len(kTitel), '-')};
    const bool nachgewiesen = ausgang == Anfrageausgang::Fertig || ausgang == Anfrageausgang::KopieFehlt;
    if (nachgewiesen) {
        z.push_back(kEinzug + "nachgewiesen");
    } else {
        z.push_back(kEinzug + "nicht nachgewiesen:");
        for (const zor::Befund& b : befunde)
            Eintrag(z, zor::BefundText(b));
        if (ausgang == Anfrageausgang::Abgebrochen) Eintrag(z, "Die Berechnung wurde abgebrochen.");
    }
    if (!fragen.empty()) {
        z.push_back("");
        z.push_back(kEinzug + kRueckfragenKopf);
        for (const zor::Rueckfrage& f : fragen)
            Eintrag(z, zor::RueckfrageText(f));
    }
    return z;
}

void SchlussSchreiben(Anfrageausgang ausgang, const zor::Befunde& befunde, const zor::Rueckfragen& fragen) {
    if (!vb::FileExists("LPTZW")) return;
    vb::FileGuard bericht("LPTZW", vb::OpenMode::Append);
    for (const std::string& zeile : SchlussZeilen(ausgang, befunde, fragen))
        vb::Print(bericht.nr(), zeile);
    bericht.Close();
}

} // namespace zorrun
