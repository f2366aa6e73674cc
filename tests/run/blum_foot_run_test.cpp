// Blum's foot of a cantilever under a wall moment, wherever a Blum state exists: the foot clamped where the
// moment of the fixed foot vanishes with the force C pushing, the moment continuous at the foot.
//
// The project, by hand: sand (phi 30, gamma 18 kN/m3, no wall friction, no cohesion) with no load, Ka = 1/3,
// Kp = 3, global safety 1.5, excavated to 4 m, the head free, the foot fixed after Blum (the passive resistance
// superposed). Earth pressure 6 z, design passive pressure 36 (z - 4) below 4 m. The cantilever is statically
// determinate: the moment of its fixed foot at z (turning the wall towards the excavation) is that of the loads
// above it, f(z) = z^3 - 6 (z - 4)^3, and a wall moment m at zm adds m once the foot lies below zm:
// M(z) = f(z) + m. The foot's force C, pushing the wall towards the excavation, is what the passive
// resistance gives beyond the earth pressure: C(z) = 18 (z - 4)^2 - 3 z^2 = -f'(z). Blum's foot is the
// shallowest z > 4 where M falls through zero (C pushing), not at the jump at zm. f rises from 64 at 4 m to its
// largest, 182.76 kNm/m at 4 sqrt 6 / (sqrt 6 - 1) = 6.760 m, and falls below it, through 0 at 8.896 m.
//  - m = -100 at 2.0 m: M(4) = -36 (the moment at the load zero point is positive), M rises through zero at
//    4.67 m (C pulling: no Blum foot), falls through it at 8.258 m: t = 4.258 m, C = 121.72 kN/m.
//  - m = -182 at 6.0 m: M jumps at 6 m from 168 to -14, rises through zero at 6.596 m (C -9.24), falls through
//    it at 6.919 m (C 9.76), a third of a metre apart: Blum's foot at t = 2.919 m. -180: t = 3.06, C 18.95.
//  - m below -182.76 above the excavation: M never rises above zero: no Blum foot; the stage says that Blum
//    fails here.
// The expectations come from an independent scan of M at millimetre steps, refined by bisection.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "statics/stage.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/project_builder.h"
#include "tests/support/text_file.h"

namespace {

using zorm1::P;

// The fixed foot's moment and force C of the head comment, the foot at z.
double BlumMoment(double z, double m, double zm) {
    return z * z * z - 6.0 * std::pow(z - 4.0, 3) + (z > zm ? m : 0.0);
}
double BlumKraftC(double z) {
    return 18.0 * (z - 4.0) * (z - 4.0) - 3.0 * z * z;
}

// The shallowest foot below 4 m where the moment falls through zero, the jump at zm left out; 0 where there is
// none down to 40 m.
double BlumFussAbgetastet(double m, double zm) {
    constexpr double h = 0.001;
    for (double z = 4.0 + h; z < 40.0; z += h) {
        const double a = z, b = z + h;
        if (a <= zm && zm < b) continue; // the jump
        if (!(BlumMoment(a, m, zm) > 0.0 && BlumMoment(b, m, zm) <= 0.0)) continue;
        double lo = a, hi = b;
        for (int i = 0; i < 60; ++i) {
            const double mitte = 0.5 * (lo + hi);
            (BlumMoment(mitte, m, zm) > 0.0 ? lo : hi) = mitte;
        }
        return 0.5 * (lo + hi);
    }
    return 0.0;
}

class BlumKragwand : public zortest::LaufTest {
protected:
    // The project with the wall moment m (kNm/m) at zm (none where m is 0); its report, exit status in ende_,
    // the boxes' texts in boxen_.
    std::vector<std::string> Rechnen(float m, float zm) {
        zortest::Zuruecksetzen();
        zortest::Spundwand("Blum", "83", 4);
        zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
        P.AnzLF = 1;
        if (m != 0.0f) zortest::Wandlasten(1, {{0.0f, m, zm}});
        zortest::Stufe(1, 4.0f, 4);
        P.ZWandfuss = 4.0f;
        zormcom::AushubSpeichern(1);
        P.kzUeb[1] = 1;
        P.AnzAush = 1;
        EXPECT_TRUE(zorm1::EingabeSchreiben("B1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        ende_ = zorrun::ProjektRechnen("B1");
        boxen_.clear();
        for (const auto& b : vb::headless::Log())
            boxen_ += b.prompt + "\n";
        return zortest::Zeilen("B1.AUS");
    }
    int ende_ = -1;
    std::string boxen_;
};

// The number after `anfang` in the report (the first line holding it); NaN where there is none.
double BlumWert(const std::vector<std::string>& bericht, const std::string& anfang) {
    for (const auto& z : bericht)
        if (const auto i = z.find(anfang); i != std::string::npos)
            return zortest::Berichtszahl(z.substr(i + anfang.size()));
    return std::nan("");
}

// The state table's row of the force C: its moment and shear (the force C, pushing where positive).
struct CZeile {
    bool da = false;
    double M = 0.0, Q = 0.0;
};
CZeile KraftCZeile(const std::vector<std::string>& tabelle) {
    for (const auto& t : tabelle) {
        if (t.find("Kraft C") == std::string::npos) continue;
        std::istringstream s(t);
        std::string m, q;
        s >> m >> q;
        return {true, zortest::Berichtszahl(m), zortest::Berichtszahl(q)};
    }
    return {};
}

TEST_F(BlumKragwand, BlumsFootIsFoundWhereverTheMomentFallsThroughZeroWithCPushing) {
    // The scan against the hand values of the head comment.
    EXPECT_NEAR(BlumFussAbgetastet(-100.0, 2.0), 8.258, 0.0005);
    EXPECT_NEAR(BlumKraftC(8.258), 121.72, 0.05);
    EXPECT_NEAR(BlumFussAbgetastet(-182.0, 6.0), 6.919, 0.0005);
    EXPECT_NEAR(BlumKraftC(6.919), 9.76, 0.05);
    EXPECT_NEAR(BlumKraftC(6.596), -9.24, 0.05);
    EXPECT_NEAR(BlumFussAbgetastet(-180.0, 6.0), 7.06, 0.005);
    EXPECT_NEAR(BlumFussAbgetastet(0.0, 0.0), 4.0 * std::cbrt(6.0) / (std::cbrt(6.0) - 1.0), 0.0005);
    EXPECT_EQ(BlumFussAbgetastet(-190.0, 2.0), 0.0);

    struct Fall {
        float m, zm;
    };
    std::vector<Fall> faelle;
    // Wall moments above the excavation, 42 cantilevers.
    for (float zm : {1.0f, 2.0f, 3.0f})
        for (float m : {-20.0f, -50.0f, -63.0f, -80.0f, -100.0f, -120.0f, -140.0f, -160.0f, -175.0f, -180.0f,
                        -190.0f, -250.0f, 50.0f, 100.0f})
            faelle.push_back({m, zm});
    // Below it: the two zeros a third of a metre apart, 16 cm apart, and walls whose moment rises or falls
    // through zero below the jump.
    for (const Fall f : {Fall{-182.0f, 6.0f}, Fall{-180.0f, 6.0f}, Fall{-182.5f, 6.0f}, Fall{-150.0f, 7.0f},
                         Fall{-250.0f, 5.0f}, Fall{100.0f, 5.0f}})
        faelle.push_back(f);
    int mitBlum = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.m) + " kNm/m at " + std::to_string(f.zm) + " m");
        const double z = BlumFussAbgetastet(f.m, f.zm);
        const auto bericht = Rechnen(f.m, f.zm);
        if (z == 0.0) {
            EXPECT_EQ(ende_, zorrun::kLaufNichtFertig);
            // above the excavation the moment at the load zero point is positive; below it the moment changes
            // its sign only at the jump
            char sprung[16];
            std::snprintf(sprung, sizeof sprung, "%.2f", f.zm);
            std::replace(sprung, sprung + sizeof sprung, '.', ',');
            EXPECT_NE(boxen_.find(f.zm < 4.0f ? std::string("Nach Blum (Fuß im Boden eingespannt) ist die Wand hier "
                                                            "nicht zu berechnen: im Lastnullpunkt ergibt sich ein "
                                                            "positives Moment, und auch tiefer wird das Moment am "
                                                            "eingespannten Wandfuß bei drückender Ersatzkraft C "
                                                            "nicht null.")
                                              : "Das Moment am eingespannten Wandfuß wechselt sein Vorzeichen nur "
                                                "an der Wandlast in " +
                                                    std::string(sprung) + " m, wo es springt"),
                      std::string::npos)
                << boxen_;
            continue;
        }
        ++mitBlum;
        EXPECT_EQ(ende_, zorrun::kLaufFertig) << boxen_;
        EXPECT_EQ(boxen_, "");
        // The embedment printed is the least centimetre at or below the zero: the centimetre above it lies
        // above the zero, where the foot's moment has not yet fallen through it.
        const double t = BlumWert(bericht, "Rechn. Einbindetiefe  t =");
        EXPECT_GE(4.0 + t, z - 1e-6) << t;
        EXPECT_LT(4.0 + t - 0.01, z) << t;
        const CZeile c = KraftCZeile(zortest::Zustandstabelle(bericht, 1, 1));
        ASSERT_TRUE(c.da);
        // C changes by -M'' = 36 (z - 4) - 6 z kN/m per metre of foot, some 100: 0.3 kN/m over 3 mm.
        EXPECT_NEAR(c.Q, BlumKraftC(z), 0.3);
        EXPECT_GT(c.Q, 0.0);
        EXPECT_NEAR(c.M, 0.0, 0.5);
    }
    EXPECT_GT(mitBlum, 30);
}

} // namespace
