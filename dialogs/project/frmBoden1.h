#pragma once
// The soil layers page "Bodenschichten" (frmBoden1), the first page of the soil chain: the layers behind the
// wall in a grid of nine property rows by eight layer columns (txtDH, index 8 x row + layer - 1), the layer
// count and four soil options of the whole project.
//
// OK refuses a field left empty (no number in its box) in the page's words, before anything else: the four
// options, the layer count and every cell of the layers 1..AnzErd but the stiffness (none where it is left
// empty) and the last layer's thickness (the model's depth). A cell left empty keeps the value it had.
// OK refuses values the calculation would refuse (frame/input_ranges.h, BodenschichtenPruefen: the same
// ranges, a unit weight above 50 kN/m3, no stiffness in a layer the wall reaches, ...) with its message and
// stays. The boxes write the project as they are left; a page unloaded with values it would refuse (its close
// box, another topic, the end of the program) gives the project back the values it opened with, or those of
// its last OK, so that no refused value reaches the project.
#include <array>

#include "platform/forms/forms.h"

class frmBoden1 : public vb::Form {
public:
    static constexpr int16_t MaxSchichten = 8;
    static constexpr int16_t Zeilen = 9;

    vb::Frame fraErdZusatzangaben{*this, "fraErdZusatzangaben"};
    vb::TextBox txtDeltaZF{*this, "txtDeltaZF", &fraErdZusatzangaben};
    vb::TextBox txtPhiCaq{*this, "txtPhiCaq", &fraErdZusatzangaben};
    vb::TextBox txtRuheProz{*this, "txtRuheProz", &fraErdZusatzangaben};
    vb::TextBox txtMinEah{*this, "txtMinEah", &fraErdZusatzangaben};
    vb::Label lblDeltaBlum{*this, "lblDeltaBlum", &fraErdZusatzangaben};
    vb::Label Label5{*this, "Label5", &fraErdZusatzangaben};
    vb::Label lblPhiCaq{*this, "lblPhiCaq", &fraErdZusatzangaben};
    vb::Label Label6{*this, "Label6", &fraErdZusatzangaben};
    vb::Label lblRuheProz{*this, "lblRuheProz", &fraErdZusatzangaben};
    vb::Label lblMinEah{*this, "lblMinEah", &fraErdZusatzangaben};
    vb::CommandButton cmdHinweis{*this, "cmdHinweis", &fraErdZusatzangaben};
    vb::Frame Frame1{*this, "Frame1", &fraErdZusatzangaben};
    vb::ControlArray<vb::OptionButton> optSonderfall{*this, "optSonderfall"};

    vb::Frame fraSchichtvorlauftext{*this, "fraSchichtvorlauftext"};
    vb::Label lblAnzErd{*this, "lblAnzErd", &fraSchichtvorlauftext};
    vb::TextBox txtAnzErd{*this, "txtAnzErd", &fraSchichtvorlauftext};
    vb::ControlArray<vb::Label> lblText{*this, "lblText"}; // the page's texts and the sketch

    vb::Frame fraErdschichten{*this, "fraErdschichten"};
    vb::ControlArray<vb::Label> lblErdschicht{*this, "lblErdschicht"};
    vb::ControlArray<vb::Label> lblNr{*this, "lblNr"}; // the layer numbers over the columns
    vb::ControlArray<vb::Label> lblZeile{*this, "lblZeile"};
    vb::ControlArray<vb::TextBox> txtDH{*this, "txtDH"};
    vb::CommandButton cmdHinweis2{*this, "cmdHinweis2", &fraErdschichten};
    vb::CommandButton cmdHinweis3{*this, "cmdHinweis3", &fraErdschichten};
    vb::CommandButton cmdHinweis4{*this, "cmdHinweis4", &fraErdschichten};
    vb::CommandButton cmdOK{*this, "cmdOK"};

    frmBoden1();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& Cancel) override;
    void WerteZeigen();
    void Leeren();
    void txtAnzErd_LostFocus();
    void txtDH_GotFocus(int16_t Index);
    void txtDH_LostFocus(int16_t Index);
    void optSonderfall_Click(int16_t Index);
    void cmdOK_Click();

    // The field of grid row 0..8 and layer 1..8.
    static float& Feld(int16_t zeile, int16_t schicht);
    // The layer checks of OK for layers 1..AnzErd, and the last layer's thickness 99.
    static void SchichtenPruefen();

private:
    // The first field left empty, refused (Seite::Fehlt); false when every field holds a number.
    bool FeldFehlt();
    // The values of the project the page shows, as it opened or as its last OK took them.
    struct Werte {
        int16_t AnzErd = 0;
        std::array<std::array<float, MaxSchichten + 1>, Zeilen> feld{}; // [row][layer], as Feld
        float DeltaZF = 0.0f, PhiCaq = 0.0f, RuheProz = 0.0f, MinEah = 0.0f;
    };
    static Werte Merken();
    static void Zuruecksetzen(const Werte& w);
    Werte angenommen_;
};
