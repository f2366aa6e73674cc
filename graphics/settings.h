#pragma once
// The settings of the graphics window: the submenu "Einstellungen..." and its frames for the scale, the
// printer margins, the graphics font and the shift of the origin, and the orientation entries. The
// frames only store values (when a box, option or check box is left) and, with their OK, ask for a
// redraw; the page set-up reads the values at the next drawing.
//
// Where the values live: Massstab, xNull, zNull in the project data (saved with the project file);
// the margins GrafikRand*, the font GrafikFontName/Size/Bold and Querformat in the settings file
// "ZORPFAD.DAT".
//
// Guards: a number beyond what its field can hold (a margin outside -32768..32767, a scale or shift
// beyond the single range) is refused with a beep and the box shows the stored value again; margins
// keep their minimums (6, 6, 6, 5 mm) and are refused likewise when they leave no drawing area on the
// printer's sheet; the font-size display is written and read with the locale's decimal separator.
#include <cstdint>
#include <functional>
#include <string>

#include "frame/settings.h"
#include "platform/forms/forms.h"
#include "windows/window_routines.h"

namespace zorg {

// Margin minimum of a box (mm): 5 for the bottom margin, 6 for the others.
enum class Rand : int16_t { Links, Oben, Rechts, Unten };
int16_t RandMinimum(Rand r);

// Whether the margins (mm, as the settings hold them) leave a drawing area on a sheet whose printable
// area is breite x hoehe mm in portrait, with the 20.5 mm header and footer bands when h504 is set.
bool RaenderLassenPlatz(int16_t links, int16_t oben, int16_t rechts, int16_t unten, float breiteMm,
                        float hoeheMm, bool h504);

// Looks for the first installed screen font whose name (ignoring case) occurs in GrafikFontName; when
// one is found GrafikFontName becomes its name and the result is true, else GrafikFontName := vorher.
bool SchriftVorhanden(const std::string& vorher);

// Sizes and places the graphics window for the orientation and sets its caption: at the left edge, the width
// of the orientation (0.35 or 0.5 of the screen's width) and the height below the header strip, each as large
// as the labels need to be at least as large as the report's text on the screen (LesbareKurzeSeite); where
// the place below the strip is too low for that, the window takes the screen's height, and where the screen
// is too small for it, the whole screen (maximised). In every case it leaves the title and menu bars in
// `frei` (the report window's) free: it opens below them where it would reach over them, and where the
// screen is too small, it takes the screen below them rather than the whole screen. The window's place is
// the caller's to keep (GrafikFensterMerken).
void GrafikFensterFormat(vb::Form& fenster, const Anzeigen::Bereich& frei);
// Opens the graphics window at the place, size and state the user last left it in (`platz`, kept in the
// settings), each side at least what the labels need and within the screen, and below the bars in `frei`
// where it would reach over them (a window kept maximised opens maximised); without one kept (width or height
// 0), as GrafikFensterFormat sizes it. The place it opens at is the caller's to keep (GrafikFensterMerken).
void GrafikFensterOeffnen(vb::Form& fenster, const Anzeigen::Bereich& frei, Anzeigen::Fensterplatz platz);
// The title and menu bars of the report window while it is shown (else empty): what the graphics window
// leaves free.
Anzeigen::Bereich BerichtsLeisten();
// The place to keep for the settings as the window stands now: its place and size of its normal state and its
// state (normal or maximised). A maximised window keeps the normal place and size of `bisher`; a minimised
// one keeps `bisher` whole (as it is brought back from the task bar).
Anzeigen::Fensterplatz GrafikFensterMerken(const vb::Form& fenster, const Anzeigen::Fensterplatz& bisher);

class GrafikEinstellungen {
public:
    // Builds the menu and the frames on the window; neuZeichnen is the window's redraw request, verlegt what
    // the window does after the orientation entries have sized and placed it anew (keeps its place).
    GrafikEinstellungen(vb::Form& fenster, std::function<void()> neuZeichnen,
                        std::function<void()> verlegt = nullptr);

    vb::Menu mnuEinstellungen;
    vb::Menu mnuSchrift, mnuRaender, mnuMassstab, mnuQuerein, mnuQueraus, mnuNullpunkt;

    vb::Frame frmMass;
    vb::TextBox txtMass;
    vb::CommandButton cmdOKMass;
    vb::Label Label9;

    vb::Frame frmRand;
    vb::TextBox txtRandLinks, txtRandOben, txtRandUnten, txtRandRechts;
    vb::Label lblLinks, lblOben, lblUnten, lblRechts, lblKopf, lblFuss, Label6;
    vb::Frame frmPapier;
    vb::CommandButton cmdOKRand;

    vb::Frame frmSchrift;
    vb::ControlArray<vb::OptionButton> Option1;
    vb::CheckBox chkSchriftFett;
    vb::HScrollBar HScroll1;
    vb::ControlArray<vb::Label> Label1;
    vb::CommandButton cmdOKSchrift;

    vb::Frame frmNullpunkt;
    vb::TextBox txtxNull, txtZnull;
    vb::Label lblX0, lblX0Richtung, lblZ0, lblZ0Richtung;
    vb::CommandButton cmdxNullOK;

    // Hides the frames of scale, margins and font (the origin frame stays open until its OK).
    void RahmenSchliessen();
    // Fills the size display, the scroll bar, the margin boxes and the bold box from the settings.
    void EinstellungenAnzeigen();

    void mnuMassstab_Click();
    void txtMass_LostFocus();
    void cmdOKMass_Click();
    void mnuRaender_Click();
    void txtRand_LostFocus(Rand r);
    void cmdOKRand_Click();
    void mnuSchrift_Click();
    void Option1_LostFocus(int16_t index);
    void chkSchriftFett_LostFocus();
    void HScroll1_Change();
    void cmdOKSchrift_Click();
    void mnuQuerein_Click();
    void mnuQueraus_Click();
    void mnuNullpunkt_Click();
    void txtxNull_LostFocus();
    void txtZnull_LostFocus();
    void cmdxNullOK_Click();

private:
    vb::TextBox& RandBox(Rand r);
    void Ausrichtung(int16_t quer);
    vb::Form& fenster_;
    std::function<void()> neuZeichnen_;
    std::function<void()> verlegt_;
};

} // namespace zorg
