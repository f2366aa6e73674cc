/*
 * Builds the depth grid of a stage's wall and the values on it, then prints the summary and
 * carries the run's design values forward. BemessungsschnitteDrucken fixes the order: the grid
 * from the solution, the state quantities and normal force on it, the governing sections through a
 * callback, the minimum extra embedment, then the summary and the running maxima. The grid lists
 * live in N, are used from index 1 and are counted by N.AnzKoten. The summary reads per-metre
 * maxima before BemessungswerteFortschreiben turns them into per-pile values for a soldier pile
 * wall.
 */
#include "verification/depth_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "earthpressure/diagrams.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "verification/required_embedment.h"
#include "verification/section_tools.h"
#include "verification/state.h"
#include "verification/state_table.h"
#include "verification/vertical_equilibrium.h"

namespace zormd {

namespace {

// The vertical share of the additional stresses as the wall carries them (empty without rows).
zor::Ordinatenliste ZusatzVertikal() {
    // Rows exist only when P.AnzZusatzSpannung is positive and St.ZusSpannungV holds more than
    // that many entries; otherwise no diagram is formed.
    const int nz = P.AnzZusatzSpannung;
    if (nz <= 0 || static_cast<int>(St.ZusSpannungV.size()) <= nz) return {};
    return zormc::Zusatzspannungsbild(St.ZusSpannungV);
}

// Index access for the 1-based grid lists; every loop in this file starts at 1, so slot 0 is never
// read.
float& Element(std::vector<float>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}

// One summary line: the label with or without (d) by partial factors, the value in 7 places with
// one decimal, then the unit.
void Wertzeile(const char* teil, const char* global, float wert, const char* einheit) {
    Drucken(Einzug(), Teilsicherheiten() ? teil : global);
    ZahlDrucken(wert, 7, 1);
    ZeileDrucken(einheit);
}

} // namespace

void KotenRasterBilden(const zormc::Wandloesung& w) {
    KotenRaster(w);
    auto& z = N.KotenListe;
    const int n = N.AnzKoten;
    // Only slots 1..n are sorted; slot 0 stays out of the grid.
    std::sort(z.begin() + 1, z.begin() + 1 + n);
    // Each pass shifts one copy of a repeated depth out and the count n stays, so two passes clear
    // a run of up to three; e.g. 1,2,2,2,3 becomes 1,2,2,3,3, then 1,2,3,3,3.
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (int i = 1; i <= n - 1; ++i)
            if (Element(z, i) == Element(z, i + 1))
                for (int j = i + 1; j <= n - 1; ++j)
                    Element(z, j) = Element(z, j + 1);
    // Matching is within 1 mm; e.g. with n = 5 and the foot at slot 3, AnzKoten becomes 4 and
    // keeps the next deeper point. No match leaves the count at n.
    for (int i = 1; i <= n; ++i)
        if (std::fabs(Element(z, i) - w.zFuss) < 0.001f) {
            // The grid ends one point after the first point at the foot. When that point is the last
            // one (the statics' rows end just above the foot), the foot level itself follows it.
            N.AnzKoten = static_cast<int16_t>(i + 1);
            if (i == n) {
                // Writing slot n + 1 needs at least n + 2 entries.
                if (z.size() < static_cast<std::size_t>(n) + 2)
                    z.resize(static_cast<std::size_t>(n) + 2, 0.0f);
                Element(z, n + 1) = w.zFuss;
            }
            break;
        }
    const auto m = static_cast<std::size_t>(N.AnzKoten);
    if (z.size() < m + 3) z.resize(m + 3, 0.0f);
    // Every value list is refilled with zeros at the new length, so nothing from an earlier stage
    // survives.
    for (auto* v : {&N.KotenDruck, &N.KotenW, &N.KotenM, &N.KotenQ})
        v->assign(m + 3, 0.0f);
    // KotenQKopie needs slot AnzKoten + 1 for the repeated last shear.
    N.KotenQKopie.assign(m + 2, 0.0f);
    N.KotenN.assign(m + 21, 0.0f);
}

void KotenZustandBilden(const zormc::Wandloesung& w) {
    const int zeilen = w.Letzte();
    for (int r = 1; r <= zeilen; ++r) {
        // Only field rows carry a depth range: kTiefe is its lower end and kP1 its extent, so a
        // row with depth 6 and extent 2 covers 4..6.
        if (w.Art(r) != zormc::kFeld) continue;
        const float zEnde = w.Wert(r, zormc::kTiefe);
        const float zAnfang = zEnde - w.Wert(r, zormc::kP1);
        for (int k = 1; k <= N.AnzKoten; ++k) {
            const float z = Element(N.KotenListe, k);
            // Both ends are inclusive, so a point on the boundary of two fields is written by both
            // rows and keeps the values of the row visited later.
            if (z < zAnfang || z > zEnde) continue;
            // The field is evaluated at the distance from its upper end; Zustand slots 1, 3 and 4
            // give w, M and Q.
            const zormc::Feldzustand f = w.Feld(r, z - zAnfang);
            Element(N.KotenDruck, k) = f.Last;
            Element(N.KotenW, k) = static_cast<float>(f.Zustand[1]);
            Element(N.KotenM, k) = static_cast<float>(f.Zustand[3]);
            Element(N.KotenQ, k) = static_cast<float>(f.Zustand[4]);
        }
    }
    for (int k = 1; k <= N.AnzKoten; ++k)
        Element(N.KotenQKopie, k) = Element(N.KotenQ, k);
    Element(N.KotenQKopie, N.AnzKoten + 1) = Element(N.KotenQ, N.AnzKoten);
}

bool TbwBelastung() {
    return P.Wandtyp == 1 || P.Wandtyp == 5;
}

float EigenlastNormalkraft(float z) {
    // Example: NKopf 10, DWand 0.5, GamWand 25 at z = 4 give -10 - 50 = -60; with ZWasserLuft 2
    // and GamWand2 10 the next line adds 10, giving -50.
    float n = -P.NKopf - P.DWand * z * P.GamWand;
    if (z > P.ZWasserLuft) n += P.GamWand2 * P.DWand * (z - P.ZWasserLuft);
    return n;
}

void KotenNormalkraftBilden(const Wandwerte& w) {
    const float gm = VertikalFaktorMittel(), gG = VertikalFaktorG();
    const bool tbw = TbwBelastung();
    // The passive copy's area is taken 0.1 mm past the foot; it is the divisor that spreads Bv
    // below.
    const float aGesamt = Flaeche(St.EphKopieListe, w.zFuss + 0.0001f);
    const float e0 = Flaeche(St.ESummeKopie, P.zAush);
    const zor::Ordinatenliste zusatz = ZusatzVertikal();
    const float s0 = Flaeche(zusatz, P.zAush);
    const float einbindung = w.zFuss - P.zAush;
    float minN = 0.0f;
    float n = 0.0f;
    for (int k = 1; k <= N.AnzKoten; ++k) {
        const float z = Element(N.KotenListe, k);
        n = EigenlastNormalkraft(z) * gG;
        // For Wandtyp 1 and 5, points below the excavation take the areas down to zAush only (e0,
        // s0, fixed before the loop); all others take them down to the point.
        n -= tbw && z > P.zAush ? e0 : Flaeche(St.ESummeKopie, z);
        n -= tbw && z > P.zAush ? s0 : Flaeche(zusatz, z);
        // A wall with Wandfuss 3 gets neither the C force share nor Bv.
        if (z >= P.zAush && P.Wandfuss != 3) {
            // With no embedment the C force's vertical component acts whole below the excavation.
            const float anteil = einbindung > 0.0f ? (z - P.zAush) / einbindung : 1.0f;
            n -= anteil * w.CKraftV * gm;
            float p = Flaeche(St.EphKopieListe, z);
            // Bv distributed as the passive diagram: scaled whatever the sign of Bv / area.
            if (aGesamt != 0.0f) p *= N.BvTBW / aGesamt;
            if (N.BvTBW == 0.0f) p = 0.0f;
            n -= p * gm;
        }
        // Each anchor whose support lies above the point subtracts its vertical component; the
        // slots stop at kMaxAnkerSlots.
        for (int a = 1; a <= P.AnzAnkerGesamt && a <= kMaxAnkerSlots; ++a)
            if (z > P.ZAuflager[static_cast<std::size_t>(a)]) n -= N.AnkerAv[static_cast<std::size_t>(a)];
        Element(N.KotenN, k) = n;
        // minN starts at 0, so N.MinNormalkraft is never positive: a grid in tension throughout
        // reports 0.
        minN = std::min(minN, n);
    }
    N.MinNormalkraft = minN;
    // n still holds the value at the last point of the grid as formed, before
    // BemessungsschnitteDrucken drops one point.
    N.SummeVd = N.AnzKoten > 0 ? -n : 0.0f;
}

void HinweisSpitzendruck() {
    Leerzeilen();
    ZeileDrucken(Einzug(), Teilsicherheiten()
                               ? "       V(d) muß über die Aufstandsflächen (Spitzendruck) oder über"
                               : "       V muß über die Aufstandsflächen (Spitzendruck) oder über");
    ZeileDrucken(Einzug(), "       die Vergrößerung der rechn. Einbindetiefe abgetragen werden.");
    ZeileDrucken(Einzug(), "       Eigener Nachweis nach EAB, EB85 erforderlich; maßgebend ist");
    ZeileDrucken(Einzug(), "       i. a. nur der Hauptbauzustand.");
}

namespace {

// The end of the line of Summe V2(k): its unit and what it is (with partial factors), and where it points by
// its printed digits (nothing for a sum that prints as 0).
std::string SummeEnde(const char* einheit, float summe, int stellen) {
    // The direction follows the value as printed, so a sum printing as 0 gets none; with partial
    // factors a positive sum ends " kN = V(k) nach EAB, EB9; nach unten".
    const double gedruckt = zorma::GedruckterWert(summe, stellen);
    const char* richtung = gedruckt > 0.0 ? "nach unten" : gedruckt < 0.0 ? "nach oben" : "";
    std::string t = std::string(" ") + einheit;
    if (Teilsicherheiten()) {
        t += " = V(k) nach EAB, EB9";
        if (*richtung) t += "; ";
    } else if (*richtung) {
        t += " ";
    }
    return t + richtung;
}

} // namespace

void ZusammenfassungDrucken(const zormc::Wandloesung& w, const std::optional<zorma::Nachweiszahl>& vertikal) {
    // The reduced-shear heading appears only when there is a C force and N.QuerkraftReduziert is
    // set.
    if (w.CKraft != 0.0f && N.QuerkraftReduziert != 0) {
        ZeileDrucken(Einzug(), "Zusammenfassung:",
                     Teilsicherheiten() ? " (Q(d): C-Kraft 50% abgemindert bei 100% Einspann.)"
                                        : " (Q : C-Kraft 50% abgemindert bei 100% Einspann.)");
        ZeileDrucken(Einzug(), "   Ab der Zusammenfassung wird die Querkraft unterhalb der Aushubsohle");
        ZeileDrucken(Einzug(), "   abgemindert. Die Querkraft am Wandfuß entspricht der C-Kraft. Diese");
        ZeileDrucken(Einzug(), "   darf nach EAB, EB 9 (Bild EB 9-1) bzw. EB 84 auf beiden Seiten der");
        ZeileDrucken(Einzug(), "   Wand je zur Hälfte angesetzt werden.");
    } else {
        ZeileDrucken(Einzug(), "Zusammenfassung:");
    }
    const float minN = N.MinNormalkraft;
    // the line beneath the sum: the band a closed wall's sum is met within, or its verdict
    const auto urteil = [&vertikal](bool proMeter) {
        // Nothing prints without a record, or when the check is met and no band applies; a met
        // check shows only its band.
        if (!vertikal) return;
        const zorma::Nachweiszahl& z = *vertikal;
        const std::string band = z.Bandtext();
        if (z.erfuellt && band.empty()) return;
        std::string t = z.erfuellt ? band : "UNZUL." + (band.empty() ? "" : " " + band);
        // Only the soldier pile line (proMeter false) adds the figure per metre, since its printed
        // sum is per pile.
        if (!z.erfuellt && !proMeter) t += ": " + z.Befund(" kN/m");
        ZeileDrucken(zorma::Spalte(35), t);
    };
    if (P.Wandart == 1) {
        // Moments, shears and the minimum normal force are taken per pile by ABohl here; max h
        // stays a pressure, and N.SummeVk is already per pile from BemessungsschnitteDrucken.
        const float a = P.ABohl;
        Drucken(Einzug(), "je Träger  (Abstand = ");
        ZahlDrucken(a, 4, 2);
        ZeileDrucken(" m) für die Bemessung", Teilsicherheiten() ? " (GZ STR):" : ":");
        Wertzeile("---------  max M(d) =", "---------  max M    =", N.MaxMoment * a, " kNm");
        Wertzeile("           min M(d) =", "           min M    =", N.MinMoment * a, " kNm");
        Wertzeile("           max Q(d) =", "           max Q    =", N.MaxQuerkraft * a, " kN");
        Wertzeile("           min Q(d) =", "           min Q    =", N.MinQuerkraft * a, " kN");
        Wertzeile("           min N(d) =", "           min N    =", minN * a,
                  minN < 0.0f ? " kN Druck" : " kN Zug");
        Wertzeile("           max h(d) =", "           max h    =", N.MaxHDruck, " kN/m2");
        Drucken(Einzug(), Teilsicherheiten() ? "       (k) Sum V    =" : "           Sum V    =");
        ZahlDrucken(N.SummeVk, 7, 1);
        ZeileDrucken(SummeEnde("kN", N.SummeVk, 1));
        urteil(false);
        if (Teilsicherheiten()) {
            Drucken(Einzug(), "       (d) Sum V    =");
            ZahlDrucken(N.SummeVd * a, 7, 1);
            ZeileDrucken(" kN = V(d) nach EAB, EB84");
        }
    } else {
        ZeileDrucken(Einzug(), "je m Wand  für die Bemessung", Teilsicherheiten() ? " (GZ STR):" : ":");
        Wertzeile("---------  max M(d) =", "---------  max M    =", N.MaxMoment, " kNm/m");
        Wertzeile("           min M(d) =", "           min M    =", N.MinMoment, " kNm/m");
        Wertzeile("           max Q(d) =", "           max Q    =", N.MaxQuerkraft, " kN/m");
        Wertzeile("           min Q(d) =", "           min Q    =", N.MinQuerkraft, " kN/m");
        Wertzeile("           min N(d) =", "           min N    =", minN, " kN/m");
        Wertzeile("           max h(d) =", "           max h    =", N.MaxHDruck, " kN/m2");
        Drucken(Einzug(), Teilsicherheiten() ? "       (k) Sum V2   =" : "           Sum V2   =");
        // A closed wall prints the record's value with the record's digits, so the sum and the
        // verdict beneath it agree; without a record, N.SummeVk to two decimals.
        const float summe = vertikal ? vertikal->gedruckt : N.SummeVk;
        const int stellen = vertikal ? vertikal->stellen : 2;
        ZahlDrucken(summe, 8, static_cast<int16_t>(stellen));
        ZeileDrucken(SummeEnde("kN/m", summe, stellen));
        urteil(true);
        if (Teilsicherheiten()) {
            Drucken(Einzug(), "       (d) Sum V2   =");
            ZahlDrucken(N.SummeVd, 7, 1);
            ZeileDrucken(" kN/m = V(d) nach EAB, EB84");
        }
    }
    HinweisSpitzendruck();
    Leerzeilen(2);
}

void BemessungswerteFortschreiben() {
    float minN = N.MinNormalkraft;
    // N's maxima are scaled in place, so after this call they are per pile; N.MinNormalkraft
    // itself stays per metre.
    if (P.Wandart == 1) {
        const float a = P.ABohl;
        N.MaxMoment *= a;
        N.MinMoment *= a;
        N.MaxQuerkraft *= a;
        N.MinQuerkraft *= a;
        minN *= a;
    }
    // Moments and shears run as magnitudes: the largest of the kept value, the maximum and the
    // negated minimum.
    N.BemMaxMoment = zormc::MaxWert(zormc::MaxWert(N.BemMaxMoment, N.MaxMoment), -N.MinMoment);
    N.BemMaxQuerkraft = zormc::MaxWert(zormc::MaxWert(N.BemMaxQuerkraft, N.MaxQuerkraft), -N.MinQuerkraft);
    N.BemMinNormalkraft = zormc::MinWert(N.BemMinNormalkraft, minN);
    const float h = N.MaxHDruck;
    // With LastKleinFlag set the pressure is taken whole, and a raise sets the flag to 1.
    if (zormcom::Lauf.LastKleinFlag != 0) {
        if (N.BemVerbauDruck < h) {
            N.BemVerbauDruck = h;
            N.BemVerbauDruckFlag = 1;
        }
        return;
    }
    // The pressure drops to two thirds for UmFigur 0, or UmFigur 1 with one anchor; e.g. h = 30
    // kN/m2 counts as 20. The flag records which rule made the last raise.
    const bool reduziert = P.UmFigur == 0 || (P.UmFigur == 1 && P.AnzAnker == 1);
    const float hh = reduziert ? 2.0f * h / 3.0f : h;
    if (N.BemVerbauDruck < hh) {
        N.BemVerbauDruck = hh;
        N.BemVerbauDruckFlag = 0;
    }
}

void BemessungsschnitteDrucken(Wandwerte& w, const std::function<void(float einspErg)>& massgebend,
                               bool mitErgebnis) {
    // The state quantities and the normal force fill the lists this step sizes, so it must come
    // first.
    KotenRasterBilden(w);
    KotenZustandBilden(w);
    KotenNormalkraftBilden(w);
    // The governing sections see the full grid, before its last point is dropped.
    if (massgebend && mitErgebnis) massgebend(w.EinspErg);
    MindestRammtiefenzuschlag(w);
    if (N.AnzKoten > 0) N.AnzKoten = static_cast<int16_t>(N.AnzKoten - 1);
    // N.SummeV2k is per metre; a soldier pile wall reports it per pile.
    N.SummeVk = P.Wandart == 1 ? N.SummeV2k * P.ABohl : N.SummeV2k;
    if (mitErgebnis) {
        // The summary must run before BemessungswerteFortschreiben, which multiplies N's maxima by
        // ABohl in place; the other order would scale a soldier pile wall's values twice.
        ZusammenfassungDrucken(w, w.Nachweise.Vertikal);
        BemessungswerteFortschreiben();
    }
}

} // namespace zormd
