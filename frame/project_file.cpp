#include "frame/project_file.h"

// The statements of the file, their items and fields are listed once, in frame/project_file_table.h; the
// writer and the reader below walk that list.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "frame/file_routines.h"
#include "frame/messages.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file_table.h"
#include "frame/working_file_names.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"

using zorm1::P;
using zorm1::ProjectData;

namespace zorm1 {

namespace {

// ------------------------------------------------------------------------------------------------ writing

// A single as the file holds it: the short form of Str where it reads back to the same value, else the
// shortest decimal form that does (so every value survives a save and a re-read unchanged). A value that is
// not a number is written as 0, so that the file stays readable. Both forms ignore the C library's locale.
std::string ZahlText(float v) {
    if (!std::isfinite(v)) return "0";
    std::string s = vb::StrPlain(v);
    if (vb::ValSingle(s) == v) return s;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    s.assign(buf, ec == std::errc() ? end : buf);
    for (char& c : s)
        if (c == 'e') c = 'E';
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

// A text item in quotes. A double quote or a line break inside would break the file; they become an
// apostrophe and a blank.
std::string TextItem(const std::string& s) {
    std::string t = s;
    for (char& c : t) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return "\"" + t + "\"";
}

// One statement line, built item by item.
class Zeile {
public:
    Zeile& operator<<(float v) { return add(ZahlText(v)); }
    Zeile& operator<<(int16_t v) { return add(std::to_string(v)); }
    Zeile& operator<<(const std::string& s) { return add(TextItem(s)); }
    const std::string& text() const { return s_; }

private:
    Zeile& add(const std::string& item) {
        if (!first_) s_ += ',';
        first_ = false;
        s_ += item;
        return *this;
    }
    std::string s_;
    bool first_ = true;
};

// Writes the table's items, one line per statement: into the open file, or into a text (lines end in CR LF).
class Schreiber {
public:
    explicit Schreiber(int16_t fn) : fn_(fn) {}
    explicit Schreiber(std::string& text) : text_(&text) {}

    template <class F> void Satz(int, F&& items) {
        zeile_ = Zeile();
        items();
        if (text_)
            *text_ += zeile_.text() + "\r\n";
        else
            vb::Print(fn_, zeile_.text());
    }
    void Wert(int16_t& v) { zeile_ << v; }
    void Wert(float& v) { zeile_ << v; }
    void Wert(std::string& v) { zeile_ << v; }
    // The count written is the loop bound, so that the file never holds more entries than a reader takes.
    void Anzahl(int16_t& n, int max) { zeile_ << Bis(n, max); }
    template <class T> void Leer(T v) { zeile_ << v; }
    void Seite(int16_t& nr, std::string&) { zeile_ << nr; }
    bool Ende() { return false; }
    template <class F> void BeimSchreiben(F&& f) { f(); }
    template <class F> void NachDemLesen(F&&) {}
    // The header texts written are the current ones: those the project read put in or the user confirmed
    // since, never a file that may hold another project's (before any read, the texts of "zorH504.txt").
    Anzeigen::Heft504Texte& Kopftexte() { return Anzeigen::Heft504(); }

private:
    int16_t fn_ = 0;
    std::string* text_ = nullptr;
    Zeile zeile_;
};

// Reads the table's items; the file's line breaks separate items as its commas do.
class Leser {
public:
    explicit Leser(int16_t fn) : fn_(fn) {}

    template <class F> void Satz(int, F&& items) { items(); }
    void Wert(int16_t& v) { vb::InputItem(fn_, v); }
    void Wert(float& v) { vb::InputItem(fn_, v); }
    void Wert(std::string& v) { vb::InputItem(fn_, v); }
    // A count read from the file must fit the arrays it fills.
    void Anzahl(int16_t& n, int max) {
        vb::InputItem(fn_, n);
        if (n < 0 || n > max) throw vb::RuntimeError(9, "Index außerhalb des gültigen Bereichs");
    }
    template <class T> void Leer(T) {
        T verworfen{};
        vb::InputItem(fn_, verworfen);
    }
    void Seite(int16_t&, std::string& text) { vb::InputItem(fn_, text); }
    bool Ende() { return vb::Eof(fn_); }
    template <class F> void BeimSchreiben(F&&) {}
    template <class F> void NachDemLesen(F&& f) { f(); }
    Anzeigen::Heft504Texte& Kopftexte() {
        kopftexteGelesen_ = true; // statements 50..61 follow without a point where the file may end
        return Anzeigen::Heft504();
    }
    bool KopftexteGelesen() const { return kopftexteGelesen_; }

private:
    int16_t fn_;
    bool kopftexteGelesen_ = false;
};

// ------------------------------------------------------------------------------------------------ saving

// What a project file holds as far as this program knows: the file last read or saved, and the writer's text
// of the project data as they were then read or written (Vergleichstext).
struct Dateistand {
    std::string datei;
    std::string text;
};
std::optional<Dateistand>& LetzterStand() {
    static std::optional<Dateistand> stand;
    return stand;
}

std::string Vergleichstext(const ProjectData& p);

// Whether two names name one file: the same name, or two names (links, letter case) of one existing file.
bool GleicheDatei(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    const bool gleich = std::filesystem::equivalent(vb::Resolve(a), vb::Resolve(b), ec);
    return !ec && gleich;
}

void NichtGespeichert(const std::string& text) {
    zor::Melden(text, vb::vbOKOnly | vb::vbExclamation, "Speichern nicht möglich");
}

bool Schreiben(const std::string& dateiName, bool arbeitskopie, std::string* warum = nullptr) {
    // The file as the messages name it: a trailing "." is no part of a file's name ("WEXASAVE." is the file
    // "WEXASAVE").
    const std::string gezeigt = vb::CleanName(dateiName);
    std::optional<ProjektSperre> sperre;
    if (!arbeitskopie) {
        if (const auto grund = ProjektNameFehler(dateiName)) {
            NichtGespeichert(ProjektNameMeldung(dateiName, *grund));
            return false;
        }
        sperre.emplace(dateiName);
        if (sperre->belegt()) {
            NichtGespeichert(ProjektBelegtMeldung(dateiName));
            return false;
        }
    }
    try {
        const auto schreiben = arbeitskopie ? vb::ReplaceWorkingFile : vb::SaveReplacing;
        schreiben(dateiName, [](const std::string& temp) {
            vb::FileGuard d(temp, vb::OpenMode::Output);
            Schreiber schreiber(d.nr());
            Projektdatei(schreiber, P);
            d.Close();
        });
    } catch (const vb::SaveLeftToComplete& e) {
        const std::string grund = zor::SchreibfehlerText(e);
        NichtGespeichert(
            "Die Datei   " + gezeigt + "   konnte nicht vollständig gespeichert werden" +
            (grund.empty() ? " !" : ":\r\r" + grund) +
            "\r\rDie neue Eingabe steht vollständig in der Datei; sie wird beim nächsten Öffnen oder "
            "Speichern der Datei fertig geschrieben.");
        return false;
    } catch (const vb::ReadOnlyFile&) {
        NichtGespeichert("Die Datei   " + gezeigt +
                         "   ist schreibgeschützt und wird nicht überschrieben.\r\rBitte den Schreibschutz "
                         "aufheben oder die Eingabe unter einem anderen Namen speichern.");
        return false;
    } catch (const std::exception& e) {
        const std::string grund = zor::SchreibfehlerText(e);
        if (warum) *warum = grund;
        NichtGespeichert("Die Datei   " + gezeigt + "   konnte nicht gespeichert werden" +
                         (grund.empty() ? " !" : ":\r\r" + grund) +
                         "\r\rDie bisherige Datei bleibt unverändert.");
        return false;
    } catch (...) {
        zor::Melden("Die Datei   " + gezeigt +
                        "   konnte nicht gespeichert werden !\r\rDie bisherige Datei bleibt unverändert.",
                    vb::vbOKOnly | vb::vbExclamation, "Speichern nicht möglich");
        return false;
    }
    if (!arbeitskopie) LetzterStand() = Dateistand{dateiName, Vergleichstext(P)};
    return true;
}
} // namespace

namespace {

// The names the program writes in its working folder, with the reason that goes with each.
struct Arbeitsdatei {
    std::string name;  // a name or a pattern of names (working_file_names.h)
    bool beimEinlesen; // written when a project is read, before any run
};
const std::vector<Arbeitsdatei>& Arbeitsdateien() {
    static const std::vector<Arbeitsdatei> namen = [] {
        std::vector<Arbeitsdatei> n;
        for (const std::string& name : LaufdateiNamen())
            n.push_back({name, false});
        // The header texts, and their temporary files of a save cut short, which the next save removes.
        const std::string kopf = Anzeigen::kH504Datei;
        for (const std::string& name : {kopf, kopf + ".~tmp", kopf + ".~*.tmp"})
            n.push_back({name, true});
        n.push_back({vb::OrdnerSperre::kSperrDatei, false});
        return n;
    }();
    return namen;
}

std::string OhnePunkt(std::string name) {
    while (!name.empty() && name.back() == '.')
        name.pop_back();
    return name;
}

std::string Grund(const Arbeitsdatei& a, const std::string& ordner) {
    return (a.beimEinlesen ? "Das Einlesen jeder Projektdatei schreibt im Arbeitsordner "
                           : "Jeder Rechenlauf schreibt im Arbeitsordner ") +
           ordner + " die Datei \"" + OhnePunkt(a.name) + "\"; sie würde die Projektdatei überschreiben.";
}

// Why the project file would be overwritten by a file the program writes in the working folder (the current
// folder): by its name, or as another name of the same file (a hard or symbolic link). With nurBeimEinlesen
// only the files a read writes count.
std::optional<std::string> ArbeitsdateiFehler(const std::string& dateiName, bool nurBeimEinlesen) {
    namespace fs = std::filesystem;
    std::string ganz = vb::Trim(dateiName);
    const std::string name = vb::CleanName(Anzeigen::NurDateiName(ganz));
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path hier = fs::current_path(ec);
    if (ec) return std::nullopt;
    const auto gilt = [&](const Arbeitsdatei& a) { return !nurBeimEinlesen || a.beimEinlesen; };
    std::string pfad = ganz;
    const std::string ordner = Anzeigen::NurPfad(pfad);
    if (fs::equivalent(ordner.empty() ? fs::path(".") : vb::Resolve(ordner), hier, ec) && !ec) {
        for (const Arbeitsdatei& a : Arbeitsdateien())
            if (gilt(a) && vb::MatchPattern(a.name, name)) return Grund(a, hier.string());
    }
    struct stat projekt {};
    if (::stat(vb::Resolve(ganz).c_str(), &projekt) != 0) return std::nullopt;
    for (fs::directory_iterator it(hier, ec), ende; !ec && it != ende; it.increment(ec)) {
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0 || st.st_dev != projekt.st_dev ||
            st.st_ino != projekt.st_ino)
            continue;
        const std::string eintrag = it->path().filename().string();
        for (const Arbeitsdatei& a : Arbeitsdateien())
            if (gilt(a) && vb::MatchPattern(a.name, eintrag))
                return "Die Projektdatei ist im Arbeitsordner " + hier.string() + " auch unter dem Namen \"" +
                       eintrag + "\" zu erreichen (eine Verknüpfung). " + Grund(a, hier.string());
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ProjektNameFehler(const std::string& dateiName) {
    std::string ganz = vb::Trim(dateiName);
    std::string name = vb::CleanName(Anzeigen::NurDateiName(ganz));
    if (name.empty()) return std::nullopt;
    // The report copy of another project beside it: "<project>.AUS".
    constexpr std::string_view aus = ".AUS";
    if (name.size() > aus.size() && vb::SameName(name.substr(name.size() - aus.size()), aus)) {
        const std::string projekt = name.substr(0, name.size() - aus.size());
        return "Der Bericht jedes Rechenlaufs wird als \"<Projekt>.AUS\" neben die Projektdatei kopiert: Die "
               "Berechnung des Projekts \"" +
               projekt + "\" würde diese Datei überschreiben.";
    }
    // The files a save or a lock puts for a while beside what it saves or locks (the project file, its report
    // copy, the slip circle's input), under this name or the name of the file a link leads to.
    std::string ziel = name;
    try {
        ziel = vb::ResolveLinks(ganz).filename().string();
    } catch (...) {
    }
    for (const std::string& n : {name, ziel})
        if (vb::SaveCompanionName(n))
            return "Unter einem Namen wie \"" + n +
                   "\" legt das Programm neben jeder Datei, die es speichert oder sperrt (der Projektdatei, "
                   "ihrem Bericht "
                   "\".AUS\", der Eingabe des Gleitkreises \".gl1\" und \".gl2\"), vorübergehend eine Datei "
                   "an "
                   "und löscht sie wieder; die Projektdatei würde dabei überschrieben oder gelöscht.";
    // The working folder's files.
    return ArbeitsdateiFehler(dateiName, false);
}

std::string ProjektNameMeldung(const std::string& dateiName, const std::string& grund) {
    return "Die Datei   " + dateiName + "   kann nicht als Projektdatei dienen:\r\r" + grund +
           "\r\rBitte einen anderen Namen wählen.";
}

std::string ProjektUngesperrtMeldung(const std::string& dateiName) {
    return "Die Datei   " + dateiName +
           "   läßt sich nicht gegen die gleichzeitige Bearbeitung durch ein anderes Programm (einen ZOR mit "
           "einem anderen Arbeitsordner) sperren.\r\rDie Berechnung läuft ohne Sperre: Bitte die Datei "
           "währenddessen in keinem anderen Programm bearbeiten.";
}

std::string LeereDateiMeldung(const std::string& dateiName) {
    return "Die Datei   " + dateiName + "   ist leer !";
}

std::string ProjektBelegtMeldung(const std::string& dateiName) {
    return "Die Datei   " + dateiName +
           "   wird gerade von einem anderen Programm bearbeitet\r(einem ZOR mit einem anderen "
           "Arbeitsordner).\r\rBitte warten, bis es fertig ist, oder die Eingabe unter einem anderen Namen "
           "speichern.";
}

std::string EingabeText(const ProjectData& p) {
    ProjectData kopie = p; // what the writer makes of the data first stays in the copy
    std::string text;
    Schreiber schreiber(text);
    Projektdatei(schreiber, kopie);
    return text;
}

namespace {

// The writer's text without the name the file holds of itself: the program takes that from the place the file
// is read from or saved to (a project copied elsewhere holds the name of its first place until it is saved),
// and the name itself is compared as a file.
std::string Vergleichstext(const ProjectData& p) {
    ProjectData ohneNamen = p;
    ohneNamen.GanzerNameOhneExt.clear();
    return EingabeText(ohneNamen);
}

} // namespace

bool EingabeGeaendert(const ProjectData& p, const std::string& dateiName) {
    const std::optional<Dateistand>& stand = LetzterStand();
    return !stand || !GleicheDatei(stand->datei, dateiName) || Vergleichstext(p) != stand->text;
}

bool EingabeSchreiben(const std::string& dateiName) {
    return Schreiben(dateiName, false);
}

bool ArbeitskopieSchreiben(const std::string& dateiName, std::string* grund) {
    return Schreiben(dateiName, true, grund);
}

bool EingabeLesen(const std::string& dateiName) {
    // The read writes the project's header texts into the working folder: never over the file it reads.
    if (const auto grund = ArbeitsdateiFehler(dateiName, true)) {
        zor::Melden(ProjektNameMeldung(dateiName, *grund), vb::vbOKOnly | vb::vbExclamation,
                    "Einlesen nicht möglich");
        return false;
    }
    // A save of the file (a hard-linked one, written in place) that a killed program cut short is completed
    // first, by the lock of the file, unless another program holds it.
    vb::CompleteCutSaveLocked(dateiName);
    // Everything the reader may change, so that a failed read leaves no mixture of two projects.
    const ProjectData vorher = P;
    const Anzeigen::Heft504Daten h504Vorher = Anzeigen::H504;

    bool ok = false;
    bool h504Gelesen = false;
    try {
        vb::FileGuard d(dateiName, vb::OpenMode::Input);
        Leser leser(d.nr());
        Projektdatei(leser, P);
        d.Close();
        h504Gelesen = leser.KopftexteGelesen();
        ok = true;
    } catch (...) {
        ok = false;
    }

    if (ok) {
        P.DatenGelesen = -1;
        LetzterStand() = Dateistand{dateiName, Vergleichstext(P)};
        // The project's header texts become the current ones, in memory whatever happens to their file.
        std::string fehler;
        if (h504Gelesen && !Anzeigen::H504DateiSchreiben(&fehler))
            zor::Melden("Die Kopf- und Fußzeilen (Heft 504) des Projekts konnten nicht in die Datei \"" +
                            std::string(Anzeigen::kH504Datei) + "\" geschrieben werden:\r\r" + fehler +
                            "\r\rSie gelten für dieses Projekt, bis das Programm endet; die Datei behält die "
                            "bisherigen Texte.",
                        vb::vbOKOnly | vb::vbExclamation);
        return true;
    }

    P = vorher;
    Anzeigen::H504 = h504Vorher;
    zor::Signalton();
    bool leer = false;
    try {
        leer = vb::FileExists(dateiName) && vb::FileLen(dateiName) == 0;
    } catch (const std::exception&) {
    }
    zor::Melden(leer ? LeereDateiMeldung(dateiName) + "\r\r"
                     : "Die Datei   " + dateiName + "   ist keine Eingabe-Datei für  Z O R  !\r\r",
                vb::vbOKOnly, "Falsche Datei");
    return false;
}

} // namespace zorm1
