// Whole runs with seepage: a stage whose seepage iteration does not settle within its passes is not verified,
// and the run says so; a project whose every stage settles still ends as complete.
//
// The iteration of a stage repeats its earth pressure and statics with the unit weights corrected by the
// gradients of the foot the pass before found; it settles when the water's unit weight behind the wall
// changes by less than 0.05 kN/m3 from one pass to the next, and it stops after kMaxSickerDurchlaeufe passes.
// The test records that unit weight pass by pass and judges each stage by this criterion itself.
// - The strutted diaphragm wall in ground water settles in every stage.
// - The same wall with the water in front lowered 1 m below the excavation (8.50 m in stage 2; 13.00 m in
//   stage 3, as it is) and the buoyant unit weight in front of the wall 3 kN/m3 in every layer: in stage 3 of
//   load case 1 the unit weight swings between two values a good deal more than 0.05 apart, pass after pass.
// - The large project in ground water: its stages that swing so are those kGrossGrundwasserNichtNachgewiesen
//   names, which the other whole-run tests expect the run to name.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "statics/stage.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/large_project.h"

namespace {

using zorm1::P;

// The stages with a lowering of the water in front: the water 1 m below the excavation, and the buoyant unit
// weight in front of the wall 3 kN/m3 in every layer.
void UnterstroemungVerstaerken() {
    for (int i = 1; i <= P.AnzErd; ++i)
        P.SchichtGammaAuftriebAush[i] = 3.0f;
    for (int s = 1; s <= P.AnzAush; ++s) {
        zormcom::AushubLaden(static_cast<int16_t>(s));
        if (std::fabs(P.ZWasserErd - P.ZWasserLuft) >= 0.01f) P.ZWasserLuft = P.zAush + 1.0f;
        zormcom::AushubSpeichern(static_cast<int16_t>(s));
    }
}

class Sickerung : public zortest::LaufTest {};

TEST_F(Sickerung, AStageWhoseSeepageDoesNotSettleIsNotVerified) {
    struct Fall {
        const char* name;
        std::function<std::string()> schreiben; // the project file
        std::string ungesetzt;                  // its stages that do not settle, as the run names them
    };
    const Fall faelle[] = {
        {"Schlitzwand_gesteift_GW", [] { return zortest::BeispielKopieren("Schlitzwand_gesteift_GW"); }, ""},
        {"Schlitzwand_unterstroemt",
         [] {
             return zortest::VarianteSchreiben("Schlitzwand_gesteift_GW", "Schlitzwand_unterstroemt",
                                               UnterstroemungVerstaerken);
         },
         "Lastfall 1, Aushub 3"},
        {"gross_gw", [] { return zortest::ProjektSchreiben("gross_gw"); },
         zortest::kGrossGrundwasserNichtNachgewiesen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        zortest::LaufUmgebungZuruecksetzen();
        const std::string v = f.schreiben();
        ASSERT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();

        // Per stage (load case, stage): the water's unit weight behind the wall each counted pass hands on,
        // and what the statics' result of its closing pass says.
        std::map<std::pair<int, int>, std::vector<float>> wichten;
        std::map<std::pair<int, int>, bool> nichtKonvergiert;
        auto& s = zorrun::Stufen();
        s.WandStatik = [&, statik = s.WandStatik](zorrun::Stufenwerte& w, zor::Laufstatus& st) {
            statik(w, st);
            const std::pair<int, int> stelle{P.LFNr, P.AushNr};
            if (st == zor::Laufstatus::Nochmal)
                wichten[stelle].push_back(w.statik.Sicker.WasserwichteErd);
            else
                nichtKonvergiert[stelle] = w.statik.SickerNichtKonvergiert;
        };
        const int ausgang = zorrun::ProjektRechnen(v);
        zorrun::StufenStandard();

        // A stage that settles: its last two counted passes differ by less than 0.05. One that does not: it
        // ran every pass the bound allows.
        std::string ungesetzt;
        for (const auto& [stelle, w] : wichten) {
            const std::string name =
                "Lastfall " + std::to_string(stelle.first) + ", Aushub " + std::to_string(stelle.second);
            ASSERT_GE(w.size(), 2u) << name;
            const bool gesetzt = std::fabs(w[w.size() - 1] - w[w.size() - 2]) < 0.05f;
            EXPECT_EQ(nichtKonvergiert[stelle], !gesetzt) << name;
            if (gesetzt) continue;
            EXPECT_EQ(static_cast<int>(w.size()), zormc::kMaxSickerDurchlaeufe) << name;
            ungesetzt += (ungesetzt.empty() ? "" : "; ") + name;
        }
        ASSERT_EQ(ungesetzt, f.ungesetzt);

        // Complete and silent, or through to the end with the stages named as not verified and a "***" line
        // on the seepage of each in the report.
        std::vector<std::string> meldungen;
        for (const auto& b : vb::headless::Log())
            meldungen.push_back(b.prompt);
        const std::string bericht = vb::ReadTextFile("LPTZW");
        if (ungesetzt.empty()) {
            EXPECT_EQ(ausgang, zorrun::kLaufFertig);
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(bericht.find("Sickerströmung ist nach"), std::string::npos);
        } else {
            EXPECT_EQ(ausgang, zorrun::kLaufNichtFertig);
            EXPECT_EQ(meldungen, std::vector<std::string>{zortest::NichtNachgewiesenMeldung(ungesetzt)});
        }
        for (const auto& [stelle, nicht] : nichtKonvergiert) {
            if (!nicht) continue;
            const std::string zeile = "*** Lastfall " + std::to_string(stelle.first) + ", Aushub " +
                                      std::to_string(stelle.second) + ": die Sickerströmung";
            EXPECT_NE(bericht.find(zeile), std::string::npos) << zeile;
        }
    }
}

} // namespace
