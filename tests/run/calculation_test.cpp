// The calculation below every window (request/calculation.h): the preparation gives the plan of the runs as
// the request text says (wall loads moved for the runs only, the factors of each run, one or two runs) without
// a window, a file or a change of the project data; the calculation runs the plan in the working folder and
// with the message sink it is given, owns the loop over load cases and stages and the end of the run, and gives
// its outcome as a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/run_status.h"
#include "frame/stage_table.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/winfs.h"
#include "request/calculation.h"
#include "request/headless_run.h"
#include "request/project_preparation.h"
#include "request/run_stages.h"
#include "request/safety_factors.h"
#include "statics/stage.h"
#include "tests/run/run_fixture.h"
#include "tests/support/kept_findings.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"

namespace {

namespace fs = std::filesystem;
using zorm1::P;
using zorrun::Anfrageausgang;
using zormd::Nachweisausgang;

// The example read from its copy in the working folder, with the working factors the safety pages set.
class Rechnung : public zortest::LaufTest {
protected:
    void Lesen(const std::string& name) {
        const std::string v = zortest::BeispielKopieren(name);
        ASSERT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();
        ASSERT_TRUE(zorm1::EingabeLesen(v));
        Sicherheiten::SicherheitsbeiwerteSetzen();
    }

    // Stand-in stages that note what the run calls, in its order: "a", "e1.2", "c1.2", "d1.2", "m" (the maxima
    // of a load case), "ende 3/1" (the end of the run, with the load case and stage it sees).
    void Aufzeichnen() {
        auto& s = zorrun::Stufen();
        s.EingabeAuswerten = [this](zorrun::Stufenwerte&) {
            folge.push_back("a");
            P.LFNr = 1;
            P.AushNr = 1;
        };
        s.ErddruckBerechnen = [this](zorrun::Stufenwerte&) { folge.push_back("e" + Stelle()); };
        s.WandStatik = [this](zorrun::Stufenwerte&, zor::Laufstatus& st) {
            folge.push_back("c" + Stelle());
            st = zor::Laufstatus::Weiter;
        };
        s.Nachweise = [this](zorrun::Stufenwerte&) {
            folge.push_back("d" + Stelle());
            return Stelle() == halt ? ausgangBeiHalt : Nachweisausgang::Weiter;
        };
        s.LastfallAbschliessen = [this](zorrun::Stufenwerte&) { folge.push_back("m"); };
        s.LaufAbschliessen = [this](zorrun::Stufenwerte&) {
            folge.push_back("ende " + std::to_string(P.LFNr) + "/" + std::to_string(P.AushNr));
        };
    }
    static std::string Stelle() { return std::to_string(P.LFNr) + "." + std::to_string(P.AushNr); }

    std::vector<std::string> folge;
    std::string halt; // the stage whose verifications end the run ("1.2")
    Nachweisausgang ausgangBeiHalt = Nachweisausgang::WandfussOberhalb;
};

// A sink of its own: what it is told.
struct Senke : zor::Meldungen {
    std::vector<std::string> texte;
    int Zeigen(std::string_view text, int knoepfe, std::string_view) override {
        texte.emplace_back(text);
        return vb::DefaultButtonAnswer(knoepfe);
    }
    void Signalton() override { texte.emplace_back("(Signalton)"); }
};

// ---------------------------------------------------------------------------- the preparation

TEST_F(Rechnung, ThePlanMovesAWallLoadOffItsSupportForTheRunsOnlyAndTouchesNeitherMemoryNorFolder) {
    Lesen("Traegerbohlwand_verankert");
    ASSERT_GE(P.AnzAnkerGesamt, 1);
    const float z = P.ZAuflager[1];
    P.AnzLastLuftLF[1] = 1;
    P.LuftLastZ(1, 1) = z;
    P.SchichtGamma[2] = 0.05f; // no unit weight to speak of: emptied for the user too
    const zorm1::ProjectData vorher = P;
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(fs::current_path()))
        dateien.push_back(e.path().filename());

    const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);

    EXPECT_TRUE(P == vorher);
    std::vector<std::string> danach;
    for (const auto& e : fs::directory_iterator(fs::current_path()))
        danach.push_back(e.path().filename());
    EXPECT_EQ(danach, dateien);
    ASSERT_EQ(v.hindernis, zorrun::Planhindernis::Keins);
    EXPECT_EQ(v.projekt.LuftLastZ(1, 1), z);
    EXPECT_EQ(v.projekt.SchichtGamma[2], 0.0f);
    ASSERT_FALSE(v.plan.laeufe.empty());
    for (const auto& l : v.plan.laeufe) {
        EXPECT_GE(std::fabs(l.projekt.LuftLastZ(1, 1) - z), 0.005f); // at least 5 mm off, in single precision
        EXPECT_LT(l.projekt.LuftLastZ(1, 1), z + 0.0101f);           // by whole steps of 5 mm, downward
        EXPECT_GT(l.projekt.LuftLastZ(1, 1), z);
        EXPECT_EQ(l.projekt.SchichtGamma[2], 0.0f);
    }
}

// The runs of the request text: partial factors one run on Etap := gamRe (gamRered under a reduction) with the
// anchor lengths switched on; global safety a first run with pure active pressure and no slip circle, and a
// second with the project's own share and slip circle only when it has one of them; earth pressure at rest one.
TEST_F(Rechnung, ThePlanHasTheRunsAndFactorsOfTheSafetyConcept) {
    struct Fall {
        const char* was;
        int16_t teil, erddruckart;
        float ruhe;
        int16_t gleitkreis;
        std::size_t laeufe;
    };
    const Fall faelle[] = {
        {"partial factors", 1, 1, 0.0f, 0, 1},
        {"global, active only", 0, 1, 0.0f, 0, 1},
        {"global, at-rest share", 0, 1, 30.0f, 0, 2},
        {"global, slip circle", 0, 1, 0.0f, 1, 2},
        {"at rest", 0, 2, 100.0f, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Lesen("Traegerbohlwand_verankert");
        P.TeilsicherheitenAn = f.teil;
        Sicherheiten::SicherheitsbeiwerteSetzen();
        P.Erddruckart = f.erddruckart;
        P.RuheProz = f.ruhe;
        P.GelaendebruchEin = f.gleitkreis;
        const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
        ASSERT_EQ(v.hindernis, zorrun::Planhindernis::Keins);
        ASSERT_EQ(v.plan.laeufe.size(), f.laeufe);
        const auto& erster = v.plan.laeufe[0];
        EXPECT_EQ(erster.vorgaben.ErsterLauf, 1);
        if (f.teil != 0) {
            EXPECT_EQ(erster.projekt.Etap, P.kzRered == 0 && P.kzRered2 == 0 ? P.gamRe : P.gamRered);
            EXPECT_EQ(erster.projekt.AnkerLaengen, 1);
            EXPECT_EQ(erster.vorgaben.gamS_Stahl, 1.15f);
            EXPECT_EQ(erster.vorgaben.gamC_Beton, 1.5f);
        } else {
            EXPECT_EQ(erster.projekt.Etap, P.Etap);
            EXPECT_EQ(erster.vorgaben.Etap2, 2.0f * P.Etap / 1.5f);
            EXPECT_EQ(erster.vorgaben.gamS_Stahl, 1.0f);
            if (f.erddruckart == 1) {
                EXPECT_EQ(erster.projekt.RuheProz, 0.0f);
                EXPECT_EQ(erster.projekt.GelaendebruchEin, 0);
            } else {
                EXPECT_EQ(erster.projekt.RuheProz, f.ruhe);
                EXPECT_EQ(erster.projekt.GelaendebruchEin, f.gleitkreis);
            }
        }
        if (f.laeufe == 2) {
            const auto& zweiter = v.plan.laeufe[1];
            EXPECT_EQ(zweiter.vorgaben.ErsterLauf, 0);
            EXPECT_EQ(zweiter.projekt.RuheProz, f.ruhe);
            EXPECT_EQ(zweiter.projekt.GelaendebruchEin, f.gleitkreis);
        }
        // The project keeps the user's values.
        EXPECT_EQ(v.projekt.Etap, P.Etap);
        EXPECT_EQ(v.projekt.RuheProz, f.ruhe);
    }
}

TEST_F(Rechnung, AProjectWithoutLoadCaseOrWithChangedSupportLevelsHasNoPlan) {
    Lesen("Spundwand_frei");
    P.AnzLF = 0;
    EXPECT_EQ(zorrun::LaufPlanen(P).hindernis, zorrun::Planhindernis::KeinLastfall);
    Lesen("Spundwand_frei");
    P.Aushubstufen[1].ZAnker[1] = 2.0f; // a support the anchor table does not know yet
    const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
    EXPECT_EQ(v.hindernis, zorrun::Planhindernis::AuflagerGeaendert);
    EXPECT_TRUE(v.plan.laeufe.empty());
    EXPECT_EQ(v.projekt.AnzAnkerGesamt, 1); // the levels rebuilt for the anchor page
}

// ---------------------------------------------------------------------------- the calculation

TEST_F(Rechnung, TheRunStepsStagesInsideLoadCasesAndEndsOnceAfterTheLast) {
    Lesen("Traegerbohlwand_verankert"); // two load cases of three stages, anchors in the last stage
    P.TeilsicherheitenAn = 1;
    Sicherheiten::SicherheitsbeiwerteSetzen();
    const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
    ASSERT_EQ(v.plan.laeufe.size(), 1u);
    const zorm1::ProjectData vorher = P;
    Aufzeichnen();
    Senke senke;
    EXPECT_EQ(zorrun::Berechnen(v.plan, fs::current_path(), senke), Anfrageausgang::Fertig);
    EXPECT_TRUE(senke.texte.empty());
    std::vector<std::string> erwartet{"a"};
    for (int lf = 1; lf <= 2; ++lf) {
        for (int s = 1; s <= 3; ++s)
            for (const char* st : {"e", "c", "d"})
                erwartet.push_back(st + std::to_string(lf) + "." + std::to_string(s));
        erwartet.push_back("m"); // the last stage has anchors
    }
    erwartet.push_back("ende 3/1"); // past the last load case
    EXPECT_EQ(folge, erwartet);
    EXPECT_TRUE(P == vorher); // the caller's project again
}

TEST_F(Rechnung, AStageThatEndsTheRunEndsItThereWithoutTheEndAndWithoutASecondRun) {
    for (const Nachweisausgang a : {Nachweisausgang::WandfussOberhalb, Nachweisausgang::NichtNachgewiesen}) {
        Lesen("Traegerbohlwand_verankert");
        P.TeilsicherheitenAn = 0;
        Sicherheiten::SicherheitsbeiwerteSetzen();
        P.RuheProz = 50.0f; // global safety with an at-rest share: two runs planned
        const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
        ASSERT_EQ(v.plan.laeufe.size(), 2u);
        folge.clear();
        Aufzeichnen();
        halt = "1.2";
        ausgangBeiHalt = a;
        Senke senke;
        vb::WriteFileBytes("LPTZW", "Bericht\r\n"); // the report the stand-in of stage a would write
        const Anfrageausgang ausgang = zorrun::Berechnen(v.plan, {}, senke);
        const std::vector<std::string> bisHalt{"a", "e1.1", "c1.1", "d1.1", "e1.2", "c1.2", "d1.2"};
        // the report ends with the verdict of the request: where it ended, once
        const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(zortest::Zeilen("LPTZW"));
        EXPECT_EQ(schluss.urteil, "nicht nachgewiesen:");
        EXPECT_EQ(schluss.befunde,
                  std::vector<std::string>{a == Nachweisausgang::NichtNachgewiesen
                                               ? "Lastfall 1, Aushub 2: kein Gleichgewicht, "
                                                 "Berechnung hier beendet"
                                               : "Lastfall 1, Aushub 2: Wandfuß höher als "
                                                 "Belastungs-Nullpunkt, Berechnung hier beendet"});
        if (a == Nachweisausgang::NichtNachgewiesen) {
            EXPECT_EQ(ausgang, Anfrageausgang::NichtNachgewiesen);
            EXPECT_EQ(folge, bisHalt); // no second run
        } else {
            // The wall-foot check ends the run; the second run is made and ends there too.
            EXPECT_EQ(ausgang, Anfrageausgang::WandfussOberhalb);
            std::vector<std::string> zweimal = bisHalt;
            zweimal.insert(zweimal.end(), bisHalt.begin(), bisHalt.end());
            EXPECT_EQ(folge, zweimal);
        }
    }
}

// A stage that is not verified but lets the run go on (a check not met, its foot search did not converge, its
// extra embedment is not determinable): every stage and the end of the run follow, the second run too, and the
// calculation has an outcome of its own, with one message that lists what the last run did not verify; a stage
// that names no finding of its own is listed as not verified.
TEST_F(Rechnung, AStageNotVerifiedLetsTheRunGoOnAndGivesAnOutcomeOfItsOwn) {
    Lesen("Traegerbohlwand_verankert");
    P.TeilsicherheitenAn = 0;
    Sicherheiten::SicherheitsbeiwerteSetzen();
    P.RuheProz = 50.0f; // two runs
    const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
    ASSERT_EQ(v.plan.laeufe.size(), 2u);
    Aufzeichnen();
    halt = "2.3";
    ausgangBeiHalt = Nachweisausgang::Unvollstaendig;
    Senke senke;
    EXPECT_EQ(zorrun::Berechnen(v.plan, {}, senke), Anfrageausgang::Unvollstaendig);
    EXPECT_EQ(std::count(folge.begin(), folge.end(), "a"), 2);
    EXPECT_EQ(std::count(folge.begin(), folge.end(), "ende 3/1"), 2);
    ASSERT_EQ(senke.texte.size(), 1u);
    EXPECT_EQ(senke.texte[0], "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen:\r\n\r\n"
                              "Lastfall 2, Aushub 3: nicht nachgewiesen\r\n\r\n"
                              "Einzelheiten stehen im Bericht.");
}

// The calculation works in the folder it is given and tells the sink it is given; the current folder and the
// connected sink are the caller's again afterwards, also after an abandoned run.
TEST_F(Rechnung, TheRunsWorkInTheFolderAndTellTheSinkTheyAreGiven) {
    Lesen("Spundwand_frei");
    const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "anderer";
    fs::create_directories(ordner);
    Aufzeichnen();
    std::string ordnerImLauf;
    zorrun::Stufen().EingabeAuswerten = [&](zorrun::Stufenwerte&) {
        ordnerImLauf = fs::current_path().string();
        vb::WriteFileBytes("LPTZW", "");
        throw zor::CalcAbort("Die Berechnung ist nicht möglich: Eingabe");
    };
    Senke senke;
    const zor::Meldungen* vorher = &zor::AngeschlosseneMeldungen();
    EXPECT_EQ(zorrun::Berechnen(v.plan, ordner, senke), Anfrageausgang::Abgebrochen);
    EXPECT_EQ(ordnerImLauf, ordner.string());
    EXPECT_TRUE(fs::exists(ordner / "LPTZW"));
    EXPECT_TRUE(fs::exists(ordner / "DIDUVU.ERG"));
    EXPECT_FALSE(fs::exists(hier / "LPTZW"));
    ASSERT_EQ(senke.texte.size(), 1u);
    EXPECT_EQ(senke.texte[0].rfind("Die Berechnung ist nicht möglich: Eingabe", 0), 0u) << senke.texte[0];
    EXPECT_EQ(fs::current_path(), hier);
    EXPECT_EQ(&zor::AngeschlosseneMeldungen(), vorher);
}

// The strutted diaphragm wall in ground water with seepage, calculated with the program's stages. While the
// seepage iteration of a stage changes the unit weights, the statics asks for the stage again, and each pass must
// start from the seepage state the pass before handed on (a stage from the state the stage before left). The
// iteration settles when the water's unit weight changes by less than 0.05 kN/m3 from one pass to the next, so the
// gradients the report prints with the earth pressure of the stage (the pass that settled) are within 0.005 of
// those of the foot the stage ends with. By hand, for vertical seepage around the foot: ia = 0.7 dh / (te +
// sqrt(te tx)) and ip = -0.7 dh / (tx + sqrt(te tx)), dh the lowering of the water inside, te and tx the
// seepage paths below the water levels outside and inside down to the foot, tx the water height over the foot
// that the heave section prints (hWu), te = tx + dh. A state handed on stale repeats the stage from the start
// values: the iteration never settles, the earth pressure of the stage is never printed and the statics' bound
// ends the stage with a "***" line.
TEST_F(Rechnung, ASeepageStagePassStartsFromTheStateThePassBeforeLeftAndTheReportShowsTheSettledGradients) {
    Lesen("Schlitzwand_gesteift_GW");
    zorrun::RechnungVorbereiten(); // as the start dialog's OK: the wall page sets the seepage and heave switches
    ASSERT_EQ(P.kzStroemEin, 1);
    ASSERT_EQ(P.kzHydGrBrEin, 1);
    // The lowering of the water inside per stage.
    std::vector<float> absenkung(static_cast<std::size_t>(P.AnzAush) + 1, 0.0f);
    for (int s = 1; s <= P.AnzAush; ++s) {
        zormcom::AushubLaden(static_cast<int16_t>(s));
        absenkung[static_cast<std::size_t>(s)] = P.ZWasserLuft - P.ZWasserErd;
    }
    const zorrun::Vorbereitung v = zorrun::LaufPlanen(P);
    ASSERT_EQ(v.hindernis, zorrun::Planhindernis::Keins);

    struct Durchgang {
        std::string stelle;
        zormcom::Sickerzustand rein, raus;
    };
    std::vector<Durchgang> durchgaenge;
    auto& s = zorrun::Stufen();
    s.ErddruckBerechnen = [&durchgaenge, erddruck = s.ErddruckBerechnen](zorrun::Stufenwerte& w) {
        durchgaenge.push_back({Stelle(), w.sicker, {}});
        erddruck(w);
    };
    s.WandStatik = [&durchgaenge, statik = s.WandStatik](zorrun::Stufenwerte& w, zor::Laufstatus& st) {
        statik(w, st);
        durchgaenge.back().raus = w.statik.Sicker;
    };
    Senke senke;
    ASSERT_EQ(zorrun::Berechnen(v.plan, fs::current_path(), senke), Anfrageausgang::Fertig);
    EXPECT_TRUE(senke.texte.empty());

    std::map<std::string, int> paesse;
    for (std::size_t k = 0; k < durchgaenge.size(); ++k) {
        ++paesse[durchgaenge[k].stelle];
        if (k > 0) {
            EXPECT_TRUE(durchgaenge[k].rein == durchgaenge[k - 1].raus)
                << "pass " << k << " (" << durchgaenge[k].stelle << ") starts from another seepage state";
        }
    }
    // The stages with a lowering repeat (a pass that changes the unit weights, one that settles, and the pass
    // that prints); the others are done in one.
    for (int lf = 1; lf <= P.AnzLF; ++lf)
        for (int st = 1; st <= P.AnzAush; ++st) {
            const std::string stelle = std::to_string(lf) + "." + std::to_string(st);
            if (absenkung[static_cast<std::size_t>(st)] >= 0.01f) {
                EXPECT_GE(paesse[stelle], 2) << stelle;
                EXPECT_LT(paesse[stelle], zormc::kMaxSickerDurchlaeufe) << stelle;
            } else {
                EXPECT_EQ(paesse[stelle], 1) << stelle;
            }
        }

    // The report: per stage the gradients printed with its earth pressure and the water height over the foot
    // printed by its heave section; that foot is the wall's at its total embedment, the gradients' the
    // statics' own (the foot it found and the C force's extra embedment), which lies higher by the difference
    // of the extra embedments.
    const std::string bericht = vb::ReadTextFile("LPTZW");
    EXPECT_EQ(bericht.find("nicht konvergiert"), std::string::npos);
    static const zortest::Muster ia(R"(aktiv +ia = +(-?\d+,\d+))"), ip(R"(passiv +ip = +(-?\d+,\d+))"),
        hwu(R"(hWu = +(-?\d+,\d+) m)"), t(R"(Rechn\. Einbindetiefe  t = +(-?\d+,\d+) m)"),
        dtC(R"(dt = Abs\(C\).*\) = +(-?\d+,\d+) m)"), gesamt(R"(Gesamte Einbindetiefe   = +(-?\d+,\d+) m)");
    const auto zahl = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    };
    struct Werte {
        double ia = 99, ip = 99, hwu = -1, t = 0, dtC = 0, gesamt = 0;
    };
    std::map<std::string, Werte> werte;
    std::string stelle;
    std::istringstream zeilen(bericht);
    for (std::string z; std::getline(zeilen, z);) {
        zortest::Treffer m;
        if (const auto k = zortest::StufenKopf(z))
            stelle = std::to_string(k->lf) + "." + std::to_string(k->aushub);
        else if (ia.Findet(z, m))
            werte[stelle].ia = zahl(m[1]);
        else if (ip.Findet(z, m))
            werte[stelle].ip = zahl(m[1]);
        else if (hwu.Findet(z, m))
            werte[stelle].hwu = zahl(m[1]);
        else if (t.Findet(z, m))
            werte[stelle].t = zahl(m[1]);
        else if (dtC.Findet(z, m))
            werte[stelle].dtC = zahl(m[1]);
        else if (gesamt.Findet(z, m))
            werte[stelle].gesamt = zahl(m[1]);
    }
    int mitSickerung = 0;
    for (int lf = 1; lf <= P.AnzLF; ++lf)
        for (int st = 1; st <= P.AnzAush; ++st) {
            const std::string stelle = std::to_string(lf) + "." + std::to_string(st);
            const double dh = absenkung[static_cast<std::size_t>(st)];
            if (dh < 0.01) continue;
            ++mitSickerung;
            SCOPED_TRACE(stelle);
            const Werte& w = werte[stelle];
            ASSERT_GT(w.hwu, 0.0) << "no heave section";
            ASSERT_GT(w.gesamt, 0.0);
            const double tx = w.hwu - (w.gesamt - w.t - w.dtC), te = tx + dh, wurzel = std::sqrt(te * tx);
            EXPECT_NEAR(w.ia, 0.7 * dh / (te + wurzel), 0.005);
            EXPECT_NEAR(w.ip, -0.7 * dh / (tx + wurzel), 0.005);
        }
    EXPECT_EQ(mitSickerung, 4);
}

// A whole headless run with the slip circle: the slip circle closes every file, the report too, and its table
// and the design follow the last stage in the report the run reopened; the report copy is the report.
TEST_F(Rechnung, TheEndOfARunPrintsTheSlipCircleTableAndTheDesignAfterTheLastStage) {
    const std::string v = zortest::BeispielKopieren("Spundwand_frei");
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(v));
    P.GelaendebruchEin = 1;
    ASSERT_TRUE(zorm1::EingabeSchreiben(v));
    zortest::LaufUmgebungZuruecksetzen();
    // The cantilever is not verified by its vertical equilibrium; the run goes through to its end all the same.
    ASSERT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufNichtFertig);
    const std::string bericht = vb::ReadTextFile("LPTZW");
    const std::size_t letzteStufe = bericht.rfind("ZUSTANDS-GRÖSSEN");
    const std::size_t kreis = bericht.find("GELÄNDEBRUCH - NACHWEIS");
    ASSERT_NE(letzteStufe, std::string::npos);
    ASSERT_NE(kreis, std::string::npos);
    EXPECT_LT(letzteStufe, kreis);
    EXPECT_EQ(vb::ReadFileBytes(v + ".AUS"), vb::ReadFileBytes("LPTZW"));
    EXPECT_FALSE(vb::IsOpen(6));
}

} // namespace
