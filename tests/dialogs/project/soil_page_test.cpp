// The soil layers page driven as a user does: the defaults of a new project, the layer count, the grid and
// the layer checks of OK.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "dialogs/project/frmBoden1.h"
#include "dialogs/project/project_dialogs.h"
#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "frmAuswahl_stand_in.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

using zorm1::P;

namespace {

class Bodenseite : public zortest::SeitenGrundlage {
protected:
    static void Tippen(const std::string& box, const std::string& text) {
        vb::user::focus(box);
        vb::user::type(text);
    }
};

TEST_F(Bodenseite, ANewProjectShowsItsDefaultsOnceAndTheStiffnessHeldForEveryLayer) {
    for (int l = 1; l <= 8; ++l)
        P.SchichtEI[l] = 540.0f;
    vb::FormByName("frmBoden1");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtDeltaZF"), "10");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtPhiCaq"), "30");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtRuheProz"), "0");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtMinEah"), ".2");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtDH(50)"), "540");
    EXPECT_FALSE(vb::headless::enabled("frmBoden1.txtDH(50)"));
    EXPECT_FALSE(vb::headless::enabled("frmBoden1.txtDH(0)"));

    // A value typed on an earlier visit is kept when the page opens again.
    Tippen("frmBoden1.txtPhiCaq", "35");
    vb::user::focus("frmBoden1.txtMinEah");
    vb::Unload<frmBoden1>();
    vb::FormByName("frmBoden1");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtPhiCaq"), "35");

    zorm1::ResetProjectData();
    P.TeilsicherheitenAn = 1;
    vb::Unload<frmBoden1>();
    vb::FormByName("frmBoden1");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtMinEah"), ".178");
}

TEST_F(Bodenseite, TheLayerCountIsLimitedToOneToEightAndLeadsToTheFirstThickness) {
    const struct {
        const char* getippt;
        int16_t anzahl;
        bool spalte3;
        const char* text;
    } faelle[] = {{"0", 1, false, "1"},
                  {"-3", 1, false, "1"},
                  {"12", 8, true, "8"},
                  {"3", 3, true, "3"},
                  {"2.5", 2, false, "2.5"}}; // rounded half to even, the text as typed
    vb::FormByName("frmBoden1");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        Tippen("frmBoden1.txtAnzErd", f.getippt);
        vb::user::focus("frmBoden1.txtDeltaZF");
        EXPECT_EQ(P.AnzErd, f.anzahl);
        EXPECT_EQ(vb::headless::focused(), "frmBoden1.txtDH(0)");
        EXPECT_EQ(vb::headless::enabled("frmBoden1.txtDH(2)"), f.spalte3);
        EXPECT_EQ(vb::headless::text("frmBoden1.txtAnzErd"), f.text);
    }
}

TEST_F(Bodenseite, TheWallFootFrictionAndTheAtRestShareAreLimited) {
    vb::FormByName("frmBoden1");
    Tippen("frmBoden1.txtDeltaZF", "-50");
    vb::user::focus("frmBoden1.txtPhiCaq");
    EXPECT_EQ(P.DeltaZF, -45.0f);
    EXPECT_EQ(vb::headless::text("frmBoden1.txtDeltaZF"), "-45");
    EXPECT_EQ(vb::headless::focused(), "frmBoden1.txtPhiCaq");
    Tippen("frmBoden1.txtRuheProz", "120");
    vb::user::focus("frmBoden1.txtPhiCaq");
    EXPECT_EQ(P.RuheProz, 100.0f);
}

TEST_F(Bodenseite, StiffnessCellsTakeTheValueOfTheLayerAbove) {
    vb::FormByName("frmBoden1");
    Tippen("frmBoden1.txtAnzErd", "3");
    vb::user::tab(); // the count left: the grid opens with the focus on the first thickness
    Tippen("frmBoden1.txtDH(48)", "120");
    vb::user::focus("frmBoden1.txtDH(49)");
    EXPECT_EQ(vb::headless::text("frmBoden1.txtDH(49)"), "120");
    vb::user::focus("frmBoden1.txtDH(50)");
    EXPECT_EQ(P.SchichtEI[2], 120.0f);
    EXPECT_EQ(vb::headless::text("frmBoden1.txtDH(50)"), "120");
}

TEST_F(Bodenseite, OkChecksEveryLayerAgainstItsFrictionLimits) {
    // Layers: thickness, phi, delta_a, delta_p; PhiCaq 30.
    const struct {
        float dicke, phi, deltaA, deltaP;
        float dickeDanach, phiDanach, deltaADanach, deltaPDanach;
    } schichten[] = {
        {2.0f, 55.0f, 40.0f, -10.0f, 2.0f, 50.0f, 33.33333f, -10.0f},  // phi above 50
        {0.0f, 35.0f, 10.0f, -35.0f, 0.01f, 35.0f, 10.0f, -34.99965f}, // Caquot-Kerisel above PhiCaq
        {3.0f, 30.0f, 10.0f, -25.0f, 3.0f, 30.0f, 10.0f, -20.0f},      // 2/3 at phi = PhiCaq
        {3.0f, 30.0f, 10.0f, 25.0f, 3.0f, 30.0f, 10.0f, 20.0f},        // positive delta_p
        {1.0f, 0.6f, 5.0f, -5.0f, 1.0f, 0.6f, 0.0f, 0.0f},             // phi below 1
        {4.5f, 0.0f, -5.0f, 5.0f, 99.0f, 0.001f, -5.0f, 0.0f},         // last layer; delta_a below kept
    };
    P.AnzErd = 6;
    P.PhiCaq = 30.0f;
    for (int16_t i = 1; i <= 6; ++i) {
        const auto& s = schichten[i - 1];
        P.SchichtDicke[i] = s.dicke;
        P.SchichtPhi[i] = s.phi;
        P.SchichtDeltaA[i] = s.deltaA;
        P.SchichtDeltaP[i] = s.deltaP;
    }
    frmBoden1::SchichtenPruefen();
    for (int16_t i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const auto& s = schichten[i - 1];
        EXPECT_EQ(P.SchichtDicke[i], s.dickeDanach);
        EXPECT_EQ(P.SchichtPhi[i], s.phiDanach);
        EXPECT_NEAR(P.SchichtDeltaA[i], s.deltaADanach, 1e-5f);
        EXPECT_NEAR(P.SchichtDeltaP[i], s.deltaPDanach, 1e-5f);
    }
}

TEST_F(Bodenseite, OkCopiesTheUnitWeightsToTheExcavationSideAndShowsTheCount) {
    vb::FormByName("frmAuswahl").Show();
    vb::FormByName("frmBoden1");
    Tippen("frmBoden1.txtAnzErd", "2");
    vb::user::tab();
    Tippen("frmBoden1.txtDH(0)", "3");
    Tippen("frmBoden1.txtDH(32)", "19");
    Tippen("frmBoden1.txtDH(33)", "20");
    Tippen("frmBoden1.txtDH(40)", "11");
    Tippen("frmBoden1.txtDH(41)", "10");
    Tippen("frmBoden1.txtDH(48)", "50");
    for (int s = 0; s < 2; ++s) // phi, wall friction, cohesion on both sides
        for (auto [zeile, text] : {std::pair{1, "30"}, std::pair{2, "20"}, std::pair{3, "0"},
                                   std::pair{7, "0"}, std::pair{8, "-20"}})
            Tippen("frmBoden1.txtDH(" + std::to_string(8 * zeile + s) + ")", text);
    vb::user::click("frmBoden1.cmdOK");
    EXPECT_EQ(P.SchichtGammaAush[1], 19.0f);
    EXPECT_EQ(P.SchichtGammaAush[2], 20.0f);
    EXPECT_EQ(P.SchichtGammaAuftriebAush[1], 11.0f);
    EXPECT_EQ(P.SchichtDicke[2], 99.0f);
    EXPECT_EQ(vb::headless::text("frmAuswahl.txtAushub(4)"), "2");

    EXPECT_FALSE(vb::headless::enabled("frmBoden1.cmdOK"));

    // Differing weights on the excavation side: the page opens with "gesonderte Eingabe".
    P.SchichtGammaAush[2] = 18.0f;
    vb::Unload<frmBoden1>();
    vb::FormByName("frmBoden1");
    EXPECT_EQ(vb::headless::value("frmBoden1.optSonderfall(1)"), -1);
}

// Two layers as a project read has them (layer 1 from the head to 2 m, layer 2 below; 18 kN/m3 and a
// stiffness of 50 MNm2/m each) and one stage excavated to 3 m with its foot searched: the wall reaches
// both layers.
void ZweiSchichten() {
    P.DatenGelesen = -1;
    P.AnzErd = 2;
    P.PhiCaq = 30.0f;
    for (int16_t i = 1; i <= 2; ++i) {
        P.SchichtDicke[i] = i == 1 ? 2.0f : 99.0f;
        P.SchichtPhi[i] = 30.0f;
        P.SchichtGamma[i] = 18.0f;
        P.SchichtGammaAuftrieb[i] = 10.0f;
        P.SchichtEI[i] = 50.0f;
    }
    P.AnzAush = 1;
    P.zAush = 3.0f;
    P.Wandfuss = 1;
    P.ZWandfuss = 3.01f;
    P.ZNextAnker = 99.0f;
    zormcom::AushubSpeichern(1);
}

// The page opened anew from the main window on the two layers.
void ZweiSchichtenOeffnen() {
    vb::headless::ResetForms();
    vb::headless::Reset();
    zorm1::ResetProjectData();
    ZweiSchichten();
    vb::FormByName("frmAuswahl").Show();
    vb::FormByName("frmBoden1");
}

// OK clicked. Without `meldung` the page takes its values and goes on: true. With it the page refuses them
// with that message and stays for the value: false.
bool OkNimmt(const char* meldung) {
    vb::user::click("frmBoden1.cmdOK");
    if (!meldung) {
        EXPECT_TRUE(vb::headless::Log().empty()) << vb::headless::Log()[0].prompt;
        EXPECT_FALSE(vb::headless::enabled("frmBoden1.cmdOK")); // OK has gone on
        return true;
    }
    EXPECT_TRUE(zortest::EineMeldung(meldung, "Bodenschichten"));
    EXPECT_TRUE(vb::headless::enabled("frmBoden1.cmdOK"));
    return false;
}

// OK takes what the calculation takes and refuses, with the calculation's range, what it refuses: a unit
// weight above 50 kN/m3, no stiffness in a layer the wall reaches (layer 1 always; layer 2 when it begins
// above the excavation level of 3 m), an at-rest share below 0 %. A layer below the excavation may have no
// stiffness (the statics says so where the searched foot reaches it).
TEST_F(Bodenseite, OkRefusesWhatTheCalculationRefusesWithTheRangeItAllows) {
    const struct Fall {
        const char* box;
        const char* text;
        const char* dicke1; // thickness of layer 1
        const char* meldung; // nullptr: taken
    } faelle[] = {
        {"txtDH(32)", "50", "2", nullptr},
        {"txtDH(32)", "50.5", "2",
         "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Bodenschichten\", Schicht 1, Feld \"gamma feucht "
         "(kN/m3)\" = 50,5 kN/m3; zulässig 0 bis 50 kN/m3.\r\nBitte den Wert ändern."},
        {"txtDH(41)", "-1", "2", "Schicht 2, Feld \"gamma Auftrieb ( kN/m3)\" = -1 kN/m3; zulässig 0 bis 50 kN/m3."},
        {"txtDH(48)", "0", "2",
         "Schicht 1, Feld \"Wand E*I/m (MNm2/m)\" = 0 MNm2/m; zulässig 0,01 bis 100000 MNm2/m: die Wand reicht in "
         "diese Schicht (ab z = 0 m) bis mindestens z = 3,01 m (Aushubzustand 1)."},
        {"txtDH(49)", "0", "2", "Schicht 2, Feld \"Wand E*I/m (MNm2/m)\" = 0 MNm2/m; zulässig 0,01 bis"},
        {"txtDH(49)", "0", "4", nullptr},
        {"txtRuheProz", "-5", "2", "Feld \"(%) Ruhedruck-Anteil aus Bodengewicht + großflächigen Lasten.\" = -5 %; "
                                   "zulässig 0 bis 100 %."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.box) + " = " + f.text + ", layer 1 " + f.dicke1 + " m");
        ZweiSchichtenOeffnen();
        Tippen("frmBoden1.txtDH(0)", f.dicke1);
        // a stiffness cell entered while it shows 0 takes the cell above: the 0 is typed once it holds focus
        Tippen(std::string("frmBoden1.") + f.box, f.text);
        vb::user::tab();
        if (OkNimmt(f.meldung)) continue;
    }
}

// No empty box is a value. An emptied box leaves the project as it was (the project is never calculated with
// a unit weight of 0 that nobody typed), and OK refuses it in the page's words, the focus on it, going
// nowhere; closed then, the page leaves the project as it opened. Every cell of the layers counts but the
// stiffness (left empty it is none, for a layer below what the wall reaches) and the last layer's thickness
// (the model's depth); so do the four options and the layer count.
TEST_F(Bodenseite, AnEmptyBoxIsRefusedAtOkInThePagesWordsAndNeverTakenAsZero) {
    const struct Fall {
        const char* box;
        const char* dicke1;  // thickness of layer 1: 2 m (layer 2 begins above the excavation of 3 m) or 4 m
        const char* meldung; // nullptr: taken
    } faelle[] = {
        {"txtDH(32)", "2",
         "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Bodenschichten\", Schicht 1, Feld \"gamma "
         "feucht (kN/m3)\": kein Wert angegeben.\r\nBitte einen Wert eingeben."},
        {"txtDH(0)", "2", "Schicht 1, Feld \"Schichthöhe (m)\": kein Wert"},
        {"txtDH(1)", "2", nullptr}, // the last layer reaches the model's depth
        {"txtDH(9)", "2", "Schicht 2, Feld \"Innere Reibung (°)\": kein Wert"},
        {"txtDH(16)", "2", "Schicht 1, Feld \"Wandreib. aktiv (+) (°)\": kein Wert"},
        {"txtDH(25)", "2", "Schicht 2, Feld \"Kohäsion aktiv (kN/m2)\": kein Wert"},
        {"txtDH(41)", "2", "Schicht 2, Feld \"gamma Auftrieb ( kN/m3)\": kein Wert"},
        {"txtDH(56)", "2", "Schicht 1, Feld \"Kohäsion passiv (kN/m2)\": kein Wert"},
        {"txtDH(65)", "2", "Schicht 2, Feld \"Wandreib. passiv (--) (°)\": kein Wert"},
        {"txtDH(49)", "4", nullptr}, // no stiffness in a layer the wall need not reach
        {"txtDH(49)", "2", "Schicht 2, Feld \"Wand E*I/m (MNm2/m)\" = 0 MNm2/m; zulässig 0,01 bis"},
        {"txtDeltaZF", "2",
         "Feld \"(°) Reibungswinkel Aktivseite am Wandfuß für C-Kraft bei Einspannung nach Blum "
         "( + , - ).\": kein"},
        {"txtPhiCaq", "2",
         "Feld \"(°) Berechnung des Erdwiderstandes nach Caquot-Kérisel bei phi GRÖSSER als "
         "angegeben.\": kein Wert"},
        {"txtRuheProz", "2",
         "Feld \"(%) Ruhedruck-Anteil aus Bodengewicht + großflächigen Lasten. (%)\": kein"},
        {"txtMinEah", "2",
         "Feld \"Mindest-Erdruckbeiwert bei bindigen Böden (0.20 ; 0.15 ; siehe EAB, EB4 ).\""},
        {"txtAnzErd", "2",
         "Seite \"Bodenschichten\", Feld \"Anzahl der Erdschichten ( 1 .... 8)\": kein Wert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.box) + ", layer 1 " + f.dicke1 + " m");
        ZweiSchichtenOeffnen();
        // every cell of both layers given, as a read project shows them
        for (int s = 0; s < 2; ++s)
            for (auto [zeile, text] :
                 {std::pair{2, "20"}, std::pair{3, "0"}, std::pair{7, "5"}, std::pair{8, "-20"}})
                Tippen("frmBoden1.txtDH(" + std::to_string(8 * zeile + s) + ")", text);
        Tippen("frmBoden1.txtDH(0)", f.dicke1);
        vb::user::tab();
        const auto vorher = std::make_unique<zorm1::ProjectData>(P);
        const std::string box = std::string("frmBoden1.") + f.box;
        zortest::Leeren(box);
        vb::user::focus("frmBoden1.cmdHinweis");
        const bool steifigkeit = std::string(f.box) == "txtDH(49)"; // empty is none: 0
        if (!steifigkeit) {
            EXPECT_TRUE(P == *vorher); // the emptied box took nothing
        }
        if (OkNimmt(f.meldung)) continue;
        if (!steifigkeit) {
            EXPECT_EQ(vb::headless::focused(), box);
            EXPECT_TRUE(P == *vorher);
        }
        vb::user::close("frmBoden1");
        if (steifigkeit) {
            EXPECT_EQ(P.SchichtEI[2], 50.0f); // a refused page gives back the values it opened with
        } else {
            EXPECT_TRUE(P == *vorher);
        }
        EXPECT_EQ(P.SchichtGamma[1], 18.0f);
    }
}

// A value the page refused never reaches the project: the page closed by its close box after the refusal
// leaves the project as the page opened (the other value typed with it too); closed after values it takes,
// the project keeps them as the boxes wrote them.
TEST_F(Bodenseite, APageClosedAfterARefusalLeavesTheProjectAsItOpened) {
    for (const bool zuruecktippen : {false, true}) {
        SCOPED_TRACE(zuruecktippen);
        ZweiSchichtenOeffnen();
        Tippen("frmBoden1.txtDH(8)", "32.5"); // phi of layer 1
        Tippen("frmBoden1.txtDH(32)", "50.5");
        vb::user::tab();
        vb::user::click("frmBoden1.cmdOK");
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        if (zuruecktippen) { // the weight typed back: the page takes it, and the phi with it
            Tippen("frmBoden1.txtDH(32)", "18");
            vb::user::tab();
        }
        vb::user::close("frmBoden1");
        EXPECT_EQ(vb::LoadedForm("frmBoden1"), nullptr);
        EXPECT_EQ(P.SchichtGamma[1], 18.0f);
        EXPECT_EQ(P.SchichtPhi[1], zuruecktippen ? 32.5f : 30.0f);
        EXPECT_EQ(P.SchichtEI[1], 50.0f);
        EXPECT_EQ(P.AnzErd, 2);
    }
}

} // namespace
