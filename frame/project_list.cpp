/*
 * Keeps a list of project file names in a file under P.WurzelOrdner. Each change reads the whole
 * list, builds the new one in memory and writes it whole, through a temporary file that replaces
 * the old one. A list that cannot be saved is told to the user.
 */
#include "frame/project_list.h"

#include "frame/file_routines.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"

using zorm1::P;

namespace DListe {

std::string ListenName() {
    return P.WurzelOrdner + kListenDatei;
}

std::vector<std::string> Lesen() {
    std::vector<std::string> v;
    std::string name = ListenName();
    // A missing list reads as empty, so the first save starts it.
    if (!Anzeigen::DateiExistiert(name)) return v;
    const int16_t fn = vb::FreeFile();
    try {
        vb::Open(name, vb::OpenMode::Input, fn);
        while (!vb::Eof(fn)) {
            std::string eintrag;
            vb::Input(fn, eintrag);
            v.push_back(eintrag);
        }
    } catch (const vb::RuntimeError&) {
        // A damaged end of the list: the entries read so far count.
    }
    // Reached after a clean end and after a caught error alike, so the file is closed either way.
    vb::Close(fn);
    return v;
}

bool Schreiben(const std::vector<std::string>& eintraege) {
    try {
        vb::SaveReplacingWhenChanged(ListenName(), [&eintraege](const std::string& temp) {
            const int16_t fn = vb::FreeFile();
            vb::Open(temp, vb::OpenMode::Output, fn);
            try {
                for (const auto& e : eintraege)
                    vb::Write(fn, e);
            } catch (...) {
                vb::Close(fn);
                throw;
            }
            vb::Close(fn);
        });
        return true;
    } catch (const vb::RuntimeError& e) {
        const std::string voll = zor::SchreibfehlerText(e);
        zor::Melden("Die Liste der Eingabedateien konnte nicht gespeichert werden:\r\n" + ListenName() +
                    (voll.empty() ? voll : "\r\n\r\n" + voll));
        return false;
    }
}

void Bereinigen() {
    std::vector<std::string> bleiben;
    // (a file that another program is saving in place right now stays, whatever it holds this moment)
    for (std::string e : Lesen())
        if (Anzeigen::DateiExistiert(e) || vb::CutSaveRecorded(e)) bleiben.push_back(e); // e is trimmed
    Schreiben(bleiben);
}

bool Aktualisieren(const std::string& ganzerName) {
    // The name goes first and its earlier entry drops out by exact comparison: [B, A, C] with A
    // gives [A, B, C].
    std::vector<std::string> neu{ganzerName};
    for (const auto& e : Lesen())
        if (e != ganzerName) neu.push_back(e);
    return Schreiben(neu);
}

} // namespace DListe
