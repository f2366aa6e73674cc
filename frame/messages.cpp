/*
 * Turns messages and beeps into calls on one connected sink, and falls back to an internal
 * recorder while none is connected. The recorder answers each message with the next queued answer,
 * or with the default button once the queue is empty, and keeps every entry for later reading. The
 * recorder's state and the sink pointer are shared by all calls. Failed file writes become German
 * text naming the file, its folder and the cause.
 */
#include "frame/messages.h"

#include <cerrno>
#include <deque>
#include <filesystem>

namespace zor {

namespace {

struct Protokoll {
    std::vector<GemeldeteMeldung> eintraege;
    std::deque<int> antworten;
    int signaltoene = 0;
};

// A function-local static, so it is constructed on first use.
Protokoll& protokoll() {
    static Protokoll p;
    return p;
}

class Aufzeichnung : public Meldungen {
public:
    int Zeigen(std::string_view text, int knoepfe, std::string_view titel) override {
        auto& p = protokoll();
        int antwort = vb::DefaultButtonAnswer(knoepfe);
        // Queued answers are used first-in first-out, one per message.
        if (!p.antworten.empty()) {
            antwort = p.antworten.front();
            p.antworten.pop_front();
        }
        p.eintraege.push_back({std::string(text), knoepfe, std::string(titel), antwort});
        return antwort;
    }
    void Signalton() override { ++protokoll().signaltoene; }
};

Aufzeichnung aufzeichnung;
Meldungen* senke = &aufzeichnung;

} // namespace

Meldungen* MeldungenAnschliessen(Meldungen* neu) {
    // Returns nullptr while the recorder was connected, so callers never get the internal
    // recorder; passing that nullptr back reconnects the recorder.
    Meldungen* alt = senke == &aufzeichnung ? nullptr : senke;
    senke = neu ? neu : &aufzeichnung;
    return alt;
}

Meldungen& AngeschlosseneMeldungen() {
    return *senke;
}

int Melden(std::string_view text, int knoepfe, std::string_view titel) {
    return senke->Zeigen(text, knoepfe, titel);
}

void Signalton() {
    senke->Signalton();
}

namespace meldeprotokoll {

const std::vector<GemeldeteMeldung>& Eintraege() {
    return protokoll().eintraege;
}
int Signaltoene() {
    return protokoll().signaltoene;
}
void AntwortVormerken(int antwort) {
    protokoll().antworten.push_back(antwort);
}
void Zuruecksetzen() {
    // Assigning a fresh struct clears entries, queued answers and the beep count together.
    protokoll() = Protokoll{};
}

} // namespace meldeprotokoll

std::string SchreibfehlerText(const vb::FileError& e) {
    std::error_code ec;
    const std::filesystem::path absolut = std::filesystem::absolute(e.path(), ec);
    // If absolute() fails, the path as given is used; when it has no parent, the folder shows as
    // ".".
    const std::filesystem::path p = ec ? std::filesystem::path(e.path()) : absolut;
    const std::string datei = "\"" + p.filename().string() + "\"";
    // The folder is padded with three spaces on each side, so the fragments around it need no
    // spaces of their own.
    const std::string ordner =
        "   " + (p.has_parent_path() ? p.parent_path().string() : std::string(".")) + "   ";
    // A read-only file is reported before the system error is looked at.
    if (dynamic_cast<const vb::ReadOnlyFile*>(&e))
        return "Die Datei " + datei + " im Ordner" + ordner + "ist schreibgeschützt.";
    switch (e.systemError()) {
    case ENOSPC:
    case EDQUOT:
        return "Der Datenträger ist voll: Im Ordner" + ordner + "ist kein Platz für die Datei " + datei + ".";
    case EIO:
        return "Die Datei " + datei + " im Ordner" + ordner +
               "konnte nicht geschrieben werden (Fehler des Datenträgers).";
    case EISDIR:
        return "Im Ordner" + ordner + "gibt es unter dem Namen " + datei + " einen Ordner, keine Datei.";
    case ENOENT:
    case ENOTDIR:
        return "Den Ordner" + ordner + "gibt es nicht.";
    case EACCES:
    case EPERM:
        return "Der Ordner" + ordner + "ist schreibgeschützt: Die Datei " + datei +
               " kann dort nicht angelegt werden.";
    case EROFS:
        return "Der Datenträger des Ordners" + ordner + "ist schreibgeschützt.";
    case ENAMETOOLONG:
        return "Der Name der Datei " + datei + " im Ordner" + ordner + "ist zu lang.";
    case ELOOP:
        return "Die Verknüpfung " + datei + " im Ordner" + ordner + "führt im Kreis.";
    case EBUSY:
        return "Die Datei " + datei + " im Ordner" + ordner + "ist von einem anderen Programm gesperrt.";
    default:
        return "Die Datei " + datei + " im Ordner" + ordner + "konnte nicht geschrieben werden (Fehler Nr. " +
               std::to_string(e.systemError() != 0 ? e.systemError() : e.number()) + ").";
    }
}

std::string SchreibfehlerText(const std::exception& e) {
    const auto* datei = dynamic_cast<const vb::FileError*>(&e);
    return datei ? SchreibfehlerText(*datei) : std::string();
}

} // namespace zor
