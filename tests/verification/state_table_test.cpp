// State-quantity table, force rows, foot line and bedding table against beams solved by hand.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "earthpressure/handover_a.h"
#include "earthpressure/state.h"
#include "fixture.h"
#include "frame/messages.h"
#include "frame/run_status.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbstring.h"
#include "statics/beam_solver.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/support/report_reader.h"
#include "verification/state_table.h"

namespace verification_test {
namespace {

// The numbers of a table row (a star is a separator).
std::vector<float> Zahlen(const std::string& zeile) {
    std::vector<float> out;
    for (const std::string& z : zortest::DezimalzahlTexte(zeile, zortest::Trenner::Punkt))
        out.push_back(std::stof(z));
    return out;
}

class Zustandstabelle : public Bericht {
protected:
    // Simply supported 6 m field, triangular load 0 .. q, EI 50 MNm2/m, supported head, support at the foot.
    // Start state from the closed form: rotation 7 q L^3 / (360 EI), Q = q L / 6; end: rotation
    // -8 q L^3 / (360 EI), Q = -q L / 3.
    void Dreieckslast(float q) {
        P.WandKopf = 2;
        const float L = 6.0f, ei = 50.0f;
        Zeile(1, 0.0f, {0, 0, 0, 0, 0}, {0, 7 * q * L * L * L / (360 * ei), 0, q * L / 6});
        Zeile(2, L, {L, ei, 0, q, 0}, {0, -8 * q * L * L * L / (360 * ei), 0, -q * L / 3});
        Zeile(4, L, {0, 0, 0, 0, 0}, {0, -8 * q * L * L * L / (360 * ei), 0, 0});
        Zeile(5, L, {}, {});
    }
    // A simply supported 4 m field under a uniform load q = 10 kN/m2, EI 50 MNm2/m (hinged head, support at
    // the foot): w(x) = q x (L^3 - 2 L x^2 + x^3) / (24 EI).
    void Gleichlast() {
        P.WandKopf = 2;
        const float q = 10.0f, L = 4.0f, ei = 50.0f;
        Zeile(1, 0.0f, {0, 0, 0, 0, 0}, {0, q * L * L * L / (24 * ei), 0, q * L / 2});
        Zeile(2, L, {L, ei, q, 0, 0}, {0, -q * L * L * L / (24 * ei), 0, -q * L / 2});
        Zeile(4, L, {}, {0, -q * L * L * L / (24 * ei), 0, 0});
        Zeile(5, L, {}, {});
    }
};

TEST_F(Zustandstabelle, TriangularLoadPrintsTheZeroShearRowAndSumsTheSupportsToTheLoad) {
    Dreieckslast(30.0f);
    P.zAush = 6.5f;
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 6.0f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    const auto z = Zeilen();
    ASSERT_EQ(Mit(z, "ZUSTANDS-GRÖSSEN  LASTFALL  1,   AUSHUB  1").size(), 1u);
    const auto kopf = Mit(z, " Auflag.+");
    ASSERT_EQ(kopf.size(), 1u);
    EXPECT_EQ(Zahlen(kopf[0]), (std::vector<float>{0, 0, 0, 0, 30, 30}));
    const auto stern = Mit(z, "*");
    ASSERT_EQ(stern.size(), 1u);
    const auto r = Zahlen(stern[0]);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], 3.46f);
    EXPECT_EQ(r[1], 17.32f); // 30 / sqrt 3
    EXPECT_EQ(r[2], 4.99f);
    EXPECT_EQ(r[3], 69.28f);
    EXPECT_NE(stern[0].find("69.28*"), std::string::npos);
    const auto stuetze = Mit(z, " Auflag. +");
    ASSERT_EQ(stuetze.size(), 1u);
    EXPECT_EQ(stuetze[0].substr(0, 13 + 35).find_first_not_of(' '),
              13u + 35 - 4); // M under the moment column
    EXPECT_EQ(Zahlen(stuetze[0]), (std::vector<float>{0, 0, 60}));
    // Head support and support force carry the load L (q0 + dq / 2) = 90 kN/m.
    EXPECT_FLOAT_EQ(N.SummeAnkerAh, 90.0f);
    EXPECT_FLOAT_EQ(N.AnkerAh[1], 60.0f);
    EXPECT_NEAR(N.MaxMoment, 69.28f, 0.005f);
    EXPECT_EQ(N.MaxHDruck, 30.0f);
    EXPECT_EQ(N.MinQuerkraft, -60.0f);
    EXPECT_EQ(N.MaxQuerkraft, 30.0f);
    EXPECT_EQ(N.zGLF, 0.0f); // positive moment
    EXPECT_TRUE(Mit(z, "Negative Auflagerkraft").empty());
    for (const auto& zeile : z)
        EXPECT_LE(zeile.size(), 80u) << zeile;
}

// The walk over the rows sets the stage's sums and extremes once; the table printed twice from it gives the
// same lines and leaves them as they were.
TEST_F(Zustandstabelle, PrintingTwiceGivesTheSameLinesAndChangesNothing) {
    Dreieckslast(30.0f);
    P.zAush = 6.5f;
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 6.0f;
    const auto t = zormd::ZustandsgroessenBerechnen(wand_);
    const zormd::Nachweiszustand vorher = N;
    zormd::ZustandsgroessenDrucken(t); // the report is open from the fixture
    const auto erst = Zeilen();
    vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
    zormd::ZustandsgroessenDrucken(t);
    EXPECT_EQ(erst, Zeilen());
    EXPECT_FLOAT_EQ(N.SummeAnkerAh, 90.0f); // head support 30 + support 60: the load L (q0 + dq / 2)
    for (float zormd::Nachweiszustand::*f :
         {&zormd::Nachweiszustand::SummeAnkerAh, &zormd::Nachweiszustand::SummeAnkerAv,
          &zormd::Nachweiszustand::MaxMoment, &zormd::Nachweiszustand::MinMoment,
          &zormd::Nachweiszustand::MaxHDruck, &zormd::Nachweiszustand::MaxQuerkraft,
          &zormd::Nachweiszustand::MinQuerkraft, &zormd::Nachweiszustand::zGLF})
        EXPECT_EQ(N.*f, vorher.*f);
    EXPECT_EQ(N.AnkerAh, vorher.AnkerAh);
    EXPECT_EQ(N.NegAuflagerFlag, vorher.NegAuflagerFlag);
}

TEST_F(Zustandstabelle, AZeroShearPointBelowTheExcavationWithNegativeMomentIsTheFootOfTheDeepSlipPlane) {
    Dreieckslast(-30.0f); // mirrored: M = -69.28
    P.zAush = 2.0f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    EXPECT_NEAR(N.zGLF, std::sqrt(12.0f), 1e-4);
    EXPECT_NEAR(N.MinMoment, -69.28f, 0.005f);
}

TEST_F(Zustandstabelle, ABeddedFootPrintsNoZeroShearRowBelowTheExcavationButKeepsItsMoment) {
    Dreieckslast(-30.0f);
    P.zAush = 2.0f;
    zormc::St.BettungStufe = 1;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    EXPECT_TRUE(Mit(Zeilen(), "*").empty());
    EXPECT_EQ(N.zGLF, 0.0f);
    EXPECT_NEAR(N.MinMoment, -69.28f, 0.005f);
}

TEST_F(Zustandstabelle, TheExcavationMarkerStandsOnceBeforeTheFieldEndWithinSixMillimetres) {
    Dreieckslast(30.0f);
    P.zAush = 6.005f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    const auto z = Zeilen();
    ASSERT_EQ(Mit(z, "Aushubkote").size(), 1u);
    std::size_t marke = 0, ende = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z[i].find("Aushubkote") != std::string::npos) marke = i;
        if (z[i].find("-60.00") != std::string::npos && ende == 0) ende = i;
    }
    EXPECT_EQ(marke + 1, ende);
}

// Stages of a hand-over file, each with its supports in force.
TEST_F(Zustandstabelle, UniformLoadKeepsTheDeflectionAtTheNextSupportLevelAndThenTheZeroShearRowFollows) {
    Gleichlast();
    P.zAush = 5.0f;
    P.ZNextAnker = 2.0f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    const auto z = Zeilen();
    const auto stern = Mit(z, "*");
    ASSERT_EQ(stern.size(), 2u);
    EXPECT_EQ(stern[0], "              2.00     10.00      0.67*    20.00      0.00");
    EXPECT_EQ(stern[1], "              2.00     10.00      0.67     20.00*     0.00");
}

TEST_F(Zustandstabelle, ASupportJumpBelowOneHundredthIsNoForceAndANegativeSupportWarnsOnlyInItsOwnStage) {
    Zeile(1, 0.0f, {}, {0, 0, 0, 0});
    Zeile(4, 1.0f, {}, {0, 0, 0, 0.009f});
    Zeile(4, 2.0f, {}, {0, 0, 0, -4.0f});
    Zeile(5, 2.0f, {}, {});
    P.zAush = 3.0f;
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 1.0f;
    const auto tabelle = zormd::ZustandsgroessenBerechnen(wand_);
    zormd::ZustandsgroessenDrucken(tabelle);
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    EXPECT_EQ(N.AnkerAh[1], 0.0f);
    ASSERT_EQ(Mit(Zeilen(), " Auflag. ").size(), 1u);
    EXPECT_EQ(Mit(Zeilen(), " Auflag. -").size(), 1u);
    EXPECT_EQ(Mit(Zeilen(), "*** Negative Auflagerkraft zulässig ?  Bitte überprüfen.").size(), 1u);
    // The question left to the user names the support the report asks about: at 2 m, its force the jump
    // of the shear there, -4 - 0.009 = -4.009, printed -4,01 (the report's separator).
    vb::SetDecimalSeparator(',');
    EXPECT_EQ(zormd::NegativeAuflagerkraefte(tabelle, 2, 3),
              (zor::Rueckfragen{
                  {2, 3, "Negative Auflagerkraft zulässig ?", "Auflager bei z = 2,00 m: -4,01 kN/m"}}));
    vb::SetDecimalSeparator('.');
    // The next stage's table has only a positive support.
    wand_.Zeilen[3][12] = 4.0f;
    vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
    const auto positiv = zormd::ZustandsgroessenBerechnen(wand_);
    zormd::ZustandsgroessenDrucken(positiv);
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    EXPECT_TRUE(Mit(Zeilen(), "Negative Auflagerkraft").empty());
    EXPECT_TRUE(zormd::NegativeAuflagerkraefte(positiv, 2, 3).empty());
}

// A wall moment M0 = 100 kNm/m at a = 2 m of a 4 m beam on supports at the head and the foot, no other load:
// the supports hold the couple with M0 / L = 25 kN/m each, the shear -25 all along; the moment -25 z above a
// and -25 z + 100 below it: -50 above the jump, +50 below it, 0 at the foot. The table shows both rows at 2
// m, the moment above the jump and below it, and its extremes both. A moment that changes by less than 0.01
// (the digits of the table) adds no row; a wall load that is a force too shows its moment below the jump in
// its force row.
TEST_F(Zustandstabelle, AWallMomentsJumpShowsTwoRowsAtItsLevel) {
    const auto balken = [this](float m0, float h) {
        wand_.Zeilen.assign(1, zormc::Ergebniszeile{});
        Zeile(1, 0.0f, {}, {0, 0, 0, -25.0f});
        Zeile(2, 2.0f, {2.0f, 50, 0, 0, 0}, {0, 0, -50.0f, -25.0f});
        Zeile(3, 2.0f, {h, m0, 0, 0, 0}, {0, 0, -50.0f + m0, -25.0f + h});
        Zeile(2, 4.0f, {2.0f, 50, 0, 0, 0}, {0, 0, 0.0f, -25.0f + h});
        Zeile(5, 4.0f, {}, {});
    };
    P.zAush = 3.0f;
    balken(100.0f, 0.0f);
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    auto z = Mit(Zeilen(), "     2.00 ");
    EXPECT_EQ(z, (std::vector<std::string>{"              2.00      0.00      0.00    -50.00    -25.00",
                                           "              2.00      0.00      0.00     50.00    -25.00"}));
    EXPECT_EQ(N.MaxMoment, 50.0f);
    EXPECT_EQ(N.MinMoment, -50.0f);
    for (const auto& [m0, h, zeilen] : {std::tuple{0.009f, 0.0f, 1u}, std::tuple{100.0f, 10.0f, 1u}}) {
        SCOPED_TRACE(m0);
        N = zormd::Nachweiszustand{};
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        balken(m0, h);
        zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
        z = Zeilen();
        EXPECT_EQ(Mit(z, "     2.00 ").size(), zeilen);
        if (h != 0.0f) {
            EXPECT_EQ(Mit(z, std::string(35, ' ') + "    50.00    -15.00     10.00").size(), 1u);
        }
    }
}

// Each row at its own level: a support a millimetre above the rock (its row at 7.999, the given foot at 8.00)
// prints both levels to the millimetre, and so does the row 4 mm below a node (the next support's row
// at 2.004 beside the field's end at 2.00); rows a centimetre apart and the excavation level's mark keep
// centimetres. The question about the support names it by its own level (the project's 7.996, 3 mm off its
// row), to the millimetre beside the rock, to the centimetre where no level of the wall reads alike.
TEST_F(Zustandstabelle, EachRowPrintsItsOwnLevelToTheMillimetreWhereItWouldReadAsAnother) {
    P.zAush = 2.0f;
    P.Wandfuss = 3;
    P.ZWandfuss = 8.0f;
    P.ZNextAnker = 2.004f;
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 7.996f;
    P.AnzAush = 1;
    P.Aushubstufen[1].Wandfuss = 3.0f;
    P.Aushubstufen[1].ZWandfuss = 8.0f;
    P.Aushubstufen[1].zAush = 2.0f;
    Zeile(1, 0.0f, {}, {0, 0, 0, 0});
    Zeile(2, 2.0f, {2.0f, 50, 0, 0, 0}, {0, 0, 0, 0});
    Zeile(2, 7.999f, {5.999f, 50, 0, 0, 0}, {0, 0, 0, 0});
    Zeile(4, 7.999f, {}, {0, 0, 0, -5.0f});
    Zeile(2, 8.0f, {0.001f, 50, 0, 0, 0}, {0, 0, 0, -5.0f});
    Zeile(5, 8.0f, {}, {});
    const auto t = zormd::ZustandsgroessenBerechnen(wand_);
    zormd::ZustandsgroessenDrucken(t);
    const auto z = Zeilen();
    const std::string e(13, ' ');
    for (const std::string& zeile : {e + " 0.00      0.00", e + "2.000      0.00", e + "2.004      0.00",
                                     e + " 2.00  Aushubkote", e + "7.999      0.00", e + "8.000      0.00"})
        EXPECT_EQ(Mit(z, zeile).size(), 1u) << zeile;
    vb::SetDecimalSeparator(',');
    EXPECT_EQ(zormd::NegativeAuflagerkraefte(t, 1, 1).at(0).wert, "Auflager bei z = 7,996 m: -5,00 kN/m");
    P.AnzAush = 0;
    EXPECT_EQ(zormd::NegativeAuflagerkraefte(t, 1, 1).at(0).wert, "Auflager bei z = 8,00 m: -5,00 kN/m");
    vb::SetDecimalSeparator('.');
}

// A held head whose force is not positive is asked about as well, once, with its force; an earth support
// with a negative force by its depth.
TEST_F(Zustandstabelle, TheHeldHeadAndAnEarthSupportWithANegativeForceAreAskedAbout) {
    // the triangular load reversed: the head support and the foot support pull (-30 and -60 kN/m)
    Dreieckslast(-30.0f);
    P.zAush = 6.5f;
    const auto t = zormd::ZustandsgroessenBerechnen(wand_);
    EXPECT_EQ(N.NegAuflagerFlag, 1);
    vb::SetDecimalSeparator(',');
    const zor::Rueckfragen f = zormd::NegativeAuflagerkraefte(t, 1, 1);
    vb::SetDecimalSeparator('.');
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].wert, "Auflager am Wandkopf: -30,00 kN/m");
    EXPECT_EQ(f[1].wert.substr(f[1].wert.find("bei")), "bei z = 6,00 m: -60,00 kN/m");
}

// A support row's force goes to the project support nearest to it within 5 mm, wherever it stands (below the
// excavation level too: a base slab, a strut kept while the pit is deepened); two supports 6 mm apart each
// keep their own force; of two at one level the first takes it.
TEST_F(Zustandstabelle, ASupportsForceGoesToTheNearestSupportWithinFiveMillimetres) {
    P.zAush = 5.0f;
    P.AnzAnkerGesamt = 4;
    P.ZAuflager[1] = 2.0f;
    P.ZAuflager[2] = 2.0f;
    P.ZAuflager[3] = 5.0f;
    P.ZAuflager[4] = 2.006f;
    P.AnkerNeigungGrad[1] = 10.0f;
    struct Fall {
        float z;
        int anker; // 0: none
    };
    for (const Fall f : {Fall{2.002f, 1}, Fall{1.996f, 1}, Fall{2.004f, 4}, Fall{2.012f, 0}, Fall{5.0f, 3},
                         Fall{5.004f, 3}, Fall{5.005f, 0}}) {
        N = zormd::Nachweiszustand{};
        float F = 100.0f, z = f.z;
        zormd::AnkerkraftZuordnen(F, z);
        SCOPED_TRACE(f.z);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(N.AnkerAh[static_cast<std::size_t>(k)], f.anker == k ? 100.0f : 0.0f) << k;
        EXPECT_EQ(N.SummeAnkerAh, f.anker != 0 ? 100.0f : 0.0f);
        EXPECT_NEAR(N.SummeAnkerAv, f.anker == 1 ? 100.0f * std::tan(10.0f * kGrad) : 0.0f, 1e-4);
    }
}

// A spring whose row lies near the level of a support not in force (its depth a millimetre off the bedding
// node at the excavation level) is a spring: its force goes to no support, and the balance counts it once.
TEST_F(Zustandstabelle, ASpringNearASupportsLevelIsNoSupportsForce) {
    P.zAush = 8.8f;
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 8.8f;
    zormc::St.HUmlagerung = 8.8f;
    Zeile(1, 0.0f, {0, 0, 0, 0, 0}, {0, 0, 0, 0});
    Zeile(2, 8.799f, {8.799f, 50, 0, 0, 0}, {0, 0, 0, 0});
    Zeile(3, 8.799f, {0, 0, 0, 0, 2.5f}, {1.0f, 0, 0, 5.0f});
    Zeile(5, 8.799f, {}, {});
    zormd::ZustandsgroessenBerechnen(wand_);
    EXPECT_EQ(N.AnkerAh[1], 0.0f);
    EXPECT_EQ(N.SummeAnkerAh, 0.0f);
}

TEST_F(Zustandstabelle, TheSpringPressureSearchStopsAtTheLastRowOfThisSolve) {
    Zeile(1, 0.0f, {}, {0, 0, 0, 0});
    Zeile(2, 1.0f, {1, 50, 0, 0}, {0, 0, 0, 0});
    Zeile(3, 1.0f, {0, 0, 0, 0, 0.005f}, {0, 0, 0, 10});
    Zeile(2, 2.0f, {1, 50, 0, 0}, {0, 0, 0, 10});
    Zeile(3, 2.0f, {0, 0, 0, 0, 0.005f}, {0, 0, 0, 20});
    Zeile(5, 2.0f, {}, {});
    // A spring row of an earlier, longer solve behind the table.
    wand_.Zeilen.resize(41);
    wand_.Zeilen[40][2] = 40.0f;
    wand_.Zeilen[40][7] = 0.005f;
    P.zAush = 0.5f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    // Lower spring: half the distance to the spring above is 0.5 m, 10 / 0.5 = 20 kN/m2.
    EXPECT_EQ(N.MaxFederPressung, 20.0f);
    EXPECT_EQ(N.zMaxFederPressung, 2.0f);
    const auto z = Zeilen();
    EXPECT_EQ(Mit(z, "Max horiz. Pressung Bodenfeder = 20.0 kN/m2 bei Kote 2.00 m").size(), 1u);
    EXPECT_EQ(Mit(z, "        5").size(), 2u); // spring constant 1000 k under "Fed.Konst."
}

TEST_F(Zustandstabelle, TheFootLineFollowsTheFootModeAndTheIntegerPartOfOneHundredTimesTheShear) {
    struct Fall {
        int16_t wandfuss;
        float qf;
        const char* text; // nullptr: no foot line
    };
    for (const Fall f : {Fall{1, -0.001f, " Kraft C +"}, Fall{1, 0.005f, nullptr},
                         Fall{1, 12.0f, " Kraft C -"}, Fall{4, -12.0f, " Kraft C -"},
                         Fall{3, -12.0f, " Felslag.+"}, Fall{2, -12.0f, "*** Einbindetiefe verlängern!"}}) {
        SCOPED_TRACE(f.qf);
        St = zormc::Statikzustand{};
        N = zormd::Nachweiszustand{};
        wand_ = zormd::Wandwerte{};
        wand_.Zeilen.assign(1, zormc::Ergebniszeile{});
        vb::Close(zorma::kBerichtDateiNr);
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        P.Wandfuss = f.wandfuss;
        wand_.DeltaT = 0.5f;
        Zeile(1, 0.0f, {}, {0, 0, 0, 0});
        Zeile(4, 3.0f, {}, {0, 0, 7.5f, f.qf});
        Zeile(5, 3.0f, {}, {});
        zor::Befunde befunde;
        zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_), &befunde);
        const auto z = Zeilen();
        // Only the given foot that would need a force of its own is a check not met, with its shear.
        ASSERT_EQ(befunde.size(), f.wandfuss == 2 ? 1u : 0u);
        if (f.wandfuss == 2) {
            EXPECT_EQ(befunde[0].nachweis + ": " + befunde[0].wert, "Gleichgewicht am Wandfuß: Q = -12.00 < 0 kN/m");
        }
        if (f.text == nullptr) {
            EXPECT_TRUE(Mit(z, "Kraft C").empty());
            continue;
        }
        ASSERT_EQ(Mit(z, f.text).size(), 1u);
        if (f.wandfuss == 3) {
            EXPECT_EQ(N.FelslagerKraft, 12.0f);
        }
        if (f.wandfuss == 2) {
            EXPECT_EQ(Mit(z, "Das Gleichgewicht ist nicht erfüllt. Felslager = Ausweg.").size(), 1u);
            EXPECT_EQ(wand_.DeltaT, 0.0f);
        }
    }
}

// A given foot whose shear is below 0 would need a force of its own: its row is the check, and the row, the
// finding and the box quote one figure, read to its unsafe side. Q -12 reads -12.00 with the force 12.00
// beside it; Q -0.004 (the row stands: floor(100 Q) = -1) would read -0.00 and 0.00 rounded to the nearest,
// as if nothing were missing: it reads -0.01 and 0.01; so does -0.0001.
TEST_F(Zustandstabelle, TheGivenFootsShearQuotesOneFigureInRowFindingAndBox) {
    struct Fall {
        float qf;
        std::vector<float> zeile; // M, Q and the force of the foot row
        const char* kasten;
    };
    for (const Fall& f : {Fall{-12.0f, {7.5f, -12.0f, 12.0f}, "Q = -12.00 < 0 kN/m"},
                          Fall{-0.004f, {7.5f, -0.01f, 0.01f}, "Q = -0.01 < 0 kN/m"},
                          Fall{-0.0001f, {7.5f, -0.01f, 0.01f}, "Q = -0.01 < 0 kN/m"}}) {
        SCOPED_TRACE(f.qf);
        St = zormc::Statikzustand{};
        N = zormd::Nachweiszustand{};
        wand_ = zormd::Wandwerte{};
        wand_.Zeilen.assign(1, zormc::Ergebniszeile{});
        vb::Close(zorma::kBerichtDateiNr);
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        P.Wandfuss = 2;
        P.LFNr = 1;
        P.AushNr = 2;
        Zeile(1, 0.0f, {}, {0, 0, 0, 0});
        Zeile(4, 3.0f, {}, {0, 0, 7.5f, f.qf});
        Zeile(5, 3.0f, {}, {});
        zor::Befunde befunde;
        zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_), &befunde);
        const auto z = Zeilen();
        const auto zeile = Mit(z, " Felslag.");
        ASSERT_EQ(zeile.size(), 1u);
        EXPECT_EQ(Zahlen(zeile[0]), f.zeile) << zeile[0];
        EXPECT_EQ(zor::BefundZeilen(befunde),
                  std::string("Lastfall 1, Aushub 2: Gleichgewicht am Wandfuß, ") + f.kasten + "\r\n");
    }
}

// Numbers too large for their columns: one that fills its field (ten characters in ten) or outgrows it keeps
// one blank before it, so every number of a row stays readable; the row grows by that much. The triangular
// load of 3 000 000 kN/m2 gives head shear q L / 6 = 3 000 000, foot shear -q L / 3 = -6 000 000 and a
// support force of 6 000 000 kN/m; the rock bearing of a hinged foot takes 1 032 813 kN/m.
TEST_F(Zustandstabelle, ANumberThatFillsOrOutgrowsItsFieldKeepsOneBlankBeforeIt) {
    Dreieckslast(3.0e6f);
    P.zAush = 6.5f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    St = zormc::Statikzustand{};
    wand_.Zeilen.assign(1, zormc::Ergebniszeile{});
    P.Wandfuss = 3;
    Zeile(1, 0.0f, {}, {0, 0, 0, 0});
    Zeile(4, 3.0f, {}, {0, 0, 0.0f, -1032813.0f});
    Zeile(5, 3.0f, {}, {});
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    const auto z = Zeilen();
    const std::string e(13, ' ');
    // head: z, load, w, M, Q, and Q again as the head support's force
    EXPECT_EQ(Mit(z, " Auflag.+"), std::vector<std::string>{e + " 0.00      0.00      0.00      0.00 3000000.00 "
                                                                "3000000.00 Auflag.+"});
    EXPECT_EQ(Mit(z, " Auflag. +"),
              std::vector<std::string>{e + std::string(31, ' ') + "0.00      0.00 6000000.00 Auflag. +"});
    EXPECT_EQ(Mit(z, " Felslag."),
              std::vector<std::string>{e + std::string(31, ' ') + "0.00 -1032813.00 1032813.00 Felslag.+"});
    // The end of the field: the load fills its field, the shear outgrows it.
    EXPECT_EQ(Mit(z, "-6000000.00"), std::vector<std::string>{e + " 6.00 3000000.00      0.00      0.00 "
                                                                  "-6000000.00"});
    // The zero-shear row: the load q / sqrt 3 = 1 732 051 fills its field; M = q L^2 / (9 sqrt 3) = 6 928 203
    // with the star behind it.
    const auto stern = Mit(z, "*");
    ASSERT_EQ(stern.size(), 1u);
    EXPECT_EQ(stern[0].rfind(e + " 3.46 1732051.00 ", 0), 0u) << stern[0];
    EXPECT_NE(stern[0].find(" 6928203.00*     0.00"), std::string::npos) << stern[0];
    static const zortest::Muster zusammen(R"(\.\d\d[-\d])"); // a number's decimals run into the next number
    for (const auto& zeile : z)
        EXPECT_FALSE(zusammen.Findet(zeile)) << zeile;
}

TEST_F(Zustandstabelle, TheCForceBlockStandsOnlyWithAnExtraEmbedmentOfThisStage) {
    P.Wandfuss = 4;
    Zeile(1, 0.0f, {}, {0, 0, 0, 0});
    Zeile(4, 3.0f, {}, {0, 0, 0, -40.0f});
    Zeile(5, 3.0f, {}, {});
    wand_.CZuschlag.Dt = 0.0f; // cleared when the stage started: nothing computed
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    EXPECT_TRUE(Mit(Zeilen(), "Rammtiefenzuschlag").empty());
    vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
    wand_.CZuschlag = {0.42f, 30.0f * kGrad, -20.0f * kGrad, 5.5f, 120.0f, 1.5f};
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    const auto z = Zeilen();
    EXPECT_EQ(Mit(z, "Rammtiefenzuschlag für C-Kraft").size(), 1u);
    EXPECT_EQ(Mit(z, " phiC = 30.00°; deltaC = -20.00°; kpghC =  5.50;  ev. Cohäsion ber.").size(), 1u);
    EXPECT_EQ(Mit(z, " dt = Abs(C) * eta / (2 * sigmaC * kpghC * cos(deltaC)) =  0.42 m").size(), 1u);
}

// The C force's extra embedment reads as the section of the required embedment reads it: up to its
// centimetre,
// "(aufgerundet)" beneath where that is higher than the formula's figure, its end under the "m" (the line
// ends in column 78 under global safety, 80 with partial factors). 0.273: 0.28 against 0.27, noted; 0.2768:
// 0.28 either way; 0.42: as it is.
TEST_F(Zustandstabelle, TheCForcesExtraEmbedmentReadsUpToItsCentimetreWithItsNote) {
    P.Wandfuss = 4;
    Zeile(1, 0.0f, {}, {0, 0, 0, 0});
    Zeile(4, 3.0f, {}, {0, 0, 0, -40.0f});
    Zeile(5, 3.0f, {}, {});
    const struct Fall {
        int16_t teil;
        float dt;
        const char* zahl;
        bool notiz;
    } faelle[] = {{0, 0.273f, " 0.28 m", true},
                  {0, 0.2768f, " 0.28 m", false},
                  {0, 0.42f, " 0.42 m", false},
                  {1, 0.273f, " 0.28 m", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teil) + " " + std::to_string(f.dt));
        vb::Close(zorma::kBerichtDateiNr);
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        P.TeilsicherheitenAn = f.teil;
        wand_.CZuschlag = {f.dt, 30.0f * kGrad, -20.0f * kGrad, 5.5f, 120.0f, 1.5f};
        zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
        const auto z = Zeilen();
        const std::string formel = f.teil ? " dt = Abs(C) * gamRe / (2 * sigmaC * kpghC * cos(deltaC)) = "
                                          : " dt = Abs(C) * eta / (2 * sigmaC * kpghC * cos(deltaC)) = ";
        const auto l = std::find(z.begin(), z.end(), std::string(13, ' ') + formel + f.zahl);
        ASSERT_NE(l, z.end());
        ASSERT_LT(l + 1, z.end());
        const std::size_t ende = f.teil ? 80 : 78;
        EXPECT_EQ(vb::Len(*l), static_cast<int32_t>(ende));
        EXPECT_EQ(*(l + 1), f.notiz ? std::string(ende - 13, ' ') + "(aufgerundet)"
                                    : std::string(13, ' ') +
                                          " maßgeb. Rammtiefenzuschlag s. unten: erf. Einbindetiefe.");
    }
}

TEST(Quadratisch, RootsLinearCaseAndARadicandBelowZero) {
    struct Fall {
        float a, b, c, x1, x2;
    };
    for (const Fall f : {Fall{1, -3, 2, 2, 1}, Fall{0.0009f, 2, -4, 2, 2}, Fall{1, -2, 1.0000001f, 1, 1}}) {
        float a = f.a, b = f.b, c = f.c, x1 = 0, x2 = 0;
        zormd::QuadGleichung(a, b, c, x1, x2);
        EXPECT_NEAR(x1, f.x1, 1e-5) << f.a << " " << f.b << " " << f.c;
        EXPECT_NEAR(x2, f.x2, 1e-5);
        EXPECT_FALSE(std::isnan(x1));
    }
}

TEST_F(Zustandstabelle, TheDepthGridSubdividesFieldsOfOneMetreAndOneDecimetreButNotOfTwoCentimetres) {
    Zeile(1, 0.0f, {}, {});
    Zeile(2, 1.0f, {1.0f, 50}, {});
    Zeile(2, 1.1f, {0.1f, 50}, {});
    Zeile(2, 1.12f, {0.02f, 50}, {});
    Zeile(5, 1.12f, {}, {});
    wand_.zFuss = 1.12f;
    zormd::KotenRaster(wand_);
    ASSERT_EQ(N.AnzKoten, 1 + 6 + 9 + 1);
    const auto& k = N.KotenListe;
    EXPECT_EQ(k[1], 0.0f);
    EXPECT_EQ(k[6], 1.12f - 0.0001f);
    EXPECT_EQ(k[7], 1.12f); // 1.1201 clamped to the foot
    EXPECT_NEAR(k[8], 0.1f, 1e-6);
    EXPECT_NEAR(k[16], 0.9f, 1e-6);
    EXPECT_NEAR(k[17], 1.05f, 1e-6);
}

class Bettung : public Bericht {
protected:
    // The bedding table the statics hands on after it reduced a modulus ("ZORBETTU").
    void Datei(float fuss, const std::vector<std::array<float, 3>>& zeilen) {
        bettung_ = {true, true, fuss, zeilen};
        St.BettungReduziert = 1;
        zormc::St.HUmlagerung = 1.0f;
    }
    std::vector<std::string> Tabelle() {
        zormd::BettungsTabelleDrucken(zormd::BettungsTabelle(bettung_));
        EXPECT_EQ(St.BettungReduziert, 0);
        std::vector<std::string> out;
        for (const auto& z : Zeilen())
            if (z.size() > 14 && std::isdigit(static_cast<unsigned char>(z[16]))) out.push_back(z);
        return out;
    }
    zormc::Bettungsdatei bettung_;
};

TEST_F(Bettung, TheListEndsOneRowBelowTheLastReductionOverOneHundredthAndStarsFromFiveThousandths) {
    Datei(5.0f, {{1.0f, 10, 5}, {2.0f, 10, 9.992f}, {3.0f, 10, 10}, {4.0f, 10, 10}});
    const auto z = Tabelle();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], "              1.00      0.00     10.00      5.00  *");
    EXPECT_EQ(z[1], "              2.00      1.00     10.00      9.99  *");
    EXPECT_EQ(Mit(Zeilen(), "Ab hier: keine Reduktion der eingegebenen Bettung erforderlich.").size(), 1u);
}

TEST_F(Bettung, WithoutReductionTheFirstNodeAndTheNotesAndAtTheFootNoNotes) {
    Datei(5.0f, {{1.0f, 10, 10}, {2.0f, 10, 10}});
    EXPECT_EQ(Tabelle().size(), 1u);
    EXPECT_EQ(Mit(Zeilen(), "Ab hier").size(), 1u);
    vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
    Datei(5.0f, {{4.0f, 10, 5}, {5.0f, 10, 5}});
    EXPECT_EQ(Tabelle().size(), 2u);
    EXPECT_TRUE(Mit(Zeilen(), "Ab hier").empty());
}

// The table is taken once (the flag cleared then); the table printed twice from it is the same both times (it
// used to clear the flag while printing, so a second print showed nothing). The run's foot level stays the
// statics' own, more exact than the table's seven digits.
TEST_F(Bettung, TakenOnceThenPrintedTwiceTheSame) {
    zormcom::Lauf.zFuss = 5.0000005f;
    Datei(vb::WieGelesen(zormcom::Lauf.zFuss), {{1.0f, 10, 5}, {2.0f, 10, 10}});
    ASSERT_EQ(bettung_.zFuss, 5.0f);
    const auto t = zormd::BettungsTabelle(bettung_);
    EXPECT_EQ(St.BettungReduziert, 0);
    EXPECT_EQ(N.AnzBettung, 2);
    EXPECT_EQ(zormcom::Lauf.zFuss, 5.0000005f);
    EXPECT_EQ(t.zFuss, 5.0f);
    zormd::BettungsTabelleDrucken(t); // the report is open from the fixture
    const auto erst = Zeilen();
    vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
    zormd::BettungsTabelleDrucken(t);
    EXPECT_EQ(erst, Zeilen());
    EXPECT_EQ(Mit(erst, "              1.00      0.00     10.00      5.00  *").size(), 1u);
    EXPECT_EQ(Mit(erst, "              2.00      1.00     10.00     10.00").size(), 1u);
}

TEST_F(Bettung, MoreThanTwoHundredFiftyLinesAbandonTheCalculation) {
    std::vector<std::array<float, 3>> zeilen;
    for (int i = 1; i <= 251; ++i)
        zeilen.push_back({0.01f * static_cast<float>(i), 10, 10});
    Datei(5.0f, zeilen);
    EXPECT_THROW(zormd::BettungsTabelle(bettung_), zor::CalcAbort);
    zeilen.pop_back(); // 250 rows are a table
    Datei(5.0f, zeilen);
    EXPECT_NO_THROW(zormd::BettungsTabelle(bettung_));
}

} // namespace
} // namespace verification_test

namespace verification_test {
namespace {

// The beam solver of the statics and the table together: simply supported 6 m field under the
// triangular load 0 .. 30 kN/m2 (EI 50 MNm2/m). The solver counts its rows from 0 (head marker) and
// AnzZeilen lies one behind its end row.
TEST_F(Bericht, TheSolvedSimplySupportedBeamGivesTheClosedFormZeroShearRowAndItsSupportForcesCarryTheLoad) {
    P.AnzErd = 1;
    zormcom::Lauf.SchichtKote[1] = 0.0f;
    zormcom::Lauf.SchichtKote[2] = 99.0f;
    P.SchichtEI[1] = 50.0f;
    P.gamQ = 1.0f;
    P.WandKopf = 2;
    P.zAush = 7.0f;
    zormcom::Lauf.zFuss = 6.0f;
    St.Lastbild.n = St.Knoten.n = 2;
    St.Lastbild.z[1] = St.Knoten.z[1] = 0.0f;
    St.Lastbild.z[2] = St.Knoten.z[2] = 6.0f;
    St.Lastbild.e[2] = 30.0f;
    St.KopfUnbekannte = {0, 1, 3};
    St.FussBedingung = {0, 1, 3};
    zor::Laufstatus status = zor::Laufstatus::Offen;
    zormc::Durchlauftraeger(status, {});
    ASSERT_EQ(status, zor::Laufstatus::Offen);
    // A field row of an earlier, longer solve behind this one.
    St.ErgebnisTabelle[static_cast<std::size_t>(St.AnzZeilen)] = {0, 2, 50.0f, 1.0f, 50, 0, 0,
                                                                  0, 0, 0,     0,    0,  0};
    wand_.Zeilen = zormc::GeloesteZeilen(zormc::St);
    wand_.zFuss = 6.0f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    zormd::FussZeileDrucken(wand_, zormd::FussZeileBerechnen(wand_));
    zormd::KotenRaster(wand_);
    const auto z = Zeilen();
    const auto stern = Mit(z, "*");
    ASSERT_EQ(stern.size(), 1u);
    const auto r = Zahlen(stern[0]);
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[0], 3.46f);
    EXPECT_EQ(r[2], 4.99f);
    EXPECT_EQ(r[3], 69.28f);
    // Head support 30 and the foot's -QF = 60 carry L (q0 + dq / 2) = 90 kN/m.
    EXPECT_NEAR(N.SummeAnkerAh, 30.0f, 0.01f);
    const auto fuss = Mit(z, " Kraft C ");
    ASSERT_EQ(fuss.size(), 1u);
    const auto f = Zahlen(fuss[0]);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NEAR(N.SummeAnkerAh + f[2], 90.0f, 0.01f);
    for (int k = 1; k <= N.AnzKoten; ++k)
        EXPECT_LE(N.KotenListe[static_cast<std::size_t>(k)], 6.0f); // nothing of the earlier solve
}

} // namespace
} // namespace verification_test

namespace verification_test {
namespace {

// A shear sign change inside an unloaded field has no root: no zero-shear row, no non-number.
TEST_F(Bericht, AnUnloadedFieldWithAShearSignChangeFormsNoZeroShearRow) {
    Zeile(1, 0.0f, {}, {0, 0, 0, 10});
    Zeile(2, 2.0f, {2, 50, 0, 0}, {0, 0, 0, -10});
    Zeile(5, 2.0f, {}, {});
    P.zAush = 5.0f;
    zormd::ZustandsgroessenDrucken(zormd::ZustandsgroessenBerechnen(wand_));
    const auto z = Zeilen();
    EXPECT_TRUE(Mit(z, "*").empty());
    for (const auto& zeile : z)
        EXPECT_EQ(zeile.find("nan"), std::string::npos) << zeile;
}

// The balance of the booked forces. A wall with a free head on a strut at 2 m (below the excavation at
// 1.5 m) and a foot hinged in rock at 6 m under 10 kN/m2: by hand the strut takes 10 * 6 * 3 / 4 = 45 kN/m
// (moments about the foot), the foot 60 - 45 = 15 kN/m. The table books 45 to the strut and 15 to the foot,
// and the balance closes; when the strut's force finds no support of the project to go to (a planted fault:
// the support listed at another level), the force is lost to every sum, and the balance says so, horizontally
// and in the moment about the foot.
class Kraftbilanz : public Zustandstabelle {
protected:
    // Under the load q (kN/m2): the rows of the strut's force 4.5 q (its row's shear 2.5 q) less `fehlt`.
    void StrebeUndFels(float q = 10.0f, float fehlt = 0.0f) {
        P.WandKopf = 1;
        P.Wandfuss = 3;
        P.zAush = 1.5f;
        P.AnzAnker = 1;
        P.ZAnker[1] = 2.0f;
        P.AnzAnkerGesamt = 1;
        P.ZAuflager[1] = 2.0f;
        Zeile(1, 0.0f, {0, 0, 0, 0, 0}, {0, 0, 0, 0});
        Zeile(2, 2.0f, {2, 50, q, 0, 0}, {0, 0, -2 * q, -2 * q});
        Zeile(4, 2.0f, {0, 0, 0, 0, 0}, {0, 0, -2 * q, 2.5f * q - fehlt});
        Zeile(2, 6.0f, {4, 50, q, 0, 0}, {0, 0, 0, -1.5f * q});
        Zeile(5, 6.0f, {}, {});
    }
    zormd::Kraftbilanz Pruefen() {
        zormd::ZustandsgroessenBerechnen(wand_);
        return zormd::KraftbilanzPruefen(wand_, zormd::FussZeileBerechnen(wand_));
    }
};

TEST_F(Kraftbilanz, TheForcesAsBookedCloseWithTheLoad) {
    StrebeUndFels();
    const auto b = Pruefen();
    EXPECT_FLOAT_EQ(N.AnkerAh[1], 45.0f);
    EXPECT_FLOAT_EQ(N.FelslagerKraft, 15.0f);
    EXPECT_NEAR(b.Kraefte, 60.0f, 1e-4f);
    EXPECT_NEAR(b.Last, -60.0f, 1e-4f);
    EXPECT_NEAR(b.KraefteMoment, 180.0f, 1e-3f); // 45 * 4
    EXPECT_NEAR(b.LastMoment, -180.0f, 1e-3f);   // 10 * 6 * 3
    EXPECT_TRUE(b.Geschlossen);
    zormd::KraftbilanzMelden(b);
    EXPECT_TRUE(Mit(Zeilen(), "***").empty());
    EXPECT_TRUE(zor::meldeprotokoll::Eintraege().empty());
}

TEST_F(Kraftbilanz, AForceThatReachesNoSupportLeavesTheBalanceOpen) {
    StrebeUndFels();
    P.ZAuflager[1] = 2.5f; // planted: the strut's force is assigned to nothing
    const auto b = Pruefen();
    EXPECT_EQ(N.SummeAnkerAh, 0.0f);
    EXPECT_FALSE(b.Geschlossen);
    EXPECT_TRUE(b.HorizontalOffen);
    EXPECT_TRUE(b.MomentOffen);
    EXPECT_NEAR(b.Kraefte, 15.0f, 1e-4f);
    zormd::KraftbilanzMelden(b);
    const auto z = Zeilen();
    std::string text;
    for (const auto& zeile : z) {
        const auto a = zeile.find_first_not_of(' ');
        if (a != std::string::npos) text += zeile.substr(a) + " ";
        EXPECT_LE(vb::Len(zeile), 80) << zeile;
    }
    const std::string meldung = "Lastfall 1, Aushub 1: die Kräfte der Zustandsgrößen schließen nicht mit der "
                                "Belastung. Horizontal: Kräfte 15.00 kN/m, Belastung 60.00 kN/m. Moment um den "
                                "Wandfuß: Kräfte 0.00 kNm/m, Belastung 180.00 kNm/m.";
    EXPECT_NE(text.find("*** " + meldung), std::string::npos) << text;
    // this test's message (the message log starts empty in every test), with its figures
    ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u);
    EXPECT_EQ(zor::meldeprotokoll::Eintraege()[0].text.rfind(meldung, 0), 0u)
        << zor::meldeprotokoll::Eintraege()[0].text;
}

// From the unsafe side: the strut and rock wall under 1000 kN/m2, whose strut takes 4500 kN/m by hand, with the
// strut's force booked 25 kN/m short (4475; the foot keeps its 1500). The forces as booked, 5975 kN/m, fall short
// of the load, 6000 kN/m, by ten times what the balance allows here: the table's digits, 0.02 kN/m for the strut
// row and twice more, and 2e-4 of the magnitudes (6000 + 4475 + 1500 kN/m), together 2.46 kN/m. In the moment
// about the foot the short 25 kN/m at the lever of 4 m, 100 kNm/m, is more than three times what is allowed there
// (the table's digits over the 6 m, the strut's level to 5 mm, 2e-4 of the moments' magnitudes). The stage is
// not verified.
TEST_F(Kraftbilanz, ABalanceOpenTenTimesItsToleranceOnTheUnsafeSideIsOpen) {
    StrebeUndFels(1000.0f, 25.0f); // planted: 4475 instead of 4500
    const auto b = Pruefen();
    EXPECT_FLOAT_EQ(N.AnkerAh[1], 4475.0f);
    EXPECT_NEAR(b.Kraefte, 5975.0f, 1e-2f);
    EXPECT_NEAR(b.Last, -6000.0f, 1e-2f);
    const double toleranz = 0.02 * 3 + 2e-4 * (6000.0 + 4475.0 + 1500.0);
    EXPECT_NEAR(10.0 * toleranz, 25.0, 0.5);
    EXPECT_TRUE(b.HorizontalOffen);
    EXPECT_TRUE(b.MomentOffen);
    EXPECT_FALSE(b.Geschlossen);
}

// Springs that carry almost nothing each (a long bedded foot) print no force, and their sum goes to no
// table: thirty springs of 0.009 kN/m under a load of 0.09 kN/m2 over 3 m. Each is within the table's digits,
// so together they are within thirty times them, and the balance closes.
TEST_F(Kraftbilanz, SpringsBelowTheTablesDigitsCountWithinThem) {
    P.Wandfuss = 1;
    P.zAush = 0.5f;
    Zeile(1, 0.0f, {0, 0, 0, 0, 0}, {0, 0, 0, 0});
    for (int k = 1; k <= 30; ++k) {
        Zeile(2, 0.1f * k, {0.1f, 50, 0.09f, 0, 0}, {0, 0, 0, -0.009f});
        Zeile(3, 0.1f * k, {0, 0, 0, 0, 0.001f}, {0, 0, 0, 0});
    }
    Zeile(5, 3.0f, {}, {});
    const auto b = Pruefen();
    EXPECT_NEAR(b.Last, -0.27f, 1e-4f);
    EXPECT_EQ(b.Kraefte, 0.0f);
    EXPECT_TRUE(b.Geschlossen);
}

// A cantilever fixed at its foot (after Blum) under 10 kN/m2 over 4 m: the foot takes Q = 40 kN/m and the
// moment 10 * 16 / 2 = 80 kNm/m, which the balance counts as the foot's.
TEST_F(Kraftbilanz, TheMomentOfAFixedFootIsTheFoots) {
    P.Wandfuss = 4;
    P.zAush = 3.0f;
    Zeile(1, 0.0f, {0, 0, 0, 0, 0}, {0, 0, 0, 0});
    Zeile(2, 4.0f, {4, 50, 10, 0, 0}, {0, 0, -80, -40});
    Zeile(5, 4.0f, {}, {});
    const auto b = Pruefen();
    EXPECT_NEAR(b.Kraefte, 40.0f, 1e-4f);
    EXPECT_NEAR(b.KraefteMoment, 80.0f, 1e-3f);
    EXPECT_TRUE(b.Geschlossen);
}

} // namespace
} // namespace verification_test
