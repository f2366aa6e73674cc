#pragma once
// The report window: shows the whole report of the last run in one box (its end reached by Ctrl+End, the
// scroll bar or the wheel, however long the report), and prints it (in full or as the short printout); its
// menus set the print and screen fonts, the colours, the print margins, the header and footer boxes and the
// page frame.
//
// The run driver unloads the window before a run (vb::Unload<frmAnzeigen>() returns false while a printout is
// prepared or runs: the request must then wait or be refused, see Anzeigen::DruckLaeuft) and shows it after
// the run (vb::form<frmAnzeigen>().Show()); loading it copies "LPTZW" beside the project file
// (DruckDateiKopieren) and tells the user when that fails. What it shows and prints is the run's own report
// "LPTZW" of the working folder (Anzeigen::DruckDatei := BerichtDerBerechnung()), never the copy, so that a
// copy not written (or changed since) never passes for the run's report; without that report the window
// says that no current report can be shown, shows nothing and prints nothing.
#include <cstdint>
#include <string>

#include "frame/report_copy.h"
#include "platform/forms/forms.h"

class frmAnzeigen : public vb::Form {
public:
    vb::Label Label1{*this, "Label1"};
    vb::TextBox Text2{*this, "Text2"};
    vb::TextBox DruckOk{*this, "DruckOk"};
    vb::PictureBox Picture1{*this, "Picture1"};
    vb::Label Label2{*this, "Label2", &Picture1};
    vb::ControlArray<vb::TextBox> Text1{*this, "Text1"};
    vb::ControlArray<vb::Label> Label3{*this, "Label3"};
    vb::Label Label6{*this, "Label6", &Picture1};
    vb::CommandButton cmdRaenderOK{*this, "cmdRaenderOK", &Picture1};

    vb::Menu mnuEinstellungen{*this, "mnuEinstellungen"};
    vb::Menu mnuFontS{*this, "mnuFontS", &mnuEinstellungen};
    vb::Menu mnuFontDrucker{*this, "mnuFontDrucker", &mnuFontS};
    vb::Menu mnuFontScreen{*this, "mnuFontScreen", &mnuFontS};
    vb::Menu mnuRaender{*this, "mnuRaender", &mnuEinstellungen};
    vb::Menu mnuH504ein{*this, "mnuH504ein", &mnuEinstellungen};
    vb::Menu mnuH504aus{*this, "mnuH504aus", &mnuEinstellungen};
    vb::Menu mnuRahmenJa{*this, "mnuRahmenJa", &mnuEinstellungen};
    vb::Menu mnuRahmenNein{*this, "mnuRahmenNein", &mnuEinstellungen};
    vb::Menu mnuFarbwahl{*this, "mnuFarbwahl"};
    vb::Menu mnuKurz{*this, "mnuKurz"};
    vb::Menu mnuDrucken{*this, "mnuDrucken"};

    frmAnzeigen();
    // Loaded after a run whose report lacks its closing section (its folder full): the copy beside the
    // project ends with it (Anzeigen::DruckDateiKopieren), and the window shows that copy, the run's whole
    // report.
    explicit frmAnzeigen(Anzeigen::Berichtsschluss schluss);
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
    void mnuDrucken_Click();
    void mnuKurz_Click();
    void mnuFarbwahl_Click();
    void mnuFontDrucker_Click();
    void mnuFontScreen_Click();
    void mnuH504aus_Click();
    void mnuH504ein_Click();
    void mnuRaender_Click();
    void mnuRahmenJa_Click();
    void mnuRahmenNein_Click();
    void cmdRaenderOK_Click();
    void Text1_GotFocus(int16_t Index);
    void Text1_LostFocus(int16_t Index);

    // False when loading the window could not write the report copy beside the project file.
    bool KopieGeschrieben() const { return kopieGeschrieben_; }
    // Length of the report shown, in bytes of the file.
    int32_t Laenge() const { return laenge_; }

private:
    void Drucken();
    bool kopieGeschrieben_ = false;
    int32_t laenge_ = 0;
    Anzeigen::Berichtsschluss schluss_;
};

namespace Anzeigen {
// Puts the whole file into the box, the caret at its start; an empty or missing file gives the empty text.
void BerichtLaden(vb::TextBox& box, const std::string& datei);
// A margin typed in a box, as a whole number (halves to even) within the 16-bit range.
int16_t RandAusText(const std::string& text);
// The size (points) of the report's text on the screen: the report window's font, Courier New 9 until the
// user chooses another for the monitor.
inline constexpr float kBerichtSchirmSchrift = 9;
float BerichtSchirmSchrift();
} // namespace Anzeigen
