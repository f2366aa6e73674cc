// The iteration that lets the springs of a bedded foot only push, driven by a stand-in of the beam: a table
// of the deflections each set of acting springs gives. The changes of all springs at once, the change of one
// spring at a time (the one most in error first) once the set has swung, and the bound of the solutions with
// its "***" line and the flag of a stage whose springs did not settle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "earthpressure/diagrams.h"
#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "frame/project_data.h"
#include "statics/stage.h"
#include "statics/state.h"

namespace {

using zorm1::P;
using zormc::St;

// Two springs at 1 m (10 MN/m2) and 2 m (20 MN/m2).
constexpr float kA = 10.0f, kB = 20.0f;

class FedernNurDruck : public ::testing::Test {
protected:
    void SetUp() override {
        zorm1::ResetProjectData();
        zormc::StatikZustandZuruecksetzen();
        P.LFNr = 1;
        P.AushNr = 1;
        knoten_.n = 3;
        knoten_.z[1] = 0.0f, knoten_.e[1] = -1.0f; // a support: no spring
        knoten_.z[2] = 1.0f, knoten_.e[2] = kA;
        knoten_.z[3] = 2.0f, knoten_.e[3] = kB;
    }
    void TearDown() override {
        zormc::StatikZustandZuruecksetzen();
        zorm1::ResetProjectData();
    }
    // The stand-in of the beam: the deflections (mm) at 1 m and 2 m that each set of acting springs (A, B)
    // gives; every solution is recorded.
    bool Loesen(const zor::Ordinatenliste& k) {
        const std::pair<bool, bool> satz{k.e[2] != 0.0f, k.e[3] != 0.0f};
        saetze_.push_back(satz);
        jetzt_ = tabelle_.at(satz);
        return true;
    }
    float Durchbiegung(float z) const { return z < 1.5f ? jetzt_.first : jetzt_.second; }
    bool Iterieren(int maxLoesungen = zormc::kMaxFederLoesungen) {
        jetzt_ = tabelle_.at({true, true}); // the solution at hand: every spring acts
        return zormc::FedernNurDruck(
            stufe_, knoten_, [this](const zor::Ordinatenliste& k) { return Loesen(k); },
            [this](float z) { return Durchbiegung(z); }, maxLoesungen);
    }

    zormcom::Eingabewerte eingabe_;
    zormb::Erddruckergebnis erddruck_;
    zormcom::Sickerzustand sicker_;
    zormc::Auflagersenkungen senkungen_;
    zormc::Statikstufe stufe_{eingabe_, erddruck_, sicker_, senkungen_};
    zor::Ordinatenliste knoten_;
    std::map<std::pair<bool, bool>, std::pair<float, float>> tabelle_;
    std::pair<float, float> jetzt_;
    std::vector<std::pair<bool, bool>> saetze_;
};

// Both springs pull while both act (w = -1 mm: forces 10 and 20 kN/m) and are both pressed while neither acts
// (w = +1 mm): changed all at once, the set swings between the two. From the fortieth change on one spring at
// a time: both acting, B is the one most in error (20 against 10) and is left out; A alone then pushes and B
// is not pressed (w = 0), and the set stays. Solutions: 40 swinging, then 1. (Leaving out A, the first found,
// would have settled with B acting, as the table's third set says.)
TEST_F(FedernNurDruck, ASwingingSetSettlesOneSpringAtATimeTheOneMostInErrorFirst) {
    tabelle_ = {{{true, true}, {-1.0f, -1.0f}},
                {{false, false}, {1.0f, 1.0f}},
                {{true, false}, {1.0f, 0.0f}},
                {{false, true}, {0.0f, 1.0f}}};
    ASSERT_TRUE(Iterieren());
    ASSERT_EQ(saetze_.size(), 41u);
    for (std::size_t i = 0; i < 40; ++i)
        EXPECT_EQ(saetze_[i], (i % 2 == 0 ? std::pair{false, false} : std::pair{true, true})) << i;
    EXPECT_EQ(saetze_.back(), (std::pair{true, false}));
    EXPECT_FALSE(stufe_.federnNichtFest);
    EXPECT_TRUE(St.Hinweise.empty());
    EXPECT_EQ(knoten_.e[2], kA);
    EXPECT_EQ(knoten_.e[3], 0.0f);
    EXPECT_EQ(knoten_.e[1], -1.0f); // the support stays what it is
    ASSERT_EQ(stufe_.abgehoben.size(), 1u);
    EXPECT_EQ(stufe_.abgehoben[0].z, 2.0f);
    EXPECT_EQ(stufe_.abgehoben[0].feder, kB);
}

// A spring that pulls while it acts and is pressed while it does not never settles, one at a time or not:
// after the bound of solutions the last set stands, the stage says its springs did not settle, and the report
// gets the "***" line with the bound. A pull below 0.005 kN/m is none (B at -0.0002 mm: 0.004 kN/m).
TEST_F(FedernNurDruck, ASetThatNeverSettlesEndsAtTheBoundWithItsLineAndTheFlag) {
    tabelle_ = {{{true, true}, {-1.0f, -0.0002f}}, {{false, true}, {1.0f, -0.0002f}}};
    for (const int grenze : {zormc::kMaxFederLoesungen, 7}) {
        SCOPED_TRACE(grenze);
        SetUp();
        stufe_.federnNichtFest = false;
        stufe_.abgehoben.clear();
        saetze_.clear();
        ASSERT_TRUE(Iterieren(grenze));
        EXPECT_EQ(saetze_.size(), static_cast<std::size_t>(grenze));
        EXPECT_TRUE(stufe_.federnNichtFest);
        EXPECT_EQ(St.Hinweise,
                  (std::vector<std::string>{"*** Lastfall 1, Aushub 1: die Bettungsfedern, die ziehen "
                                            "müssten, stehen nach " +
                                            std::to_string(grenze) +
                                            " Lösungen nicht fest; es gelten die Federn der letzten."}));
        // After an even number of changes A acts again; B acted throughout.
        EXPECT_EQ(knoten_.e[2], grenze % 2 == 0 ? kA : 0.0f);
        EXPECT_EQ(knoten_.e[3], kB);
    }
    // A solution that stops ends the iteration at once.
    SetUp();
    jetzt_ = tabelle_.at({true, true});
    int loesungen = 0;
    EXPECT_FALSE(zormc::FedernNurDruck(
        stufe_, knoten_, [&](const zor::Ordinatenliste&) { return ++loesungen, false; },
        [this](float z) { return Durchbiegung(z); }));
    EXPECT_EQ(loesungen, 1);
}

} // namespace
