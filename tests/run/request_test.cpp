// "Berechnung starten" and the run loop, driven with stand-in stages on the example projects.
#include "tests/run/request_fixture.h"
#include "tests/support/text_file.h"
#include "tests/support/other_instance_lock.h"

#include <limits>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frame/run_status.h"
#include "run/frmAuswahl.h"

namespace runtest {
namespace {

using zorrun::Anfrageausgang;

// ---------------------------------------------------------------------------- loads off support levels

struct Verschiebung {
    float last;
    std::vector<float> auflager;
    float erwartet;
};

TEST_F(Anfrage, WallLoadsMoveOffSupportLevelsInStepsOfFiveMillimetres) {
    const Verschiebung faelle[] = {
        {3.000f, {3.000f}, 3.005f},         // on the support
        {3.000f, {3.002f}, 3.010f},         // 3.005 is still 3 mm away: a second pass
        {3.006f, {3.000f}, 3.006f},         // 6 mm below
        {2.994f, {3.000f}, 2.994f},         // 6 mm above
        {3.000f, {3.000f, 3.004f}, 3.010f}, // the first move brings it near the next level
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.last);
        ResetProjectData();
        P.AnzAush = 2;
        for (std::size_t k = 0; k < f.auflager.size(); ++k)
            P.Aushubstufen[static_cast<size_t>(static_cast<int>(k) + 1)].ZAnker[1] =
                f.auflager[k]; // one support row in each stage
        P.AnzLF = 2;
        P.AnzLastLuftLF[2] = 1;
        P.LuftLastZ(2, 1) = f.last;
        EXPECT_TRUE(zorrun::LastenVerschieben());
        EXPECT_NEAR(P.LuftLastZ(2, 1), f.erwartet, 2e-6);
    }
}

// A wall load on a support level: every run calculates it at least 5 mm below the level; the project keeps
// the level the user gave, also when the request ends before its runs.
TEST_F(Anfrage, TheRunsCalculateAMovedWallLoadAndTheProjectKeepsTheUsersLevel) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    P.TeilsicherheitenAn = 0; // two runs
    P.RuheProz = 50.0f;
    Sicherheiten::SicherheitsbeiwerteSetzen();
    ASSERT_GE(P.AnzAnkerGesamt, 1);
    const float z = P.ZAuflager[1];
    P.AnzLastLuftLF[1] = 1;
    P.LuftLastZ(1, 1) = z;
    float verschoben = z; // steps of 5 mm until the distance in single precision is 5 mm or more
    while (std::fabs(verschoben - z) < 0.005f)
        verschoben += 0.005f;
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    ASSERT_EQ(laeufe.size(), 2u);
    for (const ProjectData& l : laeufe)
        EXPECT_EQ(l.LuftLastZ(1, 1), verschoben);
    EXPECT_EQ(P.LuftLastZ(1, 1), z);

    laeufe.clear();
    P.AnzLF = 0; // the request ends before its runs
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    EXPECT_TRUE(laeufe.empty());
    EXPECT_EQ(P.LuftLastZ(1, 1), z);
}

TEST_F(Anfrage, ALoadTooDeepToBeMovedIsToldAndNoRunStarts) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    P.Aushubstufen[1].ZAnker[1] = 200000.0f; // a damaged file: at this level 0.005 m is below a single's step
    P.AnzLastLuftLF[1] = 1;
    P.LuftLastZ(1, 1) = 200000.0f;
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    EXPECT_TRUE(laeufe.empty());
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_NE(vb::headless::Log()[0].prompt.find("Wandlast 1 des Lastfalls 1"), std::string::npos);
    EXPECT_EQ(P.LuftLastZ(1, 1), 200000.0f);
}

// ---------------------------------------------------------------------------- requests that make no run

// The anchor page opens with a word why: no run started.
TEST_F(Anfrage, ChangedSupportLevelsOpenTheAnchorPageSayWhyAndNothingIsSaved) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    const std::string vorher = vb::ReadFileBytes(P.GanzerName);
    P.Aushubstufen[1].ZAnker[1] = 2.0f; // a support in the stage the anchor table does not know yet
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    EXPECT_TRUE(Aufgerufen("AnkerDialogLaden"));
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_EQ(
        vb::headless::Log()[0].prompt,
        "Die Anker- bzw. Steifenlagen der Aushubzustände haben sich geändert.\r\nBitte auf der folgenden "
        "Seite \"Ankerlängen\" die Anker und Steifen prüfen und mit OK bestätigen; danach die Berechnung "
        "erneut starten.");
    EXPECT_EQ(vb::headless::Log()[0].buttons, vb::vbOKOnly | vb::vbInformation);
    EXPECT_TRUE(laeufe.empty());
    EXPECT_EQ(P.AnzAnkerGesamt, 1);
    EXPECT_FALSE(vb::FileExists("WEXASAVE"));
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName), vorher);
}

// Besides the beep and the load cases offered, the reason in the words of the other refusals of an input.
TEST_F(Anfrage, AProjectWithoutLoadCaseBeepsSaysWhyAndOffersOnlyTheLoadCases) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    P.AnzLF = 0;
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    EXPECT_EQ(vb::headless::BeepCount(), 1);
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_EQ(
        vb::headless::Log()[0].prompt,
        "Die Berechnung ist nicht möglich:\r\nProjektdatei: Anzahl der Lastfälle = 0; zulässig 1 bis "
        "8.\r\nBitte die Eingabe überprüfen.");
    EXPECT_EQ(vb::headless::Log()[0].buttons, vb::vbOKOnly | vb::vbExclamation);
    EXPECT_TRUE(Aufgerufen("LastfallFokus"));
    EXPECT_TRUE(knoepfe["cmdOK"]);
    EXPECT_TRUE(knoepfe["cmdStart"]);
    EXPECT_FALSE(knoepfe["cmdEnd"]);
    EXPECT_FALSE(sanduhr);
    EXPECT_TRUE(laeufe.empty());
}

TEST_F(Anfrage, AProfileOfTheWrongWallKindAsksAndNoSwitchesTheDesignOff) {
    Beispiel("Spundwand_frei"); // a sheet pile wall
    Platzhalterstufen();
    P.BemessungEin = 1;
    P.ProfilName = "  IPB 300 TBW ";
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    ASSERT_FALSE(vb::headless::Log().empty());
    const auto& box = vb::headless::Log()[0];
    EXPECT_EQ(box.prompt, "Das bisher ausgewählte Profil paßt\r\nnicht zum Wandtyp (Spundwand).\r\n\r"
                          "Wollen Sie ein neues Profil einlesen ?\r\n");
    EXPECT_EQ(box.buttons, vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation);
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.answer, vb::vbNo);
    ASSERT_EQ(laeufe.size(), 1u);
    EXPECT_EQ(laeufe[0].BemessungEin, 0);
}

TEST_F(Anfrage, AProfileOfTheWrongWallKindWithYesOpensTheProfileList) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    P.BemessungEin = 1;
    P.ProfilName = "IPB 300 TBW";
    vb::headless::QueueAnswer(vb::vbYes);
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    EXPECT_TRUE(Aufgerufen("ProfilListeLaden"));
    EXPECT_TRUE(laeufe.empty());
    EXPECT_FALSE(sanduhr);
    EXPECT_FALSE(knoepfe["cmdStart"]); // the profile list enables it when it loads
}

TEST_F(Anfrage, AReportWindowThatIsPrintingKeepsTheRequestFromRunning) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    zorrun::Fenster().ErgebnisFensterEntladen = [] { return false; };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    EXPECT_TRUE(laeufe.empty());
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_NE(vb::headless::Log()[0].prompt.find("gedruckt"), std::string::npos);
    ErwarteFreigegeben();
}

// ---------------------------------------------------------------------------- factors and runs

struct Global {
    int16_t erddruckart;
    float ruhe;
    std::vector<std::pair<int16_t, float>> laeufe; // ErsterLauf and RuheProz of each run
};

TEST_F(Anfrage, GlobalSafetyMakesTwoRunsOnlyWithAnAtRestShareOfActivePressure) {
    const Global faelle[] = {
        {1, 50.0f, {{1, 0.0f}, {0, 50.0f}}},
        {1, 0.0f, {{1, 0.0f}}},
        {2, 100.0f, {{1, 100.0f}}},
        {2, 0.0f, {{1, 0.0f}}}, // pure at-rest pressure without share or slip circle: still one run
    };
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    P.TeilsicherheitenAn = 0;
    Sicherheiten::SicherheitsbeiwerteSetzen();
    const ProjectData projekt = P;
    for (const Global& g : faelle) {
        SCOPED_TRACE(g.erddruckart * 1000 + static_cast<int>(g.ruhe));
        P = projekt;
        laeufe.clear();
        vorgaben.clear();
        P.Erddruckart = g.erddruckart;
        P.RuheProz = g.ruhe;
        P.GelaendebruchEin = 0;
        P.Etap = 1.5f;
        EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
        ASSERT_EQ(laeufe.size(), g.laeufe.size());
        for (std::size_t k = 0; k < laeufe.size(); ++k) {
            EXPECT_EQ(vorgaben[k].ErsterLauf, g.laeufe[k].first);
            EXPECT_EQ(laeufe[k].RuheProz, g.laeufe[k].second);
            EXPECT_EQ(vorgaben[k].Etap2, 2.0f); // 2 x 1.5 / 1.5
            EXPECT_EQ(vorgaben[k].gamS_Stahl, 1.0f);
        }
        EXPECT_EQ(P.RuheProz, g.ruhe); // the project keeps its share
    }
}

TEST_F(Anfrage, PartialFactorsOfBsTWithAnAtRestShareRaiseTheRunFactors) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    ASSERT_EQ(P.Bemessungssituation, 2);
    P.RuheProz = 40.0f;
    P.BetonKlasse = 125.0f;
    const float etap = P.Etap;
    ASSERT_NE(etap, 1.3f);
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    ASSERT_EQ(laeufe.size(), 1u);
    const ProjectData& l = laeufe[0];
    const zormcom::Laufvorgaben& v = vorgaben[0];
    EXPECT_FLOAT_EQ(v.gamEWirk, 1.26f);   // 1.2 + 0.15 x 0.4
    EXPECT_FLOAT_EQ(v.gamReWirk, 1.34f);  // 1.3 + 0.1 x 0.4
    EXPECT_FLOAT_EQ(v.gamPhiWirk, 1.19f); // 1.15 + 0.1 x 0.4
    EXPECT_FLOAT_EQ(v.gamCWirk, 1.19f);
    EXPECT_EQ(l.Etap, 1.3f);
    EXPECT_EQ(v.ErsterLauf, 1);
    EXPECT_EQ(v.gamS_Stahl, 1.15f);
    EXPECT_EQ(v.fck, 25.0f);
    EXPECT_FLOAT_EQ(v.fcd, 0.85f * 25.0f / 1.5f);
    EXPECT_EQ(P.Etap, etap); // the run's factor stayed with the run; the project keeps its own
}

TEST_F(Anfrage, PartialFactorsOfBsPTakeTheTableFactorsAndAReducedResistanceReplacesGamRe) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    P.Bemessungssituation = 1;
    P.kzRered = 1;
    Sicherheiten::SicherheitsbeiwerteSetzen();
    P.RuheProz = 40.0f;
    const float gamRe = P.gamRe;
    ASSERT_NE(gamRe, 1.20f);
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    ASSERT_EQ(laeufe.size(), 1u);
    EXPECT_EQ(vorgaben[0].gamEWirk, 1.35f);
    EXPECT_EQ(vorgaben[0].gamReWirk, 1.20f); // gamRered of E 215 in BS-P
    EXPECT_EQ(laeufe[0].Etap, 1.20f);
    EXPECT_EQ(vorgaben[0].gamPhiWirk, 1.25f);
    EXPECT_EQ(laeufe[0].gamRe, 1.20f);
    EXPECT_EQ(P.gamRe, gamRe); // the reduced factor was the run's
}

// The project after a request is the one saved before the runs, whatever the runs changed in it: the layer
// angle stage a turned into radians, the current load case and stage it stepped. A project entered anew
// counts as read afterwards, and the page numbering of the printouts starts again at the start page.
TEST_F(Anfrage, AfterTheRequestTheProjectIsTheSavedOneCountedAsReadWithThePagesFromTheStart) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    P.DatenGelesen = 0;
    P.StartSeite = 3;
    P.SeitenNr = 12; // as a printout left it
    const float phi = P.SchichtPhi[1];
    const int16_t aushub = P.AushNr, lastfall = P.LFNr;
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    ASSERT_EQ(laeufe.size(), 1u);
    EXPECT_EQ(P.SchichtPhi[1], phi); // in degrees (the stand-in of stage a turned it into radians)
    EXPECT_EQ(P.AushNr, aushub);
    EXPECT_EQ(P.LFNr, lastfall);
    EXPECT_EQ(P.DatenGelesen, -1);
    EXPECT_EQ(P.SeitenNr, 3);
}

// "Berechnung starten" pressed again while the pictures of the request wait: the sequence ends, the request
// that showed them returns, and only then the new request runs. Pressed while nothing waits: refused.
TEST_F(Anfrage, ARequestWhileThePicturesWaitRunsAfterTheWaitEnds) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    std::vector<Anfrageausgang> innen;
    int bilder = 0;
    zorrun::Fenster().GrafikFensterLaden = [&](const zor::Befunde&) {
        fenster.push_back("GrafikFensterLaden");
        if (++bilder > 1) return;
        for (bool warten : {false, true}) {
            bilderWarten = warten;
            const std::size_t laeufeVorher = laeufe.size();
            innen.push_back(zorrun::cmdStart_Click());
            EXPECT_EQ(laeufe.size(), laeufeVorher); // nothing runs inside the wait
        }
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    EXPECT_EQ(innen, (std::vector<Anfrageausgang>{Anfrageausgang::KeinLauf, Anfrageausgang::KeinLauf}));
    EXPECT_EQ(bilder, 2); // the second request ran to its pictures
    EXPECT_EQ(laeufe.size(), 2u);
    EXPECT_FALSE(zorrun::AnfrageLaeuft());
    bilderWarten = true; // a later request with nothing running is not repeated
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    EXPECT_EQ(bilder, 3);
}

TEST_F(Anfrage, ALayerWithUnitWeightOfAtMostOneTenthBecomesEmpty) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    P.SchichtGamma[1] = 0.1f;
    P.SchichtGammaAuftrieb[1] = 0.05f;
    P.SchichtGamma[2] = 0.11f;
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    ASSERT_EQ(laeufe.size(), 1u);
    EXPECT_EQ(laeufe[0].SchichtGamma[1], 0.0f);
    EXPECT_EQ(laeufe[0].SchichtGammaAuftrieb[1], 0.0f);
    EXPECT_EQ(laeufe[0].SchichtGamma[2], 0.11f);
    EXPECT_EQ(P.SchichtGamma[1], 0.0f); // saved so
}

TEST_F(Anfrage, TheLoopVisitsStagesWithinLoadCasesAndTheResultsLandBesideTheProjectFile) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    ASSERT_EQ(P.AnzLF, 2);
    ASSERT_EQ(P.AnzAush, 3);
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    vb::WriteFileBytes(P.GanzerName + ".gl2", "alt\r\n"); // no new one: the old one stays
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    const std::vector<std::pair<int, int>> folge{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(besucht, folge);
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName), vb::ReadFileBytes("WEXASAVE"));
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName + ".gl1"), vb::ReadFileBytes("wexasave.GL1"));
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName + ".gl2"), "alt\r\n");
    // the run's report, which ends with its verdict, beside the project
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerNameOhneExt + ".AUS"), vb::ReadFileBytes("LPTZW"));
    EXPECT_EQ(vb::ReadFileBytes("LPTZW").rfind("Bericht\r\n", 0), 0u);
    EXPECT_TRUE(vb::headless::Log().empty());
    ErwarteFreigegeben();
    EXPECT_TRUE(Aufgerufen("EndeFokus"));
    EXPECT_TRUE(Aufgerufen("GrafikFensterLaden"));
    EXPECT_EQ(P.SchichtPhi[1], laeufe[0].SchichtPhi[1]); // degrees again
    EXPECT_FALSE(zorrun::AnfrageLaeuft());
}

// A run that ends at a stage not verified shows its report, which says why, and no pictures: they would stop at
// the stage before (the box "Die Datei ZZZPLOT2 ist zu kurz." followed). A run that goes through past such a
// stage shows both.
TEST_F(Anfrage, ARunEndedAtAStageNotVerifiedShowsItsReportButNoPictures) {
    Beispiel("Traegerbohlwand_verankert");
    for (const auto a : {zormd::Nachweisausgang::NichtNachgewiesen, zormd::Nachweisausgang::Unvollstaendig}) {
        Platzhalterstufen();
        vb::WriteFileBytes("LPTZW", "Bericht\r\n");
        zorrun::Stufen().Nachweise = [a](zorrun::Stufenwerte& w) {
            zorrun::NachweisePlatzhalter(w);
            return P.LFNr == 1 && P.AushNr == 2 ? a : zormd::Nachweisausgang::Weiter;
        };
        fenster.clear();
        const bool ende = a == zormd::Nachweisausgang::NichtNachgewiesen;
        EXPECT_EQ(zorrun::cmdStart_Click(),
                  ende ? Anfrageausgang::NichtNachgewiesen : Anfrageausgang::Unvollstaendig);
        EXPECT_TRUE(Aufgerufen("BerichtFensterZeigen"));
        EXPECT_EQ(Aufgerufen("GrafikFensterLaden"), !ende);
        // The pictures learn which stage has no valid result.
        if (!ende) {
            EXPECT_TRUE(zor::OhneErgebnis(befunde, 1, 2));
            EXPECT_FALSE(zor::NichtNachgewiesen(befunde, 1, 1));
        }
        ErwarteFreigegeben();
    }
}

// The box that ends the request of the windows tells the questions the report leaves to the user, as the run
// without windows does: below the findings of a run not verified, in a box of their own for a run verified,
// each on a line where there are eight at most (the lines the box gives the findings); more it counts and
// says where they stand, the closing section of the report, which lists every one. A run that asks nothing
// and finds nothing ends without a box.
TEST_F(Anfrage, TheBoxOfTheWindowsTellsTheQuestionsOrHowManyAndWhere) {
    Beispiel("Traegerbohlwand_verankert");
    const auto befund = [](int k) {
        return zor::Befund{1, static_cast<int16_t>(k), "Erdauflager", "Ausn. = 1,0" + std::to_string(k) + " > 1,00",
                           false};
    };
    const auto frage = [](int k) {
        return zor::Rueckfrage{2, static_cast<int16_t>(k), "Negative Auflagerkraft zulässig ?",
                               "Auflager bei z = " + std::to_string(k) + ",50 m: -1" + std::to_string(k) + ",25 kN/m"};
    };
    const std::string kopf = "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen:\r\n\r\n";
    const std::string fragen = "Vom Anwender zu prüfen:\r\n\r\n";
    const std::string schluss = "\r\nEinzelheiten stehen im Bericht.";
    struct Fall {
        int befunde, fragen;
        Anfrageausgang ausgang;
        std::string box; // "": none
    };
    const Fall faelle[] = {
        {0, 0, Anfrageausgang::Fertig, ""},
        {2, 3, Anfrageausgang::Unvollstaendig,
         kopf + "Lastfall 1, Aushub 1: Erdauflager, Ausn. = 1,01 > 1,00\r\n"
                "Lastfall 1, Aushub 2: Erdauflager, Ausn. = 1,02 > 1,00\r\n\r\n" +
             fragen +
             "Lastfall 2, Aushub 1: Negative Auflagerkraft zulässig ? Auflager bei z = 1,50 m: -11,25 kN/m\r\n"
             "Lastfall 2, Aushub 2: Negative Auflagerkraft zulässig ? Auflager bei z = 2,50 m: -12,25 kN/m\r\n"
             "Lastfall 2, Aushub 3: Negative Auflagerkraft zulässig ? Auflager bei z = 3,50 m: -13,25 kN/m\r\n" +
             schluss},
        {0, 1, Anfrageausgang::Fertig,
         fragen + "Lastfall 2, Aushub 1: Negative Auflagerkraft zulässig ? Auflager bei z = 1,50 m: -11,25 kN/m\r\n" +
             schluss},
        {1, 8, Anfrageausgang::Unvollstaendig, ""}, // eight questions: every one listed (below)
        {9, 9, Anfrageausgang::Unvollstaendig, ""}, // eight findings and the count of the rest (below)
        {0, 9, Anfrageausgang::Fertig,
         fragen + "9 Fragen; sie stehen am Ende des Berichts unter \"ERGEBNIS der Berechnung\".\r\n" + schluss},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.befunde) + " findings, " + std::to_string(f.fragen) + " questions");
        Platzhalterstufen();
        vb::headless::Reset();
        vb::WriteFileBytes("LPTZW", "Bericht\r\n");
        zorrun::Stufen().Nachweise = [&f, befund, frage](zorrun::Stufenwerte& w) {
            if (P.LFNr == 1 && P.AushNr == 1) {
                for (int k = 1; k <= f.befunde; ++k)
                    w.nachweis.Befunde.push_back(befund(k));
                for (int k = 1; k <= f.fragen; ++k)
                    w.nachweis.Rueckfragen.push_back(frage(k));
            }
            return zorrun::NachweisePlatzhalter(w);
        };
        EXPECT_EQ(zorrun::cmdStart_Click(), f.ausgang);
        const auto& log = vb::headless::Log();
        // The box as written out above, or line by line for the long ones.
        std::string soll = f.box;
        if (f.befunde == 1 && f.fragen == 8) {
            soll = kopf + "Lastfall 1, Aushub 1: Erdauflager, Ausn. = 1,01 > 1,00\r\n\r\n" + fragen;
            for (int k = 1; k <= 8; ++k)
                soll += "Lastfall 2, Aushub " + std::to_string(k) + ": Negative Auflagerkraft zulässig ? " +
                        "Auflager bei z = " + std::to_string(k) + ",50 m: -1" + std::to_string(k) + ",25 kN/m\r\n";
            soll += schluss;
        } else if (f.befunde == 9) {
            soll = kopf;
            for (int k = 1; k <= 8; ++k)
                soll += "Lastfall 1, Aushub " + std::to_string(k) + ": Erdauflager, Ausn. = 1,0" +
                        std::to_string(k) + " > 1,00\r\n";
            soll += "\u2026 und 1 weitere\r\n\r\n" + fragen +
                    "9 Fragen; sie stehen am Ende des Berichts unter \"ERGEBNIS der Berechnung\".\r\n" + schluss;
        }
        if (soll.empty()) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].prompt, soll);
        }
        // where the box says they stand: the report's closing section lists every question
        const auto bericht = zortest::Zeilen("LPTZW");
        std::size_t gelistet = 0;
        for (auto z = std::find(bericht.begin(), bericht.end(), std::string(13, ' ') + "Vom Anwender zu prüfen:");
             z != bericht.end(); ++z)
            gelistet += z->find("Negative Auflagerkraft zulässig ?") != std::string::npos;
        EXPECT_EQ(gelistet, static_cast<std::size_t>(f.fragen));
    }
}

TEST_F(Anfrage, AStaticsAnswerOfBRepeatsEarthPressureAndStaticsOfTheSameStage) {
    Beispiel("Traegerbohlwand_verankert");
    Platzhalterstufen();
    int statik = 0;
    zorrun::Stufen().WandStatik = [&](zorrun::Stufenwerte&, zor::Laufstatus& status) {
        ++statik;
        status = (P.LFNr == 1 && P.AushNr == 2 && statik <= 4) ? zor::Laufstatus::Nochmal
                                                               : zor::Laufstatus::Weiter;
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    // Calls 2, 3 and 4 of the statics answer "B" in stage 2 of load case 1: three repetitions.
    const std::vector<std::pair<int, int>> folge{{1, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2},
                                                 {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(besucht, folge);
    EXPECT_EQ(statik, 9);
}

// A copy beside the project file that cannot be written (a folder in its way): the slip circle's input is
// told by the request, the report's by the report window; the request goes on to the report and the pictures,
// and its outcome says that a copy is missing.
TEST_F(Anfrage, ACopyBesideTheProjectThatCannotBeWrittenIsToldAndTheOutcomeSaysSo) {
    for (const char* endung : {".gl1", ".AUS"}) {
        SCOPED_TRACE(endung);
        Beispiel("Spundwand_frei");
        Platzhalterstufen();
        vb::headless::Reset();
        fenster.clear();
        vb::WriteFileBytes("LPTZW", "Bericht\r\n");
        for (const char* e : {".gl1", ".gl2", ".AUS"})
            fs::remove(P.GanzerName + e);
        fs::create_directory(P.GanzerName + endung); // in the way of the copy
        EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KopieFehlt);
        if (std::string(endung) == ".gl1") {
            ASSERT_EQ(vb::headless::Log().size(), 1u);
            EXPECT_NE(vb::headless::Log()[0].prompt.find("WEXASAVE.gl1"), std::string::npos);
        }
        EXPECT_TRUE(fs::is_directory(P.GanzerName + endung));
        EXPECT_TRUE(Aufgerufen("BerichtFensterZeigen"));
        EXPECT_TRUE(Aufgerufen("GrafikFensterLaden"));
        ErwarteFreigegeben();
        fs::remove(P.GanzerName + endung);
        fs::remove(P.GanzerName);
    }
}

// The run writes one, the other or none of the two slip-circle inputs.
struct Kreisdateien {
    bool gl1, gl2;
};
class FehlendeKreisdatei : public Anfrage, public ::testing::WithParamInterface<Kreisdateien> {};

TEST_P(FehlendeKreisdatei, IsSkippedQuietlyAndTheOtherFilesAreCopied) {
    const Kreisdateien f = GetParam();
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    zorrun::Stufen().LaufAbschliessen = [f](zorrun::Stufenwerte& w) {
        zorrun::LaufAbschlussPlatzhalter(w);
        // The end of the run leaves its slip-circle inputs, or not.
        if (f.gl1)
            vb::WriteFileBytes("wexasave.GL1", "Kreis 1\r\n");
        else
            vb::Kill("wexasave.GL1");
        if (f.gl2) vb::WriteFileBytes("wexasave.gl2", "Kreis 2\r\n");
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    // Nobody is asked anything; what is there lies beside the project, what is missing is not.
    EXPECT_TRUE(vb::headless::Log().empty());
    EXPECT_EQ(vb::FileExists(P.GanzerName + ".gl1"), f.gl1);
    EXPECT_EQ(vb::FileExists(P.GanzerName + ".gl2"), f.gl2);
    if (f.gl1) {
        EXPECT_EQ(vb::ReadFileBytes(P.GanzerName + ".gl1"), "Kreis 1\r\n");
    }
    if (f.gl2) {
        EXPECT_EQ(vb::ReadFileBytes(P.GanzerName + ".gl2"), "Kreis 2\r\n");
    }
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName), vb::ReadFileBytes("WEXASAVE"));
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName + ".AUS"), vb::ReadFileBytes("LPTZW"));
    EXPECT_TRUE(Aufgerufen("BerichtFensterZeigen"));
    ErwarteFreigegeben();
}

INSTANTIATE_TEST_SUITE_P(Anfrage, FehlendeKreisdatei,
                         ::testing::Values(Kreisdateien{false, true}, Kreisdateien{true, false},
                                           Kreisdateien{false, false}));

TEST_F(Anfrage, OldResultFilesGoBeforeTheRunsSoAStopAtTheWallFootCopiesNoStaleSlipCircleInput) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    for (const char* alt : {"wexasave.GL1", "ANKMAX.-12", "ZOREwid.11", "ZOREwidVerw.11", "DOVUDUvozud.11",
                            "zorglfr", "ZOReP0.11"})
        vb::WriteFileBytes(alt, "alt");
    vb::WriteFileBytes("DIDUVU.ERG", "alt");
    // The verification stops at once at the wall-foot check.
    zorrun::Stufen().Nachweise = [](zorrun::Stufenwerte&) { return zormd::Nachweisausgang::WandfussOberhalb; };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::WandfussOberhalb);
    for (const char* alt : {"wexasave.GL1", "ANKMAX.-12", "ZOREwid.11", "ZOREwidVerw.11", "DOVUDUvozud.11",
                            "zorglfr", "ZOReP0.11"})
        EXPECT_FALSE(vb::FileExists(alt)) << alt;
    EXPECT_EQ(vb::FileLen("DIDUVU.ERG"), 0);
    EXPECT_FALSE(vb::FileExists(P.GanzerName + ".gl1"));
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName), vb::ReadFileBytes("WEXASAVE"));
}

TEST_F(Anfrage, TheSlipCircleArraysAreThereAndEmptyWhenARunStarts) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    Zormg::Z().PunktX.at(5) = 3.0f; // left by an earlier run
    std::size_t punkte = 0;
    float alt = -1.0f;
    zorrun::Stufen().ErddruckBerechnen = [&](zorrun::Stufenwerte&) {
        punkte = Zormg::Z().PunktX.size();
        alt = Zormg::Z().PunktX.at(5);
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    EXPECT_EQ(punkte, 151u);
    EXPECT_EQ(alt, 0.0f);
}

TEST_F(Anfrage, TheRequestCountsAsRunningUntilItEndsAndASecondOneIsRefused) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    bool waehrend = false;
    Anfrageausgang zweite = Anfrageausgang::Fertig;
    zorrun::Stufen().ErddruckBerechnen = [&](zorrun::Stufenwerte&) {
        waehrend = zorrun::AnfrageLaeuft();
        zweite = zorrun::cmdStart_Click();
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
    EXPECT_TRUE(waehrend);
    EXPECT_EQ(zweite, Anfrageausgang::KeinLauf);
    EXPECT_FALSE(zorrun::AnfrageLaeuft());
}

// A project named as a working file of the run, in the working folder, and a project another process
// holds: the request says why and writes nothing, not even the working copy; the project file stays.
TEST_F(Anfrage, NoRunForAProjectTheRunWouldOverwriteOrAnotherProcessHolds) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    const std::string datei = vb::ReadFileBytes(P.GanzerName);
    vb::WriteFileBytes("LPTZW", datei);
    const std::string ganz = P.GanzerName;
    P.GanzerName = (fs::current_path() / "lptzw.").string();
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    ASSERT_FALSE(vb::headless::Log().empty());
    EXPECT_NE(vb::headless::Log().back().prompt.find("kann nicht als Projektdatei dienen"), std::string::npos);
    EXPECT_EQ(vb::ReadFileBytes("LPTZW"), datei);
    for (const char* n : {"WEXASAVE", "DIDUVU.ERG"})
        EXPECT_FALSE(vb::FileExists(n)) << n;

    P.GanzerName = ganz;
    vb::headless::Reset();
    zortest::FremdeSperre andere(ganz);
    ASSERT_TRUE(andere.Gehalten());
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    ASSERT_FALSE(vb::headless::Log().empty());
    EXPECT_NE(vb::headless::Log().back().prompt.find("wird gerade von einem anderen Programm bearbeitet"),
              std::string::npos);
    EXPECT_EQ(vb::ReadFileBytes(ganz), datei);
    for (const char* n : {"WEXASAVE", "DIDUVU.ERG"})
        EXPECT_FALSE(vb::FileExists(n)) << n;
    andere.Freigeben();
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Fertig);
}

// ---------------------------------------------------------------------------- abandoned runs

struct Stoerung {
    const char* name;
    std::function<void(zorrun::Laufstufen&)> einbauen;
    const char* meldung; // part of the box text
};

TEST_F(Anfrage, AnAbandonedRunLeavesProjectFileAndDataAsSavedAndTellsTheUser) {
    const Stoerung faelle[] = {
        {"stage a refuses",
         [](zorrun::Laufstufen& s) {
             s.EingabeAuswerten = [](zorrun::Stufenwerte&) {
                 P.SchichtPhi[1] *= P.GradZuRad;
                 throw zor::CalcAbort("Die Berechnung ist nicht möglich: Eingabe");
             };
         },
         "nicht möglich: Eingabe"},
        {"statics STOP",
         [](zorrun::Laufstufen& s) {
             s.WandStatik = [](zorrun::Stufenwerte&, zor::Laufstatus& status) {
                 zor::Melden("System ist kinematisch", vb::vbCritical); // as the statics tells its stop
                 status = zor::Laufstatus::Stop;
             };
         },
         "System ist kinematisch"},
        {"statics B for ever",
         [](zorrun::Laufstufen& s) {
             s.WandStatik = [](zorrun::Stufenwerte&, zor::Laufstatus& st) { st = zor::Laufstatus::Nochmal; };
         },
         "Statik im Lastfall 1, Aushubzustand 1 wurde 100-mal wiederholt"},
        // Stages that add stages as the run goes never let it end: the bound of the verification calls.
        {"stages without end",
         [](zorrun::Laufstufen& s) {
             s.Nachweise = [](zorrun::Stufenwerte&) {
                 ++P.AnzAush;
                 return zormd::Nachweisausgang::Weiter;
             };
         },
         "nach 1 Aufrufen (Lastfälle x Aushubzustände) nicht abgeschlossen; zuletzt Lastfall 1, "
         "Aushubzustand 2"},
        {"earth pressure fails",
         [](zorrun::Laufstufen& s) { s.ErddruckBerechnen = [](zorrun::Stufenwerte&) { throw vb::RuntimeError(9, "Index"); }; },
         "Unerwarteter Fehler im Lastfall 1, Aushubzustand 1"},
        // A limit of the statics says where it was met.
        {"statics beyond its limit",
         [](zorrun::Laufstufen& s) {
             s.WandStatik = [](zorrun::Stufenwerte&, zor::Laufstatus&) {
                 throw zor::CalcAbort("Ein Lastbild der Statik braucht mehr als 250 Punkte.");
             };
         },
         "mehr als 250 Punkte.\r\n\r\n(im Lastfall 1, Aushubzustand 1)"},
        // The design runs once the run has passed the last load case: the message names that place, not a
        // load case the project does not have.
        {"design fails after the last load case",
         [](zorrun::Laufstufen& s) { s.LaufAbschliessen = [](zorrun::Stufenwerte&) { throw vb::RuntimeError(6, "Overflow"); }; },
         "Unerwarteter Fehler nach dem letzten Lastfall (Ergebnisse aller Lastfälle, Geländebruch, "
         "Bemessung):\r\nOverflow"},
        {"statics prints a value that is no number",
         [](zorrun::Laufstufen& s) {
             s.WandStatik = [](zorrun::Stufenwerte&, zor::Laufstatus& st) {
                 const int16_t f = vb::FreeFile();
                 vb::Open("LPTZW", vb::OpenMode::Append, f);
                 vb::Print(f, "             Wandgewicht Gv  =", std::numeric_limits<float>::infinity());
                 vb::Close(f);
                 st = zor::Laufstatus::Weiter;
             };
         },
         "Im Lastfall 1, Aushubzustand 1 hat die Stufe \"Statik\" keinen Zahlenwert ergeben für\r\n"
         "\"Wandgewicht Gv  = (keine Zahl)\" (Datei \"LPTZW\").\r\nBitte die Eingabe überprüfen."},
        {"earth pressure hands over a value that is no number",
         [](zorrun::Laufstufen& s) {
             s.ErddruckBerechnen = [](zorrun::Stufenwerte&) {
                 const int16_t f = vb::FreeFile();
                 vb::Open("ZORZ3", vb::OpenMode::Output, f);
                 vb::Write(f, 1.5f, std::numeric_limits<float>::quiet_NaN());
                 vb::Close(f);
             };
         },
         "Im Lastfall 1, Aushubzustand 1 hat die Stufe \"Erddruckberechnung\" keinen Zahlenwert ergeben "
         "für\r\n"
         "\"1.5,(keine Zahl)\" (Datei \"ZORZ3\")."},
        // A hand-over file on a full disk (/dev/full takes no byte): the message says so and where, it is no
        // unexpected error.
        {"disk full",
         [](zorrun::Laufstufen& s) {
             s.ErddruckBerechnen = [](zorrun::Stufenwerte&) {
                 std::filesystem::remove("ZORZ2");
                 std::filesystem::create_symlink("/dev/full", "ZORZ2");
                 const int16_t f = vb::FreeFile();
                 vb::Open("ZORZ2", vb::OpenMode::Output, f);
                 vb::Print(f, std::string(40000, 'x'));
                 vb::Close(f);
             };
         },
         "Die Berechnung wurde abgebrochen:\r\n\r\nDer Datenträger ist voll: Im Ordner   "},
    };
    Beispiel("Spundwand_frei");
    P.NaechsteSeite = 7; // saving the settings would set it otherwise
    const ProjectData projekt = P;
    const std::string datei = vb::ReadFileBytes(P.GanzerName);
    for (const Stoerung& f : faelle) {
        SCOPED_TRACE(f.name);
        P = projekt;
        vb::headless::Reset();
        if (!vb::FileExists(P.GanzerName)) vb::WriteFileBytes(P.GanzerName, datei);
        vb::WriteFileBytes("LPTZW", "Bericht\r\n");
        zorrun::StufenStandard();
        Platzhalterstufen();
        f.einbauen(zorrun::Stufen());
        fenster.clear();
        EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Abgebrochen);
        bool gesagt = false;
        for (const auto& box : vb::headless::Log())
            gesagt = gesagt || box.prompt.find(f.meldung) != std::string::npos;
        EXPECT_TRUE(gesagt) << (vb::headless::Log().empty() ? "" : vb::headless::Log().back().prompt);
        // the report's closing section names the cause with the message's words
        const std::string bericht = vb::ReadTextFile("LPTZW");
        const std::size_t schluss = bericht.rfind("ERGEBNIS der Berechnung");
        ASSERT_NE(schluss, std::string::npos);
        std::string grund = f.meldung;
        const std::string kopf = "Die Berechnung wurde abgebrochen:";
        if (grund.rfind(kopf, 0) == 0) grund = grund.substr(kopf.size());
        const std::string ende = zortest::Woerter(bericht.substr(schluss));
        EXPECT_NE(ende.find("Die Berechnung wurde abgebrochen: "), std::string::npos) << ende;
        EXPECT_NE(ende.find(zortest::Woerter(grund)), std::string::npos) << ende;
        EXPECT_TRUE(P == projekt);
        if (vb::FileExists(P.GanzerName)) {
            EXPECT_EQ(vb::ReadFileBytes(P.GanzerName), datei);
        }
        // the report window shows that report, and its copy beside the project says it too; no slip-circle
        // input and no pictures of a run that ended nowhere
        EXPECT_TRUE(Aufgerufen("BerichtFensterZeigen"));
        ASSERT_TRUE(vb::FileExists(P.GanzerName + ".AUS"));
        EXPECT_TRUE(vb::ReadFileBytes(P.GanzerName + ".AUS") == vb::ReadFileBytes("LPTZW"));
        vb::Kill(P.GanzerName + ".AUS");
        EXPECT_FALSE(vb::FileExists(P.GanzerName + ".gl1"));
        EXPECT_FALSE(Aufgerufen("GrafikFensterLaden"));
        EXPECT_FALSE(vb::IsOpen(zorma::kBerichtDateiNr));
        EXPECT_EQ(vb::ReadFileBytes("LPTZW").find("1.#"), std::string::npos);
        ErwarteFreigegeben();
    }
    EXPECT_FALSE(vb::ZahlenwerteBewacht()); // the guard ends with the run
}

TEST_F(Anfrage, ABoundReachedIsAlsoLeftInTheReport) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::WriteFileBytes("LPTZW", "");
    zorrun::Stufen().WandStatik = [](zorrun::Stufenwerte&, zor::Laufstatus& st) { st = zor::Laufstatus::Nochmal; };
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::Abgebrochen);
    EXPECT_EQ(vb::ReadTextFile("LPTZW").rfind("*** Die Statik im Lastfall 1, Aushubzustand 1", 0), 0u);
}

TEST_F(Anfrage, AFailedSaveEndsTheRequestBeforeAnyRun) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    const ProjectData projekt = P;
    fs::create_directory(ordner_ / "ordner");
    P.GanzerName = (ordner_ / "ordner").string(); // a folder where the project file should be
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    EXPECT_TRUE(laeufe.empty());
    ASSERT_FALSE(vb::headless::Log().empty());
    EXPECT_EQ(vb::headless::Log()[0].title, "Speichern nicht möglich");
    ErwarteFreigegeben();
}

TEST_F(Anfrage, AReadOnlyProjectFolderEndsTheRequestWithTheFileUnchanged) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    fs::create_directory(ordner_ / "nurlesen");
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "Spundwand_frei", ordner_ / "nurlesen" / "Spundwand_frei");
    P.GanzerName = (ordner_ / "nurlesen" / "Spundwand_frei").string();
    ASSERT_TRUE(zorm1::EingabeLesen(P.GanzerName));
    Sicherheiten::SicherheitsbeiwerteSetzen();
    Platzhalterstufen();
    const std::string datei = vb::ReadFileBytes(P.GanzerName);
    ::chmod((ordner_ / "nurlesen").c_str(), 0555);
    EXPECT_EQ(zorrun::cmdStart_Click(), Anfrageausgang::KeinLauf);
    ::chmod((ordner_ / "nurlesen").c_str(), 0755);
    EXPECT_TRUE(laeufe.empty());
    EXPECT_FALSE(vb::headless::Log().empty());
    EXPECT_EQ(vb::ReadFileBytes(P.GanzerName), datei);
}

// The main window's close box is refused while a request calculates; while its pictures wait for the user
// it ends the program, as at any other time.
TEST_F(Anfrage, TheCloseBoxIsRefusedWhileTheRequestCalculatesAndEndsTheProgramWhileItsPicturesWait) {
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::form<frmAuswahl>();
    bool offen = false;
    zorrun::Stufen().ErddruckBerechnen = [&](zorrun::Stufenwerte&) {
        vb::user::close("frmAuswahl");
        offen = vb::isLoaded<frmAuswahl>();
    };
    zorrun::Fenster().GrafikFensterLaden = [](const zor::Befunde&) {
        vb::script::close("frmAuswahl"); // the user closes the main window while the pictures wait
        vb::WaitUntil([] { return false; }, "Bilder warten auf den Benutzer");
    };
    EXPECT_THROW(zorrun::cmdStart_Click(), vb::ProgramEnd);
    EXPECT_TRUE(offen);
}

} // namespace
} // namespace runtest
