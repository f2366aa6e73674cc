#include "frame/report_copy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "frame/file_routines.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"

namespace Anzeigen {

std::string DruckDatei;
std::string KopieDatei;

namespace {
constexpr const char* kBericht = kBerichtDatei;

constexpr std::size_t kStueck = 65536; // the report is read and written in pieces of about this size

// Writes the lines of a text as Line Input # reads them (ended by CR LF, LF or CR; the last one also by
// the end of the text) to file fn as Print # writes them, each with CR LF: the bytes between the line ends
// stay as they are. The text comes piece by piece; a CR LF may be split between two pieces.
class MitCrLf {
public:
    explicit MitCrLf(int16_t fn) : fn_(fn) { stueck_.reserve(2 * kStueck + 2); }
    void Schreiben(std::string_view text) {
        std::size_t i = 0;
        if (nachCr_ && !text.empty()) {
            nachCr_ = false;
            if (text[0] == '\n') i = 1; // the LF of a CR LF
        }
        while (i < text.size()) {
            std::size_t e = i;
            while (e < text.size() && text[e] != '\r' && text[e] != '\n')
                ++e;
            stueck_.append(text.substr(i, e - i));
            if (e == text.size()) break;
            stueck_ += "\r\n";
            i = e + 1;
            if (text[e] == '\r') {
                if (i == text.size())
                    nachCr_ = true;
                else if (text[i] == '\n')
                    ++i;
            }
        }
        if (!text.empty()) offen_ = text.back() != '\r' && text.back() != '\n';
        if (stueck_.size() >= kStueck) {
            vb::PutBytes(fn_, stueck_);
            stueck_.clear();
        }
    }
    // The end of the text: its last line, ended.
    void Schliessen() {
        if (offen_) stueck_ += "\r\n";
        vb::PutBytes(fn_, stueck_);
        stueck_.clear();
    }

private:
    int16_t fn_;
    std::string stueck_;
    bool nachCr_ = false; // the last byte was a CR: an LF that follows belongs to it
    bool offen_ = false;  // the last line has no line end yet
};
} // namespace

namespace {
// A file (not a folder) under the name.
bool Vorhanden(const std::string& name) {
    try {
        return vb::FileExists(name);
    } catch (...) {
        return false;
    }
}
} // namespace

std::string KopieName(const std::string& dateiPfad, const std::string& dateiName) {
    return dateiPfad + vb::CleanName(vb::Trim(dateiName)) + ".AUS";
}

std::string BerichtDerBerechnung() {
    try {
        if (!vb::FileExists(kBericht) || vb::FileLen(kBericht) < 1) return {};
        return std::filesystem::absolute(vb::Resolve(kBericht)).string();
    } catch (...) {
        return {};
    }
}

KopieErgebnis DruckDateiKopieren(std::string* grund, const Berichtsschluss* schluss) {
    KopieDatei = KopieName(zorm1::P.DateiPfad, zorm1::P.DateiName);
    const bool nachtrag = schluss && schluss->Fehlt();
    bool bericht = false;
    try {
        if (!vb::FileExists(kBericht) && !nachtrag) return KopieErgebnis::BerichtFehlt;
        bericht = vb::FileExists(kBericht) && vb::FileLen(kBericht) >= 1;
        if (!bericht && !nachtrag) return KopieErgebnis::BerichtLeer;
    } catch (...) {
        if (!nachtrag) return KopieErgebnis::BerichtFehlt;
    }
    try {
        vb::SaveReplacing(KopieDatei, [&](const std::string& temp) {
            vb::FileGuard ziel(temp, vb::OpenMode::Output);
            MitCrLf kopie(ziel.nr());
            // the report, up to where its missing end belongs
            std::uintmax_t rest = nachtrag ? schluss->laenge : UINTMAX_MAX;
            if (bericht)
                vb::ReadFilePieces(kBericht, kStueck, [&](std::string_view stueck) {
                    const std::size_t n =
                        static_cast<std::size_t>(std::min<std::uintmax_t>(stueck.size(), rest));
                    rest -= n;
                    if (n > 0) kopie.Schreiben(stueck.substr(0, n));
                });
            kopie.Schliessen();
            if (nachtrag)
                for (const std::string& zeile : schluss->zeilen)
                    vb::Print(ziel.nr(), zeile);
            ziel.Close();
        });
    } catch (const std::exception& e) {
        if (grund) *grund = zor::SchreibfehlerText(e);
        const auto* w = dynamic_cast<const vb::WriteError*>(&e);
        return w && w->diskFull() ? KopieErgebnis::DatentraegerVoll : KopieErgebnis::Schreibfehler;
    } catch (...) {
        return KopieErgebnis::Schreibfehler;
    }
    return KopieErgebnis::Ok;
}

std::string KopieMeldung(KopieErgebnis e, const std::string& grund) {
    switch (e) {
    case KopieErgebnis::Ok:
        return {};
    case KopieErgebnis::BerichtFehlt:
    case KopieErgebnis::BerichtLeer: {
        std::string text = std::string("Die Ausgabe-Datei LPTZW der Berechnung ") +
                           (e == KopieErgebnis::BerichtFehlt ? "fehlt." : "ist leer.") + "\r\nNach\r\n" +
                           KopieDatei + "\r\nwurde nichts kopiert.";
        if (Vorhanden(KopieDatei))
            text += "\r\nDie Datei dort ist der Bericht einer früheren Berechnung, nicht dieser.";
        return text;
    }
    case KopieErgebnis::Schreibfehler:
    case KopieErgebnis::DatentraegerVoll: {
        std::string text = "Die Ausgabe konnte nicht nach"
                           "\r\n" +
                           KopieDatei + "\r\nkopiert werden" + (grund.empty() ? "." : ":\r\n" + grund);
        // what stands under the copy's name now: only a file of an earlier run is one that "stays"
        if (Vorhanden(KopieDatei))
            text +=
                "\r\nDie bisherige Datei bleibt erhalten; sie enthält nicht den Bericht dieser Berechnung.";
        return text;
    }
    }
    return {};
}

} // namespace Anzeigen
