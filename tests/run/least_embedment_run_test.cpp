// The embedment an anchored wall on a free earth support reports is the least centimetre at which its earth
// support holds, the centimetre above it failing.
//
// The project, by hand: sand (phi 30, gamma 18 kN/m3, no wall friction, no cohesion) with no load,
// Ka = 1/3, Kp = 3, global safety 1.5, excavated to H, one horizontal anchor at a, the head free, the foot on
// a free earth support, not superposed. Earth pressure 6 z down to the foot zF, design passive pressure
// 36 (z - H) below H: the resistance of the embedment t = zF - H is Eph = 18 t^2. The earth support stands
// at the centroid of the triangular passive pressure scaled as the statics places it, H + r t with
// r = (2/3) (0.6 / 0.6667); the beam is statically determinate, and moments about the anchor give its force
//     Bh = (2 zF^3 - 3 a zF^2) / (H + r t - a).
// The foot holds where Bh <= Eph.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "request/headless_run.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/project_builder.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

struct Wand {
    float H, a;
};

constexpr double kVerhaeltnis = (2.0 / 3.0) * (0.6 / 0.6667);

// Bh - Eph of the head comment at the foot zF: the earth support holds where it is not above 0.
double Rest(const Wand& w, double zF) {
    const double t = zF - w.H;
    const double bh = (2.0 * zF * zF * zF - 3.0 * w.a * zF * zF) / (w.H + kVerhaeltnis * t - w.a);
    return bh - 18.0 * t * t;
}

// The depth below H where the earth support starts to hold (bisection between H + 0.5 and 20 m).
double Fusstiefe(const Wand& w) {
    double lo = w.H + 0.5, hi = 20.0;
    for (int i = 0; i < 100; ++i) {
        const double m = 0.5 * (lo + hi);
        (Rest(w, m) > 0.0 ? lo : hi) = m;
    }
    return hi;
}

class FreiesErdauflager : public zortest::LaufTest {
protected:
    std::vector<std::string> Rechnen(const Wand& w) {
        zortest::Zuruecksetzen();
        zortest::Spundwand("Erdauflager", "85", 4);
        zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
        P.AnzLF = 1;
        zortest::Stufe(1, w.H, 1);
        P.ZWandfuss = w.H;
        P.AnzAnker = 1;
        P.ZAnker[1] = w.a;
        zormcom::AushubSpeichern(1);
        P.kzUeb[1] = 0;
        P.AnzAush = 1;
        zortest::StuetzenWaagerechtSetzen();
        EXPECT_TRUE(zorm1::EingabeSchreiben("E1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        ende_ = zorrun::ProjektRechnen("E1");
        return zortest::Zeilen("E1.AUS");
    }
    int ende_ = -1;
};

double Nach(const std::vector<std::string>& bericht, const std::string& anfang) {
    for (const auto& z : bericht)
        if (const auto i = z.find(anfang); i != std::string::npos)
            return zortest::Berichtszahl(z.substr(i + anfang.size()));
    return std::nan("");
}

TEST_F(FreiesErdauflager, TheEmbedmentIsTheLeastCentimetreAtWhichTheEarthSupportHolds) {
    // The hand formula against the closed form of the statics' own test: t = 3.1838 m under 6 m, anchor 1.5.
    EXPECT_NEAR(Fusstiefe({6.0f, 1.5f}), 9.1838, 0.0005);
    // Excavations and anchor levels whose feet fall on all sides of a centimetre; the last four within a
    // millimetre above one (t = 2.5893, 3.5297, 3.8395, 3.0698 by the formula), where the last two trial feet
    // of a search by 2 mm steps would enclose it.
    const std::vector<Wand> waende = {{6.0f, 1.5f}, {5.0f, 1.0f}, {7.0f, 2.0f}, {6.0f, 0.5f},
                                      {4.5f, 1.2f}, {8.0f, 2.5f}, {5.5f, 1.5f}, {6.5f, 1.0f},
                                      {5.0f, 1.6f}, {6.5f, 1.1f}, {7.0f, 0.9f}, {6.0f, 2.1f}};
    for (const Wand& w : waende) {
        SCOPED_TRACE("H " + std::to_string(w.H) + ", anchor " + std::to_string(w.a));
        const auto bericht = Rechnen(w);
        EXPECT_EQ(ende_, zorrun::kLaufFertig);
        const double t = Nach(bericht, "Rechn. Einbindetiefe  t =");
        ASSERT_FALSE(std::isnan(t));
        // t holds and the centimetre above it does not.
        EXPECT_LE(Rest(w, w.H + t), 0.0) << t << " for " << Fusstiefe(w) - w.H;
        EXPECT_GT(Rest(w, w.H + t - 0.01), 0.0) << t << " for " << Fusstiefe(w) - w.H;
        // The wall the user builds is that long.
        EXPECT_NEAR(Nach(bericht, "Gesamte Wandlänge       ="), w.H + t, 1e-6);
    }
}

} // namespace
