// The governing sections of the design with the local normal force (grid points of a stage) and the block
// of detailed results that prints them: a soldier pile wall HEB300 by hand (sigma = M/W + N/A, tau = Q/(s
// h)), the rules of the search (equal values, skipped points, reduced shear, no record without partial
// factors or profile), sections the kernels cannot design, and the lines of the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "design/design_stage.h"
#include "design/state.h"
#include "earthpressure/report_file.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "statics/state.h"
#include "tests/design/design_fixture.h"
#include "tests/support/project_builder.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"
#include "verification/state.h"

using zorm1::P;
using zormd::BS;

namespace {

using bemtest::E;

struct Punkt {
    float z, M, Q, N; // m, kNm/m, kN/m, kN/m
};

class SchnitteTest : public bemtest::BerichtTest {
protected:
    // The grid of a stage (index 0 unused, as the verification stage fills it).
    static void Raster(const std::vector<Punkt>& punkte) {
        auto& n = zormd::N;
        const std::size_t k = punkte.size() + 3;
        n.KotenListe.assign(k, 0.0f);
        n.KotenM.assign(k, 0.0f);
        n.KotenQ.assign(k, 0.0f);
        n.KotenN.assign(k, 0.0f);
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            n.KotenListe[i + 1] = punkte[i].z;
            n.KotenM[i + 1] = punkte[i].M;
            n.KotenQ[i + 1] = punkte[i].Q;
            n.KotenN[i + 1] = punkte[i].N;
        }
        n.AnzKoten = static_cast<int16_t>(punkte.size());
    }
    // HEB300 (W 1678, A 149.1, s 1.1, h 30), spacing 2.00 m, partial factors, design with local N. The
    // design dialog leaves the influence width of N to concrete walls: a soldier pile wall keeps 1.00 there,
    // and its profiles carry N with their spacing all the same.
    static void Traeger() {
        P.TeilsicherheitenAn = 1;
        P.MitNormalkraft = 1;
        P.Wandtyp = 1;
        P.Wandart = 1;
        P.ABohl = 2.0f;
        P.EBreiteN = 1.0f;
        P.ProfilName = "HEB300             25170    1678   149.1    1.1     30   TBW";
        P.zAush = 5.0f;
        P.LFNr = 2;
        P.AushNr = 5;
        P.ZulSigma = 218.0f;
    }
    static void C25Schlitzwand() {
        bemtest::BetonC25();
        P.MitNormalkraft = 1;
        P.Wandtyp = 3;
        P.DWand = 0.8f;
        P.d1Rand = 8.0f;
        P.EBreiteM = P.EBreiteN = 1.0f;
        P.zAush = 10.0f;
        P.LFNr = 1;
        P.AushNr = 3;
    }
};

TEST_F(SchnitteTest, SoldierPileGridPointByHand) {
    Traeger();
    // Per metre M 125, N -150, Q 100: per pile 250 kNm, 300 kN, 200 kN (the check of the pre-design).
    Raster({{1.0f, 50.0f, 20.0f, -50.0f}, {3.0f, 125.0f, 100.0f, -150.0f}, {4.0f, 100.0f, -20.0f, -160.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    EXPECT_FLOAT_EQ(P.EBreiteM, 2.0f);
    EXPECT_FLOAT_EQ(BS.BemQuerschnitt, 4.0f);
    // sigma = 250 / 1678 * 1000 + 300 / 149.1 * 10 = 148.99 + 20.12; tau = 200 / 1.1 / 30 * 10.
    EXPECT_NEAR(zormd::BS.MaxLaengs, 169.11f, 0.01f);
    EXPECT_NEAR(BS.Laengs.Begleitwert, 60.61f, 0.01f);
    EXPECT_NEAR(zormd::BS.MaxQuer, 60.61f, 0.01f);
    EXPECT_NEAR(BS.Quer.Begleitwert, 169.11f, 0.01f);
    EXPECT_FLOAT_EQ(BS.Laengs.zs, 3.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.M, 250.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.N, -300.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.Nx, 200.0f);
    EXPECT_EQ(BS.Laengs.LF, 2);
    EXPECT_EQ(BS.Laengs.Aushub, 5);
    EXPECT_EQ(BS.Laengs.Ns, 3);
    EXPECT_EQ(BS.NichtBemessbar, 0);

    // The block prints them.
    zormd::N.BemMaxMoment = 250.0f;
    const auto z = Zeilen(zormd::BemessungErgebnis);
    EXPECT_TRUE(Enthaelt(z, E + "  aushub- und lastfallweise, an allen ( ns = 3 ) Querschnitten."))
        << Text(z);
    // each stress read rounded up: 169.11 as 169,2, 60.61 as 60,7
    EXPECT_TRUE(Enthaelt(z, E + "  Maßgebl. Längsspannung sigma(M + N) =  169,2 N/mm2 < 218"));
    EXPECT_TRUE(Enthaelt(z, std::string(42, ' ') + "tau (ca) =   60,7 N/mm2"));
    // sigma(V) = sqrt(169.108^2 + 3 * 60.606^2) = 199.04 < 1.1 * 218 = 239.8
    EXPECT_TRUE(Enthaelt(z, std::string(42, ' ') + "sigma(V) =  199,1 N/mm2 < 1.1 * 218"));
    EXPECT_TRUE(Enthaelt(z, E + "  Maßgebende Schubspannung tau (ca)   =   60,7 N/mm2"));
    EXPECT_TRUE(Enthaelt(z, std::string(38, ' ') + "sigma(N + M) =  169,2 N/mm2"));
    ZeilenDa(z, {"  bei zs =  3,00 m:  N =-300,0 kN   M =  250,0 kNm   Q =  200,0 kN",
                 "                     N =-150,0 kN/m M =  125,0 kNm/m Q =  100,0 kN/m",
                 "                   (Lastfall 2 , Aushub 5)"});
    EXPECT_FALSE(Teil(z, "Druckstrebe")); // steel walls have no strut check
    EXPECT_FALSE(Teil(z, "VRdC"));
    EXPECT_FALSE(Teil(z, "***"));
}

// The same grid with an allowed stress of 150 N/mm2: one point governs both the longitudinal stress and the
// shear, so the block prints its comparison stress twice, sqrt(169.11^2 + 3 x 60.61^2) = 199.05 > 1.1 x 150 =
// 165 (a stress above its limit is rounded up: 169.11 reads 169,2, 199.05 reads 199,1); its findings stand
// once each, with the section's load case and stage.
TEST_F(SchnitteTest, ASectionThatGovernsBothChecksIsOneFindingPerCheck) {
    Traeger();
    P.ZulSigma = 150.0f;
    Raster({{1.0f, 50.0f, 20.0f, -50.0f}, {3.0f, 125.0f, 100.0f, -150.0f}, {4.0f, 100.0f, -20.0f, -160.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    zormd::N.BemMaxMoment = 250.0f;
    const auto z = Zeilen(zormd::BemessungErgebnis);
    EXPECT_EQ(std::count(z.begin(), z.end(), std::string(42, ' ') + "sigma(V) =  199,1 N/mm2 > 1.1 * 150"), 2)
        << Text(z);
    EXPECT_EQ(
        befunde,
        (zor::Befunde{{2, 5, "Stahlprofil (örtliche N, M, Q)", "sigma(M + N) = 169,2 > 150 N/mm2", false},
                      {2, 5, "Stahlprofil, Vergleichsspannung", "sigma(V) = 199,1 > 165,0 N/mm2", false}}))
        << zor::BefundZeilen(befunde);
}

TEST_F(SchnitteTest, RulesOfTheSearch) {
    struct Fall {
        const char* fall;
        std::function<void()> projekt;
        std::vector<Punkt> punkte;
        float zLaengs, zQuer; // depth of the records, -1: no record (0: no longitudinal value, N = M = 0)
        float Nx;             // shear force of the shear record
        float einsp = 0.0f;   // the degree of fixity the stage's foot reached (%)
    };
    const Fall faelle[] = {
        {"equal values: the upper point stays",
         [] {},
         {{2.0f, 100.0f, 50.0f, 0.0f}, {3.0f, 100.0f, 50.0f, 0.0f}},
         2.0f,
         2.0f,
         100.0f},
        {"M = Q = 0 skipped",
         [] {},
         {{1.0f, 0.0f, 0.0f, -900.0f}, {2.0f, 10.0f, 5.0f, 0.0f}},
         2.0f,
         2.0f,
         10.0f},
        {"global safety: no record",
         [] { P.TeilsicherheitenAn = 0; },
         {{2.0f, 100.0f, 50.0f, 0.0f}},
         -1.0f,
         -1.0f,
         0.0f},
        {"no profile: no record",
         [] { P.ProfilName.clear(); },
         {{2.0f, 100.0f, 50.0f, 0.0f}},
         -1.0f,
         -1.0f,
         0.0f},
        {"profile with a zero value: no record",
         [] { P.ProfilName = "HEB300             25170    1678   149.1    0     30   TBW"; },
         {{2.0f, 100.0f, 50.0f, 0.0f}},
         -1.0f,
         -1.0f,
         0.0f},
        {"without local N: no record",
         [] { P.MitNormalkraft = 0; },
         {{2.0f, 100.0f, 50.0f, 0.0f}},
         -1.0f,
         -1.0f,
         0.0f},
        // Below the excavation (5 m) with positive shear and a free foot: Qs x (1 - 100 * 0.5 / 100).
        {"positive shear below the excavation reduced",
         [] {},
         {{6.0f, 0.0f, 80.0f, 0.0f}, {4.0f, 0.0f, 50.0f, 0.0f}},
         0.0f,
         4.0f,
         100.0f,
         100.0f},
        {"bedded foot: full shear",
         [] { zormc::St.BettungStufe = 1; },
         {{6.0f, 0.0f, 80.0f, 0.0f}, {4.0f, 0.0f, 50.0f, 0.0f}},
         0.0f,
         6.0f,
         160.0f,
         100.0f},
        {"negative shear: full",
         [] {},
         {{6.0f, 0.0f, -80.0f, 0.0f}, {4.0f, 0.0f, 50.0f, 0.0f}},
         0.0f,
         6.0f,
         -160.0f,
         100.0f},
    };
    for (const Fall& f : faelle) {
        zortest::Zuruecksetzen();
        Traeger();
        f.projekt();
        Raster(f.punkte);
        zormd::MassgebendeSchnitte(f.einsp);
        if (f.zLaengs < 0.0f) {
            EXPECT_EQ(zormd::BS.MaxLaengs, 0.0f) << f.fall;
            EXPECT_EQ(zormd::BS.MaxQuer, 0.0f) << f.fall;
            EXPECT_EQ(BS.Laengs.zs, 0.0f) << f.fall;
            continue;
        }
        EXPECT_FLOAT_EQ(BS.Laengs.zs, f.zLaengs) << f.fall;
        EXPECT_FLOAT_EQ(BS.Quer.zs, f.zQuer) << f.fall;
        EXPECT_FLOAT_EQ(BS.Quer.Nx, f.Nx) << f.fall;
    }
}

TEST_F(SchnitteTest, RecordsAccumulateOverStagesAndResetWithTheRun) {
    Traeger();
    Raster({{2.0f, 100.0f, 50.0f, 0.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    P.AushNr = 6;
    Raster({{3.0f, 90.0f, 60.0f, 0.0f}}); // smaller moment, larger shear
    zormd::MassgebendeSchnitte(0.0f);
    EXPECT_EQ(BS.Laengs.Aushub, 5);
    EXPECT_EQ(BS.Quer.Aushub, 6);
    zortest::Zuruecksetzen();
    const zormd::Schnittsatz leer{};
    for (const zormd::Schnittsatz* s : {&BS.Laengs, &BS.Quer}) {
        EXPECT_EQ(s->Begleitwert, leer.Begleitwert);
        EXPECT_EQ(s->zs, 0.0f);
        EXPECT_EQ(s->M, 0.0f);
        EXPECT_EQ(s->Nx, 0.0f);
        EXPECT_EQ(s->LF, 0);
        EXPECT_EQ(s->Aushub, 0);
        EXPECT_EQ(s->Ns, 0);
    }
    EXPECT_EQ(BS.NichtBemessbar, 0);
}

TEST_F(SchnitteTest, DiaphragmWallSectionBeyondItsCapacityIsCountedNotHidden) {
    C25Schlitzwand();
    // z 3: M 600, Q 350 designs (As 20.1, asw 3.9); z 4: M 5000 beyond the limit moment 4039 (999).
    Raster({{3.0f, 600.0f, 350.0f, 0.0f}, {4.0f, 5000.0f, 100.0f, 0.0f}, {5.0f, 100.0f, 20.0f, 0.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    EXPECT_NEAR(zormd::BS.MaxLaengs, 20.1f, 0.05f);
    EXPECT_NEAR(zormd::BS.MaxQuer, 3.9f, 0.05f);
    EXPECT_FLOAT_EQ(BS.Laengs.zs, 3.0f);
    EXPECT_FLOAT_EQ(BS.Quer.zs, 3.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.Cot, 3.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.Nx, 350.0f);
    EXPECT_EQ(BS.NichtBemessbar, 1);
    EXPECT_FLOAT_EQ(BS.BemQuerschnitt, 1.0f);

    BS.BemQuerkraft = 350.0f;
    const auto z = Zeilen(zormd::BemessungErgebnis);
    EXPECT_TRUE(Teil(z, E + "  *** 1 Querschnitt(e) nicht bemessbar")) << Text(z);
    EXPECT_TRUE(Teil(z, E + "  Maßgeb. Längsbew. As =  20,1 cm2"));
    EXPECT_TRUE(Teil(z, std::string(23, ' ') + "Bü-Bew. AsBü =   3,9 cm2/m bei cot(theta) = 3,00 <---"));
    EXPECT_TRUE(Teil(z, E + "  Maßgeb. Bü-Bew. AsBü =   3,9 cm2/m bei cot(theta) = 3,00 <---"));
    EXPECT_TRUE(Enthaelt(z, std::string(23, ' ') + "Längsbew. As =  20,1 cm2"));
    EXPECT_FALSE(Teil(z, "Betondehnung")); // no strain lines for a diaphragm wall
    EXPECT_FALSE(Teil(z, "Mindest-Längsbewehrung"));
    EXPECT_FALSE(Teil(z, "N =") && Teil(z, "kN/m M =")); // both widths 1.0: no line per metre
}

TEST_F(SchnitteTest, BoredPileSectionsWithoutConvergenceAreCounted) {
    C25Schlitzwand();
    P.Wandtyp = 4;
    P.BPfDUeb = 0.9f;
    P.d1Rand = 7.0f;
    // z 2 designs; z 3: tension 1e7 kN gives no convergence (As 0); z 4: M 1e7 gives 888.
    Raster({{2.0f, 800.0f, 100.0f, 0.0f}, {3.0f, 100.0f, 900.0f, 1.0e7f}, {4.0f, 1.0e7f, 900.0f, 0.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    EXPECT_EQ(BS.NichtBemessbar, 2);
    EXPECT_FLOAT_EQ(BS.Laengs.zs, 2.0f);
    EXPECT_FLOAT_EQ(BS.Quer.zs, 2.0f);
    EXPECT_NEAR(zormd::BS.MaxLaengs, 54.5f, 0.2f);
    EXPECT_NEAR(BS.Laengs.D1, -3.5f, 0.01f);
    EXPECT_NEAR(BS.Laengs.D3, 10.9f, 0.05f);
}

TEST_F(SchnitteTest, NearlyCentricCompressionOfABoredPileNeitherGovernsTheShearNorFails) {
    C25Schlitzwand();
    P.Wandtyp = 4;
    P.BPfDUeb = 0.9f;
    P.d1Rand = 7.0f;
    // z 2 needs steel and stirrups (M 800, N -500, V 400: about 7 cm2/m); z 3 and z 4 are compressions
    // the concrete carries alone (N -475.6 with M 0.24, N -400 with M 0.01), which once took M / |N| as
    // lever arm and asked 780 cm2/m, or above 999 and dropped out as not designable.
    Raster({{2.0f, 800.0f, 400.0f, -500.0f}, {3.0f, 0.24f, 22.1f, -475.6f}, {4.0f, 0.01f, 20.0f, -400.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    EXPECT_EQ(BS.NichtBemessbar, 0);
    EXPECT_FLOAT_EQ(BS.Quer.zs, 2.0f);
    EXPECT_GT(zormd::BS.MaxQuer, 5.0f);
    EXPECT_LT(zormd::BS.MaxQuer, 9.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.zs, 2.0f);
}

TEST_F(SchnitteTest, StrutLineAndVRdCLine) {
    P.TeilsicherheitenAn = 1;
    P.Wandtyp = 3;
    struct Fall {
        float VEd, VRdmax;
        const char* ende;
        bool stern;
        const char* befund; // the figure of the finding of the strut, "" for none
    } faelle[] = {
        {100.5f, 100.0f, "  =  1,01 UNZULÄSSIG", false, "VEd / VRdmax = 1,01 > 1,00"}, // r 1.005
        // r 1.003 fails and reads rounded up in the line as in the finding (as every number 1,00 UNZULÄSSIG)
        {100.3f, 100.0f, "  =  1,01 UNZULÄSSIG", false, "VEd / VRdmax = 1,01 > 1,00"},
        {102.0f, 100.0f, "  =  1,02 UNZULÄSSIG", true, "VEd / VRdmax = 1,02 > 1,00"},
        {100.0f, 100.0f, "  =  1,00 <= 1,00", false, ""},
        {0.0f, 0.0f, "  =  0,00 <= 1,00", false, ""}, // VEd 0: r 0 without dividing
        {50.0f, 0.0f, "  =  nicht bestimmbar", false, "VRdmax nicht bestimmbar"},
    };
    for (const Fall& f : faelle) {
        BS.BemQuerkraft = f.VEd;
        zormd::BW.VRdmax = f.VRdmax;
        zormd::BW.VRdC = 0.02f;
        const auto z = Zeilen(zormd::BemessungErgebnis);
        ASSERT_GE(z.size(), 3u) << Text(z);
        EXPECT_TRUE(z[1].ends_with(f.ende)) << Text(z);
        EXPECT_EQ(Teil(z, "*** Die Querkrafttragfähigkeit der Druckstrebe ist überschritten."), f.stern)
            << Text(z);
        EXPECT_EQ(Teil(z, "*** Ohne VRdmax ist die Druckstrebe nicht nachgewiesen."),
                  f.VRdmax == 0.0f && f.VEd != 0.0f)
            << Text(z);
        // The strut not met, a finding of the whole run's design.
        ASSERT_EQ(befunde.size(), *f.befund ? 1u : 0u);
        if (*f.befund) {
            EXPECT_EQ(befunde[0], (zor::Befund{0, 0, "Druckstrebe", f.befund, false}));
        }
        for (const std::string& zeile : z)
            if (zeile.find("Druckstrebe") != std::string::npos || zeile.find("***") != std::string::npos) {
                EXPECT_LE(vb::Len(zeile), 80) << zeile;
            }
        EXPECT_EQ(z.back(), std::string(15, ' ') +
                                "AsBü = 10 * VEd / ((500/1,15) * z * cot(theta)); Formel 75 DIN 1045-1");
    }
    // Under an English locale the limit takes the report's point as the figure does (it once read "1.00 <=
    // 1,00").
    vb::SetDecimalSeparator('.');
    BS.BemQuerkraft = 50.0f;
    zormd::BW.VRdmax = 100.0f;
    EXPECT_TRUE(Zeilen(zormd::BemessungErgebnis).at(1).ends_with("  =  0.50 <= 1.00"));
    vb::SetDecimalSeparator(0);
    // W1 at column 32; W2 when VRdC is above 0.99 VEd; without VEd only W1.
    const std::string w2 = std::string(31, ' ') + "VRdC auf 0.999 * VEd reduziert wegen cot(theta)";
    float vrdc = 0.0999f, ved = 100.0f;
    auto z = Zeilen([&] { zormd::VRdCZeile(vrdc, ved); });
    EXPECT_EQ(z, (std::vector<std::string>{std::string(31, ' ') + "VRdC =  99,9 kN   VEd = 100,0 kN", w2}));
    vrdc = 0.05f;
    z = Zeilen([&] { zormd::VRdCZeile(vrdc, ved); });
    EXPECT_EQ(z.size(), 1u);
    ved = 0.0f;
    z = Zeilen([&] { zormd::VRdCZeile(vrdc, ved); });
    EXPECT_EQ(z, (std::vector<std::string>{std::string(31, ' ') + "VRdC =  50,0 kN   VEd =   0,0 kN"}));
    P.TeilsicherheitenAn = 0;
    z = Zeilen([&] { zormd::VRdCZeile(vrdc, ved); });
    EXPECT_TRUE(z.empty());
}

TEST_F(SchnitteTest, LinePerMetreDependsOnTheWidths) {
    struct Fall {
        float m, n;
        bool zeile;
    } faelle[] = {{1.0f, 1.0f, false},
                  {1.0f, 2.0f, true},
                  {2.0f, 1.0f, true},
                  {0.0f, 1.0f, false},
                  {1.0f, 0.0f, false}};
    for (const Fall& f : faelle) {
        P.EBreiteM = f.m;
        P.EBreiteN = f.n;
        float zs = 2.0f, N = -100.0f, M = 50.0f, Q = 20.0f;
        int16_t lf = 1, a = 12;
        const auto z = Zeilen([&] { zormd::SchnittgroessenZeile(zs, N, M, Q, lf, a); });
        EXPECT_EQ(z.size(), f.zeile ? 4u : 3u) << f.m << " " << f.n << "\n" << Text(z);
        EXPECT_EQ(z.at(z.size() - 2), E + "                   (Lastfall 1 , Aushub 12)");
        EXPECT_EQ(z.back(), "");
    }
}

TEST_F(SchnitteTest, BoredPileBlockHasStrainAndMinimumLines) {
    C25Schlitzwand();
    P.Wandtyp = 5;
    P.AsMmin = 37.7f;
    P.AsQmin = 6.54f;
    BS.Laengs.Ns = 57;
    BS.Laengs.D1 = -3.5f;
    BS.Laengs.D3 = 10.92f;
    const auto z = Zeilen(zormd::BemessungErgebnis);
    EXPECT_TRUE(Enthaelt(z, E + "  aushub- und lastfallweise, an allen ( ns = 57 ) Querschnitten."))
        << Text(z);
    ZeilenDa(z,
             {"  Mindest-Längsbewehrung =  37,70 cm2", "  Mindest-Wendelbewerung =   6,54 cm2/m",
              "            Betondehnung  eps1 = -3,50 o/oo", "            Stahldehnung  eps3 = 10,92 o/oo"});
    EXPECT_TRUE(Teil(z, "            Druckz.-Breite  bw ="));
}

// Overlapped bored piles D 90 cm, d1 7 cm, C 25/30, per metre = per pile, gamG 1.20, no minimum
// reinforcement. The own loads: a centric head load G0 alone (no wall weight, no water), so that at every
// grid point the normal force N = -1.20 G0 of the grid holds them at gamG.
void Bohrpfaehle(float G0) {
    bemtest::BetonC25();
    P.MitNormalkraft = 1;
    P.Wandtyp = 4;
    P.BPfDUeb = 0.9f;
    P.d1Rand = 7.0f;
    P.EBreiteM = P.EBreiteN = 1.0f;
    P.gamG = 1.2f;
    P.AsMmin = P.AsQmin = 0.0f;
    P.NKopf = G0;
    P.GamWand = 0.0f;
    P.ZWasserLuft = 99.0f;
    P.zAush = 10.0f;
    P.LFNr = 1;
    P.AushNr = 2;
}

// The head load and the wall's weight are permanent: gamG where they are unfavourable, 1.0 where they are
// favourable. A pile under M 800 kNm and the head load 1000 kN: its compression reduces the
// reinforcement, and with 1.0 on it (N -1000 instead of -1200) the section needs more; the record keeps
// that N. Under M 300 kNm and 8000 kN the pile is compressed beyond the concrete's share, and gamG (N
// -9600) needs more. Each As is the own integration of the section's stress block at its limit state
// (within the kernel's 1.5 % under compression), and the other normal force needs clearly less.
TEST_F(SchnitteTest, OwnLoadsTakeOneWhereTheyAreFavourableAndGammaGWhereNot) {
    const double r = 45.0, rs = 38.0, fcd = 2.125 / 1.5, fyd = 50.0 / 1.15;
    const struct Fall {
        float G0, M;
        float Nmassgebend, Nandere; // kN
    } faelle[] = {{1000.0f, 800.0f, -1000.0f, -1200.0f}, {8000.0f, 300.0f, -9600.0f, -8000.0f}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.G0);
        zortest::Zuruecksetzen();
        Bohrpfaehle(f.G0);
        Raster({{6.59f, f.M, 50.0f, -1.2f * f.G0}});
        zormd::MassgebendeSchnitte(0.0f);
        ASSERT_EQ(BS.NichtBemessbar, 0);
        const double AsMass = bemtest::GrenzBewehrung(f.Nmassgebend, f.M, r, rs, fcd, fyd);
        const double AsAndere = bemtest::GrenzBewehrung(f.Nandere, f.M, r, rs, fcd, fyd);
        ASSERT_GT(AsMass, 1.05 * AsAndere);
        EXPECT_NEAR(BS.MaxLaengs, AsMass, 0.015 * AsMass);
        EXPECT_FLOAT_EQ(BS.Laengs.N, f.Nmassgebend);
        EXPECT_FLOAT_EQ(BS.Laengs.M, f.M);
    }
}

// The minimum reinforcement (100 cm2, 20 cm2/m) governs at every grid point: the block shows the section
// stressed most (M 400, Q 80 at 3.0 m), with the strain state of its minimum reinforcement and its strut
// angle, not the first one examined (1.0 m, where the forces are smallest).
TEST_F(SchnitteTest, WhereTheMinimumGovernsEverywhereTheSectionStressedMostIsShown) {
    Bohrpfaehle(0.0f);
    P.AsMmin = 100.0f;
    P.AsQmin = 20.0f;
    Raster({{1.0f, 50.0f, 10.0f, 0.0f}, {3.0f, 400.0f, 80.0f, 0.0f}, {5.0f, 200.0f, -40.0f, 0.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    EXPECT_FLOAT_EQ(BS.MaxLaengs, 100.0f);
    EXPECT_FLOAT_EQ(BS.MaxQuer, 20.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.zs, 3.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.M, 400.0f);
    EXPECT_FLOAT_EQ(BS.Quer.zs, 3.0f);
    EXPECT_FLOAT_EQ(BS.Quer.Nx, 80.0f);
    EXPECT_GT(BS.Laengs.G, 0.0f);   // lever arm
    EXPECT_GT(BS.Laengs.Cot, 0.0f); // cot(theta)
    EXPECT_LT(BS.Laengs.D1, 0.0f);  // concrete strain of the minimum reinforcement under M 400
    // Genuinely equal values keep the upper section (the rule of the search), the minimum aside.
    zortest::Zuruecksetzen();
    Bohrpfaehle(0.0f);
    Raster({{1.0f, 400.0f, 80.0f, 0.0f}, {3.0f, 400.0f, 80.0f, 0.0f}});
    zormd::MassgebendeSchnitte(0.0f);
    EXPECT_FLOAT_EQ(BS.Laengs.zs, 1.0f);
}

} // namespace
