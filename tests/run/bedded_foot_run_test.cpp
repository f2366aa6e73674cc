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
// for both feet (the sweep from the head once printed twice the moment at 60 m).
TEST_F(GebetteterFuss, DiaphragmWallFootAtSixtyMetresGivesTheMomentsOfThirty) {
    std::map<int, std::vector<std::string>> zeilen;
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
        ASSERT_EQ(zorrun::ProjektRechnen(v), zorrun::kLaufFertig);
        for (const auto& b : vb::headless::Log())
            ADD_FAILURE() << b.title << ": " << b.prompt;
        std::ifstream bericht("P1.AUS");
        for (std::string z; std::getline(bericht, z);)
            if (z.find("max M(d) =") != std::string::npos || z.find("min M(d) =") != std::string::npos)
                zeilen[static_cast<int>(fuss)].push_back(z);
    }
    ASSERT_FALSE(zeilen[30].empty());
    EXPECT_EQ(zeilen[60], zeilen[30]);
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
