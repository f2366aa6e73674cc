/*
 * Builds and prints the vertical equilibrium of a stage's wall. VertikalWerteBilden turns the
 * design values left in St, N and the stage's wall values into characteristic values and per-row
 * factors, in place. VertikalSichtBilden takes them into a VertikalSicht with its design and
 * characteristic sums. VertikalGleichgewichtBerechnen builds that view, plus a second one for the
 * piles alone on a soldier pile wall, and stores the governing sums in N.
 * VertikalGleichgewichtDrucken prints the tables, checks Summe V2(k) against zero and adds a
 * finding where it fails. The calls run in that order, since each reads what the one before left
 * in the shared state.
 */
#include "verification/vertical_equilibrium.h"

#include <cmath>
#include <span>
#include <string>

#include "earthpressure/check_figure.h"
#include "earthpressure/diagrams.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "verification/section_tools.h"
#include "verification/state.h"
#include "verification/wall_values.h"

namespace zormd {

namespace {

// One value line: label, design value (8.2); partial mode " /" factor "=" characteristic value.
void ZeileVertikal(const char* text, float k, float faktor) {
    // The design value is printed as k times faktor, so callers hand the characteristic value and
    // the row's own factor, not the design value.
    Drucken(Einzug(), text);
    ZahlDrucken(k * faktor, 8, 2);
    if (Teilsicherheiten()) {
        Drucken(" /", vb::Format(faktor, "0.000"), "=");
        ZahlDrucken(k, 7, 2);
    }
}

} // namespace

// A factor of 0 in the data, or the global concept, gives 1, so the divisions by this factor in
// VertikalWerteBilden never divide by zero.
float VertikalFaktorMittel() {
    return Teilsicherheiten() && St.gamMittel != 0.0f ? St.gamMittel : 1.0f;
}
float VertikalFaktorG() {
    return Teilsicherheiten() && P.gamG != 0.0f ? P.gamG : 1.0f;
}

void VertikalWerteBilden(Wandwerte& wand) {
    const float gm = VertikalFaktorMittel();
    const bool pfahl = P.Wandart == 1;
    N.Wandgewicht = P.GamWand * P.DWand * wand.zFuss;
    // Buoyancy counts only below ZWasserLuft. With the foot above it the product turns positive
    // and is clamped to 0: zFuss 8 and ZWasserLuft 10 give +2·DWand·GamWand2, then 0.
    N.WandAuftrieb = -P.DWand * P.GamWand2 * (wand.zFuss - P.ZWasserLuft);
    if (N.WandAuftrieb > 0.0f) N.WandAuftrieb = 0.0f;
    // A soldier pile wall's soil areas count only down to the excavation depth; a closed wall's
    // count down to its foot.
    const float zEnde = pfahl ? P.zAush : wand.zFuss;
    // Characteristic: the design values over gamMittel, but for what the soil's active share gets at gamG
    // beyond the mean factor (ESummeKopieZuschlag); each row's factor is its design over its characteristic.
    const auto kennwert = [gm](float d, float zuschlag, float& faktor) {
        const float k = (d - zuschlag) / gm;
        faktor = zuschlag != 0.0f && k != 0.0f ? d / k : gm;
        return k;
    };
    St.EahErdV =
        kennwert(Flaeche(St.ESummeKopie, zEnde), Flaeche(St.ESummeKopieZuschlag, zEnde), N.EavFaktor);
    St.AbgeschnDruckV = kennwert(St.AbgeschnDruckV, St.AbgeschnDruckVZuschlag, N.AbgeschnVFaktor);
    N.EavZusatz = 0.0f;
    const int nz = P.AnzZusatzSpannung;
    // Extra stresses count only when the list holds more entries than the given number. With none
    // given, EahZusatz is cleared, so the table drops its row through MitZusatz.
    if (nz > 0 && static_cast<int>(St.ZusSpannungV.size()) > nz) {
        N.EavZusatz = Flaeche(zormc::Zusatzspannungsbild(St.ZusSpannungV), zEnde) / gm;
    } else if (nz <= 0) {
        St.EahZusatz = 0.0f;
    }
    // This and the cut-off pressure above are converted in place, so the function must run once
    // per stage; a second call would divide them again.
    N.SummeAnkerAv /= gm;
    // The C force's horizontal value times the tangent of its wall-friction angle, over gm, with
    // the sign flipped.
    wand.CKraftV = -wand.CKraft * std::tan(wand.CZuschlag.Delta) / gm;
    if (!pfahl) {
        // The vertical passive share is scaled by how much of Eph the support force Bh takes up.
        // For example, Bh 40 of Eph 100 with EpvWand 15 gives 6; with no Eph, Bv is 0.
        N.BvTBW = St.Eph != 0.0f ? St.Bh * St.EpvWand / St.Eph : 0.0f;
    } else {
        // The value N.BvTBW held before this call is kept as the piles' own Bv, which
        // VertikalGleichgewichtBerechnen puts back for the piles' view.
        N.BvPfahl = N.BvTBW;
        N.BvTBW = N.Rhd != 0.0f ? (N.EdFuss + St.AbgeschnDruck) * St.Rvd / N.Rhd / gm : 0.0f;
    }
    // With P.Wandfuss 3, the values that every branch above set are zeroed afterwards.
    if (P.Wandfuss == 3) {
        wand.CKraftV = 0.0f;
        N.BvTBW = 0.0f;
        St.EpvWand = 0.0f;
    }
}

VertikalSicht VertikalSichtBilden(const Wandwerte& wand) {
    VertikalSicht v;
    v.gm = VertikalFaktorMittel();
    v.gG = VertikalFaktorG();
    v.NKopf = P.NKopf;
    v.Wandgewicht = N.Wandgewicht;
    v.WandAuftrieb = N.WandAuftrieb;
    v.EahErdV = St.EahErdV;
    v.gEav = N.EavFaktor;
    v.AbgeschnDruckV = St.AbgeschnDruckV;
    v.gAbgeschn = N.AbgeschnVFaktor;
    v.MitZusatz = St.EahZusatz != 0.0f;
    v.EavZusatz = N.EavZusatz;
    v.MitAnkern = N.SummeAnkerAh != 0.0f;
    v.SummeAnkerAv = N.SummeAnkerAv;
    v.MitCKraft = wand.CKraft != 0.0f;
    v.CKraftV = wand.CKraftV;
    v.CKraftDeltaGrad = P.GradZuRad != 0.0f ? wand.CZuschlag.Delta / P.GradZuRad : 0.0f;
    v.BvTBW = N.BvTBW;
    // vk gathers the characteristic shares that take soil-side factors; the wall's weight, head
    // load and buoyancy take gG instead.
    const float vk = v.AbgeschnDruckV + v.EahErdV + v.SummeAnkerAv + v.CKraftV + v.EavZusatz + v.BvTBW;
    const float rest = v.SummeAnkerAv + v.CKraftV + v.EavZusatz + v.BvTBW;
    // When both rows run at gm the sum factors out; otherwise each row takes its own factor. For
    // example, gm 1.35, gG 1.0, vk 10 and weights 5 give V2d 18.5 and V2k 15.
    v.SummeV2d = v.gAbgeschn == v.gm && v.gEav == v.gm
                     ? vk * v.gm + (v.Wandgewicht + v.NKopf + v.WandAuftrieb) * v.gG
                     : v.AbgeschnDruckV * v.gAbgeschn + v.EahErdV * v.gEav + rest * v.gm +
                           (v.Wandgewicht + v.NKopf + v.WandAuftrieb) * v.gG;
    v.SummeV2k = vk + (v.Wandgewicht + v.NKopf + v.WandAuftrieb);
    return v;
}

zorma::Nachweiszahl VertikalZahl(const VertikalSicht& v, bool pfaehle) {
    const char* name = Teilsicherheiten() ? "Summe V2(k)" : "Summe V2";
    if (pfaehle)
        return zorma::Pruefen(name, static_cast<float>(zorma::GedruckterWert(v.SummeV2k, 2)),
                              zorma::Forderung::Mindestens, 0.0f, 2, 0);
    return zorma::Pruefen(name, v.SummeV2k, zorma::Forderung::Mindestens, 0.0f, 2, 0,
                          zorma::Toleranzband{-1.0f, true, "Toleranz"});
}

zorma::Nachweiszahl VertikalZahl(const Vertikalwerte& w) {
    return w.Pfahl ? VertikalZahl(w.Pfaehle, true) : VertikalZahl(w.Wand);
}

void VertikalGleichgewicht(const VertikalSicht& v, bool geprueft, bool pfaehle) {
    // The sum that the check takes prints as its verdict quotes it (Summe V2(k); in the global concept both
    // sums are one).
    const float v2k = geprueft ? VertikalZahl(v, pfaehle).gedruckt : v.SummeV2k;
    if (Teilsicherheiten())
        ZeileDrucken(Einzug(), "                       vertikal (d)   vertikal (k)");
    else
        ZeileDrucken(Einzug(), "                           vertikal");
    if (v.NKopf != 0.0f) {
        ZeileVertikal("zentr. Dauerlast NKopf  =  ", v.NKopf, v.gG);
        ZeileBeenden();
    }
    ZeileVertikal("Wandgewicht        Gv   =  ", v.Wandgewicht, v.gG);
    ZeileBeenden();
    // Buoyancy is never positive after VertikalWerteBilden, so its row appears only when the
    // buoyancy is below zero.
    if (v.WandAuftrieb < 0.0f) {
        ZeileVertikal("Wand-Auftrieb      Gva  =  ", v.WandAuftrieb, v.gG);
        ZeileBeenden();
    }
    ZeileVertikal("Erdseite           Eav  =  ", v.EahErdV, v.gEav);
    if (Teilsicherheiten()) {
        if (v.gEav == v.gm)
            Drucken(" (", vb::Format(v.gm, "0.000"), " = gamGdk)");
        else
            Drucken(" (aktiver Anteil)");
    }
    ZeileBeenden();
    if (v.AbgeschnDruckV != 0.0f) {
        ZeileVertikal("abgeschnittener Druck   =  ", v.AbgeschnDruckV, v.gAbgeschn);
        ZeileBeenden();
    }
    if (v.MitZusatz) {
        ZeileVertikal("Zusatzspannungen   Eav  =  ", v.EavZusatz, v.gm);
        ZeileBeenden();
    }
    if (v.MitAnkern) {
        ZeileVertikal("Anker u. Steifen   Av   =  ", v.SummeAnkerAv, v.gm);
        ZeileBeenden();
    }
    if (v.MitCKraft) {
        ZeileVertikal("Kraft  C * 1.00    Cv   =  ", v.CKraftV, v.gm);
        // This row ends its own line, with the angle in degrees appended.
        ZeileDrucken(" deltaC = ", vb::Format(v.CKraftDeltaGrad, "##0.00"), "°");
    }
    ZeileVertikal("passiv (2)   vorh. Bv   =  ", v.BvTBW, v.gm);
    if (Teilsicherheiten()) Drucken(" (= vorh. Einwi.)");
    ZeileBeenden();

    if (Teilsicherheiten()) {
        ZeileDrucken(Einzug(), "                   -------------------------------");
        Drucken(Einzug(), "Summe              V2(d)=  ");
        ZahlDrucken(v.SummeV2d, 8, 2);
        Drucken("  V2(k)=");
        ZahlDrucken(v2k, 7, 2);
        ZeileBeenden();
        ZeileDrucken(Einzug(), "                   ===============================");
    } else {
        ZeileDrucken(Einzug(), "                   ----------------");
        Drucken(Einzug(), "Summe              V2   =  ");
        ZahlDrucken(v2k, 8, 2);
        ZeileBeenden();
        ZeileDrucken(Einzug(), "                   ================");
    }
    Leerzeilen();
}

Vertikalwerte VertikalGleichgewichtBerechnen(const Wandwerte& wand) {
    Vertikalwerte w;
    w.Wand = VertikalSichtBilden(wand);
    w.Pfahl = P.Wandart == 1;
    if (w.Pfahl) {
        // The piles alone: a token cut-off pressure keeps its row, and Bv is the piles' own value, which
        // the depth grid takes from here.
        St.AbgeschnDruckV = 0.001f;
        N.AbgeschnVFaktor = VertikalFaktorMittel();
        N.BvTBW = N.BvPfahl;
        w.Pfaehle = VertikalSichtBilden(wand);
    }
    // For a soldier pile wall the sums handed on are the piles', not the closed-wall view's.
    const VertikalSicht& letzte = w.Pfahl ? w.Pfaehle : w.Wand;
    N.SummeV2d = letzte.SummeV2d;
    N.SummeV2k = letzte.SummeV2k;
    return w;
}

namespace {

// Summe V2(k) of a table must not be negative, which "Hinweis 1" asks the user to meet; a closed wall's sum
// down to -1 kN/m counts as met. A sum that fails is not verified: its "***" line, its figure against 0 with
// the band it failed, and its finding; a sum within the band says so.
void VertikalSumme(const VertikalSicht& v, bool pfaehle, const char* nachweis, zor::Befunde* befunde) {
    const auto z = VertikalZahl(v, pfaehle);
    if (!z.erfuellt) {
        ZeileDrucken("         *** Negative Auflagerkraft V2 nicht zulässig; siehe Hinweis 1.");
        ZeileDrucken(Einzug(), z.Befund());
        Leerzeilen();
        Befund(befunde, nachweis, z.Befund());
    } else if (z.durchBand) {
        ZeileDrucken(Einzug(), z.groesse, " = ", z.Zahl(), " ", z.Bandtext());
        Leerzeilen();
    }
}

} // namespace

void VertikalGleichgewichtDrucken(const Vertikalwerte& w, zor::Befunde* befunde) {
    // A soldier pile wall's first table views it as a closed wall; its piles carry it (the second table).
    VertikalGleichgewicht(w.Wand, !w.Pfahl);
    if (!w.Pfahl) VertikalSumme(w.Wand, false, "vertikales Gleichgewicht", befunde);
    if (w.Pfahl) {
        ZeileDrucken(Einzug(), "Vertikales Gleichgewicht der Trägerbohlwand (kN/m):");
        ZeileDrucken(Einzug(), "---------------------------------------------------");
        VertikalGleichgewicht(w.Pfaehle, true, true);
        VertikalSumme(w.Pfaehle, true, "vertikales Gleichgewicht der Trägerbohlwand", befunde);
    }
    // The hint text follows the concept: it names V2(k) and V2(d) under partial factors and plain
    // V2 otherwise.
    if (Teilsicherheiten()) {
        for (const char* t : {"Hinweis 1: Summe V2(k) > 0  muss vom Anwender erfüllt werden durch",
                              "                            Änderung der neg. Wandreibungswinkel,",
                              "                            Verlängerung der Wand.",
                              "           Summe V2(k) < 0: Betrag von deltap reduzieren!",
                              "           Summe V2(k) > 0: Negatives deltap ist ok, sonst nicht!",
                              "           Summe V2(d) < 0: kein Versinken der Wand zu erwarten.",
                              "           Summe V2(d) > 0: Spitzendruck ansetzen."})
            ZeileDrucken(Einzug(), t);
    } else {
        for (const char* t : {"Hinweis 1: Summe V2 > 0  muss vom Anwender erfüllt werden durch",
                              "                         Änderung der neg. Wandreibungswinkel,",
                              "                         Verlängerung der Wand.",
                              "           Summe V2 < 0: Betrag von deltap reduzieren!",
                              "           Summe V2 > 0: Negatives deltap ist ok, sonst nicht!",
                              "           Summe V2 < 0: kein Versinken der Wand zu erwarten.",
                              "           Summe V2 > 0: Spitzendruck ansetzen."})
            ZeileDrucken(Einzug(), t);
    }
    Leerzeilen(3);
}

} // namespace zormd
