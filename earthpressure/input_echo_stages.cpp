// Input echo, second half: excavation stages, bedding notes, load cases and anchors.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "earthpressure/check_figure.h"
#include "earthpressure/floor_slope.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/input_echo.h"
#include "earthpressure/report_file.h"
#include "earthpressure/stage_a.h"
#include "frame/project_data.h"
#include "frame/stage_table.h"

using zorm1::P;

namespace zorma {

namespace {

using zorm1::Teilsicherheiten;

// A count kept as a float in row 0 of a table, rounded to an integer.
int Zeilenzahl(float w) {
    // The negated comparison also catches NaN, since every comparison with NaN is false. So NaN,
    // or a value such as 1e9, gives a count of 0 and the table is skipped, and only values within
    // ±30000 reach the conversion.
    if (!(w > -30000.0f && w < 30000.0f)) return 0;
    return vb::CInt(w);
}

void Figur6Erlaeuterung() {
    ZeileDrucken(Leerzeichen(3), Bezeichnung(51));
    Leerzeilen();
    ZeileDrucken(Bezeichnung(52));
    ZeileDrucken(Bezeichnung(53));
    Leerzeilen();
    ZeileDrucken(Bezeichnung(54));
    ZeileDrucken(Bezeichnung(55));
    ZeileDrucken(Bezeichnung(56));
    Leerzeilen();
    ZeileDrucken(Bezeichnung(57));
    ZeileDrucken(Bezeichnung(58));
    Leerzeilen();
    ZeileDrucken(Bezeichnung(59));
    ZeileDrucken(Bezeichnung(60));
    ZeileDrucken(Bezeichnung(61));
    Leerzeilen();
    ZeileDrucken(Bezeichnung(62));
    Leerzeilen();
}

// The suffix depends on Erddruckart first. Under 2 it names the reduction of the at-rest pressure,
// under 1 the redistribution figure. Any other Erddruckart, and any UmFigur not listed, gives an
// empty string: for example Erddruckart 1 with UmFigur 3 gives "".
const char* FigurText() {
    if (P.Erddruckart == 2) {
        switch (P.UmFigur) {
        case 0:
            return " ( keine Reduktion des Ruhedrucks )";
        case 1:
            return " ( reduz. Ruhedruck bis Wandfuß )";
        case 2:
            return " ( reduz. Ruhedruck bis Aushub )";
        default:
            return "";
        }
    }
    if (P.Erddruckart == 1) {
        switch (P.UmFigur) {
        case 0:
            return " ( keine Umlagerung )";
        case 1:
            return " ( Dreieck bzw. Trapez )";
        case 2:
            return " ( Rechteck )";
        case 4:
            return " ( Trapezblöcke )";
        case 5:
            return " ( Rechteckblöcke ) ";
        case 6:
            return " ( beliebige Figur )";
        case 7:
            return " ( nach EAU-2004, E215, E77 )";
        case 8:
            return " ( nach EAB-2006, EB 69, EB 70 )";
        default:
            return "";
        }
    }
    return "";
}

// The bottom of stage s falls from x1 to x2 by StBH (StBH, StBx1, StBx2 loaded). Where it falls more steeply
// than the least friction angle of the layers it cuts, only their cohesion holds it: down to the limiting
// height of the plane wedges through its face (floor_slope.h), with the design values of the soil in front
// (friction and cohesion divided by their partial factors, or by the safety of a slope under global safety)
// and the larger of its unit weights. A slope deeper than that is not verified, and the notice says what to
// change; one within it is verified only as far as a plane wedge goes, and the notice and the question to the
// user say what is left to check. The calculation goes on either way.
void SohleSteilerAlsReibung(int16_t s, Echourteil& urteil) {
    // Orders the two levels whatever the sign of StBH, so the depth below is always |StBH|.
    // Example: zAush 5 and StBH -2 give oben 3 and unten 5.
    const float oben = std::min(P.zAush, P.zAush + P.StBH), unten = std::max(P.zAush, P.zAush + P.StBH);
    // Clamping the layer count keeps the loops inside the layer tables. A zero or negative count
    // finds no layer, so phi stays at -1 and the function returns at the next check.
    const int n = std::clamp<int>(P.AnzErd, 0, 99);
    float phi = -1.0f;
    // Looks for the least friction angle among the layers that overlap the open span between oben
    // and unten. A layer that only touches the span at one of its bounds is not counted. A phi of
    // -1 marks that no layer has been found yet.
    for (int k = 1; k <= n; ++k) {
        const auto ik = static_cast<std::size_t>(k);
        const float von = zormcom::Lauf.SchichtKote[ik], bis = zormcom::Lauf.SchichtKote[ik + 1];
        if (von < unten && bis > oben && (phi < 0.0f || P.SchichtPhi[k] < phi)) phi = P.SchichtPhi[k];
    }
    // With no overlapping layer, or with a non-positive conversion factor, nothing is printed and
    // nothing is recorded. The angles are held in radians; dividing by GradZuRad turns them into
    // degrees.
    if (phi < 0.0f || P.GradZuRad <= 0.0f) return;
    // The slope angle comes from the fall over the horizontal run. Example: StBH -2, x1 1 and x2 5
    // give a run of 4 and beta = atan2(2, 4) ≈ 26.6°. When x1 equals x2, the run is 0 and atan2
    // gives 90°.
    const double breite = std::fabs(static_cast<double>(P.StBx1) - static_cast<double>(P.StBx2));
    const double beta = std::atan2(std::fabs(static_cast<double>(P.StBH)), breite);
    const float neigungGrad = static_cast<float>(beta) / P.GradZuRad, phiGrad = phi / P.GradZuRad;
    // A slope exactly as steep as phi, or an angle that is NaN, counts as not steeper and leaves
    // the function silently. Example: 26.6° against phi = 30° returns here.
    if (!(neigungGrad > phiGrad)) return;

    // The soil of the slope below its crest, with its design values.
    // (the run's factors, which the design situation may raise; without them the project's)
    float gamPhi = 1.0f, gamC = 1.0f;
    // Each factor takes the run's effective value if it is positive. Otherwise it takes the
    // project's value, but never less than 1. Example: gamPhiWirk 0 with gamPhi 1.25 gives 1.25; a
    // project gamPhi of 0.9 gives 1.0.
    if (Teilsicherheiten()) {
        const auto faktor = [](float lauf, float projekt) {
            return lauf > 0.0f ? lauf : std::max(1.0f, projekt);
        };
        gamPhi = faktor(zormcom::Vorgaben.gamPhiWirk, P.gamPhi);
        gamC = faktor(zormcom::Vorgaben.gamCWirk, P.gamC);
    } else {
        // Without partial factors, one global safety from GelaendeErfSicherheit divides both
        // friction and cohesion.
        gamPhi = gamC = GelaendeErfSicherheit(P.Erddruckart, P.RuheProz);
    }
    // Collects every layer that reaches below the crest, including layers that go on below the
    // slope's foot. Their depths are measured from the crest, and a top above the crest is cut to
    // 0. Example: a layer from 2 to 6 with oben = 3 becomes 0 to 3.
    std::vector<Boeschungsschicht> boden;
    for (int k = 1; k <= n; ++k) {
        const auto ik = static_cast<std::size_t>(k);
        const float von = zormcom::Lauf.SchichtKote[ik], bis = zormcom::Lauf.SchichtKote[ik + 1];
        if (!(bis > oben)) continue;
        const float vorn = k <= zorm1::MaxSchichtenDatei ? P.SchichtGammaAush[k] : 0.0f;
        // The design friction angle is atan(tan phi / gamPhi). Example: phi 30° with gamPhi 1.25
        // gives tan 0.577 / 1.25 = 0.462, about 24.8°. The weight is the larger of SchichtGamma
        // and SchichtGammaAush. Layers past MaxSchichtenDatei use SchichtGamma alone.
        boden.push_back({std::max(0.0, static_cast<double>(von) - oben), static_cast<double>(bis) - oben,
                         std::atan(std::tan(static_cast<double>(P.SchichtPhi[k])) / gamPhi),
                         static_cast<double>(P.SchichtCp[k]) / gamC,
                         static_cast<double>(std::max(P.SchichtGamma[k], vorn))});
    }
    // The steepness test above uses the characteristic phi, while the limiting height uses the
    // reduced values collected here.
    const double tiefe = unten - oben;
    // A result not below kKeineGrenze means the cohesion holds the slope at any depth; the text
    // branch further down relies on this.
    const double grenze = Grenzhoehe(beta, boden, 100.0);
    // (the depth against its limit with digits that agree with the verdict, rounded to the unsafe side where
    // it fails)
    const Nachweiszahl z = Pruefen("Tiefe", static_cast<float>(tiefe), Forderung::Hoechstens,
                                   static_cast<float>(std::min(grenze, 1.0e6)), 2, 2);
    // Compares the slope angle with phi to one decimal. The printed phi is then taken from this
    // check, so the notice quotes the same digits.
    const Nachweiszahl winkel = Pruefen("Neigung", neigungGrad, Forderung::Hoechstens, phiGrad, 1, 1);
    const std::string phiText = Befundwert(winkel.anforderungGedruckt, 1) + "°";
    const std::string steiler = winkel.Zahl() + "° steiler als phi = " + phiText;
    const std::string grenzText = Befundwert(z.anforderungGedruckt, 2) + " m";
    std::string text = "*** Aushub " + std::to_string(s) + ": die Sohle fällt mit " + winkel.Zahl() +
                       "° steiler ab als der Reibungswinkel phi = " + phiText + " des Bodens darin, " +
                       z.Zahl() + " m tief. ";
    const std::string keil = "nach Culmann (ebene Gleitkeile durch ihre Böschung, mit den Bemessungswerten "
                             "von phi und c des Bodens vor der Wand)";
    const std::string flacher = "Flacher als " + phiText + " abböschen (x2 weiter vor der Wand)";
    // The branch follows the depth check alone. Example: a depth of 2 m under a limit of 3.4 m
    // adds a question for the user. A depth above the limit records a finding and says how to
    // change the slope.
    if (z.erfuellt) {
        const std::string bis = grenze < kKeineGrenze ? "bis " + grenzText + " Tiefe" : "in jeder Tiefe";
        text +=
            "Ihre Kohäsion hält sie " + keil + " " + bis +
            ". Vom Anwender zu prüfen: Wasser in der Böschung, Lasten auf der Sohle und andere Bruchformen "
            "als der ebene Gleitkeil.";
        // Load case 0 stands for every load case. The question is tied to stage s.
        urteil.Rueckfragen.push_back({0, s, "Standsicherheit der Sohlböschung ?",
                                      steiler + ", " + z.Zahl() + " m tief, nach Culmann " + bis +
                                          " gehalten; Wasser, Sohllasten und andere Bruchformen prüfen"});
    } else {
        // A limit of 0 means no depth is held at all, so the text offers only a flatter slope.
        // With a positive limit, it also offers a slope of at most that depth.
        if (grenze > 0.0)
            text += "Ihre Kohäsion hält sie " + keil + " nur bis " + grenzText +
                    " Tiefe: ihre Standsicherheit ist nicht nachgewiesen. " + flacher + " oder höchstens " +
                    grenzText + " tief abböschen.";
        else
            text += "Ohne Kohäsion hält der Boden sie in keiner Tiefe: ihre Standsicherheit ist nicht "
                    "nachgewiesen. " +
                    flacher + ".";
        // A finding is recorded only when the depth check fails. Like the question, it is tied to
        // load case 0 and stage s.
        urteil.Befunde.push_back({0, s, "Sohlböschung, " + steiler, z.Befund(" m Grenzhöhe"), false});
    }
    // The notice is printed in both cases, and the caller carries on with the stage's echo.
    HinweisDrucken(Bericht.Einrueckung, text);
    Leerzeilen();
}

// Echoes one excavation stage, and adds to urteil what its sloped bottom leaves open.
void Aushubzustand(int16_t s, Echourteil& urteil) {
    const std::string& i = Bericht.Einrueckung;
    auto& lauf = zormcom::Lauf;
    const bool teil = Teilsicherheiten();
    // Sets the stage number and loads stage s before anything is printed. Every P field read
    // below, such as zAush, StBH, AnzAnker and UmZeit, therefore belongs to this stage. Printing
    // first would show the previous stage's data.
    P.AushNr = s;
    zormcom::AushubLaden(s);
    lauf.BettungStufe = P.FussGebettet[s];

    Drucken(i, "AUSHUBZUSTAND ");
    ZahlDrucken(s, 2, 0);
    ZeileBeenden();
    ZeileDrucken(i, "----------------");
    // each level to the millimetre where it would read as another level of the wall
    const std::vector<float> koten = ProjektKoten();
    const auto kote = [&koten](float z, int16_t breite) { Drucken(KotenText(z, breite, koten)); };
    // The count is printed as entered, but only the first 8 anchor levels are listed. The first
    // field is one character narrower than the rest.
    Drucken(i, std::to_string(P.AnzAnker), " Anker z=");
    const int anker = std::min<int>(P.AnzAnker, 8);
    for (int k = 1; k <= anker; ++k)
        kote(P.ZAnker[k], k == 1 ? 6 : 7);
    ZeileBeenden();
    Drucken(Leerzeichen(21), "z=");
    kote(P.zAush, 6);
    ZeileDrucken("  Aushub-Kote ( horizontale Sohle ) ");
    Drucken(Leerzeichen(21), "z=");
    kote(P.ZNextAnker, 6);
    ZeileDrucken("  Kote des nach diesem Aushub zu setzenden Ankers");
    Drucken(Leerzeichen(21), "z=");
    // The two water levels are printed as plain numbers with two decimals, not through the
    // project-level formatting.
    ZahlDrucken(P.ZWasserLuft, 6, 2);
    ZeileDrucken("  Wasserkote luftseitig");
    Drucken(Leerzeichen(21), "z=");
    ZahlDrucken(P.ZWasserErd, 6, 2);
    ZeileDrucken("  Wasserkote erdseitig");
    Leerzeilen();

    // Only a nonzero StBH prints the slope and runs the steepness check. A flat bottom adds
    // nothing to urteil.
    if (P.StBH != 0.0f) {
        ZeileDrucken(i, "Abböschung der Aushubsohle:");
        Drucken(i, "        von x1=");
        ZahlDrucken(P.StBx1, 6, 2);
        Drucken(" m  bis x2=");
        ZahlDrucken(P.StBx2, 6, 2);
        Drucken(" m  Tiefe=");
        ZahlDrucken(P.StBH, 6, 2);
        ZeileBeenden();
        Leerzeilen();
        SohleSteilerAlsReibung(s, urteil);
    }
    if (P.AnzSohlLast > 0) {
        ZeileDrucken(i, "Ständige Last auf der Aushubsohle:");
        // Lists at most 8 permanent loads on the excavation bottom, whatever AnzSohlLast says.
        for (int j = 1; j <= std::min<int>(P.AnzSohlLast, 8); ++j) {
            Drucken(i, "        x1=");
            ZahlDrucken(P.SohlLastX1[j], 6, 2);
            Drucken(" m  x2=");
            ZahlDrucken(P.SohlLastX2[j], 6, 2);
            Drucken(" m  q=");
            ZahlDrucken(P.SohlLastQ[j], 6, 2);
            Drucken(" kN/m2  z=");
            ZahlDrucken(P.SohlLastZ[j], 6, 2);
            ZeileBeenden();
        }
        Leerzeilen();
    }
    // BettungStufe was set from FussGebettet[s] at the top of this function. The bedding table
    // lists at most 20 rows of depth and modulus.
    if (lauf.BettungStufe != 0) {
        ZeileDrucken(i, "elastische Bettung ab Aushubsohle:");
        ZeileDrucken(i, "        t(m)   C(MN/m3)");
        for (int r = 1; r <= std::min<int>(P.BettAnz[s], 20); ++r) {
            Drucken(i, "  ");
            ZahlDrucken(P.BettT(s, r), 10, 2);
            ZahlDrucken(P.BettC(s, r), 9, 2);
            ZeileBeenden();
        }
        Leerzeilen();
    }
    // Row 0 of the given active pressure holds its point count, capped at 15. The table appears
    // only with at least two points, so a single point prints nothing.
    const int nE = std::min(Zeilenzahl(P.EahGeg(s, 0)), 15);
    if (nE > 1) {
        ZeileDrucken(Bezeichnung(90));
        ZeileDrucken(Bezeichnung(91));
        ZeileDrucken(Bezeichnung(92));
        for (int k = 1; k <= nE; ++k) {
            Drucken(Spalte(20));
            ZahlDrucken(P.ZEahGeg(s, k), 6, 2);
            ZahlDrucken(P.EahGeg(s, k), 9, 2);
            // Only in partial-factor mode does the last row carry the note on characteristic
            // values.
            if (k == nE && teil) Drucken(" ( 1.00 - fache (k) Werte )");
            ZeileBeenden();
        }
        Leerzeilen();
        ZeileDrucken(i, "   Bei gegebenem Erddruck werden Böschungen und Auflasten nur ");
        ZeileDrucken(i, "   zur Ermittlung des Gewichtes und des Erddrucks auf die Ersatz-");
        ZeileDrucken(i, "   Ankerwand zur Bestimmung der erf. Ankerlängen verwendet.");
        Leerzeilen();
    }
    if (P.AnzZusatzSpannung > 0) {
        ZeileDrucken(Bezeichnung(33));
        ZeileDrucken(Bezeichnung(34));
        ZeileDrucken(Bezeichnung(35));
        for (int k = 1; k <= std::min<int>(P.AnzZusatzSpannung, 15); ++k) {
            Drucken(Spalte(20));
            ZahlDrucken(P.ZusZ[k], 6, 2);
            ZahlDrucken(P.ZusSpannung[k], 9, 2);
            ZeileBeenden();
        }
        ZeileDrucken(Spalte(17), "Wasserdruck darin enthalten ? ja = 1 ......................",
                     P.kzWasserenthAush[s]);
        // A value of 1 means the water pressure from the entered water levels is removed from the
        // added stresses. Otherwise only the partial-factor note, or just a blank line, follows.
        if (P.kzWasserenthAush[s] == 1) {
            if (teil) ZeileDrucken(Spalte(17), "Teilsicherheit für Wasserdruck: gamG bzw. gamWred.");
            ZeileDrucken(Spalte(17), "Der Wasserdruck aus den eingegebenen Wasserständen");
            ZeileDrucken(Spalte(17), "wird eliminiert; gamma(Auftrieb) bleibt erhalten.");
            Leerzeilen();
        } else if (teil) {
            ZeileDrucken(Spalte(17), "Teilsicherheit für veränderl. Einwirkungen: gamQ.");
            Leerzeilen();
        } else {
            Leerzeilen();
        }
    }
    if (P.AnzErddruckFaktor > 0) {
        ZeileDrucken(i, "Veränderung des Erddrucks VOR der Umlag. / Überlag. / Redukt.:");
        ZeileDrucken(Leerzeichen(5), Bezeichnung(67));
        ZeileDrucken(Leerzeichen(8), Bezeichnung(44));
        ZeileDrucken(Leerzeichen(8), Bezeichnung(45));
        // Lists at most 15 level and factor pairs of the earth-pressure change.
        for (int k = 1; k <= std::min<int>(P.AnzErddruckFaktor, 15); ++k) {
            Drucken(Leerzeichen(20));
            ZahlDrucken(P.EVerZ[k], 5, 2);
            ZahlDrucken(P.EVerFaktor[k], 9, 2);
            ZeileBeenden();
        }
        Leerzeilen();
    }

    // Support of the wall foot; a later rule overrides an earlier one.
    BettungsFlagSetzen();
    std::string fuss;
    // Each condition here overrides the ones before it. Example: Wandfuss 1 with Einsp 0 in a
    // bedded stage first gives the point support, and then "ELASTISCH GEBETTET". Wandfuss 4 keeps
    // the Blum text even when bedded. A Wandfuss outside 1 to 4 leaves the text empty.
    if (P.Wandfuss == 1 && P.Einsp == 0.0f) fuss = "ERDAUFLAGER, PUNKTFÖRMIG GELAGERT";
    if ((P.Wandfuss == 1 && P.Einsp > 0.0f) || P.Wandfuss == 2) fuss = "UK WAND: v = 0";
    if (P.Wandfuss == 3) fuss = "IN FELS GELAGERT: v = 0";
    if (P.Wandfuss == 4) fuss = "EINGESPANNT NACH BLUM";
    if (lauf.BettungStufe == 1 && (P.Wandfuss == 1 || P.Wandfuss == 2)) fuss = "ELASTISCH GEBETTET";
    ZeileDrucken(i, "Fußende der Wand          :  ", fuss);
    if (P.Wandfuss == 3) {
        Leerzeilen();
        ZeileDrucken(i, "Hinweis: Der Wandreibungswinkel wird für den Widerstandsbeiwert wie");
        ZeileDrucken(i, "         eingegeben verwendet. Für Summe V wird jedoch Epv = 0.00");
        ZeileDrucken(i, "         gesetzt. Dies soll den \"FELS\" simulieren: keine vertikale");
        ZeileDrucken(i, "         Verschiebung möglich. Dieser Hinweis gedruckt ab 7.2.2010.");
        Leerzeilen();
    }
    // The clamping percentage of the foot is printed only for Wandfuss 1 with a positive Einsp.
    if (P.Wandfuss == 1 && P.Einsp > 0.0f) {
        Drucken(i, "Einspannung des Fußes     :  ");
        ZahlDrucken(P.Einsp, 7, 3);
        ZeileDrucken("  %");
    }
    // A given wall bottom is printed for Wandfuss 2 and 3. Under 2 the line points ahead to the
    // final level.
    if (P.Wandfuss == 2 || P.Wandfuss == 3) {
        Drucken(i, "UK Wand vorgegeben        :  z = ");
        kote(P.ZWandfuss, 5);
        if (P.Wandfuss == 2)
            ZeileDrucken("; endgültige Kote s. u.");
        else
            ZeileBeenden();
    }
    // UeberlagernNoetig is read after BettungsFlagSetzen. Setting kzUeb[s] here comes before the
    // superposition question further down, so that question then prints 1 for this stage.
    if (P.UeberlagernNoetig != 0) {
        ZeileDrucken(Spalte(16), "Bei (Teil-) Einspannung nach Blum oder vorgegebener UK Wand wird");
        ZeileDrucken(Spalte(16), "eph(z) als negative Belastung auf das statische System angesetzt.");
        ZeileDrucken(Spalte(16), "Dies kann vermieden werden, wenn mit Bettung gerechnet wird.");
        P.kzUeb[s] = 1;
    }
    Leerzeilen();

    // The figure number is printed, followed by its text suffix from FigurText.
    Drucken(i, "Gewählte Erddruck-Figur   : ");
    ZahlDrucken(P.UmFigur, 2, 0);
    ZeileDrucken(FigurText());

    if (P.Erddruckart == 1) {
        if (P.UmFigur == 7) {
            // An empty Herstellart is reported as an excavated wall, and any other value as a
            // backfilled one.
            if (P.Herstellart.empty())
                ZeileDrucken(i, "   Herstellverfahren      :  abgegrabene Wand");
            else
                ZeileDrucken(i, "   Herstellverfahren      :  hinterfüllte Wand");
        }
        // e selects the note on how far the redistribution reaches. UmFigur 6 gives 2, and 7 or 8
        // give 1. For a Wandtyp other than 1 or 5, UmZeit 1 or 2 overrides this to 2, and 3 or 4
        // to 1. UmFigur 0 always ends at 0. Example: UmFigur 7, Wandtyp 2 and UmZeit 1 give e = 2.
        int e = 0;
        if (P.UmFigur == 6) e = 2;
        if (P.UmFigur == 7 || P.UmFigur == 8) e = 1;
        if (P.Wandtyp != 1 && P.Wandtyp != 5) {
            if (P.UmZeit[s] == 1 || P.UmZeit[s] == 2) e = 2;
            if (P.UmZeit[s] == 3 || P.UmZeit[s] == 4) e = 1;
        }
        if (P.UmFigur == 0) e = 0;
        if (e == 1) ZeileDrucken(Spalte(17), "Umlagerung bis Aushubsohle; der Rest bleibt erhalten.");
        if (e == 2) ZeileDrucken(Spalte(17), "Umlagerung des Erddrucks bis UK Wand.");
        Leerzeilen();
        if (P.UmFigur != 0) {
            if (P.UmArt[s] == 1)
                ZeileDrucken(i, "   umgelagert wird        :  Erddruck aus Bodengewicht + Auflast");
            else
                ZeileDrucken(i, "   umgelagert wird        :  Erddruck NUR aus Bodengewicht");
            Leerzeilen();
        }
    }
    // The factor for redistributed pressure is shown for any figure but 0, except under
    // Erddruckart 2.
    if (P.UmFigur != 0 && P.Erddruckart != 2) {
        Drucken(Spalte(17), "Faktor                 : ");
        ZahlDrucken(P.EFaktor, 5, 2);
        ZeileDrucken(" für umgelagerten Erddruck");
    }
    // z1, z2 and eps are printed unless their sum is zero. Two blank lines follow them; otherwise
    // a single blank line is printed.
    if (P.Erddruckart == 2 || (P.Erddruckart == 1 && (P.UmFigur == 4 || P.UmFigur == 5))) {
        if (P.UmZ1 + P.UmZ2 + P.EpsUml != 0.0f) {
            Drucken(Spalte(17), "Kote z1                = ");
            ZahlDrucken(P.UmZ1, 5, 2);
            ZeileBeenden();
            Drucken(Spalte(17), "Kote z2                = ");
            ZahlDrucken(P.UmZ2, 5, 2);
            ZeileBeenden();
            Drucken(Spalte(17), "    eps                = ");
            ZahlDrucken(P.EpsUml, 5, 2);
            ZeileBeenden();
            Leerzeilen(2);
        } else {
            Leerzeilen();
        }
    } else {
        Leerzeilen();
    }

    // Under Erddruckart 1, for a wall type other than Wandart 1, this adds the figure-6 table and
    // either labels 81/82 or the superposition question.
    if (P.Erddruckart == 1 && P.Wandart != 1) {
        if (P.UmFigur == 6) {
            Drucken(i, "   Erddruck aufsummieren bis zur Kote  ............ ze1 = ");
            ZahlDrucken(P.Ze1Fig6Aush[s], 5, 2);
            ZeileBeenden();
            ZeileDrucken(Leerzeichen(3), Bezeichnung(67));
            ZeileDrucken(Bezeichnung(64));
            ZeileDrucken(Bezeichnung(69));
            // Lists at most 15 figure-6 points of the stage, each with its running number.
            for (int k = 1; k <= std::min<int>(P.AnzFigur6Aush[s], 15); ++k) {
                Drucken(Spalte(17));
                ZahlDrucken(static_cast<float>(k), 2, 0);
                ZahlDrucken(P.Fig6Z(s, k), 11, 2);
                ZahlDrucken(P.Fig6Verh(s, k), 13, 2);
                ZeileBeenden();
            }
            Drucken(i, "   eps ( 0 ..... 1 )  =  ");
            ZahlDrucken(P.EpsFuss6Aush[s], 4, 2);
            ZeileDrucken("   Faktor für Druck am Wandfuß.");
            Leerzeilen();
        }
        // Without a redistribution time, figures 1, 2, 4 and 5 print labels 81 and 82 in place of
        // the superposition question.
        if (P.UmZeit[s] == 0 && (P.UmFigur == 1 || P.UmFigur == 2 || P.UmFigur == 4 || P.UmFigur == 5)) {
            ZeileDrucken(Leerzeichen(3), Bezeichnung(81));
            ZeileDrucken(Leerzeichen(3), Bezeichnung(82));
            Leerzeilen();
        } else {
            if (teil)
                ZeileDrucken(i, "eah mit eph überlagern ?  ja = 1 .............................", P.kzUeb[s]);
            else
                ZeileDrucken(i, "eah mit eph / eta überlagern ?  ja = 1 .......................", P.kzUeb[s]);
            Leerzeilen(2);
        }
    }

    // Row 0 holds the count, as for the active table. At least two points are needed here too.
    const int nP = std::min(Zeilenzahl(P.EphGeg(s, 0)), 15);
    if (nP >= 2) {
        ZeileDrucken(Bezeichnung(93), ";  t ab Aushub-Kote.");
        ZeileDrucken(i, "            z(m)   t(m)       eph (kN/m2)");
        for (int k = 1; k <= nP; ++k) {
            Drucken(Spalte(24));
            // The given depths t count from the excavation level. The printed level is capped at
            // 99, and t is capped to match. Example: zAush 5 and t 120 print z 99 and t 94.
            ZahlDrucken(std::min(P.zAush + P.TEphGeg(s, k), 99.0f), 6, 2);
            ZahlDrucken(std::min(P.TEphGeg(s, k), 99.0f - P.zAush), 7, 2);
            ZahlDrucken(P.EphGeg(s, k), 10, 2);
            if (k == nP && teil) Drucken(" ( 1.00 - fache (k) Werte )");
            ZeileBeenden();
        }
        Leerzeilen();
    }
    Leerzeilen();
}

// Printed once for all stages, when at least one stage is bedded. Which check is described depends
// on BettungPruefen and on whether partial factors apply.
void BettungsHinweise() {
    const std::string& i = Bericht.Einrueckung;
    ZeileDrucken(i, "Hinweise zur BETTUNG ( gilt für alle Aushubzustände )");
    ZeileDrucken(i, "-----------------------------------------------------");
    // The note on the adjustment of the bedding appears only for Wandart 1.
    if (P.Wandart == 1) {
        ZeileDrucken(i, "   Die eingegebene Bettung ( MN/m3 ) gilt immer für eine ");
        ZeileDrucken(i, "   geschlossene Wand ( Spundwand z.B. ). Die Anpassung an");
        ZeileDrucken(i, "   die BOHLWAND wird im Programm vorgenommen: Reduktion RFak =");
        ZeileDrucken(i, "   (Erdwiderstand TBW Weißenbach) / Erdwiderstand(Spundwand).");
        Leerzeilen();
    }
    if (P.BettungPruefen == 0) {
        ZeileDrucken(i, "   Die Bettungsziffern werden vom Programm NICHT überprüft.");
        Leerzeilen();
    } else if (Teilsicherheiten()) {
        ZeileDrucken(i, "   Das Programm überprüft die Bedingung (charakt. Werte)");
        ZeileDrucken(i, "   BETTUNG (k) <= ERDWIDERSTAND (k) / VERSCHIEBUNG (k)");
        ZeileDrucken(i, "   ( DIN 1054:2010-12, A 9.7.1.4, A(3), A(4) )");
        Leerzeilen();
        ZeileDrucken(i, "   Falls erforderlich, wird die Bettung iterativ linear reduziert.");
        ZeileDrucken(i, "   Mit dieser reduzierten Bettung wird jeweils neu gerechnet.");
        ZeileDrucken(i, "   Die Iteration ist beendet, wenn keine weitere Reduktion mehr ");
        ZeileDrucken(i, "   erforderlich ist.");
        Leerzeilen();
        ZeileDrucken(i, "   Die SUMME des Bemessungs-Erdwiderstandes Eph,d darf nicht");
        ZeileDrucken(i, "   kleiner sein als die SUMME der positiven Federkräfte Bh,d.");
        Leerzeilen();
    } else {
        ZeileDrucken(i, "   Das Programm überprüft die Bedingung");
        ZeileDrucken(i, "   BETTUNG  <=  ERDWIDERSTAND (eta=1,0) / VERSCHIEBUNG");
        ZeileDrucken(i, "                               -------");
        ZeileDrucken(i, "   Falls erford., wird die Bettung iterativ linear reduziert.");
        ZeileDrucken(i, "   Mit dieser reduzierten Bettung wird jeweils neu gerechnet.");
        ZeileDrucken(i, "   Die Iteration ist beendet, wenn keine weitere Reduktion mehr ");
        ZeileDrucken(i, "   erforderlich ist.");
        Leerzeilen();
        ZeileDrucken(i, "   Der Erdwiderstand wird nicht in die Berechnung eingeführt;");
        ZeileDrucken(i, "   nur zu obiger Überprüfung wird er verwendet. Die Summe");
        ZeileDrucken(i, "   (und NUR die Summe) des möglichen Erdwiderstandes / eta darf");
        ZeileDrucken(i, "   nicht kleiner sein als die Summe der positiven Federkräfte.");
        ZeileDrucken(i, "   Siehe EAB, 3. Auflage, EB 19, Absatz 2, Satz 1.");
        Leerzeilen();
    }
    ZeileDrucken(i, "   Siehe Grafik Wandbelastung zur Kontrolle: dicke Kurve.");
    ZeileDrucken(i, "   (ERF. Erdwiderstand aus Bettung * Verformung) darf die dünne,");
    ZeileDrucken(i, "   punktierte Linie (vorh. Erdwiderstand) nicht übersteigen.");
    Leerzeilen();
    ZeileDrucken(i, "   Zustandsgrößen: Fed.Konst. = (red) Bettung / vert.Abstand (kN/m2) ");
    ZeileDrucken(i, "                   H-Kraft    = Fed.Konst. * Durchb. / 1000  (kN/m)");
    ZeileDrucken(i, "                   hor.Press. = H-Kraft / vert.Abstand       (kN/m2)");
    Leerzeilen();
}

// Echoes every load case, and makes each one current in turn.
void Lastfaelle() {
    const std::string& i = Bericht.Einrueckung;
    auto& lauf = zormcom::Lauf;
    const bool teil = Teilsicherheiten();
    Leerzeilen();
    if (teil) {
        ZeileDrucken(i, "BELASTUNGSFÄLLE (für alle Aushubzustände gleich)", "; Gebrauchslasten");
        ZeileDrucken(i, "-----------------------------------------------------------------");
    } else {
        ZeileDrucken(i, "BELASTUNGSFÄLLE (für alle Aushubzustände gleich)");
        ZeileDrucken(i, "------------------------------------------------");
    }
    Leerzeilen();
    for (int16_t lc = 1; lc <= P.AnzLF; ++lc) {
        // Load case lc becomes current in P and in the run before its loads are printed. After the
        // loop the last case stays current. With AnzLF 0, nothing is set.
        P.LFNr = lc;
        P.NKopf = P.NKopfLF[lc];
        lauf.AnzLastLuft = P.AnzLastLuftLF[lc];
        lauf.AnzLastErd = P.AnzLastErdLF[lc];
        ZeileDrucken(i, "LASTFALL ", lc);
        ZeileDrucken(i, "-----------");
        if (lauf.AnzLastLuft + lauf.AnzLastErd == 0) {
            ZeileDrucken(i, "Keine äußeren Lasten vorhanden.");
            Leerzeilen();
        }
        if (lauf.AnzLastLuft != 0) {
            ZeileDrucken(Bezeichnung(15));
            ZeileDrucken(P.Kommentar[4]);
            ZeileDrucken(i, "   H*      M*     Kote    Last NICHT wirksam");
            ZeileDrucken(i, "   kN     kNm    z (m)    in Aushub Nr. ....");
            ZeileDrucken(P.Kommentar[4]);
            // At most 8 loads on the air side are listed. Each has up to 8 stage numbers in which
            // it does not act; entry 0 holds that count.
            for (int j = 1; j <= std::min<int>(lauf.AnzLastLuft, 8); ++j) {
                Drucken(i);
                ZahlDrucken(P.LuftLastH(lc, j), 6, 1);
                ZahlDrucken(P.LuftLastM(lc, j), 8, 1);
                ZahlDrucken(P.LuftLastZ(lc, j), 8, 2);
                Drucken("  ");
                for (int k = 1; k <= std::min<int>(P.LuftLastNichtIn(lc, j, 0), 8); ++k)
                    ZahlDrucken(P.LuftLastNichtIn(lc, j, k), 3, 0);
                ZeileBeenden();
            }
            Leerzeilen();
            // Labels 18 to 20 follow the air-side loads only in load case 1, and only if that case
            // has air-side loads.
            if (lc == 1) {
                ZeileDrucken(Leerzeichen(3), Bezeichnung(18));
                ZeileDrucken(Leerzeichen(3), Bezeichnung(19));
                ZeileDrucken(Leerzeichen(3), Bezeichnung(20));
                if (teil) ZeileDrucken(i, "   H*, M*  als ungünstig angesetzt : * gamQ");
                Leerzeilen();
            }
        }
        if (lauf.AnzLastErd != 0) {
            ZeileDrucken(Bezeichnung(16));
            ZeileDrucken(P.Kommentar[4]);
            ZeileDrucken(Bezeichnung(107));
            ZeileDrucken(Bezeichnung(108));
            ZeileDrucken(P.Kommentar[4]);
            for (int j = 1; j <= std::min<int>(lauf.AnzLastErd, 8); ++j) {
                Drucken(Spalte(12));
                ZahlDrucken(static_cast<float>(j), 4, 0);
                ZahlDrucken(P.ErdLastPv(lc, j), 6, 1);
                ZahlDrucken(P.ErdLastPh(lc, j), 6, 1);
                ZahlDrucken(P.ErdLastXA(lc, j), 8, 2);
                ZahlDrucken(P.ErdLastXE(lc, j), 7, 2);
                ZahlDrucken(P.ErdLastZ(lc, j), 7, 2);
                ZahlDrucken(P.ErdLastDauer(lc, j), 6, 0);
                Drucken("  ");
                // At most 8 excluded stages are listed per earth-side load. The first 7 share the
                // load's row, and any rest go on a second row from column 57. Example: 8 stages
                // print 7 on the row and the 8th below it.
                const int n = std::min<int>(P.ErdLastNichtIn(lc, j, 0), 8);
                for (int k = 1; k <= std::min(n, 7); ++k)
                    ZahlDrucken(P.ErdLastNichtIn(lc, j, k), 3, 0);
                ZeileBeenden();
                if (n > 7) {
                    Drucken(Spalte(57));
                    for (int k = 8; k <= n; ++k)
                        ZahlDrucken(P.ErdLastNichtIn(lc, j, k), 3, 0);
                    ZeileBeenden();
                }
            }
            Leerzeilen();
            // The at-rest percentage table of the earth-side loads appears only when RuheProz
            // exceeds 0.01.
            if (P.RuheProz > 0.01f) {
                ZeileDrucken("  ", Bezeichnung(110));
                ZeileDrucken("  ", Bezeichnung(111));
                ZeileDrucken("  ", P.Kommentar[4].substr(0, 40));
                for (int j = 1; j <= std::min<int>(lauf.AnzLastErd, 8); ++j) {
                    Drucken(Spalte(14));
                    ZahlDrucken(static_cast<float>(j), 4, 0);
                    ZahlDrucken(P.ErdLastRuheProz(lc, j), 10, 0);
                    ZahlDrucken(P.ErdLastRuheFaktor(lc, j), 12, 2);
                    ZeileBeenden();
                }
                Leerzeilen();
            }
        }
        // The head load uses the NKopf set for this load case at the top of the loop.
        if (P.NKopf != 0.0f) {
            ZeileDrucken(i, vb::Format(P.NKopf, "  ##0.0"), " kN/m auf dem Wandkopf mittig (Dauerlast)");
            Leerzeilen();
        }
    }

    ZeileDrucken(i, "Für alle Lastfälle gilt:");
    if (teil) {
        ZeileDrucken(i, "  (siehe EAB, EB 24, EB 80 ...)");
        ZeileDrucken(i, "  Unbegrenzte Flächenlasten: xE = 999,00: * gamG (", ZweiStellen(P.gamG),
                     ") <= 10 kN/m2");
        ZeileDrucken(i, "   (zum Bodengewicht)                     * gamQ (", ZweiStellen(P.gamQ),
                     ") der ev.Rest");
        ZeileDrucken(i, "  Begrenzte Flächenlasten : Dauer-Anteil: * gamG (", ZweiStellen(P.gamG), ")");
        ZeileDrucken(i, "                            Rest        : * gamQ (", ZweiStellen(P.gamQ), ")");
        Leerzeilen();
    }
    ZeileDrucken(i, "  Bei der Berechnung der Wand werden immer die Spannungen");
    ZeileDrucken(i, "  aus den GESAMTlasten angesetzt.");
    ZeileDrucken(i, "  Der VERKEHRSlast-Anteil wird beim Nachweis der");
    ZeileDrucken(i, "  tiefen Gleitfuge nur angesetzt, wenn der Gleitwinkel theta");
    ZeileDrucken(i, "  größer als der Reibungswinkel phi ist.");
    Leerzeilen();
    ZeileDrucken(i, "  Für den Nachweis der tiefen Gleitfuge zur Bestimmung");
    ZeileDrucken(i, "  der Ankerlängen ist es erforderlich, daß alle Lasten");
    ZeileDrucken(i, "  bis hinter den aktiven Gleitkeil jenseits der Ersatz-");
    ZeileDrucken(i, "  ankerwand eingegeben werden. Siehe dazu die Grafik!");
    Leerzeilen();

    // This reads AnzLastErdLF for each case, because the run's counts hold only the last case by
    // now. A load counts as bounded if it starts beyond 0.01 or ends before 99. Example: xA 0 with
    // xE 999 is unbounded.
    bool begrenzt = false;
    for (int lc = 1; lc <= P.AnzLF; ++lc)
        for (int j = 1; j <= std::min<int>(P.AnzLastErdLF[lc], 8); ++j)
            if (P.ErdLastXA(lc, j) > 0.01f || P.ErdLastXE(lc, j) < 99.0f) begrenzt = true;
    if (begrenzt) {
        ZeileDrucken("  ", Bezeichnung(105));
        // Under Erddruckart 1, labels 38 to 40 and the distribution choice are printed, and
        // further labels when RuheProz is positive. Otherwise only label 37 with KonzFaktor is
        // printed.
        if (P.Erddruckart == 1) {
            if (P.RuheProz > 0.0f) ZeileDrucken(Bezeichnung(101));
            ZeileDrucken(Bezeichnung(38));
            ZeileDrucken(Bezeichnung(39));
            ZeileDrucken(Bezeichnung(40));
            ZeileDrucken(Bezeichnung(106), P.VerteilungAktiv);
            if (P.RuheProz > 0.0f) {
                ZeileDrucken(Bezeichnung(102));
                ZeileDrucken(Bezeichnung(37), P.KonzFaktor);
                Leerzeilen();
            } else {
                Leerzeilen();
            }
        } else {
            ZeileDrucken(Bezeichnung(37), P.KonzFaktor);
            Leerzeilen();
        }
        ZeileDrucken(i, "  q(h) > 0 belastet, q(h) < 0 entlastet die Wand.");
        ZeileDrucken(i, "  QH = q(h) * (xE-xA); wird 100 % aktiv angesetzt.");
        Leerzeilen(2);
    }
}

// One row per anchor or strut over all AnzAnkerGesamt, with no cap: its level and its inclination.
void AnkerVertikal() {
    const std::string& i = Bericht.Einrueckung;
    ZeileDrucken(i, "FÜR DEN VERTIKALANTEIL DER ANKERKRÄFTE BEI SUMME V:");
    ZeileDrucken(i, "---------------------------------------------------");
    ZeileDrucken(i, "Anker- bzw. Steifen-");
    ZeileDrucken(i, "-Kote  -Neigung");
    ZeileDrucken(i, " z(m)  (Altgr.)");
    ZeileDrucken(i, "---------------");
    const std::vector<float> koten = ProjektKoten(); // a level to the millimetre where it reads as another
    for (int k = 1; k <= P.AnzAnkerGesamt; ++k) {
        // The digits of each level come from KotenStellen against the project levels.
        Drucken(KotenFeld(i, P.ZAuflager[k], 5, KotenStellen(P.ZAuflager[k], koten)));
        ZahlDrucken(P.AnkerNeigungGrad[k], 10, 2);
        ZeileBeenden();
    }
    Leerzeilen(3);
}

// The anchor data for the deep slip-plane check. Under global safety it adds the required safety
// and any deviating values per stage.
void TiefeGleitfuge() {
    const std::string& i = Bericht.Einrueckung;
    Leerzeilen();
    ZeileDrucken(i, "FÜR DEN NACHWEIS DER TIEFEN GLEITFUGE");
    ZeileDrucken(i, "-------------------------------------");
    ZeileDrucken(i, "Für diesen Nachweis wird der Erddruck Ea verwendet, mit");
    ZeileDrucken(i, "dem die Wand berechnet wird, INCL. ALLER VERÄNDERUNGEN.");
    ZeileDrucken(i, "                             --------------------------");
    if (!Teilsicherheiten()) {
        ZeileDrucken(i, "Bei erhöht aktivem Erddruck wird der Ankelängen-Nachweis");
        ZeileDrucken(i, "vorab mit rein aktivem Erddruck geführt. Eine gesonderte");
        ZeileDrucken(i, "Nachlauf-Berechnung ist nun nicht mehr erforderlich.");
        ZeileDrucken(i, "E1 auf Ersatz-Ankerwand aus Bodenkennwerten mit delta = 0°.");
        Leerzeilen();
    }
    ZeileDrucken(i, "Steifen ( lmin = 0.00, lmax = 0.00 )  ");
    ZeileDrucken(i, "Steifenkräfte gehen nicht in den Gleitfugen-Nachweis ein.");
    if (Teilsicherheiten()) {
        Leerzeilen();
    } else {
        Drucken(i, "Erf. Sicherheitsbeiwert .................................. ");
        ZahlDrucken(P.EtaGl, 4, 2);
        ZeileBeenden();
        // Up to 15 pairs of stage number and deviating safety follow the required value; with
        // none, only a blank line is printed.
        if (P.AnzAnkerStufenPaare < 1) {
            Leerzeilen();
        } else {
            ZeileDrucken(i, "  Aushub  abw. Sicherheit");
            for (int k = 1; k <= std::min<int>(P.AnzAnkerStufenPaare, 15); ++k) {
                Drucken(i);
                ZahlDrucken(P.EtaAbwAushub[k], 6, 0);
                ZahlDrucken(P.EtaAbwWert[k], 13, 2);
                ZeileBeenden();
            }
            Leerzeilen();
        }
    }
    ZeileDrucken(i, "Anker- bzw. Steifen-");
    ZeileDrucken(i, "-Kote  -Neigung     -Länge (m)     Horizontal-");
    ZeileDrucken(i, " z(m)  (Altgr.)    lmin     lmax   abstand (m)");
    ZeileDrucken(i, "----------------------------------------------");
    const std::vector<float> koten = ProjektKoten(); // a level to the millimetre where it reads as another
    // Each row gives level, inclination, minimum and maximum length, and horizontal spacing.
    for (int k = 1; k <= P.AnzAnkerGesamt; ++k) {
        Drucken(KotenText(P.ZAuflager[k], 18, koten));
        ZahlDrucken(P.AnkerNeigungGrad[k], 9, 2);
        ZahlDrucken(P.AnkerLmin[k], 9, 2);
        ZahlDrucken(P.AnkerLmax[k], 9, 2);
        ZahlDrucken(P.AnkerAbstand[k], 9, 2);
        ZeileBeenden();
    }
    ZeileDrucken(i, "Falls erforderlich, werden die Anker-Längen vergrößert.");
    Leerzeilen(3);
}

} // namespace

// Works in a fixed order: the figure-6 note if any stage has figure-6 points, then each stage in
// turn, bedding notes if any stage is bedded, load cases, and finally the anchor tables. Findings
// and questions from every stage gather in one result.
Echourteil EchoAushubLastenAnker() {
    const std::string& i = Bericht.Einrueckung;
    Echourteil urteil;
    ZeileDrucken(i, "AUSHUBZUSTÄNDE  (für alle Lastfälle gleich)");
    ZeileDrucken(i, "-------------------------------------------");
    Leerzeilen();
    bool figur6 = false;
    for (int s = 1; s <= P.AnzAush; ++s)
        if (P.AnzFigur6Aush[s] > 0) figur6 = true;
    if (figur6) Figur6Erlaeuterung();

    // Each call loads its own stage, so the last stage stays loaded afterwards.
    for (int16_t s = 1; s <= P.AnzAush; ++s)
        Aushubzustand(s, urteil);

    Leerzeilen(2);
    bool gebettet = false;
    for (int s = 1; s <= P.AnzAush; ++s)
        if (P.FussGebettet[s] == 1) gebettet = true;
    if (gebettet) BettungsHinweise();

    Lastfaelle();

    // Both tables need at least one anchor. AnkerLaengen 0 prints only the vertical table and 1
    // only the slip-plane table; any other value prints both.
    if (P.AnzAnkerGesamt >= 1 && P.AnkerLaengen != 1) AnkerVertikal();
    if (P.AnkerLaengen != 0 && P.AnzAnkerGesamt >= 1) TiefeGleitfuge();
    return urteil;
}

} // namespace zorma
