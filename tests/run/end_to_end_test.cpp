// Whole projects through the headless program: start-up, project file, safety factors, request, runs with
// stage a, the earth-pressure stage, the statics, the verifications and the design, the files
// beside the project file. The examples of tests/data are copied into a folder of their own for each run
// and run to the end as they are, and so does the project entered through the pages.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "earthpressure/stage_a.h"
#include "earthpressure/state.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/run_state.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "request/run_driver.h"
#include "request/run_stages.h"
#include "request/run_windows.h"
#include "request/safety_factors.h"
#include "slipcircle/state.h"
#include "tests/run/example_copy.h"
#include "tests/support/environment.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"

using zorm1::P;
using zorm1::ProjectData;
using zorm1::ResetProjectData;

namespace {
using zortest::BeispielKopieren;

namespace fs = std::filesystem;

const char* const kBeispiele[] = {"Spundwand_frei", "Schlitzwand_gesteift_GW", "Traegerbohlwand_verankert"};

// How often a text stands in another.
std::size_t Vorkommen(const std::string& text, const std::string& was) {
    std::size_t n = 0;
    for (std::size_t a = text.find(was); a != std::string::npos; a = text.find(was, a + was.size()))
        ++n;
    return n;
}

// Starts the program on a project file in the current folder; its messages go to "stderr.txt".
int Programm(const std::string& projekt) {
    const std::string ordner = fs::current_path().string();
    const std::string befehl = "cd '" + ordner + "' && XDG_DATA_HOME='" + ordner + "/xdg' '" +
                               ZOR_RUN_PROJECT + "' '" + projekt + "' 2> stderr.txt";
    const int rc = std::system(befehl.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A project in the current folder through the headless program to its end: status 0 (1 and the box of what
// it does not verify, for a project that does not meet every check, tests/support/kept_findings.h), the report
// copy, the slip-circle input beside the project file, the sections in order, and the project file reads back.
void BisZumEnde(const std::string& name) {
    const zortest::Nichtnachweise nicht = zortest::KeptNichtnachweise(name);
    const int status = Programm(name);
    const std::string fehler = vb::ReadFileBytes("stderr.txt");
    if (nicht.zeilen.empty()) {
        ASSERT_EQ(status, 0);
        EXPECT_EQ(fehler, ""); // no message box
    } else {
        ASSERT_EQ(status, 1);
        EXPECT_EQ(fehler.rfind(std::string("[ZOR] ") + zortest::kNichtNachgewiesenKopf, 0), 0u) << fehler;
        for (const std::string& z : nicht.zeilen)
            EXPECT_NE(fehler.find(z), std::string::npos) << z;
    }
    EXPECT_FALSE(fs::exists("ZORDENDE.DOS")); // the run's outcome is the exit status, no marker file
    EXPECT_EQ(vb::ReadFileBytes(std::string(name) + ".AUS"), vb::ReadFileBytes("LPTZW"));
    EXPECT_EQ(vb::ReadFileBytes(std::string(name) + ".gl1"), vb::ReadFileBytes("wexasave.GL1"));
    EXPECT_EQ(vb::ReadFileBytes(std::string(name) + ".gl2"), vb::ReadFileBytes("wexasave.gl2"));
    EXPECT_EQ(zortest::Zeilen(fs::current_path() / "wexasave.GL1")[0],
              "\"ZOR\",\"\",\"wexasave.GL1\",\"ZOR\",\"ZOR\",1,2,3,4");

    // The earth-pressure sections of the report, in the order load case, then stage.
    std::vector<std::pair<int, int>> abschnitte;
    for (const std::string& z : zortest::Zeilen(fs::current_path() / "LPTZW"))
        if (const auto k = zortest::StufenKopf(z)) abschnitte.emplace_back(k->lf, k->aushub);
    ASSERT_FALSE(abschnitte.empty());
    for (std::size_t k = 1; k < abschnitte.size(); ++k)
        EXPECT_LT(abschnitte[k - 1], abschnitte[k]);

    // The project file reads back.
    vb::headless::Reset();
    ResetProjectData();
    Anzeigen::ResetH504();
    EXPECT_TRUE(zorm1::EingabeLesen(name));
    ResetProjectData();
    Anzeigen::ResetH504();
}

TEST(GanzesProjekt, EveryExampleRunsThroughTheHeadlessProgramAsItIs) {
    for (const char* beispiel : kBeispiele) {
        SCOPED_TRACE(beispiel);
        zortest::WorkingFolder ordner;
        fs::copy_file(fs::path(ZOR_TEST_DATA) / beispiel, ordner / beispiel);
        BisZumEnde(beispiel);
    }
}

TEST(GanzesProjekt, TheProjectEnteredThroughThePagesRunsThroughTheHeadlessProgram) {
    // The new anchored sheet-pile wall written by hand (entered through every page in the dialog tests).
    // The file names itself "projekte/Neubau_Spundwand" below the working folder, where the results go.
    zortest::WorkingFolder ordner;
    fs::create_directories(ordner / "projekte");
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "Neubau_Spundwand_von_Hand",
                  ordner / "projekte" / "Neubau_Spundwand");
    BisZumEnde("projekte/Neubau_Spundwand");
}

TEST(GanzesProjekt, TheExitStatusTellsARunThatCouldNotEndFromAFileThatCannotBeRead) {
    zortest::WorkingFolder ordner;
    EXPECT_EQ(Programm("fehlt"), 2);
    EXPECT_NE(vb::ReadFileBytes("stderr.txt").find("Datei existiert nicht"), std::string::npos);

    vb::WriteFileBytes("kaputt", "kein Projekt\r\nsondern Text\r\n");
    EXPECT_EQ(Programm("kaputt"), 2);
    EXPECT_NE(vb::ReadFileBytes("stderr.txt").find("Falsche Datei"), std::string::npos);

    // A friction angle stage a refuses: the run is abandoned, the project file stays as it was.
    std::string text = vb::ReadFileBytes(std::string(ZOR_TEST_DATA) + "/Spundwand_frei");
    const std::string schicht = "\r\n1.5,30,20,";
    ASSERT_NE(text.find(schicht), std::string::npos);
    text.replace(text.find(schicht), schicht.size(), "\r\n1.5,95,20,");
    vb::WriteFileBytes("Spundwand_frei", text);
    EXPECT_EQ(Programm("Spundwand_frei"), 1);
    EXPECT_NE(vb::ReadFileBytes("stderr.txt")
                  .find("Seite \"Bodenschichten\", Schicht 1, Feld \"Innere Reibung (°)\" = 95 Grad; zulässig 0 "
                        "bis 89,9 Grad."),
              std::string::npos);
    // A headless run never writes its project file; stage a refused before it wrote a working copy. The
    // report beside the project says why the calculation ended.
    EXPECT_EQ(vb::ReadFileBytes("Spundwand_frei"), text);
    EXPECT_FALSE(vb::FileExists("WEXASAVE"));
    EXPECT_NE(zortest::Woerter(vb::ReadTextFile("Spundwand_frei.AUS"))
                  .find("Die Berechnung wurde abgebrochen: Die Berechnung ist nicht möglich: Seite \"Bodenschichten\""),
              std::string::npos);
}

// A run that goes through to its end past a stage that is not verified (the anchored soldier pile wall in
// undrained clay: no foot search converges) ends the headless program with status 1 and says what it did not
// verify on standard error, the stage without a result first; its report and the slip-circle input stand beside
// the project as after any run to the end.
TEST(GanzesProjekt, ARunPastAStageNotVerifiedEndsWithStatusOneAndSaysWhichStages) {
    zortest::WorkingFolder ordner;
    ASSERT_FALSE(BeispielKopieren("Traegerbohlwand_verankert").empty());
    zortest::LaufUmgebungZuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen("Traegerbohlwand_verankert"));
    for (int i = 1; i <= P.AnzErd; ++i)
        P.SchichtPhi[i] = 0.0f;
    P.SchichtCa[1] = P.SchichtCp[1] = 30.0f;
    ASSERT_TRUE(zorm1::EingabeSchreiben("Traegerbohlwand_verankert"));
    zortest::LaufUmgebungZuruecksetzen();
    EXPECT_EQ(Programm("Traegerbohlwand_verankert"), 1);
    const std::string fehler = vb::ReadFileBytes("stderr.txt");
    EXPECT_EQ(fehler.rfind(std::string("[ZOR] ") + zortest::kNichtNachgewiesenKopf, 0), 0u) << fehler;
    EXPECT_NE(fehler.find("Lastfall 1, Aushub 2: Fußsuche ohne Konvergenz"), std::string::npos) << fehler;
    // the report says it in place of the stage's results, with the advice for a foot without bedding
    EXPECT_NE(vb::ReadFileBytes("LPTZW").find("*** Lastfall 1, Aushub 2 ist nicht nachgewiesen; kein g"),
              std::string::npos);
    EXPECT_NE(vb::ReadFileBytes("LPTZW").find("elastischer Bettung."), std::string::npos);
    EXPECT_EQ(vb::ReadFileBytes("Traegerbohlwand_verankert.AUS"), vb::ReadFileBytes("LPTZW"));
    EXPECT_TRUE(vb::FileExists("Traegerbohlwand_verankert.gl1"));
    // Only stage 1 of each load case has a result, and it sets no anchor yet ("0 Anker"): no anchor force of
    // the run stands (the stages without a result print 305,85 and 852,42 kN/m in load case 1), so no level
    // of the run's anchor maxima has a force (its row says so; it printed 0,00 as the force of a stage that
    // does not hold the level), no anchor is designed, and the slip circle is handed neither an anchor length
    // nor a reach of the deep slip plane.
    const std::string bericht = vb::ReadFileBytes("LPTZW");
    const std::size_t tabelle = bericht.find("AUS ALLEN LASTF");
    ASSERT_NE(tabelle, std::string::npos);
    const std::string zeilen = bericht.substr(tabelle, bericht.find("Faktor", tabelle) - tabelle);
    for (const char* kote : {"1,50", "4,00"}) {
        EXPECT_TRUE(
            zortest::Muster(std::string("\\n +") + kote + " +kein Aushub mit g").Findet(zeilen))
            << zeilen;
        // "... keine gültige Ankerkraft, Anker nicht bemessen" (the report's own code page from the umlaut on)
        EXPECT_NE(bericht.find(std::string("*** Kote ") + kote + ": keine g"), std::string::npos);
    }
    EXPECT_EQ(zortest::Zeilen("ANKMAX.-12"), (std::vector<std::string>{"0,0,-100"}));
}

// In the program's own process: the state of one headless run, reset before and after.
class Lauf : public ::testing::Test {
protected:
    void SetUp() override { Zuruecksetzen(); }
    void TearDown() override {
        Zuruecksetzen();
        zorrun::StufenStandard();
    }
    static void Zuruecksetzen() { zortest::LaufUmgebungZuruecksetzen(); }
    int Rechnen(const std::string& name) {
        umgebung_.set("XDG_DATA_HOME", (ordner_ / "xdg").string());
        return zorrun::ProjektRechnen(name);
    }
    zortest::WorkingFolder ordner_;
    zortest::Umgebung umgebung_;
};

// The run's factors (Etap := gamRe with partial factors, the anchor-length search switched on) are the run's
// own: after a headless run the project data in memory hold the user's values, so that a later change of the
// safety concept does not take a partial factor for the global safety; the project file is never written (its
// bytes as before, although the examples hold what a save would write otherwise: the full name in statement 3,
// a searched foot's level).
TEST_F(Lauf, AHeadlessRunLeavesItsProjectFileAsItWasAndTheUsersFactorsInMemory) {
    for (const char* beispiel : kBeispiele) {
        SCOPED_TRACE(beispiel);
        Zuruecksetzen();
        const std::string name = BeispielKopieren(beispiel);
        ASSERT_FALSE(name.empty());
        ASSERT_TRUE(zorm1::EingabeLesen(name));
        const float etapVorher = P.Etap;
        const int16_t laengenVorher = P.AnkerLaengen;
        const std::string dateiVorher = vb::ReadFileBytes(name);
        const auto zeitVorher = fs::last_write_time(name);
        Zuruecksetzen();
        ASSERT_EQ(Rechnen(name),
                  zortest::KeptNichtnachweise(beispiel).zeilen.empty() ? zorrun::kLaufFertig : zorrun::kLaufNichtFertig);
        const ProjectData imSpeicher = P;
        EXPECT_EQ(imSpeicher.Etap, etapVorher);
        EXPECT_EQ(imSpeicher.AnkerLaengen, laengenVorher);
        EXPECT_EQ(vb::ReadFileBytes(name), dateiVorher);
        EXPECT_EQ(fs::last_write_time(name), zeitVorher);
        // What a save would write differs from the file: it was not saved.
        ASSERT_TRUE(zorm1::EingabeSchreiben("aus_speicher"));
        EXPECT_NE(vb::ReadFileBytes("aus_speicher"), dateiVorher);
        // The working copy of the last run holds the run's factor of the passive resistance.
        if (imSpeicher.TeilsicherheitenAn != 0) {
            ASSERT_TRUE(zorm1::EingabeLesen("WEXASAVE"));
            EXPECT_EQ(P.Etap, imSpeicher.gamRe);
        }
    }
}

TEST_F(Lauf, AnAnchoredSoldierPileWallWithGlobalSafetyAndAnAtRestShareRunsTwice) {
    const std::string v = BeispielKopieren("Traegerbohlwand_verankert");
    ASSERT_FALSE(v.empty());
    Zuruecksetzen();
    ASSERT_TRUE(zorm1::EingabeLesen(v));
    P.TeilsicherheitenAn = 0;
    P.RuheProz = 50.0f;
    // A permanent head load of 2 kN/m keeps the piles' Summe V2 of the cantilever stages (-1.05 in load case
    // 1, -0.92 in load case 2 without it; below -1 kN/m is not verified) above 0.
    P.NKopfLF[1] = P.NKopfLF[2] = 2.0f;
    ASSERT_TRUE(zorm1::EingabeSchreiben("global"));
    Zuruecksetzen();
    std::vector<std::pair<int16_t, float>> laeufe;
    zorrun::Stufen().EingabeAuswerten = [&, weiter = zorrun::Stufen().EingabeAuswerten](zorrun::Stufenwerte& w) {
        laeufe.emplace_back(zormcom::Vorgaben.ErsterLauf, P.RuheProz);
        weiter(w);
    };
    ASSERT_EQ(Rechnen("global"), zorrun::kLaufFertig);
    const std::vector<std::pair<int16_t, float>> erwartet{{1, 0.0f}, {0, 50.0f}};
    EXPECT_EQ(laeufe, erwartet);
    EXPECT_EQ(P.RuheProz, 50.0f);
    EXPECT_EQ(P.gamStahlAnker, 1.75f);
}

// Damaged copies of the examples (one number replaced each by an extreme value) run the chain without a
// crash, a hang, a number that is none in any file the run leaves, or a message that blames the program
// instead of naming the input; a verified run asks about every rock foot that pulls. ZOR_MUTATIONEN=<count>
// runs that many copies instead of 36 (a longer search; ZOR_MUTATIONEN_SAAT=<number> chooses another
// sequence), and each copy that fails is kept as "mutation-<try>" in the folder ZOR_MUTATIONEN_FUNDE names.
TEST_F(Lauf, MutatedExamplesRunWithoutFaultOrNonNumbers) {
    const char* const werte[] = {"0", "-1", "99", "0.1", "1E+07", "131072", "-3.5", "1E+30", "8"};
    const char* const projekte[] = {
        "Spundwand_frei",      "Schlitzwand_gesteift_GW", "Traegerbohlwand_verankert", "Spundwand_Blum",
        "Spundwand_verankert", "Traegerbohlwand_Anker",   "Schlitzwand_Steife",        "Bohrpfahlwand",
        "Spundwand_Fels_gebettet"};
    const char* anzahlText = std::getenv("ZOR_MUTATIONEN");
    const char* saatText = std::getenv("ZOR_MUTATIONEN_SAAT");
    const char* funde = std::getenv("ZOR_MUTATIONEN_FUNDE");
    const int versuche = anzahlText && *anzahlText ? std::atoi(anzahlText) : 36;
    std::mt19937 zufall(saatText && *saatText ? static_cast<unsigned>(std::strtoul(saatText, nullptr, 10))
                                              : 20261210u);
    int gerechnet = 0;
    for (int versuch = 0; versuch < versuche; ++versuch) {
        const char* name = projekte[versuch % std::size(projekte)];
        Zuruecksetzen();
        const std::string v = BeispielKopieren(name);
        ASSERT_FALSE(v.empty());
        std::string text = vb::ReadFileBytes(v);
        // The positions of the unquoted numbers.
        std::vector<std::pair<std::size_t, std::size_t>> zahlen;
        static const zortest::Muster zahl(R"((^|[,\n])(-?[0-9.]+(E[+-][0-9]+)?)(?=[,\r]))");
        for (const zortest::Treffer& t : zahl.AlleTreffer(text))
            zahlen.emplace_back(t.position(2), t.length(2));
        ASSERT_FALSE(zahlen.empty());
        const auto [pos, len] = zahlen[zufall() % zahlen.size()];
        const char* wert = werte[zufall() % std::size(werte)];
        SCOPED_TRACE(std::string(name) + " at byte " + std::to_string(pos) + ": " + wert);
        text.replace(pos, len, wert);

        Zuruecksetzen();
        for (const auto& e : fs::directory_iterator(ordner_.path()))
            if (e.path().filename() != "xdg") fs::remove_all(e.path());
        vb::WriteFileBytes("projekt", text);
        const int code = Rechnen("projekt");
        bool fund = !(code == 0 || code == 1 || code == 2);
        EXPECT_FALSE(fund) << "exit status " << code;
        if (code == 0) ++gerechnet;
        for (const auto& m : vb::headless::Log())
            for (const char* fehler : {"Fehler des Programms", "Interner Fehler", "Unerwarteter Fehler"})
                if (m.prompt.find(fehler) != std::string::npos) {
                    ADD_FAILURE() << m.prompt;
                    fund = true;
                }
        for (const auto& e : fs::directory_iterator(ordner_.path())) {
            if (!e.is_regular_file()) continue;
            const std::string inhalt = vb::ReadFileBytes(e.path().string());
            if (zortest::NanOderInf(inhalt)) {
                ADD_FAILURE() << "a number that is none in " << e.path().filename();
                fund = true;
            }
            // a verified run asks the user about every rock foot that pulls ("Felslag.-" in a stage's table)
            if (code == 0 && e.path().extension() == ".AUS" &&
                Vorkommen(inhalt, "Felslag.-") > Vorkommen(inhalt, "Felslager bei z = ")) {
                ADD_FAILURE() << "a rock that pulls without the question in " << e.path().filename();
                fund = true;
            }
        }
        if (fund && funde && *funde)
            vb::WriteFileBytes(std::string(funde) + "/mutation-" + std::to_string(versuch), text);
    }
    EXPECT_GT(gerechnet, 0);
}

} // namespace

namespace {

TEST_F(Lauf, EveryExampleRunsToItsEndInTheProgramsOwnProcess) {
    for (const char* name : kBeispiele) {
        SCOPED_TRACE(name);
        Zuruecksetzen();
        const std::string v = BeispielKopieren(name);
        ASSERT_FALSE(v.empty());
        Zuruecksetzen();
        zortest::LaufendePruefen(name, Rechnen(v));
    }
}

} // namespace
