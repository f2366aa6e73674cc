// One solution of a stage's beam for given loads, supports and foot condition, against hand beams: a wall
// 6 m long, EI 50 MNm2/m, free head, its foot at 6 m hinged in rock or idle, excavated to 4 m.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "frame/run_status.h"
#include "platform/runtime/errors.h"
#include "statics/beam_solver.h"
#include "statics/stage.h"
#include "statics/stage_beam_solution.h"
#include "statics/state.h"
#include "tests/statics/beam_fixture.h"

namespace {

using namespace zormc;
using zorm1::P;

constexpr std::array<int16_t, 3> kFelsHaelt{0, 3, 1}; // M = 0, w = 0 at the foot (the rock's force is the shear)
constexpr std::array<int16_t, 3> kFelsFrei{0, 3, 4};  // M = 0, Q = 0 at the foot

class Stufenbalken : public zortest::Balken {
protected:
    void SetUp() override {
        Balken::SetUp();
        P.LFNr = 1;
        P.AushNr = 1;
        P.Wandfuss = 3;
        P.zAush = 4.0f;
        zormcom::Lauf.zFuss = 6.0f;
        St.BettungStufe = 0;
        St.WandfussEingabe = 3;
        St.KopfUnbekannte = {0, 3, 4}; // free head
    }
    // The load diagram of points (depth, ordinate), the supports of the project with those idle.
    static Balkenaufgabe Aufgabe(std::initializer_list<std::pair<float, float>> last, std::vector<float> stuetzen,
                                 std::vector<float> frei, std::array<int16_t, 3> fuss) {
        Balkenaufgabe a;
        for (auto [z, e] : last) {
            ++a.Lastbild.n;
            a.Lastbild.z[a.Lastbild.n] = z;
            a.Lastbild.e[a.Lastbild.n] = e;
        }
        a.AuflagerKopf = static_cast<int16_t>(stuetzen.size());
        a.Stuetzen = std::move(stuetzen);
        a.Frei = std::move(frei);
        a.Fuss = fuss;
        return a;
    }
    // The project's supports as the stage holds them.
    static void Projektstuetzen(std::initializer_list<float> z) {
        P.AnzAnker = 0;
        for (float zi : z)
            P.ZAnker[static_cast<std::size_t>(++P.AnzAnker)] = zi;
        St.AnzAuflagerKopf = P.AnzAnker;
    }
    Balkenergebnis Loesen(const Balkenaufgabe& a) { return StufenbalkenLoesen(stufe_, a); }

    zormcom::Eingabewerte eingabe_;
    zormb::Erddruckergebnis erddruck_;
    zormcom::Sickerzustand sicker_;
    Auflagersenkungen senkungen_;
    Statikstufe stufe_{eingabe_, erddruck_, sicker_, senkungen_};
};

// The forces that hold the wall by statics (two supports each: the moment about one gives the other).
//  - rock at 6 m, strut at 2 m, 10 kN/m2 over the wall: 60 kN/m at 3 m; strut 60 * 3 / 4 = 45, rock 15;
//  - rock idle, struts at 1 and 5 m, triangle 0 -> 30 kN/m2: 90 kN/m at 4 m; strut 1: 90 * 1 / 4 = 22,5,
//    strut 5: 67,5, the rock nothing;
//  - the first with a second strut at 3,5 m idle: the same forces, the idle strut not among them;
//  - rock at 6 m, struts at 2 and 4 m, the one at 2 m idle: 60 kN/m, strut 4: 60 * 3 / 2 = 90, rock -30
//    (pulling: it is a force the solution gives, whether it may pull is the search's question);
//  - the head held (w = 0, M = 0), a strut at 3 m and the rock: a beam over two spans of 3 m under 10 kN/m2,
//    ends 3 q l / 8 = 11,25, middle 10 q l / 8 = 37,5; the head's force after the rock's.
TEST_F(Stufenbalken, TheForcesThatHoldTheWallAreThoseOfTheStatics) {
    struct Fall {
        std::string name;
        Balkenaufgabe aufgabe;
        std::vector<double> kraefte; // rock, then the supports in force from the head down
        std::vector<float> tiefen;   // the supports' rows
        std::array<int16_t, 3> kopf{0, 3, 4};
    };
    const std::vector<Fall> faelle{
        {"Fels und Steife", Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f}, {}, kFelsHaelt), {15.0, 45.0}, {2.0f}},
        {"zwei Steifen, Fels frei", Aufgabe({{0.0f, 0.0f}, {6.0f, 30.0f}}, {1.0f, 5.0f}, {}, kFelsFrei),
         {0.0, 22.5, 67.5}, {1.0f, 5.0f}},
        {"Steife frei", Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f, 3.5f}, {3.5f}, kFelsHaelt), {15.0, 45.0},
         {2.0f}},
        {"obere Steife frei", Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f, 4.0f}, {2.0f}, kFelsHaelt),
         {-30.0, 90.0}, {4.0f}},
        {"Kopf gehalten, Steife und Fels", Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {3.0f}, {}, kFelsHaelt),
         {11.25, 11.25, 37.5}, {3.0f}, {0, 3, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        St.KopfUnbekannte = f.kopf;
        const Balkenergebnis r = Loesen(f.aufgabe);
        ASSERT_TRUE(r.Geloest);
        EXPECT_EQ(r.Grund, "");
        const std::vector<double> k = Haltekraefte(r.Sicht());
        ASSERT_EQ(k.size(), f.kraefte.size());
        for (std::size_t i = 0; i < k.size(); ++i)
            EXPECT_NEAR(k[i], f.kraefte[i], 1e-3) << i;
        std::vector<float> z;
        for (int i : StuetzenZeilen(r.Sicht()))
            z.push_back(r.Zeilen[static_cast<std::size_t>(i)][kTiefe]);
        EXPECT_EQ(z, f.tiefen);
        // an idle support keeps its depth as a node of the beam, with no marker
        for (float zi : f.aufgabe.Frei) {
            bool knoten = false;
            for (int i = 1; i <= r.Knoten.n; ++i)
                if (std::fabs(r.Knoten.z[i] - zi) < 1e-6f) knoten = r.Knoten.e[i] == 0.0f;
            EXPECT_TRUE(knoten) << zi;
        }
    }
}

// Rock at 6 m, strut at 2 m, q = 10 kN/m2 over the wall (strut 45 kN/m). With Macaulay brackets <z - 2>,
// M(z) = -q z^2 / 2 + 45 <z - 2>, and EI w'' = -M:
//   w(z) = (q z^4 / 24 - 45 <z - 2>^3 / 6) / EI + C1 z + C0,
// w(2) = 0 and w(6) = 0: 2 C1 + C0 = -0,13333, 6 C1 + C0 = -1,2, so C1 = -0,266667, C0 = 0,4 (mm, mm/m).
// Head 0,4 mm, 3 m 0,08167 (field), 4 m 0,26667, 5 m 0,2367 (towards the excavation).
TEST_F(Stufenbalken, TheDeflectionsAreThoseOfTheClosedFormBeam) {
    const double q = 10.0, EI = 50.0, C1 = -0.8 / 3.0, C0 = 0.4;
    const auto w = [&](double z) {
        const double b = z > 2.0 ? z - 2.0 : 0.0;
        return (q * z * z * z * z / 24.0 - 45.0 * b * b * b / 6.0) / EI + C1 * z + C0;
    };
    EXPECT_NEAR(w(0.0), 0.4, 1e-9);
    EXPECT_NEAR(w(2.0), 0.0, 1e-9);
    EXPECT_NEAR(w(6.0), 0.0, 1e-9);
    const Balkenergebnis r = Loesen(Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f}, {}, kFelsHaelt));
    ASSERT_TRUE(r.Geloest);
    const std::vector<double> tiefen{0.5, 1.0, 3.0, 4.0, 5.0, 5.75};
    const std::vector<double> d = DurchbiegungenBei(r.Sicht(), tiefen);
    ASSERT_EQ(d.size(), tiefen.size());
    for (std::size_t i = 0; i < tiefen.size(); ++i)
        EXPECT_NEAR(d[i], w(tiefen[i]), 1e-4) << tiefen[i];
    // at the nodes: the head, the strut, the excavation level and the foot
    for (float z : {0.0f, 2.0f, 4.0f, 6.0f})
        EXPECT_NEAR(DurchbiegungBeiKnoten(r.Sicht(), z), w(z), 1e-4) << z;

    // The strut keeps 3 mm from the stage before: the beam is statically determinate, so its forces stay and
    // the wall turns about the rock by 3 (6 - z) / 4 mm more.
    P.AnzAnkerGesamt = 1;
    senkungen_.z[1] = 2.0f;
    senkungen_.w[1] = 3.0f;
    const Balkenergebnis s = Loesen(Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f}, {}, kFelsHaelt));
    ASSERT_TRUE(s.Geloest);
    const std::vector<double> k = Haltekraefte(s.Sicht());
    ASSERT_EQ(k.size(), 2u);
    EXPECT_NEAR(k[0], 15.0, 1e-3);
    EXPECT_NEAR(k[1], 45.0, 1e-3);
    const std::vector<double> ds = DurchbiegungenBei(s.Sicht(), tiefen);
    for (std::size_t i = 0; i < tiefen.size(); ++i)
        EXPECT_NEAR(ds[i], w(tiefen[i]) + 3.0 * (6.0 - tiefen[i]) / 4.0, 1e-4) << tiefen[i];
}

// A wall load of 30 kN/m towards the excavation at 4 m (LuftH -30: a positive one pushes towards the earth
// side), no load diagram: strut at 2 m 30 * 2 / 4 = 15, rock 15; the load about the foot: 30 kN/m, moment
// 30 * (6 - 4) = 60 kNm/m turning the wall to the excavation.
TEST_F(Stufenbalken, AWallLoadIsCarriedAndSeenAboutTheFoot) {
    auto& L = zormcom::Lauf;
    L.AnzLastLuft = 1;
    L.LuftZ[1] = 4.0f;
    L.LuftH[1] = -30.0f;
    const Balkenergebnis r = Loesen(Aufgabe({{0.0f, 0.0f}, {6.0f, 0.0f}}, {2.0f}, {}, kFelsHaelt));
    ASSERT_TRUE(r.Geloest);
    const std::vector<double> k = Haltekraefte(r.Sicht());
    ASSERT_EQ(k.size(), 2u);
    EXPECT_NEAR(k[0], 15.0, 1e-3);
    EXPECT_NEAR(k[1], 15.0, 1e-3);
    const Lastwirkung l = WandlastenDerZeilen(r.Sicht(), 6.0f);
    EXPECT_NEAR(l.Kraft, 30.0, 1e-4);
    EXPECT_NEAR(l.Moment, 60.0, 1e-3);
}

// The solution leaves the project's supports, the statics' state and the stage as they were, also where it
// finds the beam a mechanism (one strut, the rock idle, the head free: it turns about the strut), which it
// says. StufenbalkenSetzen leaves its solution as the stage's, the project's supports as they were.
TEST_F(Stufenbalken, TheProjectsSupportsAndTheStaticsStateStayAsTheyWere) {
    Projektstuetzen({2.0f, 4.0f});
    St.FussBedingung = kFelsHaelt;
    // the stage's own solution: the load diagram and both struts
    St.Lastbild = Aufgabe({{0.0f, 5.0f}, {6.0f, 5.0f}}, {}, {}, {}).Lastbild;
    ASSERT_TRUE(StufenbalkenSetzen(stufe_, Aufgabe({{0.0f, 5.0f}, {6.0f, 5.0f}}, {2.0f, 4.0f}, {}, kFelsHaelt)));
    const auto zAnker = P.ZAnker;
    const Statikzustand vorher = St;
    stufe_.keinGleichgewicht = "vorher";

    for (const Balkenaufgabe& a : {Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f, 4.0f}, {4.0f}, kFelsFrei),
                                   Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f, 4.0f}, {2.0f}, kFelsHaelt)}) {
        const Balkenergebnis r = Loesen(a);
        EXPECT_EQ(P.AnzAnker, 2);
        EXPECT_EQ(P.ZAnker, zAnker);
        EXPECT_EQ(St.AnzAuflagerKopf, 2);
        EXPECT_EQ(St.FussBedingung, kFelsHaelt);
        EXPECT_EQ(St.AnzZeilen, vorher.AnzZeilen);
        for (int i = 0; i < vorher.AnzZeilen; ++i)
            EXPECT_EQ(St.ErgebnisTabelle[static_cast<std::size_t>(i)], vorher.ErgebnisTabelle[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(St.Lastbild.n, vorher.Lastbild.n);
        EXPECT_EQ(St.Lastbild.e, vorher.Lastbild.e);
        EXPECT_EQ(St.Knoten.z, vorher.Knoten.z);
        EXPECT_EQ(St.Knoten.e, vorher.Knoten.e);
        EXPECT_EQ(St.StatikStatus, vorher.StatikStatus);
        EXPECT_EQ(stufe_.keinGleichgewicht, "vorher");
        if (a.Fuss == kFelsFrei) {
            EXPECT_FALSE(r.Geloest);
            EXPECT_NE(r.Grund, "");
        } else {
            EXPECT_TRUE(r.Geloest);
        }
    }
    // a solver that throws (a layer without stiffness) leaves them as they were too
    P.SchichtEI[1] = 0.0f;
    EXPECT_THROW(Loesen(Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f, 4.0f}, {4.0f}, kFelsHaelt)), zor::CalcAbort);
    EXPECT_EQ(P.AnzAnker, 2);
    EXPECT_EQ(P.ZAnker, zAnker);
    EXPECT_EQ(St.AnzAuflagerKopf, 2);
    EXPECT_EQ(St.FussBedingung, kFelsHaelt);
    EXPECT_EQ(St.AnzZeilen, vorher.AnzZeilen);
    P.SchichtEI[1] = 50.0f;

    // made the stage's: the strut at 4 m alone with the rock idle, a mechanism, says why, with the foot codes
    // it was given
    EXPECT_FALSE(StufenbalkenSetzen(stufe_, Aufgabe({{0.0f, 10.0f}, {6.0f, 10.0f}}, {2.0f, 4.0f}, {2.0f}, kFelsFrei)));
    EXPECT_EQ(P.AnzAnker, 2);
    EXPECT_EQ(P.ZAnker, zAnker);
    EXPECT_EQ(St.FussBedingung, kFelsFrei);
    EXPECT_NE(stufe_.keinGleichgewicht, "vorher");
}

} // namespace
