// Beam solver against closed-form beam solutions.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/messages.h"
#include "frame/run_status.h"
#include "platform/runtime/errors.h"
#include "statics/state.h"
#include "tests/statics/beam_fixture.h"
#include "tests/support/own_beam.h"

using zorm1::P;
using zorm1::ResetProjectData;

namespace {

using zortest::Balken;
using namespace zormc;

// Simply supported (head hinged, foot hinged), L 6 m, EI 50 MNm2/m, load 0 at the head rising to
// 30 kN/m2 at the foot. Closed form with x from the head:
//   Q = p0 L / 6 - p0 x^2 / (2 L), M = p0 L x / 6 - p0 x^3 / (6 L),
//   w = p0 x (7 L^4 - 10 L^2 x^2 + 3 x^4) / (360 L EI), phi = p0 (7 L^4 - 30 L^2 x^2 + 15 x^4) / (360 L EI).
TEST_F(Balken, SimplySupportedUnderTriangularLoad) {
    const double L = 6.0, p0 = 30.0, EI = 50.0;
    const float xm = static_cast<float>(L / std::sqrt(3.0)); // largest moment
    Lastbild(
        {{0.0f, 0.0f}, {1.0f, 5.0f}, {3.116f, 15.58f}, {xm, static_cast<float>(p0 * xm / L)}, {6.0f, 30.0f}});
    Raender(3, 1, 3, 1);
    ASSERT_EQ(Loesen(), "");
    auto w = [&](double x) {
        return p0 * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * L * EI);
    };
    auto phi = [&](double x) {
        return p0 * (7 * L * L * L * L - 30 * L * L * x * x + 15 * x * x * x * x) / (360 * L * EI);
    };
    auto M = [&](double x) { return p0 * L * x / 6 - p0 * x * x * x / (6 * L); };
    auto Q = [&](double x) { return p0 * L / 6 - p0 * x * x / (2 * L); };
    int felder = 0;
    for (int i = 1; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[i];
        const double x = r[kTiefe];
        EXPECT_NEAR(r[kW], w(x), 1e-4) << x;
        EXPECT_NEAR(r[kPhi], phi(x), 1e-4) << x;
        EXPECT_NEAR(r[kM], M(x), 1e-3) << x;
        EXPECT_NEAR(r[kQ], Q(x), 1e-3) << x;
        if (r[kArt] == kFeld) ++felder;
    }
    EXPECT_EQ(felder, 4);
    // The textbook values.
    EXPECT_NEAR(St.ErgebnisTabelle[1][kQ], 30.0, 1e-3);
    EXPECT_NEAR(St.ErgebnisTabelle[1][kPhi], 2.52, 1e-4);
    const auto* fuss = Zeile(6.0f, kEnde);
    ASSERT_NE(fuss, nullptr);
    EXPECT_NEAR((*fuss)[kQ], -60.0, 1e-3);
    EXPECT_NEAR((*fuss)[kPhi], -2.88, 1e-4);
    EXPECT_NEAR((*fuss)[kW], 0.0, 1e-5);
    EXPECT_NEAR((*fuss)[kM], 0.0, 1e-4);
    EXPECT_NEAR((*Zeile(xm, kFeld))[kM], 69.28, 0.005);
    EXPECT_NEAR((*Zeile(3.116f, kFeld))[kW], 5.072, 0.001);
    // Head marker and head row.
    EXPECT_EQ(St.ErgebnisTabelle[0][kArt], kKopfMarke);
    EXPECT_EQ(St.ErgebnisTabelle[1][kArt], kKopf);
    EXPECT_EQ(St.ErgebnisTabelle[St.AnzZeilen - 1][kArt], kEnde);
}

// Cantilever: free head, fixed foot, uniform load p: head deflection p L^4 / 8 EI, foot moment
// -p L^2 / 2, foot shear -p L.
TEST_F(Balken, CantileverUnderUniformLoad) {
    Lastbild({{0.0f, 10.0f}, {5.0f, 10.0f}});
    Raender(3, 4, 2, 1);
    ASSERT_EQ(Loesen(), "");
    EXPECT_NEAR(St.ErgebnisTabelle[1][kW], 10.0 * 625.0 / (8.0 * 50.0), 1e-4);
    // The head marker row shows the head deflection when it is an unknown (free head: code b = 4).
    EXPECT_NEAR(St.ErgebnisTabelle[0][kW], St.ErgebnisTabelle[1][kW], 1e-6);
    EXPECT_EQ(St.ErgebnisTabelle[0][kP1 + 2], 10.0f);
    const auto& fuss = St.ErgebnisTabelle[St.AnzZeilen - 1];
    EXPECT_NEAR(fuss[kM], -125.0, 1e-3);
    EXPECT_NEAR(fuss[kQ], -50.0, 1e-3);
    EXPECT_NEAR(fuss[kW], 0.0, 1e-5);
}

// Beam on elastic foundation (Hetényi): free head and free foot, L 20 m, EI 50, springs of C h
// (C = 20 MN/m3, half at the ends) every 0.16 m, a wall load H = 100 kN/m at 10.025 m.
// lambda = (C / 4 EI)^0.25; under the load w = P lambda / 2C, M = P / 4 lambda; at distance x
// w = P lambda / 2C e^(-lambda x) (cos lambda x + sin lambda x). A wall load pushes against the
// load direction (Q jumps by +H), so w and M come out negative.
TEST_F(Balken, BeamOnElasticFoundationUnderAWallLoad) {
    const double C = 20.0, EI = 50.0, Pk = 100.0, h = 0.16;
    const double lam = std::pow(C / (4.0 * EI), 0.25);
    P.LFNr = 1;
    zormcom::Lauf.LuftH[1] = static_cast<float>(Pk);
    Lastbild({});
    for (int k = 0; k <= 125; ++k) {
        const float z = static_cast<float>(k * h);
        if (z > 10.025f && zormc::St.Knoten.z[zormc::St.Knoten.n] < 10.025f) Knoten(10.025f, 0.0f, -11.0f);
        Knoten(z, 0.0f, static_cast<float>((k == 0 || k == 125) ? C * h / 2 : C * h));
    }
    Raender(3, 4, 3, 4);
    ASSERT_EQ(Loesen(), "");
    const auto* last = Zeile(10.025f, kPunkt);
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ((*last)[kP1 + 3], 100.0f);
    const double w0 = Pk * lam / (2.0 * C), M0 = Pk / (4.0 * lam);
    EXPECT_NEAR(lam, 0.5623, 1e-4);
    EXPECT_NEAR(w0, 1.406, 1e-3);
    EXPECT_NEAR(M0, 44.46, 0.01);
    EXPECT_NEAR((*last)[kW], -w0, 0.005 * w0);
    EXPECT_NEAR((*last)[kM], -M0, 0.005 * M0);
    // Along the beam, within 0.5 % of the largest deflection.
    for (float z : {5.92f, 8.0f, 9.6f, 10.72f, 12.0f, 14.4f}) {
        const auto* r = Zeile(z, kPunkt);
        ASSERT_NE(r, nullptr) << z;
        const double x = std::fabs(z - 10.025);
        const double w = w0 * std::exp(-lam * x) * (std::cos(lam * x) + std::sin(lam * x));
        EXPECT_NEAR((*r)[kW], -w, 0.005 * w0) << z;
    }
    EXPECT_NEAR((*Zeile(12.0f, kPunkt))[kW], -0.6205, 0.005);
    // Free ends: M and Q vanish at the foot.
    const auto& fuss = St.ErgebnisTabelle[St.AnzZeilen - 1];
    EXPECT_NEAR(fuss[kM], 0.0, 1e-3);
    EXPECT_NEAR(fuss[kQ], 0.0, 1e-3);
}

// Simply supported over 6 m with a middle support at 3 m. A support whose depth matches a recorded
// installation level within 0.001 m keeps that deflection (10 mm): the support force is then
// 48 EI w / L^3 = 111.1 kN/m; otherwise it stays at w = 0 and carries nothing (no load).
TEST_F(Balken, SupportKeepsItsRecordedInstallationDeflection) {
    struct Fall {
        float zAufgezeichnet, w, kraft;
    };
    for (Fall f : {Fall{3.0005f, 10.0f, 111.111f}, Fall{3.0015f, 0.0f, 0.0f}}) {
        SetUp();
        P.AnzAnkerGesamt = 2;
        senkungen_ = {};
        senkungen_.z[1] = 1.0f;
        senkungen_.w[1] = 4.0f;
        senkungen_.z[2] = f.zAufgezeichnet;
        senkungen_.w[2] = 10.0f;
        Lastbild({{0.0f, 0.0f}});
        Knoten(3.0f, 0.0f, -1.0f);
        Knoten(6.0f, 0.0f, 0.0f);
        Raender(3, 1, 3, 1);
        ASSERT_EQ(Loesen(), "");
        const auto* a = Zeile(3.0f, kAuflager);
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR((*a)[kW], f.w, 1e-4);
        EXPECT_NEAR(std::fabs((*a)[kP1 + 3]), f.kraft, 0.01);
        EXPECT_EQ((*a)[kP1], 0.0f); // after solving the row shows 0 in place of the deflection
        EXPECT_NEAR(St.ErgebnisTabelle[St.AnzZeilen - 1][kW], 0.0, 1e-5);
    }
    P.AnzAnkerGesamt = 1;
    EXPECT_EQ(AuflagerVerschiebung(senkungen_, 1.0009f), 4.0f);
    EXPECT_EQ(AuflagerVerschiebung(senkungen_, 1.0011f), 0.0f);
}

// Cantilever of two layers: p / 8 (a^4 / EI1 + (L^4 - a^4) / EI2) at the head (unit-load method).
// The field is split at the layer top where the stiffness changes, and not where it stays.
TEST_F(Balken, FieldIsSplitAtALayerTopWhereTheStiffnessChanges) {
    P.AnzErd = 3;
    zormcom::Lauf.SchichtKote = {};
    zormcom::Lauf.SchichtKote[1] = 0.0f;
    zormcom::Lauf.SchichtKote[2] = 1.0f;
    zormcom::Lauf.SchichtKote[3] = 2.5f;
    zormcom::Lauf.SchichtKote[4] = 99.0f;
    P.SchichtEI[1] = 50.0f;
    P.SchichtEI[2] = 50.0005f;
    P.SchichtEI[3] = 100.0f;
    Lastbild({{0.0f, 10.0f}, {5.0f, 10.0f}});
    Raender(3, 4, 2, 1);
    ASSERT_EQ(Loesen(), "");
    int felder = 0;
    for (int i = 0; i < St.AnzZeilen; ++i)
        if (St.ErgebnisTabelle[i][kArt] == kFeld) ++felder;
    EXPECT_EQ(felder, 2);
    const auto* oben = Zeile(2.5f, kFeld);
    ASSERT_NE(oben, nullptr);
    EXPECT_FLOAT_EQ((*oben)[kP1], 2.5f);
    EXPECT_NEAR((*oben)[kP1 + 1], 50.0f, 0.001f);
    EXPECT_FLOAT_EQ(St.ErgebnisTabelle[St.AnzZeilen - 2][kP1 + 1], 100.0f);
    const double a = 2.5, L = 5.0;
    EXPECT_NEAR(St.ErgebnisTabelle[1][kW],
                10.0 / 8.0 * (a * a * a * a / 50.0 + (L * L * L * L - a * a * a * a) / 100.0), 1e-4);
}

// A wall load j of load case LFNr has the marker -(10 LFNr + j): M jumps by -gamQ M, Q by +gamQ H.
TEST_F(Balken, WallLoadRowCarriesTheFactoredLoad) {
    P.LFNr = 2;
    P.gamQ = 1.5f;
    zormcom::Lauf.LuftH[3] = 40.0f;
    zormcom::Lauf.LuftM[3] = 5.0f;
    Lastbild({{0.0f, 0.0f}});
    Knoten(2.0f, 0.0f, -23.0f);
    Knoten(5.0f, 0.0f, 0.0f);
    Raender(3, 4, 2, 1);
    ASSERT_EQ(Loesen(), "");
    const auto* r = Zeile(2.0f, kPunkt);
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ((*r)[kP1 + 2], -7.5f);
    EXPECT_FLOAT_EQ((*r)[kP1 + 3], 60.0f);
    EXPECT_FLOAT_EQ((*r)[kP1 + 4], 0.0f);
    EXPECT_NEAR((*r)[kM], -7.5, 1e-4);
    const auto& fuss = St.ErgebnisTabelle[St.AnzZeilen - 1];
    EXPECT_NEAR(fuss[kQ], 60.0, 1e-4);
    EXPECT_NEAR(fuss[kM], -7.5 + 60.0 * 3.0, 1e-3);
}

// A moment hinge imposes M = 0 and takes a jump of Q: with a hinged head and a uniform load p the
// hinge at c fixes the head shear to p c / 2.
TEST_F(Balken, HingeImposesZeroMomentWithAShearJump) {
    zormc::St.zGelenk = 2.0f;
    Lastbild({{0.0f, 10.0f}, {2.0f, 10.0f}, {2.0f, 10.0f}, {6.0f, 10.0f}}); // a jump row at the hinge too
    Raender(3, 1, 2, 1);
    ASSERT_EQ(Loesen(), "");
    int gelenke = 0, g = 0;
    for (int i = 0; i < St.AnzZeilen; ++i)
        if (St.ErgebnisTabelle[i][kArt] == kGelenk) ++gelenke, g = i;
    ASSERT_EQ(gelenke, 1);
    EXPECT_NEAR(St.ErgebnisTabelle[1][kQ], 10.0, 1e-4);
    EXPECT_NEAR(St.ErgebnisTabelle[g][kM], 0.0, 1e-4);
    EXPECT_NEAR(St.ErgebnisTabelle[g][kP1 + 3], St.ErgebnisTabelle[g][kQ] - St.ErgebnisTabelle[g - 1][kQ],
                1e-3);
    EXPECT_NE(St.ErgebnisTabelle[g][kP1 + 3], 0.0f);
    const auto& fuss = St.ErgebnisTabelle[St.AnzZeilen - 1];
    EXPECT_NEAR(fuss[kW], 0.0, 1e-5);
    EXPECT_NEAR(fuss[kPhi], 0.0, 1e-5);
}

// Singular systems: the box, status "STOP", never rows that are no numbers.
TEST_F(Balken, SingularSystemStopsWithTheBox) {
    struct Fall {
        const char* name;
        void (*aufbau)();
    };
    const Fall faelle[] = {
        {"one-point diagram, free head and free foot",
         [] {
             Lastbild({{0.0f, 5.0f}});
             Raender(3, 4, 3, 4);
         }},
        {"cantilever with a hinge above its first support",
         [] {
             zormc::St.zGelenk = 1.0f;
             Lastbild({{0.0f, 10.0f}, {1.0f, 10.0f}});
             Knoten(2.0f, 10.0f, -1.0f);
             Knoten(5.0f, 10.0f, 0.0f);
             Raender(3, 4, 2, 1);
         }},
        {"unbedded cantilever on the earth support only",
         [] {
             Lastbild({{0.0f, 10.0f}});
             Knoten(4.0f, 10.0f, -1.0f);
             Knoten(5.0f, 0.0f, 0.0f);
             Raender(3, 4, 3, 4);
         }},
    };
    for (const Fall& f : faelle) {
        SetUp();
        f.aufbau();
        EXPECT_EQ(Loesen(), "STOP") << f.name;
        EXPECT_EQ(St.StatikStatus, zor::Laufstatus::Stop) << f.name;
        EXPECT_EQ(zor::meldeprotokoll::Signaltoene(), 2) << f.name;
        ASSERT_EQ(zor::meldeprotokoll::Eintraege().size(), 1u) << f.name;
        const auto& box = zor::meldeprotokoll::Eintraege()[0];
        EXPECT_EQ(box.titel, "ZORDLT");
        EXPECT_EQ(box.knoepfe, vb::vbOKOnly | vb::vbCritical);
        EXPECT_EQ(box.text,
                  "    Achtung!!!\r\n\r\n    NENNERDETERMINANTE = 0.0. >>>>  ABBRUCH DER BERECHNUNG.\r\n\r\n"
                  "  Bei Bettung UND Überlagerung: rechnen Sie OHNE Überlagerung oder\r\n"
                  "      geben Sie die Fußtiefe vor, größer als der Belastungsnullpunkt.\r\n\r\n"
                  "  Falls Einbindetiefe gesucht: Geben Sie die Einbindetiefe vor.\r\n\r\n");
        for (int i = 0; i <= kMaxZeile; ++i)
            for (float v : St.ErgebnisTabelle[i])
                ASSERT_TRUE(std::isfinite(v)) << f.name << " row " << i;
    }
}

// A full node grid (250 points, each a spring below the head) across 30 layers of different stiffness, whose
// tops split fields: every row fits the table, and the rows balance.
TEST_F(Balken, TheFullNodeGridAcrossThirtyLayersFitsTheRowTable) {
    P.AnzErd = 30;
    for (int i = 1; i <= 30; ++i) {
        zormcom::Lauf.SchichtKote[i] = 0.8f * static_cast<float>(i - 1) + 0.05f * (i > 1 ? 1.0f : 0.0f);
        P.SchichtEI[i] = 50.0f + static_cast<float>(i);
    }
    zormcom::Lauf.SchichtKote[31] = 99.0f;
    Lastbild({{0.0f, 10.0f}});
    for (int i = 1; i <= zor::kMaxOrdinaten - 1; ++i)
        Knoten(0.1f * static_cast<float>(i), 10.0f, 5.0f);
    Raender(3, 4, 3, 4);
    ASSERT_EQ(Loesen(), "");
    EXPECT_GE(St.AnzZeilen, 2 + 2 * (zor::kMaxOrdinaten - 1) + 29 + 1);
    EXPECT_LE(St.AnzZeilen - 1, kMaxZeile);
    EXPECT_NO_THROW(GleichgewichtPruefen());
}

// Inputs beyond the solver's tables abandon the calculation instead of overrunning them.
TEST_F(Balken, InputsBeyondItsTablesAbandonTheCalculation) {
    struct Fall {
        const char* name;
        void (*aufbau)();
    };
    const Fall faelle[] = {
        {"EI 0", [] { P.SchichtEI[1] = 0.0f; }},
        {"EI 0 in a lower layer the beam reaches",
         [] {
             P.AnzErd = 2;
             zormcom::Lauf.SchichtKote[2] = 3.0f;
             zormcom::Lauf.SchichtKote[3] = 99.0f;
             P.SchichtEI[2] = 0.0f;
         }},
        {"a layer beyond the 30 stiffness entries",
         [] {
             P.AnzErd = 32;
             for (int i = 1; i <= 32; ++i) {
                 zormcom::Lauf.SchichtKote[i] = 0.1f * static_cast<float>(i - 1);
                 P.SchichtEI[i < 31 ? i : 30] = 50.0f + static_cast<float>(i);
             }
             zormcom::Lauf.SchichtKote[33] = 99.0f;
         }},
        {"15 supports",
         [] {
             for (int i = 1; i <= 15; ++i)
                 Knoten(0.3f * i, 10.0f, -1.0f);
             Knoten(6.0f, 10.0f, 0.0f);
         }},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Lastbild({{0.0f, 10.0f}, {5.0f, 10.0f}});
        Raender(3, 4, 2, 1);
        f.aufbau();
        zor::Laufstatus status = zor::Laufstatus::Offen;
        EXPECT_THROW(Durchlauftraeger(status, {}), zor::CalcAbort) << f.name;
        EXPECT_EQ(status, zor::Laufstatus::Offen) << f.name;
    }
    // A layer with EI 0 below the foot does not matter.
    SetUp();
    P.AnzErd = 2;
    zormcom::Lauf.SchichtKote[2] = 6.0f;
    zormcom::Lauf.SchichtKote[3] = 99.0f;
    P.SchichtEI[2] = 0.0f;
    Lastbild({{0.0f, 10.0f}, {5.0f, 10.0f}});
    Raender(3, 4, 2, 1);
    EXPECT_EQ(Loesen(), "");
}

// A long bedded beam: EI 50 MNm2/m on a bedding of C = 4 EI = 200 MN/m3, so the elastic length
// (4 EI / C)^(1/4) is 1 m; the springs are the bedding lumped by the lever rule onto nodes 0.05 m apart
// down to 4 m, 0.25 m apart down to 8 m and 1 m apart below. A wall load H = 100 kN/m acts at the free head,
// the foot is free. The reference is an own stiffness-method beam of the same nodes and springs (cubic
// elements, exact for loads at the nodes), solved by elimination in double precision; beside it the
// semi-infinite Winkler beam in closed form (Hetenyi, x from the head, the wall load pushes against the load
// direction): w = -2 H / C e^-x cos x, phi = 2 H / C e^-x (cos x + sin x), M = H e^-x sin x,
// Q = H e^-x (cos x - sin x).
struct Winkler {
    std::vector<double> z, feder;      // nodes and their springs (MN/m2)
    std::vector<double> w, phi, M, Q;  // at the nodes; M and Q just below
    std::vector<int> gehalten;         // nodes held at w = 0
    std::vector<double> auflagerkraft; // force at each node held (kN/m)
};

std::vector<double> WinklerKnoten(double laenge) {
    std::vector<double> z{0.0};
    while (z.back() < laenge - 1e-9) {
        const double h = z.back() < 4.0 - 1e-9 ? 0.05 : (z.back() < 8.0 - 1e-9 ? 0.25 : 1.0);
        z.push_back(std::min(laenge, z.back() + h));
    }
    return z;
}

// The stiffness-method beam (tests/support/own_beam.h): w and phi per node, the force -H at node 0 (the load
// direction is +w), the springs C h / 2 from each element at its two nodes.
Winkler SteifigkeitsBalken(const std::vector<double>& z, double EI, double C, double H,
                           const std::vector<int>& gehalten) {
    Winkler b;
    b.z = z;
    b.gehalten = gehalten;
    const std::size_t n = z.size();
    b.feder.assign(n, 0.0);
    zortest::EigenerBalken s;
    for (std::size_t e = 0; e + 1 < n; ++e) {
        const double h = z[e + 1] - z[e];
        b.feder[e] += C * h / 2.0;
        b.feder[e + 1] += C * h / 2.0;
        s.felder.push_back({EI, 0.0, 0.0, 0.0, 0.0});
    }
    for (std::size_t i = 0; i < n; ++i) {
        s.knoten.push_back(zortest::EigenerBalken::Knoten::Bei(z[i]));
        s.knoten.back().feder = b.feder[i];
    }
    s.knoten[0].kraft = -H;
    for (int g : gehalten)
        s.knoten[static_cast<std::size_t>(g)].w = 0.0;
    s.Loesen();
    // The force a held node takes: the jump of the shear across it.
    for (int g : gehalten)
        b.auflagerkraft.push_back(s.Sprung(static_cast<std::size_t>(g)));
    for (std::size_t i = 0; i < n; ++i) {
        b.w.push_back(s.w[i]);
        b.phi.push_back(s.phi[i]);
        // M and Q at the top of the element below the node (the last node: the bottom of the element above).
        b.M.push_back(i + 1 < n ? s.Munten[i] : s.Moben[i]);
        b.Q.push_back(i + 1 < n ? s.Qunten[i] : s.Qoben[i]);
    }
    return b;
}

class LangerBalken : public Balken {
protected:
    static constexpr double kEI = 50.0, kC = 200.0, kH = 100.0;
    // The beam of the nodes of b: the wall load at the head, a spring at every node, a support marker at the
    // nodes b holds.
    void Aufbauen(const Winkler& b) {
        P.LFNr = 1;
        zormcom::Lauf.LuftH[1] = static_cast<float>(kH);
        Lastbild({{0.0f, 0.0f}});
        Knoten(0.0f, 0.0f, -11.0f);
        for (std::size_t i = 0; i < b.z.size(); ++i) {
            const bool gehalten =
                std::find(b.gehalten.begin(), b.gehalten.end(), static_cast<int>(i)) != b.gehalten.end();
            Knoten(static_cast<float>(b.z[i]), 0.0f, gehalten ? -1.0f : static_cast<float>(b.feder[i]));
        }
    }
    // The row of node i of b: its spring row, or its support row.
    static const Ergebniszeile* KnotenZeile(const Winkler& b, std::size_t i) {
        const auto* r = Zeile(static_cast<float>(b.z[i]), kPunkt);
        return r ? r : Zeile(static_cast<float>(b.z[i]), kAuflager);
    }
};

// Foot lengths of 10, 20 and 40 elastic lengths: the rows agree with the stiffness-method beam within the
// printed digits (w and phi 0.0005, M and Q 0.005) at every node, the head and the upper 6 m with the closed
// form within the lumping of the springs, and the upper 8 m of the three beams with each other, since a
// longer bedded part carries nothing more. At 40 elastic lengths the unit solutions of the sweep from the
// head grow by e^40 and keep no digit; the result must not show it.
TEST_F(LangerBalken, HoldsForTenTwentyAndFortyElasticLengths) {
    std::vector<std::vector<float>> oben; // M at the nodes down to 8 m, per length
    for (double laenge : {10.0, 20.0, 40.0}) {
        SCOPED_TRACE("foot length " + std::to_string(laenge));
        SetUp();
        const Winkler b = SteifigkeitsBalken(WinklerKnoten(laenge), kEI, kC, kH, {});
        Aufbauen(b);
        Raender(3, 4, 3, 4);
        ASSERT_EQ(Loesen(), "");
        ASSERT_NO_THROW(GleichgewichtPruefen());
        std::vector<float> m;
        for (std::size_t i = 0; i < b.z.size(); ++i) {
            const auto* r = KnotenZeile(b, i);
            ASSERT_NE(r, nullptr) << b.z[i];
            EXPECT_NEAR((*r)[kW], b.w[i], 5e-4) << b.z[i];
            EXPECT_NEAR((*r)[kPhi], b.phi[i], 5e-4) << b.z[i];
            EXPECT_NEAR((*r)[kM], b.M[i], 5e-3) << b.z[i];
            EXPECT_NEAR((*r)[kQ], b.Q[i], 5e-3) << b.z[i];
            if (b.z[i] <= 8.0) m.push_back((*r)[kM]);
        }
        oben.push_back(m);
        // The semi-infinite beam: w(0) = -2 H / C = -1 mm, phi(0) = 1 mm/m, largest M = 0.3224 H at pi / 4.
        const auto* kopf = KnotenZeile(b, 0);
        EXPECT_NEAR((*kopf)[kW], -1.0, 0.002);
        EXPECT_NEAR((*kopf)[kPhi], 1.0, 0.002);
        EXPECT_NEAR(St.ErgebnisTabelle[2][kQ], kH, 1e-4); // below the wall load, above the head spring
        for (std::size_t i = 0; i < b.z.size() && b.z[i] <= 6.0; ++i) {
            const double x = b.z[i], e = std::exp(-x);
            const auto* r = KnotenZeile(b, i);
            EXPECT_NEAR((*r)[kW], -2.0 * kH / kC * e * std::cos(x), 0.002) << x;
            EXPECT_NEAR((*r)[kM], kH * e * std::sin(x), 0.07) << x;
        }
        float mmax = 0.0f;
        for (float v : m)
            mmax = std::max(mmax, v);
        EXPECT_NEAR(mmax, 32.24f, 0.07f);
        const auto& fuss = St.ErgebnisTabelle[St.AnzZeilen - 1];
        EXPECT_NEAR(fuss[kM], 0.0, 5e-3);
        EXPECT_NEAR(fuss[kQ], 0.0, 5e-3);
    }
    ASSERT_EQ(oben.size(), 3u);
    for (std::size_t k = 1; k < 3; ++k) {
        ASSERT_EQ(oben[k].size(), oben[0].size());
        for (std::size_t i = 0; i < oben[0].size(); ++i)
            EXPECT_NEAR(oben[k][i], oben[0][i], 5e-3) << k << " " << i;
    }
}

// A support at 0.5 m of the beam 40 elastic lengths long (w = 0 there): deflections, moments and the support
// force as the stiffness-method beam with that node held gives them.
TEST_F(LangerBalken, SupportInTheLongBedKeepsItsDeflectionAndForce) {
    const std::vector<double> z = WinklerKnoten(40.0);
    const int k = 10; // 0.5 m
    ASSERT_NEAR(z[k], 0.5, 1e-9);
    const Winkler b = SteifigkeitsBalken(z, kEI, kC, kH, {k});
    Aufbauen(b);
    Raender(3, 4, 3, 4);
    ASSERT_EQ(Loesen(), "");
    ASSERT_NO_THROW(GleichgewichtPruefen());
    const auto* a = Zeile(0.5f, kAuflager);
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR((*a)[kW], 0.0, 5e-4);
    EXPECT_NEAR((*a)[kP1 + 3], b.auflagerkraft[0], 5e-3);
    EXPECT_LT((*a)[kP1 + 3], -0.5 * kH); // it takes most of the head load
    for (std::size_t i = 0; i < z.size(); ++i) {
        const auto* r = KnotenZeile(b, i);
        ASSERT_NE(r, nullptr) << z[i];
        EXPECT_NEAR((*r)[kW], b.w[i], 5e-4) << z[i];
        EXPECT_NEAR((*r)[kM], b.M[i], 5e-3) << z[i];
    }
}

// A hinge (M = 0 with a shear jump) below a displaceably fixed head (phi = Q = 0 there) on the bedded beam:
// 15 elastic lengths, which the sweep from the head still solves, and 40, which it cannot, give the same
// upper 8 m; at the hinge M = 0, and each row carries Q and M on as its loads and springs say.
TEST_F(LangerBalken, HingeInTheLongBedAgreesWithTheShorterBeam) {
    std::vector<std::vector<std::array<float, 4>>> oben;
    for (double laenge : {15.0, 40.0}) {
        SCOPED_TRACE("foot length " + std::to_string(laenge));
        SetUp();
        zormc::St.zGelenk = 1.0f;
        const Winkler b = SteifigkeitsBalken(WinklerKnoten(laenge), kEI, kC, kH, {});
        Aufbauen(b);
        Raender(4, 2, 3, 4);
        ASSERT_EQ(Loesen(), "");
        ASSERT_NO_THROW(GleichgewichtPruefen());
        const auto* g = Zeile(1.0f, kGelenk);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR((*g)[kM], 0.0, 5e-3);
        EXPECT_NE((*g)[kP1 + 3], 0.0f);
        EXPECT_NEAR(St.ErgebnisTabelle[1][kPhi], 0.0, 5e-4);
        EXPECT_NEAR(St.ErgebnisTabelle[1][kQ], 0.0, 5e-3);
        float Q = St.ErgebnisTabelle[1][kQ], M = St.ErgebnisTabelle[1][kM];
        std::vector<std::array<float, 4>> werte;
        for (int i = 2; i < St.AnzZeilen; ++i) {
            const auto& r = St.ErgebnisTabelle[i];
            const int art = static_cast<int>(r[kArt]);
            if (art == kFeld) {
                M += Q * r[kP1];
            } else if (art == kPunkt) {
                M += r[kP1 + 2];
                Q += r[kP1 + 3] + r[kP1 + 4] * r[kW];
            } else if (art == kGelenk) {
                Q += r[kP1 + 3];
            }
            EXPECT_NEAR(r[kQ], Q, 5e-3) << i;
            EXPECT_NEAR(r[kM], M, 5e-3) << i;
            Q = r[kQ];
            M = r[kM];
            if (r[kTiefe] <= 8.0f) werte.push_back({r[kW], r[kPhi], r[kM], r[kQ]});
        }
        oben.push_back(werte);
    }
    ASSERT_EQ(oben[0].size(), oben[1].size());
    for (std::size_t i = 0; i < oben[0].size(); ++i)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_NEAR(oben[1][i][c], oben[0][i][c], 5e-3) << i << " " << c;
}

// Rows out of equilibrium stop the run, naming the load case, the stage and its bedding with the allowed
// range; the solved rows pass.
TEST_F(LangerBalken, RowsOutOfEquilibriumStopTheRunNamingLoadCaseStageAndBedding) {
    const Winkler b = SteifigkeitsBalken(WinklerKnoten(20.0), kEI, kC, kH, {});
    Aufbauen(b);
    Raender(3, 4, 3, 4);
    ASSERT_EQ(Loesen(), "");
    P.LFNr = 2;
    P.AushNr = 3;
    zormc::St.BettungStufe = 1;
    P.BettAnz[3] = 2;
    P.BettC(3, 1) = 150.0f;
    P.BettC(3, 2) = 200.0f;
    ASSERT_NO_THROW(GleichgewichtPruefen());
    // A spring 2 m deep (200 MN/m3 x 0.05 m = 10 MN/m2) whose deflection is off by 0.1 mm: 1 kN/m too much,
    // 18 kNm/m about the foot 18 m below.
    int zeile = 0;
    for (int i = 0; i < St.AnzZeilen; ++i)
        if (static_cast<int>(St.ErgebnisTabelle[i][kArt]) == kPunkt &&
            std::fabs(St.ErgebnisTabelle[i][kTiefe] - 2.0f) < 1e-4f)
            zeile = i;
    ASSERT_GT(zeile, 0);
    ASSERT_FLOAT_EQ(St.ErgebnisTabelle[zeile][kP1 + 4], 10.0f);
    St.ErgebnisTabelle[zeile][kW] += 0.1f;
    try {
        GleichgewichtPruefen();
        ADD_FAILURE() << "no stop";
    } catch (const zor::CalcAbort& e) {
        const std::string t = e.what();
        EXPECT_NE(
            t.find("Im Lastfall 2, Aushubzustand 3 stehen die Lasten, die Auflagerkräfte und die Bettung der "
                   "Wand nicht im Gleichgewicht (Summe H = 1,00 kN/m, Summe M um den Wandfuß = 18,00 kNm/m)"),
            std::string::npos)
            << t;
        EXPECT_NE(t.find("Seite \"Wandfuß gebettet...\", Aushubzustand 3, Feld \"Horiz. Bettung (MN/m3) des "
                         "Wandfußes:\": Bettungsmodul 150 bis 200 MN/m3; zulässig 0 bis 10000 MN/m3."),
                  std::string::npos)
            << t;
    }
}

// The user's number of a layer of the run: the earth-side water level splits the layer holding it into two
// parts alike in strength and stiffness (the unit weights below the water differ), and the layers below count
// one less; a boundary at the water level between two different layers is the user's.
TEST(EingabeSchicht, TheSplitAtTheWaterLevelCountsNoLayerOfItsOwn) {
    struct Fall {
        float wasser;    // earth-side water level
        float phi2;      // friction angle of the run's layer 2 (layer 1 has 30)
        int j, nummer;   // the run's layer and the user's number
    };
    const Fall faelle[] = {
        {2.0f, 30.0f, 3, 2}, // layer 1 split at 2 m: the run's layer 3 is the user's second
        {2.0f, 30.0f, 2, 2}, // the lower part itself (whose stiffness the upper part has as well)
        {2.0f, 30.0f, 1, 1},
        {2.0f, 27.5f, 3, 3}, // two layers of the user's with their boundary at the water level
        {0.0f, 30.0f, 3, 3}, // no water: no split
        {5.0f, 30.0f, 3, 3}, // the water level is no boundary
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wasser) + " / " + std::to_string(f.phi2) + " / " + std::to_string(f.j));
        ResetProjectData();
        P.AnzErd = 3;
        const float kote[] = {0.0f, 0.0f, 2.0f, 7.0f, 99.0f};
        for (int i = 1; i <= 4; ++i) zormcom::Lauf.SchichtKote[i] = kote[i];
        for (int i = 1; i <= 3; ++i) {
            P.SchichtPhi[i] = 30.0f;
            P.SchichtDeltaA[i] = 20.0f;
            P.SchichtEI[i] = 500.0f;
            P.SchichtGamma[i] = i == 1 ? 18.0f : 10.0f; // the part below the water weighs less
        }
        P.SchichtPhi[2] = f.phi2;
        P.SchichtPhi[3] = 27.5f;
        P.SchichtEI[3] = 0.0f;
        P.ZWasserErd = f.wasser;
        EXPECT_EQ(EingabeSchicht(f.j), f.nummer);
    }
    ResetProjectData();
}

} // namespace
