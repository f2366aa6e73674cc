#include "verification/verification_stage.h"
#include "verification/anchor_files.h"
#include "verification/deep_slip_section.h"
#include "verification/depth_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "earthpressure/diagrams.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "statics/state.h"
#include "verification/earth_resistance.h"
#include "verification/embedment.h"
#include "verification/equilibrium.h"
#include "verification/heave.h"
#include "verification/plot_records.h"
#include "verification/required_embedment.h"
#include "verification/state.h"
#include "verification/state_check.h"
#include "verification/state_table.h"
#include "verification/vertical_equilibrium.h"

using zorm1::P;
using zormc::St;
using zormcom::Lauf;

namespace zormd {

namespace {

Nachweisabschnitte Standard() {
    return Nachweisabschnitte{GlfrLesen,
                              ErdwiderstandAbschnitt,
                              EinbindungAbschnitt,
                              GleichgewichtAbschnitt,
                              VertikalGleichgewichtAbschnitt,
                              BemessungsschnitteAbschnitt,
                              MassgebendeSchnitteAbschnitt,
                              ErforderlicheEinbindungAbschnitt,
                              HydraulischerGrundbruchAbschnitt,
                              TiefeGleitfugeAbschnitt};
}

Nachweisabschnitte& Installiert() {
    static Nachweisabschnitte s = Standard();
    return s;
}

template <class F, class... A> void Aufrufen(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

void PlotSatz(const char* art, const Plotbloecke& bloecke, const Wandwerte& w) {
    PlotSatzAnhaengen(art, "zzzplot2", bloecke, w);
    PlotSatzAnhaengen(art, "wexasave.gl2", bloecke, w);
}

// Passive list of the stage: user-given points, or the list of the earth-pressure stage as the statics left it
// ("ZOREPP.").
zor::Ordinatenliste ErdwiderstandLaden(const zormb::Erdwiderstandsliste& epp) {
    if (Lauf.AnzEphGegeben > 0) {
        zormcom::ErdwiderstandVorgabe();
        N.EppArt = 0; // no trial-plane list belongs to this stage
        N.EphWinkel.fill(0.0f);
        N.EphGegAktE.fill(0.0f);
        return Lauf.Eph;
    }
    zor::Ordinatenliste eph;
    N.EppArt = epp.Art;
    // a flag alone: no list (earth-pressure stage only)
    const std::size_t n = epp.MitListe ? epp.Zeilen.size() : 0;
    if (n > static_cast<std::size_t>(zor::kMaxOrdinaten))
        throw zor::CalcAbort("Die Erdwiderstandsliste \"ZOREPP.\" hat " + std::to_string(n) +
                             " Punkte (höchstens 250); die Berechnung wird abgebrochen.");
    eph.n = static_cast<int16_t>(n);
    for (std::size_t k = 1; k <= n; ++k) {
        const auto& r = epp.Zeilen[k - 1];
        eph.z[k] = r[0];
        eph.e[k] = r[1];
        N.EphWinkel[k] = r[2];
        N.EphGegAktE[k] = r[3];
    }
    return eph;
}

} // namespace

Nachweisabschnitte& Abschnitte() {
    return Installiert();
}

void AbschnitteStandard() {
    Installiert() = Standard();
}

Wandwerte NachweiseVorbereiten(const zormcom::Eingabewerte& eingabe, const zormc::Statikergebnis& statik) {
    Wandwerte w(statik.Wand);
    // 1.-3.
    vb::CloseAll();
    N.AnkerAh.fill(0.0f);
    N.AnkerAv.fill(0.0f);
    N.MaxMoment = N.MinMoment = 0.0f;
    N.zEndeStatik = 0.0f;
    // The shear extremes belong to this stage alone (the summary scales them per stage).
    N.MaxQuerkraft = N.MinQuerkraft = 0.0f;
    N.QuerkraftReduziert = 0;
    N.NegAuflagerFlag = 0;
    N.AnzKoten = 0;
    if (P.Wandart != 1 && St.gamMittel != 0.0f) St.EpvWand /= St.gamMittel;
    // 4.-5.
    zorma::BerichtAnhaengen();
    N.zGLF = 0.0f;
    zormcom::LastfallLaden(eingabe.Lasten, P.LFNr);
    zormcom::AushubdateiLaden(eingabe.Aushub, P.AushNr);
    zormcom::AushubLaden(P.AushNr);
    // 6.-8.
    if (Lauf.IterZustand == 3) P.Wandfuss = 1;
    if (Abschnitte().GlfrLesen) Abschnitte().GlfrLesen(eingabe.Ankerlagen);
    N.MaxHDruck = 0.0f;
    St.BettungStufe =
        P.AushNr >= 0 && P.AushNr <= 20 ? P.FussGebettet[static_cast<std::size_t>(P.AushNr)] : 0;
    // 9. C force.
    if (std::fabs(w.CKraft) < 0.5f) {
        w.CKraft = 0.0f;
        w.EinspErg = 0.0f;
    }
    if ((St.BettungStufe == 1 && P.Wandfuss == 1) || P.Wandfuss == 3 || St.GebetteteKragwand != 0) {
        w.CKraft = 0.0f;
        w.CKraftV = 0.0f;
    }
    if (std::fabs(w.EinspErg) < 0.1f) w.EinspErg = 0.0f;
    if (P.Einsp != 0.0f) w.EinspErg = P.Einsp;
    // 10. Extra embedment.
    float a = 0.0f;
    if (P.Wandart == 1) {
        w.DeltaT = 0.0f;
        a = 0.2f * (w.zFuss - P.zAush);
        if (w.EinspErg != 0.0f) a = w.EinspErg * a / 100.0f;
    }
    if (w.CKraft == 0.0f) a = 0.0f;
    if (w.DeltaT < 0.04f) w.DeltaT = 0.0f;
    if (w.DeltaT < a) w.DeltaT = a;
    // 11.-13.
    N.EinbindeTiefe = w.zFuss - P.zAush;
    N.GrundbruchPlot = {}; // the heave check's section sets it where it checks the wall foot
    zorma::Bericht.Einrueckung = zorma::kBerichtEinzug;
    w.Eph = ErdwiderstandLaden(statik.Epp);
    float flaeche = 0.0f, eEnde = 0.0f;
    zormc::Integrieren(w.Eph, w.zFuss, flaeche, eEnde);
    const float teiler = Lauf.AnzEphGegeben > 0 || P.Etap == 0.0f ? 1.0f : P.Etap;
    N.Rhd = -flaeche / teiler;
    return w;
}

Nachweisausgang Nachweise(const zormcom::Eingabewerte& eingabe, const zormb::Erddruckergebnis& erddruck,
                          const zormc::Statikergebnis& statik, Nachweisstand& stand) {
    Wandwerte w = NachweiseVorbereiten(eingabe, statik);
    auto& s = Abschnitte();
    const std::string& keinGleichgewicht = statik.KeinGleichgewicht;
    const Plotbloecke bloecke{erddruck.Plot, statik.Wasser};

    zor::Befunde& befunde = stand.Befunde;
    const std::size_t anfang = befunde.size();
    Aufrufen(s.Erdwiderstand, w); // 1
    if (!keinGleichgewicht.empty()) {
        // The wall of this stage has no equilibrium: the reason, and the run ends here.
        befunde.push_back(KeinGleichgewichtMelden(keinGleichgewicht));
        return Nachweisausgang::NichtNachgewiesen;
    }
    // The table and its balance first, so that no verdict of the stage reads as met beside forces that do
    // not close (such a stage gets no plot records: the pictures end with the stage before).
    EinbindungBerechnen(w);
    // A stage whose beam has no valid solution: its foot search did not converge, its seepage did not settle,
    // the push-only springs of its beam did not settle, or a support holds the wall at a deflection that a
    // stage without a valid result left undetermined. None of its results stands as one.
    zor::Befunde ohneErgebnis;
    const auto ohne = [&](std::string was) {
        ohneErgebnis.push_back({P.LFNr, P.AushNr, std::move(was), "", true});
    };
    if (w.FussOhneKonvergenz) ohne("Fußsuche ohne Konvergenz");
    if (statik.SickerNichtKonvergiert) ohne("Sickerströmung ohne Konvergenz");
    if (statik.FedernNichtFest) ohne("Bettungsfedern ohne Konvergenz");
    if (statik.OffenNach > 0)
        ohne("Auflager gesetzt nach Aushub " + std::to_string(statik.OffenNach) + " ohne Ergebnis");
    const bool mitErgebnis = ohneErgebnis.empty();
    const Zustandstabelle tabelle = ZustandsgroessenBerechnen(w);
    const Fusszeile fuss = FussZeileBerechnen(w);
    const Kraftbilanz bilanz = KraftbilanzPruefen(w, fuss);
    // The state the table prints, checked apart from the solver: a stage whose wall cannot take it is not
    // verified, and the run ends there (its figures stay in the report to show why).
    const Zustandsurteil zustand =
        mitErgebnis && bilanz.Geschlossen ? ZustandPruefen(StufenZustand(w)) : Zustandsurteil{};
    // Nothing is asked about the forces of a stage the check of its state refuses: they are no result.
    if (!zustand.Zulaessig()) N.NegAuflagerFlag = 0;
    if (bilanz.Geschlossen) PlotSatz("A", bloecke, w);
    if (mitErgebnis) {
        // (a line whose own check holds stays as it is where the check of the state refuses the stage)
        Aufrufen(s.Einbindung, w, !bilanz.Geschlossen, befunde); // 2
        ZustandsgroessenDrucken(tabelle);                        // 3
        FussZeileDrucken(w, fuss, &befunde);                     // 4
        if (N.NegAuflagerFlag != 0) {
            const zor::Rueckfragen fragen = NegativeAuflagerkraefte(tabelle, P.LFNr, P.AushNr);
            stand.Rueckfragen.insert(stand.Rueckfragen.end(), fragen.begin(), fragen.end());
            const zor::Rueckfragen fels = FelslagerZug(fuss, P.LFNr, P.AushNr);
            stand.Rueckfragen.insert(stand.Rueckfragen.end(), fels.begin(), fels.end());
        }
    } else {
        // No figure of the beam stands as a result: not the earth support, the state quantities, the support
        // forces (nor a question about them), the checks or the stage's maxima.
        OhneErgebnisMelden(ohneErgebnis, w.FussOhneKonvergenz && St.BettungStufe == 0);
    }
    if (!bilanz.Geschlossen) {
        befunde.push_back(zor::Abbruchbefund(P.LFNr, P.AushNr, KraftbilanzMelden(bilanz)));
        return Nachweisausgang::NichtNachgewiesen;
    }
    if (!zustand.Zulaessig()) {
        befunde.push_back(ZustandUnzulaessigMelden(zustand));
        return Nachweisausgang::NichtNachgewiesen;
    }
    const Bettungstabelle bettung = BettungsTabelle(statik.Bettung);
    if (mitErgebnis) BettungsTabelleDrucken(bettung);           // 5
    Aufrufen(s.Gleichgewicht, w, befunde, mitErgebnis);         // 6
    Aufrufen(s.VertikalGleichgewicht, w, befunde, mitErgebnis); // 7
    Aufrufen(s.Bemessungsschnitte, w, mitErgebnis);             // 8
    PlotSatz("B", bloecke, w);                                  // the grid as section 8 left it
    // 9: the foot of a stage without a valid result is not judged (nor does it end the run).
    if (mitErgebnis && s.ErforderlicheEinbindung && s.ErforderlicheEinbindung(w, befunde))
        return Nachweisausgang::WandfussOberhalb;
    if (zormcom::Lauf.kzHydGrBr != 0) Aufrufen(s.HydraulischerGrundbruch, w, befunde, mitErgebnis); // 10
    // From here on the supports' forces go to the maxima, the deep slip plane and the design: a support that
    // takes more in another state the wall can take goes with that force.
    if (mitErgebnis) HuelleUebernehmen(statik.Wand);
    if (s.TiefeGleitfuge) s.TiefeGleitfuge(eingabe.Ankerlagen, stand, w, mitErgebnis);              // 11
    PlotSatz("C", bloecke, w);                                                                      // 12
    if (mitErgebnis) {
        AnkerLaengeMaxFalten();
        // An extra embedment that cannot be determined: the wall's length is not verified.
        const auto befund = [&](const char* was) { befunde.push_back({P.LFNr, P.AushNr, was, "", false}); };
        if (N.DtHGesucht && !N.DtHBestimmbar) befund("Rammtiefenzuschlag wegen Summe H nicht bestimmbar");
        if (!w.DeltaTBestimmbar && w.CKraft != 0.0f)
            befund("Rammtiefenzuschlag für Kraft C nicht bestimmbar");
    } else {
        // A stage without a valid result names why it has none, and nothing its sections would judge: a
        // check of figures that are no result is no finding.
        befunde.resize(anfang);
    }
    // The reasons a stage has no valid result (its only findings then) come first among its findings.
    befunde.insert(befunde.begin() + static_cast<std::ptrdiff_t>(anfang), ohneErgebnis.begin(), ohneErgebnis.end());
    return befunde.size() > anfang ? Nachweisausgang::Unvollstaendig : Nachweisausgang::Weiter;
}

// ---- sections that other parts of the program fill in
void ErdwiderstandAbschnitt(const Wandwerte& w) {
    ErdwiderstandDrucken(w);
}
void EinbindungAbschnitt(const Wandwerte& w, bool bilanzOffen, zor::Befunde& befunde) {
    EinbindungDrucken(w, bilanzOffen, &befunde);
}

void OhneErgebnisMelden(const zor::Befunde& gruende, bool bettungRaten) {
    std::string warum;
    for (const zor::Befund& b : gruende)
        warum += (warum.empty() ? "" : "; ") + zor::BefundText({0, 0, b.nachweis, b.wert, true});
    zorma::Leerzeilen();
    zorma::HinweisDrucken(zorma::Einzug(),
                          "*** Lastfall " + std::to_string(P.LFNr) + ", Aushub " + std::to_string(P.AushNr) +
                              " ist nicht nachgewiesen; kein gültiges Ergebnis: " + warum +
                              ". Erdauflager, Zustandsgrößen, Auflagerkräfte und Nachweise "
                              "dieses Aushubs entfallen; die Maximalwerte und die Bemessung "
                              "lassen ihn aus." +
                              (bettungRaten ? " Rechnen Sie besser mit elastischer Bettung." : ""));
    zorma::Leerzeilen(3);
}

void HuelleUebernehmen(const zormc::Wandloesung& w) {
    for (const zormc::Stuetzhuelle& h : w.Huelle) {
        if (!h.Bemessen()) continue;
        // the nearest support within 5 mm, as the state table assigns the forces
        const int naechste = NaechsteStuetze(h.z);
        if (naechste > 0)
            N.AnkerAh[static_cast<std::size_t>(naechste)] =
                std::max(N.AnkerAh[static_cast<std::size_t>(naechste)], static_cast<float>(h.Groesst));
    }
}

Zustandsdaten StufenZustand(const zormc::Wandloesung& w) {
    Zustandsdaten d;
    d.wand = &w;
    d.Einwirkungen = w.Einwirkungen;
    d.Erdwiderstand = w.Erdwiderstand;
    d.zAush = P.zAush;
    const float zF = w.zFuss;
    const bool gebettet = St.BettungStufe == 1;
    d.Kopf = P.WandKopf >= 1 && P.WandKopf <= 4 ? static_cast<Kopfhalt>(P.WandKopf) : Kopfhalt::Frei;
    // The foot as the stage's passes leave it (P.Wandfuss as entered; a Blum stage that went on with a free
    // foot is free).
    const int wf = P.Wandfuss;
    const bool teilweise = P.Einsp > 0.0f && P.Einsp < 100.0f;
    if (wf == 2 && gebettet) {
        d.Fuss = Fusshalt::Frei;
    } else if (wf == 2) {
        // Held at the given foot's point only: the head free, no moment hinge above the foot, every support
        // at the foot (less than 1 cm above it); otherwise the foot's hinge with the force C of the soil behind.
        bool punkt = P.WandKopf == 1 && !(P.zMGelenk != 0.0f && P.zMGelenk < zF);
        for (int i = 1; i <= P.AnzAnker && i <= 8; ++i)
            if (!(zF < P.ZAnker[i] + 0.01f)) punkt = false;
        d.Fuss = punkt ? Fusshalt::Punkt : Fusshalt::GelenkC;
    } else if (teilweise) {
        d.Fuss = Fusshalt::GelenkC;
    } else if (wf == 3) {
        d.Fuss = Fusshalt::Fels;
    } else if (wf == 4) {
        d.Fuss = Fusshalt::Blum;
    } else {
        d.Fuss = Fusshalt::Frei;
    }
    d.FelsZugFrage = wf == 3 && gebettet;
    d.Modellzustand = !w.ErdwiderstandGesucht;
    d.Erdwiderstandsfaktor = std::max(1.0f, P.Etap);
    for (int k = 1; k <= Lauf.AnzEphGegeben && k <= 15; ++k)
        d.Vorgabe.push_back(
            {k, Lauf.EphGegAktZ[static_cast<std::size_t>(k)], Lauf.EphGegAktE[static_cast<std::size_t>(k)]});
    d.Abgeschnitten = P.Wandart == 1 ? St.AbgeschnDruck : 0.0f;
    // The actions' resultant of the equilibrium table (its additional stresses only where the stage has rows of
    // them), where no figure scales the earth pressure it redistributes or adds a pressure of its own (the own
    // figure 6 down to the foot, figure 7 of the build method) and no at-rest reduction lessens it. A soldier
    // pile wall's resultants reach down to the excavation level, and its earth pressure there already holds
    // the cut-off pressure its relief factor moves up (EahErd grown by it).
    const int figur = P.UmFigur % 20;
    const bool skaliert = (P.EFaktor != 1.0f && P.UmFigur != 0) || figur == 6 || figur == 7;
    const bool reduziert = P.Erddruckart == 2 && P.UmFigur != 0;
    if (!skaliert && !reduziert)
        d.Einwirkungsresultierende =
            static_cast<double>(St.EahErd) + (P.AnzZusatzSpannung > 0 ? St.EahZusatz : 0.0f) + St.Wh;
    if (P.Wandart == 1) d.zResultierende = P.zAush;
    // The wall loads that act in the stage, as the beam carries them.
    const float g = P.TeilsicherheitenAn != 0 && P.gamQ != 0.0f ? P.gamQ : 1.0f;
    for (int a = 1; a <= Lauf.AnzLastLuft && a <= 10; ++a) {
        int16_t wirkt = 0;
        zormcom::LastWirkt1(static_cast<int16_t>(a), wirkt);
        const auto j = static_cast<std::size_t>(a);
        if (wirkt == 0 || (Lauf.LuftH[j] == 0.0f && Lauf.LuftM[j] == 0.0f) || !(Lauf.LuftZ[j] <= zF)) continue;
        d.Wandlasten.push_back({Lauf.LuftZ[j], g * Lauf.LuftH[j], -g * Lauf.LuftM[j]});
    }
    return d;
}

zor::Befund ZustandUnzulaessigMelden(const Zustandsurteil& u) {
    // The first three violations and the count of the rest, each piece of advice once: the same words in the
    // report, its box and the closing list.
    std::string was, rat;
    for (std::size_t i = 0; i < u.Fehler.size() && i < 3; ++i)
        was += (i == 0 ? "" : "; ") + u.Fehler[i].text;
    if (u.Fehler.size() > 3) was += "; und " + std::to_string(u.Fehler.size() - 3) + " weitere";
    for (const Zustandsfehler& f : u.Fehler)
        if (!f.rat.empty() && rat.find(f.rat) == std::string::npos) rat += " " + f.rat;
    const std::string grund = "der Zustand der Wand ist keiner, den sie annehmen kann: " + was + "." + rat;
    const std::string t = "Lastfall " + std::to_string(P.LFNr) + ", Aushub " + std::to_string(P.AushNr) + ": " +
                          grund + " Der Aushubzustand ist nicht nachgewiesen; die Berechnung endet hier.";
    zorma::Leerzeilen();
    zorma::HinweisDrucken(zorma::Einzug(), "*** " + t);
    zorma::Leerzeilen();
    zor::Melden(t, vb::vbOKOnly | vb::vbExclamation);
    return {P.LFNr, P.AushNr, "Zustand der Wand unzulässig", was + "." + rat + " Die Berechnung endet hier.",
            true};
}

zor::Befund KeinGleichgewichtMelden(const std::string& grund) {
    std::string t = grund + " Die Berechnung endet hier.";
    zorma::Leerzeilen();
    zorma::HinweisDrucken(zorma::Einzug(), t);
    zorma::Leerzeilen();
    if (t.rfind("*** ", 0) == 0) t.erase(0, 4);
    zor::Melden(t, vb::vbOKOnly | vb::vbExclamation);
    return zor::Abbruchbefund(P.LFNr, P.AushNr, t);
}
void GleichgewichtAbschnitt(Wandwerte& w, zor::Befunde& befunde, bool mitErgebnis) {
    GleichgewichtBerechnen(w);
    if (mitErgebnis) GleichgewichtDrucken(w, &befunde);
}
void VertikalGleichgewichtAbschnitt(Wandwerte& w, zor::Befunde& befunde, bool mitErgebnis) {
    const Vertikalwerte v = VertikalGleichgewichtBerechnen(w);
    if (!mitErgebnis) return;
    VertikalGleichgewichtDrucken(v, &befunde);
    w.Nachweise.Vertikal = VertikalZahl(v);
}
void BemessungsschnitteAbschnitt(Wandwerte& w, bool mitErgebnis) {
    BemessungsschnitteDrucken(w, Abschnitte().MassgebendeSchnitte, mitErgebnis);
}
void MassgebendeSchnitteAbschnitt(float) {}
bool ErforderlicheEinbindungAbschnitt(const Wandwerte& w, zor::Befunde& befunde) {
    return ErforderlicheEinbindungDrucken(w, &befunde);
}
void HydraulischerGrundbruchAbschnitt(Wandwerte& w, zor::Befunde& befunde, bool mitErgebnis) {
    const Grundbruchwerte g = HydraulischerGrundbruchBerechnen(w);
    if (!g.OhneStroemungNachOben())
        for (std::size_t m = 0; m < 3; ++m)
            N.GrundbruchPlot[m] = g.Wert[m][0];
    if (!mitErgebnis) return;
    HydraulischerGrundbruchDrucken(g, &befunde);
    w.Nachweise.Grundbruch = GrundbruchUrteil(g);
}
void TiefeGleitfugeAbschnitt(const zormcom::Ankerlagendatei& lagen, Nachweisstand& stand, Wandwerte& w,
                             bool mitErgebnis) {
    const Gleitfugenwerte g = TiefeGleitfugeBericht(lagen, stand, mitErgebnis);
    if (mitErgebnis) w.Nachweise.Gleitfuge = GleitkoerperUrteil(g);
}
} // namespace zormd
