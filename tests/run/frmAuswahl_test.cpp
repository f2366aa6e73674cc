// The main window: the topics and their pages, the stage and load-case numbers, the ways out, and the two
// housekeeping routines (unloading the pages, deleting the working files).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "dialogs/project/project_dialogs.h"
#include "dialogs/stages/stage_dialogs.h"
#include "frame/page_header_texts.h"
#include "frame/project_file.h"
#include "frame/settings.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/runtime/folder_lock.h"
#include "platform/runtime/vbstring.h"
#include "run/frmAuswahl.h"
#include "run/frmTitel.h"
#include "run/program.h"
#include "run/windows.h"
#include "run/working_files.h"
#include "tests/run/request_fixture.h"
#include "tests/run/window_fixture.h"
#include "tests/support/project_data_fields.h"
#include "windows/unload_dialogs.h"
#include "windows/window_routines.h"
#include <utility>

namespace fs = std::filesystem;
using namespace fenstertest;
using zorm1::P;

namespace {

const char* const kSeiten[] = {"frmWand1",   "frmBoden1", "frmAushub1", "frmLast1", "frmAnker1",
                               "frmAusgabe", "frmBoden0", "frmAushub0", "frmLast0"};

class Hauptfenster : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        vb::RegisterForm<Seite<"frmWand1">>("frmWand1");
        vb::RegisterForm<Seite<"frmBoden1">>("frmBoden1");
        vb::RegisterForm<Seite<"frmAushub1">>("frmAushub1");
        vb::RegisterForm<Seite<"frmLast1">>("frmLast1");
        vb::RegisterForm<Seite<"frmAnker1">>("frmAnker1");
        vb::RegisterForm<Seite<"frmAusgabe">>("frmAusgabe");
        vb::RegisterForm<Seite<"frmBoden0">>("frmBoden0");
        vb::RegisterForm<Seite<"frmAushub0">>("frmAushub0");
        vb::RegisterForm<Seite<"frmLast0">>("frmLast0");
        P.AnzAush = 3;
        P.AnzLF = 1;
        P.AnzErd = 2;
        P.DateiPfad = projekt.string() + "/";
        P.DateiName = "baugrube";
        P.GanzerName = P.DateiPfad + P.DateiName;
        P.GanzerNameOhneExt = P.GanzerName;
    }
    frmAuswahl& Fenster() { return vb::form<frmAuswahl>(); }
    // Types a number into a box of the window and leaves it.
    void NummerTippen(int16_t box, const std::string& zahl) {
        vb::user::click("frmAuswahl.optAuswahl(" + std::to_string(box == 1 ? 3 : 4) + ")");
        vb::user::focus("frmAuswahl.txtAushub(" + std::to_string(box) + ")");
        vb::user::type(zahl);
        vb::user::focus("frmAuswahl.cmdStart");
    }
};

TEST_F(Hauptfenster, ShowsCountsAndTheLast35CharactersOfTheFileNameAndSitsBottomRight) {
    P.AnzAush = 0; // raised to 1 on loading, as the numbers
    P.AushNr = 0;
    P.GanzerName = "/a/very/long/folder/name/of/the/project/baugrube_2026";
    auto& f = Fenster();
    EXPECT_EQ(f.Caption(), "ZOR  Auswahl - Tabelle   ");
    EXPECT_EQ(f.txtDateiName.Text(), "r/name/of/the/project/baugrube_2026");
    EXPECT_EQ(f.txtDateiName.Text().size(), 35u);
    const char* erwartet[] = {"1", "1", "1", "1", "2"};
    for (int16_t i = 0; i <= 4; ++i)
        EXPECT_EQ(f.txtAushub(i).Text(), erwartet[i]) << i;
    EXPECT_FLOAT_EQ(f.Left() + f.Width(), vb::Screen::Width());
    EXPECT_FLOAT_EQ(f.Top() + f.Height() + 500, vb::Screen::Height());
    EXPECT_FALSE(f.txtAushub(1).Enabled());
    vb::user::click("frmAuswahl.optAuswahl(3)");
    EXPECT_TRUE(f.txtAushub(1).Enabled());
    EXPECT_FALSE(f.txtAushub(3).Enabled());
    vb::user::click("frmAuswahl.optAuswahl(4)");
    EXPECT_FALSE(f.txtAushub(1).Enabled());
    EXPECT_TRUE(f.txtAushub(3).Enabled());
}

// The counts of layers, stages and load cases beside their topics are shown, never read: display fields in
// the frame's colour (not the white of a box to type into), passed by the Tab key, and what is typed there
// does not reach them.
TEST_F(Hauptfenster, TheCountsAreDisplaysThatTakeNoTyping) {
    auto& f = Fenster();
    const int32_t rahmen = f.Frame1.BackColor();
    for (int16_t i : {0, 2, 4}) {
        SCOPED_TRACE(i);
        const std::string box = "frmAuswahl.txtAushub(" + std::to_string(i) + ")";
        EXPECT_NE(f.txtAushub(i).BackColor(), 0xFFFFFF);
        EXPECT_EQ(f.txtAushub(i).BackColor(), rahmen);
        const std::string vorher = f.txtAushub(i).Text();
        vb::user::focus(box);
        vb::user::key(vb::vbKeyBack);
        vb::user::type("7");
        EXPECT_EQ(f.txtAushub(i).Text(), vorher);
    }
    for (int n = 0; n < 30; ++n) {
        vb::user::tab();
        for (int16_t i : {0, 2, 4})
            EXPECT_NE(vb::headless::focused(), "frmAuswahl.txtAushub(" + std::to_string(i) + ")");
    }
    EXPECT_EQ(P.AnzErd, 2);
    EXPECT_EQ(P.AnzAush, 3);
    EXPECT_EQ(P.AnzLF, 1);
    EXPECT_TRUE(Geladen().empty());
}

// A number above the count makes one new stage or load case at the end, numbered count + 1, when the user
// says so: the window asks, in the count's words, with "Ja" (the default) and "Nein". "Nein" makes none: the
// box shows the current number again, the focus back on it, and no page opens. A number within the count, or
// one above it when the limit of 15 stages or 8 load cases is reached, asks nothing.
TEST_F(Hauptfenster, ATypedNumberAboveTheCountMakesOneNewStageOrLoadCaseOnlyWhenTheUserSaysSo) {
    struct Fall {
        int16_t box, anzahl;
        const char* getippt;
        int antwort; // 0: no question expected
        int16_t nr, anzahlDanach;
        const char* seite; // nullptr: none opens
        const char* frage;
    };
    const Fall faelle[] = {
        {1, 3, "9", vb::vbYes, 4, 4, "frmAushub1",
         "Das Projekt hat 3 Aushubzustände.\r\nEinen neuen Aushubzustand Nr. 4 anlegen?"},
        {1, 3, "9", vb::vbNo, 2, 3, nullptr, "Das Projekt hat 3 Aushubzustände."},
        {3, 1, "2", vb::vbYes, 2, 2, "frmLast1",
         "Das Projekt hat 1 Lastfall.\r\nEinen neuen Lastfall Nr. 2 anlegen?"},
        {3, 1, "5", vb::vbNo, 2, 1, nullptr, "Einen neuen Lastfall Nr. 2 anlegen?"},
        {1, 15, "16", 0, 15, 15, "frmAushub1", nullptr},
        {3, 8, "9", 0, 8, 8, "frmLast1", nullptr},
        {1, 3, "2", 0, 2, 3, "frmAushub1", nullptr},
        {1, 3, "0", 0, 1, 3, "frmAushub1", nullptr},
        {3, 2, "99999", vb::vbYes, 3, 3, "frmLast1", "Einen neuen Lastfall Nr. 3 anlegen?"}, // beyond 16 bits
        {1, 3, "40000", vb::vbYes, 4, 4, "frmAushub1", "Einen neuen Aushubzustand Nr. 4 anlegen?"},
        {3, 2, "-70000", 0, 1, 2, "frmLast1", nullptr}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::string(c.getippt) + " " + std::to_string(c.antwort));
        vb::headless::ResetForms();
        vb::headless::Reset();
        Protokoll().clear();
        (c.box == 1 ? P.AnzAush : P.AnzLF) = c.anzahl;
        P.AushNr = P.LFNr = 2;
        auto& f = Fenster();
        if (c.antwort) vb::headless::QueueAnswer(c.antwort);
        NummerTippen(c.box, c.getippt);
        EXPECT_EQ(c.box == 1 ? P.AushNr : P.LFNr, c.nr);
        EXPECT_EQ(c.box == 1 ? P.AnzAush : P.AnzLF, c.anzahlDanach);
        EXPECT_EQ(f.txtAushub(c.box - 1).Text(), std::to_string(c.anzahlDanach));
        EXPECT_EQ(Geladen(), c.seite ? std::vector<std::string>({c.seite}) : std::vector<std::string>{});
        if (!c.frage) {
            EXPECT_TRUE(vb::headless::Log().empty()) << vb::headless::Log()[0].prompt;
            continue;
        }
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        const auto& m = vb::headless::Log()[0];
        EXPECT_NE(m.prompt.find(c.frage), std::string::npos) << m.prompt;
        EXPECT_EQ(m.title, c.box == 1 ? frmAuswahl::kNeueStufe : frmAuswahl::kNeuerLastfall);
        EXPECT_EQ(m.buttons, vb::vbYesNo | vb::vbQuestion);
        EXPECT_EQ(vb::headless::DefaultAnswer(m.buttons), vb::vbYes);
        if (c.antwort == vb::vbNo) {
            EXPECT_EQ(f.txtAushub(c.box).Text(), "2"); // the current number again
            EXPECT_EQ(vb::headless::focused(), "frmAuswahl.txtAushub(" + std::to_string(c.box) + ")");
        }
    }
}

TEST_F(Hauptfenster, OkOpensTheFirstChosenTopicAfterUnloadingThePagesAndLoadCaseDeletionNeedsTwo) {
    struct Fall {
        int16_t option, anzLF;
        const char* seite; // nullptr: nothing opens
    };
    const Fall faelle[] = {{1, 1, "frmWand1"},    {2, 1, "frmBoden1"}, {3, 1, "frmAushub1"},
                           {4, 1, "frmLast1"},    {5, 1, "frmAnker1"}, {11, 1, "frmBoden0"},
                           {12, 1, "frmAushub0"}, {13, 2, "frmLast0"}, {13, 1, nullptr},
                           {6, 1, "frmAusgabe"}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.option);
        vb::headless::ResetForms();
        P.AnzLF = c.anzLF;
        Fenster();
        vb::FormByName("frmWand1"); // a page open from before
        vb::user::activate("frmAuswahl");
        Protokoll().clear();
        vb::user::click("frmAuswahl.optAuswahl(" + std::to_string(c.option) + ")");
        vb::user::click("frmAuswahl.cmdOK");
        std::vector<std::string> erwartet = {"Unload frmWand1"};
        if (c.seite) erwartet.push_back(std::string("Load ") + c.seite);
        EXPECT_EQ(Protokoll(), erwartet);
    }
}

// A chain's last OK puts the focus on the next topic, and the focus chooses it as on Windows: Enter in the
// main window then opens that topic.
TEST_F(Hauptfenster, TheTopicFocusedAtAChainsEndIsChosenAndEnterOpensIt) {
    auto& f = Fenster();
    for (int16_t thema : {2, 5}) {
        vb::user::click("frmAuswahl.optAuswahl(1)");
        f.optAuswahl(thema).SetFocus(); // as the pages' last OK does
        EXPECT_EQ(vb::headless::focused(), "frmAuswahl.optAuswahl(" + std::to_string(thema) + ")");
        EXPECT_TRUE(f.optAuswahl(thema).Value()) << thema;
        EXPECT_FALSE(f.optAuswahl(1).Value()) << thema;
    }
    vb::user::key(vb::vbKeyReturn);
    EXPECT_NE(vb::LoadedForm("frmAnker1"), nullptr);
}

TEST_F(Hauptfenster, ANewStageStartsFromTheWaterLevelAndTheSupportsOfTheStageBefore) {
    P.AnzAush = 2;
    P.zAush = 4.0f;
    P.AnzAnker = 1;
    P.ZAnker[1] = 1.5f;
    zormcom::AushubSpeichern(2);
    P.ZWasserErdAush[2] = 3.5f;
    P.AnzAuflagerStufe = 2;
    P.ZAuflager[1] = 1.5f;
    P.ZAuflager[2] = 3.0f;
    auto& f = Fenster();
    // A new stage 3: earth-side water level of stage 2, support levels of the stage confirmed last.
    P.AushNr = 3;
    P.AnzAush = 3;
    f.Aushub();
    EXPECT_FLOAT_EQ(P.ZWasserErdAush[3], 3.5f);
    EXPECT_EQ(P.AnzAnker, 0);
    EXPECT_FLOAT_EQ(P.ZAnker[1], 1.5f);
    EXPECT_FLOAT_EQ(P.ZAnker[2], 3.0f);
    // Stage 1 of a new project: 99; a stage already entered keeps its own level.
    P.AushNr = 1;
    f.Aushub();
    EXPECT_FLOAT_EQ(P.ZWasserErdAush[1], 99.0f);
    P.ZWasserErdAush[2] = 0.0f;
    P.AushNr = 2;
    f.Aushub();
    EXPECT_FLOAT_EQ(P.ZWasserErdAush[2], 0.0f); // zAush 4: entered, the level 0 stands
    EXPECT_FLOAT_EQ(P.ZAnker[1], 1.5f);         // its own support
}

TEST_F(Hauptfenster, TheWaysOutAreDisabledByATopicAndComeBackWhenTheWindowIsActiveAgain) {
    auto& f = Fenster();
    vb::user::click("frmAuswahl.optAuswahl(1)");
    vb::user::click("frmAuswahl.cmdOK");
    ASSERT_TRUE(vb::LoadedForm("frmWand1"));
    for (const char* b : {"cmdEnd", "cmdNeustart", "cmdNeustart2"})
        EXPECT_FALSE(vb::headless::enabled(std::string("frmAuswahl.") + b)) << b;
    // The page's last OK unloads the pages and shows this window again.
    zorm1::MaskenEntladen();
    f.Show();
    vb::user::activate("frmAuswahl");
    for (const char* b : {"cmdEnd", "cmdNeustart", "cmdNeustart2"})
        EXPECT_TRUE(vb::headless::enabled(std::string("frmAuswahl.") + b)) << b;
    // A topic whose page is not part of the program yet opens nothing and leaves them usable.
    vb::UnregisterForm("frmAnker1");
    vb::user::click("frmAuswahl.optAuswahl(5)");
    vb::user::click("frmAuswahl.cmdOK");
    EXPECT_TRUE(vb::headless::enabled("frmAuswahl.cmdEnd"));
}

class Beenden : public Hauptfenster {
protected:
    std::string original;
    void SetUp() override {
        Hauptfenster::SetUp();
        fs::copy_file(fs::path(ZOR_TEST_DATA) / "Spundwand_frei", projekt / "baugrube");
        original = vb::ReadFileBytes((projekt / "baugrube").string());
        ASSERT_TRUE(zorm1::EingabeLesen(P.GanzerName));
        Datei(arbeit / "LPTZW", "report");
        Datei(arbeit / "WEXASAVE", "copy");
    }
};

// "Abbruch" and the close box end without saving, and delete the working files, while the project file holds
// what is in memory: nothing typed since the read, a value typed and typed back, or the input saved since (as
// the calculation request saves it). Input the file does not hold (a title, a stage, a header text, or the
// whole input under a name never saved) is not discarded without the question "Änderungen speichern?":
// "Ja" saves as "Programm beenden" does and ends, "Nein" ends without saving, "Abbrechen" stays with the
// input in memory and every file as it was.
TEST_F(Beenden, AbbruchAndTheCloseBoxAskBeforeTheyDiscardInputTheFileDoesNotHold) {
    const std::string datei = (projekt / "baugrube").string();
    const std::string andere = (projekt / "baugrube_2").string();
    const Anzeigen::Heft504Daten kopftexte = Anzeigen::H504;
    struct Fall {
        const char* was;
        std::function<void()> eingabe;
        int antwort; // 0: no question expected
        bool endet;
        std::function<void()> gespeichert; // checks the file saved, read back (none: the file as it was)
    };
    auto titel = [] { EXPECT_EQ(P.ProjBez, "Baugrube Nord"); };
    const Fall faelle[] = {
        {"nothing typed", [] {}, 0, true, nullptr},
        {"typed and typed back",
         [] {
             const std::string bisher = P.ProjBez;
             P.ProjBez = "Baugrube Nord";
             P.ProjBez = bisher;
         },
         0, true, nullptr},
        {"saved since, as a calculation saves it",
         [&] {
             P.ProjBez = "Baugrube Nord";
             ASSERT_TRUE(zorm1::EingabeSchreiben(datei));
         },
         0, true, titel},
        {"a title, Nein", [] { P.ProjBez = "Baugrube Nord"; }, vb::vbNo, true, nullptr},
        {"a title, Abbrechen", [] { P.ProjBez = "Baugrube Nord"; }, vb::vbCancel, false, nullptr},
        {"a title, Ja", [] { P.ProjBez = "Baugrube Nord"; }, vb::vbYes, true, titel},
        {"a stage, Ja",
         [] {
             zormcom::AushubLaden(1);
             P.zAush = 4.25f;
             zormcom::AushubSpeichern(1);
         },
         vb::vbYes, true, [] { EXPECT_FLOAT_EQ(P.Aushubstufen[1].zAush, 4.25f); }},
        {"a header text, Nein", [] { Anzeigen::Heft504().txtBauwerk = "Nordflügel"; }, vb::vbNo, true,
         nullptr},
        {"another name, nothing typed, Ja", [&] { P.GanzerName = andere; }, vb::vbYes, true,
         [] { EXPECT_EQ(P.ProjBez, "Baugrube Lagerhalle Süd"); }},
    };
    for (bool schliessen : {false, true}) {
        for (const Fall& c : faelle) {
            SCOPED_TRACE(std::string(c.was) + (schliessen ? ", close box" : ", Abbruch"));
            vb::headless::ResetForms();
            vb::WriteFileBytes(datei, original);
            fs::remove(andere);
            fs::remove(wurzel / "ZORPFAD.DAT");
            Datei(arbeit / "LPTZW", "report");
            Datei(arbeit / "WEXASAVE", "copy");
            Anzeigen::H504 = kopftexte;
            zorm1::ResetProjectData();
            Zormg::FelderDimensionieren();
            P.WurzelOrdner = wurzel.string() + "/";
            P.TiefeUnendlich = 99;
            ASSERT_TRUE(zorm1::EingabeLesen(datei));
            P.GanzerName = datei;
            Fenster();
            c.eingabe();
            const std::string ziel = P.GanzerName;
            if (c.antwort) vb::headless::QueueAnswer(c.antwort);
            auto weg = [&] {
                schliessen ? vb::user::close("frmAuswahl") : vb::user::click("frmAuswahl.cmdEsc");
            };
            if (c.endet) {
                EXPECT_THROW(weg(), vb::ProgramEnd);
            } else {
                EXPECT_NO_THROW(weg());
            }
            const auto& log = vb::headless::Log();
            ASSERT_EQ(log.size(), c.antwort ? 1u : 0u);
            if (c.antwort) {
                EXPECT_EQ(log[0].title, frmAuswahl::kEingabeNichtGespeichert);
                EXPECT_EQ(log[0].buttons, vb::vbYesNoCancel | vb::vbQuestion);
                EXPECT_EQ(log[0].prompt,
                          "Die Datei   " + ziel +
                              "   enthält nicht die aktuelle Eingabe.\r\n\r\nÄnderungen speichern?");
            }
            // the program's end destroys the window: ask the registry, not the window
            EXPECT_EQ(vb::LoadedForm("frmAuswahl") != nullptr, !c.endet);
            EXPECT_EQ(fs::exists(arbeit / "LPTZW"), !c.endet);
            EXPECT_EQ(fs::exists(arbeit / "WEXASAVE"), !c.endet);
            // "Ja" saves the settings too, as "Programm beenden" does
            EXPECT_EQ(fs::exists(wurzel / "ZORPFAD.DAT"), c.antwort == vb::vbYes);
            if (!c.endet) {
                EXPECT_EQ(P.ProjBez, "Baugrube Nord");
            }
            if (!c.gespeichert) {
                EXPECT_EQ(vb::ReadFileBytes(datei), original);
                EXPECT_FALSE(fs::exists(andere));
                continue;
            }
            EXPECT_NE(vb::ReadFileBytes(ziel), ziel == datei ? original : "");
            zorm1::ResetProjectData();
            Zormg::FelderDimensionieren();
            ASSERT_TRUE(zorm1::EingabeLesen(ziel));
            c.gespeichert();
        }
    }
    Anzeigen::H504 = kopftexte;
}

// An example opened as a new user opens it (its name typed in the start dialog, the safety pages and the wall
// page confirmed as they come) and every topic's page looked at and closed by its box: "Abbruch" ends without
// a question, although the program names the project anew after the place it was read from. A box ticked on a
// page (the output page's general data, taken at the tick) asks; ticked back, nothing is asked.
TEST_F(Hauptfenster, AnExampleOpenedAndLeftAsItWasEndsWithoutAQuestion) {
    vb::ClearRegistry();
    RegisterFrameRunWindows();
    RegisterProjectDialogs();
    RegisterStageDialogs();
    fs::copy_file(fs::path(ZOR_EXAMPLES) / "Traegerbohlwand_Anker", arbeit / "Traegerbohlwand_Anker");
    const std::string original = vb::ReadFileBytes((arbeit / "Traegerbohlwand_Anker").string());
    for (int haken : {0, 1, 2}) {
        SCOPED_TRACE(haken);
        vb::headless::ResetForms();
        vb::form<frmTitel>();
        vb::user::focus("frmTitel.txtEin(1)");
        vb::user::key(vb::vbKeyBack);
        vb::user::type("Traegerbohlwand_Anker");
        vb::user::focus("frmTitel.txtEin(3)");
        ASSERT_EQ(P.DatenGelesen, -1);
        vb::script::call([] {
            for (const char* seite : {"frmBTeilSi", "frmBTeilSi2"})
                if (vb::LoadedForm(seite)) vb::user::click(std::string(seite) + ".cmdOK");
        });
        vb::user::click("frmTitel.cmdOK");
        vb::script::clear();
        ASSERT_TRUE(vb::LoadedForm("frmWand1"));
        vb::user::click("frmWand1.cmdOK");
        ASSERT_NE(P.GanzerNameOhneExt, "projekte/Traegerbohlwand_Anker"); // what the file holds
        // every topic's page opened and closed by its box, nothing typed
        for (const auto& [thema, seite] : {std::pair<int, const char*>{1, "frmWand1"},
                                           {2, "frmBoden1"},
                                           {3, "frmAushub1"},
                                           {4, "frmLast1"},
                                           {5, "frmAnker1"},
                                           {6, "frmAusgabe"}}) {
            vb::user::click("frmAuswahl.optAuswahl(" + std::to_string(thema) + ")");
            vb::user::click("frmAuswahl.cmdOK");
            ASSERT_TRUE(vb::LoadedForm(seite)) << seite;
            vb::user::close(seite);
        }
        for (int i = 0; i < haken; ++i) {
            vb::user::click("frmAuswahl.optAuswahl(6)");
            vb::user::click("frmAuswahl.cmdOK");
            vb::user::click("frmAusgabe.Check1(0)");
            vb::user::close("frmAusgabe");
        }
        vb::headless::Reset();
        vb::headless::QueueAnswer(vb::vbNo);
        EXPECT_THROW(vb::user::click("frmAuswahl.cmdEsc"), vb::ProgramEnd);
        EXPECT_EQ(vb::headless::Log().size(), haken == 1 ? 1u : 0u);
        EXPECT_EQ(vb::ReadFileBytes((arbeit / "Traegerbohlwand_Anker").string()), original);
    }
}

// "Ja" whose save fails (a folder that is not there): the writer says so, and the program stays open with
// the input in memory.
TEST_F(Beenden, AbbruchWhoseSaveFailsKeepsTheProgramOpen) {
    Fenster();
    P.GanzerName = (arbeit / "fehlt" / "baugrube").string();
    P.ProjBez = "ungespeichert";
    for (bool schliessen : {false, true}) {
        vb::headless::Reset();
        vb::headless::QueueAnswer(vb::vbYes);
        EXPECT_NO_THROW(schliessen ? vb::user::close("frmAuswahl") : vb::user::click("frmAuswahl.cmdEsc"));
        ASSERT_EQ(vb::headless::Log().size(), 2u); // the question, then the writer's message
        EXPECT_EQ(vb::headless::Log()[0].title, frmAuswahl::kEingabeNichtGespeichert);
        // asked of the registry: a program that ended has destroyed the window
        ASSERT_NE(vb::LoadedForm("frmAuswahl"), nullptr);
        EXPECT_EQ(P.ProjBez, "ungespeichert");
    }
}

TEST_F(Beenden, ProgrammBeendenDeletesTheWorkingFilesAndSavesProjectAndSettings) {
    Fenster();
    P.ProjBez = "Baugrube Nord";
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
    EXPECT_FALSE(fs::exists(arbeit / "LPTZW"));
    EXPECT_FALSE(fs::exists(arbeit / "WEXASAVE"));
    EXPECT_TRUE(fs::exists(wurzel / "ZORPFAD.DAT"));
    zorm1::ResetProjectData();
    Zormg::FelderDimensionieren();
    ASSERT_TRUE(zorm1::EingabeLesen((projekt / "baugrube").string()));
    EXPECT_EQ(P.ProjBez, "Baugrube Nord");
}

TEST_F(Beenden, AFailedSaveKeepsTheProgramOpenWithTheProjectInMemory) {
    Fenster();
    P.GanzerName = (arbeit / "fehlt" / "baugrube").string(); // a folder that does not exist
    P.ProjBez = "ungespeichert";
    for (const char* knopf : {"frmAuswahl.cmdEnd", "frmAuswahl.cmdNeustart"}) {
        vb::headless::Reset();
        EXPECT_NO_THROW(vb::user::click(knopf)) << knopf;
        EXPECT_EQ(vb::headless::Log().size(), 1u) << knopf; // the writer tells it
        ASSERT_NE(vb::LoadedForm("frmAuswahl"), nullptr) << knopf;
        EXPECT_EQ(P.ProjBez, "ungespeichert");
    }
    EXPECT_TRUE(vb::headless::StartedPrograms().empty());
}

TEST_F(Beenden, ZorNeuStartenSavesAndStartsTheProgramsOwnExecutable) {
    Fenster();
    P.ProjBez = "neu gestartet";
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdNeustart"), vb::ProgramEnd);
    ASSERT_EQ(vb::headless::StartedPrograms().size(), 1u);
    EXPECT_EQ(vb::headless::StartedPrograms()[0], fs::read_symlink("/proc/self/exe").string());
    EXPECT_NE(vb::ReadFileBytes((projekt / "baugrube").string()), original);
    EXPECT_TRUE(fs::exists(wurzel / "ZORPFAD.DAT"));
    EXPECT_FALSE(fs::exists(arbeit / "LPTZW")); // the new instance finds none of this one's working files
    EXPECT_FALSE(fs::exists(arbeit / "WEXASAVE"));
}

// The headless backend, except that starting a program is what `starten` does (by default: it cannot start).
class OhneNeustart : public vb::Backend {
public:
    vb::Backend& b = vb::CurrentBackend();
    void formShown(vb::Form& f) override { b.formShown(f); }
    void formHidden(vb::Form& f) override { b.formHidden(f); }
    void formUnloading(vb::Form& f) override { b.formUnloading(f); }
    void formChanged(vb::Form& f, vb::Prop p) override { b.formChanged(f, p); }
    void controlChanged(vb::Control& c, vb::Prop p) override { b.controlChanged(c, p); }
    void controlDestroyed(vb::Control& c) override { b.controlDestroyed(c); }
    void focusChanged(vb::Control* c) override { b.focusChanged(c); }
    void screenPointerChanged(int16_t p) override { b.screenPointerChanged(p); }
    vb::draw::Surface* drawingTarget(vb::Form& f) override { return b.drawingTarget(f); }
    vb::draw::Surface* drawingTarget(vb::PictureBox& p) override { return b.drawingTarget(p); }
    void waitUntil(const std::function<bool()>& done, std::string_view what) override {
        b.waitUntil(done, what);
    }
    void doEvents() override { b.doEvents(); }
    void sleep(int ms) override { b.sleep(ms); }
    vb::ScreenInfo screen() override { return b.screen(); }
    void movePointer(vb::Control& c, int x, int y) override { b.movePointer(c, x, y); }
    void movePointer(vb::Form& f, int x, int y) override { b.movePointer(f, x, y); }
    std::function<bool(const std::string&)> starten = [](const std::string&) { return false; };
    bool startProgram(const std::string& datei) override { return starten(datei); }
    std::string clipboardText() override { return b.clipboardText(); }
    void setClipboardText(const std::string& s) override { b.setClipboardText(s); }
};

TEST_F(Beenden, ARestartLeavesTheWorkingFolderToTheNewInstance) {
    OhneNeustart backend;
    vb::OrdnerSperre::Zustand beimStart = vb::OrdnerSperre::Zustand::NichtMoeglich;
    backend.starten = [&](const std::string&) {
        beimStart = vb::OrdnerSperre(arbeit.path().string()).zustand(); // what the new instance finds
        return true;
    };
    vb::SetBackend(&backend);
    Fenster();
    ASSERT_TRUE(zorrun::ArbeitsordnerBelegen());
    EXPECT_EQ(vb::OrdnerSperre(arbeit.path().string()).zustand(), vb::OrdnerSperre::Zustand::Belegt);
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdNeustart"), vb::ProgramEnd);
    vb::SetBackend(nullptr);
    EXPECT_EQ(beimStart, vb::OrdnerSperre::Zustand::Gehalten);
    EXPECT_FALSE(zorrun::ArbeitsordnerFreigeben()); // nothing held any more
}

TEST_F(Beenden, ARestartThatCannotStartIsToldAndTheProgramStaysOpen) {
    OhneNeustart backend;
    vb::SetBackend(&backend);
    Fenster();
    P.ProjBez = "gespeichert";
    ASSERT_TRUE(zorrun::ArbeitsordnerBelegen());
    EXPECT_NO_THROW(vb::user::click("frmAuswahl.cmdNeustart"));
    vb::SetBackend(nullptr);
    // The program holds its working folder again.
    EXPECT_EQ(vb::OrdnerSperre(arbeit.path().string()).zustand(), vb::OrdnerSperre::Zustand::Belegt);
    EXPECT_TRUE(zorrun::ArbeitsordnerFreigeben());
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_NE(vb::headless::Log()[0].prompt.find("nicht neu gestartet"), std::string::npos);
    EXPECT_NE(vb::LoadedForm("frmAuswahl"), nullptr);
    EXPECT_NE(vb::ReadFileBytes((projekt / "baugrube").string()).find("gespeichert"), std::string::npos);
}

// The graphics window's place is kept in the settings however the program ends while the window is open and
// the user has moved it since it opened (its size as it was): "Programm beenden" and "ZOR neu starten" save
// it with all settings; "Abbruch" and the main window's close box, which save nothing else, keep the settings
// file's ten lines as they were and write its line of the graphics window anew.
TEST_F(Beenden, TheGraphicsWindowsPlaceIsKeptHoweverTheProgramEndsWhileItIsOpen) {
    RegisterFrameRunWindows();
    const std::string einstellungen = (wurzel / "ZORPFAD.DAT").string();
    const char* const wege[] = {"frmAuswahl.cmdEnd", "frmAuswahl.cmdNeustart", "frmAuswahl.cmdEsc",
                                "Schliessfeld"};
    for (const std::string weg : wege) {
        SCOPED_TRACE(weg);
        vb::headless::ResetForms();
        ASSERT_TRUE(zorm1::EingabeLesen(P.GanzerName));
        // the settings as the last calculation wrote them, with the window's place of an earlier start (its
        // labels as large as the report's text there: Arial 8 with margins of 10 mm)
        P.GrafikFontName = "Arial", P.GrafikFontSize = 8;
        P.GrafikRandLinks = P.GrafikRandRechts = P.GrafikRandOben = P.GrafikRandUnten = 10;
        Anzeigen::GrafikFensterplatz = {150, 300, 13290, 15000, 0};
        ASSERT_TRUE(Anzeigen::PfadDateiSchreiben(Anzeigen::GrafikFensterplatz));
        const std::string vorher = vb::ReadFileBytes(einstellungen);
        Fenster();
        // the pictures wait (without plot files only the first one, until the window is closed); the user
        // drags the window to (2400, 1800) twips and ends the program
        vb::script::call([&] {
            vb::Form* g = vb::LoadedForm("frmZorG1");
            ASSERT_NE(g, nullptr);
            ASSERT_FLOAT_EQ(g->Left(), 150);
            ASSERT_FLOAT_EQ(g->Width(), 13290);
            g->Move(2400, 1800, g->Width(), g->Height());
        });
        if (weg == "Schliessfeld") {
            vb::script::close("frmAuswahl");
        } else {
            vb::script::click(weg);
        }
        EXPECT_THROW(vb::FormByName("frmZorG1"), vb::ProgramEnd);
        const std::string nachher = vb::ReadFileBytes(einstellungen);
        // the eleventh line: the place it was moved to, its size and its normal state
        const std::size_t elf = nachher.find("2400,1800,13290,15000,0\r\n");
        ASSERT_NE(elf, std::string::npos) << nachher;
        EXPECT_EQ(elf + std::string("2400,1800,13290,15000,0\r\n").size(), nachher.size());
        if (weg == "frmAuswahl.cmdEsc" || weg == "Schliessfeld") {
            EXPECT_EQ(nachher.substr(0, elf), vorher.substr(0, vorher.find("150,300,13290,15000,0")));
        }
        EXPECT_EQ(std::count(nachher.begin(), nachher.end(), '\n'), 11);
        fs::remove(einstellungen);
    }
}

// The start dialog reads the settings file when it opens, also back from the main window through "aktueller
// Dateiname; ändern in......": the graphics window's place there is the one the last calculation saved. Where
// the user left the window since (dragged to (2400, 1800) twips at 13290 x 13000, then closed) still counts:
// its next opening takes that place, and so does "Abbruch" after the start dialog's "Eingabe abbrechen" has
// returned to the main window.
TEST_F(Beenden, BackToTheStartDialogTheGraphicsWindowKeepsWhereTheUserLeftIt) {
    RegisterFrameRunWindows();
    const std::string einstellungen = (wurzel / "ZORPFAD.DAT").string();
    P.GrafikFontName = "Arial", P.GrafikFontSize = 8;
    P.GrafikRandLinks = P.GrafikRandRechts = P.GrafikRandOben = P.GrafikRandUnten = 10;
    Anzeigen::GrafikFensterplatz = {150, 300, 13290, 15000, 0};
    ASSERT_TRUE(Anzeigen::PfadDateiSchreiben(Anzeigen::GrafikFensterplatz));
    Fenster();
    vb::script::call([] { vb::LoadedForm("frmZorG1")->Move(2400, 1800, 13290, 13000); });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    ASSERT_NE(vb::ReadFileBytes(einstellungen).find("150,300,13290,15000,0\r\n"), std::string::npos);

    vb::user::click("frmAuswahl.cmdNeustart2");
    vb::script::call([] {
        const vb::Form* g = vb::LoadedForm("frmZorG1");
        ASSERT_NE(g, nullptr);
        EXPECT_FLOAT_EQ(g->Left(), 2400);
        EXPECT_FLOAT_EQ(g->Top(), 1800);
    });
    vb::script::close("frmZorG1");
    vb::FormByName("frmZorG1");
    vb::user::click("frmTitel.cmdEsc");
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEsc"), vb::ProgramEnd);
    const std::string nachher = vb::ReadFileBytes(einstellungen);
    EXPECT_EQ(nachher.substr(nachher.rfind("\n", nachher.size() - 3) + 1), "2400,1800,13290,13000,0\r\n");
}

TEST_F(Beenden, BackToTheStartDialogKeepsTheProjectsNamesAgainstTheSettingsFile) {
    // The settings file names another project (saved last) and other fonts.
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "Traegerbohlwand_verankert", projekt / "andere");
    const zorm1::ProjectData eigen = P;
    P.DateiPfad = projekt.string() + "/";
    P.DateiName = "andere";
    P.GanzerName = P.DateiPfad + "andere";
    P.TextFontSize = 12;
    ASSERT_TRUE(Anzeigen::PfadDateiSchreiben(Anzeigen::GrafikFensterplatz));
    P = eigen;
    P.TextFontSize = 9;
    auto& f = Fenster();
    vb::user::click("frmAuswahl.cmdNeustart2");
    EXPECT_FALSE(f.Visible());
    auto& t = vb::form<frmTitel>();
    EXPECT_EQ(P.GanzerName, eigen.GanzerName);
    EXPECT_EQ(P.DateiName, "baugrube");
    EXPECT_FLOAT_EQ(P.TextFontSize, 9.0f);
    EXPECT_EQ(t.txtEin(2).Text(), projekt.string() + "/");
    EXPECT_EQ(t.txtEin(3).Text(), "baugrube");
    EXPECT_EQ(t.txtEin(4).Text(), P.ProjBez);
    for (int16_t i : {0, 1}) {
        EXPECT_EQ(t.txtEin(i).Text(), "");
        EXPECT_FALSE(t.txtEin(i).Enabled());
    }
    EXPECT_FALSE(t.cmdLesen(1).Value());
    EXPECT_FALSE(t.cmdLesen(0).Enabled());
    EXPECT_FALSE(t.cmdDatei(0).Enabled());
    EXPECT_FALSE(t.cmdDatei(2).Enabled());
    EXPECT_TRUE(t.cmdDatei(1).Enabled());
    EXPECT_EQ(vb::headless::focused(), "frmTitel.txtEin(2)");
    // OK goes back to the same main window, shown again.
    vb::user::click("frmTitel.cmdOK");
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(vb::LoadedForm("frmTitel"));
}

// The start dialog opened from the main window to save under another name, then left without OK by
// "Eingabe abbrechen" or its close box: the main window comes back with the input as it was (changed since
// the read and not saved), its name and titles unchanged whatever was typed in the dialog, and nothing
// written. "Programm beenden" then saves that input. (At program start "Eingabe abbrechen" ends the program:
// the start dialog's own test.)
TEST_F(Beenden, LeavingTheStartDialogOpenedToRenameReturnsToTheMainWindowWithNothingChanged) {
    const std::string datei = (projekt / "baugrube").string();
    for (const char* weg : {"frmTitel.cmdEsc", "Schliessfeld"}) {
        SCOPED_TRACE(weg);
        vb::headless::ResetForms();
        ASSERT_TRUE(zorm1::EingabeLesen(datei));
        Fenster();
        P.KoteOKWand = 100; // as the wall page leaves it
        P.ProjBez = "geändert";
        const zorm1::ProjectData vorher = P;
        vb::user::click("frmAuswahl.cmdNeustart2");
        ASSERT_FALSE(Fenster().Visible());
        for (const auto& [box, text] : {std::pair<int, const char*>{3, "anders"}, {4, "anderer Titel"}}) {
            vb::user::focus("frmTitel.txtEin(" + std::to_string(box) + ")");
            vb::user::key(vb::vbKeyBack);
            vb::user::type(text);
        }
        vb::user::focus("frmTitel.txtEin(5)");
        ASSERT_EQ(P.DateiName, "anders");
        ASSERT_EQ(P.ProjBez, "anderer Titel");
        if (std::string(weg) == "Schliessfeld")
            EXPECT_NO_THROW(vb::user::close("frmTitel"));
        else
            EXPECT_NO_THROW(vb::user::click(weg));
        EXPECT_FALSE(vb::LoadedForm("frmTitel"));
        // the window again from the registry: a program that ended has destroyed it
        auto* h = dynamic_cast<frmAuswahl*>(vb::LoadedForm("frmAuswahl"));
        ASSERT_NE(h, nullptr);
        auto& f = *h;
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(P.DateiName, "baugrube");
        EXPECT_EQ(P.GanzerName, datei);
        EXPECT_EQ(P.ProjBez, "geändert");
        EXPECT_EQ(P.KoteOKWand, 100.0f);
        EXPECT_EQ(zortest::ProjektdatenUnterschiede(vorher, P), std::vector<std::string>{});
        EXPECT_EQ(f.txtDateiName.Text(), vb::Right(datei, 35));
        EXPECT_TRUE(vb::headless::enabled("frmAuswahl.cmdEnd"));
        EXPECT_TRUE(vb::headless::Log().empty());
        EXPECT_EQ(vb::ReadFileBytes(datei), original);
        EXPECT_FALSE(fs::exists(projekt / "anders"));
        EXPECT_FALSE(fs::exists(wurzel / "ZORPFAD.DAT"));
        // the input is not lost: "Programm beenden" saves it under the project's name
        EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
        const zorm1::ProjectData gespeichert = P;
        zorm1::ResetProjectData();
        ASSERT_TRUE(zorm1::EingabeLesen(datei));
        EXPECT_EQ(P.ProjBez, "geändert");
        EXPECT_EQ(P.KoteOKWand, 100.0f);
        P = gespeichert;
        vb::WriteFileBytes(datei, original);
        fs::remove(wurzel / "ZORPFAD.DAT");
    }
}

TEST_F(Hauptfenster, MaskenEntladenUnloadsInItsOrderSkippingWhatIsNotLoadedEvenFromAPagesOwnOk) {
    for (const char* n : {"frmAusgabe", "frmLast1", "frmWand1", "frmBoden0"})
        vb::FormByName(n);
    Protokoll().clear();
    // The page's own OK unloads every page, itself included, and returns safely.
    auto& last = static_cast<Seite<"frmLast1">&>(vb::FormByName("frmLast1"));
    last.cmdOK.Click = [] { zorm1::MaskenEntladen(); };
    vb::user::click("frmLast1.cmdOK");
    EXPECT_EQ(Protokoll(), std::vector<std::string>({"Unload frmBoden0", "Unload frmLast1", "Unload frmWand1",
                                                     "Unload frmAusgabe"}));
    for (const char* n : kSeiten)
        EXPECT_FALSE(vb::LoadedForm(n)) << n;
}

TEST_F(Hauptfenster, DateienLoeschenEmptiesTheWorkingFolderOfItsNamesOnly) {
    // One file per name: wildcards take an instance, names ending in "." one without extension.
    auto instanz = [](std::string n) {
        if (n.back() == '.') n.pop_back();
        const auto stern = n.find('*');
        if (stern != std::string::npos)
            n.replace(stern, 1, stern + 1 < n.size() && n[stern + 1] == '.' ? "1" : "");
        if (n.size() > 2 && n.substr(n.size() - 2) == ".*") n.replace(n.size() - 2, 2, ".11");
        return n;
    };
    const std::vector<std::string> koeder = {"ZOREPP.11",  "zorz13",      "baugrube",        "ZOREwid",
                                             "zorgmax.zz", "ZORPFAD.DAT", "ZorDList.txt.bak"};
    ASSERT_EQ(zorm1::LoeschNamen().size(), 55u);
    std::vector<fs::path> ordner = {arbeit.path(), wurzel, projekt};
    for (const fs::path& o : ordner) {
        for (const std::string& n : zorm1::LoeschNamen())
            Datei(o / instanz(n), "x");
        for (const std::string& n : koeder)
            Datei(o / n, "x");
        Datei(o / "wexasave.gl1", "x");
        Datei(o / "WEXASAVE", "x");
    }
    auto anzahl = [](const fs::path& o) {
        return std::distance(fs::directory_iterator(o), fs::directory_iterator{});
    };
    const auto vorher = anzahl(wurzel);
    zorm1::DateienLoeschen();
    std::vector<std::string> rest;
    for (const auto& e : fs::directory_iterator(arbeit.path()))
        if (e.is_regular_file()) rest.push_back(e.path().filename().string());
    std::sort(rest.begin(), rest.end());
    std::vector<std::string> erwartet = koeder;
    std::sort(erwartet.begin(), erwartet.end());
    // "ZOREwid" has no extension: "ZOREwid.*" takes it by the Windows rule, as "wexasave.*" takes "WEXASAVE".
    erwartet.erase(std::find(erwartet.begin(), erwartet.end(), "ZOREwid"));
    EXPECT_EQ(rest, erwartet);
    EXPECT_EQ(anzahl(wurzel), vorher);
    EXPECT_EQ(anzahl(projekt), vorher);
    // Started in the folder of the projects: the working files go there too; the project's own files stay,
    // here those of a project named like a working file.
    P.GanzerName = (projekt / "zorlast").string();
    P.GanzerNameOhneExt = P.GanzerName;
    for (const char* n : {"zorlast.AUS", "zorlast.gl1", "zorlast.gl2", "Bericht.pdf"})
        Datei(projekt / n, "x");
    fs::current_path(projekt);
    zorm1::DateienLoeschen();
    fs::current_path(arbeit.path());
    rest.clear();
    for (const auto& e : fs::directory_iterator(projekt))
        if (e.is_regular_file()) rest.push_back(e.path().filename().string());
    std::sort(rest.begin(), rest.end());
    for (const char* n : {"zorlast", "zorlast.AUS", "zorlast.gl1", "zorlast.gl2", "Bericht.pdf"})
        erwartet.push_back(n);
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(rest, erwartet);
}

} // namespace

namespace {

// The pages that insert and delete layers, stages and load cases end on this window as every chain does:
// the ways out ("Programm beenden", "ZOR neu starten", "aktueller Dateiname; ändern in......") come back.
TEST_F(Hauptfenster, TheWaysOutComeBackAfterThePagesThatInsertOrDeleteLayersStagesOrLoadCases) {
    vb::ClearRegistry();
    RegisterFrameRunWindows();
    RegisterProjectDialogs();
    RegisterStageDialogs();
    for (int16_t thema : {11, 12, 13}) {
        SCOPED_TRACE(thema);
        vb::headless::ResetForms();
        P.AnzLF = 2;
        Fenster();
        vb::user::click("frmAuswahl.optAuswahl(" + std::to_string(thema) + ")");
        vb::user::click("frmAuswahl.cmdOK");
        const char* seite = thema == 11 ? "frmBoden0" : thema == 12 ? "frmAushub0" : "frmLast0";
        ASSERT_TRUE(vb::LoadedForm(seite));
        for (const char* b : {"cmdEnd", "cmdNeustart", "cmdNeustart2"})
            EXPECT_FALSE(vb::headless::enabled(std::string("frmAuswahl.") + b)) << b;
        vb::user::click(std::string(seite) + ".cmdOK"); // no entry: nothing changes
        EXPECT_FALSE(vb::LoadedForm(seite));
        for (const char* b : {"cmdEnd", "cmdNeustart", "cmdNeustart2"})
            EXPECT_TRUE(vb::headless::enabled(std::string("frmAuswahl.") + b)) << b;
    }
}

} // namespace

namespace {

// A page closed by its close box instead of its OK gives the main window back with its ways out usable, as
// its OK does at a chain's end: the first page of every topic (the stage page together with the box below it
// that shows the excavation level), and the stage chain closed page by page from its second page.
TEST_F(Beenden, TheWaysOutComeBackWhenThePagesOfATopicAreClosedByTheirBoxes) {
    vb::ClearRegistry();
    RegisterFrameRunWindows();
    RegisterProjectDialogs();
    RegisterStageDialogs();
    const char* const wege[] = {"frmAuswahl.cmdEnd", "frmAuswahl.cmdNeustart", "frmAuswahl.cmdNeustart2"};
    struct Fall {
        int16_t thema;
        std::vector<const char*> schliessen; // after OK on the first page, the pages closed, last one first
    };
    const Fall faelle[] = {{1, {"frmWand1"}},   {2, {"frmBoden1"}},   {3, {"frmAushub1"}},
                           {4, {"frmLast1"}},   {5, {"frmAnker1"}},   {6, {"frmAusgabe"}},
                           {11, {"frmBoden0"}}, {12, {"frmAushub0"}}, {3, {"frmAushub1b", "frmAushub1"}}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::string(c.schliessen.front()) + " of topic " + std::to_string(c.thema));
        vb::headless::ResetForms();
        auto& f = Fenster();
        vb::user::click("frmAuswahl.optAuswahl(" + std::to_string(c.thema) + ")");
        vb::user::click("frmAuswahl.cmdOK");
        if (c.schliessen.size() > 1) vb::user::click(std::string(c.schliessen.back()) + ".cmdOK");
        for (const char* seite : c.schliessen)
            ASSERT_TRUE(vb::LoadedForm(seite)) << seite;
        for (const char* w : wege)
            EXPECT_FALSE(vb::headless::enabled(w)) << w << " while the page is open";
        for (const char* seite : c.schliessen)
            vb::user::close(seite);
        EXPECT_EQ(vb::headless::loadedForms(), std::vector<std::string>{"frmAuswahl"});
        EXPECT_TRUE(f.isActive());
        for (const char* w : wege)
            EXPECT_TRUE(vb::headless::enabled(w)) << w;
    }
}

// While the pictures of a calculation wait in the graphics window the request still runs, and the user may go
// on in the main window: a page opened and closed then gives the ways out back as well.
class HauptfensterNachRechnung : public runtest::Anfrage {};

TEST_F(HauptfensterNachRechnung, TheWaysOutComeBackAfterAPageOpenedWhileThePicturesWait) {
    RegisterFrameRunWindows();
    RegisterProjectDialogs();
    RegisterStageDialogs();
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    zorrun::FensterStandard();
    vb::form<frmAuswahl>();
    const char* const wege[] = {"frmAuswahl.cmdEnd", "frmAuswahl.cmdNeustart", "frmAuswahl.cmdNeustart2"};
    int seiten = 0;
    zorrun::Fenster().GrafikFensterLaden = [&](const zor::Befunde&) {
        ASSERT_TRUE(zorrun::AnfrageLaeuft());
        ASSERT_FALSE(zorrun::AnfrageRechnet());
        for (const char* w : wege)
            EXPECT_TRUE(vb::headless::enabled(w)) << w << " before";
        for (const char* thema : {"1", "12", "11"}) {
            SCOPED_TRACE(thema);
            vb::user::click(std::string("frmAuswahl.optAuswahl(") + thema + ")");
            vb::user::click("frmAuswahl.cmdOK");
            const std::string seite = std::string(thema) == "1"    ? "frmWand1"
                                      : std::string(thema) == "12" ? "frmAushub0"
                                                                   : "frmBoden0";
            ASSERT_TRUE(vb::LoadedForm(seite));
            for (const char* w : wege)
                EXPECT_FALSE(vb::headless::enabled(w)) << w << " while the page is open";
            vb::user::click(seite + ".cmdOK");
            for (const char* w : wege)
                EXPECT_TRUE(vb::headless::enabled(w)) << w << " after " << seite;
            ++seiten;
        }
    };
    EXPECT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Fertig);
    EXPECT_EQ(seiten, 3);
}

} // namespace

namespace {

// After a calculation its report window stands in front of the main window. The user comes back to the main
// window, opens the stage page, and closes it by its box: the main window, not the report window, is in front
// and active again, with its ways out usable.
TEST_F(HauptfensterNachRechnung, AfterACalculationAPageClosedByItsBoxGivesTheMainWindowBack) {
    RegisterFrameRunWindows();
    RegisterProjectDialogs();
    RegisterStageDialogs();
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    zorrun::FensterStandard();
    auto& f = vb::form<frmAuswahl>();
    zorrun::Fenster().GrafikFensterLaden = [](const zor::Befunde&) {}; // the pictures seen and closed
    ASSERT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Fertig);
    ASSERT_TRUE(vb::LoadedForm("frmAnzeigen"));
    vb::user::activate("frmAuswahl");
    vb::user::click("frmAuswahl.optAuswahl(3)");
    vb::user::click("frmAuswahl.cmdOK");
    ASSERT_TRUE(vb::LoadedForm("frmAushub1"));
    vb::user::close("frmAushub1");
    EXPECT_TRUE(f.isActive());
    for (const char* w : {"frmAuswahl.cmdEnd", "frmAuswahl.cmdNeustart", "frmAuswahl.cmdNeustart2"})
        EXPECT_TRUE(vb::headless::enabled(w)) << w;
}

// After a calculation the report window opens at 0.4 of the screen's width from the top down to 500 twips
// above the screen's foot, as wide as it is designed; the main window sits at the bottom right. On a screen
// of 1280 x 1024 pixels the report window ends left of the main window's right edge, and the main window
// stays where it is; on one of 1024 x 768 (0.4 x 1024 = 409.6 pixels, 6144 twips, plus the report window's
// width reach beyond the screen's right edge) nothing of it would stay in view: it moves to the screen's top
// left corner, where its left part stays beside the report window.
TEST_F(HauptfensterNachRechnung, TheMainWindowKeepsAPieceInViewBesideTheReportWindow) {
    RegisterFrameRunWindows();
    Beispiel("Spundwand_frei");
    Platzhalterstufen();
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    zorrun::FensterStandard();
    for (const auto& [breite, hoehe] : {std::pair{1280, 1024}, {1024, 768}}) {
        SCOPED_TRACE(breite);
        vb::headless::SetScreen(breite, hoehe, 15);
        auto& h = vb::form<frmAuswahl>();
        // where it opens: at the bottom right, 500 twips above the screen's foot
        h.Move(breite * 15.0f - h.Width(), hoehe * 15.0f - h.Height() - 500, h.Width(), h.Height());
        const float links = h.Left(), oben = h.Top();
        ASSERT_FLOAT_EQ(links + h.Width(), breite * 15.0f);
        Anzeigen::Bereich bericht;
        zorrun::Fenster().GrafikFensterLaden = [&](const zor::Befunde&) {
            bericht = Anzeigen::Rechteck(*vb::LoadedForm("frmAnzeigen"));
        };
        ASSERT_EQ(zorrun::cmdStart_Click(), zorrun::Anfrageausgang::Fertig);
        ASSERT_FLOAT_EQ(bericht.links, 0.4f * breite * 15.0f);
        if (breite == 1280) {
            EXPECT_LT(bericht.rechts, links + h.Width()); // its right part beyond the report window
            EXPECT_FLOAT_EQ(h.Left(), links);
            EXPECT_FLOAT_EQ(h.Top(), oben);
        } else {
            EXPECT_GE(bericht.rechts, links + h.Width()); // it would stand under the report window whole
            EXPECT_FLOAT_EQ(h.Left(), 0.0f);
            EXPECT_FLOAT_EQ(h.Top(), 0.0f);
            EXPECT_GT(bericht.links, 300.0f); // a strip of it left of the report window
        }
    }
    vb::headless::SetScreen(1280, 1024, 15);
}

} // namespace
