/*
 * Runs the three windows that edit and show the header and footer texts, all working on the shared
 * Anzeigen::H504. The dialog frmHeft504 writes each edit into H504.Dialog, the strip frmHeft504B
 * shows its own copy in H504.Leiste, and the list frmHeft504Liste puts a stored set into both. The
 * dialog saves both sets when it loads and puts them back when it closes without OK, so edits and
 * list picks are undone alike. OK keeps them only after the file was written. After a list pick,
 * OffeneFensterZeigen refreshes whichever of the two windows is open. The strip reads the dialog's
 * texts again once its modal dialog returns.
 */
#include "report/frmHeft504.h"

#include <string>

#include "frame/page_header_texts.h"
#include "platform/forms/msgbox.h"
#include "report/page_header_list.h"
#include "windows/window_routines.h"

namespace {

// Shows a set of texts in the fields without writing them back.
void Zeigen(const std::array<vb::TextBox*, 8>& felder, const Anzeigen::Heft504Texte& t) {
    // Field i shows entry i of the set, so the fields must stand in the set's order, as felder_
    // does.
    for (int i = 0; i < Anzeigen::Heft504Texte::Anzahl; ++i)
        felder[static_cast<std::size_t>(i)]->setText(t[i]);
}

// After a set was put into the dialog's and the strip's texts: the windows that are open show it.
void OffeneFensterZeigen() {
    // Each window is checked for being loaded, so a pick from the list updates only the windows
    // that are open and loads none.
    if (auto* d = vb::loadedInstance<frmHeft504>()) d->FelderZeigen();
    if (auto* s = vb::loadedInstance<frmHeft504B>()) s->FelderZeigen();
}

} // namespace

// ---------------------------------------------------------------------------------------- frmHeft504

frmHeft504::frmHeft504() : vb::Form("frmHeft504") {
    // Same order as the strip's felder_ and the set's entries; the Change handlers below rely on
    // index i being entry i. txtProgramm is laid out but not in this array, so it is neither
    // filled from nor written to the set.
    felder_ = {&txtVerfasser, &txtVerfasser2, &txtBauwerk, &txtDatum,
               &txtBauteil,   &txtBlock,      &txtVorgang, &txtAsbNr};
    setCaption("Eingaben für Heft 504 - Kopf- und Fußzeilen ändern :");
    setClientSize(9600, 6600);
    frmDinA4.Move(120, 120, 9360, 5160);
    frmKopfZeilen.setCaption("Kopfzeilen");
    frmKopfZeilen.Move(120, 240, 9120, 1800);
    frmFusszeilen.setCaption("Fußzeilen");
    frmFusszeilen.Move(120, 3120, 9120, 1440);
    for (auto* t : felder_)
        t->setFont("Courier New", 9);
    txtProgramm.setFont("Courier New", 9);
    Text2.setFont("Courier New", 9);
    struct Feld {
        vb::TextBox* box;
        const char* label;
        float x, y, w;
    };
    const Feld kopf[] = {
        {&txtVerfasser, "Verfasser:", 1200, 240, 4200}, {&txtVerfasser2, "", 1200, 600, 4200},
        {&txtProgramm, "Programm :", 1200, 960, 4200},  {&txtBauwerk, "Bauwerk  :", 1200, 1320, 3600},
        {&txtAsbNr, "ASB Nr.", 5880, 1320, 1200},       {&txtDatum, "Datum:", 7800, 1320, 1200}};
    // Label1 entries are numbered in the order they are created, so n runs on across the header,
    // page and footer tables; a row with an empty label, the second author line, gets no label.
    int16_t n = 0;
    for (const auto& f : kopf) {
        f.box->Move(f.x, f.y, f.w, 315);
        if (*f.label) {
            auto& l = Label1.add(n++, &frmKopfZeilen);
            l.setCaption(f.label);
            l.Move(f.x - 1080, f.y + 30, 1060, 255);
        }
    }
    auto& text = Label1.add(n++, &frmDinA4);
    text.setCaption("  Text  bzw. Grafik");
    text.Move(240, 2160, 2400, 255);
    Text2.Move(2760, 2160, 3600, 315);
    // The "Archiv Nr.:" row has only a label and no field.
    const Feld fuss[] = {{&txtBauteil, "Bauteil  :", 1200, 240, 4200},
                         {nullptr, "Archiv Nr.:", 6960, 240, 0},
                         {&txtBlock, "Block    :", 1200, 600, 4200},
                         {&txtVorgang, "Vorgang  :", 1200, 960, 4200}};
    for (const auto& f : fuss) {
        if (f.box) f.box->Move(f.x, f.y, f.w, 315);
        auto& l = Label1.add(n++, &frmFusszeilen);
        l.setCaption(f.label);
        l.Move(f.x - 1080, f.y + 30, 1060, 255);
    }
    auto& hinweis = Label1.add(n++, &frmDinA4);
    hinweis.setCaption("Seite = 0 oder leer: keine Ausgabe von Seite");
    hinweis.Move(240, 4680, 6000, 255);
    cmdOK.setCaption("in aktuelle H504-Zeilen übernehmen ");
    cmdOK.Move(120, 5400, 3240, 435);
    cmdAbbruch.setCaption(" abbrechen ");
    cmdAbbruch.Move(3480, 5400, 1440, 435);
    cmdListeSchreiben.setCaption("in H504-Liste eintragen");
    cmdListeSchreiben.Move(5040, 5400, 2160, 435);
    cmdListe.setCaption("H504-Liste lesen");
    cmdListe.Move(7320, 5400, 2160, 435);

    // Each edit goes straight into H504.Dialog, so the data is current before OK; zeigen_ keeps
    // FelderZeigen's own setText calls from writing back.
    for (int i = 0; i < 8; ++i) {
        vb::TextBox* box = felder_[static_cast<std::size_t>(i)];
        box->Change = [this, box, i] {
            if (!zeigen_) Anzeigen::H504.Dialog[i] = box->Text();
        };
    }
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAbbruch.Click = [this] { cmdAbbruch_Click(); };
    cmdListe.Click = [this] { cmdListe_Click(); };
    cmdListeSchreiben.Click = [this] { cmdListeSchreiben_Click(); };
}

void frmHeft504::Form_Load() {
    Anzeigen::FormZentrieren(*this);
    // The texts are the current ones (a project's, once one was read); before any, those of "zorH504.txt".
    if (!Anzeigen::H504.DialogGeladen) Anzeigen::H504DateiLesen();
    // Both sets are saved because a pick from the list changes the strip's texts as well as the
    // dialog's.
    vorherDialog_ = Anzeigen::H504.Dialog;
    vorherLeiste_ = Anzeigen::H504.Leiste;
    uebernommen_ = false;
    FelderZeigen();
}

void frmHeft504::FelderZeigen() {
    // zeigen_ is set only around the fill, so the user's edits are written through again
    // afterwards.
    zeigen_ = true;
    Zeigen(felder_, Anzeigen::H504.Dialog);
    zeigen_ = false;
}

void frmHeft504::Form_Unload(int16_t&) {
    // Closed without OK: the edits are lost, and the texts are those it opened with again. They stay the
    // current ones in memory: the file may not hold them (it could not be written when the project was read).
    if (!uebernommen_) {
        Anzeigen::H504.Dialog = vorherDialog_;
        Anzeigen::H504.Leiste = vorherLeiste_;
    }
}

void frmHeft504::cmdOK_Click() {
    // The edits are kept only when the file was written; on failure the window stays open and
    // uebernommen_ stays false, so closing it later still restores the old texts.
    if (!Anzeigen::H504DateiSchreiben()) {
        vb::MsgBox("Die Datei zorH504.txt konnte nicht geschrieben werden."
                   "\r\n"
                   "Die Texte bleiben im Fenster.",
                   vb::vbExclamation);
        return;
    }
    // Must be set before Unload, since Form_Unload reads it to decide whether to restore.
    uebernommen_ = true;
    vb::Unload(*this);
}

void frmHeft504::cmdAbbruch_Click() {
    vb::Unload(*this);
}

void frmHeft504::cmdListe_Click() {
    // Modal: a pick there writes into the dialog's data and refreshes its fields through
    // OffeneFensterZeigen.
    vb::form<frmHeft504Liste>().Show(vb::vbModal);
}

void frmHeft504::cmdListeSchreiben_Click() {
    Anzeigen::H504SatzEintragen();
}

// ---------------------------------------------------------------------------------------- frmHeft504B

frmHeft504B::frmHeft504B() : vb::Form("frmHeft504B") {
    felder_ = {&txtVerfasser, &txtVerfasser2, &txtBauwerk, &txtDatum,
               &txtBauteil,   &txtBlock,      &txtVorgang, &txtAsbNr};
    setCaption("aktuelle Kopf- und Fußzeilen nach Heft 504 :");
    // three columns of fields; "Datum:" and "AsbNr :" stand between the middle and the right column
    setClientSize(7800, 1440);
    const float x[] = {60, 60, 60, 6000, 2700, 2700, 2700, 6000};
    const float y[] = {60, 360, 660, 60, 60, 360, 660, 360};
    for (std::size_t i = 0; i < 8; ++i) {
        // Entries 3 and 7, date and ASB number, get the narrow 1200-wide fields in the right
        // column; the others are 2580 wide. Locked fields show the texts but take no typing;
        // changes go through the dialog.
        felder_[i]->Move(x[i], y[i], i == 3 || i == 7 ? 1200 : 2580, 285);
        felder_[i]->setFont("Courier New", 8.25f);
        felder_[i]->Locked = true;
    }
    auto& datum = Label1.add(0);
    datum.setCaption("Datum:");
    datum.Move(5340, 90, 660, 255);
    auto& asb = Label1.add(1);
    asb.setCaption("AsbNr :");
    asb.Move(5340, 390, 660, 255);
    cmdAendern.setCaption("ändern");
    cmdAendern.Move(6000, 720, 1200, 375);
    cmdAendern.Click = [this] { cmdAendern_Click(); };
}

void frmHeft504B::Form_Load() {
    // Keeps its size and moves to the screen's top left corner.
    Move(0, 0, Width(), Height());
    H504Lesen();
}

void frmHeft504B::Form_Unload(int16_t&) {
    // Clears the flag that H504Lesen set when the strip loaded.
    Anzeigen::H504.LeisteGeladen = false;
}

void frmHeft504B::H504Lesen() {
    // Takes a copy of the current set, so the strip does not follow later edits until it reads
    // again.
    Anzeigen::H504.Leiste = Anzeigen::Heft504();
    Anzeigen::H504.LeisteGeladen = true;
    FelderZeigen();
}

void frmHeft504B::FelderZeigen() {
    Zeigen(felder_, Anzeigen::H504.Leiste);
}

void frmHeft504B::cmdAendern_Click() {
    vb::form<frmHeft504>().Show(vb::vbModal);
    // The modal dialog returns only after it has closed. The strip may have been unloaded
    // meanwhile and reads again only if it is still the loaded one. A dialog closed without OK has
    // already put the old texts back, so the strip shows those.
    if (vb::loadedInstance<frmHeft504B>() == this) H504Lesen();
}

// ---------------------------------------------------------------------------------------- frmHeft504Liste

frmHeft504Liste::frmHeft504Liste() : vb::Form("frmHeft504Liste") {
    setCaption("Liste der vorhandenen  Heft-504 - Kopf- und Fußzeilen. Gewünschte Zeile anclicken.");
    setClientSize(9600, 4200);
    List1.Move(120, 120, 9360, 3300);
    List1.setFont("Courier New", 8.25f);
    // Several rows can be selected at once; the remove button drops all of them.
    List1.MultiSelect = 2;
    const char* texte[] = {"Liste schließen", "Auswahl aus Liste entfernen"};
    for (int16_t i = 0; i < 2; ++i) {
        auto& b = cmdOK.add(i);
        b.setCaption(texte[i]);
        b.Move(120 + i * 3000.0f, 3600, 2880, 435);
    }
    List1.Click = [this] { List1_Click(); };
    List1.DblClick = [this] { List1_DblClick(); };
    cmdOK.onClick([this](int16_t i) { cmdOK_Click(i); });
}

void frmHeft504Liste::Form_Load() {
    // Centred horizontally on the dialog when that is open, its top a fifth of the dialog's height
    // below the dialog's top; otherwise the list keeps its position.
    if (auto* d = vb::loadedInstance<frmHeft504>())
        Move(d->Left() + d->Width() / 2 - Width() / 2, d->Top() + 0.2f * d->Height(), Width(), Height());
    for (auto& z : Anzeigen::H504ListeLesen())
        List1.AddItem(z);
}

void frmHeft504Liste::List1_Click() {
    const int32_t i = List1.ListIndex();
    // A click with no row selected, index -1, does nothing.
    if (i < 0) return;
    const std::string zeile = List1.List(i);
    Anzeigen::Heft504(); // the dialog's texts exist before a set is put in
    // The row fills both sets, so the dialog and the strip show the same pick; the dialog's
    // restore on closing without OK undoes both.
    Anzeigen::EinzelStrings(zeile, Anzeigen::H504.Dialog);
    Anzeigen::EinzelStrings(zeile, Anzeigen::H504.Leiste);
    OffeneFensterZeigen();
}

void frmHeft504Liste::List1_DblClick() {
    // A double-click closes the list and keeps the pick from the click before it.
    cmdOK_Click(0);
}

void frmHeft504Liste::cmdOK_Click(int16_t Index) {
    if (Index == 0) {
        vb::Unload(*this);
        return;
    }
    int32_t i = 0;
    // i advances only past kept rows, because removing a row moves the next one up to i. With rows
    // A, B, C, D and B, C selected: i = 0 keeps A, i = 1 removes B, then C once it has moved up;
    // D, now at 1, is kept, and i = 2 ends the loop.
    while (i <= List1.ListCount() - 1) {
        if (List1.Selected(i))
            List1.RemoveItem(i);
        else
            ++i;
    }
    // The file is rewritten after every removal, so the stored list matches the box.
    H504ListeSchr();
}

void frmHeft504Liste::H504ListeSchr() {
    // Rows are written in their box order.
    std::vector<std::string> eintraege;
    for (int32_t i = 0; i < List1.ListCount(); ++i)
        eintraege.push_back(List1.List(i));
    Anzeigen::H504ListeSchreiben("", eintraege);
}
