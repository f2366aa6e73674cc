/*
 * Three pages of the stage chain: the redistribution figure of the earth pressure (frmAushub3),
 * the at-rest pressure reduction figure (frmAushub3b) and the superposition of active pressure
 * with passive resistance (frmAushub4). Each constructor lays out its controls and wires events.
 * Form_Load opens the page through Seite::Oeffnen with its WerteZeigen, which shows the values of
 * the current stage Stufe() held in P. Option clicks and focus changes write the P fields at once.
 * OK checks the boxes, stores the stage with zormcom::AushubSpeichern, disables itself and moves
 * on with Seite::Weiter. frmAushub3 leads to frmAushub4 or frmAushub6, and the other two lead to
 * frmAushub6.
 */
#include "dialogs/stages/redistribution_pages.h"

#include <algorithm>
#include <string>

#include "dialogs/project/page.h"
#include "dialogs/stages/stage_page.h"
#include "earthpressure/stage_a.h"
#include "frame/input_ranges.h"
#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/vbnum.h"
#include "statics/redistribution.h"

using Seite::Wert;
using Stufenseite::Nummer;
using Stufenseite::Stufe;
using zorm1::P;

namespace {

// Figure numbers that have an option on frmAushub3: 0, 1, 2 and 4 to 8. For example k = 3 gives
// false, and both WerteZeigen and OK then reset the figure to 0.
bool IstFigur(int16_t k) {
    return k == 0 || k == 1 || k == 2 || (k >= 4 && k <= 8);
}

// The knee-point boxes of figures 4 and 5 (and of the at-rest reduction): they correct their text only; an
// empty box stays empty (OK asks for its value).
void KnickZ1(vb::TextBox& z1) {
    // An empty box is left as it is, so that OK's KnickFehlt can refuse it.
    if (Seite::OhneZahl(z1)) return;
    const float v = Wert(z1);
    // Both checks use v as read before either correction. A value of 0 becomes "0.01", and with
    // P.zAush = 4.5 a value of 6 becomes the text of 4.5.
    if (v <= 0.01f) z1.setText("0.01");
    if (v > P.zAush) z1.setText(Seite::Zahl(P.zAush));
}
void KnickZ2(const vb::TextBox& z1, vb::TextBox& z2) {
    if (Seite::OhneZahl(z2)) return;
    const float v = Wert(z2);
    if (v > P.zAush) z2.setText(Seite::Zahl(P.zAush));
    // The order matters: this runs after the zAush cap, so z2 never stays above z1. With z1 = 3
    // and z2 = 2, z2 takes z1's text, here "3".
    if (Wert(z1) > v) z2.setText(z1.Text());
}
void KnickEps(vb::TextBox& eps) {
    if (Seite::OhneZahl(eps)) return;
    // eps is kept within 0 to 1: 1.4 becomes 1 and -0.2 becomes 0.
    eps.setText(Seite::ZahlMitBlank(std::clamp(Wert(eps), 0.0f, 1.0f)));
}

void Knickpunkte(vb::TextBox& z1, vb::TextBox& z2, vb::TextBox& eps) {
    // The text each number box passes to its callback is ignored; every correction reads the boxes
    // themselves.
    Seite::Zahlbox(z1, [&z1](const std::string&) { KnickZ1(z1); });
    Seite::Zahlbox(z2, [&z1, &z2](const std::string&) { KnickZ2(z1, z2); });
    Seite::Zahlbox(eps, [&eps](const std::string&) { KnickEps(eps); });
}

// OK's check of the three knee-point boxes, where they are asked for: the first one left empty refused.
bool KnickFehlt(vb::Form& seite, vb::ControlArray<vb::Label>& l, vb::TextBox& z1, vb::TextBox& z2,
                vb::TextBox& eps) {
    // The box order matches labels 0 to 2 made by KnickLabels, so label i's caption names box i in
    // the refusal.
    vb::TextBox* boxen[] = {&z1, &z2, &eps};
    // The loop stops at the first empty box, so at most one refusal is shown.
    for (int16_t i = 0; i < 3; ++i)
        if (Seite::Fehlt(*boxen[i], Seite::Ort(seite, Stufenseite::Stufenname(), l(i).Caption())))
            return true;
    return false;
}

void KnickLabels(vb::ControlArray<vb::Label>& l, vb::Frame& f, vb::TextBox& z1, vb::TextBox& z2,
                 vb::TextBox& eps) {
    const char* const texte[] = {"Kote z1", "Kote z2", "eps ( 0 ....1 ) "};
    vb::TextBox* boxen[] = {&z1, &z2, &eps};
    // Rows are 360 apart. A label starts 30 below its box (330 against 300) so that its text lines
    // up with the box.
    for (int16_t i = 0; i < 3; ++i) {
        l.add(i, &f).setCaption(texte[i]);
        l(i).Move(120, 330 + 360 * i, 1800, 240);
        boxen[i]->Move(2000, 300 + 360 * i, 900, 285);
    }
}

} // namespace

// ------------------------------------------------------------------------------------------ frmAushub3
frmAushub3::frmAushub3()
    : vb::Form("frmAushub3"),
      tabelle(
          Tabelle::Art::Figur6, Frame6, txtZ6, txtE6, [](int16_t i) -> float& { return P.Fig6Z(Stufe(), i); },
          [](int16_t i) -> float& { return P.Fig6Verh(Stufe(), i); }, [] { return P.AnzFigur6Aush[Stufe()]; },
          [](int16_t n) { P.AnzFigur6Aush[Stufe()] = n; }) {
    // The figure-6 table in the initializer reaches Fig6Z, Fig6Verh and AnzFigur6Aush through
    // lambdas that call Stufe() at each access. It therefore always works on the stage current at
    // the call, not at construction.
    setCaption("Umlagerungsfigur");
    Resizable = false;
    // The right-hand frames start at 7080 and are W - 7200 wide, so they end 120 short of the
    // right edge.
    const float W = 14400;
    Nummer(lblAushNr, txtAushNr);

    Frame1.setCaption("Erddruck-Umlagerungsfigur:");
    Frame1.Move(120, 540, 6840, 5300);
    const struct {
        int16_t k;
        const char* text;
    } figuren[] = {{0, "0  keine Umlagerung"},
                   {1, "1  Dreieck  bzw. Trapez "},
                   {2, "2  Rechteck"},
                   {4, "4  Trapez-Blöcke  s. u."},
                   {5, "5  Rechteck-Blöcke  s. u."},
                   {6, "6  beliebige Figur  "},
                   {7, "7  EAU-2004, E215, E77; Trapez bis zAushub ...."},
                   {8, "8  EAB-2006, EB 70: volle Wand bis zAushub umlag."}};
    // The option index equals the figure number k, so index 3 has no option. After 8 rows y = 300
    // + 8 * 360 = 3180, which places Frame8 at 3240 and Label5 at 4340.
    float y = 300;
    for (const auto& f : figuren) {
        optUmFigur.add(f.k, &Frame1).setCaption(f.text);
        optUmFigur(f.k).Move(120, y, 6500, 285);
        y += 360;
    }
    Frame8.setCaption("Herstellverfahren für Figur 7:");
    Frame8.Move(600, y + 60, 4200, 1000);
    OptHerstell.add(0, &Frame8).setCaption("abgegrabene Wand");
    OptHerstell(0).Move(120, 270, 3900, 285);
    OptHerstell.add(1, &Frame8).setCaption("hinterfüllte Wand");
    OptHerstell(1).Move(120, 600, 3900, 285);
    Label5.setCaption(
        "TBW: Ermittlung von z1, z2, eps nach EB 69; danach wird entspr. umgeschaltet auf 4 bzw. 5.");
    Label5.Move(120, y + 1160, 6500, 480);

    Frame4.setCaption("Welchen Erddruck umlagern ?");
    Frame4.Move(7080, 540, W - 7200, 1900);
    txtEFaktor.Move(120, 300, 840, 285);
    txtEFaktor.setText("1.00");
    lblEFaktor.setCaption("Faktor (i.a. 1.0) für umgelagerten Erddruck");
    lblEFaktor.Move(1080, 330, 4400, 240);
    lblESum.setCaption("= ESum * Faktor");
    lblESum.Move(5500, 330, 1600, 240);
    optUmArt.add(0, &Frame4).setCaption("aus Bodengewicht und großflächigen Lasten");
    optUmArt(0).Move(120, 840, 6800, 285);
    optUmArt.add(1, &Frame4).setCaption("aus Bodengewicht und   ALLEN   Auflasten");
    optUmArt(1).Move(120, 1200, 6800, 285);

    Frame5.setCaption("Knickpunkte der Figuren        4       und      5 :");
    Frame5.Move(7080, 2560, W - 7200, 1450);
    KnickLabels(Label7, Frame5, txtKotez1, txtKotez2, txtFigureps);

    Frame6.setCaption("selbst definierte Umlagerungsfigur 6:");
    Frame6.Move(7080, 4130, W - 7200, 5550);
    txtzESum.Move(120, 300, 840, 285);
    txtzESum.setText("99"); // the wall foot unless the figure says otherwise
    Label6.add(0, &Frame6)
        .setCaption("= ze1;        Erddruck von z=0.00 bis zur Kote ze1 summieren und affin zur folgenden "
                    "Figur umlagern.  "
                    "ze1 = 99 : Kennzahl für die Kote des Wandfußes.");
    Label6(0).Move(1080, 300, W - 8500, 720);
    Label6.add(1, &Frame6).setCaption("  Kote z(m)   Verhältniswert des umgelagerten Erddrucks");
    Label6(1).Move(120, 1080, 5000, 240);
    tabelle.ZellenAnlegen(120, 1350, 1200, 150, 270);
    // The figure-6 rows, indexed 1 to 15, are set to 255 high.
    for (int16_t i = 1; i <= 15; ++i) {
        txtZ6(i).setHeight(255);
        txtE6(i).setHeight(255);
    }
    txtEps6.Move(3000, 1350, 840, 285);
    Label6.add(2, &Frame6).setCaption("eps an UK Wand für den angehängten Erddruck");
    Label6(2).Move(3960, 1380, W - 11280, 480);
    Label6.add(3, &Frame6)
        .setCaption("Eingabe von z=0.00 bis zur Kote ze2; der dortige Erddruck wird bis zum "
                    "Wandfuß  verlängert ( Faktor eps ).");
    Label6(3).Move(3000, 2000, W - 10320, 960);

    cmdOK.setCaption("OK");
    cmdOK.Move(5040, 9180, 1800, 500);
    setClientSize(W, 9800);

    // These two boxes only filter keys and have no correction; OK reads their values.
    Seite::Tastenfilter(txtEFaktor);
    Seite::Tastenfilter(txtzESum);
    Seite::Zahlbox(txtKotez1, [this](const std::string&) { txtKotez1_LostFocus(); });
    Seite::Zahlbox(txtKotez2, [this](const std::string&) { txtKotez2_LostFocus(); });
    Seite::Zahlbox(txtFigureps, [this](const std::string&) { txtFigureps_LostFocus(); });
    Seite::Zahlbox(txtEps6, [this](const std::string&) { txtEps6_LostFocus(); });
    // When entry leaves the end of the figure-6 table, focus goes on to the eps box beside it.
    tabelle.nachEndeFigur6 = [this] { Seite::FokusZurueck(txtEps6); };
    optUmFigur.onClick([this](int16_t i) { FigurWahl(i); });
    // A key press on an option also chooses its figure; the key code is ignored.
    optUmFigur.onKeyPress([this](int16_t i, int16_t&) { FigurWahl(i); });
    optUmArt.onClick([this](int16_t i) { UmArtSetzen(i); });
    cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmAushub3::Form_Load() {
    Seite::Oeffnen(*this, cmdOK, [this] { WerteZeigen(); });
}

// Derives the timing code P.UmZeit of the stage from the figure and P.kzUeb. Figure 0 gives 0,
// figure 6 gives 1 or 2, and figures 7 and 8 give 3 or 4 (the odd code when superposed). Figures
// 1, 2, 4 and 5 keep the code chosen on frmAushub4. The codes are the option indices of
// frmAushub4: 1 and 3 superpose, 2 and 4 do not.
void frmAushub3::kzUmlagern() {
    const int16_t s = Stufe();
    switch (P.UmFigur) {
    case 0:
        P.UmZeit[s] = 0;
        break;
    case 6:
        P.UmZeit[s] = P.kzUeb[s] != 0 ? 1 : 2;
        break;
    case 7:
    case 8:
        P.UmZeit[s] = P.kzUeb[s] != 0 ? 3 : 4;
        break;
    default:
        break;
    }
}

void frmAushub3::UmArtSetzen(int16_t index) {
    P.UmArt[Stufe()] = index;
}

void frmAushub3::WerteZeigen() {
    const int16_t s = Stufe();
    // Without anchors and with head 1 or 4, only figure 0 stays choosable, so the figure is forced
    // to 0.
    if (P.AnzAnker == 0 && (P.WandKopf == 1 || P.WandKopf == 4)) {
        for (int16_t k : {1, 2, 4, 5, 6, 7, 8})
            optUmFigur(k).setEnabled(false);
        Label5.setEnabled(false);
        Frame8.setEnabled(false);
        Frame4.setEnabled(false);
        OptHerstell(0).setEnabled(false);
        OptHerstell(1).setEnabled(false);
        optUmArt(0).setEnabled(false);
        optUmArt(1).setEnabled(false);
        txtEFaktor.setEnabled(false);
        lblEFaktor.setEnabled(false);
        P.UmFigur = 0;
    }
    // Wall type 1 loses figures 6 and 7 and the production method of figure 7; a stored 6 or 7
    // falls back to 0.
    if (P.Wandart == 1) {
        optUmFigur(6).setEnabled(false);
        optUmFigur(7).setEnabled(false);
        Frame8.setEnabled(false);
        OptHerstell(0).setEnabled(false);
        OptHerstell(1).setEnabled(false);
        if (P.UmFigur == 6 || P.UmFigur == 7) P.UmFigur = 0;
    }
    txtAushNr.setText(vb::Str(P.AushNr));
    if (!IstFigur(P.UmFigur)) P.UmFigur = 0; // figure 3 (and any number without an option)
    if (P.UmFigur > 0) {
        // A stored factor below 0.1, such as 0, is shown and later stored as 1.00.
        if (P.EFaktor < 0.1f) P.EFaktor = 1.0f;
        txtEFaktor.setText(Seite::Zahl(P.EFaktor));
    }
    // The stored knee points are shown only for figures 4 and 5; for figure 8, FigurWahl fills
    // these boxes from EB 69.
    if (P.UmFigur == 4 || P.UmFigur == 5) {
        txtKotez1.setText(Seite::Zahl(P.UmZ1));
        txtKotez2.setText(Seite::Zahl(P.UmZ2));
        txtFigureps.setText(Seite::Zahl(P.EpsUml));
    }
    // The stored row count decides whether the stored ze1 and foot eps are shown. FigurWahl below
    // sets Frame6 again from the figure.
    tabelle.LetzteZeile = tabelle.Anzahl();
    if (tabelle.LetzteZeile < 1) {
        Frame6.setEnabled(false);
    } else {
        Frame6.setEnabled(true);
        txtzESum.setText(Seite::Zahl(P.Ze1Fig6Aush[s]));
        txtEps6.setText(Seite::Zahl(P.EpsFuss6Aush[s]));
    }
    tabelle.ZeilenZeigen();
    FigurWahl(P.UmFigur);
    optUmFigur(P.UmFigur).setValue(true);
    // Focus is set only when the option can take it, for example when it is not disabled by the
    // rules above.
    if (optUmFigur(P.UmFigur).canTakeFocusNow()) optUmFigur(P.UmFigur).SetFocus();
    // Any UmArt other than 1 is shown as option 0.
    const int16_t art = P.UmArt[s] == 1 ? 1 : 0;
    optUmArt(art).setValue(true);
}

void frmAushub3::FigurWahl(int16_t k) {
    P.UmFigur = k;
    // The production options apply to figure 7 only, so they are cleared for every other figure.
    if (k != 7) {
        OptHerstell(0).setValue(false);
        OptHerstell(1).setValue(false);
    }
    auto rahmen = [this](bool f4, bool f5, bool f6) {
        Frame4.setEnabled(f4);
        Frame5.setEnabled(f5);
        Frame6.setEnabled(f6);
    };
    // Frame4 (which pressure to redistribute) is enabled for every figure but 0, Frame5 (knee
    // points) only for 4 and 5, and Frame6 only for 6.
    switch (k) {
    case 0:
        rahmen(false, false, false);
        break;
    case 1:
    case 2:
        rahmen(true, false, false);
        break;
    case 4:
    case 5:
        rahmen(true, true, false);
        break;
    case 6:
        rahmen(true, false, true);
        break;
    case 7:
        rahmen(true, false, false);
        // An empty P.Herstellart selects "abgegrabene Wand", anything else "hinterfüllte Wand"; OK
        // writes the string back the same way.
        OptHerstell(P.Herstellart.empty() ? 0 : 1).setValue(true);
        break;
    case 8: {
        rahmen(true, false, false);
        // zormcom::UmlagerungEB69 works on copies, so P.UmZ1, P.UmZ2 and P.EpsUml change only when
        // OK reads the boxes. Frame5 stays disabled for figure 8.
        float z1 = P.UmZ1, z2 = P.UmZ2, eps = P.EpsUml;
        zormcom::UmlagerungEB69(z1, z2, eps, P.FigurEB69);
        txtKotez1.setText(Seite::ZahlMitBlank(z1));
        txtKotez2.setText(Seite::ZahlMitBlank(z2));
        txtFigureps.setText(Seite::ZahlMitBlank(eps));
        break;
    }
    default:
        break;
    }
}

// The knee points correct their text only; OK reads them.
void frmAushub3::txtKotez1_LostFocus() {
    KnickZ1(txtKotez1);
}

void frmAushub3::txtKotez2_LostFocus() {
    KnickZ2(txtKotez1, txtKotez2);
}

void frmAushub3::txtFigureps_LostFocus() {
    KnickEps(txtFigureps);
}

void frmAushub3::txtEps6_LostFocus() {
    // Unlike the knee points, the foot eps of figure 6 is clamped to 0 to 1 and stored in the
    // stage at once; an empty box stays empty for OK.
    if (Seite::OhneZahl(txtEps6)) return;
    const float v = std::clamp(Wert(txtEps6), 0.0f, 1.0f);
    txtEps6.setText(Seite::ZahlMitBlank(v));
    P.EpsFuss6Aush[Stufe()] = v;
}

bool frmAushub3::FeldFehlt() {
    const std::string az = Stufenseite::Stufenname();
    if (Seite::Fehlt(txtEFaktor, Seite::Ort(*this, az, lblEFaktor.Caption()))) return true;
    if (KnickFehlt(*this, Label7, txtKotez1, txtKotez2, txtFigureps)) return true;
    // The checks run in a fixed order (factor, knee points, ze1, the table rows, foot eps), and
    // the short-circuit || stops at the first refusal.
    return Seite::Fehlt(txtzESum, Seite::Ort(*this, az, "Figur 6: Kote ze1")) ||
           tabelle.FeldFehlt(*this, az, "Figur 6: Kote z(m)", "Figur 6: Verhältniswert") ||
           Seite::Fehlt(txtEps6, Seite::Ort(*this, az, "Figur 6: eps am Wandfuß"));
}

void frmAushub3::cmdOK_Click() {
    const int16_t s = Stufe();
    // The condition here (no anchors, head neither 2 nor 3) is not the one WerteZeigen uses (head
    // 1 or 4); this one also resets the figure for any other head value.
    if (P.AnzAnker == 0 && P.WandKopf != 2 && P.WandKopf != 3) P.UmFigur = 0;
    if (P.Wandart == 1 && (P.UmFigur == 6 || P.UmFigur == 7)) P.UmFigur = 0;
    if (!IstFigur(P.UmFigur)) P.UmFigur = 0;
    // On wall type 1 a figure 8 whose EB 69 result is 4 or 5 is switched to that figure, its
    // option set and focus returned to it; storing then goes on.
    if (P.UmFigur == 8 && P.Wandart == 1 && (P.FigurEB69 == 4 || P.FigurEB69 == 5)) {
        P.UmFigur = P.FigurEB69;
        optUmFigur(P.UmFigur).setValue(true);
        Seite::FokusZurueck(optUmFigur(P.UmFigur));
    }
    // Keeps the option in step with a figure reset above, for example to 0.
    if (!optUmFigur(P.UmFigur).Value()) optUmFigur(P.UmFigur).setValue(true);
    // Figure 6 without the rows of its table (or with ratios of 0 only) cannot be calculated: refused here
    // as the calculation refuses it, and the page stays open.
    if (const auto fehler = zorm1::EigeneFigurPruefen(s, P.UmFigur)) {
        vb::MsgBox(zorm1::EingabeNichtUebernommen(*fehler), vb::vbExclamation, "Umlagerungsfigur");
        return;
    }
    // The boxes of the figure chosen are values: one left empty is refused, the page stays.
    if (FeldFehlt()) return;
    // All boxes are read whatever the figure; boxes of figures not chosen carry whatever text they
    // hold.
    P.EFaktor = Wert(txtEFaktor);
    if (P.EFaktor < 0.1f) P.EFaktor = 1.0f;
    P.UmZ1 = Wert(txtKotez1);
    P.UmZ2 = Wert(txtKotez2);
    P.EpsUml = Wert(txtFigureps);
    P.Ze1Fig6Aush[s] = Wert(txtzESum);
    P.EpsFuss6Aush[s] = Wert(txtEps6);
    // Figure-6 rows are dropped for any other figure, so a table typed and then abandoned is not
    // kept.
    if (P.UmFigur != 6) P.AnzFigur6Aush[s] = 0;
    if (P.Wandart == 1) P.UmZeit[s] = 0;
    // Option 0 gives the empty string, anything else gives "hinterfuellt". Neither option is set
    // for figures other than 7 unless the user sets one, so those figures get "hinterfuellt" as
    // well.
    P.Herstellart = OptHerstell(0).Value() ? "" : "hinterfuellt";
    // Wall types 1 and 5 skip the superposition page and keep their timing code. The others derive
    // it with kzUmlagern before frmAushub4 refines it.
    if (P.Wandtyp == 1 || P.Wandtyp == 5) {
        Seite::Weiter("frmAushub6");
    } else {
        kzUmlagern();
        Seite::Weiter("frmAushub4");
    }
    // The stage is stored after Seite::Weiter is called, and OK is then disabled.
    zormcom::AushubSpeichern(P.AushNr);
    cmdOK.setEnabled(false);
}

// ------------------------------------------------------------------------------------------ frmAushub3b
frmAushub3b::frmAushub3b() : vb::Form("frmAushub3b") {
    setCaption("Reduktionsfigur");
    Resizable = false;
    const float W = 9600;
    Nummer(lblAushNr, txtAushNr);
    Frame1.setCaption("Ruhedruck-Reduktion:");
    Frame1.Move(120, 540, W - 240, 2700);
    // The reduction figure uses the same P.UmFigur as the redistribution figure; option index i is
    // figure i.
    const char* const figuren[] = {"0  keine Reduktion", "1  eps * e1 am Wandfuß",
                                   "2  eps * e1 in Aushubsohle"};
    for (int16_t i = 0; i < 3; ++i) {
        optRedFigur.add(i, &Frame1).setCaption(figuren[i]);
        optRedFigur(i).Move(120, 300 + 360 * i, 4000, 285);
    }
    const char* const notizen[] = {
        "Figur 1: Reduktion des Ruhedrucks  aus Bodengewicht und großflächigen  Lasten.",
        "Figur 2: Reduktion aus allen Anteilen.", "2 ( Ausnahmefall)"};
    Label1.add(0, &Frame1).setCaption(notizen[0]);
    Label1(0).Move(120, 1500, W - 480, 240);
    Label1.add(1, &Frame1).setCaption(notizen[1]);
    Label1(1).Move(120, 1800, W - 480, 240);
    Label1.add(2, &Frame1).setCaption(notizen[2]);
    // At y = 300 + 2 * 360 = 1020 this note sits to the right of option 2.
    Label1(2).Move(4300, 1020, 3000, 240);

    Frame5.setCaption("Knickpunkte der Reduktionsfiguren  1 und  2 :");
    Frame5.Move(120, 3360, 4800, 1450);
    KnickLabels(Label7, Frame5, txtKotez1, txtKotez2, txtFigureps);
    Label2.setCaption("Bei 1: z1 = ca. 0.7 * zAush = ");
    Label2.Move(5100, 3660, 2900, 240);
    Text1.Move(8040, 3630, 900, 285);
    // These two boxes only show 0.7 * zAush and zAush (filled in Form_Load), so they are locked
    // and skipped by Tab.
    Text1.Locked = true;
    Text1.TabStop = false;
    lblZAush.setCaption("zAush = ");
    lblZAush.Move(5100, 4020, 2900, 240);
    Text2.Move(8040, 3990, 900, 285);
    Text2.Locked = true;
    Text2.TabStop = false;
    Label4.setCaption("Eigaben z1, z2, eps erford. !!");
    Label4.Move(5100, 4380, 3800, 240);

    cmdOK.setCaption("OK");
    cmdOK.Move(W - 1920, 4980, 1800, 500);
    setClientSize(W, 5600);
    // The same corrections as on frmAushub3, wired straight to the helpers.
    Knickpunkte(txtKotez1, txtKotez2, txtFigureps);
    optRedFigur.onClick([this](int16_t i) { check(i); });
    // Leaving the option that is set applies its state again.
    optRedFigur.onLostFocus([this](int16_t i) {
        if (optRedFigur(i).Value()) check(i);
    });
    cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmAushub3b::Form_Load() {
    // For example zAush = 5 shows "3.50" and "5.00".
    Text1.setText(vb::Format(0.7f * P.zAush, "0.00"));
    Text2.setText(vb::Format(P.zAush, "0.00"));
    Seite::Oeffnen(*this, cmdOK, [this] { WerteZeigen(); });
}

void frmAushub3b::WerteZeigen() {
    // A figure outside 0 to 2, such as a redistribution figure 6 carried over, is shown as 0.
    if (P.UmFigur > 2 || P.UmFigur < 0) P.UmFigur = 0;
    txtAushNr.setText(vb::Str(P.AushNr));
    const int16_t k = P.UmFigur;
    optRedFigur(k).setValue(true);
    if (optRedFigur(k).canTakeFocusNow()) optRedFigur(k).SetFocus();
    if (k != 0) {
        txtKotez1.setText(Seite::ZahlMitBlank(P.UmZ1));
        txtKotez2.setText(Seite::ZahlMitBlank(P.UmZ2));
        txtFigureps.setText(Seite::ZahlMitBlank(P.EpsUml));
    }
    check(k);
}

// Stores the figure and enables the knee-point boxes and hint labels for figures 1 and 2. The
// zAush box and its label stay visible for every figure.
void frmAushub3b::check(int16_t index) {
    P.UmFigur = index;
    const bool an = index != 0;
    Frame5.setEnabled(an);
    txtKotez1.setEnabled(an);
    txtKotez2.setEnabled(an);
    txtFigureps.setEnabled(an);
    Text1.setVisible(an);
    Label2.setVisible(an);
    Label4.setVisible(an);
}

void frmAushub3b::cmdOK_Click() {
    const int16_t s = Stufe();
    // "Eigaben z1, z2, eps erford. !!": the knee points of a reduction figure are values.
    if (P.UmFigur != 0 && KnickFehlt(*this, Label7, txtKotez1, txtKotez2, txtFigureps)) return;
    if (P.UmFigur != 0) {
        P.UmZ1 = Wert(txtKotez1);
        P.UmZ2 = Wert(txtKotez2);
        P.EpsUml = Wert(txtFigureps);
    } else {
        // Figure 0 stores zero knee points, so values from an earlier figure are not kept.
        P.UmZ1 = 0.0f;
        P.UmZ2 = 0.0f;
        P.EpsUml = 0.0f;
    }
    // A reduction stage has no redistribution timing and no figure-6 rows.
    P.UmZeit[s] = 0;
    P.AnzFigur6Aush[s] = 0;
    zormcom::AushubSpeichern(P.AushNr);
    cmdOK.setEnabled(false);
    Seite::Weiter("frmAushub6");
}

// ------------------------------------------------------------------------------------------ frmAushub4
frmAushub4::frmAushub4() : vb::Form("frmAushub4") {
    setCaption("Überlagerung");
    Resizable = false;
    const float W = 14400;
    Nummer(lblAushNr, txtAushNr);

    // Frame3 index 0 holds the principle sketches, index 1 the timing options.
    vb::Frame& prinzip = Frame3.add(0);
    prinzip.setCaption("Prinzip : ");
    prinzip.Move(120, 540, 4200, 2200);
    Label1.add(0, &prinzip).setCaption("Fall  0");
    Label1(0).Move(240, 400, 1500, 240);
    Label1.add(1, &prinzip).setCaption("Fall  1");
    Label1(1).Move(2280, 400, 1500, 240);
    for (int16_t fall = 0; fall <= 1; ++fall) {
        vb::PictureBox& bild = picFall.add(fall, &prinzip);
        bild.Move(fall == 0 ? 240 : 2280, 700, 1700, 1380);
        bild.setBackColor(0xFFFFFF);
        // The case is captured by value, so each picture box paints its own sketch.
        bild.Paint = [this, fall] { PrinzipZeichnen(picFall(fall).surface(), fall); };
    }

    const char* const liste[] = {"  !!!   Überlagerung  ( 0 oder 1 ) ist immer erforderlich:         ",
                                 "-  bei Einspannung nach Blum.", "-  bei % - Einspannung des Wandfußes.",
                                 "-  bei gegebener Fußtiefe ohne Bettung.",
                                 "-  bei Felslagerung des Wandfußes; Bettung ist hierbei nicht möglich."};
    for (int16_t i = 0; i < 5; ++i) {
        // List labels take indices 2 to 6 after the two "Fall" captions 0 and 1.
        Label1.add(int16_t(2 + i)).setCaption(liste[i]);
        Label1(int16_t(2 + i)).Move(4560, 600 + 300 * i, W - 4700, 240);
    }

    vb::Frame& optionen = Frame3.add(1);
    optionen.setCaption("Überlagerung bei den Umlagerungs-Figuren 1, 2, 4,  5 :");
    optionen.Move(120, 2900, W - 240, 2900);
    Label2.add(0, &optionen).setCaption("Überlagern: ");
    Label2(0).Move(120, 300, 2000, 240);
    Label2.add(1, &optionen).setCaption("Nicht überlagern:");
    Label2(1).Move(120, 1980, 2000, 240);
    const char* const zeiten[] = {
        "erst eah mit dem Erdwiderstand überlagern, dann den überlagerten Erddruck bis zum LAST-NULLPUNKT "
        "umlagern .",
        "erst eah bis zum WANDFUSS umlagern, dann den umgelagerten Erddruck mit dem Erdwiderstand "
        "überlagern.",
        "eah bis zum WANDFUSS umlagern, den umgelagerten Erddruck jedoch NICHT mit dem Erdwiderstand "
        "überlagern.",
        "erst eah bis zum AUSHUB  umlagern, dann den umgelagerten Erddruck mit dem Erdwiderstand überlagern.",
        "eah bis zum AUSHUB umlagern, den umgelagerten Erddruck jedoch NICHT mit dem Erdwiderstand "
        "überlagern."};
    // Top positions by option index: 0, 1 and 3 (560, 920, 1280) sit under "Überlagern:", while 2
    // and 4 (2240, 2600) sit under "Nicht überlagern:", so the visual order is not the index
    // order.
    const float oben[] = {560, 920, 2240, 1280, 2600};
    for (int16_t i = 0; i < 5; ++i) {
        optUmZeit.add(i, &optionen).setCaption(zeiten[i]);
        optUmZeit(i).Move(1000, oben[i], W - 1400, 285);
    }
    // The markers of the recommended options 2 and 4 (shown with the partial safety factors).
    for (int16_t i = 0; i <= 1; ++i)
        Shape1.add(i, &optionen).Move(920, oben[i == 0 ? 2 : 4] - 30, W - 1300, 330);
    Label2.add(2, &optionen).setCaption("3  neu");
    Label2(2).Move(120, 1300, 800, 240);
    Label2.add(3, &optionen).setCaption("4  neu");
    Label2(3).Move(120, 2620, 800, 240);

    Frame3_2.setCaption(" Überlagerung  bei den Umlagerungs-Figuren 0 , 6 , 7,  8:");
    Frame3_2.Move(120, 5960, 7000, 800);
    chkKzUeb.setCaption("eah mit eph  überlagern ?");
    chkKzUeb.Move(120, 340, 4000, 285);

    Label4.setCaption("2 oder 4  empfohlen; mit Bettung oder Punktlagerung ist das immer möglich.");
    Label4.Move(7300, 6000, W - 7420, 480);
    Label5.setCaption("Punktlagerung ist wegen unrealistischem  Stützmoment nicht zu empfehlen.");
    Label5.Move(7300, 6500, W - 7420, 480);
    // The recommendation labels and markers stay hidden unless WerteZeigen finds
    // P.TeilsicherheitenAn set.
    for (vb::Control* c : {static_cast<vb::Control*>(&Label4), static_cast<vb::Control*>(&Label5),
                           static_cast<vb::Control*>(&Shape1(0)), static_cast<vb::Control*>(&Shape1(1))})
        c->setVisible(false);

    cmdOK.setCaption("OK");
    cmdOK.Move(W - 1920, 7100, 1800, 500);
    setClientSize(W, 7720);
    // The timing and check box are stored when they lose focus, not on click.
    optUmZeit.onLostFocus([this](int16_t i) { optUmZeit_LostFocus(i); });
    chkKzUeb.LostFocus = [this] { chkKzUeb_LostFocus(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
}

void frmAushub4::Form_Load() {
    Seite::Oeffnen(*this, cmdOK, [this] { WerteZeigen(); });
}

void frmAushub4::PrinzipZeichnen(vb::draw::Surface& s, int16_t fall) {
    // x to the earth side, z downward: the wall at x = 0 from the head (z = 5) to the foot (z = 95).
    s.Scale(-50, 0, 50, 100);
    s.Cls();
    s.SetDrawWidth(1);
    s.Line(0, 5, 45, 5);    // the ground on the earth side
    s.Line(-45, 50, 0, 50); // the excavation level
    // In case 0 the load zero point lies at z = 72; in case 1 the block reaches the foot at z =
    // 95.
    const double nullpunkt = fall == 0 ? 72 : 95;
    // the redistributed active pressure: a block from the head down to the load zero point (case 0) or
    // to the foot (case 1)
    s.Line(0, 5, fall == 0 ? 28 : 20, nullpunkt, vb::draw::kNoColor, vb::draw::LineKind::Box);
    // the passive resistance: superposed before (case 0: what is left below the load zero point) or after
    // the redistribution (case 1: below the excavation level)
    const double oben = fall == 0 ? nullpunkt : 50;
    // With the next line this forms a triangle from the wall at z = oben to (-30, 95) and back
    // along the foot; the wall drawn last closes it.
    s.Line(0, oben, -30, 95);
    s.Line(-30, 95, 0, 95);
    if (fall == 0) s.Line(-6, nullpunkt, 6, nullpunkt); // the load zero point
    // The wall is drawn last and thicker, so it lies over the figures.
    s.SetDrawWidth(2);
    s.Line(0, 5, 0, 95); // the wall
}

bool frmAushub4::UeberlagernErforderlich() {
    // P.UeberlagernNoetig is read right after zorma::BettungsFlagSetzen, so it reflects the stage
    // as it stands when the page is shown.
    zorma::BettungsFlagSetzen();
    return P.UeberlagernNoetig != 0;
}

void frmAushub4::UmZeitUeberlagern() {
    const int16_t s = Stufe();
    // Converts to the superposing variant of the same redistribution depth (2 to 1, 4 to 3) and
    // marks superposition; codes 0, 1 and 3 are left as they are.
    if (P.UmZeit[s] == 2) {
        P.UmZeit[s] = 1;
        P.kzUeb[s] = 1;
    } else if (P.UmZeit[s] == 4) {
        P.UmZeit[s] = 3;
        P.kzUeb[s] = 1;
    }
}

void frmAushub4::UmZeitAnpassen() {
    const int16_t s = Stufe();
    int16_t& z = P.UmZeit[s];
    // Brings the timing code into line with kzUeb: superposed turns 2 into 1 and 4 into 3, while
    // not superposed turns 3 into 4 and 1 into 2. Code 0 and any other kzUeb are left as they are.
    if (P.kzUeb[s] == 1) {
        if (z == 2) z = 1;
        if (z == 4) z = 3;
    } else if (P.kzUeb[s] == 0) {
        if (z == 3) z = 4;
        if (z == 1) z = 2;
    }
}

void frmAushub4::WerteZeigen() {
    const int16_t s = Stufe();
    const bool noetig = UeberlagernErforderlich();
    if (P.TeilsicherheitenAn != 0) {
        Label4.setVisible(true);
        Label5.setVisible(true);
        Shape1(0).setVisible(true);
        Shape1(1).setVisible(true);
    }
    txtAushNr.setText(vb::Str(P.AushNr));
    // When superposition is required, the stored code is converted before it is shown, and the
    // non-superposing options 2 and 4 are disabled below.
    if (noetig) UmZeitUeberlagern();
    const int16_t f = P.UmFigur;
    // Only figures 1, 2, 4 and 5 choose a timing; the others choose superposition with the check
    // box alone.
    if (f == 1 || f == 2 || f == 4 || f == 5) {
        Frame3(1).setEnabled(true);
        Frame3(2).setEnabled(false);
        chkKzUeb.setEnabled(false);
        if (noetig) {
            optUmZeit(2).setEnabled(false);
            optUmZeit(4).setEnabled(false);
        }
        // A code outside 0 to 4 selects no option.
        if (P.UmZeit[s] >= 0 && P.UmZeit[s] <= 4) {
            optUmZeit(P.UmZeit[s]).setValue(true);
            if (optUmZeit(P.UmZeit[s]).canTakeFocusNow()) optUmZeit(P.UmZeit[s]).SetFocus();
        }
    } else {
        for (int16_t i = 0; i <= 4; ++i)
            optUmZeit(i).setEnabled(false);
        Frame3(1).setEnabled(false);
        for (int16_t i = 0; i <= 3; ++i)
            Label2(i).setEnabled(false);
        Frame3(2).setEnabled(true);
        chkKzUeb.setValue(P.kzUeb[s] == 1 ? vb::vbChecked : vb::vbUnchecked);
        if (chkKzUeb.canTakeFocusNow()) chkKzUeb.SetFocus();
        if (noetig) {
            Frame3(2).setEnabled(false);
            chkKzUeb.setEnabled(false);
        }
    }
}

void frmAushub4::optUmZeit_LostFocus(int16_t Index) {
    // Option 2 or 4 means no superposition; options 0, 1 and 3 superpose.
    if (!optUmZeit(Index).Value()) return; // only the chosen option counts
    const int16_t s = Stufe();
    P.UmZeit[s] = Index;
    P.kzUeb[s] = (Index == 2 || Index == 4) ? 0 : 1;
}

void frmAushub4::chkKzUeb_LostFocus() {
    P.kzUeb[Stufe()] = chkKzUeb.Value() == vb::vbChecked ? 1 : 0;
}

void frmAushub4::cmdOK_Click() {
    // kzUmlagern first sets the code of figures 0, 6, 7 and 8 from the check box. UmZeitAnpassen
    // then aligns a code chosen for figures 1, 2, 4 and 5 with kzUeb, so the stored pair always
    // agrees.
    frmAushub3::kzUmlagern();
    UmZeitAnpassen();
    zormcom::AushubSpeichern(P.AushNr);
    cmdOK.setEnabled(false);
    Seite::Weiter("frmAushub6");
}
