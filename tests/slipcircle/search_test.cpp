// The centre search on the slope model: shifts of the field, the limit of ten shifts, the stop at a
// safety below 0.7, a field of one column, and no circle of an earlier search left as the critical one;
// the least circle of walls over clay, whose least circles run under the wall's foot, and of anchored walls
// whose least circles lie in the corner of two edges of the centres (an anchor's end, a load's edge, the
// wall's edge) or where anchors cross the slip line steeply.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foot_model_fixture.h"
#include "slip_model_fixture.h"
#include "slipcircle/progress.h"
#include "slipcircle/search.h"
#include "slipcircle/state.h"
#include "wall_model_fixture.h"

namespace {

using Zormg::D;

// The rows the search shows, as a progress observer keeps them.
struct Fenster : Zormg::Fortschritt {
    std::vector<std::string> zeilen = std::vector<std::string>(12);
    Fenster() { Zormg::FortschrittAnschliessen(this); }
    ~Fenster() override { Zormg::FortschrittAnschliessen(nullptr); }
    void Zeile(int zeile, const std::string& text) override {
        if (zeile >= 1 && zeile < 12) zeilen[static_cast<std::size_t>(zeile)] = text;
    }
};

TEST(MittelpunktIteration, BestCentreOnTheEdgeShiftsTheFieldByNineTenths) {
    slipfix::Boeschung(3, 19.6f, 20);
    auto& d = D();
    d.FeldXAnfang = 2; // the minimum near x = -0.5 lies left of the field
    d.FeldXEnde = 8;
    Fenster f;
    Zormg::MittelpunktIteration();
    EXPECT_GE(d.Verschiebungen, 1);
    EXPECT_FLOAT_EQ(d.FeldXAnfang, 2.0f - 0.9f * 6.0f); // one shift left: 2 - 5.4
    EXPECT_FLOAT_EQ(d.FeldXEnde - d.FeldXAnfang, 6.0f);
    EXPECT_EQ(d.Abbruch, 0);
    EXPECT_NEAR(d.etaMin, 0.986f, 0.01f);
    EXPECT_EQ(f.zeilen[5], " Der Mittelpunkt des Gleitkreises der bisher gefundenen             ");
    EXPECT_EQ(f.zeilen[7], " bereiches; deshalb werden die Ränder verschoben.");
    EXPECT_EQ(f.zeilen[8], "     ---->  neue Iteration;    Verschiebung Nr.  1 ");
    EXPECT_EQ(f.zeilen[10], " Ausstieg nach  10  Verschiebungen.");
}

TEST(MittelpunktIteration, TenShiftsWithoutAnyCircleEndWith999AndNoSlipLine) {
    slipfix::Boeschung(3, 19.6f, 20);
    auto& d = D();
    // A field far right: every arc ends beyond the model, no circle has a body.
    d.FeldXAnfang = 300;
    d.FeldXEnde = 306;
    d.FeldTeileX = d.FeldTeileZ = 3;
    // A critical circle of an earlier search must not survive.
    d.xMKrit = 1;
    d.KritPunktzahl = 5;
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Verschiebungen, 10);
    EXPECT_EQ(d.Abbruch, 2);
    EXPECT_EQ(d.etaMin, Zormg::kKeinKreis);
    EXPECT_EQ(d.KritPunktzahl, 0);
    EXPECT_EQ(d.xMKrit, 0.0f);
    EXPECT_EQ(d.KreisZaehler, 0);
}

TEST(MittelpunktIteration, SafetyBelow07AfterTheTenthShiftKeepsItsStatus) {
    // A wide field far right (no circle) moves left by 54 m per shift; after the tenth shift it spans
    // x 20..80 where the weak slope fails.
    slipfix::Boeschung(1, 0, 20);
    auto& d = D();
    d.FeldXAnfang = 560;
    d.FeldXEnde = 620;
    d.FeldZAnfang = d.FeldZEnde = -17;
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Verschiebungen, 10);
    EXPECT_FLOAT_EQ(d.FeldXAnfang, 20);
    EXPECT_EQ(d.Abbruch, 1);
    EXPECT_LT(d.etaMin, 0.7f);
}

TEST(MittelpunktIteration, SafetyBelow07EndsTheSearchWithoutShift) {
    slipfix::Boeschung(1, 0, 20);
    auto& d = D();
    d.FeldXAnfang = 2;
    d.FeldXEnde = 8;
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Abbruch, 1);
    EXPECT_EQ(d.KreisZaehler, 1);
    EXPECT_EQ(d.Verschiebungen, 0);
    EXPECT_FLOAT_EQ(d.FeldXAnfang, 2);
    EXPECT_LT(d.etaMin, 0.7f);
    EXPECT_NEAR(Zormg::Z().GkSchichtPhi[1], 0.0f, 1e-6f);
    EXPECT_NEAR(d.AuslaufwinkelLuft, 30.0f, 1e-4f);
}

TEST(MittelpunktIteration, FieldOfOneColumnKeepsItsAbscissa) {
    slipfix::Boeschung(3, 19.6f, 20);
    auto& d = D();
    d.FeldXAnfang = d.FeldXEnde = -0.5f;
    d.FeldVerschieben = 0;
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.FeldTeileX, 0);
    EXPECT_FLOAT_EQ(d.xMKrit, -0.5f);
    EXPECT_NEAR(d.etaMin, 0.986f, 0.01f);
    // Circles: 16 on the grid, then whole columns of rings (3, 5, ...) while they improve.
    EXPECT_GE(d.KreisZaehler, 16 + 3);
}

} // namespace

namespace {

TEST(MittelpunktIteration, GivesUpAfterAThousandInvalidCirclesHeldByAnchors) {
    // A strut far stronger than the slope makes every circle invalid with a negative anchor moment.
    slipfix::Boeschung(3, 19.6f, 20);
    auto& d = D();
    auto& s = Zormg::Z();
    d.AnzGkAnker = 1;
    s.GkAnkerX[1] = 0;
    s.GkAnkerZ[1] = 2;
    s.GkAnkerLaenge[1] = 0;
    s.GkAnkerKraft[1] = 5000;
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Abbruch, 2);
    EXPECT_EQ(d.KreisZaehler, 1000); // the 1001st circle is not counted
    EXPECT_EQ(d.etaMin, Zormg::kUngueltig);
    EXPECT_LT(d.Verschiebungen, 10);
}

} // namespace

namespace {

// A minimum between two fields: the best centre of the first field lies on its left edge, the field
// moves left by 0.9 of its width, and the best centre of that field lies on its right edge, in the
// strip both fields share. A shift back into the first field ends the search with status 0, no further
// shift and the field where it ended; the further start fields look on, and the circle kept is the least
// of all, no higher than the better of the two fields searched alone and within a tenth of a percent
// of it (a flat minimum: where it is lower, its centre may lie elsewhere). On the slope with c 3, phi 19.6
// the minimum of the slice method lies near (-0.5, -18.7) with a safety of 0.986 (classic Bishop: 0.985).
TEST(MittelpunktIteration, MinimumBetweenTwoFieldsEndsWithTheBestCircleOfBoth) {
    struct Fall {
        float c, phi;
        int16_t teile;
        float xa, za, w; // first field x xa..xa + w, z za..za + w
    };
    for (const Fall& f : {Fall{3, 19.6f, 3, -1, -22, 5}, Fall{3, 30, 4, -2, -22, 5}}) {
        // Each field searched alone.
        float einzeln[2] = {0, 0};
        for (int feld = 0; feld <= 1; ++feld) {
            slipfix::Boeschung(f.c, f.phi, 20);
            auto& d = D();
            d.FeldXAnfang = f.xa - 0.9f * f.w * static_cast<float>(feld);
            d.FeldXEnde = d.FeldXAnfang + f.w;
            d.FeldZAnfang = f.za;
            d.FeldZEnde = f.za + f.w;
            d.FeldTeileX = d.FeldTeileZ = f.teile;
            d.FeldVerschieben = 0;
            Zormg::MittelpunktIteration();
            einzeln[feld] = d.etaMin;
        }
        slipfix::Boeschung(f.c, f.phi, 20);
        auto& d = D();
        d.FeldXAnfang = f.xa;
        d.FeldXEnde = f.xa + f.w;
        d.FeldZAnfang = f.za;
        d.FeldZEnde = f.za + f.w;
        d.FeldTeileX = d.FeldTeileZ = f.teile;
        Zormg::MittelpunktIteration();
        EXPECT_EQ(d.Abbruch, 0) << f.phi;
        EXPECT_EQ(d.Verschiebungen, 1) << f.phi;
        EXPECT_FLOAT_EQ(d.FeldXAnfang, f.xa - 0.9f * f.w) << f.phi;
        const float besser = std::min(einzeln[0], einzeln[1]);
        EXPECT_LE(d.etaMin, besser) << f.phi;
        EXPECT_GE(d.etaMin, 0.999f * besser) << f.phi;
        // The slip line kept is the one of that circle: its points on the arc lie at the radius.
        ASSERT_GT(d.KritPunktzahl, 4) << f.phi;
        const int m = d.KritPunktzahl / 2;
        EXPECT_NEAR(std::hypot(d.KritLinieX[m] - d.xMKrit, d.KritLinieZ[m] - d.zMKrit), d.RKrit, 0.01f)
            << f.phi;
        if (f.phi == 19.6f) {
            EXPECT_NEAR(d.etaMin, 0.986f, 0.001f);
        }
    }
}

} // namespace

namespace {

// The wall with its strip load 12 m to 16 m behind it (wall_model_fixture.h): circles small enough to end
// before the load have their least safety inside the default field (x -6..0, z -6..0), away from its
// edges; the circles that take the load in lie with their centres some 10 m higher and are less safe.
TEST(MittelpunktIteration, FindsTheLeastSafetyWhereTheDefaultFieldHoldsALocalMinimum) {
    const Wand wand;
    // Independent scan: 0.5 m over the region around the wall, then 0.05 m and 0.01 m around the best
    // centre of the coarser grid.
    const auto grob = wand.Scan(-20, 20, -30, 7, 0.5);
    const auto mittel = wand.Scan(grob[1] - 0.5, grob[1] + 0.5, grob[2] - 0.5, grob[2] + 0.5, 0.05);
    const auto fein = wand.Scan(mittel[1] - 0.1, mittel[1] + 0.1, mittel[2] - 0.1, mittel[2] + 0.1, 0.01);
    // The default field alone: its least safety lies inside it, well above the least of all.
    const auto feld = wand.Scan(-6, 0, -6, 0, 0.2);
    ASSERT_GT(feld[1], -5.9);
    ASSERT_LT(feld[1], -0.1);
    ASSERT_GT(feld[2], -5.9);
    ASSERT_LT(feld[2], -0.1);
    ASSERT_GT(feld[0], 1.1 * fein[0]);

    wand.Modell();
    auto& d = D();
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Abbruch, 0);
    EXPECT_EQ(d.Verschiebungen, 0); // the search from the default field stays where it began
    EXPECT_NEAR(d.etaMin, fein[0], 0.01 * fein[0]);
    EXPECT_NEAR(d.xMKrit, fein[1], 1.0);
    EXPECT_NEAR(d.zMKrit, fein[2], 1.0);
    EXPECT_NEAR(d.RKrit, std::hypot(d.xMKrit, d.zMKrit - 8.0f), 0.001f);

    // The default field searched alone ends in its local minimum.
    wand.Modell();
    d.FeldVerschieben = 0;
    Zormg::MittelpunktIteration();
    EXPECT_NEAR(d.etaMin, feld[0], 0.01 * feld[0]);

    // Started from the deep field (1 m above to 4 m below the excavation level) with the default field as
    // the second one, the search ends at the same least safety.
    wand.Modell();
    d.FeldZAnfang = 4;
    d.FeldZEnde = 9;
    d.ZweitFeld = true;
    d.ZweitFeldZAnfang = -6;
    d.ZweitFeldZEnde = 0;
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Abbruch, 0);
    EXPECT_NEAR(d.etaMin, fein[0], 0.01 * fein[0]);
}

// With 56 kN/m2 on the strip the circles that take the load in are only a little less safe than the local
// minimum of the default field: 2.3946 there, about 2.387 where they are least, both printed 2,39. The
// circle a further start field finds is kept wherever it is lower, not only where it lowers the printed
// figure: the safety kept lies at most 0.1 % above the least of the program's own single circles on a grid
// of 5 cm over the region of the circles through the load (x -1..1, z -11.5..-10), then of 1 cm around its
// best centre.
TEST(MittelpunktIteration, ALowerCircleOfAFurtherStartFieldIsKeptWhereBothPrintAlike) {
    Wand wand;
    wand.q = 56;
    wand.Modell();
    auto& d = D();
    d.FeldVerschieben = 0;
    Zormg::MittelpunktIteration();
    const double lokal = d.etaMin;

    wand.Modell();
    Zormg::MittelpunktIteration();
    ASSERT_EQ(d.Abbruch, 0);
    const double eta = d.etaMin;

    slipfix::Vorbereiten();
    double least = 1e9, xl = 0, zl = 0;
    const auto scan = [&](double x0, double x1, double z0, double z1, double schritt) {
        const int nx = static_cast<int>(std::lround((x1 - x0) / schritt));
        const int nz = static_cast<int>(std::lround((z1 - z0) / schritt));
        for (int i = 0; i <= nx; ++i)
            for (int k = 0; k <= nz; ++k) {
                const double x = x0 + i * schritt, zz = z0 + k * schritt;
                const double e = slipfix::Kreis(static_cast<float>(x), static_cast<float>(zz));
                if (e < least) least = e, xl = x, zl = zz;
            }
    };
    scan(-1, 1, -11.5, -10, 0.05);
    scan(xl - 0.05, xl + 0.05, zl - 0.05, zl + 0.05, 0.01);
    // Both print alike, and the default field's minimum lies well above the least.
    ASSERT_EQ(std::lround(100 * lokal), std::lround(100 * least));
    ASSERT_GT(lokal, 1.002 * least);
    EXPECT_LE(eta, 1.001 * least) << "least of the scan at " << xl << " " << zl;
}

TEST(MittelpunktIteration, ASafetyBelow07FromAFurtherStartFieldEndsTheSearchWithStatus1) {
    // A wall 10 m high in soil without cohesion, its foot only 0.75 m below the excavation level, the load
    // 8 m to 11 m behind it: the default field holds a local minimum above 1, while small circles at the
    // foot fail.
    Wand wand;
    wand.H = 10;
    wand.zFuss = 10.75;
    wand.c = 0;
    wand.q = 60;
    wand.qa = 8;
    wand.qe = 11;
    wand.Modell();
    auto& d = D();
    d.FeldVerschieben = 0;
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Abbruch, 0);
    EXPECT_GT(d.etaMin, 1.0f);
    EXPECT_NEAR(d.etaMin, wand.Sicherheit(d.xMKrit, d.zMKrit), 0.01);

    wand.Modell();
    Zormg::MittelpunktIteration();
    EXPECT_EQ(d.Abbruch, 1);
    EXPECT_LT(d.etaMin, 0.7f);
    EXPECT_EQ(d.Verschiebungen, 0);
    EXPECT_FLOAT_EQ(d.FeldXAnfang, -6); // the field as the search from it left it
    EXPECT_FLOAT_EQ(d.FeldZEnde, 0);
    // The circle kept is one below 0.7 by the sums too.
    EXPECT_LT(wand.Sicherheit(d.xMKrit, d.zMKrit), 0.71);
}

} // namespace

namespace {

// Walls over cohesive soil whose least circles run just under the wall's foot (foot_model_fixture.h).
struct Fussprojekt {
    const char* name;
    fussfix::Baugrube b;
};

fussfix::Baugrube Projekt(double d, double gamWand, double zA, double zF,
                          std::vector<fussfix::Schicht> schichten, std::vector<fussfix::Anker> anker,
                          double q, double qa) {
    fussfix::Baugrube b;
    b.d = d;
    b.gamWand = gamWand;
    b.zA = zA;
    b.zF = zF;
    b.schichten = std::move(schichten);
    b.anker = std::move(anker);
    b.q = q;
    b.qa = qa;
    return b;
}

void PrintTo(const Fussprojekt& p, std::ostream* os) {
    *os << p.name;
}

class WandFuss : public ::testing::TestWithParam<Fussprojekt> {};

// Where the independent scans look: a grid of step `grob` over x0..x1, z0..z1 (slices of `grobScheibe`), then
// 0.05 m within `mittel` of its best centre (slices of `mittelScheibe`), 0.01 m within `fein` of that best
// and 0.01 m within `dort` of the centre the search found.
struct Scanfeld {
    double x0, x1, z0, z1, grob, grobScheibe, mittel, mittelScheibe, fein, dort;
};

// The least of the sums over the scans of `f`; the safety the report prints lies at most 0.5 % above it, the
// search's circle not more than 0.5 % below it.
void NahAmKleinsten(const fussfix::Baugrube& b, const Zormg::Daten& d, const Scanfeld& f, double eta,
                    double gedruckt) {
    const auto grob = b.Scan(f.x0, f.x1, f.z0, f.z1, f.grob, f.grobScheibe);
    const auto mittel = b.Scan(grob[1] - f.mittel, grob[1] + f.mittel, grob[2] - f.mittel, grob[2] + f.mittel,
                               0.05, f.mittelScheibe);
    auto fein = b.Scan(mittel[1] - f.fein, mittel[1] + f.fein, mittel[2] - f.fein, mittel[2] + f.fein, 0.01);
    const auto dort = b.Scan(d.xMKrit - f.dort, d.xMKrit + f.dort, d.zMKrit - f.dort, d.zMKrit + f.dort, 0.01);
    if (dort[0] < fein[0]) fein = dort;
    SCOPED_TRACE("least of the sums " + std::to_string(fein[0]) + " at " + std::to_string(fein[1]) + " " +
                 std::to_string(fein[2]) + "; search " + std::to_string(eta) + " at " +
                 std::to_string(d.xMKrit) + " " + std::to_string(d.zMKrit));
    EXPECT_LE(gedruckt, 1.005 * fein[0]);
    EXPECT_GE(eta, 0.995 * fein[0]);
}

// The least safety of the circles through the foot by the sums of the fixture (slices of 1 cm on the true
// circle): single circles on a grid of 0.2 m over the region around the wall, then of 0.05 m and of 0.01 m
// around the best centre of the coarser grid, and of 0.01 m around the centre the search found. The safety
// the report prints (two decimals) lies at most 0.5 % above that least, and the search's circle not more
// than 0.5 % below it (the sums and the program's slices on the polygon of 50 chords differ by less).
TEST_P(WandFuss, ThePrintedSafetyLiesWithinHalfAPercentAboveTheLeastOfTheSums) {
    const fussfix::Baugrube& b = GetParam().b;
    b.Modell();
    auto& d = D();
    Zormg::MittelpunktIteration();
    ASSERT_EQ(d.Abbruch, 0);
    const double eta = d.etaMin, gedruckt = std::floor(100 * eta + 0.5) / 100;

    NahAmKleinsten(b, d, {-6, 1, -9, b.zA + 3, 0.2, 0.1, 0.3, 0.02, 0.06, 0.06}, eta, gedruckt);
}

INSTANTIATE_TEST_SUITE_P(
    UeberTon, WandFuss,
    ::testing::Values(
        // An anchored soldier pile wall (HEB 300 at 2 m: 0.3 m deep, its steel spread over it 1.95 kN/m3),
        // excavated to 6 m, its foot at 9 m, in 2 m of sand over clay (phi 17.5, c 20); the anchor at 2 m,
        // 10 m long at 25 degrees with 150 kN/m; 10 kN/m2 variable behind the wall. Least of the sums
        // 2.0494 at (-0.15, -6.71); printed 2,05 (2,10 where the sliver of c 999 under the foot counted).
        Fussprojekt{
            "VerankerteTraegerbohlwand",
            Projekt(0.3, 1.95, 6, 9, {{2, 19, 30, 0}, {97, 20, 17.5, 20}}, {{2, 10, 25, 150}}, 10, 0)},
        // The same wall to 6.5 m, its foot at 9.5 m, in 1 m of sand over clay (phi 15, c 15), the anchor at
        // 2.5 m, 9 m long with 143 kN/m, the load from 1 m behind the wall. Least 1.4969 at (-0.73, -3.55);
        // printed 1,50 (1,51).
        Fussprojekt{
            "VerankerteTraegerbohlwandWeicherTon",
            Projekt(0.3, 1.95, 6.5, 9.5, {{1, 19, 32.5, 0}, {98, 20, 15, 15}}, {{2.5, 9, 25, 143}}, 10, 1)},
        // A cantilevered sheet pile wall excavated to 4 m, its foot at 8 m, in 1 m of fill over clay
        // (phi 15, c 12), 20 kN/m2 variable from 1 m behind the wall. Least 2.0280 at (-1.05, -4.79);
        // printed 2,03 (2,06).
        Fussprojekt{"Spundwand", Projekt(0.01, 25, 4, 8, {{1, 18, 30, 0}, {98, 19.5, 15, 12}}, {}, 20, 1)}),
    [](const ::testing::TestParamInfo<Fussprojekt>& i) { return std::string(i.param.name); });

} // namespace

namespace {

// An anchored soldier pile wall (HEB 300 at 2 m: 0.3 m deep, its steel spread over it 1.95 kN/m3) excavated to
// 8 m in 2 m of sand (phi 30) over soft clay (phi 17.5, c 2), 10 kN/m2 variable behind it; the upper anchor at
// 1.5 m (8 m long at 25 degrees, 150 kN/m), the lower at 4.5 m, 14 m long with 300 kN/m, its end at the
// critical circles: at 15 degrees with the foot at 12 m, at 25 degrees (its end deeper) with the foot at 14 m.
// A circle that passes under the lower anchor's end keeps the anchor in the body, where it does not count; a
// circle 1 cm smaller lets it leave the body, and the safety jumps by a quarter. The least of the circles
// beside the end lies on that edge of the centres, in its corner with the edge where the circles begin to cut
// the wall (centres 0.15 m behind the wall's earth side). Least of the sums (15 degrees) 1.3411 at
// (-0.15, -13.01), where the rings stopped on the edge 1.3 m away with 1.3497 (printed 1,35, 0.6 % above);
// (25 degrees) 1.5280 at (-0.16, -9.76).
struct Ankerende {
    const char* name;
    double neigung, zF;
};

void PrintTo(const Ankerende& a, std::ostream* os) {
    *os << a.name;
}

class AnkerEnde : public ::testing::TestWithParam<Ankerende> {};

// The least by the sums of the fixture (slices of 1 cm on the true circle): single circles on a grid of
// 0.25 m over the region of the wall's circles (slices of 10 cm), then of 0.05 m and of 0.01 m around the best
// centre of the coarser grid, and of 0.01 m around the centre the search found. The safety the report prints
// lies at most 0.5 % above that least, the search's circle not more than 0.5 % below it.
TEST_P(AnkerEnde, TheLeastCircleBesideTheAnchorsEndIsFoundInItsCornerWithTheWall) {
    const Ankerende& a = GetParam();
    const fussfix::Baugrube b = Projekt(0.3, 1.95, 8, a.zF, {{2, 19, 30, 0}, {98, 19, 17.5, 2}},
                                        {{1.5, 8, 25, 150}, {4.5, 14, a.neigung, 300}}, 10, 0);
    b.Modell();
    auto& d = D();
    Zormg::MittelpunktIteration();
    ASSERT_EQ(d.Abbruch, 0);
    const double eta = d.etaMin, gedruckt = std::floor(100 * eta + 0.5) / 100;

    NahAmKleinsten(b, d, {-4, 0.5, -20, b.zA + 2, 0.25, 0.1, 0.5, 0.05, 0.05, 0.03}, eta, gedruckt);
}

INSTANTIATE_TEST_SUITE_P(Verankert, AnkerEnde,
                         ::testing::Values(Ankerende{"Neigung15", 15, 12}, Ankerende{"Neigung25", 25, 14}),
                         [](const ::testing::TestParamInfo<Ankerende>& i) { return std::string(i.param.name); });

} // namespace

namespace {

// Sweeps of a strip load behind an anchored wall 0.43 m thick (excavated to 6 m, its foot at 9 m) whose least
// circles lie in a wedge between two edges of the centres. Left of x = -d/2 = -0.215 the circles pass under
// the wall's bottom, right of it they begin to cut the wall (c 999). The other edge is one of two kinds:
// - the line of centres equidistant from the foot F (0, 9) and the end E of an anchor: on its ground side E
// lies
//   inside the circle, the anchor wholly in the body, where it does not count; on the other side it leaves
//   the body and the safety jumps by 7 to 15 %;
// - the line of centres equidistant from F and the far end E = (xL, 0) of the load: where the sliding body
// ends
//   there, it takes the whole load and no more soil beyond it, and the safety forms a V-shaped valley without
//   a jump across that line.
// The least circle lies at the tip of the wedge, where it is narrower than a centimetre. The tip by hand: the
// centre (xc, z) with xc = -d/2 and xc^2 + (z - zF)^2 = (xc - xE)^2 + (z - zE)^2, so
//   z = (xE^2 + zE^2 - 2 xc xE - zF^2) / (2 (zE - zF)).
// Partial factors of limit state GEO-3 (gamG 1.00): gamQ and gamPhi = gamC; gamQ 0 for global safety.
struct Faktoren {
    float gamQ, gamPhi;
};
constexpr Faktoren kGlobal{0, 0}, kBST{1.2f, 1.15f}, kBSP{1.3f, 1.25f};

struct Streifenlauf {
    const char* name;
    fussfix::Baugrube b; // without the load's intensity
    Faktoren f;
    double q0, q1;     // the sweep of the load (kN/m2), a dozen values
    std::size_t anker; // the anchor whose end bounds the wedge, or
    double xL;         // where > 0: the far end of the load on the ground bounds it
};

// The wall of Projekt with its load on the strip from qa to qe behind it.
fussfix::Baugrube Streifen(fussfix::Baugrube b, double qa, double qe) {
    b.qa = qa;
    b.qe = qe;
    return b;
}

void PrintTo(const Streifenlauf& s, std::ostream* os) {
    *os << s.name;
}

// The model of the wall with the load q, under the factors f.
void Modell(fussfix::Baugrube b, double q, const Faktoren& f) {
    b.q = q;
    b.Modell();
    if (f.gamQ > 0) {
        P.TeilsicherheitenAn = 1;
        P.gamG1C = 1.0f;
        P.gamQ1C = f.gamQ;
        zormcom::Vorgaben.gamPhiWirk = zormcom::Vorgaben.gamCWirk = f.gamPhi;
    }
}

class AnkerStreifen : public ::testing::TestWithParam<Streifenlauf> {};

// For every load: the least safety of the program's own single circles (RadiusIteration) on a grid of
// 2.5 mm across the strip (x from 2 cm left of the wall's edge to 1 cm right of it) and 1 cm along it (30 cm
// either side of the tip by hand: the slip line's chords inside the circle and the wall's edge a few
// millimetres right of -d/2 move the program's tip some 15 cm along the strip, which is nearly upright); the
// safety the search keeps lies at most 0.1 % above it.
TEST_P(AnkerStreifen, TheSearchKeepsASafetyWithinATenthOfAPercentOfTheLeastOfAFineScanOfTheStrip) {
    const Streifenlauf& s = GetParam();
    constexpr double g = std::numbers::pi / 180;
    double xE = s.xL, zE = 0;
    if (!(s.xL > 0)) {
        const fussfix::Anker& a = s.b.anker[s.anker];
        xE = -s.b.Dicke() + a.laenge * std::cos(a.neigung * g);
        zE = a.z + a.laenge * std::sin(a.neigung * g);
    }
    const double xc = -s.b.Dicke() / 2;
    const double zc = (xE * xE + zE * zE - 2 * xc * xE - s.b.zF * s.b.zF) / (2 * (zE - s.b.zF));
    for (int k = 0; k < 12; ++k) {
        const double q = s.q0 + (s.q1 - s.q0) * k / 11;
        SCOPED_TRACE("load " + std::to_string(q));
        Modell(s.b, q, s.f);
        auto& d = D();
        Zormg::MittelpunktIteration();
        ASSERT_EQ(d.Abbruch, 0);
        const double eta = d.etaMin, xs = d.xMKrit, zs = d.zMKrit;

        slipfix::Vorbereiten();
        double least = 1e9, xl = 0, zl = 0;
        for (int i = -8; i <= 4; ++i)
            for (int j = -30; j <= 30; ++j) {
                const double x = xc + 0.0025 * i, zz = zc + 0.01 * j;
                const double e = slipfix::Kreis(static_cast<float>(x), static_cast<float>(zz));
                if (e < least) least = e, xl = x, zl = zz;
            }
        ASSERT_LT(least, Zormg::kUngueltig);
        ASSERT_LT(std::fabs(zl - zc), 0.295) << "the least of the scan on its border";
        EXPECT_LE(eta, 1.001 * least)
            << "least of the scan at " << xl << " " << zl << "; search at " << xs << " " << zs;
    }
}

INSTANTIATE_TEST_SUITE_P(
    StreifenlastHinterDerWand, AnkerStreifen,
    ::testing::Values(
        // Global safety: in soil of phi 22.5 without cohesion one anchor at 1.5 m, 12 m long at 30 degrees
        // with 150 kN/m, the load variable from 19 m to 23 m behind the wall, 360 to 470 kN/m2. The tip of
        // the anchor's end by hand at (-0.215, -26.26); the least safety falls through the required 1.30
        // within the sweep (1.36 to 1.25).
        Streifenlauf{"AnkerendeGlobal",
                     Streifen(Projekt(0.43, 25, 6, 9, {{2, 19, 22.5, 0}, {97, 20, 22.5, 0}},
                                      {{1.5, 12, 30, 150}}, 0, 0),
                              19, 23),
                     kGlobal, 360, 470, 0, 0},
        // Partial factors of BS-T: 2 m of sand over clay (phi 22.5, c 3), anchors at 1.5 m (12 m long, 30
        // degrees, 200 kN/m) and at 3 m (14 m, 20 degrees, 250 kN/m), the load from 19 m to 23 m behind the
        // wall, 200 to 310 kN/m2. The tip of the upper anchor's end by hand at (-0.215, -26.26).
        Streifenlauf{"AnkerendeBST",
                     Streifen(Projekt(0.43, 25, 6, 9, {{2, 19, 30, 0}, {97, 19, 22.5, 3}},
                                      {{1.5, 12, 30, 200}, {3, 14, 20, 250}}, 0, 0),
                              19, 23),
                     kBST, 200, 310, 0, 0},
        // The soil of the first, its anchor 12 m long at 25 degrees, the load from 19 m to 23 m behind the
        // wall, 300 to 420 kN/m2: the tip of the load's valley by hand at (-0.215, -25.44); the anchor's end
        // lies inside those circles. The walk along the anchor's end and the rings stopped beside the valley,
        // up to 0.23 % above its least (1.3270 for 1.3240 at 360 kN/m2).
        Streifenlauf{"LasttalGlobal",
                     Streifen(Projekt(0.43, 25, 6, 9, {{2, 19, 22.5, 0}, {97, 20, 22.5, 0}},
                                      {{1.5, 12, 25, 150}}, 0, 0),
                              19, 23),
                     kGlobal, 300, 420, 0, 23},
        // The soil and anchors of the second, the upper anchor 11 m long at 20 degrees, the load from 16 m to
        // 20 m behind the wall, 150 to 350 kN/m2: the tip of the load's valley by hand at (-0.215, -18.20);
        // the search stopped up to 0.57 % above its least (1.1755 for 1.1689 at 350 kN/m2).
        Streifenlauf{"LasttalBST",
                     Streifen(Projekt(0.43, 25, 6, 9, {{2, 19, 30, 0}, {97, 19, 22.5, 3}},
                                      {{1.5, 11, 20, 200}, {3, 14, 20, 250}}, 0, 0),
                              16, 20),
                     kBST, 150, 350, 0, 20}),
    [](const ::testing::TestParamInfo<Streifenlauf>& i) { return std::string(i.param.name); });

// Small circles under two anchors crossed steeply by them (partial factors of BS-P): 2 m of sand over clay
// (phi 22.5, c 3), anchors at 1.5 m (8 m long) and at 3 m (10 m long), both at 25 degrees with 300 kN/m, a
// strip load from 3 m to 6 m behind the wall, 0 to 55 kN/m2. The least circles have their centres some 4 to 5
// m below the head and 1 to 1.5 m left of the foot (R about 5 m); the anchors leave the body through the
// arc's steep earth-side part at about 100 degrees to it and count only in part. The least safety of the
// program's own single circles: a grid of 5 cm over the centres x -2.5..0, z 2.5..5.5, then 2.5 mm by 1 cm
// over 5 cm either way of its best centre. The safety the search keeps lies at most 0.1 % above it. Where an
// anchor counted by the angle of the chord it crossed, the safety jumped by 2 % wherever the crossing passed
// a vertex of the chords, and the rings stopped on a tooth of that saw up to 0.5 % above the least tooth.
TEST(MittelpunktIteration, SmallCirclesCrossedSteeplyByAnchorsKeepASafetyWithinATenthOfAPercentOfAFineScan) {
    const fussfix::Baugrube b = Streifen(Projekt(0.43, 25, 6, 9, {{2, 19, 30, 0}, {97, 19, 22.5, 3}},
                                                 {{1.5, 8, 25, 300}, {3, 10, 25, 300}}, 0, 0),
                                         3, 6);
    for (int k = 0; k < 12; ++k) {
        const double q = 5.0 * k;
        SCOPED_TRACE("load " + std::to_string(q));
        Modell(b, q, kBSP);
        auto& d = D();
        Zormg::MittelpunktIteration();
        ASSERT_EQ(d.Abbruch, 0);
        const double eta = d.etaMin, xs = d.xMKrit, zs = d.zMKrit;

        slipfix::Vorbereiten();
        double least = 1e9, xl = 0, zl = 0;
        const auto scan = [&](double x0, double z0, int nx, int nz, double sx, double sz) {
            for (int i = 0; i <= nx; ++i)
                for (int j = 0; j <= nz; ++j) {
                    const double x = x0 + sx * i, zz = z0 + sz * j;
                    const double e = slipfix::Kreis(static_cast<float>(x), static_cast<float>(zz));
                    if (e < least) least = e, xl = x, zl = zz;
                }
        };
        scan(-2.5, 2.5, 50, 60, 0.05, 0.05);
        ASSERT_TRUE(xl > -2.45 && xl < -0.05 && zl > 2.55 && zl < 5.45)
            << "the least on the border " << xl << " " << zl;
        scan(xl - 0.05, zl - 0.05, 40, 10, 0.0025, 0.01);
        EXPECT_LE(eta, 1.001 * least)
            << "least of the scan at " << xl << " " << zl << "; search at " << xs << " " << zs;
    }
}

} // namespace
