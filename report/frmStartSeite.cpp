/*
 * Edits the page numbering: the start page and the prefix put before each number. On every change
 * the fields' raw text goes into H504.txtStartSeite and H504.txtVorsatz, so a reloaded window
 * shows it again. The project values in P are set from the parsed text: the prefix when its field
 * loses focus, the start page on OK. StartSeiteAusText and VorsatzAusText do the parsing.
 */
#include "report/frmStartSeite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "report/frmHeft504.h"
#include "windows/window_routines.h"

using zorm1::P;

namespace Anzeigen {

int16_t StartSeiteAusText(const std::string& text) {
    double v = vb::Round(vb::Val(text));
    // The negated test also catches NaN. Examples: "-3" and "abc" give 0, "12" gives 12.
    if (!(v > 0)) v = 0; // below 0 (and no number) switches numbering off
    // Clamped to 32767 so the cast fits int16_t: "40000" gives 32767.
    return static_cast<int16_t>(std::min(v, 32767.0));
}

std::string VorsatzAusText(const std::string& text) {
    std::string v = vb::Trim(text);
    // Inner spaces go too: " A - " becomes "A-".
    v.erase(std::remove(v.begin(), v.end(), ' '), v.end());
    return v;
}

} // namespace Anzeigen

frmStartSeite::frmStartSeite() : vb::Form("frmStartSeite") {
    setCaption("Seiten-Numerierung :");
    setClientSize(4800, 1680);
    const char* texte[] = {"Startseite:", "Startseite 0 : keine Numerierung",
                           "Vorsatz incl. Trennzeichen; z.B. für Einschubseiten."};
    const float pos[][3] = {{120, 150, 1000}, {2040, 150, 2700}, {1320, 540, 3400}};
    for (int16_t i = 0; i < 3; ++i) {
        auto& l = Label1.add(i);
        l.setCaption(texte[i]);
        l.Move(pos[i][0], pos[i][1], pos[i][2], i == 2 ? 480 : 255); // the note on the prefix takes two lines
    }
    txtStartSeite.Move(1080, 120, 840, 315);
    txtVorsatz.Move(120, 510, 1080, 315);
    cmdOK.setCaption("OK");
    cmdOK.Move(1800, 1080, 1200, 435);
    // The raw text is kept as typed; the values in P are set only from the parsed text.
    txtStartSeite.Change = [this] { Anzeigen::H504.txtStartSeite = txtStartSeite.Text(); };
    txtVorsatz.Change = [this] { Anzeigen::H504.txtVorsatz = txtVorsatz.Text(); };
    txtStartSeite.GotFocus = [this] { txtStartSeite_GotFocus(); };
    // ZahlTaste gets each key code by reference and may change it before it reaches the field.
    txtStartSeite.KeyPress = [this](int16_t& k) { txtStartSeite_KeyPress(k); };
    txtVorsatz.GotFocus = [this] { txtVorsatz_GotFocus(); };
    txtVorsatz.LostFocus = [this] { txtVorsatz_LostFocus(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmStartSeite::Form_Load() {
    // At the top of the screen at its right edge, below the title and menu bars of the windows it stands over
    // (the report and the graphics window): their menus stay in reach while it is open.
    std::vector<Anzeigen::Bereich> leisten;
    // The title and menu area of every other open form is a region to avoid; ObenFrei picks the
    // top from them.
    for (const vb::Form* f : vb::Forms())
        if (f != this) leisten.push_back(Anzeigen::TitelUndMenue(*f));
    // Right-aligned to the screen, but never left of 0 when the window is wider than the screen.
    const float links = std::max(0.0f, vb::Screen::Width() - Width());
    Move(links, Anzeigen::ObenFrei(links, links + Width(), Height(), leisten), Width(), Height());
    txtStartSeite.setText(Anzeigen::H504.txtStartSeite);
    txtVorsatz.setText(Anzeigen::H504.txtVorsatz);
}

void frmStartSeite::txtStartSeite_GotFocus() {
    // The whole text is selected, so typing replaces it.
    txtStartSeite.setSelStart(0);
    txtStartSeite.setSelLength(vb::Len(txtStartSeite.Text()));
}

void frmStartSeite::txtStartSeite_KeyPress(int16_t& KeyAscii) {
    Anzeigen::ZahlTaste(KeyAscii);
}

void frmStartSeite::txtVorsatz_GotFocus() {
    txtVorsatz.setSelStart(0);
    txtVorsatz.setSelLength(vb::Len(txtVorsatz.Text()));
}

void frmStartSeite::txtVorsatz_LostFocus() {
    // The prefix reaches P as soon as the field loses focus, without OK.
    P.SeitenVorsatz = Anzeigen::VorsatzAusText(txtVorsatz.Text());
}

void frmStartSeite::cmdOK_Click() {
    P.SeitenNr = Anzeigen::StartSeiteAusText(txtStartSeite.Text());
    // The start page and the current page number both take the value.
    P.StartSeite = P.SeitenNr;
    // 0 switches numbering off: the prefix is dropped, and the field shows 0 for any text that
    // parsed to 0.
    if (P.SeitenNr == 0) {
        P.SeitenVorsatz.clear();
        txtVorsatz.setText("");
        txtStartSeite.setText("0");
    }
}

namespace Anzeigen {

void H504FensterEntladen() {
    // Unloading the strip runs its Form_Unload, which clears H504.LeisteGeladen.
    vb::Unload<frmStartSeite>();
    vb::Unload<frmHeft504B>();
}

} // namespace Anzeigen
