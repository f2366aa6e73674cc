#include "request/run_driver.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "frame/input_ranges.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/project_list.h"
#include "frame/settings.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "request/run_windows.h"

using zorm1::P;

namespace zorrun {

namespace {

bool laeuft = false;
bool rechnet = false;

// Marks the request as running for its whole duration (and as calculating until its results are shown).
struct LaufMarke {
    LaufMarke() { laeuft = rechnet = true; }
    ~LaufMarke() { laeuft = rechnet = false; }
};

const char* const kSchaltflaechen[] = {"cmdEnd", "cmdNeustart", "cmdNeustart2", "cmdStart", "cmdOK"};

template <class F, class... A> void AufrufLauf(const F& slot, A&&... a) {
    if (slot) slot(std::forward<A>(a)...);
}

void Schaltflaeche(const std::string& name, bool frei) {
    AufrufLauf(Fenster().Schaltflaeche, name, frei);
}

// Normal pointer and every button of the main window enabled again.
void Freigeben() {
    AufrufLauf(Fenster().Sanduhr, false);
    for (const char* n : kSchaltflaechen)
        Schaltflaeche(n, true);
}

// Copies a run file beside the project file through a temporary file and a rename. A missing source is
// skipped when `fehltStill`; a failure is told (with the file of an earlier run that stays, where there is
// one), the old file stays and the result is false.
bool NebenProjektKopieren(const std::string& quelle, const std::string& ziel, bool fehltStill) {
    std::string grund;
    try {
        if (vb::FileExists(quelle))
            vb::SaveReplacing(ziel, [&quelle](const std::string& temp) { vb::FileCopy(quelle, temp); });
        else if (fehltStill)
            return true;
        else
            grund = "Die Berechnung hat sie nicht geschrieben.";
    } catch (const std::exception& e) {
        grund = zor::SchreibfehlerText(e);
        if (grund.empty()) grund = e.what();
    }
    if (grund.empty()) return true;
    // Only a file of an earlier run under the name "stays" (not a folder there, not a file that is none).
    bool bisherige = false;
    try {
        bisherige = vb::FileExists(ziel);
    } catch (...) {
    }
    zor::Melden("Die Datei \"" + quelle + "\" konnte nicht nach\r\n" + ziel + "\r\nkopiert werden:\r\n" +
                    grund + (bisherige ? "\r\nDie bisherige Datei bleibt unverändert." : ""),
                vb::vbExclamation);
    return false;
}

// The lock of the project file for a request: false, with the message, while another instance holds it;
// where the system gives no lock, the user is told that the calculation goes on without one.
bool ProjektGesperrt(const zorm1::ProjektSperre& sperre, const std::string& dateiName) {
    if (sperre.belegt()) {
        zor::Melden(zorm1::ProjektBelegtMeldung(dateiName), vb::vbExclamation, "Berechnung nicht möglich");
        return false;
    }
    if (sperre.fehlt()) zor::Melden(zorm1::ProjektUngesperrtMeldung(dateiName), vb::vbExclamation);
    return true;
}

std::string ZahlLauf(int v) {
    return std::to_string(v);
}

} // namespace

bool AnfrageLaeuft() {
    return laeuft;
}

bool AnfrageRechnet() {
    return rechnet;
}

namespace {

// A request made while the pictures of the last one wait for the user; it runs once that request has
// returned, never nested inside the wait.
bool nachholen = false;

Anfrageausgang Anfrage() {
    LaufMarke marke;
    auto& F = Fenster();
    // Nothing is written for a project whose file is one of those the run writes, nor while another instance
    // saves or calculates the same project file: it keeps it locked until its request has ended.
    if (const auto grund = zorm1::ProjektNameFehler(P.GanzerName)) {
        zor::Melden(zorm1::ProjektNameMeldung(P.GanzerName, *grund), vb::vbExclamation,
                    "Berechnung nicht möglich");
        return Anfrageausgang::KeinLauf;
    }
    const zorm1::ProjektSperre sperre(P.GanzerName);
    if (!ProjektGesperrt(sperre, P.GanzerName)) return Anfrageausgang::KeinLauf;
    bool gesperrt = false;
    Vorbereitung v;
    zorm1::ProjectData gesichert;
    try {
        // 1.-5. The anchor page takes over what it shows; loads off support levels, empty layers, support levels
        // rebuilt from the stages; changed ones need the anchor page first.
        AufrufLauf(F.AnkerDialogEntladen);
        v = LaufPlanen(P);
        if (v.hindernis == Planhindernis::LastAufAuflager) return Anfrageausgang::KeinLauf;
        P = v.projekt;
        if (v.hindernis == Planhindernis::AuflagerGeaendert) {
            // Said before the page opens, so that the user knows why no run started.
            zor::Melden(
                "Die Anker- bzw. Steifenlagen der Aushubzustände haben sich geändert.\r\nBitte auf der "
                "folgenden Seite \"Ankerlängen\" die Anker und Steifen prüfen und mit OK bestätigen; "
                "danach die Berechnung erneut starten.",
                vb::vbInformation);
            AufrufLauf(F.AnkerDialogLaden);
            return Anfrageausgang::KeinLauf;
        }

        // 6.-8. Bored piles as soldier piles (in the plan); the pages unloaded, the main window locked.
        AufrufLauf(F.MaskenEntladen);
        for (const char* n : kSchaltflaechen)
            Schaltflaeche(n, false);
        AufrufLauf(F.Sanduhr, true);
        gesperrt = true;

        // 9. A steel profile that does not fit the wall kind.
        if (v.profilPasstNicht) {
            if (!ProfilFrage(v)) {
                AufrufLauf(F.Sanduhr, false); // the profile list enables "Berechnung starten" itself
                return Anfrageausgang::KeinLauf;
            }
            P.BemessungEin = 0;
        }

        // 10.-11.
        if (F.ErgebnisFensterEntladen && !F.ErgebnisFensterEntladen()) {
            // The report window is printing: the run would replace the report it prints.
            zor::Melden(
                "Der Bericht wird gerade gedruckt.\r\nBitte die Berechnung nach dem Druck erneut starten.",
                vb::vbExclamation);
            Freigeben();
            return Anfrageausgang::KeinLauf;
        }
        if (v.hindernis == Planhindernis::KeinLastfall) {
            AufrufLauf(F.Sanduhr, false);
            Schaltflaeche("cmdOK", true);
            Schaltflaeche("cmdStart", true);
            AufrufLauf(F.LastfallFokus);
            KeinLastfallMelden(P.AnzLF);
            return Anfrageausgang::KeinLauf;
        }
        // The plan of the project as the pages left it when they were unloaded.
        v = LaufPlanen(P);
        if (v.hindernis != Planhindernis::Keins) {
            Freigeben();
            return Anfrageausgang::KeinLauf;
        }

        // 12. The working copy of the runs' project (its wall loads moved off the support levels); the
        // project, with the user's wall loads, as the project file, with the settings.
        vb::CloseAll();
        bool kopieGeschrieben = false;
        {
            // The user's wall loads come back however the writing ends.
            struct Lasten {
                decltype(P.LuftLastZ) benutzer = P.LuftLastZ;
                ~Lasten() { P.LuftLastZ = benutzer; }
            } lasten;
            P.LuftLastZ = v.plan.laeufe.front().projekt.LuftLastZ;
            kopieGeschrieben = zorm1::ArbeitskopieSchreiben("WEXASAVE");
        }
        if (!kopieGeschrieben) {
            Freigeben();
            return Anfrageausgang::KeinLauf;
        }
        vb::CloseAll();
        if (!zorm1::EingabeSchreiben(P.GanzerName)) {
            Freigeben();
            return Anfrageausgang::KeinLauf;
        }
        vb::CloseAll();
        // a failure is told; the settings are not needed by the run
        Anzeigen::PfadDateiSchreiben(Anzeigen::GrafikFensterplatz);
        gesichert = P;
    } catch (const vb::ScriptExhausted&) {
        throw;
    } catch (const std::exception& e) {
        vb::CloseAllQuietly();
        const std::string voll = zor::SchreibfehlerText(e);
        zor::Melden("Die Berechnung kann nicht beginnen:\r\n\r\n" +
                        (voll.empty() ? std::string(e.what()) : voll),
                    voll.empty() ? vb::vbCritical : vb::vbExclamation);
        if (gesperrt) Freigeben();
        return Anfrageausgang::KeinLauf;
    }

    // 13. List of project files.
    DListe::Aktualisieren(P.GanzerName);

    // 14.-17. The runs; the project as saved in step 12 comes back after the last.
    zor::Befunde befunde;
    Anzeigen::Berichtsschluss schluss;
    const Anfrageausgang ausgang = Berechnen(
        v.plan, {}, zor::AngeschlosseneMeldungen(), [&F] { AufrufLauf(F.Nachgeben); }, &befunde, nullptr,
        kBoxBefunde, &schluss, F.Fortschritt);
    P = gesichert;
    const bool abgebrochen = ausgang == Anfrageausgang::Abgebrochen;
    // The project as saved counts as read (the pages no longer offer the defaults of a new project), and the
    // page numbering of the new results starts at the start page.
    P.DatenGelesen = -1;
    P.SeitenNr = P.StartSeite;

    // 18. The slip-circle input beside the project file. The project file keeps what step 12 saved: the
    // working copy stage a wrote holds the run's own factors (the passive resistance's partial factor as
    // Etap, the anchor lengths set for the run), which are no input of the user's and would come back as
    // such with the next read (Etap as the global safety after a change of the safety concept).
    // An abandoned run wrote none.
    const bool gleitkreis = abgebrochen || GleitkreisEingabeNebenProjekt(P.GanzerName);

    // 19.-20. The report window also after an abandoned run: its report, and the copy beside the project
    // file, end with why.
    Freigeben();
    rechnet = false;
    AufrufLauf(F.EndeFokus);
    const bool bericht = !F.BerichtFensterZeigen || F.BerichtFensterZeigen(schluss);
    // A run that ended at a stage not verified has pictures of the stages before it only; the report says why.
    if (ausgang != Anfrageausgang::NichtNachgewiesen && !abgebrochen) AufrufLauf(F.GrafikFensterLaden, befunde);
    return MitKopien(ausgang, gleitkreis && bericht);
}

} // namespace

bool ProfilFrage(Vorbereitung& v) {
    const std::string zeile = v.projekt.Wandart == 1 ? "nicht zum Wandtyp (Trägerbohlwand)."
                                                     : "nicht zum Wandtyp (Spundwand).";
    const int antwort = zor::Melden("Das bisher ausgewählte Profil paßt\r\n" + zeile +
                                        "\r\n\rWollen Sie ein neues Profil einlesen ?\r\n",
                                    vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation);
    if (antwort == vb::vbYes) {
        AufrufLauf(Fenster().ProfilListeLaden);
        return false;
    }
    OhneBemessung(v);
    return true;
}

void KeinLastfallMelden(int16_t anzLF) {
    zor::Signalton();
    zor::Melden(zorm1::BerechnungNichtMoeglich("Projektdatei: Anzahl der Lastfälle = " + ZahlLauf(anzLF) +
                                               "; zulässig 1 bis " + ZahlLauf(zorm1::MaxLastfaelle) + "."),
                vb::vbExclamation);
}

bool GleitkreisEingabeNebenProjekt(const std::string& name) {
    const bool gl1 = NebenProjektKopieren("WEXASAVE.gl1", name + ".gl1", true);
    const bool gl2 = NebenProjektKopieren("WEXASAVE.gl2", name + ".gl2", true);
    return gl1 && gl2;
}

Anfrageausgang MitKopien(Anfrageausgang ausgang, bool kopiert) {
    return ausgang == Anfrageausgang::Fertig && !kopiert ? Anfrageausgang::KopieFehlt : ausgang;
}

Anfrageausgang cmdStart_Click() {
    if (laeuft) {
        // While a run calculates the request is refused; while its pictures wait, the sequence ends and the
        // request follows once the running one has returned.
        auto& F = Fenster();
        if (F.GrafikFolgeBeenden && F.GrafikFolgeBeenden()) nachholen = true;
        return Anfrageausgang::KeinLauf;
    }
    nachholen = false;
    Anfrageausgang ausgang = Anfrage();
    while (std::exchange(nachholen, false))
        ausgang = Anfrage();
    return ausgang;
}

} // namespace zorrun
