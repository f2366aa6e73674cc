// The pieces of a stage on small hand-set cases: the passive diagram of an iteration, the bedding
// limit, hydraulic heave and the mean partial factor; and the result files of a solved stage.
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "earthpressure/state.h"
#include "frame/run_status.h"
#include "platform/runtime/vbfile.h"
#include "stage_fixture.h"
#include "statics/stage.h"
#include "statics/state.h"
#include "tests/support/handover_files.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"

namespace {

using namespace statik_test;
using zorm1::P;
using zormc::St;

float Zahl(const std::string& s) {
    return std::stof(s);
}

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> v;
    std::string f;
    for (char c : zeile) {
        if (c == ',') {
            v.push_back(f);
            f.clear();
        } else if (c != '\r') {
            f += c;
        }
    }
    v.push_back(f);
    return v;
}

// One soil layer, excavation at 4 m, a working folder; the earth-pressure stage handed over no passive list
// (flag 0).
class Stufenteile : public ::testing::Test {
protected:
    void SetUp() override {
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
        vb::SetDecimalSeparator('.');
        P.AnzErd = 1;
        zormcom::Lauf.SchichtKote[1] = 0.0f;
        zormcom::Lauf.SchichtKote[2] = 99.0f;
        P.SchichtDicke[1] = 99.0f;
        P.SchichtGammaAush[1] = 18.0f;
        P.SchichtGammaAuftriebAush[1] = 10.0f;
        zormcom::Lauf.SchichtKpgh[1] = 3.0f;
        P.ZWasserErd = P.ZWasserLuft = 99.0f;
        P.zAush = 4.0f;
        zormcom::Lauf.zFuss = 8.0f;
        P.Etap = 1.5f;
        P.EtaAnpass = 1.0f;
        P.gamH = P.gamGstb = 1.0f;
        std::ofstream("ZOREPP.") << "0\r\n";
    }
    // The statics of one stage on the values of the test.
    zormc::Statikstufe& Stufe() {
        if (!stufe_) stufe_.emplace(eingabe_, erddruck_, sicker_, senkungen_);
        return *stufe_;
    }
    // A passive list of the trial slip planes, as the earth-pressure stage hands it over.
    void Gleitflaechenliste(std::vector<std::array<float, 4>> zeilen) {
        erddruck_.Epp = zormb::Erdwiderstandsliste{1, true, std::move(zeilen)};
        stufe_.reset();
    }
    static float Wert(const zor::Ordinatenliste& L, float z) {
        float y = 0.0f;
        zormc::Interpolieren(L, z, y);
        return y;
    }
    zortest::WorkingFolder dir_;
    zormcom::Eingabewerte eingabe_;
    zormb::Erddruckergebnis erddruck_;
    zormcom::Sickerzustand sicker_;
    zormc::Auflagersenkungen senkungen_;
    std::optional<zormc::Statikstufe> stufe_;
};

TEST_F(Stufenteile, PassiveDiagramFromTheLayerCoefficients) {
    // Cohesion at the excavation level (c 10, Kpch 4, Etap 1.5): a jump from 0 to -26.67 at 4 m, then
    // -(3 x 18 (z - 4) + 40) / 1.5 down to the foot.
    P.SchichtCp[1] = 10.0f;
    zormcom::Lauf.SchichtKpch[1] = 4.0f;
    zormc::ErdwiderstandIteration(Stufe());
    const auto& eph = zormcom::Lauf.Eph;
    ASSERT_GE(eph.n, 3);
    EXPECT_EQ(eph.z[1], 0.0f);
    EXPECT_EQ(eph.z[eph.n], 8.0f);
    int sprung = 0;
    for (int i = 2; i <= eph.n; ++i)
        if (eph.z[i] == 4.0f && eph.z[i - 1] == 4.0f) {
            EXPECT_EQ(eph.e[i - 1], 0.0f);
            EXPECT_NEAR(eph.e[i], -26.667f, 0.001f);
            ++sprung;
        }
    EXPECT_EQ(sprung, 1);
    EXPECT_NEAR(eph.e[eph.n], -(3.0f * 18.0f * 4.0f + 40.0f) / 1.5f, 0.01f);
    // Resultant to the foot: 26.67 x 4 + 144 x 4 / 2.
    EXPECT_NEAR(St.EphKopie, 26.667f * 4.0f + 144.0f * 2.0f, 0.05f);
    EXPECT_EQ(St.TanDeltaP, 0.0f); // no wall friction
    // The copy for the driver holds the uncut list; the file gets the characteristic ordinates when the
    // stage's statics ends.
    EXPECT_EQ(St.SigmaVKopie[St.AnzAuflagerAlle][1], 99.0f);
    zormc::StufendateienSchreiben(Stufe());
    const auto z = zortest::Zeilen("ZOREPP.", false);
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[0], "0");
    EXPECT_EQ(std::stoi(z[1]), St.AnzAuflagerAlle);
    const auto letzte = Felder(z[1 + St.AnzAuflagerAlle]);
    EXPECT_NEAR(Zahl(letzte[1]), -(3.0f * 18.0f * 95.0f + 40.0f), 0.5f);
}

TEST_F(Stufenteile, PassiveDiagramFromTheTrialPlanesAndCohesionlessSoil) {
    // Cohesionless: no jump at 4 m, the list runs from (4, 0) to the foot.
    zormc::ErdwiderstandIteration(Stufe());
    const auto& eph = zormcom::Lauf.Eph;
    for (int i = 1; i <= eph.n; ++i)
        if (eph.z[i] <= 4.0f) {
            EXPECT_EQ(eph.e[i], 0.0f) << eph.z[i];
        }
    EXPECT_NEAR(Wert(eph, 6.0f), -72.0f, 0.01f);
    // Flag 1: the rows of the list divided by Etap; the file is not rewritten.
    Gleitflaechenliste({{0, 0, 0, 0}, {4, 0, 0.5f, 1}, {8, -300, 0.5f, 1}});
    zormc::ErdwiderstandIteration(Stufe());
    EXPECT_EQ(eph.n, 3);
    EXPECT_NEAR(eph.e[3], -200.0f, 0.001f);
    zormc::StufendateienSchreiben(Stufe());
    EXPECT_EQ(vb::ReadFileBytes("ZOREPP."), "0\r\n");
}

// A stage's trial foot levels leave the file alone and go on with the list the last of them made; when the
// stage's statics ends the file holds what the last level made.
TEST_F(Stufenteile, AStagesTrialLevelsWriteThePassiveListOnceWhenItsStaticsEnds) {
    zormcom::Lauf.zFuss = 9.0f;
    zormc::ErdwiderstandIteration(Stufe());
    zormc::StufendateienSchreiben(Stufe());
    const std::string allein = vb::ReadFileBytes("ZOREPP.");
    ASSERT_GT(allein.size(), 10u);

    std::ofstream("ZOREPP.", std::ios::trunc) << "0\r\n";
    zormcom::Lauf.Eph = {};
    stufe_.reset();
    zormcom::Lauf.zFuss = 8.0f;
    zormc::ErdwiderstandIteration(Stufe());
    EXPECT_EQ(vb::ReadFileBytes("ZOREPP."), "0\r\n");
    zormcom::Lauf.zFuss = 9.0f;
    zormc::ErdwiderstandIteration(Stufe());
    EXPECT_EQ(vb::ReadFileBytes("ZOREPP."), "0\r\n");
    zormc::StufendateienSchreiben(Stufe());
    EXPECT_EQ(vb::ReadFileBytes("ZOREPP."), allein);
    // What the statics hands on is what the file gives back.
    zortest::ErdwiderstandslistePruefen(Stufe().epp);
}

} // namespace

namespace {

// A bedded cantilever in sand (excavation 4 m, 20 MN/m3 down to the foot, bedding checked against the
// earth resistance): the springs carry the whole load, and no spring pushes harder than the earth.
TEST_F(SandStatik, BeddedCantileverWithTheBeddingCheck) {
    P.Wandfuss = 1;
    P.ZWandfuss = 4.0f;
    P.FussGebettet[1] = 1;
    P.BettAnz[1] = 2;
    P.BettT(1, 1) = 0.0f;
    P.BettC(1, 1) = 20.0f;
    P.BettT(1, 2) = 5.0f;
    P.BettC(1, 2) = 20.0f;
    P.BettungPruefen = 1;
    ASSERT_EQ(Rechnen(), "D");
    EXPECT_EQ(St.GebetteteKragwand, 1);
    EXPECT_LE(St.BettungDurchlauf, 16);
    EXPECT_EQ(St.BettungReduziert, 1);
    // Equilibrium of the rows: with a free head and a free foot the springs carry the load of the
    // elements (length l, ordinate p0 at the top, increase dp), forces and moments about the head.
    float last = 0.0f, federn = 0.0f, moment = 0.0f, lastMoment = 0.0f, z0 = 0.0f;
    for (int i = 0; i < St.AnzZeilen; ++i) {
        const auto& r = St.ErgebnisTabelle[i];
        const int art = static_cast<int>(r[zormc::kArt]);
        if (art == zormc::kPunkt) {
            federn += r[zormc::kP1 + 4] * r[zormc::kW];
            moment += r[zormc::kP1 + 4] * r[zormc::kW] * r[zormc::kTiefe];
        } else if (art == zormc::kFeld) {
            const float l = r[zormc::kP1], p0 = r[zormc::kP1 + 2], dp = r[zormc::kP1 + 3];
            last += l * (p0 + dp / 2.0f);
            lastMoment += l * p0 * (z0 + l / 2.0f) + l * dp / 2.0f * (z0 + 2.0f * l / 3.0f);
        }
        if (art != zormc::kKopfMarke) z0 = r[zormc::kTiefe];
    }
    EXPECT_GT(last, 40.0f);
    EXPECT_NEAR(federn, last, 0.01f * last);
    EXPECT_NEAR(moment, lastMoment, 0.01f * lastMoment);
    // "ZORBETTU": the foot, then depth, initial and used modulus of every point down to the foot.
    const auto b = zortest::Zeilen("ZORBETTU", false);
    ASSERT_GE(b.size(), 3u);
    EXPECT_NEAR(Zahl(b[0]), zormcom::Lauf.zFuss, 1e-4f);
    bool reduziert = false;
    for (std::size_t i = 1; i < b.size(); ++i) {
        const auto f = Felder(b[i]);
        ASSERT_EQ(f.size(), 3u);
        EXPECT_LE(Zahl(f[0]), zormcom::Lauf.zFuss + 1e-4f);
        EXPECT_NEAR(Zahl(f[1]), 20.0f, 1e-4f);
        EXPECT_LE(Zahl(f[2]), 20.0f + 1e-4f);
        if (Zahl(f[2]) < 19.99f) reduziert = true;
    }
    EXPECT_TRUE(reduziert);
    // "ZOREwidVerw.11": the mobilised pressure stays within the characteristic passive pressure
    // 3 x 18 (z - HUmlagerung) (no safety factor with a bedded foot here: EtaBettung 0 multiplies the
    // design ordinate by Etap).
    const auto v = zortest::Zeilen("ZOREwidVerw.11", false);
    ASSERT_EQ(v.size(), b.size() - 1);
    for (const auto& zeile : v) {
        const auto f = Felder(zeile);
        const float z = Zahl(f[0]), p = Zahl(f[1]);
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 54.0f * (z - 4.0f) + 0.05f) << z;
    }
}

} // namespace

namespace {

TEST_F(Stufenteile, MoreThanFiftyPassivePointsAreRefused) {
    std::vector<std::array<float, 4>> zeilen;
    for (int i = 0; i < 60; ++i)
        zeilen.push_back({static_cast<float>(i) * 0.1f, static_cast<float>(-i), 0.0f, 0.0f});
    Gleitflaechenliste(std::move(zeilen));
    EXPECT_THROW(zormc::ErdwiderstandIteration(Stufe()), zor::CalcAbort);
}

// Seepage from 2 m behind to 6 m in front of a Blum cantilever: the stage answers "B" while the water unit
// weight behind the wall changes, then once more after it has converged, then "D"; the closing pass
// resets the seepage file with the gradients of the stage.
TEST_F(SandStatik, SeepageIterationOfAStage) {
    Unterstroemt();
    zor::Laufstatus status = Rechnen() == "B" ? zor::Laufstatus::Nochmal : zor::Laufstatus::Weiter;
    int durchlaeufe = 1;
    while (status == zor::Laufstatus::Nochmal && durchlaeufe < 40) {
        status = Durchlauf() == "B" ? zor::Laufstatus::Nochmal : zor::Laufstatus::Weiter;
        ++durchlaeufe;
    }
    ASSERT_EQ(status, zor::Laufstatus::Weiter);
    EXPECT_GE(durchlaeufe, 3);
    EXPECT_LE(durchlaeufe, zormc::kMaxSickerDurchlaeufe + 1);
    // The gradients of the last pass: i_e = 0.7 dh / (te + sqrt(te tx)) at the foot plus extra embedment.
    const float z = zormcom::Lauf.zFuss + St.DeltaT, te = z - 2.0f, tx = z - 6.0f;
    EXPECT_NEAR(zormb::B.GefaelleErd, 2.8f / (te + std::sqrt(te * tx)), 2e-3f);
    EXPECT_NEAR(zormb::B.GefaelleLuft, -2.8f / (tx + std::sqrt(te * tx)), 2e-3f);
    EXPECT_NEAR(St.WasserwichteErd, (1.0f - zormb::B.GefaelleErd) * 10.0f, 1e-4f);
    const auto z10 = Felder(zortest::Zeilen("zorz10", false)[0]);
    ASSERT_EQ(z10.size(), 6u);
    EXPECT_EQ(z10[0], "0");
    EXPECT_EQ(z10[2], "10");
    EXPECT_NEAR(Zahl(z10[4]), zormb::B.GefaelleErd, 1e-5f);
}

} // namespace
