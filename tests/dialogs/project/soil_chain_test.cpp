// The soil chain after the layers page: excavation-side weights, given coefficients, slopes, and the chain
// from the layers page to the main window's stage topic.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "dialogs/project/frmBoden1.h"
#include "dialogs/project/project_dialogs.h"
#include "dialogs/project/soil_chain.h"
#include "frame/project_data.h"
#include "frmAuswahl_stand_in.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

using zorm1::P;

namespace {

class Bodenkette : public zortest::SeitenTest {
protected:
    static void Tippen(const std::string& box, const std::string& text) {
        vb::user::focus(box);
        vb::user::type(text);
    }
};

TEST_F(Bodenkette, SlopesStartWhereTheSlopeBeforeEndsAndRunToTheRight) {
    vb::FormByName("frmBoden3");
    EXPECT_EQ(vb::headless::text("frmBoden3.txtAnzBoesch"), "");
    // No slope yet: a cell stores nothing.
    vb::form<frmBoden3>().txtBoesch(0).setText("7");
    vb::form<frmBoden3>().txtBoesch_LostFocus(0);
    EXPECT_EQ(P.BoeschX1[1], 0.0f);
    vb::user::focus("frmBoden3.txtAnzBoesch");

    vb::user::type("12");
    vb::user::tab();
    EXPECT_EQ(P.AnzBoesch, 8);
    EXPECT_EQ(vb::headless::focused(), "frmBoden3.txtAnzBoesch");
    vb::user::type("2");
    vb::user::focus("frmBoden3.txtBoesch(0)");
    EXPECT_FALSE(vb::headless::enabled("frmBoden3.txtBoesch(12)"));
    vb::user::type("5");
    Tippen("frmBoden3.txtBoesch(1)", "3");
    vb::user::focus("frmBoden3.txtBoesch(4)");
    EXPECT_EQ(vb::headless::text("frmBoden3.txtBoesch(1)"), "5.002");
    EXPECT_EQ(P.BoeschX2[1], 5.002f); // stored at once
    EXPECT_EQ(vb::headless::focused(), "frmBoden3.txtBoesch(1)");

    // The start level of slope 1 is 0.00 and the focus jumps to its end level.
    vb::user::focus("frmBoden3.txtBoesch(2)");
    EXPECT_EQ(vb::headless::text("frmBoden3.txtBoesch(2)"), "0.00");
    EXPECT_EQ(vb::headless::focused(), "frmBoden3.txtBoesch(3)");
    vb::user::type("-2");
    Tippen("frmBoden3.txtBoesch(4)", "0");
    Tippen("frmBoden3.txtBoesch(5)", "-5");
    // Slope 2 starts below the end of slope 1: corrected to 5.004, stored when left again.
    Tippen("frmBoden3.txtBoesch(6)", "4");
    vb::user::focus("frmBoden3.txtBoesch(7)");
    EXPECT_EQ(vb::headless::text("frmBoden3.txtBoesch(6)"), "5.004");
    EXPECT_EQ(vb::headless::focused(), "frmBoden3.txtBoesch(6)");
    EXPECT_EQ(P.BoeschX1[2], 0.0f);
    vb::user::focus("frmBoden3.txtBoesch(7)");
    EXPECT_EQ(P.BoeschX1[2], 5.004f);
    vb::user::type("8");
    vb::user::focus("frmBoden3.txtBoesch(8)"); // start level of slope 2: the end level of slope 1
    EXPECT_EQ(vb::headless::text("frmBoden3.txtBoesch(8)"), "-2");
    EXPECT_EQ(P.BoeschZ1[2], -2.0f);
    vb::user::type("-3");
    Tippen("frmBoden3.txtBoesch(10)", "18");
    Tippen("frmBoden3.txtBoesch(11)", "30");
    EXPECT_EQ(P.BoeschZ2[1], -2.0f);
    EXPECT_EQ(P.BoeschGamma[1], 20.0f); // 0 typed, the cell still shows it
    EXPECT_EQ(vb::headless::text("frmBoden3.txtBoesch(4)"), "0");
    EXPECT_EQ(P.BoeschPhi[1], 30.0f);

    vb::user::click("frmBoden3.cmdOK");
    EXPECT_EQ(vb::LoadedForm("frmBoden3"), nullptr);
    EXPECT_EQ(vb::headless::focused(), "frmAuswahl.optAuswahl(3)");
}

// The pages after the layers take no empty box as a value: the excavation-side unit weights of every layer,
// the changed wall friction angles while they are given per stage, and every value of a slope counted are
// refused at OK left empty, in the page's words; a cell emptied keeps its field (a slope's unit weight does
// not become the 20 that a 0 gives). Empty is none for a given coefficient (the calculated one holds), a
// stage number of the friction list and the slope count.
TEST_F(Bodenkette, OkRefusesABoxLeftEmptyWhereItIsAValue) {
    const struct Fall {
        const char* seite;
        const char* box;
        const char* meldung; // nullptr: taken
    } faelle[] = {
        {"frmBoden1a", "txtDH(9)",
         "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Für Sonderfälle:\", Schicht 2, Feld "
         "\"gamma "
         "Auftrieb ( kN/m3)\": kein Wert angegeben.\r\nBitte einen Wert eingeben."},
        {"frmBoden2", "txtResK(41)",
         "Seite \"Beiwerte gegeben\", Schicht 2, Feld \"Wandreib. delta p (°)\": kein"},
        {"frmBoden2", "txtResK(0)", nullptr},
        {"frmBoden2", "txtDeltaNeu(1)", nullptr},
        {"frmBoden3", "txtBoesch(4)",
         "Seite \"Böschung erdseitig\", Böschung 1, Feld \"WIRKSAMES !!!! gamma (kN/m3)\""},
        {"frmBoden3", "txtBoesch(7)", "Böschung 2, Feld \"Ende x2 (m)\": kein Wert"},
        {"frmBoden3", "txtAnzBoesch", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box);
        vb::headless::ResetForms();
        vb::headless::Reset();
        vb::FormByName("frmAuswahl").Show();
        P.DatenGelesen = -1;
        P.AnzErd = 2;
        P.BeiwerteGegeben = P.WandreibungStufen = 1;
        P.DeltaNeuAushub[1] = 2;
        P.DeltaNeuAushub[2] = 3;
        P.AnzBoesch = 2;
        for (int16_t i = 1; i <= 2; ++i) {
            P.SchichtGammaAush[i] = 19.0f;
            P.SchichtGammaAuftriebAush[i] = 10.0f;
            P.SchichtKaghVorgabe[i] = 0.3f;
            P.SchichtDeltaANeu[i] = 15.0f;
            P.SchichtDeltaPNeu[i] = -10.0f;
            P.BoeschX1[i] = 4.0f * (i - 1);
            P.BoeschX2[i] = 4.0f * i - 1.0f;
            P.BoeschZ1[i] = -1.0f * (i - 1);
            P.BoeschZ2[i] = -1.0f * i;
            P.BoeschGamma[i] = 18.0f;
            P.BoeschPhi[i] = 32.5f;
        }
        vb::FormByName(f.seite);
        zortest::Leeren(std::string(f.seite) + "." + f.box);
        vb::user::focus(std::string(f.seite) + ".cmdOK");
        const auto vorher = std::make_unique<zorm1::ProjectData>(P);
        vb::user::click(std::string(f.seite) + ".cmdOK");
        if (!f.meldung) {
            EXPECT_TRUE(vb::headless::Log().empty()) << vb::headless::Log()[0].prompt;
            EXPECT_EQ(vb::LoadedForm(f.seite) == nullptr ||
                          !vb::headless::enabled(std::string(f.seite) + ".cmdOK"),
                      true);
            continue;
        }
        ASSERT_TRUE(zortest::EineMeldung(f.meldung, vb::LoadedForm(f.seite)->Caption()));
        EXPECT_EQ(vb::headless::focused(), std::string(f.seite) + "." + f.box);
        EXPECT_TRUE(P == *vorher);
        EXPECT_EQ(P.BoeschGamma[1], 18.0f);
        EXPECT_NE(vb::LoadedForm(f.seite), nullptr);
    }
}

TEST_F(Bodenkette, ANegativeSlopeCountCountsAsNone) {
    vb::FormByName("frmBoden3");
    Tippen("frmBoden3.txtAnzBoesch", "-3");
    vb::user::tab();
    EXPECT_EQ(P.AnzBoesch, 0);
    EXPECT_FALSE(vb::headless::enabled("frmBoden3.txtBoesch(0)"));
}

TEST_F(Bodenkette, GivenCoefficientsAndWallFrictionPerStageAreClearedWhenNothingWasGiven) {
    const struct {
        int16_t gegeben, stufen;
        float kagh;
        int16_t stufe;
        int16_t gegebenDanach, stufenDanach;
        float kaghDanach, deltaANeu;
    } faelle[] = {
        {1, 0, 0.0f, 0, 0, 0, 0.0f, 20.0f}, // overwrite without a value: flag cleared
        {0, 0, 0.3f, 0, 0, 0, 0.0f, 20.0f}, // not ticked: the given values of the layers cleared
        {1, 0, 0.3f, 0, 1, 0, 0.3f, 20.0f}, // a value given: kept
        {0, 1, 0.0f, 3, 1, 1, 0.0f, 15.0f}, // friction per stage with a stage: overwrite switched on
        {0, 1, 0.0f, 0, 0, 0, 0.0f, 20.0f}, // friction per stage without a stage: the own angles copied
    };
    for (const auto& f : faelle) {
        zorm1::ResetProjectData();
        P.AnzErd = 2;
        P.SchichtDeltaA[1] = 20.0f;
        P.SchichtDeltaANeu[1] = 15.0f;
        P.BeiwerteGegeben = f.gegeben;
        P.WandreibungStufen = f.stufen;
        P.SchichtKaghVorgabe[1] = f.kagh;
        P.SchichtKaghVorgabe[5] = 0.4f; // above the count: kept
        P.DeltaNeuAushub[1] = f.stufe;
        frmBoden2::BeiwerteUebernehmen();
        EXPECT_EQ(P.BeiwerteGegeben, f.gegebenDanach);
        EXPECT_EQ(P.WandreibungStufen, f.stufenDanach);
        EXPECT_EQ(P.SchichtKaghVorgabe[1], f.kaghDanach);
        EXPECT_EQ(P.SchichtKaghVorgabe[5], 0.4f);
        EXPECT_EQ(P.SchichtDeltaANeu[1], f.deltaANeu);
    }
}

TEST_F(Bodenkette, TheCoefficientCellsFollowTheirCheckBoxAndTheLayerCount) {
    P.AnzErd = 5;
    vb::FormByName("frmBoden2");
    EXPECT_FALSE(vb::headless::enabled("frmBoden2.txtResK(0)"));
    vb::user::click("frmBoden2.chkUeberschreiben");
    EXPECT_EQ(P.BeiwerteGegeben, 1);
    EXPECT_TRUE(vb::headless::enabled("frmBoden2.txtResK(4)"));
    EXPECT_FALSE(vb::headless::enabled("frmBoden2.txtResK(5)"));  // layer 6
    EXPECT_FALSE(vb::headless::enabled("frmBoden2.txtResK(32)")); // friction part not ticked
    vb::user::click("frmBoden2.chkWandreibung");
    EXPECT_TRUE(vb::headless::enabled("frmBoden2.txtDeltaNeu(11)"));
    EXPECT_FALSE(vb::headless::enabled("frmBoden2.txtResK(45)"));
}

// The note on the given coefficients names the minimum coefficients the layers page names for the safety
// concept. With partial factors they are those of EAB EB 4 for phi = 40 and 45 degrees, deltaa = 2/3 phi, by
// hand: Kagh = cos2(phi) / (1 + sqrt(sin(phi + deltaa) sin(phi) / cos(deltaa)))2
//   phi = 40: 0.58682 / (1 + sqrt(0.91775 * 0.64279 / 0.89363))2 = 0.58682 / 3.2852 = 0.1786 -> 0.178
//   phi = 45: 0.5 / (1 + sqrt(0.96593 * 0.70711 / 0.86603))2 = 0.5 / 3.5649 = 0.1403 -> 0.140;
// with global safety the rounded 0.20 and 0.15.
TEST_F(Bodenkette, TheNoteOnGivenCoefficientsNamesTheMinimumOfTheLayersPage) {
    for (const auto& [teil, paar] :
         {std::pair{int16_t{1}, "(0.178; 0.140"}, std::pair{int16_t{0}, "(0.20 ; 0.15"}}) {
        SCOPED_TRACE(paar);
        vb::headless::ResetForms();
        P.TeilsicherheitenAn = teil;
        vb::FormByName("frmBoden1");
        EXPECT_NE(vb::form<frmBoden1>().lblMinEah.Caption().find(paar), std::string::npos)
            << vb::form<frmBoden1>().lblMinEah.Caption();
        vb::FormByName("frmBoden2");
        EXPECT_NE(vb::form<frmBoden2>().lblAnmerkungen(2).Caption().find(
                      std::string("Mindesterddruckbeiwert ") + paar),
                  std::string::npos)
            << vb::form<frmBoden2>().lblAnmerkungen(2).Caption();
    }
}

TEST_F(Bodenkette, TheChainRunsFromTheLayersOverTheExcavationSideToTheSlopes) {
    vb::FormByName("frmBoden1");
    Tippen("frmBoden1.txtAnzErd", "1");
    vb::user::tab();
    vb::user::type("4");
    // phi, wall friction, cohesion, unit weights, stiffness, passive cohesion and wall friction
    const char* zeilen[] = {"30", "20", "0", "19", "11", "50", "0", "-20"};
    for (int z = 1; z < 9; ++z)
        Tippen("frmBoden1.txtDH(" + std::to_string(8 * z) + ")", zeilen[z - 1]);
    vb::user::click("frmBoden1.optSonderfall(1)");
    vb::user::click("frmBoden1.cmdOK");
    ASSERT_NE(vb::LoadedForm("frmBoden1a"), nullptr);
    EXPECT_EQ(P.SchichtGammaAush[1], 0.0f); // nothing copied
    EXPECT_FALSE(vb::headless::enabled("frmBoden1a.txtDH(1)"));
    Tippen("frmBoden1a.txtDH(0)", "17");
    Tippen("frmBoden1a.txtDH(8)", "9");
    vb::user::click("frmBoden1a.cmdOK");
    EXPECT_EQ(P.SchichtGammaAush[1], 17.0f);
    EXPECT_EQ(P.SchichtGammaAuftriebAush[1], 9.0f);
    ASSERT_NE(vb::LoadedForm("frmBoden2"), nullptr);
    vb::user::click("frmBoden2.cmdOK");
    ASSERT_NE(vb::LoadedForm("frmBoden3"), nullptr);
    vb::user::click("frmBoden3.cmdOK");
    for (const char* n : {"frmBoden1", "frmBoden1a", "frmBoden2", "frmBoden3"})
        EXPECT_EQ(vb::LoadedForm(n), nullptr) << n;
    EXPECT_EQ(vb::headless::focused(), "frmAuswahl.optAuswahl(3)");
}

} // namespace
