// A bedded wall foot as long as the user gives it: the cantilevered sheet pile wall of Spundwand_frei (AZ 18,
// EI 71.82 MNm2/m, excavated to 3.5 m) with its foot given at 20, 30 or 40 m and bedded from the excavation
// level down with a modulus C of 10 to 1000 MN/m3. The elastic length (4 EI / C)^(1/4) is 2.3 m at C = 10 and
// 0.73 m at C = 1000, so the bedded part is 7 to 50 elastic lengths long. Below a few elastic lengths the
// bedded wall carries nothing more: the report's moments of a longer foot are those of the shorter one, and
// the small positive moment stays at about 3 to 4 kNm/m beside the largest negative one of 78 to 96 kNm/m
// (the sweep from the head once gave 139.5 kNm/m at 30 m and 1000 MN/m3, 9.96E+31 at 40 m).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "statics/state.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/own_beam.h"
#include "tests/support/report_reader.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

class GebetteterFuss : public zortest::LaufTest {
protected:
    // The report lines "max M(d)" and "min M(d)" of the run with the foot at fuss and the modulus c.
    std::pair<std::string, std::string> Momente(float fuss, float c) {
        const std::string v = zortest::BeispielKopieren("Spundwand_frei", "P1");
        zortest::LaufUmgebungZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen(v));
        P.Aushubstufen[1].Wandfuss = 2;
        P.Aushubstufen[1].ZWandfuss = fuss;
        zortest::BettungSetzen(1, {{0.0f, c}, {96.0f, c}});
        EXPECT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        EXPECT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufFertig);
        for (const auto& b : vb::headless::Log())
            ADD_FAILURE() << b.title << ": " << b.prompt;
        std::pair<std::string, std::string> m;
        std::ifstream bericht("P1.AUS");
        for (std::string z; std::getline(bericht, z);) {
            if (z.find("max M(d) =") != std::string::npos) m.first = z;
            if (z.find("min M(d) =") != std::string::npos) m.second = z;
        }
        return m;
    }
    static float Wert(const std::string& zeile) {
        std::string t = zeile.substr(zeile.find('=') + 1);
        for (char& ch : t)
            if (ch == ',') ch = '.';
        return std::stof(t);
    }
};

TEST_F(GebetteterFuss, ALongerBeddedFootGivesTheMomentsOfTheShorterOne) {
    for (float c : {10.0f, 100.0f, 300.0f, 1000.0f}) {
        std::map<int, std::pair<std::string, std::string>> m;
        for (float fuss : {20.0f, 30.0f, 40.0f}) {
            SCOPED_TRACE("foot " + std::to_string(fuss) + " m, C " + std::to_string(c) + " MN/m3");
            m[static_cast<int>(fuss)] = Momente(fuss, c);
            ASSERT_FALSE(m[static_cast<int>(fuss)].first.empty());
            const float mmax = Wert(m[static_cast<int>(fuss)].first),
                        mmin = Wert(m[static_cast<int>(fuss)].second);
            EXPECT_GE(mmax, 2.5f);
            EXPECT_LE(mmax, 4.5f);
            EXPECT_GE(mmin, -100.0f);
            EXPECT_LE(mmin, -75.0f);
        }
        SCOPED_TRACE("C " + std::to_string(c) + " MN/m3");
        // 30 and 40 m are at least 11 elastic lengths: the same printed moments.
        EXPECT_EQ(m[40], m[30]);
        // 20 m is 7 elastic lengths at C = 10 (e^-7 of the head's moment left): within the last digit.
        EXPECT_NEAR(Wert(m[20].first), Wert(m[40].first), 0.11f);
        EXPECT_EQ(m[20].second, m[40].second);
    }
}

// The strutted diaphragm wall of Schlitzwand_gesteift_GW with every stage's foot given at 30 or 60 m and
// bedded with 1000 MN/m3 (elastic length about 1.6 m): every stage of every load case prints the same moments
// for both feet (the sweep from the head once printed twice the moment at 60 m). A bedded stage with supports
// is not superposed: its springs carry the earth pressure down to the foot, and the soil in front that pushes
// so much over 30 m gives the wall more vertical friction than its weight holds, so the strutted stages'
// vertical equilibrium is the run's finding (the same for both feet); nothing else is.
TEST_F(GebetteterFuss, DiaphragmWallFootAtSixtyMetresGivesTheMomentsOfThirty) {
    std::map<int, std::vector<std::string>> zeilen, befunde;
    for (float fuss : {30.0f, 60.0f}) {
        SCOPED_TRACE("foot " + std::to_string(fuss) + " m");
        const std::string v = zortest::BeispielKopieren("Schlitzwand_gesteift_GW", "P1");
        zortest::LaufUmgebungZuruecksetzen();
        ASSERT_TRUE(zorm1::EingabeLesen(v));
        // Without the seepage, whose path round the foot changes the water pressure with the foot's depth.
        P.kzStroemEin = P.kzStroem = 0;
        for (int s = 1; s <= P.AnzAush; ++s) {
            P.Aushubstufen[static_cast<std::size_t>(s)].Wandfuss = 2;
            P.Aushubstufen[static_cast<std::size_t>(s)].ZWandfuss = fuss;
            zortest::BettungSetzen(s, {{0.0f, 1000.0f}, {96.0f, 1000.0f}});
        }
        ASSERT_TRUE(zorm1::EingabeSchreiben(v));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        zorrun::ProjektRechnen(v);
        for (const auto& b : vb::headless::Log()) {
            std::istringstream t(b.prompt);
            for (std::string z; std::getline(t, z);)
                if (z.rfind("Lastfall ", 0) == 0) {
                    befunde[static_cast<int>(fuss)].push_back(
                        z.substr(0, z.find(',', z.find("Aushub"))) +
                        (z.find("vertikales Gleichgewicht") != std::string::npos ? " vertikal" : " " + z));
                }
        }
        std::ifstream bericht("P1.AUS");
        for (std::string z; std::getline(bericht, z);)
            if (z.find("max M(d) =") != std::string::npos || z.find("min M(d) =") != std::string::npos)
                zeilen[static_cast<int>(fuss)].push_back(z);
    }
    ASSERT_FALSE(zeilen[30].empty());
    EXPECT_EQ(zeilen[60], zeilen[30]);
    EXPECT_EQ(befunde[60], befunde[30]);
    for (const std::string& b : befunde[30])
        EXPECT_NE(b.find(" vertikal"), std::string::npos) << b;
}

} // namespace

namespace {

// The bedded wall kept among the whole-run outputs ("Spundwand_gebettet", tests/run/example_copy.h): the
// cantilevered sheet pile wall AZ 18 (EI 71.82 MNm2/m) excavated to 3.5 m, its foot given at 8.5 m and bedded
// below the excavation level with a modulus growing with depth, 10 MN/m3 per metre down to the foot. Against
// an own beam on a continuous Winkler bedding of that modulus (stiffness method in double precision, cubic
// elements of 2 cm with the exact bedding stiffness of each, tests/support/own_beam.h), loaded by the load
// diagram of the report's state table (the beam's fields as the statics built them): the head deflection, the
// deflection at the excavation level, the largest moment and the deflection at the foot within 1 %. The
// springs of the program lump the bedding onto nodes 0.1 to 0.25 m apart by the lever rule; the continuous
// bedding is what they stand for.
TEST_F(GebetteterFuss, TheBeddedWallOfTheKeptRunsMatchesAnOwnBeamOnAContinuousBedding) {
    const std::string v = zortest::ProjektSchreiben("Spundwand_gebettet");
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    std::vector<zormc::Ergebniszeile> zeilen;
    std::array<int16_t, 3> kopf{}, fuss{};
    float hUmlagerung = 0.0f;
    auto& stufen = zorrun::Stufen();
    const auto statik = stufen.WandStatik;
    stufen.WandStatik = [&](zorrun::Stufenwerte& w, zor::Laufstatus& status) {
        statik(w, status);
        const auto& St = zormc::St;
        zeilen.assign(St.ErgebnisTabelle.begin(), St.ErgebnisTabelle.begin() + St.AnzZeilen);
        kopf = St.KopfUnbekannte;
        fuss = St.FussBedingung;
        hUmlagerung = St.HUmlagerung;
    };
    ASSERT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufFertig);
    for (const auto& b : vb::headless::Log())
        ADD_FAILURE() << b.title << ": " << b.prompt;
    EXPECT_EQ(hUmlagerung, 3.5f); // no superposition: the bedding begins at the excavation level

    // The own beam: the fields' loads and stiffnesses, the modulus 10 (z - 3.5) down to 8.5 m, 50 below.
    using namespace zormc;
    auto modul = [](double z) { return z <= 3.5 ? 0.0 : z <= 8.5 ? 10.0 * (z - 3.5) : 50.0; };
    zortest::EigenerBalken b;
    b.knoten.push_back(zortest::EigenerBalken::Knoten::Bei(0.0));
    for (const Ergebniszeile& r : zeilen) {
        const int art = static_cast<int>(r[kArt]);
        if (art == kEnde) break;
        ASSERT_NE(art, kAuflager);
        ASSERT_NE(art, kGelenk);
        if (art != kFeld) continue;
        const double za = b.knoten.back().z, ze = za + r[kP1];
        b.felder.push_back({r[kP1 + 1], r[kP1 + 2], r[kP1 + 2] + r[kP1 + 3], modul(za + 1e-9), modul(ze - 1e-9)});
        b.knoten.push_back(zortest::EigenerBalken::Knoten::Bei(ze));
    }
    b.kopfW = kopf[1] == 1 || kopf[2] == 1;
    b.kopfPhi = kopf[1] == 2 || kopf[2] == 2;
    b.fussW = fuss[1] == 1 || fuss[2] == 1;
    b.fussPhi = fuss[1] == 2 || fuss[2] == 2;
    b.Verfeinern(0.02);
    b.Loesen();
    double mMin = 0.0, wAush = NAN, w6 = NAN;
    for (std::size_t i = 0; i < b.knoten.size(); ++i) {
        mMin = std::min({mMin, b.Moben[i], b.Munten[i]});
        if (std::fabs(b.knoten[i].z - 3.5) < 1e-6) wAush = b.w[i];
        if (std::fabs(b.knoten[i].z - 6.0) < 1e-6) w6 = b.w[i];
    }
    // (The own beam gives 33.32 mm at the head, 12.13 mm at the excavation level and M -110.19 kNm/m at
    // 5.06 m; the report 33.24 mm, 12.10 mm and -110.2 kNm/m.)
    // The report: the deflections from the state table, the largest moment from the summary. (Its shears
    // jump by each spring's force at the nodes, where the continuous bedding's do not: they are not compared.)
    const auto bericht = zortest::Zeilen("Spundwand_gebettet.AUS");
    const std::string e(13, ' ');
    auto wert = [](std::string t) {
        for (char& c : t)
            if (c == ',') c = '.';
        return std::stod(t);
    };
    double w0 = NAN, w35 = NAN, w60 = NAN, mBericht = NAN;
    for (const auto& z : bericht) {
        if (z.size() < 38 || z.find("Aushubkote") != std::string::npos) {
        } else if (z.rfind(e + " 0,00 ", 0) == 0 && std::isnan(w0)) {
            w0 = wert(z.substr(28, 10));
        } else if (z.rfind(e + " 3,50 ", 0) == 0) {
            w35 = wert(z.substr(28, 10));
        } else if (z.rfind(e + " 6,00 ", 0) == 0) {
            w60 = wert(z.substr(28, 10));
        }
        if (const auto a = z.find("min M(d) ="); a != std::string::npos) mBericht = wert(z.substr(a + 10, 7));
    }
    EXPECT_NEAR(w0, b.w[0], 0.01 * std::fabs(b.w[0]));
    EXPECT_NEAR(w35, wAush, 0.01 * std::fabs(wAush));
    EXPECT_NEAR(w60, w6, 0.01 * std::fabs(w6));
    EXPECT_NEAR(mBericht, mMin, 0.01 * std::fabs(mMin));
}

} // namespace

namespace {

// The strutted sheet pile wall on a bedded foot kept among the whole-run outputs as "Spundwand_Federn"
// (tests/data): AZ 12-700 (EI = 2.1e8 kN/m2 x 18 880 cm4/m = 39.648 MNm2/m) in dry sand without wall friction
// (phi 30, gamma 18: Kah = 1/3), struts at 1.0 and 5.5 m, excavated to 6.0 m, its foot given at 10.0 m (the
// statics' foot 10.01 m) and bedded from the excavation level down with 200 MN/m3, not superposed; a wall
// load of 100 kN/m at 9.7 m that pushes the foot back towards the earth side; partial factors BS-T. By hand:
// the design load 1.2 x 18 z / 3 = 7.2 z over the whole wall, the wall load x gamQ = 130 kN/m, the struts
// held at 0 (the first stage), the bedding only pushing. The own beam (tests/support/own_beam.h: double
// precision, the bedding as push-only springs 5 cm apart) solved with every spring acting both ways pulls at
// the springs from 6.00 to 6.25 m, just below the excavation, where the wall turns about the lower strut, and
// at those near the foot; its push-only solution leaves out those near the foot and from 7.1 m down, and the
// wall, swinging further back without them, presses into 6.00 to 6.25 m again: an iteration that leaves out
// what pulls must take those springs back. The program's springs then act from 6.00 to 7.00 m, where the own
// beam's do (each spring of the program stands for the bedding between its neighbours), and its struts carry
// the own beam's 31.9 and 179.3 kN/m (every spring acting both ways would give 32.8 and 145.8).
TEST_F(GebetteterFuss, TheRunTakesBackTheSpringsItLeftOutWhereTheWallPressesAgain) {
    const double EI = 39.648, zF = 10.01, zLast = 9.7, H = 130.0, dz = 0.05;
    const auto balken = [&](bool nurDruck) {
        zortest::EigenerBalken b;
        std::vector<double> z{1.0, 5.5, 6.0, zLast, zF};
        for (int i = 0; i * dz < zF; ++i)
            z.push_back(i * dz);
        std::sort(z.begin(), z.end());
        z.erase(std::unique(z.begin(), z.end(), [](double a, double c) { return std::fabs(a - c) < 1e-9; }),
                z.end());
        for (std::size_t i = 0; i < z.size(); ++i) {
            auto k = zortest::EigenerBalken::Knoten::Bei(z[i]);
            if (std::fabs(k.z - 1.0) < 1e-9 || std::fabs(k.z - 5.5) < 1e-9) k.w = 0.0;
            if (std::fabs(k.z - zLast) < 1e-9) k.kraft = -H;
            if (k.z > 6.0 - 1e-9) { // the bedding between the neighbours, halves to each
                const double oben = k.z > 6.0 + 1e-9 ? z[i] - z[i - 1] : 0.0;
                const double unten = i + 1 < z.size() ? z[i + 1] - z[i] : 0.0;
                k.feder = 200.0 * (oben + unten) / 2.0;
                k.nurDruck = nurDruck;
            }
            b.knoten.push_back(k);
            if (i > 0) b.felder.push_back({EI, 7.2 * z[i - 1], 7.2 * z[i], 0.0, 0.0});
        }
        return b;
    };
    zortest::EigenerBalken beide = balken(false), nurDruck = balken(true);
    ASSERT_TRUE(beide.Loesen());
    ASSERT_TRUE(nurDruck.Loesen());
    // The springs taken back: pulled while every spring acts, acting in the end.
    double zurueckVon = 99.0, zurueckBis = 0.0, wirktBis = 0.0;
    for (std::size_t i = 0; i < nurDruck.knoten.size(); ++i) {
        const auto& k = nurDruck.knoten[i];
        if (!(k.feder > 0.0)) continue;
        if (nurDruck.wirkt[i]) wirktBis = std::max(wirktBis, k.z);
        if (-beide.w[i] * k.feder > 0.005 && nurDruck.wirkt[i]) { // a pull below 0.005 kN/m is none
            zurueckVon = std::min(zurueckVon, k.z);
            zurueckBis = std::max(zurueckBis, k.z);
        }
    }
    ASSERT_NEAR(zurueckVon, 6.0, 1e-9);
    ASSERT_NEAR(zurueckBis, 6.25, 0.051);
    ASSERT_NEAR(wirktBis, 7.1, 0.051);
    // The deflection of the own beam at a depth (on the 5 cm grid or one of its nodes).
    const auto w = [&](double z) {
        for (std::size_t i = 0; i < nurDruck.knoten.size(); ++i)
            if (std::fabs(nurDruck.knoten[i].z - z) < 1e-6) return nurDruck.w[i];
        ADD_FAILURE() << "no node of the own beam at " << z;
        return 0.0;
    };
    const auto kraft = [&](double z) {
        for (std::size_t i = 0; i < nurDruck.knoten.size(); ++i)
            if (std::fabs(nurDruck.knoten[i].z - z) < 1e-6) return nurDruck.Sprung(i);
        return 0.0;
    };

    const std::string projekt = zortest::BeispielKopieren("Spundwand_Federn");
    ASSERT_FALSE(projekt.empty());
    zortest::LaufUmgebungZuruecksetzen();
    umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
    EXPECT_EQ(zorrun::ProjektRechnen(projekt), zorrun::kLaufFertig);
    for (const auto& b : vb::headless::Log())
        ADD_FAILURE() << b.title << ": " << b.prompt;
    // The state table of the report: a row of depth, load, w, M, Q; below a row that carries a force, a line
    // of M, Q, its force and, for a spring, its constant; a strut's marked "Auflag.".
    const auto bericht = zortest::Zeilen(projekt + ".AUS");
    const zortest::Muster zahl(R"(-?\d+,\d+|\d+)");
    const auto zahlen = [&](const std::string& zeile) {
        std::vector<double> out;
        for (std::string t : zahl.AlleTexte(zeile)) {
            std::replace(t.begin(), t.end(), ',', '.');
            out.push_back(std::stod(t));
        }
        return out;
    };
    std::vector<double> federn;                     // depths of the springs that act
    std::vector<std::pair<double, double>> streben; // depth, force
    double z = -1.0, ende = 0.0;
    bool tabelle = false;
    for (const std::string& zeile : bericht) {
        if (zeile.find("ZUSTANDS-GRÖSSEN") != std::string::npos) tabelle = true;
        if (!tabelle) continue;
        if (zeile.find("Kontrolle des Gleichgewichts") != std::string::npos) break;
        const auto n = zahlen(zeile);
        if (n.size() == 5 && zeile.find(',') < 20) {
            z = n[0];
            ende = z;
        } else if (n.size() == 3 && zeile.find("Auflag.") != std::string::npos) {
            streben.push_back({z, n[2]});
        } else if (n.size() == 4 && zeile.find(',') > 40) {
            federn.push_back(z);
        }
    }
    EXPECT_NEAR(ende, zF, 1e-9);
    ASSERT_FALSE(federn.empty());
    // Every spring of the program acts where the own beam's bedding presses, and no other: the ones taken
    // back among them.
    EXPECT_NEAR(federn.front(), 6.0, 1e-9);
    EXPECT_NEAR(federn.back(), 7.0, 1e-9);
    for (const double f : federn)
        EXPECT_GT(w(f), 0.0) << f;
    EXPECT_EQ(std::count_if(federn.begin(), federn.end(), [&](double f) { return f <= zurueckBis; }), 3);
    ASSERT_EQ(streben.size(), 2u);
    EXPECT_NEAR(streben[0].first, 1.0, 1e-9);
    EXPECT_NEAR(streben[1].first, 5.5, 1e-9);
    EXPECT_NEAR(streben[0].second, kraft(1.0), 0.05 + 0.002 * kraft(1.0));
    EXPECT_NEAR(streben[1].second, kraft(5.5), 0.05 + 0.002 * kraft(5.5));
    // The iteration settled: no "***" line about the springs.
    for (const std::string& zeile : bericht)
        EXPECT_EQ(zeile.find("Bettungsfedern"), std::string::npos) << zeile;
}

} // namespace

namespace {

// The cantilever of Spundwand_frei on its bedded foot given at 8.5 m: with the stage's superposition switched
// on the statics superposes it (a bedded cantilever has no support the superposition would rob), and the
// equilibrium section says where the remaining passive resistance begins, at the load zero point below the
// excavation level (3.5 m) and above the foot; switched off, nothing is superposed and the line is not there.
TEST_F(GebetteterFuss, ASuperposedBeddedCantileverSaysWhereTheRemainingResistanceBegins) {
    for (const int16_t ueb : {int16_t{1}, int16_t{0}}) {
        SCOPED_TRACE(ueb);
        const std::string v = zortest::VarianteSchreiben("Spundwand_frei", "P2", [ueb] {
            zortest::GebettetSetzen();
            P.kzUeb[1] = ueb;
        });
        ASSERT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        EXPECT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufFertig);
        const std::vector<std::string> bericht = zortest::Zeilen("P2.AUS");
        std::size_t i = 0;
        while (i < bericht.size() &&
               bericht[i].find("Beginn des verbleibenden Erdwiderstandes") == std::string::npos)
            ++i;
        ASSERT_EQ(i < bericht.size(), ueb == 1);
        if (ueb == 0) continue;
        const std::string& z = bericht[i + 1];
        ASSERT_EQ(z.rfind("             nach der Überlagerung mit dem Erddruck:   z =  ", 0), 0u) << z;
        const float nullpunkt = Wert(z);
        EXPECT_GT(nullpunkt, 3.5f);
        EXPECT_LT(nullpunkt, 8.5f);
    }
}

} // namespace
