// Anchor bookkeeping per support level: the levels stage a hands over, the maxima and lengths it keeps from one
// call of the verification stage to the next in memory, and its record "ZORGLF.".
#include <gtest/gtest.h>

#include <cmath>

#include "earthpressure/handover_a.h"
#include "frame/project_data.h"
#include "platform/runtime/access_log.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbfile.h"
#include "statics/state.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"
#include "verification/anchor_files.h"
#include "verification/state.h"

namespace {

using zorm1::P;
using zormd::AB;
using zormd::N;

class AnchorFiles : public ::testing::Test {
protected:
    void SetUp() override {
        P = zorm1::ProjectData{};
        P.GradZuRad = 3.141593f / 180.0f;
        zormc::St.gamMittel = 1.0f;
        zormd::NachweisZustandZuruecksetzen();
        zormd::AnkerbuchZuruecksetzen();
        // Every stage holds both levels.
        P.AnzAnker = 2;
        P.ZAnker[1] = 1.5f;
        P.ZAnker[2] = 4.0f;
    }
    // An anchor at 1.5 m (20 deg, 8..20 m) and a strut at 4 m, as stage a hands them over.
    zormcom::Ankerlagendatei lagen{1.5f, 2, {{1.5f, 20.0f, 8.0f, 20.0f}, {4.0f, 0.0f, 0.0f, 0.0f}}};
    zormd::Ankerbuchdatei buch;
    zortest::WorkingFolder ordner;
};

TEST_F(AnchorFiles, LevelsFromTheInputEvaluation) {
    zormd::GlfrLesen(lagen);
    EXPECT_FLOAT_EQ(P.EtaGl, 1.5f);
    EXPECT_EQ(P.AnzAnkerGesamt, 2);
    EXPECT_FLOAT_EQ(P.ZAuflager[1], 1.5f);
    EXPECT_NEAR(AB.AnkerNeigungRad[1], 0.349066, 1e-5);
    EXPECT_FLOAT_EQ(AB.AnkerLmaxD[1], 20.0f);
    EXPECT_FLOAT_EQ(AB.AnkerLmaxD[2], 0.0f);
}

TEST_F(AnchorFiles, MoreThanThirteenLevelsAbandonTheCalculation) {
    lagen.AnzAnkerGesamt = 14;
    lagen.Lagen.resize(14);
    EXPECT_THROW(zormd::GlfrLesen(lagen), zor::CalcAbort);
    // What the bookkeeping kept: its count after the safety.
    buch.AnzAnkerGesamt = 14;
    buch.Lagen.resize(14);
    try {
        zormd::GlfLesen(buch);
        ADD_FAILURE() << "no abandon";
    } catch (const zor::CalcAbort& e) {
        EXPECT_NE(std::string(e.what()).find("ZORGLF."), std::string::npos);
    }
}

// The maxima over the stages and load cases travel in memory from one call to the next, each value as the record
// "ZORGLF." gives it back (seven digits: 100.1234567 comes back as 100.1235), and no call reads a file.
TEST_F(AnchorFiles, MaximaOverStagesAndLoadCasesTravelInMemoryAsTheRecordHoldsThem) {
    // Load case 1: forces 100 then 80 at the anchor, -5 then 30 at the strut.
    const float kraefte[3][2] = {{100.1234567f, -5.0f}, {80.0f, 30.0f}, {120.0f, 10.0f}};
    const int16_t stufe[3][2] = {{1, 1}, {1, 2}, {2, 1}}; // (load case, stage)
    vb::Zugriffsprotokoll protokoll;
    for (int s = 0; s < 3; ++s) {
        P.LFNr = stufe[s][0];
        P.AushNr = stufe[s][1];
        N.AnkerAh[1] = kraefte[s][0];
        N.AnkerAh[2] = kraefte[s][1];
        zormd::AnkerbuchVorher(lagen, buch, true);
        if (s == 0) {
            EXPECT_FLOAT_EQ(AB.AnkerKraftMax[2], -5.0f); // a negative force still raises -9999
        }
        if (s == 1) {
            EXPECT_EQ(AB.AnkerAhMax[1], 100.1235f); // the value of load case 1, stage 1 as the record holds it
        }
        N.AnzAnkerGlf = 1;
        N.GlfAnkerZ[1] = 1.5f;
        N.AnkerLaenge[1] = s == 1 ? 9.5f : 8.0f;
        zormd::AnkerbuchNachher(buch, true);
    }
    EXPECT_EQ(protokoll.Lesungen(), 0);
    // Load case 2 starts afresh per load case but keeps the run's maxima.
    EXPECT_FLOAT_EQ(AB.AnkerKraftMax[1], 120.0f);
    EXPECT_FLOAT_EQ(AB.AnkerAhMax[1], 120.0f);
    EXPECT_EQ(AB.AnkerMaxLF[1], 2);
    EXPECT_FLOAT_EQ(AB.AnkerAhMax[2], 30.0f);
    EXPECT_FLOAT_EQ(AB.AnkerGlfWert[1], 8.0f);
    EXPECT_FLOAT_EQ(AB.AnkerLaengeBem[1], 9.5f);
    // Force along the anchor: 120 / cos 20 deg.
    zormd::GlfLesen(buch);
    EXPECT_NEAR(N.AnkerKraft[1], 120.0 / std::cos(20.0 * std::acos(-1.0) / 180.0), 0.01);
    EXPECT_NEAR(AB.AnkerKraftAktiv[1], N.AnkerKraft[1], 1e-4);
    // The record holds what memory holds after the write, item by item as its reader gets them.
    const auto z = zortest::Zeilen(ordner / "ZORGLF.");
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[2], "4,0,0,0,0,10,30,0"); // the strut of load case 2: 10 in it, 30 over the run
    vb::FileGuard d("ZORGLF.", vb::OpenMode::Input);
    float eta = 0.0f, max1 = 0.0f, max2 = 0.0f;
    int16_t n = 0;
    vb::Input(d.nr(), eta, n, max1, max2);
    EXPECT_EQ(eta, buch.EtaGl);
    EXPECT_EQ(n, buch.AnzAnkerGesamt);
    ASSERT_EQ(buch.Lagen.size(), 2u);
    for (const auto& lage : buch.Lagen)
        for (const float v : lage) {
            float f = 0.0f;
            vb::Input(d.nr(), f);
            EXPECT_EQ(f, v);
        }
}

// A stage without a valid result (its foot search, seepage or bedding springs did not settle) adds nothing to
// the maxima: here the stages without a result carry the largest forces and lengths, and every maximum, where
// it was reached and the lengths come from the stages with a result. Stage 1 of a load case without a result
// still starts the load case afresh.
TEST_F(AnchorFiles, AStageWithoutAResultAddsNoForceAndNoLength) {
    struct Stufe {
        int16_t lf, aush;
        bool mitErgebnis;
        float anker, steife, laenge;
    };
    const Stufe stufen[] = {
        {1, 1, true, 100.0f, 20.0f, 9.0f},  {1, 2, false, 400.0f, 90.0f, 15.0f}, {1, 3, true, 150.0f, 30.0f, 10.0f},
        {2, 1, false, 500.0f, 100.0f, 16.0f}, {2, 2, true, 120.0f, 40.0f, 9.5f},
    };
    for (const Stufe& s : stufen) {
        P.LFNr = s.lf;
        P.AushNr = s.aush;
        N.AnkerAh[1] = s.anker;
        N.AnkerAh[2] = s.steife;
        zormd::AnkerbuchVorher(lagen, buch, s.mitErgebnis);
        N.AnzAnkerGlf = 1;
        N.GlfAnkerZ[1] = 1.5f;
        N.AnkerLaenge[1] = s.laenge;
        zormd::AnkerbuchNachher(buch, s.mitErgebnis);
        if (s.lf == 1 && s.aush == 2) {
            // The next stage's length search starts from stage 1's 9 m, not from the 15 m without a result.
            EXPECT_FLOAT_EQ(AB.AnkerGlfWert[1], 9.0f);
            EXPECT_FLOAT_EQ(AB.AnkerKraftMax[1], 100.0f);
        }
        if (s.lf == 1 && s.aush == 3) {
            // Load case 1: max(100, 150) and max(20, 30), both reached in stage 3; length max(9, 10).
            EXPECT_FLOAT_EQ(AB.AnkerKraftMax[1], 150.0f);
            EXPECT_FLOAT_EQ(AB.AnkerKraftMax[2], 30.0f);
            EXPECT_FLOAT_EQ(AB.AnkerGlfWert[1], 10.0f);
        }
        if (s.lf == 2 && s.aush == 1) {
            // Load case 2 has started afresh and has no force yet.
            EXPECT_FLOAT_EQ(AB.AnkerKraftMax[1], -9999.0f);
            EXPECT_FLOAT_EQ(AB.AnkerGlfWert[1], 0.0f);
        }
    }
    // Load case 2: its one stage with a result.
    EXPECT_FLOAT_EQ(AB.AnkerKraftMax[1], 120.0f);
    EXPECT_FLOAT_EQ(AB.AnkerKraftMax[2], 40.0f);
    EXPECT_FLOAT_EQ(AB.AnkerGlfWert[1], 9.5f);
    // The run: anchor 150 (load case 1, stage 3), strut max(30, 40) = 40 (load case 2, stage 2), length
    // max(10, 9.5) = 10.
    EXPECT_FLOAT_EQ(AB.AnkerAhMax[1], 150.0f);
    EXPECT_EQ(AB.AnkerMaxLF[1], 1);
    EXPECT_EQ(AB.AnkerMaxAushub[1], 3);
    EXPECT_FLOAT_EQ(AB.AnkerAhMax[2], 40.0f);
    EXPECT_EQ(AB.AnkerMaxLF[2], 2);
    EXPECT_EQ(AB.AnkerMaxAushub[2], 2);
    EXPECT_FLOAT_EQ(AB.AnkerLaengeBem[1], 10.0f);
    // What the bookkeeping keeps says the same, and the anchor's design force is 150 / cos 20 deg.
    ASSERT_EQ(buch.Lagen.size(), 2u);
    EXPECT_EQ(buch.Lagen[0][6], 150.0f);
    EXPECT_EQ(buch.Lagen[0][7], 10.0f);
    zormd::GlfLesen(buch);
    EXPECT_NEAR(N.AnkerKraft[1], 150.0 / std::cos(20.0 * std::acos(-1.0) / 180.0), 0.01);
}

// A stage's own required safety carries on to the next stage of its load case through what the bookkeeping
// keeps; stage 1 of the next load case starts from the project's value again.
TEST_F(AnchorFiles, AStagesOwnSafetyCarriesOnInItsLoadCaseOnly) {
    const int16_t stufe[3][2] = {{1, 1}, {1, 2}, {2, 1}};
    const float soll[3] = {1.5f, 1.3f, 1.5f};
    for (int s = 0; s < 3; ++s) {
        P.LFNr = stufe[s][0];
        P.AushNr = stufe[s][1];
        zormd::GlfrLesen(lagen); // at the start of every call
        zormd::AnkerbuchVorher(lagen, buch, true);
        EXPECT_EQ(P.EtaGl, soll[s]) << s;
        if (s == 0) P.EtaGl = 1.3f; // the deviating value of stage 1
        zormd::AnkerbuchNachher(buch, true);
    }
}

TEST_F(AnchorFiles, AtRestShareLeavesTheActiveForceAlone) {
    zormd::GlfrLesen(lagen);
    AB.AnkerAhMax[1] = 50.0f;
    AB.AnkerKraftAktiv[1] = 7.0f;
    P.RuheProz = 25.0f;
    zormd::GlfLesen(zormd::GlfSchreiben(zormd::Ankerbuch(P, zormd::N, zormd::AB)));
    EXPECT_FLOAT_EQ(AB.AnkerKraftAktiv[1], 7.0f);
    EXPECT_GT(N.AnkerKraft[1], 50.0f);
}

} // namespace
