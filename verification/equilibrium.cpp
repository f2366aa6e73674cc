#include "verification/equilibrium.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "earthpressure/check_figure.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "statics/state.h"
#include "verification/embedment.h"
#include "verification/section_tools.h"
#include "verification/state.h"
#include "verification/vertical_equilibrium.h"
#include "verification/wall_values.h"
#include "verification/weissenbach.h"

using zormcom::Lauf;

namespace zormd {

namespace {

// One diagram file: count and the missing force (Summe H1), then the points.
void DiagrammDatei(const std::string& name, const zor::Ordinatenliste& L, float fehlkraft) {
    vb::FileGuard d(name, vb::OpenMode::Output);
    vb::Write(d.nr(), L.n, fehlkraft);
    for (int i = 1; i <= L.n; ++i)
        vb::Write(d.nr(), L.z[static_cast<std::size_t>(i)], L.e[static_cast<std::size_t>(i)]);
    d.Close();
}

// A list of the remaining resistance over the depths from `oben` to `unten`: a list that begins below `oben`
// is 0 above its first point, one that ends above `unten` keeps its last ordinate below its last point (the
// passive list of given points, the water pressure and the additional stresses the statics cut at the wall
// foot continue below it, where the extra embedment is searched).
zor::Ordinatenliste Strecken(const zor::Ordinatenliste& liste, float oben, float unten) {
    zor::Ordinatenliste l;
    const auto anhaengen = [&l](float z, float e) {
        if (l.n >= zor::kMaxOrdinaten) return;
        ++l.n;
        l.z[static_cast<std::size_t>(l.n)] = z;
        l.e[static_cast<std::size_t>(l.n)] = e;
    };
    if (liste.n <= 0) return liste;
    if (liste.z[1] > oben + 0.001f) {
        anhaengen(oben, 0.0f);
        anhaengen(liste.z[1], 0.0f);
    }
    for (int i = 1; i <= liste.n; ++i)
        anhaengen(liste.z[static_cast<std::size_t>(i)], liste.e[static_cast<std::size_t>(i)]);
    if (liste.z[static_cast<std::size_t>(liste.n)] < unten - 0.001f)
        anhaengen(unten, liste.e[static_cast<std::size_t>(liste.n)]);
    return l;
}

// R := list + R on the union of their depths, each continued over the depths of the other (Strecken); an
// empty list leaves R as it is. False when the two lists cannot be added (the sum outgrows 250 points): the
// remaining resistance is then unknown, which the search reports instead of abandoning the run.
bool Ueberlagern(int16_t kennung, const zor::Ordinatenliste& eingabe, zor::Ordinatenliste& R) {
    if (eingabe.n <= 0 || R.n <= 0) return true;
    const float oben = std::min(eingabe.z[1], R.z[1]);
    const float unten = std::max(eingabe.z[static_cast<std::size_t>(eingabe.n)], R.z[static_cast<std::size_t>(R.n)]);
    const zor::Ordinatenliste liste = Strecken(eingabe, oben, unten);
    R = Strecken(R, oben, unten);
    zor::Ordinatenliste summe;
    try {
        zormcom::DiagrammAddieren(kennung, liste, R, summe, 1);
    } catch (const zor::CalcAbort&) {
        return false;
    }
    R = summe;
    return true;
}

// The remaining earth resistance of a soldier pile wall's stage (R): the passive list in design (global:
// allowable) values with the earth pressure, the earth-side water pressure and the additional stresses added
// on the union of their depths; with `dateien` the diagram files of the stage as well, whose head carries the
// missing force `fehlkraft`. False when the lists cannot be added (the resistance is then unknown); an empty
// passive list leaves no resistance to form.
bool RestWiderstand(const Wandwerte& w, zor::Ordinatenliste& R, bool dateien, float fehlkraft = 0.0f) {
    const auto& eph = w.Eph;
    const float teiler = Lauf.AnzEphGegeben == 0 && P.Etap != 0.0f ? P.Etap : 1.0f;
    R = zor::Ordinatenliste{};
    R.n = eph.n;
    for (int i = 1; i <= eph.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        R.z[k] = eph.z[k];
        R.e[k] = eph.e[k] / teiler;
    }
    const std::string& x = zormcom::Lauf.DateiEndung;
    if (dateien) {
        DiagrammDatei("ZOREwidvW." + x, R, fehlkraft);
        DiagrammDatei("ZOReP0." + x, St.ESumme, fehlkraft);
    }
    bool ok = Ueberlagern(12346, St.ESumme, R);
    if (P.ZWasserLuft != P.ZWasserErd) {
        if (dateien) DiagrammDatei("ZOReWas." + x, St.WasserErd, fehlkraft);
        ok = ok && Ueberlagern(22346, St.WasserErd, R);
    }
    const int nz = P.AnzZusatzSpannung;
    if (nz > 0) {
        zor::Ordinatenliste zsp;
        zsp.n = static_cast<int16_t>(nz > 15 ? 15 : nz);
        for (int i = 1; i <= zsp.n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            zsp.z[k] = P.ZusZ[k];
            zsp.e[k] = P.ZusSpannung[k] * St.ZspSkala;
        }
        if (dateien) DiagrammDatei("ZOReZsp." + x, zsp, fehlkraft);
        ok = ok && Ueberlagern(32346, zsp, R);
    }
    return ok && eph.n > 0;
}

// Files of the stage and the search of the extra embedment for the missing force `fehlkraft` (< 0).
void ZusatzEinbindungSummeH(const Wandwerte& w, float fehlkraft) {
    zor::Ordinatenliste R;
    const bool ok = RestWiderstand(w, R, true, fehlkraft);
    N.DtHGesucht = true;
    N.DtH = 0.0f;
    N.DtHBestimmbar = ok && TiefeFuerKraft(R, w.zFuss, fehlkraft, N.DtH);
}

// The force the extra embedment of a soldier pile wall closes (< 0), 0 where none is needed: a negative
// Summe H1; where the closed wall's earth support falls short with a sum within its tolerance (or none
// missing), what is missing of either (the raw sum, the resistance short of the force in the earth).
float FehlkraftSummeH(const Wandwerte& w) {
    if (P.Wandart != 1 || P.Wandfuss == 3) return 0.0f;
    if (N.SummeH1 < 0.0f) return N.SummeH1;
    if (!GeschlosseneWandUnterschritten()) return 0.0f;
    const float f = std::min(w.SummeH1Roh, St.Eph - St.Bh);
    return f < 0.0f ? f : 0.0f;
}

// The stage's Summe H1 against 0 (Hinweis 3): the table prints it as every verdict on it quotes it.
zorma::Nachweiszahl SummeHZahl(const Wandwerte& w) {
    zorma::Nachweiszahl z = SummeHPruefen(SummeHWert(w));
    z.groesse = Teilsicherheiten() ? "Summe H1(d)" : "Summe H1";
    return z;
}

// What governs a negative sum (Summe H1 < 0), said below the table: the rock bearing (of any wall: a rock
// foot has no extra embedment), the extra embedment of a soldier pile wall, the safety of the earth support
// of a bedded foot or of a free earth support, the moments of a foot fixed in the soil (after Blum, or a
// given foot with its degree of fixity and the force C); only a given foot that stands free (no bedding, no
// fixity, no force C) has nothing but the sum, which is then not met.
void NegativeSumme(const Wandwerte& w, zor::Befunde* befunde) {
    const zorma::Nachweiszahl summe = SummeHZahl(w);
    if (summe.erfuellt) return;
    const bool eingespannt = P.Wandfuss == 4 || w.CKraft != 0.0f || w.EinspErg != 0.0f;
    const bool gebettet = St.BettungStufe == 1 || St.GebetteteKragwand != 0;
    if (P.Wandfuss == 3) {
        ZeileDrucken(Einzug(), "Summe H1 < 0: maßgebend ist das Felslager am Wandfuß.");
    } else if (P.Wandart == 1) {
        if (N.DtHGesucht && N.DtHBestimmbar) {
            ZeileDrucken(Einzug(), "Summe H1 < 0: das Gleichgewicht stellt der Rammtiefenzuschlag");
            ZeileDrucken(Einzug(), "wegen Summe H her (s. ERFORDERLICHE EINBINDETIEFE).");
        } else {
            ZeileDrucken(Einzug(), "Summe H1 < 0: nicht erfüllt; der Rammtiefenzuschlag wegen Summe H");
            ZeileDrucken(Einzug(), "ist nicht bestimmbar (s. oben).");
        }
    } else if (gebettet || (P.Wandfuss == 1 && !eingespannt)) {
        ZeileDrucken(Einzug(), "Summe H1 < 0: maßgebend ist die Sicherheit des Erdauflagers (oben).");
    } else if (eingespannt) {
        ZeileDrucken(Einzug(), "Summe H1 < 0: maßgebend ist die Einspannung nach Blum über die");
        ZeileDrucken(Einzug(), "Momente (Fußmoment = 0, Ersatzkraft C mit Rammtiefenzuschlag dt).");
    } else {
        ZeileDrucken(Einzug(), "Summe H1 < 0: das horizontale Gleichgewicht ist nicht erfüllt.");
        ZeileDrucken(Einzug(), summe.Befund()); // its figure with the band it failed
        Befund(befunde, "horizontales Gleichgewicht", summe.Befund());
    }
}

// The degree of mobilisation Ed / Rd: the earth support's check (its record `erdauflager`), so that it reads
// as the safety block's "Ed / Rd" above, its band and its verdict included: a figure met within the 2 % says
// so below it, one that fails reads rounded up with the verdict and the band it failed. A foot hinged in rock
// (`felsfuss`) has no such check: the share of the passive resistance its solution mobilises (`felsAnteil`,
// 0..1; negative where the statics does not know it, which prints no figure). No resistance: none. The
// factor line with `etaAnpass` where it is not 1.
void Mobilisierungsgrad(const std::optional<zorma::Nachweiszahl>& erdauflager, float rhd, bool felsfuss,
                        float felsAnteil, float etaAnpass) {
    const auto wert = [](float v) {
        Drucken(Einzug(), "Mobilisierungsgrad      =  ");
        ZahlDrucken(v, 8, 2);
        ZeileDrucken("  = passiv(2)/passiv(1) = Ed/Rd");
    };
    float gedruckt = 0.0f;
    if (const auto& z = erdauflager) {
        gedruckt = z->gedruckt;
        wert(gedruckt);
        if (!z->erfuellt) // the line is full: the verdict and the band beneath the figure
            ZeileDrucken(zorma::Spalte(40), z->Zeichen(), " ", zorma::Befundwert(z->anforderungGedruckt, 2),
                         " UNZULÄSSIG! ", z->Bandtext());
        else if (z->durchBand)
            ZeileDrucken(zorma::Spalte(52), z->Bandtext());
    } else if (felsfuss && rhd != 0.0f && felsAnteil >= 0.0f) {
        gedruckt = felsAnteil;
        wert(gedruckt);
    } else if (felsfuss && rhd != 0.0f) {
        ZeileDrucken(Einzug(), "Mobilisierungsgrad      =  nicht bestimmbar");
        return;
    } else {
        // No passive resistance down to the foot: the degree of mobilisation does not exist.
        ZeileDrucken(Einzug(), "Mobilisierungsgrad      =  nicht bestimmbar (kein Erdwiderstand)");
        return;
    }
    if (etaAnpass != 1.0f) {
        // The product of the figure as the line above prints it: a figure read rounded up stays so here.
        const std::string b = vb::Format(etaAnpass, "0.00");
        ZeileDrucken(Einzug(), "       ", vb::Format(gedruckt, "0.00"), " * ", b, "      =      ",
                     vb::Format(etaAnpass * gedruckt, "0.00"), "   wegen etaAnpassFaktor = ", b);
    }
}

void Tabelle(const Wandwerte& w, zor::Befunde* befunde) {
    const float ed = N.Ed00;
    Leerzeilen();
    ZeileDrucken(Einzug(), "Kontrolle des Gleichgewichts einer durchgehenden Wand (kN/m):");
    ZeileDrucken(Einzug(), "-------------------------------------------------------------");
    ZeileDrucken(Einzug(), "Gesamt-Gleichgewicht aus allen dem Programm bekannten Kräften.");
    ZeileDrucken(Einzug(), "Kräfte + in positiver Achsrichtung; nach rechts bzw. nach unten.");
    if (P.EntlastFaktor != 0.0f && P.UmFigur != 0) {
        Leerzeilen();
        ZeileDrucken(Einzug(), vb::StrPlain((1.0f - P.EntlastFaktor) * 100.0f),
                     "% Anteil des abgeschnittenen Drucks aus Erdgewicht + Auflasten;");
        ZeileDrucken(Einzug(), "der Rest wurde nach oben auf die Trägerbohlwand umgelagert.");
    }
    Leerzeilen();
    ZeileDrucken(Einzug(), Teilsicherheiten() ? "                     horizontal (d)"
                                              : "                         horizontal");
    const auto wert = [](const char* text, float v) {
        Drucken(Einzug(), text);
        ZahlDrucken(v, 8, 2);
    };
    wert("Erdseite  Eah bzw. E0   =  ", -St.EahErd);
    ZeileBeenden();
    if (St.EahZusatz != 0.0f) {
        wert("Zusatzspannungen   Eah  =  ", -St.EahZusatz);
        ZeileBeenden();
    }
    if (St.Wh != 0.0f) {
        wert("Wasserdruck        Wh   =  ", -St.Wh);
        ZeileBeenden();
    }
    if (St.AbgeschnDruck != 0.0f) {
        wert("abgeschnittener Druck   =  ", -St.AbgeschnDruck);
        if (P.ZWasserLuft != P.ZWasserErd) Drucken("   incl. Wasserdr.");
        if (P.AnzZusatzSpannung > 0) Drucken("   incl. Zusatzdr.");
        ZeileBeenden();
    }
    if (N.SummeNegKraefte != 0.0f) {
        wert("negative Federn    Fh   =  ", N.SummeNegKraefte);
        ZeileDrucken("   Druck erdseitig");
    }
    if (N.SummeAnkerAh != 0.0f) {
        wert("Anker u. Steifen   Ah   =  ", N.SummeAnkerAh);
        ZeileBeenden();
    }
    if (N.FelslagerKraft != 0.0f) {
        wert("Felslager          Ah   =  ", N.FelslagerKraft);
        ZeileBeenden();
    }
    if (w.FelsAbgeschnitten != 0.0f) {
        wert("abgeschn. Druck im Fels =  ", w.FelsAbgeschnitten);
        ZeileDrucken("   Rest über dem Erdwiderstand");
    }
    if (N.Hext != 0.0f) {
        wert("Äussere Horizontalkr.   =  ", N.Hext);
        ZeileBeenden();
    }
    if (w.CKraft != 0.0f) {
        wert("Kraft  C * 1.00    Ch   =  ", w.CKraft);
        ZeileDrucken("   vereinfachter Nachweis bei Cv");
    }
    wert("passiv (1)   mögl. Bh   =  ", N.Rhd);
    ZeileDrucken("   Erdwiderstand luftseitig");
    if (P.Wandfuss != 3) {
        Drucken(Einzug(), "passiv (2)   vorh. Bh   = (");
        ZahlDrucken(ed, 8, 2);
        ZeileDrucken(" ) nicht maßgeb: vorh. Einwirkung");
    }
    ZeileDrucken(Einzug(), "                   ----------------");
    const zorma::Nachweiszahl summe = SummeHZahl(w);
    wert(Teilsicherheiten() ? "Summe              H1(d)=  " : "Summe              H1   =  ", summe.gedruckt);
    ZeileBeenden();
    if (P.Wandfuss != 3) ZeileDrucken(Einzug(), "                   ================");
    if (Teilsicherheiten()) {
        Mobilisierungsgrad(w.Erdauflager, N.Rhd, P.Wandfuss == 3, w.ErdwiderstandAnteil, P.EtaAnpass);
        Leerzeilen();
    }
    if (zormcom::Lauf.kzUebAkt != 0)
        ZeileDrucken(Einzug(), "Hinweis 2: Eah, Eav, Eph, Epv vor der Überlagerung seit 26.2.2008");
    ZeileDrucken(Einzug(), "Hinweis 3: Bei Summe H1 >= 0 ist das horiz. Gleichgewicht erfüllt.");
    // A sum met only within its tolerance says so; where a soldier pile wall falls short as a closed wall all
    // the same, the extra embedment for Summe H closes that (the corrected embedment its safety block
    // announced).
    if (summe.durchBand) {
        ZeileDrucken(Einzug(), summe.groesse, " = ", summe.Zahl(), " ", summe.Bandtext());
        if (P.Wandart == 1 && N.DtHGesucht && N.DtHBestimmbar) {
            ZeileDrucken(Einzug(), "Den Fehlbetrag der geschlossenen Wand (s.o.) deckt der");
            ZeileDrucken(Einzug(), "Rammtiefenzuschlag wegen Summe H (s. ERFORDERLICHE EINBINDETIEFE).");
        }
    }
    NegativeSumme(w, befunde);
    Leerzeilen();
}

} // namespace

zorma::Nachweiszahl SummeHPruefen(float summe) {
    // The band is the sum's own zeroing: a magnitude below 0.5 kN/m counts as 0, -0.5 itself does not.
    return zorma::Pruefen("Summe H1", summe, zorma::Forderung::Mindestens, 0.0f, 2, 0,
                          zorma::Toleranzband{-0.5f, false, "Toleranz"});
}

float FelsAbgeschnDruck(const zormc::Wandloesung& w) {
    if (P.Wandart != 1 || P.Wandfuss != 3 || St.AbgeschnDruck <= 0.0f) return 0.0f;
    const float frei = std::max(N.Rhd - PfahlFussKraft(w), 0.0f);
    return std::max(St.AbgeschnDruck - frei, 0.0f);
}

float SummeHWert(const Wandwerte& w) {
    return N.SummeH1 == 0.0f && w.SummeH1Roh < 0.0f ? w.SummeH1Roh : N.SummeH1;
}

std::optional<float> SummeHGesamt(const Wandwerte& w) {
    if (w.DeltaT <= 0.0f) return SummeHWert(w);
    zor::Ordinatenliste R;
    if (!RestWiderstand(w, R, false)) return std::nullopt;
    // The resistance below the foot is negative: what it adds down to the lowered foot closes the sum.
    const float gewonnen = Flaeche(R, w.zFuss + w.DeltaT) - Flaeche(R, w.zFuss);
    return SummeHWert(w) - gewonnen;
}

bool TiefeFuerKraft(const zor::Ordinatenliste& R, float z0, float F, float& dz) {
    const float a0 = Flaeche(R, z0);
    float z = z0;
    float schritt = 1.0f;
    bool ueberschritten = false;
    for (;;) {
        ueberschritten = false;
        for (int k = 1; k <= 50; ++k) {
            z += schritt;
            const float d = Flaeche(R, z) - a0;
            if (static_cast<float>(F - d) > 0.0f) {
                z -= schritt;
                ueberschritten = true;
                break;
            }
        }
        if (schritt <= 0.02f) break;
        schritt *= 0.1f;
    }
    dz = ueberschritten ? z - z0 + schritt : 0.0f;
    return ueberschritten;
}

void FussPunktGleitfuge(const zormc::Wandloesung& w) {
    if (P.AnzAnker < 1 || N.zGLF != 0.0f) return;
    N.zGLF = w.zFuss;
    if (St.BettungStufe != 1) return;
    int j = 0;
    float vj = 0.0f;
    const int n = w.Letzte();
    for (int i = 1; i <= n; ++i) {
        if (w.Art(i) != zormc::kPunkt) continue;
        const float zi = w.Wert(i, zormc::kTiefe);
        if (zi < P.zAush) continue;
        const float q0 = w.Wert(i - 1, zormc::kQ), q1 = w.Wert(i, zormc::kQ);
        const float v = (q0 + q1) / 2.0f;
        if (v <= 0.0f) {
            j = i;
            vj = v;
        }
        if (q0 * q1 > 0.0f) continue;
        if (j > 0) {
            const float zj = w.Wert(j, zormc::kTiefe);
            N.zGLF = vj == v ? zi : zj + (zi - zj) * vj / (vj - v);
        }
        if (v * vj < 0.0f) break;
    }
}

float AeussereHorizontalkraft() {
    float h = 0.0f;
    for (int a = 1; a <= Lauf.AnzLastLuft && a <= 10; ++a) {
        int16_t wirkt = 0;
        zormcom::LastWirkt1(static_cast<int16_t>(a), wirkt);
        if (wirkt == 1) h += Lauf.LuftH[static_cast<std::size_t>(a)];
    }
    return Teilsicherheiten() && P.gamQ != 0.0f ? h * P.gamQ : h;
}

void GleichgewichtBerechnen(Wandwerte& w) {
    FussPunktGleitfuge(w);
    N.Hext = AeussereHorizontalkraft();
    VertikalWerteBilden(w);
    w.FelsAbgeschnitten = FelsAbgeschnDruck(w);
    float h = N.SummeNegKraefte - St.EahErd - St.AbgeschnDruck - St.EahZusatz - St.Wh + N.SummeAnkerAh +
              w.CKraft + N.Hext + N.FelslagerKraft + w.FelsAbgeschnitten + N.Rhd;
    w.SummeH1Roh = h;
    if (std::fabs(h) < 0.5f) h = 0.0f;
    N.SummeH1 = h;
    N.DtH = 0.0f;
    N.DtHGesucht = false;
    N.DtHBestimmbar = true;
    if (const float fehlkraft = FehlkraftSummeH(w); fehlkraft < 0.0f) ZusatzEinbindungSummeH(w, fehlkraft);
    // Merge into the extra embedment of the stage; an undeterminable search raises nothing.
    const float dtX = N.DtHGesucht && N.DtHBestimmbar && N.DtH > 0.0f ? N.DtH : 0.0f;
    if (dtX > w.DeltaT) w.DeltaT = dtX;
    if (w.DeltaT < 0.01f) w.DeltaT = 0.0f;
    if (P.Wandfuss == 3) w.DeltaT = 0.0f;
}

void GleichgewichtDrucken(const Wandwerte& w, zor::Befunde* befunde) {
    // Where the statics superposed the stage (a bedded cantilever too; not a bedded stage under a support or
    // on rock, whose springs are the soil in front).
    if (w.Ueberlagert && w.zFuss - 0.001f > St.ZRuhedruckFuss && P.Erddruckart == 1) {
        ZeileDrucken(Einzug(), "Beginn des verbleibenden Erdwiderstandes");
        Drucken(Einzug(), "nach der Überlagerung mit dem Erddruck:   z =  ");
        ZahlDrucken(St.ZRuhedruckFuss, 8, 2);
        ZeileDrucken(" m");
    }
    if (P.AnzAnker > 0) {
        Drucken(Einzug(), "Fußpunkt der tiefen Gleitfuge:            z =  ");
        ZahlDrucken(N.zGLF, 8, 2);
        ZeileDrucken(" m (Q = 0)");
    }
    if (N.DtHGesucht && !N.DtHBestimmbar)
        ZeileDrucken("         *** Der Rammtiefenzuschlag wegen Summe H ist nicht bestimmbar:");
    if (N.DtHGesucht && !N.DtHBestimmbar)
        ZeileDrucken("             der Erdwiderstand unter dem Wandfuß reicht nicht aus.");
    Tabelle(w, befunde);
}

} // namespace zormd
