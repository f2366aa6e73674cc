// The wall page driven as a user does. Stiffness values are checked by beam theory: b h^3 / 12 per metre of
// a solid section, pi d^4 / 64 per pile and spacing, with the concrete moduli of DIN 1045 (1988) (B 25 30000
// MN/m2) and DIN 1045-1 Table 9 (C25/30 26700 MN/m2).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "design/state.h"
#include "dialogs/project/frmWand1.h"
#include "dialogs/project/project_dialogs.h"
#include "frame/project_data.h"
#include "frmAuswahl_stand_in.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "request/wall_section.h"

using zorm1::P;

namespace {

class Wandseite : public zortest::SeitenGrundlage {
protected:
    // Moving the focus away after typing is what makes the page take the text, as the checks after
    // each call show; passing the box that comes next also lets later typing go straight into that
    // box.
    static void Tippen(const std::string& box, const std::string& text, const std::string& danach) {
        vb::user::focus(box);
        vb::user::type(text);
        vb::user::focus(danach);
    }
};

// A fresh project starts on option 2 with the sheet pile prefix "SPW" and the concrete B 25 /
// 30000. The passive safety text "1.5" is already in its box before the user types anything.
TEST_F(Wandseite, ANewProjectOpensWithTheSheetPileWallAndAPassiveSafetyOf15) {
    vb::FormByName("frmWand1");
    // In VB an option button reports a Value of -1 (True) when it is selected.
    EXPECT_EQ(vb::headless::value("frmWand1.optWandTyp(2)"), -1);
    EXPECT_EQ(vb::headless::focused(), "frmWand1.optWandTyp(2)");
    EXPECT_EQ(P.Wandtyp, 2);
    EXPECT_EQ(P.Wandart, 2);
    EXPECT_EQ(P.ProfilPraefix, "SPW");
    EXPECT_EQ(vb::headless::text("frmWand1.txtEtap"), "1.5");
    EXPECT_TRUE(vb::headless::visible("frmWand1.Frame7"));
    EXPECT_FALSE(vb::headless::visible("frmWand1.Frame4"));
    EXPECT_EQ(P.BetonKlasse, 25.0f);
    EXPECT_EQ(P.EModul, 30000.0f);
    EXPECT_GT(P.ZulSigma, 0.0f);                        // the allowed stresses of the steel grade
    EXPECT_EQ(vb::LoadedForm("frmBemessung"), nullptr); // without leaving the design page open
}

// Choosing option 3 moves the focus to the thickness box, which is why ".6" is typed without
// focusing first. Leaving the box to txtEtap then computes the stiffness.
TEST_F(Wandseite, StiffnessAndUnitWeightOfConcreteWallsFollowBeamTheory) {
    // A diaphragm wall of 0.6 m in B 25: 0.6^3 x 30000 / 12 = 540.
    vb::FormByName("frmWand1");
    vb::user::click("frmWand1.optWandTyp(3)");
    EXPECT_EQ(vb::headless::focused(), "frmWand1.txtSchlitzW");
    vb::user::type(".6");
    vb::user::focus("frmWand1.txtEtap");
    EXPECT_NEAR(P.EIWand, 540.0f, 1e-3f);
    EXPECT_EQ(P.GamWand, 25.0f);
    EXPECT_EQ(P.GamWand2, 10.0f);
    EXPECT_EQ(P.DWand, 0.6f);
    // The box keeps ".6" exactly as typed and does not reformat it to "0.6".
    EXPECT_EQ(vb::headless::text("frmWand1.txtDwand"), ".6");

    // Piles of 0.6 m at 1.0 m in B 25: 30000 x pi x 0.6^4 / 64 / 1.0 = 190.85; 25 x pi x 0.6 / 4 = 11.781.
    vb::user::click("frmWand1.optWandTyp(6)");
    // After this call the focus rests on the spacing box, so the "1" typed next becomes the
    // spacing.
    Tippen("frmWand1.txtBPFtang(0)", ".6", "frmWand1.txtBPFtang(1)");
    EXPECT_EQ(P.BPfD, 0.6f);
    vb::user::type("1");
    vb::user::focus("frmWand1.txtEtap");
    EXPECT_NEAR(P.EIWand, 190.85f, 0.01f);
    EXPECT_NEAR(P.GamWand, 11.78097f, 1e-4f);
    // The spaced pile type is identified by Wandart 3, not by the type number 6 that was clicked.
    EXPECT_EQ(P.Wandart, 3);
}

// The partial-safety flag is set before the page opens, so the page opens with Frame4 shown and
// fraErdwiderstand hidden.
TEST_F(Wandseite, OverlappedPilesUseTheEquivalentDiaphragmThickness) {
    // Piles of 0.9 m overlapped in C25/30: d / 1.2 = 0.75; 0.75^3 x 26700 / 12 = 938.67; 25 / 1.1 = 22.727.
    P.TeilsicherheitenAn = 1;
    vb::FormByName("frmWand1");
    EXPECT_TRUE(vb::headless::visible("frmWand1.Frame4"));
    EXPECT_FALSE(vb::headless::visible("frmWand1.fraErdwiderstand"));
    vb::user::click("frmWand1.optBeton(3)");
    // Option 3 of the concrete list stores the grade as 125, not as 25, while taking the modulus
    // 26700.
    EXPECT_EQ(P.BetonKlasse, 125.0f);
    EXPECT_EQ(P.EModul, 26700.0f);
    EXPECT_EQ(zormd::BS.BetonFestigkeit, 21.25f); // 0.85 fck
    vb::user::click("frmWand1.optWandTyp(4)");
    Tippen("frmWand1.txtBpfW", ".9", "frmWand1.txtEI");
    EXPECT_EQ(vb::headless::text("frmWand1.txtBpfW2"), "0.75");
    EXPECT_NEAR(P.EIWand, 938.67f, 0.01f);
    EXPECT_NEAR(P.GamWand, 22.72727f, 1e-4f);
    // Worked: 10 / 1.1 = 9.0909, the second unit weight scaled by the same 1.1 as GamWand.
    EXPECT_NEAR(P.GamWand2, 9.090909f, 1e-5f);
    // DWand keeps the pile diameter 0.9, while the equivalent thickness 0.75 appears only in
    // txtBpfW2.
    EXPECT_EQ(P.DWand, 0.9f);
}

// Each case types into the relief box and leaves it. A value above 1 is stored as 1 and a negative
// one as 0. ".456" is rounded to 0.46, and the text shows VB's leading space for a non-negative
// number.
TEST_F(Wandseite, TheReliefFactorIsLimitedToZeroToOneInHundredths) {
    const struct {
        const char* getippt;
        float wert;
        const char* text;
    } faelle[] = {{"1.234", 1.0f, " 1"}, {"-.2", 0.0f, " 0"}, {".456", 0.46f, " .46"}};
    P.Wandtyp = 1;
    vb::FormByName("frmWand1");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        Tippen("frmWand1.txtEntLastFaktor", f.getippt, "frmWand1.txtBBohl");
        EXPECT_EQ(P.EntlastFaktor, f.wert);
        EXPECT_EQ(vb::headless::text("frmWand1.txtEntLastFaktor"), f.text);
    }
}

TEST_F(Wandseite, OkOfASoldierPileWallNeedsWidthAndSpacingAndLimitsTheToe) {
    // The selection page is shown first so that closing the wall page can hand the focus back to
    // frmAuswahl.optAuswahl(2).
    vb::FormByName("frmAuswahl").Show();
    vb::FormByName("frmWand1");
    vb::user::click("frmWand1.optWandTyp(1)");
    EXPECT_EQ(P.ABohl, 2.5f); // the designer text of the spacing box
    // The first OK is refused, the focus goes to the width box, and OK stays enabled for another
    // try.
    vb::user::click("frmWand1.cmdOK");
    EXPECT_EQ(vb::headless::focused(), "frmWand1.txtBBohl"); // its designer text 0.30 was never stored
    EXPECT_TRUE(vb::headless::enabled("frmWand1.cmdOK"));

    const struct {
        const char* fuss;
        float gespeichert;
    } faelle[] = {{"3", 2.5f}, {".1", 0.3f}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fuss);
        // Each round resets the project, because the previous successful OK has already stored
        // values and closed the page.
        zorm1::ResetProjectData();
        P.Wandfuss = 3;
        vb::FormByName("frmWand1");
        vb::user::click("frmWand1.optWandTyp(1)");
        Tippen("frmWand1.txtBBohl", ".3", "frmWand1.txtBBFuss");
        vb::user::type(f.fuss);
        vb::user::click("frmWand1.cmdOK");
        EXPECT_EQ(P.BBFuss, f.gespeichert);
        EXPECT_EQ(P.Wandfuss,
                  3); // the foot hinged in rock stays: the statics calculates it for soldier piles
        // A successful OK unloads the page.
        EXPECT_EQ(vb::LoadedForm("frmWand1"), nullptr);
        EXPECT_EQ(vb::headless::focused(), "frmAuswahl.optAuswahl(2)");
        EXPECT_EQ(P.Aushubstufen[0].Wandfuss, 3.0f); // the current stage stored
    }
}

// OK takes no empty box as a value: the section of the wall type chosen, the stiffness it writes into the
// layers and the passive safety (global safety) are refused left empty, in the page's words, and nothing is
// stored; the optional inputs and the relief factor left empty are none (0).
TEST_F(Wandseite, OkRefusesTheSectionLeftEmptyAndTakesAnEmptyOptionalInputAsNone) {
    const struct Fall {
        int16_t typ;
        const char* box;
        const char* meldung; // nullptr: taken
    } faelle[] = {
        {1, "txtBBohl", "Seite \"Wandtyp\", Bohlträger, Feld \"Breite (m)\": kein Wert angegeben."},
        {1, "txtABohl", "Bohlträger, Feld \"Achsabstand (m)\": kein Wert"},
        {1, "txtBBFuss", "Bohlträger, Feld \"Fußbreite Beton (m)\": kein Wert"},
        {1, "txtZBFuss", "Bohlträger, Feld \"Beton ab Kote z (m)\": kein Wert"},
        {3, "txtSchlitzW", "Seite \"Wandtyp\", Feld \"Schlitzwand d(m) =\": kein Wert"},
        {4, "txtBpfW", "Bohrpfahlwand überschitten, Feld \"Pfahldurchmesser d (m)\": kein Wert"},
        {6, "txtBPFtang(1)", "Bohrpfähle mit Abstand, Feld \"Achsabstand (m)\": kein Wert"},
        {3, "txtEI", "Feld \"--> E*I (MNm2/m) =\": kein Wert"},
        {2, "txtEtap",
         "Feld \"Sicherheitsbeiwert (i.a. 1.5) für eine geschlossene Wand, z.B. Spundwand.\": kein"},
        {1, "txtEntLastFaktor", nullptr},
        {3, "txtGamwand", nullptr},
        {3, "txtZnull", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box);
        // Each case fills every section's value (lines below), so the one emptied box is the only
        // thing missing.
        zortest::NeuerFall();
        P.Wandtyp = f.typ;
        P.DWand = P.BPfD = P.BPfDUeb = 0.9f;
        P.BPfAbstand = 1.5f;
        P.BBohl = 0.3f;
        P.ABohl = 2.5f;
        P.BBFuss = 0.6f;
        P.ZBFuss = 6.5f;
        P.EntlastFaktor = 0.5f;
        P.KoteOKWand = 102.0f;
        vb::FormByName("frmWand1");
        const std::string box = std::string("frmWand1.") + f.box;
        zortest::Leeren(box);
        // This heap copy of P is compared with P after a refused OK, to prove that the refusal
        // stored nothing.
        const auto vorher = std::make_unique<zorm1::ProjectData>(P);
        vb::user::click("frmWand1.cmdOK");
        if (!f.meldung) {
            EXPECT_TRUE(vb::headless::Log().empty()) << vb::headless::Log()[0].prompt;
            EXPECT_EQ(vb::LoadedForm("frmWand1"), nullptr);
            // This check picks the field that belongs to the optional box emptied in this case,
            // and expects it to be 0.
            EXPECT_EQ(std::string(f.box) == "txtGamwand" ? P.GamWand
                      : std::string(f.box) == "txtZnull" ? P.KoteOKWand
                                                         : P.EntlastFaktor,
                      0.0f);
            continue;
        }
        // ASSERT ends this case if the message is missing, so the focus and storage checks never
        // run against a page that has closed.
        ASSERT_TRUE(zortest::EineMeldung(f.meldung, "Wandtyp"));
        EXPECT_EQ(vb::headless::focused(), box);
        EXPECT_TRUE(P == *vorher); // nothing stored
        EXPECT_TRUE(vb::headless::enabled("frmWand1.cmdOK"));
    }
}

// Type 5 (piles as soldier piles) has no diameter at first, so OK refuses and focuses the diameter
// box txtBPFtang(0).
TEST_F(Wandseite, OkOfPilesAsSoldierPilesWithoutDiameterFocusesThePileBox) {
    vb::FormByName("frmWand1");
    vb::user::click("frmWand1.optWandTyp(5)");
    Tippen("frmWand1.txtBPFtang(1)", "1.2", "frmWand1.txtEI");
    vb::user::click("frmWand1.cmdOK");
    EXPECT_EQ(vb::headless::focused(), "frmWand1.txtBPFtang(0)");
    vb::user::type(".6");
    vb::user::click("frmWand1.cmdOK");
    EXPECT_EQ(vb::LoadedForm("frmWand1"), nullptr);
    // Once accepted, the pile diameter 0.6 fills both the width and the toe width, and the spacing
    // 1.2 becomes ABohl. Wandart is 1 and ZBFuss is 0.
    EXPECT_EQ(P.Wandart, 1);
    EXPECT_EQ(P.BBohl, 0.6f);
    EXPECT_EQ(P.BBFuss, 0.6f);
    EXPECT_EQ(P.ABohl, 1.2f);
    EXPECT_EQ(P.ZBFuss, 0.0f);
}

TEST_F(Wandseite, OkCopiesTheStiffnessIntoTheLayersOfANewProjectOnly) {
    // The value 0 marks a new project and -1 one read from file. Only for 0 does OK write EIWand
    // (540 for 0.6 m in B 25) into layers 1 to 8.
    for (int16_t gelesen : {0, -1}) {
        SCOPED_TRACE(gelesen);
        zorm1::ResetProjectData();
        P.DatenGelesen = gelesen;
        P.Wandtyp = 3;
        P.DWand = 0.6f;
        vb::FormByName("frmWand1");
        vb::user::click("frmWand1.cmdOK");
        for (int l = 1; l <= 8; ++l)
            EXPECT_NEAR(P.SchichtEI[l], gelesen ? 0.0f : 540.0f, 1e-3f);
    }
}

TEST_F(Wandseite, ChangingTheWallTypeDropsAProfileOfTheOtherList) {
    P.Wandtyp = 2;
    // The profile name ends in the prefix "SPW". Switching to option 1 changes the prefix to "TBW"
    // and clears the name from the other list.
    P.ProfilName = "LARSSEN603 30000 1800 160 10 40 SPW";
    vb::FormByName("frmWand1");
    EXPECT_EQ(P.ProfilPraefix, "SPW");
    vb::user::click("frmWand1.optWandTyp(1)");
    EXPECT_EQ(P.ProfilName, "");
    EXPECT_EQ(P.ProfilPraefix, "TBW");
}

TEST_F(Wandseite, PureAtRestPressureLeftSetsTheAtRestShareTo100) {
    vb::FormByName("frmWand1");
    // Choosing at-rest pressure alone and leaving the option sets the at-rest share to 100.
    vb::user::click("frmWand1.optErddruck(2)");
    vb::user::focus("frmWand1.txtEtap");
    EXPECT_EQ(P.Erddruckart, 2);
    EXPECT_EQ(P.RuheProz, 100.0f);
}

// This test calls the section routines directly, without the page.
TEST(Wandquerschnitt, GradesOutsideTheOfferedOnesFallBackAndPilesWithoutSpacingKeepTheirStiffness) {
    zorm1::ResetProjectData();
    // A grade of 120 is not one offered, so BETON2 falls back to B 25 with 30000.
    P.BetonKlasse = 120;
    Wand::BETON2(true);
    EXPECT_EQ(P.BetonKlasse, 25.0f);
    EXPECT_EQ(P.EModul, 30000.0f);
    P.EIWand = 7;
    P.BPfD = 0.6f;
    // Only the diameter is set, with the spacing as reset left it. The call reports false and
    // leaves the earlier stiffness 7 as it was.
    EXPECT_FALSE(Wand::EIausPfaehlen());
    EXPECT_EQ(P.EIWand, 7.0f);
    P.Wandtyp = 5;
    Wand::TBWKennung();
    EXPECT_EQ(P.Wandart, 3);
    // The reset stops the changed project data from carrying into later tests.
    zorm1::ResetProjectData();
}

} // namespace
