// The solution of the wall at the close of a stage: a field evaluated inside, and what the supports of the
// next stage keep of it, against beams solved by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "earthpressure/handover_a.h"
#include "frame/project_data.h"
#include "statics/beam_solver.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/statics/solved_row.h"

namespace {

using zorm1::P;
using zormc::Ergebniszeile;

constexpr auto Zeile = zortest::GeloesteZeile;

// A simply supported 4 m field under a uniform load q = 10 kN/m2, EI 50 MNm2/m (hinged head, support at the
// foot), its state at the ends from the closed form: w(x) = q x (L^3 - 2 L x^2 + x^3) / (24 EI).
zormc::Wandloesung Gleichlast() {
    const float q = 10.0f, L = 4.0f, ei = 50.0f;
    zormc::Wandloesung w;
    w.Zeilen = {Ergebniszeile{},
                Zeile(zormc::kKopf, 0.0f, {0, 0, 0, 0, 0}, {0, q * L * L * L / (24 * ei), 0, q * L / 2}),
                Zeile(zormc::kFeld, L, {L, ei, q, 0, 0}, {0, -q * L * L * L / (24 * ei), 0, -q * L / 2}),
                Zeile(zormc::kAuflager, L, {}, {0, -q * L * L * L / (24 * ei), 0, 0}),
                Zeile(zormc::kEnde, L, {}, {})};
    w.zFuss = L;
    return w;
}

// Stages with the supports in force, top to bottom as given.
zormcom::Aushubdatei Stufen(std::initializer_list<std::vector<float>> stuetzen) {
    zormcom::Aushubdatei d;
    for (const auto& s : stuetzen) {
        zormcom::Aushubsatz a;
        a.stufe.AnzAnker = static_cast<float>(s.size());
        for (std::size_t k = 0; k < s.size(); ++k)
            a.stufe.ZAnker[k + 1] = s[k];
        d.Stufen.push_back(a);
    }
    d.AnzAush = static_cast<int16_t>(d.Stufen.size());
    return d;
}

class Wandloesung : public ::testing::Test {
protected:
    void SetUp() override { zorm1::ResetProjectData(); }
    void TearDown() override { zorm1::ResetProjectData(); }
};

// A simply supported 6 m field under a triangular load 0 .. 30 kN/m2, EI 50 MNm2/m, from the state at its top
// (rotation 7 q L^3 / (360 EI), Q = q L / 6): zero shear at L / sqrt 3, where M = q L^2 / (9 sqrt 3) = 69.28
// and w = 4.99 mm; at the far support w = 0, the rotation -8 q L^3 / (360 EI) = -2.88 and Q = -q L / 3 = -60.
TEST_F(Wandloesung, AFieldEvaluatedInsideMeetsTheTriangularLoadOfTheSimplySupportedBeam) {
    const float q = 30.0f, L = 6.0f, ei = 50.0f;
    const Ergebniszeile feld = Zeile(zormc::kFeld, L, {L, ei, 0, q, 0}, {});
    const std::array<double, 5> oben = {0, 0, 7 * 30.0 * 216 / (360 * 50), 0, 30};
    const zormc::Feldzustand mitte = zormc::FeldAuswerten(feld, oben, std::sqrt(12.0f));
    EXPECT_NEAR(mitte.Zustand[4], 0.0, 1e-4);
    EXPECT_NEAR(mitte.Zustand[3], 30.0 * 36 / (9 * std::sqrt(3.0)), 0.01);
    EXPECT_NEAR(mitte.Zustand[1], 4.99, 0.005);
    EXPECT_NEAR(mitte.Last, 30.0f / std::sqrt(3.0f), 1e-4);
    const zormc::Feldzustand ende = zormc::FeldAuswerten(feld, oben, L);
    EXPECT_NEAR(ende.Zustand[1], 0.0, 1e-4);
    EXPECT_NEAR(ende.Zustand[2], -2.88, 1e-4);
    EXPECT_NEAR(ende.Zustand[4], -60.0, 1e-4);
}

// The supports that come into force after stage 1: those of stage 2 with none of stage 1 within 1 mm.
TEST_F(Wandloesung, NewSupportsAreTheNextStagesSupportsThatThisStageHasNot) {
    struct Fall {
        std::vector<float> jetzt, danach, neu;
    };
    const std::vector<Fall> faelle = {
        {{1.0f}, {1.0f, 3.0f, 4.5f}, {3.0f, 4.5f}}, // two set after the same stage
        {{1.0f, 3.0f}, {3.0f}, {}},                 // one taken out
        {{3.0f}, {1.0f, 3.0f}, {1.0f}},             // one set again above
        {{1.0f}, {1.0005f, 2.0f}, {2.0f}},          // within 1 mm: the same support
        {{1.0f}, {1.002f}, {1.002f}},               // 2 mm away: another one
        {{}, {2.0f, 1.0f}, {1.0f, 2.0f}},           // after a stage without supports, top to bottom
    };
    for (const Fall& f : faelle) {
        const auto d = Stufen({f.jetzt, f.danach});
        EXPECT_EQ(zormc::NeueAuflager(d, 1), f.neu) << f.danach.size();
        EXPECT_TRUE(zormc::NeueAuflager(d, 2).empty()); // after the last stage
    }
    // Only the supports in force count, not the levels behind the count.
    auto d = Stufen({{1.0f}, {1.0f}});
    d.Stufen[1].stufe.ZAnker[2] = 4.0f;
    EXPECT_TRUE(zormc::NeueAuflager(d, 1).empty());
}

// Stage 1 solved as the uniform load above; stage 2 holds supports at 1.0 m (in force in stage 1 too, kept at
// 0.3 mm), 2.0 m and 3.0 m (new) and 5.0 m (new, below the foot at 4.0 m). The new ones keep the wall's
// deflection by hand, w(2) = 5 q L^4 / (384 EI) = 0.6667 mm and w(3) = 10 x 3 x (64 - 72 + 27) / 1200 =
// 0.475 mm, the one below the foot 0; the one in force keeps what it had. A support out of force in stage 2
// keeps nothing. After the last stage nothing is kept; a stage without a valid result hands on no deflection.
TEST_F(Wandloesung, SupportsThatComeIntoForceKeepTheWallsDeflectionAtTheirLevels) {
    const zormc::Wandloesung wand = Gleichlast();
    P.AnzAnkerGesamt = 6;
    const std::array<float, 7> koten = {0.0f, 1.0f, 2.0f, 2.0001f, 3.0f, 3.5f, 5.0f};
    for (int k = 1; k <= 6; ++k)
        P.ZAuflager[k] = koten[static_cast<std::size_t>(k)];
    zormc::Auflagersenkungen bisher;
    bisher.z[1] = 1.0f;
    bisher.w[1] = 0.3f;
    bisher.z[5] = 3.5f; // in force in stage 1 only
    bisher.w[5] = 0.9f;
    bisher.z[6] = 5.0f; // kept from an earlier time
    bisher.w[6] = 0.7f;
    const auto d = Stufen({{1.0f, 3.5f}, {1.0f, 2.0f, 3.0f, 5.0f}});
    const zormc::Auflagersenkungen a = zormc::AuflagerSenkungenMerken(bisher, wand, d, 1, true);
    EXPECT_EQ(a.w[1], 0.3f);
    EXPECT_NEAR(a.w[2], 10.0 * 256 * 5 / (384 * 50.0), 1e-4);
    EXPECT_EQ(a.z[2], 2.0f);
    EXPECT_EQ(a.w[3], 0.0f); // 2.0001 is the other support, not in force
    EXPECT_EQ(a.z[3], 0.0f);
    EXPECT_NEAR(a.w[4], 0.475, 1e-4);
    EXPECT_EQ(a.z[4], 3.0f);
    EXPECT_EQ(a.w[5], 0.0f);
    EXPECT_EQ(a.z[5], 0.0f);
    EXPECT_EQ(a.w[6], 0.0f);
    EXPECT_EQ(a.z[6], 5.0f);
    // The beam of stage 2 finds them at their levels.
    EXPECT_NEAR(zormc::AuflagerVerschiebung(a, 3.0f), 0.475, 1e-4);
    // After the last stage the next load case starts undeformed.
    EXPECT_EQ(zormc::AuflagerSenkungenMerken(a, wand, d, 2, true), zormc::Auflagersenkungen{});
    EXPECT_EQ(zormc::OffeneSenkung(a), 0);
    EXPECT_EQ(a.gesetztNach[2], 1);
    EXPECT_FALSE(a.offen[2]);
    // Without a valid result the new supports are open at their levels (w 0, set after stage 1), and the
    // stage that holds them with them; the one in force keeps what it had, determined.
    const zormc::Auflagersenkungen o = zormc::AuflagerSenkungenMerken(bisher, wand, d, 1, false);
    EXPECT_EQ(o.w[1], 0.3f);
    EXPECT_FALSE(o.offen[1]);
    EXPECT_EQ(o.w[2], 0.0f);
    EXPECT_EQ(o.z[2], 2.0f);
    EXPECT_TRUE(o.offen[2]);
    EXPECT_EQ(o.gesetztNach[2], 1);
    EXPECT_EQ(o.w[4], 0.0f);
    EXPECT_EQ(o.z[4], 3.0f);
    EXPECT_TRUE(o.offen[4]);
    EXPECT_EQ(zormc::OffeneSenkung(o), 2);
    // An open support that stays in force stays open; taken out, it keeps nothing (a stage 3 holding only the
    // support at 1.0 m holds nothing open).
    const auto d3 = Stufen({{1.0f, 3.5f}, {1.0f, 2.0f, 3.0f, 5.0f}, {1.0f, 3.0f}, {1.0f}});
    const zormc::Auflagersenkungen o3 = zormc::AuflagerSenkungenMerken(o, wand, d3, 2, true);
    EXPECT_TRUE(o3.offen[4]);
    EXPECT_EQ(o3.gesetztNach[4], 1);
    EXPECT_FALSE(o3.offen[2]);
    EXPECT_EQ(o3.z[2], 0.0f);
    EXPECT_EQ(zormc::OffeneSenkung(zormc::AuflagerSenkungenMerken(o3, wand, d3, 3, true)), 0);
}

// The rows handed on end with the end row (what stands behind it belongs to an earlier solution), and a
// moment or a shear below what the table prints is none.
TEST_F(Wandloesung, TheSolvedRowsEndWithTheEndRowAndDropWhatTheTableDoesNotPrint) {
    auto& St = zormc::St;
    St.ErgebnisTabelle[1] = Zeile(zormc::kKopf, 0.0f, {}, {1.0f, 0.5f, 0.009f, -0.009f});
    St.ErgebnisTabelle[2] = Zeile(zormc::kFeld, 2.0f, {2.0f, 50.0f}, {2.0f, 0.5f, 0.01f, -0.01f});
    St.ErgebnisTabelle[3] = Zeile(zormc::kEnde, 2.0f, {}, {2.0f, 0.5f, 0.0f, 0.0f});
    St.ErgebnisTabelle[4] = Zeile(zormc::kPunkt, 3.0f, {}, {9.0f, 9.0f, 9.0f, 9.0f}); // an earlier solution's
    St.AnzZeilen = 5;
    zormc::Wandloesung w;
    w.Zeilen = zormc::GeloesteZeilen(zormc::St);
    ASSERT_EQ(w.Zeilen.size(), 4u);
    EXPECT_EQ(w.Letzte(), 3);
    EXPECT_EQ(w.Wert(1, zormc::kM), 0.0f);
    EXPECT_EQ(w.Wert(1, zormc::kQ), 0.0f);
    EXPECT_EQ(w.Wert(1, zormc::kW), 1.0f);
    EXPECT_EQ(w.Wert(2, zormc::kM), 0.01f);
    EXPECT_EQ(w.Wert(2, zormc::kQ), -0.01f);
    EXPECT_EQ(w.Wert(4, zormc::kW), 0.0f); // outside the rows
    zormc::StatikZustandZuruecksetzen();
}

} // namespace
