#pragma once
// The window routines every dialog shares: the key filter of the numeric boxes, the mouse pointer
// onto the control to use next, display fields, the bars a window leaves free, centring a window, the screen
// metrics, the pattern list of the file dialog and the screen-wide hourglass.
#include <cstdint>
#include <vector>

#include "platform/forms/forms.h"

namespace Anzeigen {

// The screen's twips per pixel, written by BildschirmMasse and read by the report printing and the
// graphics.
struct FensterDaten {
    float TwipsProPixelX = 0.0f;
    float TwipsProPixelY = 0.0f;
};
extern FensterDaten Fenster;
void FensterZuruecksetzen();

// Key filter of every numeric box: backspace passes; "," becomes "."; every code below 43, "/" and
// every code above 57 becomes 0 (the key is dropped) with a beep. What passes: + - . 0..9, backspace.
void ZahlTaste(int16_t& KeyAscii);

// Puts the mouse pointer into the control at 80 % of its width and half its height (pixels rounded
// half to even), so that it lands on the right-hand part of a button.
void MausAufSteuerelement(vb::Control& ctl);
void MausAufSteuerelement(vb::Form& frm); // a window: the same point of its client area

// A box that shows a value and is never read back (a count): locked, out of the tab order and in the colour
// of the frame around it, so that it does not look like a box to type into.
void Anzeigefeld(vb::TextBox& box, const vb::Control& rahmen);

// A rectangle of the screen in twips; empty when it has no height.
struct Bereich {
    float links = 0, oben = 0, rechts = 0, unten = 0;
    bool leer() const { return !(unten > oben) || !(rechts > links); }
};
// The title bar and the menu bar of a window as it stands on the screen (empty while it is not shown or
// minimised): what a window opened over it leaves free, so that its menus stay in reach.
Bereich TitelUndMenue(const vb::Form& f);
// The highest top a window reaching from links to rechts and hoehe high (twips) can have without covering
// any of the title and menu bars in `unter`: 0, or just below the bars it would cover there (and below those
// it then meets).
float ObenFrei(float links, float rechts, float hoehe, const std::vector<Bereich>& unter);

// The rectangle of a window on the screen (twips; empty while it is not shown or minimised; the screen when
// maximised).
Bereich Rechteck(const vb::Form& f);
// Whether a square of `seite` twips of the window's rectangle `fenster` lies on the screen `schirm` and
// outside every rectangle in `davor`: a piece of the window in view that a click reaches.
bool FreiesStueck(const Bereich& fenster, const std::vector<Bereich>& davor, const Bereich& schirm, float seite);

// Centres the window on the screen (twips, not rounded).
void FormZentrieren(vb::Form& frm);

// Stores the screen's twips per pixel in Fenster.
void BildschirmMasse();

// Fills the pattern list of the file dialog with "*.*" and one pattern per extension found among the
// files of the file list's folder (excluded extensions left out); the file list keeps its pattern.
void MusterListeFuellen(vb::ListBox& sammelListe, vb::ListBox& musterListe, vb::FileListBox& dateiListe);

// The hourglass over the whole screen, and the arrow again.
void SanduhrZeigen();
void PfeilZeigen();

} // namespace Anzeigen
