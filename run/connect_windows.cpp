#include "run/connect_windows.h"

#include <memory>

#include "platform/forms/forms.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "report/frmAnzeigen.h"
#include "request/run_windows.h"
#include "run/progress_window.h"
#include "run/slip_circle_progress.h"
#include "windows/unload_dialogs.h"

namespace zorrun {

namespace {
Meldungsfenster meldungen;
// the progress window of the slip circle and of the runs: one lock for both
Fortschrittsfenster fortschritt;
GleitkreisFenster gleitkreis{fortschritt};
// a calculation that takes longer than this shows its progress
LaufFenster lauf{fortschritt, std::chrono::seconds(2)};

// The main window's control, when the main window is loaded and has it.
template <class C> C* Hauptfenster(const char* name, int16_t index = -1) {
    vb::Form* f = vb::LoadedForm("frmAuswahl");
    return f ? dynamic_cast<C*>(f->find(name, index)) : nullptr;
}

// The main window keeps a piece in view beside the windows opened over it (frmAuswahl::ErreichbarHalten).
void HauptfensterErreichbar() {
    if (vb::HasCall("frmAuswahl.ErreichbarHalten")) vb::CallByName<void()>("frmAuswahl.ErreichbarHalten");
}

// A window of the program loaded by its name; nothing when it is not part of the program yet.
void Laden(const char* name) {
    if (vb::IsRegistered(name)) vb::FormByName(name);
}

Fensteraufrufe Standard() {
    Fensteraufrufe f;
    f.Schaltflaeche = [](const std::string& name, bool frei) {
        if (auto* b = Hauptfenster<vb::CommandButton>(name.c_str())) b->setEnabled(frei);
    };
    f.Sanduhr = [](bool sanduhr) {
        if (vb::Form* h = vb::LoadedForm("frmAuswahl"))
            h->setMousePointer(sanduhr ? vb::vbHourglass : vb::vbDefault);
    };
    f.LastfallFokus = [] {
        auto* o = Hauptfenster<vb::OptionButton>("optAuswahl", 4);
        if (o && o->canTakeFocusNow()) o->SetFocus();
    };
    f.EndeFokus = [] {
        auto* b = Hauptfenster<vb::CommandButton>("cmdEnd");
        if (b && b->canTakeFocusNow()) b->SetFocus();
    };
    f.AnkerDialogEntladen = [] { vb::UnloadByName("frmAnker1"); };
    f.AnkerDialogLaden = [] { Laden("frmAnker1"); };
    f.ProfilListeLaden = [] { Laden("frmProfile"); };
    f.MaskenEntladen = zorm1::MaskenEntladen;
    f.ErgebnisFensterEntladen = [] { return vb::Unload<frmAnzeigen>() && vb::UnloadByName("frmZorG1"); };
    f.BerichtFensterZeigen = [](const Anzeigen::Berichtsschluss& schluss) {
        auto& bericht = vb::Load(std::make_unique<frmAnzeigen>(schluss));
        bericht.Show();
        HauptfensterErreichbar(); // the report window opened over the main window
        return bericht.KopieGeschrieben();
    };
    // the graphics window gets what the run did not verify before its loading runs the sequence
    f.GrafikFensterLaden = [](const zor::Befunde& befunde) {
        if (vb::HasCall("frmZorG1.Laden"))
            vb::CallByName<void(const zor::Befunde&)>("frmZorG1.Laden", befunde);
    };
    f.Nachgeben = [] { vb::DoEvents(); };
    f.Fortschritt = [](const Laufstand& s) { return lauf.Melden(s); };
    f.GrafikFolgeBeenden = [] {
        if (!vb::LoadedForm("frmZorG1") || !vb::HasCall("frmZorG1.FolgeBeenden")) return false;
        vb::CallByName<void()>("frmZorG1.FolgeBeenden");
        return true;
    };
    return f;
}

} // namespace

void FensterStandard() {
    Fenster() = Standard();
}

int Meldungsfenster::Zeigen(std::string_view text, int knoepfe, std::string_view titel) {
    return vb::MsgBox(text, knoepfe, titel);
}

void Meldungsfenster::Signalton() {
    vb::Beep();
}

void FensterAnschliessen() {
    zor::MeldungenAnschliessen(&meldungen);
    Zormg::FortschrittAnschliessen(&gleitkreis);
    FensterStandard();
}

void FensterTrennen() {
    zor::MeldungenAnschliessen(nullptr);
    Zormg::FortschrittAnschliessen(nullptr);
}

} // namespace zorrun
