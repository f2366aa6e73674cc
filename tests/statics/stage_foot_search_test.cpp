// The foot search of a stage against closed-form solutions of the sand stage (stage_fixture.h):
// earth pressure 6 z, design passive resistance 36 (z - zAush).
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "earthpressure/state.h"
#include "frame/run_status.h"
#include "platform/runtime/winfs.h"
#include "stage_fixture.h"
#include "statics/stage.h"
#include "statics/blum_foot.h"
#include "tests/statics/solved_row.h"
#include "tests/support/text_file.h"
#include "statics/soldier_piles.h"
#include "statics/state.h"

namespace {

using namespace statik_test;

// Blum, zAush 4, superposed: net load 144 - 30 z below 4 m, zero point 4.8. The foot moment of the net
// load vanishes at t with 4 6^(1/3) / (6^(1/3) - 1) = 8.8952; the search stops at most 0.002 deeper.
// C = 48 + [144 z - 15 z^2] from 4 to the foot = -194.2; DeltaT = 1.5 C / (2 Kp 18 zFuss) = 0.303.
TEST_F(SandStatik, BlumFootOfACantileverInSand) {
    P.Wandfuss = 4;
    P.ZWandfuss = 4.0f;
    P.kzUeb[1] = 1;
    ASSERT_EQ(Rechnen(), "D");
    const double exakt = 4.0 * std::cbrt(6.0) / (std::cbrt(6.0) - 1.0);
    EXPECT_GE(zormcom::Lauf.zFuss, exakt - 1e-4);
    EXPECT_LE(zormcom::Lauf.zFuss, exakt + 0.0021);
    EXPECT_NEAR(St.ZRuhedruckFuss, 4.8f, 0.001f);
    EXPECT_NEAR(zormc::St.HUmlagerung, 4.8f, 0.001f);
    const float zf = zormcom::Lauf.zFuss;
    // C is the area of the net load from the head to the foot.
    const float ck = 48.0f + (144.0f * zf - 15.0f * zf * zf) - (144.0f * 4.0f - 15.0f * 16.0f);
    EXPECT_NEAR(St.CKraft, ck, 0.1f);
    EXPECT_NEAR(St.CKraft, -194.2f, 0.4f);
    EXPECT_NEAR(St.SohlSpannungFuss, 18.0f * zf, 0.01f);
    EXPECT_NEAR(St.DeltaT, 1.5f * -ck / (2.0f * 3.0f * 18.0f * zf), 0.002f);
    EXPECT_NEAR(St.DeltaT, 0.303f, 0.002f);
    EXPECT_NEAR(St.CKraftKp, 3.0f, 1e-4f);
    EXPECT_EQ(St.KeineKonvergenz, 0);
    EXPECT_NEAR(KopfW(), 86.4f, 0.2f);
    // Moment of the net load about the foot nearly 0: the foot moment of the fixed end is small.
    const auto* ende = Zeile(zf, zormc::kEnde);
    ASSERT_NE(ende, nullptr);
    EXPECT_LT(std::fabs((*ende)[zormc::kM]), 1.0f);
    // The largest moment -182.8 lies at 6.76 m, where the shear vanishes: no row is more negative.
    for (int i = 0; i < St.AnzZeilen; ++i)
        EXPECT_GE(St.ErgebnisTabelle[i][zormc::kM], -182.9f);
}

// Free earth support, zAush 6, anchor 1.5, no superposition: the earth support at zAush + 0.6 t carries
// Bh = Eph = 18 t^2; moments about the anchor give t = 3.1838 (foot 9.1838), the anchor the rest of
// 3 zFuss^2.
TEST_F(SandStatik, FreeEarthSupportOfAnAnchoredWall) {
    P.Wandfuss = 1;
    P.zAush = 6.0f;
    P.ZWandfuss = 6.0f;
    P.AnzAnker = 1;
    P.ZAnker[1] = 1.5f;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_GE(zormcom::Lauf.zFuss, 9.1836f);
    EXPECT_LE(zormcom::Lauf.zFuss, 9.1860f);
    const float t = zormcom::Lauf.zFuss - 6.0f;
    EXPECT_NEAR(St.ZErdauflager, 6.0f + 0.6f * t, 0.002f);
    EXPECT_NEAR(St.Eph, 18.0f * t * t, 0.01f);
    EXPECT_NEAR(St.Bh, St.Eph, 0.5f);
    EXPECT_NEAR(St.Bh, 182.5f, 0.5f);
    const auto* anker = Zeile(1.5f, zormc::kAuflager);
    ASSERT_NE(anker, nullptr);
    EXPECT_NEAR((*anker)[zormc::kP1 + 3], 3.0f * zormcom::Lauf.zFuss * zormcom::Lauf.zFuss - St.Bh, 0.05f);
    EXPECT_NEAR((*anker)[zormc::kP1 + 3], 70.6f, 0.3f);
    EXPECT_NEAR(KopfW(), -7.26f, 0.05f);
    EXPECT_EQ(St.CKraft, 0.0f);
    EXPECT_EQ(St.DeltaT, 0.0f);
}

} // namespace

namespace {

// A relief in the additional vertical stress that outweighs the soil at the foot: no passive resistance
// can take the C force there, so the extra embedment is not determinable (never negative or infinite).
TEST_F(SandStatik, ExtraEmbedmentNotDeterminableWithoutVerticalStressAtTheFoot) {
    P.Wandfuss = 4;
    P.ZWandfuss = 4.0f;
    P.kzUeb[1] = 1;
    zormcom::AushubSpeichern(1);
    sicker_ = Eingabe().Sicker;
    erddruck_ = Erddruck();
    vb::Close(zorma::kBerichtDateiNr);
    erddruck_.Gz.n = 2;
    erddruck_.Gz.z[1] = 0.0f;
    erddruck_.Gz.e[1] = -1000.0f;
    erddruck_.Gz.z[2] = 99.0f;
    erddruck_.Gz.e[2] = -1000.0f;
    ASSERT_EQ(Statik(), "D");
    EXPECT_NEAR(St.CKraft, -194.2f, 0.4f);
    EXPECT_LT(St.SohlSpannungFuss, 0.0f);
    EXPECT_EQ(St.DeltaT, 0.0f);
    EXPECT_EQ(St.DeltaTBestimmbar, 0);
    // The notice, within the report's 80 columns.
    const std::string bericht = zortest::Text("LPTZW");
    EXPECT_NE(bericht.find(std::string(13, ' ') +
                           "*** Lastfall 1, Aushub 1: Zusatzlänge für die Ersatzkraft C nicht\r\n" +
                           std::string(17, ' ') + "bestimmbar (kein Erdwiderstand am Fuß).\r\n"),
              std::string::npos)
        << bericht;
}

} // namespace

namespace {

// The sand stage anchored at 1.5 m and excavated to 6 m: earth pressure 6 z, design passive resistance
// 36 (z - 6), free earth support at 6 + r t with r = (2/3) (0.6 / 0.6667) (the centroid of the triangular
// passive resistance, scaled), searched from the excavation level.
class VerankerteSandwand : public SandStatik {
protected:
    void SetUp() override {
        SandStatik::SetUp();
        P.Wandfuss = 1;
        P.zAush = 6.0f;
        P.ZWandfuss = 6.0f;
        P.AnzAnker = 1;
        P.ZAnker[1] = 1.5f;
    }
    static constexpr double kVerhaeltnis = (2.0 / 3.0) * (0.6 / 0.6667);

    // A load block on the beam: its force (kN/m) and the depth of that force.
    struct Block {
        double F, z;
    };
    // The earth-support force of the statically determinate beam (anchor at 1.5 m, earth support at
    // 6 + r t): moments about the anchor.
    static double Erdauflagerkraft(const std::vector<Block>& last, double zf) {
        double M = 0.0;
        for (const Block& b : last)
            M += b.F * (b.z - 1.5);
        return M / (6.0 + kVerhaeltnis * (zf - 6.0) - 1.5);
    }
    static double Summe(const std::vector<Block>& last) {
        double F = 0.0;
        for (const Block& b : last)
            F += b.F;
        return F;
    }
    // Depth where the earth-support force first equals the passive resistance 18 t^2 (bisection).
    static double Fusstiefe(const std::function<std::vector<Block>(double)>& last) {
        auto rest = [&](double zf) {
            return Erdauflagerkraft(last(zf), zf) - 18.0 * (zf - 6.0) * (zf - 6.0);
        };
        double a = 6.5, b = 20.0;
        for (int i = 0; i < 200; ++i) {
            const double m = 0.5 * (a + b);
            if ((rest(a) > 0.0) == (rest(m) > 0.0))
                a = m;
            else
                b = m;
        }
        return a;
    }
};

// Figure 8 at time 4 (no superposition), one support at r = 1.5 / 6 = 0.25 of the excavation depth:
// blocks z1 = 0, z2 = H / 2 = 3, eps = 1 / 1.5. The 108 kN/m above the excavation level become
// e0 = 108 / (3 (1 - 2/3) + 6 (2/3)) = 21.6 over 0..3 m and 14.4 over 3..6 m; below it the earth pressure
// 6 z goes on with its jump from 14.4 to 36 at the excavation level.
TEST_F(VerankerteSandwand, FigureEightAtTimeFourKeepsTheEarthPressureBelowTheExcavation) {
    P.UmFigur = 8;
    P.UmZeit[1] = 4;
    auto last = [](double zf) {
        const double t = zf - 6.0;
        return std::vector<Block>{
            {64.8, 1.5}, {43.2, 4.5}, {36.0 * t, 6.0 + t / 2.0}, {3.0 * t * t, 6.0 + 2.0 * t / 3.0}};
    };
    const double exakt = Fusstiefe(last);
    EXPECT_NEAR(exakt, 8.806, 0.001); // without the jump at the excavation level it would be 8.309
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_GE(zormcom::Lauf.zFuss, exakt - 1e-3);
    EXPECT_LE(zormcom::Lauf.zFuss, exakt + 0.0025);
    // At the level reached: the earth support and the anchor from the moments about the anchor.
    const double zf = zormcom::Lauf.zFuss;
    const double bh = Erdauflagerkraft(last(zf), zf);
    EXPECT_NEAR(St.Bh, bh, 0.2);
    const auto* anker = Zeile(1.5f, zormc::kAuflager);
    ASSERT_NE(anker, nullptr);
    EXPECT_NEAR((*anker)[zormc::kP1 + 3], Summe(last(zf)) - bh, 0.2);
    EXPECT_NEAR((*anker)[zormc::kP1 + 3], 90.9, 0.3);
}

// Redistribution before the superposition moves the earth pressure above the excavation level and
// keeps every point below it: the beam carries the whole earth pressure down to the foot, whatever
// the figure, and the anchor and the earth support take it all. Two layers with a boundary below the
// excavation level, where the earth pressure jumps from 18 z / 3 to Ka2 18 z (phi 25: Ka2 = tan^2 32.5
// degrees).
TEST_F(VerankerteSandwand, RedistributionKeepsTheLoadBelowTheExcavationLevel) {
    const double ka2 = std::pow(std::tan((45.0 - 12.5) * 3.14159265358979 / 180.0), 2.0);
    for (int16_t fig : {1, 2, 4, 5, 7, 8}) {
        SetUp();
        zortest::Bodenschichten({{7.5f, 30.0f, 18.0f, 10.0f}, {12.5f, 25.0f, 18.0f, 10.0f}});
        P.UmFigur = fig;
        P.UmZ1 = 1.0f;
        P.UmZ2 = 4.0f;
        P.EpsUml = 0.5f;
        P.UmZeit[1] = 4;
        ASSERT_EQ(Rechnen(), "D") << fig;
        const double zf = zormcom::Lauf.zFuss;
        ASSERT_GT(zf, 7.6) << fig;
        const double soll = 3.0 * 7.5 * 7.5 + ka2 * 9.0 * (zf * zf - 7.5 * 7.5);
        // Free head and free foot: the anchor and the earth support carry the whole load of the beam.
        const auto* anker = Zeile(1.5f, zormc::kAuflager);
        ASSERT_NE(anker, nullptr) << fig;
        EXPECT_NEAR((*anker)[zormc::kP1 + 3] + St.Bh, soll, 0.002 * soll) << "figure " << fig;
    }
}

// Redistribution after the superposition (time 0) spreads the superposed load down to the load zero
// point: the net load 6 z above the excavation level and 216 - 30 z below it, zero at 7.2 m, has the area
// 108 + 21.6 = 129.6 kN/m whatever the foot, and the figure carries all of it, also the 21.6 kN/m between
// the excavation level and the zero point. The anchor and the earth support take it.
TEST_F(VerankerteSandwand, RedistributionAfterSuperpositionKeepsTheLoadDownToTheZeroPoint) {
    for (int16_t fig : {1, 2, 4, 5}) {
        SetUp();
        P.UmFigur = fig;
        P.UmZ1 = 1.0f;
        P.UmZ2 = 4.0f;
        P.EpsUml = 0.5f;
        ASSERT_EQ(Rechnen(), "D") << fig;
        EXPECT_NEAR(zormc::St.HUmlagerung, 7.2f, 0.001f) << fig;
        const auto* anker = Zeile(1.5f, zormc::kAuflager);
        ASSERT_NE(anker, nullptr) << fig;
        EXPECT_NEAR((*anker)[zormc::kP1 + 3] + St.Bh, 129.6f, 0.2f) << "figure " << fig;
    }
}

// The iteration table of the free-earth-support search holds each iteration's own forces: a hand-run
// of the search (start 0.01 m below the excavation level, lowered by 0.2 m while the resistance is at
// most 1 kN/m, steps 1, 0.5, 0.2, ... m, a step back at each change of sign until the step is 0.002 m)
// on the closed-form beam: Ed = the earth-support force by moments about the anchor of the load 6 z,
// Rd = 18 t^2.
TEST_F(VerankerteSandwand, IterationTableHoldsEachIterationsOwnForces) {
    auto ed = [](double zf) { return Erdauflagerkraft({{3.0 * zf * zf, 2.0 * zf / 3.0}}, zf); };
    auto rd = [](double zf) { return 18.0 * (zf - 6.0) * (zf - 6.0); };
    struct Reihe {
        double t, ed, rd;
    };
    std::vector<Reihe> hand; // entry k - 1 for iteration k
    {
        double zf = 6.01, schritt = 0.0, alt = 0.0;
        Reihe jetzt{};
        bool fertig = false;
        for (int it = 1; it < 40; ++it) {
            if (it > 1) {
                hand.resize(static_cast<std::size_t>(it - 1));
                hand[static_cast<std::size_t>(it - 2)] = jetzt;
                if (fertig) break;
                zf += schritt;
            }
            while (rd(zf) <= 1.0)
                zf += 0.2;
            jetzt = {zf - 6.0, ed(zf), rd(zf)};
            double rest = jetzt.ed - jetzt.rd;
            if (schritt == 0.0) schritt = 1.0;
            if (alt * rest < 0.0) {
                if (schritt < 0.0021) {
                    fertig = true;
                    continue;
                }
                rest = alt;
                zf -= schritt;
                --it;
                jetzt = hand[static_cast<std::size_t>(it - 1)];
                schritt = schritt > 0.51     ? 0.5
                          : schritt > 0.21   ? 0.2
                          : schritt > 0.11   ? 0.1
                          : schritt > 0.051  ? 0.05
                          : schritt > 0.021  ? 0.02
                          : schritt > 0.011  ? 0.01
                          : schritt > 0.0051 ? 0.005
                                             : 0.002;
            }
            alt = rest;
        }
    }
    ASSERT_EQ(hand.size(), 9u);
    EXPECT_NEAR(hand[0].t, 0.41, 1e-9);
    EXPECT_NEAR(hand[8].t, 3.184, 1e-9);

    ASSERT_EQ(Rechnen(), "D");
    ASSERT_EQ(St.IterZaehler - 1, static_cast<int>(hand.size()));
    for (std::size_t k = 0; k < hand.size(); ++k) {
        EXPECT_NEAR(St.IterT[k + 1], hand[k].t, 1e-4) << k + 1;
        EXPECT_NEAR(St.IterBh[k + 1], hand[k].ed, 0.05) << k + 1;
        EXPECT_NEAR(St.IterEph[k + 1], hand[k].rd, 0.02) << k + 1;
    }
}

} // namespace

namespace {

// The step of Blum's search around the depths where its residual jumps (2 mm above and below each jump).
TEST(BlumSchritt, LandsAboveAJumpAndCrossesItByAStepThatComparesNothing) {
    struct Fall {
        float z, schritt;
        std::vector<float> spruenge;
        float erwartet;
        bool ueber;
    };
    const Fall faelle[] = {
        {6.01f, 1.0f, {}, 1.0f, false},                        // no jump
        {6.01f, 1.0f, {7.5f}, 1.0f, false},                    // the jump beyond the step
        {6.01f, 1.0f, {7.01f}, 0.998f, false},                 // the jump at the end of the step: land above it
        {6.01f, 1.0f, {6.5f}, 0.488f, false},                  // land 2 mm above it
        {6.498f, 1.0f, {6.5f}, 0.004f, true},                  // from there across it, 2 mm below it
        {6.4985f, 0.2f, {6.5f}, 0.0035f, true},                // nearer than 2 mm: across it
        {6.498f, 0.5f, {6.5f, 6.501f, 6.9f}, 0.005f, true},    // across two jumps 1 mm apart
        {6.502f, 0.5f, {6.5f}, 0.5f, false},                   // a jump above the foot is in the beam
        {6.502f, 0.5f, {6.5f, 6.8f}, 0.296f, false},           // the next one below
    };
    for (const Fall& f : faelle) {
        const zormc::Suchschritt s = zormc::SchrittVorSprung(f.z, f.schritt, f.spruenge);
        EXPECT_NEAR(s.schritt, f.erwartet, 2e-6f) << f.z << " " << f.schritt;
        EXPECT_EQ(s.ueberSprung, f.ueber) << f.z << " " << f.schritt;
    }
    // A zero leaves the side the residual started on; the way back is none.
    EXPECT_TRUE(zormc::SucheNullstelle(5.0f, -1.0f, true));
    EXPECT_FALSE(zormc::SucheNullstelle(-5.0f, 1.0f, true));
    EXPECT_TRUE(zormc::SucheNullstelle(-5.0f, 1.0f, false));
    EXPECT_FALSE(zormc::SucheNullstelle(5.0f, 0.0f, true));
}

// Blum's foot under a wall moment m (kNm/m, gamQ 1) at zm below the excavation level. The fixed foot's moment
// jumps by -m as the trial foot passes zm (the moment enters the beam just above the clamp, which takes it
// whole). Blum's foot is the shallowest one at which the moment of the fixed foot vanishes where it is
// continuous and the force C pushes (the shear at the foot positive, C = -Q <= 0); a jump across zero is none,
// nor a zero where the moment turns back to negative (C would pull there).
class BlumWandmoment : public SandStatik {
protected:
    void Moment(float m, float zm) {
        P.AnzLastLuftLF[1] = 1;
        P.LuftLastH(1, 1) = 0.0f;
        P.LuftLastM(1, 1) = m;
        P.LuftLastZ(1, 1) = zm;
    }
    // The moment (kNm/m) and the shear (kN/m) of the fixed foot at zF by hand, as a function of zF.
    using Fuss = std::function<std::pair<double, double>(double)>;
    // The shallowest foot below zAb at which the moment of `fuss` crosses zero from negative to positive with
    // the shear positive: a scan in steps of 1 mm, then bisection.
    static double BlumFuss(const Fuss& fuss, double zAb, double zBis) {
        double a = zAb;
        for (double z = zAb + 0.001; z <= zBis; z += 0.001) {
            const auto [m, q] = fuss(z);
            if (fuss(a).first < 0.0 && m >= 0.0 && q > 0.0) {
                double lo = a, hi = z;
                for (int i = 0; i < 60; ++i) {
                    const double mid = 0.5 * (lo + hi);
                    (fuss(mid).first < 0.0 ? lo : hi) = mid;
                }
                return hi;
            }
            a = z;
        }
        return 0.0;
    }
    // The cantilever of CantileverTakesNoZeroAtTheJumpOfAWallMoment with the wall moment m at 5 m.
    void Kragwand(float m, double erwartet) {
        P.Wandfuss = 4;
        P.ZWandfuss = 4.0f;
        P.kzUeb[1] = 1;
        Moment(m, 5.0f);
        ASSERT_EQ(Rechnen(), "D");
        const Fuss fuss = [m](double z) {
            const double T = -5.0 * z * z * z + 72.0 * z * z - 288.0 * z + 384.0;
            const double Tp = -15.0 * z * z + 144.0 * z - 288.0;
            return std::pair<double, double>{-T - (z >= 5.0 ? m : 0.0), -Tp};
        };
        const double blum = BlumFuss(fuss, 4.01, 20.0);
        EXPECT_NEAR(blum, erwartet, 0.0001);
        Pruefen(blum, fuss(blum).second);
    }
    // The foot the search ended at, its moment and shear at the C row, checked against the hand's foot.
    void Pruefen(double blum, double qHand) {
        EXPECT_TRUE(statik_.KeinGleichgewicht.empty()) << statik_.KeinGleichgewicht;
        EXPECT_EQ(St.KeineKonvergenz, 0);
        EXPECT_GE(zormcom::Lauf.zFuss, blum - 0.0005);
        EXPECT_LE(zormcom::Lauf.zFuss, blum + 0.0025);
        const auto* ende = Zeile(zormcom::Lauf.zFuss, zormc::kEnde);
        ASSERT_NE(ende, nullptr);
        EXPECT_LT(std::fabs((*ende)[zormc::kM]), 0.5f);
        EXPECT_NEAR((*ende)[zormc::kQ], qHand, 0.01 * std::fabs(qHand) + 0.5);
        EXPECT_GT((*ende)[zormc::kQ], 0.0f);
        EXPECT_NEAR(St.CKraft, -qHand, 0.01 * std::fabs(qHand) + 0.5);
    }
};

// The cantilever of the sand excavated to 4 m, superposed: the loads 6 z above 4 m and 144 - 30 z below have the
// moment T(z) = -5 z^3 + 72 z^2 - 288 z + 384 about a foot z below 4 m and the resultant T'(z) = -15 z^2 + 144 z
// - 288 (BlumFootOfACantileverInSand: T = 0 at 8.8952). The beam's moment at the fixed foot is -T - m (m from zm
// on), its shear -T'. With m = -150 at 5 m the moment jumps from -T(5) = -119 to +31: the search stopped there
// (t = 1.00 m, C pulling 57 kN/m). Below it the moment 150 - T falls to negative where T rises above 150 (C
// pulling) and turns back to positive where T falls to 150 again on its far side (T has its largest value 182.77
// at 6.76 m): 7.7373 m. With m = +150 the jump keeps the sign: -T - 150 = 0 at 9.5331 m.
TEST_F(BlumWandmoment, CantileverTakesNoZeroAtTheJumpOfAWallMoment) {
    Kragwand(-150.0f, 7.7373);
}

TEST_F(BlumWandmoment, CantileverUnderAWallMomentOfTheOtherSign) {
    Kragwand(150.0f, 9.5331);
}

// With m = -200 at 5 m the foot's moment jumps from -119 to +81 and stays positive below (200 - T, T at most
// 182.77): no foot of the cantilever has a fixed foot without moment. Before, the search took the jump (t = 1.00
// m, a moment of 81 kNm/m at the C row, C pulling 57 kN/m) and verified it; now the stage is not verified and
// says where the moment changes its sign (in the decimal point this fixture sets).
TEST_F(BlumWandmoment, CantileverWithoutAZeroBelowTheJumpIsNotVerified) {
    P.Wandfuss = 4;
    P.ZWandfuss = 4.0f;
    P.kzUeb[1] = 1;
    Moment(-200.0f, 5.0f);
    ASSERT_EQ(Rechnen(), "D");
    const std::string& grund = statik_.KeinGleichgewicht;
    EXPECT_EQ(grund.rfind("*** Lastfall 1, Aushub 1: nicht nachgewiesen. Nach Blum ist die Wand dort im Boden "
                          "eingespannt, wo ihr Moment null wird. Das Moment am eingespannten Wandfuß wechselt sein "
                          "Vorzeichen nur an der Wandlast in 5.00 m, wo es springt, und wird darunter bis ",
                          0),
              0u)
        << grund;
    EXPECT_EQ(St.AnzZeilen, 0);
}

// The sand anchored at 1.5 m and excavated to 6 m, fixed after Blum (superposed: 6 z above 6 m, 216 - 30 z
// below; T(z) = z^3 above 6 m, -5 z^3 + 108 z^2 - 648 z + 1296 below). The beam is once indeterminate: clamped at
// the foot zF, the anchor's force A (the jump of the shear) keeps the deflection at a = 1.5 m at 0, so that
// integral over a..zF of M(z) (z - a) = 0 with M = -T - m (from zm on) + A (z - a): A = -integral (-T - m)(z - a)
// / ((zF - a)^3 / 3), exact by three Gauss points on each polynomial piece. The foot's moment is M(zF), its shear
// -T'(zF) + A. Without a moment Blum's foot is 10.667 m. A wall moment of -150 at 7 m turns the foot's moment from
// -93.5 to +56.3 (the search stopped there, C pulling 85 kN/m); below it the moment falls back to 0 at 7.56 m (C
// pulling) and rises through 0 again at 10.608 m with C pushing. +150 at 7 m: 10.713 m.
class VerankertBlumWandmoment : public BlumWandmoment {
protected:
    static double T(double z) { return z <= 6.0 ? z * z * z : -5.0 * z * z * z + 108.0 * z * z - 648.0 * z + 1296.0; }
    static double Tp(double z) { return z <= 6.0 ? 3.0 * z * z : -15.0 * z * z + 216.0 * z - 648.0; }
    // Integral of f over [u, v], exact for polynomials up to degree 5.
    template <class F> static double Gauss(F f, double u, double v) {
        if (!(v > u)) return 0.0;
        const double h = 0.5 * (v - u), c = 0.5 * (u + v), x = std::sqrt(0.6);
        return h * (5.0 * f(c - h * x) + 8.0 * f(c) + 5.0 * f(c + h * x)) / 9.0;
    }
    void Rechnen_(float m, float zm, double erwartet) {
        P.Wandfuss = 4;
        P.zAush = 6.0f;
        P.ZWandfuss = 6.0f;
        P.AnzAnker = 1;
        P.ZAnker[1] = 1.5f;
        P.kzUeb[1] = 1;
        Moment(m, zm);
        ASSERT_EQ(Rechnen(), "D");
        const double a = 1.5;
        const Fuss fuss = [=](double zF) {
            const auto M0 = [&](double z) { return -T(z) - (z >= zm ? m : 0.0); };
            const auto f = [&](double z) { return M0(z) * (z - a); };
            double I = Gauss(f, a, std::min(zF, 6.0)) + Gauss(f, 6.0, std::min<double>(zF, zm)) +
                       Gauss(f, std::max<double>(6.0, zm), zF);
            const double A = -I / ((zF - a) * (zF - a) * (zF - a) / 3.0);
            return std::pair<double, double>{M0(zF) + A * (zF - a), -Tp(zF) + A};
        };
        const double blum = BlumFuss(fuss, 6.01, 20.0);
        EXPECT_NEAR(blum, erwartet, 0.0001);
        Pruefen(blum, fuss(blum).second);
    }
};

TEST_F(VerankertBlumWandmoment, AnchoredWallTakesNoZeroAtTheJumpOfAWallMoment) {
    Rechnen_(-150.0f, 7.0f, 10.6077);
}

TEST_F(VerankertBlumWandmoment, AnchoredWallUnderAWallMomentOfTheOtherSign) {
    Rechnen_(150.0f, 7.0f, 10.713);
}

} // namespace

namespace {

// What a check of the statics `pruefen` finds of the stage in P, St and the run's state (a stage without
// input of its own): the reason it has no equilibrium, "" for none.
std::string KeinGleichgewicht(void (*pruefen)(zormc::Statikstufe&)) {
    const zormcom::Eingabewerte eingabe;
    const zormb::Erddruckergebnis erddruck;
    const zormcom::Sickerzustand sicker;
    const zormc::Auflagersenkungen senkungen;
    zormc::Statikstufe stufe{eingabe, erddruck, sicker, senkungen};
    pruefen(stufe);
    return stufe.keinGleichgewicht;
}

// The C row of a stage whose last pass is Blum's (foot mode 4, not bedded), on solved rows written by hand: a
// wall of 6 m under 10 kN/m2 (60 kN/m of loads), its foot at 6 m with the shear Q and the moment M, and where
// given a support 3 mm above the foot with its force. C = -Q pushes where Q >= 0; a C row with a moment beyond
// what C gives over a centimetre (at least 0.5 kNm/m), or a C that pulls, is not verified; a support that pulls
// beside a pulling C with more than all the loads is a force couple with it, also under a given foot (whose
// pulling C alone is the report's finding).
TEST(BlumFuss, ACRowWithAMomentOrAPullingCIsNotVerified) {
    struct Fall {
        const char* name;
        int eingabe;          // the stage's foot mode
        float Q, M;           // the state at the foot
        float stuetze;        // force of the support 3 mm above the foot (0: none)
        int16_t konvergenz;   // KeineKonvergenz
        const char* grund;    // the reason after the stage's head, "" for none
    };
    const Fall faelle[] = {
        {"C pushes", 4, 60.0f, 0.3f, 0.0f, 0, ""},
        {"C pushes, a moment within a centimetre of C", 4, 60.0f, -0.59f, 0.0f, 0, ""},
        {"C pulls", 4, -42.0f, 0.0f, 0.0f, 0,
         "Die Ersatzkraft C am Wandfuß in 6,00 m müsste mit 42,00 kN/m ziehen; nach Blum hält der Boden hinter "
         "dem Fuß die Wand nur mit einer drückenden Kraft C. Den Wandfuß vorgeben oder frei beweglich mit "
         "elastischer Bettung rechnen."},
        {"a moment at the C row", 4, 30.0f, 167.29f, 0.0f, 0,
         "Nach Blum ist die Wand dort im Boden eingespannt, wo ihr Moment null wird; am Wandfuß in 6,00 m, wo "
         "die Suche der Einbindetiefe endet, bleibt ein Moment von 167,29 kNm/m, und die Ersatzkraft C = -30,00 "
         "kN/m. Den Wandfuß vorgeben oder frei beweglich mit elastischer Bettung rechnen."},
        {"a moment and a pulling C", 4, -90.35f, 167.29f, 0.0f, 0,
         "Nach Blum ist die Wand dort im Boden eingespannt, wo ihr Moment null wird; am Wandfuß in 6,00 m, wo "
         "die Suche der Einbindetiefe endet, bleibt ein Moment von 167,29 kNm/m, und die Ersatzkraft C = 90,35 "
         "kN/m müsste ziehen. Den Wandfuß vorgeben oder frei beweglich mit elastischer Bettung rechnen."},
        {"a force couple", 4, -4000.0f, 0.0f, -4060.0f, 0,
         "Die Stütze in 5,997 m (Anker- bzw. Steifenlage 1) und der Wandfuß in 6,00 m bilden ein Kräftepaar: "
         "die Stütze müsste mit 4060,00 kN/m ziehen und die Ersatzkraft C mit 4000,00 kN/m, mehr als alle Lasten "
         "der Wand zusammen (60,00 kN/m). Die Stütze höher setzen oder den Wandfuß tiefer legen."},
        {"a support that pulls less than the loads", 4, -4.0f, 0.0f, -50.0f, 0,
         "Die Ersatzkraft C am Wandfuß in 6,00 m müsste mit 4,00 kN/m ziehen; nach Blum hält der Boden hinter "
         "dem Fuß die Wand nur mit einer drückenden Kraft C. Den Wandfuß vorgeben oder frei beweglich mit "
         "elastischer Bettung rechnen."},
        {"a given foot whose C pulls", 2, -42.0f, 0.0f, 0.0f, 0, ""},
        {"a force couple at a given foot", 2, -4000.0f, 0.0f, -4060.0f, 0,
         "Die Stütze in 5,997 m (Anker- bzw. Steifenlage 1) und der Wandfuß in 6,00 m bilden ein Kräftepaar: "
         "die Stütze müsste mit 4060,00 kN/m ziehen und die Ersatzkraft C mit 4000,00 kN/m, mehr als alle Lasten "
         "der Wand zusammen (60,00 kN/m). Die Stütze höher setzen oder den Wandfuß tiefer legen."},
        {"a search without convergence", 4, -42.0f, 167.29f, 0.0f, 20000, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
        P.LFNr = 1;
        P.AushNr = 2;
        P.Wandfuss = 4;
        St.WandfussEingabe = static_cast<int16_t>(f.eingabe);
        St.GelenkFussModus = f.eingabe == 2 ? 1 : 0;
        St.KeineKonvergenz = f.konvergenz;
        St.ErdauflagerZeile = -1;
        zormcom::Lauf.zFuss = 6.0f;
        using zortest::GeloesteZeile;
        std::vector<zormc::Ergebniszeile> z{GeloesteZeile(0, 0.0f, {0, 0, 10.0f}, {}),
                                            GeloesteZeile(1, 0.0f, {}, {})};
        if (f.stuetze != 0.0f) {
            P.AnzAnker = 1;
            P.ZAnker[1] = 5.997f;
            P.AnzAnkerGesamt = 1;
            P.ZAuflager[1] = 5.997f;
            z.push_back(GeloesteZeile(zormc::kFeld, 5.997f, {5.997f, 50.0f, 10.0f}, {}));
            z.push_back(GeloesteZeile(zormc::kAuflager, 5.997f, {0, 0, 0, f.stuetze}, {}));
            z.push_back(GeloesteZeile(zormc::kFeld, 6.0f, {0.003f, 50.0f, 10.0f}, {0, 0, f.M, f.Q}));
        } else {
            z.push_back(GeloesteZeile(zormc::kFeld, 6.0f, {6.0f, 50.0f, 10.0f}, {0, 0, f.M, f.Q}));
        }
        z.push_back(GeloesteZeile(zormc::kEnde, 6.0f, {}, {0, 0, f.M, f.Q}));
        for (std::size_t i = 0; i < z.size(); ++i)
            St.ErgebnisTabelle[i] = z[i];
        St.AnzZeilen = static_cast<int16_t>(z.size());
        const std::string kopf = "*** Lastfall 1, Aushub 2: nicht nachgewiesen. ";
        EXPECT_EQ(KeinGleichgewicht(zormc::BlumFussPruefen),
                  std::string(f.grund).empty() ? "" : kopf + f.grund);
        EXPECT_EQ(St.AnzZeilen, std::string(f.grund).empty() ? static_cast<int16_t>(z.size()) : 0);
    }
    zorm1::ResetProjectData();
    zor::LaufZuruecksetzen();
}

// The extra embedment of a C force longer than the embedment it is added to stops the stage; its message
// names both as the section of the required embedment would: up to their centimetres. By hand: dt 2.273 reads
// 2,28 (not 2,27), t = 6 - 4.006 = 1.994 reads 2,00 (not 1,99).
TEST(BlumFuss, AnExtraEmbedmentLongerThanTheEmbedmentIsNamedUpToItsCentimetre) {
    zorm1::ResetProjectData();
    zor::LaufZuruecksetzen();
    P.LFNr = 1;
    P.AushNr = 2;
    P.Wandfuss = 4;
    P.zAush = 4.006f;
    zormcom::Lauf.zFuss = 6.0f;
    St.CKraft = -30.0f;
    St.CKraftDt = 2.273f;
    St.DeltaTBestimmbar = 1;
    EXPECT_EQ(
        KeinGleichgewicht(zormc::ErsatzkraftPruefen),
        "*** Lastfall 1, Aushub 2: nicht nachgewiesen. Am Wandfuß in 6,00 m die Ersatzkraft C = -30,00 kN/m "
        "bräuchte einen Rammtiefenzuschlag dt = 2,28 m, länger als die Einbindetiefe t = 2,00 m, der er "
        "zugeschlagen wird. Den Wandfuß tiefer legen oder die Stütze höher setzen.");
    zorm1::ResetProjectData();
    zor::LaufZuruecksetzen();
}

} // namespace

namespace {

// The stop of a soldier pile wall's foot search: both earth supports hold (a force at most its resistance), and
// one lies within 1 % of its resistance below it. Borders: 100 against 100 holds and is near; 100.001 fails,
// however little (an absolute tolerance of 0.2 kN/m let 100.2 pass); 98.99 against 100 holds but lies more than
// 1 % below (99 itself is near); the piles (10 against 10.05) may be the near one; a pile force that pulls
// (-3) loads no earth support of the piles, whatever their resistance (0 included), but is not near either.
TEST(TBWFussGenuegt, BothEarthSupportsHoldAndOneLiesWithinItsShare) {
    const struct Fall {
        float bh, eph, mFuss, ephPfahl;
        bool genuegt;
    } faelle[] = {
        {100.0f, 100.0f, 10.0f, 20.0f, true},    {100.001f, 100.0f, 10.0f, 20.0f, false},
        {100.2f, 100.0f, 10.0f, 20.0f, false},   {99.0f, 100.0f, 10.0f, 20.0f, true},
        {98.99f, 100.0f, 10.0f, 20.0f, false},   {90.0f, 100.0f, 10.0f, 10.05f, true},
        {90.0f, 100.0f, 10.06f, 10.05f, false},  {99.5f, 100.0f, -3.0f, 0.0f, true},
        {90.0f, 100.0f, -3.0f, 0.0f, false},     {99.5f, 100.0f, 0.5f, 0.0f, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zormc::TBWFussGenuegt(f.bh, f.eph, f.mFuss, f.ephPfahl, 0.01f), f.genuegt)
            << f.bh << " / " << f.eph << ", " << f.mFuss << " / " << f.ephPfahl;
}

} // namespace
