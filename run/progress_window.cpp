/*
 * Shows a progress window while a calculation runs and locks the program's other windows
 * meanwhile. Fortschrittsfenster counts nested Sperren and Freigeben calls. Only the outermost
 * pair disables and re-enables the windows and unloads frmIterZeig. LaufFenster takes each
 * Laufstand report and starts its clock on the first one. It shows the window only once the delay
 * has passed, then fills rows 2 to 7 with the run, load case, excavation and finished count. It
 * returns true after the user closes the window, and an end report releases the lock if it was
 * taken.
 */
#include "run/progress_window.h"

#include <utility>

#include "platform/forms/forms.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "run/frmIterZeig.h"

namespace zorrun {

void Fortschrittsfenster::Sperren() {
    // Only the first of nested calls disables windows; tiefe_ counts them so the matching last
    // Freigeben undoes it.
    if (tiefe_++ > 0) return; // the lock of the work around holds already
    vb::Screen::setMousePointer(vb::vbHourglass);
    gesperrt_.clear();
    // Disabled windows are kept by name so Freigeben enables only these; frmIterZeig stays usable
    // so it can be closed.
    for (vb::Form* f : vb::Forms())
        if (f->Enabled() && f->name() != "frmIterZeig") {
            f->setEnabled(false);
            gesperrt_.push_back(f->name());
        }
}

void Fortschrittsfenster::Freigeben() {
    // A Freigeben without a Sperren leaves tiefe_ at 0 and does nothing.
    if (tiefe_ == 0 || --tiefe_ > 0) return;
    if (frmIterZeig* f = vb::loadedInstance<frmIterZeig>()) f->BeimSchliessen = {};
    vb::Unload<frmIterZeig>();
    for (vb::Form* f : vb::Forms())
        for (const std::string& n : gesperrt_)
            if (f->name() == n) f->setEnabled(true);
    gesperrt_.clear();
    vb::Screen::setMousePointer(vb::vbDefault);
}

void Fortschrittsfenster::Zeigen(const std::string& titel, std::function<bool()> beimSchliessen) {
    frmIterZeig& f = vb::form<frmIterZeig>();
    f.BeimSchliessen = std::move(beimSchliessen);
    f.setCaption(titel);
    f.Show(vb::vbModeless);
    f.Leeren();
}

void Fortschrittsfenster::Zeile(int zeile, const std::string& text) {
    if (frmIterZeig* f = vb::loadedInstance<frmIterZeig>()) f->Drucken(zeile, text);
}

void Fortschrittsfenster::Nachgeben() {
    vb::DoEvents();
}

namespace {

std::string Zahl(long v) {
    return std::to_string(v);
}

// A row's text with blanks to the window's width: printed opaque, it clears what the row held.
std::string Voll(std::string t) {
    // Example: a 20-character text gets 41 blanks.
    if (vb::Len(t) < 61) t += std::string(static_cast<std::size_t>(61 - vb::Len(t)), ' ');
    return t;
}

} // namespace

LaufFenster::LaufFenster(Fortschrittsfenster& fenster, std::chrono::milliseconds verzoegerung, Uhr uhr)
    : fenster_(fenster), verzoegerung_(verzoegerung),
      uhr_(uhr ? std::move(uhr) : Uhr([] { return std::chrono::steady_clock::now(); })) {}

bool LaufFenster::Melden(const Laufstand& s) {
    if (s.ende) {
        if (gezeigt_) fenster_.Freigeben();
        laeuft_ = gezeigt_ = angehalten_ = false;
        return false;
    }
    if (!laeuft_) {
        laeuft_ = true;
        beginn_ = uhr_();
    }
    // Once the window was closed, every report returns true without redrawing until an end report.
    if (angehalten_) return true;
    if (!gezeigt_) {
        // Runs shorter than the delay never show the window or lock anything.
        if (uhr_() - beginn_ < verzoegerung_) return false;
        fenster_.Sperren();
        gezeigt_ = true;
    }
    // A load case outside 1 to lastfaelle marks the phase after all load cases.
    const bool ende = s.lastfall < 1 || s.lastfall > s.lastfaelle;
    fenster_.Zeigen(ende ? "Berechnung: Ergebnisse aller Lastfälle"
                         : "Berechnung im Lastfall " + vb::Str(s.lastfall) + ", Aushub " + vb::Str(s.aushub),
                    [this] {
                        angehalten_ = true;
                        fenster_.Zeile(6, Voll("  Die Berechnung wird abgebrochen."));
                        fenster_.Zeile(7, Voll("  Der Bericht endet mit dem Abbruch."));
                        return true; // shown until the runs have stopped
                    });
    if (s.laeufe > 1)
        fenster_.Zeile(2, "  Lauf " + Zahl(static_cast<long>(s.lauf)) + " von " +
                              Zahl(static_cast<long>(s.laeufe)));
    const long je = static_cast<long>(s.lastfaelle) * s.aushuebe, alle = je * static_cast<long>(s.laeufe);
    // Example: lastfaelle 2, aushuebe 3, laeufe 2, lauf 2, lastfall 2, aushub 2 gives je 6, alle
    // 12, fertig 6 + 3 + 2 - 1 = 10.
    const long fertig = static_cast<long>(s.lauf - 1) * je +
                        (ende ? je : static_cast<long>(s.lastfall - 1) * s.aushuebe + s.aushub - 1);
    fenster_.Zeile(3, ende ? "  Ergebnisse aller Lastfälle, Geländebruch, Bemessung"
                           : "  Lastfall " + Zahl(s.lastfall) + " von " + Zahl(s.lastfaelle) + ", Aushub " +
                                 Zahl(s.aushub) + " von " + Zahl(s.aushuebe));
    fenster_.Zeile(4, "  " + Zahl(fertig) + " von " + Zahl(alle) + " Aushubzuständen berechnet");
    fenster_.Zeile(6, "  Schließen dieses Fensters bricht die Berechnung ab;");
    fenster_.Zeile(7, "  der Bericht endet dann mit dem Abbruch.");
    fenster_.Nachgeben();
    return angehalten_;
}

} // namespace zorrun
