/*
 * Lays out and drives the four table pages of the stage chain through the base Tabellenseite,
 * whose depth table reads and writes the project arrays through the accessor lambdas each page's
 * constructor passes. A page opens through Seite::Oeffnen into WerteZeigen, which ticks the switch
 * from the stored count and fills the rows. The switch's Click and LostFocus rerun check, which
 * enables or disables the table. Each OK refuses an empty box while ticked, closes the table,
 * stores the stage, disables itself and opens the next page.
 */
#include "dialogs/stages/table_pages.h"

#include <algorithm>
#include <cstddef>

#include "dialogs/project/page.h"
#include "dialogs/stages/stage_page.h"
#include "frame/input_ranges.h"
#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/vbnum.h"

using Stufenseite::Stufe;
using Stufenseite::Stufenname;
using zorm1::P;

namespace {

// Client width of every table page; the notes and the switch span it less a margin of 240 on each
// side.
constexpr float kBreite = 9000;

} // namespace

Tabellenseite::Tabellenseite(const char* name, const char* titel, Tabelle::Art art, vb::CheckBox& schalter,
                             Tabelle::Tiefentabelle::Feld ebene, Tabelle::Tiefentabelle::Feld wert,
                             std::function<int16_t()> anzahl, std::function<void(int16_t)> setzeAnzahl)
    : vb::Form(name), tabelle(art, Frame3, txtZZSp, txtEZSp, std::move(ebene), std::move(wert),
                              std::move(anzahl), std::move(setzeAnzahl)),
      schalter_(schalter) {
    setCaption(titel);
    Resizable = false;
}

// Positions in twips, stacked from y = 540: each note takes 510, the switch sits 60 below the
// last, and the frame holds the headings 270 apart, then 15 rows of 330. With two notes, y reaches
// 1560, the switch stands at 1620 and the frame at 2040 with height 900 + 4950 = 5850, so the
// client height is 8010.
void Tabellenseite::Anlegen(const char* schalterText, const std::vector<const char*>& hinweise,
                            const char* rahmenText, const std::vector<const char*>& kopf) {
    Stufenseite::Nummer(lblAushNr, txtAushNr);
    float y = 540;
    for (std::size_t i = 0; i < hinweise.size(); ++i) {
        Label1.add(int16_t(i)).setCaption(hinweise[i]);
        Label1(int16_t(i)).Move(240, y, kBreite - 480, 480);
        y += 510;
    }
    schalter_.setCaption(schalterText);
    schalter_.Move(240, y + 60, kBreite - 480, 285);
    y += 480;
    Frame3.setCaption(rahmenText);
    Frame3.Move(120, y, 4800, 900 + 15 * 330);
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        Label2.add(int16_t(i), &Frame3).setCaption(kopf[i]);
        Label2(int16_t(i)).Move(120, 270 + 270 * i, 4500, 240);
    }
    tabelle.ZellenAnlegen(120, 330 + 270 * kopf.size(), 1500, 150, 330);
    cmdOK.setCaption("OK");
    // OK's bottom edge meets the frame's bottom edge, and its right edge stands 120 inside the
    // page (9000 - 1920 + 1800 = 8880).
    cmdOK.Move(kBreite - 1920, y + 900 + 15 * 330 - 500, 1800, 500);
    setClientSize(kBreite, y + 900 + 15 * 330 + 120);
    // Both ticking and leaving the switch rerun check, so the table's enabled state follows the
    // switch however it was changed.
    schalter_.Click = [this] { check(); };
    schalter_.LostFocus = [this] { check(); };
    cmdOK.GotFocus = [this] { cmdOK_GotFocus(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
}

void Tabellenseite::Form_Load() {
    Seite::Oeffnen(*this, cmdOK, [this] { WerteZeigen(); });
}

void Tabellenseite::Form_Activate() {
    // Every OK disables itself after storing, and activating the page makes it usable again.
    cmdOK.setEnabled(true);
    tabelle.TabelleZu = true;
}

void Tabellenseite::check() {
    tabelle.Freigeben(An());
}

void Tabellenseite::cmdOK_GotFocus() {
    if (An()) Frame3.setEnabled(true);
}

void Tabellenseite::WerteZeigen() {
    const int16_t s = Stufe();
    txtAushNr.setText(vb::Str(P.AushNr));
    // The additional-stress table reads its count from row 0 of ZusSpannung, so the stored count
    // is put there before Anzahl reads it.
    if (tabelle.art == Tabelle::Art::Zusatz) P.ZusSpannung[0] = P.AnzZusatzSpannung;
    schalter_.setValue(tabelle.Anzahl() > 0 ? vb::vbChecked : vb::vbUnchecked);
    // A later stage without a table of its own is offered the table before it, shown with the switch off.
    if (s >= 2 && tabelle.Anzahl() == 0) {
        // Stage 1 never copies. The earth-pressure tables copy rows 0..15 of stage s-1, with the
        // count in row 0. The stress table takes the table last confirmed on frmAushub6, whatever
        // its stage, and factor tables are never copied.
        switch (tabelle.art) {
        case Tabelle::Art::Erddruck:
            for (int16_t i = 0; i <= 15; ++i) {
                P.ZEahGeg(s, i) = P.ZEahGeg(s - 1, i);
                P.EahGeg(s, i) = P.EahGeg(s - 1, i);
            }
            break;
        case Tabelle::Art::Erdwiderstand:
            for (int16_t i = 0; i <= 15; ++i) {
                P.TEphGeg(s, i) = P.TEphGeg(s - 1, i);
                P.EphGeg(s, i) = P.EphGeg(s - 1, i);
            }
            break;
        case Tabelle::Art::Zusatz:
            for (int16_t i = 0; i <= 15; ++i) {
                P.ZusZ[i] = P.ZusZVorher[i];
                P.ZusSpannung[i] = P.ZusSpannungVorher[i];
            }
            break;
        default:
            break;
        }
    }
    // The rows are shown after any copy, and check then enables them only while the switch is
    // ticked.
    tabelle.ZeilenZeigen();
    check();
}

// ------------------------------------------------------------------------------------------ frmAushub2
frmAushub2::frmAushub2()
    : Tabellenseite(
          "frmAushub2", "Erddruck gegeben", Tabelle::Art::Erddruck, chkEahgegeben,
          [](int16_t i) -> float& { return P.ZEahGeg(Stufe(), i); },
          [](int16_t i) -> float& { return P.EahGeg(Stufe(), i); },
          [] { return Tabelle::ZaehlerLesen(P.EahGeg(Stufe(), 0)); },
          [](int16_t n) { P.EahGeg(Stufe(), 0) = n; }) {
    // The accessors call Stufe() at each use, so the table always works on the stage that is
    // current at that moment.
    Anlegen("Horizontaler Erddruck gegeben ?",
            {"Diese Eingaben überschreiben die vom Programm errechneten Werte. Eingaben nur in Sonderfällen "
             "erforderlich.",
             "incl. Einfluß von Böschungen, Auflasten, Auftrieb, aber ohne Wasserdruck."},
            "Horiz. Erddruck gegeben :", {"Eing. von z=0 bis z=99", "Kote z(m)          eah(kN/m2)"});
}

// Takes the stage's 16 levels and 31 values together with the stage number, so Form_Unload
// restores that stage even if AushNr has moved on since.
void frmAushub2::Merken() {
    stufe_ = Stufe();
    ebenen_.assign(16, 0.0f);
    werte_.assign(31, 0.0f);
    for (int16_t i = 0; i <= 15; ++i)
        ebenen_[static_cast<std::size_t>(i)] = P.ZEahGeg(stufe_, i);
    for (int16_t i = 0; i <= 30; ++i)
        werte_[static_cast<std::size_t>(i)] = P.EahGeg(stufe_, i);
}

void frmAushub2::Form_Load() {
    Tabellenseite::Form_Load();
    Merken();
}

void frmAushub2::Form_Unload(int16_t& /*Cancel*/) {
    // Restores only when a list was taken and the current one would be refused: ticked with an
    // empty box, or rejected by VorgabeErddruckPruefen. Cancel is never set, so the unload goes
    // ahead either way.
    const bool leer = An() && tabelle.LeereZelle();
    if (ebenen_.empty() || (!leer && !zorm1::VorgabeErddruckPruefen(stufe_))) return;
    for (int16_t i = 0; i <= 15; ++i)
        P.ZEahGeg(stufe_, i) = ebenen_[static_cast<std::size_t>(i)];
    for (int16_t i = 0; i <= 30; ++i)
        P.EahGeg(stufe_, i) = werte_[static_cast<std::size_t>(i)];
}

void frmAushub2::cmdOK_Click() {
    if (An() && tabelle.FeldFehlt(*this, Stufenname(), "Kote z(m)", "eah(kN/m2)")) return;
    tabelle.Schliessen(An());
    // A ticked table that was never ended keeps the count its filling left; a list that does not reach
    // the wall foot cannot be calculated and is refused here, as the calculation refuses it.
    if (const auto fehler = zorm1::VorgabeErddruckPruefen(Stufe())) {
        // When the list is refused, OK stays enabled and the list taken earlier stays as it was,
        // so leaving the page now restores the last list that was accepted.
        vb::MsgBox(zorm1::EingabeNichtUebernommen(*fehler), vb::vbExclamation, "Erddruck gegeben");
        return;
    }
    Merken();
    zormcom::AushubSpeichern(P.AushNr);
    cmdOK.setEnabled(false);
    // Erddruckart 2 leads to the reduction page frmAushub3b, and every other value leads to the
    // redistribution page frmAushub3.
    Seite::Weiter(P.Erddruckart == 2 ? "frmAushub3b" : "frmAushub3");
}

// ------------------------------------------------------------------------------------------ frmAushub6
frmAushub6::frmAushub6()
    : Tabellenseite(
          "frmAushub6", "Zusatzspannungen", Tabelle::Art::Zusatz, chkZSp,
          [](int16_t i) -> float& { return P.ZusZ[i]; }, [](int16_t i) -> float& { return P.ZusSpannung[i]; },
          [] { return Tabelle::ZaehlerLesen(P.ZusSpannung[0]); }, [](int16_t n) { P.ZusSpannung[0] = n; }) {
    // The additional stresses are not kept per stage: the table works on ZusZ and ZusSpannung
    // directly, with the count in row 0 of ZusSpannung.
    Anlegen("Sind Zusatzspannungen vorhanden ?",
            {"Diese Spannungen werden nicht umgelagert bzw. reduziert.",
             "Spannungen sind positiv, wenn sie von der Erdseite auf die Wand einwirken."},
            "", {"Eing. von z=0 bis z=99", "Kote z(m)        kN/m2 "});
    chkWasserenth.setCaption("Ist der Wasserdruck darin enthalten ?");
    chkWasserenth.Move(5040, Frame3.Top() + 300, 3800, 285);
    lblWasserenth.setCaption("Falls ja, wird der Wasserdruck aus den eingegebenen Wasserständen eliminiert.");
    lblWasserenth.Move(5040, Frame3.Top() + 660, 3800, 720);
}

void frmAushub6::Form_Load() {
    // Replaces the base loading so that the stage's water flag is shown as well, then reruns check
    // so the flag's box follows the switch.
    Seite::Oeffnen(*this, cmdOK, [this] {
        WerteZeigen();
        chkWasserenth.setValue(P.kzWasserenthAush[Stufe()] == 1 ? vb::vbChecked : vb::vbUnchecked);
        check();
    });
}

void frmAushub6::check() {
    Tabellenseite::check();
    chkWasserenth.setEnabled(An());
}

void frmAushub6::cmdOK_Click() {
    const int16_t s = Stufe();
    if (An() && tabelle.FeldFehlt(*this, Stufenname(), "Kote z(m)", "kN/m2")) return;
    tabelle.Schliessen(An());
    if (!An()) {
        P.kzWasserenthAush[s] = 0;
        chkWasserenth.setValue(vb::vbUnchecked);
    }
    const int16_t n = tabelle.Anzahl();
    // The last row's level is forced to 99, the wall-foot level: with n = 3 and ZusZ[3] = 7.5, row
    // 3 becomes 99 and is redrawn. An empty table (n = 0) is left alone.
    if (n > 0 && P.ZusZ[n] != 99.0f) {
        P.ZusZ[n] = 99.0f;
        tabelle.ZeileZeigen(n);
    }
    P.AnzZusatzSpannung = n;
    P.kzWasserenthAush[s] = chkWasserenth.Value() == vb::vbChecked ? 1 : 0;
    // The table confirmed last offers itself to a later stage without one.
    P.ZusZVorher.fill(0.0f);
    P.ZusSpannungVorher.fill(0.0f);
    // Rows 0..n are copied onto zeroed arrays, so rows beyond n from an older, longer table do not
    // carry over.
    for (int16_t i = 0; i <= n; ++i) {
        P.ZusZVorher[i] = P.ZusZ[i];
        P.ZusSpannungVorher[i] = P.ZusSpannung[i];
    }
    zormcom::AushubSpeichern(P.AushNr);
    cmdOK.setEnabled(false);
    Seite::Weiter("frmAushub7");
}

// ------------------------------------------------------------------------------------------ frmAushub7
frmAushub7::frmAushub7()
    : Tabellenseite(
          "frmAushub7", "Erddruck verändern", Tabelle::Art::Faktor, chkRedF,
          [](int16_t i) -> float& { return P.EVerZ[i]; }, [](int16_t i) -> float& { return P.EVerFaktor[i]; },
          [] { return P.AnzErddruckFaktor; }, [](int16_t n) { P.AnzErddruckFaktor = n; }) {
    // The factors keep their count in AnzErddruckFaktor rather than in row 0, are not kept per
    // stage, and are never copied from a previous stage.
    Anlegen("Erddruck vor der Überlagerung / Umlagerung / Reduktion verändern ?",
            {"Nur der Erdruck aus Bodengewicht und großflächigen Auflasten wird mit dem angegeb. Faktor "
             "behandelt.",
             "z = 99 : Kennzahl für die Kote  des Wandfußes. Zwischen den Koten wird der Faktor linear "
             "interpoliert."},
            "Veränderung des Erddrucks:", {"Eing. von z=0 bis z=99", "Kote z(m)        Faktor "});
}

void frmAushub7::cmdOK_Click() {
    if (An() && tabelle.FeldFehlt(*this, Stufenname(), "Kote z(m)", "Faktor")) return;
    tabelle.Schliessen(An());
    zormcom::AushubSpeichern(P.AushNr);
    cmdOK.setEnabled(false);
    Seite::Weiter("frmAushub8");
}

// ------------------------------------------------------------------------------------------ frmAushub8
frmAushub8::frmAushub8()
    : Tabellenseite(
          "frmAushub8", "Erdwiderstand gegeben", Tabelle::Art::Erdwiderstand, chkEphgegeben,
          [](int16_t i) -> float& { return P.TEphGeg(Stufe(), i); },
          [](int16_t i) -> float& { return P.EphGeg(Stufe(), i); },
          [] { return Tabelle::ZaehlerLesen(P.EphGeg(Stufe(), 0)); },
          [](int16_t n) { P.EphGeg(Stufe(), 0) = n; }) {
    Anlegen("Horizontaler Erdwiderstand gegeben ?",
            {"Diese Eingaben überschreiben die vom Programm errechneten Werte. Eingaben nur in Sonderfällen "
             "erforderlich.",
             "Erdwiderstand negativ (-) eingeben, mit eta = 1.00.", "NEGATIV  !!! ( - ) ",
             "Die Kote 99 - zAushub  wird v. Progr. eingefügt."},
            "Horiz. Erdwiderstand (kN/m2):", {"Eing. von t=0 bis t=99", "t(m) ab Aush.    eph"});
}

void frmAushub8::cmdOK_Click() {
    if (An() && tabelle.FeldFehlt(*this, Stufenname(), "t(m) ab Aush.", "eph")) return;
    tabelle.Schliessen(An());
    zormcom::AushubSpeichern(P.AushNr);
    cmdOK.setEnabled(false);
    // The chain ends: the main window gets the next stage, or the load cases after the last one.
    if (P.AushNr >= P.AnzAush) {
        Seite::KetteEnde(4);
    } else {
        // AushNr moves on before the main window is told, so the Stufe() of every page now
        // addresses the next stage.
        ++P.AushNr;
        Seite::AuswahlNummer(1, P.AushNr);
        Seite::KetteEnde(3);
    }
}
