#pragma once
// The graphics window: loaded after a run, it shows itself and runs the picture sequence inside its
// loading (Form_Load returns when the sequence ends). Its menus only set the requests that the sequence's
// wait serves: "weiter", "zurück zu Bild 1", "zu Bild ...", "Bild drucken", "Alle folg. Bilder drucken".
//
// Closing the window, a new calculation request (the run driver unloads the window) or the end of the
// program ends the sequence: the plot file is closed, nothing more is drawn, and the call that loaded the
// window returns. Every picture is drawn on the window's surface; a printed picture is one document
// named after the project and its tag ("B101" ...); where it went as a PDF file, the window says. A picture
// the printer or its PDF file refuses (a folder of the file's name, a read-only folder, a full disk) is named
// with the cause in German; "Alle folg. Bilder drucken" goes on with the pictures after it, and once the last
// is printed the window says where the pictures went and which of them were not printed, and why.
//
// The window can be resized and maximised; the picture on show is then drawn anew to the new size. It opens
// at the place, size and state the user last left it in (kept in the settings file), at least as large as its
// labels need to be as large as the report's text on the screen. Where the user leaves it (moved, resized,
// maximised, closed) goes into the settings' Anzeigen::GrafikFensterplatz.
//
// What the run did not verify (frame/findings.h) comes with the window when it is loaded: a stage without a
// valid result shows no result, and the pictures of a stage or load case not verified say so in their title
// (see BildZeichnen, pictures.h).
#include <cstdint>
#include <string>

#include "frame/findings.h"
#include "graphics/picture_sequence.h"
#include "graphics/settings.h"
#include "platform/forms/forms.h"

class frmZorG1 : public vb::Form {
public:
    // the settings submenu (first on the menu bar) and its frames
    zorg::GrafikEinstellungen einst{*this, [this] { NeuZeichnen(); }, [this] { PlatzMerken(); }};
    vb::TextBox DruckOk{*this, "DruckOk"};
    vb::Frame frmBildNr{*this, "frmBildNr"};
    vb::TextBox txtBildNr{*this, "txtBildNr", &frmBildNr};
    vb::CommandButton cmdOKBildNr{*this, "cmdOKBildNr", &frmBildNr};

    vb::Menu mnuAlleBilderDrucken{*this, "mnuAlleBilderDrucken"};
    vb::Menu mnuBildDrucken{*this, "mnuBildDrucken"};
    vb::Menu mnuZurueck{*this, "mnuZurueck"};
    vb::Menu mnuBildNr{*this, "mnuBildNr"};
    vb::Menu mnuWeiter{*this, "mnuWeiter"};

    explicit frmZorG1(zor::Befunde befunde = {});
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;

    void mnuWeiter_Click();
    void mnuZurueck_Click();
    void mnuBildNr_Click();
    void mnuBildDrucken_Click();
    void mnuAlleBilderDrucken_Click();
    void txtBildNr_LostFocus();
    void cmdOKBildNr_Click();

    // Closes the frames of scale, margins and font and asks for a redraw.
    void NeuZeichnen();
    // Draws the picture in hand on the window again, or prints it (one document).
    void BildZeichnen(int16_t stufe, int16_t lf);
    void BildDrucken(int16_t stufe, int16_t lf);
    // Ends the sequence (a new calculation request, the end of the program).
    void FolgeBeenden() { folge_.anf.Ende = true; }

    zorg::Bilderfolge& Folge() { return folge_; }
    // The documents printed by this window, in order (file names where a PDF was written).
    const std::vector<std::string>& Ausdrucke() const { return ausdrucke_; }

private:
    // The chosen colours on the window (when a background colour is chosen).
    void Farben();
    // The window's place as it stands now, kept with the settings.
    void PlatzMerken();
    // Says where the printed pictures not yet named went, and which of them could not be printed.
    void DruckeMelden();
    zorg::Bilderfolge folge_;
    const zor::Befunde befunde_; // what the run did not verify
    std::vector<std::string> ausdrucke_;
    std::vector<std::string> offen_;         // printed, where not yet said
    std::vector<std::string> nichtGedruckt_; // not printed, not yet said: "Bild 3: <cause>"
    int16_t stufe_ = 0, lf_ = 0;
};

namespace zorg {
// Registers the window under "frmZorG1" and its routines "frmZorG1.FolgeBeenden" and "frmZorG1.Laden"
// (void(const zor::Befunde&): the window loaded with what the run did not verify, which runs its sequence).
void RegisterGraphicsWindows();
} // namespace zorg
