// Circular section of a bored pile D 90 cm, d1 7 cm: the kernel's results checked by integrating the
// section numerically (parabola-rectangle concrete over the depth, thin steel ring over its angle,
// elastic-plastic steel), and the shear design against the ring tension of the same strain state.
#include "design/circle_section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/circle_kernel.h"
#include "design/state.h"
#include "frame/project_data.h"
#include "frame/run_state.h"
#include "tests/design/design_fixture.h"

using zorm1::P;

namespace {

using bemtest::Integriere;
using bemtest::Kraefte;
using bemtest::kPi;

constexpr double r = 45.0, rs = 38.0, d = 83.0;

// Strain at the opposite edge from the kernel's compressed-edge strain and lowest-steel strain.
double Unterkante(double e1, double e3) {
    return e1 + (e3 - e1) * (2 * r) / d;
}

class KreisTest : public ::testing::Test {
protected:
    void SetUp() override {
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
    }
    void TearDown() override {
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
    }
    static void C25() { bemtest::BetonC25(); }
    static void B25() { bemtest::BetonB25(); }
    // A fresh run in the concept of a case: C 25/30 with partial factors or B 25 with global safety.
    static void Werkstoff(bool teilsicherheit) {
        zor::LaufZuruecksetzen();
        if (teilsicherheit)
            C25();
        else
            B25();
    }
    struct Ergebnis {
        float As, asw;
    };
    static Ergebnis Bemesse(float M, float V, float N, float D = 90.0f, float d1 = 7.0f, float As = -1.0f,
                            float asw = -1.0f) {
        Ergebnis e{As, asw};
        zormd::KreisBemessung(D, d1, M, V, N, e.As, e.asw);
        return e;
    }
};

TEST_F(KreisTest, BendingDesignMatchesTheIntegratedSection) {
    struct Fall {
        bool teilsicherheit;
        float N, M;
        double As, epsC, epsS;
        double toleranzAs; // relative
    };
    const Fall faelle[] = {
        {true, 0.0f, 800.0f, 54.5, -3.5, 10.9, 0.01},
        // The search stops within 0.5 % of n and m; under this compression that moves As by 1.3 %.
        {true, -2000.0f, 800.0f, 17.7, -3.5, 5.5, 0.015},
        {true, 500.0f, 500.0f, 43.2, -3.5, 16.8, 0.01},
        {false, 0.0f, 500.0f, 56.3, -1.92, 5.0, 0.01},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "N " << f.N << " M " << f.M);
        Werkstoff(f.teilsicherheit);
        const Ergebnis e = Bemesse(f.M, 0.0f, f.N);
        ASSERT_TRUE(zorm0::K.Konvergiert);
        EXPECT_FALSE(zormd::BW.KreisNichtKonvergiert);
        EXPECT_NEAR(e.As, f.As, f.toleranzAs * f.As);
        const double e1 = zorm0::K.KreisErgD1, e3 = zorm0::K.KreisErgD3;
        EXPECT_NEAR(e1, f.epsC, 0.01 * std::fabs(f.epsC) + 0.02);
        EXPECT_NEAR(e3, f.epsS, 0.01 * f.epsS + 0.05);

        // The strain state with this reinforcement carries the forces (with gamma from eps_s in the
        // global concept).
        const double fcd = f.teilsicherheit ? 2.125 / 1.5 : 1.75;
        const double fyd = f.teilsicherheit ? 50.0 / 1.15 : 50.0;
        const double gamma = f.teilsicherheit ? 1.0 : (e3 >= 3 ? 1.75 : 1.75 + (3 - e3) * 0.35 / 3);
        const Kraefte k = Integriere(e1, Unterkante(e1, e3), r, rs, e.As, fcd, fyd);
        EXPECT_NEAR(k.N / gamma, f.N, 0.01 * std::fabs(f.N) + 15.0);
        EXPECT_NEAR(k.M / 100 / gamma, f.M, 0.01 * f.M);
        EXPECT_NEAR(zormd::BW.KreisBewGrad, 100 * e.As / (kPi * r * r), 1e-3);
    }
}

TEST_F(KreisTest, ShearDesignFromTheRingTensionOfTheStrainState) {
    C25();
    const Ergebnis e = Bemesse(800.0f, 400.0f, 0.0f);
    const double e1 = zorm0::K.KreisErgD1, e3 = zorm0::K.KreisErgD3;
    // Ring tension of the strain state with the section's own steel law (E 210000 N/mm2, yielding at
    // fyd = 500 / 1.15): about 1578 kN at 0.156 m below the centre (As 54.45, eps -3.50 / 10.92).
    const Kraefte t =
        Integriere(e1, Unterkante(e1, e3), r, rs, e.As, 0.0, 50.0 / 1.15, 210000.0, false, true);
    const double T = t.N;
    const double es = t.M / T / 100.0; // m below the centre
    EXPECT_NEAR(T, 1578.0, 0.01 * 1578.0);
    EXPECT_NEAR(es, 0.156, 0.002);
    // z = M / T (T is a design force already), a = r - (z - e_s), bw the chord at depth a. A steel force with
    // E 200000 up to 500 N/mm2, divided by 1.15, would give 1552 kN and z 0.516, 1.8 % too long.
    const double z = 800.0 / T;
    const double a = 0.45 - (z - es);
    EXPECT_NEAR(zormd::BW.KreisHebelarm, z, 0.001);
    EXPECT_NEAR(zormd::BW.KreisHebelarm, 0.507, 0.001);
    EXPECT_NEAR(zormd::BW.KreisStegBreite, 2 * std::sqrt(2 * a * 0.45 - a * a), 0.003);
    EXPECT_NEAR(zormd::BW.KreisBreiteNull, 0.750, 0.002);
    // With N = 0 both sets of values are written.
    EXPECT_EQ(zormd::BW.KreisHebelarmN0, zormd::BW.KreisHebelarm);
    EXPECT_EQ(zormd::BW.KreisBreiteNullN0, zormd::BW.KreisBreiteNull);
    EXPECT_EQ(zormd::BW.KreisStegBreiteN0, zormd::BW.KreisStegBreite);
    // V 400: bw 0.564; VRd,c = 0.24 * 25^(1/3) * bw * z = 0.2007 MN, cot theta = 1.2 / (1 - 0.2007 / 0.4)
    // = 2.41; asw = 10 * 400 / (434.78 * z * cot theta) = 7.54.
    EXPECT_NEAR(zormd::BW.CotTheta, 2.41, 0.01);
    EXPECT_NEAR(e.asw, 7.54, 0.03);
}

TEST_F(KreisTest, WholeRingInTensionUsesTheShiftedStrains) {
    C25();
    // N +1000, M 100: the highest steel point is stretched too, so the ring tension spans the whole ring.
    const Ergebnis e = Bemesse(100.0f, 300.0f, 1000.0f);
    const double e1 = zorm0::K.KreisErgD1, e2 = zorm0::K.KreisErgD2, e3 = zorm0::K.KreisErgD3;
    ASSERT_LT(e1, 0.0);
    ASSERT_GT(e2, 0.0);
    // The section's steel law (E 210000, fyd = 500 / 1.15); z = (M - e_s N) / (T - N).
    const Kraefte t =
        Integriere(e1, Unterkante(e1, e3), r, rs, e.As, 0.0, 50.0 / 1.15, 210000.0, false, true);
    const double es = t.M / t.N / 100.0;
    const double z = (100.0 - es * 1000.0) / (t.N - 1000.0);
    EXPECT_NEAR(zormd::BW.KreisHebelarm, z, 0.002 * z);
}

TEST_F(KreisTest, ShearEdgeCasesAndSoundLimits) {
    C25();
    P.AsQmin = 6.54f;
    // M = 0: nothing computed, nothing changed.
    zormd::BW.KreisHebelarm = 0.123f;
    const Ergebnis null = Bemesse(0.0f, 400.0f, 0.0f, 90.0f, 7.0f, 11.0f, 12.0f);
    EXPECT_EQ(null.As, 11.0f);
    EXPECT_EQ(null.asw, 12.0f);
    EXPECT_EQ(zormd::BW.KreisHebelarm, 0.123f);
    // The whole section in compression: no neutral axis in it, asw = AsQmin.
    const Ergebnis druck = Bemesse(50.0f, 400.0f, -12000.0f);
    EXPECT_GE(zorm0::K.KreisErgD3 * zorm0::K.KreisErgD1, 0.0);
    EXPECT_EQ(druck.asw, 6.54f);
    EXPECT_TRUE(zormd::BW.KreisAswMindest);
    // A small shear force: the minimum governs.
    EXPECT_EQ(Bemesse(800.0f, 10.0f, 0.0f).asw, 6.54f);
    // N not 0 only writes the first set.
    zormd::BW.KreisHebelarmN0 = -1.0f;
    Bemesse(800.0f, 400.0f, -500.0f);
    EXPECT_EQ(zormd::BW.KreisHebelarmN0, -1.0f);
    EXPECT_GT(zormd::BW.KreisHebelarm, 0.0f);
    // A normal force with a short lever arm and a large shear force: the stirrups are designed with the
    // lever arm 0.9 r = 0.405 m and stand where they exceed the minimum. (No steel is needed here: the
    // strain state's own lever arm is M / |N| = 0.30 m.)
    const Ergebnis gross = Bemesse(300.0f, 1500.0f, -1000.0f);
    EXPECT_EQ(gross.As, 0.0f);
    EXPECT_FLOAT_EQ(zormd::BW.KreisHebelarm, 0.405f);
    EXPECT_GT(gross.asw, 6.54f);
    EXPECT_NEAR(gross.asw, 10 * 1500 / ((500 / 1.15) * 0.405 * zormd::BW.CotTheta), 0.01);
    EXPECT_FALSE(zormd::BW.KreisAswMindest);
    // Above 0.9 r the strain state's lever arm stands under a normal force too.
    Bemesse(800.0f, 400.0f, -500.0f);
    EXPECT_GT(zormd::BW.KreisHebelarm, 0.5f);
    EXPECT_LT(zormd::BW.KreisHebelarm, 0.53f);
    // No ring inside the section.
    const Ergebnis ohneRing = Bemesse(800.0f, 400.0f, 0.0f, 10.0f, 5.0f);
    EXPECT_EQ(ohneRing.As, 999.0f);
    EXPECT_EQ(ohneRing.asw, 999.0f);
}

TEST_F(KreisTest, GlobalShearRanges) {
    B25();
    P.AsQmin = 0.0f;
    const Ergebnis e = Bemesse(500.0f, 300.0f, 0.0f);
    const double e1 = zorm0::K.KreisErgD1, e3 = zorm0::K.KreisErgD3;
    ASSERT_GE(e3, 3.0); // gamma 1.75
    // The lever arm from the ring tension of the strain state, integrated with the section's own steel law
    // (E 210000, yielding at fyd = 500 N/mm2 in this concept): z = M / (T / 1.75). The width at the neutral
    // axis: the chord at the depth x = -eps_c d / (eps_s - eps_c) where the strain is 0. For M 500 (As 56.23,
    // eps_c -1.92, eps_s 5.0): T 1593 kN, z 0.5493 m, x 23.0 cm, b 0.786 m. (E 200000 would give 1578 kN
    // and z 0.5545, 1.0 % too long.)
    const Kraefte t = Integriere(e1, Unterkante(e1, e3), r, rs, e.As, 0.0, 50.0, 210000.0, false, true);
    const double z = 500.0 / (t.N / 1.75);
    const double x = -e1 * d / (e3 - e1);
    const double b = 2.0 * std::sqrt(r * r - (r - x) * (r - x)) / 100.0;
    EXPECT_NEAR(t.N, 1593.0, 0.005 * 1593.0);
    EXPECT_NEAR(z, 0.5493, 0.002);
    EXPECT_NEAR(b, 0.785, 0.003);
    EXPECT_NEAR(zormd::BW.KreisHebelarm, z, 0.001);
    EXPECT_NEAR(zormd::BW.KreisBreiteNull, b, 0.001);
    // tau0 = V / (b z); kt = tau0 / tau02 (1.8 MN/m2 for B 25), kept within 0.4 and 1;
    // asw = 10 kt V / z / (500 / 1.75).
    struct Fall {
        float V;
        double kt;
    } faelle[] = {{300.0f, 0.4}, {600.0f, 0.773}, {1000.0f, 1.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "V " << f.V);
        const double tau0 = f.V / 1000.0 / (b * z);
        const double kt = std::fmin(1.0, std::fmax(0.4, tau0 / 1.8));
        EXPECT_NEAR(kt, f.kt, 0.005);
        const float asw = Bemesse(500.0f, f.V, 0.0f).asw;
        EXPECT_NEAR(zormd::BW.tau0, tau0, 0.003 * tau0);
        EXPECT_NEAR(asw, 10.0 * kt * f.V / z / (500.0 / 1.75), 0.003 * asw);
    }
    // Above 1.03 tau03 (3.0 MN/m2 for B 25): 999.
    const double vGrenze = 1.03 * 3.0 * b * z * 1000.0;
    EXPECT_NEAR(vGrenze, 1333.2, 5.0);
    EXPECT_EQ(Bemesse(500.0f, static_cast<float>(vGrenze * 1.01), 0.0f).asw, 999.0f);
    EXPECT_LT(Bemesse(500.0f, static_cast<float>(vGrenze * 0.99), 0.0f).asw, 999.0f);
    // No permissible shear stress: 999 instead of a division by 0.
    zormd::BS.zulTau02 = 0.0f;
    EXPECT_EQ(Bemesse(500.0f, 300.0f, 0.0f).asw, 999.0f);
}

TEST_F(KreisTest, FailedBendingDesignIsMadeKnown) {
    C25();
    // A moment far beyond any section: no pass converges; N = 0 gives 888.
    const Ergebnis m = Bemesse(1.0e7f, 100.0f, 0.0f);
    EXPECT_EQ(m.As, 888.0f);
    EXPECT_TRUE(zormd::BW.KreisNichtKonvergiert);
    // With a normal force the marker is 0, and the flag still says the design failed.
    const Ergebnis n = Bemesse(100.0f, 100.0f, 1.0e7f);
    EXPECT_EQ(n.As, 0.0f);
    EXPECT_TRUE(zormd::BW.KreisNichtKonvergiert);
    // A following designable section clears the flag.
    Bemesse(800.0f, 100.0f, 0.0f);
    EXPECT_FALSE(zormd::BW.KreisNichtKonvergiert);
    // Overloaded: rho above 8 percent.
    EXPECT_EQ(Bemesse(6000.0f, 100.0f, 0.0f).As, 999.0f);
    EXPECT_FALSE(zormd::BW.KreisNichtKonvergiert);
}

TEST_F(KreisTest, MinimumReinforcementGetsItsOwnStrainState) {
    C25();
    P.AsMmin = 37.7f;
    // A compressive force that needs no reinforcement: As = AsMin with the strain state of the minimum
    // reinforcement, which carries N and M.
    const Ergebnis e = Bemesse(200.0f, 0.0f, -3000.0f);
    EXPECT_EQ(e.As, 37.7f);
    const double e1 = zorm0::K.KreisErgD1, e3 = zorm0::K.KreisErgD3;
    const Kraefte k = Integriere(e1, Unterkante(e1, e3), r, rs, 37.7, 2.125 / 1.5, 50.0 / 1.15);
    EXPECT_NEAR(k.N, -3000.0, 30.0);
    EXPECT_NEAR(k.M / 100, 200.0, 2.0);
    EXPECT_EQ(zorm0::K.Abbrueche, 0);
}

// A compression the concrete carries alone needs no steel: As 0 with the strain state of the plain
// concrete under N and M (checked by integrating the section without steel), never the limit state of a
// negative reinforcement (steel strain +25 per mille under a compression, lever arm M / |N| -> 0, which
// made 937 cm2/m of stirrups out of V 26.5 kN). Neighbouring cases that need steel keep their design.
TEST_F(KreisTest, CompressionTheConcreteCarriesAloneGetsThePlainConcreteStrainState) {
    struct Fall {
        bool teilsicherheit;
        float N, M, V;
        double As;       // expected, cm2 (-1: steel needed, checked by integration)
        double epsMitte; // closed-form mean strain of a centric compression (0: not centric)
        double asw;      // expected (-1: not checked here)
    };
    // fcd Ac = 1.41667 * 6361.7 = 9012.4 kN (partial factors), 1.75 * 6361.7 / 2.1 = 5301.4 kN (global,
    // gamma 2.1 in compression). Centric: fcd (e + e^2 / 4) = N / Ac, e = -2 + 2 sqrt(1 + N / (fcd Ac)).
    const double aswHand = 10 * 300 / ((500 / 1.15) * 0.405 * 2.9602); // cot theta by hand, see below
    const Fall faelle[] = {
        // The section of the issue: N / (fcd Ac) = -0.05277, e = -0.0535.
        {true, -475.6f, 0.24f, 26.5f, 0.0, -0.0535, 0.5},
        // Near the capacity of the plain concrete: N / (fcd Ac) = -0.9431, e = -1.523.
        {true, -8500.0f, 0.01f, 0.0f, 0.0, -1.523, -1},
        // Inside the core (e = 2.1 cm < r / 4): the whole section compressed, the minimum stirrups.
        {true, -475.6f, 10.0f, 50.0f, 0.0, 0.0, 0.5},
        // Outside the core: the plain concrete opens at the bottom; stirrups with z = 0.9 r.
        {true, -475.6f, 150.0f, 300.0f, 0.0, 0.0, aswHand},
        // Beyond the concrete: steel, at the limit strains.
        {true, -475.6f, 800.0f, 0.0f, -1, 0.0, -1},
        // Beyond the centric capacity: As = (10000 - 9012.4) / 42 = 23.5 (steel at -2 per mille:
        // 210000 * 0.002 = 420 N/mm2); M 10 adds a little.
        {true, -10000.0f, 10.0f, 0.0f, 23.5, 0.0, -1},
        // Global safety: 475.6 * 2.1 / (1.75 * 6361.7) = 0.08971, e = -0.0918.
        {false, -475.6f, 0.24f, 26.5f, 0.0, -0.0918, 0.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "N " << f.N << " M " << f.M << (f.teilsicherheit ? "" : " global"));
        Werkstoff(f.teilsicherheit);
        P.AsQmin = 0.5f;
        const Ergebnis e = Bemesse(f.M, f.V, f.N);
        ASSERT_TRUE(zorm0::K.Konvergiert);
        EXPECT_EQ(zorm0::K.Abbrueche, 0);
        const double e1 = zorm0::K.KreisErgD1, e3 = zorm0::K.KreisErgD3, e4 = zorm0::K.KreisErgD4;
        // A physical state: the concrete within its limit, the steel within its limit.
        EXPECT_GE(e1, -3.5 - 1e-9);
        EXPECT_LE(e3, 25.0 + 1e-9);
        EXPECT_LT(e1, 0.0);
        if (f.As == 0.0) {
            EXPECT_EQ(e.As, 0.0f);
            EXPECT_EQ(zormd::BW.KreisBewGrad, 0.0f);
            // The strain state carries N (and M where it is above the floor of the search, 0.81 kNm; the
            // search on the curvature stops within 0.0001 of mu, 0.82 kNm) with the concrete alone.
            const double fcd = f.teilsicherheit ? 2.125 / 1.5 : 1.75;
            const double gamma =
                f.teilsicherheit ? 1.0 : (e3 < 0 ? 2.1 : 1.75 + (3 - std::fmin(e3, 3.0)) * 0.35 / 3);
            const Kraefte k = Integriere(e1, e4, r, rs, 0.0, fcd, 1.0);
            EXPECT_NEAR(k.N / gamma, f.N, 0.002 * std::fabs(f.N) + 0.5);
            if (f.M > 1.0f) {
                EXPECT_NEAR(k.M / 100 / gamma, f.M, 0.01 * f.M + 0.82);
            }
        } else if (f.As > 0.0) {
            EXPECT_NEAR(e.As, f.As, 0.5);
        } else {
            EXPECT_GT(e.As, 0.0f);
            const Kraefte k = Integriere(e1, Unterkante(e1, e3), r, rs, e.As, 2.125 / 1.5, 50.0 / 1.15);
            EXPECT_NEAR(k.N, f.N, 0.01 * std::fabs(f.N) + 5.0);
            EXPECT_NEAR(k.M / 100, f.M, 0.01 * f.M);
            EXPECT_NEAR(e1, -3.5, 1e-6);
        }
        if (f.epsMitte != 0.0) {
            EXPECT_NEAR((e1 + e4) / 2, f.epsMitte, 0.001);
            EXPECT_LT(e3, 0.0);
        }
        if (f.asw >= 0.0) {
            EXPECT_NEAR(e.asw, f.asw, 0.01);
        }
        if (f.asw == 0.5) {
            EXPECT_TRUE(zormd::BW.KreisAswMindest);
        }
    }
    // The case outside the core by hand: no steel, so z of the strain state is M / |N| = 0.3154 m and the
    // concrete resultant lies a = 0.45 - 0.3154 = 0.1346 m below the top, bw = 2 sqrt(2 a r - a^2) = 0.642 m;
    // sigma_cd = -0.4756 / 0.63617 = -0.7476 MPa, VRd,c = 0.24 * 25^(1/3) * (1 - 1.2 * 0.7476 / 14.1667)
    // * 0.642 * 0.405 = 0.1709 MN, cot theta = (1.2 + 1.4 * 0.7476 / 14.1667) / (1 - 0.1709 / 0.3) = 2.960.
    zor::LaufZuruecksetzen();
    C25();
    Bemesse(150.0f, 300.0f, -475.6f);
    EXPECT_NEAR(zormd::BW.KreisStegBreite, 0.642, 0.002);
    EXPECT_FLOAT_EQ(zormd::BW.KreisHebelarm, 0.405f);
    EXPECT_NEAR(zormd::BW.VRdC, 0.1709, 0.0005);
    EXPECT_NEAR(zormd::BW.CotTheta, 2.960, 0.003);
}

// A nearly centric compression beyond the concrete, where the secant search finds no equilibrium (the
// moment hardly moves with the neutral axis far below the section): the reinforcement of the limit state
// all but uniformly at -2 per mille. Centric by hand: |N| gamma = fcd Ac + As 42 kN/cm2 (the steel at
// -2 per mille: 210000 * 0.002 = 420 N/mm2 below fyd), fcd Ac = 9012.4 kN (partial factors) or
// 11133.0 kN (global, gamma 2.1); the floor of the moment (0.81 kNm) adds a little.
TEST_F(KreisTest, NearlyCentricCompressionBeyondTheConcreteIsDesigned) {
    struct Fall {
        bool teilsicherheit;
        float N, M;
        double As; // by hand (-1: checked by integration only)
    };
    const Fall faelle[] = {
        {true, -9100.0f, 0.01f, (9100 - 9012.4) / 42},
        {true, -10000.0f, 0.01f, (10000 - 9012.4) / 42},
        {true, -12000.0f, 0.01f, (12000 - 9012.4) / 42},
        {true, -20000.0f, 0.01f, (20000 - 9012.4) / 42},
        {false, -6000.0f, 0.01f, (12600 - 11133.0) / 42},
        {true, -12000.0f, 20.0f, -1},
        {true, -10000.0f, 8.2f, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "N " << f.N << " M " << f.M);
        Werkstoff(f.teilsicherheit);
        const Ergebnis e = Bemesse(f.M, 0.0f, f.N);
        ASSERT_TRUE(zorm0::K.Konvergiert);
        EXPECT_FALSE(zormd::BW.KreisNichtKonvergiert);
        if (f.As > 0) {
            EXPECT_NEAR(e.As, f.As, 0.5);
        }
        // The limit state of the whole section in compression: -2 per mille at 3/7 of the depth.
        const double e1 = zorm0::K.KreisErgD1, e3 = zorm0::K.KreisErgD3, e4 = Unterkante(e1, e3);
        EXPECT_NEAR(e1 + (e4 - e1) * 3.0 / 7.0, -2.0, 1e-6);
        EXPECT_NEAR(zorm0::K.KreisErgD4, e4, 1e-6);
        // It carries N and M with this reinforcement.
        const double fcd = f.teilsicherheit ? 2.125 / 1.5 : 1.75;
        const double fyd = f.teilsicherheit ? 50.0 / 1.15 : 50.0;
        const double gamma = f.teilsicherheit ? 1.0 : 2.1;
        const Kraefte k = Integriere(e1, e4, r, rs, e.As, fcd, fyd);
        EXPECT_NEAR(k.N / gamma, f.N, 0.005 * std::fabs(f.N));
        // The floor of the search: mu 0.0001, M = 0.0001 * 2 Ac r fcd (0.81 kNm, global 1.00 kNm).
        const double M = std::fmax(f.M, 0.0001 * 2 * kPi * r * r * r * fcd / 100);
        EXPECT_NEAR(k.M / 100 / gamma, M, 0.01 * M);
    }
    // Beyond 8 percent of the section ((40000 - 9012.4) / 42 = 738 cm2, 11.6 %): overloaded.
    C25();
    EXPECT_EQ(Bemesse(0.01f, 0.0f, -40000.0f).As, 999.0f);
}

TEST_F(KreisTest, StateEvaluationAgainstIntegrationInEveryStrainRegion) {
    C25();
    // Set up the kernel's module values as a call would.
    float AsMin = 0, N = 0, M = 1, As = 0, rho = 0;
    double rr = r, rrs = rs, dd = d, delta = 7.0 / 83.0, Ac = zorm0::kPi * r * r;
    double fcd = 2.125 / 1.5, fyd = 50.0 / 1.15;
    zorm0::KreisBemessen(AsMin, rr, rrs, dd, delta, Ac, fcd, fyd, N, M, As, rho);
    const double fcdS = static_cast<float>(fcd), fydS = static_cast<float>(fyd);
    for (double X : {-0.4, 0.0, 0.06, 0.1228, 0.3, 0.8, 1.0, 1.0843, 1.15, 1.6, 3.0}) {
        SCOPED_TRACE(X);
        zorm0::K.x = X * d;
        zorm0::K.omega = 0.3;
        zorm0::ZustandAuswerten();
        const double As30 = 0.3 * fcdS / fydS * zorm0::kPi * r * r;
        const double e1 = zorm0::K.KreisErgD1, e3 = zorm0::K.KreisErgD3;
        ASSERT_TRUE(std::isfinite(zorm0::K.n) && std::isfinite(zorm0::K.m));
        const Kraefte k = Integriere(e1, Unterkante(e1, e3), r, rs, As30, fcdS, fydS);
        const double Ac1 = zorm0::kPi * r * r;
        EXPECT_NEAR(zorm0::K.n, k.N / (fcdS * Ac1), 2e-3);
        EXPECT_NEAR(zorm0::K.m, k.M / (2 * Ac1 * r * fcdS), 2e-3);
    }
}

TEST_F(KreisTest, StrainRegionsJoinAndReset) {
    C25();
    float AsMin = 0, N = 0, M = 1, As = 0, rho = 0;
    double rr = r, rrs = rs, dd = d, delta = 7.0 / 83.0, Ac = zorm0::kPi * r * r;
    double fcd = 2.125 / 1.5, fyd = 50.0 / 1.15;
    zorm0::KreisBemessen(AsMin, rr, rrs, dd, delta, Ac, fcd, fyd, N, M, As, rho);
    const double lim = 3.5 / (25.0 + 3.5);
    for (double X : {lim, 1.0 + delta}) {
        zorm0::K.X = X;
        zorm0::DehnungenBestimmen();
        const double a1 = zorm0::K.KreisErgD1, a3 = zorm0::K.KreisErgD3;
        zorm0::K.X = X * (1 + 1e-12);
        zorm0::DehnungenBestimmen();
        EXPECT_NEAR(zorm0::K.KreisErgD1, a1, 1e-9);
        EXPECT_NEAR(zorm0::K.KreisErgD3, a3, 1e-9);
    }
    // A moment the given reinforcement cannot reach: the search on the curvature stops at its bound and
    // leaves its last (finite) state, counted.
    zorm0::K.omega = 0.01;
    zorm0::K.mu = 50.0;
    zorm0::ZustandBeiBewehrung();
    EXPECT_GE(zorm0::K.Abbrueche, 1);
    EXPECT_TRUE(std::isfinite(zorm0::K.KreisErgD1));
    // The clamped arc cosine.
    EXPECT_EQ(zorm0::WinkelAusKosinus(1.5), 0.0);
    EXPECT_EQ(zorm0::WinkelAusKosinus(-1.0), zorm0::kPi);
    EXPECT_EQ(zorm0::WinkelAusKosinus(0.0), zorm0::kPiHalbe);
    EXPECT_NEAR(zorm0::WinkelAusKosinus(-0.5), 2 * kPi / 3, 1e-6);
    EXPECT_EQ(zormd::ArcCos(2.0, 3.1415929794311523f), 0.0);
    EXPECT_EQ(zormd::ArcCos(-1.0, 3.1415929794311523f), 3.1415929794311523);
    EXPECT_NEAR(zormd::ArcCos(0.5, 3.1415929794311523f), kPi / 3, 1e-6);
    // One reset brings the kernel's state back to program start.
    zor::LaufZuruecksetzen();
    EXPECT_EQ(zorm0::K.KreisErgD1, 0.0);
    EXPECT_EQ(zorm0::K.Q[1].x, 0.0);
    EXPECT_FALSE(zorm0::K.Konvergiert);
}

} // namespace
