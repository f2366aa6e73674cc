// Report section of the deep slip plane on the single anchor in dry sand (hand values: possible
// force 276.05 kN/m, eta 2.76 with Ah = 100), what it keeps for the second run and its bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "earthpressure/handover_a.h"
#include "earthpressure/report_file.h"
#include "earthpressure/state.h"
#include "frame/project_data.h"
#include "platform/runtime/access_log.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "statics/state.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"
#include "verification/anchor_files.h"
#include "verification/deep_slip_plane.h"
#include "verification/deep_slip_section.h"
#include "verification/state.h"

namespace {

using zorm1::P;
using zormd::AB;
using zormd::GF;
using zormd::N;

// Kranz's force polygon of the fixture's single slip line by hand: dry sand (18 kN/m3, phi 30 deg, c 0), the
// wall point at 7 m, the anchor at 1.5 m inclined by i (15 deg), its length from the air-side face of the 0.6
// m wall, the earth pressure on the wall Eah = 7 e / 2 (e_h rising linearly to e at 7 m), on the substitute
// anchor wall Rankine (Ka = 1/3) down to the centre. For the one straight slip line the slices are the
// trapezoid itself:
//   A_h = H / n,  H = Eah - E1 + G tan(phi - theta),  n = 1 + tan i tan(phi - theta).
// The slip line is too steep beyond 45 + phi / 2 = 60 deg; with n <= 0 the polygon has no limit force, and
// none either where the anchor's vertical share A_h tan i would lift more than the body's weight G.
struct KranzHand {
    double ah = 0.0, h = 0.0, nenner = 0.0;
    bool zuSteil = false;
    double av = 0.0, g = 0.0; // A_h tan i, G
};
KranzHand KranzAbschnitt(double laenge, double e = 42.0, double neigungGrad = 15.0, double z0 = 1.5) {
    const double pi = std::acos(-1.0), a = neigungGrad * pi / 180.0, phi = pi / 6.0;
    const double xA = laenge * std::cos(a) - 0.6, zA = laenge * std::sin(a) + z0;
    const double theta = std::atan((7.0 - zA) / xA);
    const double G = 18.0 * (zA + 7.0) / 2.0 * xA, T = G * std::tan(phi - theta);
    const double h = 3.5 * e - 18.0 * zA * zA / 6.0 + T, n = 1.0 + std::tan(a) * T / G;
    return {h / n, h, n, theta > pi / 4.0 + phi / 2.0, h / n * std::tan(a), G};
}
// Whether the check is met by hand at a length: not too steep, a limit force, erfuellt of it.
bool ErfuelltVonHand(double laenge, const std::function<bool(double)>& erfuellt, double e = 42.0,
                     double neigungGrad = 15.0) {
    const KranzHand k = KranzAbschnitt(laenge, e, neigungGrad);
    return !k.zuSteil && k.nenner > 0.0 && k.av <= k.g && erfuellt(k.ah);
}
// The least whole centimetre after `ab` (itself a whole centimetre) at which the check is met by hand; 0 when
// none up to 99 m is.
double ErsteLaengeVonHand(double ab, const std::function<bool(double)>& erfuellt, double e = 42.0,
                          double neigungGrad = 15.0) {
    const long cm = std::lround(ab * 100.0);
    for (long i = cm + 1; i <= 9900; ++i)
        if (ErfuelltVonHand(static_cast<double>(i) / 100.0, erfuellt, e, neigungGrad))
            return static_cast<double>(i) / 100.0;
    return 0.0;
}
// The overall slip line through the centres of two anchors (head level z0, inclination, length, force Ah) by
// hand: from the upper anchor's centre (x1, z1), where the substitute anchor wall stands (E1 = 3 z1^2), to
// the lower one's (x2, z2) and on to the wall point (0, 7), its two slices the trapezoids under the two
// segments (G1, G2, inclined by a1 and a2), both anchor forces in the slip body:
//   A_h = H / n,  H = Eah - E1 + T,  T = G1 tan(phi - a1) + G2 tan(phi - a2),
//   n = 1 + (Ah1 tan i1 + Ah2 tan i2) / (Ah1 + Ah2) T / (G1 + G2).
// The lower anchor stays on the slip line while it lies below the line from the wall point to the upper one
// (s2 < s1) and the upper one below the line rising from the lower one at 45 + phi / 2 = 60 deg.
struct Anker {
    double z0, neigungGrad, laenge, ah;
};
struct GesamtHand {
    double ah = 0.0;
    bool beideAufDerLinie = false;
};
GesamtHand KranzGesamt(const Anker& o, const Anker& u, double e = 42.0) {
    const double pi = std::acos(-1.0), phi = pi / 6.0, io = o.neigungGrad * pi / 180.0,
                 iu = u.neigungGrad * pi / 180.0;
    const double x1 = o.laenge * std::cos(io) - 0.6, z1 = o.laenge * std::sin(io) + o.z0;
    const double x2 = u.laenge * std::cos(iu) - 0.6, z2 = u.laenge * std::sin(iu) + u.z0;
    const double a1 = std::atan((z2 - z1) / (x1 - x2)), a2 = std::atan((7.0 - z2) / x2);
    const double g1 = 18.0 * (z1 + z2) / 2.0 * (x1 - x2), g2 = 18.0 * (z2 + 7.0) / 2.0 * x2;
    const double t = g1 * std::tan(phi - a1) + g2 * std::tan(phi - a2);
    const double h = 3.5 * e - 3.0 * z1 * z1 + t;
    const double n = 1.0 + (o.ah * std::tan(io) + u.ah * std::tan(iu)) / (o.ah + u.ah) * t / (g1 + g2);
    const bool unten = (7.0 - z2) / x2 < (7.0 - z1) / x1;
    const bool oben = z2 - (x1 - x2) * std::tan(pi / 3.0) < z1;
    return {h / n, unten && oben};
}
// The same with two decimals and the report's point, as the lines print it.
std::string LaengeText(double l) {
    char t[16];
    std::snprintf(t, sizeof t, "%.2f", l);
    return t;
}

class DeepSlipSection : public ::testing::Test {
protected:
    void SetUp() override { Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}})); }
    // The support levels as stage a hands them over: the required safety and per level z, inclination, lmin, lmax.
    static zormcom::Ankerlagendatei Lagen(float etaGl, std::vector<zormcom::Ankerlage> l) {
        return {etaGl, static_cast<int16_t>(l.size()), std::move(l)};
    }
    // Partial factors: 1,2 on the actions, 1,3 on the resistance; with `statik` the statics' earth pressure
    // as its design values.
    static void Teilsicherheiten(bool statik) {
        P.TeilsicherheitenAn = 1;
        zormc::St.gamMittel = 1.2f;
        zormcom::Vorgaben.gamEWirk = 1.2f;
        zormcom::Vorgaben.gamReWirk = 1.3f;
        if (statik)
            for (auto& e : zormc::St.EhListe)
                e *= 1.2f;
    }
    // A run's project; the bookkeeping starts afresh, what the plan's first run kept stays.
    void Projekt(float ah, const zormcom::Ankerlagendatei& lagen) {
        lagen_ = lagen;
        stand_.Ankerbuch = {};
        stand_.Befunde.clear();
        P = zorm1::ProjectData{};
        zor::ErddruckLaufZuruecksetzen();
        zormd::NachweisZustandZuruecksetzen();
        zormd::GleitfugeZuruecksetzen();
        zormd::AnkerbuchZuruecksetzen();
        const float g = 3.141593f / 180.0f;
        P.GradZuRad = g;
        P.AnzErd = 1;
        zormcom::Lauf.SchichtKote[1] = 0.0f;
        zormcom::Lauf.SchichtKote[2] = 99.0f;
        P.SchichtDicke[1] = 99.0f;
        P.SchichtPhi[1] = 30.0f * g;
        P.SchichtGamma[1] = 18.0f;
        P.SchichtGammaAuftrieb[1] = 10.0f;
        P.ZWasserErd = 99.0f;
        P.Wandtyp = 3;
        P.DWand = 0.6f;
        P.AnkerLaengen = 1;
        zormcom::Vorgaben.ErsterLauf = 1;
        P.LFNr = 1;
        P.AushNr = 1;
        P.AnzAush = 1;
        zormcom::Lauf.DateiEndung = "11";
        zormc::St.gamMittel = 1.0f;
        P.AnzAnker = 1;
        P.ZAnker[1] = 1.5f;
        N.AnkerAh[1] = ah;
        N.zGLF = 7.0f;
        auto& L = zormc::St;
        L.AnzGlfListe = 3;
        L.EhListeZ = {0.0f, 0.0f, 7.0f, 99.0f};
        L.EhListe = {0.0f, 0.0f, 42.0f, 42.0f};
        L.EvListe = {0.0f, 0.0f, 0.0f, 0.0f};
        L.Ze1Fig6Wirksam = 99.0f;
    }
    std::vector<std::string> Bericht() {
        vb::SetDecimalSeparator('.');
        zorma::TexteBelegen();
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        zormd::TiefeGleitfugeBericht(lagen_, stand_, true);
        vb::Close(zorma::kBerichtDateiNr);
        return zortest::Zeilen(ordner / "LPTZW");
    }
    // What the section did not verify, as "check: figure".
    std::vector<std::string> Befunde() const {
        std::vector<std::string> out;
        for (const zor::Befund& b : stand_.Befunde)
            out.push_back(b.nachweis + ": " + b.wert);
        return out;
    }
    static bool Enthaelt(const std::vector<std::string>& z, const std::string& t) {
        for (const auto& l : z)
            if (l.find(t) != std::string::npos) return true;
        return false;
    }
    zormcom::Ankerlagendatei lagen_;
    zormd::Nachweisstand stand_;
    zortest::WorkingFolder ordner;
};

TEST_F(DeepSlipSection, SingleAnchorRowAndClosingLines) {
    const auto z = Bericht();
    ASSERT_GE(z.size(), 10u);
    EXPECT_EQ(z[0], "             NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  1");
    EXPECT_FALSE(Enthaelt(z, "Ruhedruck ermittelt"));
    EXPECT_TRUE(Enthaelt(z, "              1.50    10.00     100.00    276.0")) << z[10];
    EXPECT_TRUE(Enthaelt(z, "   2.76"));
    EXPECT_FALSE(Enthaelt(z, "UNZUL"));
    EXPECT_FALSE(Enthaelt(z, "Gesamt-Nachweis")); // one anchor: no overall block
    EXPECT_TRUE(Enthaelt(z, "             zGLF =  7.00 m  :  Kote der Gleitfuge an der Wand."));
    EXPECT_TRUE(Enthaelt(z, "             xAW  =  9.06 m  :  Entfernung der Ersatzankerwand von x = 0."));
    EXPECT_TRUE(Enthaelt(z, "             zAW  =  4.09 m  :  Kote des Fußpunktes der Ersatzankerwand."));
    EXPECT_EQ(N.GlfAnkerKombination, "91");
    EXPECT_FLOAT_EQ(AB.AnkerGlfWert[1], 10.0f);
    EXPECT_FLOAT_EQ(AB.AnkerLaengeBem[1], 10.0f);
}

// A stage without a valid result still computes and shows its own check, but the run's maxima take nothing of
// it: neither the anchor's force and length nor the reach of its slip plane. The next stage with a result does.
TEST_F(DeepSlipSection, AStageWithoutAResultShowsItsCheckButAddsNothingToTheRunsMaxima) {
    const auto w = zormd::TiefeGleitfugeBerechnen(lagen_, stand_, false);
    ASSERT_TRUE(w.Nachweis);
    EXPECT_NEAR(GF.GlfWertAnker[1], 276.05f, 0.05f); // its own check as with a result
    EXPECT_GT(N.GlfMaxAushub, GF.xAW);                // its own reach, beyond the substitute anchor wall
    EXPECT_EQ(N.GlfMaxGesamt, 0.0f);
    EXPECT_EQ(stand_.Ankerbuch.GlfMaxGesamt, 0.0f);
    EXPECT_EQ(AB.AnkerAhMax[1], -9999.0f);
    EXPECT_EQ(AB.AnkerGlfWert[1], 0.0f);
    EXPECT_EQ(AB.AnkerLaengeBem[1], 0.0f);
    P.AushNr = 2;
    zormcom::Lauf.DateiEndung = "12";
    zormd::TiefeGleitfugeBerechnen(lagen_, stand_, true);
    EXPECT_GT(N.GlfMaxGesamt, 0.0f);
    EXPECT_EQ(N.GlfMaxGesamt, N.GlfMaxAushub);
    EXPECT_EQ(AB.AnkerAhMax[1], 100.0f);
    EXPECT_EQ(AB.AnkerMaxAushub[1], 2);
    EXPECT_EQ(AB.AnkerLaengeBem[1], 10.0f);
}

// The search runs once, before the report lines; the lines, printed twice from its values, are the same
// and change neither the anchor values of plot record "C" nor the bookkeeping.
TEST_F(DeepSlipSection, PrintingTwiceGivesTheSameLinesAndChangesNothing) {
    const auto w = zormd::TiefeGleitfugeBerechnen(lagen_, stand_, true);
    ASSERT_TRUE(w.Nachweis);
    EXPECT_FALSE(w.AusCache);
    const auto drucken = [&] {
        vb::SetDecimalSeparator('.');
        zorma::TexteBelegen();
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        zormd::TiefeGleitfugeDrucken(w);
        vb::Close(zorma::kBerichtDateiNr);
        return zortest::Zeilen(ordner / "LPTZW");
    };
    const auto erst = drucken();
    const float laenge = N.AnkerLaenge[1], eta = GF.GlfEtaAnker[1], xAW = GF.xAW;
    const std::string kombination = N.GlfAnkerKombination;
    const auto zweit = drucken();
    EXPECT_EQ(erst, zweit);
    EXPECT_EQ(erst, Bericht()); // the whole section: the same lines
    EXPECT_TRUE(Enthaelt(erst, "              1.50    10.00     100.00    276.0"));
    EXPECT_EQ(N.AnkerLaenge[1], laenge);
    EXPECT_EQ(GF.GlfEtaAnker[1], eta);
    EXPECT_EQ(GF.xAW, xAW);
    EXPECT_EQ(N.GlfAnkerKombination, kombination);
}

TEST_F(DeepSlipSection, SecondRunPrintsTheCachedValuesOfItsOwnStage) {
    const auto erster = Bericht();
    const float xAW = GF.xAW;
    // The values the first run kept, some with more digits than the record holds.
    const std::vector<float> erstWerte{GF.GlfWertAnker[1], N.GlfSumG,  N.GlfXSchwerpunkt, N.GlfZEahAW,
                                       N.GlfQvMoegl,       N.GlfXQ,    GF.zAW};
    const auto zweitWerte = [] {
        return std::vector<float>{GF.GlfWertAnker[1], N.GlfSumG, N.GlfXSchwerpunkt, N.GlfZEahAW,
                                  N.GlfQvMoegl,       N.GlfXQ,   GF.zAW};
    };
    ASSERT_TRUE(std::any_of(erstWerte.begin(), erstWerte.end(), [](float v) { return v != vb::WieGelesen(v); }));
    // Second run with an at-rest share: the memory holds other values, the cache the first run's.
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    zormcom::Vorgaben.ErsterLauf = 0;
    P.RuheProz = 25.0f;
    N.AnkerAh[1] = 130.0f;
    GF.xAW = 55.0f;
    // The first run's values come from memory, as its record "DOVUDUvozud.11" gives them back; no file is read.
    std::filesystem::remove(ordner / "DOVUDUvozud.11");
    std::vector<std::string> zweiter;
    {
        vb::Zugriffsprotokoll protokoll;
        zweiter = Bericht();
        EXPECT_EQ(protokoll.Lesungen(), protokoll.Lesungen("LPTZW")); // only this test's reading of the report
    }
    EXPECT_TRUE(Enthaelt(zweiter, "             Die Kräfte wurden HIER mit  0 %  Ruhedruck ermittelt."));
    EXPECT_TRUE(Enthaelt(zweiter, "              1.50    10.00     100.00    276.0"));
    EXPECT_FLOAT_EQ(GF.xAW, vb::WieGelesen(xAW));
    const std::vector<float> zweit = zweitWerte();
    for (std::size_t i = 0; i < erstWerte.size(); ++i)
        EXPECT_EQ(zweit[i], vb::WieGelesen(erstWerte[i])) << i;
    // A run without the first run's values computes the check itself and says nothing of the at-rest share.
    stand_.Gleitfugen.clear();
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    zormcom::Vorgaben.ErsterLauf = 0;
    P.RuheProz = 25.0f;
    const auto dritter = Bericht();
    EXPECT_FALSE(Enthaelt(dritter, "Ruhedruck ermittelt"));
    EXPECT_TRUE(Enthaelt(dritter, "   2.76"));
}

TEST_F(DeepSlipSection, VerdictMarks) {
    // eta below the required safety: 276.05 / 200 = 1.38 < 1.5 is marked.
    Projekt(200.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    auto z = Bericht();
    EXPECT_TRUE(Enthaelt(z, "   1.38 UNZUL.<---"));
    // Its length is fixed at 10 m; by hand 10.30 m gives 1.478, 10.40 m 1.512, 1.5 is reached at 10.365 m:
    // 10.37 m is the least length that meets it.
    const double laenge = ErsteLaengeVonHand(10.0, [](double ah) { return ah / 200.0 >= 1.5; });
    ASSERT_NEAR(laenge, 10.37, 1e-9);
    EXPECT_EQ(Befunde(),
              std::vector<std::string>{"tiefe Gleitfuge: Anker 1.50 m: eta = 1.38 < 1.50 bei 10.00 m, "
                                       "erforderlich " +
                                       LaengeText(laenge) + " m"});
    bool linie = false;
    for (const auto& l : z)
        linie = linie || l == std::string(51, ' ') + std::string(22, '=');
    EXPECT_TRUE(linie);
    // A level that differs from the project level is neither anchor nor strut: no section lines.
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    P.ZAnker[1] = 1.5001f;
    z = Bericht();
    EXPECT_TRUE(z.empty());
    EXPECT_EQ(N.AnzAnkerGlf, 0);
    EXPECT_EQ(N.AnzSteifen, 0);
}

// The marks' thresholds: a safety exactly equal to the required one is not marked; in partial factors a
// utilisation of 1.02 or 1.029 is not marked, 1.031 is (and reads 1.04, rounded up as a figure that fails).
// The possible force does not depend on the anchor force, so the force for a wanted utilisation is scaled
// from a first evaluation.
TEST_F(DeepSlipSection, SafetyEqualToTheRequiredOneAndUtilisationsBelow103AreNotMarked) {
    Bericht();
    const float eta = GF.GlfWertAnker[1] / GF.GlfSummeAh[1];
    // The required safety as stage a hands it over.
    for (const auto& [etaGl, mark] : {std::pair{eta, false}, std::pair{eta + 0.00001f, true}}) {
        Projekt(100.0f, Lagen(etaGl, {{1.5f, 15.0f, 10.0f, 10.0f}}));
        const auto z = Bericht();
        EXPECT_EQ(P.EtaGl, etaGl);
        EXPECT_EQ(Enthaelt(z, "UNZUL.<---"), mark);
        EXPECT_EQ(Befunde().size(), mark ? 1u : 0u);
    }

    auto teil = [this](float ah) {
        Projekt(ah, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
        Teilsicherheiten(false);
        return Bericht();
    };
    teil(100.0f);
    const double u100 = 1.0 / GF.GlfEtaAnker[1];
    for (const auto& [u, mark] : {std::pair{1.02, false}, std::pair{1.029, false}, std::pair{1.031, true}}) {
        SCOPED_TRACE(u);
        const float ah = static_cast<float>(100.0 * u / u100);
        const auto z = teil(ah);
        EXPECT_NEAR(1.0 / GF.GlfEtaAnker[1], u, 1e-4);
        EXPECT_EQ(Enthaelt(z, "UNZUL.<---"), mark);
        // The length that meets it, by hand: the utilisation Ah / 1.2 x 1.56 / A_h below the band's 1.03.
        const double laenge =
            ErsteLaengeVonHand(10.0, [ah](double moegl) { return ah / 1.2 * 1.56 / moegl < 1.03; });
        EXPECT_EQ(Befunde(),
                  mark ? std::vector<std::string>{"tiefe Gleitfuge: Anker 1.50 m: Ausn. = 1.04 > 1.00 "
                                                  "(Toleranz: < 1.03) bei 10.00 m, erforderlich " +
                                                  LaengeText(laenge) + " m"}
                       : std::vector<std::string>{});
    }
}

// An anchor force of 0 puts no force into the slip body: the row shows the sum 0.00, the possible force
// 0.00 and a note, and neither the stand-in 99999.00 nor a safety.
TEST_F(DeepSlipSection, NoAnchorForceInTheSlipBodyPrintsZerosAndANote) {
    Projekt(0.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    const auto z = Bericht();
    EXPECT_TRUE(
        Enthaelt(z, "              1.50    10.00       0.00      0.00  ohne Ankerkraft im Gleitkörper"));
    for (const auto& l : z)
        EXPECT_LE(vb::Len(l), 80) << l;
    for (const auto& l : z) {
        EXPECT_EQ(l.find("99999"), std::string::npos) << l;
        EXPECT_EQ(l.find("999.00"), std::string::npos) << l;
        EXPECT_EQ(l.find("UNZUL"), std::string::npos) << l;
    }
}

// An anchor 999 m long: the possible force of its slip body takes millions of kN/m (1790059), as wide as its
// column, and the safety thousands (17900.59), wider than its column. The row still reads as its five numbers apart (no field runs into the one before
// it, as "115,653358118,0029035,85" did), each the figure of its column: Kote, length, Summ.Ah, zul.SAh and
// eta = zul.SAh / Summ.Ah.
TEST_F(DeepSlipSection, NumbersWiderThanTheirColumnsStayApartInTheRow) {
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 999.0f, 999.0f}}));
    const auto z = Bericht();
    ASSERT_GE(vb::Len(zorma::ZahlText(GF.GlfWertAnker[1], 10, 2)), 10) << "the case must fill the column";
    std::vector<std::string> felder;
    for (const auto& l : z)
        if (l.rfind("              1.50", 0) == 0) {
            std::istringstream in(l);
            for (std::string f; in >> f;)
                felder.push_back(f);
        }
    ASSERT_EQ(felder.size(), 5u) << testing::PrintToString(z);
    EXPECT_EQ(felder[0], "1.50");
    EXPECT_EQ(felder[1], "999.00");
    EXPECT_DOUBLE_EQ(std::stod(felder[2]), 100.0);
    // (a single prints seven digits: 1790058.875 reads 1790059.00)
    EXPECT_NEAR(std::stod(felder[3]), GF.GlfWertAnker[1], 1e-6 * GF.GlfWertAnker[1]);
    EXPECT_NEAR(std::stod(felder[4]), std::stod(felder[3]) / 100.0, 0.006);
}

TEST_F(DeepSlipSection, PartialFactorsPrintTheUtilisation) {
    Projekt(120.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    Teilsicherheiten(true);
    const auto z = Bericht();
    EXPECT_TRUE(Enthaelt(z, "   Ausnutz. =  0.57")) << z[14];
    EXPECT_TRUE(Enthaelt(z, "Einzel-Nachweise                       (     1.560      )"));
    EXPECT_FALSE(Enthaelt(z, "UNZUL"));
}

} // namespace

namespace {

TEST_F(DeepSlipSection, TooSteepAtTheLongestAnchorIsMarkedInBothRuns) {
    // A 2 m anchor (lmin = lmax): its slip line rises at 75 deg > 60 deg.
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 2.0f, 2.0f}}));
    const auto erster = Bericht();
    const std::string zeile = "              1.50     2.00       0.00      0.00 UNZUL.<---";
    EXPECT_TRUE(Enthaelt(erster, zeile));
    // The length that meets it, by hand: the slip line 60 deg at most and eta 1.5 at least (7.80 m: 145.9
    // kN/m, 7.90 m: 151.2 kN/m; 150 kN/m at 7.877 m).
    const double laenge = ErsteLaengeVonHand(2.0, [](double ah) { return ah / 100.0 >= 1.5; });
    ASSERT_NEAR(laenge, 7.88, 1e-9);
    const std::vector<std::string> steil{
        "tiefe Gleitfuge: Anker 1.50 m: Gleitfuge zu steil bei 2.00 m, erforderlich " + LaengeText(laenge) +
        " m"};
    EXPECT_TRUE(Enthaelt(erster, "             *** Anker 1.50 m: Länge " + LaengeText(laenge) +
                                     " m erforderlich; vorgegeben höchstens"));
    EXPECT_EQ(Befunde(), steil);
    const auto cache = zortest::Zeilen(ordner / "DOVUDUvozud.11");
    ASSERT_FALSE(cache.empty());
    EXPECT_EQ(cache[0].substr(cache[0].size() - 4), ",888");
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 2.0f, 2.0f}}));
    zormcom::Vorgaben.ErsterLauf = 0;
    const auto zweiter = Bericht();
    EXPECT_TRUE(Enthaelt(zweiter, zeile));
    EXPECT_EQ(Befunde(), steil);
}

TEST_F(DeepSlipSection, WaterLevelSplitsTheLayerItLiesIn) {
    // Two layers (0 and 5 m); a water level at 3 m splits the upper one, at 5 m splits nothing.
    for (float zw : {3.0f, 5.0f}) {
        Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
        P.AnzErd = 2;
        zormcom::Lauf.SchichtKote[2] = 5.0f;
        zormcom::Lauf.SchichtKote[3] = 99.0f;
        P.SchichtDicke[1] = 5.0f;
        P.SchichtDicke[2] = 94.0f;
        P.SchichtPhi[2] = P.SchichtPhi[1];
        P.SchichtGamma[2] = 18.0f;
        P.SchichtGammaAuftrieb[2] = 10.0f;
        P.ZWasserErd = zw;
        Bericht();
        EXPECT_EQ(P.AnzErd, zw == 3.0f ? 3 : 2);
        if (zw == 3.0f) {
            EXPECT_FLOAT_EQ(zormcom::Lauf.SchichtKote[2], 3.0f);
            EXPECT_FLOAT_EQ(P.SchichtDicke[2], 2.0f);
            EXPECT_FLOAT_EQ(zormcom::Lauf.SchichtKote[3], 5.0f);
        }
    }
}

} // namespace

namespace {

// Two anchors whose overall check cannot be met: the upper one 30 m long (lmin = lmax) with a force no
// slip body carries, the lower one 8 m long. The overall rounds lengthen only the lower anchor (after 20
// rounds without a change beyond its range); the report shows it at its 8 m, where the lower centre leaves
// the overall slip line and the evaluation made last is the upper anchor's slip line.
TEST_F(DeepSlipSection, OverallRoundsEndAtTheirBoundWithAStarLineInBothRuns) {
    const zormcom::Ankerlagendatei glfr = Lagen(1.5f, {{1.5f, 5.0f, 30.0f, 30.0f}, {4.0f, 15.0f, 8.0f, 8.0f}});
    const auto zweiAnker = [&] {
        Projekt(5000.0f, glfr);
        P.AnzAnker = 2;
        P.ZAnker[2] = 4.0f;
        N.AnkerAh[2] = 10.0f;
    };
    zweiAnker();
    const auto erster = Bericht();
    EXPECT_EQ(GF.GlfRunden, zormd::kMaxGlfRunden);
    EXPECT_TRUE(GF.GlfGesamtNichtErfuellt);
    EXPECT_LT(N.EtaGlf, 1.5f);
    // Rounds 21 to 49 lengthen the lower anchor by 0.1 m each; the 50th check ends the search. The length
    // shown is the one given.
    EXPECT_NEAR(GF.AnkerLaengeGesucht[2], 8.0f + 0.1f * static_cast<float>(zormd::kMaxGlfRunden - 21), 0.01f);
    EXPECT_FLOAT_EQ(N.AnkerLaenge[2], 8.0f);
    EXPECT_FLOAT_EQ(N.AnkerLaenge[1], 30.0f);
    EXPECT_EQ(GF.GlfPunktFolge, "91");
    EXPECT_TRUE(Enthaelt(erster, "              4.00     8.00      10.00 "));
    const std::string stern =
        "             *** Gesamt-Nachweis mit den erreichten Ankerlängen nicht erfüllt.";
    EXPECT_EQ(std::count(erster.begin(), erster.end(), stern), 1);
    EXPECT_TRUE(Enthaelt(erster, "Gesamt-Nachweis:"));
    // The overall check not met is a finding of its own, with the safety of the evaluation made last.
    const auto befunde = Befunde();
    ASSERT_FALSE(befunde.empty());
    EXPECT_EQ(befunde[0].rfind("tiefe Gleitfuge (Gesamt-Nachweis): eta = ", 0), 0u) << befunde[0];
    EXPECT_EQ(befunde[0].substr(befunde[0].size() - 7), " < 1.50") << befunde[0];
    // The overall block prints that record: its figure, not met.
    const std::string figur = befunde[0].substr(befunde[0].find("eta = ") + 6, 4);
    EXPECT_TRUE(Enthaelt(erster, "                        eta :          " +
                                     std::string(9 - figur.size(), ' ') + figur + " UNZUL."))
        << figur;

    // The second run of the global concept prints the kept values, the line included.
    zweiAnker();
    zormcom::Vorgaben.ErsterLauf = 0;
    P.RuheProz = 50.0f;
    const auto zweiter = Bericht();
    EXPECT_EQ(std::count(zweiter.begin(), zweiter.end(), stern), 1);
    EXPECT_EQ(Befunde(), befunde);
    // A check met in the first run leaves no line in the second.
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    Bericht();
    Projekt(100.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    GF.GlfGesamtNichtErfuellt = true; // left from an earlier stage
    zormcom::Vorgaben.ErsterLauf = 0;
    P.RuheProz = 50.0f;
    EXPECT_FALSE(Enthaelt(Bericht(), "***"));
}

} // namespace

namespace {

// The single checks at their borders, in the row, the finding and the box with one figure. The possible force
// of the single anchor is 276.053 kN/m by hand (force polygon of the slip body, see the head of this file).
// Global, eta = 276.053 / Ah against 1.50: Ah 184.3 gives 1.4978, which fails and reads 1.49 (as every
// number 1.50 beside "UNZUL."); Ah 184.0 gives 1.5003 and meets it. Partial factors (gamG 1.2 on the design
// force, gamE x gamRe = 1.2 x 1.3 = 1.56), u = Ah / 1.2 x 1.56 / 276.053 against 1.00, met up to the band
// below 1.03: Ah 213.0 gives 1.0031, met within the band, and reads 1.01 with the band beneath; 218.6
// gives 1.0294 and reads 1.02 (1.03 would not stand below "< 1.03"); 219.5 gives 1.0337, which fails and
// reads 1.04 (as every number both read 1.03), and names the band it failed beneath its mark and in its
// finding.
TEST_F(DeepSlipSection, TheRowsBordersQuoteOneFigureInRowFindingAndBox) {
    const std::string band = std::string(51, ' ') + "(Toleranz: < 1.03)";
    const struct Fall {
        int16_t teil;
        float ah;
        std::string zeile, darunter;
        std::vector<std::string> kasten;
        std::string danach = ""; // the line after that
    } faelle[] = {
        {0,
         184.3f,
         "   1.49 UNZUL.<---",
         std::string(51, ' ') + std::string(22, '='),
         {"Lastfall 1, Aushub 1: tiefe Gleitfuge, Anker 1.50 m: eta = 1.49 < 1.50"}},
        {0, 184.0f, "   1.50", "", {}},
        {1, 213.0f, "   Ausnutz. =  1.01", band, {}},
        {1, 218.6f, "   Ausnutz. =  1.02", band, {}},
        {1,
         219.5f,
         "   Ausnutz. =  1.04 UNZUL.<---",
         std::string(51, ' ') + std::string(27, '='),
         {"Lastfall 1, Aushub 1: tiefe Gleitfuge, Anker 1.50 m: Ausn. = 1.04 > 1.00 (Toleranz: < 1.03)"},
         band},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Projekt(f.ah, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
        if (f.teil) Teilsicherheiten(true);
        const auto z = Bericht();
        const auto zeile = std::find_if(z.begin(), z.end(), [](const std::string& l) {
            return l.rfind("              1.50    10.00", 0) == 0;
        });
        ASSERT_NE(zeile, z.end());
        EXPECT_EQ(zeile->substr(zeile->size() - f.zeile.size()), f.zeile) << *zeile;
        EXPECT_EQ(*(zeile + 1), f.darunter);
        if (!f.danach.empty()) {
            EXPECT_EQ(*(zeile + 2), f.danach);
        }
        // A check not met at the anchor's fixed 10 m names the length that meets it, by hand.
        const double laenge = ErsteLaengeVonHand(10.0, [&f](double moegl) {
            return f.teil ? f.ah / 1.2 * 1.56 / moegl < 1.03 : moegl / f.ah >= 1.5;
        });
        EXPECT_EQ(zor::BefundZeilen(stand_.Befunde),
                  f.kasten.empty()
                      ? ""
                      : f.kasten[0] + " bei 10.00 m, erforderlich " + LaengeText(laenge) + " m\r\n");
    }
}

// An anchor whose length the user fixed (lmin = lmax = 5.00 m) under an upper anchor 10 m long (5 degrees, Ah
// 40) with Ah 100: its single check and the overall slip line through both grout bodies do not hold at 5.00
// m, and the overall rounds lengthen it beyond its given length in steps of 0.1 m until the overall check
// holds, at 5.50 m. By hand (KranzGesamt, KranzAbschnitt at 4.0 m) the single check is met from 5.391 m
// (5.40 m: 150.63 / 100 = 1.506), the overall one from 5.406 m (5.40 m: 209.77 / 140 = 1.498, 5.41 m:
// 210.18 / 140 = 1.501): the length the stage needs is 5.41 m, named by a "***" line and a finding. The
// section shows the stage at the 5.00 m given, as the finding says it fails: the row 124.28 / 100 = 1.24
// (the upper centre lies beyond the lower one's slip body) and the overall check 194.80 / 140 = 1.39, both
// marked and findings of their own; no line shows the 5.50 m the rounds reached, nor does the length kept for
// the anchor maxima. With lmax 10 m the user allows the length: no line, no finding.
TEST_F(DeepSlipSection, AFixedLengthThatTheSearchHadToExceedIsAFindingNamingTheLengthRequired) {
    const auto zweiAnker = [&](float lmax) {
        Projekt(40.0f, Lagen(1.5f, {{1.5f, 5.0f, 10.0f, 10.0f}, {4.0f, 15.0f, 5.0f, lmax}}));
        P.AnzAnker = 2;
        P.ZAnker[2] = 4.0f;
        N.AnkerAh[2] = 100.0f;
        return Bericht();
    };
    const auto gesamt = [](double l) { return KranzGesamt({1.5, 5.0, 10.0, 40.0}, {4.0, 15.0, l, 100.0}); };
    ASSERT_TRUE(gesamt(5.40).beideAufDerLinie);
    ASSERT_GE(KranzAbschnitt(5.40, 42.0, 15.0, 4.0).ah / 100.0, 1.5);
    ASSERT_LT(gesamt(5.40).ah / 140.0, 1.5);
    ASSERT_GE(gesamt(5.41).ah / 140.0, 1.5);
    ASSERT_NEAR(gesamt(5.50).ah, 213.86, 0.005);
    ASSERT_TRUE(gesamt(5.00).beideAufDerLinie);
    ASSERT_NEAR(gesamt(5.00).ah, 194.80, 0.005);
    ASSERT_NEAR(KranzAbschnitt(5.00, 42.0, 15.0, 4.0).ah, 124.28, 0.005);
    const auto z = zweiAnker(5.0f);
    EXPECT_FALSE(GF.GlfGesamtNichtErfuellt);
    EXPECT_EQ(GF.GlfPunktFolge, "921");
    EXPECT_NEAR(GF.AnkerLaengeGesucht[2], 5.5f, 1e-5f); // where the rounds took it
    EXPECT_FLOAT_EQ(N.AnkerLaenge[2], 5.0f);
    // The row of the lower anchor and the overall block at the length given, not met there.
    EXPECT_TRUE(Enthaelt(z, "              4.00     5.00     100.00    124.28   1.24 UNZUL.<---"));
    EXPECT_TRUE(Enthaelt(z, "                        eta :               1.39 UNZUL."));
    EXPECT_FALSE(Enthaelt(z, "5.50"));
    EXPECT_TRUE(
        Enthaelt(z, "             *** Anker 4.00 m: Länge 5.41 m erforderlich; vorgegeben höchstens"));
    EXPECT_TRUE(Enthaelt(z, "                 5.00 m: nicht ausreichend."));
    EXPECT_EQ(Befunde(), (std::vector<std::string>{
                             "tiefe Gleitfuge: Anker 4.00 m: eta = 1.24 < 1.50",
                             "tiefe Gleitfuge: Anker 4.00 m: erf. Länge = 5.41 > 5.00 m vorgegeben",
                             "tiefe Gleitfuge (Gesamt-Nachweis): eta = 1.39 < 1.50"}));
    // The length the maxima show for the level, and the one the next stage starts from.
    EXPECT_FLOAT_EQ(AB.AnkerGlfWert[2], 5.0f);
    EXPECT_FLOAT_EQ(AB.AnkerLaengeBem[2], 5.0f);
    // The same anchor with room up to 10 m.
    const auto frei = zweiAnker(10.0f);
    EXPECT_LE(N.AnkerLaenge[2], 10.0f);
    EXPECT_FALSE(Enthaelt(frei, "erforderlich; vorgegeben"));
    EXPECT_EQ(Befunde(), std::vector<std::string>{});
}

} // namespace

namespace {

// The overall block repeats the evaluation made last; where that is the single check of the lower anchor, it
// prints that row's record: the figure the row prints (rounded to its unsafe side where it fails), the band
// where it is met within it, the verdict where it is not, and for a negative possible force no safety at all.
// Two anchors of the same length, 15 deg: the upper one at 0.5 m without force (its centre 1 m above the
// lower one's, inside the lower one's wedge, so it leaves the overall slip line and the search ends with the
// single check of the lower one), the lower one at 1.5 m, the fixture's single anchor (by hand 276.053 kN/m
// at 10 m). Global: Ah 184.3 gives 1.4978, which fails and reads 1.49 (as every number 1.50); Ah 184.0
// gives 1.5003. Partial factors: u = Ah / 1.2 x 1.56 / 276.053; 1.0299 is met within the band below 1.03 and
// reads 1.02 (1.03 would not stand below "< 1.03"), 1.0303 fails and reads 1.04 (as every number both
// read 1.03). A negative possible force: 4 m anchors, the earth pressure on the wall Eah = 70 kN/m (e_h 20 at
// 7 m): by hand the slip line rises at 53.8 deg, G = 280.1 kN/m, T = G tan(30 - 53.8) = -123.7 kN/m, E1
// = 19.3 kN/m, so H = 70 - 19.3 - 123.7 < 0 with a denominator 1 - tan 15 x 0.44 > 0: A_h = -82.8 kN/m. The
// slip body slides without any anchor force, whatever the force; under partial factors too, where 1 / eta
// would be a negative utilisation below 1.00.
TEST_F(DeepSlipSection, TheOverallBlockPrintsTheRecordOfTheSingleCheckItRepeats) {
    const double P10 = KranzAbschnitt(10.0).ah, P4 = KranzAbschnitt(4.0, 20.0).ah;
    ASSERT_NEAR(P10, 276.053, 0.001);
    ASSERT_LT(P4, -80.0);
    const std::string e(13, ' '),
        eta = e + "           eta :          ", ausn = e + "    Ausnutzung :          ";
    const std::string band = std::string(51, ' ') + "(Toleranz: < 1.03)";
    const struct Fall {
        int16_t teil;
        double figur; // the safety or utilisation wanted; 0: the negative possible force
        std::string zeilenende, darunter, block;
    } faelle[] = {
        {0, 1.4978, "   1.49 UNZUL.<---", std::string(51, ' ') + std::string(22, '='),
         eta + "     1.49 UNZUL."},
        {0, 1.5003, "   1.50", "", eta + "     1.50"},
        {1, 1.0299, "   Ausnutz. =  1.02", band, ausn + "     1.02 (Toleranz: < 1.03)"},
        {1, 1.0303, "   Ausnutz. =  1.04 UNZUL.<---", std::string(51, ' ') + std::string(27, '='),
         ausn + "     1.04 UNZUL."},
        {0, 0.0, " UNZUL.<---", std::string(51, ' ') + std::string(22, '='),
         eta + "mögl. Ankerkraft < 0 UNZUL."},
        {1, 0.0, " UNZUL.<---", std::string(51, ' ') + std::string(27, '='),
         ausn + "mögl. Ankerkraft < 0 UNZUL."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teil) + " " + std::to_string(f.figur));
        const bool negativ = f.figur == 0.0;
        const float laenge = negativ ? 4.0f : 10.0f, eh = negativ ? 20.0f : 42.0f;
        const double moegl = negativ ? P4 : P10;
        const double ahK = negativ ? 50.0 : f.teil ? f.figur * P10 / 1.56 : P10 / f.figur;
        Projekt(0.0f, Lagen(1.5f, {{0.5f, 15.0f, laenge, laenge}, {1.5f, 15.0f, laenge, laenge}}));
        P.AnzAnker = 2;
        P.ZAnker[1] = 0.5f;
        P.ZAnker[2] = 1.5f;
        N.AnkerAh[1] = 0.0f;
        N.AnkerAh[2] = static_cast<float>(f.teil ? 1.2 * ahK : ahK);
        zormc::St.EhListe = {0.0f, 0.0f, eh, eh};
        if (f.teil) Teilsicherheiten(true);
        const auto z = Bericht();
        // The search ended with the single check of the lower anchor, at the figure wanted.
        ASSERT_EQ(GF.GlfPunktFolge, "92");
        if (!negativ) {
            const double figur = f.teil ? 1.0 / GF.GlfEtaAnker[2] : GF.GlfWertAnker[2] / GF.GlfSummeAh[2];
            ASSERT_NEAR(figur, f.figur, 0.0002);
        }
        // The upper anchor: no force in its slip body.
        EXPECT_TRUE(Enthaelt(z, e + " 0.50" + (negativ ? "     4.00" : "    10.00") +
                                    "       0.00      0.00  ohne Ankerkraft im Gleitkörper"));
        // The lower anchor's row: its force and the possible force as computed, then its record.
        const auto zeile = std::find_if(z.begin(), z.end(), [&](const std::string& l) {
            return l.rfind(e + " 1.50" + (negativ ? "     4.00" : "    10.00"), 0) == 0;
        });
        ASSERT_NE(zeile, z.end());
        EXPECT_NEAR(std::stod(zeile->substr(27, 11)), ahK, 0.006);
        EXPECT_NEAR(std::stod(zeile->substr(38, 10)), moegl, 0.05);
        EXPECT_EQ(zeile->substr(48), f.zeilenende) << *zeile;
        EXPECT_EQ(*(zeile + 1), f.darunter);
        // The block: the digit of the lower anchor, its sums, the row's record.
        const auto kopf = std::find(z.begin(), z.end(), e + "Gesamt-Nachweis:  2       zGLF  bis  Anker");
        ASSERT_LT(kopf + 3, z.end());
        EXPECT_NEAR(std::stod((kopf + 1)->substr(39)), ahK, 0.006);
        EXPECT_NEAR(std::stod((kopf + 2)->substr(39)), moegl, 0.05);
        EXPECT_EQ(*(kopf + 3), f.block);
        // One finding, for the row, with the length that meets the check by hand; a negative force says what
        // it means and quotes no safety.
        const auto befunde = Befunde();
        const bool erfuellt = f.zeilenende.find("UNZUL") == std::string::npos;
        ASSERT_EQ(befunde.size(), erfuellt ? 0u : 1u);
        if (erfuellt) continue;
        const double erforderlich = ErsteLaengeVonHand(
            laenge, [&](double m) { return m > 0.0 && (f.teil ? ahK * 1.56 / m < 1.03 : m / ahK >= 1.5); },
            eh);
        ASSERT_GT(erforderlich, laenge);
        const std::string bedarf =
            " bei " + LaengeText(laenge) + " m, erforderlich " + LaengeText(erforderlich) + " m";
        if (negativ) {
            EXPECT_EQ(befunde[0],
                      "tiefe Gleitfuge: Anker 1.50 m: mögliche Ankerkraft < 0, Gleitkörper gleitet ohne "
                      "Ankerkraft" +
                          bedarf);
            const auto hinweis = std::find(
                z.begin(), z.end(), e + "*** Anker 1.50 m: mögliche Ankerkraft < 0: der Gleitkörper gleitet");
            ASSERT_LT(hinweis + 1, z.end());
            EXPECT_EQ(*(hinweis + 1), e + "    schon ohne Ankerkraft ab.");
            for (const auto& l : z) {
                EXPECT_EQ(l.find("eta = -"), std::string::npos) << l;
                EXPECT_EQ(l.find("Ausnutz. = -"), std::string::npos) << l;
            }
        } else {
            const std::string figur = f.teil ? "Ausn. = 1.04 > 1.00 (Toleranz: < 1.03)" : "eta = 1.49 < 1.50";
            EXPECT_EQ(befunde[0], "tiefe Gleitfuge: Anker 1.50 m: " + figur + bedarf);
        }
        for (const auto& l : z)
            EXPECT_LE(vb::Len(l), 80) << l;
    }
}

} // namespace

namespace {

// A single check not met at the longest length the search may take names the length that meets it, or says
// that none up to 99 m does, and looking for it leaves what the search left: the row, the closing lines and
// the values of plot record "C" are those of the length given.
TEST_F(DeepSlipSection, ACheckNotMetAtItsLongestLengthNamesTheLengthItNeedsOrThatNoneUpTo99mDoes) {
    const std::string e(13, ' ');
    // Ah 20000 kN/m at 10 m: eta 276.05 / 20000 = 0.0138, and by hand no length up to 99 m carries 1.5 times
    // it.
    ASSERT_EQ(ErsteLaengeVonHand(10.0, [](double m) { return m / 20000.0 >= 1.5; }), 0.0);
    Projekt(20000.0f, Lagen(1.5f, {{1.5f, 15.0f, 10.0f, 10.0f}}));
    auto z = Bericht();
    const auto bis = std::find(z.begin(), z.end(),
                               e + "*** Anker 1.50 m: Länge bis 99.00 m nicht ausreichend; vorgegeben");
    ASSERT_LT(bis + 1, z.end());
    EXPECT_EQ(*(bis + 1), e + "    höchstens 10.00 m.");
    EXPECT_EQ(Befunde(),
              std::vector<std::string>{"tiefe Gleitfuge: Anker 1.50 m: eta = 0.01 < 1.50 bei 10.00 m, "
                                       "keine Länge bis 99.00 m ausreichend"});
    // What the search left, at 10 m: the centre x = 10 cos 15 - 0.6 = 9.059, z = 1.5 + 10 sin 15 = 4.088, the
    // wedge behind it at 60 deg reaching (4.088 + 100) / tan 60 + 9.059 = 69.155 m.
    EXPECT_TRUE(Enthaelt(z, e + "xAW  =  9.06 m  :  Entfernung der Ersatzankerwand von x = 0."));
    EXPECT_TRUE(Enthaelt(z, e + "zAW  =  4.09 m  :  Kote des Fußpunktes der Ersatzankerwand."));
    EXPECT_NEAR(N.GlfMaxAushub, 69.155, 0.01);
    EXPECT_NEAR(N.GlfMaxGesamt, 69.155, 0.01);
    EXPECT_FLOAT_EQ(N.AnkerLaenge[1], 10.0f);
    EXPECT_FLOAT_EQ(GF.AnkerLaengeTest[1], 10.0f);
    EXPECT_NEAR(N.GlfAhMoegl, 276.05, 0.05);
    EXPECT_EQ(N.EtaGlf, GF.GlfEtaAnker[1]);
    EXPECT_EQ(GF.GlfPunktFolge, "91");

    // The anchor inclined 70 deg, 4.50 m: by hand the slip line rises at 53.5 deg, H = 1.66 kN/m > 0 and
    // n = 1 + tan 70 tan(30 - 53.5) = -0.20: the polygon has no limit force (A_h = H / n would be a negative
    // force where the slip body does not slide without one).
    const KranzHand k = KranzAbschnitt(4.5, 42.0, 70.0);
    ASSERT_GT(k.h, 0.0);
    ASSERT_LT(k.nenner, 0.0);
    ASSERT_FALSE(k.zuSteil);
    // Longer, the polygon gets a limit force at 4.62 m (n = 0.012), but its vertical share lifts the body
    // (A_h tan 70 = 865 kN/m > G = 113 kN/m) up to 4.68 m; 4.69 m is the least length that meets the check
    // (A_h = 41.5 kN/m, 113.9 kN/m < 116.6 kN/m).
    const double laenge = ErsteLaengeVonHand(
        4.5, [](double m) { return m / 10.0 >= 1.5; }, 42.0, 70.0);
    ASSERT_NEAR(laenge, 4.69, 1e-9);
    Projekt(10.0f, Lagen(1.5f, {{1.5f, 70.0f, 4.5f, 4.5f}}));
    z = Bericht();
    EXPECT_TRUE(Enthaelt(z, e + " 1.50     4.50      10.00      0.00 UNZUL.<---"));
    const auto hinweis =
        std::find(z.begin(), z.end(), e + "*** Anker 1.50 m: mögliche Ankerkraft nicht bestimmbar: das");
    ASSERT_LT(hinweis + 1, z.end());
    EXPECT_EQ(*(hinweis + 1), e + "    Krafteck des Gleitkörpers hat keine Lösung.");
    EXPECT_EQ(Befunde(), std::vector<std::string>{"tiefe Gleitfuge: Anker 1.50 m: mögliche Ankerkraft nicht "
                                                  "bestimmbar bei 4.50 m, erforderlich " +
                                                  LaengeText(laenge) + " m"});
    for (const auto& l : z)
        EXPECT_LE(vb::Len(l), 80) << l;
}

} // namespace

namespace {

// The length a single check not met at its given length needs is the least whole centimetre that meets it:
// entered as it is printed it meets the check, one centimetre less does not. By hand (the force polygon of
// the head of this file) the force of each case is chosen so that the check is met exactly at a length
// between two centimetres, nearer the lower one, which rounding to the nearest would name and which fails:
//  - global safety, 10.00 m given, eta = 1.50 at 10.4225 m: 10.43 m (10.42 m fails);
//  - global safety, 10.15 m given, eta = 1.50 at 10.2175 m: 10.22 m (tenths counted from the length given
//    would name 10.25 m, 3 cm more than needed; 10.21 m fails);
//  - partial factors, 10.00 m given, the utilisation Ah,k x 1.56 / A_h reaches the band's 1.03 at 10.3325 m:
//    10.34 m (10.33 m fails);
//  - global safety, 10.00 m given, eta = 1.50 at 10.3995 m: 10.40 m, a whole centimetre that is itself
//    a tenth the search steps to, named itself (10.39 m fails);
//  - global safety, 10.00 m given, eta = 1.50 at 10.3005 m: 10.31 m, the first centimetre above the tenth
//    that fails (10.30 m).
// The finding and the section's "***" line name the same length.
TEST_F(DeepSlipSection, TheLengthNamedIsTheLeastWholeCentimetreThatMeetsTheCheck) {
    const std::string e(13, ' ');
    const struct Fall {
        int16_t teil;
        double gegeben, grenze; // the length given, the length at which the check is met exactly
    } faelle[] = {
        {0, 10.0, 10.4225}, {0, 10.15, 10.2175}, {1, 10.0, 10.3325}, {0, 10.0, 10.3995}, {0, 10.0, 10.3005}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teil) + " " + std::to_string(f.gegeben));
        // The design anchor force that meets the check exactly at the border, by hand.
        const double moeglGrenze = KranzAbschnitt(f.grenze).ah;
        const float ah = static_cast<float>(f.teil ? 1.03 * moeglGrenze * 1.2 / 1.56 : moeglGrenze / 1.5);
        const auto erfuellt = [&f, ah](double moegl) {
            return f.teil ? static_cast<double>(ah) / 1.2 * 1.56 / moegl < 1.03
                          : moegl / static_cast<double>(ah) >= 1.5;
        };
        const double laenge = ErsteLaengeVonHand(f.gegeben, erfuellt);
        ASSERT_NEAR(laenge, std::ceil(f.grenze * 100.0) / 100.0, 1e-9);
        ASSERT_TRUE(ErfuelltVonHand(laenge, erfuellt));
        ASSERT_FALSE(ErfuelltVonHand(laenge - 0.01, erfuellt));
        const auto bericht = [&](double l) {
            const float lf = static_cast<float>(l);
            Projekt(ah, Lagen(1.5f, {{1.5f, 15.0f, lf, lf}}));
            if (f.teil) Teilsicherheiten(true);
            return Bericht();
        };
        // At the length given: the finding and the "***" line name the least length.
        auto z = bericht(f.gegeben);
        const std::string figur = f.teil ? "Ausn. = " : "eta = ";
        const auto endet = [](const std::string& t, const std::string& ende) {
            return t.size() >= ende.size() && t.compare(t.size() - ende.size(), ende.size(), ende) == 0;
        };
        auto befunde = Befunde();
        ASSERT_EQ(befunde.size(), 1u);
        EXPECT_TRUE(endet(befunde[0],
                          " bei " + LaengeText(f.gegeben) + " m, erforderlich " + LaengeText(laenge) + " m"))
            << befunde[0];
        EXPECT_TRUE(Enthaelt(z, e + "*** Anker 1.50 m: Länge " + LaengeText(laenge) +
                                    " m erforderlich; vorgegeben höchstens"));
        // Entered as printed, the length meets the check: no mark, no finding.
        z = bericht(laenge);
        EXPECT_FALSE(Enthaelt(z, "UNZUL"));
        EXPECT_EQ(Befunde(), std::vector<std::string>{});
        // One centimetre less fails, and names the same length.
        z = bericht(laenge - 0.01);
        EXPECT_TRUE(Enthaelt(z, "UNZUL.<---"));
        befunde = Befunde();
        ASSERT_EQ(befunde.size(), 1u);
        EXPECT_TRUE(endet(befunde[0], " bei " + LaengeText(laenge - 0.01) + " m, erforderlich " +
                                          LaengeText(laenge) + " m"))
            << befunde[0];
        EXPECT_NE(befunde[0].find(figur), std::string::npos);
    }
}

} // namespace

namespace {

// Where the overall rounds take an anchor beyond the length the user fixed, the length named as required is
// the least whole centimetre at which the stage's checks are met, not the one the rounds reached in steps of
// 0.1 m: entered as it is printed it meets them, one centimetre less does not. Two anchors as above (the
// upper one 1.5 m, 5 deg, 10 m, the lower one 4.0 m, 15 deg, its length fixed), their forces 40 s and 100 s;
// by hand (KranzGesamt: the overall possible force depends on the ratio of the forces only) s is chosen so
// that the overall check is met exactly at a length between two centimetres:
//  - global safety, 5.00 m given, eta = 1.50 at 5.4225 m: 5.43 m (the rounds reach 5.50 m); the lower
//    anchor's single check is met from 5.398 m;
//  - global safety, 5.15 m given, eta = 1.50 at 5.4125 m: 5.42 m (the rounds, counting from the length given,
//    reach 5.45 m); the single check is met from 5.394 m;
//  - partial factors, 5.00 m given, the utilisation 1.3 (Ah1 + Ah2) / A_h = 1.00 at 5.3325 m (no band for the
//    overall check): 5.34 m (the rounds reach 5.40 m); the single check is met within its band from 5.295 m;
//  - global safety, 5.00 m given, eta = 1.50 at 5.3995 m: 5.40 m, the length the rounds reach, named itself;
//    the single check is met from 5.388 m;
//  - global safety, 5.15 m given, eta = 1.50 at 5.2175 m, but the lower anchor's single check (Ah2 = 96.51
//    kN/m) is met only from 5.3126 m: 5.32 m, where the rounds reach 5.35 m.
// The "***" line, the finding and the stage's record ("DOVUDUvozud.11", its last line per anchor the length
// searched up to and the one found) carry the same figure, and so does the second run that takes the record.
// At the length given the lower anchor's single check fails (it is met only from 5.29 m on), and so does the
// overall check: the row and the overall block show both, marked, each a finding of its own.
TEST_F(DeepSlipSection, TheLengthBeyondTheGivenIsTheLeastWholeCentimetreThatMeetsTheOverallCheck) {
    const std::string e(13, ' ');
    const struct Fall {
        int16_t teil;
        // the length given, the border of the overall check, the length the rounds reach, the least length by
        // hand
        double gegeben, grenze, gereicht, laenge;
        bool einzeln; // one centimetre less fails the single check (else the overall one)
    } faelle[] = {{0, 5.0, 5.4225, 5.5, 5.43, false},
                  {0, 5.15, 5.4125, 5.45, 5.42, false},
                  {1, 5.0, 5.3325, 5.4, 5.34, false},
                  {0, 5.0, 5.3995, 5.4, 5.40, false},
                  {0, 5.15, 5.2175, 5.35, 5.32, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teil) + " " + std::to_string(f.gegeben) + " " +
                     std::to_string(f.grenze));
        // The forces that meet the overall check exactly at the border, by hand.
        const double moeglGrenze = KranzGesamt({1.5, 5.0, 10.0, 40.0}, {4.0, 15.0, f.grenze, 100.0}).ah;
        const double s = moeglGrenze / ((f.teil ? 1.3 : 1.5) * 140.0);
        const float ah1 = static_cast<float>(40.0 * s), ah2 = static_cast<float>(100.0 * s);
        const double summe = static_cast<double>(ah1) + static_cast<double>(ah2);
        const auto einzeln = [&](double moegl, float ah) {
            return f.teil ? 1.3 * static_cast<double>(ah) / moegl < 1.03
                          : moegl / static_cast<double>(ah) >= 1.5;
        };
        const auto gesamt = [&](double l) {
            const GesamtHand g = KranzGesamt({1.5, 5.0, 10.0, ah1}, {4.0, 15.0, l, ah2});
            return g.beideAufDerLinie && (f.teil ? 1.3 * summe / g.ah <= 1.0 : g.ah / summe >= 1.5);
        };
        const auto unten = [&](double l) { return einzeln(KranzAbschnitt(l, 42.0, 15.0, 4.0).ah, ah2); };
        ASSERT_TRUE(einzeln(KranzAbschnitt(10.0, 42.0, 5.0).ah, ah1));
        // The least whole centimetre beyond the length given that meets both checks of the lower anchor.
        double laenge = 0.0;
        for (long cm = std::lround(f.gegeben * 100.0) + 1; cm <= 1000 && laenge == 0.0; ++cm)
            if (unten(cm / 100.0) && gesamt(cm / 100.0)) laenge = cm / 100.0;
        ASSERT_NEAR(laenge, f.laenge, 1e-9);
        ASSERT_EQ(gesamt(laenge - 0.01), f.einzeln);
        ASSERT_EQ(unten(laenge - 0.01), !f.einzeln);
        ASSERT_FALSE(gesamt(f.gereicht - 0.1) && unten(f.gereicht - 0.1));
        ASSERT_TRUE(gesamt(f.gereicht) && unten(f.gereicht));
        const auto bericht = [&](double l, int16_t ersterLauf = 1) {
            const float lf = static_cast<float>(l);
            Projekt(ah1, Lagen(1.5f, {{1.5f, 5.0f, 10.0f, 10.0f}, {4.0f, 15.0f, lf, lf}}));
            P.AnzAnker = 2;
            P.ZAnker[2] = 4.0f;
            N.AnkerAh[2] = ah2;
            if (f.teil) Teilsicherheiten(true);
            zormcom::Vorgaben.ErsterLauf = ersterLauf;
            if (ersterLauf == 0) P.RuheProz = 50.0f;
            return Bericht();
        };
        const std::string l = LaengeText(laenge), stern = e + "*** Anker 4.00 m: Länge " + l +
                                                          " m erforderlich; vorgegeben höchstens";
        const std::vector<std::string> befund{"tiefe Gleitfuge: Anker 4.00 m: erf. Länge = " + l + " > " +
                                              LaengeText(f.gegeben) + " m vorgegeben"};
        // At the length given: the row and the overall block show it, not met; the line and the finding name
        // the least length.
        ASSERT_FALSE(unten(f.gegeben));
        ASSERT_FALSE(gesamt(f.gegeben));
        auto z = bericht(f.gegeben);
        EXPECT_FALSE(GF.GlfGesamtNichtErfuellt);
        EXPECT_EQ(GF.GlfPunktFolge, "921");
        EXPECT_NEAR(GF.AnkerLaengeGesucht[2], f.gereicht, 1e-5);
        EXPECT_TRUE(Enthaelt(z, "              4.00     " + LaengeText(f.gegeben) + " "))
            << LaengeText(f.gegeben);
        EXPECT_FALSE(Enthaelt(z, "              4.00     " + LaengeText(f.gereicht) + " "));
        EXPECT_TRUE(Enthaelt(z, stern));
        auto befunde = Befunde();
        ASSERT_EQ(befunde.size(), 3u);
        EXPECT_EQ(
            befunde[0].rfind("tiefe Gleitfuge: Anker 4.00 m: " + std::string(f.teil ? "Ausn." : "eta"), 0),
            0u)
            << befunde[0];
        EXPECT_EQ(befunde[1], befund[0]);
        EXPECT_EQ(befunde[2].rfind("tiefe Gleitfuge (Gesamt-Nachweis): ", 0), 0u) << befunde[2];
        EXPECT_EQ(std::count_if(z.begin(), z.end(),
                                [](const std::string& t) { return t.find("UNZUL") != std::string::npos; }),
                  2);
        const auto satz = zortest::Zeilen(ordner / "DOVUDUvozud.11");
        ASSERT_FALSE(satz.empty());
        EXPECT_EQ(satz.back(), "0,0,99," + l.substr(0, l.find_last_not_of('0') + 1));
        if (!f.teil) {
            // The second run of the global concept takes the record: the same figure.
            z = bericht(f.gegeben, 0);
            EXPECT_TRUE(Enthaelt(z, stern));
            EXPECT_EQ(Befunde(), befunde);
        }
        // Entered as printed, the length meets the checks: no line, no finding.
        z = bericht(laenge);
        EXPECT_FALSE(Enthaelt(z, "*** "));
        EXPECT_FALSE(Enthaelt(z, "UNZUL"));
        EXPECT_EQ(Befunde(), std::vector<std::string>{});
        // One centimetre less does not, and names the same length: where the single check fails there, its
        // row (the overall check holds, the rounds do not run), else the rounds' line beside the overall
        // check not met at the length given.
        z = bericht(laenge - 0.01);
        EXPECT_TRUE(Enthaelt(z, stern));
        befunde = Befunde();
        ASSERT_EQ(befunde.size(), f.einzeln ? 1u : 2u);
        if (f.einzeln) {
            const std::string ende = " bei " + LaengeText(laenge - 0.01) + " m, erforderlich " + l + " m";
            EXPECT_EQ(befunde[0].rfind("tiefe Gleitfuge: Anker 4.00 m: eta = ", 0), 0u) << befunde[0];
            EXPECT_EQ(befunde[0].substr(befunde[0].size() - std::min(befunde[0].size(), ende.size())), ende);
        } else {
            EXPECT_EQ(befunde[0], "tiefe Gleitfuge: Anker 4.00 m: erf. Länge = " + l + " > " +
                                      LaengeText(laenge - 0.01) + " m vorgegeben");
            EXPECT_EQ(befunde[1].rfind("tiefe Gleitfuge (Gesamt-Nachweis): ", 0), 0u) << befunde[1];
        }
    }
}

// The next stage of the load case starts an anchor from the length the stage before showed for it, the length
// given, not from the one the overall rounds took it to beyond it; where its checks hold there it names no
// length beyond it. Stage 1 as above (forces 40 and 100: the rounds reach 5.50 m, 5.41 m required, the stage
// shown at 5.00 m); stage 2 with half the forces starts the lower anchor at 5.00 m and keeps it. By hand at
// 5.00 m: overall 194.80 / 70 = 2.78, the lower anchor's single check 124.28 / 50 = 2.49, the upper one's
// 180.07 / 20 = 9.00, all above 1.50: no line, no finding.
TEST_F(DeepSlipSection, AStageWhoseGivenLengthMeetsItsChecksNamesNoLengthBeyondIt) {
    ASSERT_NEAR(KranzGesamt({1.5, 5.0, 10.0, 20.0}, {4.0, 15.0, 5.0, 50.0}).ah, 194.80, 0.005);
    ASSERT_NEAR(KranzAbschnitt(5.0, 42.0, 15.0, 4.0).ah, 124.28, 0.005);
    ASSERT_NEAR(KranzAbschnitt(10.0, 42.0, 5.0).ah, 180.07, 0.005);
    Projekt(40.0f, Lagen(1.5f, {{1.5f, 5.0f, 10.0f, 10.0f}, {4.0f, 15.0f, 5.0f, 5.0f}}));
    P.AnzAnker = 2;
    P.ZAnker[2] = 4.0f;
    N.AnkerAh[2] = 100.0f;
    P.AnzAush = 2;
    Bericht();
    ASSERT_NEAR(GF.AnkerLaengeGesucht[2], 5.5f, 1e-5f);
    const auto befunde = Befunde();
    ASSERT_EQ(befunde.size(), 3u);
    ASSERT_EQ(befunde[1], "tiefe Gleitfuge: Anker 4.00 m: erf. Länge = 5.41 > 5.00 m vorgegeben");
    stand_.Befunde.clear();
    P.AushNr = 2;
    zormcom::Lauf.DateiEndung = "21";
    N.AnkerAh[1] = 20.0f;
    N.AnkerAh[2] = 50.0f;
    const auto z = Bericht();
    EXPECT_TRUE(Enthaelt(z, "              4.00     5.00      50.00 "));
    EXPECT_FLOAT_EQ(GF.AnkerLaengeGesucht[2], 5.0f);
    EXPECT_FALSE(Enthaelt(z, "*** "));
    EXPECT_FALSE(Enthaelt(z, "UNZUL"));
    EXPECT_EQ(Befunde(), std::vector<std::string>{});
}

} // namespace

namespace {

// The single check of the upper anchor (1.5 m, 15 deg, its length and force) by hand, with the lower anchor
// of the test below (4.0 m, 5 deg, 5.00 m, 100 kN/m; its centre at 4.381 m, 4.436 m) in its slip body where
// that centre lies no more than 0.01 m below the slip line from the upper centre to the wall point (or,
// beyond the upper centre, below the wedge line rising behind it at 60 deg): both forces in the sums of
// KranzAbschnitt's polygon, n = 1 + (Ah1 tan 15 + Ah2 tan 5) / (Ah1 + Ah2) T / G.
struct ObenHand {
    double ah = 0.0, summe = 0.0;
    bool zuSteil = false, beide = false, grenze = false; // grenze: a limit force that does not lift the body
};
ObenHand KranzOben(double laenge, double ah1) {
    const double pi = std::acos(-1.0), i1 = pi / 12.0, i2 = 5.0 * pi / 180.0, phi = pi / 6.0;
    const double xA = laenge * std::cos(i1) - 0.6, zA = laenge * std::sin(i1) + 1.5;
    const double x2 = 5.0 * std::cos(i2) - 0.6, z2 = 5.0 * std::sin(i2) + 4.0;
    const double linie = x2 < xA ? 7.0 - (7.0 - zA) * x2 / xA : zA - std::tan(pi / 3.0) * (x2 - xA);
    const bool beide = z2 - linie <= 0.01;
    const double theta = std::atan((7.0 - zA) / xA);
    const double G = 18.0 * (zA + 7.0) / 2.0 * xA, T = G * std::tan(phi - theta);
    const double summe = ah1 + (beide ? 100.0 : 0.0);
    const double av = ah1 * std::tan(i1) + (beide ? 100.0 * std::tan(i2) : 0.0);
    const double n = 1.0 + av / summe * T / G, ah = (3.5 * 42.0 - 18.0 * zA * zA / 6.0 + T) / n;
    return {ah, summe, theta > pi / 4.0 + phi / 2.0, beide, n > 0.0 && ah * av / summe <= G};
}

// The length named for a row is the least whole centimetre at which the row's check is met when the stage's
// search runs with that length entered, as the stage shows it, whatever the row started from. Two fixed
// anchors: the upper one at 1.5 m inclined 15 deg (80 kN/m; under partial factors 95 kN/m design), the lower
// one at 4.0 m inclined 5 deg, 5.00 m long (100 kN/m). With the upper anchor at 7.30 m the overall rounds
// take the lower one beyond its 5.00 m, out of the upper one's slip body, but the stage shows it at 5.00 m,
// where its centre lies in that slip body once it reaches 7.09 m: the upper row carries both forces from
// there on. By hand (KranzOben, scanned centimetre by centimetre from the start):
//   3.00 m: centre (2.298, 2.277), the slip line rises at 64.06 deg > 45 + 30 / 2: too steep;
//   alone the upper anchor would need 7.30 m (A_h = 120.16 kN/m, 1.502), but from 7.09 m both count:
//   9.82 m: A_h = 269.73 kN/m, 269.73 / 180 = 1.498 fails; 9.83 m: 270.40 kN/m, 1.502 meets;
// under partial factors 1.3 x (95 + 100) / A_h < 1.03: 9.46 m gives 245.74 kN/m (1.032), 9.47 m 246.38 kN/m
// (1.029). So 9.83 m (9.47 m) from a too steep start and from a start below it alike; entered as named the
// row meets its check, one centimetre less it fails and names the same length.
TEST_F(DeepSlipSection, TheLengthNamedForARowMeetsItsCheckWithItEnteredFromEveryStart) {
    ASSERT_TRUE(KranzOben(3.0, 80.0).zuSteil);
    ASSERT_FALSE(KranzOben(7.08, 80.0).beide);
    ASSERT_TRUE(KranzOben(7.09, 80.0).beide);
    ASSERT_NEAR(KranzAbschnitt(7.30, 42.0, 15.0).ah, 120.16, 0.005);
    ASSERT_NEAR(KranzOben(9.82, 80.0).ah, 269.73, 0.005);
    ASSERT_NEAR(KranzOben(9.83, 80.0).ah, 270.40, 0.005);
    ASSERT_NEAR(KranzOben(9.46, 95.0).ah, 245.74, 0.005);
    ASSERT_NEAR(KranzOben(9.47, 95.0).ah, 246.38, 0.005);
    const struct Fall {
        int16_t teil;
        float ah1, start;
        double laenge;
    } faelle[] = {{0, 80.0f, 3.0f, 9.83}, {0, 80.0f, 6.0f, 9.83}, {1, 95.0f, 3.0f, 9.47}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teil) + " " + std::to_string(f.start));
        const auto erfuellt = [&f](double l) {
            const ObenHand k = KranzOben(l, f.ah1);
            if (k.zuSteil || !k.grenze) return false;
            return f.teil ? 1.3 * k.summe / k.ah < 1.03 : k.ah / k.summe >= 1.5;
        };
        double laenge = 0.0;
        for (long cm = std::lround(f.start * 100.0) + 1; cm <= 9900 && laenge == 0.0; ++cm)
            if (erfuellt(static_cast<double>(cm) / 100.0)) laenge = static_cast<double>(cm) / 100.0;
        ASSERT_NEAR(laenge, f.laenge, 1e-9);
        // The finding of the upper row at the length entered ("" where it meets its check).
        const auto oben = [&](double l) {
            const float lf = static_cast<float>(l);
            Projekt(f.ah1, Lagen(1.5f, {{1.5f, 15.0f, lf, lf}, {4.0f, 5.0f, 5.0f, 5.0f}}));
            P.AnzAnker = 2;
            P.ZAnker[2] = 4.0f;
            N.AnkerAh[2] = 100.0f;
            if (f.teil) Teilsicherheiten(true);
            Bericht();
            for (const std::string& b : Befunde())
                if (b.rfind("tiefe Gleitfuge: Anker 1.50 m: ", 0) == 0) return b;
            return std::string();
        };
        const auto nennt = [](const std::string& b, double bei, double erforderlich) {
            const std::string ende = " bei " + LaengeText(bei) + " m, erforderlich " + LaengeText(erforderlich) + " m";
            return b.size() >= ende.size() && b.compare(b.size() - ende.size(), ende.size(), ende) == 0;
        };
        std::string b = oben(f.start);
        EXPECT_TRUE(nennt(b, f.start, laenge)) << b;
        EXPECT_EQ(oben(laenge), "");
        // Where the upper anchor alone would do, the rounds take the lower one out of its slip body; the
        // stage shows it at its 5.00 m, in the slip body.
        b = oben(7.30);
        EXPECT_GT(GF.AnkerLaengeGesucht[2], 5.0f);
        EXPECT_FLOAT_EQ(N.AnkerLaenge[2], 5.0f);
        EXPECT_TRUE(nennt(b, 7.30, laenge)) << b;
        b = oben(laenge - 0.01);
        EXPECT_TRUE(nennt(b, laenge - 0.01, laenge)) << b;
    }
}

} // namespace
