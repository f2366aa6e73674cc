// Horizontal and vertical equilibrium of a stage: the depth search for a missing force, the foot
// point of the deep slip plane, the sum Summe H1 and its table, the vertical sums against hand
// calculations, and the values that must not come from a division by zero.
#include "verification/equilibrium.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "statics/state.h"
#include "tests/support/report_width.h"
#include "tests/verification/report_fixture.h"
#include "verification/embedment.h"
#include "verification/state.h"
#include "verification/vertical_equilibrium.h"

using zorm1::P;
using zormc::St;
using zortest::E;

namespace {

void Liste(zor::Ordinatenliste& L, std::initializer_list<std::pair<float, float>> p) {
    L.n = 0;
    for (auto [z, e] : p) {
        ++L.n;
        L.z[static_cast<std::size_t>(L.n)] = z;
        L.e[static_cast<std::size_t>(L.n)] = e;
    }
}

// Remaining resistance falling by 40 kN/m2 per metre below the foot at 10 m: area -20 t^2 reaches
// -50 at t = sqrt(2.5) = 1.581 m; the search answers the first 0.01 m step past it.
TEST(TiefeFuerKraft, FirstCentimetreStepPastTheExactDepth) {
    zor::Ordinatenliste R;
    Liste(R, {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, -400.0f}});
    float dz = -1.0f;
    ASSERT_TRUE(zormd::TiefeFuerKraft(R, 10.0f, -50.0f, dz));
    EXPECT_NEAR(dz, 1.59f, 1e-4f);
    // A large resistance: the first metre already passes; -4.5 is reached at t = sqrt(0.225) = 0.474 m.
    ASSERT_TRUE(zormd::TiefeFuerKraft(R, 10.0f, -4.5f, dz));
    EXPECT_NEAR(dz, 0.48f, 1e-4f);
}

// A list ending at the foot never reaches the force: no sentinel depth comes back.
TEST(TiefeFuerKraft, ListEndingAtTheFootIsNotDeterminable) {
    zor::Ordinatenliste R;
    Liste(R, {{0.0f, 0.0f}, {10.0f, -30.0f}});
    float dz = -1.0f;
    EXPECT_FALSE(zormd::TiefeFuerKraft(R, 10.0f, -50.0f, dz));
    EXPECT_EQ(dz, 0.0f);
}

class Gleichgewicht : public zortest::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        P.Wandart = 2;
        P.Wandfuss = 1;
        P.zAush = 5.0f;
        wand_.zFuss = 8.0f;
        P.ZWasserLuft = 99.0f;
        P.ZWasserErd = 99.0f;
        St.EahErd = 100.0f;
        zormd::N.Rhd = 150.0f;
        N().Ed00 = 60.0f;
    }
    static zormd::Nachweiszustand& N() { return zormd::N; }
    // The section's lines; what it does not verify goes to `befunde`.
    std::vector<std::string> Drucken() {
        return Bericht([this](zor::Befunde& b) {
            zormd::GleichgewichtBerechnen(wand_);
            zormd::GleichgewichtDrucken(wand_, &b);
        });
    }
    zormd::Wandwerte wand_; // the statics' values of the stage
};

// A negative sum says which check governs it, in the line after "Hinweis 3"; only a given foot that stands
// free (no bedding, no fixity, no force C) has nothing else: the sum itself is not met, a finding with its
// figure. Summe H1 = -Eah + Rhd = -100 + 88 = -12; with the force C -100 + 60 + 28 = -12 again.
TEST_F(Gleichgewicht, ANegativeSumSaysWhichCheckGovernsIt) {
    const std::string hinweis = E + "Hinweis 3: Bei Summe H1 >= 0 ist das horiz. Gleichgewicht erfüllt.";
    struct Fall {
        const char* name;
        int16_t wandart, wandfuss, bettung;
        float cKraft, einsp;
        std::vector<std::string> zeilen; // after "Hinweis 3"
        const char* befund;              // the figure of the finding, "" for none
    };
    const std::string blum1 = E + "Summe H1 < 0: maßgebend ist die Einspannung nach Blum über die";
    const std::string blum2 = E + "Momente (Fußmoment = 0, Ersatzkraft C mit Rammtiefenzuschlag dt).";
    const std::string erd = E + "Summe H1 < 0: maßgebend ist die Sicherheit des Erdauflagers (oben).";
    const Fall faelle[] = {
        {"free earth support", 2, 1, 0, 0.0f, 0.0f, {erd}, ""},
        {"bedded given foot", 2, 2, 1, 0.0f, 0.0f, {erd}, ""},
        {"Blum", 2, 4, 0, 0.0f, 100.0f, {blum1, blum2}, ""},
        {"given foot with its fixity", 2, 2, 0, 28.0f, 100.0f, {blum1, blum2}, ""},
        {"rock", 2, 3, 0, 0.0f, 0.0f, {E + "Summe H1 < 0: maßgebend ist das Felslager am Wandfuß."}, ""},
        {"given foot, standing free",
         2,
         2,
         0,
         0.0f,
         0.0f,
         {E + "Summe H1 < 0: das horizontale Gleichgewicht ist nicht erfüllt.",
          E + "Summe H1 = -12.00 < 0 (Toleranz: > -0.50)"},
         "Summe H1 = -12.00 < 0 (Toleranz: > -0.50)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        P.Wandart = f.wandart;
        P.Wandfuss = f.wandfuss;
        St.BettungStufe = f.bettung;
        wand_.CKraft = f.cKraft;
        wand_.EinspErg = f.einsp;
        N().Rhd = f.cKraft != 0.0f ? 60.0f : 88.0f;
        const auto z = Drucken();
        const auto h = std::find(z.begin(), z.end(), hinweis);
        ASSERT_NE(h, z.end());
        EXPECT_EQ(std::vector<std::string>(h + 1, h + 1 + static_cast<std::ptrdiff_t>(f.zeilen.size())), f.zeilen);
        EXPECT_TRUE((h + 1 + static_cast<std::ptrdiff_t>(f.zeilen.size()))->empty());
        EXPECT_EQ(befunde.size(), *f.befund ? 1u : 0u);
        if (!befunde.empty()) {
            EXPECT_EQ(befunde[0].nachweis + ": " + befunde[0].wert,
                      std::string("horizontales Gleichgewicht: ") + f.befund);
        }
    }
    // A sum that is met says nothing more, on any foot.
    N().Rhd = 130.0f;
    const auto z = Drucken();
    const auto h = std::find(z.begin(), z.end(), hinweis);
    ASSERT_NE(h, z.end());
    EXPECT_TRUE((h + 1)->empty());
    EXPECT_TRUE(befunde.empty());
}

// Summe H1 at its borders on a given foot that stands free, where the sum itself is the check: its line, its
// finding and the box quote one figure. A sum whose magnitude is below 0.5 kN/m counts as 0: a negative one
// passes within that tolerance, its line shows the sum as formed and says so with the band's limit (> -0.50:
// -0.5 itself is not set to 0); one that fails names that band too; a positive one is the 0 the sum is set
// to. By hand, -100 + Rhd:
//   87.996 -> -12.004, fails, reads -12.01 (as every number -12.00);
//   99.5 -> -0.5 exactly, fails, -0.50 < 0;
//   99.5001 -> -0.49990, passes by the band, rounded to its unsafe side it would read -0.50, the limit
//   itself: it reads -0.49 beside "> -0.50"; 99.75 -> -0.25 within the band; 100 -> 0 and 100.4 -> +0.4 (set
//   to 0) are met.
TEST_F(Gleichgewicht, TheSumsBordersQuoteOneFigureInLineFindingAndBox) {
    P.Wandfuss = 2;
    St.BettungStufe = 0;
    P.LFNr = 2;
    P.AushNr = 1;
    const std::string hinweis = E + "Hinweis 3: Bei Summe H1 >= 0 ist das horiz. Gleichgewicht erfüllt.";
    const struct Fall {
        float rhd;
        const char* summe;
        std::string band; // the line after "Hinweis 3" of a sum met within the tolerance, or of its record
                          // beneath the line that says it is not met
        std::vector<std::string> kasten;
    } faelle[] = {
        {87.996f,
         "  -12.01",
         "Summe H1 = -12.01 < 0 (Toleranz: > -0.50)",
         {"Lastfall 2, Aushub 1: horizontales Gleichgewicht, Summe H1 = -12.01 < 0 (Toleranz: > -0.50)"}},
        {99.5f,
         "   -0.50",
         "Summe H1 = -0.50 < 0 (Toleranz: > -0.50)",
         {"Lastfall 2, Aushub 1: horizontales Gleichgewicht, Summe H1 = -0.50 < 0 (Toleranz: > -0.50)"}},
        {99.5001f, "   -0.49", "Summe H1 = -0.49 (Toleranz: > -0.50)", {}},
        {99.75f, "   -0.25", "Summe H1 = -0.25 (Toleranz: > -0.50)", {}},
        {100.0f, "    0.00", "", {}},
        {100.4f, "    0.00", "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.summe);
        N().Rhd = f.rhd;
        const auto z = Drucken();
        EXPECT_TRUE(Enthaelt(z, E + "Summe              H1   =  " + f.summe));
        const auto h = std::find(z.begin(), z.end(), hinweis);
        ASSERT_NE(h, z.end());
        if (f.kasten.empty() && !f.band.empty()) {
            EXPECT_EQ(*(h + 1), E + f.band);
        } else if (!f.band.empty()) {
            ASSERT_LT(h + 2, z.end());
            EXPECT_EQ(*(h + 1), E + "Summe H1 < 0: das horizontale Gleichgewicht ist nicht erfüllt.");
            EXPECT_EQ(*(h + 2), E + f.band);
        } else {
            EXPECT_EQ(Anzahl(z, "Toleranz"), 0);
        }
        EXPECT_EQ(Kasten(), f.kasten);
    }
}

// A soldier pile wall that fell short as a closed wall (eta' = 100 / 140 x 2.0 = 1.43 < 2.0 with Bh 140
// against Eph 100) with a sum within its tolerance (-100 + 99.75 = -0.25, set to 0): the corrected embedment its
// safety block announced is searched all the same, for what is missing of the closed wall, 100 - 140 = -40 kN/m
// (more than the sum's -0.25). The passive list at etaA 2.0 falls by 400 / 12 / 2 = 16.667 kN/m2 per metre below
// the foot at 8 m: 8.333 t^2 = 40 at t = 2.191 m, the first 0.01 m step past it 2.20 m. The band says the sum
// is met, and the note below it that the extra embedment covers the closed wall's shortfall.
TEST_F(Gleichgewicht, ASoldierPileWallShortWithinTheToleranceGetsItsCorrectedEmbedment) {
    P.Wandart = 1;
    P.Wandfuss = 1;
    P.Etap = 2.0f;
    St.Eph = 100.0f;
    St.Bh = 140.0f;
    St.EpFaktor = 1.0f;
    N().Rhd = 99.75f;
    zormcom::Lauf.DateiEndung = "11";
    Liste(wand_.Eph, {{0.0f, 0.0f}, {8.0f, 0.0f}, {20.0f, -400.0f}});
    const auto z = Drucken();
    const auto h = std::find(z.begin(), z.end(),
                             E + "Hinweis 3: Bei Summe H1 >= 0 ist das horiz. Gleichgewicht erfüllt.");
    ASSERT_NE(h, z.end());
    ASSERT_LT(h + 3, z.end());
    EXPECT_EQ(*(h + 1), E + "Summe H1 = -0.25 (Toleranz: > -0.50)");
    EXPECT_EQ(*(h + 2), E + "Den Fehlbetrag der geschlossenen Wand (s.o.) deckt der");
    EXPECT_EQ(*(h + 3), E + "Rammtiefenzuschlag wegen Summe H (s. ERFORDERLICHE EINBINDETIEFE).");
    EXPECT_EQ(N().SummeH1, 0.0f); // the stage's sum for what follows: 0
    EXPECT_TRUE(N().DtHGesucht);
    EXPECT_TRUE(N().DtHBestimmbar);
    EXPECT_NEAR(N().DtH, 2.20f, 1e-4f);
    EXPECT_NEAR(wand_.DeltaT, 2.20f, 1e-4f);
    // The sum at the total embedment: -0.25 + 8.333 x 2.2^2 = 40.08.
    const auto gesamt = zormd::SummeHGesamt(wand_);
    ASSERT_TRUE(gesamt.has_value());
    EXPECT_NEAR(*gesamt, 40.083f, 0.01f);
    EXPECT_TRUE(befunde.empty());
    // The closed wall that holds (Bh 90 against Eph 100) needs nothing for a sum within the tolerance.
    St.Bh = 90.0f;
    wand_.DeltaT = 0.0f;
    const auto z2 = Drucken();
    EXPECT_FALSE(N().DtHGesucht);
    EXPECT_EQ(wand_.DeltaT, 0.0f);
    EXPECT_EQ(Anzahl(z2, "Fehlbetrag"), 0);
}

// A soldier pile wall hinged in rock: the soil in front carries the pressure cut off below the excavation
// level (30) as far as its design resistance (Rhd 20) goes beside the piles' passive resistance the solution
// applies (its share times EpFaktor Eph: 0.5 x 0.4 x 20 = 4); the rest the piles hand down to the rock, a
// line of the table of its own, and a term of the sum. Eah 100; the beam's supports and rock carry Eah less
// what it applies. By hand:
//   nothing applied:  A + R = 70 + 30, the rock's share 30 - 20 = 10, Summe H1 = -100 - 30 + 100 + 10 + 20 =
//   0; 4 applied:        A + R = 66 + 30, the rock's share 30 - (20 - 4) = 14, Summe H1 = -130 + 96 + 14 + 20
//   = 0; cut off only 15:  none (15 <= 16), Summe H1 = -100 - 15 + 96 + 20 = 1; a closed wall on rock, a
//   soldier pile wall on its free earth support: none, Summe H1 = -130 + 100 + 20 = -10.
// A sum that stays negative on a rock foot (the rock pulling with 20 in a bedded foot: -100 - 30 + 70 - 20 +
// 10
// + 20 = -50) is the rock's to govern, as on every wall: no extra embedment is sought or named for a foot
// that is the rock (the passive list below the foot would give one), no finding.
TEST_F(Gleichgewicht, ARockFootUnderSoldierPilesCarriesTheCutOffPressureTheSoilInFrontCannot) {
    const std::string hinweis = E + "Hinweis 3: Bei Summe H1 >= 0 ist das horiz. Gleichgewicht erfüllt.";
    struct Fall {
        const char* name;
        int16_t wandart, wandfuss;
        float abgeschnitten, anteil, anker, fels;
        float felsAnteil;                // the rock's share of the cut-off pressure
        const char* summe;               // the sum's line
        std::vector<std::string> danach; // the lines after "Hinweis 3"
    };
    const std::string fels = E + "Summe H1 < 0: maßgebend ist das Felslager am Wandfuß.";
    const Fall faelle[] = {
        {"nothing applied", 1, 3, 30.0f, 0.0f, 70.0f, 30.0f, 10.0f, "    0.00", {}},
        {"4 applied", 1, 3, 30.0f, 0.5f, 66.0f, 30.0f, 14.0f, "    0.00", {}},
        {"the soil in front suffices", 1, 3, 15.0f, 0.5f, 66.0f, 30.0f, 0.0f, "    1.00", {}},
        {"closed wall on rock", 2, 3, 30.0f, 0.0f, 70.0f, 30.0f, 0.0f, "  -10.00", {fels}},
        {"soldier piles on their earth support", 1, 1, 30.0f, 0.0f, 100.0f, 0.0f, 0.0f, "  -10.00", {}},
        {"the rock pulls", 1, 3, 30.0f, 0.0f, 70.0f, -20.0f, 10.0f, "  -50.00", {fels}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        P.Wandart = f.wandart;
        P.Wandfuss = f.wandfuss;
        P.Etap = 1.0f;
        wand_.DeltaT = 0.0f;
        wand_.ErdwiderstandAnteil = f.anteil;
        St.AbgeschnDruck = f.abgeschnitten;
        St.Eph = 20.0f;
        St.EpFaktor = 0.4f;
        St.Bh = 0.0f; // the closed wall's earth support of the free foot holds
        N().Rhd = 20.0f;
        N().SummeAnkerAh = f.anker;
        N().FelslagerKraft = f.fels;
        zormcom::Lauf.DateiEndung = "11";
        Liste(wand_.Eph, {{0.0f, 0.0f}, {8.0f, 0.0f}, {20.0f, -400.0f}});
        Liste(St.ESumme, {{0.0f, 0.0f}, {20.0f, 0.0f}});
        const auto z = Drucken();
        EXPECT_FLOAT_EQ(zormd::FelsAbgeschnDruck(wand_), f.felsAnteil);
        EXPECT_FLOAT_EQ(wand_.FelsAbgeschnitten, f.felsAnteil);
        const std::string zeile = E + "abgeschn. Druck im Fels =  " + zorma::ZahlText(f.felsAnteil, 8, 2) +
                                  "   Rest über dem Erdwiderstand";
        EXPECT_EQ(Anzahl(z, zeile), f.felsAnteil != 0.0f ? 1 : 0);
        EXPECT_EQ(Anzahl(z, "abgeschn. Druck im Fels"), f.felsAnteil != 0.0f ? 1 : 0);
        EXPECT_TRUE(Enthaelt(z, E + "Summe              H1   =  " + f.summe));
        const auto h = std::find(z.begin(), z.end(), hinweis);
        ASSERT_NE(h, z.end());
        if (f.wandart == 1 && f.wandfuss == 1) {
            // (the soldier piles' own foot: their extra embedment closes the sum, as before)
            EXPECT_TRUE(N().DtHGesucht);
            continue;
        }
        EXPECT_EQ(std::vector<std::string>(h + 1, h + 1 + static_cast<std::ptrdiff_t>(f.danach.size())),
                  f.danach);
        EXPECT_TRUE((h + 1 + static_cast<std::ptrdiff_t>(f.danach.size()))->empty());
        EXPECT_EQ(Anzahl(z, "Rammtiefenzuschlag"), 0);
        EXPECT_FALSE(N().DtHGesucht);
        EXPECT_EQ(wand_.DeltaT, 0.0f);
        EXPECT_TRUE(befunde.empty());
    }
}

// Mean shears -10 at 6.0 m and +5 at 6.5 m (the shear changes sign at the 6.5 m row):
// zGLF = 6.0 + 0.5 x 10 / 15 = 6.333 m.
TEST_F(Gleichgewicht, FootPointOfTheDeepSlipPlaneBetweenMeanShears) {
    P.AnzAnker = 1;
    zormc::St.BettungStufe = 1;
    auto& t = wand_.Zeilen;
    t.assign(4, zormc::Ergebniszeile{});
    t[0][zormc::kQ] = -10.0f;
    t[1] = {};
    t[1][zormc::kArt] = 3.0f, t[1][zormc::kTiefe] = 6.0f, t[1][zormc::kQ] = -10.0f;
    t[2][zormc::kArt] = 3.0f, t[2][zormc::kTiefe] = 6.5f, t[2][zormc::kQ] = 20.0f;
    t[3][zormc::kArt] = 5.0f, t[3][zormc::kTiefe] = 8.0f, t[3][zormc::kQ] = 0.0f;
    zormd::FussPunktGleitfuge(wand_);
    EXPECT_NEAR(N().zGLF, 6.3333f, 1e-3f);
    const auto z = Drucken(); // already set: stays
    EXPECT_TRUE(Enthaelt(z, E + "Fußpunkt der tiefen Gleitfuge:            z =      6.33 m (Q = 0)"));
    // Without bedding the foot itself.
    N().zGLF = 0.0f;
    zormc::St.BettungStufe = 0;
    zormd::FussPunktGleitfuge(wand_);
    EXPECT_EQ(N().zGLF, 8.0f);
}

// Summe H1 = -Eah + Rhd: -0.25 counts as 0 (N.SummeH1 is 0; its line shows the sum within its tolerance),
// -0.6 stays; the rock foot drops lines 21 and 24.
TEST_F(Gleichgewicht, SumBelowHalfAKilonewtonIsZero) {
    struct Fall {
        float rhd;
        const char* summe;
    };
    for (const Fall& f : {Fall{99.75f, "Summe              H1   =     -0.25"},
                          Fall{99.4f, "Summe              H1   =     -0.60"},
                          Fall{130.0f, "Summe              H1   =     30.00"}}) {
        zormd::N.Rhd = f.rhd;
        const auto z = Drucken();
        EXPECT_TRUE(Enthaelt(z, E + f.summe)) << f.rhd;
    }
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Erdseite  Eah bzw. E0   =   -100.00"));
    EXPECT_TRUE(Enthaelt(z, E + "passiv (1)   mögl. Bh   =    130.00   Erdwiderstand luftseitig"));
    EXPECT_TRUE(Enthaelt(z, E + "passiv (2)   vorh. Bh   = (   60.00 ) nicht maßgeb: vorh. Einwirkung"));
    EXPECT_EQ(Anzahl(z, "================"), 1);
    EXPECT_EQ(Anzahl(z, "Mobilisierungsgrad"), 0);
    P.Wandfuss = 3;
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "passiv (2)   vorh. Bh"), 0);
    EXPECT_EQ(Anzahl(z, "================"), 0);
    EXPECT_TRUE(Enthaelt(z, E + "                   ----------------"));
}

// The start of the remaining passive resistance stands where the statics superposed the stage, whatever the
// stage's own switch and bedding say: a bedded cantilever that the statics superposed prints it, a stage with
// the switch on that the statics did not superpose (bedded under a support) does not, and neither does a foot
// at the load zero point (within 1 mm) or earth pressure at rest.
TEST_F(Gleichgewicht, TheStartOfTheRemainingResistanceStandsWhereTheStaticsSuperposed) {
    struct Fall {
        bool ueberlagert;
        int16_t schalter, gebettet, erddruckart;
        float nullpunkt;
        bool zeile;
    };
    for (const Fall& f : {Fall{true, 1, 1, 1, 6.25f, true}, Fall{true, 0, 0, 1, 6.25f, true},
                          Fall{false, 1, 1, 1, 6.25f, false}, Fall{false, 1, 0, 1, 6.25f, false},
                          Fall{true, 1, 0, 1, 7.9995f, false}, Fall{true, 1, 0, 2, 6.25f, false}}) {
        SCOPED_TRACE(testing::Message()
                     << f.ueberlagert << f.schalter << f.gebettet << f.erddruckart << " " << f.nullpunkt);
        wand_.Ueberlagert = f.ueberlagert;
        zormcom::Lauf.kzUebAkt = f.schalter;
        St.BettungStufe = f.gebettet;
        P.Erddruckart = f.erddruckart;
        St.ZRuhedruckFuss = f.nullpunkt;
        const auto z = Drucken();
        EXPECT_EQ(Enthaelt(z, E + "Beginn des verbleibenden Erdwiderstandes"), f.zeile);
        EXPECT_EQ(Enthaelt(z, E + "nach der Überlagerung mit dem Erddruck:   z =      6.25 m"), f.zeile);
    }
}

// The report lines only read the section's values: printed alone, twice, they repeat the sum and the
// extra embedment as the computing step left them.
TEST_F(Gleichgewicht, PrintingAloneChangesNothing) {
    N().SummeH1 = -12.0f;
    wand_.DeltaT = 0.3f;
    N().zGLF = 7.5f;
    P.AnzAnker = 1;
    const auto drucken = [this] { zormd::GleichgewichtDrucken(wand_); };
    const auto erst = Bericht(drucken);
    const auto zweit = Bericht(drucken);
    EXPECT_EQ(erst, zweit);
    EXPECT_TRUE(Enthaelt(erst, E + "Summe              H1   =    -12.00"));
    EXPECT_TRUE(Enthaelt(erst, E + "Fußpunkt der tiefen Gleitfuge:            z =      7.50 m (Q = 0)"));
    EXPECT_EQ(N().SummeH1, -12.0f);
    EXPECT_EQ(wand_.DeltaT, 0.3f);
    EXPECT_EQ(N().zGLF, 7.5f);
}

// Partial factors: Ed / Rd = 60 / 120 = 0.50, with etaAnpass 1.20 the factor line 0.50 1.20 0.60 1.20;
// relief factor 0.2 prints 80 %; no resistance gives no ratio.
TEST_F(Gleichgewicht, MobilisationAndReliefLines) {
    P.TeilsicherheitenAn = 1;
    zormd::N.Rhd = 120.0f;
    wand_.Erdauflager = zormd::ErdauflagerNachweis(true, P.Wandfuss, 60.0f, 120.0f, P.Etap);
    P.EtaAnpass = 1.2f;
    P.EntlastFaktor = 0.2f;
    P.UmFigur = 1;
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Mobilisierungsgrad      =      0.50  = passiv(2)/passiv(1) = Ed/Rd"));
    EXPECT_TRUE(Enthaelt(z, E + "       0.50 * 1.20      =      0.60   wegen etaAnpassFaktor = 1.20"));
    EXPECT_TRUE(Enthaelt(z, E + "80% Anteil des abgeschnittenen Drucks aus Erdgewicht + Auflasten;"));
    EXPECT_TRUE(Enthaelt(z, E + "Summe              H1(d)=     20.00"));
    P.EtaAnpass = 1.0f;
    EXPECT_EQ(Anzahl(Drucken(), "wegen etaAnpassFaktor"), 0);
    zormd::N.Rhd = 0.0f;
    wand_.Erdauflager = zormd::ErdauflagerNachweis(true, P.Wandfuss, 60.0f, 0.0f, P.Etap);
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "Mobilisierungsgrad      =  nicht bestimmbar"), 1);
    for (const auto& s : z)
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
}

// The degree of mobilisation is the earth support's Ed / Rd: its line reads as the safety block's above, band
// and verdict included, through the stage's record (partial factors; Rd 300, Rd00 = Rhd 240, so that Ed00 =
// 240 Bh / 300 and Ed00 / Rd00 = Bh / 300). By hand: Bh 150: 0.50 met; 299.1: 0.997 met, 1.00; 300: 1.00
// met; 300.6: 1.002 met within the 2 % and read 1.01 (beyond 1.00, rounded up) with its band; 305.97: 1.0199
// met, 1.01; 306: 1.02 fails; 309.09: 1.0303 fails and reads 1.04 (as every number 1.03, which the line
// printed beside the block's 1.04). The factor line multiplies the figure the line prints: 1.04 x 0.80 =
// 0.832, 0.83 (not 0.82 from 0.8 x 1.0303 = 0.824 beside "1.04 * 0.80").
TEST_F(Gleichgewicht, TheDegreeOfMobilisationReadsAsTheEarthSupportsCheck) {
    P.TeilsicherheitenAn = 1;
    P.Etap = 1.4f;
    St.Eph = 300.0f;
    St.EpFaktor = 1.0f;
    N().Rhd = 240.0f;
    const std::string t = "        ---> Ausnutzung ............ Ed / Rd = ";
    const std::string m = E + "Mobilisierungsgrad      =  ";
    const std::string rest = "  = passiv(2)/passiv(1) = Ed/Rd";
    const std::string band = std::string(51, ' ') + "(2 % Toleranz: < 1.02)";
    const struct Fall {
        float bh;
        std::string block;    // the safety block's line
        std::string figur;    // the figure of the degree of mobilisation
        std::string darunter; // the line beneath it: its band or its verdict, "" for none
    } faelle[] = {
        {150.0f, t + "  0.50", "0.50", ""},
        {299.1f, t + "  1.00", "1.00", ""},
        {300.0f, t + "  1.00", "1.00", ""},
        {300.6f, t + "  1.01 (2 % Toleranz: < 1.02)", "1.01", band},
        {305.97f, t + "  1.01 (2 % Toleranz: < 1.02)", "1.01", band},
        {306.0f, t + "  1.02  >  1.00 UNZULÄSSIG!", "1.02",
         std::string(39, ' ') + "> 1.00 UNZULÄSSIG! (2 % Toleranz: < 1.02)"},
        {309.09f, t + "  1.04  >  1.00 UNZULÄSSIG!", "1.04",
         std::string(39, ' ') + "> 1.00 UNZULÄSSIG! (2 % Toleranz: < 1.02)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bh);
        St.Bh = f.bh;
        P.EtaAnpass = 1.0f;
        // The stage's steps as the verification makes them: the values first, then the blocks.
        const auto z = Bericht([this] {
            zormd::EinbindungBerechnen(wand_);
            zormd::ErdauflagerSicherheit(wand_);
            zormd::GleichgewichtBerechnen(wand_);
            zormd::GleichgewichtDrucken(wand_);
        });
        EXPECT_EQ(Anzahl(z, f.block), 1);
        const auto g = std::find(z.begin(), z.end(), m + "    " + f.figur + rest);
        ASSERT_NE(g, z.end());
        ASSERT_LT(g + 1, z.end());
        if (f.darunter.empty())
            EXPECT_TRUE((g + 1)->empty()) << *(g + 1);
        else
            EXPECT_EQ(*(g + 1), f.darunter);
        for (const auto& s : z)
            EXPECT_TRUE(zortest::BerichtszeileErlaubt(s)) << s;
    }
    P.EtaAnpass = 0.8f;
    const auto z = Bericht([this] {
        zormd::EinbindungBerechnen(wand_);
        zormd::GleichgewichtBerechnen(wand_);
        zormd::GleichgewichtDrucken(wand_);
    });
    EXPECT_EQ(Anzahl(z, E + "       1.04 * 0.80      =      0.83   wegen etaAnpassFaktor = 0.80"), 1);
}

// Soldier pile wall short of 50 kN/m: the passive file and the earth-pressure file are written with
// the sum in their head line, and the extra embedment (1.59 m, as above) raises DeltaT.
TEST_F(Gleichgewicht, SoldierPileWallSearchesTheExtraEmbedment) {
    P.Wandart = 1;
    P.Etap = 1.0f;
    wand_.zFuss = 10.0f;
    zormcom::Lauf.DateiEndung = "21";
    St.EahErd = 50.0f;
    zormd::N.Rhd = 0.0f;
    Liste(wand_.Eph, {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, -400.0f}});
    Liste(St.ESumme, {{0.0f, 0.0f}, {20.0f, 0.0f}});
    const auto z = Drucken();
    EXPECT_FLOAT_EQ(N().SummeH1, -50.0f);
    EXPECT_NEAR(N().DtH, 1.59f, 1e-4f);
    EXPECT_NEAR(wand_.DeltaT, 1.59f, 1e-4f);
    const auto d = zortest::Zeilen(ordner.path() / "ZOREwidvW.21");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0], "3,-50");
    EXPECT_EQ(d[3], "20,-400");
    EXPECT_TRUE(std::filesystem::exists(ordner.path() / "ZOReP0.21"));
    EXPECT_FALSE(std::filesystem::exists(ordner.path() / "ZOReWas.21"));
    // The negative sum is closed by that extra embedment: it says so, and nothing is left unverified.
    EXPECT_TRUE(Enthaelt(z, E + "Summe H1 < 0: das Gleichgewicht stellt der Rammtiefenzuschlag"));
    EXPECT_TRUE(befunde.empty());
}

// Water (+4 per m) and additional stresses (20 x 2 at 20 m, scaled by ZspSkala 2: +4 per m) are
// written into their files and superposed: below the foot at 10 m the remaining resistance gains
// -40 t + 8 (10 + t), its area -16 t^2 + 80 t reaches -50 at t = 5.562 m, the search answers 5.57 m.
TEST_F(Gleichgewicht, WaterAndAdditionalStressesAreWrittenAndSuperposed) {
    P.Wandart = 1;
    P.Etap = 1.0f;
    wand_.zFuss = 10.0f;
    zormcom::Lauf.DateiEndung = "32";
    St.EahErd = 50.0f;
    zormd::N.Rhd = 0.0f;
    P.ZWasserLuft = 5.0f;
    P.ZWasserErd = 3.0f;
    Liste(wand_.Eph, {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, -400.0f}});
    Liste(St.ESumme, {{0.0f, 0.0f}, {20.0f, 0.0f}});
    Liste(St.WasserErd, {{0.0f, 0.0f}, {20.0f, 80.0f}});
    P.AnzZusatzSpannung = 2;
    P.ZusZ[1] = 0.0f, P.ZusSpannung[1] = 0.0f;
    P.ZusZ[2] = 20.0f, P.ZusSpannung[2] = 40.0f;
    zormc::St.ZspSkala = 2.0f;
    Drucken();
    EXPECT_NEAR(N().DtH, 5.57f, 1e-4f);
    EXPECT_EQ(zortest::Zeilen(ordner.path() / "ZOReWas.32"),
              (std::vector<std::string>{"2,-50", "0,0", "20,80"}));
    EXPECT_EQ(zortest::Zeilen(ordner.path() / "ZOReZsp.32"),
              (std::vector<std::string>{"2,-50", "0,0", "20,80"}));
    EXPECT_EQ(zortest::Zeilen(ordner.path() / "ZOReP0.32"),
              (std::vector<std::string>{"2,-50", "0,0", "20,0"}));
    EXPECT_EQ(P.ZusSpannung[2], 40.0f); // the stage's stresses stay unscaled
}

// A continuous wall short of its resistance writes no result diagram and searches nothing.
TEST_F(Gleichgewicht, ContinuousWallWritesNoDiagramFiles) {
    zormcom::Lauf.DateiEndung = "11";
    zormd::N.Rhd = 0.0f;
    Drucken();
    EXPECT_LT(N().SummeH1, 0.0f);
    EXPECT_FALSE(N().DtHGesucht);
    EXPECT_FALSE(std::filesystem::exists(ordner.path() / "ZOREwidvW.11"));
    EXPECT_FALSE(std::filesystem::exists(ordner.path() / "ZOReP0.11"));
}

// When the missing force is never reached, DeltaT keeps its value and the report says so.
TEST_F(Gleichgewicht, UnreachedForceRaisesNothing) {
    P.Wandart = 1;
    wand_.zFuss = 10.0f;
    zormcom::Lauf.DateiEndung = "11";
    St.EahErd = 50.0f;
    zormd::N.Rhd = 0.0f;
    wand_.DeltaT = 0.3f;
    Liste(wand_.Eph, {{0.0f, 0.0f}, {10.0f, 0.0f}});
    Liste(St.ESumme, {{0.0f, 0.0f}, {10.0f, 0.0f}});
    const auto z = Drucken();
    EXPECT_FALSE(N().DtHBestimmbar);
    EXPECT_FLOAT_EQ(wand_.DeltaT, 0.3f);
    EXPECT_EQ(Anzahl(z, "*** Der Rammtiefenzuschlag wegen Summe H ist nicht bestimmbar"), 1);
    EXPECT_TRUE(Enthaelt(z, E + "Summe H1 < 0: nicht erfüllt; der Rammtiefenzuschlag wegen Summe H"));
}

// A list that ends above the others is continued below its last point with its last ordinate, so that the
// search below the foot at 10 m finds the resistance there (Summe H1 = -50, the passive list without a
// factor):
// - the earth pressure ends at 12 m, the passive list falls by 40 kN/m2 per metre to 20 m: 20 t^2 = 50 at
//   t = 1.581, dt 1.59 m;
// - the passive list ends at the foot with -80 kN/m2 (as given points may): 80 t = 50 at t = 0.625, dt 0.63 m;
// - the net water pressure, cut at the foot by the statics with 10 kN/m2, goes on with them below it:
//   20 t^2 - 10 t = 50 at t = (10 + sqrt(4100)) / 40 = 1.851, dt 1.86 m.
TEST_F(Gleichgewicht, ListsEndingAboveTheOthersAreContinuedBelowThem) {
    P.Wandart = 1;
    wand_.zFuss = 10.0f;
    zormcom::Lauf.DateiEndung = "11";
    St.EahErd = 50.0f;
    zormd::N.Rhd = 0.0f;
    struct Fall {
        const char* name;
        std::initializer_list<std::pair<float, float>> eph, erddruck, wasser;
        float dt;
    };
    const Fall faelle[] = {
        {"earth pressure to 12 m", {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, -400.0f}}, {{0.0f, 0.0f}, {12.0f, 0.0f}}, {},
         1.59f},
        {"passive list to the foot", {{0.0f, 0.0f}, {8.0f, 0.0f}, {10.0f, -80.0f}}, {{0.0f, 0.0f}, {20.0f, 0.0f}}, {},
         0.63f},
        {"water to the foot",
         {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, -400.0f}},
         {{0.0f, 0.0f}, {20.0f, 0.0f}},
         {{0.0f, 0.0f}, {5.0f, 0.0f}, {6.0f, 10.0f}, {10.0f, 10.0f}},
         1.86f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Liste(wand_.Eph, f.eph);
        Liste(St.ESumme, f.erddruck);
        Liste(St.WasserErd, f.wasser);
        P.ZWasserErd = 5.0f;
        P.ZWasserLuft = St.WasserErd.n > 0 ? 6.0f : 5.0f;
        wand_.DeltaT = 0.0f;
        std::vector<std::string> z;
        ASSERT_NO_THROW(z = Drucken());
        EXPECT_TRUE(N().DtHBestimmbar);
        EXPECT_NEAR(N().DtH, f.dt, 1e-4f);
        EXPECT_NEAR(wand_.DeltaT, f.dt, 1e-4f);
        EXPECT_EQ(Anzahl(z, "nicht bestimmbar"), 0);
    }
}

class Vertikal : public zortest::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        P.Wandart = 2;
        P.Wandfuss = 1;
        P.zAush = 8.0f;
    }
    // The section's lines; what it does not verify goes to `befunde`.
    std::vector<std::string> Drucken() {
        return Bericht([this](zor::Befunde& b) {
            zormd::VertikalWerteBilden(wand_);
            zormd::VertikalGleichgewichtDrucken(zormd::VertikalGleichgewichtBerechnen(wand_), &b);
        });
    }
    zormd::Wandwerte wand_; // the statics' values of the stage
};

// 0.8 m diaphragm wall of 25 kN/m3 to 15 m, excavation-side water at 8 m, sand 18 kN/m3 with the
// Coulomb Kah 0.279384 and delta 20 deg, one anchor Ah 250 at 15 deg, Bh 200, Eph 400, Epv -150:
// Gv = 300, Gva = -0.8 x 10 x 7 = -56, Eav = Kah 18 15^2 / 2 tan 20 = 205.92, Av = 66.99,
// Bv = 200 x -150 / 400 = -75, Summe V2 = 441.90.
TEST_F(Vertikal, DiaphragmWallByHand) {
    P.DWand = 0.8f;
    P.GamWand = 25.0f;
    P.GamWand2 = 10.0f;
    wand_.zFuss = 15.0f;
    P.ZWasserLuft = 8.0f;
    const float eav15 = 0.279384f * 18.0f * 15.0f * std::tan(20.0f * 3.14159265f / 180.0f);
    Liste(St.ESummeKopie, {{0.0f, 0.0f}, {15.0f, eav15}});
    zormd::N.SummeAnkerAh = 250.0f;
    zormd::N.SummeAnkerAv = 250.0f * std::tan(15.0f * 3.14159265f / 180.0f);
    St.Bh = 200.0f;
    St.Eph = 400.0f;
    St.EpvWand = -150.0f;
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Wandgewicht        Gv   =    300.00"));
    EXPECT_TRUE(Enthaelt(z, E + "Wand-Auftrieb      Gva  =    -56.00"));
    EXPECT_TRUE(Enthaelt(z, E + "Erdseite           Eav  =    205.92"));
    EXPECT_TRUE(Enthaelt(z, E + "Anker u. Steifen   Av   =     66.99"));
    EXPECT_TRUE(Enthaelt(z, E + "passiv (2)   vorh. Bv   =    -75.00"));
    EXPECT_TRUE(Enthaelt(z, E + "Summe              V2   =    441.90"));
    EXPECT_NEAR(zormd::N.SummeV2k, 441.90f, 0.01f);
    EXPECT_TRUE(Enthaelt(z, E + "           Summe V2 > 0: Spitzendruck ansetzen."));
}

// The warning from below -1.0 on, and with it the finding of the vertical equilibrium (Summe V2 = Bv =
// 1 x -1.01 / 1); Eph = 0 gives Bv = 0, not a value of an earlier stage; a foot above the excavation-side water
// has no buoyancy.
TEST_F(Vertikal, WarningThresholdAndZeroResistance) {
    wand_.zFuss = 10.0f;
    P.ZWasserLuft = 12.0f;
    struct Fall {
        float epv;
        int warnung;
    };
    for (const Fall& f : {Fall{-1.0f, 0}, Fall{-1.01f, 1}}) {
        St.Bh = 1.0f;
        St.Eph = 1.0f;
        St.EpvWand = f.epv;
        const auto z = Drucken();
        EXPECT_EQ(Anzahl(z, "*** Negative Auflagerkraft V2 nicht zulässig; siehe Hinweis 1."), f.warnung)
            << f.epv;
        EXPECT_EQ(Anzahl(z, "Wand-Auftrieb"), 0);
        ASSERT_EQ(befunde.size(), static_cast<std::size_t>(f.warnung));
        if (f.warnung) {
            EXPECT_EQ(befunde[0].nachweis + ": " + befunde[0].wert,
                      "vertikales Gleichgewicht: Summe V2 = -1.01 < 0 (Toleranz: >= -1.00)");
        }
    }
    St.Eph = 0.0f;
    zormd::N.BvTBW = 123.0f;
    const auto z = Drucken();
    EXPECT_EQ(zormd::N.BvTBW, 0.0f);
    EXPECT_TRUE(Enthaelt(z, E + "passiv (2)   vorh. Bv   =      0.00"));
}

// Soldier pile wall: the continuous-wall view with Bv = (EdFuss + cut-off) Rvd / Rhd, then the piles'
// table with the cut-off line at 0.00 and their own Bv; Rhd = 0 gives Bv = 0. The piles carry the wall: their
// Summe V2 = 0.001 - 30 = -30.00 below -1 is not verified, the closed wall's -25.00 (a view only) warns of
// nothing.
TEST_F(Vertikal, SoldierPileWallPrintsTwoTables) {
    P.Wandart = 1;
    wand_.zFuss = 10.0f;
    P.ZWasserLuft = 99.0f;
    zormd::N.EdFuss = 40.0f;
    zormc::St.AbgeschnDruck = 60.0f;
    zormc::St.Rvd = -50.0f;
    zormd::N.Rhd = 200.0f;
    zormd::N.BvTBW = -30.0f; // left by the soldier-pile check
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "passiv (2)   vorh. Bv   =    -25.00"));
    EXPECT_TRUE(Enthaelt(z, E + "Vertikales Gleichgewicht der Trägerbohlwand (kN/m):"));
    EXPECT_TRUE(Enthaelt(z, E + "abgeschnittener Druck   =      0.00"));
    EXPECT_TRUE(Enthaelt(z, E + "passiv (2)   vorh. Bv   =    -30.00"));
    EXPECT_EQ(Anzahl(z, "*** Negative Auflagerkraft V2"), 1);
    EXPECT_EQ(Befunde(),
              std::vector<std::string>{"vertikales Gleichgewicht der Trägerbohlwand: Summe V2 = -30.00 < 0"});
    zormd::N.Rhd = 0.0f;
    St.AbgeschnDruckV = 0.0f;
    zormd::N.BvTBW = 0.0f;
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "passiv (2)   vorh. Bv   =      0.00"), 2);
}

// Summe V2 at its borders, in its line, its finding and the box with one figure: the wall's own Bv alone
// (Bh 1, Eph 1, Epv = the sum; no weight, no buoyancy above the water). A closed wall: -0.50 and -1.00 are
// met within the tolerance of 1 kN/m and say so; -1.004 fails and reads -1.01 in the table's sum too (not
// -1.00 there and -1.01 in the finding), and its line beneath the warning and its finding name the band it
// failed; -40 fails. A soldier pile wall's piles have no band (their first table, the closed wall's view with
// Bv = (EdFuss + cut-off) Rvd / Rhd = 1 x -10 / 10 = -1.00 down to the foot at the excavation level, has no
// verdict): their sum 0.001 (the token cut-off) + Bv is not met where it reads below 0 at its two decimals:
// Bv -0.005 gives -0.004, which reads 0.00 and is met; -0.006 gives -0.005, which reads -0.01 (half away from
// 0) and fails; -0.501 (-0.50) and -2.501 (-2.50) fail, the first of them met as a closed wall's sum.
// Partial factors: the check takes V2(k).
TEST_F(Vertikal, TheSumsBordersQuoteOneFigureInLineFindingAndBox) {
    wand_.zFuss = 10.0f;
    P.ZWasserLuft = 12.0f;
    P.LFNr = 1;
    P.AushNr = 2;
    const std::string s = E + "Summe              V2   =  ";
    const std::string ort = "Lastfall 1, Aushub 2: ";
    const std::string wand = ort + "vertikales Gleichgewicht, ";
    const std::string pfaehle = ort + "vertikales Gleichgewicht der Trägerbohlwand, ";
    const struct Fall {
        int16_t wandart, teil;
        float v2; // Epv of a continuous wall; Bv of the piles
        std::string zeile;
        std::string band;   // the line of a sum met within the band, or the record of one that fails
        std::string befund; // the finding's figure; "" for none
    } faelle[] = {
        {2, 0, -0.5f, s + "   -0.50", "Summe V2 = -0.50 (Toleranz: >= -1.00)", ""},
        {2, 0, -1.0f, s + "   -1.00", "Summe V2 = -1.00 (Toleranz: >= -1.00)", ""},
        {2, 0, -1.004f, s + "   -1.01", "Summe V2 = -1.01 < 0 (Toleranz: >= -1.00)",
         wand + "Summe V2 = -1.01 < 0 (Toleranz: >= -1.00)"},
        {2, 0, -40.0f, s + "  -40.00", "Summe V2 = -40.00 < 0 (Toleranz: >= -1.00)",
         wand + "Summe V2 = -40.00 < 0 (Toleranz: >= -1.00)"},
        {2, 1, -1.004f, E + "Summe              V2(d)=     -1.00  V2(k)=  -1.01",
         "Summe V2(k) = -1.01 < 0 (Toleranz: >= -1.00)",
         wand + "Summe V2(k) = -1.01 < 0 (Toleranz: >= -1.00)"},
        {1, 0, -0.005f, s + "    0.00", "", ""},
        {1, 0, -0.006f, s + "   -0.01", "Summe V2 = -0.01 < 0", pfaehle + "Summe V2 = -0.01 < 0"},
        {1, 0, -0.501f, s + "   -0.50", "Summe V2 = -0.50 < 0", pfaehle + "Summe V2 = -0.50 < 0"},
        {1, 0, -2.501f, s + "   -2.50", "Summe V2 = -2.50 < 0", pfaehle + "Summe V2 = -2.50 < 0"},
        {1, 1, -0.501f, E + "Summe              V2(d)=     -0.50  V2(k)=  -0.50", "Summe V2(k) = -0.50 < 0",
         pfaehle + "Summe V2(k) = -0.50 < 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.wandart << " " << f.teil << " " << f.v2);
        P.Wandart = f.wandart;
        P.TeilsicherheitenAn = f.teil;
        St.gamMittel = 1.0f;
        P.gamG = 1.0f;
        St.Bh = 1.0f;
        St.Eph = 1.0f;
        St.EpvWand = f.v2;
        St.AbgeschnDruckV = 0.0f;
        St.AbgeschnDruck = 0.0f;
        zormd::N.EdFuss = 1.0f;
        St.Rvd = -10.0f;
        zormd::N.Rhd = 10.0f;
        zormd::N.BvTBW = f.v2; // the piles' own, as the soldier-pile check leaves it
        P.zAush = f.wandart == 1 ? 10.0f : 8.0f;
        const auto z = Drucken();
        // The checked table's sum (of a soldier pile wall: the second, the piles').
        const auto tabelle = std::find_if(z.rbegin(), z.rend(), [](const std::string& t) {
            return t.find("Summe              V2") != std::string::npos;
        });
        ASSERT_NE(tabelle, z.rend());
        EXPECT_EQ(*tabelle, f.zeile);
        const bool versagt = !f.befund.empty();
        EXPECT_EQ(Anzahl(z, "*** Negative Auflagerkraft V2"), versagt ? 1 : 0);
        if (!f.band.empty()) {
            // Beneath the table, or beneath the warning of a sum that fails.
            const auto a = std::find(z.begin(), z.end(), E + f.band);
            ASSERT_NE(a, z.end());
            if (versagt) {
                EXPECT_EQ(*(a - 1),
                          "         *** Negative Auflagerkraft V2 nicht zulässig; siehe Hinweis 1.");
            }
        }
        EXPECT_EQ(Anzahl(z, "(Toleranz"), f.band.find("(Toleranz") != std::string::npos ? 1 : 0);
        EXPECT_EQ(Kasten(), versagt ? std::vector<std::string>{f.befund} : std::vector<std::string>{});
    }
}

// The section's values come first; printing them twice gives the same lines and changes none of the
// working values (the piles' view used to be made while printing, so a second print of a soldier pile
// wall began with the piles' cut-off pressure and Bv). Hand values: cut-off 20, Eav = area of 0..8 m
// under 0..10 kN/m2 = 40, Bv = (30 + 50) x -20 / 100 = -16: Summe V2 = 44.00; piles: 0.001 + 40 - 15
// = 25.00.
TEST_F(Vertikal, PrintingTwiceGivesTheSameLinesAndChangesNothing) {
    P.Wandart = 1;
    wand_.zFuss = 10.0f;
    P.ZWasserLuft = 99.0f;
    zormd::N.EdFuss = 30.0f;
    St.AbgeschnDruck = 50.0f;
    St.Rvd = -20.0f;
    zormd::N.Rhd = 100.0f;
    St.AbgeschnDruckV = 20.0f;
    Liste(St.ESummeKopie, {{0.0f, 0.0f}, {8.0f, 10.0f}});
    zormd::N.BvTBW = -15.0f; // left by the soldier-pile check
    zormd::VertikalWerteBilden(wand_);
    const auto w = zormd::VertikalGleichgewichtBerechnen(wand_);
    EXPECT_NEAR(w.Wand.SummeV2k, 44.0f, 1e-4f);
    EXPECT_NEAR(w.Pfaehle.SummeV2k, 25.001f, 1e-4f);
    EXPECT_EQ(zormd::N.SummeV2k, w.Pfaehle.SummeV2k);
    const auto drucken = [&w] { zormd::VertikalGleichgewichtDrucken(w); };
    const auto erst = Bericht(drucken);
    const float abgeschn = St.AbgeschnDruckV, bv = zormd::N.BvTBW, v2 = zormd::N.SummeV2k;
    const auto zweit = Bericht(drucken);
    EXPECT_EQ(erst, zweit);
    EXPECT_EQ(St.AbgeschnDruckV, abgeschn);
    EXPECT_EQ(zormd::N.BvTBW, bv);
    EXPECT_EQ(zormd::N.SummeV2k, v2);
    EXPECT_TRUE(Enthaelt(erst, E + "Summe              V2   =     44.00"));
    EXPECT_TRUE(Enthaelt(erst, E + "Summe              V2   =     25.00"));
}

// Rock foot: Bv 0.00 and no C line.
TEST_F(Vertikal, RockFoot) {
    P.Wandfuss = 3;
    wand_.zFuss = 10.0f;
    P.ZWasserLuft = 99.0f;
    St.Bh = 100.0f;
    St.Eph = 100.0f;
    St.EpvWand = -40.0f;
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "passiv (2)   vorh. Bv   =      0.00"));
    EXPECT_EQ(Anzahl(z, "Kraft  C * 1.00    Cv"), 0);
    EXPECT_EQ(St.EpvWand, 0.0f);
}

} // namespace
