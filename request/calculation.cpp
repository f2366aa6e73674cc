#include "request/calculation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "design/state.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/run_state.h"
#include "frame/run_status.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "request/report_verdict.h"
#include "request/run_stages.h"
#include "request/support_levels.h"
#include "request/wall_section.h"
#include "slipcircle/state.h"
#include "statics/state.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

using zorm1::P;

namespace zorrun {

namespace {

std::string Zahl(int v) {
    return std::to_string(v);
}

// Where the run stands: a load case and stage of the project, or past the last load case, where the run
// ends with the results over all load cases, the slip circle and the design.
std::string Ort() {
    if (P.LFNr >= 1 && P.LFNr <= P.AnzLF)
        return "im Lastfall " + Zahl(P.LFNr) + ", Aushubzustand " + Zahl(P.AushNr);
    return "nach dem letzten Lastfall (Ergebnisse aller Lastfälle, Geländebruch, Bemessung)";
}

// Where a run stops before the stage in hand: before a load case and stage of the project, or before the end
// of the run.
std::string Vor(int16_t lastfall, int16_t aushub) {
    if (lastfall >= 1 && lastfall <= P.AnzLF)
        return "vor Lastfall " + Zahl(lastfall) + ", Aushubzustand " + Zahl(aushub);
    return "vor den Ergebnissen aller Lastfälle, dem Geländebruch und der Bemessung";
}

// The cause of a run the user stopped before the stage in hand.
std::string VomAnwenderAbgebrochen(int16_t lastfall, int16_t aushub) {
    return std::string(kVomAnwenderAbgebrochen) + " " + Vor(lastfall, aushub) + ".";
}

// A "***" line at the end of the report, so that a report left in the working folder is not taken as
// complete; nothing where it cannot be written.
void BerichtHinweis(const std::string& grund) {
    try {
        vb::CloseAll();
        const int16_t f = vb::FreeFile();
        vb::Open("LPTZW", vb::OpenMode::Append, f);
        for (const std::string& z : zorma::HinweisZeilen("", "*** " + grund))
            vb::Print(f, z);
        vb::Close(f);
    } catch (const std::exception&) {
    }
}

// The run cannot go on: the run's own reasons.
[[noreturn]] void Abbrechen(const std::string& grund, bool berichtZeile = false) {
    if (berichtZeile) BerichtHinweis(grund); // the report says it too
    throw zor::CalcAbort("Die Berechnung wurde abgebrochen:\r\n\r\n" + grund);
}

template <class F, class... A> void Aufruf(const F& slot, A&&... a) {
    if (slot) slot(std::forward<A>(a)...);
}

void LoeschenOhneFehler(const char* muster) {
    try {
        vb::Kill(muster);
    } catch (const std::exception&) {
    }
}

void LeerAnlegen(const char* name) {
    const int16_t f = vb::FreeFile();
    vb::Open(name, vb::OpenMode::Output, f);
    vb::Close(f);
}

// The factors of the runs of a project as the preparation left it: one run, or the first and the second of
// global safety.
Laufplan RunsPlanen(const zorm1::ProjectData& lauf, const zorm1::ProjectData& projekt) {
    Laufplan plan;
    zormcom::Laufvorgaben V;
    zorm1::ProjectData p = lauf;
    if (p.TeilsicherheitenAn != 0) {
        V.gamS_Stahl = 1.15f;
        V.gamC_Beton = 1.5f;
        V.fck = p.BetonKlasse - 100.0f;
        V.fcd = 0.85f * V.fck / V.gamC_Beton;
        if (p.kzRered == 0 && p.kzRered2 == 0) {
            p.Etap = p.gamRe;
        } else {
            p.Etap = p.gamRered;
            p.gamRe = p.gamRered;
        }
        V.ErsterLauf = 1;
        p.AnkerLaengen = 1;
        V.gamEWirk = p.gamG;
        V.gamReWirk = p.gamRe;
        V.gamPhiWirk = p.gamPhi;
        V.gamCWirk = p.gamC;
        if (p.Bemessungssituation > 1) {
            V.gamEWirk = 1.2f + 0.15f * p.RuheProz / 100.0f;
            V.gamReWirk = 1.3f + 0.1f * p.RuheProz / 100.0f;
            V.gamPhiWirk = p.gamPhi + 0.1f * p.RuheProz / 100.0f;
            V.gamCWirk = p.gamC + 0.1f * p.RuheProz / 100.0f;
        }
        plan.laeufe.push_back({std::move(p), V});
        return plan;
    }
    V.gamS_Stahl = 1.0f;
    V.gamC_Beton = 1.0f;
    V.Etap2 = 2.0f * p.Etap / 1.5f;
    V.ErsterLauf = 1;
    if (p.Erddruckart == 2) {
        // Pure earth pressure at rest: one run of the first kind, with the project's own settings.
        plan.laeufe.push_back({std::move(p), V});
        return plan;
    }
    // First with pure active pressure and no slip circle; then, with the project's own at-rest share and
    // slip circle, a second run that reads the anchor lengths the first one kept.
    zorm1::ProjectData erster = p;
    erster.RuheProz = 0.0f;
    erster.GelaendebruchEin = 0;
    plan.laeufe.push_back({std::move(erster), V});
    if (projekt.RuheProz != 0.0f || projekt.GelaendebruchEin != 0) {
        V.ErsterLauf = 0;
        plan.laeufe.push_back({std::move(p), V});
    }
    return plan;
}

// The sink of a request's messages: each goes on to the caller's sink; the last one told is kept, so that the
// report of an abandoned run can name why it was abandoned (the message that said so comes last).
class MerkendeMeldungen : public zor::Meldungen {
public:
    explicit MerkendeMeldungen(zor::Meldungen& ziel) : ziel_(ziel) {}
    int Zeigen(std::string_view text, int knoepfe, std::string_view titel) override {
        letzte_ = std::string(text);
        return ziel_.Zeigen(text, knoepfe, titel);
    }
    void Signalton() override { ziel_.Signalton(); }
    const std::string& Letzte() const { return letzte_; }

private:
    zor::Meldungen& ziel_;
    std::string letzte_;
};

// While the runs calculate: the working folder as the current folder and the message sink connected; both as
// they were afterwards.
class Rechenumgebung {
public:
    Rechenumgebung(const std::filesystem::path& ordner, zor::Meldungen& meldungen)
        : senke_(zor::MeldungenAnschliessen(&meldungen)) {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (!ordner.empty() && !fs::equivalent(ordner, fs::current_path(), ec)) {
            vorher_ = fs::current_path();
            fs::current_path(ordner);
        }
    }
    ~Rechenumgebung() {
        zor::MeldungenAnschliessen(senke_);
        if (!vorher_.empty()) {
            std::error_code ec;
            std::filesystem::current_path(vorher_, ec);
        }
    }
    Rechenumgebung(const Rechenumgebung&) = delete;
    Rechenumgebung& operator=(const Rechenumgebung&) = delete;

private:
    zor::Meldungen* senke_;
    std::filesystem::path vorher_;
};

} // namespace

bool LastenVerschieben() {
    if (P.AnzLF < 1) return true;
    constexpr float kSchritt = 0.005f;
    const std::vector<float> koten = Anker::AuflagerKotenAllerStufen();
    const int anzLF = std::min<int>(P.AnzLF, zorm1::MaxLastfaelle);
    bool geaendert = false;
    do {
        geaendert = false;
        for (int lc = 1; lc <= anzLF; ++lc) {
            const int anzLast = std::clamp<int>(P.AnzLastLuftLF[lc], 0, zorm1::MaxLastenJeLF);
            for (int j = 1; j <= anzLast; ++j) {
                for (const float k : koten) {
                    float& z = P.LuftLastZ(lc, j);
                    const float abstand = std::fabs(z - k);
                    if (!(abstand < kSchritt)) continue;
                    const float neu = z + kSchritt;
                    if (neu == z) {
                        zor::Melden(
                            "Die Wandlast " + Zahl(j) + " des Lastfalls " + Zahl(lc) + " liegt bei " +
                                vb::StrPlain(z) +
                                " m auf einem Auflager und läßt sich nicht um 0.005 m verschieben.\r\n"
                                "Bitte die Kote der Last überprüfen.",
                            vb::vbExclamation);
                        return false;
                    }
                    z = neu;
                    geaendert = true;
                }
            }
        }
    } while (geaendert);
    return true;
}

Vorbereitung LaufPlanen(zorm1::ProjectData projekt) {
    // The routines of the pages work on the project data in place: on a copy, and the caller's back after.
    struct Zurueck {
        zorm1::ProjectData p = P;
        ~Zurueck() { P = std::move(p); }
    } zurueck;
    Vorbereitung v;
    P = projekt;

    // 1. Wall loads off the support levels, for the runs only.
    if (!LastenVerschieben()) {
        v.hindernis = Planhindernis::LastAufAuflager;
        v.projekt = projekt;
        return v;
    }
    const auto lastenLauf = P.LuftLastZ;
    P.LuftLastZ = projekt.LuftLastZ;

    // 2. Layers without unit weight (the at-rest shares of the layers are run state, reset with it).
    const int anzErd = std::clamp<int>(P.AnzErd, 0, 100);
    for (int i = 1; i <= anzErd; ++i)
        if (P.SchichtGamma[i] <= 0.1f) {
            P.SchichtGamma[i] = 0.0f;
            P.SchichtGammaAuftrieb[i] = 0.0f;
        }

    // 3. Support levels rebuilt from the stages; changed ones need the anchor page first.
    const int anzAlt = std::clamp<int>(P.AnzAnkerGesamt, 0, 20);
    const std::vector<float> alt(P.ZAuflager.begin() + 1, P.ZAuflager.begin() + 1 + anzAlt);
    const int16_t anzAltGespeichert = P.AnzAnkerGesamt;
    Anker::AnkerAktualisieren();
    bool anders = P.AnzAnkerGesamt != anzAltGespeichert;
    for (int i = 1; !anders && i <= anzAlt; ++i)
        anders = P.ZAuflager[i] != alt[i - 1];
    if (anders) {
        v.hindernis = Planhindernis::AuflagerGeaendert;
        v.projekt = P;
        return v;
    }

    // 4. Bored piles with spacing as soldier piles; a profile of the other wall kind.
    Wand::BPfalsTBW();
    if (P.BemessungEin != 0 && (P.Wandtyp == 1 || P.Wandtyp == 2)) {
        const std::string endung = vb::Right(vb::Trim(P.ProfilName), 3);
        v.profilPasstNicht = (P.Wandart == 1 && endung != "TBW") || (P.Wandart == 2 && endung != "SPW");
    }
    v.projekt = P;
    if (P.AnzLF < 1) {
        v.hindernis = Planhindernis::KeinLastfall;
        return v;
    }

    // 5. The runs, each on the run's copy: the wall loads moved, the factors of the run.
    zorm1::ProjectData lauf = P;
    lauf.LuftLastZ = lastenLauf;
    v.plan = RunsPlanen(lauf, v.projekt);
    return v;
}

void OhneBemessung(Vorbereitung& v) {
    v.projekt.BemessungEin = 0;
    for (Laufauftrag& l : v.plan.laeufe)
        l.projekt.BemessungEin = 0;
}

Anfrageausgang Berechnen(const Laufplan& plan, const std::filesystem::path& ordner, zor::Meldungen& meldungen,
                         const std::function<void()>& nachgeben, zor::Befunde* befunde,
                         zor::Rueckfragen* fragen, std::size_t boxZeilen,
                         Anzeigen::Berichtsschluss* schluss, const Fortschrittsmeldung& fortschritt) {
    if (schluss) *schluss = {};
    MerkendeMeldungen gemerkt(meldungen);
    const Rechenumgebung umgebung(ordner, gemerkt);
    // The display of the progress: where the runs stand, whether the user stops them; closed when they have
    // ended, however.
    struct Anzeige {
        const Fortschrittsmeldung& melden;
        std::size_t lauf = 0, laeufe = 0;
        std::string gestoppt; // the cause of a run the user stopped
        bool Stand(int16_t lastfall, int16_t aushub) {
            if (!melden || !melden({lauf, laeufe, lastfall, P.AnzLF, aushub, P.AnzAush, false})) return false;
            gestoppt = VomAnwenderAbgebrochen(lastfall, aushub);
            return true;
        }
        void Schliessen() {
            if (melden && laeufe > 0) melden({lauf, laeufe, 0, 0, 0, 0, true});
            laeufe = 0;
        }
        ~Anzeige() { Schliessen(); }
    } anzeige{fortschritt, 0, plan.laeufe.size(), {}};

    // Slip-circle results of an earlier search and the result files of earlier runs.
    LeerAnlegen("DIDUVU.ERG");
    for (const char* m : {"DOVUDUvozud.*", "ZOREwidVerw.*", "ZOREwid.*", "ZOREpp.", "zorglfr.", "zorglf.",
                          "ZOREwidvW.*", "ZOReP0.*", "ZOReWas.*", "ZOReZsp.*", "wexasave.GL1", "ANKMAX.-12"})
        LoeschenOhneFehler(m);

    // The runs. Each works on P as the run's copy of the project; the caller's project comes back after the
    // last. What a run leaves for the report window, the pictures and the next run is in the run state of the
    // folders.
    struct Zurueck {
        zorm1::ProjectData p = P;
        ~Zurueck() { P = std::move(p); }
    } zurueck;
    std::vector<Laufausgang> laeufe;
    zor::Befunde lauf;                    // what the last run did not verify
    zor::Rueckfragen fragenLauf;          // the questions of its report
    zor::Befunde fruehesEnde;             // where an earlier run ended early (a later one followed it)
    zormd::Gleitfugenspeicher gleitfugen; // the deep slip plane of the first run, for the second
    for (const Laufauftrag& auftrag : plan.laeufe) {
        if (!laeufe.empty() &&
            (laeufe.back() == Laufausgang::Abgebrochen || laeufe.back() == Laufausgang::NichtNachgewiesen))
            break;
        if (!laeufe.empty() && laeufe.back() == Laufausgang::WandfussOberhalb && !lauf.empty())
            fruehesEnde.push_back(lauf.back());
        P = auftrag.projekt;
        zormcom::Vorgaben = auftrag.vorgaben;
        if (nachgeben) nachgeben(); // the request's yield before each run: pending repaints and clicks
        lauf.clear();
        fragenLauf.clear();
        ++anzeige.lauf;
        laeufe.push_back(Rechnen(gleitfugen, &lauf, &fragenLauf, [&anzeige](int16_t lf, int16_t aushub) {
            return anzeige.Stand(lf, aushub);
        }));
    }
    anzeige.Schliessen();
    if (befunde) *befunde = lauf;
    if (fragen) *fragen = fragenLauf;

    const auto hat = [&](Laufausgang a) {
        return std::find(laeufe.begin(), laeufe.end(), a) != laeufe.end();
    };
    Anfrageausgang ausgang = Anfrageausgang::Fertig;
    if (hat(Laufausgang::Abgebrochen))
        ausgang = Anfrageausgang::Abgebrochen;
    else if (hat(Laufausgang::NichtNachgewiesen))
        ausgang = Anfrageausgang::NichtNachgewiesen;
    else if (hat(Laufausgang::WandfussOberhalb))
        ausgang = Anfrageausgang::WandfussOberhalb;
    else if (!laeufe.empty() && laeufe.back() == Laufausgang::Unvollstaendig)
        ausgang = Anfrageausgang::Unvollstaendig;

    // The report of the last run ends with the verdict of the whole request: where an earlier run ended early
    // (and the last did not end there too), that is part of it.
    zor::Befunde alle;
    for (const zor::Befund& b : fruehesEnde)
        if (std::find(lauf.begin(), lauf.end(), b) == lauf.end()) alle.push_back(b);
    alle.insert(alle.end(), lauf.begin(), lauf.end());
    // Where the report cannot take it (its folder full), the closing section goes to the report's copy beside
    // the project: the report up to where it began, then its lines, so that the copy never ends with an
    // earlier run's verdict or without one.
    std::uintmax_t laenge = 0;
    try {
        vb::CloseAll(); // a run that ended early leaves its report open
        if (vb::FileExists("LPTZW")) laenge = static_cast<std::uintmax_t>(vb::FileLen("LPTZW"));
        SchlussSchreiben(ausgang, alle, fragenLauf,
                         ausgang != Anfrageausgang::Abgebrochen ? std::string()
                         : anzeige.gestoppt.empty()             ? gemerkt.Letzte()
                                                                : anzeige.gestoppt);
    } catch (const vb::ScriptExhausted&) {
        throw;
    } catch (const std::exception& e) {
        vb::CloseAllQuietly();
        if (ausgang != Anfrageausgang::Abgebrochen) {
            const std::string grund = zor::SchreibfehlerText(e);
            zor::Melden("Die Berechnung wurde abgebrochen:\r\n\r\nDas Ergebnis konnte nicht in den Bericht "
                        "geschrieben werden:\r\n" +
                            (grund.empty() ? std::string(e.what()) : grund),
                        vb::vbExclamation);
        }
        // (the user has been told why it was abandoned: the last message)
        if (schluss)
            *schluss = {laenge,
                        SchlussZeilen(Anfrageausgang::Abgebrochen, alle, fragenLauf, gemerkt.Letzte())};
        return Anfrageausgang::Abgebrochen;
    }
    // The box that ends the calculation: the findings of the closing section, and the questions the report of
    // the last run leaves to the user, which also a run without findings tells in a box (one abandoned has
    // told its cause). A run that ended early at a stage has told why; the box lists its findings where there
    // are more than that stage's, or where the stage's end told none (the wall foot above the load zero
    // point).
    const std::string rueckfragen = RueckfragenKasten(fragenLauf, boxZeilen);
    const std::string einzelheiten = "\r\nEinzelheiten stehen im Bericht.";
    const auto liste = [&](const char* kopf) {
        zor::Melden(std::string(kopf) + "\r\n\r\n" + zor::BefundZeilen(alle, boxZeilen) +
                        (rueckfragen.empty() ? "" : "\r\n" + rueckfragen) + einzelheiten,
                    vb::vbExclamation);
    };
    const bool vorzeitig =
        ausgang == Anfrageausgang::NichtNachgewiesen || ausgang == Anfrageausgang::WandfussOberhalb;
    if (ausgang == Anfrageausgang::Unvollstaendig)
        liste("Die Berechnung ist durchgelaufen, aber nicht nachgewiesen:");
    else if (vorzeitig && (alle.size() > 1 || ausgang == Anfrageausgang::WandfussOberhalb))
        liste("Die Berechnung endete vorzeitig und ist nicht nachgewiesen:");
    else if (!rueckfragen.empty() && ausgang != Anfrageausgang::Abgebrochen)
        zor::Melden(rueckfragen + einzelheiten, vb::vbInformation);
    return ausgang;
}

Laufausgang Rechnen(zormd::Gleitfugenspeicher& gleitfugen, zor::Befunde* befunde, zor::Rueckfragen* fragen,
                    const std::function<bool(int16_t lastfall, int16_t aushub)>& anhalten) {
    // No value that is no number leaves a stage: the files of the run refuse one (vbfile.h), and the stage
    // that produced it is named with its load case and excavation stage.
    const vb::ZahlenwerteWaechter waechter;
    const char* stufe = "Eingabeauswertung";
    try {
        // Every module's run state from its start (so the results of the later stages, the factor on the
        // anchor forces, the running design values and the degree of fixity reached), with the factors the
        // plan set for this run.
        {
            const zormcom::Laufvorgaben vorgaben = zormcom::Vorgaben;
            zor::LaufZuruecksetzen();
            zormcom::Vorgaben = vorgaben;
        }
        // The run's flags of seepage and hydraulic heave, which the stages switch off where they cannot
        // apply.
        zormcom::Lauf.kzStroem = P.kzStroem;
        zormcom::Lauf.kzHydGrBr = P.kzHydGrBr;
        // 1.-3. The start values that are not 0.
        zormc::St.AnkerFaktor = 1.0f;
        for (int i = 1; i <= 13; ++i)
            zormd::BS.AnkerAhMax[i] = -9999.0f;
        if (P.gamH == 0.0f) P.gamH = 1.0f;
        bool laengen = false;
        for (int i = 1; i <= 13; ++i)
            if (P.AnkerLmin[i] > 0.0f && P.AnkerLmax[i] > 0.0f) laengen = true;
        if (!laengen || P.AnzAnker < 1) P.AnkerLaengen = 0;
        // The concrete constants of the chosen grade, also for a project whose wall page was never opened
        // (they are not kept in the project file; without them every concrete section reads as overloaded).
        Wand::BETON2();
        // The slip circle of the run works in the arrays the start dialog made before the project was read;
        // they are made anew, empty, as then, sized for the most bottom loads any stage can hold.
        {
            const int16_t sohllasten = P.AnzSohlLast;
            P.AnzSohlLast = 8;
            Zormg::FelderDimensionieren();
            P.AnzSohlLast = sohllasten;
        }

        // 4.-6. Stage a; the values the stages hand to one another, held for the stage in hand.
        Stufenwerte werte;
        // What the run did not verify and what its report asks, for the caller.
        const auto abgeben = [&] {
            if (befunde) *befunde = werte.nachweis.Befunde;
            if (fragen) *fragen = werte.nachweis.Rueckfragen;
        };
        // The user stops the run before the stage in hand: the report ends with it; what the stages before it
        // found goes to the caller.
        const auto angehalten = [&] {
            if (!anhalten || !anhalten(P.LFNr, P.AushNr)) return false;
            BerichtHinweis(VomAnwenderAbgebrochen(P.LFNr, P.AushNr));
            abgeben();
            return true;
        };
        struct Speicher {
            zormd::Gleitfugenspeicher& plan;
            zormd::Gleitfugenspeicher& lauf;
            ~Speicher() { plan.swap(lauf); }
        } speicher{gleitfugen, werte.nachweis.Gleitfugen};
        gleitfugen.swap(werte.nachweis.Gleitfugen);
        Aufruf(Stufen().EingabeAuswerten, werte);

        // 7. Earth pressure, statics and verifications per load case (outer) and stage (inner).
        const int maxNachweise = std::max<int>(P.AnzLF, 1) * std::max<int>(P.AnzAush, 1);
        int nachweisAufrufe = 0;
        int wiederholungen = 0;
        bool unvollstaendig = false;
        for (;;) {
            vb::CloseAll();
            if (wiederholungen == 0 && angehalten()) return Laufausgang::Abgebrochen;
            stufe = "Erddruckberechnung";
            Aufruf(Stufen().ErddruckBerechnen, werte);
            stufe = "Statik";
            zor::Laufstatus status = zor::Laufstatus::Offen;
            Aufruf(Stufen().WandStatik, werte, status);
            if (status == zor::Laufstatus::Stop) throw zor::CalcAbort(""); // the statics has told the user
            if (status == zor::Laufstatus::Nochmal) {
                if (++wiederholungen >= kMaxStatikWiederholungen)
                    Abbrechen("Die Statik im Lastfall " + Zahl(P.LFNr) + ", Aushubzustand " + Zahl(P.AushNr) +
                                  " wurde " + Zahl(wiederholungen) + "-mal wiederholt, ohne abzuschließen.",
                              true);
                continue;
            }
            wiederholungen = 0;
            stufe = "Nachweise und Bemessung";
            const std::size_t befundeVorher = werte.nachweis.Befunde.size();
            const zormd::Nachweisausgang nachweis =
                Stufen().Nachweise ? Stufen().Nachweise(werte) : zormd::Nachweisausgang::Weiter;
            ++nachweisAufrufe;
            if (nachweis == zormd::Nachweisausgang::WandfussOberhalb) {
                werte.nachweis.Befunde.push_back(
                    {P.LFNr, P.AushNr, "Wandfuß höher als Belastungs-Nullpunkt, Berechnung hier beendet", "",
                     true});
                abgeben();
                return Laufausgang::WandfussOberhalb;
            }
            if (nachweis == zormd::Nachweisausgang::NichtNachgewiesen) {
                // The statics' reason says whether the stage has no equilibrium at all, or one that the
                // verification does not accept (a safety short, a force C beyond the embedment); the finding
                // says the same. A verification that named why the run ends here (a state of the wall that
                // fails its check) has added that finding itself.
                const zor::Befunde& b = werte.nachweis.Befunde;
                const bool genannt = std::any_of(b.begin() + static_cast<std::ptrdiff_t>(befundeVorher), b.end(),
                                                 [](const zor::Befund& f) {
                                                     return f.ohneErgebnis && f.lastfall == P.LFNr &&
                                                            f.aushub == P.AushNr;
                                                 });
                if (!genannt)
                    werte.nachweis.Befunde.push_back(
                        {P.LFNr, P.AushNr,
                         zormc::NurNichtNachgewiesen(werte.statik.KeinGleichgewicht)
                             ? "nicht nachgewiesen, Berechnung hier beendet"
                             : "kein Gleichgewicht, Berechnung hier beendet",
                         "", true});
                abgeben();
                return Laufausgang::NichtNachgewiesen;
            }
            if (nachweis == zormd::Nachweisausgang::Unvollstaendig) {
                unvollstaendig = true;
                // A stage not verified names its findings; one that names none counts as without a result.
                const zor::Befunde& b = werte.nachweis.Befunde;
                if (std::none_of(b.begin(), b.end(), [](const zor::Befund& f) {
                        return f.lastfall == P.LFNr && f.aushub == P.AushNr;
                    }))
                    werte.nachweis.Befunde.push_back({P.LFNr, P.AushNr, "nicht nachgewiesen", "", true});
            }

            // Next stage, next load case: the supports of the next stage keep what this one handed on; a
            // load case starts undeformed.
            werte.senkungen = werte.statik.Senkungen;
            P.AushNr = static_cast<int16_t>(P.AushNr + 1);
            if (P.AushNr > P.AnzAush) {
                werte.senkungen = {};
                if (P.AnzAnker > 0) Aufruf(Stufen().LastfallAbschliessen, werte);
                P.AushNr = 1;
                P.LFNr = static_cast<int16_t>(P.LFNr + 1);
                if (P.LFNr > P.AnzLF) break;
                zormcom::Lauf.IterZustand = 0;
            }
            if (nachweisAufrufe >= maxNachweise)
                Abbrechen(
                    "Die Nachweise sind nach " + Zahl(nachweisAufrufe) +
                        " Aufrufen (Lastfälle x Aushubzustände) nicht abgeschlossen; zuletzt Lastfall " +
                        Zahl(P.LFNr) + ", Aushubzustand " + Zahl(P.AushNr) + ".",
                    true);
        }

        // 8. The end of the run: results over all load cases, hand-over files, slip circle, design.
        if (angehalten()) return Laufausgang::Abgebrochen;
        Aufruf(Stufen().LaufAbschliessen, werte);
        vb::CloseAll();
        abgeben();
        return unvollstaendig || !werte.nachweis.Befunde.empty() ? Laufausgang::Unvollstaendig
                                                                 : Laufausgang::Ende;
    } catch (const vb::ScriptExhausted&) {
        throw; // a test's script, not the run
    } catch (const zor::KeinZahlenwert& e) {
        vb::CloseAllQuietly(); // what the error left unwritten is lost with the run
        std::string wo = "Die Eingabeauswertung hat";
        if (std::string(stufe) != "Eingabeauswertung") {
            wo = Ort() + " hat die Stufe \"" + stufe + "\"";
            wo[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(wo[0])));
        }
        zor::Melden("Die Berechnung wurde abgebrochen:\r\n\r\n" + wo + " keinen Zahlenwert ergeben für\r\n" +
                        e.Groesse() + ".\r\nBitte die Eingabe überprüfen.",
                    vb::vbExclamation);
    } catch (const zor::CalcAbort& e) {
        vb::CloseAllQuietly();
        // A stop inside a load case says where, unless its text does already.
        std::string text = e.what();
        if (!text.empty() && text.find("Lastfall") == std::string::npos && P.LFNr >= 1 && P.LFNr <= P.AnzLF)
            text += "\r\n\r\n(" + Ort() + ")";
        if (!text.empty()) zor::Melden(text, vb::vbExclamation);
    } catch (const vb::WriteError& e) {
        vb::CloseAllQuietly();
        zor::Melden("Die Berechnung wurde abgebrochen:\r\n\r\n" + zor::SchreibfehlerText(e),
                    vb::vbExclamation);
    } catch (const std::exception& e) {
        vb::CloseAllQuietly();
        zor::Melden("Die Berechnung wurde abgebrochen:\r\n\r\nUnerwarteter Fehler " + Ort() + ":\r\n" +
                        e.what(),
                    vb::vbCritical);
    }
    return Laufausgang::Abgebrochen;
}

} // namespace zorrun
