/*
 * Prints progress text at fixed text rows of a window and keeps each row's last text, so Zeile can
 * read back what Drucken printed and Leeren forgets it along with the picture.
 */
#include "run/frmIterZeig.h"

frmIterZeig::frmIterZeig() : vb::Form("frmIterZeig") {
    Resizable = false;
    setClientSize(7455, 3015);
    setBackColor(0xFFFFFF);
    setFont("Courier New", 9);
    surface().SetFontTransparent(false);
}

void frmIterZeig::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
    // The user closes the window: the work it shows stops at its next chance.
    if (UnloadMode == vb::vbFormControlMenu && BeimSchliessen && BeimSchliessen()) Cancel = 1;
}

void frmIterZeig::Drucken(int zeile, const std::string& text) {
    auto& s = surface();
    s.SetCurrentX(0);
    // Rows are one "X" height apart: row 1 sits at y 0, row 3 at two heights down.
    s.SetCurrentY((zeile - 1) * s.TextHeight("X"));
    s.Print(text);
    // A row of 0 or below is printed but not kept; slot 0 stays unused.
    if (zeile >= 1) {
        if (static_cast<int>(zeilen_.size()) <= zeile) zeilen_.resize(static_cast<std::size_t>(zeile) + 1);
        zeilen_[static_cast<std::size_t>(zeile)] = text;
    }
}

void frmIterZeig::Leeren() {
    surface().Cls();
    zeilen_.clear();
}

std::string frmIterZeig::Zeile(int zeile) const {
    if (zeile < 1 || zeile >= static_cast<int>(zeilen_.size())) return "";
    return zeilen_[static_cast<std::size_t>(zeile)];
}
