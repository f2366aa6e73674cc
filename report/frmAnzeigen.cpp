/*
 * The window that shows a run's report file in a fixed-width box and prints it, with menu commands
 * for fonts, colours, margins, the H504 page mode, frames and a short printout. Form_Load chooses
 * the file to show and loads it whole into Text2. It shows the copy beside the project only when
 * the run's report lacks its closing section and the copy succeeded; otherwise it shows the run's
 * own report. The print settings live in zorm1::P, which the other forms and the printout share.
 * Drucken and Form_QueryUnload both check DruckLaeuft, so that a printout cannot be started twice
 * and the window stays open while one runs.
 */
#include "report/frmAnzeigen.h"

#include <algorithm>
#include <utility>

#include "frame/project_data.h"
#include "frame/report_copy.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "report/frmColours.h"
#include "report/frmFont02.h"
#include "report/frmHeft504.h"
#include "report/frmStartSeite.h"
#include "report/print_engine.h"

namespace Anzeigen {

// A missing file or a failed read gives an empty box instead of an error; the caret is then put at
// the start of the text.
void BerichtLaden(vb::TextBox& box, const std::string& datei) {
    std::string bytes;
    try {
        if (vb::FileExists(datei)) bytes = vb::ReadFileBytes(datei);
    } catch (...) {
        bytes.clear();
    }
    box.setText(vb::FromCp1252(bytes));
    box.setSelStart(0);
}

// Val, rounded, then clamped into the int16_t range before the cast, so "12.6" gives 13 and
// "99999" gives 32767 instead of overflowing.
int16_t RandAusText(const std::string& text) {
    const double v = vb::Round(vb::Val(text));
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

} // namespace Anzeigen

frmAnzeigen::frmAnzeigen() : vb::Form("frmAnzeigen") {
    setCaption(" Ausgabe-Datei anzeigen:");
    setClientSize(9210, 5385);
    Label1.Move(0, 0, 8790, 285);
    Label1.setFontBold(true);
    Text2.MultiLine = true;
    // both scroll bars: a box with a horizontal one does not wrap, so that every report line stays one line
    // (a few are longer than the 80 columns the window shows)
    Text2.ScrollBars = 3;
    Text2.Move(0, 600, 9210, 4785);
    Text2.setFont("Courier New", Anzeigen::kBerichtSchirmSchrift);
    Text2.setBackColor(0xFFFFFF);
    Text2.setForeColor(0);
    DruckOk.setText("Drucken");
    DruckOk.Move(3630, -30, 1035, 315);
    DruckOk.setFontBold(true);
    DruckOk.setVisible(false);
    Picture1.Move(0, 630, 2175, 2655);
    Picture1.setBackColor(0xC0C0C0);
    Picture1.setVisible(false);
    Label2.setCaption("Ränder für Druckausgabe :");
    Label2.Move(120, 120, 1935, 255);
    const char* einheiten[] = {"oben  (mm)", "unten  (mm)"};
    for (int16_t i = 0; i < 2; ++i) {
        // Two margin boxes and their unit labels inside Picture1, 420 apart: index 0 (top margin)
        // at 480, index 1 (bottom margin) at 900.
        Text1.add(i, &Picture1).Move(120, 480 + 420.0f * i, 855, 360);
        Label3.add(i, &Picture1).Move(1080, 540 + 420.0f * i, 960, 255);
        Label3(i).setCaption(einheiten[i]);
    }
    Label6.setCaption("Der linke und der rechte Rand werden vom Programm festgelegt.");
    Label6.Move(120, 1380, 1935, 735);
    cmdRaenderOK.setCaption(" OK");
    cmdRaenderOK.Move(600, 2160, 975, 375);

    mnuEinstellungen.setCaption("Einstellungen...");
    mnuFontS.setCaption("Schrift ...");
    mnuFontDrucker.setCaption("Drucker");
    mnuFontScreen.setCaption("Monitor");
    mnuRaender.setCaption("Ränder ...");
    mnuH504ein.setCaption("H504  ein");
    mnuH504aus.setCaption("H504 aus");
    mnuRahmenJa.setCaption("Rahmen  ja");
    mnuRahmenNein.setCaption("Rahmen  nein");
    mnuFarbwahl.setCaption("Farbwahl ...");
    mnuKurz.setCaption("Kurzausdruck");
    mnuDrucken.setCaption("Datei drucken");

    mnuDrucken.Click = [this] { mnuDrucken_Click(); };
    mnuKurz.Click = [this] { mnuKurz_Click(); };
    mnuFarbwahl.Click = [this] { mnuFarbwahl_Click(); };
    mnuFontDrucker.Click = [this] { mnuFontDrucker_Click(); };
    mnuFontScreen.Click = [this] { mnuFontScreen_Click(); };
    mnuH504ein.Click = [this] { mnuH504ein_Click(); };
    mnuH504aus.Click = [this] { mnuH504aus_Click(); };
    mnuRaender.Click = [this] { mnuRaender_Click(); };
    mnuRahmenJa.Click = [this] { mnuRahmenJa_Click(); };
    mnuRahmenNein.Click = [this] { mnuRahmenNein_Click(); };
    cmdRaenderOK.Click = [this] { cmdRaenderOK_Click(); };
    Text1.onGotFocus([this](int16_t i) { Text1_GotFocus(i); });
    Text1.onLostFocus([this](int16_t i) { Text1_LostFocus(i); });
}

// The closing section given by the caller; Form_Load hands it to the copy and checks whether it is
// missing.
frmAnzeigen::frmAnzeigen(Anzeigen::Berichtsschluss schluss) : frmAnzeigen() {
    schluss_ = std::move(schluss);
}

void frmAnzeigen::Form_Load() {
    auto& P = zorm1::P;
    // A background colour of 0 counts as none chosen; the box then keeps the white background and
    // black text set in the constructor.
    if (P.HintergrundFarbe != 0) {
        Text2.setBackColor(P.HintergrundFarbe);
        Text2.setForeColor(P.VordergrundFarbe);
    }
    // The copy beside the project file is the engineer's; the window shows and prints the run's own report,
    // or, where that lacks its closing section, the copy that ends with it.
    std::string grund;
    const auto kopie = Anzeigen::DruckDateiKopieren(&grund, &schluss_);
    // Records whether any copy was written, even when the result is not Ok.
    kopieGeschrieben_ = !Anzeigen::NichtGeschrieben(kopie);
    // The copy is used only when the closing section is missing and the copy is Ok. Every other
    // case uses the run's own report, which can be an empty name; the message below then says no
    // current report can be shown.
    Anzeigen::DruckDatei = schluss_.Fehlt() && kopie == Anzeigen::KopieErgebnis::Ok
                               ? Anzeigen::KopieDatei
                               : Anzeigen::BerichtDerBerechnung();
    if (kopie != Anzeigen::KopieErgebnis::Ok)
        vb::MsgBox(Anzeigen::KopieMeldung(kopie, grund) + "\r\n\r\n" +
                       (Anzeigen::DruckDatei.empty()
                            ? "Ein aktueller Bericht kann nicht angezeigt werden."
                            : "Angezeigt und gedruckt wird der Bericht dieser Berechnung."),
                   vb::vbExclamation);
    Move(0.4f * vb::Screen::Width(), 0, Width(), vb::Screen::Height() - 500);
    try {
        // A missing file, or an error from FileLen, leaves the length at 0.
        laenge_ = vb::FileExists(Anzeigen::DruckDatei) ? vb::FileLen(Anzeigen::DruckDatei) : 0;
    } catch (...) {
        laenge_ = 0;
    }
    Label1.setCaption(P.GanzerName);
    // the whole report in the box: the box has no limit of its own, so that no block control is needed
    Anzeigen::BerichtLaden(Text2, Anzeigen::DruckDatei);
    Text1(0).setText(std::to_string(P.RandOben));
    Text1(1).setText(std::to_string(P.RandUnten));
    // With the H504 mode already on, its window opens together with this one.
    if (P.H504Ein) vb::form<frmHeft504B>().Show();
}

void frmAnzeigen::Form_Resize() {
    // Skipped while minimized. The height is clamped at 0 so that a window shorter than the box's
    // top gives no negative height, and any error from setting the size is dropped.
    if (WindowState() == vb::vbMinimized) return;
    try {
        Text2.setWidth(ScaleWidth());
        Text2.setHeight(std::max(0.0f, ScaleHeight() - Text2.Top()));
    } catch (...) {
    }
}

void frmAnzeigen::Form_QueryUnload(int16_t& Cancel, int16_t) {
    // The window stays while a printout runs: the printout reads its copy and its settings.
    if (Anzeigen::DruckLaeuft()) Cancel = 1;
}

void frmAnzeigen::Drucken() {
    // A print request made during a printout is ignored.
    if (Anzeigen::DruckLaeuft()) return;
    vb::Menu* menues[] = {&mnuDrucken, &mnuKurz, &mnuEinstellungen, &mnuFarbwahl};
    for (auto* m : menues)
        m->setEnabled(false);
    Anzeigen::DruckVorbereitung(true);
    DruckOk.setVisible(true);
    // Lets the window process events and draw DruckOk, then pauses briefly before the printout
    // starts.
    vb::DoEvents();
    vb::Sleep(200);
    bool ok = false;
    // DruckVorbereitung(false) follows the printout on both exits; an exception from DateiDrucken
    // is passed on after it.
    try {
        ok = Anzeigen::DateiDrucken();
    } catch (...) {
        Anzeigen::DruckVorbereitung(false);
        throw;
    }
    Anzeigen::DruckVorbereitung(false);
    // the window may have been asked to close meanwhile; it stays until here
    DruckOk.setVisible(false);
    for (auto* m : menues)
        m->setEnabled(true);
    // Only a successful printout reports the file it printed.
    if (ok) Anzeigen::DruckDateienMelden({Anzeigen::LetzteDruckDatei()});
}

void frmAnzeigen::mnuDrucken_Click() {
    Drucken();
}

void frmAnzeigen::mnuKurz_Click() {
    // Checked here too, so that the short-printout flag is not touched while another printout
    // runs; it is -1 for this one printout and 0 afterwards.
    if (Anzeigen::DruckLaeuft()) return;
    zorm1::P.KurzAusdruck = -1;
    Drucken();
    zorm1::P.KurzAusdruck = 0;
}

void frmAnzeigen::mnuFarbwahl_Click() {
    vb::form<frmColours>().Show(vb::vbModal);
}

void frmAnzeigen::mnuFontDrucker_Click() {
    // FontZiel is 0 for the printer menu and 1 for the monitor menu, set before the shared font
    // dialog opens modally.
    Anzeigen::FontZiel = 0;
    setMousePointer(vb::vbHourglass);
    vb::form<frmFont02>().Show(vb::vbModal);
    setMousePointer(vb::vbDefault);
}

void frmAnzeigen::mnuFontScreen_Click() {
    Anzeigen::FontZiel = 1;
    setMousePointer(vb::vbHourglass);
    vb::form<frmFont02>().Show(vb::vbModal);
    setMousePointer(vb::vbDefault);
}

void frmAnzeigen::mnuH504ein_Click() {
    auto& P = zorm1::P;
    P.H504Ein = -1;
    vb::form<frmHeft504B>().Show();
    vb::form<frmStartSeite>().Show();
    // The page number takes P.StartSeite as it stands when the start-page window is shown, because
    // that window is not modal.
    P.SeitenNr = P.StartSeite;
}

void frmAnzeigen::mnuH504aus_Click() {
    auto& P = zorm1::P;
    P.H504Ein = 0;
    vb::Unload<frmHeft504B>();
    vb::form<frmStartSeite>().Show();
    P.SeitenNr = P.StartSeite;
}

void frmAnzeigen::mnuRaender_Click() {
    Picture1.setVisible(true);
}

void frmAnzeigen::mnuRahmenJa_Click() {
    zorm1::P.RahmenEin = -1;
}

void frmAnzeigen::mnuRahmenNein_Click() {
    zorm1::P.RahmenEin = 0;
}

void frmAnzeigen::cmdRaenderOK_Click() {
    auto& P = zorm1::P;
    // The margins in mm, taken from the two boxes through RandAusText.
    P.RandOben = Anzeigen::RandAusText(Text1(0).Text());
    P.RandUnten = Anzeigen::RandAusText(Text1(1).Text());
    Picture1.setVisible(false);
}

void frmAnzeigen::Text1_GotFocus(int16_t Index) {
    auto& t = Text1(Index);
    t.setSelStart(0);
    // Selects the whole text, so that typing replaces it.
    t.setSelLength(vb::Len(t.Text()));
}

void frmAnzeigen::Text1_LostFocus(int16_t Index) {
    auto& t = Text1(Index);
    // Any value of 1 or less becomes 1 when the box loses focus, including text that Val reads as
    // 0, so "0" and "abc" both turn into "1".
    if (vb::Val(t.Text()) <= 1) t.setText("1");
}

namespace Anzeigen {
float BerichtSchirmSchrift() {
    // Uses the box font of the loaded window where its size is positive; otherwise it uses the
    // default screen size.
    if (auto* a = vb::loadedInstance<frmAnzeigen>(); a && a->Text2.FontSize() > 0) return a->Text2.FontSize();
    return kBerichtSchirmSchrift;
}
} // namespace Anzeigen
