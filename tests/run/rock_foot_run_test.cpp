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
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/runtime/vbstring.h"
#include "request/headless_run.h"
#include "request/support_levels.h"
#include "tests/run/run_fixture.h"
#include "tests/statics/stage_beam.h"
#include "tests/support/project_builder.h"

namespace {

using zorm1::P;

class Felsfuss : public zortest::LaufTest {
protected:
    // The project of the head comment, excavated to zAush, with a strut at `strebe` m, or (strebe 0) the head
    // hinged; its report.
    std::vector<std::string> Rechnen(float zAush, float strebe) {
        zortest::Zuruecksetzen();
        zortest::Spundwand("Fels", "63", 4);
        zortest::Bodenschichten({{30.0f, 30.0f, 18.0f, 10.0f}});
        P.AnzLF = 1;
        zortest::Stufe(1, zAush, 3);
        P.ZWandfuss = 8.0f;
        if (strebe > 0.0f) {
            P.AnzAnker = 1;
            P.ZAnker[1] = strebe;
        } else {
            P.WandKopf = 2;
        }
        zormcom::AushubSpeichern(1);
        P.kzUeb[1] = 1;
        P.AnzAush = 1;
        Anker::AnkerAktualisieren();
        for (int k = 1; k <= P.AnzAnkerGesamt; ++k) {
            P.AnkerNeigungGrad[k] = 0.0f;
            P.AnkerAbstand[k] = 1.0f;
        }
        EXPECT_TRUE(zorm1::EingabeSchreiben("F1"));
        zortest::LaufUmgebungZuruecksetzen();
        umgebung_.set("XDG_DATA_HOME", (ordner_.path() / "xdg").string());
        const int ende = zorrun::ProjektRechnen("F1");
        EXPECT_EQ(ende, zorrun::kLaufFertig);
        for (const auto& b : vb::headless::Log())
            ADD_FAILURE() << b.title << ": " << b.prompt;
        std::ifstream f("F1.AUS", std::ios::binary);
        std::vector<std::string> bericht;
        for (std::string z; std::getline(f, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            bericht.push_back(vb::FromCp1252(z));
        }
        return bericht;
    }
};

// Values of a stage's report: the line's number after "=", 0 when the line is not there.
double Wert(const std::vector<std::string>& bericht, const std::string& anfang) {
    for (const auto& z : bericht) {
        const auto i = z.find(anfang);
        if (i != std::string::npos) return zortest::Berichtszahl(z.substr(i + anfang.size()));
    }
    return 0.0;
}

bool Enthaelt(const std::vector<std::string>& bericht, const std::string& text) {
    for (const auto& z : bericht)
        if (z.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(Felsfuss, TheRockOnlyPushesAndThePassiveResistanceGivesWhatEquilibriumNeeds) {
    struct Fall {
        const char* name;
        float zAush, stuetze; // stuetze 0: the head hinged, no strut
        double A, R, summeH1; // by hand; R 0: no rock line
    };
    const Fall faelle[] = {
        // s = 1: R1 = -140 / 7 = -20 (the whole passive resistance pulled the rock: strut 50.00, rock -20.00);
        // f = 240 / 380 = 0.63158, A = 90 - 37.895 = 52.105; H1 = -192 + 52.105 + 162 = 22.105.
        {"a strut at 1.0 m", 5.0f, 1.0f, 52.105, 0.0, 22.105},
        // s = 0: R1 = -110 / 8 = -13.75 (head 43.75, rock -13.75); f = 330 / 440 = 0.75, A = 45;
        // H1 = -192 + 45 + 162 = 15.
        {"no strut, the head hinged", 5.0f, 0.0f, 45.0, 0.0, 15.0},
        // s = 4.5: the load above the strut levers the foot against the rock even without passive resistance,
        // R0 = (330 - 405) / 3.5 = -21.43; the passive resistance would only add to it (R1 = -70.00): none
        // is applied, A = 90 + 21.43 = 111.43; H1 = -192 + 111.43 - 21.43 + 162 = 60.
        {"a strut at 4.5 m, the rock pulls anyway", 5.0f, 4.5f, 111.43, -21.43, 60.0},
        // zA = 6: net 216 - 30 z, zero at 7.2; E = 108 + 21.6 = 129.6 with the moment 432 + 138.24 = 570.24,
        // Eph = 9.6 (0 at 7.2 to 24 at 8) with the moment 9.6 * 7.7333 = 74.24, Rhd = 72. s = 1:
        // R1 = (570.24 - 129.6 - 74.24 + 9.6) / 7 = 53.71 pushes with the whole passive resistance:
        // A = 129.6 - 9.6 - 53.71 = 66.29; H1 = -192 + 66.29 + 53.71 + 72 = 0.
        {"excavated to 6.0 m: the rock pushes", 6.0f, 1.0f, 66.29, 53.71, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto bericht = Rechnen(f.zAush, f.stuetze);
        const auto tabelle = zortest::Zustandstabelle(bericht, 1, 1);
        ASSERT_FALSE(tabelle.empty());
        EXPECT_NEAR(Wert(bericht, "Anker u. Steifen   Ah   ="), f.A, 0.011);
        EXPECT_NEAR(Wert(bericht, "Felslager          Ah   ="), f.R, 0.011);
        EXPECT_NEAR(Wert(bericht, "Summe              H1   ="), f.summeH1, 0.011);
        EXPECT_EQ(Enthaelt(tabelle, "Felslag.-"), f.R < 0.0);
        EXPECT_EQ(Enthaelt(tabelle, "Felslag.+"), f.R > 0.0);
        // The rock's reaction is no force C: no extra embedment for one.
        EXPECT_FALSE(Enthaelt(bericht, "Rammtiefenzuschlag für C-Kraft (")) << "a C-force block";
    }
}

} // namespace
