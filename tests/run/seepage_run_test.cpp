// Whole runs with seepage: a stage whose seepage iteration does not settle within its passes is not verified,
// and the run says so; a project whose every stage settles still ends as complete.
//
// The iteration of a stage repeats its earth pressure and statics with the unit weights corrected by the
// gradients of the foot the pass before found, and it settles when the water's unit weight behind the wall
// changes by less than 0.05 kN/m3 from one pass to the next. The strutted diaphragm wall in ground water
// settles in every stage. With the water in front lowered 1 m below the excavation (8.50 m in stage 2,
// 13.00 m in stage 3 as it is) and the buoyant unit weight in front of the wall 3 kN/m3 in every layer, the
// deepest stage of load case 1 swings between two feet (about 22 m and 34 m) and two unit weights of the water
// (about 7.8 and 8.8 kN/m3) and never settles: its earth pressure, water pressure and heave check rest on the
// last pass only.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/project_data.h"
#include "frame/stage_table.h"
#include "platform/forms/headless.h"
#include "request/headless_run.h"
#include "request/run_stages.h"
#include "statics/stage.h"
#include "tests/run/example_copy.h"
#include "tests/run/run_fixture.h"
#include "tests/support/text_file.h"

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
        std::function<void()> setzen;
        std::vector<std::string> ungesetzt; // the stages whose seepage does not settle ("1.3")
    };
    const Fall faelle[] = {
        {"Schlitzwand_gesteift_GW", [] {}, {}},
        {"Schlitzwand_unterstroemt", UnterstroemungVerstaerken, {"1.3"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        zortest::LaufUmgebungZuruecksetzen();
        const std::string v = zortest::VarianteSchreiben("Schlitzwand_gesteift_GW", f.name, f.setzen);
        ASSERT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();

        // The water's unit weight behind the wall each counted pass of a stage hands on, and whether the
        // statics' result of the stage's closing pass says the seepage did not settle.
        std::map<std::string, std::vector<float>> wichten;
        std::map<std::string, bool> nichtKonvergiert;
        auto& s = zorrun::Stufen();
        s.WandStatik = [&, statik = s.WandStatik](zorrun::Stufenwerte& w, zor::Laufstatus& st) {
            statik(w, st);
            const std::string stelle = std::to_string(P.LFNr) + "." + std::to_string(P.AushNr);
            if (st == zor::Laufstatus::Nochmal)
                wichten[stelle].push_back(w.statik.Sicker.WasserwichteErd);
            else
                nichtKonvergiert[stelle] = w.statik.SickerNichtKonvergiert;
        };
        const int ausgang = zorrun::ProjektRechnen(v);
        zorrun::StufenStandard();

        // Settled or not by the criterion itself: the last two counted passes of a stage that settles differ
        // by less than 0.05; one that does not ran all its passes.
        std::vector<std::string> ungesetzt;
        for (const auto& [stelle, w] : wichten) {
            ASSERT_GE(w.size(), 2u) << stelle;
            const bool gesetzt = std::fabs(w[w.size() - 1] - w[w.size() - 2]) < 0.05f;
            if (!gesetzt) {
                ungesetzt.push_back(stelle);
                EXPECT_EQ(static_cast<int>(w.size()), zormc::kMaxSickerDurchlaeufe) << stelle;
            }
            EXPECT_EQ(nichtKonvergiert[stelle], !gesetzt) << stelle;
        }
        ASSERT_EQ(ungesetzt, f.ungesetzt);

        const std::string bericht = vb::ReadTextFile("LPTZW");
        std::string meldungen;
        for (const auto& b : vb::headless::Log())
            meldungen += b.prompt + "\n";
        if (f.ungesetzt.empty()) {
            EXPECT_EQ(ausgang, zorrun::kLaufFertig);
            EXPECT_EQ(meldungen, "");
            EXPECT_EQ(bericht.find("nicht konvergiert"), std::string::npos);
        } else {
            // The stage is named as not verified, and the report gives the reason in a "***" line.
            EXPECT_EQ(ausgang, zorrun::kLaufNichtFertig);
            EXPECT_EQ(meldungen, "Die Berechnung ist durchgelaufen, aber nicht nachgewiesen: Lastfall 1, Aushub 3."
                                 "\r\n\r\nDie Gründe stehen im Bericht in den Zeilen mit \"***\".\n");
            EXPECT_NE(bericht.find("*** Lastfall 1, Aushub 3: die Sickerströmung ist nach 30"), std::string::npos);
        }
    }
}

} // namespace
