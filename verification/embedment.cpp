/*
 * Computes and prints the wall-foot part of a stage's report. EinbindungBerechnen must run first.
 * It derives the foot forces into N, stores the earth-support check in w.Erdauflager and, for
 * soldier pile walls, prepares the pile values from N.EdFuss. EinbindungDrucken then prints from
 * those values alone: the iteration table of the foot mode (1 or 4), the safety block, the pile
 * check and the closing warnings. A foot search that did not converge, or an open force balance,
 * replaces any verdict that would read as met with "nicht nachgewiesen".
 */
#include "verification/embedment.h"

#include <cmath>
#include <optional>
#include <string>

#include "earthpressure/check_figure.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "statics/state.h"
#include "verification/section_tools.h"
#include "verification/state.h"
#include "verification/weissenbach.h"

using zorma::Spalte;

namespace zormd {

namespace {

// Steps the statics recorded (IterZaehler - 1, never beyond the record).
int Schritte() {
    // For example, IterZaehler 0 or 1 gives 0 rows and 5 gives 4; rows are read from index 1.
    const int n = St.IterZaehler - 1;
    return n < 0
               ? 0
               : (n > zormc::Statikzustand::kMaxIterProtokoll ? zormc::Statikzustand::kMaxIterProtokoll : n);
}

void TabelleFreiesAuflager(bool pfahl) {
    // Without a second iteration there is nothing to tabulate, so not even the blank line is
    // printed. TabelleBlum has no such guard and always prints its heading.
    if (St.IterZaehler <= 1) return;
    Leerzeilen();
    if (pfahl) {
        ZeileDrucken(Einzug(), "                        durchgehende  Wand        Trägerbohlwand");
        ZeileDrucken(Einzug(), "ITERATION  Einbindetiefe     Ed       Rd", "           Ed       Rd");
        ZeileDrucken(Einzug(), "------------------------------------------", "----------------------");
    } else {
        ZeileDrucken(Einzug(), "ITERATION  Einbindetiefe     Ed       Rd");
        ZeileDrucken(Einzug(), "------------------------------------------");
    }
    for (int i = 1; i <= Schritte(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        Drucken(Einzug());
        ZahlDrucken(St.IterT[k], 20, 2);
        ZahlDrucken(St.IterBh[k], 13, 2);
        ZahlDrucken(St.IterEph[k], 9, 2);
        if (pfahl) {
            ZahlDrucken(St.IterMFuss[k], 13, 2);
            ZahlDrucken(St.IterEphPfahl[k], 9, 2);
        }
        ZeileBeenden();
    }
    Leerzeilen();
}

void TabelleBlum() {
    Leerzeilen();
    ZeileDrucken(Einzug(), "ITERATION      Tiefe t   Fussmoment (M = 0: erf. Tiefe nach Blum)");
    ZeileDrucken(Einzug(), std::string(65, '-'));
    for (int i = 1; i <= Schritte(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        Drucken(Spalte(28));
        ZahlDrucken(St.IterT[k], 6, 2);
        ZahlDrucken(St.IterMFuss[k], 13, 2);
        ZeileBeenden();
    }
    Leerzeilen();
}

bool KeineKonvergenz(const zormc::Wandloesung& w) {
    return w.FussOhneKonvergenz;
}

// A verdict that must not read as met: the foot search did not converge, or the forces of the stage do not
// close.
bool NichtNachgewiesen(const zormc::Wandloesung& w, bool bilanzOffen) {
    return KeineKonvergenz(w) || bilanzOffen;
}

// In place of a verdict that would read as met when the foot search did not converge.
constexpr const char* kNichtNachgewiesen = "  *** nicht nachgewiesen";

void Abschluss(const zormc::Wandloesung& w, zor::Befunde* befunde) {
    Leerzeilen(3);
    // Non-convergence prints a warning. The hint to use elastic bedding appears only when the
    // stage has no bedding (BettungStufe 0).
    if (KeineKonvergenz(w)) {
        ZeileDrucken("         *** Keine Konvergenz für die Fusstiefe!");
        ZeileDrucken("                   Die Ergebnisse sind möglicherweise unbrauchbar.");
        if (St.BettungStufe == 0)
            ZeileDrucken("                   Rechnen Sie besser mit elastischer Bettung.");
        Leerzeilen(2);
    }
    // The support force in the earth must not be negative; a residue down to -0.1 kN/m counts as none.
    const auto kraft = zorma::Pruefen("Ed", St.Bh, zorma::Forderung::Mindestens, 0.0f, 2, 0,
                                      zorma::Toleranzband{-0.1f, true, "Toleranz"});
    // A foot hinged in rock (Wandfuss 3) skips this check. Otherwise a Bh of -0.05 passes within
    // the tolerance, while -0.2 prints the warning and adds a finding.
    if (P.Wandfuss != 3 && !kraft.erfuellt) {
        ZeileDrucken("         *** Negative Auflagerkraft nicht zulässig.");
        Leerzeilen();
        Befund(befunde, "Erdauflager", kraft.Befund(" kN/m"));
    }
    // The head row of the solved table (deflection in mm, either direction).
    if (std::fabs(w.Wert(1, zormc::kW)) > 300.0f) {
        ZeileDrucken("         *** Sehr große Verformung am Wandkopf.");
        Leerzeilen();
    }
}

} // namespace

void EntlastungProzent() {
    if (P.EntlastFaktor > 0.0f && P.UmFigur != 0) {
        // For example, EntlastFaktor 0.7 prints 30 as the percentage, from (1 - 0.7) x 100. A
        // factor of 0, or no redistribution, only ends the line.
        const float prozent = (1.0f - P.EntlastFaktor) * 100.0f;
        ZeileDrucken(" =", vb::Str(prozent), "%");
    } else {
        ZeileBeenden();
    }
}

void HinweisKorrigiert() {
    if (P.Wandart == 1) ZeileDrucken(Spalte(48), "Korrigierte Einbindetiefe s.u.");
}

namespace {

// Whether the safety block finds the earth support short (and a soldier pile wall announces its corrected
// embedment): its figure fails, or a force stands against no resistance.
bool ErdauflagerUnterschritten(const std::optional<zorma::Nachweiszahl>& z) {
    // A record decides by its own verdict. Without a record, only partial-factor mode can fall
    // short, namely when a positive force Bh meets no resistance Eph at all.
    if (z) return !z->erfuellt;
    return P.TeilsicherheitenAn != 0 && St.Eph == 0.0f && St.Bh > 0.0f;
}

} // namespace

std::optional<zorma::Nachweiszahl> ErdauflagerNachweis(bool teilsicherheiten, int16_t wandfuss, float bh,
                                                       float eph, float etap) {
    if (wandfuss == 3) return std::nullopt;
    if (!teilsicherheiten) {
        // Global concept example: an allowable Eph of 80 against Bh 100 with etap 1.5 gives eta' =
        // 80 / 100 x 1.5 = 1.2, which is below 1.5 and not met. A Bh of 0 gives etap itself, which
        // is met; a negative Bh gives a negative eta' and no record from -0.01 down.
        const float eta = bh != 0.0f ? eph / bh * etap : etap;
        if (eta <= -0.01f) return std::nullopt;
        return zorma::Pruefen("eta'", eta, zorma::Forderung::Mindestens, etap, 2, 2);
    }
    // With partial factors, Ed / Rd = Bh / Eph. For example, 101 / 100 = 1.01 is met through the 2
    // % band, while 103 / 100 fails. Without resistance there is no ratio and no record.
    if (eph == 0.0f) return std::nullopt;
    return zorma::Pruefen("Ed / Rd", bh / eph, zorma::Forderung::Hoechstens, 1.0f, 2, 2,
                          zorma::Toleranzband{1.02f, false, "2 % Toleranz"});
}

bool GeschlosseneWandUnterschritten() {
    return P.Wandart == 1 && P.Wandfuss != 3 &&
           ErdauflagerUnterschritten(
               ErdauflagerNachweis(P.TeilsicherheitenAn != 0, P.Wandfuss, St.Bh, St.Eph, P.Etap));
}

void ErdauflagerWerte(const zormc::Wandloesung& w) {
    // RdFuss scales the resistance by EpFaktor. Ed00 rescales the force to the full passive value
    // Rhd: Rhd 200, Bh 60 and Eph 120 give Ed00 = 100. An Eph of 0 leaves Ed00 at 0 and marks it
    // undeterminable.
    N.RdFuss = St.EpFaktor * St.Eph;
    N.EdFuss = P.Wandart == 1 ? PfahlFussKraft(w) : St.Bh;
    N.Ed00Bestimmbar = St.Eph != 0.0f;
    N.Ed00 = N.Ed00Bestimmbar ? N.Rhd * St.Bh / St.Eph : 0.0f;
}

void ErdauflagerSicherheit(const Wandwerte& w, bool bilanzOffen, zor::Befunde* befunde) {
    const bool teil = P.TeilsicherheitenAn != 0;
    const bool pfahl = P.Wandart == 1;
    const bool ruhe = P.Erddruckart == 2;
    if (P.Wandfuss == 3) return;
    // A soldier pile wall that fails as a closed wall is closed by the extra embedment for Summe H (the
    // corrected embedment below, whose search reports when it fails); its piles' own check follows.
    zor::Befunde* nicht = pfahl ? nullptr : befunde;

    Leerzeilen();
    ZeileDrucken(Einzug(), "SICHERHEIT DES ERDAUFLAGERS bei der ermittelten Tiefe:");
    ZeileDrucken(Einzug(), std::string(54, '-'));
    // Soldier pile walls first show the cut-off earth pressure, horizontal and then vertical, each
    // followed by its relief percentage. With at-rest pressure (Erddruckart 2) only the label is
    // printed.
    if (pfahl) {
        Drucken(Einzug(), "Als geschlossene Wand:");
        if (ruhe) {
            ZeileBeenden();
        } else {
            Drucken(" Erddr. Aushub bis Wandfuß  =");
            ZahlDrucken(St.AbgeschnDruck, 7, 2);
            Drucken(" kN/m");
            EntlastungProzent();
            Drucken(Einzug(), "                       Vertikal (seit 24.1.2009)  =");
            ZahlDrucken(St.AbgeschnDruckV, 7, 2);
            Drucken(" kN/m");
            EntlastungProzent();
        }
    }
    if (!teil) {
        Drucken(Spalte(14), "Fuß-Stützkraft            zul.A =");
    } else {
        ZeileDrucken(Spalte(43), "Rd nach EAB 2006, EB 15(1) mit dem ");
        ZeileDrucken(Spalte(43), "eingegebenen AnpassFaktor eta = ", vb::Format(P.EtaAnpass, "0.00"));
        Drucken(Spalte(14), "Fuß-Stützkraft (Bemessung)   Rd =");
    }
    ZahlDrucken(St.Eph, 7, 2);
    // After the resistance, the global concept quotes its factor etaA. Partial-factor mode shows
    // the full passive value Rd00 only for a closed wall with active pressure.
    if (!teil) {
        Drucken(" bei etaA =  ");
        ZahlDrucken(P.Etap, 5, 2);
    } else if (!pfahl && !ruhe) {
        Drucken("  Rd00 =");
        ZahlDrucken(N.Rhd, 8, 2);
    }
    ZeileBeenden();

    if (!teil)
        Drucken(Spalte(39), "vorh.A =");
    else if (pfahl || ruhe)
        Drucken(Spalte(43), "Ed =");
    else
        Drucken(Spalte(14), "00: ohne Überlagerung        Ed =");
    ZahlDrucken(St.Bh, 7, 2);
    // A pile wall's force is shown as the cut-off pressure plus St.MFuss. A closed wall with
    // active pressure in partial-factor mode shows Ed00 instead, or "nicht bestimmbar" when Eph
    // was 0.
    if (pfahl) {
        Drucken(" =");
        ZahlDrucken(St.AbgeschnDruck, 7, 2);
        Drucken(" +");
        ZahlDrucken(St.MFuss, 7, 2);
        Drucken(" (s.u.)");
    } else if (teil && !ruhe) {
        Drucken("  Ed00 =");
        if (N.Ed00Bestimmbar)
            ZahlDrucken(N.Ed00, 8, 2);
        else
            Drucken(" nicht bestimmbar");
    }
    ZeileBeenden();

    const std::optional<zorma::Nachweiszahl>& z = w.Erdauflager;
    if (!teil) {
        // In the global concept, a missing record here means eta' was -0.01 or less, so the
        // verdict is left to the Summe H check.
        if (!z) {
            ZeileDrucken("        ---> vorhandene Sicherheit: siehe bei Summe H.");
        } else {
            Drucken("        ---> vorhandene Sicherheit      eta' =");
            ZahlDrucken(z->gedruckt, 7, 2);
            // Order matters here. A failed figure prints its requirement and its finding; only a
            // met figure can be overridden by NichtNachgewiesen, so a failure is never masked.
            if (!z->erfuellt) {
                Drucken(" < ");
                ZahlDrucken(z->anforderungGedruckt, 5, 2);
                ZeileBeenden();
                HinweisKorrigiert();
                Befund(nicht, "Erdauflager", z->Befund());
            } else if (NichtNachgewiesen(w, bilanzOffen)) {
                ZeileDrucken(kNichtNachgewiesen);
            } else {
                Drucken(" >=");
                ZahlDrucken(P.Etap, 5, 2);
                ZeileBeenden();
            }
        }
    } else {
        Drucken("        ---> Ausnutzung ............ Ed / Rd = ");
        if (z) {
            ZahlDrucken(z->gedruckt, 6, 2);
            if (!z->erfuellt) {
                ZeileDrucken("  >  ", zorma::HinweisZahl(z->anforderungGedruckt, 2), " UNZULÄSSIG!");
                ZeileDrucken(Spalte(52), z->Bandtext()); // the band it failed, below: the line is full
                HinweisKorrigiert();
                Befund(nicht, "Erdauflager", z->Befund());
            } else if (NichtNachgewiesen(w, bilanzOffen)) {
                ZeileDrucken(kNichtNachgewiesen);
            } else if (z->durchBand) {
                ZeileDrucken(" ", z->Bandtext());
            } else {
                ZeileBeenden();
            }
        } else if (ErdauflagerUnterschritten(z)) {
            // No resistance at all against a force: the earth support fails.
            ZeileDrucken("nicht bestimmbar  UNZULÄSSIG!");
            HinweisKorrigiert();
            Befund(nicht, "Erdauflager", "Rd = 0 bei Ed = " + zorma::HinweisZahl(St.Bh, 2) + " kN/m");
        } else {
            ZeileDrucken("nicht bestimmbar");
        }
    }
    Leerzeilen();
}

void EinbindungBerechnen(Wandwerte& w) {
    // The foot-moment mode (Wandfuss 4) sets the fixity to 100 before anything else reads it.
    if (P.Wandfuss == 4) w.EinspErg = 100.0f;
    ErdauflagerWerte(w);
    w.Erdauflager = ErdauflagerNachweis(P.TeilsicherheitenAn != 0, P.Wandfuss, St.Bh, St.Eph, P.Etap);
    // WeissenbachWerte must follow ErdauflagerWerte, because ErdauflagerWerte sets the N.EdFuss it
    // receives.
    if (P.Wandart == 1) WeissenbachWerte(N.EdFuss);
}

void EinbindungDrucken(const Wandwerte& w, bool bilanzOffen, zor::Befunde* befunde) {
    const bool pfahl = P.Wandart == 1;
    // Only foot modes 1 and 4 have an iteration table; the others go straight to the safety block.
    switch (P.Wandfuss) {
    case 1:
        TabelleFreiesAuflager(pfahl);
        break;
    case 4:
        TabelleBlum();
        break;
    default: // 2 given, 3 hinged in rock: no table
        break;
    }
    ErdauflagerSicherheit(w, bilanzOffen, befunde);
    if (pfahl) Weissenbach(w.zFuss, N.EdFuss, befunde);
    Abschluss(w, befunde);
}

} // namespace zormd
