// The hydraulic heave section: column steps, the safeties and utilisations of the table, the row
// thresholds, water below the foot and a table value of 0; the values from the statics' heave routine
// against a hand calculation; printing that changes nothing.
#include "verification/heave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/support/report_width.h"
#include "tests/verification/report_fixture.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

using zorm1::P;
using zormc::St;
using zortest::E;

namespace {

TEST(HeaveSchritt, TenStepsGiveEightColumnsHalvesToEven) {
    std::vector<int> s;
    for (int c = 1; c <= 8; ++c)
        s.push_back(zormd::HeaveSchritt(10, c));
    EXPECT_EQ(s, (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(zormd::HeaveSchritt(5, 3), 3);
}

class Grundbruch : public zortest::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        wand_.zFuss = 10.0f;
        P.ZWasserLuft = 6.0f;
        // GBr 40, hF 6, hWu 4: hr = 2, WStr = 20, eta = 40 / 20 = 2.00.
        t_.GBr = 40.0f;
        t_.hF = 6.0f;
        t_.hWu = 4.0f;
        t_.Stroemungskraft = 20.0f;
        Tab(1, 0) = 2.0f;
        Tab(2, 0) = 1.8f;
        Tab(3, 0) = 2.4f;
    }
    // The safety of model m at step k of the check's table.
    float& Tab(int m, int k) {
        return t_.Tab[static_cast<std::size_t>((m - 1) * (zormc::kGrundbruchSchritte + 1) + k)];
    }
    // The section's lines from the table t_; what it does not verify goes to `befunde`.
    std::vector<std::string> Drucken() {
        return Bericht([this](zor::Befunde& b) {
            zormd::HydraulischerGrundbruchDrucken(zormd::GrundbruchwerteAus(t_, wand_), &b);
        });
    }
    zormc::Grundbruchtabelle t_; // the check of the wall foot
    zormc::Wandloesung wand_;    // the statics' solution: its foot and extra embedment
};

// The wall foot safe in every model meets the check; one model short of it does not: the finding names the
// model furthest from its requirement with its figure (global: the least safety, 1.20 of model 3 against 1.50;
// partial factors: the largest utilisation, 1 / 0.8 = 1.25 of model 1 against 1.00). Without a higher water in
// front the statics checks nothing, and whatever the table holds is no finding.
TEST_F(Grundbruch, AFootNotSafeInOneModelIsAFindingOfTheModelFurthestFromItsRequirement) {
    P.ZWasserErd = 3.0f;
    struct Fall {
        int16_t teil;
        float m1, m2, m3; // the statics' safeties at the wall foot
        std::vector<std::string> befunde;
    };
    for (const Fall& f : {Fall{0, 2.0f, 1.8f, 2.4f, {}}, Fall{0, 0.0f, 1.8f, 2.4f, {}}, // no value: none
                          Fall{0, 1.6f, 1.45f, 1.2f, {"hydraulischer Grundbruch: eta 3) = 1.20 < 1.50"}},
                          Fall{1, 1.1f, 1.05f, 1.5f, {}},
                          Fall{1, 0.8f, 0.9f, 1.5f, {"hydraulischer Grundbruch: Ausn. 1) = 1.25 > 1.00"}},
                          Fall{1, 1.0f, 1.0f, 1.0f, {}}}) { // a utilisation of exactly 1.00 is met
        P.TeilsicherheitenAn = f.teil;
        Tab(1, 0) = f.m1;
        Tab(2, 0) = f.m2;
        Tab(3, 0) = f.m3;
        Drucken();
        EXPECT_EQ(Befunde(), f.befunde) << f.teil << " " << f.m3;
    }
    Tab(1, 0) = 0.8f;
    P.ZWasserLuft = P.ZWasserErd;
    Drucken();
    EXPECT_EQ(Befunde(), std::vector<std::string>{});
}

// The water in front 1 cm or 5 mm lower than behind (5.00 m) flows up around the foot (10 m), as the
// statics' check takes any lower water in front: the wall foot is checked, and no line says the levels are
// equal or that nothing flows up. By hand (no extra embedment, water in front above the excavation at 4 m):
// te = 10 - 5 = 5 m, tx = 10 - z(front); hF = (hWe sqrt(tx) + hWx sqrt(te)) / (sqrt(tx) + sqrt(te)) with the
// water heights over the foot hWe = 5, hWx = tx, so hr = hF - hWx = dh sqrt(tx) / (sqrt(tx) + sqrt(te)),
// about dh / 2; GBr = 10 x 10 = 100 kN/m2 from the soil in front; eta 1) = GBr / (10 hr), about 2 000 for
// 1 cm and 4 000 for 5 mm.
TEST_F(Grundbruch, WaterInFrontAFewMillimetresLowerFlowsUpAndIsChecked) {
    P.zAush = 4.0f;
    P.ZWasserErd = 5.0f;
    for (const float dh : {0.01f, 0.005f}) {
        SCOPED_TRACE(dh);
        P.ZWasserLuft = 5.0f + dh;
        auto& l = wand_.SohlSpannung;
        l.n = 2;
        l.z[1] = 0.0f, l.z[2] = 99.0f;
        l.e[1] = 0.0f, l.e[2] = 990.0f;
        const auto w = zormd::HydraulischerGrundbruchBerechnen(wand_);
        EXPECT_FALSE(w.OhneStroemungNachOben());
        const double tx = 10.0 - static_cast<double>(P.ZWasserLuft), te = 5.0;
        const double hr = (static_cast<double>(P.ZWasserLuft) - 5.0) * std::sqrt(tx) /
                          (std::sqrt(tx) + std::sqrt(te));
        EXPECT_NEAR(w.Wert[0][0], 100.0 / (10.0 * hr), 0.01 * 100.0 / (10.0 * hr));
        EXPECT_FALSE(w.NichtErfuellt);
        const auto z = Bericht([&](zor::Befunde& b) { zormd::HydraulischerGrundbruchDrucken(w, &b); });
        for (const char* wort : {"so hoch", "wie erdseitig", "keine Strömung nach oben", "höher als"})
            EXPECT_EQ(Anzahl(z, wort), 0) << wort;
        EXPECT_EQ(Anzahl(z, "  1)   ="), 1);
        EXPECT_EQ(Befunde(), std::vector<std::string>{});
    }
}

// A model that fails its requirement by less than its last printed digit reads as failing in its line, as
// its finding says (the requirement "Ausn. <= 1.00" or "eta >= 1.50" stands above the lines): a utilisation
// of 1 / 0.997 = 1.003 reads 1.01, not 1.00 (and 1 / 1.003 = 0.997, met, 1.00); a safety of 1.497 reads 1.49,
// not 1.50. A model that meets it, and a stage without the check, print their values as they are.
TEST_F(Grundbruch, AModelThatFailsByLessThanItsLastDigitNeverReadsAsMet) {
    P.ZWasserErd = 3.0f;
    P.LFNr = 1;
    P.AushNr = 3;
    P.gamGstb = 0.95f;
    P.gamH = 1.3f;
    P.TeilsicherheitenAn = 1;
    Tab(1, 0) = 1.003f; // the statics' safety: a utilisation of 0.997, met
    Tab(2, 0) = 0.997f; // a utilisation of 1.003, not met
    Tab(3, 0) = 1.5f;
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = 1.00  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3"));
    EXPECT_TRUE(Enthaelt(z, E + "  2)   = 1.01  hydr. Druckh. n. Schulze/Kastner; EAU alt, E115"));
    EXPECT_EQ(Befunde(), std::vector<std::string>{"hydraulischer Grundbruch: Ausn. 2) = 1.01 > 1.00"});
    EXPECT_EQ(Kasten(), std::vector<std::string>{
                            "Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2) = 1.01 > 1.00"});
    Tab(1, 0) = 0.997f; // the first model's line of terms too
    z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = 1.01  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3"));
    EXPECT_EQ(Anzahl(z, "    WStr / GBr * gamH / gamGstb = 1.01 = Ausnutzung"), 1);

    P.TeilsicherheitenAn = 0;
    Tab(1, 0) = 1.497f; // not met
    Tab(2, 0) = 1.503f; // met
    z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = 1.49  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3"));
    EXPECT_EQ(Anzahl(z, "    GBr / WStr = 1.49 = vorh. Sicherheit eta"), 1);
    EXPECT_TRUE(Enthaelt(z, E + "  2)   = 1.50  hydr. Druckh. n. Schulze/Kastner; EAU alt, E115"));
    EXPECT_EQ(Befunde(), std::vector<std::string>{"hydraulischer Grundbruch: eta 1) = 1.49 < 1.50"});
    EXPECT_EQ(Kasten(), std::vector<std::string>{
                            "Lastfall 1, Aushub 3: hydraulischer Grundbruch, eta 1) = 1.49 < 1.50"});

    P.ZWasserLuft = P.ZWasserErd; // no higher water behind: no flow around the foot, no figure at all
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "1)   ="), 0);
    EXPECT_EQ(Befunde(), std::vector<std::string>{});
}

// Every figure of the deeper-foot table is its record, read as its requirement (eta >= 1.50, or a utilisation
// <= 1.00 with partial factors) reads it: a figure that fails is rounded to its unsafe side, one that meets
// it as every number. By hand: 1.4985 (the model 2 at dz 0.20, 28.82 / (10 x 4.5 / (1 + (1 + 4.5 /
// 3.2022)^(1/3))) = 1.49852) and the single just below 1.50 fail and read 1.49; 1.50 and 1.5049 meet it and
// read 1.50; utilisations 1.003 and 1.071 fail and read 1.01 and 1.08, 1.00 and 0.997 meet it and read 1.00.
// The rows' thresholds (1.53, 0.95) stay as they were.
TEST_F(Grundbruch, EveryFigureOfTheDeeperFootTableIsReadAsItsRequirementReadsIt) {
    P.ZWasserErd = 3.0f;
    t_.Schritte = 4;
    const struct Fall {
        int16_t teil;
        float m1[4], m2[4]; // the statics' safeties at steps 1..4
        const char *zeile1, *zeile2;
    } faelle[] = {
        {0,
         {1.4985f, std::nextafter(1.5f, 0.0f), 1.5f, 1.5049f},
         {1.2f, 1.53f, 1.6f, 1.6f},
         "  1)   = 1.49   1.49   1.50   1.50  ",
         "  2)   = 1.20   1.53  "},
        {1,
         {1.0f / 1.003f, 1.0f, 1.0f / 0.997f, 1.0f / 1.071f},
         {1.0f / 0.96f, 2.0f, 2.0f, 2.0f},
         "  1)   = 1.01   1.00   1.00   1.08  ",
         "  2)   = 0.96  "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.teil);
        P.TeilsicherheitenAn = f.teil;
        for (int k = 1; k <= 4; ++k) {
            Tab(1, k) = f.m1[k - 1];
            Tab(2, k) = f.m2[k - 1];
            Tab(3, k) =
                2.0f; // beyond the threshold (a safety above 1.53, a utilisation of 0.50): an empty row
        }
        const auto z = Drucken();
        EXPECT_TRUE(Enthaelt(z, E + "  dz(m)= 0.20   0.40   0.60   0.80  "));
        EXPECT_TRUE(Enthaelt(z, E + f.zeile1));
        EXPECT_TRUE(Enthaelt(z, E + f.zeile2));
        EXPECT_TRUE(Enthaelt(z, E + "  3)   ="));
        // The record's figure is the one the table prints.
        const auto w = zormd::GrundbruchwerteAus(t_, wand_);
        std::string zeile = "  1)   =";
        for (int k = 1; k <= 4; ++k)
            zeile += " " + zormd::GrundbruchZahl(w, 1, k).Zahl() + "  ";
        EXPECT_EQ(zeile, f.zeile1);
    }
}

// No water rises in front of the wall foot, so there is no heave: the section says why, with the levels, and
// prints no figure (no "0.00" beneath "eta >= 1.50", no "n.b."), and it is no finding. By hand, the potential
// at the foot (10 m) on each side is its water height over it: a pit flooded 3 m above the water behind
// (water in front at 2 m, behind at 5 m: 8 m against 5 m over the foot) drives the water down around the foot
// and up behind the wall; equal levels (5 m / 5 m) drive none; the water in front 3 mm higher drives it down
// too, and its levels print with millimetres, which the centimetres would show equal. The statics' check is not asked (and it gives nothing either where the water in
// front stands higher: dh = 2 - 5 = -3 m). A soldier pile wall is checked at its foot (10 m) without the
// extra embedment (1 m): water in front at 10.5 m lies below it.
TEST_F(Grundbruch, NoUpwardFlowSaysWhyAndPrintsNoFigure) {
    const std::string kein = E + "---> Es ist keine Strömung nach oben vorhanden: kein Grundbruch.";
    const struct Fall {
        int16_t wandart;
        float luft, erd, deltaT;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {2,
         2.0f,
         5.0f,
         0.0f,
         {E + "---> Das Wasser steht luftseitig (Wasserkote z = 2.00 m) höher als",
          E + "---> erdseitig (z = 5.00 m): die Strömung geht nach unten.", kein}},
        {2,
         5.0f,
         5.0f,
         0.0f,
         {E + "---> Das Wasser steht luftseitig (Wasserkote z = 5.00 m) so hoch",
          E + "---> wie erdseitig (z = 5.00 m): es strömt nicht um den Wandfuß.", kein}},
        {2,
         5.001f,
         5.004f,
         0.0f,
         {E + "---> Das Wasser steht luftseitig (Wasserkote z = 5.001 m) höher",
          E + "---> als erdseitig (z = 5.004 m): die Strömung geht nach unten.", kein}},
        {1,
         10.5f,
         3.0f,
         1.0f,
         {E + "---> Das Wasser ist luftseitig unter die Unterkante der",
          E + "---> Wand abgesenkt. Es ist keine Strömung nach oben vorhanden."}},
    };
    for (const Fall& f : faelle)
        for (const int16_t teil : {int16_t{0}, int16_t{1}}) {
            SCOPED_TRACE(testing::Message() << f.luft << " " << f.erd << " " << teil);
            P.TeilsicherheitenAn = teil;
            P.Wandart = f.wandart;
            P.ZWasserLuft = f.luft;
            P.ZWasserErd = f.erd;
            wand_.DeltaT = f.deltaT;
            auto& l = wand_.SohlSpannung; // soil in front, should the statics' check be asked
            l.n = 2;
            l.z[1] = 0.0f, l.z[2] = 99.0f;
            l.e[1] = 0.0f, l.e[2] = 990.0f;
            const auto w = zormd::HydraulischerGrundbruchBerechnen(wand_);
            EXPECT_TRUE(w.OhneStroemungNachOben());
            EXPECT_FALSE(w.NichtErfuellt);
            for (const auto& modell : w.Wert)
                for (const float v : modell)
                    EXPECT_EQ(v, 0.0f);
            const auto z = Bericht([&](zor::Befunde& b) { zormd::HydraulischerGrundbruchDrucken(w, &b); });
            const auto a = std::find(z.begin(), z.end(), f.zeilen[0]);
            ASSERT_NE(a, z.end());
            EXPECT_EQ(std::vector<std::string>(a, a + static_cast<std::ptrdiff_t>(f.zeilen.size())),
                      f.zeilen);
            for (const char* figur : {"1)   =", "2)   =", "n.b.", "GBr =", "WStr", "dz(m)"})
                EXPECT_EQ(Anzahl(z, figur), 0) << figur;
            EXPECT_EQ(Befunde(), std::vector<std::string>{});
            for (const auto& s : z)
                EXPECT_TRUE(zortest::BerichtszeileErlaubt(s)) << s;
        }
    // The statics' check itself, asked with the pit flooded: nothing to check.
    P.ZWasserLuft = 2.0f;
    P.ZWasserErd = 5.0f;
    const auto t = zormc::HydraulischerGrundbruch(10.0f, 50, wand_.SohlSpannung);
    EXPECT_EQ(t.Schritte, 0);
    for (const float v : t.Tab)
        EXPECT_EQ(v, 0.0f);
}

TEST_F(Grundbruch, GlobalSafetyByHand) {
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = 2.00  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3"));
    EXPECT_TRUE(Enthaelt(z, std::string(24, ' ') + "    hr  =   2.00 m = hF - hWu für die Strömungskraft"));
    EXPECT_TRUE(Enthaelt(z, std::string(24, ' ') + "    WStr=  20.00 kN/m2 Strömungskraft = hr * 10"));
    EXPECT_TRUE(Enthaelt(z, std::string(24, ' ') + "    GBr / WStr = 2.00 = vorh. Sicherheit eta"));
    EXPECT_TRUE(Enthaelt(z, E + "( 3)   = 2.40  hydr. Druckh. linear abnehmend; nicht empfohlen! )"));
    // n = 0: the model lines, then three empty lines and nothing more
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[z.size() - 1], "");
    EXPECT_EQ(z[z.size() - 3], "");
    EXPECT_EQ(z[z.size() - 4], E + "( 3)   = 2.40  hydr. Druckh. linear abnehmend; nicht empfohlen! )");
}

// Global: the row stops before the first value above 1.53; the header shows every column.
// The figures the ratio of model 1 is formed from print to their digits: with the water in front a hair above
// the foot the residual head is 0.0004 m (hF 0.0104 over hWu 0.0100), the seepage force 10 x 0.0004 = 0.004
// kN/m2, the soil's weight 14.15 kN/m2, eta = 14.15 / 0.004 = 3537.5: hr reads 0.00040 and WStr 0.0040 (two
// digits each, a blank before a number that fills or outgrows its field), never 0.00 beside a ratio of
// thousands; figures of 0.1 and more keep two decimals.
TEST_F(Grundbruch, TheFiguresOfTheRatioPrintToTheirDigits) {
    t_.GBr = 14.15f;
    t_.hF = 0.0104f;
    t_.hWu = 0.01f;
    t_.Stroemungskraft = 0.004f;
    Tab(1, 0) = 3537.5f;
    const auto z = Drucken();
    const std::string s(24, ' ');
    for (const std::string& zeile : {s + "    hr  =  0.00040 m = hF - hWu für die Strömungskraft",
                                     s + "    GBr =  14.15 kN/m2 Eigenlast des Bodens ab Wandfuß",
                                     s + "    WStr=  0.0040 kN/m2 Strömungskraft = hr * 10",
                                     s + "    GBr / WStr = 3537.50 = vorh. Sicherheit eta"})
        EXPECT_TRUE(Enthaelt(z, zeile)) << zeile;
    const struct Fall {
        float v;
        int16_t stellen;
    } faelle[] = {{0.0004f, 5}, {0.004f, 4}, {0.05f, 3}, {0.0996f, 3}, {0.1f, 2}, {38.28f, 2}, {0.0f, 2},
                  {-0.004f, 4}};
    for (const Fall& f : faelle)
        EXPECT_EQ(zormd::Ziffernstellen(f.v), f.stellen) << f.v;
}

// Where the potential head above the foot does not stand above the water in front (hr = hF - hWu <= 0), no
// water rises through the soil in front: there is no seepage force, and the ratios the statics forms from its
// least head of 0.01 m are none. The section gives the heads and says so, prints no figure and finds nothing,
// whatever the table holds. By hand, the water in front at the foot (10 m; behind at 5 m): tx = 0, so hF =
// hWx = 0 and hr = 0.
TEST_F(Grundbruch, NoSeepageForceWhereThePotentialHeadStandsNoHigherThanTheWaterInFront) {
    t_.hF = 4.0f;
    t_.hWu = 4.0f;
    Tab(1, 0) = Tab(2, 0) = Tab(3, 0) = 0.5f;
    const auto w = zormd::GrundbruchwerteAus(t_, wand_);
    EXPECT_TRUE(w.OhneStroemungskraft);
    EXPECT_FALSE(zormd::GrundbruchUrteil(w).has_value());
    const auto z = Drucken();
    for (const std::string& zeile : {E + "---> Potentialhöhe über dem Wandfuß hF = 4.00 m, nicht höher als",
                                     E + "---> die Wasserhöhe luftseitig hWu = 4.00 m: keine Strömungskraft.",
                                     E + "---> Es ist keine Strömung nach oben vorhanden: kein Grundbruch."})
        EXPECT_TRUE(Enthaelt(z, zeile)) << zeile;
    for (const char* figur : {"1)   =", "WStr", "dz(m)"})
        EXPECT_EQ(Anzahl(z, figur), 0) << figur;
    EXPECT_EQ(Befunde(), std::vector<std::string>{});

    P.zAush = 4.0f;
    P.ZWasserErd = 5.0f;
    P.ZWasserLuft = 10.0f;
    auto& l = wand_.SohlSpannung;
    l.n = 2;
    l.z[1] = 0.0f, l.z[2] = 99.0f;
    l.e[1] = 0.0f, l.e[2] = 990.0f;
    const auto b = zormd::HydraulischerGrundbruchBerechnen(wand_);
    EXPECT_TRUE(b.OhneStroemungskraft);
    EXPECT_FALSE(b.WasserUnterFuss || b.WasserLuftNichtTiefer);
    EXPECT_EQ(b.hr, 0.0f);
}

TEST_F(Grundbruch, DeeperFootRowsStopAtTheThreshold) {
    t_.Schritte = 4;
    const float v[] = {1.20f, 1.35f, 1.51f, 1.58f};
    for (int k = 1; k <= 4; ++k) {
        Tab(1, k) = v[k - 1];
        Tab(2, k) = 1.53f;
        Tab(3, k) = 1.6f;
    }
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "  dz(m)= 0.20   0.40   0.60   0.80  "));
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = 1.20   1.35   1.51  "));
    EXPECT_TRUE(Enthaelt(z, E + "  2)   = 1.53   1.53   1.53   1.53  "));
    EXPECT_TRUE(Enthaelt(z, E + "  3)   ="));
}

// Partial factors: 1.25 becomes 0.80; a utilisation below 0.95 ends the row; a value of 0 is not
// inverted.
TEST_F(Grundbruch, PartialFactorsShowUtilisations) {
    P.TeilsicherheitenAn = 1;
    P.gamGstb = 0.95f;
    P.gamH = 1.3f;
    Tab(1, 0) = 1.25f;
    Tab(2, 0) = 0.0f;
    t_.Schritte = 2;
    Tab(1, 1) = 1.0f; // 1.00
    Tab(1, 2) = 1.2f; // 0.83: ends the row
    Tab(3, 1) = 1.0f / 0.96f;
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Ausn. <= 1.00  nach GZ HYD  mit gamGstb = 0.95 und gamH = 1.30"));
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = 0.80  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3"));
    // Not determinable ("n.b.") in the number's columns: the line stays within the report's 80 columns.
    EXPECT_TRUE(Enthaelt(z, E + "  2)   = n.b.  hydr. Druckh. n. Schulze/Kastner; EAU alt, E115"));
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = 1.00  "));
    EXPECT_TRUE(Enthaelt(z, E + "  3)   = 0.96  "));
    // The requirement with the report's separator, as its figures (under a German locale it once read "Ausn.
    // <= 1.00 ... gamGstb = 0,95"); so the global one.
    vb::SetDecimalSeparator(',');
    EXPECT_TRUE(Enthaelt(Drucken(), E + "Ausn. <= 1,00  nach GZ HYD  mit gamGstb = 0,95 und gamH = 1,30"));
    P.TeilsicherheitenAn = 0;
    EXPECT_TRUE(Enthaelt(Drucken(), E + "  eta >= 1,50  erforderliche Sicherheit"));
    vb::SetDecimalSeparator('.');
    P.TeilsicherheitenAn = 1;
    // The table keeps its safeties; the utilisations are the section's values.
    EXPECT_FLOAT_EQ(Tab(1, 0), 1.25f);
    EXPECT_EQ(Tab(2, 0), 0.0f);
    const auto w = zormd::GrundbruchwerteAus(t_, wand_);
    EXPECT_FLOAT_EQ(w.Wert[0][0], 0.8f);
    EXPECT_EQ(w.Wert[1][0], 0.0f);
    for (const auto& s : z) {
        EXPECT_EQ(s.find("inf"), std::string::npos) << s;
        EXPECT_TRUE(zortest::BerichtszeileErlaubt(s)) << s;
    }
}

// Partial factors without a value of the first model: "n.b." stands in the columns of the numbers, and the
// lines keep within the report's width.
TEST_F(Grundbruch, AFirstModelValueThatIsNotDeterminableKeepsItsColumns) {
    P.TeilsicherheitenAn = 1;
    P.gamGstb = 0.95f;
    P.gamH = 1.3f;
    Tab(1, 0) = 0.0f;
    Tab(2, 0) = 1.25f;
    t_.Schritte = 0;
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "  1)   = n.b.  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3"));
    EXPECT_EQ(Anzahl(z, "    WStr / GBr * gamH / gamGstb = n.b. = Ausnutzung"), 1);
    for (const auto& s : z)
        EXPECT_TRUE(zortest::BerichtszeileErlaubt(s)) << s;
}

// Water lowered below the total foot: head, requirement and the "--->" lines only.
TEST_F(Grundbruch, WaterBelowTheFoot) {
    P.ZWasserLuft = 10.5f;
    zormcom::Lauf.kzStroem = 1;
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "---> Die Berechnung mit Strömungseinfluß ist unbrauchbar."));
    EXPECT_EQ(Anzahl(z, "1)   ="), 0);
    EXPECT_TRUE(zormd::GrundbruchwerteAus(t_, wand_).WasserUnterFuss);
    EXPECT_TRUE(zormd::HydraulischerGrundbruchBerechnen(wand_).WasserUnterFuss);
}

// The statics' heave routine and the section's values against a hand calculation after the
// residual-head models. Excavation 6 m, water 2 m behind and 6 m in front of the wall, buoyant unit
// weight 10 kN/m3 below the excavation, wall foot 7.7 m with 0.3 m extra embedment: zF = 8 m,
// te = 8 - 2 = 6 m, tx = 8 - 6 = 2 m, dh = 4 m, G = 10 x 2 = 20 kN/m2.
//   hF  = (hWe sqrt(tx) + hWx sqrt(te)) / (sqrt(tx) + sqrt(te)) = (6 x 1.41421 + 2 x 2.44949) / 3.86370
//       = 3.46410 m; hWu = 2 m
//   hr1 = hF - hWu = 1.46410 m                      (EAU 2004, Baumgart-Davidenkoff)
//   hr2 = dh / (1 + (1 + dh / tx)^0.3333) = 4 / (1 + 3^0.3333) = 4 / 2.44219 = 1.63787 m
//   hr3 = dh tx / (tx + te) = 4 x 2 / 8 = 1.0 m     (head falling linearly)
// Global concept: eta = G / (10 hr) = 1.36603, 1.22110, 2.00000; not all >= 1.5 until the foot is
// 0.6 m deeper (step 3, zF 8.6 m, G 26: hF 4.14246, safeties 1.68562, 1.53666, 2.30000).
// Partial factors gamGstb 0.95, gamH 1.35: utilisation = 10 hr gamH / (gamGstb G)
//   = 19.7654 / 19 = 1.04028, 22.1113 / 19 = 1.16375, 13.5 / 19 = 0.71053; at step 1 (zF 8.2 m, G 22,
//   hF 3.69324, hr 1.49324, 1.65806, 1.04762) 0.96453, 1.07100, 0.67669; all <= 1 at step 2 (zF 8.4 m,
//   G 24, hF 3.91918, hr 1.51918, 1.67597, 1.09091): 0.89952, 0.99235, 0.64593.
// The deeper-foot rows: each model not met at the wall foot runs on to the column that meets it, past the
// threshold (1.53, 0.95) that ends the rows of the models already met. Global: model 1 fails at 0.20 m (1.47)
// and meets at 0.40 m (1.58, beyond 1.53); model 2 fails at 0.20 and 0.40 m (1.32, 1.43) and meets at 0.60 m
// (1.54, beyond 1.53), where the row used to stop at 1.43 as if met; model 3, met at the foot (2.00), shows
// nothing beyond 1.53. Partial factors: model 1 meets at 0.20 m (0.96), model 2 at 0.40 m (1.08, 0.99),
// model 3 is met at the foot (0.68 < 0.95: empty).
TEST_F(Grundbruch, ValuesOfTheResidualHeadModelsByHand) {
    struct Fall {
        int16_t teil;
        float gamGstb, gamH;
        int16_t schritte;
        float wert[3][4]; // model, step 0..3 (steps beyond n unused)
        const char* zeilen[3];
    };
    const Fall faelle[] = {
        {0,
         1.0f,
         1.0f,
         3,
         {{1.36603f, 1.47331f, 1.57980f, 1.68562f},
          {1.22110f, 1.32685f, 1.43201f, 1.53666f},
          {2.00000f, 2.10000f, 2.20000f, 2.30000f}},
         {"  1)   = 1.47   1.58  ", "  2)   = 1.32   1.43   1.54  ", "  3)   ="}},
        {1,
         0.95f,
         1.35f,
         2,
         {{1.04028f, 0.96453f, 0.89952f, 0.0f},
          {1.16375f, 1.07100f, 0.99235f, 0.0f},
          {0.71053f, 0.67669f, 0.64593f, 0.0f}},
         {"  1)   = 0.96  ", "  2)   = 1.08   0.99  ", "  3)   ="}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.teil);
        zor::LaufZuruecksetzen();
        P.TeilsicherheitenAn = f.teil;
        P.gamGstb = f.gamGstb;
        P.gamH = f.gamH;
        P.zAush = 6.0f;
        P.ZWasserErd = 2.0f;
        P.ZWasserLuft = 6.0f;
        wand_.zFuss = 7.7f; // the foot and the extra embedment of the wall
        wand_.DeltaT = 0.3f;
        auto& s = wand_.SohlSpannung;
        s.n = 3;
        s.z[1] = 0.0f, s.z[2] = 6.0f, s.z[3] = 99.0f;
        s.e[1] = 0.0f, s.e[2] = 0.0f, s.e[3] = 930.0f;
        const auto w = zormd::HydraulischerGrundbruchBerechnen(wand_);
        EXPECT_FALSE(w.WasserUnterFuss);
        EXPECT_EQ(w.Teilsicherheiten, f.teil != 0);
        EXPECT_EQ(w.Schritte, f.schritte);
        EXPECT_NEAR(w.hF, 3.46410f, 1e-4f);
        EXPECT_NEAR(w.hWu, 2.0f, 1e-5f);
        EXPECT_NEAR(w.hr, 1.46410f, 1e-4f);
        EXPECT_NEAR(w.GBr, 20.0f, 1e-4f);
        EXPECT_NEAR(w.Stroemungskraft, 14.6410f, 1e-3f);
        for (int m = 0; m < 3; ++m)
            for (int k = 0; k <= f.schritte; ++k)
                EXPECT_NEAR(w.Wert[m][k], f.wert[m][k], 2e-5f) << "model " << m + 1 << " step " << k;
        const auto z = Bericht([&](zor::Befunde& b) { zormd::HydraulischerGrundbruchDrucken(w, &b); });
        const auto dz = std::find_if(z.begin(), z.end(), [](const std::string& l) {
            return l.find("dz(m)=") != std::string::npos;
        });
        ASSERT_LT(dz + 3, z.end());
        const std::size_t einzug = dz->find("  dz(m)=");
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ((dz + 1 + m)->substr(einzug), f.zeilen[m]);
    }
}

// The section run twice on the same wall prints the same lines, and hands the utilisations it shows to plot
// record "C". (It used to turn the statics' table into utilisations in place, so that a second print turned
// them back into safeties.) The wall of the hand calculation above with partial factors: 1.04, then 0.96 and
// 0.90 < 0.95 in row 1; 1.07, 0.99 in row 2; an empty row 3 (0.68).
TEST_F(Grundbruch, PrintingTwiceGivesTheSameLinesAndChangesNothing) {
    P.TeilsicherheitenAn = 1;
    P.gamGstb = 0.95f;
    P.gamH = 1.35f;
    P.zAush = 6.0f;
    P.ZWasserErd = 2.0f;
    P.ZWasserLuft = 6.0f;
    wand_.zFuss = 7.7f;
    wand_.DeltaT = 0.3f;
    auto& l = wand_.SohlSpannung;
    l.n = 3;
    l.z[1] = 0.0f, l.z[2] = 6.0f, l.z[3] = 99.0f;
    l.e[1] = 0.0f, l.e[2] = 0.0f, l.e[3] = 930.0f;
    zormd::Wandwerte wand(wand_);
    const auto abschnitt = [&](zor::Befunde& b) { zormd::HydraulischerGrundbruchAbschnitt(wand, b, true); };
    const auto erst = Bericht(abschnitt);
    const auto zweit = Bericht(abschnitt);
    EXPECT_EQ(erst, zweit);
    // 1 / 0.96128 = 1.0403, a utilisation that fails, read rounded up: 1.05; the deeper foot: 0.96 then 0.90
    // < 0.95 ends row 1; 1.0710, failing too and read rounded up (1.08), and 0.99 in row 2; row 3 (0.68)
    // stays empty.
    EXPECT_TRUE(Enthaelt(erst, E + "  1)   = 1.05  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3"));
    EXPECT_TRUE(Enthaelt(erst, E + "  1)   = 0.96  "));
    EXPECT_TRUE(Enthaelt(erst, E + "  2)   = 1.08   0.99  "));
    EXPECT_TRUE(Enthaelt(erst, E + "  3)   ="));
    const float step0[] = {1.04028f, 1.16375f, 0.71053f};
    for (int m = 0; m < 3; ++m)
        EXPECT_NEAR(zormd::N.GrundbruchPlot[static_cast<std::size_t>(m)], step0[m], 2e-5f) << m;
}

// A foot that no lowering within 50 steps makes safe (the soil in front weighs 1 kN/m3 under the wall above):
// the section says so below its model lines and prints no deeper-foot table; the check is not met.
TEST_F(Grundbruch, NoSafeFootWithinFiftyStepsSaysSo) {
    P.LFNr = 2;
    P.AushNr = 3;
    P.zAush = 6.0f;
    P.ZWasserErd = 2.0f;
    P.ZWasserLuft = 6.0f;
    wand_.zFuss = 8.0f;
    auto& l = wand_.SohlSpannung;
    l.n = 3;
    l.z[1] = 0.0f, l.z[2] = 6.0f, l.z[3] = 99.0f;
    l.e[1] = 0.0f, l.e[2] = 0.0f, l.e[3] = 93.0f;
    const auto w = zormd::HydraulischerGrundbruchBerechnen(wand_);
    EXPECT_TRUE(w.KeinSichererSchritt);
    EXPECT_EQ(w.Schritte, 0);
    const auto z = Bericht([&](zor::Befunde& b) { zormd::HydraulischerGrundbruchDrucken(w, &b); });
    EXPECT_EQ(Anzahl(z, "*** Lastfall 2, Aushub 3: hydraulischer Grundbruch bis 50 Schritte"), 1);
    EXPECT_EQ(Anzahl(z, "dz(m)="), 0);
    EXPECT_EQ(Befunde().size(), 1u);
    for (const auto& s : z)
        EXPECT_TRUE(zortest::BerichtszeileErlaubt(s)) << s;
}

} // namespace
