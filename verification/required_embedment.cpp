#include "verification/required_embedment.h"

#include <cmath>
#include <optional>
#include <string>

#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "statics/state.h"
#include "verification/embedment.h"
#include "verification/equilibrium.h"
#include "verification/section_tools.h"
#include "verification/state.h"

namespace zormd {

void MindestRammtiefenzuschlag(zormc::Wandloesung& w) {
    if (P.TeilsicherheitenAn == 0) return;
    N.MinDt = N.EinbindeTiefe * 0.1f * w.EinspErg / 100.0f;
    if (w.DeltaT < N.MinDt) w.DeltaT = N.MinDt;
}

namespace {

using zorma::AufZentimeter;

// Summe H1 of a soldier pile wall at its total embedment t + dt, the line that shows it (">= 0": the
// horizontal equilibrium holds there; within the sum's tolerance with the band) and, when it is below that
// or cannot be formed, the finding.
void SummeHGesamtZeile(const Wandwerte& w, const std::optional<float>& h, zor::Befunde* befunde) {
    const float gesamt = N.EinbindeTiefe + w.DeltaT;
    const std::string name = Teilsicherheiten() ? "Summe H1(d)" : "Summe H1";
    const std::string bei = " bei Gesamt-Einbindetiefe ";
    if (!h) {
        ZeileDrucken(Einzug(), name, bei, zorma::ZahlText(gesamt, 5, 2), " m nicht bestimmbar.");
        Befund(befunde, "horizontales Gleichgewicht", name + bei + "nicht bestimmbar");
        return;
    }
    zorma::Nachweiszahl z = SummeHPruefen(*h);
    z.groesse = name;
    const std::string summe = zorma::ZahlText(z.gedruckt, 8, 2);
    if (z.durchBand) {
        // The band beneath the figure, so that the line keeps within 80 columns.
        ZeileDrucken(Einzug(), name, bei, zorma::ZahlText(gesamt, 5, 2), " m =", summe);
        ZeileDrucken(zorma::Spalte(52), z.Bandtext());
    } else {
        ZeileDrucken(Einzug(), name, bei, zorma::ZahlText(gesamt, 5, 2), " m =", summe, " ", z.Zeichen(),
                     " 0");
        if (!z.erfuellt) ZeileDrucken(zorma::Spalte(52), z.Bandtext()); // the band it failed
    }
    if (!z.erfuellt)
        Befund(befunde, "horizontales Gleichgewicht", z.Befund(bei + zorma::HinweisZahl(gesamt, 2) + " m"));
}

} // namespace

bool ErforderlicheEinbindungDrucken(const Wandwerte& w, zor::Befunde* befunde) {
    // What the section tells the user to build is never short of what the foot search and the extra
    // embedment need: each length up to its printed centimetre.
    const float t = AufZentimeter(N.EinbindeTiefe);
    const float dt = w.DeltaT != 0.0f ? AufZentimeter(w.DeltaT) : 0.0f;
    const float dtH = N.DtHGesucht && N.DtHBestimmbar ? N.DtH : 0.0f;
    ZeileDrucken("         *** ERFORDERLICHE EINBINDETIEFE:");
    ZeileDrucken("             ----------------------------");
    Drucken(Einzug(), "Rechn. Einbindetiefe  t =  ");
    ZahlDrucken(t, 5, 2);
    // The foot solved lies less than a centimetre above: where its own figure reads less, the line says so.
    if (zorma::Aufgerundet(N.EinbindeTiefe))
        ZeileDrucken(" m  ab Aushubsohle (aufgerundet)");
    else
        ZeileDrucken(" m  ab Aushubsohle ");

    const auto wandlaenge = [&] {
        Drucken(Einzug(), "Gesamte Wandlänge       =  ");
        ZahlDrucken(t + dt + P.zAush, 5, 2);
        ZeileDrucken(" m");
    };
    if (w.DeltaT != 0.0f) {
        // (the figures of dt and min dt end with their unit in column 47)
        Drucken(Einzug(), "Rammtiefenzuschlag   dt = ");
        ZahlDrucken(dt, 6, 2);
        Drucken(" m  ");
        if (dtH == w.DeltaT) {
            ZeileDrucken("wegen Summe H = 0 erford.");
            AufgerundetDarunter(w.DeltaT, 47);
        } else {
            ZeileDrucken("für Kraft C erforderlich");
            AufgerundetDarunter(w.DeltaT, 47);
            if (P.Wandart == 1) {
                ZeileDrucken(Einzug(), "  (bei Trägerbohlw.  dt =   0.20 *  t; Weißenbach Baugruben T. 3)");
                if (P.AnzBoesch > 0)
                    ZeileDrucken(Einzug(), "  (Dieser Nachweis geht von horizontalem Gelände erdseitig aus)");
            } else {
                if (P.TeilsicherheitenAn == 0) {
                    Drucken(Einzug(), "  (Sicherheitsbeiwert   =   ");
                    ZahlDrucken(P.Etap, 4, 2);
                    ZeileDrucken("    in dt enthalten ab 23.9.01)");
                }
                if (P.AnzBoesch > 0)
                    ZeileDrucken(Einzug(), "  (Erdseitige Böschungen, auch negative, wurden berücksichtigt)");
                if (P.TeilsicherheitenAn == 1) {
                    Drucken(Einzug(), "                (min dt = ");
                    ZahlDrucken(AufZentimeter(N.MinDt), 6, 2);
                    ZeileDrucken(" m  =0.1*t*Einspanngrad ab 20.2.2008)");
                    // (the minimum that is dt said so above)
                    if (N.MinDt != w.DeltaT) AufgerundetDarunter(N.MinDt, 47);
                }
            }
        }
        Drucken(Einzug(), "Gesamte Einbindetiefe   =  ");
        ZahlDrucken(t + dt, 5, 2);
        ZeileDrucken(" m  ab Aushubsohle");
        wandlaenge();
    } else if (N.SummeH1 < 0.0f && P.Wandfuss == 2) {
        ZeileDrucken("         *** Summe H >= 0 ist nicht erfüllt. Größere Fußtiefe wählen");
        ZeileDrucken(Einzug(), "oder Fußtiefe suchen lassen.");
    } else if (static_cast<float>(St.ZRuhedruckFuss - 0.01f) >= w.zFuss) {
        ZeileDrucken(Einzug(), "*** Wandfuß liegt höher als Belastungs-Nullpunkt ( unzulässig ).");
        ZeileDrucken(Einzug(), "    Berechnung unbrauchbar.");
        ZeileDrucken(Einzug(), "    Einbindetiefe suchen lassen: Fußtiefe NICHT vorgeben.");
        return true;
    } else {
        wandlaenge();
        Leerzeilen();
        if (St.GebetteteKragwand != 0) {
            ZeileDrucken(Einzug(), "26.4.2009: Gebettete Kragwand: Die wirksame Einbindetiefe früherer");
            ZeileDrucken(Einzug(), "Programm-Versionen (zur Begrenzung der Duchbiegung) ist entfallen.");
            ZeileDrucken(Einzug(), "Durch Ansatz des Drehpunktes ergab sich eine größere Einbindetiefe.");
            ZeileDrucken(Einzug(), "Wenn jetzt die rechnerische Durchbiegung begrenzt werden soll, muß ");
            ZeileDrucken(Einzug(), "eine größere als die min. erforderliche Wandlänge vorgegeben werden.");
        }
    }

    // An extra embedment that could not be determined carries none of these notes (dtH is 0 then; its "***"
    // line and its finding stand in section 6). Where the notes say that the extra embedment closes the sum,
    // the sum at the total embedment shows it; so does the corrected embedment that a soldier pile wall
    // falling short as a closed wall announced in its safety block.
    const bool dtHOffen = N.DtHGesucht && !N.DtHBestimmbar;
    if (N.SummeH1 < -1.0f && P.Wandart == 1 && dtH > 0.0f) {
        Leerzeilen();
        const std::optional<float> h = SummeHGesamt(w);
        if (h && SummeHPruefen(*h).erfuellt) {
            ZeileDrucken("        ---> Summe H >= 0 war nicht eingehalten. Durch den oben angegebenen");
            ZeileDrucken("             Rammtiefenzuschlag ist das horizontale Gleichgewicht erfüllt.");
        } else {
            ZeileDrucken("        ---> Summe H >= 0 war nicht eingehalten. Auch mit dem oben angegebenen");
            ZeileDrucken("             Rammtiefenzuschlag ist das horizontale Gleichgewicht nicht erfüllt.");
        }
        SummeHGesamtZeile(w, h, befunde);
        if (P.ZWasserLuft != P.ZWasserErd) {
            ZeileDrucken("             22.4.2009: Wasserdruck beim Rammtiefenzuschlag berücksichtigt,");
            ZeileDrucken("                        obwohl dieser bei einer TBW nicht auftreten kann.");
        }
        Leerzeilen();
    } else if (GeschlosseneWandUnterschritten() && !dtHOffen) {
        Leerzeilen();
        const std::optional<float> h = SummeHGesamt(w);
        if (h && SummeHPruefen(*h).erfuellt)
            ZeileDrucken("        ---> Korrigierte Einbindetiefe der geschlossenen Wand (s.o.):");
        else
            ZeileDrucken("        ---> Korrigierte Einbindetiefe der geschlossenen Wand nicht erfüllt:");
        SummeHGesamtZeile(w, h, befunde);
        Leerzeilen();
    }

    if (St.BettungStufe != 1 && P.Wandfuss != 3 && P.Wandfuss != 4 &&
        !(w.EinspErg == 0.0f && P.Wandfuss == 1)) {
        if (w.EinspErg != 0.0f && w.EinspDrucken) {
            Drucken(Einzug(), "Einspanngrad            = ");
            ZahlDrucken(w.EinspErg, 6, 2);
            ZeileDrucken(" %");
            if (w.EinspErg != 100.0f && std::fabs(static_cast<float>(w.DeltaT - dtH)) > 0.01f &&
                P.Wandart == 1)
                ZeileDrucken(Einzug(), "(wurde bei der Ermittlung von dt berücksichtigt)");
            Leerzeilen();
        }
        if (w.EinspErg == 100.0f) {
            ZeileDrucken(Einzug(), "Die Einbindetiefe wurde auf 100 % Einspannung reduziert.");
            Leerzeilen();
        }
    }
    Leerzeilen(2);
    return false;
}

} // namespace zormd
