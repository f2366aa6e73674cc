/*
 * Helpers for forms and controls, sharing one window-data record `Fenster` that
 * `FensterZuruecksetzen` empties and `BildschirmMasse` fills with the screen scale. Geometry works
 * on `Bereich` rectangles in twips (links, oben, rechts, unten). An empty `Bereich` stands for a
 * hidden or minimised form, and `ObenFrei` and `FreiesStueck` skip such rectangles. The remaining
 * routines filter number keystrokes, place the pointer, centre forms, build a list of extension
 * patterns from a file list and switch the pointer shape.
 */
#include "windows/window_routines.h"

#include <algorithm>
#include <cmath>

#include "frame/file_routines.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbstring.h"

namespace Anzeigen {

FensterDaten Fenster;

void FensterZuruecksetzen() {
    Fenster = FensterDaten{};
}

void ZahlTaste(int16_t& KeyAscii) {
    // Backspace (8) passes unchanged.
    if (KeyAscii == 8) return;
    // A comma becomes a point before the check, so it passes: allowed are 43 to 46 after this
    // mapping and the digits 48 to 57; a slash (47) or a letter is zeroed and beeps.
    if (KeyAscii == 44) KeyAscii = 46;
    if (KeyAscii < 43 || KeyAscii == 47 || KeyAscii > 57) {
        KeyAscii = 0;
        vb::Beep();
    }
}

namespace {
// The point at 80 % of the width and half the height, in whole pixels (halves to the even
// neighbour, the default rounding mode); false when the screen gives no scale.
bool zielpunkt(float breite, float hoehe, int& x, int& y) {
    const double tx = vb::Screen::TwipsPerPixelX();
    const double ty = vb::Screen::TwipsPerPixelY();
    // A scale of 0 would divide by zero, so the pointer then stays where it is.
    if (tx <= 0 || ty <= 0) return false;
    // For example, a width of 1500 twips at 15 twips per pixel gives 1500 * 0.8 / 15 = 80 pixels.
    x = static_cast<int>(std::nearbyint(static_cast<double>(breite) * 0.8 / tx));
    y = static_cast<int>(std::nearbyint(static_cast<double>(hoehe) * 0.5 / ty));
    return true;
}
} // namespace

void MausAufSteuerelement(vb::Control& ctl) {
    int x, y;
    if (zielpunkt(ctl.Width(), ctl.Height(), x, y)) vb::MovePointer(ctl, x, y);
}

void MausAufSteuerelement(vb::Form& frm) {
    int x, y;
    if (zielpunkt(frm.ScaleWidth(), frm.ScaleHeight(), x, y)) vb::MovePointer(frm, x, y);
}

void Anzeigefeld(vb::TextBox& box, const vb::Control& rahmen) {
    box.Locked = true;
    box.TabStop = false;
    box.setBackColor(rahmen.BackColor());
}

Bereich TitelUndMenue(const vb::Form& f) {
    // The empty rectangle makes `ObenFrei` ignore this form.
    if (!f.Visible() || f.WindowState() == vb::vbMinimized) return {};
    // The strip's height is one title bar plus one menu bar height per menu row.
    const float leisten = vb::Form::TitleTwips + static_cast<float>(f.menuBarRows()) * vb::Form::MenuBarTwips;
    if (f.WindowState() == vb::vbMaximized) return {0, 0, vb::Screen::Width(), leisten};
    return {f.Left(), f.Top(), f.Left() + f.Width(), f.Top() + leisten};
}

float ObenFrei(float links, float rechts, float hoehe, const std::vector<Bereich>& unter) {
    float oben = 0;
    // Bars are tested against the current top within one pass. For example, with height 100 and
    // bars covering 0 to 300 and 300 to 500, one pass moves the top to 300 and then to 500, and a
    // second pass confirms 500.
    for (bool verschoben = true; verschoben;) { // each bar moves it at most once: the top only grows
        verschoben = false;
        for (const Bereich& b : unter)
            if (!b.leer() && links < b.rechts && rechts > b.links && oben < b.unten &&
                oben + hoehe > b.oben) {
                oben = b.unten;
                verschoben = true;
            }
    }
    return oben;
}

Bereich Rechteck(const vb::Form& f) {
    if (!f.Visible() || f.WindowState() == vb::vbMinimized) return {};
    if (f.WindowState() == vb::vbMaximized) return {0, 0, vb::Screen::Width(), vb::Screen::Height()};
    return {f.Left(), f.Top(), f.Left() + f.Width(), f.Top() + f.Height()};
}

bool FreiesStueck(const Bereich& fenster, const std::vector<Bereich>& davor, const Bereich& schirm,
                  float seite) {
    const Bereich sichtbar{std::max(fenster.links, schirm.links), std::max(fenster.oben, schirm.oben),
                           std::min(fenster.rechts, schirm.rechts), std::min(fenster.unten, schirm.unten)};
    if (sichtbar.leer()) return false;
    // A free square can slide left and up until it meets the edge of the visible part or the right or lower
    // edge of a window in front: those edges are the only places to try.
    std::vector<float> xs{sichtbar.links}, ys{sichtbar.oben};
    for (const Bereich& d : davor) {
        xs.push_back(d.rechts);
        ys.push_back(d.unten);
    }
    for (float x : xs)
        for (float y : ys) {
            // Candidates whose square would stick out of the visible part are skipped.
            if (x < sichtbar.links || y < sichtbar.oben || x + seite > sichtbar.rechts ||
                y + seite > sichtbar.unten)
                continue;
            const bool frei = std::none_of(davor.begin(), davor.end(), [&](const Bereich& d) {
                return !d.leer() && x < d.rechts && x + seite > d.links && y < d.unten && y + seite > d.oben;
            });
            if (frei) return true;
        }
    return false;
}

void FormZentrieren(vb::Form& frm) {
    // The form is centred at its current size, which is passed back unchanged.
    frm.Move((vb::Screen::Width() - frm.Width()) / 2, (vb::Screen::Height() - frm.Height()) / 2, frm.Width(),
             frm.Height());
}

void BildschirmMasse() {
    Fenster.TwipsProPixelX = vb::Screen::TwipsPerPixelX();
    Fenster.TwipsProPixelY = vb::Screen::TwipsPerPixelY();
}

void MusterListeFuellen(vb::ListBox& sammelListe, vb::ListBox& musterListe, vb::FileListBox& dateiListe) {
    // The old pattern is restored on both exits, so the file list shows what it did before.
    const std::string altesMuster = dateiListe.Pattern();
    sammelListe.Clear();
    musterListe.Clear();
    dateiListe.setPattern("*.*");
    // With no files at all, both lists stay cleared.
    if (dateiListe.ListCount() == 0) {
        dateiListe.setPattern(altesMuster);
        return;
    }
    for (int32_t i = 0; i < dateiListe.ListCount(); ++i) {
        // Upper case merges extensions that differ only in case into one pattern.
        std::string name = vb::UCase(dateiListe.List(i));
        const std::string ext = Erweiterung(name);
        bool ausgeschlossen = false;
        SystemErweiterung(ext, ausgeschlossen);
        if (ausgeschlossen) continue;
        const std::string muster = "*." + ext;
        bool schonDa = false;
        for (int32_t k = 0; k < sammelListe.ListCount(); ++k)
            if (sammelListe.List(k) == muster) schonDa = true;
        if (!schonDa) sammelListe.AddItem(muster);
    }
    // `*.*` always comes first, followed by the collected patterns in the order their first file
    // appears.
    musterListe.AddItem("*.*");
    for (int32_t k = 0; k < sammelListe.ListCount(); ++k)
        musterListe.AddItem(sammelListe.List(k));
    dateiListe.setPattern(altesMuster);
}

void SanduhrZeigen() {
    vb::Screen::setMousePointer(vb::vbHourglass);
}
void PfeilZeigen() {
    vb::Screen::setMousePointer(vb::vbDefault);
}

} // namespace Anzeigen
