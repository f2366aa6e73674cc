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
// - The large project in ground water settles in every stage (tests/support/large_project.h).
// Every stage, settled or not, prints the earth pressure of the pass it closes with, once: a settled stage that
// of the pass after the one that settles, one that does not settle that of the last pass its bound allows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <utility>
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
#include "tests/support/golden_outputs.h"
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

// The earth-pressure sections of load case `lf`, stage `st` in the report, each from the head the section
// prints ("LASTFALL  1  AUSHUB  3" between two rules) to the next head of a stage's section.
std::vector<std::vector<std::string>> Erddruckabschnitte(const std::string& bericht, int lf, int st) {
    const auto kopf = [](int l, int s) {
        char t[40];
        std::snprintf(t, sizeof t, "LASTFALL %2d  AUSHUB %2d", l, s);
        return std::string(22, ' ') + t;
    };
    std::vector<std::vector<std::string>> abschnitte;
    bool drin = false;
    std::istringstream ein(bericht);
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile == kopf(lf, st)) {
            abschnitte.emplace_back();
            drin = true;
        } else if (zeile.find("ZUSTANDS-GR") != std::string::npos ||
                   zeile.rfind(std::string(22, ' ') + "LASTFALL ", 0) == 0) {
            drin = false;
        }
        if (drin) abschnitte.back().push_back(zeile);
    }
    return abschnitte;
}

// The part of the report of load case `lf`, stage `st`: from the head of its sections ("LASTFALL  1  AUSHUB  3"
// between two rules) to the next head of a stage, the anchor maxima of the load case or the closing section.
std::vector<std::string> Stufenteil(const std::string& bericht, int lf, int st) {
    char kopf[40];
    std::snprintf(kopf, sizeof kopf, "LASTFALL %2d  AUSHUB %2d", lf, st);
    std::vector<std::string> teil;
    bool drin = false;
    std::istringstream ein(bericht);
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile == std::string(22, ' ') + kopf) {
            drin = true;
        } else if (zeile.rfind(std::string(22, ' ') + "LASTFALL ", 0) == 0 ||
                   zeile.find("MAXIMALWERTE DER ANKER") != std::string::npos ||
                   zeile.find("ERGEBNIS der Berechnung") != std::string::npos) {
            drin = false;
        }
        if (drin) teil.push_back(zeile);
    }
    return teil;
}

// The earth-pressure sum a section prints at depth z: of its first row there, or of its last (two rows at a
// layer boundary or a water level: the one above, the one below).
std::optional<double> Erddruck(const std::vector<std::string>& abschnitt, double z, bool letzte) {
    std::optional<double> e;
    for (const std::string& zeile : abschnitt) {
        const auto w = zortest::golden_detail::Woerter(zeile);
        if (w.size() != 4) continue;
        std::optional<double> zahlen[4];
        bool alle = true;
        for (std::size_t i = 0; i < 4; ++i)
            alle = alle && (zahlen[i] = zortest::golden_detail::Zahl(w[i])).has_value();
        if (!alle || std::fabs(*zahlen[0] - z) > 1e-6) continue;
        e = zahlen[1];
        if (!letzte) break;
    }
    return e;
}

using Stelle = std::pair<int, int>; // load case, stage

// A run of a project with its seepage passes recorded.
struct Sickerlauf {
    int ausgang = 0;
    // Per stage: the water's unit weight behind the wall each counted pass hands on, and what the statics'
    // result of its closing pass says.
    std::map<Stelle, std::vector<float>> wichten;
    std::map<Stelle, bool> nichtKonvergiert;
    std::string bericht;
    std::vector<std::string> meldungen;
    zor::Befunde befunde; // what the run did not verify
};

Sickerlauf SickerRechnen(const std::string& projekt) {
    Sickerlauf lauf;
    auto& s = zorrun::Stufen();
    s.WandStatik = [&lauf, statik = s.WandStatik](zorrun::Stufenwerte& w, zor::Laufstatus& st) {
        statik(w, st);
        const Stelle stelle{P.LFNr, P.AushNr};
        if (st == zor::Laufstatus::Nochmal)
            lauf.wichten[stelle].push_back(w.statik.Sicker.WasserwichteErd);
        else
            lauf.nichtKonvergiert[stelle] = w.statik.SickerNichtKonvergiert;
    };
    s.LaufAbschliessen = [&lauf, ende = s.LaufAbschliessen](zorrun::Stufenwerte& w) {
        ende(w);
        lauf.befunde = w.nachweis.Befunde;
    };
    lauf.ausgang = zorrun::ProjektRechnen(projekt);
    zorrun::StufenStandard();
    // (the questions the report leaves to the user say nothing of the seepage)
    for (const auto& b : zortest::OhneRueckfragen())
        lauf.meldungen.push_back(b.prompt);
    lauf.bericht = vb::ReadTextFile("LPTZW");
    return lauf;
}

std::string StellenName(const Stelle& stelle) {
    return "Lastfall " + std::to_string(stelle.first) + ", Aushub " + std::to_string(stelle.second);
}

class Sickerung : public zortest::LaufTest {};

TEST_F(Sickerung, AStageWhoseSeepageDoesNotSettleIsNotVerified) {
    struct Fall {
        const char* name;
        std::function<std::string()> schreiben; // the project file
        std::string ungesetzt;                  // its stages that do not settle, as the run names them
        std::string danach; // the stages after them that hold a support set after them: without a result too
        // a later stage whose statics refuses it, which ends the run there: the start of its message
        std::string abgelehnt = "";
    };
    const Fall faelle[] = {
        {"Schlitzwand_gesteift_GW", [] { return zortest::BeispielKopieren("Schlitzwand_gesteift_GW"); }, "",
         ""},
        {"Schlitzwand_unterstroemt",
         [] {
             return zortest::VarianteSchreiben("Schlitzwand_gesteift_GW", "Schlitzwand_unterstroemt",
                                               UnterstroemungVerstaerken);
         },
         "Lastfall 1, Aushub 3", "",
         // The lowered water in front leaves the soil in front of stage 3 of load case 2 too weak: its state
         // has the strut at 2 m pull 9,53 kN/m, and no share of the design passive resistance lets it push
         // (with its foot at 27 m it would, but load case 1's seepage, which this case is about, settles).
         "Lastfall 2, Aushub 3: nicht nachgewiesen. Der Wandfuß in 26,13 m ist im Boden drehbar gelagert "
         "(Ersatzkraft C) und die Wand in 2,00 m (Anker- bzw. Steifenlage 1) und in 7,00 m (Anker- bzw. "
         "Steifenlage 2) gestützt; die Stütze in 2,00 m (Anker- bzw. Steifenlage 1) müsste mit 9,53 kN/m "
         "ziehen"},
        {"gross_gw", [] { return zortest::ProjektSchreiben("gross_gw"); }, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        zortest::LaufUmgebungZuruecksetzen();
        const std::string v = f.schreiben();
        ASSERT_FALSE(v.empty());
        zortest::LaufUmgebungZuruecksetzen();
        const Sickerlauf lauf = SickerRechnen(v);

        // A stage that settles: its last two counted passes differ by less than 0.05. One that does not: it
        // ran every pass the bound allows.
        std::string ungesetzt;
        for (const auto& [stelle, w] : lauf.wichten) {
            ASSERT_GE(w.size(), 2u) << StellenName(stelle);
            const bool gesetzt = std::fabs(w[w.size() - 1] - w[w.size() - 2]) < 0.05f;
            EXPECT_EQ(lauf.nichtKonvergiert.at(stelle), !gesetzt) << StellenName(stelle);
            if (gesetzt) continue;
            EXPECT_EQ(static_cast<int>(w.size()), zormc::kMaxSickerDurchlaeufe) << StellenName(stelle);
            ungesetzt += (ungesetzt.empty() ? "" : "; ") + StellenName(stelle);
        }
        ASSERT_EQ(ungesetzt, f.ungesetzt);

        // Complete and silent, or through to the end with the stages named as without a result for their
        // seepage, and a "***" line on the seepage of each in the report; the next stage, where it holds a
        // support set after such a stage, is without a result for that.
        std::string ohneErgebnis, danach;
        for (const zor::Befund& b : lauf.befunde) {
            if (!b.ohneErgebnis) continue;
            std::string& liste = b.nachweis == "Sickerströmung ohne Konvergenz" ? ohneErgebnis : danach;
            if (&liste == &danach) {
                EXPECT_EQ(b.nachweis,
                          "Auflager gesetzt nach Aushub " + std::to_string(b.aushub - 1) + " ohne Ergebnis");
            }
            liste += (liste.empty() ? "" : "; ") + zor::BefundOrt(b);
        }
        if (!f.abgelehnt.empty()) {
            // the message of the stage refused, then the box that lists the findings before it with its own
            EXPECT_EQ(lauf.ausgang, zorrun::kLaufNichtFertig);
            ASSERT_EQ(lauf.meldungen.size(), 2u);
            EXPECT_EQ(lauf.meldungen[0].rfind(f.abgelehnt, 0), 0u) << lauf.meldungen[0];
            EXPECT_EQ(
                lauf.meldungen[1].rfind("Die Berechnung endete vorzeitig und ist nicht nachgewiesen:", 0), 0u)
                << lauf.meldungen[1];
            // (the stage whose seepage did not settle, and the stage refused with the words of its message)
            EXPECT_NE(lauf.meldungen[1].find("\r\n\r\n" + f.ungesetzt +
                                             ": Sickerströmung ohne Konvergenz\r\n" + f.abgelehnt),
                      std::string::npos)
                << lauf.meldungen[1];
        } else {
            EXPECT_EQ(ohneErgebnis, ungesetzt);
        }
        EXPECT_EQ(danach, f.danach);
        if (!f.abgelehnt.empty()) {
            // (the run ends at the stage refused: its message is the one above)
        } else if (ungesetzt.empty()) {
            EXPECT_EQ(lauf.ausgang, zorrun::kLaufFertig);
            EXPECT_TRUE(lauf.meldungen.empty());
            EXPECT_EQ(lauf.bericht.find("Sickerströmung ist nach"), std::string::npos);
        } else {
            EXPECT_EQ(lauf.ausgang, zorrun::kLaufNichtFertig);
            ASSERT_EQ(lauf.meldungen.size(), 1u);
            EXPECT_EQ(lauf.meldungen[0].rfind(zortest::kNichtNachgewiesenKopf, 0), 0u) << lauf.meldungen[0];
        }
        // A stage without a valid result prints none of its beam's figures and asks nothing about its forces:
        // its part of the report holds the notice and no section of a result, and neither the closing section
        // nor the box asks about it. The stage before it, where it has a result, keeps its table.
        std::vector<std::string> bericht;
        {
            std::istringstream ein(lauf.bericht);
            for (std::string zeile; std::getline(ein, zeile);)
                bericht.push_back(zeile.empty() || zeile.back() != '\r' ? zeile : zeile.substr(0, zeile.size() - 1));
        }
        const zortest::Schlussabschnitt schluss = zortest::SchlussLesen(bericht);
        for (const zor::Befund& b : lauf.befunde) {
            if (!b.ohneErgebnis) continue;
            const std::string ort = zor::BefundOrt(b);
            SCOPED_TRACE(ort);
            const std::vector<std::string> teil = Stufenteil(lauf.bericht, b.lastfall, b.aushub);
            ASSERT_FALSE(teil.empty());
            std::string text;
            for (const std::string& z : teil)
                text += z + "\n";
            EXPECT_NE(text.find("*** " + ort + " ist nicht nachgewiesen; kein gültiges"), std::string::npos);
            for (const char* ergebnis : {"SICHERHEIT DES ERDAUFLAGERS", "ZUSTANDS-GRÖSSEN", " Auflag.", " Erdlag.",
                                         "Negative Auflagerkraft", "Kontrolle des Gleichgewichts",
                                         "Zusammenfassung:", "max M", "ERFORDERLICHE EINBINDETIEFE",
                                         "NÄHERUNGSNACHWEIS"})
                EXPECT_EQ(text.find(ergebnis), std::string::npos) << ergebnis;
            for (const std::string& frage : schluss.fragen)
                EXPECT_NE(frage.rfind(ort + ":", 0), 0u) << frage;
            for (const std::string& m : lauf.meldungen)
                EXPECT_EQ(m.find(ort + ": Negative"), std::string::npos) << m;
            if (zor::OhneErgebnis(lauf.befunde, b.lastfall, static_cast<int16_t>(b.aushub - 1))) continue;
            bool vorher = false;
            for (const std::string& z : Stufenteil(lauf.bericht, b.lastfall, b.aushub - 1))
                vorher = vorher || z.find("ZUSTANDS-GRÖSSEN") != std::string::npos;
            EXPECT_TRUE(vorher);
        }
        // Every stage, settled or not, shows the earth pressure its statics used: its section stands once.
        for (const auto& [stelle, nicht] : lauf.nichtKonvergiert) {
            EXPECT_EQ(Erddruckabschnitte(lauf.bericht, stelle.first, stelle.second).size(), 1u) << StellenName(stelle);
            if (!nicht) continue;
            const std::string zeile = "*** " + StellenName(stelle) + ": die Sickerströmung";
            EXPECT_NE(lauf.bericht.find(zeile), std::string::npos) << zeile;
        }
    }
}

// The stage that does not settle closes with the unit weights the last counted pass handed on, and its
// printed earth pressure is that of those weights. Layer 2 of the wall (2 m to 8 m; 19 kN/m3 moist,
// 11 kN/m3 buoyant) has the water behind the wall at 3 m: within the layer the pressure grows by k * 19 per
// metre above the water and by k * g' below it, with one coefficient k (its at-rest share and partial factors
// included), where g' = 11 + 10 * ia and the gradient ia = 1 - gw / 10 of the water's unit weight gw that pass
// handed on. So e(8) = e(3) + 5 * (e(3) - e(2)) * (21 - gw) / 19. Printed: e(2) = 14.69 (below the boundary),
// e(3) = 20.75; gw = 8.77, g' = 12.23: e(8) = 20.75 + 5 * 6.06 * 12.23 / 19 = 40.25 (printed 40.27; the
// printed values' rounding allows 0.04). With the unit weight of the pass before, gw = 7.84 (g' = 13.16), it
// would be 41.73.
TEST_F(Sickerung, TheStageThatDoesNotSettlePrintsTheEarthPressureOfItsLastPass) {
    const std::string v = zortest::VarianteSchreiben("Schlitzwand_gesteift_GW", "Schlitzwand_unterstroemt",
                                                     UnterstroemungVerstaerken);
    ASSERT_FALSE(v.empty());
    zortest::LaufUmgebungZuruecksetzen();
    const Sickerlauf lauf = SickerRechnen(v);
    const Stelle stelle{1, 3};
    ASSERT_TRUE(lauf.nichtKonvergiert.at(stelle));
    const std::vector<float>& w = lauf.wichten.at(stelle);
    ASSERT_EQ(static_cast<int>(w.size()), zormc::kMaxSickerDurchlaeufe);
    const double gw = w.back();
    // The passes swing: the pass before handed on a unit weight that would print another pressure.
    ASSERT_GT(std::fabs(gw - w[w.size() - 2]), 0.5);

    const auto abschnitte = Erddruckabschnitte(lauf.bericht, stelle.first, stelle.second);
    ASSERT_EQ(abschnitte.size(), 1u);
    const auto e2 = Erddruck(abschnitte[0], 2.0, true), e3 = Erddruck(abschnitte[0], 3.0, false),
               e8 = Erddruck(abschnitte[0], 8.0, false);
    ASSERT_TRUE(e2 && e3 && e8);
    EXPECT_NEAR(*e8, *e3 + 5.0 * (*e3 - *e2) * (21.0 - gw) / 19.0, 0.05) << "gw = " << gw;
}

} // namespace
