// The pages of one load case driven as a user does: wall loads, earth-side area loads with the slope check,
// the at-rest share of limited loads and the distribution page that ends the chain.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/project/load_chain.h"
#include "dialogs/project/project_dialogs.h"
#include "frame/project_data.h"
#include "frmAuswahl_stand_in.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

using zorm1::P;

namespace {

// True while a page of that name is loaded; the tests use it to see which page of the chain the
// last OK opened and which pages were unloaded.
bool Geladen(const std::string& name) {
    return vb::LoadedForm(name) != nullptr;
}

class Lastseiten : public zortest::SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        P.AnzLF = 1;
        P.LFNr = 1;
        // The kind of earth pressure decides which page follows the area loads and which
        // distribution choices are open (see the cases below); with 1 the project's at-rest
        // percentage makes that choice.
        P.Erddruckart = 1;
    }
    // Typing goes into the box that has the focus, so the box is focused first. The next Tippen
    // moves the focus on and so leaves this box, and leaving a box is when the pages check or pack
    // a row.
    static void Tippen(const std::string& box, const std::string& text) {
        vb::user::focus(box);
        vb::user::type(text);
    }
    // Counts the message boxes logged since the last reset of the headless layer.
    static std::size_t Meldungen() { return vb::headless::Log().size(); }
    // Area load j of load case 1 as stored in a project.
    static void Flaechenlast(int16_t j, float pv, float ph, float xA, float xE, float z) {
        // The count of area loads only grows. Rows below j keep what they held, and rewriting row
        // 1 of a case with three rows leaves the count at three.
        P.AnzLastErdLF[1] = std::max<int16_t>(P.AnzLastErdLF[1], j);
        P.ErdLastPv(1, j) = pv;
        P.ErdLastPh(1, j) = ph;
        P.ErdLastXA(1, j) = xA;
        P.ErdLastXE(1, j) = xE;
        P.ErdLastZ(1, j) = z;
    }
};

// ------------------------------------------------------------------------------------------ wall loads
TEST_F(Lastseiten, WallLoadsAreStoredPackedWithTheirLevelsAndStageLists) {
    vb::FormByName("frmLast1");
    // Until the check box is ticked, the table of a case without wall loads is disabled.
    EXPECT_FALSE(vb::headless::enabled("frmLast1.txtH(1)"));
    vb::user::click("frmLast1.chkNL1");
    Tippen("frmLast1.txtH(1)", "10");
    Tippen("frmLast1.txtM(1)", "0");
    Tippen("frmLast1.txtz(1)", "0");
    // Row n's stage cells start at Text1(8 * (n - 1)), so row 2 starts at Text1(8) and row 3 at
    // Text1(16).
    Tippen("frmLast1.Text1(0)", "3");
    Tippen("frmLast1.Text1(1)", "0"); // left empty-handed: the focus goes on to the next row
    // Row 2: H 0 with M 5 is a load; a negative level becomes 0.01.
    Tippen("frmLast1.txtH(2)", "0");
    Tippen("frmLast1.txtM(2)", "5");
    Tippen("frmLast1.txtz(2)", "-1");
    Tippen("frmLast1.Text1(8)", "2.5");
    Tippen("frmLast1.Text1(9)", "3.5");
    // Row 3 stays empty (its M box never left); row 4 holds the third load, at the level 0.
    Tippen("frmLast1.txtH(4)", "-7,5");
    Tippen("frmLast1.txtM(4)", "1");
    Tippen("frmLast1.txtz(4)", "0");
    vb::user::click("frmLast1.cmdOK");

    // Three loads are stored, packed: row 4's load is the third. The level of each, 0 or negative,
    // was stored as 0.01.
    ASSERT_EQ(P.AnzLastLuftLF[1], 3);
    const float h[] = {10, 0, -7.5f}, m[] = {0, 5, 1};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(P.LuftLastH(1, j), h[j - 1]) << j;
        EXPECT_EQ(P.LuftLastM(1, j), m[j - 1]) << j;
        EXPECT_EQ(P.LuftLastZ(1, j), 0.01f) << j;
    }
    // Index 0 of a load's stage list holds the number of stages and the entries behind it hold the
    // stage numbers. Row 1 keeps only 3 because the "0" cell is dropped. Row 2 rounds 2.5 to 2 and
    // 3.5 to 4, halves going to the even number.
    EXPECT_EQ(P.LuftLastNichtIn(1, 1, 0), 1);
    EXPECT_EQ(P.LuftLastNichtIn(1, 1, 1), 3);
    EXPECT_EQ(P.LuftLastNichtIn(1, 2, 0), 2);
    EXPECT_EQ(P.LuftLastNichtIn(1, 2, 1), 2);
    EXPECT_EQ(P.LuftLastNichtIn(1, 2, 2), 4);
    // The third load had no stage cells, so its list is empty.
    EXPECT_EQ(P.LuftLastNichtIn(1, 3, 0), 0);
    // The page shows the loads packed from row 1; the row behind them is empty.
    EXPECT_EQ(vb::headless::text("frmLast1.txtH(3)"), "-7.5");
    EXPECT_EQ(vb::headless::text("frmLast1.txtz(3)"), ".01");
    EXPECT_EQ(vb::headless::text("frmLast1.txtH(4)"), "");
    EXPECT_EQ(vb::headless::text("frmLast1.Text1(8)"), "2");
    EXPECT_EQ(vb::headless::text("frmLast1.Text1(9)"), "4");
    // After OK the page stays loaded with OK disabled, and the area-load page opens as the next
    // page of the chain.
    EXPECT_FALSE(vb::headless::enabled("frmLast1.cmdOK"));
    EXPECT_TRUE(Geladen("frmLast2"));
}

TEST_F(Lastseiten, RepeatedStageNumbersAreStoredOnceInTheOrderEntered) {
    // One stored load makes row 1 a load, so its stage cells are read at OK.
    P.AnzLastLuftLF[1] = 1;
    P.LuftLastH(1, 1) = 4.0f;
    vb::FormByName("frmLast1");
    // Cells set as they stand after the user typed them (leaving a "0" would pack the row at once).
    const char* zellen[] = {"3", "0", "3", "5"};
    for (int16_t k = 0; k < 4; ++k)
        vb::form<frmLast1>().Text1(k).setText(zellen[k]);
    vb::user::click("frmLast1.cmdOK");
    // The "0" and the repeated 3 are dropped, so "3", "0", "3", "5" gives two stages, 3 and 5, and
    // the cells are rewritten packed.
    EXPECT_EQ(P.LuftLastNichtIn(1, 1, 0), 2);
    EXPECT_EQ(P.LuftLastNichtIn(1, 1, 1), 3);
    EXPECT_EQ(P.LuftLastNichtIn(1, 1, 2), 5);
    const char* danach[] = {"3", "5", "", ""};
    for (int16_t k = 0; k < 4; ++k)
        EXPECT_EQ(vb::form<frmLast1>().Text1(k).Text(), danach[k]) << k;
}

TEST_F(Lastseiten, ASecondOkStoresTheSameLoadsAgain) {
    vb::FormByName("frmLast1");
    vb::user::click("frmLast1.chkNL1");
    // Rows 1 and 3 are filled and row 2 is left empty; the first OK packs them into rows 1 and 2.
    for (const char* r : {"1", "3"}) {
        Tippen(std::string("frmLast1.txtH(") + r + ")", r);
        Tippen(std::string("frmLast1.txtM(") + r + ")", "0");
        Tippen(std::string("frmLast1.txtz(") + r + ")", "1");
    }
    vb::user::click("frmLast1.cmdOK");
    ASSERT_EQ(P.AnzLastLuftLF[1], 2);
    // The second OK reads the rows already packed, so the count stays 2 and the second load, H 3,
    // is neither shifted nor doubled.
    vb::user::activate("frmLast1");
    vb::user::click("frmLast1.cmdOK");
    EXPECT_EQ(P.AnzLastLuftLF[1], 2);
    EXPECT_EQ(P.LuftLastH(1, 2), 3.0f);
}

TEST_F(Lastseiten, WithoutTheCheckBoxNoWallLoadCounts) {
    // Two stored loads open the page with the check box ticked, so the click below unticks it.
    P.AnzLastLuftLF[1] = 2;
    P.LuftLastH(1, 1) = P.LuftLastH(1, 2) = 5.0f;
    vb::FormByName("frmLast1");
    EXPECT_EQ(vb::headless::text("frmLast1.txtH(2)"), "5");
    vb::user::click("frmLast1.chkNL1");
    EXPECT_FALSE(vb::headless::enabled("frmLast1.txtH(1)"));
    vb::user::click("frmLast1.cmdOK");
    // Unticked, OK stores no wall load at all while the values in the arrays stay. A reopened page
    // shows the box unticked and the table empty because only the count decides.
    EXPECT_EQ(P.AnzLastLuftLF[1], 0);
    EXPECT_EQ(P.LuftLastH(1, 2), 5.0f); // kept, but no longer counted
    vb::Unload<frmLast1>();
    vb::FormByName("frmLast1");
    EXPECT_EQ(vb::headless::value("frmLast1.chkNL1"), 0);
    EXPECT_EQ(vb::headless::text("frmLast1.txtH(1)"), "");
}

TEST_F(Lastseiten, LeavingAnEmptyRowMovesTheRowsBelowUp) {
    // Three loads with H and z equal to their row number, each with one stage: 10, 20 and 30.
    P.AnzLastLuftLF[1] = 3;
    for (int j = 1; j <= 3; ++j) {
        P.LuftLastH(1, j) = float(j);
        P.LuftLastZ(1, j) = float(j);
        P.LuftLastNichtIn(1, j, 0) = 1;
        P.LuftLastNichtIn(1, j, 1) = int16_t(10 * j);
    }
    vb::FormByName("frmLast1");
    // H 0 with an empty M is an empty row. Leaving M by Tab moves load 3, with its level and
    // stage, up into row 2 and keeps the focus on row 2's H.
    Tippen("frmLast1.txtH(2)", "0");
    Tippen("frmLast1.txtM(2)", "");
    vb::user::tab();
    EXPECT_EQ(vb::headless::focused(), "frmLast1.txtH(2)");
    EXPECT_EQ(vb::headless::text("frmLast1.txtH(2)"), "3");
    EXPECT_EQ(vb::headless::text("frmLast1.txtz(2)"), "3");
    EXPECT_EQ(vb::headless::text("frmLast1.Text1(8)"), "30");
    EXPECT_EQ(vb::headless::text("frmLast1.txtH(3)"), "");
    EXPECT_EQ(vb::headless::text("frmLast1.Text1(16)"), "");
    // The last filled row emptied the same way: nothing below, the mouse onto OK, and the focus on OK
    // once a project file was read.
    P.DatenGelesen = -1;
    vb::form<frmLast1>().txtH(2).setText("");
    vb::form<frmLast1>().txtM(2).setText("");
    // Pointer moves are counted from here so that only the move caused by this Tab is checked.
    const std::size_t zuvor = vb::headless::PointerMoves().size();
    vb::user::focus("frmLast1.txtM(2)");
    vb::user::tab();
    ASSERT_EQ(vb::headless::PointerMoves().size(), zuvor + 1);
    EXPECT_EQ(vb::headless::PointerMoves().back().control, "frmLast1.cmdOK");
    EXPECT_EQ(vb::headless::focused(), "frmLast1.cmdOK");
}

TEST_F(Lastseiten, LeavingAStageCellOfZeroPacksItsRow) {
    vb::FormByName("frmLast1");
    vb::user::click("frmLast1.chkNL1");
    auto& s = vb::form<frmLast1>();
    // Row 3: cells "0", "7", "8"; leaving the "0" moves 7 and 8 one cell left and keeps the focus there.
    s.Text1(16).setText("0");
    s.Text1(17).setText("7");
    s.Text1(18).setText("8");
    vb::user::focus("frmLast1.Text1(16)");
    vb::user::tab();
    EXPECT_EQ(s.Text1(16).Text(), "7");
    EXPECT_EQ(s.Text1(17).Text(), "8");
    EXPECT_EQ(s.Text1(18).Text(), "");
    EXPECT_EQ(vb::headless::focused(), "frmLast1.Text1(16)");
    // An empty cell with nothing behind it sends the focus to the next row.
    vb::user::focus("frmLast1.Text1(18)");
    vb::user::tab();
    EXPECT_EQ(vb::headless::focused(), "frmLast1.txtH(4)");
}

TEST_F(Lastseiten, AStageNumberBeyondSixteenBitsIsRefusedAtOk) {
    P.AnzLastLuftLF[1] = 1;
    P.LuftLastH(1, 1) = 1.0f;
    vb::FormByName("frmLast1");
    // 40000 is above 32767, the largest 16-bit stage number.
    vb::form<frmLast1>().Text1(1).setText("40000");
    vb::user::click("frmLast1.cmdOK");
    // The refusal is one beep with the focus on the cell, not a message box. Nothing is stored,
    // the chain does not go on and OK stays enabled.
    EXPECT_EQ(vb::headless::BeepCount(), 1);
    EXPECT_EQ(vb::headless::focused(), "frmLast1.Text1(1)");
    EXPECT_EQ(P.LuftLastNichtIn(1, 1, 0), 0);
    EXPECT_FALSE(Geladen("frmLast2"));
    EXPECT_TRUE(vb::headless::enabled("frmLast1.cmdOK"));
}

TEST_F(Lastseiten, TheHelpOfTheWallLoads) {
    vb::FormByName("frmLast1");
    vb::user::click("frmLast1.cmdHinweis");
    // The help is one OK-only message box whose title and text are fixed.
    ASSERT_EQ(Meldungen(), 1u);
    const auto& m = vb::headless::Log().back();
    EXPECT_EQ(m.title, "Positive H-Lasten luftseitig ( + )");
    EXPECT_EQ(m.buttons, vb::vbOKOnly);
    EXPECT_EQ(m.prompt,
              "Achtung ! Die H-Lasten müssen kleiner sein als Erddrck + Wasserdruck !\r\n"
              "                       H----->                                         <-------------E,W\r\n"
              "Sonst gibt es Probleme im Rechenteil des Programms.");
}

// ------------------------------------------------------------------------------------------ area loads
TEST_F(Lastseiten, AreaLoadsAreStoredWithTheirLimits) {
    Flaechenlast(1, 1, 0, 0, 500, 0); // from a project file: xE 500 is stored again as it stands
    vb::FormByName("frmLast2");
    struct Fall {
        const char *pv, *ph, *xA, *xE, *z, *proz;
        float xEGespeichert, zGespeichert, prozGespeichert;
    };
    // Row 3: xE 3 before xA 5 is stored as xA + 0.01 = 5.01, z 120 is capped at 99 and the share
    // 150 at 100. Row 4: xE equal to xA 4 also gets 4.01.
    const Fall faelle[] = {
        {"5", "0", "1", "150", "0", "0", 999, 0, 0},        // xE above 99 shows 999
        {"5", "0", "5", "3", "120", "150", 5.01f, 99, 100}, // xE before xA
        {"5", "0", "4", "4", "-0", "-10", 4.01f, 0, -10},   // xE at xA; no lower limit for the share
        {"0", "10", "2", "3", "2", "50", 3, 2, 50},         // only pv and ph both 0 remove a row
    };
    for (int16_t i = 2; i <= 5; ++i) {
        const Fall& f = faelle[i - 2];
        const std::string r = "(" + std::to_string(i) + ")";
        Tippen("frmLast2.txtpv" + r, f.pv);
        Tippen("frmLast2.txtph" + r, f.ph);
        Tippen("frmLast2.txtxA" + r, f.xA);
        Tippen("frmLast2.txtxE" + r, f.xE);
        Tippen("frmLast2.txtz" + r, f.z);
        Tippen("frmLast2.txtProz" + r, f.proz);
    }
    // Moving the focus into row 6 leaves row 5's last box, so every typed box has been left before
    // xE of row 2 is checked.
    vb::user::focus("frmLast2.txtpv(6)");
    EXPECT_EQ(vb::headless::text("frmLast2.txtxE(2)"), "999");
    vb::user::click("frmLast2.cmdOK");
    // Row 1 read from the project plus rows 2 to 5 typed give five loads, and the limited ones
    // among them set BegrenzteLast.
    ASSERT_EQ(P.AnzLastErdLF[1], 5);
    EXPECT_EQ(P.ErdLastXE(1, 1), 500.0f);
    for (int j = 2; j <= 5; ++j) {
        const Fall& f = faelle[j - 2];
        EXPECT_FLOAT_EQ(P.ErdLastXE(1, j), f.xEGespeichert) << j;
        EXPECT_EQ(P.ErdLastZ(1, j), f.zGespeichert) << j;
        EXPECT_EQ(P.ErdLastDauer(1, j), f.prozGespeichert) << j;
    }
    EXPECT_EQ(P.ErdLastPh(1, 5), 10.0f);
    EXPECT_EQ(P.BegrenzteLast, 1);
    EXPECT_EQ(Meldungen(), 0u);
}

// A row that holds a load (its first two columns not both 0) takes no empty box as a value: OK refuses the
// first one in the page's words, the focus on it, and stores nothing; a row without a load is no row,
// whatever it leaves empty. The at-rest page refuses the share and the factor of a limited load left empty.
TEST_F(Lastseiten, ARowHoldingALoadTakesNoEmptyBox) {
    struct Fall {
        const char* seite;
        std::vector<std::pair<const char*, const char*>> eingaben; // row 1 unless named otherwise
        const char* meldung;                                       // nullptr: taken
    };
    // The third case types only z in row 2, which holds no load, so that row is not checked and
    // the case is taken with one wall load.
    const Fall faelle[] = {
        {"frmLast1",
         {{"txtH(1)", "10"}, {"txtM(1)", ""}, {"txtz(1)", "2"}},
         "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Last luftseitig\", Lastfall 1, Feld \"M "
         "(kNm/m)\" (Zeile 1): kein Wert angegeben.\r\nBitte einen Wert eingeben."},
        {"frmLast1", {{"txtH(1)", "0"}, {"txtM(1)", "5"}, {"txtz(1)", ""}}, "Feld \"Kote z (m)\" (Zeile 1)"},
        {"frmLast1", {{"txtH(1)", "10"}, {"txtM(1)", "0"}, {"txtz(1)", "2"}, {"txtz(2)", "3"}}, nullptr},
        {"frmLast2",
         {{"txtpv(1)", "10"},
          {"txtph(1)", "0"},
          {"txtxA(1)", "0"},
          {"txtxE(1)", ""},
          {"txtz(1)", "0"},
          {"txtProz(1)", "0"}},
         "Seite \"Last erdseitig\", Lastfall 1, Feld \"xE (m)\" (Zeile 1): kein Wert"},
        {"frmLast2",
         {{"txtpv(1)", "10"},
          {"txtph(1)", "0"},
          {"txtxA(1)", "0"},
          {"txtxE(1)", "999"},
          {"txtz(1)", "0"},
          {"txtProz(1)", ""}},
         "Feld \"Dauerlast.%\" (Zeile 1): kein Wert"},
        {"frmLast2",
         {{"txtpv(1)", "10"},
          {"txtph(1)", ""},
          {"txtxA(1)", "0"},
          {"txtxE(1)", "999"},
          {"txtz(1)", "0"},
          {"txtProz(1)", "0"}},
         "Feld \"p (horiz.)\" (Zeile 1): kein Wert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.seite) + " " + (f.meldung ? f.meldung : "taken"));
        // Each case starts with no page loaded, no message logged and no loads counted. The page
        // therefore opens with its table empty and the check box unticked, which the click then
        // ticks.
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.AnzLastLuftLF[1] = P.AnzLastErdLF[1] = 0;
        vb::FormByName("frmAuswahl").Show();
        vb::FormByName(f.seite);
        // The check box is chkNL1 on the wall-load page and chkNL2 on the area-load page.
        vb::user::click(std::string(f.seite) + (std::string(f.seite) == "frmLast1" ? ".chkNL1" : ".chkNL2"));
        for (auto [box, text] : f.eingaben)
            Tippen(std::string(f.seite) + "." + box, text);
        vb::user::click(std::string(f.seite) + ".cmdOK");
        if (!f.meldung) {
            EXPECT_EQ(Meldungen(), 0u);
            EXPECT_EQ(P.AnzLastLuftLF[1], 1);
            continue;
        }
        // The message is the only one shown and is titled with the caption of the page that
        // refused.
        ASSERT_TRUE(zortest::EineMeldung(f.meldung, vb::LoadedForm(f.seite)->Caption()));
        EXPECT_EQ(P.AnzLastLuftLF[1] + P.AnzLastErdLF[1], 0); // nothing stored
        EXPECT_TRUE(vb::headless::enabled(std::string(f.seite) + ".cmdOK"));
        // Fails only if the wall-load page opened the area-load page; on the area-load page it
        // always holds.
        EXPECT_FALSE(Geladen("frmLast2") && std::string(f.seite) == "frmLast1");
    }

    // The at-rest share of a limited load.
    vb::headless::ResetForms();
    vb::headless::Reset();
    // An at-rest share and a limited load make the at-rest page take input for row 1, whose stored
    // share is 30.
    P.RuheProz = 20;
    P.BegrenzteLast = 1;
    Flaechenlast(1, 10, 0, 0, 5, 0);
    P.ErdLastRuheProz(1, 1) = 30;
    vb::FormByName("frmLast3");
    // Focusing the box selects its text and Backspace deletes it, leaving the share empty.
    Tippen("frmLast3.txtpv(1)", "");
    vb::user::key(vb::vbKeyBack);
    vb::user::click("frmLast3.cmdOK");
    ASSERT_EQ(Meldungen(), 1u);
    EXPECT_NE(vb::headless::Log()[0].prompt.find(
                  "Seite \"% Ruhedruck\", Lastfall 1, Feld \"Ruhe %\" (Zeile 1): kein"),
              std::string::npos)
        << vb::headless::Log()[0].prompt;
    // The share is refused: the stored 30 stays and the distribution page does not open.
    EXPECT_EQ(P.ErdLastRuheProz(1, 1), 30);
    EXPECT_FALSE(Geladen("frmLast4"));
}

TEST_F(Lastseiten, TheAreaLoadTableMovesItsRowsAndRefusesNumbersAsTheWallLoadTableDoes) {
    // Three loads built from their row number j: pv j, xE 10 j, share j and one stage 10 j.
    for (int16_t j = 1; j <= 3; ++j) {
        Flaechenlast(j, float(j), 0, 0, 10.0f * j, 0);
        P.ErdLastDauer(1, j) = float(j);
        P.ErdLastNichtIn(1, j, 0) = 1;
        P.ErdLastNichtIn(1, j, 1) = int16_t(10 * j);
    }
    vb::FormByName("frmLast2");
    // A row whose pv and ph read 0 is deleted when ph is left: every column and the stage cells move up.
    Tippen("frmLast2.txtpv(2)", "0");
    Tippen("frmLast2.txtph(2)", "");
    vb::user::tab();
    EXPECT_EQ(vb::headless::focused(), "frmLast2.txtpv(2)");
    EXPECT_EQ(vb::headless::text("frmLast2.txtpv(2)"), "3");
    EXPECT_EQ(vb::headless::text("frmLast2.txtxE(2)"), "30");
    EXPECT_EQ(vb::headless::text("frmLast2.txtProz(2)"), "3");
    EXPECT_EQ(vb::headless::text("frmLast2.txtwi(8)"), "30");
    EXPECT_EQ(vb::headless::text("frmLast2.txtpv(3)"), "");
    EXPECT_EQ(vb::headless::text("frmLast2.txtwi(16)"), "");
    // An empty stage cell with nothing behind it sends the focus to pv of the next row.
    vb::user::focus("frmLast2.txtwi(9)");
    vb::user::tab();
    EXPECT_EQ(vb::headless::focused(), "frmLast2.txtpv(3)");
    // At OK a number beyond single precision is looked for in a row's columns before its stage cells.
    vb::form<frmLast2>().txtwi(8).setText("40000");
    vb::form<frmLast2>().txtProz(2).setText("4E+38");
    vb::user::click("frmLast2.cmdOK");
    EXPECT_EQ(vb::headless::BeepCount(), 1);
    EXPECT_EQ(vb::headless::focused(), "frmLast2.txtProz(2)");
    // The refusal stores nothing: the count stays at the three loads of the setup and no later
    // page opens.
    EXPECT_EQ(P.AnzLastErdLF[1], 3);
    EXPECT_FALSE(Geladen("frmLast3") || Geladen("frmLast4"));
}

TEST_F(Lastseiten, TheHeadLoadIsStoredWhenItsBoxIsLeft) {
    // Load case 2 of 2 is the current one, so the head load goes to slot 2 of the per-case array.
    P.LFNr = P.AnzLF = 2;
    vb::FormByName("frmLast2");
    // The empty head load shows as " 0", with a leading blank before the number.
    EXPECT_EQ(vb::headless::text("frmLast2.Text1"), " 0");
    Tippen("frmLast2.Text1", "45");
    // Leaving the box stores the head load at once, without OK, both as the current value and in
    // the slot of load case 2.
    vb::user::focus("frmLast2.chkNL2");
    EXPECT_EQ(P.NKopf, 45.0f);
    EXPECT_EQ(P.NKopfLF[2], 45.0f);
    EXPECT_EQ(P.NKopfLF[1], 0.0f);
}

// The slope check: one load against the slopes of the earth side, with a hand-worked expectation.
TEST_F(Lastseiten, TheSlopeCheckCorrectsOnceAndASecondOkPasses) {
    struct Boesch {
        float x1, z1, x2, z2;
    };
    struct Fall {
        const char* was;
        std::vector<Boesch> boeschungen;
        float pv, ph, xA, xE, z;
        float xAErw, xEErw, zErw, phErw;
        bool meldung;
    };
    // Case 1: a level of -1, above the wall head at 0, goes to 0 when there is no slope. Case 3:
    // the slope's highest point is at z -2, so a load at -3 is lowered to -2. Case 6: xE 999 marks
    // a large-area load, whose ph 5 becomes 0. Case 7, with xE 100, is limited and keeps its ph.
    const Fall faelle[] = {
        {"no slope, load above the wall head", {}, 10, 0, 0, 5, -1, 0, 5, 0, 0, true},
        {"no slope, load at the wall head", {}, 10, 0, 0, 5, 0, 0, 5, 0, 0, false},
        {"above the highest ground: lowered", {{0, 0, 4, -2}}, 10, 0, 5, 8, -3, 5, 8, -2, 0, true},
        // xs = 0 + 4 * (0 - (-1)) / (0 - (-2)) = 2: the load starts just behind it, its length kept
        {"on the rising slope: moved off", {{0, 0, 4, -2}}, 10, 0, 0, 2, -1, 2.0001f, 4, -1, 0, true},
        // zTop = -2 from the rising slope; the falling one from (6, -2) to (10, 0) reaches z = -1 at
        // xs = 6 + 4 * (-1 + 2) / 2 = 8: the load ends just before it
        {"beyond the falling slope: cut",
         {{0, 0, 2, -2}, {6, -2, 10, 0}},
         10,
         0,
         3,
         20,
         -1,
         3,
         7.9999f,
         -1,
         0,
         true},
        {"large-area load: no horizontal value", {}, 10, 5, 0, 999, 0, 0, 999, 0, 0, true},
        {"limited load of length 100 keeps it", {}, 10, 5, 0, 100, 0, 0, 100, 0, 5, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zorm1::ResetProjectData();
        vb::headless::Reset();
        P.AnzLF = P.LFNr = 1;
        P.Erddruckart = 1;
        // Slopes are stored from index 1, in the order given.
        P.AnzBoesch = int16_t(f.boeschungen.size());
        for (std::size_t k = 0; k < f.boeschungen.size(); ++k) {
            P.BoeschX1[k + 1] = f.boeschungen[k].x1;
            P.BoeschZ1[k + 1] = f.boeschungen[k].z1;
            P.BoeschX2[k + 1] = f.boeschungen[k].x2;
            P.BoeschZ2[k + 1] = f.boeschungen[k].z2;
        }
        Flaechenlast(1, f.pv, f.ph, f.xA, f.xE, f.z);
        vb::FormByName("frmLast2");
        vb::user::click("frmLast2.cmdOK");
        EXPECT_FLOAT_EQ(P.ErdLastXA(1, 1), f.xAErw);
        EXPECT_FLOAT_EQ(P.ErdLastXE(1, 1), f.xEErw);
        EXPECT_EQ(P.ErdLastZ(1, 1), f.zErw);
        EXPECT_EQ(P.ErdLastPh(1, 1), f.phErw);
        // After a correction, the message stops the chain on this page. The second OK checks the
        // corrected values again, finds nothing to correct, shows no further message and opens the
        // distribution page.
        if (f.meldung) {
            ASSERT_EQ(Meldungen(), 1u);
            EXPECT_EQ(vb::headless::Log()[0].prompt,
                      "Achtung ! Die Eingabe wird korrigiert ! Bitte überprüfen !");
            EXPECT_EQ(vb::headless::Log()[0].title, "Lasten erdseitig");
            EXPECT_FALSE(Geladen("frmLast4")); // the user looks at the corrections first
            EXPECT_TRUE(vb::headless::enabled("frmLast2.cmdOK"));
            vb::user::click("frmLast2.cmdOK");
        }
        // A case without a correction must show no message at either OK.
        EXPECT_EQ(Meldungen(), f.meldung ? 1u : 0u);
        EXPECT_FLOAT_EQ(P.ErdLastXA(1, 1), f.xAErw);
        EXPECT_FLOAT_EQ(P.ErdLastXE(1, 1), f.xEErw);
        EXPECT_TRUE(Geladen("frmLast4"));
        vb::headless::ResetForms();
        zortest::AuswahlStandIn::Register();
        RegisterProjectDialogs();
        vb::FormByName("frmAuswahl").Show();
    }
}

TEST_F(Lastseiten, TheNextPageAndTheAtRestSharesFollowTheEarthPressure) {
    struct Fall {
        int16_t erddruckart;
        float ruheProz;
        bool lasten;
        const char* seite;
        int16_t anteil;
        float faktor;
    };
    const Fall faelle[] = {
        {1, 0, true, "frmLast4", 0, 0},    // pure active pressure: shares and factors 0
        {1, 20, true, "frmLast3", 7, 3},   // shares entered on the next page: kept here
        {2, 50, true, "frmLast4", 100, 1}, // pure at-rest pressure
        {1, 20, false, "frmLast4", 7, 3},  // no area load
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erddruckart << " " << f.ruheProz << " " << f.lasten);
        vb::headless::ResetForms();
        zortest::AuswahlStandIn::Register();
        RegisterProjectDialogs();
        vb::FormByName("frmAuswahl").Show();
        P.Erddruckart = f.erddruckart;
        P.RuheProz = f.ruheProz;
        // The count is cleared so that Flaechenlast builds exactly the two rows of this case.
        P.AnzLastErdLF[1] = 0;
        for (int16_t j = 1; j <= 2; ++j) {
            Flaechenlast(j, 10, 0, 1, 3, 0);
            P.ErdLastRuheProz(1, j) = 7;
            P.ErdLastRuheFaktor(1, j) = 3.0f;
        }
        vb::FormByName("frmLast2");
        // The page opens ticked because two loads are stored; unticking it leaves the case with no
        // area load.
        if (!f.lasten) vb::user::click("frmLast2.chkNL2");
        vb::user::click("frmLast2.cmdOK");
        // Of these cases, only active pressure with an at-rest share and area loads opens the
        // at-rest page; the others go straight to the distribution page.
        EXPECT_TRUE(Geladen(f.seite));
        EXPECT_EQ(Geladen("frmLast3"), std::string(f.seite) == "frmLast3");
        for (int16_t j = 1; j <= 2; ++j) {
            EXPECT_EQ(P.ErdLastRuheProz(1, j), f.anteil);
            EXPECT_EQ(P.ErdLastRuheFaktor(1, j), f.faktor);
        }
        // Both loads end at xE 3 and are limited, so BegrenzteLast is 1 exactly when the loads
        // count.
        EXPECT_EQ(P.BegrenzteLast, f.lasten ? 1 : 0);
    }
}

TEST_F(Lastseiten, ASecondOkShowsTheDistributionPageAfresh) {
    P.RuheProz = 0;
    // One limited load at xE 3 with no at-rest share leads straight to the distribution page, with
    // its first choice open.
    Flaechenlast(1, 10, 0, 1, 3, 0);
    vb::FormByName("frmLast2");
    vb::user::click("frmLast2.cmdOK");
    EXPECT_TRUE(vb::headless::enabled("frmLast4.Option1(0)"));
    // Back on the load page the only limited load becomes a large-area load.
    vb::user::activate("frmLast2");
    // xE 999 turns the load into a large-area load.
    Tippen("frmLast2.txtxE(1)", "999");
    vb::user::click("frmLast2.cmdOK");
    // The distribution page, still loaded, is set up again for the new case: with no limited load
    // its choices are closed.
    EXPECT_EQ(P.BegrenzteLast, 0);
    EXPECT_FALSE(vb::headless::enabled("frmLast4.Option1(0)"));
}

TEST_F(Lastseiten, TheHelpOnLimitedLoads) {
    vb::FormByName("frmLast2");
    vb::user::click("frmLast2.cmdSLW");
    ASSERT_EQ(Meldungen(), 1u);
    const auto& m = vb::headless::Log().back();
    // The text's own example: 600 / (2 * 7 + 6) / 3 = 600 / 20 / 3 = 10 kN/m2 for an SLW 60 at 7
    // m.
    EXPECT_EQ(m.title, "Teilflächenlasten, Umrechnung in Streifenlasten");
    EXPECT_EQ(m.buttons, vb::vbOKOnly | vb::vbInformation);
    EXPECT_EQ(m.prompt, "In Wandrichtung begrenzte Flächenlasten, z.B. aus SLW 60\r\n"
                        "auf 6m * 3m Fläche, können nach EAB (EB 3) unter 45° verteilt werden auf\r\n"
                        "2 * Abstand von der Wand + Lastlänge: p' = 600 / (2 * xe + 6) / 3.\r\n\r\n"
                        "Ein SLW 60 in 7 m Entfernung macht sich nur mit 10 kN/m2 bemerkbar.");
}

// ------------------------------------------------------------------------------------------ at-rest share
TEST_F(Lastseiten, AtRestSharesOfLimitedLoads) {
    P.RuheProz = 20;
    P.BegrenzteLast = 1;
    struct Fall {
        const char* eingabe;
        int16_t gespeichert;
    };
    // Shares are stored as whole numbers: 150 is capped at 100, 33.5 is rounded to 34 and 32.5 to
    // 32 (halves go to the even number), and -5 is kept because there is no lower limit.
    const Fall faelle[] = {{"150", 100}, {"33.5", 34}, {"32.5", 32}, {"-5", -5}};
    for (int16_t j = 1; j <= 4; ++j)
        Flaechenlast(j, 10, 0, 0, 5, 0);
    // Row 5 ends at xE 999 and is therefore a large-area load.
    Flaechenlast(5, 10, 0, 0, 999, 0); // large-area: its boxes disabled, its values kept
    P.ErdLastRuheProz(1, 5) = 60;
    P.ErdLastRuheFaktor(1, 5) = 2.0f;
    vb::FormByName("frmLast3");
    // Opening the page already stores a factor 0 of a limited load as 1.
    EXPECT_EQ(vb::headless::text("frmLast3.txtph(1)"), "1"); // a factor 0 shows as 1 and is stored so
    EXPECT_EQ(P.ErdLastRuheFaktor(1, 1), 1.0f);
    EXPECT_EQ(vb::headless::text("frmLast3.txtpv(5)"), "60");
    EXPECT_EQ(vb::headless::text("frmLast3.txtph(5)"), "1");
    EXPECT_FALSE(vb::headless::enabled("frmLast3.txtpv(5)"));
    EXPECT_FALSE(vb::headless::enabled("frmLast3.txtph(5)"));
    for (int16_t j = 1; j <= 4; ++j)
        Tippen("frmLast3.txtpv(" + std::to_string(j) + ")", faelle[j - 1].eingabe);
    // A factor typed as 0 is stored as 0 at OK.
    Tippen("frmLast3.txtph(1)", "0");
    vb::user::click("frmLast3.cmdOK");
    for (int16_t j = 1; j <= 4; ++j)
        EXPECT_EQ(P.ErdLastRuheProz(1, j), faelle[j - 1].gespeichert) << faelle[j - 1].eingabe;
    EXPECT_EQ(P.ErdLastRuheFaktor(1, 1), 0.0f);
    EXPECT_EQ(P.ErdLastRuheProz(1, 5), 60);
    EXPECT_EQ(P.ErdLastRuheFaktor(1, 5), 2.0f);
    EXPECT_TRUE(Geladen("frmLast4"));
    // Reopened from the stored data, the factor 0 stored at OK shows as 1 and is stored as 1
    // again.
    vb::Unload<frmLast3>();
    vb::FormByName("frmLast3");
    EXPECT_EQ(P.ErdLastRuheFaktor(1, 1), 1.0f);
}

TEST_F(Lastseiten, AtRestTableDisabledWithoutLimitedLoadAndTheRowAfterTheLastLeadsToOk) {
    // Without a limited load the whole table is disabled, as row 2 shows.
    P.BegrenzteLast = 0;
    Flaechenlast(1, 10, 0, 0, 999, 0);
    vb::FormByName("frmLast3");
    EXPECT_FALSE(vb::headless::enabled("frmLast3.txtpv(2)"));
    vb::Unload<frmLast3>();
    P.BegrenzteLast = 1;
    Flaechenlast(1, 10, 0, 0, 5, 0);
    vb::FormByName("frmLast3");
    const std::size_t zuvor = vb::headless::PointerMoves().size();
    // Entering row 1, the row of the only limited load, moves no pointer. Entering row 2, the row
    // after the last load, moves the pointer onto OK once.
    vb::user::focus("frmLast3.txtpv(1)");
    EXPECT_EQ(vb::headless::PointerMoves().size(), zuvor);
    vb::user::focus("frmLast3.txtpv(2)");
    ASSERT_EQ(vb::headless::PointerMoves().size(), zuvor + 1);
    EXPECT_EQ(vb::headless::PointerMoves().back().control, "frmLast3.cmdOK");
}

// ------------------------------------------------------------------------------------------ distribution
TEST_F(Lastseiten, TheDistributionChoicesFollowTheEarthPressure) {
    struct Fall {
        int16_t erddruckart;
        float ruheProz;
        int16_t begrenzt;
        bool formen, faktoren;
        const char* fokus;
    };
    // Options 0 to 2 choose the distribution and options 3 to 6 the factor. In these cases the
    // distribution choices open only under active pressure with a share below 100 and a limited
    // load, and the factors only with a share above 0 and a limited load. The focus goes to
    // Option1(4) when the factors are open, otherwise to Option1(0).
    const Fall faelle[] = {
        {1, 0, 1, true, false, "frmLast4.Option1(0)"},
        {1, 30, 1, true, true, "frmLast4.Option1(4)"},
        {1, 100, 1, false, true, "frmLast4.Option1(4)"},
        {2, 30, 1, false, true, "frmLast4.Option1(4)"},
        {2, 0, 1, false, false, ""},
        {1, 30, 0, false, false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erddruckart << " " << f.ruheProz << " " << f.begrenzt);
        vb::headless::ResetForms();
        zortest::AuswahlStandIn::Register();
        RegisterProjectDialogs();
        P.Erddruckart = f.erddruckart;
        P.RuheProz = f.ruheProz;
        P.BegrenzteLast = f.begrenzt;
        // A factor of 0 is raised to 4 on opening in every case, which selects Option1(4) where
        // the factors are open.
        P.KonzFaktor = 0;
        vb::FormByName("frmLast4");
        EXPECT_EQ(P.KonzFaktor, 4);
        for (int16_t i = 0; i <= 2; ++i)
            EXPECT_EQ(vb::headless::enabled("frmLast4.Option1(" + std::to_string(i) + ")"), f.formen) << i;
        for (int16_t i = 3; i <= 6; ++i)
            EXPECT_EQ(vb::headless::enabled("frmLast4.Option1(" + std::to_string(i) + ")"), f.faktoren) << i;
        if (f.ruheProz > 0) {
            EXPECT_TRUE(vb::form<frmLast4>().Option1(4).Value());
        }
        if (*f.fokus) {
            EXPECT_EQ(vb::headless::focused(), f.fokus);
        }
    }
}

TEST_F(Lastseiten, TheChoicesAreStoredAtOnce) {
    // An at-rest share and a limited load open both groups, as in the distribution cases.
    P.RuheProz = 30;
    P.BegrenzteLast = 1;
    vb::FormByName("frmLast4");
    // The option index is the stored value: Option1(2) stores VerteilungAktiv 2 and Option1(6)
    // stores KonzFaktor 6, each at the click.
    vb::user::click("frmLast4.Option1(2)");
    vb::user::click("frmLast4.Option1(6)");
    EXPECT_EQ(P.VerteilungAktiv, 2);
    EXPECT_EQ(P.KonzFaktor, 6);
    EXPECT_FALSE(vb::form<frmLast4>().Option1(0).Value());
    // The two groups are separate, so choosing a factor does not clear the distribution choice.
    EXPECT_TRUE(vb::form<frmLast4>().Option1(2).Value()); // two separate groups
}

TEST_F(Lastseiten, OkEndsTheChainWithTheNextLoadCaseOrTheAnchors) {
    struct Fall {
        int16_t lfNr, anzLF, lfDanach;
        const char *box, *fokus;
    };
    const Fall faelle[] = {{2, 3, 3, "3", "frmAuswahl.optAuswahl(4)"},
                           {3, 3, 3, "", "frmAuswahl.optAuswahl(5)"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.lfNr);
        vb::headless::ResetForms();
        zortest::AuswahlStandIn::Register();
        RegisterProjectDialogs();
        vb::FormByName("frmAuswahl").Show();
        P.LFNr = f.lfNr;
        P.AnzLF = f.anzLF;
        vb::FormByName("frmLast1");
        // Without area loads, frmLast2 goes straight to frmLast4 and the at-rest page is skipped.
        vb::user::click("frmLast1.cmdOK");
        vb::user::click("frmLast2.cmdOK");
        vb::user::click("frmLast4.cmdOK");
        EXPECT_EQ(P.LFNr, f.lfDanach);
        EXPECT_EQ(vb::headless::text("frmAuswahl.txtAushub(3)"), f.box);
        EXPECT_EQ(vb::headless::focused(), f.fokus);
        // The last pointer move is onto the main window's OK, and every page of the chain has been
        // unloaded.
        EXPECT_EQ(vb::headless::PointerMoves().back().control, "frmAuswahl.cmdOK");
        for (const char* s : {"frmLast1", "frmLast2", "frmLast4"})
            EXPECT_FALSE(Geladen(s)) << s;
    }
}

} // namespace
