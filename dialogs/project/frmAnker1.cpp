/*
 * Builds and runs the anchor-length page. The constructor lays out a 15-row table in which text1
 * holds four boxes per row at index 4*(row-1)+k, plus boxes 60 to 74 for the deviating safeties
 * beside Text2. Form_Load rebuilds the support levels and WerteZeigen fills the rows from P.
 * Option1 switches between determining lengths and inclination only, and enables the length
 * columns to match. OK, or any other unload, runs Uebernehmen to write the table, pairs and steel
 * into P, while ok_ keeps that from happening twice.
 */
#include "dialogs/project/frmAnker1.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "dialogs/project/page.h"
#include "earthpressure/diagrams.h"
#include "frame/input_ranges.h"
#include "frame/project_data.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/vbnum.h"
#include "request/support_levels.h"
#include "windows/unload_dialogs.h"
#include "windows/window_routines.h"

using zorm1::P;

namespace {

// An empty or unreadable box reads as 0.
float Lesen(const vb::TextBox& t) {
    return Seite::ZahlLesen(t.Text()).value_or(0.0f);
}

} // namespace

frmAnker1::frmAnker1() : vb::Form("frmAnker1") {
    setCaption("Ankerlängen");
    Resizable = false;
    fraTabelle.Move(120, 60, 6600, 5800);
    const char* koepfe[] = {"z (m)", "Neigung (°)", "lmin (m)", "lmax (m)", "a (m)"};
    // The header labels sit 1250 apart, the same x spacing as the box columns below them.
    for (int16_t k = 0; k < 5; ++k) {
        lblKopf.add(k, &fraTabelle).setCaption(koepfe[k]);
        lblKopf(k).Move(120 + 1250 * k, 200, 1200, 240);
    }
    for (int16_t i = 1; i <= Zeilen; ++i) {
        for (int16_t k = 0; k < 4; ++k) {
            // Row i, column k is text1(4*(i-1)+k); for example, row 3, column 2 is index 10.
            vb::TextBox& t = text1.add(int16_t(4 * (i - 1) + k), &fraTabelle);
            t.Move(120 + 1250 * k, 170 + 340 * i, 1150, 285);
            Seite::Tastenfilter(t);
        }
        txtAnkAbstand.add(i, &fraTabelle).Move(120 + 1250 * 4, 170 + 340 * i, 1150, 285);
        // No spacing typed is none: the anchor is not designed.
        Seite::Zahlbox(txtAnkAbstand(i), P.AnkerAbstand[i], {}, Seite::Leer::Null);
    }
    // Only the lmin and lmax boxes (columns 2 and 3) of rows below index 60 react. For idx 10, i
    // is 3 and basis is 8, and the spacing box is enabled only while lmin + lmax is nonzero.
    text1.onLostFocus([this](int16_t idx) {
        if (idx >= 60 || idx % 4 < 2) return;
        const int16_t i = int16_t(idx / 4 + 1), basis = int16_t(4 * (i - 1));
        txtAnkAbstand(i).setEnabled(Lesen(text1(int16_t(basis + 2))) + Lesen(text1(int16_t(basis + 3))) !=
                                    0.0f);
    });
    fraEtaGl.Move(6840, 60, 3000, 700);
    lblText.add(0, &fraEtaGl).setCaption("Sicherheits- beiwert:");
    lblText(0).Move(120, 200, 1700, 480);
    txtEtaGl.Move(1900, 240, 900, 285);
    Seite::Tastenfilter(txtEtaGl);
    fraPaare.Move(6840, 820, 3000, 5040);
    lblText.add(1, &fraPaare).setCaption("Abweich. Sicherh.:");
    lblText(1).Move(120, 160, 2700, 240);
    lblText.add(2, &fraPaare).setCaption("Aush.Nr.   etagl.");
    lblText(2).Move(120, 400, 2700, 240);
    for (int16_t j = 0; j < 15; ++j) {
        Text2.add(j, &fraPaare).Move(120, 680 + 280 * j, 900, 260);
        Seite::Tastenfilter(Text2(j));
        // The pair safeties share text1 at 60+j, so pair row j is Text2(j) beside text1(60+j).
        vb::TextBox& e = text1.add(int16_t(60 + j), &fraPaare);
        e.Move(1200, 680 + 280 * j, 900, 260);
        Seite::Tastenfilter(e);
    }
    Text2.onLostFocus([this](int16_t j) { Text2_LostFocus(j); });
    fraModus.Move(120, 5920, 6600, 700);
    Option1.add(0, &fraModus).setCaption("Ankerlängen ermitteln.");
    Option1(0).Move(120, 200, 3000, 270);
    Option1.add(1, &fraModus).setCaption("Nur Neigung für Summe V ");
    Option1(1).Move(3300, 200, 3000, 270);
    Option1.onClick([this](int16_t i) { Option1_Click(i); });
    fraStahl.setCaption("Ankerstahl, eigene Wahl :");
    fraStahl.Move(6840, 5920, 3000, 1900);
    lblText.add(3, &fraStahl).setCaption("standardmäßig :");
    lblText(3).Move(120, 220, 2700, 240);
    chkSt1570.setCaption("Litzen 1570/1770");
    chkSt1570.Move(120, 460, 2700, 270);
    chkSt1080.setCaption("Stäbe 1080/1230");
    chkSt1080.Move(120, 760, 2700, 270);
    // Only the bar option is stored in P; chkSt1570 writes nothing.
    chkSt1080.Click = [this] { P.StahlStaebe = chkSt1080.Value() == vb::vbChecked ? 1 : 0; };
    lblText.add(4, &fraStahl).setCaption("Streckgrenze");
    lblText(4).Move(120, 1120, 1600, 240);
    txtStreck.Move(1800, 1090, 900, 285);
    // The own anchor steel: none given while its boxes are empty.
    Seite::Zahlbox(
        txtStreck, P.AnkerStahlStreck, [this] { Seite::FokusZurueck(txtFliess); }, Seite::Leer::Null);
    lblText.add(5, &fraStahl).setCaption("Zugfestigkeit");
    lblText(5).Move(120, 1470, 1600, 240);
    txtFliess.Move(1800, 1440, 900, 285);
    Seite::Zahlbox(txtFliess, P.AnkerStahlFliess, {}, Seite::Leer::Null);
    lblText.add(6).setCaption("Anker :  lmin > 0 , lmax > 0   Steifen :lmin = 0 , lmax = 0 ");
    lblText(6).Move(120, 6700, 6600, 240);
    lblText.add(7).setCaption("Horizontaler  Ankerabstand :");
    lblText(7).Move(120, 6980, 3000, 240);
    lblText.add(8).setCaption(" Bemessung nur bei   a > 0  ");
    lblText(8).Move(3200, 6980, 3000, 240);
    cmdOK.setCaption("OK");
    cmdOK.Move(120, 7340, 1800, 480);
    setClientSize(9960, 7920);
    cmdOK.Click = [this] { cmdOK_Click(); };
}

// The project's level count clamped to 0..13, so no row past MaxEbenen is read from P's arrays.
int16_t frmAnker1::Anzahl() const {
    return P.AnzAnkerGesamt < 0 ? 0 : (P.AnzAnkerGesamt > MaxEbenen ? MaxEbenen : P.AnzAnkerGesamt);
}

bool frmAnker1::EbenenAktualisieren() {
    struct Ebene {
        float z, neigung, lmin, lmax, abstand;
    };
    // The old levels are kept before AnkerAktualisieren rewrites ZAuflager and the count.
    std::vector<Ebene> alt;
    const int16_t nAlt =
        P.AnzAnkerGesamt < 0 ? 0 : (P.AnzAnkerGesamt > MaxEbenen ? MaxEbenen : P.AnzAnkerGesamt);
    for (int16_t i = 1; i <= nAlt; ++i)
        alt.push_back(
            {P.ZAuflager[i], P.AnkerNeigungGrad[i], P.AnkerLmin[i], P.AnkerLmax[i], P.AnkerAbstand[i]});
    Anker::AnkerAktualisieren();
    const int16_t n = P.AnzAnkerGesamt > MaxEbenen ? MaxEbenen : P.AnzAnkerGesamt;
    // Levels are remapped only when the count changed, matching on equal z with the last match
    // winning. For old levels at 2.0 and 5.0 and a new one at 3.5, rows 1 and 3 keep their data
    // while 3.5 and every row past n start at 0.
    if (n != nAlt) {
        // Each level keeps its own data; a new level starts empty.
        for (int16_t i = 1; i <= MaxEbenen; ++i) {
            const Ebene* e = nullptr;
            if (i <= n)
                for (const Ebene& a : alt)
                    if (a.z == P.ZAuflager[i]) e = &a;
            P.AnkerNeigungGrad[i] = e ? e->neigung : 0.0f;
            P.AnkerLmin[i] = e ? e->lmin : 0.0f;
            P.AnkerLmax[i] = e ? e->lmax : 0.0f;
            P.AnkerAbstand[i] = e ? e->abstand : 0.0f;
        }
    }
    return P.AnzAnkerGesamt <= MaxEbenen;
}

void frmAnker1::Form_Load() {
    // With partial safeties, the global safety and the deviating-stage pairs are hidden.
    if (P.TeilsicherheitenAn != 0) {
        fraEtaGl.setVisible(false);
        fraPaare.setVisible(false);
    }
    Show();
    if (!EbenenAktualisieren())
        vb::MsgBox("Das Projekt hat " + vb::StrPlain(P.AnzAnkerGesamt) +
                       " Abstützungsebenen; berücksichtigt werden nur die obersten 13.",
                   vb::vbExclamation, "Anker, Steifen");
    WerteZeigen();
    cmdOK.setEnabled(true);
    if (P.DatenGelesen != 0 && cmdOK.canTakeFocusNow()) cmdOK.SetFocus();
    Anzeigen::MausAufSteuerelement(cmdOK);
}

void frmAnker1::WerteZeigen() {
    const int16_t n = Anzahl();
    // The length columns, eta and the pairs are filled only for Erddruckart 1 or with partial
    // safeties; otherwise they stay blank.
    const bool laengen = P.Erddruckart == 1 || P.TeilsicherheitenAn != 0;
    if (laengen) {
        // A stored safety under 1 becomes 1.5.
        if (P.EtaGl < 1.0f) P.EtaGl = 1.5f;
        txtEtaGl.setText(Seite::Zahl(P.EtaGl));
        // Outside length determination, every row gets the defaults lmin 5 and lmax 99.
        if (P.AnkerLaengen != 1)
            for (int16_t i = 1; i <= n; ++i) {
                P.AnkerLmin[i] = 5.0f;
                P.AnkerLmax[i] = 99.0f;
            }
    }
    for (int16_t i = 1; i <= n; ++i) {
        const int16_t b = int16_t(4 * (i - 1));
        text1(b).setText(Seite::Zahl(P.ZAuflager[i]));
        text1(b).setEnabled(false);
        text1(int16_t(b + 1)).setText(Seite::Zahl(P.AnkerNeigungGrad[i]));
        if (laengen) {
            // A row with lmin and lmax both 0 (a strut) loses its spacing, and its spacing box is
            // disabled.
            if (P.AnkerLmin[i] != 0.0f || P.AnkerLmax[i] != 0.0f) {
                txtAnkAbstand(i).setEnabled(true);
            } else {
                P.AnkerAbstand[i] = 0.0f;
                txtAnkAbstand(i).setEnabled(false);
            }
            text1(int16_t(b + 2)).setText(Seite::Zahl(P.AnkerLmin[i]));
            text1(int16_t(b + 3)).setText(Seite::Zahl(P.AnkerLmax[i]));
            txtAnkAbstand(i).setText(Seite::Zahl(P.AnkerAbstand[i]));
        }
    }
    if (laengen) {
        // Pair k goes to Text2(k-1) and text1(59+k), for at most 15 pairs.
        const int16_t paare =
            P.AnzAnkerStufenPaare < 0 ? 0 : (P.AnzAnkerStufenPaare > 15 ? 15 : P.AnzAnkerStufenPaare);
        for (int16_t k = 1; k <= paare; ++k) {
            Text2(int16_t(k - 1)).setText(Seite::Zahl(P.EtaAbwAushub[k]));
            text1(int16_t(59 + k)).setText(Seite::Zahl(P.EtaAbwWert[k]));
        }
    }
    Option1(P.AnkerLaengen == 1 ? 0 : 1).setValue(true);
    // Option1_Click is also called directly, so the enable states follow the mode even when
    // setValue raised no click.
    if (Option1(P.AnkerLaengen == 1 ? 0 : 1).Value()) Option1_Click(P.AnkerLaengen == 1 ? 0 : 1);
    // Erddruckart 2 without partial safeties forbids length determination: the mode becomes 0 and
    // option 0 is disabled.
    if (P.Erddruckart == 2 && P.TeilsicherheitenAn == 0) {
        P.AnkerLaengen = 0;
        Option1(0).setEnabled(false);
    }
    chkSt1080.setValue(P.StahlStaebe != 0 ? vb::vbChecked : vb::vbUnchecked);
    if (P.AnkerStahlStreck != 0.0f) txtStreck.setText(Seite::Zahl(P.AnkerStahlStreck));
    if (P.AnkerStahlFliess != 0.0f) txtFliess.setText(Seite::Zahl(P.AnkerStahlFliess));
}

void frmAnker1::ZeilenSperren() {
    // Rows past the level count stay disabled in either mode.
    for (int16_t i = int16_t(Anzahl() + 1); i <= Zeilen; ++i) {
        for (int16_t k = 0; k < 4; ++k)
            text1(int16_t(4 * (i - 1) + k)).setEnabled(false);
        txtAnkAbstand(i).setEnabled(false);
    }
}

void frmAnker1::Option1_Click(int16_t Index) {
    const bool an = Index == 0;
    fraStahl.setEnabled(an);
    P.AnkerLaengen = an ? 1 : 0;
    for (int16_t i = 1; i <= Zeilen; ++i) {
        // Turning lengths on enables the length boxes only for existing rows, while turning them
        // off disables them in all rows. ZeilenSperren then disables every row past the count
        // again.
        if (!an || i <= Anzahl()) {
            text1(int16_t(4 * (i - 1) + 2)).setEnabled(an);
            text1(int16_t(4 * (i - 1) + 3)).setEnabled(an);
        }
        text1(int16_t(59 + i)).setEnabled(an);
        Text2(int16_t(i - 1)).setEnabled(an);
        txtAnkAbstand(i).setEnabled(an);
    }
    txtEtaGl.setEnabled(an);
    ZeilenSperren();
}

void frmAnker1::Text2_LostFocus(int16_t j) {
    // A stage number left empty or 0 removes the pair: the rows below move up by one and row 14
    // empties. Clearing Text2(3) copies rows 4..14 into rows 3..13.
    if (Lesen(Text2(j)) == 0.0f) {
        for (int16_t k = j; k <= 13; ++k) {
            Text2(k).setText(Text2(int16_t(k + 1)).Text());
            text1(int16_t(60 + k)).setText(text1(int16_t(61 + k)).Text());
        }
        Text2(14).setText("");
        text1(74).setText("");
    }
    // After the shift, the row holds the next pair, and OK takes focus only if that row is empty
    // too.
    if (Lesen(Text2(j)) == 0.0f) {
        cmdOK.setEnabled(true);
        if (P.DatenGelesen != 0 && cmdOK.canTakeFocusNow()) cmdOK.SetFocus();
        Anzeigen::MausAufSteuerelement(cmdOK);
    }
}

bool frmAnker1::FeldFehlt() {
    // For each level, columns 1 to 3 (inclination, lmin, lmax) must not be empty. The message
    // names the row and its z.
    for (int16_t i = 1; i <= Anzahl(); ++i) {
        const std::string zeile =
            "Zeile " + std::to_string(i) + ", z = " + zorm1::ZahlMitKomma(P.ZAuflager[i]) + " m";
        // The inclination always; the lengths where they are asked for (their boxes are enabled then).
        for (int16_t k = 1; k <= 3; ++k)
            if (Seite::Fehlt(text1(int16_t(4 * (i - 1) + k)), Seite::Ort(*this, zeile, lblKopf(k).Caption())))
                return true;
    }
    // A stage of its own safety needs that safety.
    for (int16_t j = 0; j < 15; ++j)
        if (Lesen(Text2(j)) != 0.0f &&
            Seite::Fehlt(text1(int16_t(60 + j)),
                         Seite::Ort(*this, "Zeile " + std::to_string(j + 1), "Abweich. Sicherh.: etagl.")))
            return true;
    return false;
}

void frmAnker1::cmdOK_Click() {
    // ok_ is set once the data were taken, so a repeated OK returns at once.
    if (ok_) return;
    if (FeldFehlt()) return;
    // The data are taken before the check so the inclination test reads the new values. On failure
    // ok_ is reset, so closing the page takes the data again.
    Uebernehmen();
    // A vertical anchor carries no horizontal force: the page stays until its inclination is one the
    // calculation takes.
    for (int16_t i = 1; i <= Anzahl(); ++i)
        if (const auto fehler = zorm1::AnkerNeigungPruefen(i)) {
            ok_ = false;
            vb::MsgBox(zorm1::EingabeNichtUebernommen(*fehler), vb::vbExclamation, "Ankerlängen");
            vb::TextBox& box = text1(int16_t(4 * (i - 1) + 1));
            if (box.canTakeFocusNow()) box.SetFocus();
            return;
        }
    Seite::KetteEnde(6);
}

void frmAnker1::Uebernehmen() {
    ok_ = true;
    // An empty safety, or one under 1, becomes 1.5.
    P.EtaGl = Lesen(txtEtaGl);
    if (P.EtaGl < 1.0f) P.EtaGl = 1.5f;
    const int16_t n = Anzahl();
    for (int16_t i = 1; i <= n; ++i) {
        const int16_t b = int16_t(4 * (i - 1));
        // A box left empty is no value: the level keeps what it had (the close box takes the page over).
        P.AnkerNeigungGrad[i] = Seite::WertOder(text1(int16_t(b + 1)), P.AnkerNeigungGrad[i]);
        P.AnkerLmin[i] = Seite::WertOder(text1(int16_t(b + 2)), P.AnkerLmin[i]);
        P.AnkerLmax[i] = Seite::WertOder(text1(int16_t(b + 3)), P.AnkerLmax[i]);
        // An empty spacing box stores 0, meaning no design.
        P.AnkerAbstand[i] = Lesen(txtAnkAbstand(i));
    }
    // A safety left empty beside its stage keeps the pair's value in that place.
    const int16_t paare = std::clamp<int16_t>(P.AnzAnkerStufenPaare, 0, 15);
    // The old values are copied so the compaction below can overwrite P.EtaAbwWert while still
    // reading old pair j's safety.
    const auto werte = P.EtaAbwWert;
    P.AnzAnkerStufenPaare = 0;
    // Only rows with a nonzero stage number and a nonzero safety become pairs, in row order. Rows
    // (3, 1.3), empty, (5, 1.2) give two pairs.
    for (int16_t j = 1; j <= 15; ++j) {
        const float s = Lesen(Text2(int16_t(j - 1)));
        const float e =
            Seite::WertOder(text1(int16_t(59 + j)), j <= paare ? werte[static_cast<std::size_t>(j)] : 0.0f);
        if (s != 0.0f && e != 0.0f) {
            ++P.AnzAnkerStufenPaare;
            P.EtaAbwAushub[P.AnzAnkerStufenPaare] = s;
            P.EtaAbwWert[P.AnzAnkerStufenPaare] = e;
        }
    }
    // With more than one pair, the safeties and stage numbers go to zormc::Sortieren as two
    // parallel spans with the count.
    if (P.AnzAnkerStufenPaare > 1)
        zormc::Sortieren(std::span<float>(P.EtaAbwWert), std::span<float>(P.EtaAbwAushub),
                         P.AnzAnkerStufenPaare);
    P.StahlStaebe = chkSt1080.Value() == vb::vbChecked ? 1 : 0;
    // In inclination-only mode, every level's lengths become 0.
    if (P.AnkerLaengen == 0)
        for (int16_t i = 1; i <= n; ++i)
            P.AnkerLmin[i] = P.AnkerLmax[i] = 0.0f;
}

void frmAnker1::Form_Unload(int16_t& /*Cancel*/) {
    // However the page goes (close box, another topic), it is taken over as by OK.
    if (ok_) return;
    Uebernehmen();
    // Focus returns to option 6 of the selection page and the mouse to its OK, when that page is
    // loaded.
    if (vb::Form* a = vb::LoadedForm("frmAuswahl")) {
        if (vb::Control* c = a->find("optAuswahl", 6); c && c->canTakeFocusNow()) c->SetFocus();
        if (vb::Control* c = a->find("cmdOK")) Anzeigen::MausAufSteuerelement(*c);
    }
}
