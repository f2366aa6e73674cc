// The stage page "Aushubkote": opening a new or a later stage, the corrections of its boxes, the
// corrections at OK and the support list it leaves for later stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/stages/frmAushub1.h"
#include "stage_fixture.h"

using zorm1::P;

namespace {

class Stufenseite : public zortest::StufenTest {};

TEST_F(Stufenseite, ANewFirstStageOpensEmptyWithTheFreeFootChosen) {
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtAushNr"), " 1");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZAush"), "");
    EXPECT_EQ(P.Wandfuss, 1);
    EXPECT_TRUE(vb::form<frmAushub1>().optWandfuss(1).Value());
    EXPECT_EQ(vb::headless::focused(), "frmAushub1.optWandfuss(1)");
    EXPECT_FALSE(vb::headless::enabled("frmAushub1.txtZWandfuss"));
    EXPECT_TRUE(vb::headless::enabled("frmAushub1.txtEinsp"));
    // The companion below the page.
    auto& seite = vb::form<frmAushub1>();
    auto& tiefe = vb::form<frmAushub000>();
    EXPECT_TRUE(tiefe.Visible());
    EXPECT_FLOAT_EQ(tiefe.Top(), seite.Top() + 1.02f * seite.Height());
    EXPECT_FLOAT_EQ(tiefe.Left(), seite.Left() + (seite.Width() - tiefe.Width()) / 2);
    Tippen("frmAushub1.txtZAush", "3.5");
    vb::user::tab();
    EXPECT_EQ(vb::headless::text("frmAushub000.Tiefe"), "3.5");
}

TEST_F(Stufenseite, ALaterStageNeverConfirmedStartsFromTheStageBefore) {
    P.Einsp = 0;
    Stufe(2, 4.5f, 2, {1.5f, 3.0f});
    Aktuell(3, 3);
    P.DatenGelesen = -1;
    vb::FormByName("frmAushub1");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtAushNr"), " 3");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZAush"), "4.5");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtAnzAnker"), "2");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZAnker(2)"), "3");
    EXPECT_TRUE(vb::form<frmAushub1>().optWandfuss(2).Value());
    EXPECT_TRUE(vb::headless::enabled("frmAushub1.txtZWandfuss"));
    EXPECT_FALSE(vb::headless::enabled("frmAushub1.txtEinsp"));
    EXPECT_EQ(vb::headless::focused(), "frmAushub1.cmdOK");
}

// The support stage 1 announces (1.0 m) is set after stage 1: a new stage 2 takes stage 1's values but has no
// next support of its own (99) until the user types one, and OK stores it so; stage 1 keeps its 1.0.
TEST_F(Stufenseite, ANewStageTakesTheStageBeforeButNotItsNextSupport) {
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    Tippen("frmAushub1.txtZAush", "2.5");
    Tippen("frmAushub1.txtAnzAnker", "0");
    Tippen("frmAushub1.txtZNextAnker", "1");
    vb::user::tab();
    vb::user::click("frmAushub1.cmdOK");
    ASSERT_FLOAT_EQ(P.Aushubstufen[1].ZNextAnker, 1.0f);
    ASSERT_FLOAT_EQ(P.ZAuflager[1], 1.0f);

    vb::headless::ResetForms();
    Aktuell(2, 2);
    vb::FormByName("frmAushub1");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtAushNr"), " 2");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZAush"), "2.5"); // stage 1's level, to be deepened
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZNextAnker"), "99");
    EXPECT_FLOAT_EQ(P.ZNextAnker, 99.0f);
    Tippen("frmAushub1.txtZAush", "7");
    Tippen("frmAushub1.txtAnzAnker", "1");
    Tippen("frmAushub1.txtZAnker(1)", "1");
    vb::user::tab();
    vb::user::click("frmAushub1.cmdOK");
    EXPECT_FLOAT_EQ(P.Aushubstufen[2].ZNextAnker, 99.0f);
    EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZNextAnker, 1.0f);
    EXPECT_EQ(P.AnzAuflagerStufe, 2); // the support in force and no next one
    EXPECT_FLOAT_EQ(P.ZAuflager[1], 1.0f);
}

// The corrections at OK, each from a stage typed through the page.
TEST_F(Stufenseite, OkKeepsSupportsBelowTheHeadAndAboveTheBottomAndTheFootBelowTheBottom) {
    const struct Fall {
        const char* zAush;
        int16_t fuss;
        const char* zWandfuss; // typed for modes 2 and 3
        std::vector<const char*> anker;
        std::vector<float> ankerDanach;
        float fussDanach;
    } faelle[] = {
        {"6", 2, "8", {"6.0"}, {5.997f}, 8.0f},           // a support at the excavation level: 3 mm up
        {"6", 2, "8", {"0", "-1"}, {0.01f, 0.01f}, 8.0f}, // at least 1 cm below the head
        {"6.5", 2, "6.5", {"2"}, {2.0f}, 6.5f},           // a foot at the bottom level stays there
        {"6.5", 3, "6.5", {"2"}, {2.0f}, 6.5f},           // so does a rock foot (dug down to the rock)
        {"6.5", 1, nullptr, {}, {}, 6.51f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zAush);
        vb::headless::ResetForms();
        P.Aushubstufen.fill(zorm1::Aushubstufe{});
        Aktuell(1, 1);
        vb::FormByName("frmAushub1");
        vb::user::click("frmAushub1.optWandfuss(" + std::to_string(f.fuss) + ")");
        Tippen("frmAushub1.txtZAush", f.zAush);
        Tippen("frmAushub1.txtAnzAnker", std::to_string(f.anker.size()));
        for (std::size_t i = 0; i < f.anker.size(); ++i)
            Tippen("frmAushub1.txtZAnker(" + std::to_string(i + 1) + ")", f.anker[i]);
        Tippen("frmAushub1.txtZNextAnker", "99");
        if (f.zWandfuss) Tippen("frmAushub1.txtZWandfuss", f.zWandfuss);
        vb::user::tab();
        EXPECT_NE(vb::headless::focused(), "frmAushub1.txtZWandfuss"); // equal to zAush passes the box
        vb::user::click("frmAushub1.cmdOK");
        for (std::size_t i = 0; i < f.ankerDanach.size(); ++i) {
            EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZAnker[i + 1], f.ankerDanach[i]) << i;
            EXPECT_FLOAT_EQ(P.ZAuflager[i + 1], f.ankerDanach[i]) << i;
        }
        EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZWandfuss, f.fussDanach);
        EXPECT_EQ(P.Aushubstufen[1].Wandfuss, f.fuss);
        EXPECT_EQ(P.AnzAuflagerStufe, int16_t(f.anker.size() + 1));
        EXPECT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
        EXPECT_FALSE(vb::headless::enabled("frmAushub1.cmdOK"));
    }
}

// A given foot is the user's level: one above the excavation level (a rock foot at 5 m in a pit dug to 6 m)
// is never moved below it in silence. The box keeps what was typed and OK refuses it with the calculation's
// words, storing nothing; a foot at the excavation level or below it is taken as typed. A searched foot
// starts 1 cm below the excavation level, also when the level was deepened after the foot mode was chosen.
TEST_F(Stufenseite, AGivenFootAboveTheExcavationLevelIsRefusedNeverMoved) {
    const struct Fall {
        int16_t fuss;
        const char* zWandfuss;   // typed for modes 2 and 3
        const char* zAushVorher; // typed before the foot (nullptr: none)
        float fussDanach;        // 0: refused
        const char* meldung;
    } faelle[] = {
        {3, "5", nullptr, 0.0f,
         "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Aushubkote\", Aushubzustand 1, "
         "Feld \"zF Kote UK Wand (m)\" = 5 m; zulässig 6 bis 98,99 m: der Wandfuß liegt über der "
         "Aushubsohle (\"zS Kote Aushubsohle (m)\" = 6 m).\r\nBitte den Wert ändern."},
        {2, "5.99", nullptr, 0.0f, "\"zF Kote UK Wand (m)\" = 5,99 m; zulässig 6 bis 98,99 m: der Wandfuß"},
        {3, "5", "4", 0.0f, "= 5 m; zulässig 6 bis"}, // the pit deepened below the foot given before
        {3, "6", nullptr, 6.0f, nullptr},
        {2, "7", nullptr, 7.0f, nullptr},
        {1, nullptr, "4", 6.01f, nullptr}, // the searched foot follows the excavation level
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.fuss) + " " + (f.zWandfuss ? f.zWandfuss : "-"));
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.Aushubstufen.fill(zorm1::Aushubstufe{});
        Aktuell(1, 1);
        vb::FormByName("frmAushub1");
        Tippen("frmAushub1.txtAnzAnker", "1");
        Tippen("frmAushub1.txtZAnker(1)", "2");
        if (f.zAushVorher) Tippen("frmAushub1.txtZAush", f.zAushVorher);
        vb::user::click("frmAushub1.optWandfuss(" + std::to_string(f.fuss) + ")");
        if (f.zWandfuss) {
            Tippen("frmAushub1.txtZWandfuss", f.zWandfuss);
            vb::user::tab();
            EXPECT_EQ(vb::headless::text("frmAushub1.txtZWandfuss"), f.zWandfuss); // kept as typed
            EXPECT_NE(vb::headless::focused(), "frmAushub1.txtZWandfuss");
        }
        Tippen("frmAushub1.txtZAush", "6");
        vb::user::click("frmAushub1.cmdOK");
        if (!f.meldung) {
            EXPECT_TRUE(vb::headless::Log().empty()) << vb::headless::Log()[0].prompt;
            EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZWandfuss, f.fussDanach);
            EXPECT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
            continue;
        }
        ASSERT_TRUE(zortest::EineMeldung(f.meldung, "Aushubkote"));
        EXPECT_EQ(P.Aushubstufen[1], zorm1::Aushubstufe{}); // nothing stored
        EXPECT_EQ(vb::LoadedForm("frmAushub1b"), nullptr);
        EXPECT_TRUE(vb::headless::enabled("frmAushub1.cmdOK"));
    }
}

// Every box OK takes is refused left empty, in the page's words (page, stage, field), nothing stored and the
// focus on it: the level of a new stage, the count of supports, a support counted, both water levels and a
// given foot. Two boxes whose empty means none are taken: no next support (99) and no fixity (0 %).
TEST_F(Stufenseite, ABoxLeftEmptyIsRefusedOrMeansNone) {
    const struct Fall {
        const char* box;
        int16_t fuss;
        const char* meldung; // the field named; nullptr: taken
    } faelle[] = {
        {"txtZAush", 1, "Feld \"zS Kote Aushubsohle (m)\": kein Wert angegeben."},
        {"txtAnzAnker", 1,
         "Feld \"Anzahl der in diesem Aushub wirksamen Anker / Steifen ( <= 8 )\": kein Wert"},
        {"txtZAnker(1)", 1, "Feld \"Anker- koten von oben nach unten:\" (Anker 1): keine Kote angegeben."},
        {"txtZWasserLuft", 1, "Feld \"Wasserkote luftseitig (m)\": kein Wert angegeben."},
        {"txtZWasserErd", 1, "Feld \"Wasserkote erdseitig (m)\": kein Wert angegeben."},
        {"txtZWandfuss", 3, "Feld \"zF Kote UK Wand (m)\": kein Wert angegeben."},
        {"txtZNextAnker", 1, nullptr},
        {"txtEinsp", 1, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box);
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.Aushubstufen.fill(zorm1::Aushubstufe{});
        P.ZWasserErdAush[1] = 0.0f;
        Aktuell(1, 1); // a new stage: its level box is empty until a level is typed
        vb::FormByName("frmAushub1");
        vb::user::click("frmAushub1.optWandfuss(" + std::to_string(f.fuss) + ")");
        const std::string box = std::string("frmAushub1.") + f.box;
        const std::vector<std::pair<const char*, const char*>> eingaben = {
            {"txtZAush", "6"},      {"txtAnzAnker", "1"},   {"txtZAnker(1)", "2"}, {"txtZWasserLuft", "99"},
            {"txtZWasserErd", "4"}, {"txtZNextAnker", "3"}, {"txtEinsp", "50"},    {"txtZWandfuss", "9"}};
        for (auto [b, text] : eingaben) {
            if (b == std::string(f.box) || (f.fuss == 1 && b == std::string("txtZWandfuss"))) continue;
            if (f.fuss != 1 && b == std::string("txtEinsp")) continue;
            Tippen(std::string("frmAushub1.") + b, text);
        }
        if (std::string(f.box) != "txtZAush") {
            Tippen(box, "");
            vb::user::key(vb::vbKeyBack);
        }
        vb::user::click("frmAushub1.cmdOK");
        if (!f.meldung) {
            EXPECT_TRUE(vb::headless::Log().empty()) << vb::headless::Log()[0].prompt;
            EXPECT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
            EXPECT_EQ(P.Aushubstufen[1].ZNextAnker, std::string(f.box) == "txtZNextAnker" ? 99.0f : 3.0f);
            EXPECT_EQ(P.Aushubstufen[1].Einsp, std::string(f.box) == "txtEinsp" ? 0.0f : 50.0f);
            continue;
        }
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        const std::string& m = vb::headless::Log()[0].prompt;
        EXPECT_EQ(
            m.rfind("Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Aushubkote\", Aushubzustand 1, ",
                    0),
            0u)
            << m;
        EXPECT_NE(m.find(f.meldung), std::string::npos) << m;
        EXPECT_EQ(vb::headless::focused(), box);
        EXPECT_EQ(P.Aushubstufen[1], zorm1::Aushubstufe{}); // nothing stored
        EXPECT_EQ(P.ZWasserErdAush[1], std::string(f.box) == "txtZWasserErd" ? 0.0f : 4.0f);
        EXPECT_EQ(vb::LoadedForm("frmAushub1b"), nullptr);
    }
}

// A support typed at the excavation level is stored 3 mm above it (8 - 0.003 = 7.997), and the page that
// takes it says so beside the support levels, where the 7.997 shows when the stage is opened again.
TEST_F(Stufenseite, ANoteBesideTheSupportsSaysALevelAtTheExcavationLevelIsStored3mmAbove) {
    P.Aushubstufen.fill(zorm1::Aushubstufe{});
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    Tippen("frmAushub1.txtZAush", "8");
    Tippen("frmAushub1.txtAnzAnker", "1");
    Tippen("frmAushub1.txtZAnker(1)", "8");
    Tippen("frmAushub1.txtZNextAnker", "99");
    vb::user::click("frmAushub1.cmdOK");
    EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZAnker[1], 7.997f);
    vb::headless::ResetForms();
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZAnker(1)"), "7.997");
    const auto& hinweis = static_cast<const vb::Label&>(vb::control("frmAushub1.lblAnkerSohle"));
    EXPECT_TRUE(vb::headless::visible("frmAushub1.lblAnkerSohle"));
    EXPECT_NE(hinweis.Caption().find("zS wird 3 mm höher gespeichert"), std::string::npos)
        << hinweis.Caption();
    // in the frame of the supports, below their level boxes
    const auto& rahmen = vb::control("frmAushub1.Frame1");
    EXPECT_EQ(hinweis.Container(), &rahmen);
    const auto& box = vb::control("frmAushub1.txtZAnker(1)");
    EXPECT_GE(hinweis.Top(), box.Top() + box.Height());
    EXPECT_LE(hinweis.Top() + hinweis.Height(), rahmen.Height());
}

// With the foot given (mode 2, or 3 in rock) a support below the wall foot holds nothing: OK refuses it with the
// calculation's message and stays on the page; a support at the foot level is taken.
TEST_F(Stufenseite, OkRefusesASupportBelowTheGivenFootAndTakesOneAtIt) {
    for (int16_t fuss : {int16_t{2}, int16_t{3}}) {
        SCOPED_TRACE(fuss);
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.Aushubstufen.fill(zorm1::Aushubstufe{});
        Aktuell(1, 1);
        vb::FormByName("frmAushub1");
        vb::user::click("frmAushub1.optWandfuss(" + std::to_string(fuss) + ")");
        Tippen("frmAushub1.txtZAush", "6");
        Tippen("frmAushub1.txtAnzAnker", "2");
        Tippen("frmAushub1.txtZAnker(1)", "1.5");
        Tippen("frmAushub1.txtZAnker(2)", "8.5");
        Tippen("frmAushub1.txtZNextAnker", "99");
        Tippen("frmAushub1.txtZWandfuss", "8");
        vb::user::tab();
        vb::user::click("frmAushub1.cmdOK");
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        EXPECT_EQ(
            vb::headless::Log()[0].prompt,
            "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Aushubkote\", Aushubzustand 1, Feld \"Anker- koten von oben nach unten:\" "
            "(Anker 2) = 8,5 m; zulässig 0,01 bis 8 m: das Auflager liegt unter dem Wandfuß (\"zF Kote UK Wand "
            "(m)\" = 8 m).\r\nBitte den Wert ändern.");
        EXPECT_EQ(vb::headless::Log()[0].title, "Aushubkote");
        EXPECT_EQ(vb::LoadedForm("frmAushub1b"), nullptr);
        EXPECT_TRUE(vb::headless::enabled("frmAushub1.cmdOK"));
        Tippen("frmAushub1.txtZAnker(2)", "8");
        vb::user::tab();
        vb::user::click("frmAushub1.cmdOK");
        EXPECT_EQ(vb::headless::Log().size(), 1u);
        EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZAnker[2], 8.0f);
        EXPECT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
    }
}

// A support level refused at OK never reaches the project, whichever way the page is closed: stage 1 with a
// rock foot at 8 m and its support at 1 m (the support list of the project and the bedding as the pages left
// them). 98,99 m is refused naming the range up to the foot; the page then closed by its close box, also after
// 1 typed back, leaves the stage, the support list and the bedding as they were. A level beyond the model is
// refused with the same range, the foot's.
TEST_F(Stufenseite, ARefusedSupportLevelNeverReachesTheProject) {
    const struct Fall {
        const char* kote;
        const char* zurueck; // typed back before the close box (nullptr: closed as refused)
    } faelle[] = {{"98.99", nullptr}, {"98.99", "1"}, {"120", nullptr}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kote) + (f.zurueck ? " then back" : ""));
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.Aushubstufen.fill(zorm1::Aushubstufe{});
        Stufe(1, 6.0f, 3, {1.0f});
        P.Aushubstufen[1].ZWandfuss = 8.0f;
        P.BettAnz[1] = 2;
        P.BettT(1, 2) = 50.0f;
        P.ZAuflager[1] = 1.0f;
        P.AnzAuflagerStufe = 2;
        P.ZWasserErdAush[1] = 4.0f;
        const zorm1::Aushubstufe vorher = P.Aushubstufen[1];
        Aktuell(1, 1);
        vb::FormByName("frmAushub1");
        Tippen("frmAushub1.txtZAnker(1)", f.kote);
        vb::user::tab();
        vb::user::click("frmAushub1.cmdOK");
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        EXPECT_NE(vb::headless::Log()[0].prompt.find(std::string("(Anker 1) = ") + (f.kote[0] == '1' ? "120" : "98,99") +
                                                      " m; zulässig 0,01 bis 8 m: das Auflager liegt unter dem Wandfuß"),
                  std::string::npos)
            << vb::headless::Log()[0].prompt;
        EXPECT_EQ(vb::LoadedForm("frmAushub1b"), nullptr);
        if (f.zurueck) Tippen("frmAushub1.txtZAnker(1)", f.zurueck);
        vb::user::close("frmAushub1");
        EXPECT_EQ(vb::LoadedForm("frmAushub1"), nullptr);
        EXPECT_TRUE(P.Aushubstufen[1] == vorher);
        EXPECT_EQ(P.Aushubstufen[1].ZAnker[1], 1.0f);
        EXPECT_EQ(P.ZAuflager[1], 1.0f);
        EXPECT_EQ(P.AnzAuflagerStufe, 2);
        EXPECT_EQ(P.BettT(1, 2), 50.0f);
        EXPECT_EQ(P.ZWasserErdAush[1], 4.0f);
    }
}

// The earth-side water level's box refuses a level above the wall head (its text becomes "0.00"): the level
// refused never reaches the stage's own copy, which is project data, when the page is closed then.
TEST_F(Stufenseite, AWaterLevelTheBoxRefusesNeverReachesTheStagesCopy) {
    Stufe(1, 6.0f, 1);
    P.ZWasserErdAush[1] = 4.0f;
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    Tippen("frmAushub1.txtZWasserErd", "-1");
    vb::user::focus("frmAushub1.txtZWasserLuft");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZWasserErd"), "0.00");
    vb::user::close("frmAushub1");
    EXPECT_EQ(P.ZWasserErdAush[1], 4.0f);
}

// A support counted without its level is an input missing, not a support at 0.01 m: OK names the support,
// puts the focus on its box and stores nothing; the level typed, OK goes on. A count of 9 is held at 8, and
// the eighth level is as missing as the first.
TEST_F(Stufenseite, OkRefusesASupportCountedWithoutItsLevel) {
    const struct Fall {
        const char* anzahl;
        std::vector<const char*> koten; // typed into the boxes 1.. (the others left as they are: empty)
        int fehlt;                      // the support OK names
    } faelle[] = {
        {"1", {}, 1},
        {"9", {"1", "2", "3", "4", "5", "5.5", "5.8"}, 8},
        {"2", {"1.5", "-"}, 2}, // a sign alone is no level
        {"2", {".", "3"}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.anzahl) + " / " + std::to_string(f.fehlt));
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.Aushubstufen.fill(zorm1::Aushubstufe{});
        Aktuell(1, 1);
        vb::FormByName("frmAushub1");
        Tippen("frmAushub1.txtZAush", "6");
        Tippen("frmAushub1.txtAnzAnker", f.anzahl);
        vb::user::tab();
        for (std::size_t i = 0; i < f.koten.size(); ++i)
            Tippen("frmAushub1.txtZAnker(" + std::to_string(i + 1) + ")", f.koten[i]);
        Tippen("frmAushub1.txtZNextAnker", "99");
        vb::user::click("frmAushub1.cmdOK");
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        EXPECT_EQ(
            vb::headless::Log()[0].prompt,
            "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Aushubkote\", Aushubzustand 1, Feld "
            "\"Anker- koten von oben nach unten:\" (Anker " +
                std::to_string(f.fehlt) + "): keine Kote angegeben.\r\nBitte einen Wert eingeben.");
        EXPECT_EQ(vb::headless::Log()[0].title, "Aushubkote");
        EXPECT_EQ(vb::headless::focused(), "frmAushub1.txtZAnker(" + std::to_string(f.fehlt) + ")");
        EXPECT_EQ(vb::LoadedForm("frmAushub1b"), nullptr);
        EXPECT_TRUE(vb::headless::enabled("frmAushub1.cmdOK"));
        EXPECT_EQ(P.Aushubstufen[1].AnzAnker, 0.0f); // nothing stored
        EXPECT_EQ(P.Aushubstufen[1].zAush, 0.0f);

        Tippen("frmAushub1.txtZAnker(" + std::to_string(f.fehlt) + ")", "5.9");
        vb::user::tab();
        vb::user::click("frmAushub1.cmdOK");
        EXPECT_EQ(vb::headless::Log().size(), 1u);
        EXPECT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
        const auto& t = P.Aushubstufen[1];
        EXPECT_FLOAT_EQ(t.ZAnker[static_cast<std::size_t>(f.fehlt)], 5.9f);
        for (int i = 1; i <= static_cast<int>(t.AnzAnker); ++i)
            EXPECT_GT(t.ZAnker[static_cast<std::size_t>(i)], 0.99f) << i; // none at 0.01
    }
}

// A level the calculation refuses is refused at OK with its message: a support or the next one within a
// centimetre above the 99 that means no support; the deepest level a wall foot can have is taken.
TEST_F(Stufenseite, OkRefusesALevelWithinACentimetreOfTheModelDepth) {
    const struct Fall {
        const char* box;
        const char* kote;
        const char* meldung; // nullptr: taken
    } faelle[] = {
        {"txtZAnker(1)", "98.995",
         "Die Eingabe kann so nicht übernommen werden:\r\nSeite \"Aushubkote\", Aushubzustand 1, Feld \"Anker- koten von oben nach unten:\" "
         "(Anker 1) = 98,995 m; zulässig 0,01 bis 98,99 m.\r\nBitte den Wert ändern."},
        {"txtZAnker(1)", "99", "(Anker 1) = 99 m; zulässig 0,01 bis 98,99 m."},
        {"txtZAnker(1)", "98.99", nullptr},
        {"txtZNextAnker", "98.995",
         "Seite \"Aushubkote\", Aushubzustand 1, Feld \"Kote des nach diesem Aushub zu setzenden Auflagers "
         "(A./St.)\" = 98,995 m; zulässig 0 bis 98,99 m, oder 99 (nicht anmelden)."},
        {"txtZNextAnker", "-2", "(A./St.)\" = -2 m; zulässig 0 bis 98,99 m, oder 99"},
        {"txtZNextAnker", "98.99", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.box) + " = " + f.kote);
        vb::headless::ResetForms();
        vb::headless::Reset();
        P.Aushubstufen.fill(zorm1::Aushubstufe{});
        Aktuell(1, 1);
        vb::FormByName("frmAushub1");
        Tippen("frmAushub1.txtZAush", "6");
        Tippen("frmAushub1.txtAnzAnker", "1");
        const std::string box = f.box;
        Tippen("frmAushub1.txtZAnker(1)", box == "txtZAnker(1)" ? f.kote : "2");
        Tippen("frmAushub1.txtZNextAnker", box == "txtZNextAnker" ? f.kote : "99");
        vb::user::tab();
        vb::user::click("frmAushub1.cmdOK");
        if (!f.meldung) {
            EXPECT_TRUE(vb::headless::Log().empty());
            EXPECT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
            continue;
        }
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        EXPECT_NE(vb::headless::Log()[0].prompt.find(f.meldung), std::string::npos)
            << vb::headless::Log()[0].prompt;
        EXPECT_EQ(vb::LoadedForm("frmAushub1b"), nullptr);
        EXPECT_TRUE(vb::headless::enabled("frmAushub1.cmdOK"));
    }
}

// An excavation level the run cannot calculate (0.01 to 98.98 m below the head) is said, never replaced;
// the box and the companion below the page show the level in force.
TEST_F(Stufenseite, AnExcavationLevelOutsideTheModelIsRefusedWithAMessageAndTheCompanionFollows) {
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    EXPECT_EQ(vb::headless::text("frmAushub000.Tiefe"), ""); // no level yet, as the page's box
    const struct Fall {
        const char* getippt;
        bool genommen;
        const char* danach; // box and companion (the companion in the number text of the pages)
        float zAush;
    } faelle[] = {
        {"-3", false, "", 0.0f},          {"4.5", true, "4.5", 4.5f},  {"0", false, "4.5", 4.5f},
        {"-2", false, "4.5", 4.5f},       {"120", false, "4.5", 4.5f}, {"98.99", false, "4.5", 4.5f},
        {"98.98", true, "98.98", 98.98f}, {".01", true, ".01", 0.01f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        vb::headless::Reset();
        Tippen("frmAushub1.txtZAush", f.getippt);
        vb::user::focus("frmAushub1.cmdHinweis3");
        EXPECT_EQ(vb::headless::text("frmAushub1.txtZAush"), f.danach);
        EXPECT_EQ(vb::headless::text("frmAushub000.Tiefe"), f.danach);
        EXPECT_FLOAT_EQ(P.zAush, f.zAush);
        EXPECT_EQ(vb::headless::focused(), f.genommen ? "frmAushub1.cmdHinweis3" : "frmAushub1.txtZAush");
        if (f.genommen) {
            EXPECT_TRUE(vb::headless::Log().empty());
            continue;
        }
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        const auto& m = vb::headless::Log()[0];
        EXPECT_EQ(m.title, "Aushubkote");
        std::string getippt = *f.getippt ? f.getippt : "0";
        std::replace(getippt.begin(), getippt.end(), '.', ','); // the decimal comma of the messages
        EXPECT_NE(m.prompt.find("zS = " + getippt + " m ist nicht möglich"), std::string::npos) << m.prompt;
        EXPECT_NE(m.prompt.find("zwischen 0,01 und 98,98 m"), std::string::npos);
        EXPECT_NE(m.prompt.find(f.zAush == 0.0f ? "noch keine Aushubkote" : "Es bleibt zS = 4,5 m"),
                  std::string::npos)
            << m.prompt;
    }
    // A box emptied is no level: the level in force stays and shows again, without a word.
    vb::headless::Reset();
    Tippen("frmAushub1.txtZAush", "");
    vb::user::key(vb::vbKeyBack);
    vb::user::focus("frmAushub1.cmdHinweis3");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZAush"), ".01");
    EXPECT_FLOAT_EQ(P.zAush, 0.01f);
    EXPECT_TRUE(vb::headless::Log().empty());
}

TEST_F(Stufenseite, TheCompanionOfANewStageShowsTheLevelTakenFromTheStageBefore) {
    Stufe(2, 3.0f, 2, {1.5f});
    Aktuell(3, 3);
    ASSERT_FLOAT_EQ(P.zAush, 0.0f); // the new stage has no level of its own
    vb::FormByName("frmAushub1");
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZAush"), "3");
    EXPECT_EQ(vb::headless::text("frmAushub000.Tiefe"), "3");
}

TEST_F(Stufenseite, BoxesOutOfRangeShowTheirReplacementAndTakeTheFocusBack) {
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    const struct Fall {
        const char* box;
        const char* getippt;
        const char* ersetzt; // nullptr: accepted as typed
    } faelle[] = {
        {"txtAnzAnker", "9", "8"},       {"txtAnzAnker", "-3", "0"},       {"txtZNextAnker", "0", "99"},
        {"txtZNextAnker", "120", "99"},  {"txtZNextAnker", "-2", nullptr}, {"txtZWasserLuft", "-1", "0.00"},
        {"txtZWasserErd", "-1", "0.00"}, {"txtEinsp", "120", "100"},       {"txtEinsp", "100", nullptr}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.box) + " " + f.getippt);
        const std::string box = std::string("frmAushub1.") + f.box;
        Tippen(box, f.getippt);
        vb::user::focus("frmAushub1.cmdHinweis3");
        EXPECT_EQ(vb::headless::text(box), f.ersetzt ? f.ersetzt : f.getippt);
        EXPECT_EQ(vb::headless::focused(), f.ersetzt ? box : "frmAushub1.cmdHinweis3");
    }
    // The replacement is stored when the box is left again.
    Tippen("frmAushub1.txtAnzAnker", "9");
    vb::user::tab();
    vb::user::tab();
    EXPECT_EQ(P.AnzAnker, 8);
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(vb::headless::enabled("frmAushub1.txtZAnker(" + std::to_string(i) + ")"));
    Tippen("frmAushub1.txtAnzAnker", "2");
    vb::user::tab();
    EXPECT_TRUE(vb::headless::enabled("frmAushub1.txtZAnker(2)"));
    EXPECT_FALSE(vb::headless::enabled("frmAushub1.txtZAnker(3)"));
    // A count beyond 16 bits is refused: the box shows the count again.
    Tippen("frmAushub1.txtAnzAnker", "40000");
    vb::user::tab();
    EXPECT_EQ(vb::headless::text("frmAushub1.txtAnzAnker"), "2");
    EXPECT_EQ(P.AnzAnker, 2);
    // Water above 99: the level is 99 while the box still shows what was typed.
    Tippen("frmAushub1.txtZWasserErd", "150");
    vb::user::tab();
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZWasserErd"), "150");
    EXPECT_EQ(P.ZWasserErd, 99.0f);
    EXPECT_EQ(P.ZWasserErdAush[1], 99.0f);
    Tippen("frmAushub1.txtZWasserLuft", "150");
    vb::user::tab();
    EXPECT_EQ(P.ZWasserLuft, 99.0f);
}

// A soldier pile wall is not offered the foot hinged in rock, but one it holds (from its project file, or
// chosen before the wall became one) stays as it is, its level too: the statics calculates it (the rock takes
// the beam's foot force, the soil in front the pressure below the excavation level). No box, no change when
// the page comes to the front again or at OK.
TEST_F(Stufenseite, ASoldierPileWallKeepsTheRockFootItHolds) {
    P.Wandart = 1;
    Stufe(1, 5.0f, 3, {2.0f});
    P.ZWandfuss = 9.0f;
    zormcom::AushubSpeichern(1);
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    EXPECT_FALSE(vb::headless::enabled("frmAushub1.optWandfuss(3)"));
    EXPECT_TRUE(vb::form<frmAushub1>().optWandfuss(3).Value());
    EXPECT_TRUE(vb::headless::enabled("frmAushub1.txtZWandfuss"));
    EXPECT_EQ(vb::headless::text("frmAushub1.txtZWandfuss"), "9");
    EXPECT_EQ(P.Wandfuss, 3);
    vb::user::activate("frmAushub1");
    EXPECT_EQ(P.Wandfuss, 3);
    vb::user::click("frmAushub1.cmdOK");
    EXPECT_TRUE(vb::headless::Log().empty());
    EXPECT_NE(vb::LoadedForm("frmAushub1b"), nullptr);
    EXPECT_EQ(P.Aushubstufen[1].Wandfuss, 3.0f);
    EXPECT_FLOAT_EQ(P.Aushubstufen[1].ZWandfuss, 9.0f);

    // Another foot chosen: the rock foot cannot be chosen again.
    vb::user::click("frmAushub1.optWandfuss(1)");
    vb::user::click("frmAushub1.optWandfuss(3)");
    EXPECT_EQ(P.Wandfuss, 1);
}

TEST_F(Stufenseite, TheBlumFootHasNeitherBeddingNorFixity) {
    P.Wandart = 3;
    Stufe(1, 5.0f, 1);
    P.BettAnz[1] = 2;
    P.FussGebettet[1] = 1;
    P.Einsp = 40;
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    EXPECT_FALSE(vb::headless::enabled("frmAushub1.txtEinsp")); // bedded: no fixity
    vb::user::click("frmAushub1.optWandfuss(4)");
    EXPECT_FALSE(vb::headless::enabled("frmAushub1.txtEinsp"));
    EXPECT_EQ(P.Einsp, 0.0f);
    vb::user::click("frmAushub1.cmdOK");
    EXPECT_EQ(P.BettAnz[1], 0);
    EXPECT_EQ(P.FussGebettet[1], 0);
    EXPECT_EQ(P.kzUeb[1], 1);
    EXPECT_EQ(P.Aushubstufen[1].Einsp, 0.0f);
}

TEST_F(Stufenseite, TheSupportListOfTheStageAndTheBeddingEndAtTheFoot) {
    P.ZAuflager[3] = 7.25f;
    Stufe(1, 6.5f, 1, {1.0f, 3.0f});
    P.BettAnz[1] = 2;
    P.FussGebettet[1] = 1;
    P.BettT(1, 2) = 4.0f;
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    vb::user::click("frmAushub1.cmdOK");
    EXPECT_EQ(P.AnzAuflagerStufe, 3);
    EXPECT_EQ(P.ZAuflager[1], 1.0f);
    EXPECT_EQ(P.ZAuflager[2], 3.0f);
    EXPECT_EQ(P.ZAuflager[3], 7.25f); // no next support: the entry keeps its value
    EXPECT_EQ(P.BettT(1, 2), 92.5f);  // 99 - 6.5
    // With a next support it closes the list.
    vb::user::activate("frmAushub1");
    Tippen("frmAushub1.txtZNextAnker", "5");
    vb::user::click("frmAushub1.cmdOK");
    EXPECT_EQ(P.ZAuflager[3], 5.0f);
    EXPECT_EQ(P.Aushubstufen[1].ZNextAnker, 5.0f);
}

TEST_F(Stufenseite, TheRockHintExplainsTheFootModeThree) {
    Aktuell(1, 1);
    vb::FormByName("frmAushub1");
    vb::user::click("frmAushub1.cmdHinweis3");
    ASSERT_FALSE(vb::headless::Log().empty());
    EXPECT_EQ(
        vb::headless::Log().back().prompt,
        "Der Wandreibungswinkel wird für den Widerstandsbeiwert wie\r\neingegeben verwendet. Für Summe V "
        "wird jedoch Epv = 0.00 \r\ngesetzt. Dies soll den \"FELS\" simulieren: keine vertikale\r\n"
        "Verschiebung möglich.\r\n");
    EXPECT_EQ(vb::headless::Log().back().buttons, vb::vbOKOnly | vb::vbInformation);
}

} // namespace
