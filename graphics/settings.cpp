/*
 * Implements the graphics window's "Einstellungen..." submenu with its four frames, and the sizing
 * and placing of the graphics window itself. The constructor builds every menu entry and frame on
 * the given form and wires their events. Each box, option or check box writes its value into the
 * global project data P when it loses focus; a refused value only beeps and restores the box. The
 * OK buttons then hide the frame and call the redraw callback, so values must be stored before OK.
 * GrafikFensterFormat and GrafikFensterOeffnen both end in Setzen, which clamps the window to the
 * screen, the labels' size and the report window's bars, and GrafikFensterMerken reads the place
 * back.
 */
#include "graphics/settings.h"

#include <algorithm>
#include <cmath>

#include "frame/project_data.h"
#include "graphics/drawing.h"
#include "platform/draw/devices.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "report/frmAnzeigen.h"
#include "report/frmHeft504.h"
#include "windows/window_routines.h"

using zorm1::P;

namespace zorg {

namespace {

// Range of the font-size scroll bar in points; EinstellungenAnzeigen clamps a stored size into it
// before setting the bar.
constexpr float kSchriftMin = 6, kSchriftMax = 40;

// Returns a reference into P, so the caller can write the margin through it; any value other than
// the first three names the bottom margin.
int16_t& RandWert(Rand r) {
    switch (r) {
    case Rand::Links:
        return P.GrafikRandLinks;
    case Rand::Oben:
        return P.GrafikRandOben;
    case Rand::Rechts:
        return P.GrafikRandRechts;
    default:
        return P.GrafikRandUnten;
    }
}

// A box text as the number it shows ("." as decimal separator); false for a number that a single
// cannot hold.
bool ZahlLesen(const std::string& text, double& wert) {
    // A text that vb::Val cannot read raises vb::RuntimeError, which is turned into a refusal
    // here.
    try {
        wert = vb::Val(text);
    } catch (const vb::RuntimeError&) {
        return false;
    }
    // 3.4028234e38 is the largest single, so the later cast to float cannot overflow: "1e39" is
    // refused, as are infinities and NaN.
    return std::isfinite(wert) && std::fabs(wert) <= 3.4028234e38;
}

// Trim removes the blanks that Str may put around the number before it is shown in a box.
std::string BoxText(float v) {
    return vb::Trim(vb::Str(v));
}

// The printable area of the printer in portrait, whole mm.
void Blatt(float& breite, float& hoehe) {
    const auto& d = vb::draw::Printer();
    // Taking the shorter device side as the width gives portrait sizes whatever orientation the
    // printer is set to.
    const double a = std::min(d.DeviceWidthTwips(), d.DeviceHeightTwips());
    const double b = std::max(d.DeviceWidthTwips(), d.DeviceHeightTwips());
    // Twips to mm at 1440 twips and 25.4 mm per inch: 11906 twips give 11906 × 25.4 / 1440 = 210
    // mm.
    breite = static_cast<float>(std::nearbyint(a * 25.4 / 1440.0));
    hoehe = static_cast<float>(std::nearbyint(b * 25.4 / 1440.0));
}

// The number of the font-size display, read with the separator it was written with (the locale's).
float AnzeigeZahl(const std::string& text) {
    std::string t = text;
    const char sep = vb::DecimalSeparator();
    // ZahlLesen reads only "." as a separator, so "12,5" under a comma locale becomes "12.5" and
    // reads as 12.5.
    if (sep != '.') std::replace(t.begin(), t.end(), sep, '.');
    double w = 0;
    // An unreadable display gives 0, which cmdOKSchrift_Click treats as keeping the stored size.
    return ZahlLesen(t, w) ? static_cast<float>(w) : 0.0f;
}

} // namespace

int16_t RandMinimum(Rand r) {
    return r == Rand::Unten ? 5 : 6;
}

bool RaenderLassenPlatz(int16_t links, int16_t oben, int16_t rechts, int16_t unten, float breiteMm,
                        float hoeheMm, bool h504) {
    const float kopf = h504 ? 20.5f : 0.0f;
    // The header and footer bands come off the height only, once each. For example, an A4 area of
    // 210 × 297 with margins 6, 6, 6, 5 and h504 leaves 210 − 12 = 198 wide and 297 − 11 − 41 =
    // 245 high, so it is accepted.
    return breiteMm - links - rechts > 0 && hoeheMm - oben - unten - 2 * kopf > 0;
}

bool SchriftVorhanden(const std::string& vorher) {
    // The test is reversed: an installed name must occur inside the upper-cased setting. So "Arial
    // nur für Grafik" matches the font "Arial" but not "Arial Black". The first match in the
    // screen's font list wins.
    const std::string gesucht = vb::UCase(P.GrafikFontName);
    const int32_t n = vb::Screen::FontCount();
    for (int32_t i = 0; i < n; ++i) {
        const std::string name = vb::Screen::Fonts(i);
        if (name.empty()) continue; // an empty name would match every text
        if (vb::InStr(gesucht, vb::UCase(name)) > 0) {
            P.GrafikFontName = name;
            return true;
        }
    }
    P.GrafikFontName = vorher;
    return false;
}

namespace {

// The side the labels need on this screen.
double Lesbar() {
    return LesbareKurzeSeite(Anzeigen::BerichtSchirmSchrift(), vb::Screen::TwipsPerPixelY());
}

// Moves the window to (links, oben) at (breite x hoehe), each side raised to what the labels need, the whole
// kept within the screen (W x H) and below the title and menu bars of `frei` where it reaches over them.
// Where the screen is too small for the labels, the window is maximised; where that would cover the bars of
// `frei`, it takes the screen below them instead.
void Setzen(vb::Form& f, float links, float oben, float breite, float hoehe, const Anzeigen::Bereich& frei) {
    const float W = vb::Screen::Width(), H = vb::Screen::Height();
    // The window is set to its normal state first, so the sizes set below are the ones it shows.
    if (f.WindowState() != vb::vbNormal) f.setWindowState(vb::vbNormal);
    const auto seite = static_cast<float>(Lesbar());
    // The width is at least the labels' side plus both frame borders and at most the screen's
    // width.
    breite = std::min(std::max(breite, seite + 2 * vb::Form::FrameTwips), W);
    // The upper bound is floored at 0, so the clamp range stays valid when the window is as wide
    // as the screen.
    links = std::clamp(links, 0.0f, std::max(0.0f, W - breite));
    // The lowest top that clears the bars of `frei` over this horizontal span. It is never more
    // than H − 1000, so at least 1000 twips of height remain.
    const float obenMin =
        std::min(Anzeigen::ObenFrei(links, links + breite, H, {frei}), std::max(0.0f, H - 1000));
    // the height: at least what the labels need below the title and the menu rows at this width
    f.Move(links, obenMin, breite, std::max(hoehe, 1000.0f));
    // The non-client height (title and menu rows) is measured after the first Move, at the final
    // width.
    const float rand = f.Height() - f.clientHeight();
    // For example, with H = 11520, obenMin = 600, seite = 4000, rand = 900 and a requested height
    // of 3000: max(3000, 4900) = 4900, which is within 10920, so the height is 4900.
    hoehe = std::max(std::min(std::max(hoehe, seite + rand), H - obenMin), 1000.0f);
    oben = std::clamp(oben, obenMin, std::max(obenMin, H - hoehe));
    f.Move(links, oben, breite, hoehe);
    // The window is maximised only when no bars need clearing. Otherwise it stays at the clamped
    // place below them, even if that is smaller than the labels need.
    if (obenMin == 0 && (f.clientWidth() < seite || f.clientHeight() < seite))
        f.setWindowState(vb::vbMaximized);
}

} // namespace

Anzeigen::Bereich BerichtsLeisten() {
    const vb::Form* bericht = vb::LoadedForm("frmAnzeigen");
    // The area is empty when the report form is not loaded.
    return bericht ? Anzeigen::TitelUndMenue(*bericht) : Anzeigen::Bereich{};
}

void GrafikFensterFormat(vb::Form& f, const Anzeigen::Bereich& frei) {
    const float W = vb::Screen::Width(), H = vb::Screen::Height();
    // The height of frmHeft504B is used as the header strip. Landscape starts 1.7 strips down and
    // portrait starts one strip down.
    const float leiste = vb::form<frmHeft504B>().Height();
    float top = 0, breite = 0;
    if (P.Querformat != 0) {
        breite = 0.5f * W;
        f.setCaption("Grafik anzeigen; Ausdruck im Querformat");
        top = 1.7f * leiste;
    } else {
        breite = 0.35f * W;
        f.setCaption("Grafik anzeigen; Ausdruck im Hochformat");
        top = leiste;
    }
    // a maximised window comes back to the size of the orientation; below the header strip where the labels
    // can be as large as the report's text there, else at the screen's full height (below the bars of `frei`)
    if (f.WindowState() != vb::vbNormal) f.setWindowState(vb::vbNormal);
    const float w = std::min(std::max(breite, static_cast<float>(Lesbar()) + 2 * vb::Form::FrameTwips), W);
    top = std::max(top, Anzeigen::ObenFrei(0, w, H, {frei}));
    // A provisional placement that leaves 500 twips at the bottom (at least 1000 high), made only
    // to measure the client height that follows.
    f.Move(0, top, w, std::max(H - top - 500, 1000.0f));
    const bool tiefGenug = f.clientHeight() >= Lesbar();
    // When the client area is too low for the labels, Setzen starts from the screen's top and full
    // height. Its obenMin still keeps the window below the bars.
    Setzen(f, 0, tiefGenug ? top : 0, w, tiefGenug ? f.Height() : H, frei);
}

void GrafikFensterOeffnen(vb::Form& f, const Anzeigen::Bereich& frei, Anzeigen::Fensterplatz platz) {
    // A width or height of 0 or less means no place was kept, so the orientation's default
    // placement is used.
    if (!(platz.Breite > 0) || !(platz.Hoehe > 0)) {
        GrafikFensterFormat(f, frei);
        return;
    }
    f.setCaption(P.Querformat != 0 ? "Grafik anzeigen; Ausdruck im Querformat"
                                   : "Grafik anzeigen; Ausdruck im Hochformat");
    Setzen(f, static_cast<float>(platz.Links), static_cast<float>(platz.Oben),
           static_cast<float>(platz.Breite), static_cast<float>(platz.Hoehe), frei);
    // The window is maximised only after Setzen, so its normal place stays the stored one.
    if (platz.Zustand == vb::vbMaximized) f.setWindowState(vb::vbMaximized);
}

Anzeigen::Fensterplatz GrafikFensterMerken(const vb::Form& f, const Anzeigen::Fensterplatz& bisher) {
    if (f.WindowState() == vb::vbMinimized)
        return bisher; // a window brought back from the task bar keeps what it had
    Anzeigen::Fensterplatz platz = bisher;
    // A maximised window returns here with bisher's normal rectangle and only the state updated.
    platz.Zustand = f.WindowState();
    if (f.WindowState() != vb::vbNormal) return platz;
    // Clamping to ±1e9 before rounding keeps the int32 from overflowing: for example, 1e12 is kept
    // as 1000000000.
    auto ganz = [](float v) { return static_cast<int32_t>(std::lround(std::clamp(v, -1e9f, 1e9f))); };
    platz.Links = ganz(f.Left());
    platz.Oben = ganz(f.Top());
    platz.Breite = ganz(f.Width());
    platz.Hoehe = ganz(f.Height());
    return platz;
}

// Each control is created on the form under its name, with the frame or menu it belongs to as its
// container.
GrafikEinstellungen::GrafikEinstellungen(vb::Form& f, std::function<void()> neuZeichnen,
                                         std::function<void()> verlegt)
    : mnuEinstellungen(f, "mnuEinstellungen"), mnuSchrift(f, "mnuSchrift", &mnuEinstellungen),
      mnuRaender(f, "mnuRaender", &mnuEinstellungen), mnuMassstab(f, "mnuMassstab", &mnuEinstellungen),
      mnuQuerein(f, "mnuQuerein", &mnuEinstellungen), mnuQueraus(f, "mnuQueraus", &mnuEinstellungen),
      mnuNullpunkt(f, "mnuNullpunkt", &mnuEinstellungen), frmMass(f, "frmMass"),
      txtMass(f, "txtMass", &frmMass), cmdOKMass(f, "cmdOKMass", &frmMass), Label9(f, "Label9", &frmMass),
      frmRand(f, "frmRand"), txtRandLinks(f, "txtRandLinks", &frmRand),
      txtRandOben(f, "txtRandOben", &frmRand), txtRandUnten(f, "txtRandUnten", &frmRand),
      txtRandRechts(f, "txtRandRechts", &frmRand), lblLinks(f, "lblLinks", &frmRand),
      lblOben(f, "lblOben", &frmRand), lblUnten(f, "lblUnten", &frmRand), lblRechts(f, "lblRechts", &frmRand),
      lblKopf(f, "lblKopf", &frmRand), lblFuss(f, "lblFuss", &frmRand), Label6(f, "Label6", &frmRand),
      frmPapier(f, "frmPapier", &frmRand), cmdOKRand(f, "cmdOKRand", &frmRand), frmSchrift(f, "frmSchrift"),
      Option1(f, "Option1"), chkSchriftFett(f, "chkSchriftFett", &frmSchrift),
      HScroll1(f, "HScroll1", &frmSchrift), Label1(f, "Label1"), cmdOKSchrift(f, "cmdOKSchrift", &frmSchrift),
      frmNullpunkt(f, "frmNullpunkt"), txtxNull(f, "txtxNull", &frmNullpunkt),
      txtZnull(f, "txtZnull", &frmNullpunkt), lblX0(f, "lblX0", &frmNullpunkt),
      lblX0Richtung(f, "lblX0Richtung", &frmNullpunkt), lblZ0(f, "lblZ0", &frmNullpunkt),
      lblZ0Richtung(f, "lblZ0Richtung", &frmNullpunkt), cmdxNullOK(f, "cmdxNullOK", &frmNullpunkt),
      fenster_(f), neuZeichnen_(std::move(neuZeichnen)), verlegt_(std::move(verlegt)) {
    // menu
    mnuEinstellungen.setCaption("Einstellungen...");
    mnuSchrift.setCaption("Schrift...");
    mnuRaender.setCaption("Ränder...");
    mnuMassstab.setCaption("Maßstab...");
    mnuQuerein.setCaption("Querfomat");
    mnuQueraus.setCaption("Hochformat");
    mnuNullpunkt.setCaption("Nullpunkt...");
    mnuSchrift.Click = [this] { mnuSchrift_Click(); };
    mnuRaender.Click = [this] { mnuRaender_Click(); };
    mnuMassstab.Click = [this] { mnuMassstab_Click(); };
    mnuQuerein.Click = [this] { mnuQuerein_Click(); };
    mnuQueraus.Click = [this] { mnuQueraus_Click(); };
    mnuNullpunkt.Click = [this] { mnuNullpunkt_Click(); };

    // every number box: whole text selected on entry, the numeric key filter
    for (vb::TextBox* t :
         {&txtMass, &txtRandLinks, &txtRandOben, &txtRandUnten, &txtRandRechts, &txtxNull, &txtZnull}) {
        // Selecting the whole text on entry means typing replaces the shown value.
        t->GotFocus = [t] {
            t->setSelStart(0);
            t->setSelLength(vb::Len(t->Text()));
        };
        t->KeyPress = [](int16_t& k) { Anzeigen::ZahlTaste(k); };
    }

    // scale
    frmMass.setCaption("Maßstab      1 :");
    frmMass.Move(120, 120, 3600, 1800);
    txtMass.Move(120, 300, 1200, 315);
    cmdOKMass.setCaption("OK");
    cmdOKMass.Move(1440, 300, 600, 315);
    Label9.setCaption(
        "Der Maßstab sollte nur so groß gewählt werden, daß die gesamte Wand auf das Papier (den "
        "Bildschirm) paßt. Ansonsten  können Probleme beim Drucken (Clipping) auftreten.");
    Label9.Move(120, 720, 3360, 960);
    txtMass.LostFocus = [this] { txtMass_LostFocus(); };
    cmdOKMass.Click = [this] { cmdOKMass_Click(); };
    // Each frame starts hidden; only its menu entry shows it.
    frmMass.setVisible(false);

    // margins around a sketch of the page
    frmRand.setCaption("Drucker: Ränder für Bilder in mm");
    frmRand.Move(120, 120, 5160, 4200);
    frmPapier.setCaption("Grafik im Hochformat oder im Querformat");
    frmPapier.Move(1080, 720, 3000, 1800);
    lblOben.setCaption("oben");
    lblOben.Move(1200, 300, 600, 255);
    txtRandOben.Move(1920, 300, 600, 315);
    lblKopf.setCaption("oben ; ev. Kopfzeilen");
    lblKopf.Move(2640, 330, 2040, 255);
    lblLinks.setCaption("links");
    lblLinks.Move(120, 1200, 600, 255);
    txtRandLinks.Move(240, 1500, 600, 315);
    lblRechts.setCaption("rechts");
    lblRechts.Move(4200, 1200, 720, 255);
    txtRandRechts.Move(4320, 1500, 600, 315);
    lblUnten.setCaption("unten");
    lblUnten.Move(1200, 2640, 600, 255);
    txtRandUnten.Move(1920, 2640, 600, 315);
    lblFuss.setCaption("unten ; ev. Fußzeilen");
    lblFuss.Move(2640, 2670, 2040, 255);
    Label6.setCaption("Die Angaben der Ränder beziehen sich\nauf das Hochkant - DIN A4 - Format ! ! !\n"
                      "Bei zu klein eingestellten Rändern ( < 7 )\nwerden ev. mehrere Blätter ausgegeben.");
    Label6.Move(120, 3060, 3600, 1020);
    cmdOKRand.setCaption("OK");
    cmdOKRand.Move(4200, 3480, 720, 375);
    txtRandLinks.LostFocus = [this] { txtRand_LostFocus(Rand::Links); };
    txtRandOben.LostFocus = [this] { txtRand_LostFocus(Rand::Oben); };
    txtRandRechts.LostFocus = [this] { txtRand_LostFocus(Rand::Rechts); };
    txtRandUnten.LostFocus = [this] { txtRand_LostFocus(Rand::Unten); };
    cmdOKRand.Click = [this] { cmdOKRand_Click(); };
    frmRand.setVisible(false);

    // font
    frmSchrift.setCaption("Schrift für die Grafik :");
    frmSchrift.Move(120, 120, 4200, 2880);
    // The caption chosen is written into GrafikFontName. SchriftVorhanden then reduces it to the
    // installed font name it contains, for example "( Times New Roman )" to "Times New Roman".
    const char* namen[] = {"Arial nur für Grafik", "( Times New Roman )", "( Courier New )"};
    for (int16_t i = 0; i < 3; ++i) {
        auto& o = Option1.add(i, &frmSchrift);
        o.setCaption(namen[i]);
        o.Move(120, 300 + 330 * i, 2400, 285);
    }
    Option1.onLostFocus([this](int16_t i) { Option1_LostFocus(i); });
    chkSchriftFett.setCaption("Fett");
    chkSchriftFett.Move(2760, 300, 960, 285);
    chkSchriftFett.LostFocus = [this] { chkSchriftFett_LostFocus(); };
    // Label1(3) is the caption and Label1(4) the size display, which cmdOKSchrift_Click reads
    // back.
    auto& text = Label1.add(3, &frmSchrift);
    text.setCaption("Schriftgröße in  Punkten: 4 Punkte = ca. 1,00 mm");
    text.Move(120, 1380, 3960, 255);
    HScroll1.setMin(static_cast<int16_t>(kSchriftMin));
    HScroll1.setMax(static_cast<int16_t>(kSchriftMax));
    HScroll1.Move(120, 1740, 2880, 255);
    auto& groesse = Label1.add(4, &frmSchrift);
    groesse.Move(3120, 1740, 720, 255);
    HScroll1.Change = [this] { HScroll1_Change(); };
    // Both events update the display, so it follows the thumb while it is dragged as well as after
    // a change.
    HScroll1.Scroll = [this] { HScroll1_Change(); };
    cmdOKSchrift.setCaption("OK");
    cmdOKSchrift.Move(3120, 2280, 720, 375);
    cmdOKSchrift.Click = [this] { cmdOKSchrift_Click(); };
    frmSchrift.setVisible(false);

    // origin shift
    frmNullpunkt.setCaption("...verschieben");
    frmNullpunkt.Move(4200, 120, 3000, 1500);
    lblX0.setCaption("x0");
    lblX0.Move(120, 300, 360, 255);
    txtxNull.Move(480, 300, 900, 315);
    lblX0Richtung.setCaption("+ nach     rechts");
    lblX0Richtung.Move(1440, 330, 1440, 255);
    lblZ0.setCaption("z0");
    lblZ0.Move(120, 720, 360, 255);
    txtZnull.Move(480, 720, 900, 315);
    lblZ0Richtung.setCaption("+ nach     unten");
    lblZ0Richtung.Move(1440, 750, 1440, 255);
    cmdxNullOK.setCaption("OK");
    cmdxNullOK.Move(2160, 1080, 720, 315);
    txtxNull.LostFocus = [this] { txtxNull_LostFocus(); };
    txtZnull.LostFocus = [this] { txtZnull_LostFocus(); };
    cmdxNullOK.Click = [this] { cmdxNullOK_Click(); };
    frmNullpunkt.setVisible(false);
}

void GrafikEinstellungen::RahmenSchliessen() {
    frmSchrift.setVisible(false);
    frmRand.setVisible(false);
    frmMass.setVisible(false);
}

void GrafikEinstellungen::EinstellungenAnzeigen() {
    // The display shows the stored size unclamped (50 shows "50"), while the bar gets 40; a NaN
    // size puts the bar at 6.
    Label1(4).setCaption(vb::CStr(P.GrafikFontSize));
    const float g = std::isfinite(P.GrafikFontSize) ? std::clamp(P.GrafikFontSize, kSchriftMin, kSchriftMax)
                                                    : kSchriftMin;
    HScroll1.setValue(vb::CInt(g));
    txtRandLinks.setText(vb::Trim(vb::Str(P.GrafikRandLinks)));
    txtRandRechts.setText(vb::Trim(vb::Str(P.GrafikRandRechts)));
    txtRandOben.setText(vb::Trim(vb::Str(P.GrafikRandOben)));
    txtRandUnten.setText(vb::Trim(vb::Str(P.GrafikRandUnten)));
    chkSchriftFett.setValue(P.GrafikFontBold != 0 ? vb::vbChecked : vb::vbUnchecked);
}

void GrafikEinstellungen::mnuMassstab_Click() {
    frmSchrift.setVisible(false);
    frmRand.setVisible(false);
    frmMass.setVisible(true);
    txtMass.setText(BoxText(P.Massstab));
}

void GrafikEinstellungen::txtMass_LostFocus() {
    double w = 0;
    // A refused text beeps and shows the stored scale again. A valid one is stored at once but
    // drawn only after OK.
    if (!ZahlLesen(txtMass.Text(), w)) {
        vb::Beep();
        txtMass.setText(BoxText(P.Massstab));
        return;
    }
    P.Massstab = static_cast<float>(w);
}

void GrafikEinstellungen::cmdOKMass_Click() {
    frmMass.setVisible(false);
    if (neuZeichnen_) neuZeichnen_();
}

void GrafikEinstellungen::mnuRaender_Click() {
    frmMass.setVisible(false);
    frmSchrift.setVisible(false);
    frmRand.setVisible(true);
}

vb::TextBox& GrafikEinstellungen::RandBox(Rand r) {
    switch (r) {
    case Rand::Links:
        return txtRandLinks;
    case Rand::Oben:
        return txtRandOben;
    case Rand::Rechts:
        return txtRandRechts;
    default:
        return txtRandUnten;
    }
}

void GrafikEinstellungen::txtRand_LostFocus(Rand r) {
    vb::TextBox& box = RandBox(r);
    int16_t& rand = RandWert(r);
    double w = 0;
    // The rounded value must fit int16 before vb::CInt is applied.
    bool ok = ZahlLesen(box.Text(), w) && std::nearbyint(w) >= -32768.0 && std::nearbyint(w) <= 32767.0;
    int16_t neu = ok ? vb::CInt(w) : rand;
    // A value below the minimum is raised to it, for example 3 for the bottom margin becomes 5.
    if (ok && neu < RandMinimum(r)) neu = RandMinimum(r);
    if (ok) {
        // The candidate set is the three stored margins with this one replaced, and it is tested
        // against the printer's sheet before anything is stored.
        int16_t l = P.GrafikRandLinks, o = P.GrafikRandOben, re = P.GrafikRandRechts, u = P.GrafikRandUnten;
        (r == Rand::Links ? l : r == Rand::Oben ? o : r == Rand::Rechts ? re : u) = neu;
        float breite = 0, hoehe = 0;
        Blatt(breite, hoehe);
        ok = RaenderLassenPlatz(l, o, re, u, breite, hoehe, P.H504Ein != 0);
    }
    // On refusal the stored margin is left unchanged and shown again.
    if (!ok) {
        vb::Beep();
        box.setText(vb::Trim(vb::Str(rand)));
        return;
    }
    rand = neu;
    // The box is rewritten only when it differs from the stored value, for example "3" becomes "5"
    // or "7.4" becomes "7".
    if (vb::Trim(vb::Str(neu)) != vb::Trim(box.Text())) box.setText(vb::Trim(vb::Str(neu)));
}

void GrafikEinstellungen::cmdOKRand_Click() {
    frmRand.setVisible(false);
    if (neuZeichnen_) neuZeichnen_();
}

void GrafikEinstellungen::mnuSchrift_Click() {
    frmMass.setVisible(false);
    frmRand.setVisible(false);
    frmSchrift.setVisible(true);
    chkSchriftFett.setValue(P.GrafikFontBold != 0 ? vb::vbChecked : vb::vbUnchecked);
    int16_t gewaehlt = -1;
    // The first option whose caption contains the stored font name is selected; when none contains
    // it, no option is selected.
    for (int16_t i = 0; i < 3 && gewaehlt < 0; ++i)
        if (vb::InStr(Option1(i).Caption(), P.GrafikFontName) > 0) gewaehlt = i;
    for (int16_t i = 0; i < 3; ++i)
        if (i != gewaehlt) Option1(i).setValue(false);
    if (gewaehlt >= 0) Option1(gewaehlt).setValue(true);
}

void GrafikEinstellungen::Option1_LostFocus(int16_t index) {
    const std::string vorher = P.GrafikFontName;
    P.GrafikFontName = Option1(index).Caption();
    // If no installed font fits the caption, GrafikFontName returns to its value before the option
    // was left.
    SchriftVorhanden(vorher);
}

void GrafikEinstellungen::chkSchriftFett_LostFocus() {
    P.GrafikFontBold = chkSchriftFett.Value();
}

void GrafikEinstellungen::HScroll1_Change() {
    // The display shows the size the window reports back after the change, formatted with the
    // locale's separator, rather than the bar's value.
    fenster_.setFontSize(HScroll1.Value());
    Label1(4).setCaption(vb::Format(fenster_.FontSize(), ".#0"));
}

void GrafikEinstellungen::cmdOKSchrift_Click() {
    frmSchrift.setVisible(false);
    const float g = AnzeigeZahl(Label1(4).Caption());
    // AnzeigeZahl reads the display with the separator it was written with.
    if (g > 0) P.GrafikFontSize = g; // an empty display keeps the size
    if (neuZeichnen_) neuZeichnen_();
}

void GrafikEinstellungen::Ausrichtung(int16_t quer) {
    // The menu entries pass -1 for landscape and 0 for portrait.
    P.Querformat = quer;
    // The window is first sized to the new orientation's defaults; verlegt_ then lets the window
    // keep that place.
    GrafikFensterFormat(fenster_, BerichtsLeisten());
    if (verlegt_) verlegt_();
    if (vb::IsRegistered("frmStartSeite")) vb::FormByName("frmStartSeite").Show();
}

void GrafikEinstellungen::mnuQuerein_Click() {
    Ausrichtung(-1);
}

void GrafikEinstellungen::mnuQueraus_Click() {
    Ausrichtung(0);
}

void GrafikEinstellungen::mnuNullpunkt_Click() {
    frmMass.setVisible(false);
    frmSchrift.setVisible(false);
    frmRand.setVisible(false);
    frmNullpunkt.setVisible(true);
    txtxNull.setText(BoxText(P.xNull));
    txtZnull.setText(BoxText(P.zNull));
    // Focus is set only when the box can take it at this moment.
    if (txtxNull.canTakeFocusNow()) txtxNull.SetFocus();
}

void GrafikEinstellungen::txtxNull_LostFocus() {
    double w = 0;
    if (!ZahlLesen(txtxNull.Text(), w)) {
        vb::Beep();
        txtxNull.setText(BoxText(P.xNull));
        return;
    }
    P.xNull = static_cast<float>(w);
}

void GrafikEinstellungen::txtZnull_LostFocus() {
    double w = 0;
    if (!ZahlLesen(txtZnull.Text(), w)) {
        vb::Beep();
        txtZnull.setText(BoxText(P.zNull));
        return;
    }
    P.zNull = static_cast<float>(w);
}

void GrafikEinstellungen::cmdxNullOK_Click() {
    frmNullpunkt.setVisible(false);
    if (neuZeichnen_) neuZeichnen_();
}

} // namespace zorg
