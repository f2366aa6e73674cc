// A wall whose foot is hinged in rock, with the passive resistance in front of it superposed and applied as a
// load of the beam: the soil in front gives what equilibrium needs, up to its design value, and the rock only
// pushes.
//
// The project, by hand: sand (phi 30, gamma 18 kN/m3, no wall friction, no cohesion) with no load, Ka = 1/3,
// Kp = 3, global safety 1.5; excavated to zA, the foot hinged in rock at 8.0 m. Earth pressure e = 6 z, design
// passive pressure 36 (z - zA) below zA; superposed, the net pressure 6 z - 36 (z - zA) = 36 zA - 30 z is a
// load down to z0 = 1.2 zA and the passive resistance below it. EahErd = 6 * 8^2 / 2 = 192 kN/m, Rhd = 18 (8 -
// zA)^2 kN/m.
// zA = 5: load E = 75 + 15 = 90 with the moment about the head 75 * 10/3 + 15 * 16/3 = 330; the passive
// resistance Eph = 60 (0 at 6 m to 60 at 8 m) with the moment 60 * 22/3 = 440; Rhd = 162.
// With a support at s (0: the head hinged) the wall is a beam on two supports, the support and the rock:
// the rock's reaction with the whole passive resistance R1 = (330 - 90 s - (440 - 60 s)) / (8 - s), without it
// R0 = (330 - 90 s) / (8 - s). Scaled by f = R0 / (R0 - R1) = (330 - 90 s) / (440 - 60 s) the passive resistance
// leaves the rock without force; the support then carries A = 90 - 60 f.
//
// A free head (no support at all): the beam alone turns about the foot. It stands only where the passive
// resistance, mobilised as far as needed, gives the moment of the actions about the foot while the rock
// pushes (tests/statics/rock_foot_test.cpp works out the mobilisation). Without the superposition the actions
// are e = 6 z over 0..8: A = 192 kN/m, 512 kNm/m about the foot; the passive resistance 36 (z - zA), t = 8 -
// zA. zA = 3: whole 6 t^3 = 750 >= 512, but in proportion (f = 0.68267) its force 307.2 > 192 would make the
// rock pull; with the rock pushing its force is at most 192, placed from the top: whole down to 3 + d, 18 d^2
// = 192, d = 3.26599, moment 192 (5 - 2 d / 3) = 541.95 >= 512. Mobilised whole down to 3 + s and by g below,
// with the force 192 - 0.002 and the moment 512: s = 2.98569, g = 0.108930 (z1 = 5.99 m, 10.9 %). zA = 4:
// whole 6 * 4^3 = 384 < 512, with the rock pushing at most 192 (4 - 2 d / 3) = 349.95: no equilibrium, not
// even with the characteristic passive resistance (k = 1.5 times the design one: 27 d^2 = 192,
// 192 (4 - 2 d / 3) = 426.67 < 512). zA = 3.5 (t = 4.5): with the rock pushing at most 192 (4.5 - 2.17732) =
// 445.95 < 512, but k times the design passive resistance reaches 512 where 192 (4.5 - 2 d / 3) = 512,
// d = 2.75, k = 192 / (18 d^2) = 1.41047: the wall stands with the safety 1.5 / k = 1.0635 instead of 1.5,
// printed 1,06.
// The moments of the wall at zA = 3 (positive turning it to the excavation; the report prints them negative):
// M(z) = z^3 above 3 m; 27 at the excavation level; z^3 - 6 (z - 3)^3 down to z1, largest where the shear
// 3 z^2 - 18 (z - 3)^2 vanishes, z = 3 sqrt 6 / (sqrt 6 - 1) = 5.0697, M = 130.30 - 53.19 = 77.11; below z1
// the full part 36 (b a^2 / 2 - a^3 / 3) and the part g 36 (b (b^2 - a^2) / 2 - (b^3 - a^3) / 3), a = s, b =
// z - 3; 0 at the foot. The deflection from the tangent at the foot (w = 0 and w' = 0 there):
// EI w(z) = integral from z to 8 of (x - z) M(x) dx, so w(0) / w(3) = 2.6332 whatever EI.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "request/support_levels.h"
#include "statics/rock_foot.h"
#include "statics/stage.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/project_builder.h"
#include "verification/state.h"
#include "verification/verification_stage.h"

namespace {

using zorm1::P;

class Felsfuss : public zortest::LaufTest {
protected:
    // The project of the head comment, excavated to zAush, with a strut at `strebe` m, or (strebe 0) the head
    // hinged, or (strebe < 0) the head free; its report. Its exit status and its boxes in ende_ and boxen_; a
    // box fails the test unless meldungen.
    std::vector<std::string> Rechnen(float zAush, float strebe, bool meldungen = false) {
        Wand v;
        v.zAush = zAush;
        if (strebe > 0.0f) v.stuetzen = {strebe};
        v.kopfGelenk = strebe == 0.0f;
        auto bericht = RechnenMit(v);
        if (!meldungen) {
            EXPECT_EQ(ende_, zorrun::kLaufFertig);
            for (const auto& b : boxen_)
                ADD_FAILURE() << b.title << ": " << b.prompt;
        }
        return bericht;
    }
public:
    // A variant of the project: the supports at `stuetzen` (empty: none), the head hinged, wall loads {H, M, z}
    // of the load case, a bedded foot, the superposition, the foot mode (3 rock, 2 given) and its level.
    struct Wand {
        float zAush = 3.0f;
        std::vector<float> stuetzen;
        bool kopfGelenk = false;
        std::vector<std::array<float, 3>> wandlasten;
        bool gebettet = false;
        // the springs limited to the design passive resistance (the page's check)
        bool bettungPruefen = false;
        bool ueberlagert = true;
        int16_t fuss = 3;
        float zFuss = 8.0f;
        bool zweiSchichten = false; // a layer boundary at 5 m (phi 32.5 below)
        bool teilsicherheiten = false; // partial factors (BS-P: gamG 1.35, gamRe 1.40) instead of global safety
        int16_t figur = 0;             // the redistribution figure (P.UmFigur)
    };

protected:
    std::vector<std::string> RechnenMit(const Wand& v) {
        zortest::Zuruecksetzen();
        zortest::Spundwand("Fels", "63", 4);
        if (v.zweiSchichten)
            zortest::Bodenschichten({{5.0f, 30.0f, 18.0f, 10.0f}, {25.0f, 32.5f, 19.0f, 11.0f}});
        else
            zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
        if (v.teilsicherheiten) {
            P.TeilsicherheitenAn = 1;
            P.Bemessungssituation = 1;
        }
        P.AnzLF = 1;
        zortest::Wandlasten(1, v.wandlasten);
        zortest::Stufe(1, v.zAush, v.fuss);
        P.ZWandfuss = v.zFuss;
        P.UmFigur = v.figur;
        P.AnzAnker = static_cast<int16_t>(v.stuetzen.size());
        for (std::size_t i = 0; i < v.stuetzen.size(); ++i)
            P.ZAnker[i + 1] = v.stuetzen[i];
        if (v.kopfGelenk) P.WandKopf = 2;
        zormcom::AushubSpeichern(1);
        P.kzUeb[1] = v.ueberlagert ? 1 : 0;
        P.BettungPruefen = v.bettungPruefen ? 1 : 0;
        if (v.gebettet) {
            P.FussGebettet[1] = 1;
            zortest::BettungSetzen(1, {{0.0f, 0.0f}, {5.0f, 50.0f}, {96.0f, 50.0f}});
        }
        P.AnzAush = 1;
        zortest::StuetzenWaagerechtSetzen();
        EXPECT_TRUE(zorm1::EingabeSchreiben("F1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        ende_ = zorrun::ProjektRechnen("F1");
        boxen_ = vb::headless::Log();
        std::ifstream f("F1.AUS", std::ios::binary);
        std::vector<std::string> bericht;
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            bericht.push_back(vb::FromCp1252(z));
        }
        return bericht;
    }
    int ende_ = -1;
    std::vector<vb::MsgBoxRecord> boxen_;
};

// Values of a stage's report: the line's number after "=", 0 when the line is not there.
double FelsWert(const std::vector<std::string>& bericht, const std::string& anfang) {
    for (const auto& z : bericht) {
        const auto i = z.find(anfang);
        if (i != std::string::npos) return zortest::Berichtszahl(z.substr(i + anfang.size()));
    }
    return 0.0;
}

bool FelsBerichtEnthaelt(const std::vector<std::string>& bericht, const std::string& text) {
    for (const auto& z : bericht)
        if (z.find(text) != std::string::npos) return true;
    return false;
}

// The springs of load case 1's first state table: each spring row's depth (its node's, the row before it) and
// its force (H-Kraft, positive where it pushes the wall back from the excavation).
std::vector<std::pair<double, double>> Federkraefte(const std::vector<std::string>& bericht) {
    std::vector<std::pair<double, double>> f;
    double z = 0.0;
    for (const auto& zeile : zortest::Zustandstabelle(bericht, 1, 1)) {
        std::istringstream q(zeile);
        std::vector<std::string> w;
        for (std::string x; q >> x;)
            w.push_back(x);
        if (w.size() >= 5 && w[0].find(',') != std::string::npos) z = zortest::Berichtszahl(w[0]);
        if (w.size() == 4 && w[3].find_first_not_of("0123456789") == std::string::npos)
            f.push_back({z, zortest::Berichtszahl(w[2])});
    }
    return f;
}

// The rows of load case 1's table "MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE": each support's depth and the
// force it is designed for (max Ah, kN/m).
std::vector<std::pair<double, double>> Maxima(const std::vector<std::string>& bericht) {
    std::vector<std::pair<double, double>> m;
    auto i = std::find_if(bericht.begin(), bericht.end(), [](const std::string& z) {
        return z.find("MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE IM   LF   1") != std::string::npos;
    });
    i = std::find_if(i, bericht.end(),
                     [](const std::string& z) { return z.find("(kN/m)") != std::string::npos; });
    if (i == bericht.end()) return m;
    for (i += 2; i != bericht.end() && i->find_first_not_of(' ') != std::string::npos; ++i) {
        std::istringstream q(*i);
        std::string z, ah;
        q >> z >> ah;
        m.push_back({zortest::Berichtszahl(z), zortest::Berichtszahl(ah)});
    }
    return m;
}

double MaximumBei(const std::vector<std::pair<double, double>>& m, double z) {
    for (const auto& [t, f] : m)
        if (std::fabs(t - z) < 0.006) return f;
    ADD_FAILURE() << "no row of the maxima at " << z;
    return 0.0;
}

TEST_F(Felsfuss, TheSupportsTakeWhatTheWallPutsOnThemWhereEverythingPushesWithoutPassiveResistance) {
    // The actions e = 6 z over 0..8 (192 kN/m, 512 kNm/m about the foot); a strut at s (0: the head hinged)
    // and the rock hold them alone: A = 512 / (8 - s), R = 192 - A, both pushing. Any passive resistance would
    // only take from the support: none is applied. H1 = -192 + A + R + Rhd = Rhd = 18 (8 - zA)^2.
    struct Fall {
        const char* name;
        float zAush, stuetze; // stuetze 0: the head hinged, no strut
        double A, R, summeH1; // by hand
    };
    const Fall faelle[] = {
        {"a strut at 1.0 m", 5.0f, 1.0f, 512.0 / 7.0, 192.0 - 512.0 / 7.0, 162.0},
        {"no strut, the head hinged", 5.0f, 0.0f, 64.0, 128.0, 162.0},
        {"a strut at 4.5 m", 5.0f, 4.5f, 512.0 / 3.5, 192.0 - 512.0 / 3.5, 162.0},
        {"excavated to 6.0 m", 6.0f, 1.0f, 512.0 / 7.0, 192.0 - 512.0 / 7.0, 72.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto bericht = Rechnen(f.zAush, f.stuetze);
        const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
        ASSERT_FALSE(tabelle.empty());
        EXPECT_NEAR(FelsWert(bericht, "Anker u. Steifen   Ah   ="), f.A, 0.011);
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), f.R, 0.011);
        EXPECT_NEAR(FelsWert(bericht, "Summe              H1   ="), f.summeH1, 0.011);
        EXPECT_FALSE(FelsBerichtEnthaelt(tabelle, "Felslag.-"));
        EXPECT_TRUE(FelsBerichtEnthaelt(tabelle, "Felslag.+"));
        // The rock's reaction is no force C: no extra embedment for one.
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Rammtiefenzuschlag für C-Kraft (")) << "a C-force block";
    }
}

// The lines of the report from the first that holds `anfang` to the next empty one, joined by blanks.
std::string Absatz(const std::vector<std::string>& bericht, const std::string& anfang) {
    std::string t;
    bool drin = false;
    for (const auto& z : bericht) {
        if (!drin && z.find(anfang) == std::string::npos) continue;
        if (drin && z.find_first_not_of(' ') == std::string::npos) break;
        drin = true;
        t += (t.empty() ? "" : " ") + z.substr(std::min(z.find_first_not_of(' '), z.size()));
    }
    return t;
}

// The stage's reason, once in its box and once as the report's "***" notice.
void GrundGesagt(const std::vector<vb::MsgBoxRecord>& boxen, const std::vector<std::string>& bericht,
                 const std::string& grund) {
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt, grund);
    EXPECT_EQ(Absatz(bericht, "*** " + grund.substr(0, grund.find('.'))), "*** " + grund);
}

// The state table's row at depth z with its values (the first one): deflection (mm), moment and shear.
struct FelsZeile {
    bool da = false;
    double w = 0, M = 0, Q = 0;
};
FelsZeile TabellenZeile(const std::vector<std::string>& tabelle, const std::string& z) {
    for (const auto& t : tabelle) {
        std::istringstream s(t);
        std::vector<std::string> w;
        for (std::string x; s >> x;)
            w.push_back(x);
        if (w.size() >= 5 && w[0] == z && w[1].find(',') != std::string::npos)
            return {true, zortest::Berichtszahl(w[2]), zortest::Berichtszahl(w[3]),
                    zortest::Berichtszahl(w[4])};
    }
    return {};
}

// The moment (kNm/m, turning the wall to the excavation) of the free wall excavated to 3 m, by the closed
// forms of the head comment.
double MomentFreierKopf(double z) {
    constexpr double s = 2.98569, g = 0.108930, z1 = 3.0 + s;
    double p = 0.0;
    if (z > 3.0 && z <= z1) {
        p = 6.0 * std::pow(z - 3.0, 3);
    } else if (z > z1) {
        const double a = s, b = z - 3.0;
        p = 36.0 * (b * a * a / 2.0 - a * a * a / 3.0) +
            36.0 * g * (b * (b * b - a * a) / 2.0 - (b * b * b - a * a * a) / 3.0);
    }
    return z * z * z - p;
}

// EI w(z) from the tangent at the foot 8 m: Simpson's rule on each side of z1.
double BiegungFreierKopf(double z) {
    const auto simpson = [z](double a, double b) {
        constexpr int n = 2000;
        const double h = (b - a) / n;
        double sum = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double x = a + i * h;
            sum += (i == 0 || i == n ? 1.0 : i % 2 ? 4.0 : 2.0) * (x - z) * MomentFreierKopf(x);
        }
        return sum * h / 3.0;
    };
    constexpr double z1 = 5.98569;
    return z < z1 ? simpson(z, z1) + simpson(z1, 8.0) : simpson(z, 8.0);
}

TEST_F(Felsfuss, AFreeHeadStandsWhereThePassiveResistanceHoldsItWithTheRockPushing) {
    // The hand values of the closed forms, before they are held against the report.
    EXPECT_NEAR(MomentFreierKopf(3.0), 27.0, 1e-9);
    EXPECT_NEAR(MomentFreierKopf(5.0697), 77.11, 0.005);
    EXPECT_NEAR(MomentFreierKopf(8.0), 0.0, 0.001);
    const double verhaeltnis = BiegungFreierKopf(0.0) / BiegungFreierKopf(3.0);
    EXPECT_NEAR(verhaeltnis, 2.6332, 0.0001);

    const auto bericht = Rechnen(3.0f, -1.0f);
    const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
    ASSERT_FALSE(tabelle.empty());
    const FelsZeile kopf = TabellenZeile(tabelle, "0,00"), aushub = TabellenZeile(tabelle, "3,00"),
                groesst = TabellenZeile(tabelle, "5,07"), fuss = TabellenZeile(tabelle, "8,00");
    ASSERT_TRUE(kopf.da && aushub.da && groesst.da && fuss.da);
    EXPECT_NEAR(aushub.M, -27.0, 0.006);
    EXPECT_NEAR(groesst.M, -77.11, 0.006);
    EXPECT_NEAR(groesst.Q, 0.0, 0.006);
    // The foot takes neither moment nor force: the rock pushes by less than the table shows.
    EXPECT_NEAR(fuss.M, 0.0, 0.006);
    EXPECT_NEAR(fuss.Q, 0.0, 0.006);
    EXPECT_NEAR(fuss.w, 0.0, 0.006);
    EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Felslag.-"));
    EXPECT_EQ(FelsWert(bericht, "Felslager          Ah   ="), 0.0);
    // The deflection from the tangent at the foot.
    EXPECT_NEAR(kopf.w / aushub.w, verhaeltnis, 0.002);
    EXPECT_NEAR(FelsWert(bericht, "min M    ="), -77.1, 0.06);
    // The report says how the passive resistance is applied and what the deflection is measured from.
    const std::string hinweis = Absatz(bericht, "*** Lastfall 1, Aushub 1: Der Wandkopf ist frei");
    EXPECT_NE(
        hinweis.find("Fels drehbar gelagert. Um diesen Punkt nimmt der Erdwiderstand das Moment der Lasten "
                     "(512,00 kNm/m) auf, bei drückendem Felslager höchstens 541,95 kNm/m; angesetzt ist er "
                     "bis 5,99 m ganz, darunter zu 10,9 %. Die Biegelinie bezieht sich auf die Tangente am "
                     "Wandfuß"),
        std::string::npos)
        << hinweis;
    // Its lines within 80 columns.
    auto z = std::find_if(bericht.begin(), bericht.end(), [](const std::string& t) {
        return t.find("Der Wandkopf ist frei") != std::string::npos;
    });
    for (; z != bericht.end() && z->find_first_not_of(' ') != std::string::npos; ++z)
        EXPECT_LE(vb::Len(*z), 80) << *z;
}

TEST_F(Felsfuss, AFreeHeadWhoseSafetyIsShortSaysWithWhichItStands) {
    const double d = 1.5 * (4.5 - 512.0 / 192.0), k = 192.0 / (18.0 * d * d);
    EXPECT_NEAR(d, 2.75, 1e-12);
    EXPECT_NEAR(1.5 / k, 1.0635, 0.0001);
    const auto bericht = Rechnen(3.5f, -1.0f, true);
    EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
    const std::string grund =
        "Lastfall 1, Aushub 1: nicht nachgewiesen. Der Wandkopf ist frei und der Wandfuß in 8,00 m im Fels "
        "drehbar gelagert: um diesen Punkt braucht die Wand vom Erdwiderstand ein Moment von 512,00 kNm/m, "
        "er gibt bei drückendem Felslager höchstens 445,95 kNm/m. Gleichgewicht besteht nur mit dem "
        "Sicherheitsfaktor 1,06 statt 1,50 für den Erdwiderstand: die Sicherheit reicht nicht. Den Wandfuß "
        "tiefer legen, die Wand stützen (Anker oder Steife) oder den Fuß einspannen (nach Blum). Die "
        "Berechnung endet hier.";
    GrundGesagt(boxen_, bericht, grund);
    EXPECT_TRUE(zortest::Zustandstabelle(bericht, 1, 1).empty());
}

TEST_F(Felsfuss, AFreeHeadWithoutEquilibriumSaysWhichMomentIsMissingAndWhatToChange) {
    const auto bericht = Rechnen(4.0f, -1.0f, true);
    EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
    const std::string grund =
        "Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Der Wandkopf ist frei und der "
        "Wandfuß in 8,00 m im Fels drehbar gelagert: um diesen Punkt braucht die Wand vom Erdwiderstand ein "
        "Moment von 512,00 kNm/m, er gibt bei drückendem Felslager höchstens 349,95 kNm/m. Den Wandfuß "
        "tiefer "
        "legen, die Wand stützen (Anker oder Steife) oder den Fuß einspannen (nach Blum). Die Berechnung "
        "endet hier.";
    GrundGesagt(boxen_, bericht, grund);
    EXPECT_TRUE(zortest::Zustandstabelle(bericht, 1, 1).empty());
    EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "NENNERDETERMINANTE"));
    EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Überlagerung: rechnen Sie"));
}

} // namespace

namespace {

// The wall's own loads and moments in the moment balance of a free head held at its foot. The actions of the
// head comment, excavated to 3 m: 192 kN/m and 512 kNm/m about the foot at 8 m. A wall load H (kN/m, positive
// towards the earth side, as entered) at z adds -H and -H (8 - z) about the foot; a wall load at the head
// acts 5 mm below it (the head's node is taken); a wall moment M (kNm/m) adds M. With the rock pushing the
// passive resistance (36 (z - 3)) gives at most A (5 - 2 d / 3), d = sqrt(A / 18), A the actions' resultant.
// Given foot (mode 2) at 8 m: its point holds the free head as the rock does.
TEST_F(Felsfuss, AFreeHeadTakesTheWallsOwnLoadsAndMomentsIntoItsMomentBalance) {
    struct Fall {
        const char* name;
        std::array<float, 3> last; // H, M, z
        int16_t fuss;
        double noetig, hoechstens; // kNm/m, by hand
        const char* urteil;        // the beginning of the stage's line
    };
    const auto groesst = [](double A) { return A * (5.0 - 2.0 * std::sqrt(A / 18.0) / 3.0); };
    const Fall faelle[] = {
        // 25 kN/m towards the excavation at the head: 512 + 25 * 7.995 = 711.875 > 582.70 (A = 217).
        {"a head load towards the excavation", {-25.0f, 0.0f, 0.0f}, 3, 711.875, groesst(217.0),
         "Lastfall 1, Aushub 1: kein Gleichgewicht"},
        // 10 kN/m towards the earth side at the head: 512 - 79.95 = 432.05 <= 524.18 (A = 182).
        {"a head load towards the earth side", {10.0f, 0.0f, 0.0f}, 3, 432.05, groesst(182.0),
         "Lastfall 1, Aushub 1: Der Wandkopf ist frei"},
        // 8 kN/m towards the excavation at 5 m: 512 + 24 = 536 <= 555.56 (A = 200).
        {"a line load on the wall", {-8.0f, 0.0f, 5.0f}, 3, 536.0, groesst(200.0),
         "Lastfall 1, Aushub 1: Der Wandkopf ist frei"},
        {"the same at a given foot", {-8.0f, 0.0f, 5.0f}, 2, 536.0, groesst(200.0),
         "Lastfall 1, Aushub 1: Der Wandkopf ist frei"},
        // a wall moment of -30 kNm/m at 2 m: 482 <= 541.95.
        {"a wall moment", {0.0f, -30.0f, 2.0f}, 3, 482.0, groesst(192.0),
         "Lastfall 1, Aushub 1: Der Wandkopf ist frei"},
        // +30 kNm/m: 542 > 541.95, held only with less safety.
        {"a wall moment that the design values do not hold", {0.0f, 30.0f, 2.0f}, 3, 542.0, groesst(192.0),
         "Lastfall 1, Aushub 1: nicht nachgewiesen"},
    };
    const auto zahl = [](const std::string& t, const std::string& vor) {
        const auto i = t.find(vor);
        return i == std::string::npos ? -1.0 : zortest::Berichtszahl(t.substr(i + vor.size()));
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Wand v;
        v.wandlasten = {f.last};
        v.fuss = f.fuss;
        const auto bericht = RechnenMit(v);
        const std::string t = Absatz(bericht, "*** " + std::string(f.urteil));
        ASSERT_FALSE(t.empty());
        const bool steht = std::string(f.urteil).find("Der Wandkopf") != std::string::npos;
        EXPECT_NEAR(zahl(t, steht ? "das Moment der Lasten (" : "ein Moment von "), f.noetig, 0.006) << t;
        EXPECT_NEAR(zahl(t, "höchstens "), f.hoechstens, 0.006) << t;
        if (!steht) {
            EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
            continue;
        }
        // Standing, the wall's foot takes no moment, and the point there does not pull.
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        const FelsZeile fuss = TabellenZeile(zortest::Zustandstabelle(bericht, 1, 1), "8,00");
        ASSERT_TRUE(fuss.da);
        EXPECT_NEAR(fuss.M, 0.0, 0.006);
        EXPECT_NEAR(fuss.Q, 0.0, 0.006);
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Felslag.-"));
    }
}

// A support between the excavation and a rock foot: the passive resistance (36 (z - zA) below zA) mobilised
// from its top only as far as the rock needs it to push, so that the support takes the most. Whole from zA
// down to zA + x (force 18 x^2, moment about the foot 36 ((8 - zA) x^2 / 2 - x^3 / 3)) the support takes
// A = (512 - moment) / (8 - s) and the rock R = 192 - 18 x^2 - A; the least x with R >= 0.002 (x = 0 where the
// rock pushes without any). By hand: zA = 3, s = 4: x = 0, A = 128, R = 64; s = 6: without passive resistance
// the rock would pull 64, x = 2.115, A = 111.5; zA = 4, s = 5.4: R(0) = -4.92, x = 0.973, A = 174.96. A strut
// at 5.50 m over an excavation to 4 m: the most the passive resistance (4 to 5.5 m: 40.5 kN/m, 121.5 kNm/m)
// and the strut (151.5 * 2.5) give about the foot, 500.25 kNm/m, is less than the 512 needed: no state.
TEST_F(Felsfuss, ASupportAboveTheRockTakesTheMostThatLeavesTheRockPushing) {
    struct Fall {
        float zAush, stuetze;
    };
    const Fall faelle[] = {{3.0f, 4.0f}, {3.0f, 6.0f}, {3.0f, 7.5f}, {4.0f, 5.4f}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.zAush) + " / " + std::to_string(f.stuetze));
        const double t = 8.0 - f.zAush, L = 8.0 - f.stuetze;
        const auto moment = [t](double x) { return 36.0 * (t * x * x / 2.0 - x * x * x / 3.0); };
        const auto A = [&](double x) { return (512.0 - moment(x)) / L; };
        const auto R = [&](double x) { return 192.0 - 18.0 * x * x - A(x); };
        double x = 0.0;
        if (R(0.0) < 0.0) {
            double a = 0.0, b = f.stuetze - f.zAush; // R rises while the passive resistance stays above the strut
            for (int i = 0; i < 200; ++i)
                (R(0.5 * (a + b)) < 0.002 ? a : b) = 0.5 * (a + b);
            x = 0.5 * (a + b);
        }
        Wand v;
        v.zAush = f.zAush;
        v.stuetzen = {f.stuetze};
        const auto bericht = RechnenMit(v);
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        EXPECT_NEAR(FelsWert(bericht, "Anker u. Steifen   Ah   ="), A(x), 0.05) << x;
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), std::max(R(x), 0.0), 0.05);
        const std::string hinweis = Absatz(bericht, "*** Lastfall 1, Aushub 1: Der Erdwiderstand vor dem Felsfuß");
        EXPECT_NE(hinweis.find(x == 0.0 ? "tragen: gar nicht." : "tragen: von oben bis "), std::string::npos)
            << hinweis;
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Felslag.-"));
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Auflag. -"));
        EXPECT_TRUE(boxen_.empty());
    }
    // The strut at 5.50 m: no state with everything pushing.
    Wand v;
    v.zAush = 4.0f;
    v.stuetzen = {5.5f};
    const auto bericht = RechnenMit(v);
    EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
    const std::string grund =
        "Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Der Wandfuß in 8,00 m ist im Fels drehbar "
        "gelagert und die Wand in 5,50 m (Anker- bzw. Steifenlage 1) gestützt: um den Wandfuß braucht die Wand ein "
        "Moment von 512,00 kNm/m, Erdwiderstand und Stützen geben bei drückenden Stützen und drückendem Felslager "
        "höchstens 500,25 kNm/m. Den Wandfuß tiefer legen, die Wand höher stützen oder den Fuß einspannen (nach "
        "Blum). Die Berechnung endet hier.";
    GrundGesagt(boxen_, bericht, grund);
}

// Wherever the rock's line reads "Felslag.-", the closing section asks about it: a bedded foot with no
// support, the springs and the rock sharing the wall (the rock's force the table's), and the supports at
// the levels above. Not bedded, a rock that would pull leaves the stage not verified (the test above), so
// its line never stands.
TEST_F(Felsfuss, ARockThatPullsIsAlwaysAQuestionToTheUser) {
    std::vector<Wand> varianten;
    for (bool bett : {false, true})
        for (bool ueber : {false, true})
            for (float st : {-1.0f, 1.0f, 3.5f, 5.0f, 7.0f, 7.99f}) {
                Wand v;
                v.zAush = 4.0f;
                v.gebettet = bett;
                v.ueberlagert = ueber;
                if (st > 0.0f) v.stuetzen = {st};
                varianten.push_back(v);
            }
    int gefragt = 0;
    for (const Wand& v : varianten) {
        SCOPED_TRACE((v.gebettet ? "gebettet " : "") + std::string(v.ueberlagert ? "überlagert " : "") +
                     (v.stuetzen.empty() ? std::string("ohne Stütze") : std::to_string(v.stuetzen[0])));
        const auto bericht = RechnenMit(v);
        const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
        for (const auto& z : tabelle) {
            if (z.find("Felslag.-") == std::string::npos) continue;
            std::istringstream s(z);
            std::string m, q, h;
            s >> m >> q >> h;
            EXPECT_TRUE(FelsBerichtEnthaelt(bericht, "Felslager bei z = 8,00 m: " + h + " kN/m")) << z;
            ++gefragt;
        }
    }
    EXPECT_GT(gefragt, 0);
}

// The wall's supports, loads and foot at the special places: a support at the excavation level, the layer
// boundary and the foot, and 1 and 3 mm to either side; a head load or none; bedded or not; superposed or not;
// the foot in rock or given. Whatever each run ends with, no rock pulls unseen (a "Felslag.-" line always with
// its question), no support of a verified stage pulls without its question, and a hinged foot takes no moment.
// ZOR_FELS_SWEEP=1 runs every combination (768 runs); otherwise every seventh.
TEST_F(Felsfuss, AtTheSpecialPlacesNoRockPullsUnseenAndNoHingeTakesAMoment) {
    const bool alle = std::getenv("ZOR_FELS_SWEEP") != nullptr;
    std::vector<float> stellen;
    for (float ort : {3.0f, 5.0f, 8.0f})
        for (float d : {-0.003f, -0.001f, 0.0f, 0.001f, 0.003f})
            if (ort + d < 8.0f) stellen.push_back(ort + d);
    stellen.push_back(-1.0f); // no support
    std::vector<std::pair<Wand, std::string>> varianten;
    for (float st : stellen)
        for (int k = 0; k < 32; ++k) {
            Wand v;
            if (st > 0.0f) v.stuetzen = {st};
            if (k & 1) v.wandlasten = {{-15.0f, 0.0f, 0.0f}};
            v.gebettet = k & 2;
            v.ueberlagert = k & 4;
            v.fuss = k & 8 ? 2 : 3;
            v.zweiSchichten = k & 16;
            varianten.push_back({v, "Stütze " + std::to_string(st) + " Fall " + std::to_string(k)});
        }
    int laeufe = 0, mitTabelle = 0, felsZieht = 0;
    for (std::size_t i = 0; i < varianten.size(); ++i) {
        if (!alle && i % 7 != 0) continue;
        const auto& [v, name] = varianten[i];
        SCOPED_TRACE(name);
        const auto bericht = RechnenMit(v);
        ++laeufe;
        const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
        if (!tabelle.empty()) ++mitTabelle;
        for (const auto& z : tabelle) {
            std::istringstream s(z);
            std::vector<std::string> w;
            for (std::string x; s >> x;)
                w.push_back(x);
            if (w.size() < 4) continue;
            if (z.find("Felslag.-") != std::string::npos) {
                ++felsZieht;
                EXPECT_TRUE(FelsBerichtEnthaelt(bericht, "Felslager bei z = 8,00 m: " + w[2] + " kN/m")) << z;
            }
            if (z.find("Auflag. -") != std::string::npos) {
                EXPECT_TRUE(FelsBerichtEnthaelt(bericht, ": " + w[2] + " kN/m")) << z;
            }
            // the hinge at the foot: its row and the line of its force carry no moment
            if (v.fuss == 3 && w[0] == "8,00") {
                EXPECT_EQ(w[3], "0,00") << z;
            }
            if (z.find("Felslag.") != std::string::npos) {
                EXPECT_EQ(w[0], "0,00") << z;
            }
        }
    }
    EXPECT_GT(mitTabelle, laeufe / 2);
    std::cout << laeufe << " Läufe, " << mitTabelle << " mit Zustandstabelle, " << felsZieht
              << " mit ziehendem Felslager\n";
}

} // namespace


namespace {

// Supports above an unbedded rock foot, the cases that once ended with states the wall cannot take (the sand of
// the head comment, superposed). By hand:
//  - 20 kN/m at the head towards the excavation (5 mm below it), excavated to 4 m, struts at 5.0 and 7.5 m, or
//    5.0 and 7.0 m: the wall needs 512 + 20 * 7.995 = 671.90 kNm/m about the foot; the force 212 kN/m placed
//    as high as it can be (the passive resistance 4 to 5 m whole, 18 kN/m with 60 kNm/m, the rest 194 at the
//    strut at 5 m, lever 3) gives at most 642.00: no state with everything pushing.
//  - 60 kN/m at the head, excavated to 3 m, a strut 1 or 2 cm above the rock: 512 + 60 * 7.995 = 991.70
//    needed; the force 252 reaches the passive resistance's force 18 d^2 at d = 3.742 m, above the strut, with
//    252 (5 - 2 d / 3) = 631.40: no state (and no singular system).
//  - An anchor at 5.99 m over rock at 11.0 m, excavated to 5 m: the actions 6 z over 0..11, 363 kN/m and
//    6 * 11^3 / 6 = 1331 kNm/m about the foot; anchor 1331 / 5.01 = 265.67, rock 97.33, both push.
//  - Struts at 1.0 and 7.5 m over rock at 8.0, excavated to 5 m: with the rock the rock would pull; the struts
//    alone carry the resultant 192 at 16/3 m: 192 (16/3 - 1) / 6.5 = 128 at 7.5 m and 64 at 1.0 m, the rock
//    idle. Supports at 1.00 and 4.50 m over rock at 5.00, excavated to 4 m: 75 kN/m at 10/3 m: 75 (10/3 - 1) /
//    3.5 = 50 and 25.
//  - A strut at 6 m over rock at 40 m, excavated to 5 m: without passive resistance the strut and the rock
//    carry the wall, which then moves metres into the soil in front (more than a tenth of the embedment, 3.5
//    m): not verified.
TEST_F(Felsfuss, SupportsAboveTheRockEndAsTheMechanicsSays) {
    struct Fall {
        const char* name;
        float zAush;
        std::vector<float> stuetzen;
        float kopflast; // kN/m towards the excavation
        float zFuss;
        std::vector<double> kraefte; // the supports' forces by hand; empty: not verified
        double fels;                 // the rock's force by hand (0: idle)
        const char* grund;           // the beginning of the reason where not verified
    };
    const std::string kein = "Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Der Wandfuß in ";
    const Fall faelle[] = {
        {"once a negative share", 4.0f, {5.0f, 7.5f}, 20.0f, 8.0f, {}, 0.0,
         "8,00 m ist im Fels drehbar gelagert und die Wand in 5,00 m (Anker- bzw. Steifenlage 1) und in 7,50 m "
         "(Anker- bzw. Steifenlage 2) gestützt: um den Wandfuß braucht die Wand ein Moment von 671,90 kNm/m, "
         "Erdwiderstand und Stützen geben bei drückenden Stützen und drückendem Felslager höchstens 642,00 kNm/m."},
        {"once a strut that pulls", 4.0f, {5.0f, 7.0f}, 20.0f, 8.0f, {}, 0.0,
         "8,00 m ist im Fels drehbar gelagert und die Wand in 5,00 m (Anker- bzw. Steifenlage 1) und in 7,00 m "
         "(Anker- bzw. Steifenlage 2) gestützt: um den Wandfuß braucht die Wand ein Moment von 671,90 kNm/m, "
         "Erdwiderstand und Stützen geben bei drückenden Stützen und drückendem Felslager höchstens 642,00 kNm/m."},
        {"a strut 1 cm above the rock", 3.0f, {7.99f}, 60.0f, 8.0f, {}, 0.0,
         "8,00 m ist im Fels drehbar gelagert und die Wand in 7,99 m (Anker- bzw. Steifenlage 1) gestützt: um den "
         "Wandfuß braucht die Wand ein Moment von 991,70 kNm/m, Erdwiderstand und Stützen geben bei drückenden "
         "Stützen und drückendem Felslager höchstens 631,40 kNm/m."},
        {"a strut 2 cm above the rock", 3.0f, {7.98f}, 60.0f, 8.0f, {}, 0.0,
         "8,00 m ist im Fels drehbar gelagert und die Wand in 7,98 m (Anker- bzw. Steifenlage 1) gestützt: um den "
         "Wandfuß braucht die Wand ein Moment von 991,70 kNm/m, Erdwiderstand und Stützen geben bei drückenden "
         "Stützen und drückendem Felslager höchstens 631,40 kNm/m."},
        {"once the least force", 3.0f, {4.0f}, 0.0f, 8.0f, {128.0}, 64.0, ""},
        {"an anchor over deep rock", 5.0f, {5.99f}, 0.0f, 11.0f, {1331.0 / 5.01}, 363.0 - 1331.0 / 5.01, ""},
        {"once refused: the struts alone", 5.0f, {1.0f, 7.5f}, 0.0f, 8.0f, {64.0, 128.0}, 0.0, ""},
        {"once refused: the anchors alone", 4.0f, {1.0f, 4.5f}, 0.0f, 5.0f, {25.0, 50.0}, 0.0, ""},
        {"rock at 40 m", 5.0f, {6.0f}, 0.0f, 40.0f, {}, 0.0, ""},
        // 20 kN/m at the head (5 mm below it) towards the earth side, struts at 1, 4 and 7 m: the upper strut
        // would pull, and so would the rock; idle, the wall moves away from both, and the struts at 4 and 7 m
        // hold it without passive resistance, a beam on two supports: about 7 m, 3 A4 = integral of
        // 6 z (7 - z) over 0..8 - 20 x 6.995 = 320 - 139.9, A4 = 60.03, A7 = 192 - 20 - 60.03 = 111.97 (once
        // refused: the strut that pulls least was left idle first, and with it no state was found)
        {"once refused: the upper strut idle", 3.0f, {1.0f, 4.0f, 7.0f}, -20.0f, 8.0f, {60.03, 111.97}, 0.0,
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Wand v;
        v.zAush = f.zAush;
        v.stuetzen = f.stuetzen;
        v.zFuss = f.zFuss;
        if (f.kopflast != 0.0f) v.wandlasten = {{-f.kopflast, 0.0f, 0.0f}};
        const auto bericht = RechnenMit(v);
        for (const auto& b : boxen_)
            EXPECT_EQ(b.title.find("ZORDLT"), std::string::npos) << b.prompt;
        if (f.kraefte.empty()) {
            EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
            EXPECT_TRUE(zortest::Zustandstabelle(bericht, 1, 1).empty());
            ASSERT_EQ(boxen_.size(), 1u);
            if (*f.grund) {
                EXPECT_EQ(boxen_[0].prompt.substr(0, kein.size() + std::string(f.grund).size()), kein + f.grund);
            } else {
                EXPECT_NE(boxen_[0].prompt.find("nicht nachgewiesen. Der Wandfuß in 40,00 m ist im Fels drehbar "
                                                "gelagert und die Wand in 6,00 m (Anker- bzw. Steifenlage 1) "
                                                "gestützt: so bewegt sie sich in "),
                          std::string::npos)
                    << boxen_[0].prompt;
                EXPECT_NE(boxen_[0].prompt.find("schon ein Zehntel der Einbindetiefe (3500 mm) weckt ihn ganz."),
                          std::string::npos);
            }
            continue;
        }
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        EXPECT_TRUE(boxen_.empty());
        const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
        ASSERT_FALSE(tabelle.empty());
        double summe = 0.0;
        for (double k : f.kraefte)
            summe += k;
        EXPECT_NEAR(FelsWert(bericht, "Anker u. Steifen   Ah   ="), summe, 0.011);
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), f.fels, 0.011);
        // each support's line: its force by hand
        std::size_t k = 0;
        for (const auto& z : tabelle) {
            if (z.find("Auflag. +") == std::string::npos) continue;
            std::istringstream q(z);
            std::string m, qq, h;
            q >> m >> qq >> h;
            ASSERT_LT(k, f.kraefte.size()) << z;
            EXPECT_NEAR(zortest::Berichtszahl(h), f.kraefte[k++], 0.011) << z;
        }
        EXPECT_EQ(k, f.kraefte.size());
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Felslag.-"));
        if (f.fels == 0.0) {
            EXPECT_NE(Absatz(bericht, "*** Lastfall 1, Aushub 1: Der Erdwiderstand vor dem Felsfuß")
                          .find("Das Felslager trägt nichts: es müsste ziehen, die Stützen halten die Wand allein."),
                      std::string::npos);
        }
    }
}

// Excavated down to the rock (or within 1 or 5 mm above it), the head hinged, the rock at 8 m: the wall carries
// every load as it does 1 cm higher: by beam tables, a load 6 z on a beam of 8 m, head 64, rock 128, the
// largest moment 197.07 kNm/m at 8 / sqrt 3 = 4.62 m. The last 5 mm above the rock, where the foot below the
// load zero point sets its marker, carry their load as well (6 * 8 * 0.005 = 0.24 kN/m of the rock's). Dug to
// 7.999 the diagrams meet within 1 mm, the earth pressure's 48 at 8 m standing at 7.999 m: 0.024 kN/m more.
TEST_F(Felsfuss, ExcavatedDownToTheRockTheWallCarriesEveryLoad) {
    for (float zA : {8.0f, 7.999f, 7.995f, 7.99f}) {
        SCOPED_TRACE(zA);
        Wand v;
        v.zAush = zA;
        v.kopfGelenk = true;
        const auto bericht = RechnenMit(v);
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        EXPECT_TRUE(boxen_.empty());
        EXPECT_NEAR(FelsWert(bericht, "Anker u. Steifen   Ah   ="), 64.0, 0.02);
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), 128.0, 0.025);
        EXPECT_NEAR(FelsWert(bericht, "max M    ="), 197.1, 0.06);
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Auflag.-"));
    }
}

// A strut at 2 m over a bedded rock foot at 8 m, dug to 7 m, the earth pressure redistributed by a figure. A
// bedded foot is not superposed: its springs (0 at the excavation level, 10 MN/m3 at the rock) are the soil
// in front, which gives only what the wall presses into it, at most its design passive resistance 18 * 1^2 =
// 18 kN/m. The figure spreads the 147 kN/m above the excavation level, the 6 z below it stays. Whatever its
// shape, the strut, the rock and the springs carry the whole earth pressure, 6 * 8^2 / 2 = 192 kN/m, and the
// springs push with at most 18.
TEST_F(Felsfuss, ARedistributedWallOverABeddedRockFootCarriesEveryLoad) {
    for (int16_t figur : {1, 2, 4}) {
        SCOPED_TRACE(figur);
        Wand v;
        v.zAush = 7.0f;
        v.stuetzen = {2.0f};
        v.gebettet = true;
        v.figur = figur;
        const auto bericht = RechnenMit(v);
        for (const auto& b : boxen_)
            ADD_FAILURE() << b.title << ": " << b.prompt;
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        const double strebe = FelsWert(bericht, "Anker u. Steifen   Ah   ="),
                     fels = FelsWert(bericht, "Felslager          Ah   =");
        const auto federn = Federkraefte(bericht);
        ASSERT_FALSE(federn.empty());
        double boden = 0.0;
        for (const auto& [z, k] : federn) {
            EXPECT_GE(k, 0.0) << z;
            boden += k;
        }
        EXPECT_GT(strebe, 0.0);
        EXPECT_LE(boden, 18.0 + 0.01 * static_cast<double>(federn.size()));
        EXPECT_NEAR(strebe + fels + boden, 192.0, 0.01 * static_cast<double>(federn.size() + 2));
    }
}

// A bedded rock foot under a short embedment (no support, excavated to 3 m, the rock at 3.5 m): the springs
// and the rock form a force couple whose pull is far beyond the wall's loads (the earth pressure down to the
// rock, 6 * 3.5^2 / 2 = 36.75 kN/m): not verified, never a question about thousands of kN/m. Under a wall
// moment of -100 kNm/m at 1.5 m, which turns the wall towards the earth side (about the rock the earth
// pressure gives 6 * 3.5^3 / 6 = 42.875 kNm/m towards the excavation, the moment -100), the rock is the only
// hold besides the soil in front, and the springs above the rock, pushing the wall back, would turn it
// further the same way: no state with the springs and the rock pushing. Not verified, and the reason says
// what holds the wall and what to change (the springs once pulled with -11 574 kN/m beside a rock of +11 607,
// the head moving 194 km, verified).
TEST_F(Felsfuss, ABeddedRockFootUnderAShortEmbedmentIsAForceCoupleOrHasNoState) {
    for (float moment : {0.0f, -100.0f})
        for (bool ueber : {true, false}) {
            SCOPED_TRACE(std::to_string(moment) + (ueber ? ", überlagert" : ""));
            Wand v;
            v.zAush = 3.0f;
            v.zFuss = 3.5f;
            v.gebettet = true;
            v.ueberlagert = ueber;
            if (moment != 0.0f) v.wandlasten = {{0.0f, moment, 1.5f}};
            const auto bericht = RechnenMit(v);
            EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
            EXPECT_TRUE(zortest::Zustandstabelle(bericht, 1, 1).empty());
            ASSERT_EQ(boxen_.size(), 1u);
            const std::string& t = boxen_[0].prompt;
            if (moment != 0.0f) {
                EXPECT_EQ(
                    t, "Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen. Die Wand ist nur am "
                       "Felslager in 3,50 m gehalten, und ihre Lasten drehen sie zur Erdseite: die "
                       "Bettungsfedern davor müssten ziehen, der Boden vor der Wand kann aber nur drücken. "
                       "Den Wandfuß tiefer legen oder die Wand stützen (Anker oder Steife). Die Berechnung "
                       "endet hier.");
                continue;
            }
            EXPECT_EQ(
                t.rfind("Lastfall 1, Aushub 1: nicht nachgewiesen. Die Bettung und das Felslager am Wandfuß "
                        "in 3,50 m bilden ein Kräftepaar: das Felslager müsste mit ",
                        0),
                0u)
                << t;
            const auto i = t.find("mehr als alle Lasten der Wand zusammen (");
            ASSERT_NE(i, std::string::npos) << t;
            EXPECT_NEAR(zortest::Berichtszahl(t.substr(i + 40)), 36.75, 0.005) << t;
        }
}

// The degree of mobilisation of a rock foot is the share of the design passive resistance the soil in front
// carries in the printed state. Under partial factors (BS-P: gamG 1.35, gamRe 1.40), dug to 3 m over the rock
// at 8 m: the actions 1.35 x 192 = 259.2 kN/m, the design passive resistance 3 x 18 / 1.4 x 5^2 / 2 = 482.14
// kN/m. Whatever the soil in front is made of (the passive resistance the superposition applies as a load,
// springs of a bedded foot that push or give some of it back), horizontal equilibrium leaves it the actions
// less the supports and the rock: (259.2 - A - R) / 482.14. Unbedded under a strut at 4 m the supports take
// everything (no passive resistance: 0,00); bedded, the springs and the superposed passive carry a good part.
TEST_F(Felsfuss, TheMobilisationOfARockFootIsTheShareThePrintedStateTakesFromThePassiveResistance) {
    struct Fall {
        const char* name;
        bool gebettet, ueberlagert;
        std::vector<float> stuetzen;
    };
    const Fall faelle[] = {
        {"unbedded, a strut at 4 m", false, true, {4.0f}},
        {"bedded, superposed, a strut at 4 m", true, true, {4.0f}},
        {"bedded, superposed, the head free", true, true, {}},
        {"bedded, not superposed, a strut at 4 m", true, false, {4.0f}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Wand v;
        v.zAush = 3.0f;
        v.teilsicherheiten = true;
        v.gebettet = f.gebettet;
        v.ueberlagert = f.ueberlagert;
        v.stuetzen = f.stuetzen;
        const auto bericht = RechnenMit(v);
        ASSERT_FALSE(zortest::Zustandstabelle(bericht, 1, 1).empty());
        EXPECT_NEAR(FelsWert(bericht, "Erdseite  Eah bzw. E0   ="), -259.2, 0.011);
        EXPECT_NEAR(FelsWert(bericht, "passiv (1)   mögl. Bh   ="), 482.14, 0.011);
        const double A = FelsWert(bericht, "Anker u. Steifen   Ah   ="), R = FelsWert(bericht, "Felslager          Ah   =");
        const double anteil = std::clamp((259.2 - A - R) / 482.14, 0.0, 1.0);
        ASSERT_TRUE(FelsBerichtEnthaelt(bericht, "Mobilisierungsgrad      =  "));
        EXPECT_NEAR(FelsWert(bericht, "Mobilisierungsgrad      ="), anteil, 0.0051) << "A " << A << ", R " << R;
    }
}

// A strut at 1.5 m holds the wall on the bedded rock foot at 3.5 m. A bedded foot is not superposed: the
// strut, the rock and the springs below the excavation (0 at zA growing by 10 MN/m3 per metre) carry the
// earth pressure 6 z down to the rock, 36.75 kN/m with 42.875 kNm/m about the rock, as a beam on two supports
// and the springs: strut = (42.875 - sum F (3.5 - z)) / 2, rock = 36.75 - strut - sum F. The springs stay
// within the design passive resistance 18 (3.5 - zA)^2 (4.5 kN/m at zA 3.0, 0.18 at 3.4) and take little
// where the wall hardly moves next to the rock; without them the strut would take 21.4375 and the
// rock 15.3125.
TEST_F(Felsfuss, AStrutOverABeddedRockFootCarriesTheEarthPressureDownToTheRock) {
    for (float zA : {3.0f, 3.4f}) {
        SCOPED_TRACE(zA);
        Wand v;
        v.zAush = zA;
        v.zFuss = 3.5f;
        v.stuetzen = {1.5f};
        v.gebettet = true;
        const auto bericht = RechnenMit(v);
        for (const auto& b : boxen_)
            ADD_FAILURE() << b.title << ": " << b.prompt;
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        double kraft = 0.0, moment = 0.0;
        for (const auto& [z, k] : Federkraefte(bericht)) {
            EXPECT_GE(k, 0.0) << z;
            kraft += k;
            moment += k * (3.5 - z);
        }
        EXPECT_LE(kraft, 18.0 * (3.5 - zA) * (3.5 - zA) + 0.02);
        const double strebe = (42.875 - moment) / 2.0;
        EXPECT_NEAR(FelsWert(bericht, "Anker u. Steifen   Ah   ="), strebe, 0.011);
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), 36.75 - strebe - kraft, 0.02);
    }
}

} // namespace

namespace {

// Supports above an unbedded rock foot against a beam on springs of the tests' own
// (tests/support/own_beam.h): the wall (EI 50 MNm2/m, the layers' stiffness) under the actions by hand, the
// supports and the rock as points that only push, the soil in front below the excavation as springs that only
// push and give at most the design passive resistance over their length (nodes 5 cm apart). Of the states the
// wall can take, the supports are to get the forces the wall puts on them: at least what the springs give
// them, whatever their modulus within a plausible range (constant 5 ... 100 MN/m3, or growing from 0 at the
// excavation to 20 or 100 at the foot), so each support's bar is the largest of its springs forces over that
// range, within 1 % + 0.1 kN/m (the springs lumped at nodes 5 cm apart, the program's passive resistance in
// pieces of 2.5 cm and its rows in single precision, its table in hundredths). Under several supports the
// stiffer soil gives an upper support more and a lower one less, so no single state meets every support's
// bar: the state printed need not, but each support is designed for the most it takes over the states the
// wall can take, so the force of each support in the maxima of the load case meets its bar, and the supports
// of the state printed together get at least what the springs give them together. The program's state itself
// is checked by the own beam with the passive resistance as the report says it is applied (whole from the
// excavation down to where its force is the one printed), the rock idle where it says so, and a support
// without a force row idle.
//
// The actions by hand: sand phi 30 (gamma 18, Ka = 1/3, Kp = 3), or below 5 m phi 32.5 (gamma 19, Ka =
// tan^2(28.75) = 0.30097, Kp = tan^2(61.25) = 3.32267); e = Ka sigma_v, the design passive resistance Kp
// (sigma_v - sigma_v(zA)) / eta below the excavation zA; global safety eta 1.5, or partial factors gamG 1.35
// on the earth pressure, gamQ 1.50 on the wall's own loads and gamRe 1.40 on the passive resistance. The
// wall's own loads (kN/m, kNm/m) act where entered, a load at the head 5 mm below it.
struct Sandboden {
    bool zwei = false, teil = false;
    double zA = 3.0;
    static double Ka2() { return std::pow(std::tan((45.0 - 16.25) * std::acos(-1.0) / 180.0), 2); }
    static double Kp2() { return std::pow(std::tan((45.0 + 16.25) * std::acos(-1.0) / 180.0), 2); }
    // The lower layer at z: below 5 m, or at 5 m coming from below (unten).
    bool Unten(double z, bool unten) const { return zwei && (z > 5.0 || (z == 5.0 && unten)); }
    double Sigma(double z) const { return zwei && z > 5.0 ? 90.0 + 19.0 * (z - 5.0) : 18.0 * z; }
    double Aktiv(double z, bool unten) const {
        return (teil ? 1.35 : 1.0) * (Unten(z, unten) ? Ka2() : 1.0 / 3.0) * Sigma(z);
    }
    double Passiv(double z, bool unten) const {
        if (z < zA || (z == zA && !unten)) return 0.0;
        return (Unten(z, unten) ? Kp2() : 3.0) * (Sigma(z) - Sigma(zA)) / (teil ? 1.4 : 1.5);
    }
    // The design passive force between a and b (trapezoids on each side of the excavation and the boundary).
    double PassivKraft(double a, double b) const {
        double f = 0.0;
        std::vector<double> t{a, b};
        for (double g : {zA, 5.0})
            if (g > a && g < b) t.push_back(g);
        std::sort(t.begin(), t.end());
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            f += (Passiv(t[i], true) + Passiv(t[i + 1], false)) / 2.0 * (t[i + 1] - t[i]);
        return f;
    }
};

// A wall of the sweep: the variant of the run and the actions by hand.
struct Federfall {
    std::string name;
    Felsfuss::Wand wand;
    Sandboden boden;
};

// The own beam of a wall of the sweep from its head to the rock: nodes at the head, the supports, the wall
// loads, the excavation, the layer boundary, `extra` and the foot, and between them at most h apart; the
// actions as the fields' loads less the passive resistance down to zPassiv (whole), the supports and the rock
// (unless idle) at w = 0 and only pushing (federn) or holding both ways; with `modul` (MN/m3, by depth) the
// soil in front as springs that only push, each capped at the passive force of its length. With `anteile`
// (from, to, share) the passive resistance is applied in pieces instead, each with its share (nodes at their
// ends; none outside them).
zortest::EigenerBalken WandAlsBalken(const Federfall& f, double h, double zPassiv, bool felsTraegt,
                                     const std::function<double(double)>& modul, bool federn,
                                     const std::vector<float>& frei = {},
                                     const std::vector<std::array<double, 3>>& anteile = {}) {
    using K = zortest::EigenerBalken::Knoten;
    const Felsfuss::Wand& v = f.wand;
    const Sandboden& b = f.boden;
    const double zF = v.zFuss;
    const auto lastTiefe = [](float z) { return z == 0.0f ? 0.005 : static_cast<double>(z); };
    std::vector<double> tiefen{0.0, b.zA, zF};
    for (float z : v.stuetzen)
        tiefen.push_back(z);
    for (const auto& l : v.wandlasten)
        tiefen.push_back(lastTiefe(l[2]));
    if (b.zwei) tiefen.push_back(5.0);
    if (zPassiv > b.zA && zPassiv < zF) tiefen.push_back(zPassiv);
    for (const auto& a : anteile)
        tiefen.insert(tiefen.end(), {a[0], a[1]});
    std::sort(tiefen.begin(), tiefen.end());
    std::vector<double> z;
    for (double t : tiefen) {
        if (t > zF || (!z.empty() && t - z.back() < 1e-6)) continue;
        if (!z.empty()) {
            const double a = z.back();
            const int n = std::max(1, static_cast<int>(std::ceil((t - a) / h - 1e-9)));
            for (int j = 1; j < n; ++j)
                z.push_back(a + (t - a) * j / n);
        }
        z.push_back(t);
    }
    zortest::EigenerBalken balken;
    for (std::size_t i = 0; i < z.size(); ++i) {
        K k = K::Bei(z[i]);
        const bool fuss = i + 1 == z.size();
        bool stuetze = fuss ? felsTraegt : v.kopfGelenk && i == 0;
        for (float s : v.stuetzen)
            stuetze = stuetze || (std::fabs(s - z[i]) < 1e-6 && std::find(frei.begin(), frei.end(), s) == frei.end());
        if (stuetze) {
            k.w = 0.0;
            k.nurDruck = federn;
        } else if (modul && z[i] >= b.zA) {
            const double a = i == 0 ? z[i] : std::max(b.zA, (z[i - 1] + z[i]) / 2.0);
            const double e = fuss ? z[i] : (z[i] + z[i + 1]) / 2.0;
            k.feder = modul(z[i]) * (e - a);
            k.grenze = b.PassivKraft(a, e);
            k.nurDruck = true;
        }
        for (const auto& l : v.wandlasten)
            if (std::fabs(lastTiefe(l[2]) - z[i]) < 1e-6) {
                k.kraft -= (b.teil ? 1.5 : 1.0) * l[0];
                k.moment -= (b.teil ? 1.5 : 1.0) * l[1];
            }
        balken.knoten.push_back(k);
        if (i == 0) continue;
        const double o = z[i - 1], u = z[i];
        double anteil = u <= zPassiv ? 1.0 : 0.0;
        if (!anteile.empty()) {
            anteil = 0.0;
            for (const auto& a : anteile)
                if (a[0] <= (o + u) / 2.0 && (o + u) / 2.0 < a[1]) anteil = a[2];
        }
        const auto p = [&](double t, bool unten) { return b.Aktiv(t, unten) - anteil * b.Passiv(t, unten); };
        balken.felder.push_back({50.0, p(o, true), p(u, false), 0.0, 0.0});
    }
    return balken;
}

// The forces of the supports in the program's state table, by depth, and the rock's.
struct Stuetzkraefte {
    std::vector<std::pair<double, double>> stuetzen;
    double fels = 0.0;
};

TEST_F(Felsfuss, SupportsAboveTheRockGetAtLeastWhatABeamOnCappedSpringsGivesThem) {
    const bool alle = std::getenv("ZOR_FELS_SWEEP") != nullptr;
    std::vector<Federfall> faelle;
    const std::vector<std::vector<float>> stuetzungen = {
        {1.0f}, {2.5f}, {4.0f}, {6.0f}, {7.5f}, {7.9f},
        {1.0f, 4.0f}, {1.0f, 6.0f}, {2.0f, 5.0f}, {1.0f, 7.5f}, {3.0f, 6.5f}, {4.5f, 7.0f},
        {1.0f, 3.0f, 5.0f}, {1.0f, 4.0f, 7.0f}, {0.5f, 2.5f, 6.0f}, {2.0f, 4.5f, 7.5f}, {1.5f, 5.5f, 7.8f}};
    const std::vector<std::pair<std::string, std::array<float, 3>>> lasten = {
        {"ohne Wandlast", {0.0f, 0.0f, 0.0f}},      {"Kopflast 20 zur Grube", {-20.0f, 0.0f, 0.0f}},
        {"Kopflast 20 zur Erde", {20.0f, 0.0f, 0.0f}}, {"Moment +30 in 2 m", {0.0f, 30.0f, 2.0f}},
        {"Moment -30 in 2 m", {0.0f, -30.0f, 2.0f}}, {"Linienlast 15 zur Grube in 4,5 m", {-15.0f, 0.0f, 4.5f}},
        {"Linienlast 15 zur Erde in 4,5 m", {15.0f, 0.0f, 4.5f}}};
    for (float zA : {3.0f, 4.0f, 5.0f})
        for (const auto& st : stuetzungen)
            for (const auto& [lname, last] : lasten)
                for (int art = 0; art < 4; ++art) {
                    Federfall f;
                    f.wand.zAush = zA;
                    f.wand.stuetzen = st;
                    if (last[0] != 0.0f || last[1] != 0.0f) f.wand.wandlasten = {last};
                    f.wand.zweiSchichten = f.boden.zwei = art & 1;
                    f.wand.teilsicherheiten = f.boden.teil = art & 2;
                    f.boden.zA = zA;
                    f.name = "zA " + std::to_string(zA) + ", Stützen";
                    for (float s : st)
                        f.name += " " + std::to_string(s);
                    f.name += ", " + lname + (art & 1 ? ", zwei Schichten" : "") + (art & 2 ? ", Teilsicherheiten" : "");
                    faelle.push_back(f);
                }
    // The moduli (MN/m3 by depth).
    std::vector<std::pair<std::string, std::function<double(double)>>> moduln;
    for (double k : {5.0, 10.0, 20.0, 50.0, 100.0})
        moduln.push_back({"k " + std::to_string(k), [k](double) { return k; }});
    int laeufe = 0, verglichen = 0, federlos = 0, abgelehnt = 0, unterschritten = 0, summeUnter = 0;
    int zustandUnter = 0; // forces of the state printed below the springs' (the maxima carry more)
    double schlechtestes = 1e30, groessterFehlbetrag = -1e30;
    std::string wo, woFehlbetrag;
    int ueberDreifach = 0; // designed for more than three times the springs' most
    double groesstes = 0.0;
    std::string woGroesstes;
    for (std::size_t n = 0; n < faelle.size(); ++n) {
        if (!alle && n % 17 != 0) continue;
        const Federfall& f = faelle[n];
        SCOPED_TRACE(f.name);
        std::vector<std::pair<std::string, std::function<double(double)>>> m = moduln;
        for (double kF : {20.0, 100.0}) {
            const double zA = f.boden.zA, zF = f.wand.zFuss;
            m.push_back({"k wächst bis " + std::to_string(kF), [=](double z) { return kF * (z - zA) / (zF - zA); }});
        }
        const auto bericht = RechnenMit(f.wand);
        ++laeufe;
        // the largest springs force of each support over the moduli
        std::vector<double> schranke(f.wand.stuetzen.size(), -1.0);
        double summenSchranke = -1.0;
        bool feder = false;
        for (const auto& [mname, modul] : m) {
            zortest::EigenerBalken b = WandAlsBalken(f, 0.05, 0.0, true, modul, true);
            if (!b.Loesen()) continue;
            feder = true;
            double summe = 0.0;
            for (std::size_t s = 0; s < f.wand.stuetzen.size(); ++s) {
                const std::size_t i = zortest::KnotenBei(b, f.wand.stuetzen[s]);
                schranke[s] = std::max(schranke[s], b.Sprung(i) + b.knoten[i].kraft);
                summe += b.Sprung(i) + b.knoten[i].kraft;
            }
            summenSchranke = std::max(summenSchranke, summe);
        }
        const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
        if (tabelle.empty()) {
            if (feder) {
                ++abgelehnt;
                // (a rock that pulls by a hundredth under a support 10 cm above it: the single-precision rows'
                // figure of a force couple, on the safe side)
                const std::string grund = boxen_.empty() ? std::string() : boxen_[0].prompt;
                if (grund.find("Das Felslager am Wandfuß in 8,00 m müsste mit 0,01 kN/m ziehen") == std::string::npos)
                    ADD_FAILURE() << "refused though the springs hold the wall: " << grund;
            } else {
                ++federlos;
            }
            continue;
        }
        if (!feder) {
            ++federlos;
            continue;
        }
        ++verglichen;
        const auto kraefte = zortest::Auflagerkraefte(bericht, 1, 1);
        // a support the state leaves without force has no force row
        // (idle, or pushing by less than the table shows: the same state)
        std::vector<std::pair<double, double>> k2;
        std::vector<float> frei;
        for (float z : f.wand.stuetzen) {
            const auto r = std::find_if(kraefte.begin(), kraefte.end(), [z](const auto& p) { return std::fabs(p.first - z) < 0.006; });
            k2.push_back({z, r == kraefte.end() ? 0.0 : r->second});
            if (r == kraefte.end()) frei.push_back(z);
        }
        const auto& kraefteAlle = k2;
        // The program's state by the own beam: the passive resistance as the report says it is applied, whole
        // from the excavation down to where its force is the one printed.
        {
            const std::string t = Absatz(bericht, "*** Lastfall 1, Aushub 1: Der Erdwiderstand vor dem Felsfuß");
            double zPassiv = 0.0;
            if (t.find("tragen: ganz.") != std::string::npos) zPassiv = f.wand.zFuss;
            const auto von = t.find("darunter nicht (");
            if (von != std::string::npos) {
                const double F = zortest::Berichtszahl(t.substr(von + 16, t.find(' ', von + 16) - von - 16));
                const auto g = t.find(" von ", von);
                EXPECT_NEAR(zortest::Berichtszahl(t.substr(g + 5, t.find(' ', g + 5) - g - 5)),
                            f.boden.PassivKraft(f.boden.zA, f.wand.zFuss), 0.011);
                double a = f.boden.zA, b = f.wand.zFuss;
                for (int i = 0; i < 100; ++i)
                    (f.boden.PassivKraft(f.boden.zA, 0.5 * (a + b)) < F ? a : b) = 0.5 * (a + b);
                zPassiv = 0.5 * (a + b);
            }
            const bool felsTraegt = t.find("Das Felslager trägt nichts") == std::string::npos;
            zortest::EigenerBalken b = WandAlsBalken(f, 0.05, zPassiv, felsTraegt, {}, false, frei);
            ASSERT_TRUE(b.Loesen());
            for (std::size_t s = 0; s < kraefteAlle.size(); ++s) {
                const std::size_t i = zortest::KnotenBei(b, f.wand.stuetzen[s]);
                const double own = b.Sprung(i) + b.knoten[i].kraft;
                EXPECT_NEAR(kraefteAlle[s].second, own, 0.3 + 0.003 * std::fabs(own)) << "the program's state, support " << s;
            }
            EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), felsTraegt ? b.Sprung(b.knoten.size() - 1) : 0.0,
                        0.3 + 0.003 * std::fabs(b.Sprung(b.knoten.size() - 1)))
                << "the program's state, the rock";
        }
        // each support is designed for at least the most the springs give it (the maxima of the load case)
        const auto maxima = Maxima(bericht);
        double summe = 0.0;
        for (std::size_t s = 0; s < kraefteAlle.size(); ++s) {
            const double bar = schranke[s], F = MaximumBei(maxima, kraefteAlle[s].first);
            summe += kraefteAlle[s].second;
            const double toleranz = 0.01 * std::fabs(bar) + 0.1;
            if (kraefteAlle[s].second < bar - toleranz) ++zustandUnter;
            if (F < bar - toleranz) {
                ++unterschritten;
                ADD_FAILURE() << "the support at " << kraefteAlle[s].first << " is designed for " << F
                              << " kN/m, the springs give it up to " << bar;
            }
            if (bar > 1.0 && F / bar < schlechtestes) schlechtestes = F / bar, wo = f.name;
            if (bar > 1.0 && F > 3.0 * bar) ++ueberDreifach;
            if (bar > 1.0 && F / bar > groesstes) groesstes = F / bar, woGroesstes = f.name;
            if (bar - F > groessterFehlbetrag) groessterFehlbetrag = bar - F, woFehlbetrag = f.name;
        }
        if (summe < summenSchranke - (0.01 * summenSchranke + 0.1)) {
            ++summeUnter;
            ADD_FAILURE() << "the supports get " << summe << " kN/m together, the springs up to " << summenSchranke;
        }
    }
    std::cout << laeufe << " Läufe, " << verglichen << " verglichen, " << federlos << " ohne Federzustand, "
              << abgelehnt << " abgelehnt trotz Federzustand, " << unterschritten
              << " Stützkräfte unter den Federn (im gedruckten Zustand " << zustandUnter << "), "
              << summeUnter << " Summen darunter; schlechtestes Verhältnis " << schlechtestes << " (" << wo
              << "), größter Fehlbetrag " << groessterFehlbetrag << " kN/m (" << woFehlbetrag << "); "
              << ueberDreifach << " über dem Dreifachen, größtes Verhältnis " << groesstes << " ("
              << woGroesstes << ")\n";
}

// The same bar for a bedded foot in every foot mode that beds it (hinged in rock at 8 m, given at 8 m, free
// with its foot searched), with and without the superposition asked for, under global safety and partial
// factors, support by support. A bedded foot is a beam on its springs (0 at the excavation level growing to
// 50 MN/m3 5 m below it, the page's check limiting them to the design passive resistance): the soil in front
// gives nothing the wall has not moved into, whether the superposition was asked for or not. So each support
// is designed for at least what the own beam on the same springs gives it: the springs pushing only where the
// supports (or a support and the rock) hold the wall, both ways below a single support as the soil behind the
// foot; the least of the beam whose springs give at most the design passive resistance and the one whose
// springs are not limited (the page's check lowers a modulus to the passive pressure over the characteristic
// deflection, which under partial factors lets a spring give a little more than the design value). Where the
// own beam has no state (every support pushing), the stage does not end verified, or a support that pulls is
// the user's question; where the first solution has a strut pull that the springs can leave idle, it carries
// nothing. The superposed state once gave the supports 11 to 49 % of this (struts 1,0 / 6,0: 21,51 / 10,95
// where the springs give 27,94 / 117,73), a strut at 7,0 m -66,85 beside a rock at 8,0 m, verified.
TEST_F(Felsfuss, EveryBeddedFootGivesItsSupportsAtLeastWhatABeamOnTheSameSpringsGivesThem) {
    struct Modus {
        const char* name;
        int16_t fuss;
    };
    const Modus modi[] = {{"Fels gebettet", 3}, {"Fuß gegeben, gebettet", 2}, {"frei, gebettet", 1}};
    const std::vector<std::vector<float>> stuetzungen = {{1.0f, 6.0f},       {4.5f, 7.0f}, {5.0f},
                                                         {1.0f, 4.5f, 7.0f}, {2.5f},       {1.0f, 4.0f}};
    // the wall's own loads {H, M, z}: none, a moment turning the wall towards the earth side, a load at the
    // head towards the excavation
    const std::vector<std::array<float, 3>> lasten = {
        {0.0f, 0.0f, 0.0f}, {0.0f, -30.0f, 2.0f}, {-20.0f, 0.0f, 0.0f}};
    const bool alle = std::getenv("ZOR_FELS_SWEEP") != nullptr;
    int verglichen = 0, ohneZustand = 0, gefragt = 0, n = 0;
    for (const Modus& m : modi)
        for (bool ueber : {true, false})
            for (const auto& st : stuetzungen)
                for (bool teil : {false, true})
                    for (float zA : {3.0f, 5.0f})
                        for (const auto& last : lasten) {
                            // the plain walls dug to 3 m always, every seventh of the others (all with
                            // ZOR_FELS_SWEEP)
                            const bool schlicht = zA == 3.0f && last[0] == 0.0f && last[1] == 0.0f;
                            if (!schlicht && !alle && n++ % 7 != 0) continue;
                            const auto modul = [zA](double z) {
                                return 50.0 * std::min((z - zA) / 5.0, 1.0);
                            };
                            Federfall f;
                            f.wand.zAush = zA;
                            f.wand.stuetzen = st;
                            f.wand.fuss = m.fuss;
                            f.wand.gebettet = f.wand.bettungPruefen = true;
                            f.wand.ueberlagert = ueber;
                            f.wand.teilsicherheiten = f.boden.teil = teil;
                            if (!schlicht) f.wand.wandlasten = {last};
                            f.boden.zA = zA;
                            f.name = std::string(m.name) + (ueber ? ", überlagert" : "") +
                                     (teil ? ", Teilsicherheiten" : "") + ", zA " + std::to_string(zA) +
                                     ", Last " + std::to_string(last[0]) + " / " + std::to_string(last[1]) +
                                     ", Stützen";
                            for (float s : st)
                                f.name += " " + std::to_string(s);
                            SCOPED_TRACE(f.name);
                            const auto bericht = RechnenMit(f.wand);
                            const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
                            // the wall's foot as the stage printed it (the free foot searched)
                            Federfall g = f;
                            if (m.fuss == 1 && !tabelle.empty())
                                g.wand.zFuss =
                                    zA + static_cast<float>(FelsWert(bericht, "Rechn. Einbindetiefe  t ="));
                            // the springs push only where two holds (or one and the rock) keep the wall from
                            // turning
                            const bool nurDruck = st.size() >= 2 || m.fuss == 3;
                            std::vector<double> schranke(st.size(), 1e30);
                            bool zustand = false;
                            for (bool gedeckelt : {true, false}) {
                                zortest::EigenerBalken b =
                                    WandAlsBalken(g, 0.05, 0.0, m.fuss == 3, modul, true);
                                for (auto& k : b.knoten)
                                    if (k.feder > 0.0) {
                                        k.nurDruck = nurDruck;
                                        if (!gedeckelt || !nurDruck)
                                            k.grenze = std::numeric_limits<double>::infinity();
                                    }
                                if (!b.Loesen()) continue;
                                zustand = true;
                                for (std::size_t s = 0; s < st.size(); ++s) {
                                    const std::size_t i = zortest::KnotenBei(b, st[s]);
                                    schranke[s] = std::min(schranke[s], b.Sprung(i) + b.knoten[i].kraft);
                                }
                            }
                            // A refused stage keeps the state table its check refused (and asks nothing
                            // about its forces): the run's end says whether it was verified. A refused free
                            // foot prints no embedment, and the own beam ends at the excavation level. So a
                            // free foot under a single strut at the excavation level (dug to 5 m): the earth
                            // pressure above the strut turns the wall about it by 6 * 5^3 / 6 = 125 kNm/m,
                            // and a free earth support at any depth u below it turns it back by at most
                            // max(15 u^2 - 10 u^3) = 5 kNm/m (the net pressure 30 + 6 u - 36 u, the design
                            // passive 54 u / 1.5): no state, rightly refused.
                            const bool nachgewiesen = ende_ == zorrun::kLaufFertig && !tabelle.empty();
                            if (!zustand) {
                                // no state with every support pushing: not verified, or a support that pulls
                                // is the user's question
                                ++ohneZustand;
                                EXPECT_TRUE(!nachgewiesen ||
                                            FelsBerichtEnthaelt(bericht, "Negative Auflagerkraft zulässig ?"))
                                    << "verified where the own beam has no state";
                                continue;
                            }
                            if (!nachgewiesen) {
                                ADD_FAILURE() << "refused though the springs hold the wall: "
                                              << (boxen_.empty() ? std::string() : boxen_[0].prompt);
                                continue;
                            }
                            ++verglichen;
                            // The tolerance: 1 % of the bar, and 2 % of the earth pressure on the wall for
                            // the springs' limit, which the page's check sets by lowering moduli in steps
                            // (the program's springs at 5 to 30 cm, the own beam's at 5 cm).
                            double eah = 0.0;
                            for (double z = 0.025; z < g.wand.zFuss; z += 0.05)
                                eah += 0.05 * f.boden.Aktiv(z, true);
                            const auto maxima = Maxima(bericht);
                            for (std::size_t s = 0; s < st.size(); ++s) {
                                const double F = MaximumBei(maxima, st[s]);
                                const double grenze =
                                    schranke[s] - (0.01 * std::fabs(schranke[s]) + 0.02 * eah);
                                // Not yet met: a support the solution has pull where the springs leave it
                                // idle (a strut next to the foot under a load at the head or a moment): it
                                // keeps its pull, the user's question, where no force at all is the state the
                                // wall takes.
                                if (F < grenze && F < 0.0 && schranke[s] < 1.0 &&
                                    FelsBerichtEnthaelt(bericht, "Negative Auflagerkraft zulässig ?")) {
                                    ++gefragt;
                                    continue;
                                }
                                EXPECT_GE(F, grenze) << "the support at " << st[s] << " is designed for " << F
                                                     << " kN/m, the springs give it " << schranke[s];
                            }
                        }
    std::cout << verglichen << " verglichen, " << ohneZustand << " ohne Federzustand, " << gefragt
              << " Stützen ziehen als Frage, wo die Federn sie ruhen lassen\n";
    EXPECT_GT(verglichen, 50);
}

// The two kept projects of a bedded foot hinged in rock at 8 m (sand e = 6 z, the modulus 0 at the excavation
// level growing to 50 MN/m3 5 m below it). Spundwand_Fels_gebettet, free head, dug to 3 m: the springs in front
// push, the wall on them and on the rock is the own beam on springs that only push (11.78 kN/m on the rock, its
// springs 0.05 m apart); the rock pushes (12,04 kN/m in the report), nothing is asked. Spundwand_Fels_Steife, dug to 5 m, a strut at 5 m, 20 kN/m at the head
// towards the excavation: the loads turn the wall about the strut by 125 + 20 * 4.995 = 224.9 kNm/m (the load a
// hair below the head), the earth pressure below the strut back by 6 (8^3 / 3 - 5 * 8^2 / 2 - 5^3 / 3 + 5^3 / 2)
// = 189; the foot moves towards the earth side, the springs stay idle, the rock pulls by 35.9 / 3 = 11.97 and
// the strut takes 20 + 192 + 11.97 = 223.97: verified, the rock's pull the user's question.
TEST_F(Felsfuss, TheKeptBeddedRockFeetPushOrAskAsTheirBeamsSay) {
    const auto rechnen = [this](const std::string& name) {
        zortest::LaufUmgebungZuruecksetzen();
        std::filesystem::copy_file(std::filesystem::path(ZOR_TEST_DATA) / name, name,
                                   std::filesystem::copy_options::overwrite_existing);
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        ende_ = zorrun::ProjektRechnen(name);
        boxen_ = vb::headless::Log();
        std::ifstream f(name + ".AUS", std::ios::binary);
        std::vector<std::string> bericht;
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            bericht.push_back(vb::FromCp1252(z));
        }
        return bericht;
    };
    {
        const auto bericht = rechnen("Spundwand_Fels_gebettet");
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        EXPECT_TRUE(boxen_.empty());
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Negative Auflagerkraft zulässig ?"));
        Federfall f;
        f.wand.gebettet = true;
        zortest::EigenerBalken b = WandAlsBalken(
            f, 0.05, 0.0, true, [](double z) { return 50.0 * std::min((z - 3.0) / 5.0, 1.0); }, true);
        // (the project does not limit its springs to the passive resistance)
        for (auto& k : b.knoten)
            k.grenze = std::numeric_limits<double>::infinity();
        ASSERT_TRUE(b.Loesen());
        const double fels = b.Sprung(b.knoten.size() - 1);
        EXPECT_GT(fels, 10.0);
        // the program's springs lumped at nodes 0.1 to 0.3 m apart, the own beam's 0.05 m
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), fels, 0.5);
    }
    {
        const auto bericht = rechnen("Spundwand_Fels_Steife");
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        const double fels = (125.0 + 20.0 * 4.995 - 189.0) / 3.0;
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), -fels, 0.006);
        const auto kraefte = zortest::Auflagerkraefte(bericht, 1, 1);
        ASSERT_EQ(kraefte.size(), 1u);
        EXPECT_NEAR(kraefte[0].second, 212.0 + fels, 0.006);
        for (const auto& [z, k] : Federkraefte(bericht))
            EXPECT_EQ(k, 0.0) << z;
        ASSERT_EQ(boxen_.size(), 1u);
        EXPECT_NE(boxen_[0].prompt.find(
                      "Lastfall 1, Aushub 1: Negative Auflagerkraft zulässig ? Felslager bei z = 8,00 m: -11,97 kN/m"),
                  std::string::npos)
            << boxen_[0].prompt;
    }
}

} // namespace

namespace {

// A two-stage pit dug to the rock in its last stage: the sand of the head comment, a strut at 1.0 m set in
// stage 1 (dug to 3 m), stage 2 dug to the rock at 8.0 m. Stage 2 is a beam on the strut and the rock under
// e = 6 z: by beam tables the strut takes 512 / 7 = 73.14 kN/m, the rock 192 - 73.14 = 118.86 (statically
// determinate, whatever the deflection the strut kept from stage 1). Stage 1 holds the wall with the strut
// and the rock alone as well (both push without passive resistance): 73.14 again. The strut is designed for
// 73.14 kN/m, never for 0.
TEST_F(Felsfuss, ATwoStagePitDugToTheRockDesignsItsStrutForTheBeamsForce) {
    zortest::Zuruecksetzen();
    zortest::Spundwand("Fels", "63", 4);
    zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
    P.AnzLF = 1;
    for (int16_t s : {1, 2}) {
        zortest::Stufe(s, s == 1 ? 3.0f : 8.0f, 3);
        P.ZWandfuss = 8.0f;
        P.AnzAnker = 1;
        P.ZAnker[1] = 1.0f;
        zormcom::AushubSpeichern(s);
        P.kzUeb[s] = 1;
    }
    P.AnzAush = 2;
    Anker::AnkerAktualisieren();
    P.AnkerNeigungGrad[1] = 0.0f;
    P.AnkerAbstand[1] = 1.0f;
    ASSERT_TRUE(zorm1::EingabeSchreiben("F1"));
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    EXPECT_EQ(zorrun::ProjektRechnen("F1"), zorrun::kLaufFertig);
    EXPECT_TRUE(vb::headless::Log().empty());
    std::ifstream f("F1.AUS", std::ios::binary);
    std::vector<std::string> bericht;
    for (std::string z; std::getline(f, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        bericht.push_back(vb::FromCp1252(z));
    }
    for (int s : {1, 2}) {
        SCOPED_TRACE(s);
        const auto kraefte = zortest::Auflagerkraefte(bericht, 1, s);
        ASSERT_EQ(kraefte.size(), 1u);
        EXPECT_NEAR(kraefte[0].first, 1.0, 1e-9);
        EXPECT_NEAR(kraefte[0].second, 512.0 / 7.0, 0.011);
    }
    // the strut's design force: the maxima of load case 1
    const auto kopf = std::find_if(bericht.begin(), bericht.end(), [](const std::string& z) {
        return z.find("MAXIMALWERTE DER ANKER- UND STEIFENKRÄFTE IM   LF   1") != std::string::npos;
    });
    ASSERT_NE(kopf, bericht.end());
    const auto zeile = std::find_if(kopf, bericht.end(), [](const std::string& z) {
        return z.find("Steife") != std::string::npos && z.find("1,00") != std::string::npos;
    });
    ASSERT_NE(zeile, bericht.end());
    std::istringstream q(*zeile);
    std::string z, ah;
    q >> z >> ah;
    EXPECT_NEAR(zortest::Berichtszahl(ah), 512.0 / 7.0, 0.011) << *zeile;
}

} // namespace

namespace {

// The wall's run with the supports' largest forces the statics handed on (the first stage's), and the struts'
// forces its verification handed to the deep slip plane's section (depth, force).
class Huelle : public Felsfuss {
protected:
    std::vector<std::string> RechnenMitHuelle(const Wand& v) {
        huelle_.clear();
        steifen_.clear();
        auto& h = huelle_;
        auto& st = steifen_;
        zorrun::Stufen().Nachweise = [&h, &st](zorrun::Stufenwerte& w) {
            if (h.empty()) h = w.statik.Wand.Huelle;
            const zormd::Nachweisausgang a = zormd::Nachweise(w.eingabe, w.erddruck, w.statik, w.nachweis);
            if (st.empty())
                for (int i = 1; i <= zormd::N.AnzSteifen; ++i)
                    st.push_back({zormd::N.SteifenZ[static_cast<std::size_t>(i)],
                                  zormd::N.SteifenAh[static_cast<std::size_t>(i)]});
            return a;
        };
        auto bericht = RechnenMit(v);
        zorrun::StufenStandard();
        return bericht;
    }
    std::vector<zormc::Stuetzhuelle> huelle_;
    std::vector<std::pair<double, double>> steifen_;
};

// Struts at 1.0 and 4.0 m, dug to 6.0 m, the rock at 8.0 m (global safety): e = 6 z over 0..8 (192 kN/m),
// the design passive resistance 36 (z - 6) over 6..8 (72 kN/m at 7.333 m). A continuous beam A (1 m), B
// (4 m), C (8 m, the rock's hinge), spans L1 = 3, L2 = 4, the head 1 m over A. Three moments (sagging
// positive, M_C = 0): M_A L1 + 2 M_B (L1 + L2) = - R1 - R2, with R1 = integral of q(a) a (L1^2 - a^2) / L1
// over span 1 (a from A) and R2 = integral of q(b) b (L2^2 - b^2) / L2 over span 2 (b from C).
// The actions: M_A = -integral of 6 z (1 - z) over 0..1 = -1; R1 = 2 integral (1 + a)(9 a - a^3) over 0..3
// = 105.3; R2 = 1.5 integral (8 - b)(16 b - b^3) over 0..4 = 563.2; 14 M_B = 3 - 668.5, M_B = -47.5357.
// A = (M_B + integral of 6 z (4 - z) over 0..4) / 3 = (-47.5357 + 64) / 3 = 5.4881; C = (integral of 6 z (z -
// 4) over 4..8 + M_B) / 4 = (320 - 47.5357) / 4 = 68.1161; B = 192 - A - C = 118.3958. Everything pushes
// without any passive resistance: the state printed mobilises none ("gar nicht").
// The whole passive resistance (b = 8 - z over 0..2, q = -36 (2 - b)): R2 = -9 integral (2 - b)(16 b - b^3)
// over 0..2 = -177.6, so M_B grows by 177.6 / 14 = 12.6857; its moment about B -36 integral u (u + 2) over
// 0..2 = -240. A grows by 12.6857 / 3 = 4.2286, C by (-240 + 12.6857) / 4 = -56.8286, B by -72 - 4.2286 +
// 56.8286 = -19.4. Each piece of it, a load towards the earth in span 2, makes A push more (it raises M_B),
// and with all of it B (98.9958) and C (11.2875) still push: A's largest force is 9.7167 = 408.1 / 42, with
// the passive resistance whole in the last span. (With the rock idle the struts alone hold the wall: A =
// (-256 + 240 s) / 3 < 0 for every share s, no state; with B idle A would need the wall to move away from B,
// which the load towards the excavation between A and C does not.)
TEST_F(Huelle, ASupportIsDesignedForTheMostItTakesInAStateTheWallCanTake) {
    Wand v;
    v.zAush = 6.0f;
    v.stuetzen = {1.0f, 4.0f};
    const auto bericht = RechnenMitHuelle(v);
    EXPECT_EQ(ende_, zorrun::kLaufFertig);
    EXPECT_TRUE(boxen_.empty());
    // the state printed: no passive resistance, by hand
    const auto kraefte = zortest::Auflagerkraefte(bericht, 1, 1);
    ASSERT_EQ(kraefte.size(), 2u);
    EXPECT_NEAR(kraefte[0].second, 230.5 / 42.0, 0.011);
    EXPECT_NEAR(kraefte[1].second, 118.3958, 0.011);
    EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), 68.1161, 0.011);
    EXPECT_NE(Absatz(bericht, "*** Lastfall 1, Aushub 1: Der Erdwiderstand").find("tragen: gar nicht."),
              std::string::npos);
    // the most the strut at 1 m takes: the whole passive resistance
    const std::string satz =
        "*** Lastfall 1, Aushub 1: Die Stütze in 1,00 m (Anker- bzw. Steifenlage 1) erhält in einem anderen "
        "Zustand, den die Wand mit dem Erdwiderstand vor dem Felsfuß zwischen null und seinem Bemessungswert "
        "annehmen kann, bis zu 9,72 kN/m (im Zustand oben 5,49 kN/m); bemessen wird sie dafür.";
    EXPECT_EQ(Absatz(bericht, "*** Lastfall 1, Aushub 1: Die Stütze in 1,00 m").substr(0, satz.size() + 1),
              satz + " ");
    EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Die Stütze in 4,00 m"));
    ASSERT_EQ(huelle_.size(), 2u);
    EXPECT_NEAR(huelle_[0].Groesst, 408.1 / 42.0, 0.01);
    EXPECT_TRUE(huelle_[0].FelsTraegt);
    EXPECT_TRUE(huelle_[0].Frei.empty());
    ASSERT_FALSE(huelle_[0].Anteile.empty());
    EXPECT_NEAR(huelle_[0].Anteile.front()[0], 6.0, 1e-5);
    EXPECT_NEAR(huelle_[0].Anteile.back()[1], 8.0, 1e-5);
    for (const auto& a : huelle_[0].Anteile)
        EXPECT_NEAR(a[2], 1.0, 1e-9) << a[0];
    // the strut at 4 m takes the most without any
    EXPECT_NEAR(huelle_[1].Groesst, 118.3958, 0.011);
    // designed for them, and handed on so to the deep slip plane's section
    const auto m = Maxima(bericht);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(MaximumBei(m, 1.0), 408.1 / 42.0, 0.011);
    EXPECT_NEAR(MaximumBei(m, 4.0), 118.3958, 0.011);
    ASSERT_EQ(steifen_.size(), 2u);
    EXPECT_NEAR(MaximumBei(steifen_, 1.0), 408.1 / 42.0, 0.011);
    EXPECT_NEAR(MaximumBei(steifen_, 4.0), 118.3958, 0.011);
}

// The largest force of each support, rebuilt in the own beam from the state the statics hands on (the rock
// holding or idle, the supports idle in it, the passive resistance's pieces with their shares): the force is
// the one handed on, every force in force pushes, the wall moves away from every idle point, each share lies
// within 0..1; and the maxima carry it where it exceeds the printed state's force.
TEST_F(Huelle, TheLargestForceOfASupportIsAStateTheWallCanTake) {
    const auto fall = [](const char* name, float zA, std::vector<float> st, std::array<float, 3> last,
                         bool teil) {
        Federfall f;
        f.name = name;
        f.wand.zAush = f.boden.zA = zA;
        f.wand.stuetzen = std::move(st);
        if (last[0] != 0.0f || last[1] != 0.0f) f.wand.wandlasten = {last};
        f.wand.teilsicherheiten = f.boden.teil = teil;
        return f;
    };
    const Federfall faelle[] = {
        fall("struts at 4.5 and 7.0 m, 15 kN/m towards the earth at 4.5 m", 3.0f, {4.5f, 7.0f},
             {15.0f, 0.0f, 4.5f}, true),
        fall("struts at 1.0 and 6.0 m, a moment of 30 kNm/m at 2 m", 3.0f, {1.0f, 6.0f}, {0.0f, 30.0f, 2.0f},
             false),
        fall("struts at 2.0 and 5.0 m", 4.0f, {2.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, false),
        fall("struts at 1.0, 4.0 and 7.0 m, 15 kN/m towards the pit at 4.5 m", 3.0f, {1.0f, 4.0f, 7.0f},
             {-15.0f, 0.0f, 4.5f}, true),
        fall("struts at 1.0, 4.5 and 7.0 m, -40 kNm/m at the head", 3.0f, {1.0f, 4.5f, 7.0f},
             {0.0f, -40.0f, 0.0f}, true),
    };
    int mehr = 0;
    for (const Federfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto bericht = RechnenMitHuelle(f.wand);
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        const auto m = Maxima(bericht);
        ASSERT_EQ(huelle_.size(), f.wand.stuetzen.size());
        for (const zormc::Stuetzhuelle& h : huelle_) {
            SCOPED_TRACE(h.z);
            EXPECT_GE(h.Groesst, h.ImZustand - 0.01);
            for (const auto& a : h.Anteile)
                EXPECT_TRUE(a[2] >= 0.0 && a[2] <= 1.0) << a[2];
            zortest::EigenerBalken b =
                WandAlsBalken(f, 0.05, 0.0, h.FelsTraegt, {}, false, h.Frei, h.Anteile);
            ASSERT_TRUE(b.Loesen());
            const auto kraft = [&](double z) {
                const std::size_t i = zortest::KnotenBei(b, z);
                return b.Sprung(i) + b.knoten[i].kraft;
            };
            EXPECT_NEAR(kraft(h.z), h.Groesst, 0.3 + 0.003 * std::fabs(h.Groesst));
            for (float z : f.wand.stuetzen) {
                if (std::find(h.Frei.begin(), h.Frei.end(), z) != h.Frei.end())
                    EXPECT_LE(b.w[zortest::KnotenBei(b, z)], zormc::kWegGleich + 0.02) << "idle at " << z;
                else
                    EXPECT_GE(kraft(z), -0.3) << "pulls at " << z;
            }
            // the soil in front pushes only where the wall moves towards it (its deflection at a piece with a
            // share, the mean of the piece's ends, towards the excavation)
            for (const auto& a : h.Anteile) {
                if (!(a[2] > 1e-6)) continue;
                EXPECT_GE(0.5 * (b.w[zortest::KnotenBei(b, a[0])] + b.w[zortest::KnotenBei(b, a[1])]),
                          -(zormc::kWegGleich + 0.02))
                    << "passive resistance from " << a[0] << " to " << a[1] << " m, share " << a[2];
            }
            if (h.FelsTraegt)
                EXPECT_GE(b.Sprung(b.knoten.size() - 1), -0.3) << "the rock pulls";
            else
                EXPECT_LE(b.w.back(), zormc::kWegGleich + 0.02) << "the idle rock";
            const bool erhoeht = h.Groesst >= h.ImZustand + zormc::kHuelleMehr;
            mehr += erhoeht ? 1 : 0;
            if (erhoeht && h.z > 0.0f) {
                // its line names the force it is designed for, rounded up at the second decimal
                char t[32];
                std::snprintf(t, sizeof t, "%.2f", std::ceil(h.Groesst * 100.0 - 1e-6) / 100.0);
                std::string zahl = t;
                std::replace(zahl.begin(), zahl.end(), '.', ',');
                const std::string satz = Absatz(bericht, "*** Lastfall 1, Aushub 1: Die Stütze in ");
                EXPECT_NE(satz.find("bis zu " + zahl + " kN/m"), std::string::npos) << zahl << " in " << satz;
            }
            EXPECT_NEAR(MaximumBei(m, h.z), erhoeht ? h.Groesst : h.ImZustand, 0.011);
        }
    }
    std::cout << mehr << " supports designed for more than the printed state gives them\n";
    EXPECT_GE(mehr, 3);
}

// Struts at 1.0, 4.5 and 7.0 m over the rock at 8 m, dug to 3 m, a wall moment of -40 kNm/m at the head,
// partial factors: the beam on springs (5 to 100 MN/m3, constant or growing with depth) gives the strut at
// 1.0 m 0.85 to 3.39 kN/m in the own beam. A state that takes the passive resistance only near the foot while
// the wall there moves away from the soil in front (towards the earth side) would give it 77 kN/m: no state
// the soil allows. Each support is designed for at least the springs' most and at most three times it.
TEST_F(Huelle, TheLargestForceStaysWithinAFewTimesWhatStiffnessGives) {
    Federfall f;
    f.name = "struts at 1.0, 4.5 and 7.0 m, -40 kNm/m at the head";
    f.wand.zAush = f.boden.zA = 3.0f;
    f.wand.stuetzen = {1.0f, 4.5f, 7.0f};
    f.wand.wandlasten = {{0.0f, -40.0f, 0.0f}};
    f.wand.teilsicherheiten = f.boden.teil = true;
    const auto bericht = RechnenMitHuelle(f.wand);
    EXPECT_EQ(ende_, zorrun::kLaufFertig);
    std::vector<std::function<double(double)>> moduln;
    for (double k : {5.0, 10.0, 20.0, 50.0, 100.0})
        moduln.push_back([k](double) { return k; });
    for (double kF : {20.0, 100.0})
        moduln.push_back([kF](double z) { return kF * (z - 3.0) / 5.0; });
    std::vector<double> groesste(3, -1e30);
    for (const auto& modul : moduln) {
        zortest::EigenerBalken b = WandAlsBalken(f, 0.05, 0.0, true, modul, true);
        ASSERT_TRUE(b.Loesen());
        for (std::size_t s = 0; s < 3; ++s) {
            const std::size_t i = zortest::KnotenBei(b, f.wand.stuetzen[s]);
            groesste[s] = std::max(groesste[s], b.Sprung(i) + b.knoten[i].kraft);
        }
    }
    EXPECT_NEAR(groesste[0], 3.39, 0.01);
    const auto m = Maxima(bericht);
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(f.wand.stuetzen[s]);
        const double F = MaximumBei(m, f.wand.stuetzen[s]);
        EXPECT_GE(F, groesste[s] - 0.01);
        EXPECT_LE(F, 3.0 * groesste[s]);
    }
}

// Struts at 1.0 and 4.0 m, dug to 3 m: without any passive resistance everything pushes (the beam of the test
// above: the strut at 1 m 230.5 / 42 = 5.49 kN/m), and that is the state printed. Another state the wall can
// take gives that strut more than three times that: the note says so and where that state takes the passive
// resistance (within the embedment, 3 to 8 m).
TEST_F(Huelle, ALargestForceOfMoreThanThreeTimesTheStatesSaysWhereItTakesThePassiveResistance) {
    Wand v;
    v.zAush = 3.0f;
    v.stuetzen = {1.0f, 4.0f};
    const auto bericht = RechnenMitHuelle(v);
    EXPECT_EQ(ende_, zorrun::kLaufFertig);
    ASSERT_EQ(huelle_.size(), 2u);
    EXPECT_NEAR(huelle_[0].ImZustand, 230.5 / 42.0, 0.01);
    EXPECT_GT(huelle_[0].Groesst, 3.0 * 230.5 / 42.0);
    const std::string t = Absatz(bericht, "*** Lastfall 1, Aushub 1: Die Stütze in 1,00 m");
    const std::string teil = "(im Zustand oben 5,49 kN/m, mehr als das Dreifache: jener Zustand nimmt "
                             "Erdwiderstand zwischen ";
    const auto i = t.find(teil);
    ASSERT_NE(i, std::string::npos) << t;
    std::istringstream q(t.substr(i + teil.size()));
    std::string von, und, bis, m;
    q >> von >> und >> bis >> m;
    EXPECT_EQ(und, "und");
    EXPECT_EQ(m.substr(0, 1), "m");
    EXPECT_GE(zortest::Berichtszahl(von), 3.0);
    EXPECT_LE(zortest::Berichtszahl(bis), 8.0);
    EXPECT_LT(zortest::Berichtszahl(von), zortest::Berichtszahl(bis));
    // the strut at 4 m: no more than in the state
    EXPECT_EQ(t.find("Die Stütze in 4,00 m"), std::string::npos);
}

} // namespace

namespace {

// A strut just above the rock under a free head, the head comment's sand excavated to 3 m (actions 6 z, design
// passive resistance 36 (z - 3)); the rock at 8 m; everything pushing, the strut taking the most. By hand:
//  - a strut at s a centimetre or more above the rock is a support of its own: with the rock idle the wall is a
//    mechanism, so the rock holds and just pushes, and the passive resistance is applied whole from 3 m down to
//    3 + d and none below it. The strut takes what that leaves of the actions, S = 192 - 18 d^2, and balances
//    the moment about the foot: 18 d^2 (5 - 2 d / 3) + (8 - s) S = 512. s = 7.90: d = 3.114, S = 17.52 (the
//    passive force 174.48); s -> 8: d = 3.120 (6,12 m), S -> 16.8. The wall's least moment is that of the free
//    head above 3 + d, -77.11 kNm/m at 5.07 m.
//  - less than a centimetre above the rock the strut is the foot's point (the free head held at its foot):
//    the passive resistance whole down to 5.99 m and by 10.9 % below it, the point pushing by less than the
//    report shows, min M -77.11 as well. The strut is designed for the most it takes, the passive resistance
//    whole down to 3 + d0 and none below, the lever 0: 18 d0^2 (5 - 2 d0 / 3) = 512, d0 = 3.1217, 16.59 kN/m
//    (the strut a centimetre above the rock takes 16.67 kN/m: the lever adds what it does).
//  - with a second strut at 1.00 m the two struts carry the wall alone, the passive resistance none, and the
//    rock idle (it would pull; the wall moves away from it) or, less than a centimetre below the lower strut,
//    the strut's own point: about the lower strut at s, A1 (s - 1) = integral of 6 z (s - z) over 0..8 =
//    6 (32 s - 512 / 3), the lower one 192 - A1. s -> 8: 73.14 and 118.86.
// A centimetre lever multiplies a rounding of the moment by 100: the strut and the rock of those cases were
// once found with the rock pulling 0.02 to 0.29 kN/m, and the wall refused; the strut 5 mm above the rock under
// a second one ended as a mechanism ("nur in 8,00 m ... gehalten").
TEST_F(Felsfuss, AStrutJustAboveTheRockIsFoundWhereAStateWithEverythingPushingExists) {
    const auto tiefe = [](double s) {
        const auto rest = [s](double d) {
            return 18.0 * d * d * (5.0 - 2.0 * d / 3.0) + (8.0 - s) * (192.0 - 18.0 * d * d) - 512.0;
        };
        double a = 2.0, b = 3.26; // rest rises over [a, b] and changes its sign there
        for (int i = 0; i < 100; ++i)
            (rest(0.5 * (a + b)) < 0.0 ? a : b) = 0.5 * (a + b);
        return 0.5 * (a + b);
    };
    EXPECT_NEAR(192.0 - 18.0 * std::pow(tiefe(7.9), 2), 17.52, 0.005);
    EXPECT_NEAR(3.0 + tiefe(7.99999), 6.12, 0.005);
    const double zMax = 3.0 * std::sqrt(6.0) / (std::sqrt(6.0) - 1.0);
    const double minM = -(std::pow(zMax, 3) - 6.0 * std::pow(zMax - 3.0, 3));
    EXPECT_NEAR(minM, -77.11, 0.005);

    struct Fall {
        std::vector<float> stuetzen;
        bool amFuss; // the lowest less than a centimetre above the rock
    };
    const Fall faelle[] = {
        {{7.80f}, false}, {{7.90f}, false}, {{7.95f}, false}, {{7.98f}, false}, {{7.99f}, false},
        {{7.997f}, true}, {{7.999f}, true},
        {{1.0f, 7.98f}, false}, {{1.0f, 7.99f}, false}, {{1.0f, 7.995f}, true}, {{1.0f, 7.997f}, true},
        {{1.0f, 7.999f}, true},
    };
    for (const Fall& f : faelle) {
        const double s = f.stuetzen.back();
        SCOPED_TRACE(std::to_string(f.stuetzen.size()) + " struts, the lowest at " + std::to_string(s));
        Wand v;
        v.stuetzen = f.stuetzen;
        const auto bericht = RechnenMit(v);
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        for (const auto& b : boxen_)
            ADD_FAILURE() << b.prompt;
        const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
        ASSERT_FALSE(tabelle.empty());
        EXPECT_FALSE(FelsBerichtEnthaelt(tabelle, "Felslag.-"));
        EXPECT_FALSE(FelsBerichtEnthaelt(tabelle, "Auflag. -"));
        std::vector<double> kraefte;
        for (const auto& z : tabelle) {
            if (z.find("Auflag. +") == std::string::npos) continue;
            std::istringstream q(z);
            std::string m, qq, h;
            q >> m >> qq >> h;
            kraefte.push_back(zortest::Berichtszahl(h));
        }
        // (a point at the foot that pushes by less than the report shows has no line of its force)
        if (f.amFuss && f.stuetzen.size() == 1 && kraefte.empty()) kraefte.push_back(0.0);
        ASSERT_EQ(kraefte.size(), f.stuetzen.size());
        EXPECT_NEAR(FelsWert(bericht, "Felslager          Ah   ="), 0.0, 0.011);
        if (f.stuetzen.size() == 2) {
            const double a1 = 6.0 * (32.0 * s - 512.0 / 3.0) / (s - 1.0);
            EXPECT_NEAR(kraefte[0], a1, 0.011);
            // 1 mm above the rock the node grid takes the strut and the foot for one depth, and the load of
            // that millimetre (6 * 8 * 0.001 = 0.048 kN/m) goes with it.
            EXPECT_NEAR(kraefte[1], 192.0 - a1, s > 7.9985 ? 0.05 : 0.011);
            EXPECT_NEAR(FelsWert(bericht, "min M    ="), -1.0, 0.06);
            continue;
        }
        EXPECT_NEAR(FelsWert(bericht, "min M    ="), minM, 0.06);
        if (f.amFuss) {
            EXPECT_NEAR(kraefte[0], 0.0, 0.005);
            EXPECT_NE(Absatz(bericht, "*** Lastfall 1, Aushub 1: Der Wandkopf ist frei")
                          .find("angesetzt ist er bis 5,99 m ganz, darunter zu 10,9 %."),
                      std::string::npos);
            // The strut is designed for the most it takes: the passive resistance whole down to 3 + d0 (the
            // lever 0), none below; 1 mm above the rock less the millimetre's load the grid leaves out.
            const double d0 = tiefe(8.0), groesst = 192.0 - 18.0 * d0 * d0;
            EXPECT_NEAR(groesst, 16.59, 0.005);
            EXPECT_NEAR(MaximumBei(Maxima(bericht), s), groesst, s > 7.9985 ? 0.05 : 0.011);
            EXPECT_NE(Absatz(bericht, "*** Lastfall 1, Aushub 1: Die Stütze in ")
                          .find("erhält in einem anderen Zustand, den die Wand mit dem Erdwiderstand vor ihr "
                                "zwischen null und seinem Bemessungswert annehmen kann, bis zu "),
                      std::string::npos);
            continue;
        }
        const double d = tiefe(s);
        EXPECT_NEAR(kraefte[0], 192.0 - 18.0 * d * d, 0.011);
        char bis[16];
        std::snprintf(bis, sizeof bis, "%.2f", 3.0 + d);
        std::replace(bis, bis + sizeof bis, '.', ',');
        const std::string hinweis = Absatz(bericht, "*** Lastfall 1, Aushub 1: Der Erdwiderstand vor dem Felsfuß");
        EXPECT_NE(hinweis.find("tragen: von oben bis " + std::string(bis) + " m ganz, darunter nicht"),
                  std::string::npos)
            << hinweis;
    }
}

} // namespace

namespace {

// A free head over a rock foot dug down to the rock: nothing is in front of the wall, so it turns about its
// hinge in the rock whether the foot is bedded or not, and a bedding cannot hold it. Both say so and offer a
// deeper foot or a support, not a bedding; the bedded one is no wall "frei im Boden aufgelagert".
TEST_F(Felsfuss, AFreeHeadDugToItsRockIsAMechanismBeddedOrNot) {
    for (bool gebettet : {true, false}) {
        SCOPED_TRACE(gebettet);
        Wand v;
        v.zAush = 8.0f;
        v.gebettet = gebettet;
        RechnenMit(v);
        EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
        ASSERT_EQ(boxen_.size(), 1u);
        const std::string& grund = boxen_[0].prompt;
        EXPECT_NE(grund.find("Lastfall 1, Aushub 1: kein Gleichgewicht, nicht nachgewiesen."), std::string::npos);
        EXPECT_NE(grund.find("8,00 m"), std::string::npos) << grund;
        EXPECT_NE(grund.find("im Fels"), std::string::npos) << grund;
        EXPECT_NE(grund.find("Den Wandfuß tiefer legen"), std::string::npos) << grund;
        EXPECT_NE(grund.find("die Wand stützen (Anker oder Steife)"), std::string::npos) << grund;
        EXPECT_EQ(grund.find("elastisch betten"), std::string::npos) << grund;
        EXPECT_EQ(grund.find("frei im Boden"), std::string::npos) << grund;
    }
}

// The least and the most force the own beam on springs gives each support of an unbedded foot in the soil
// (g's, in their order): the soil in front below the excavation as springs that only push, each capped at the
// design passive force of its length, the wall's foot either a point holding the wall both ways (the soil
// behind and below the foot) or a spring like the others; constant moduli 5 ... 100 MN/m3 or growing from 0
// at the excavation to 20 or 100 at the foot. Without any spring state {+inf, -inf}.
std::vector<std::pair<double, double>> FedernBereich(const Federfall& g) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::pair<double, double>> r(g.wand.stuetzen.size(), {inf, -inf});
    for (double k : {5.0, 10.0, 20.0, 50.0, 100.0, -20.0, -100.0})
        for (bool punkt : {true, false}) {
            const double zA = g.boden.zA, zF = g.wand.zFuss;
            const auto modul = [=](double t) { return k > 0.0 ? k : -k * (t - zA) / (zF - zA); };
            zortest::EigenerBalken b = WandAlsBalken(g, 0.05, 0.0, punkt, modul, true);
            if (punkt) b.knoten.back().nurDruck = false;
            if (!b.Loesen()) continue;
            for (std::size_t s = 0; s < r.size(); ++s) {
                const std::size_t i = zortest::KnotenBei(b, g.wand.stuetzen[s]);
                r[s].first = std::min(r[s].first, b.Sprung(i) + b.knoten[i].kraft);
                r[s].second = std::max(r[s].second, b.Sprung(i) + b.knoten[i].kraft);
            }
        }
    return r;
}

// An unbedded foot in the soil under supports (given at 8 m, Blum's, free), with and without the
// superposition, against the own beam on springs (FedernBereich; the wall down to the foot the report gives):
// each support is designed (the maxima of the load case) for at least the least force the spring models give
// it, within 1 % + 0.1 kN/m, or the stage is not verified; a given foot (whose wall the springs know without
// a run) is not refused where the springs hold the wall with every support pushing. The state printed may
// have a support pull (the given foot under struts at 4,5 / 7,0 m: 10,24 / -273,74 kN/m, which the maxima
// took before, where the springs give at least 95,39 / 18,07).
TEST_F(Felsfuss, UnbeddedFeetInTheSoilDesignEachSupportForAtLeastWhatSpringsGiveIt) {
    struct Modus {
        const char* name;
        int16_t fuss;
    };
    const Modus modi[] = {{"Fuß gegeben", 2}, {"Blum", 4}, {"frei", 1}};
    const std::vector<std::vector<float>> stuetzungen = {
        {1.0f, 6.0f}, {4.5f, 7.0f}, {5.0f}, {1.0f, 4.5f, 7.0f}};
    int verglichen = 0;
    for (const Modus& m : modi)
        for (bool ueber : {true, false})
            for (const auto& st : stuetzungen) {
                Federfall f;
                f.wand.stuetzen = st;
                f.wand.fuss = m.fuss;
                f.wand.ueberlagert = ueber;
                f.name = m.name + std::string(ueber ? ", überlagert" : "") + ", Stützen";
                for (float s : st)
                    f.name += " " + std::to_string(s);
                SCOPED_TRACE(f.name);
                const auto bericht = RechnenMit(f.wand);
                const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
                const bool nachgewiesen = ende_ == zorrun::kLaufFertig && !tabelle.empty();
                std::cout << f.name << ": ";
                if (!nachgewiesen) {
                    std::cout << "nicht nachgewiesen: " << (boxen_.empty() ? std::string() : boxen_[0].prompt)
                              << "\n";
                    // (the spring models hold the wall with every support pushing, or none of them)
                    if (m.fuss == 2) {
                        EXPECT_FALSE(std::isfinite(FedernBereich(f).front().first))
                            << "refused, the springs hold it";
                    }
                    continue;
                }
                Federfall g = f;
                if (m.fuss != 2)
                    g.wand.zFuss = 3.0f + static_cast<float>(FelsWert(bericht, "Rechn. Einbindetiefe  t ="));
                const auto kraefte = zortest::Auflagerkraefte(bericht, 1, 1);
                const auto maxima = Maxima(bericht);
                std::cout << "Fuß " << g.wand.zFuss << "\n";
                const auto federn = FedernBereich(g);
                for (std::size_t s = 0; s < st.size(); ++s) {
                    const float z = st[s];
                    const auto [least, most] = federn[s];
                    const auto r = std::find_if(kraefte.begin(), kraefte.end(), [z](const auto& p) {
                        return std::fabs(p.first - z) < 0.006;
                    });
                    const double F = MaximumBei(maxima, z);
                    std::cout << "  Stütze " << z << ": Zustand " << (r == kraefte.end() ? 0.0 : r->second)
                              << ", Maxima " << F << ", Federn " << least << " .. " << most << "\n";
                    if (std::isfinite(least)) {
                        ++verglichen;
                        EXPECT_GE(F, least - (0.01 * std::fabs(least) + 0.1)) << "the support at " << z;
                    }
                }
            }
    EXPECT_GE(verglichen, 40);
}

} // namespace

namespace {

// The head hinged and held, a strut at 5 m, the rock at 8 m, dug to 3 m, and a wall load H towards the earth
// side at 1 m. Without passive resistance the wall is a beam over two spans (0-5, 5-8 m) under 6 z and H; by
// the flexibility method (the strut's force as the redundant: the simple beam's moments times the unit
// load's, integrated) the head pulls with 6,69 / 21,49 / 36,29 kN/m for H = 30 / 50 / 70 (strut 118,51 /
// 111,31 / 104,11, rock 50,18 / 52,18 / 54,18). The head's force is among those the rock foot's search keeps
// pushing: it names the head that would pull and does not verify the stage.
TEST_F(Felsfuss, AHeldHeadThatWouldPullIsTheRockFootsFinding) {
    const std::pair<float, std::string> faelle[] = {{30.0f, "6,69"}, {50.0f, "21,49"}, {70.0f, "36,29"}};
    for (const auto& [h, zug] : faelle) {
        SCOPED_TRACE(h);
        Wand v;
        v.kopfGelenk = true;
        v.stuetzen = {5.0f};
        v.wandlasten = {{h, 0.0f, 1.0f}};
        const auto bericht = RechnenMit(v);
        EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
        ASSERT_EQ(boxen_.size(), 1u);
        EXPECT_NE(boxen_[0].prompt.find("Lastfall 1, Aushub 1: nicht nachgewiesen. Das Auflager am Wandkopf müsste "
                                         "mit " + zug + " kN/m ziehen"),
                  std::string::npos)
            << boxen_[0].prompt;
        EXPECT_FALSE(FelsBerichtEnthaelt(bericht, "Auflag.-"));
    }
}

// A given foot in the soil at 8 m under a single strut (sand of the head comment, dug to 3 m, e = 6 z: 192
// kN/m, 512 kNm/m about the foot). Strut at 5 m: the model's state (the passive resistance applied whole, the
// foot hinged with C) has the strut pull 79,33 kN/m, and no state with C pushing lets it push; with C idle
// the wall turns about the strut, and the actions turn it below the strut towards the excavation by 192 * 3 -
// 512 = 64 kNm/m, which the passive resistance 36 (z - 3) gives with the least force at the toe: 36 integral
// of (z - 3)(z - 5) from u to 8 = 64, u = 7.8775, 18 (25 - (u - 3)^2) = 21.78 kN/m, the strut 192 - 21.78 =
// 170.22 kN/m, the most of every state (in pieces a little less). The state printed stays, the strut is
// designed for that, and a note says so. Strut at 1 m with 200 kN/m at the head towards the earth side (the
// foot then the fixed one's, 6,95 m, above the given): about any foot zF above 14 m the actions turn the wall
// towards the earth side (zF^3 - 200 zF), which C and the passive resistance only add to, and turning about
// the strut the actions' resultant 3 zF^2 - 200 < 0 (zF < 8.16 m) leaves it pulling whatever the passive
// resistance gives: no state, not verified.
TEST_F(Felsfuss, AGivenFootInTheSoilWhoseStrutPullsIsDesignedForTheMostOfAStateOrNotVerified) {
    const double u = [] {
        double a = 7.0, b = 8.0;
        const auto moment = [](double x) {
            const auto g = [](double z) { return z * z * z / 3.0 - 4.0 * z * z + 15.0 * z; };
            return 36.0 * (g(8.0) - g(x));
        };
        for (int i = 0; i < 100; ++i)
            (moment(0.5 * (a + b)) > 64.0 ? a : b) = 0.5 * (a + b);
        return 0.5 * (a + b);
    }();
    const double groesst = 192.0 - 18.0 * (25.0 - (u - 3.0) * (u - 3.0));
    EXPECT_NEAR(groesst, 170.22, 0.005);
    Wand v;
    v.stuetzen = {5.0f};
    v.fuss = 2;
    auto bericht = RechnenMit(v);
    EXPECT_EQ(ende_, zorrun::kLaufFertig);
    const auto kraefte = zortest::Auflagerkraefte(bericht, 1, 1);
    ASSERT_EQ(kraefte.size(), 1u);
    EXPECT_LT(kraefte[0].second, -79.0);
    const double F = MaximumBei(Maxima(bericht), 5.0);
    EXPECT_LE(F, groesst + 0.01);
    EXPECT_GE(F, 0.99 * groesst);
    EXPECT_NE(Absatz(bericht, "*** Lastfall 1, Aushub 1: Die Stütze in 5,00 m")
                  .find("erhält in einem anderen Zustand, den die Wand mit dem Erdwiderstand vor dem Wandfuß "
                        "zwischen null und seinem Bemessungswert annehmen kann, bis zu "),
              std::string::npos);

    v.stuetzen = {1.0f};
    v.wandlasten = {{200.0f, 0.0f, 0.0f}};
    bericht = RechnenMit(v);
    EXPECT_NE(ende_, zorrun::kLaufFertig);
    ASSERT_FALSE(boxen_.empty());
    EXPECT_NE(boxen_[0].prompt.find("Lastfall 1, Aushub 1: nicht nachgewiesen. Der Wandfuß in 6,95 m ist im "
                                    "Boden drehbar gelagert (Ersatzkraft C) und die Wand in 1,00 m (Anker- "
                                    "bzw. Steifenlage 1) gestützt; die Stütze in 1,00 m (Anker- bzw. "
                                    "Steifenlage 1) müsste mit "),
              std::string::npos)
        << boxen_[0].prompt;
}

} // namespace
