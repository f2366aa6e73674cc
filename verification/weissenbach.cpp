#include "verification/weissenbach.h"

#include <cmath>
#include <string>

#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "statics/state.h"
#include "verification/section_tools.h"
#include "verification/state.h"
#include "verification/vertical_equilibrium.h"

using zorma::Spalte;

namespace zormd {

namespace {

// The least safety that the 2 % band of the global concept still lets pass: the least single R with
// 1.02 R >= erf in single precision, as the check itself compares.
float ZweiProzentGrenze(float erf) {
    float g = erf / 1.02f;
    if (!std::isfinite(g)) return g;
    // The quotient lies within a few units of the last place of it.
    for (int i = 0; i < 8 && 1.02f * std::nextafter(g, -INFINITY) >= erf; ++i)
        g = std::nextafter(g, -INFINITY);
    for (int i = 0; i < 8 && 1.02f * g < erf; ++i)
        g = std::nextafter(g, INFINITY);
    return g;
}

} // namespace

float PfahlFussKraft(const zormc::Wandloesung& w) {
    if (P.Wandfuss != 3) return St.MFuss;
    // Hinged in rock, the statics' foot force is the shear at the foot: the rock's reaction, which the rock
    // carries. The soil in front of the piles carries what the solution applies of their passive resistance
    // down to the foot (the closed wall's, scaled to the piles by EpFaktor, as the beam takes it).
    return w.ErdwiderstandAnteil > 0.0f ? w.ErdwiderstandAnteil * St.EpFaktor * St.Eph : 0.0f;
}

void WeissenbachWerte(float mFuss) {
    // Global: a pile force of 0 or one that points away from the excavation (a negative one, down to a
    // rounding residue of -0.00) leaves the piles' earth support unloaded: its safety is the required one,
    // as with partial factors, where such a force gives a utilisation of 0 or less.
    if (P.TeilsicherheitenAn == 0)
        N.ErdauflagerVerhaeltnis =
            mFuss > 0.0f ? St.EphPfahl / mFuss * zormcom::Vorgaben.Etap2 : zormcom::Vorgaben.Etap2;
    else if (mFuss <= 0.0f) // nothing pushes the piles' earth support: no utilisation
        N.ErdauflagerVerhaeltnis = 0.0f;
    else
        N.ErdauflagerVerhaeltnis = St.EphPfahl != 0.0f ? mFuss / St.EphPfahl : 2.0f;
    // The vertical force of the mobilised pile force, characteristic; none when the piles have no
    // resistance.
    N.BvTBW = St.EWidh != 0.0f ? St.EpvWand * mFuss / St.EWidh / VertikalFaktorMittel() : 0.0f;
}

bool PfahlkraftZieht(float mFuss) {
    return mFuss <= -0.005f;
}

bool PfahlkraftNull(float mFuss) {
    return !PfahlkraftZieht(mFuss) && mFuss < 0.005f;
}

namespace {

// In place of the verdict where the piles' foot force pulls, or (global: a safety without a finite figure) is
// none: what it means.
void OhneErdauflagerZeilen(bool zieht) {
    const char* kraft = Teilsicherheiten() ? "Ed" : "vorh.E";
    if (zieht)
        ZeileDrucken("        ---> Die Fußkraft der Bohlträger zieht (", kraft, " < 0):");
    else
        ZeileDrucken("        ---> Die Fußkraft der Bohlträger ist null (", kraft, " = 0):");
    ZeileDrucken("             kein Erdauflager der Bohlträger erforderlich.");
}

} // namespace

void Weissenbach(float zFuss, float mFuss, zor::Befunde* befunde) {
    const bool teil = P.TeilsicherheitenAn != 0;
    ZeileDrucken(Einzug(), "Nachweis nach Weißenbach für schmale Druckfl. pro m Wandlänge");
    ZeileDrucken(Einzug(), std::string(9, ' '),
                 "(\"Die Bautechnik\" 6/1962, S. 204 bis 211, Formeln 1 bis 8)");
    if (teil) {
        ZeileDrucken(Einzug(), "         TBW-Reduktionsfaktor nach EAB 2006, EB 14 und EB 25; dort");
        ZeileDrucken(Einzug(), "         \"Anpassungsfaktor\" genannt. Er entspricht der Erhöhung");
        ZeileDrucken(Einzug(), "         von 1,5 auf 2,0 nach Weißenbach bei globaler Sicherheit.");
    } else {
        ZeileDrucken(Spalte(23), "mit etaE = etaA * 2,0 / 1,5.");
    }
    const float R = N.ErdauflagerVerhaeltnis;

    if (St.TBWFall >= 0 && St.TBWFall <= 2) {
        // The clear spacing a against the effective depth t, printed so that they agree with the sign.
        const float abstand = P.ABohl - St.b0TBW, tiefe = zFuss - P.zAush;
        const auto z = St.TBWFall == 0 ? Vergleich(tiefe, 2, abstand, 2) : Vergleich(abstand, 2, tiefe, 2);
        const std::string a = vb::Format(St.TBWFall == 0 ? z.groesser : z.kleiner, "0.00");
        const std::string t = vb::Format(St.TBWFall == 0 ? z.kleiner : z.groesser, "0.00");
        if (St.TBWFall == 0)
            ZeileDrucken(Einzug(), "         Großer lichter Druckwandabstand ", a, " > ", t, " wirks.Tiefe");
        else
            ZeileDrucken(Einzug(), "         Kleiner lichter Druckwandabstand ", a, " < ", t, " wirks.Tiefe");
        if (St.TBWFall == 0)
            ZeileDrucken(Einzug(), "         Keine Überschneidung der Seitenwiderstände.");
        else if (St.TBWFall == 1)
            ZeileDrucken(Einzug(), "         Überschneidung der Seitenwiderstände maßgebend.");
        else
            ZeileDrucken(Einzug(), "         Jedoch Überschneidung der Seitenwiderstände nicht maßgebend.");
        if (St.TBWFall == 1)
            ZeileDrucken(Einzug(), "         Ewidh mit Wandreibung nur auf b0.");
        else
            ZeileDrucken(Einzug(), "         Ewidh mit Wandreibung auf (b0 + bs,r).");
        ZeileDrucken(Einzug(), "         EWidv mit Wandreibung nur auf b0.");
    }
    Leerzeilen();
    Drucken(Einzug(), "a0 = ");
    ZahlDrucken(P.ABohl, 5, 2);
    ZeileDrucken(" m    bs,r und bs,koh    sind die Startwerte der Berechnung");
    Drucken(Einzug(), "b0 = ");
    ZahlDrucken(St.b0TBW, 5, 2);
    Drucken(" m", "    bs,r = ");
    ZahlDrucken(St.bsR, 6, 2);
    Drucken(" m", "    bs,koh = ");
    ZahlDrucken(St.bsKoh, 6, 2);
    ZeileDrucken(" m");
    Drucken(Einzug(), "Mittelwerte     phi  = ");
    ZahlDrucken(St.phiTBW, 6, 2);
    Drucken(" °", "    deltap = ");
    ZahlDrucken(St.deltapTBW, 6, 2);
    ZeileDrucken(" °");
    Drucken(Einzug(), "Beiwerte        kh,r =  ");
    ZahlDrucken(St.khR, 5, 2);
    Drucken("      kh,koh =  ");
    ZahlDrucken(St.khKoh, 5, 2);
    ZeileDrucken(" (deltap <> 0)");
    Drucken(Einzug(), "                kh,r =  ");
    ZahlDrucken(St.khR0, 5, 2);
    Drucken("      kh,koh =  ");
    ZahlDrucken(St.khKoh0, 5, 2);
    ZeileDrucken(" (deltap  = 0)");

    const float bv = N.BvTBW;
    const auto ew = [](const char* links, float wert, const char* rechts) {
        Drucken(Spalte(27), links);
        ZahlDrucken(wert, 7, 2);
        ZeileDrucken(rechts);
    };
    ew("( EW1 =  ", St.EW1, " kN/m Startwert )");
    ew("( EW2 =  ", St.EW2, " kN/m bei kleiner Druckwandbreite )");
    ew("( EW3 =  ", St.EW3, " kN/m bei kleinem Druckwandabstand )");
    ew("( ... =  ", 0.0f, " kN/m nicht zutreffend )");
    Leerzeilen();
    if (teil) {
        Drucken(Spalte(14), "EWidh(k) ........... =");
        ZahlDrucken(St.EWidh, 7, 2);
        ZeileDrucken(" kN/m", " mit TBW-Reduktionsfakt. 0,800");
    } else {
        Drucken(Spalte(14), "EWidh .............. =");
        ZahlDrucken(St.EWidh, 7, 2);
        ZeileDrucken(" kN/m");
    }
    if (St.cTBW != 0.0f)
        ZeileDrucken(Einzug(), "                              Kohäsion zu 50% angesetzt; EAB, EB14.");
    if (St.TBWFall == 1) {
        Drucken(Spalte(35), "= ");
        ZahlDrucken(St.EphTBW, 6, 2);
        Drucken(" (deltap <> 0) + ");
        ZahlDrucken(St.EWidh - St.EphTBW, 6, 2);
        ZeileDrucken(" (deltap = 0)");
    }
    if (teil) {
        Drucken(Spalte(14), "Epv1(k)=EWidv(k) ... =");
        ZahlDrucken(St.EpvWand, 7, 2);
        Drucken(" kN/m = ");
        ZahlDrucken(St.EphTBW, 6, 2);
        ZeileDrucken(" * Tan(deltap)");
        Drucken(Spalte(14), "Epv2(k)=Bv(k) ...... =");
        ZahlDrucken(bv, 7, 2);
        ZeileDrucken(" kN/m = Epv1(k)*Ed/(EWidh(k)*gamGdk)");
        Drucken(Spalte(14), "Bv(d)=Bv(k)*gamGdk . =");
        ZahlDrucken(St.gamMittel * bv, 7, 2);
        ZeileDrucken(" kN/m ; bei Summe V2 (TBW) verwendet.");
    } else {
        Drucken(Spalte(14), "Epv1 = EWidv ....... =");
        ZahlDrucken(St.EpvWand, 7, 2);
        Drucken(" kN/m = ");
        ZahlDrucken(St.EphTBW, 6, 2);
        ZeileDrucken(" * Tan(deltap)");
        Drucken(Spalte(14), "Epv2 = Bv .......... =");
        ZahlDrucken(bv, 7, 2);
        ZeileDrucken(" kN/m = Epv1(k) * (vorh.E / EWidh)");
    }
    Leerzeilen();
    if (!teil) {
        Drucken(Einzug(), "Erdauflager (TBW)         zul.E =");
        ZahlDrucken(St.EphPfahl, 7, 2);
        Drucken(" bei etaE =");
        ZahlDrucken(zormcom::Vorgaben.Etap2, 5, 2);
        ZeileBeenden();
        Drucken(Einzug(), "                         vorh.E =");
        ZahlDrucken(mFuss, 7, 2);
        ZeileBeenden();
        if (PfahlkraftZieht(mFuss) || PfahlkraftNull(mFuss)) {
            OhneErdauflagerZeilen(PfahlkraftZieht(mFuss));
            return;
        }
        // Met within 2 % (1.02 eta' >= etaE): the line says so with the band's limit.
        const float erf = zormcom::Vorgaben.Etap2;
        const auto z = zorma::Pruefen("eta'", R, zorma::Forderung::Mindestens, erf, 2, 2,
                                      zorma::Toleranzband{ZweiProzentGrenze(erf), true, "2 % Toleranz"});
        Drucken("        ---> vorhandene Sicherheit      eta' =");
        ZahlDrucken(z.gedruckt, 7, 2);
        if (z.durchBand) {
            Drucken(" ", z.Bandtext());
        } else {
            Drucken(z.erfuellt ? " >=" : " < ");
            ZahlDrucken(z.anforderungGedruckt, 5, 2);
        }
        ZeileBeenden();
        if (!z.erfuellt) {
            ZeileDrucken(Spalte(52), z.Bandtext()); // the band it failed, below: the line is full
            Befund(befunde, "Erdauflager der Bohlträger", z.Befund());
        }
    } else {
        Drucken(Einzug(), "Erdauflager (TBW)            Rd =");
        ZahlDrucken(St.EphPfahl, 7, 2);
        Drucken(" = ");
        ZahlDrucken(St.EWidh, 7, 2);
        Drucken(" / ");
        ZahlDrucken(P.gamRe, 4, 2);
        ZeileBeenden();
        Drucken(Einzug(), "                             Ed =");
        ZahlDrucken(mFuss, 7, 2);
        ZeileBeenden();
        if (PfahlkraftZieht(mFuss)) {
            OhneErdauflagerZeilen(true);
            return;
        }
        Drucken("        ---> Ausnutzung (TBW) ...... Ed / Rd =");
        // Met up to 1.02.
        const auto z = zorma::Pruefen("Ed / Rd", R, zorma::Forderung::Hoechstens, 1.0f, 2, 2,
                                      zorma::Toleranzband{1.02f, true, "2 % Toleranz"});
        ZahlDrucken(z.gedruckt, 7, 2);
        if (!z.erfuellt) {
            ZeileDrucken("  > ", zorma::HinweisZahl(z.anforderungGedruckt, 2), " UNZULÄSSIG!");
            Drucken(Spalte(52), z.Bandtext()); // the band it failed, below: the line is full
            Befund(befunde, "Erdauflager der Bohlträger", z.Befund());
        } else if (z.durchBand) {
            Drucken(" ", z.Bandtext());
        }
        ZeileBeenden();
    }
}

} // namespace zormd
