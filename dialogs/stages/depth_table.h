#pragma once
// The depth tables of the stage pages: up to 15 rows (a level or depth, a value), read from the first row to
// the last as a piecewise-linear diagram over the wall for the current stage. Six pages carry one; the rows,
// the order rule of the levels, the end of a table, its closing at OK and its filling are the same on all of
// them apart from the differences of the page's kind (Art).
//
// Rows are 1..15: there is no row 0 and no row 16 on any page. A count read from the project data is kept
// inside 0..15 before it addresses a row, and a table that ends in row 15 gets no marker row behind it.
// Levels and values are single precision; a cell left with a number beyond single precision beeps and shows
// the stored value again, with the focus back. A cell left empty is no value: a level below the first row
// stays empty (figure 6 ends there), a value cell reads 0 (the closing drops such rows at the end of a table)
// without the least modulus of the bedding put in; OK refuses an empty cell of a row it takes (FeldFehlt).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace Tabelle {

// The page a table belongs to.
enum class Art {
    Bettung,      // frmAushub1b: depth t below the excavation level, modulus C (MN/m3)
    Erddruck,     // frmAushub2: level z, given eah (kN/m2)
    Figur6,       // frmAushub3: level z, ratio of the own redistribution figure 6
    Zusatz,       // frmAushub6: level z, additional horizontal stress (kN/m2)
    Faktor,       // frmAushub7: level z, factor on the earth pressure
    Erdwiderstand // frmAushub8: depth t below the excavation level, given eph (kN/m2)
};

class Tiefentabelle {
public:
    using Feld = std::function<float&(int16_t zeile)>;
    // The table of a page: its frame, its two cell arrays (indices 1..15, created here inside the frame at
    // x, y with the given column widths), the stored level and value of a row, and the row count.
    Tiefentabelle(Art art, vb::Frame& rahmen, vb::ControlArray<vb::TextBox>& ebenen,
                  vb::ControlArray<vb::TextBox>& werte, Feld ebene, Feld wert,
                  std::function<int16_t()> anzahl, std::function<void(int16_t)> setzeAnzahl);
    // Creates the 30 cells and binds their handlers (select on focus, key filter, leave).
    void ZellenAnlegen(float x, float y, float breite, float abstand, float zeilenhoehe);

    Art art;
    int16_t LetzteZeile = 0; // the last row that stays on the page
    bool TabelleZu = true;   // the last value cell left ended the table (set when the page is activated)
    // Figure 6: run when a level cell of 0 or less ends the table (the focus goes to the foot ratio).
    std::function<void()> nachEndeFigur6;

    // The count kept inside 0..15.
    int16_t Anzahl() const;
    // Empties both cells of the rows LetzteZeile + 1 to 15; stored values stay.
    void Leeren();
    // The frame and all 30 cells enabled (switch ticked) or disabled.
    void Freigeben(bool an);
    // The cells of row i show its stored level and value.
    void ZeileZeigen(int16_t i);
    // Rows 1..count shown, LetzteZeile := count, rows behind emptied.
    void ZeilenZeigen();

    void EbeneVerlassen(int16_t i);
    void WertVerlassen(int16_t i);
    // The end test after a value cell was left (BettungEnde on the bedding page).
    void Zeile99(int16_t i);
    // The closing at OK with the switch on or off (the page's own steps afterwards are its own).
    void Schliessen(bool an);
    // The level of row i as its cell reads (0 for an empty or unreadable cell).
    float ZellenEbene(int16_t i) const;

    // The rows of the user that OK takes with the switch on: the count the end test or the filling left
    // (TabelleZu, and always on frmAushub2 and frmAushub3), else the rows up to the last one whose value is
    // not 0 (on frmAushub1b above 0), as the closing finds them, without the closing row it adds. Rows
    // behind them are no rows, also when their cells were emptied.
    int16_t Zeilen() const;
    // The first cell of those rows left without a number (its level cell before its value cell), else
    // nullptr: an empty cell is no value, and OK refuses it (FeldFehlt).
    vb::TextBox* LeereZelle() const;
    // OK's check of the rows it takes: the first cell left empty refused in the page's words (Seite::Fehlt),
    // `wo` the stage, the columns named `ebene` and `wert`, the row "Zeile i". True when one was refused.
    bool FeldFehlt(const vb::Form& seite, const std::string& wo, std::string_view ebene,
                   std::string_view wert) const;

private:
    // The last row (1..15) whose value is not 0 (bedding: above 0); 0 when there is none.
    int16_t LetzteMitWert() const;
    bool IstTiefe() const { return art == Art::Bettung || art == Art::Erdwiderstand; }
    float Fuss() const; // the wall foot of a depth table: 99 - zAush
    vb::Frame& rahmen_;
    vb::ControlArray<vb::TextBox>& ebenen_;
    vb::ControlArray<vb::TextBox>& werte_;
    Feld ebene_, wert_;
    std::function<int16_t()> anzahl_;
    std::function<void(int16_t)> setzeAnzahl_;
};

// A count kept in a value array (row 0), read back as the nearest integer inside 0..15.
int16_t ZaehlerLesen(float v);

} // namespace Tabelle
