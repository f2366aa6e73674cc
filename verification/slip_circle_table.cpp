/*
 * Builds and prints the slip-circle (Geländebruch) table of the report. GleitkreisErgebnisse lays
 * the circle results onto one slot per load case, in the order they come. GleitkreisUrteil turns
 * each eta and status into either a kind of break-off or a checked figure.
 * GleitkreisTabelleDrucken prints the head for global or partial safety, then one row or notice
 * per load case with its findings, and, unless the last load case broke off, the anchor forces
 * that were taken into account. GleitkreisTabelle runs both steps on the circles.
 */
#include "verification/slip_circle_table.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "earthpressure/check_figure.h"
#include "earthpressure/floor_slope.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "verification/state.h"

namespace zormd {

namespace {

using zorm1::P;
using zorma::HinweisDrucken;

// The load case's number as Print writes an integer (sign blank, digits, one blank).
std::string LfText(int16_t i) {
    // The text of vb::PrintItem, so the number reads as Print would write it.
    return std::string(vb::PrintItem(i).text());
}

std::string Rechts(const std::string& s, std::size_t breite) {
    // Pads on the left to the width but never cuts: "12.5" at width 6 gives "  12.5", and a longer
    // text is returned whole.
    return s.size() < breite ? std::string(breite - s.size(), ' ') + s : s;
}

} // namespace

Gleitkreisergebnisse GleitkreisErgebnisse(const std::vector<Zormg::Kreisergebnis>& kreise) {
    Gleitkreisergebnisse g;
    // A negative AnzLF gives an empty table.
    g.resize(static_cast<std::size_t>(P.AnzLF > 0 ? P.AnzLF : 0));
    std::size_t k = 0;
    for (auto& e : g) {
        // Circles beyond AnzLF are ignored, and slots beyond the last circle are not assigned.
        if (k >= kreise.size()) break;
        const Zormg::Kreisergebnis& r = kreise[k++];
        // Slots are matched by position, not by r.Lastfall, and each assigned slot has vorhanden
        // set to true.
        e = {true, r.Lastfall, r.Aushub, r.xM, r.zM, r.R, r.eta, r.Abbruch, r.TiefeMittelpunkte};
        // P.TiefeMittelpunkte ends up holding the value of the last slot that was filled.
        P.TiefeMittelpunkte = e.tief;
    }
    return g;
}

float GleitkreisErfSicherheit(int16_t erddruckart, float ruheProz) {
    return zorma::GelaendeErfSicherheit(erddruckart, ruheProz);
}

Gleitkreisurteil GleitkreisUrteil(float eta, int16_t status, bool teil, float erf) {
    using zorma::Forderung;
    Gleitkreisurteil u;
    // An eta of 888 or 999 counts as no valid result, just like a zero or negative eta.
    const bool gueltig = eta != 888.0f && eta != 999.0f && eta > 0.0f;
    // Status is tested before eta: status 1 and status 3 decide the verdict whatever eta is.
    // Status 2 with an invalid eta is Aufgegeben, and status 2 with a valid eta falls through to
    // the check.
    if (status == 1) {
        u.art = Gleitkreisurteil::Art::Abbruch;
    } else if (status == 3) {
        u.art = Gleitkreisurteil::Art::Abgebrochen;
    } else if (!gueltig) {
        u.art = status == 2 ? Gleitkreisurteil::Art::Aufgegeben : Gleitkreisurteil::Art::Ungueltig;
    } else {
        // Partial factors check the utilisation 1/eta against at most 1.0 (eta 1.25 gives 0.80,
        // met). Global safety checks eta against at least erf (eta 1.25 against 1.3 is not met).
        u.zahl = teil ? zorma::Pruefen("Ausn.", 1.0f / eta, Forderung::Hoechstens, 1.0f, 2, 2)
                      : zorma::Pruefen("eta", eta, Forderung::Mindestens, erf, 2, 2);
    }
    // zahl stays empty for every kind other than a checked figure.
    return u;
}

namespace {

// 1,0 with the report's decimal separator, the figure a broken-off iteration lies far beyond.
std::string Eins() {
    return zorma::HinweisZahl(1.0f, 1);
}

} // namespace

// Gives the wording for a verdict without a figure; a verdict with a figure falls to the default
// and gets an empty text.
std::string Gleitkreisurteil::Ersatztext(bool teil) const {
    switch (art) {
    case Art::Abbruch:
        return teil ? "Abbruch der Iteration; die Ausnutzung liegt deutlich über " + Eins()
                    : "Abbruch der Iteration; die Sicherheit liegt deutlich unter " + Eins();
    case Art::Abgebrochen:
        return "Berechnung abgebrochen; kein Ergebnis";
    case Art::Aufgegeben:
        return "Suche ohne Ergebnis aufgegeben; Nachweis nicht erbracht";
    case Art::Ungueltig:
        return "kein gültiger Gleitkreis gefunden; Nachweis nicht erbracht";
    default:
        return "";
    }
}

void GleitkreisTabelleDrucken(const Gleitkreisergebnisse& g, zor::Befunde* befunde) {
    using namespace zorma;
    const std::string& E = Bericht.Einrueckung;
    const bool teil = P.TeilsicherheitenAn != 0;
    // Findings carry stage 0 because the table has one row per load case; with no befunde nothing
    // is collected.
    const auto befund = [befunde](int16_t lf, std::string wert) {
        if (befunde) befunde->push_back({lf, 0, "Geländebruch", std::move(wert), false});
    };
    ZeileDrucken(E, "GELÄNDEBRUCH - NACHWEIS  nach DIN 4084 (1981) -----> Gleitkreis");
    ZeileDrucken(E, std::string(63, '-'));
    // Global safety states the required safeties in the head, and partial factors state the
    // factors of GZ GEO-3 instead.
    if (!teil) {
        ZeileDrucken(E, "Erf. Sicherheit: bei aktivem Erddruck 1.3, bei Ruhedruck 1.4");
        ZeileDrucken(E, "Lastfall  Aushub     M ( x , z )     Radius     vorh. Sicherheit");
        ZeileDrucken(E, std::string(64, '-'));
    } else {
        ZeileDrucken(E, "Nachweis nach EAB 2006, EB 45. Bei erhöht aktivem Erddruck mit");
        ZeileDrucken(E, "größeren Teilsicherheiten gamPhi u. gamC; 23.9.2006");
        Leerzeilen();
        ZeileDrucken(E, "Nach Grenzzustand GZ GEO-3 mit :  gamG   = ", vb::Format(P.gamG1C, "##0.00"),
                     "  gamQ = ", vb::Format(P.gamQ1C, "##0.00"), " (ung.)");
        ZeileDrucken(Spalte(48), "gamPhi = ", vb::Format(zormcom::Vorgaben.gamPhiWirk, "##0.00"),
                     "  gamC = ", vb::Format(zormcom::Vorgaben.gamCWirk, "##0.00"));
        // the limit with the report's separator, as every verdict's
        ZeileDrucken(
            E, "Lastfall   Aushub    M ( x , z )      Radius     Ed/Rd <!= ", zorma::HinweisZahl(1.0f, 2));
        ZeileDrucken(E, std::string(63, '-'));
    }
    // Reset for each load case, so after the loop it tells only whether the last load case broke
    // off.
    bool letzterAbbruch = false;
    for (std::size_t k = 0; k < g.size(); ++k) {
        const auto i = static_cast<int16_t>(k + 1);
        const Gleitkreisergebnis& e = g[k];
        letzterAbbruch = false;
        if (!e.vorhanden) {
            HinweisDrucken(E, "*** LF " + LfText(i) + ": kein Ergebnis des Geländebruchs vorhanden.");
            // A missing result is both noted in the table and recorded as a finding.
            befund(i, "kein Ergebnis");
            continue;
        }
        // The circle of a stage without a valid result stands on its undetermined wall: no result either (the
        // stage's finding says why the load case is not verified).
        if (befunde && zor::OhneErgebnis(*befunde, e.lf, e.aushub)) {
            HinweisDrucken(E, "*** LF " + LfText(i) +
                                  ": kein Ergebnis des Geländebruchs; sein maßgebender Aushub " +
                                  std::to_string(e.aushub) + " hat kein gültiges Ergebnis.");
            continue;
        }
        const Gleitkreisurteil u =
            GleitkreisUrteil(e.eta, e.status, teil, GleitkreisErfSicherheit(P.Erddruckart, P.RuheProz));
        // A broken-off iteration prints four lines of advice, adds its finding and skips the row
        // with the figure.
        if (u.art == Gleitkreisurteil::Art::Abbruch) {
            letzterAbbruch = true;
            ZeileDrucken(E, "LF", i,
                         teil ? ": Abbruch der Iteration; die Ausnutzung liegt deutlich"
                              : ": Abbruch der Iteration; die Sicherheit liegt deutlich");
            ZeileDrucken(E, teil ? "  über 1.0. Abhilfe: größere Einbindetiefe, längere Anker."
                                 : "  unter 1.0. Abhilfe: größere Einbindetiefe, längere Anker.");
            ZeileDrucken(E, "  Ein schmaler Bruchkörper ist ein Hinweis auf Grundbruchgefahr.");
            ZeileDrucken(E, "  Gesonderter Nachweis erforderlich.           ----------------");
            befund(i, teil ? "Ausnutzung deutlich über " + Eins() : "Sicherheit deutlich unter " + Eins());
            continue;
        }
        // Reached only for Abgebrochen, Aufgegeben and Ungueltig, and the finding's text singles
        // out only Abgebrochen.
        if (!u.zahl) {
            HinweisDrucken(E, "*** LF " + LfText(i) + ": " + u.Ersatztext(teil) + ".");
            befund(i, u.art == Gleitkreisurteil::Art::Abgebrochen ? "abgebrochen, kein Ergebnis"
                                                                  : "kein gültiger Gleitkreis");
        } else {
            // The widths of the fields line up the row under the columns of the head.
            Drucken("        --->     ");
            ZahlDrucken(e.lf, 2, 0);
            ZahlDrucken(e.aushub, 8, 0);
            ZahlDrucken(e.xM, 11, 2);
            ZahlDrucken(e.zM, 7, 2);
            ZahlDrucken(e.R, 11, 2);
            Drucken(" m");
            // The safety against the required one (global), the utilisation against 1.00 (partial factors):
            // the row prints the figure the line beneath and the finding quote.
            const zorma::Nachweiszahl& z = *u.zahl;
            if (!teil) {
                ZahlDrucken(z.gedruckt, 10, 2);
            } else {
                Drucken("    Ausnutz.=");
                ZahlDrucken(z.gedruckt, 5, 2);
            }
            ZeileBeenden();
            // The row shows the figure alone, and the head gives 1.3 and 1.4 (or 1.00): the line beneath says
            // what is required and that it is not met (with a share at rest the requirement lies between
            // them).
            if (!z.erfuellt) {
                HinweisDrucken(E, "*** LF " + LfText(i) + ": " + z.Befund() +
                                      (teil ? " zulässig" : " erforderlich") + "; nicht ausreichend.");
                befund(i, z.Befund());
            }
            // A search given up with its best circle still on the edge of the field: the best circle
            // found, but a smaller safety may lie beyond.
            if (e.status == 2) {
                HinweisDrucken(E, "*** LF " + LfText(i) + ": Suche abgebrochen, Minimum nicht eingegrenzt.");
                befund(i, "Suche abgebrochen, Minimum nicht eingegrenzt");
            }
        }
    }
    // The anchor block needs anchors and load cases, and it is left out when the last load case
    // broke off.
    if (P.AnzAnkerGesamt > 0 && P.AnzLF > 0 && !letzterAbbruch) {
        Leerzeilen();
        ZeileDrucken(E, teil ? "  Berücksichtigt wurden die max. charakteristischen Ankerkräfte:"
                             : "  Berücksichtigt wurden die maximalen Ankerkräfte:");
        ZeileDrucken(E, "  Kote   Anker-  (kN/m in Anker-Richtung)");
        ZeileDrucken(E, "   (m)   -Kraft ");
        ZeileDrucken(E, "  -------------");
        const std::vector<float> koten = zorma::ProjektKoten(); // to the millimetre where it reads as another
        // Anchor slots are 1-based and capped at kMaxAnkerSlots, whatever AnzAnkerGesamt says.
        for (int j = 1; j <= P.AnzAnkerGesamt && j <= kMaxAnkerSlots; ++j)
            ZeileDrucken(E, zorma::KotenText(P.ZAuflager[j], 6, koten), "   ",
                         Rechts(vb::Format(N.AnkerKraft[j], "###0.0"), 6), "   ");
    }
    Leerzeilen(2);
}

void GleitkreisTabelle(const std::vector<Zormg::Kreisergebnis>& kreise, zor::Befunde* befunde) {
    // Each circle passes through GleitkreisErgebnisse first, so it is placed into its load-case
    // slot before the table is printed.
    GleitkreisTabelleDrucken(GleitkreisErgebnisse(kreise), befunde);
}

} // namespace zormd
