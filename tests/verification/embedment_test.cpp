// The wall-foot section: iteration tables, the safety of the earth support against hand
// calculations, the 1.02 tolerance, a resistance of 0, the convergence re-check and the warnings.
#include "earthpressure/state.h"
#include "verification/embedment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/project_data.h"
#include "platform/runtime/vbnum.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/statics/stage_fixture.h"
#include "tests/verification/report_fixture.h"
#include "verification/state.h"
#include "verification/weissenbach.h"

using zorm1::P;
using zormc::St;
using zortest::E;

namespace {

class Einbindung : public zortest::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        P.Wandfuss = 1;
        P.Wandart = 2;
        P.Erddruckart = 1;
        P.Etap = 1.5f;
        zormcom::Vorgaben.Etap2 = 2.0f;
        zormc::St.EpFaktor = 1.0f;
        zormc::St.BettungStufe = 1;
        St.Eph = 300.0f;
        St.Bh = 180.0f;
        zormd::N.Rhd = 240.0f;
        wand_.Zeilen.assign(11, zormc::Ergebniszeile{});
    }
    // The section's lines; what it does not verify goes to `befunde`.
    std::vector<std::string> Drucken() {
        return Bericht([this](zor::Befunde& b) {
            zormd::EinbindungBerechnen(wand_);
            zormd::EinbindungDrucken(wand_, false, &b);
        });
    }
    // The statics' solution of the stage (ten rows).
    zormd::Wandwerte wand_;
};

// Global: eta' = 300 / 180 x 1.5 = 2.50 >= 1.50; partial: Ed / Rd = 180 / 300 = 0.60 and
// Ed00 = Rhd Bh / Eph = 240 x 180 / 300 = 144.
TEST_F(Einbindung, HandCaseGlobalAndPartial) {
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "SICHERHEIT DES ERDAUFLAGERS bei der ermittelten Tiefe:"));
    EXPECT_TRUE(Enthaelt(z, E + std::string(54, '-')));
    EXPECT_TRUE(Enthaelt(z, E + "Fuß-Stützkraft            zul.A = 300.00 bei etaA =   1.50"));
    EXPECT_TRUE(Enthaelt(z, std::string(38, ' ') + "vorh.A = 180.00"));
    EXPECT_TRUE(Enthaelt(z, "        ---> vorhandene Sicherheit      eta' =   2.50 >= 1.50"));
    EXPECT_FLOAT_EQ(zormd::N.Ed00, 144.0f);
    EXPECT_FLOAT_EQ(zormd::N.RdFuss, 300.0f);
    EXPECT_FLOAT_EQ(zormd::N.EdFuss, 180.0f);

    P.TeilsicherheitenAn = 1;
    P.EtaAnpass = 0.8f;
    z = Drucken();
    EXPECT_TRUE(Enthaelt(z, std::string(42, ' ') + "eingegebenen AnpassFaktor eta = 0.80"));
    EXPECT_TRUE(Enthaelt(z, E + "Fuß-Stützkraft (Bemessung)   Rd = 300.00  Rd00 =  240.00"));
    EXPECT_TRUE(Enthaelt(z, E + "00: ohne Überlagerung        Ed = 180.00  Ed00 =  144.00"));
    EXPECT_TRUE(Enthaelt(z, "        ---> Ausnutzung ............ Ed / Rd =   0.60"));
}

// The partial-mode tolerance: up to 1.0199 passes, 1.02 (306 / 300) fails; a soldier pile wall then
// gets the corrected-embedment hint.
TEST_F(Einbindung, UtilisationToleranceIsOnePointZeroTwo) {
    P.TeilsicherheitenAn = 1;
    struct Fall {
        float bh;
        const char* zeile;
    };
    for (const Fall& f :
         {Fall{303.0f, "        ---> Ausnutzung ............ Ed / Rd =   1.01 (2 % Toleranz: < 1.02)"},
          Fall{306.0f, "        ---> Ausnutzung ............ Ed / Rd =   1.02  >  1.00 UNZULÄSSIG!"},
          Fall{309.0f, "        ---> Ausnutzung ............ Ed / Rd =   1.03  >  1.00 UNZULÄSSIG!"}}) {
        St.Bh = f.bh;
        P.Wandart = 1;
        St.MFuss = 100.0f; // the piles' own support: 100 / 200 = 0.50
        St.EphPfahl = 200.0f;
        const auto z = Drucken();
        EXPECT_TRUE(Enthaelt(z, f.zeile)) << f.bh;
        EXPECT_EQ(Anzahl(z, "Korrigierte Einbindetiefe s.u."), f.bh > 305.0f ? 1 : 0) << f.bh;
        // A soldier pile wall that fails as a closed wall is closed by its extra embedment: no finding here.
        EXPECT_EQ(Befunde(), std::vector<std::string>{}) << f.bh;
    }
    // Under a German locale the limit beside the verdict takes the report's comma as its figure does (it once
    // read "1,03  >  1.00").
    vb::SetDecimalSeparator(',');
    St.Bh = 309.0f;
    EXPECT_TRUE(Enthaelt(Drucken(), "        ---> Ausnutzung ............ Ed / Rd =   1,03  >  1,00 UNZULÄSSIG!"));
    vb::SetDecimalSeparator('.');
    // The piles that fail: 100 / 90 = 1.111, printed rounded up to its side.
    St.EphPfahl = 90.0f;
    Drucken();
    EXPECT_EQ(Befunde(), std::vector<std::string>{
                             "Erdauflager der Bohlträger: Ed / Rd = 1.12 > 1.00 (2 % Toleranz: <= 1.02)"});
    // A closed wall that fails is not verified: its finding quotes the figure of its line.
    P.Wandart = 2;
    St.Bh = 309.0f;
    Drucken();
    EXPECT_EQ(Befunde(),
              std::vector<std::string>{"Erdauflager: Ed / Rd = 1.03 > 1.00 (2 % Toleranz: < 1.02)"});
}

// No resistance at all: no ratio is printed or kept; a force against it fails the support.
TEST_F(Einbindung, ZeroResistanceIsNotDivided) {
    P.TeilsicherheitenAn = 1;
    St.Eph = 0.0f;
    St.Bh = 50.0f;
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, "        ---> Ausnutzung ............ Ed / Rd = nicht bestimmbar  UNZULÄSSIG!"));
    EXPECT_TRUE(Enthaelt(z, E + "00: ohne Überlagerung        Ed =  50.00  Ed00 = nicht bestimmbar"));
    EXPECT_FALSE(zormd::N.Ed00Bestimmbar);
    EXPECT_EQ(zormd::N.Ed00, 0.0f);
    for (const auto& s : z)
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    St.Bh = 0.0f;
    z = Drucken();
    EXPECT_TRUE(Enthaelt(z, "        ---> Ausnutzung ............ Ed / Rd = nicht bestimmbar"));
}

// The verdict on the earth support at its borders: its line, its finding and the box quote one figure.
// Global, eta' = Eph / Bh x 1.5 against 1.50: 149.99 / 150 x 1.5 = 1.4999 fails and reads 1.49 (not "1.50
// <  1.50"), and so does the single just below 1.5 that the quotient of the next single below 150 gives
// (1.49999988, printed 1.50 as a plain number); exactly 1.50 meets it, and so does 150.03 / 150 x 1.5
// = 1.5003 (printed 1.50). Partial factors, Ed / Rd against 1.00 within the band below 1.02: 300.6 / 300
// = 1.002 meets it by the band and reads 1.01 (beyond 1.00, rounded up) with the band's limit; 305.97 / 300
// = 1.0199 reads 1.01 (1.02 would not stand below "< 1.02"); 306 / 300 = 1.02 fails, and 306.03 / 300
// = 1.0201 fails and reads 1.03: each names the band it failed, beneath its line (which is full) and in its
// finding.
TEST_F(Einbindung, TheVerdictsBordersQuoteOneFigureInLineFindingAndBox) {
    const float knapp = std::nextafter(150.0f, 0.0f);
    ASSERT_LT(knapp / 150.0f * 1.5f, 1.5f);
    ASSERT_EQ(vb::Format(knapp / 150.0f * 1.5f, "0.00"), "1.50");
    P.LFNr = 2;
    P.AushNr = 3;
    const std::string g = "        ---> vorhandene Sicherheit      eta' =";
    const std::string t = "        ---> Ausnutzung ............ Ed / Rd = ";
    const struct Fall {
        float eph, bh;
        int16_t teil;
        std::string zeile;
        std::vector<std::string> kasten; // the box's lines of the stage's findings
        std::string band = "";           // the line beneath a verdict that failed its band
    } faelle[] = {
        {149.99f,
         150.0f,
         0,
         g + "   1.49 <  1.50",
         {"Lastfall 2, Aushub 3: Erdauflager, eta' = 1.49 < 1.50"}},
        {knapp, 150.0f, 0, g + "   1.49 <  1.50", {"Lastfall 2, Aushub 3: Erdauflager, eta' = 1.49 < 1.50"}},
        {150.0f, 150.0f, 0, g + "   1.50 >= 1.50", {}},
        {150.03f, 150.0f, 0, g + "   1.50 >= 1.50", {}},
        {300.0f, 300.6f, 1, t + "  1.01 (2 % Toleranz: < 1.02)", {}},
        {300.0f, 305.97f, 1, t + "  1.01 (2 % Toleranz: < 1.02)", {}},
        {300.0f,
         306.0f,
         1,
         t + "  1.02  >  1.00 UNZULÄSSIG!",
         {"Lastfall 2, Aushub 3: Erdauflager, Ed / Rd = 1.02 > 1.00 (2 % Toleranz: < 1.02)"},
         std::string(51, ' ') + "(2 % Toleranz: < 1.02)"},
        {300.0f,
         306.03f,
         1,
         t + "  1.03  >  1.00 UNZULÄSSIG!",
         {"Lastfall 2, Aushub 3: Erdauflager, Ed / Rd = 1.03 > 1.00 (2 % Toleranz: < 1.02)"},
         std::string(51, ' ') + "(2 % Toleranz: < 1.02)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        P.TeilsicherheitenAn = f.teil;
        St.Eph = f.eph;
        St.Bh = f.bh;
        const auto z = Drucken();
        EXPECT_EQ(Anzahl(z, f.zeile), 1);
        EXPECT_EQ(Kasten(), f.kasten);
        const auto l =
            std::find_if(z.begin(), z.end(), [&](const std::string& s) { return s.find(f.zeile) == 0; });
        ASSERT_NE(l, z.end());
        if (!f.band.empty()) {
            ASSERT_NE(l + 1, z.end());
            EXPECT_EQ(*(l + 1), f.band);
        }
    }
}

// A negative support force: the global verdict points to Summe H, and the warning follows, a finding; a rock
// foot has no earth support to warn of.
TEST_F(Einbindung, NegativeForce) {
    St.Bh = -20.0f;
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, "        ---> vorhandene Sicherheit: siehe bei Summe H."));
    EXPECT_TRUE(Enthaelt(z, "         *** Negative Auflagerkraft nicht zulässig."));
    EXPECT_EQ(Befunde(), std::vector<std::string>{"Erdauflager: Ed = -20.00 < 0 kN/m (Toleranz: >= -0.10)"});
    P.Wandfuss = 3;
    Drucken();
    EXPECT_EQ(Befunde(), std::vector<std::string>{});
}

// Tables by foot mode: free support with two recorded steps, Blum with its moment, rock foot none
// and no safety block; a first-step convergence prints no table but the block.
TEST_F(Einbindung, IterationTables) {
    St.IterZaehler = 3;
    St.IterT[1] = 2.0f;
    St.IterBh[1] = 150.0f;
    St.IterEph[1] = 120.0f;
    St.IterT[2] = 2.5f;
    St.IterBh[2] = 180.0f;
    St.IterEph[2] = 300.0f;
    St.IterMFuss[2] = -12.5f;
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "ITERATION  Einbindetiefe     Ed       Rd"));
    EXPECT_TRUE(Enthaelt(z, E + "                2.00       150.00   120.00"));
    EXPECT_TRUE(Enthaelt(z, E + "                2.50       180.00   300.00"));

    P.Wandfuss = 4;
    z = Drucken();
    EXPECT_FLOAT_EQ(wand_.EinspErg, 100.0f);
    EXPECT_TRUE(Enthaelt(z, E + "ITERATION      Tiefe t   Fussmoment (M = 0: erf. Tiefe nach Blum)"));
    EXPECT_TRUE(Enthaelt(z, std::string(27, ' ') + "  2.50       -12.50"));

    P.Wandfuss = 3;
    P.Wandart = 1;
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "ITERATION"), 0);
    EXPECT_EQ(Anzahl(z, "SICHERHEIT DES ERDAUFLAGERS"), 0);
    EXPECT_EQ(Anzahl(z, "Nachweis nach Weißenbach"), 1);

    P.Wandfuss = 1;
    P.Wandart = 2;
    St.IterZaehler = 1;
    z = Drucken();
    EXPECT_EQ(Anzahl(z, "ITERATION"), 0);
    EXPECT_EQ(Anzahl(z, "SICHERHEIT DES ERDAUFLAGERS"), 1);
}

// A foot search stopped at its bound whose final forces agree within 3 % is taken as converged when the
// statics closes the stage (zormc::FussKonvergenz); with a given foot level the warning always stays, and
// after Blum too, where the force is the resistance by construction. While the warning stands, a safety that
// would pass (eta' >= 1.50, or Ed / Rd below 1.02) shows no verdict but "*** nicht nachgewiesen"; a failing
// one keeps its verdict.
TEST_F(Einbindung, ConvergenceRecheck) {
    struct Fall {
        int16_t wandfuss;
        float bh;
        int16_t teil;
        bool warnung;
        const char* urteil;
    };
    const std::string eta = "        ---> vorhandene Sicherheit      eta' =";
    const std::string u = "        ---> Ausnutzung ............ Ed / Rd = ";
    for (const Fall& f : {Fall{1, 295.0f, 0, false, "   1.53 >= 1.50"},
                          Fall{1, 280.0f, 0, true, "   1.61  *** nicht nachgewiesen"},
                          Fall{1, 320.0f, 0, true, "   1.40 <  1.50"}, // 300 / 320 x 1.5 = 1.406 down
                          Fall{2, 300.0f, 0, true, "   1.50  *** nicht nachgewiesen"},
                          Fall{4, 300.0f, 0, true, "   1.50  *** nicht nachgewiesen"},
                          Fall{4, 300.0f, 1, true, "  1.00  *** nicht nachgewiesen"},
                          Fall{1, 320.0f, 1, true, "  1.07  >  1.00 UNZULÄSSIG!"}}) {
        St.KeineKonvergenz = 20000;
        P.Wandfuss = f.wandfuss;
        P.TeilsicherheitenAn = f.teil;
        St.Bh = f.bh;
        wand_.FussOhneKonvergenz = !zormc::FussKonvergenz(St, f.wandfuss, P.Wandart);
        EXPECT_EQ(wand_.FussOhneKonvergenz, f.warnung) << f.bh;
        const auto z = Drucken();
        EXPECT_EQ(Anzahl(z, "*** Keine Konvergenz für die Fusstiefe!"), f.warnung ? 1 : 0) << f.bh;
        EXPECT_EQ(St.KeineKonvergenz, f.warnung ? 20000 : 0);
        EXPECT_TRUE(Enthaelt(z, (f.teil ? u : eta) + f.urteil)) << f.wandfuss << " " << f.bh;
    }
}

// The printing step only reads: run alone, twice, on a soldier pile wall after Blum whose forces would
// let the computing step clear the convergence warning, it prints the same lines both times and leaves
// every value the computing step owns as it was.
TEST_F(Einbindung, PrintingAloneChangesNothing) {
    P.Wandart = 1;
    P.Wandfuss = 4;
    wand_.FussOhneKonvergenz = true;
    St.Bh = 295.0f;
    St.MFuss = 60.0f;
    St.EphPfahl = 80.0f;
    wand_.EinspErg = 40.0f;
    zormd::N.RdFuss = zormd::N.EdFuss = zormd::N.Ed00 = zormd::N.ErdauflagerVerhaeltnis = zormd::N.BvTBW =
        -7.0f;
    const auto erst = Bericht([this] { zormd::EinbindungDrucken(wand_); });
    const auto zweit = Bericht([this] { zormd::EinbindungDrucken(wand_); });
    EXPECT_EQ(erst, zweit);
    EXPECT_TRUE(wand_.FussOhneKonvergenz);
    EXPECT_EQ(wand_.EinspErg, 40.0f);
    for (float v :
         {zormd::N.RdFuss, zormd::N.EdFuss, zormd::N.Ed00, zormd::N.ErdauflagerVerhaeltnis, zormd::N.BvTBW})
        EXPECT_EQ(v, -7.0f);
    // The computing step sets them: Blum's full fixity, RdFuss = EpFaktor Eph = 300, EdFuss = MFuss,
    // Ed00 = 240 x 295 / 300 = 236, eta' = 80 / 60 x 2.0 = 2.667.
    zormd::EinbindungBerechnen(wand_);
    EXPECT_EQ(wand_.EinspErg, 100.0f);
    EXPECT_FLOAT_EQ(zormd::N.RdFuss, 300.0f);
    EXPECT_FLOAT_EQ(zormd::N.EdFuss, 60.0f);
    EXPECT_FLOAT_EQ(zormd::N.Ed00, 236.0f);
    EXPECT_NEAR(zormd::N.ErdauflagerVerhaeltnis, 2.6667f, 1e-4f);
}

// The head deflection warning from 300 mm on, either direction.
TEST_F(Einbindung, LargeHeadDeflection) {
    wand_.Zeilen[1][zormc::kW] = -301.0f;
    EXPECT_EQ(Anzahl(Drucken(), "*** Sehr große Verformung am Wandkopf."), 1);
    wand_.Zeilen[1][zormc::kW] = 299.0f;
    EXPECT_EQ(Anzahl(Drucken(), "*** Sehr große Verformung am Wandkopf."), 0);
}

// Soldier piles: the closed-wall block with the relief in per cent (EntlastFaktor 0.5: 50 %), the
// force split Bh = cut earth pressure + pile force, EdFuss = MFuss, RdFuss = EpFaktor Eph.
TEST_F(Einbindung, SoldierPileBlock) {
    P.Wandart = 1;
    P.EntlastFaktor = 0.5f;
    P.UmFigur = 2;
    zormc::St.AbgeschnDruck = 120.0f;
    St.AbgeschnDruckV = 30.0f;
    St.MFuss = 60.0f;
    zormc::St.EpFaktor = 0.8f;
    const auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, E + "Als geschlossene Wand: Erddr. Aushub bis Wandfuß  = 120.00 kN/m = 50%"));
    EXPECT_TRUE(Enthaelt(z, E + "                       Vertikal (seit 24.1.2009)  =  30.00 kN/m = 50%"));
    EXPECT_TRUE(Enthaelt(z, std::string(38, ' ') + "vorh.A = 180.00 = 120.00 +  60.00 (s.u.)"));
    EXPECT_FLOAT_EQ(zormd::N.EdFuss, 60.0f);
    EXPECT_FLOAT_EQ(zormd::N.RdFuss, 240.0f);
}

// Soldier piles on a foot hinged in rock: the statics' foot force is the shear at the foot, the rock's
// reaction (24.62 kN/m, the wall dug to its rock: 134.31 of earth pressure less 109.69 at the
// anchor). The rock carries it; the piles' earth support carries only the passive the solution applies in
// front of them. Where the solution applies none (the anchor and the rock hold the wall), the piles carry 0:
// their safety has no finite figure, and the block says so in its place (no eta' line), with no finding.
// Where it applies a quarter of the piles' passive (EpFaktor 0.5 x Eph 80 = 40 kN/m, as the beam takes it):
// 10 kN/m, eta' = 40 / 10 x 2.0 = 8.00 (not 40 / 24.62 x 2.0 = 3.25).
TEST_F(Einbindung, SoldierPilesOnRockCarryNoForceTheRockCarries) {
    P.Wandart = 1;
    P.Wandfuss = 3;
    St.MFuss = 24.62f;
    St.Eph = 80.0f;
    St.Bh = 24.62f;
    St.EphPfahl = 40.0f;
    St.EWidh = 80.0f;
    zormc::St.EpFaktor = 0.5f;
    zormcom::Vorgaben.Etap2 = 2.0f;
    struct Fall {
        float anteil, kraft;
        const char* eta;
    };
    for (const Fall& f : {Fall{0.0f, 0.0f, ""}, Fall{0.25f, 10.0f, "   8.00 >= 2.00"}}) {
        SCOPED_TRACE(f.anteil);
        wand_.ErdwiderstandAnteil = f.anteil;
        zor::Befunde befunde;
        const auto z = Bericht([&](zor::Befunde& b) {
            zormd::EinbindungBerechnen(wand_);
            zormd::EinbindungDrucken(wand_, false, &b);
            befunde = b;
        });
        EXPECT_FLOAT_EQ(zormd::N.EdFuss, f.kraft);
        EXPECT_TRUE(Enthaelt(z, std::string(38, ' ') + "vorh.E = " + (f.kraft == 0.0f ? "  0.00" : " 10.00")));
        if (*f.eta) {
            EXPECT_TRUE(Enthaelt(z, std::string("        ---> vorhandene Sicherheit      eta' =") + f.eta));
        } else {
            EXPECT_EQ(Anzahl(z, "eta' ="), 0);
            EXPECT_TRUE(Enthaelt(z, "        ---> Die Fußkraft der Bohlträger ist null (vorh.E = 0):"));
            EXPECT_TRUE(Enthaelt(z, "             kein Erdauflager der Bohlträger erforderlich."));
        }
        EXPECT_TRUE(befunde.empty()) << zor::BefundZeilen(befunde);
    }
}

class WeissenbachTest : public zortest::BerichtTest {
protected:
    void SetUp() override {
        BerichtTest::SetUp();
        P.Wandart = 1;
        zormcom::Vorgaben.Etap2 = 1.5f;
        P.gamRe = 1.4f;
        zormc::St.gamMittel = 1.2f;
        St.TBWFall = 0;
        St.EpvWand = -60.0f;
    }
    std::vector<std::string> Drucken() {
        return Bericht([this] {
            zormd::WeissenbachWerte(St.MFuss);
            zormd::Weissenbach(zFuss_, St.MFuss);
        });
    }
    float zFuss_ = 0.0f; // the foot of the stage
};

// Global: the verdict keeps a 2 % margin, so eta' 1.48 against 1.50 passes; partial: R = Ed / Rd.
// The vertical force of the piles is the pile force turned vertical in the ratio Epv1 / EWidh of the
// piles' own resistances (-60 / 222: the friction on the pile face, tan(deltap) times its share of the
// resistance), whatever the safety the allowable resistance keeps: with partial factors characteristic,
// the design pile force Ed divided by gamMittel.
TEST_F(WeissenbachTest, VerdictsAndMobilisedVerticalResistance) {
    St.EWidh = 222.0f;
    St.EphPfahl = 148.0f; // 222 / 1.5
    St.MFuss = 150.0f;    // R = 148 / 150 x 1.5 = 1.48; 1.02 x 1.48 = 1.5096 >= 1.50
    auto z = Drucken();
    EXPECT_TRUE(Enthaelt(z, "        ---> vorhandene Sicherheit      eta' =   1.48 (2 % Toleranz: >= 1.47)"));
    // Bv = Epv1 vorh.E / EWidh = -60 x 150 / 222 = -40.54 (not -60 x 150 / 148 = -60.81, the safety 1.5 once
    // more)
    EXPECT_NEAR(zormd::N.BvTBW, -40.5405f, 1e-3f);
    EXPECT_TRUE(Enthaelt(z, E + "Epv2 = Bv .......... = -40.54 kN/m = Epv1(k) * (vorh.E / EWidh)"));
    EXPECT_TRUE(Enthaelt(z, E + "         Großer lichter Druckwandabstand 0.00 > 0.00 wirks.Tiefe"));

    P.TeilsicherheitenAn = 1;
    struct Fall {
        float mfuss;
        bool unzulaessig;
    };
    St.EWidh = 140.0f;
    St.EphPfahl = 100.0f; // 140 / 1.4
    for (const Fall& f : {Fall{101.0f, false}, Fall{103.0f, true}}) {
        St.MFuss = f.mfuss;
        z = Drucken();
        EXPECT_EQ(Anzahl(z, "---> Ausnutzung (TBW) ...... Ed / Rd =   1.0"), 1);
        EXPECT_EQ(Anzahl(z, "  > 1.00 UNZULÄSSIG!"), f.unzulaessig ? 1 : 0) << f.mfuss;
    }
    // Bv(k) = -60 x 103 / 140 / 1.2 = -36.786, Bv(d) = 1.2 x Bv(k) = -44.14 (not 1.2 x (-60 x 103 / 100) =
    // -74.16)
    EXPECT_NEAR(zormd::N.BvTBW, -36.7857f, 1e-3f);
    EXPECT_TRUE(Enthaelt(z, E + "Epv2(k)=Bv(k) ...... = -36.79 kN/m = Epv1(k)*Ed/(EWidh(k)*gamGdk)"));
    EXPECT_TRUE(Enthaelt(z, E + "Bv(d)=Bv(k)*gamGdk . = -44.14 kN/m ; bei Summe V2 (TBW) verwendet."));
}

// Piles whose force is 0 or points away from the excavation have an unloaded earth support, no finding.
// Global: a force that reads 0.00 (0, a residue of -0.00, or 0.0001 kN/m, whose eta' 148 / 0.0001 x 1.5 is no
// figure the report could print) has a safety without a finite figure: the block says, in place of one, that
// the force is none and that the piles need no earth support; with partial factors the utilisation 0.00,
// never a negative one. A force that pulls at the report's digits (-20 kN/m) has no safety and no
// utilisation: the block says that it pulls and that the piles need no earth support.
TEST_F(WeissenbachTest, PilesWithoutAForceTowardTheExcavationMeetTheirCheck) {
    St.EWidh = 222.0f;
    St.EphPfahl = 148.0f;
    for (const int16_t teil : {0, 1})
        for (const float mfuss : {0.0f, -1.0e-6f, -0.0049f, -20.0f, 1.0e-4f}) {
            SCOPED_TRACE(std::to_string(teil) + " " + std::to_string(mfuss));
            P.TeilsicherheitenAn = teil;
            St.MFuss = mfuss;
            zor::Befunde befunde;
            const auto z = Bericht([&] {
                zormd::WeissenbachWerte(St.MFuss);
                zormd::Weissenbach(zFuss_, St.MFuss, &befunde);
            });
            EXPECT_TRUE(befunde.empty()) << zor::BefundZeilen(befunde);
            const bool zieht = mfuss < -0.005f, null = !zieht && teil == 0;
            EXPECT_EQ(Anzahl(z, "        ---> Die Fußkraft der Bohlträger zieht ("), zieht ? 1 : 0);
            EXPECT_EQ(Anzahl(z, "        ---> Die Fußkraft der Bohlträger ist null (vorh.E = 0):"),
                      null ? 1 : 0);
            EXPECT_EQ(Anzahl(z, "             kein Erdauflager der Bohlträger erforderlich."),
                      zieht || null ? 1 : 0);
            if (zieht) {
                EXPECT_TRUE(Enthaelt(z, teil ? "        ---> Die Fußkraft der Bohlträger zieht (Ed < 0):"
                                             : "        ---> Die Fußkraft der Bohlträger zieht (vorh.E < 0):"));
                EXPECT_EQ(Anzahl(z, "eta' ="), 0);
                EXPECT_EQ(Anzahl(z, "Ed / Rd ="), 0);
            } else if (null) {
                EXPECT_EQ(Anzahl(z, "eta' ="), 0);
            } else {
                EXPECT_TRUE(Enthaelt(z, "        ---> Ausnutzung (TBW) ...... Ed / Rd =   0.00"));
            }
            EXPECT_EQ(Anzahl(z, "Ed / Rd =  -"), 0);
            EXPECT_EQ(Anzahl(z, " < "), zieht ? 1 : 0); // "(Ed < 0)" only
            EXPECT_EQ(Anzahl(z, "UNZUL"), 0);
        }
    // No resistance at all and no force: nothing to fail (not the 2.0 of a force against no resistance).
    P.TeilsicherheitenAn = 1;
    St.EphPfahl = 0.0f;
    St.MFuss = 0.0f;
    zormd::WeissenbachWerte(St.MFuss);
    EXPECT_EQ(zormd::N.ErdauflagerVerhaeltnis, 0.0f);
    St.MFuss = 1.0f;
    zormd::WeissenbachWerte(St.MFuss);
    EXPECT_EQ(zormd::N.ErdauflagerVerhaeltnis, 2.0f);
}

// The soldier piles' verdicts at their borders: line, finding and box with one figure. Global, R = EphPfahl /
// MFuss x 1.5 against 1.50 with its 2 % band (R >= 1.50 / 1.02 = 1.4706, printed 1.47): 146.99 / 150 x 1.5 =
// 1.4699 fails (1.02 x 1.4699 = 1.4993) and reads 1.46, below 1.50 as the sign says; 148 / 150 x 1.5 = 1.48
// passes within the band and says so; at the band's limit 98.04 / 100 x 1.5 = 1.4706 passes, 98.03 / 100
// x 1.5 = 1.4705 does not (both read 1.47); 1.50 meets the requirement. Partial, Ed / Rd against 1.00 up
// to 1.02: 101.5 / 100 = 1.015 reads 1.02 within the band; 102 / 100 = 1.02 is still met; 102.01 / 100
// = 1.0201 fails and reads 1.03 > 1.00. The clear spacing a = 2.00 - 0.2549 = 1.7451 against the depth t
// = 1.7454 (both printed 1.75 as plain numbers) reads 1.74 < 1.75, and 2.00 - 0.2546 = 1.7454 against 1.7451
// reads 1.75 > 1.74. A verdict that fails names the band it failed beneath its line and in its finding, its
// limit where the figure's digits need it (1.4705, read 1.47, fails ">= 1.48": 1.4706 would read 1.47 too).
TEST_F(WeissenbachTest, AVerdictsNumbersAgreeWithItsSign) {
    P.LFNr = 1;
    P.AushNr = 4;
    const std::string g = "        ---> vorhandene Sicherheit      eta' =";
    const std::string t = "        ---> Ausnutzung (TBW) ...... Ed / Rd =";
    const struct Fall {
        float eph, mfuss;
        int16_t teil;
        std::string zeile;
        std::vector<std::string> kasten;
        std::string band = ""; // beneath the line of a verdict that fails
    } faelle[] = {
        {146.99f,
         150.0f,
         0,
         g + "   1.46 <  1.50",
         {"Lastfall 1, Aushub 4: Erdauflager der Bohlträger, eta' = 1.46 < 1.50 (2 % Toleranz: >= 1.47)"},
         "(2 % Toleranz: >= 1.47)"},
        {148.0f, 150.0f, 0, g + "   1.48 (2 % Toleranz: >= 1.47)", {}},
        {98.04f, 100.0f, 0, g + "   1.47 (2 % Toleranz: >= 1.47)", {}}, // 1.4706: 1.02 x 1.4706 = 1.50001
        {98.03f,
         100.0f,
         0,
         g + "   1.47 <  1.50", // 1.4705: 1.02 x 1.4705 = 1.49986
         {"Lastfall 1, Aushub 4: Erdauflager der Bohlträger, eta' = 1.47 < 1.50 (2 % Toleranz: >= 1.48)"},
         "(2 % Toleranz: >= 1.48)"},
        {150.0f, 150.0f, 0, g + "   1.50 >= 1.50", {}},
        {100.0f, 101.5f, 1, t + "   1.02 (2 % Toleranz: <= 1.02)", {}},
        {100.0f, 102.0f, 1, t + "   1.02 (2 % Toleranz: <= 1.02)", {}},
        {100.0f,
         102.01f,
         1,
         t + "   1.03  > 1.00 UNZULÄSSIG!",
         {"Lastfall 1, Aushub 4: Erdauflager der Bohlträger, Ed / Rd = 1.03 > 1.00 (2 % Toleranz: <= 1.02)"},
         "(2 % Toleranz: <= 1.02)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        P.TeilsicherheitenAn = f.teil;
        St.EphPfahl = f.eph;
        St.MFuss = f.mfuss;
        const auto z = Bericht([this](zor::Befunde& b) {
            zormd::WeissenbachWerte(St.MFuss);
            zormd::Weissenbach(zFuss_, St.MFuss, &b);
        });
        EXPECT_EQ(Anzahl(z, f.zeile), 1);
        EXPECT_EQ(Kasten(), f.kasten);
        const auto l = std::find(z.begin(), z.end(), f.zeile);
        ASSERT_NE(l, z.end());
        if (!f.band.empty()) {
            ASSERT_LT(l + 1, z.end());
            EXPECT_EQ(*(l + 1), std::string(51, ' ') + f.band);
        }
        const bool band = !f.band.empty() || f.zeile.find("Toleranz") != std::string::npos;
        EXPECT_EQ(Anzahl(z, "Toleranz: "), band ? 1 : 0) << "the band, once";
    }
    P.ABohl = 2.0f;
    P.zAush = 5.0f;
    const struct Abstand {
        float b0, zFuss;
        int16_t fall;
        const char* zeile;
    } abstaende[] = {
        {0.2549f, 6.7454f, 1, "         Kleiner lichter Druckwandabstand 1.74 < 1.75 wirks.Tiefe"},
        {0.2546f, 6.7451f, 0, "         Großer lichter Druckwandabstand 1.75 > 1.74 wirks.Tiefe"},
    };
    for (const Abstand& a : abstaende) {
        SCOPED_TRACE(a.zeile);
        St.b0TBW = a.b0;
        zFuss_ = a.zFuss;
        St.TBWFall = a.fall;
        ASSERT_EQ(vb::Format(P.ABohl - St.b0TBW, "0.00"), "1.75");
        ASSERT_EQ(vb::Format(zFuss_ - P.zAush, "0.00"), "1.75");
        EXPECT_EQ(Anzahl(Drucken(), E + a.zeile), 1);
    }
}

// No pile resistance: R = 2.0 and nothing mobilised (not a division by zero).
TEST_F(WeissenbachTest, ZeroPileResistance) {
    P.TeilsicherheitenAn = 1;
    St.EphPfahl = 0.0f;
    St.MFuss = 40.0f;
    St.TBWFall = 7; // no case lines, the blank line stays
    const auto z = Drucken();
    EXPECT_FLOAT_EQ(zormd::N.ErdauflagerVerhaeltnis, 2.0f);
    EXPECT_EQ(zormd::N.BvTBW, 0.0f);
    EXPECT_TRUE(Enthaelt(z, "        ---> Ausnutzung (TBW) ...... Ed / Rd =   2.00  > 1.00 UNZULÄSSIG!"));
    EXPECT_EQ(Anzahl(z, "lichter Druckwandabstand"), 0);
    // the limit with the report's separator, as the figure
    vb::SetDecimalSeparator(',');
    EXPECT_TRUE(Enthaelt(Drucken(), "        ---> Ausnutzung (TBW) ...... Ed / Rd =   2,00  > 1,00 UNZULÄSSIG!"));
    vb::SetDecimalSeparator('.');
    EXPECT_TRUE(Enthaelt(z, std::string(26, ' ') + "( ... =     0.00 kN/m nicht zutreffend )"));
}

} // namespace

namespace {

class BlumGrenze : public statik_test::SandStatik {};

// Blum in a soil of phi 5 degrees (Ka = tan^2 42.5 = 0.840, design Kp = tan^2 47.5 / 1.5 = 0.794): the
// superposed net load 0.840 18 z - 0.794 18 (z - 4) stays positive at every depth, the foot moment never
// vanishes, and the search stops at its fortieth iteration 39 m below its start. Its earth-support
// force is the resistance by construction (eta' = 1.50 exactly), which proves nothing: the report
// keeps the notice and gives no verdict that reads as met.
TEST_F(BlumGrenze, SearchAtItsBoundIsNotReportedAsMet) {
    zortest::Bodenschichten({{60.0f, 5.0f, 18.0f, 10.0f}});
    P.Wandfuss = 4;
    P.ZWandfuss = 4.0f;
    P.kzUeb[1] = 1;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_EQ(St.KeineKonvergenz, 20000);
    EXPECT_NEAR(zormcom::Lauf.zFuss, 4.01f + 39.0f, 0.01f);
    EXPECT_FLOAT_EQ(St.Bh, St.Eph);

    vb::Open("LPTZW", vb::OpenMode::Append, zorma::kBerichtDateiNr);
    zormd::Wandwerte wand(statik_.Wand);
    EXPECT_TRUE(wand.FussOhneKonvergenz);
    zormd::EinbindungBerechnen(wand);
    zormd::EinbindungDrucken(wand);
    vb::Close(zorma::kBerichtDateiNr);
    const auto z = zortest::Zeilen(dir_.path() / "LPTZW");
    auto zeilen = [&](const std::string& text) {
        return std::count_if(z.begin(), z.end(),
                             [&](const std::string& s) { return s.find(text) != std::string::npos; });
    };
    EXPECT_EQ(zeilen("         *** Keine Konvergenz für die Fusstiefe!"), 1);
    EXPECT_EQ(zeilen("        ---> vorhandene Sicherheit      eta' =   1.50  *** nicht nachgewiesen"), 1);
    EXPECT_EQ(zeilen(">="), 0);
}

} // namespace
