#include "dialogs/project/frmWand1.h"

#include <string>
#include <string_view>

#include "dialogs/project/frmBemessung.h"
#include "dialogs/project/frmProfile.h"
#include "dialogs/project/page.h"
#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "request/support_levels.h"
#include "request/wall_section.h"
#include "windows/window_routines.h"

using zorm1::P;

namespace {

// Raises Click directly when the option is already on, where setting the value again would change
// nothing, so P.Erddruckart is written in either case.
void WaehlenWand(vb::OptionButton& o) {
    if (o.Value())
        o.raise(o.Click);
    else
        o.setValue(true);
}

void Haken(vb::CheckBox& c, bool an) {
    c.setValue(an ? vb::vbChecked : vb::vbUnchecked);
}

} // namespace

frmWand1::frmWand1() : vb::Form("frmWand1") {
    setCaption("Wandtyp");
    Resizable = false;
    int16_t l = 0;
    // Numbers the labels in the order they are created, starting at 0; l is captured by reference
    // so each call takes the next index.
    auto label = [&](vb::Control* in, const char* text, float x, float y, float w, float h = 240) {
        lbl.add(l, in).setCaption(text);
        lbl(l++).Move(x, y, w, h);
    };

    // Left column.
    fraWandtyp.setCaption("Wandtyp:");
    fraWandtyp.Move(120, 60, 7000, 3060);
    const char* typen[] = {"Trägerbohlwand",
                           "Spundwand",
                           "Schlitzwand d(m) =",
                           "Bohrpfahlwand überschnitten",
                           "Bohrpfähle mit Abstand,TBW Lastansatz Trägerbohlwand  ",
                           "Bohrpfähle mit Abstand, TBW Lastansatz Spundwand"};
    // Indices 1..6 match the values of P.Wandtyp. Type 3 gets a narrow caption so txtSchlitzW fits
    // on the same row (y = 240 + 290 * 2).
    for (int16_t i = 1; i <= 6; ++i) {
        optWandTyp.add(i, &fraWandtyp).setCaption(typen[i - 1]);
        optWandTyp(i).Move(120, 240 + 290 * (i - 1), i == 3 ? 2200 : 5000, 270);
    }
    txtSchlitzW.Move(2400, 240 + 290 * 2, 900, 270);
    cmdProfileZeigen.setCaption("Profile ");
    cmdProfileZeigen.Move(5300, 240, 1500, 360);
    Frame7.Move(120, 2040, 3200, 900);
    // optBeton indices 0 and 1 sit in Frame7 (B 25 and B 35, global safety). Indices 2..5 sit in
    // Frame4, two per row; for example index 4 lands at x 120, y 500.
    optBeton.add(0, &Frame7).setCaption("B 25");
    optBeton(0).Move(120, 200, 1200, 270);
    optBeton.add(1, &Frame7).setCaption("B 35");
    optBeton(1).Move(1500, 200, 1200, 270);
    optBeton(0).setValue(true);
    Frame4.Move(3400, 2040, 3450, 900);
    const char* cgrade[] = {"C20/25", "C25/30", "C30/37", "C35/45"};
    for (int16_t i = 2; i <= 5; ++i) {
        optBeton.add(i, &Frame4).setCaption(cgrade[i - 2]);
        optBeton(i).Move(120 + 1650 * ((i - 2) % 2), 180 + 320 * ((i - 2) / 2), 1500, 270);
    }

    // The three section frames share one place; the wall type shows one of them.
    fraBpfUeb.setCaption("Bohrpfahlwand überschitten");
    fraBpfUeb.Move(120, 3180, 7000, 2340);
    label(&fraBpfUeb, "Pfahldurchmesser d (m) ", 120, 300, 4000);
    txtBpfW.Move(4300, 270, 900, 285);
    label(&fraBpfUeb, "Schlitzwand-Ersatzdicke für E*I", 120, 700, 4000);
    txtBpfW2.Move(4300, 670, 900, 285);
    // Locked because the box only shows the substitute thickness d / 1.2 that
    // BpfUeberschnittRechnen derives.
    txtBpfW2.Locked = true;
    label(&fraBpfUeb, "Überschnitt = d / 8  (Anhaltswert)", 120, 1100, 4000);
    fraBpfAbst.setCaption("Bohrpfähle mit Abstand");
    fraBpfAbst.Move(120, 3180, 7000, 2340);
    label(&fraBpfAbst, "Pfahldurchmesser d (m) ", 120, 300, 4000);
    txtBPFtang.add(0, &fraBpfAbst).Move(4300, 270, 900, 285);
    label(&fraBpfAbst, "Achsabstand (m) ", 120, 700, 4000);
    txtBPFtang.add(1, &fraBpfAbst).Move(4300, 670, 900, 285);
    fraBohltraeger.setCaption("Bohlträger:");
    fraBohltraeger.Move(120, 3180, 7000, 2340);
    label(&fraBohltraeger, "Breite (m)", 120, 280, 2000);
    txtBBohl.setText("0.30");
    txtBBohl.Move(2200, 250, 800, 285);
    label(&fraBohltraeger, "Achsabstand (m)", 3300, 280, 2000);
    txtABohl.setText("2.50");
    txtABohl.Move(5600, 250, 800, 285);
    label(&fraBohltraeger, "Fußbreite Beton (m)", 120, 640, 2000);
    txtBBFuss.setText("0.60");
    txtBBFuss.Move(2200, 610, 800, 285);
    label(&fraBohltraeger, "Beton ab Kote z (m)", 3300, 640, 2200);
    txtZBFuss.setText("6.50");
    txtZBFuss.Move(5600, 610, 800, 285);
    label(&fraBohltraeger, "Erdauflager-Entlastungsfaktor   (0......1;  0: keine Entlastung)", 120, 1000,
          5300, 480);
    txtEntLastFaktor.Move(5600, 1000, 800, 285);
    Command1.setCaption("Hinweis");
    Command1.Move(120, 1640, 1500, 360);
    cmdHinwWandReib.setCaption("HinweisWand- reibung");
    cmdHinwWandReib.Move(1800, 1640, 2400, 360);

    Frame2.Move(120, 5580, 7000, 900);
    label(&Frame2, "--> E*I (MNm2/m) =", 120, 230, 2000);
    txtEI.Move(2200, 200, 1200, 285);
    chkEI.setCaption("obiges  E*I  bei Boden- schichten eintragen");
    chkEI.Move(3450, 160, 3500, 480);

    fraWahleingaben.setCaption("Wahlfreie Eingaben:");
    fraWahleingaben.Move(120, 6540, 7000, 1380);
    label(&fraWahleingaben, "Dicke  d  der Wand (m)", 120, 280, 5400);
    txtDwand.Move(5800, 250, 900, 285);
    label(&fraWahleingaben, "spez. Gewicht (kN/m3) über d; ---->> d * gam = Wandgew./m2 ", 120, 640, 5600);
    txtGamwand.Move(5800, 610, 900, 285);
    label(&fraWahleingaben, "OK Wand (m ü.NN) für Grafik", 120, 1000, 5400);
    txtZnull.Move(5800, 970, 900, 285);

    // Right column.
    const float X = 7240, W = 6600;
    fraErdwiderstand.setCaption("Erdwiderstand:");
    fraErdwiderstand.Move(X, 60, W, 1140);
    label(&fraErdwiderstand, "Sicherheitsbeiwert  (i.a. 1.5) für eine geschlossene Wand, z.B. Spundwand.",
          120, 250, 4900, 480);
    txtEtap.Move(5200, 250, 900, 285);
    HinweisEtap.setCaption("Hinweis dazu");
    HinweisEtap.Move(120, 740, 1700, 330);
    fraErddruck.setCaption("Erddruck:");
    fraErddruck.Move(X, 1260, W, 1000);
    optErddruck.add(1, &fraErddruck).setCaption("aktiv u. erhöht aktiv");
    optErddruck(1).Move(120, 240, 3200, 270);
    optErddruck.add(2, &fraErddruck).setCaption("reiner Ruhedruck");
    optErddruck(2).Move(120, 560, 3200, 270);
    cmdHinweisAnker.setCaption("Hinweis zu den Ankerlängen");
    cmdHinweisAnker.Move(3500, 380, 2900, 360);
    fraWandkopf.setCaption("Wandkopf:");
    fraWandkopf.Move(X, 2320, W, 1500);
    const char* koepfe[] = {"ungelagert = frei beweglich", "frei drehbar gelagert", "starr eingespannt",
                            "verschieblich eingespannt"};
    for (int16_t i = 1; i <= 4; ++i) {
        optWandKopf.add(i, &fraWandkopf).setCaption(koepfe[i - 1]);
        optWandKopf(i).Move(120 + (i > 2 ? 0 : 0), 240 + 290 * (i - 1), 3600, 270);
    }
    label(&fraWandkopf, "Sonderfälle:", 3900, 240 + 290 * 2, 1500);
    Frame1.setCaption("Wenn mit gebettetem Wandfuß gerechnet wird :");
    Frame1.Move(X, 3880, W, 1100);
    chkBettung.setCaption("Bettung überprüfen .....");
    chkBettung.Move(120, 240, 4200, 270);
    chkEtaBettung.setCaption("Sicherheitsbeiwerte verwenden ? NEIN !!!");
    chkEtaBettung.Move(120, 600, 4200, 270);
    cmdHinweisBettung.setCaption("Hinweis dazu");
    cmdHinweisBettung.Move(4600, 400, 1700, 360);
    Frame3.setCaption("Bei unterströmten Spund- und Betonwänden: (nicht bei Tr.Bohlw.)");
    Frame3.Move(X, 5040, W, 1100);
    chkkzHydGrBr.setCaption("Näherungsnachweise Hydr. Grundbruch führen?");
    chkkzHydGrBr.Move(120, 240, 4400, 270);
    chkStroem.setCaption("Strömungsdruck näherungsweise berücksichtigen?");
    chkStroem.Move(120, 600, 4400, 270);
    cmdHinweisStoemungsdruck.setCaption("Hinweis dazu");
    cmdHinweisStoemungsdruck.Move(4700, 400, 1700, 360);

    cmdOK.setCaption("OK");
    cmdOK.Move(X + W - 1800, 7320, 1800, 600);
    setClientSize(X + W + 120, 8040);

    // Handlers.
    optWandTyp.onClick([this](int16_t i) { optWandTyp_Click(i); });
    optBeton.onClick([this](int16_t i) { optBeton_Click(i); });
    // The beam spacing drives the steel stiffness, so EIStahl runs again only when the spacing is
    // positive.
    Seite::Zahlbox(txtABohl, P.ABohl, [this] {
        if (P.ABohl > 0.0f) EIStahl();
    });
    // The optional inputs ("Wahlfreie Eingaben:") and the relief factor: an empty box is none (0).
    Seite::Zahlbox(
        txtDwand, P.DWand,
        [this] {
            // A thickness of 0 drops the chosen profile name and recalculates the steel stiffness.
            dicke_ = P.DWand;
            if (P.DWand == 0.0f) {
                P.ProfilName.clear();
                EIStahl();
            }
        },
        Seite::Leer::Null);
    Seite::Zahlbox(txtSchlitzW, [this](const std::string&) { SchlitzwandVerlassen(); });
    // A diameter that differs from the one held when the box took focus resets P.EBreiteM to 0.
    Seite::Zahlbox(txtBpfW, [this](const std::string&) {
        BpfUeberschnittRechnen();
        if (P.BPfDUeb != alterDUeb_) P.EBreiteM = 0.0f;
    });
    // Wraps the existing GotFocus handler so the old value is recorded first and the select-all
    // still runs.
    auto selectAll = txtBpfW.GotFocus;
    txtBpfW.GotFocus = [this, selectAll] {
        alterDUeb_ = P.BPfDUeb;
        selectAll();
    };
    Seite::Zahlbox(txtBPFtang(0), P.BPfD, [this] {
        if (P.BPfD != alterD_) P.EBreiteM = 0.0f;
        BPfalsTBW();
    });
    Seite::Zahlbox(txtBPFtang(1), P.BPfAbstand, [this] {
        if (P.BPfAbstand != alterAbstand_) P.EBreiteM = 0.0f;
        BpfAbstandRechnen();
        BPfalsTBW();
    });
    // Both pile boxes record diameter and spacing on focus, so either box can tell in its handler
    // whether its value changed.
    for (int16_t i = 0; i <= 1; ++i) {
        auto sel = txtBPFtang(i).GotFocus;
        txtBPFtang(i).GotFocus = [this, sel] {
            alterD_ = P.BPfD;
            alterAbstand_ = P.BPfAbstand;
            sel();
        };
    }
    Seite::Zahlbox(
        txtEntLastFaktor, P.EntlastFaktor,
        [this] {
            // Clamps the factor to 0..1 and rounds it to two decimals: 0.456 gives Int(45.6 + 0.5)
            // / 100 = 0.46, and 1.3 gives 1.0. The rounded value is written back to the box.
            float f = P.EntlastFaktor;
            if (f < 0.0f) f = 0.0f;
            if (f > 1.0f) f = 1.0f;
            P.EntlastFaktor = vb::Int(100.0f * f + 0.5f) / 100.0f;
            txtEntLastFaktor.setText(Seite::ZahlMitBlank(P.EntlastFaktor));
        },
        Seite::Leer::Null);
    Seite::Zahlbox(txtBBFuss, P.BBFuss);
    Seite::Zahlbox(txtBBohl, P.BBohl);
    Seite::Zahlbox(txtEI, P.EIWand);
    Seite::Zahlbox(txtEtap, P.Etap);
    Seite::Zahlbox(txtGamwand, P.GamWand, {}, Seite::Leer::Null);
    Seite::Zahlbox(txtZBFuss, P.ZBFuss);
    Seite::Zahlbox(txtZnull, P.KoteOKWand, {}, Seite::Leer::Null);
    optErddruck.onClick([](int16_t i) { P.Erddruckart = i; });
    // Leaving the option array with pure at-rest pressure (2) sets the at-rest share to 100 %.
    // Under global safety it also sets P.AnkerLaengen to 0, in line with the anchor-length hint,
    // which allows that check only with active and increased active pressure.
    optErddruck.onLostFocus([](int16_t i) {
        P.Erddruckart = i;
        if (i == 2) {
            P.RuheProz = 100.0f;
            if (P.TeilsicherheitenAn == 0) P.AnkerLaengen = 0;
        }
    });
    optWandKopf.onClick([](int16_t i) { P.WandKopf = i; });
    optWandKopf.onLostFocus([](int16_t i) {
        P.WandKopf = i;
        // Bounding AushNr to 0..19 keeps the index into FussGebettet in range. With no embedded
        // foot and no anchors, P.UmFigur is reset to 0.
        if (P.AushNr >= 0 && P.AushNr <= 19 && P.FussGebettet[P.AushNr] == 0 && P.AnzAnker == 0)
            P.UmFigur = 0;
    });
    chkBettung.Click = [this] { P.BettungPruefen = chkBettung.Value() == vb::vbChecked ? 1 : 0; };
    chkEtaBettung.Click = [this] { P.EtaBettung = chkEtaBettung.Value() == vb::vbChecked ? 1 : 0; };
    chkkzHydGrBr.Click = [this] { P.kzHydGrBr = chkkzHydGrBr.Value() == vb::vbChecked ? 1 : 0; };
    chkStroem.Click = [this] { P.kzStroem = chkStroem.Value() == vb::vbChecked ? 1 : 0; };
    // Runs when focus leaves OK, not when it is clicked.
    cmdOK.LostFocus = [] {
        Wand::TBWKennung();
        Wand::BETON2();
    };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdProfileZeigen.Click = [] { vb::FormByName("frmProfile"); };

    cmdHinweisAnker.Click = [] {
        Seite::Hilfe(
            {"Der Nachweis der tiefen Gleitfuge zur Bestimmung der",
             "erforderlichen Ankerlängen läßt sich nur mit aktivem", "und erhöht aktivem Erddruck führen.",
             "", "Bei globaler Sicherheit:", "   Bei erhöht aktivem Erddruck wird die Wand vorab komplett",
             "   mit 0 % Ruhedruckanteil gerechnet. Eine eigene Nachlauf-",
             "   Berechnung für die Ankerlängen ist nicht mehr erforderlich.", "",
             "Bei Teilsicherheiten:", "   Bei erhöht aktivem Erddruck erfolgt der Nachweis nach",
             "   EAB 2006, EB 44 mit größeren Sicherheitsbeiwerten.", ""},
            vb::vbInformation, "Ankerlängen");
    };
    cmdHinweisBettung.Click = [] {
        Seite::Hilfe({"Überprüft wird an den Federpunkten die Bedingung",
                      "BETTUNG <= ERDWIDERSTAND / VERSCHIEBUNG.",
                      "Falls erforderlich, wird die Bettung iterativ reduziert.", "", "",
                      "Sicherheitsbeiwerte sind hier NICHT einzuführen!",
                      "Die Wahlmöglichkeit wurde nur zu Demonstrationszwecken eingebaut."},
                     vb::vbInformation, "Bettung überprüfen");
    };
    cmdHinweisStoemungsdruck.Click = [] {
        Seite::Hilfe({"Die Auswirkungen des Strömungsdrucks werden über die",
                      "Änderungen der Bodenwichten und der Wasserwichte",
                      "erfaßt. Siehe Spundwand-Handbuch Berechnung Ziffer 5.2.3.",
                      "Unwirksam bei gegebenem Erddruck/Erdwiderstand oder",
                      "bei gegebenem Wasserdruck (über Zusatzspannungen).", "", "", ""},
                     vb::vbInformation, "Strömungsdruck");
    };
    cmdHinwWandReib.Click = [] {
        Seite::Hilfe({"Auf der Passivseite sollte ein Wandreibungswinkel",
                      "nur bei gerammten Bohlträgern eingegeben werden, ",
                      "nicht aber, wenn sie in Bohrlöcher gestellt werden.",
                      "Siehe dazu EAB-2006, EB 85 mit Anhang A 10.", ""},
                     vb::vbExclamation, "Trägerbohlwand, Wandreibungswinkel");
    };
    Command1.Click = [] {
        Seite::Hilfe({"NEU: Sie können das Erdauflager entlasten, indem Sie einen Teil des",
                      "abgeschnittenen Erddrucks nach oben umlagern. Nur bei Umlagerung.", ""},
                     vb::vbInformation, "Sicherheit des Erdauflagers einer geschlossenen Wand");
    };
    HinweisEtap.Click = [this] {
        Seite::Hilfe({"Der eingegebene Sicherheitsbeiwert bezieht sich auf die erforderliche",
                      "Standsicherheit des Erdauflagers einer Spundwand bzw. Ortbetonwand.",
                      "Bei Trägerbohlwänden wird vom Programm 0.50 dazuaddiert.", "",
                      "Im Programm wird der Erdwiderstandsverlauf durch den Sicherheitsbeiwert",
                      "dividiert; die Sicherheit steckt also im reduzierten Erdwiderstand.", "",
                      "Nach Ermittlung der erforderlichen Einbindetiefe der Wand mit eta = 1.5 ",
                      "können Sie nochmals mit eta = 1.2 und der nun bekannten Einbindetiefe",
                      "für die Schnittgrößen rechnen. Siehe dazu die EAB.", "",
                      "Die vorh. Sicherheit des Erdauflagers ist nicht zwangsläufig höher als",
                      "gefordert, weil die teilweise Fußeinspannung nach Blum steigt; dadurch",
                      "werden die Schnittgrößen verringert, z.B. die Feldmomente.", ""},
                     vb::vbExclamation, "Sicherheit Erdauflager");
        // Under global safety the focus goes back to the safety factor box after the hint.
        if (P.TeilsicherheitenAn == 0) Seite::FokusZurueck(txtEtap);
    };
}

void frmWand1::BPfalsTBW() {
    Wand::BPfalsTBW();
}

void frmWand1::BETON2() {
    Wand::BETON2();
}

void frmWand1::EIausDicke(float d) {
    Wand::EIausDicke(d);
    txtEI.setText(Seite::ZahlMitBlank(P.EIWand));
}

void frmWand1::EIausPfaehlen() {
    // The box is updated only when Wand::EIausPfaehlen reports that it produced a value.
    if (Wand::EIausPfaehlen()) txtEI.setText(Seite::ZahlMitBlank(P.EIWand));
}

// Only nonzero values are shown, and each shown box takes the focus in turn, so the focus ends on
// the last of them that can take it.
void frmWand1::WahlWerteZeigen(float d, float gamma) {
    if (d != 0.0f) {
        txtDwand.setText(Seite::Zahl(d));
        if (txtDwand.canTakeFocusNow()) txtDwand.SetFocus();
    }
    if (gamma != 0.0f) {
        txtGamwand.setText(Seite::ZahlMitBlank(gamma));
        if (txtGamwand.canTakeFocusNow()) txtGamwand.SetFocus();
    }
    if (P.KoteOKWand != 0.0f) {
        txtZnull.setText(Seite::ZahlMitBlank(P.KoteOKWand));
        if (txtZnull.canTakeFocusNow()) txtZnull.SetFocus();
    }
}

void frmWand1::BpfUeberschnittRechnen() {
    // A value that is not a number beeps and gets the stored diameter back, so P keeps its old
    // values.
    if (Seite::OhneZahl(txtBpfW)) return; // no diameter typed: the values stay, OK asks for one
    const auto d = Seite::ZahlLesen(txtBpfW.Text());
    if (!d) {
        vb::Beep();
        txtBpfW.setText(Seite::Zahl(P.BPfDUeb));
        return;
    }
    dicke_ = *d;
    P.BPfDUeb = *d;
    P.GamWand = 25.0f / 1.1f;
    P.GamWand2 = P.GamWand * 10.0f / 25.0f;
    WahlWerteZeigen(dicke_, P.GamWand);
    P.DWand = *d;
    EIausDicke(*d / 1.2f);
    txtBpfW2.setText(vb::Replace(vb::Format(*d / 1.2f, "0.00"), ",", ".")); // boxes show "."
}

void frmWand1::BpfAbstandRechnen() {
    EIausPfaehlen();
    if (P.BPfAbstand != 0.0f) {
        // Divides the pile weight by the spacing and, through the thickness d = D, gives 25 * pi *
        // D / (4 * a). For D = 0.6 and a = 1.0 that is 11.78 kN/m3, and d * gam = 7.07 kN/m2,
        // which is the pile cross-section 0.283 m2 times 25 per metre of wall. A spacing of 0
        // skips the division.
        P.GamWand = 25.0f * P.BPfD * 3.141593f / 4.0f / P.BPfAbstand;
        P.GamWand2 = P.GamWand * 10.0f / 25.0f;
        WahlWerteZeigen(P.BPfD, P.GamWand);
    }
    // Runs whether or not the spacing allowed a unit weight.
    Bemessung::subEBreite();
}

void frmWand1::SchlitzwandVerlassen() {
    if (Seite::OhneZahl(txtSchlitzW)) return; // no thickness typed: the values stay, OK asks for one
    const auto d = Seite::ZahlLesen(txtSchlitzW.Text());
    if (!d) {
        vb::Beep();
        // A value that is not a number gets dicke_ back rather than a value read from P.
        txtSchlitzW.setText(Seite::Zahl(dicke_));
        return;
    }
    dicke_ = *d;
    EIausDicke(dicke_);
    // Diaphragm walls take a unit weight of 25 kN/m3 and 10 for GamWand2, the same ratio as the
    // pile types.
    P.GamWand = 25.0f;
    P.GamWand2 = 10.0f;
    WahlWerteZeigen(dicke_, P.GamWand);
    P.DWand = dicke_;
}

void frmWand1::EIStahl() {
    frmProfile::EIStahl();
}

void frmWand1::optBeton_Click(int16_t Index) {
    // Under global safety (Frame7 shown) index 0 gives 25 and index 1 gives 35; otherwise index
    // 2..5 gives 120, 125, 130 or 135, for example index 4 gives 130. 120 is the starting value.
    P.BetonKlasse = 120.0f;
    if (Frame7.Visible()) {
        if (Index == 0) P.BetonKlasse = 25.0f;
        if (Index == 1) P.BetonKlasse = 35.0f;
    } else if (Index >= 2 && Index <= 5) {
        P.BetonKlasse = 120.0f + 5.0f * (Index - 2);
    }
    Wand::BETON2(Frame7.Visible());
    if (P.Wandtyp == 3) EIausDicke(P.DWand);
    if (P.Wandtyp == 4) EIausDicke(P.DWand / 1.2f);
    if (P.Wandtyp == 5 || P.Wandtyp == 6) EIausPfaehlen();
}

void frmWand1::optWandTyp_Click(int16_t i) {
    // Changing the type drops the pile diameters and P.EBreiteM, so values of the old type do not
    // carry over.
    if (i != P.Wandtyp) P.EBreiteM = P.BPfD = P.BPfDUeb = P.BPfDBemessung = 0.0f;
    P.Wandtyp = i;
    fraBohltraeger.setVisible(i == 1);
    fraBpfUeb.setVisible(i == 4);
    fraBpfAbst.setVisible(i == 5 || i == 6);
    txtSchlitzW.setEnabled(i == 3);
    Frame7.setEnabled(i >= 3);
    // The groundwater checks are offered only for types 2..4, which are the closed walls named in
    // Frame3's caption.
    const bool strom = i >= 2 && i <= 4;
    Frame3.setEnabled(strom);
    chkkzHydGrBr.setEnabled(strom);
    chkStroem.setEnabled(strom);
    if (i == 1 || i == 2) {
        P.ProfilPraefix = i == 1 ? "TBW" : "SPW";
        // InStr returns 0 when the prefix TBW or SPW is not in the name, so a profile of the other
        // family is dropped.
        if (vb::InStr(P.ProfilName, P.ProfilPraefix) == 0) P.ProfilName.clear();
    }
    // A new wall type ends a profile list left open; the type shown as the page loads keeps the list that
    // brought the page up (a profile chosen while the page was closed).
    if (!laedt_) vb::UnloadByName("frmProfile");
    if (i == 1) {
        // Takes the spacing from the box only when it holds a number; otherwise P.ABohl keeps its
        // value.
        if (const auto a = Seite::Eingabe(txtABohl)) P.ABohl = *a;
        EIStahl();
    } else if (i == 2) {
        EIStahl();
    } else if (i == 3) {
        if (txtSchlitzW.canTakeFocusNow()) txtSchlitzW.SetFocus();
    } else if (i == 5 || i == 6) {
        if (const auto d = Seite::Eingabe(txtBPFtang(0))) P.BPfD = *d;
        if (const auto a = Seite::Eingabe(txtBPFtang(1))) P.BPfAbstand = *a;
        BpfAbstandRechnen();
    }
    Wand::TBWKennung();
}

void frmWand1::Form_Load() {
    laedt_ = true;
    // The guard resets laedt_ when Form_Load ends by any path, so only wall types set during
    // loading keep the profile list open.
    struct Geladen {
        bool& b;
        ~Geladen() { b = false; }
    } geladen{laedt_};
    const bool teil = P.TeilsicherheitenAn != 0;
    fraErdwiderstand.setVisible(!teil);
    Frame7.setVisible(!teil);
    Frame4.setVisible(teil);
    // Partial-safety classes are stored 100 higher: 25 becomes 125, 35 becomes 135, and anything
    // below 120 becomes 120. Under global safety 125 goes back to 25, and anything below 25
    // becomes 25.
    if (teil) {
        if (P.BetonKlasse < 100.0f) P.BetonKlasse += 100.0f;
        if (P.BetonKlasse < 120.0f) P.BetonKlasse = 120.0f;
    } else {
        if (P.BetonKlasse > 100.0f) P.BetonKlasse -= 100.0f;
        if (P.BetonKlasse < 25.0f) P.BetonKlasse = 25.0f;
    }
    Show();
    // Flow pressure is switched off for pure at-rest pressure and when Wandart is 1.
    if (P.Erddruckart == 2 || P.Wandart == 1) P.kzStroem = 0;
    dicke_ = P.DWand;
    P.EIWand = 0.0f;
    const float k = P.BetonKlasse;
    if (!teil && k == 25.0f) optBeton(0).setValue(true);
    if (!teil && k == 35.0f) optBeton(1).setValue(true);
    if (teil && (k == 120.0f || k == 125.0f || k == 130.0f || k == 135.0f))
        optBeton(int16_t(2 + (k - 120.0f) / 5.0f)).setValue(true);
    Wand::BETON2(!teil);
    for (int16_t i = 1; i <= 6; ++i)
        optWandTyp(i).setValue(false);
    // A missing wall type falls back to P.Wandart and then to sheet pile (2).
    if (P.Wandtyp == 0) P.Wandtyp = P.Wandart;
    if (P.Wandtyp == 0) P.Wandtyp = 2;
    // Profile data is kept only for types 1 and 2, which choose a steel profile.
    if (P.Wandtyp > 2) {
        P.ProfilPraefix.clear();
        P.ProfilName.clear();
        P.ProfilText.clear();
        P.ProfilWert1 = P.ProfilWert2 = P.ProfilWert3 = P.ProfilWert4 = P.ProfilWert5 = 0.0f;
    }
    for (int16_t i = 1; i <= 4; ++i)
        optWandKopf(i).setValue(false);
    // Out-of-range wall head and earth pressure values are reset to 1 before their options are
    // set.
    if (P.WandKopf < 1 || P.WandKopf > 4) P.WandKopf = 1;
    optWandKopf(P.WandKopf).setValue(true);
    if (P.Erddruckart != 1 && P.Erddruckart != 2) P.Erddruckart = 1;
    WaehlenWand(optErddruck(P.Erddruckart));
    if (!teil) {
        if (P.Etap == 0.0f) P.Etap = 1.5f;
        txtEtap.setText(Seite::Zahl(P.Etap));
    }
    if (P.Wandtyp == 3 && P.DWand != 0.0f) {
        txtSchlitzW.setText(Seite::ZahlMitBlank(P.DWand));
        EIausDicke(P.DWand);
    }
    if (P.Wandtyp == 4 && P.BPfDUeb != 0.0f) {
        txtBpfW.setText(Seite::ZahlMitBlank(P.BPfDUeb));
        BpfUeberschnittRechnen();
        EIausDicke(P.BPfDUeb / 1.2f);
    }
    if ((P.Wandtyp == 5 || P.Wandtyp == 6) && P.BPfD != 0.0f) {
        txtBPFtang(0).setText(Seite::ZahlMitBlank(P.BPfD));
        txtBPFtang(1).setText(Seite::ZahlMitBlank(P.BPfAbstand));
        BpfAbstandRechnen();
    }
    // A missing concrete foot width takes the beam width, with the concrete level at 0.
    if (P.BBFuss <= 0.0f) {
        P.ZBFuss = 0.0f;
        P.BBFuss = P.BBohl;
    }
    if (P.ABohl != 0.0f) txtABohl.setText(Seite::Zahl(P.ABohl));
    if (P.BBohl != 0.0f) txtBBohl.setText(Seite::Zahl(P.BBohl));
    if (P.BBFuss != 0.0f) txtBBFuss.setText(Seite::Zahl(P.BBFuss));
    if (P.ZBFuss != 0.0f) txtZBFuss.setText(Seite::Zahl(P.ZBFuss));
    if (P.EntlastFaktor > 0.0f) txtEntLastFaktor.setText(Seite::Zahl(P.EntlastFaktor));
    WahlWerteZeigen(P.DWand, P.GamWand);
    if (P.BettungPruefen > 0) Haken(chkBettung, true);
    if (P.EtaBettung == 1) Haken(chkEtaBettung, true);
    if (P.kzStroemEin == 1) Haken(chkStroem, true);
    if (P.kzHydGrBrEin == 1) Haken(chkkzHydGrBr, true);
    if (P.ZulSigma == 0.0f) {
        // The allowed stresses of the steel grade, as the design page sets them when it opens; the design
        // page is not left open for it.
        const bool offen = vb::isLoaded<frmBemessung>();
        vb::form<frmBemessung>();
        if (!offen) vb::Unload<frmBemessung>();
    }
    // The wall type is selected after every other option has been cleared and set, so its Click
    // runs once on the filled page while laedt_ is still true.
    optWandTyp(P.Wandtyp).setValue(true);
    if (optWandTyp(P.Wandtyp).canTakeFocusNow()) optWandTyp(P.Wandtyp).SetFocus();
    cmdOK.setEnabled(true);
    // When project data has been read, focus goes to OK.
    if (P.DatenGelesen != 0 && cmdOK.canTakeFocusNow()) cmdOK.SetFocus();
    Anzeigen::MausAufSteuerelement(cmdOK);
}

void frmWand1::Form_Activate() {
    cmdOK.setEnabled(true);
}

bool frmWand1::FeldFehlt() {
    // Passes a box and its place (frame caption and field caption) to Seite::Fehlt. Because ||
    // stops at the first true result, only the first refused empty box is reported.
    auto fehlt = [this](vb::TextBox& box, const std::string& wo, std::string_view feld) {
        return Seite::Fehlt(box, Seite::Ort(*this, wo, feld));
    };
    const std::string bohl = "Bohlträger", ueb = "Bohrpfahlwand überschitten",
                      abst = "Bohrpfähle mit Abstand";
    // The boxes of the wall type chosen (the others are hidden or disabled), then the stiffness where OK
    // writes it into the layers, and the safety of the passive resistance under global safety.
    return fehlt(txtSchlitzW, {}, "Schlitzwand d(m) =") || fehlt(txtBpfW, ueb, "Pfahldurchmesser d (m)") ||
           fehlt(txtBPFtang(0), abst, "Pfahldurchmesser d (m)") ||
           fehlt(txtBPFtang(1), abst, "Achsabstand (m)") || fehlt(txtBBohl, bohl, "Breite (m)") ||
           fehlt(txtABohl, bohl, "Achsabstand (m)") || fehlt(txtBBFuss, bohl, "Fußbreite Beton (m)") ||
           fehlt(txtZBFuss, bohl, "Beton ab Kote z (m)") ||
           ((P.DatenGelesen == 0 || chkEI.Value() == vb::vbChecked) &&
            fehlt(txtEI, {}, "--> E*I (MNm2/m) =")) ||
           fehlt(txtEtap, {}, "Sicherheitsbeiwert (i.a. 1.5) für eine geschlossene Wand, z.B. Spundwand.");
}

void frmWand1::cmdOK_Click() {
    // Runs before OK is disabled, so a refused empty box leaves the page usable.
    if (FeldFehlt()) return;
    cmdOK.setEnabled(false);
    // Each refusal below re-enables OK and sends the focus back to the box concerned.
    auto bleiben = [this](vb::Control& c) {
        cmdOK.setEnabled(true);
        Seite::FokusZurueck(c);
    };
    // With Frame3 disabled (types 1, 5 and 6) both groundwater checks are switched off. The Ein
    // copies are what Form_Load uses to tick the boxes next time.
    if (!Frame3.Enabled()) P.kzStroem = P.kzHydGrBr = 0;
    P.kzStroemEin = P.kzStroem;
    P.kzHydGrBrEin = P.kzHydGrBr;
    if (P.DatenGelesen == 0) Haken(chkEI, true);
    if (const auto ei = Seite::Eingabe(txtEI)) P.EIWand = *ei;
    if (chkEI.Value() == vb::vbChecked)
        for (int l = 1; l <= 8; ++l)
            P.SchichtEI[l] = P.EIWand;
    // Bored piles with spacing calculated as soldier piles need both their pile values.
    if (P.Wandtyp == 5 && P.BPfD == 0.0f) return bleiben(txtBPFtang(0));
    if (P.Wandtyp == 5 && P.BPfAbstand == 0.0f) return bleiben(txtBPFtang(1));
    // For soldier piles the foot width is bounded by beam width and spacing; with a width of 0.30
    // and a spacing of 2.50, a foot of 0.20 becomes 0.30 and a foot of 3.00 becomes 2.50.
    if (P.Wandart == 1 || P.Wandtyp == 5) {
        if (P.Wandtyp == 1 && P.BBohl == 0.0f) return bleiben(txtBBohl);
        if (P.Wandtyp == 1 && P.ABohl == 0.0f) return bleiben(txtABohl);
        if (P.BBFuss < P.BBohl) P.BBFuss = P.BBohl;
        if (P.BBFuss > P.ABohl) P.BBFuss = P.ABohl;
    }
    // The stage keeps its foot when the wall becomes a soldier pile wall: the statics calculates a foot
    // hinged in rock for it as for every wall.
    BPfalsTBW();
    Bemessung::subEBreite();
    // The wall values are stored for the current excavation stage before the page hands on with
    // Seite::KetteEnde.
    zormcom::AushubSpeichern(P.AushNr);
    Seite::KetteEnde(2, true);
}
