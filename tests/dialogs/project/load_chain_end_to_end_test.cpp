// End to end through the pages: load cases entered as a user enters them and saved give the project file
// written from the same project built by hand; opening the pages of an example project and confirming each
// with OK leaves its file as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/project/load_chain.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frmAuswahl_stand_in.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/winfs.h"
#include "tests/support/project_builder.h"
#include "tests/support/working_folder.h"
#include "windows/unload_dialogs.h"

using zorm1::P;

namespace {

class LastfaelleDurchDieSeiten : public zortest::SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        zortest::Zuruecksetzen();
    }
    void TearDown() override {
        SeitenTest::TearDown();
        zortest::Zuruecksetzen();
    }
    // An anchored sheet-pile wall with two layers and one stage; active earth pressure with an at-rest
    // share of 30 %, so that the at-rest page of the limited loads belongs to the chain.
    static void Grundprojekt() {
        zortest::Spundwand("Baugrube Lastfälle", "26", 4);
        P.RuheProz = 30.0f;
        zortest::Bodenschichten({{2.0f, 30.0f, 18.0f, 10.0f}, {6.0f, 32.5f, 19.0f, 11.0f}});
        zortest::Stufe(1, 3.0f);
        P.AnzAush = 1;
        P.AnzLF = 2;
    }
    static void Tippen(const std::string& box, const std::string& text) {
        vb::user::focus(box);
        vb::user::type(text);
    }
    // The main window's load-case topic confirmed: every page unloaded, the chain of LFNr opened.
    static void LastfallOeffnen() {
        zorm1::MaskenEntladen();
        vb::FormByName("frmLast1");
    }
    zortest::WorkingFolder dir_;
};

TEST_F(LastfaelleDurchDieSeiten, EnteredAsAUserDoesTheyGiveTheFileOfTheProjectBuiltByHand) {
    // The project by hand: load case 1 with two wall loads, a large-area and a limited area load and a head
    // load; load case 2 with one limited load. The at-rest shares as the pages give them: the large-area
    // load keeps share 0 and gets the factor 1.0 that its page shows.
    Grundprojekt();
    P.AnzLastLuftLF[1] = 2;
    P.LuftLastH(1, 1) = 10.0f;
    P.LuftLastZ(1, 1) = 0.5f;
    P.LuftLastNichtIn(1, 1, 0) = 1;
    P.LuftLastNichtIn(1, 1, 1) = 2;
    P.LuftLastM(1, 2) = 5.0f;
    P.LuftLastZ(1, 2) = 0.01f; // entered as 0
    zortest::Flaechenlast(1, 1, 10.0f, 0.0f, 999.0f);
    zortest::Flaechenlast(1, 2, 20.0f, 1.0f, 3.0f, 0.0f, 5.0f, 50.0f);
    P.ErdLastNichtIn(1, 2, 0) = 2;
    P.ErdLastNichtIn(1, 2, 1) = 1;
    P.ErdLastNichtIn(1, 2, 2) = 3;
    P.ErdLastRuheProz(1, 2) = 60;
    P.NKopfLF[1] = 15.0f;
    zortest::Flaechenlast(2, 1, 30.0f, 2.0f, 5.0f);
    P.ErdLastRuheProz(2, 1) = 40;
    P.ErdLastRuheFaktor(2, 1) = 2.0f;
    P.VerteilungAktiv = 1;
    P.KonzFaktor = 5;
    ASSERT_TRUE(zorm1::EingabeSchreiben("erwartet"));

    // The same project with its load cases entered through the pages.
    zortest::Zuruecksetzen();
    Grundprojekt();
    P.LFNr = 1;
    LastfallOeffnen();
    vb::user::click("frmLast1.chkNL1");
    Tippen("frmLast1.txtH(1)", "10");
    Tippen("frmLast1.txtM(1)", "0");
    Tippen("frmLast1.txtz(1)", ",5");
    Tippen("frmLast1.Text1(0)", "2");
    Tippen("frmLast1.txtH(2)", "0");
    Tippen("frmLast1.txtM(2)", "5");
    Tippen("frmLast1.txtz(2)", "0");
    vb::user::click("frmLast1.cmdOK");

    Tippen("frmLast2.Text1", "15");
    vb::user::click("frmLast2.chkNL2");
    Tippen("frmLast2.txtpv(1)", "10");
    Tippen("frmLast2.txtph(1)", "0");
    Tippen("frmLast2.txtxA(1)", "0");
    Tippen("frmLast2.txtxE(1)", "999");
    Tippen("frmLast2.txtz(1)", "0");
    Tippen("frmLast2.txtProz(1)", "0");
    Tippen("frmLast2.txtpv(2)", "20");
    Tippen("frmLast2.txtph(2)", "5");
    Tippen("frmLast2.txtxA(2)", "1");
    Tippen("frmLast2.txtxE(2)", "3");
    Tippen("frmLast2.txtz(2)", "0");
    Tippen("frmLast2.txtProz(2)", "50");
    Tippen("frmLast2.txtwi(8)", "3");
    Tippen("frmLast2.txtwi(9)", "1");
    vb::user::click("frmLast2.cmdOK");
    EXPECT_TRUE(vb::headless::Log().empty());

    EXPECT_FALSE(vb::headless::enabled("frmLast3.txtpv(1)")); // the large-area load
    Tippen("frmLast3.txtpv(2)", "60");
    vb::user::click("frmLast3.cmdOK");
    vb::user::click("frmLast4.cmdOK");
    EXPECT_EQ(P.LFNr, 2);
    EXPECT_EQ(vb::headless::focused(), "frmAuswahl.optAuswahl(4)");

    LastfallOeffnen();
    vb::user::click("frmLast1.cmdOK");
    vb::user::click("frmLast2.chkNL2");
    Tippen("frmLast2.txtpv(1)", "30");
    Tippen("frmLast2.txtph(1)", "0");
    Tippen("frmLast2.txtxA(1)", "2");
    Tippen("frmLast2.txtxE(1)", "5");
    Tippen("frmLast2.txtz(1)", "0");
    Tippen("frmLast2.txtProz(1)", "0");
    vb::user::click("frmLast2.cmdOK");
    Tippen("frmLast3.txtpv(1)", "40");
    Tippen("frmLast3.txtph(1)", "2");
    vb::user::click("frmLast3.cmdOK");
    vb::user::click("frmLast4.Option1(1)");
    vb::user::click("frmLast4.Option1(5)");
    vb::user::click("frmLast4.cmdOK");
    EXPECT_EQ(vb::headless::focused(), "frmAuswahl.optAuswahl(5)");
    ASSERT_TRUE(zorm1::EingabeSchreiben("eingegeben"));

    EXPECT_EQ(vb::ReadFileBytes("eingegeben"), vb::ReadFileBytes("erwartet"));
}

// Opens a chain from its first page and confirms the newest page with OK until the chain has ended
// (bounded: a page that does not move on fails the test).
void KetteBestaetigen(const char* ersteSeite) {
    zorm1::MaskenEntladen();
    vb::FormByName(ersteSeite);
    for (int schritt = 0; schritt < 8; ++schritt) {
        const auto seiten = vb::headless::loadedForms();
        if (seiten.back() == "frmAuswahl") return;
        vb::user::click(seiten.back() + ".cmdOK");
    }
    ADD_FAILURE() << "the chain of " << ersteSeite << " did not end";
}

// Every example project read, each of its load cases opened and confirmed page by page, twice: the saved
// file is the one read, except that without an at-rest share of the earth pressure the limited loads have
// none either (share and factor 0), as the area-load page sets them.
TEST_F(LastfaelleDurchDieSeiten, OkThroughEveryLoadCaseOfTheExamplesChangesNothing) {
    for (const char* beispiel : {"Spundwand_frei", "Schlitzwand_gesteift_GW", "Traegerbohlwand_verankert"}) {
        SCOPED_TRACE(beispiel);
        zortest::Zuruecksetzen();
        vb::headless::Reset();
        const std::string pfad = std::string(ZOR_TEST_DATA) + "/" + beispiel;
        ASSERT_TRUE(zorm1::EingabeLesen(pfad));
        ASSERT_GE(P.AnzLF, 1);
        if (P.RuheProz == 0.0f && P.Erddruckart == 1)
            for (int lc = 1; lc <= P.AnzLF; ++lc)
                for (int j = 1; j <= P.AnzLastErdLF[lc]; ++j) {
                    P.ErdLastRuheProz(lc, j) = 0;
                    P.ErdLastRuheFaktor(lc, j) = 0.0f;
                }
        ASSERT_TRUE(zorm1::EingabeSchreiben("erwartet"));
        for (int durchgang = 1; durchgang <= 2; ++durchgang)
            for (int16_t lf = 1; lf <= P.AnzLF; ++lf) {
                P.LFNr = lf;
                KetteBestaetigen("frmLast1");
            }
        EXPECT_TRUE(vb::headless::Log().empty());
        ASSERT_TRUE(zorm1::EingabeSchreiben("kopie"));
        EXPECT_EQ(vb::ReadFileBytes("kopie"), vb::ReadFileBytes("erwartet"));
        if (std::string(beispiel) == "Schlitzwand_gesteift_GW") {
            EXPECT_EQ(vb::ReadFileBytes("kopie"), vb::ReadFileBytes(pfad));
        }
    }
}

// The other chains confirmed again and again: once the pages have completed a hand-written example with the
// values they derive (the last layer 99 m thick, the wall friction and given coefficients, the section
// values of the profile, the allowed steel stresses; a derived unit weight read back from its box in seven
// digits), a further pass changes nothing. The stored profile line does not grow.
TEST_F(LastfaelleDurchDieSeiten, OkThroughEveryOtherChainOfTheExamplesTwiceChangesNothing) {
    for (const char* beispiel : {"Spundwand_frei", "Schlitzwand_gesteift_GW", "Traegerbohlwand_verankert"}) {
        for (const char* kette : {"frmWand1", "frmBoden1", "frmAnker1", "frmAusgabe"}) {
            SCOPED_TRACE(std::string(beispiel) + " " + kette);
            zortest::Zuruecksetzen();
            vb::headless::Reset();
            const std::string pfad = std::string(ZOR_TEST_DATA) + "/" + beispiel;
            ASSERT_TRUE(zorm1::EingabeLesen(pfad));
            KetteBestaetigen(kette);
            ASSERT_TRUE(zorm1::EingabeSchreiben("vorlauf"));
            KetteBestaetigen(kette);
            ASSERT_TRUE(zorm1::EingabeSchreiben("erster"));
            KetteBestaetigen(kette);
            ASSERT_TRUE(zorm1::EingabeSchreiben("zweiter"));
            EXPECT_TRUE(vb::headless::Log().empty());
            EXPECT_EQ(vb::ReadFileBytes("zweiter"), vb::ReadFileBytes("erster"));
            if (std::string(kette) == "frmAnker1") {
                EXPECT_EQ(vb::ReadFileBytes("erster"), vb::ReadFileBytes(pfad));
            }
        }
    }
}

} // namespace
