// The page of the bedded foot, the sloped bottom and the loads on the excavation side.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/stages/frmAushub1.h"
#include "dialogs/stages/frmAushub1b.h"
#include "frame/project_file.h"
#include "stage_fixture.h"
#include "tests/support/working_folder.h"

using zorm1::P;

namespace {

class Bettungsseite : public zortest::StufenTest {
protected:
    // Stage 1 at the level z with two supports (no Blum foot by the cantilever rule), its page open.
    static void Oeffnen(float z = 4.5f, int16_t fuss = 1) {
        Stufe(1, z, fuss, {1.0f, 2.0f});
        Aktuell(1, 1);
        vb::FormByName("frmAushub1b");
    }
    static std::string Text(const std::string& box) { return vb::headless::text("frmAushub1b." + box); }
    static void In(const std::string& box, const std::string& t) { Tippen("frmAushub1b." + box, t); }
    static void Ok() { vb::user::click("frmAushub1b.cmdOK"); }
};

TEST_F(Bettungsseite, TheSlopeKeepsItsPositionsOnTheExcavationSideAndItsDepthPositive) {
    Oeffnen();
    vb::user::click("frmAushub1b.chkFussGeboescht");
    In("txtStBx1", "2");
    In("txtStBx2", "-1");
    EXPECT_EQ(Text("txtStBx1"), "0");
    EXPECT_EQ(P.StBx1, 0.0f);
    In("txtStBx1", "-3");
    In("txtStBx2", "-1");
    In("txtStBH", "-1.5");
    EXPECT_EQ(Text("txtStBx2"), "-3"); // x2 nearer the wall than x1: the text of x1
    EXPECT_EQ(P.StBx2, -3.0f);
    vb::user::tab();
    EXPECT_EQ(Text("txtStBH"), " 1.5");
    EXPECT_EQ(P.StBH, 1.5f);
    EXPECT_EQ(vb::headless::focused(), "frmAushub1b.txtStBH");
    // Both positions 0: a flat bottom whatever depth was typed.
    In("txtStBx1", "0");
    In("txtStBx2", "0");
    In("txtStBH", "2");
    vb::user::tab();
    EXPECT_EQ(Text("txtStBH"), "0");
    EXPECT_EQ(P.StBH, 0.0f);
    // Unticked at OK: no slope in the stage.
    In("txtStBx1", "-1");
    In("txtStBx2", "-4");
    In("txtStBH", "2");
    vb::user::click("frmAushub1b.chkFussGeboescht");
    Ok();
    EXPECT_EQ(P.Aushubstufen[1].StBx1, 0.0f);
    EXPECT_EQ(P.Aushubstufen[1].StBx2, 0.0f);
    EXPECT_EQ(P.Aushubstufen[1].StBH, 0.0f);
}

TEST_F(Bettungsseite, LoadRowsAreCorrectedOnLeavingAndRowsWithoutLoadDroppedAtOk) {
    Oeffnen();
    vb::user::click("frmAushub1b.chkLastenSohle");
    In("txtSox1(1)", "3");
    In("txtSox2(1)", "-1");
    EXPECT_EQ(Text("txtSox1(1)"), "-3");
    In("txtSoq(1)", "10");
    In("txtSoz(1)", "2");
    vb::user::tab();
    EXPECT_EQ(Text("txtSoz(1)"), "4.5"); // not above the excavation level
    EXPECT_EQ(Text("txtSox1(1)"), "-1"); // x1 is the end nearer the wall
    EXPECT_EQ(Text("txtSox2(1)"), "-3");
    // A row without positions between rows 1 and 3: row 3 moves up, row 8 is emptied.
    In("txtSox1(3)", "-7");
    In("txtSox2(3)", "-8");
    In("txtSoq(3)", "20");
    In("txtSoz(3)", "5");
    In("txtSox1(2)", "0");
    In("txtSox2(2)", "0");
    In("txtSoq(2)", "");
    vb::form<frmAushub1b>().txtSox2_LostFocus(2);
    EXPECT_EQ(Text("txtSox1(2)"), "-7");
    EXPECT_EQ(Text("txtSoq(2)"), "20");
    EXPECT_EQ(Text("txtSox1(3)"), "");

    const struct {
        std::vector<const char*> lasten;
        int16_t anzahl;
        std::vector<float> danach;
    } faelle[] = {{{"10", "0", "0"}, 1, {10}}, {{"10", "0", "20"}, 2, {10, 20}}, {{"0", "0", "5"}, 1, {5}}};
    for (const auto& f : faelle) {
        vb::headless::ResetForms();
        P.AnzSohlLast = 0;
        Oeffnen();
        vb::user::click("frmAushub1b.chkLastenSohle");
        for (int i = 0; i < 3; ++i) {
            const std::string r = "(" + std::to_string(i + 1) + ")";
            In("txtSox1" + r, "-1");
            In("txtSox2" + r, std::to_string(-2 - i));
            In("txtSoq" + r, f.lasten[i]);
            In("txtSoz" + r, "5");
        }
        Ok();
        EXPECT_EQ(P.AnzSohlLast, f.anzahl);
        EXPECT_EQ(P.Aushubstufen[1].AnzSohlLast, f.anzahl);
        for (std::size_t i = 0; i < f.danach.size(); ++i)
            EXPECT_EQ(P.Aushubstufen[1].SohlLastQ[i + 1], f.danach[i]) << i;
    }
}

// What OK reads takes no empty box as a value: the slope's three boxes while it is ticked, every box of a
// load row (up to the first row without positions) and the rows of the bedding table are refused left empty,
// in the page's words, nothing stored. A position or level left empty stays empty when left (no 0 and no
// excavation level put in).
TEST_F(Bettungsseite, OkRefusesABoxItReadsLeftEmpty) {
    const struct Fall {
        const char* schalter;
        std::vector<std::pair<const char*, const char*>> eingaben;
        const char* leer;    // the box left empty
        const char* meldung; // the field named
    } faelle[] = {
        {"chkFussGeboescht",
         {{"txtStBx1", "-1"}, {"txtStBH", "2"}},
         "txtStBx2",
         "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Wandfuß gebettet...\", Aushubzustand 1, "
         "Feld "
         "\"Aushubsohle abgeböscht ? x2(m) < 0\": kein Wert angegeben.\r\nBitte einen Wert eingeben."},
        {"chkLastenSohle",
         {{"txtSox1(1)", "-1"}, {"txtSox2(1)", "-3"}, {"txtSoq(1)", "10"}},
         "txtSoz(1)",
         "Feld \"Lasten auf der Aushubseite ? Kote z(m)\" (Zeile 1): kein Wert"},
        {"chkLastenSohle",
         {{"txtSox1(1)", "-1"}, {"txtSox2(1)", "-3"}, {"txtSoz(1)", "5"}},
         "txtSoq(1)",
         "Feld \"Lasten auf der Aushubseite ? q (kN/m2)\" (Zeile 1): kein Wert"},
        {"chkLastenSohle",
         {{"txtSox2(1)", "-3"}, {"txtSoq(1)", "10"}, {"txtSoz(1)", "5"}},
         "txtSox1(1)",
         "Feld \"Lasten auf der Aushubseite ? von x1(m)\" (Zeile 1): kein Wert"},
        {"chkFussGebettet",
         {{"txtTBett(1)", "0"}, {"txtCBett(1)", "5"}, {"txtTBett(2)", "2"}},
         "txtCBett(2)",
         nullptr}, // emptied at the end of a table not ended: no row
        {"chkFussGebettet",
         {{"txtTBett(1)", "0"}, {"txtCBett(1)", "5"}, {"txtCBett(2)", "8"}},
         "txtTBett(2)",
         "Feld \"t(m) ab Aush.\" (Zeile 2): kein Wert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.leer);
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.AnzSohlLast = 0;
        P.BettAnz[1] = 0;
        Oeffnen();
        vb::user::click(std::string("frmAushub1b.") + f.schalter);
        for (auto [box, text] : f.eingaben)
            In(box, text);
        zortest::Leeren(std::string("frmAushub1b.") + f.leer);
        vb::user::focus("frmAushub1b.cmdOK");
        EXPECT_EQ(Text(f.leer), ""); // nothing put in
        const auto stufe = P.Aushubstufen[1];
        Ok();
        if (!f.meldung) {
            EXPECT_TRUE(vb::headless::Log().empty()) << vb::headless::Log()[0].prompt;
            EXPECT_EQ(P.BettAnz[1], 1);
            continue;
        }
        ASSERT_TRUE(zortest::EineMeldung(f.meldung, "Wandfuß gebettet..."));
        EXPECT_EQ(vb::headless::focused(), std::string("frmAushub1b.") + f.leer);
        EXPECT_TRUE(P.Aushubstufen[1] == stufe); // nothing stored
        EXPECT_EQ(vb::LoadedForm("frmAushub2"), nullptr);
    }
}

TEST_F(Bettungsseite, TheBeddingTableEndsAtTheFootWithAMarkerRowAndCountsAtOk) {
    Oeffnen(6.5f);
    vb::user::click("frmAushub1b.chkFussGebettet");
    In("txtTBett(1)", "3");
    In("txtCBett(1)", "5");
    EXPECT_EQ(Text("txtTBett(1)"), "0");
    In("txtTBett(2)", "2");
    In("txtCBett(2)", "0.01");
    vb::user::tab();
    EXPECT_EQ(Text("txtCBett(2)"), ".02"); // the least modulus from row 2 on
    EXPECT_EQ(Text("txtTBett(2)"), "2");
    In("txtTBett(3)", "92.5"); // 99 - 6.5: the foot
    In("txtCBett(3)", "30");
    vb::user::tab();
    EXPECT_EQ(P.BettAnz[1], 3);
    EXPECT_EQ(Text("txtTBett(3)"), "92.5");
    EXPECT_EQ(Text("txtTBett(4)"), "99");
    EXPECT_FALSE(vb::headless::enabled("frmAushub1b.txtTBett(2)"));
    Ok();
    EXPECT_EQ(P.BettAnz[1], 3);
    EXPECT_EQ(P.FussGebettet[1], 1);
    EXPECT_EQ(P.BettC(1, 2), 0.02f);

    // Rows 5, 8, 0 with no modulus stored behind: the count is the last row with a modulus.
    vb::headless::ResetForms();
    P.BettAnz[1] = 0;
    P.BettC(1, 3) = 0;
    Oeffnen(6.5f);
    vb::user::click("frmAushub1b.chkFussGebettet");
    In("txtTBett(1)", "0");
    In("txtCBett(1)", "5");
    In("txtTBett(2)", "2");
    In("txtCBett(2)", "8");
    In("txtTBett(3)", "4");
    Ok();
    EXPECT_EQ(P.BettAnz[1], 2);
    EXPECT_EQ(P.FussGebettet[1], 1);
    EXPECT_EQ(P.Einsp, 0.0f);
}

TEST_F(Bettungsseite, ATableEndingInTheLastRowHasNoMarkerRowBehindIt) {
    Oeffnen(9.0f);
    vb::user::click("frmAushub1b.chkFussGebettet");
    for (int i = 1; i <= 15; ++i) {
        const std::string r = "(" + std::to_string(i) + ")";
        In("txtTBett" + r, i == 15 ? "95" : std::to_string(i));
        In("txtCBett" + r, std::to_string(i));
    }
    vb::user::focus("frmAushub1b.chkLastenSohle");
    EXPECT_EQ(P.BettAnz[1], 15);
    EXPECT_EQ(P.BettT(1, 15), 90.0f);
    EXPECT_EQ(P.BettT(1, 16), 0.0f);
    Ok();
    // Opened again: the fifteen rows and no marker.
    vb::headless::ResetForms();
    vb::FormByName("frmAushub1b");
    EXPECT_EQ(Text("txtTBett(15)"), "90");
    EXPECT_EQ(vb::headless::value("frmAushub1b.chkFussGebettet"), vb::vbChecked);
}

// What the page says of a free foot under a free head without supports and bedding (stage 1).
const std::string kFreierFuss =
    "Aushubzustand 1: ohne Anker und Steifen, mit freiem Wandkopf und ohne Bettung dreht sich die Wand mit dem "
    "Wandfuß \"frei beweglich, zF gesucht ( Punktlager )\" um ihren Fuß, nichts hält sie: so ist sie nicht zu "
    "berechnen. Den Wandfuß \"voll eingespannt ( Blum )\", \"UK Wand = zF  gegeben\" oder \"drehbar gelagert ( "
    "in Fels )\" wählen (Seite \"Aushubkote\"), ihn hier elastisch betten oder die Wand stützen (Anker oder "
    "Steife).";

// A free foot under a free head without any support or bedding is held by nothing: the page says so and asks
// whether to fix it after Blum. Yes (the default) fixes it (superposed, from the excavation level, the fixity
// kept); No leaves it as chosen and the page open, to bed it here or change it on the stage page.
TEST_F(Bettungsseite, ACantileverWithAFreeFootUnderAFreeHeadIsFixedAfterBlumOnlyWhenTheUserSaysSo) {
    P.WandKopf = 1;
    P.Einsp = 30;
    Stufe(1, 4.0f, 1);
    Aktuell(1, 1);
    vb::FormByName("frmAushub1b");
    vb::headless::QueueAnswer(vb::vbNo);
    Ok();
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_EQ(vb::headless::Log()[0].prompt, kFreierFuss + "\r\n\r\nDen Wandfuß \"voll eingespannt ( Blum )\" rechnen?");
    EXPECT_EQ(vb::headless::Log()[0].title, "Wandfuß gebettet...");
    EXPECT_EQ(vb::headless::Log()[0].buttons, vb::vbYesNo | vb::vbQuestion);
    EXPECT_EQ(P.Aushubstufen[1].Wandfuss, 1.0f);
    EXPECT_EQ(P.Wandfuss, 1);
    EXPECT_EQ(vb::LoadedForm("frmAushub2"), nullptr);
    EXPECT_TRUE(vb::headless::enabled("frmAushub1b.cmdOK"));
    EXPECT_EQ(vb::headless::focused(), "frmAushub1b.chkFussGebettet");

    Ok();
    ASSERT_EQ(vb::headless::Log().size(), 2u);
    EXPECT_EQ(P.Wandfuss, 4);
    EXPECT_EQ(P.Aushubstufen[1].Wandfuss, 4.0f);
    EXPECT_EQ(P.kzUeb[1], 1);
    EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZWandfuss, 4.01f);
    EXPECT_EQ(P.Einsp, 30.0f);
    EXPECT_NE(vb::LoadedForm("frmAushub2"), nullptr);

    // A Blum foot chosen on the stage page: no bedding can be ticked, and OK leaves none.
    vb::headless::ResetForms();
    P.BettAnz[1] = 2;
    P.BettC(1, 1) = 5;
    Oeffnen(4.0f, 4);
    EXPECT_FALSE(vb::headless::enabled("frmAushub1b.chkFussGebettet"));
    EXPECT_EQ(Text("txtTBett(1)"), "");
    EXPECT_EQ(vb::headless::focused(), "frmAushub1b.chkFussGeboescht");
    Ok();
    EXPECT_EQ(P.BettAnz[1], 0);
    EXPECT_EQ(P.FussGebettet[1], 0);
}

// A wall without supports and bedding keeps every foot the statics calculates for it: hinged in rock or given
// under a free head (the soil in front takes the moment about the foot), any foot under a head fixed against
// rotation, Blum. No box; the stage as chosen (a Blum foot superposed and searched from the excavation level).
TEST_F(Bettungsseite, ACantileverKeepsEveryFootTheStaticsCalculates) {
    struct Fall {
        int16_t kopf, fuss;
        float zF, zFDanach;
    };
    const Fall faelle[] = {{1, 3, 9.0f, 9.0f}, {1, 2, 9.0f, 9.0f}, {4, 1, 4.01f, 4.01f},
                           {4, 2, 9.0f, 9.0f}, {4, 3, 9.0f, 9.0f}, {1, 4, 9.0f, 4.01f}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kopf) + " / " + std::to_string(f.fuss));
        vb::headless::ResetForms();
        vb::headless::Reset();
        vb::FormByName("frmAuswahl").Show();
        P.WandKopf = f.kopf;
        P.kzUeb[1] = 0;
        Stufe(1, 4.0f, f.fuss);
        P.ZWandfuss = f.zF;
        zormcom::AushubSpeichern(1);
        Aktuell(1, 1);
        vb::FormByName("frmAushub1b");
        Ok();
        EXPECT_TRUE(vb::headless::Log().empty());
        EXPECT_EQ(P.Aushubstufen[1].Wandfuss, static_cast<float>(f.fuss));
        EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZWandfuss, f.zFDanach);
        EXPECT_EQ(P.kzUeb[1], f.fuss == 4 ? 1 : 0);
        EXPECT_NE(vb::LoadedForm("frmAushub2"), nullptr);
    }
}

// A project file whose stage without supports holds a foot hinged in rock at 9 m keeps it when its stage pages
// are confirmed and the project is saved and read again; the stage page itself keeps the level.
TEST_F(Bettungsseite, AProjectFileKeepsItsRockFootThroughTheStagePages) {
    zortest::WorkingFolder ordner;
    const std::string datei = (ordner.path() / "Fels").string();
    P.WandKopf = 1;
    Stufe(1, 4.0f, 3);
    P.ZWandfuss = 9.0f;
    zormcom::AushubSpeichern(1);
    P.AnzAush = 1;
    ASSERT_TRUE(zorm1::EingabeSchreiben(datei));
    zorm1::ResetProjectData();
    ASSERT_TRUE(zorm1::EingabeLesen(datei));
    ASSERT_EQ(P.Aushubstufen[1].Wandfuss, 3.0f);
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    EXPECT_TRUE(vb::form<frmAushub1>().optWandfuss(3).Value());
    vb::user::click("frmAushub1.cmdOK");
    ASSERT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
    Ok();
    EXPECT_TRUE(vb::headless::Log().empty());
    ASSERT_TRUE(zorm1::EingabeSchreiben(datei));
    zorm1::ResetProjectData();
    ASSERT_TRUE(zorm1::EingabeLesen(datei));
    EXPECT_EQ(P.Aushubstufen[1].Wandfuss, 3.0f);
    EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZWandfuss, 9.0f);
}

} // namespace

