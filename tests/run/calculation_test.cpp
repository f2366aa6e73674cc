// The calculation below every window (request/calculation.h): the preparation gives the plan of the runs as
// the request text says (wall loads moved for the runs only, the factors of each run, one or two runs) without
// a window, a file or a change of the project data; the calculation runs the plan in the working folder and
// with the message sink it is given, owns the loop over load cases and stages and the end of the run, and gives
// its outcome as a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/run_status.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/winfs.h"
#include "request/calculation.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "request/safety_factors.h"
#include "tests/run/run_fixture.h"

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
        s.Nachweise = [this](const zorrun::Stufenwerte&) {
            folge.push_back("d" + Stelle());
            return Stelle() == halt ? ausgangBeiHalt : Nachweisausgang::Weiter;
        };
        s.LastfallAbschliessen = [this] { folge.push_back("m"); };
        s.LaufAbschliessen = [this] {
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
        const Anfrageausgang ausgang = zorrun::Berechnen(v.plan, {}, senke);
        const std::vector<std::string> bisHalt{"a", "e1.1", "c1.1", "d1.1", "e1.2", "c1.2", "d1.2"};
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

// A stage that is not verified but lets the run go on (its foot search did not converge, its extra embedment is
// not determinable): every stage and the end of the run follow, the second run too, and the calculation has an
// outcome of its own, with one message that names the stages the last run went past unverified.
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
    EXPECT_EQ(senke.texte[0], "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen: Lastfall 2, Aushub 3.\r\n\r\n"
                              "Die Gründe stehen im Bericht in den Zeilen mit \"***\".");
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
    ASSERT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufFertig);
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
