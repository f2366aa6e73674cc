// The required-embedment section: the reason of dt and its notes, the minimum of the partial-factor
// mode, the stop at the load zero point and the fixity notes.
#include "earthpressure/state.h"
#include "verification/required_embedment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/verification/report_fixture.h"
#include "verification/state.h"
#include "verification/verification_stage.h"
#include "verification/wall_values.h"

using zorm1::P;
using zormc::St;
using zortest::E;

namespace {

class Einbindetiefe : public zortest::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        P.Wandart = 1;
        P.Wandfuss = 1;
        P.zAush = 5.0f;
        wand_.zFuss = 8.0f;
        zormc::St.BettungStufe = 1;
        zormd::N.EinbindeTiefe = 3.0f;
        P.ZWasserLuft = P.ZWasserErd = 99.0f;
    }
    std::vector<std::string> Drucken(bool* stopp = nullptr) {
        bool s = false;
        auto z = Bericht([&] { s = zormd::ErforderlicheEinbindungDrucken(wand_); });
        if (stopp) *stopp = s;
        return z;
    }
    zormd::Wandwerte wand_; // the statics' solution: its foot, extra embedment and fixity
};

// Soldier piles with a C force, t = 3.0: dt = 0.2 t = 0.60 for the C force, with the Weissenbach note.
TEST_F(Einbindetiefe, CForceOfSoldierPiles) {
    wand_.DeltaT = 0.6f;
    const auto z = Drucken();
    EXPECT_EQ(z[0], "         *** ERFORDERLICHE EINBINDETIEFE:");
    EXPECT_EQ(z[2], E + "Rechn. Einbindetiefe  t =   3.00 m  ab Aushubsohle ");
    EXPECT_EQ(z[3], E + "Rammtiefenzuschlag   dt =   0.60 m  für Kraft C erforderlich");
    EXPECT_EQ(z[4], E + "  (bei Trägerbohlw.  dt =   0.20 *  t; Weißenbach Baugruben T. 3)");
    EXPECT_EQ(z[5], E + "Gesamte Einbindetiefe   =   3.60 m  ab Aushubsohle");
    EXPECT_EQ(z[6], E + "Gesamte Wandlänge       =   8.60 m");
}

// The passive list of the stage: 0 at the excavation level 5 m, falling by 20 kN/m2 per metre (global, etaA
// 1: the allowable values as they stand); no earth pressure, water or additional stresses beside it. The
// remaining resistance from the foot at 8 m down to 8 + dt has the area -10 ((3 + dt)^2 - 9).
void Widerstand(zormd::Wandwerte& w) {
    P.Etap = 1.0f;
    w.Eph.n = 3;
    w.Eph.z[1] = 0.0f;
    w.Eph.e[1] = 0.0f;
    w.Eph.z[2] = 5.0f;
    w.Eph.e[2] = 0.0f;
    w.Eph.z[3] = 25.0f;
    w.Eph.e[3] = -400.0f;
}

// dt from Summe H: the first reason, no notes A2..A6, then C1..C6 (with water on both sides C4, C5), and the
// sum at the total embedment that shows it: -40 + 10 (4.25^2 - 9) = -40 + 90.625 = 50.63 >= 0 at t + dt
// = 4.25 m. A search that found nothing leaves the notes out.
TEST_F(Einbindetiefe, ExtraEmbedmentForSummeH) {
    Widerstand(wand_);
    wand_.DeltaT = 1.25f;
    zormd::N.DtH = 1.25f;
    zormd::N.DtHGesucht = true;
    zormd::N.SummeH1 = -40.0f;
    P.ZWasserErd = 3.0f;
    auto z = Bericht([&](zor::Befunde& b) { zormd::ErforderlicheEinbindungDrucken(wand_, &b); });
    EXPECT_TRUE(Enthaelt(z, E + "Rammtiefenzuschlag   dt =   1.25 m  wegen Summe H = 0 erford."));
    EXPECT_EQ(Anzahl(z, "(bei Trägerbohlw."), 0);
    EXPECT_TRUE(Enthaelt(z, "        ---> Summe H >= 0 war nicht eingehalten. Durch den oben angegebenen"));
    EXPECT_TRUE(Enthaelt(z, "             Rammtiefenzuschlag ist das horizontale Gleichgewicht erfüllt."));
    EXPECT_TRUE(Enthaelt(z, E + "Summe H1 bei Gesamt-Einbindetiefe  4.25 m =   50.63 >= 0"));
    EXPECT_TRUE(Enthaelt(z, "                        obwohl dieser bei einer TBW nicht auftreten kann."));
    EXPECT_EQ(Befunde(), std::vector<std::string>{});

    zormd::N.DtHBestimmbar = false;
    wand_.DeltaT = 0.6f;
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "Summe H >= 0 war nicht eingehalten"), 0);
    EXPECT_EQ(Anzahl(z, "wegen Summe H = 0"), 0);
    EXPECT_EQ(Anzahl(z, "Gesamt-Einbindetiefe"), 0);
}

// Where the notes would say that the extra embedment closes the sum but its figure does not: the dt of the C
// force 0.5 m taken where Summe H needed more (dtH 0.3 m from a search on other values): -40 + 10 (3.5^2 - 9)
// = -7.50 < 0 at t + dt = 3.50 m. The notes say it is not met, the sum shows it, and it is a finding, whose
// box line quotes the sum as the line prints it; both name the band the sum failed. Partial factors: the same
// with Summe H1(d).
TEST_F(Einbindetiefe, ExtraEmbedmentThatDoesNotCloseTheSumIsAFinding) {
    Widerstand(wand_);
    P.LFNr = 3;
    P.AushNr = 2;
    wand_.DeltaT = 0.5f;
    zormd::N.DtH = 0.3f;
    zormd::N.DtHGesucht = true;
    zormd::N.SummeH1 = -40.0f;
    for (const int16_t teil : {0, 1}) {
        P.TeilsicherheitenAn = teil;
        const std::string summe = teil ? "Summe H1(d)" : "Summe H1";
        const auto z = Bericht([&](zor::Befunde& b) { zormd::ErforderlicheEinbindungDrucken(wand_, &b); });
        EXPECT_TRUE(
            Enthaelt(z, "        ---> Summe H >= 0 war nicht eingehalten. Auch mit dem oben angegebenen"));
        EXPECT_TRUE(
            Enthaelt(z, "             Rammtiefenzuschlag ist das horizontale Gleichgewicht nicht erfüllt."));
        EXPECT_EQ(Anzahl(z, "ist das horizontale Gleichgewicht erfüllt."), 0);
        const auto l =
            std::find(z.begin(), z.end(), E + summe + " bei Gesamt-Einbindetiefe  3.50 m =   -7.50 < 0");
        ASSERT_NE(l, z.end());
        // The band it failed, beneath.
        ASSERT_LT(l + 1, z.end());
        EXPECT_EQ(*(l + 1), std::string(51, ' ') + "(Toleranz: > -0.50)");
        EXPECT_EQ(Kasten(), std::vector<std::string>{
                                "Lastfall 3, Aushub 2: horizontales Gleichgewicht, " + summe +
                                " = -7.50 < 0 bei Gesamt-Einbindetiefe 3.50 m (Toleranz: > -0.50)"});
    }
}

// A soldier pile wall that falls short as a closed wall ("Korrigierte Einbindetiefe s.u." in its safety
// block, here eta' = 100 / 140 x 2.0 = 1.43 < 2.0 with Bh 140 against Eph 100) shows the sum at its total
// embedment: without an extra embedment Summe H1 of the stage, a shortfall of -0.25 within the 0.5 kN/m that
// set it to 0, shown as the table shows it, with the band; with the C force's dt 0.6 m, the passive list at
// etaA 2.0 (half its ordinates), the sum as formed and the resistance gained below the foot: -0.25 + 5 (3.6^2 -
// 9) = 19.55 >= 0 (the shortfall the table set to 0 is closed too). A sum that cannot be formed (no passive
// list) is a finding.
TEST_F(Einbindetiefe, TheCorrectedEmbedmentOfTheClosedWallShowsItsSum) {
    Widerstand(wand_);
    P.Etap = 2.0f; // etaA of the closed wall; the remaining resistance below is taken at etaA
    St.Eph = 100.0f;
    St.Bh = 140.0f;
    zormd::N.SummeH1 = 0.0f;
    wand_.SummeH1Roh = -0.25f;
    const std::string kopf = "        ---> Korrigierte Einbindetiefe der geschlossenen Wand (s.o.):";
    auto z = Bericht([&](zor::Befunde& b) { zormd::ErforderlicheEinbindungDrucken(wand_, &b); });
    EXPECT_TRUE(Enthaelt(z, kopf));
    const auto band =
        std::find(z.begin(), z.end(), E + "Summe H1 bei Gesamt-Einbindetiefe  3.00 m =   -0.25");
    ASSERT_NE(band, z.end());
    EXPECT_EQ(*(band + 1), std::string(51, ' ') + "(Toleranz: > -0.50)");
    EXPECT_EQ(Befunde(), std::vector<std::string>{});
    wand_.DeltaT = 0.6f;
    z = Bericht([&](zor::Befunde& b) { zormd::ErforderlicheEinbindungDrucken(wand_, &b); });
    EXPECT_TRUE(Enthaelt(z, E + "Summe H1 bei Gesamt-Einbindetiefe  3.60 m =   19.55 >= 0"));
    wand_.Eph.n = 0;
    z = Bericht([&](zor::Befunde& b) { zormd::ErforderlicheEinbindungDrucken(wand_, &b); });
    EXPECT_TRUE(Enthaelt(z, "        ---> Korrigierte Einbindetiefe der geschlossenen Wand nicht erfüllt:"));
    EXPECT_TRUE(Enthaelt(z, E + "Summe H1 bei Gesamt-Einbindetiefe  3.60 m nicht bestimmbar."));
    EXPECT_EQ(Befunde(),
              std::vector<std::string>{
                  "horizontales Gleichgewicht: Summe H1 bei Gesamt-Einbindetiefe nicht bestimmbar"});
    // The closed wall that holds announces nothing, and nothing follows.
    St.Bh = 50.0f;
    wand_.Eph.n = 3;
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "Gesamt-Einbindetiefe"), 0);
}

// Partial factors, diaphragm wall, t = 4.0, 50 % fixity, no C force: minDt = 0.1 x 4 x 50 / 100 = 0.20.
TEST_F(Einbindetiefe, MinimumOfThePartialFactorMode) {
    P.Wandart = 2;
    P.TeilsicherheitenAn = 1;
    wand_.EinspErg = 50.0f;
    zormd::N.EinbindeTiefe = 4.0f;
    wand_.DeltaT = 0.0f;
    zormd::MindestRammtiefenzuschlag(wand_);
    EXPECT_NEAR(wand_.DeltaT, 0.2f, 1e-6f);
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Rammtiefenzuschlag   dt =   0.20 m  für Kraft C erforderlich"));
    EXPECT_TRUE(Enthaelt(z, E + "                (min dt =   0.20 m  =0.1*t*Einspanngrad ab 20.2.2008)"));
    // The global mode forms no minimum.
    P.TeilsicherheitenAn = 0;
    wand_.DeltaT = 0.0f;
    zormd::MindestRammtiefenzuschlag(wand_);
    EXPECT_EQ(wand_.DeltaT, 0.0f);
}

// Each length of the section is read up to its centimetre, once, with "(aufgerundet)" beneath a figure that
// reads higher than the length formed (its end under the figure's "m", column 47 for dt and min dt); the
// total embedment and the wall length are the sums of the printed figures (zA 5 m). By hand, a closed wall:
//  - global, t 3.00, dt 0.273 from the C force: dt 0.28 against 0.27, noted; total 3.28, wall 8.28;
//  - dt 0.2768: 0.28 either way, no note; dt 0.27 (a single's noise): 0.27;
//  - t 3.004 and dt 0.273: t 3.01 (aufgerundet) and dt 0.28, total 3.29 (not 3.28 from 3.277), wall 8.29;
//  - partial factors, t 3.43, full fixity, no C force: min dt 0.343 is dt, 0.35 against 0.34, noted once
//    (beneath dt; the minimum line shows the same figure); total 3.78;
//  - half fixity, the C force's dt 0.40: min dt 0.1715 reads 0.18 against 0.17, noted beneath it, dt not.
TEST_F(Einbindetiefe, EachLengthReadsUpToItsCentimetreOnceWithItsNote) {
    P.Wandart = 2;
    const std::string auf = std::string(34, ' ') + "(aufgerundet)";
    const struct Fall {
        int16_t teil;
        float t, dt, einsp;
        std::vector<std::string> zeilen; // from the line of t on, up to the wall length
    } faelle[] = {
        {0,
         3.0f,
         0.273f,
         0.0f,
         {E + "Rechn. Einbindetiefe  t =   3.00 m  ab Aushubsohle ",
          E + "Rammtiefenzuschlag   dt =   0.28 m  für Kraft C erforderlich", auf,
          E + "  (Sicherheitsbeiwert   =   1.50    in dt enthalten ab 23.9.01)",
          E + "Gesamte Einbindetiefe   =   3.28 m  ab Aushubsohle",
          E + "Gesamte Wandlänge       =   8.28 m"}},
        {0,
         3.0f,
         0.2768f,
         0.0f,
         {E + "Rechn. Einbindetiefe  t =   3.00 m  ab Aushubsohle ",
          E + "Rammtiefenzuschlag   dt =   0.28 m  für Kraft C erforderlich",
          E + "  (Sicherheitsbeiwert   =   1.50    in dt enthalten ab 23.9.01)",
          E + "Gesamte Einbindetiefe   =   3.28 m  ab Aushubsohle",
          E + "Gesamte Wandlänge       =   8.28 m"}},
        {0,
         3.0f,
         0.27f,
         0.0f,
         {E + "Rechn. Einbindetiefe  t =   3.00 m  ab Aushubsohle ",
          E + "Rammtiefenzuschlag   dt =   0.27 m  für Kraft C erforderlich",
          E + "  (Sicherheitsbeiwert   =   1.50    in dt enthalten ab 23.9.01)",
          E + "Gesamte Einbindetiefe   =   3.27 m  ab Aushubsohle",
          E + "Gesamte Wandlänge       =   8.27 m"}},
        {0,
         3.004f,
         0.273f,
         0.0f,
         {E + "Rechn. Einbindetiefe  t =   3.01 m  ab Aushubsohle (aufgerundet)",
          E + "Rammtiefenzuschlag   dt =   0.28 m  für Kraft C erforderlich", auf,
          E + "  (Sicherheitsbeiwert   =   1.50    in dt enthalten ab 23.9.01)",
          E + "Gesamte Einbindetiefe   =   3.29 m  ab Aushubsohle",
          E + "Gesamte Wandlänge       =   8.29 m"}},
        {1,
         3.43f,
         0.0f,
         100.0f,
         {E + "Rechn. Einbindetiefe  t =   3.43 m  ab Aushubsohle ",
          E + "Rammtiefenzuschlag   dt =   0.35 m  für Kraft C erforderlich", auf,
          E + "                (min dt =   0.35 m  =0.1*t*Einspanngrad ab 20.2.2008)",
          E + "Gesamte Einbindetiefe   =   3.78 m  ab Aushubsohle",
          E + "Gesamte Wandlänge       =   8.78 m"}},
        {1,
         3.43f,
         0.4f,
         50.0f,
         {E + "Rechn. Einbindetiefe  t =   3.43 m  ab Aushubsohle ",
          E + "Rammtiefenzuschlag   dt =   0.40 m  für Kraft C erforderlich",
          E + "                (min dt =   0.18 m  =0.1*t*Einspanngrad ab 20.2.2008)", auf,
          E + "Gesamte Einbindetiefe   =   3.83 m  ab Aushubsohle",
          E + "Gesamte Wandlänge       =   8.83 m"}},
    };
    P.Etap = 1.5f;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.t) + " " + std::to_string(f.dt));
        P.TeilsicherheitenAn = f.teil;
        zormd::N.EinbindeTiefe = f.t;
        wand_.zFuss = P.zAush + f.t;
        wand_.DeltaT = f.dt;
        wand_.EinspErg = f.einsp;
        zormd::MindestRammtiefenzuschlag(wand_);
        const auto z = Drucken();
        ASSERT_GE(z.size(), 2 + f.zeilen.size());
        EXPECT_EQ(std::vector<std::string>(z.begin() + 2, z.begin() + 2 + static_cast<long>(f.zeilen.size())),
                  f.zeilen);
    }
}

// Without dt: a foot 0.02 m above the load zero point stops the run after three lines; 0.005 m does not.
TEST_F(Einbindetiefe, StopAtTheLoadZeroPoint) {
    bool stopp = false;
    St.ZRuhedruckFuss = 8.02f;
    auto z = Drucken(&stopp);
    EXPECT_TRUE(stopp);
    EXPECT_EQ(z.back(), E + "    Einbindetiefe suchen lassen: Fußtiefe NICHT vorgeben.");
    EXPECT_EQ(Anzahl(z, "Gesamte Wandlänge"), 0);

    St.ZRuhedruckFuss = 8.005f;
    z = Drucken(&stopp);
    EXPECT_FALSE(stopp);
    EXPECT_TRUE(Enthaelt(z, E + "Gesamte Wandlänge       =   8.00 m"));

    // A given foot with a negative sum is a warning, never the stop.
    P.Wandfuss = 2;
    zormd::N.SummeH1 = -3.0f;
    St.ZRuhedruckFuss = 9.0f;
    z = Drucken(&stopp);
    EXPECT_FALSE(stopp);
    EXPECT_TRUE(Enthaelt(z, "         *** Summe H >= 0 ist nicht erfüllt. Größere Fußtiefe wählen"));
}

// Fixity notes: 100 % prints D4 and, with EinspDrucken, D1 but never D2; 60 % with dt from the C
// force prints D2 on soldier piles.
TEST_F(Einbindetiefe, FixityNotes) {
    zormc::St.BettungStufe = 0;
    P.Wandfuss = 2;
    wand_.EinspDrucken = true;
    wand_.EinspErg = 100.0f;
    wand_.DeltaT = 0.6f;
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Einspanngrad            = 100.00 %"));
    EXPECT_TRUE(Enthaelt(z, E + "Die Einbindetiefe wurde auf 100 % Einspannung reduziert."));
    EXPECT_EQ(Anzahl(z, "(wurde bei der Ermittlung von dt berücksichtigt)"), 0);
    wand_.EinspErg = 60.0f;
    z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Einspanngrad            =  60.00 %"));
    EXPECT_TRUE(Enthaelt(z, E + "(wurde bei der Ermittlung von dt berücksichtigt)"));
    EXPECT_EQ(Anzahl(z, "100 % Einspannung"), 0);
}

} // namespace
