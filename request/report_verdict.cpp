#include "request/report_verdict.h"

#include <cstddef>
#include <cstdint>

#include "earthpressure/report_file.h"
#include "platform/runtime/line_break.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"

namespace zorrun {

namespace {

using zorma::kBerichtEinzug;
constexpr const char* kTitel = "ERGEBNIS der Berechnung";

// Where a line of an entry ends: behind the last ", ", ": " or " ?" that lets it fit and fills it half at
// least (so that a figure stays with its name: "Summe V2(k) = -26,72 < 0"), else at the last blank that lets
// it fit, else (a word longer than a line) where the line is full. Never at the blank between a figure and
// its unit ("7,20 m": vb::UmbruchErlaubt, the rule of the message boxes), unless no other blank lets the line
// fit. A byte position in `rest`.
std::size_t Umbruch(const std::string& rest, int32_t breite) {
    const std::string vorn = vb::Left(rest, breite + 1); // a blank right after the line counts
    std::size_t teil = std::string::npos;
    for (const char* zeichen : {", ", ": ", " ? "}) {
        const std::size_t p = vorn.rfind(zeichen);
        if (p == std::string::npos) continue;
        const std::size_t ende = p + std::string(zeichen).size() - 1; // the blank behind the mark
        if (teil == std::string::npos || ende > teil) teil = ende;
    }
    if (teil != std::string::npos && vb::Len(rest.substr(0, teil)) * 2 >= breite) return teil;
    const std::size_t blank = vorn.find_last_of(' ');
    for (std::size_t p = blank; p != std::string::npos && p > 0; p = vorn.find_last_of(' ', p - 1))
        if (vb::UmbruchErlaubt(rest, p)) return p;
    return blank != std::string::npos && blank > 0 ? blank : vb::Left(rest, breite).size();
}

// An entry of a list: from column 16, its continuation four columns further in, each line within the 80
// columns (Umbruch).
void Eintrag(std::vector<std::string>& zeilen, const std::string& text) {
    std::string einzug = kBerichtEinzug + "  ";
    std::string rest = text;
    while (vb::Len(einzug) + vb::Len(rest) > zorma::kBerichtSpalten) {
        const int32_t breite = zorma::kBerichtSpalten - vb::Len(einzug);
        const std::size_t ende = Umbruch(rest, breite);
        zeilen.push_back(einzug + rest.substr(0, ende));
        const std::size_t weiter = rest.find_first_not_of(' ', ende);
        rest = weiter == std::string::npos ? std::string() : rest.substr(weiter);
        einzug = kBerichtEinzug + "      ";
    }
    if (!rest.empty()) zeilen.push_back(einzug + rest);
}

// The entry of an abandoned run: its cause, the message's lines joined by blanks (a message that begins with
// the same words does not repeat them).
std::string Abbruchtext(const std::string& grund) {
    const std::string kopf = "Die Berechnung wurde abgebrochen";
    std::string text;
    for (char c : grund) {
        const bool umbruch = c == '\r' || c == '\n' || c == '\t';
        if (umbruch || c == ' ') {
            if (!text.empty() && text.back() != ' ') text += ' ';
        } else {
            text += c;
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty()) return kopf + ".";
    if (text.rfind(kVomAnwenderAbgebrochen, 0) == 0) return text;
    if (text.rfind(kopf, 0) == 0) {
        text = text.substr(kopf.size());
        const std::size_t weiter = text.find_first_not_of(" :.");
        text = weiter == std::string::npos ? std::string() : text.substr(weiter);
        if (text.empty()) return kopf + ".";
    }
    return kopf + ": " + text;
}

} // namespace

std::string RueckfragenKasten(const zor::Rueckfragen& fragen, std::size_t zeilen) {
    if (fragen.empty()) return "";
    const std::string kopf = std::string(kRueckfragenKopf) + "\r\n\r\n";
    if (fragen.size() <= zeilen) return kopf + zor::RueckfrageZeilen(fragen);
    const std::string wieviele =
        fragen.size() == 1 ? "1 Frage; sie steht" : std::to_string(fragen.size()) + " Fragen; sie stehen";
    return kopf + wieviele + " am Ende des Berichts unter \"" + kTitel + "\".\r\n";
}

std::vector<std::string> SchlussZeilen(Anfrageausgang ausgang, const zor::Befunde& befunde,
                                       const zor::Rueckfragen& fragen, const std::string& abbruchGrund) {
    std::vector<std::string> z{"", "", kBerichtEinzug + kTitel, kBerichtEinzug + std::string(vb::Len(kTitel), '-')};
    const bool nachgewiesen = ausgang == Anfrageausgang::Fertig || ausgang == Anfrageausgang::KopieFehlt;
    if (nachgewiesen) {
        z.push_back(kBerichtEinzug + "nachgewiesen");
    } else {
        z.push_back(kBerichtEinzug + "nicht nachgewiesen:");
        for (const zor::Befund& b : befunde)
            Eintrag(z, zor::BefundText(b));
        if (ausgang == Anfrageausgang::Abgebrochen) Eintrag(z, Abbruchtext(abbruchGrund));
    }
    if (!fragen.empty()) {
        z.push_back("");
        z.push_back(kBerichtEinzug + kRueckfragenKopf);
        for (const zor::Rueckfrage& f : fragen)
            Eintrag(z, zor::RueckfrageText(f));
    }
    return z;
}

void SchlussSchreiben(Anfrageausgang ausgang, const zor::Befunde& befunde, const zor::Rueckfragen& fragen,
                      const std::string& abbruchGrund) {
    // A run abandoned before its report began (the input check refused it) leaves a report of its own, which
    // says why; another outcome without a report has nothing to close.
    if (!vb::FileExists("LPTZW") && ausgang != Anfrageausgang::Abgebrochen) return;
    vb::FileGuard bericht("LPTZW", vb::OpenMode::Append);
    for (const std::string& zeile : SchlussZeilen(ausgang, befunde, fragen, abbruchGrund))
        vb::Print(bericht.nr(), zeile);
    bericht.Close();
}

} // namespace zorrun
