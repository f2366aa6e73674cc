#include "request/headless_run.h"

#include <cstddef>
#include <iostream>
#include <limits>
#include <string>

#include "frame/file_routines.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/project_list.h"
#include "frame/report_copy.h"
#include "frame/settings.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "request/calculation.h"
#include "request/project_preparation.h"
#include "request/run_driver.h"
#include "request/run_windows.h"
#include "request/working_folder.h"

using zorm1::P;

namespace zorrun {

int ProjektRechnen(const std::string& projektDatei) {
    const auto sperre = ArbeitsordnerSperren(); // held until the run returns
    if (!sperre) return kOrdnerBelegt;          // said
    if (!Starten()) return kLaufNichtFertig;    // no folder for the settings: said
    Anzeigen::Fensterplatz grafikFenster;       // read with the settings; no window opens here
    EinstellungenLaden(grafikFenster);
    NamenAusPfad(projektDatei);
    std::string ganz = P.GanzerName;
    if (!Anzeigen::DateiExistiert(ganz)) {
        if (vb::FileExists(ganz))
            zor::Melden(zorm1::LeereDateiMeldung(P.GanzerName));
        else
            zor::Melden("Datei existiert nicht ! \r\n\r\n" + P.GanzerName);
        return kDateiNichtLesbar;
    }
    // Nothing is written, not even the header texts of the read, for a project file the run would overwrite.
    if (const auto grund = zorm1::ProjektNameFehler(P.GanzerName)) {
        zor::Melden(zorm1::ProjektNameMeldung(P.GanzerName, *grund), vb::vbExclamation,
                    "Berechnung nicht möglich");
        return kLaufNichtFertig;
    }
    // The project file stays locked against another instance until its report copy is written.
    const zorm1::ProjektSperre projekt(P.GanzerName);
    if (projekt.belegt()) {
        zor::Melden(zorm1::ProjektBelegtMeldung(P.GanzerName), vb::vbExclamation, "Berechnung nicht möglich");
        return kLaufNichtFertig;
    }
    if (projekt.fehlt()) zor::Melden(zorm1::ProjektUngesperrtMeldung(P.GanzerName), vb::vbExclamation);
    if (!ProjektEinlesen()) return kDateiNichtLesbar;
    RechnungVorbereiten();

    // The calculation as the main window's request makes it, without a window and without saving: the
    // project file stays as it was read.
    Vorbereitung v = LaufPlanen(P);
    if (v.hindernis == Planhindernis::AuflagerGeaendert && Fenster().AnkerDialogLaden)
        Fenster().AnkerDialogLaden();
    if (v.hindernis == Planhindernis::KeinLastfall) KeinLastfallMelden(P.AnzLF);
    if (v.hindernis != Planhindernis::Keins) return kLaufNichtFertig;
    if (v.profilPasstNicht && !ProfilFrage(v)) return kLaufNichtFertig;
    DListe::Aktualisieren(P.GanzerName);
    // Its output lists every finding and every question the report leaves to the user, as the end of the
    // report does.
    Anzeigen::Berichtsschluss schluss;
    const Anfrageausgang ausgang = Berechnen(v.plan, {}, zor::AngeschlosseneMeldungen(), {}, nullptr, nullptr,
                                             std::numeric_limits<std::size_t>::max(), &schluss);
    // What the request and the report window do after the runs: the slip-circle input and the report's copy
    // beside the project; after an abandoned run the report alone, which ends with why.
    const bool abgebrochen = ausgang == Anfrageausgang::Abgebrochen;
    const bool gleitkreis = abgebrochen || GleitkreisEingabeNebenProjekt(P.GanzerName);
    std::string grund;
    const Anzeigen::KopieErgebnis kopie = Anzeigen::DruckDateiKopieren(&grund, &schluss);
    if (kopie != Anzeigen::KopieErgebnis::Ok)
        zor::Melden(Anzeigen::KopieMeldung(kopie, grund), vb::vbExclamation);
    if (abgebrochen) return kLaufNichtFertig;
    switch (MitKopien(ausgang, gleitkreis && !Anzeigen::NichtGeschrieben(kopie))) {
    case Anfrageausgang::Fertig:
        return kLaufFertig;
    case Anfrageausgang::KopieFehlt:
        return kKopieFehlt;
    default:
        return kLaufNichtFertig;
    }
}

int MeldungenAufStderr::Zeigen(std::string_view text, int knoepfe, std::string_view titel) {
    const int antwort = vb::DefaultButtonAnswer(knoepfe);
    // The boxes' texts end their lines with "\r\n": one line end on the terminal, not two.
    const std::string zeilen = vb::Replace(vb::Replace(text, "\r\n", "\n"), "\r", "\n");
    std::cerr << "[" << (titel.empty() ? "ZOR" : titel) << "] " << zeilen << " -> " << antwort << "\n";
    return antwort;
}

void MeldungenAufStderr::Signalton() {
    std::cerr << "[ZOR] (Signalton)\n";
}

} // namespace zorrun
