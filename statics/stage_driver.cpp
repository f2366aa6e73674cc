// The statics stage of a load case and excavation stage: the foot-mode sequences, the bedding check,
// hydraulic heave, the seepage iteration and the re-read of the stage files.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "earthpressure/diagrams.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "frame/run_status.h"
#include "frame/stage_table.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "statics/redistribution.h"
#include "statics/stage.h"
#include "statics/state.h"

using zorm1::P;
using Datei = vb::FileGuard;

namespace zormc {

std::string StufenStelle() {
    return "Lastfall " + std::to_string(P.LFNr) + ", Aushub " + std::to_string(P.AushNr);
}

namespace {

using Liste = zor::Ordinatenliste;

// One pass. False when the stage ends with it: status "STOP" after a singular system, "D" when the wall has
// no equilibrium (stufe.keinGleichgewicht; the verification stage reports it).
bool Durchlauf(Statikstufe& stufe, zor::Laufstatus& status) {
    StatikBerechnen(stufe);
    if (St.StatikStatus == zor::Laufstatus::Stop) {
        status = zor::Laufstatus::Stop;
        return false;
    }
    if (!stufe.keinGleichgewicht.empty()) {
        status = zor::Laufstatus::Weiter;
        return false;
    }
    return true;
}

void FreieSuche() {
    P.Wandfuss = 4;
    St.GelenkFussModus = 1;
    St.ZFussVorgabe = 0.0f;
}

void FesteSuche() {
    P.Wandfuss = 4;
    St.GelenkFussModus = 0;
    St.ZFussVorgabe = 0.0f;
    P.ZWandfuss = St.zFussFrei - 0.01f;
}

void Vorgabe(float z) {
    P.Wandfuss = 4;
    St.GelenkFussModus = 1;
    St.ZFussVorgabe = z;
    P.ZWandfuss = z - 0.01f;
}

// Restore that keeps the foot level reached.
void NeuLaden(const Statikstufe& stufe) {
    const float zf = zormcom::Lauf.zFuss;
    StufenwerteLaden(stufe);
    zormcom::Lauf.zFuss = zf;
}

void HinweiseDrucken() {
    if (St.Hinweise.empty()) return;
    const bool offen = vb::IsOpen(zorma::kBerichtDateiNr);
    try {
        if (!offen) zorma::BerichtAnhaengen();
        // A note repeated by the iterations and the seepage passes of a stage stands once.
        std::vector<std::string> gedruckt;
        for (const std::string& h : St.Hinweise) {
            if (std::find(gedruckt.begin(), gedruckt.end(), h) != gedruckt.end()) continue;
            gedruckt.push_back(h);
            for (const std::string& z : zorma::HinweisZeilen(zorma::Bericht.Einrueckung, h))
                vb::Print(zorma::kBerichtDateiNr, z);
        }
        if (!offen) zorma::BerichtSchliessen();
    } catch (const vb::RuntimeError&) {
        // no report in this folder (a test of the statics alone): the notes stay in memory
        return;
    }
    St.Hinweise.clear();
}

// "zorz10" for the next pass, and its values as a reader gets them; `letzter`: the next pass is the last one
// the iteration's bound allows (a value only, not in the file).
zormcom::Sickerzustand Z10Schreiben(int16_t geaendert, int16_t konv, float wE, float wL, float iE, float iL,
                                    bool schichten, bool letzter) {
    zormcom::Sickerzustand z{geaendert, konv, wE, wL, iE, iL, {}, letzter};
    Datei d("zorz10", vb::OpenMode::Output);
    vb::WriteGelesen(d.nr(), z.Geaendert, z.Konv, z.WasserwichteErd, z.WasserwichteLuft, z.GefaelleErd,
                     z.GefaelleLuft);
    if (schichten)
        for (int i = 1; i <= P.AnzErd; ++i) {
            auto& w = z.Schichten.emplace_back(
                std::array<float, 2>{P.SchichtGammaAuftrieb[i], P.SchichtGammaAuftriebAush[i]});
            vb::WriteGelesen(d.nr(), w[0], w[1]);
        }
    d.Close();
    return z;
}

} // namespace

float TeilEinspannungsTiefe(float frei, float fest, float p) {
    return static_cast<float>(static_cast<double>(frei) +
                              (static_cast<double>(fest) - frei) * std::sqrt(static_cast<double>(p) / 100.0));
}

namespace {
zormcom::Sickerzustand StufenStatik(Statikstufe& stufe, zor::Laufstatus& status);
} // namespace

void AuflagerUnterFussPruefen(Statikstufe& stufe, float zStuetze, float zFuss) {
    if (!stufe.keinGleichgewicht.empty() || zStuetze <= 0.0f) return;
    const bool darunter = zStuetze > zFuss + 0.001f;
    // The search starts 1 cm below the deepest support; at the end of the layers it can go no deeper, and
    // the wall it ends with is the model's, not one the soil holds.
    const bool keinPlatz = zFuss >= kModellTiefe - 0.001f && zFuss <= zStuetze + kFussAbstandSuche + 0.001f;
    if (!darunter && !keinPlatz) return;
    const std::string stuetze = "Das Auflager in " + zorma::HinweisZahl(zStuetze, 2) + " m ";
    const std::string grund =
        darunter ? stuetze + "liegt unter dem Wandfuß, bei dem die Suche der Einbindetiefe endet (" +
                       zorma::HinweisZahl(zFuss, 2) + " m): die Wand reicht nicht bis zu ihm"
                 : stuetze +
                       "liegt so tief, dass die Suche der Einbindetiefe darunter keinen Wandfuß findet (sie "
                       "endet am Ende der Schichten bei " +
                       zorma::HinweisZahl(zFuss, 2) + " m)";
    stufe.keinGleichgewicht =
        "*** " + StufenStelle() + ": kein Gleichgewicht, nicht nachgewiesen. " + grund +
        ", und dieser Aushub hat kein Ergebnis. Bitte die Kote des Auflagers prüfen (Seite "
        "\"Aushubkote\", Aushubzustand " +
        std::to_string(P.AushNr) + ", Feld \"Anker- koten von oben nach unten:\").";
    St.AnzZeilen = 0;
}

bool FussKonvergenz(Statikzustand& st, int16_t wandfuss, int16_t wandart) {
    if (st.KeineKonvergenz <= 28 || wandfuss == 4) return st.KeineKonvergenz <= 30;
    float r1 = st.Eph != 0.0f ? std::fabs((st.Bh - st.Eph) / st.Eph) : std::fabs(st.Bh - st.Eph);
    const float r2 =
        wandart == 1 && st.EphPfahl != 0.0f ? std::fabs((st.MFuss - st.EphPfahl) / st.EphPfahl) : 0.0f;
    if (wandfuss == 2) r1 = 10000.0f;
    if (r1 < 0.03f && r2 < 0.03f) st.KeineKonvergenz = 0;
    return st.KeineKonvergenz <= 30;
}

namespace {

// The solution of the wall as the stage closes.
Wandloesung Loesung(const Statikstufe& stufe) {
    Wandloesung w;
    w.Zeilen = GeloesteZeilen(St);
    w.ErdauflagerZeile = St.ErdauflagerZeile;
    w.zFuss = zormcom::Lauf.zFuss;
    w.CKraft = St.CKraft;
    w.CZuschlag = {St.CKraftDt, St.CKraftPhi, St.CKraftDelta, St.CKraftKp, St.CKraftSigV, St.CKraftEtap};
    w.DeltaT = St.DeltaT;
    w.DeltaTBestimmbar = St.DeltaTBestimmbar != 0;
    w.EinspErg = St.EinspErg;
    w.EinspDrucken = St.EinspDrucken != 0;
    // The foot mode the stage was entered with; a Blum stage that went on with a free foot is free.
    w.FussOhneKonvergenz =
        !FussKonvergenz(St, zormcom::Lauf.IterZustand == 3 ? int16_t{1} : stufe.wandfussEingabe, P.Wandart);
    w.Erdwiderstand = stufe.erdwiderstand;
    w.Einwirkungen = stufe.einwirkungen;
    w.ErdwiderstandGesucht = stufe.erdwiderstandGesucht;
    w.Ueberlagert = stufe.ueberlagert;
    w.Huelle = stufe.huelle;
    if (P.Wandfuss == 3) w.ErdwiderstandAnteil = std::clamp(stufe.erdwiderstandAnteil, 0.0f, 1.0f);
    w.SohlSpannung = St.SohlSpannung;
    return w;
}

} // namespace

Statikergebnis WandStatik(const zormcom::Eingabewerte& eingabe, const zormb::Erddruckergebnis& erddruck,
                          const zormcom::Sickerzustand& sicker, const Auflagersenkungen& senkungen,
                          zor::Laufstatus& status) {
    // What the trial foot levels write is held for the stage and written once.
    Statikstufe stufe{eingabe, erddruck, sicker, senkungen};
    Statikergebnis ergebnis;
    // Supports set after a stage without a valid result: the beam holds them at 0, and the report says that
    // nothing of this stage stands.
    for (std::size_t k = 1; k < senkungen.z.size(); ++k)
        if (senkungen.offen[k] && senkungen.z[k] != 0.0f)
            St.Hinweise.push_back("*** " + StufenStelle() + ": das Auflager in " +
                                  zorma::HinweisZahl(senkungen.z[k], 2) + " m ist nach Aushub " +
                                  std::to_string(senkungen.gesetztNach[k]) +
                                  " gesetzt, der kein gültiges Ergebnis hat; die Verschiebung, die es "
                                  "hält, ist unbestimmt. Dieser Aushub hat kein gültiges Ergebnis.");
    if (const int k = OffeneSenkung(senkungen))
        ergebnis.OffenNach = senkungen.gesetztNach[static_cast<std::size_t>(k)];
    try {
        ergebnis.Sicker = StufenStatik(stufe, status);
        if (!stufe.keinGleichgewicht.empty()) HinweiseDrucken();
    } catch (...) {
        try {
            StufendateienSchreiben(stufe);
        } catch (...) {
            // the error that ended the stage is the one to report
        }
        throw;
    }
    StufendateienSchreiben(stufe);
    ergebnis.Epp = std::move(stufe.epp);
    ergebnis.Wasser = std::move(stufe.wasser);
    ergebnis.Bettung = std::move(stufe.bettung);
    ergebnis.Bettung.Reduziert = St.BettungReduziert != 0;
    ergebnis.KeinGleichgewicht = std::move(stufe.keinGleichgewicht);
    ergebnis.Abgehoben = std::move(stufe.abgehoben);
    ergebnis.SickerNichtKonvergiert = stufe.sickerNichtKonvergiert;
    ergebnis.FedernNichtFest = stufe.federnNichtFest;
    if (status == zor::Laufstatus::Weiter) {
        ergebnis.Wand = Loesung(stufe);
        const bool gueltig = !ergebnis.Wand.FussOhneKonvergenz && !ergebnis.SickerNichtKonvergiert &&
                             !ergebnis.FedernNichtFest && ergebnis.OffenNach == 0;
        ergebnis.Senkungen =
            AuflagerSenkungenMerken(senkungen, ergebnis.Wand, eingabe.Aushub, P.AushNr, gueltig);
    }
    return ergebnis;
}

namespace {

// The statics of the stage; the seepage state it leaves (the one it was given when it ends without one).
zormcom::Sickerzustand StufenStatik(Statikstufe& stufe, zor::Laufstatus& status) {
    auto& B = zormb::B;
    St.StatikStatus = zor::Laufstatus::Offen;
    // Preparation.
    St.EpFaktor = 1.0f;
    St.GelenkFussModus = 0;
    St.zGelenk = 0.0f;
    St.FussVersatz = kFussAbstandSuche;
    St.ToleranzFussTBW = 0.0f;
    St.ZFussVorgabe = 0.0f;
    St.EinspDrucken = 0;
    St.EinspErg = 0.0f;
    St.CKraftDt = 0.0f; // the report prints the C-force extra embedment only when this stage computed it
    St.TanDeltaP = 0.0f;
    St.EphPfahl = 0.0f;
    if (P.TeilsicherheitenAn == 0) St.gamMittel = 1.0f;
    StufenwerteLaden(stufe);
    St.AnzAuflagerKopf = static_cast<int16_t>(P.AnzAnker + ((P.WandKopf == 2 || P.WandKopf == 3) ? 1 : 0));
    St.AnzBettungStufe = (P.AushNr >= 0 && P.AushNr <= 20) ? P.BettAnz[P.AushNr] : int16_t{0};
    St.GebetteteKragwand = (St.BettungStufe == 1 && St.AnzAuflagerKopf == 0) ? 1 : 0;
    St.WandfussEingabe = P.Wandfuss;
    stufe.wandfussEingabe = P.Wandfuss;
    St.WandartEingabe = P.Wandart;
    St.ZWandfussEingabe = P.ZWandfuss;
    St.ErdauflagerModus = 0;
    St.KeineKonvergenz = 0;
    BettungsfedernLaden();

    const int modus = P.Wandfuss;
    const float p = P.Einsp;
    if (modus == 2 && St.BettungStufe == 1) {
        St.BettungDurchlauf = 0;
        for (;;) {
            P.Wandfuss = 1;
            St.ErdauflagerModus = 1;
            if (!Durchlauf(stufe, status)) return stufe.sicker;
            BettungIterieren();
            if (St.BettungWiederholen != 1) break;
            StufenwerteLaden(stufe);
        }
        NeuLaden(stufe);
    } else if (modus == 2 &&
               ((TiefsteStuetze() >= P.zAush && St.ZWandfussEingabe < TiefsteStuetze() + St.FussVersatz) ||
                (St.AnzAuflagerKopf == 0 && P.WandKopf != 4))) {
        // A support at the given foot is the foot's support: the searches, whose trial feet lie below the
        // deepest support, do not apply; the stage is solved once at the given foot. So is a free head
        // without any support: on a free earth support it is a mechanism, and no search would end; the
        // given foot's point holds it, with the soil in front taking the moment about it.
        St.ErdauflagerModus = 0;
        Vorgabe(St.ZWandfussEingabe);
        if (!Durchlauf(stufe, status)) return stufe.sicker;
    } else if (modus == 2) {
        P.ZWandfuss = P.zAush;
        FreieSuche();
        St.ErdauflagerModus = 1;
        if (!Durchlauf(stufe, status)) return stufe.sicker;
        St.zFussFrei = zormcom::Lauf.zFuss;
        const int16_t iterFrei = St.IterZaehler;
        NeuLaden(stufe);
        St.EinspDrucken = 1;
        float z = 0.0f;
        if (iterFrei == 1 && P.Wandart == 2) {
            St.EinspDrucken = 0;
            z = St.ZWandfussEingabe;
        } else if (St.ZWandfussEingabe < St.zFussFrei) {
            St.EinspDrucken = 0;
            z = St.zFussFrei;
        } else {
            const int16_t keineKonvergenz = St.KeineKonvergenz;
            FesteSuche();
            if (!Durchlauf(stufe, status)) return stufe.sicker;
            St.zFussFest = zormcom::Lauf.zFuss;
            NeuLaden(stufe);
            if (St.KeineKonvergenz == 20000 && keineKonvergenz != 20000 && St.AnzAuflagerKopf > 0) {
                // Where no foot below the supports is fixed after Blum, wherever the supports stand, the
                // given foot holds the wall with its hinge and its C force, without a degree of fixity.
                St.KeineKonvergenz = keineKonvergenz;
                St.EinspDrucken = 0;
                z = St.ZWandfussEingabe;
            } else {
                z = std::min(St.ZWandfussEingabe, St.zFussFest);
                const float d = St.zFussFest - St.zFussFrei;
                St.EinspErg =
                    (d != 0.0f) ? ((z - St.zFussFrei) / d) * ((z - St.zFussFrei) / d) * 100.0f : 0.0f;
            }
        }
        St.ErdauflagerModus = 0;
        Vorgabe(z);
        if (!Durchlauf(stufe, status)) return stufe.sicker;
    } else if (p > 0.0f && p < 100.0f) {
        FreieSuche();
        if (!Durchlauf(stufe, status)) return stufe.sicker;
        St.zFussFrei = zormcom::Lauf.zFuss;
        NeuLaden(stufe);
        P.Wandart = St.WandartEingabe;
        FesteSuche();
        if (!Durchlauf(stufe, status)) return stufe.sicker;
        St.zFussFest = zormcom::Lauf.zFuss;
        const float z = TeilEinspannungsTiefe(St.zFussFrei, St.zFussFest, p);
        NeuLaden(stufe);
        P.Wandart = St.WandartEingabe;
        Vorgabe(z);
        if (!Durchlauf(stufe, status)) return stufe.sicker;
    } else if (modus == 4) {
        if (!Durchlauf(stufe, status)) return stufe.sicker;
    } else {
        St.ErdauflagerModus = 0;
        St.GelenkFussModus = 0;
        St.BettungDurchlauf = 0;
        for (;;) {
            if (!Durchlauf(stufe, status)) return stufe.sicker;
            BettungIterieren();
            if (St.BettungWiederholen != 1) break;
            NeuLaden(stufe);
        }
        NeuLaden(stufe);
    }

    AuflagerUnterFussPruefen(stufe, TiefsteStuetze(), zormcom::Lauf.zFuss);
    ErsatzkraftPruefen(stufe);
    BlumFussPruefen(stufe);
    if (!stufe.keinGleichgewicht.empty()) {
        status = zor::Laufstatus::Weiter;
        return stufe.sicker;
    }

    // Bedding files.
    if (P.BettungPruefen != 0) {
        stufe.bettung = BettungSchreiben();
    } else if (St.BettungStufe == 1) {
        ErdwiderstandsKurve();
        stufe.bettung = BettungSchreiben();
    }
    // The passive diagram cut at the foot.
    stufe.erdwiderstand = ErdwiderstandBisZumFuss();
    if (P.Wandart == 1) St.EpvWand = St.EpvTBW;
    if (P.Erddruckart == 2) St.ZRuhedruckFuss = zormcom::Lauf.zFuss;
    St.Ze1Fig6Wirksam = zormcom::Lauf.AnzFigur6 != 0 ? zormcom::Lauf.Ze1Fig6 : 99.0f;

    // Seepage iteration.
    B.GefaelleErd = B.GefaelleErdWirksam;
    B.GefaelleLuft = B.GefaelleLuftWirksam;
    if (std::fabs(P.ZWasserErd - P.ZWasserLuft) < 0.01f || zormcom::Lauf.kzStroem == 0)
        B.GefaelleErd = B.GefaelleLuft = 0.0f;
    St.WasserwichteErd = (1.0f - B.GefaelleErd) * 10.0f;
    St.WasserwichteLuft = (1.0f - B.GefaelleLuft) * 10.0f;
    if (SickernGehtWeiter()) {
        ++St.SickerDurchlaeufe;
        // The state the pass before left, and the buoyant unit weights of stage a.
        B.SickerKonv = stufe.sicker.Konv;
        const float altE = stufe.sicker.WasserwichteErd;
        if (std::fabs(altE - St.WasserwichteErd) < 0.05f) B.SickerKonv = 1;
        {
            const zormcom::Auftriebsdatei& a = stufe.eingabe.Auftrieb;
            const int16_t n = a.AnzErd;
            if (n < 0 || n > zorm1::MaxSchichtenDatei)
                throw zor::CalcAbort("Die Datei ZORZ12 enthält " + std::to_string(n) +
                                     " Schichten (höchstens 12). Die Berechnung wird abgebrochen.");
            P.AnzErd = n;
            for (int i = 1; i <= n; ++i) {
                P.SchichtGammaAuftrieb[i] = a.Wichten[static_cast<std::size_t>(i - 1)][0];
                P.SchichtGammaAuftriebAush[i] = a.Wichten[static_cast<std::size_t>(i - 1)][1];
            }
        }
        for (int i = 1; i <= P.AnzErd; ++i) {
            if (P.SchichtGammaAuftrieb[i] != 0.0f) P.SchichtGammaAuftrieb[i] += 10.0f * B.GefaelleErdWirksam;
            P.SchichtGammaAuftriebAush[i] += 10.0f * B.GefaelleLuftWirksam;
            if (P.SchichtGammaAuftriebAush[i] < 0.001f) P.SchichtGammaAuftriebAush[i] = 0.001f;
        }
        // The pass after the one that reaches the bound closes the stage, settled or not.
        zormcom::Sickerzustand weiter =
            Z10Schreiben(1, B.SickerKonv, St.WasserwichteErd, St.WasserwichteLuft, B.GefaelleErd,
                         B.GefaelleLuft, true, St.SickerDurchlaeufe >= kMaxSickerDurchlaeufe);
        // The notes of the seepage passes stand once, with those of the pass that closes the stage.
        status = zor::Laufstatus::Nochmal;
        return weiter;
    }
    stufe.sickerNichtKonvergiert = zormcom::Lauf.kzStroem != 0 && B.SickerKonv == 0;
    if (stufe.sickerNichtKonvergiert)
        St.Hinweise.push_back("*** " + StufenStelle() + ": die Sickerströmung ist nach " +
                              std::to_string(kMaxSickerDurchlaeufe) +
                              " Durchläufen nicht konvergiert; es gelten die Werte des letzten Durchlaufs.");
    St.SickerDurchlaeufe = 0;
    zormcom::Sickerzustand weiter =
        Z10Schreiben(0, 0, 10.0f, 10.0f, B.GefaelleErd, B.GefaelleLuft, false, false);
    HinweiseDrucken();
    status = zor::Laufstatus::Weiter;
    return weiter;
}

} // namespace

// ---- the stage's values before a pass
void StufenwerteLaden(const Statikstufe& stufe) {
    for (int i = 1; i <= zor::kMaxOrdinaten; ++i) {
        St.Lastbild.e[i] = 0.0f;
        St.Wasserbild.e[i] = 0.0f;
        St.Knoten.e[i] = 0.0f;
    }
    zormcom::LastfallLaden(stufe.eingabe.Lasten, P.LFNr);
    zormcom::AushubdateiLaden(stufe.eingabe.Aushub, P.AushNr);
    zormcom::AushubLaden(P.AushNr);
    {
        // "ZORZ4": the limited loads and the earth-pressure sum, at the points of the limited loads.
        const zormb::Erddruckergebnis& e = stufe.erddruck;
        const int16_t n = e.BegrLast.n, n2 = e.ESumme.n;
        if (n < 0 || n > zor::kMaxOrdinaten || n2 < 0 || n2 > zor::kMaxOrdinaten)
            throw zor::CalcAbort("Die Datei ZORZ4 enthält " + std::to_string(std::max(n, n2)) +
                                 " Punkte (höchstens 250). Die Berechnung wird abgebrochen.");
        St.BegrLast.n = n;
        St.ESumme.n = n2;
        St.AnzWiderstand = n;
        P.AnzPunkte2 = n2;
        for (int i = 1; i <= n; ++i) {
            St.BegrLast.e[i] = e.BegrLast.e[i];
            St.ESumme.e[i] = e.ESumme.e[i];
            St.BegrLast.z[i] = e.BegrLast.z[i];
            St.ESumme.z[i] = e.ESumme.z[i];
        }
    }
    {
        // "ZORZ2": the layer table of the pass.
        const zormb::Schichttafel& t = stufe.erddruck.Schichten;
        const int16_t n = t.AnzErd;
        if (n < 1 || n > 29 || static_cast<std::size_t>(n) > t.Schichten.size())
            throw zor::CalcAbort("Die Datei ZORZ2 enthält " + std::to_string(n) +
                                 " Schichten (höchstens 29). Die Berechnung wird abgebrochen.");
        P.AnzErd = n;
        auto& L = zormcom::Lauf;
        for (int i = 1; i <= n; ++i)
            zormb::SchichtsatzLaden(i, t.Schichten[static_cast<std::size_t>(i - 1)], false);
        L.SchichtKote[n + 1] = t.KoteUnten;
        P.SchichtDicke[n] = t.DickeLetzte;
    }
    auto& L = zormcom::Lauf;
    // A soldier-pile stage keeps the rules of the stage page: figure 8 becomes the figure after EB 69,
    // figures 6 and 7 none, redistribution at once.
    if (P.Wandart == 1) {
        const int g = P.UmFigur % 20;
        if (g == 8 || L.UmZeitAkt != 0 || g == 6 || g == 7) {
            if (g == 8) {
                int16_t fig = 4;
                zormcom::UmlagerungEB69(P.UmZ1, P.UmZ2, P.EpsUml, fig);
                P.UmFigur = fig;
                St.FigurEB69 = fig;
            } else if (g == 6 || g == 7) {
                P.UmFigur = 0;
            }
            L.UmZeitAkt = 0;
        }
    }
    if (P.Erddruckart == 1) {
        if (P.UmFigur != 0 && L.UmArtAkt == 0 && P.UmFigur < 20)
            P.UmFigur = static_cast<int16_t>(P.UmFigur + 20);
        if (P.UmFigur == 0 && zormcom::Lauf.kzUebAkt != 1) L.UmZeitAkt = 2;
    }
    St.BettungStufe = (P.AushNr >= 0 && P.AushNr <= 20) ? P.FussGebettet[P.AushNr] : int16_t{0};
    // A bedded foot's springs are the soil in front: it pushes back only where the wall moves into it, at
    // most with its design passive resistance. Superposed, that resistance would act against the earth
    // pressure below the excavation before the wall moves at all, and the supports (or the rock) would get a
    // fraction of what the wall puts on them. A bedded stage with a support or a rock foot is therefore not
    // superposed (a figure spreads the load above the excavation level, the load below it kept), and the
    // report says so. (A bedded cantilever has nothing to design but its section; its soil below the load
    // zero point stays its fixity.)
    const bool gehalten = P.AnzAnker > 0 || P.WandKopf == 2 || P.WandKopf == 3 || P.Wandfuss == 3;
    if (St.BettungStufe == 1 && gehalten && P.Erddruckart != 2 && P.Wandart != 1 && L.UmZeitAkt != 2 &&
        L.UmZeitAkt != 4) {
        L.UmZeitAkt = L.UmZeitAkt == 1 ? 2 : 4;
        St.Hinweise.push_back(
            "*** " + StufenStelle() +
            ": mit gebettetem Wandfuß wird der Erdwiderstand nicht mit dem Erddruck "
            "überlagert; vor der Wand tragen die Bettungsfedern, soweit die Wand sich in den "
            "Boden schiebt.");
    }
}

// ---- bedding
void TiefeEinfuegenListe(Liste& l, float z) {
    if (l.n < 2 || z <= l.z[1] + 0.001f || z >= l.z[l.n] - 0.001f) return;
    for (int i = 1; i <= l.n; ++i)
        if (std::fabs(l.z[i] - z) < 0.001f) return;
    if (l.n >= zor::kMaxOrdinaten) return;
    float e = 0.0f;
    Interpolieren(l, z, e);
    int k = 1;
    while (k <= l.n && l.z[k] < z)
        ++k;
    for (int j = l.n; j >= k; --j) {
        l.z[j + 1] = l.z[j];
        l.e[j + 1] = l.e[j];
    }
    l.z[k] = z;
    l.e[k] = e;
    ++l.n;
}

void BettungsfedernLaden() {
    const int s = P.AushNr;
    Liste& b = St.BettFeder;
    b = Liste{};
    if (s < 0 || s > 15) return;
    const int n = std::clamp<int>(St.AnzBettungStufe, 0, 20);
    for (int i = 1; i <= n; ++i) {
        b.e[i] = P.BettC(s, i);
        b.z[i] = P.BettT(s, i);
    }
    b.n = static_cast<int16_t>(n);
    if (n > 0) b.z[n] = 99.0f - P.zAush;
}

void ErdwiderstandsKurve() {
    for (int i = 0; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[i];
        const float z = r[kTiefe];
        if (r[kP1 + 4] == 0.0f || !(z > St.HUmlagerung)) continue;
        TiefeEinfuegenListe(St.BettFeder, z - St.HUmlagerung);
        TiefeEinfuegenListe(St.Erdwiderstand, z);
    }
}

namespace {
const Ergebniszeile* ZeileBei(float z, float tol) {
    for (int i = 0; i < St.AnzZeilen; ++i)
        if (std::fabs(St.ErgebnisTabelle[i][kTiefe] - z) <= tol) return &St.ErgebnisTabelle[i];
    return nullptr;
}
float GamMittel() {
    return St.gamMittel > 0.0f ? St.gamMittel : 1.0f;
}
} // namespace

void BettungBegrenzen(int16_t& reduziert) {
    reduziert = 0;
    float e = 0.0f, w = 0.0f;
    const Liste& ew = St.Erdwiderstand;
    for (int i = 1; i <= St.BettFeder.n; ++i) {
        const float z = St.HUmlagerung + St.BettFeder.z[i];
        if (z > zormcom::Lauf.zFuss) continue;
        for (int k = 1; k <= ew.n; ++k)
            if (std::fabs(ew.z[k] - z) <= 0.002f) {
                e = ew.e[k] * (P.EtaBettung == 0 ? P.Etap : 1.0f);
                break;
            }
        if (const Ergebniszeile* r = ZeileBei(z, 0.002f)) w = (*r)[kW] / GamMittel();
        if (w > 0.0f) {
            const float k = -e / w;
            if (St.BettFeder.e[i] > k) {
                St.BettFeder.e[i] = k;
                reduziert = 1;
            }
        }
    }
}

void BettungIterieren() {
    ++St.BettungDurchlauf;
    St.BettungWiederholen = 1;
    if (St.BettungStufe != 1 || P.BettungPruefen == 0) {
        St.BettungWiederholen = 0;
        return;
    }
    if (St.BettungDurchlauf == 1) BettungsfedernLaden();
    ErdwiderstandsKurve();
    int16_t red = 0;
    BettungBegrenzen(red);
    if (red == 0)
        St.BettungWiederholen = 0;
    else if (St.BettungDurchlauf < 16)
        St.BettungReduziert = 1;
    else
        St.BettungWiederholen = 0;
}

Bettungsdatei BettungSchreiben() {
    const int s = P.AushNr;
    Liste anfang;
    if (s >= 0 && s <= 15)
        for (int i = 1; i <= std::clamp<int>(St.AnzBettungStufe, 0, 20); ++i) {
            ++anfang.n;
            anfang.z[anfang.n] = P.BettT(s, i);
            anfang.e[anfang.n] = P.BettC(s, i);
        }
    for (int i = 1; i <= anfang.n; ++i)
        TiefeEinfuegenListe(St.BettFeder, anfang.z[i]);
    const Liste& b = St.BettFeder;
    Bettungsdatei t;
    t.Geschrieben = true;
    t.zFuss = zormcom::Lauf.zFuss;
    {
        Datei d("ZORBETTU", vb::OpenMode::Output);
        vb::WriteGelesen(d.nr(), t.zFuss);
        for (int i = 1; i <= b.n; ++i) {
            const float z = St.HUmlagerung + b.z[i];
            if (z > zormcom::Lauf.zFuss) continue;
            float k0 = 0.0f;
            if (anfang.n >= 1) Interpolieren(anfang, b.z[i], k0);
            auto& r = t.Zeilen.emplace_back(std::array<float, 3>{z, k0, b.e[i]});
            vb::WriteGelesen(d.nr(), r[0], r[1], r[2]);
        }
        d.Close();
    }
    Datei d(("ZOREwidVerw." + zormcom::Lauf.DateiEndung).c_str(), vb::OpenMode::Output);
    float w = 0.0f;
    for (int i = 1; i <= b.n; ++i) {
        const float z = St.HUmlagerung + b.z[i];
        if (z > zormcom::Lauf.zFuss) continue;
        if (const Ergebniszeile* r = ZeileBei(z, 0.001f)) w = std::max((*r)[kW], 0.0f) / GamMittel();
        vb::Write(d.nr(), z, w * b.e[i] * St.EpFaktor);
    }
    d.Close();
    return t;
}

// ---- hydraulic heave
namespace {

// The seepage paths of a wall foot at zF (m): on the earth side te (from its water level, not above the
// leading layers without unit weight) and on the excavation side tx (from the excavation level, or from its
// water level where that lies lower); without flow under the wall (the earth-side water at or below the foot)
// none.
struct Sickerwege {
    bool stroemung = false;
    float te = 0.0f, tx = 0.0f;
};
Sickerwege Wege(float zF) {
    Sickerwege w;
    w.te = zF - P.ZWasserErd;
    w.stroemung = w.te > 0.0f;
    if (!w.stroemung) return w;
    const float dow = zormcom::Lauf.DickeOhneWichte;
    if (zF - dow < w.te) w.te = std::max(zF - dow, 0.0f);
    w.tx = std::max((P.ZWasserLuft > P.zAush) ? zF - P.ZWasserLuft : zF - P.zAush, 0.0f);
    return w;
}

} // namespace

void Sickergefaelle() {
    auto& B = zormb::B;
    const float z0 = P.Wandart == 1 ? zormcom::Lauf.zFuss : zormcom::Lauf.zFuss + St.DeltaT;
    const float dh = P.ZWasserLuft - P.ZWasserErd;
    const Sickerwege w = Wege(z0);
    if (dh <= 0.0f || !w.stroemung) {
        B.GefaelleErd = B.GefaelleLuft = 0.0f;
        return;
    }
    const double wx = std::sqrt(static_cast<double>(w.tx)), we = std::sqrt(static_cast<double>(w.te));
    B.GefaelleErd = w.te != 0.0f ? static_cast<float>(0.7 * dh / (w.te + wx * we)) : 0.0f;
    B.GefaelleLuft = w.tx != 0.0f ? static_cast<float>(-0.7 * dh / (w.tx + wx * we)) : 0.0f;
}

Grundbruchtabelle HydraulischerGrundbruch(float z0, int16_t n, const zor::Ordinatenliste& sohlSpannung) {
    Grundbruchtabelle t;
    const float dh = P.ZWasserLuft - P.ZWasserErd;
    if (dh <= 0.0f) return t; // no flow under the wall
    const float gstb = P.gamGstb > 0.0f ? P.gamGstb : 1.0f, gH = P.gamH > 0.0f ? P.gamH : 1.0f;
    for (int k = 0; k <= n && k <= kGrundbruchSchritte; ++k) {
        const float zF = z0 + 0.2f * static_cast<float>(k);
        const Sickerwege w = Wege(zF);
        if (!w.stroemung) return t;
        const float te = w.te, tx = w.tx;
        const double wx = std::sqrt(static_cast<double>(tx)), we = std::sqrt(static_cast<double>(te));
        if (wx + we <= 0.0) continue; // no seepage path at this step
        float G = 0.0f;
        Interpolieren(sohlSpannung, zF, G);
        if (G < 0.0f) G = 0.01f;
        if (k == 0) t.GBr = G;
        const float Gd = gstb * G;
        const float hWe = std::max(zF - P.ZWasserErd, 0.0f), hWx = std::max(zF - P.ZWasserLuft, 0.0f);
        const float hF = static_cast<float>((hWe * wx + hWx * we) / (wx + we));
        float hr[3];
        hr[0] = hF - hWx;
        if (hr[0] <= 0.0f) hr[0] = 0.01f;
        hr[1] = tx != 0.0f ? static_cast<float>(dh / (1.0 + std::pow(1.0 + dh / tx, 0.3333))) : hr[0];
        hr[2] = dh * tx / (tx + te);
        if (hr[2] <= 0.0f) hr[2] = 0.01f;
        if (k == 0) {
            t.hWu = hWx;
            t.hF = hF;
            t.Stroemungskraft = 10.0f * hr[0];
        }
        bool sicher = true;
        for (int m = 0; m < 3; ++m) {
            const float S = 10.0f * hr[m] * gH;
            float v = 0.0f;
            if (S != 0.0f) {
                v = Gd / S;
                t.Tab[static_cast<std::size_t>(m * (kGrundbruchSchritte + 1) + k)] = v;
            }
            if (P.TeilsicherheitenAn != 0) {
                if (Gd < S) sicher = false;
            } else if (v < 1.5f) {
                sicher = false;
            }
        }
        if (sicher) {
            t.Schritte = static_cast<int16_t>(k);
            return t;
        }
    }
    t.Schritte = -1;
    return t;
}

} // namespace zormc
