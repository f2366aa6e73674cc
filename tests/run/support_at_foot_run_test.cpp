// A support at or near the wall foot: the anchored sheet pile wall of Spundwand_verankert (anchor at 1.5 m,
// excavated to 6 m in stage 2) with a strut added low in the embedded part and the foot given. The stage
// calculates whatever the strut's level down to the foot; a strut below the given foot is refused by name.
// The cantilever of Spundwand_Blum with its one strut at its given foot is held at that point only: it stands
// where the soil in front holds it with the strut pushing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "statics/beam_solver.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/report_reader.h"

namespace {

using zorm1::P;
using zormc::St;

class StuetzeAmFuss : public zortest::LaufTest {
protected:
    // Stage 2 with the foot mode and level given and a strut (inclination 0) at zs as the second support (none
    // where zs is 0), and in load case 1 a wall moment m (kNm/m) at zm where m is not 0; the rows of load case 1,
    // stage 2 as the statics left them. The run's exit status.
    int Rechnen(float modus, float fuss, float zs, float m = 0.0f, float zm = 0.0f) {
        const std::string v = zortest::BeispielKopieren("Spundwand_verankert", "P1");
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(v));
        auto& t = P.Aushubstufen[2];
        t.Wandfuss = modus;
        t.ZWandfuss = fuss;
        if (zs > 0.0f) {
            t.AnzAnker = 2;
            t.ZAnker[2] = zs;
            P.AnzAnkerGesamt = 2;
            P.ZAuflager[2] = zs;
            P.AnkerNeigungGrad[2] = 0.0f;
            P.AnkerLmin[2] = P.AnkerLmin[1];
            P.AnkerLmax[2] = P.AnkerLmax[1];
            P.AnkerAbstand[2] = P.AnkerAbstand[1];
        }
        if (m != 0.0f) {
            P.AnzLastLuftLF[1] = 1;
            P.LuftLastH(1, 1) = 0.0f;
            P.LuftLastM(1, 1) = m;
            P.LuftLastZ(1, 1) = zm;
        }
        EXPECT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        zorrun::Stufen().Nachweise = [this](zorrun::Stufenwerte& w) {
            if (P.LFNr == 1 && P.AushNr == 2) {
                zeilen_.assign(St.ErgebnisTabelle.begin(), St.ErgebnisTabelle.begin() + St.AnzZeilen);
                grund_ = w.statik.KeinGleichgewicht;
            }
            return zorrun::NachweisePlatzhalter(w);
        };
        // Without the verifications, no maxima and no design at the end.
        zorrun::Stufen().LastfallAbschliessen = {};
        zorrun::Stufen().LaufAbschliessen = zorrun::LaufAbschlussPlatzhalter;
        return zorrun::ProjektRechnen(v);
    }
    std::string Meldungen() const {
        std::string m;
        for (const auto& b : vb::headless::Log())
            m += b.prompt + "\n";
        return m;
    }
    // The support rows of the solved stage: depth and force (the jump of Q).
    std::vector<std::pair<float, float>> Stuetzen() const {
        std::vector<std::pair<float, float>> s;
        for (const auto& r : zeilen_)
            if (static_cast<int>(r[zormc::kArt]) == zormc::kAuflager)
                s.push_back({r[zormc::kTiefe], r[zormc::kP1 + 3]});
        return s;
    }
    std::vector<zormc::Ergebniszeile> zeilen_;
    std::string grund_; // why the statics left stage 2 without a table
};

// In rock at 8 m (mode 3) with the strut at the foot itself: the wall is a beam on the anchor (a = 1.5 m) and
// the strut (L = 8 m) with its head free, so the forces follow from statics alone: with the load p of the
// fields (the rows' ordinates, independent of the solution), moments about the strut give the anchor
// A = integral p (L - z) dz / (L - a), and the strut takes S = integral p dz - A. Before, the strut and the
// rock held the foot's deflection twice and the system was singular.
TEST_F(StuetzeAmFuss, StrutAtTheRockFootTakesTheFootForceOfTheProppedBeam) {
    ASSERT_EQ(Rechnen(3.0f, 8.0f, 8.0f), zorrun::kLaufFertig) << Meldungen();
    EXPECT_EQ(Meldungen(), "");
    ASSERT_FALSE(zeilen_.empty());
    const double L = 8.0, a = 1.5;
    double last = 0.0, moment = 0.0, z = 0.0;
    for (const auto& r : zeilen_) {
        if (static_cast<int>(r[zormc::kArt]) != zormc::kFeld) continue;
        const double l = r[zormc::kP1], p0 = r[zormc::kP1 + 2], dp = r[zormc::kP1 + 3];
        last += l * (p0 + dp / 2.0);
        // The field's load about the foot: its resultant at the field's end plus the share inside it.
        moment += l * (p0 + dp / 2.0) * (L - (z + l)) + p0 * l * l / 2.0 + dp * l * l / 6.0;
        z += l;
    }
    ASSERT_NEAR(z, L, 1e-4);
    const double A = moment / (L - a), S = last - A;
    const auto s = Stuetzen();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].first, 1.5f, 1e-4f);
    EXPECT_NEAR(s[1].first, 8.0f, 1e-4f);
    EXPECT_NEAR(s[0].second, A, 0.002 * last);
    EXPECT_NEAR(s[1].second, S, 0.002 * last);
    EXPECT_GT(S, 0.0);
    // The foot passes its whole force to the strut.
    EXPECT_NEAR(zeilen_.back()[zormc::kQ], 0.0, 0.002 * last);
    EXPECT_NEAR(zeilen_.back()[zormc::kM], 0.0, 0.002 * last);
}

// Foot given at 8 m (mode 2, on an earth support): a strut down to the foot calculates, and every solved row set
// balances (the run would stop otherwise); the strut carries a force towards the excavation. A strut 1 cm above
// the foot makes a force couple with it, outside the model of the C force: the stage has no table and says why.
TEST_F(StuetzeAmFuss, GivenFootCalculatesWithAStrutDownToTheFoot) {
    for (float zs : {6.5f, 7.5f, 7.99f, 8.0f}) {
        SCOPED_TRACE(zs);
        ASSERT_EQ(Rechnen(2.0f, 8.0f, zs), zorrun::kLaufFertig) << Meldungen();
        EXPECT_EQ(Meldungen(), "");
        if (zs == 7.99f) {
            EXPECT_NE(grund_.find("Die Stütze in 7,99 m (Anker- bzw. Steifenlage 2) und der Wandfuß in 8,00 m "
                                  "bilden ein Kräftepaar"),
                      std::string::npos)
                << grund_;
            EXPECT_TRUE(zeilen_.empty());
            continue;
        }
        EXPECT_EQ(grund_, "");
        const auto s = Stuetzen();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_NEAR(s[1].first, zs, 1e-4f);
        EXPECT_GT(s[1].second, 0.0f);
        EXPECT_GE(zeilen_.back()[zormc::kTiefe], zs);
    }
}

// A strut 3 mm above a given foot at 10 or 12 m: the driver solves the stage once at the given foot, hinged with
// its force C, and the strut and C held the wall as a force couple: the strut pulling 41 523 kN/m at 10 m and
// 283 975 kN/m at 12 m, C 41 257 and 283 210 kN/m the other way, some hundred times the loads; the run asked
// the user whether the strut may pull that much. That state is no result: the stage is not verified, and its
// reason names the couple, the strut and the foot; no question about the forces. The two forces of a couple
// differ by the loads at most (the wall's horizontal balance).
TEST_F(StuetzeAmFuss, StrutJustAboveAGivenFootPullingAgainstCIsAForceCouple) {
    for (const float fuss : {10.0f, 12.0f}) {
        SCOPED_TRACE(fuss);
        // (The verification stage of this fixture is a stand-in: the run ends either way.)
        ASSERT_EQ(Rechnen(2.0f, fuss, fuss - 0.003f), zorrun::kLaufFertig) << Meldungen();
        // No table: a stage without a valid result asks nothing about its forces.
        EXPECT_TRUE(zeilen_.empty());
        const std::string stelle = vb::Format(fuss - 0.003f, "0.000");
        zortest::Treffer m;
        const zortest::Muster paar(
            "Die Stütze in " + stelle +
            R"( m \(Anker- bzw\. Steifenlage 2\) und der Wandfuß in [\d,]+ m bilden ein )"
            R"(Kräftepaar: die Stütze müsste mit ([\d,]+) kN/m ziehen und die Ersatzkraft C mit )"
            R"(([\d,]+) kN/m, mehr als alle Lasten der Wand zusammen \(([\d,]+) kN/m\)\.)");
        ASSERT_TRUE(paar.Findet(grund_, m)) << grund_;
        const double stuetze = zortest::Berichtszahl(m[1]), c = zortest::Berichtszahl(m[2]),
                     lasten = zortest::Berichtszahl(m[3]);
        EXPECT_GT(c, 10.0 * lasten);
        EXPECT_LE(std::fabs(stuetze - c), lasten);
    }
}

// Stage 2 fixed after Blum (superposed) under a wall moment of -200 kNm/m at 6.5 m in load case 1 (partial
// factors, gamQ 1.3: the wall's moment jumps by +260 kNm/m there). The foot's moment jumps across zero as the
// trial foot passes 6.5 m: the search took that jump for Blum's point (embedment 0.50 m, a moment of 167.29 kNm/m
// left at the foot, C pulling 90.35 kN/m, verified). By hand (the beam clamped at the foot, the anchor at 1.5 m
// keeping the deflection of stage 1, 0.57 mm, EI 125.41 MNm2/m; the design loads 3.3526 + 6.0346 z and the
// passive resistance of the printed list, 66.5 to 66.7 kN/m2 per m below 6 m): below 6.5 m the foot's moment
// falls from +167 through zero at t = 1.87 m, where C would pull 55 kN/m, and rises through zero again at t =
// 2.93 to 2.94 m with C pushing 58 kN/m: Blum's foot. With +200 kNm/m the jump keeps the sign: 3.47 m (3.32 m
// without a moment). The search stops within millimetres of that zero: the C row has no moment and C pushes.
TEST_F(StuetzeAmFuss, BlumTakesNoZeroOfTheFootMomentAtTheJumpOfAWallMoment) {
    for (const auto& [moment, unten, oben] : {std::tuple{-200.0f, 2.91f, 2.97f}, std::tuple{200.0f, 3.45f, 3.49f}}) {
        SCOPED_TRACE(moment);
        ASSERT_EQ(Rechnen(4.0f, 6.01f, 0.0f, moment, 6.5f), zorrun::kLaufFertig) << Meldungen();
        EXPECT_EQ(grund_, "");
        ASSERT_GE(zeilen_.size(), 2u);
        const auto& ende = zeilen_.back();
        ASSERT_EQ(static_cast<int>(ende[zormc::kArt]), zormc::kEnde);
        const float t = ende[zormc::kTiefe] - 6.0f;
        EXPECT_GE(t, unten);
        EXPECT_LE(t, oben);
        EXPECT_LT(std::fabs(ende[zormc::kM]), 0.5f);
        EXPECT_GT(ende[zormc::kQ], 0.0f);
        // The wall's moment jumps at 6.5 m by -gamQ m.
        for (std::size_t i = 1; i < zeilen_.size(); ++i) {
            if (static_cast<int>(zeilen_[i][zormc::kArt]) != zormc::kPunkt) continue;
            EXPECT_NEAR(zeilen_[i][zormc::kTiefe], 6.5f, 1e-4f);
            EXPECT_NEAR(zeilen_[i][zormc::kM] - zeilen_[i - 1][zormc::kM], -1.3f * moment, 0.01f);
        }
    }
}

// Below the given foot the strut holds no wall: the run refuses it before any stage, naming the support, the
// stage and the foot level.
TEST_F(StuetzeAmFuss, StrutBelowTheGivenFootIsRefusedByName) {
    EXPECT_NE(Rechnen(2.0f, 8.0f, 8.5f), zorrun::kLaufFertig);
    EXPECT_NE(
        Meldungen().find("Seite \"Aushubkote\", Aushubzustand 2, Feld \"Anker- koten von oben nach unten:\" "
                         "(Anker 2) = 8,5 m; zulässig 0,01 bis 8 m: das Auflager liegt unter dem Wandfuß (\"zF "
                         "Kote UK Wand (m)\" = 8 m)."),
        std::string::npos)
        << Meldungen();
    EXPECT_TRUE(zeilen_.empty());
}

// The cantilevered sheet pile wall of Spundwand_Blum (partial factors: gamG 1.2 on the earth pressure,
// gamRe 1.3 on the passive resistance; excavated to 4 m), its foot given at 10 m, in soil (mode 2) or hinged
// in rock (mode 3), and one strut at the foot: the wall is held at that point only, its head free. By hand
// (the example's note: Kah = 0.27938, Kph = 4.80693):
//   actions e(z) = 1.2 Kah (10 + 18 z) = 3.35256 + 6.03461 z over 0..10: A = 335.256 kN/m, their moment about
//   the foot 3.35256 * 10^2 / 2 + 6.03461 * 10^3 / 6 = 1173.40 kNm/m;
//   passive resistance (design) b (z - 4), b = Kph 18 / 1.3 = 66.5575, t = 6: whole 1198.03 kN/m with the
//   moment b t^3 / 6 = 2396.07 kNm/m.
// In proportion (1173.40 / 2396.07 = 0.4897) its force 586.7 would leave the strut pulling 251.4 kN/m; with
// the strut pushing at most A, placed from the top: whole down to 4 + d, b d^2 / 2 = A, d = 3.17398, its
// moment A (6 - 2 d / 3) = 1302.14 >= 1173.40: the wall stands (the old check took the whole passive
// resistance, and said "Sicherheitsfaktor 2,65 statt 1,30 ... die Sicherheit reicht nicht"). Mobilised whole
// down to 4 + s and by g below, with the force A - 0.002 and the moment 1173.40 (g from the force, s by
// bisection on the moment): s = 2.76887, g = 0.084969: "bis 6,77 m ganz, darunter zu 8,5 %". The wall's
// moment is that of the actions less the passive resistance above z; its largest where the shear 3.35256 z
// + 3.01730 z^2 - b (z - 4)^2 / 2 vanishes, z = 5.95249, M = 188.95 kNm/m (the fixed cantilever's of the
// example: its passive resistance is whole down there as well). The deflection from the tangent at the foot,
// EI w(z) = integral from z to 10 of (x - z) M(x) dx (Simpson on each side of 6.77 m): w(0) / w(4) = 3.17809
// whatever EI. In soil the passive resistance is mobilised to 335.254 / 1198.03 = 0.280 (Ed00 = 335,25); its
// vertical share with tan(-15 deg) -89.83 kN/m, so that Summe V2(d) = 13.10 (wall 2.6 * 0.42 * 10 * 1.2) +
// 122.02 (A tan 20 deg)
// - 89.83 = 45.30 > 0.
// A strut 1 or 3 mm above the foot is the foot's support (less than the centimetre the given foot keeps below
// a support it searches): the same point, the same answer; 1 or 3 mm below, the strut is below the wall.
class KragwandStrebeAmFuss : public zortest::LaufTest {
protected:
    // Spundwand_Blum with the foot mode and 10 m, the strut at zs (none where zs is 0), its foot bedded or
    // not; its exit status, its boxes and report.
    // A wall moment m (kNm/m) at zm in load case 1 where m is not 0.
    int Rechnen(int16_t modus, float zs, float fuss = 10.0f, bool gebettet = false, float m = 0.0f,
                float zm = 0.0f) {
        const std::string v = zortest::VarianteSchreiben("Spundwand_Blum", "K1", [&] {
            auto& t = P.Aushubstufen[1];
            t.Wandfuss = modus;
            t.ZWandfuss = fuss;
            if (m != 0.0f) {
                P.AnzLastLuftLF[1] = 1;
                P.LuftLastH(1, 1) = 0.0f;
                P.LuftLastM(1, 1) = m;
                P.LuftLastZ(1, 1) = zm;
            }
            if (gebettet) zortest::BettungSetzen(1, {{0.0f, 0.0f}, {5.0f, 50.0f}, {96.0f, 50.0f}});
            if (zs == 0.0f) return;
            t.AnzAnker = 1;
            t.ZAnker[1] = zs;
            P.AnzAnkerGesamt = 1;
            P.ZAuflager[1] = zs;
            P.AnkerNeigungGrad[1] = 0.0f;
            P.AnkerAbstand[1] = 1.0f;
        });
        EXPECT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int ende = zorrun::ProjektRechnen(v);
        boxen_.clear();
        for (const auto& b : vb::headless::Log())
            boxen_ += b.prompt + "\n";
        bericht_.clear();
        std::ifstream f(v + ".AUS", std::ios::binary);
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            bericht_.push_back(vb::FromCp1252(z));
        }
        return ende;
    }
    // The number after `anfang` in the report (the first line holding it); NaN when there is none.
    double Wert(const std::string& anfang) const {
        for (const auto& z : bericht_)
            if (const auto i = z.find(anfang); i != std::string::npos) {
                std::string t = z.substr(i + anfang.size());
                t = t.substr(0, t.find_first_of("*(", t.find_first_not_of(' ')));
                return zortest::Berichtszahl(t);
            }
        return std::nan("");
    }
    // The report's "***" notice that begins with `anfang`, its lines joined.
    std::string Absatz(const std::string& anfang) const {
        std::string t;
        bool drin = false;
        for (const auto& z : bericht_) {
            if (!drin && z.find(anfang) == std::string::npos) continue;
            if (drin && (z.find_first_not_of(' ') == std::string::npos ||
                         z.find("***") != std::string::npos || z.substr(0, 17).find_first_not_of(' ') < 17))
                break;
            drin = true;
            t += (t.empty() ? "" : " ") + z.substr(z.find_first_not_of(' '));
        }
        return t;
    }
    std::string boxen_;
    std::vector<std::string> bericht_;
};

// The cantilever fixed after Blum (the example's stage) under a wall moment of -135 kNm/m at 4.5 m (gamQ 1.3:
// the wall's moment jumps by +175.5 kNm/m there). By the example's hand calculation the loads have the moment
// T(t) = 61.69 (1.4783 + t) + 13.746 t^2 - 10.087 t^3 about the foot t below the excavation level, the beam the
// moment -T(t) + 175.5 at its fixed foot once the foot lies below 4.5 m. The search's first step, from t = 0.01
// to 1.01 m, sees that moment turn from -T(0.01) = -92 to +18.4 (T(1.01) = 157.1): before, it narrowed this
// change down to the jump and took t = 0.50 m (-124.2 to +51.3) for Blum's point. Below the jump the moment
// falls through zero where T rises through 175.5 (t = 1.368 m; the foot's shear -T' is negative there: C would
// pull) and rises through zero again where T falls back to 175.5 below its largest value 188.96 (t = 1.953):
// t = 2.469 m, Blum's foot. With +135 kNm/m: T = -175.5 at t = 4.258 m. The report's "Rechn. Einbindetiefe"
// holds the foot the search stopped at, within millimetres.
TEST_F(KragwandStrebeAmFuss, BlumTakesNoZeroAtTheJumpOfAWallMomentOnTheCantilever) {
    const auto T = [](double t) { return 61.69 * (1.4783 + t) + 13.746 * t * t - 10.087 * t * t * t; };
    EXPECT_NEAR(T(1.01), 157.13, 0.01);
    EXPECT_NEAR(T(0.5), 124.22, 0.01);
    EXPECT_NEAR(T(1.368), 175.5, 0.05);
    EXPECT_NEAR(T(2.469), 175.5, 0.05);
    EXPECT_NEAR(T(4.2577), -175.5, 0.05);
    for (const auto& [m, t] : {std::pair{-135.0f, 2.469}, std::pair{135.0f, 4.258}}) {
        SCOPED_TRACE(m);
        ASSERT_EQ(Rechnen(4, 0.0f, 4.01f, false, m, 4.5f), zorrun::kLaufFertig) << boxen_;
        EXPECT_EQ(boxen_, "");
        EXPECT_NEAR(Wert("Rechn. Einbindetiefe  t ="), t, 0.005);
    }
}

// The figures of a stage that stands, from its report.
struct Antwort {
    double noetig = 0, groesst = 0, zVoll = 0, prozent = 0, minM = 0, w0 = 0, w4 = 0;
};

TEST_F(KragwandStrebeAmFuss,
       AStrutAtTheFootHoldsTheWallWhereTheSoilInFrontTakesTheMomentWithTheStrutPushing) {
    // The mobilisation and the moment by hand (the head comment's closed forms), before they are held against
    // the reports.
    const double a0 = 1.2 * 0.27938 * 10.0, a1 = 1.2 * 0.27938 * 18.0, b = 4.80693 * 18.0 / 1.3;
    const double A = a0 * 10.0 + a1 * 50.0, M = a0 * 50.0 + a1 * 1000.0 / 6.0;
    EXPECT_NEAR(A, 335.256, 0.001);
    EXPECT_NEAR(M, 1173.40, 0.005);
    const double d = std::sqrt(2.0 * A / b);
    EXPECT_NEAR(A * (6.0 - 2.0 * d / 3.0), 1302.14, 0.005);
    constexpr double s = 2.76887, zmax = 5.95249;
    // Above 4 + s the passive resistance is whole.
    const double Mmax =
        a0 * zmax * zmax / 2.0 + a1 * std::pow(zmax, 3) / 6.0 - b * std::pow(zmax - 4.0, 3) / 6.0;
    EXPECT_NEAR(Mmax, 188.95, 0.005);

    std::vector<std::pair<std::string, Antwort>> antworten;
    for (const int16_t modus : {int16_t{2}, int16_t{3}}) {
        // 10.0: the level the stage page stores for a strut typed at the foot ("10").
        for (const float zs : {9.997f, 9.999f, 10.0f}) {
            const std::string fall =
                "mode " + std::to_string(modus) + ", strut at " + vb::Format(zs, "0.000");
            SCOPED_TRACE(fall);
            ASSERT_EQ(Rechnen(modus, zs), zorrun::kLaufFertig) << boxen_;
            EXPECT_EQ(boxen_, "");
            const std::string hinweis = Absatz("*** Lastfall 1, Aushub 1: Der Wandkopf ist frei");
            const std::string halt = zs == 10.0f
                                         ? "10,00 m (Anker- bzw. Steifenlage 1) gehalten, am Wandfuß. "
                                         : vb::Format(zs, "0.000") +
                                               " m (Anker- bzw. Steifenlage 1) gehalten, am Wandfuß in "
                                               "10,00 m. ";
            EXPECT_NE(hinweis.find("Der Wandkopf ist frei und die Wand nur in " + halt +
                                   "Um diesen Punkt nimmt der Erdwiderstand das Moment der Lasten ("),
                      std::string::npos)
                << hinweis;
            zortest::Treffer m;
            static const zortest::Muster zahlen(
                R"(Lasten \(([\d,]+) kNm/m\) auf, bei drückender Stütze höchstens )"
                R"(([\d,]+) kNm/m; angesetzt ist er bis ([\d,]+) m ganz, darunter )"
                R"(zu ([\d,]+) %\. Die Biegelinie bezieht sich auf die Tangente am )"
                R"(Wandfuß)");
            ASSERT_TRUE(zahlen.Findet(hinweis, m)) << hinweis;
            Antwort a;
            a.noetig = zortest::Berichtszahl(m[1]);
            a.groesst = zortest::Berichtszahl(m[2]);
            a.zVoll = zortest::Berichtszahl(m[3]);
            a.prozent = zortest::Berichtszahl(m[4]);
            EXPECT_NEAR(a.noetig, M, 0.02);
            EXPECT_NEAR(a.groesst, 1302.14, 0.02);
            EXPECT_NEAR(a.zVoll, 4.0 + s, 0.006);
            EXPECT_NEAR(a.prozent, 8.5, 0.06);
            a.minM = Wert("min M(d) =");
            EXPECT_NEAR(a.minM, -Mmax, 0.06);
            // The deflections of the table's first rows at the head and at the excavation level.
            for (const auto& z : zortest::Zustandstabelle(bericht_, 1, 1)) {
                std::istringstream zeile(z);
                std::vector<std::string> w;
                for (std::string x; zeile >> x;)
                    w.push_back(x);
                if (w.size() < 5) continue;
                if (w[0] == "0,00" && a.w0 == 0.0) a.w0 = zortest::Berichtszahl(w[2]);
                if (w[0] == "4,00" && a.w4 == 0.0) a.w4 = zortest::Berichtszahl(w[2]);
            }
            ASSERT_GT(a.w4, 0.0);
            EXPECT_NEAR(a.w0 / a.w4, 3.17809, 0.002);
            // The strut pushes by less than the report shows; the rock takes nothing.
            const double stuetze = Wert("Anker u. Steifen   Ah   =");
            EXPECT_TRUE(std::isnan(stuetze) || std::fabs(stuetze) < 0.005) << stuetze;
            EXPECT_TRUE(std::isnan(Wert("Felslager          Ah   ="))) << "a rock force";
            if (modus == 2) {
                // In soil the earth support's block and the vertical equilibrium count what the wall
                // mobilises.
                EXPECT_NEAR(Wert("Ed00 ="), A, 0.01);
                EXPECT_NEAR(Wert("Mobilisierungsgrad      ="), 0.28, 0.001);
                EXPECT_NEAR(Wert("Summe              V2(d)="), 45.30, 0.05);
            }
            antworten.emplace_back(fall, a);
        }
        // Below the foot the strut holds no wall: refused before any stage.
        for (const auto& [zs, text] : {std::pair{10.001f, "10,001"}, std::pair{10.003f, "10,003"}}) {
            SCOPED_TRACE(text);
            EXPECT_EQ(Rechnen(modus, zs), zorrun::kLaufNichtFertig);
            EXPECT_NE(boxen_.find(
                          std::string("Seite \"Aushubkote\", Aushubzustand 1, Feld \"Anker- koten von oben "
                                      "nach unten:\" (Anker 1) = ") +
                          text + " m; zulässig 0,01 bis 10 m: das Auflager liegt unter dem Wandfuß (\"zF Kote UK "
                                 "Wand (m)\" = 10 m)."),
                      std::string::npos)
                << boxen_;
        }
    }
    // The deepest given foot the stage page takes, 98.99 m, with the strut there (the old check said
    // "Sicherheitsfaktor 12,46 statt 1,30 ... die Sicherheit reicht nicht"): A = 29898.49 kN/m, M = 992025.9
    // kNm/m; with the strut pushing at most A (94.99 - 2 d / 3), d = sqrt(2 A / b) = 29.9738 m: 2242611
    // kNm/m. The wall stands (whatever its section then makes of a wall 99 m long).
    {
        SCOPED_TRACE("98.99 m");
        Rechnen(2, 98.99f, 98.99f);
        const std::string hinweis = Absatz("*** Lastfall 1, Aushub 1: Der Wandkopf ist frei");
        zortest::Treffer m;
        static const zortest::Muster zahlen(R"(Lasten \(([\d,]+) kNm/m\) auf, bei drückender Stütze höchstens )"
                                            R"(([\d,]+) kNm/m; angesetzt)");
        ASSERT_TRUE(zahlen.Findet(hinweis, m)) << hinweis << boxen_;
        EXPECT_NEAR(zortest::Berichtszahl(m[1]), 992025.9, 992025.9 * 2e-5);
        EXPECT_NEAR(zortest::Berichtszahl(m[2]), 2242611.0, 2242611.0 * 2e-5);
        EXPECT_EQ(boxen_.find("Sicherheit"), std::string::npos) << boxen_;
        EXPECT_FALSE(zortest::Zustandstabelle(bericht_, 1, 1).empty());
    }
    // One point at the foot, one answer: the same figures at every level and in either foot mode.
    for (const auto& [fall, a] : antworten) {
        SCOPED_TRACE(fall);
        const Antwort& e = antworten.front().second;
        EXPECT_EQ(a.noetig, e.noetig);
        EXPECT_EQ(a.groesst, e.groesst);
        EXPECT_EQ(a.zVoll, e.zVoll);
        EXPECT_EQ(a.prozent, e.prozent);
        EXPECT_EQ(a.minM, e.minM);
        EXPECT_EQ(a.w0, e.w0);
        EXPECT_EQ(a.w4, e.w4);
    }
}

// The same cantilever without any support, its foot given at 10 m in soil: before, the free search on the
// earth support was singular ("NENNERDETERMINANTE"). The given foot's point holds it as the strut at the foot
// did, by the same mechanics: the figures of the head comment (1173,40 kNm/m needed, at most 1302,14 with the
// point pushing, whole down to 6,77 m and 8,5 % below, min M -188,95 kNm/m). On a free earth support (mode 1)
// nothing holds the free head: the stage says so and what to change.
TEST_F(KragwandStrebeAmFuss, WithoutAnySupportTheGivenFootsPointHoldsTheWallAsTheStrutAtTheFootDid) {
    ASSERT_EQ(Rechnen(2, 0.0f), zorrun::kLaufFertig) << boxen_;
    EXPECT_EQ(boxen_.find("NENNERDETERMINANTE"), std::string::npos) << boxen_;
    const std::string hinweis = Absatz("*** Lastfall 1, Aushub 1: Der Wandkopf ist frei");
    zortest::Treffer m;
    static const zortest::Muster zahlen(
        R"(ohne Anker und Steifen nur am Wandfuß in 10,00 m gehalten\. Um diesen Punkt nimmt der )"
        R"(Erdwiderstand das Moment der Lasten \(([\d,]+) kNm/m\) auf, bei drückendem Auflager am Fuß )"
        R"(höchstens ([\d,]+) kNm/m; angesetzt ist er bis ([\d,]+) m ganz, darunter zu ([\d,]+) %)");
    ASSERT_TRUE(zahlen.Findet(hinweis, m)) << hinweis;
    EXPECT_NEAR(zortest::Berichtszahl(m[1]), 1173.40, 0.02);
    EXPECT_NEAR(zortest::Berichtszahl(m[2]), 1302.14, 0.02);
    EXPECT_NEAR(zortest::Berichtszahl(m[3]), 6.77, 0.006);
    EXPECT_NEAR(zortest::Berichtszahl(m[4]), 8.5, 0.06);
    EXPECT_NEAR(Wert("min M(d) ="), -188.95, 0.06);

    // Foot at 7 m: actions A = 3.35256 * 7 + 6.03461 * 49 / 2 = 171.316 kN/m with the moment 3.35256 * 49 / 2
    // + 6.03461 * 343 / 6 = 427.12 kNm/m about the foot; the whole passive resistance over t = 3 m gives only
    // b t^3 / 6 = 299.51 kNm/m, less still with the point pushing: whole down to 4 + d, b d^2 / 2 = A, its
    // moment A (3 - 2 d / 3).
    {
        const double a0 = 1.2 * 0.27938 * 10.0, a1 = 1.2 * 0.27938 * 18.0, b = 4.80693 * 18.0 / 1.3;
        const double A = a0 * 7.0 + a1 * 24.5, M = a0 * 24.5 + a1 * 343.0 / 6.0;
        const double d = std::sqrt(2.0 * A / b), groesst = A * (3.0 - 2.0 * d / 3.0);
        EXPECT_NEAR(M, 427.12, 0.005);
        EXPECT_EQ(Rechnen(2, 0.0f, 7.0f), zorrun::kLaufNichtFertig);
        EXPECT_EQ(boxen_.find("NENNERDETERMINANTE"), std::string::npos) << boxen_;
        const std::string grund = Absatz("*** Lastfall 1, Aushub 1: kein Gleichgewicht");
        static const zortest::Muster keins(
            R"(ohne Anker und Steifen nur am Wandfuß in 7,00 m gehalten: um diesen Punkt braucht die Wand vom )"
            R"(Erdwiderstand ein Moment von ([\d,]+) kNm/m, er gibt bei drückendem Auflager am Fuß höchstens )"
            R"(([\d,]+) kNm/m\. Den Wandfuß tiefer legen, die Wand stützen \(Anker oder Steife\) oder den Fuß )"
            R"(einspannen \(nach Blum\)\.)");
        ASSERT_TRUE(keins.Findet(grund, m)) << grund;
        EXPECT_NEAR(zortest::Berichtszahl(m[1]), M, 0.02);
        EXPECT_NEAR(zortest::Berichtszahl(m[2]), groesst, 0.02);
    }
    // Mode 1: no hold, no box of the solver.
    EXPECT_EQ(Rechnen(1, 0.0f), zorrun::kLaufNichtFertig);
    EXPECT_EQ(boxen_.find("NENNERDETERMINANTE"), std::string::npos) << boxen_;
    EXPECT_NE(
        Absatz("*** Lastfall 1, Aushub 1: kein Gleichgewicht")
            .find("Die Wand ist ohne Anker und Steifen und ihr Kopf frei: frei im Boden aufgelagert dreht "
                  "sie sich um ihren Fuß, nichts hält sie."),
        std::string::npos)
        << boxen_;
}

// A strut 1 cm above the foot hinged in rock is a support of its own, and with the rock a force couple: with the
// soil in front applied whole as a load (2396.07 kNm/m by the head comment) the strut takes what that leaves
// over the actions' 1173.40 kNm/m over a lever of 0.01 m, a pull of (2396.07 - 1173.40) / 0.01 = 122267 kN/m.
// The passive resistance is mobilised from the top only as far as the rock needs it to push, so that the
// strut takes the most: whole down to 4 + s and none below it gives the moment b (3 s^2 - s^3 / 3) about the
// foot (b = 66.5575 kN/m3) and the force b s^2 / 2; the strut takes (1173.40 - moment) / 0.01 and the rock the
// rest of the actions' 335.256 kN/m. The rock just pushes where the moment leaves 0.01 (335.256 - b s^2 / 2)
// to the strut: s = 2.9588 (6,96 m), the passive force 291.35 kN/m, the strut 43.90 kN/m (by hand, as the rock
// took before with the strut carrying nothing: the two lie 1 cm apart). The wall's moment down to the
// excavation level and below it to where the passive resistance balances the actions (5.95 m) is that of the
// free head: min M -188.95 kNm/m.
TEST_F(KragwandStrebeAmFuss, AStrutACentimetreAboveTheRockFootTakesWhatTheRockNeedNotTake) {
    EXPECT_EQ(Rechnen(3, 9.99f), zorrun::kLaufFertig) << boxen_;
    const std::string hinweis = Absatz("*** Lastfall 1, Aushub 1: Der Erdwiderstand vor dem Felsfuß");
    EXPECT_NE(hinweis.find("tragen: von oben bis 6,96 m ganz, darunter nicht"), std::string::npos) << hinweis;
    // The lever of 1 cm multiplies the digits of the moment by 100: the share of the two within 0.2 kN/m.
    EXPECT_NEAR(Wert("Anker u. Steifen   Ah   ="), 43.90, 0.2);
    // The rock just pushes: its line shows at most a rounding of 0, or, where it pushes by less than the
    // report shows, is left out.
    const double fels = Wert("Felslager          Ah   =");
    EXPECT_TRUE(std::isnan(fels) || std::fabs(fels) < 0.2) << fels;
    EXPECT_FALSE(std::any_of(bericht_.begin(), bericht_.end(),
                             [](const std::string& z) { return z.find("Felslag.-") != std::string::npos; }));
    EXPECT_NEAR(Wert("min M(d) ="), -188.95, 0.06);
    EXPECT_EQ(boxen_.find("nicht nachgewiesen"), std::string::npos) << boxen_;
}

// The foot bedded and hinged in rock with the strut 1 or 3 mm above it: 1 mm above, the node builder joined
// the strut and the foot (less than 0.001 m apart) and both held the deflection of the one node, so that the
// solver stopped ("NENNERDETERMINANTE"); 3 mm above, the strut and the rock held the wall as a force couple.
// Now a strut less than a centimetre above a rock foot takes the foot's shear as at the foot itself, as the
// free head held at its foot does: one point, one answer, the strut's force and the least moment those of
// the strut at the foot within the millimetres. (The foot at 7 m: at 10 m the strut 1 mm above and the foot
// happened to be told apart before.) The question about the strut names it by its own level, to the
// millimetre beside the rock's 7,00.
TEST_F(KragwandStrebeAmFuss, ABeddedRockFootWithTheStrutAMillimetreAboveIsTheStrutAtTheFoot) {
    const auto kraft = [this](const std::string& kote) {
        const std::string frage = "Auflager bei z = " + kote + " m: ";
        const auto i = boxen_.find(frage);
        if (i == std::string::npos) return std::nan("");
        const auto a = i + frage.size();
        return zortest::Berichtszahl(boxen_.substr(a, boxen_.find(" kN/m", a) - a));
    };
    Rechnen(3, 7.0f, 7.0f, true);
    const double mFuss = Wert("min M(d) ="), sFuss = kraft("7,00");
    ASSERT_FALSE(std::isnan(mFuss)) << boxen_;
    ASSERT_FALSE(std::isnan(sFuss)) << boxen_;
    for (const auto& [zs, kote] : {std::pair{6.999f, "6,999"}, std::pair{6.997f, "6,997"}}) {
        SCOPED_TRACE(zs);
        Rechnen(3, zs, 7.0f, true);
        EXPECT_EQ(boxen_.find("NENNERDETERMINANTE"), std::string::npos) << boxen_;
        EXPECT_NEAR(Wert("min M(d) ="), mFuss, 0.002 * std::fabs(mFuss)) << boxen_;
        EXPECT_NEAR(kraft(kote), sFuss, 0.002 * std::fabs(sFuss)) << boxen_;
    }
}

} // namespace
namespace {

// The same with the rock foot at 7 m and the strut at 6.99 m, the section's design left out: the actions A =
// 171.316 kN/m with 427.12 kNm/m about the foot (the figures of WithoutAnySupport...); with the rock and the
// strut pushing, the most the passive resistance and the strut give about the foot is the force A placed as
// high as it can be: the passive resistance whole from 4 m down to 4 + d, b d^2 / 2 = A (above the strut), its
// moment A (3 - 2 d / 3) = 254.82 kNm/m. No state with everything pushing: not verified with both moments
// (before, the run ended verified on the rock's pull of 12 888 kN/m, then on the force couple).
TEST_F(KragwandStrebeAmFuss, AStrutACentimetreAboveAShortRockFootHasNoStateWithEverythingPushing) {
    const std::string v = zortest::VarianteSchreiben("Spundwand_Blum", "K1", [&] {
        auto& t = P.Aushubstufen[1];
        t.Wandfuss = 3;
        t.ZWandfuss = 7.0f;
        t.AnzAnker = 1;
        t.ZAnker[1] = 6.99f;
        P.AnzAnkerGesamt = 1;
        P.ZAuflager[1] = 6.99f;
        P.AnkerNeigungGrad[1] = 0.0f;
        P.AnkerAbstand[1] = 1.0f;
        P.BemessungEin = 0;
    });
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    EXPECT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufNichtFertig);
    std::string boxen;
    for (const auto& b : vb::headless::Log())
        boxen += b.prompt + "\n";
    const double b = 4.80693 * 18.0 / 1.3, a0 = 1.2 * 0.27938 * 10.0, a1 = 1.2 * 0.27938 * 18.0;
    const double A = a0 * 7.0 + a1 * 24.5, d = std::sqrt(2.0 * A / b), groesst = A * (3.0 - 2.0 * d / 3.0);
    EXPECT_NEAR(groesst, 254.82, 0.005);
    zortest::Treffer m;
    static const zortest::Muster keins(
        R"(kein Gleichgewicht, nicht nachgewiesen\. Der Wandfuß in 7,00 m ist im Fels drehbar gelagert und die )"
        R"(Wand in 6,99 m \(Anker- bzw\. Steifenlage 1\) gestützt: um den Wandfuß braucht die Wand ein Moment )"
        R"(von ([\d,]+) kNm/m, Erdwiderstand und Stützen geben bei drückenden Stützen und drückendem Felslager )"
        R"(höchstens ([\d,]+) kNm/m\.)");
    ASSERT_TRUE(keins.Findet(boxen, m)) << boxen;
    EXPECT_NEAR(zortest::Berichtszahl(m[1]), 427.12, 0.02);
    EXPECT_NEAR(zortest::Berichtszahl(m[2]), groesst, 0.02);
}

} // namespace
