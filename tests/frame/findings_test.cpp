#include "frame/findings.h"

#include <gtest/gtest.h>

namespace {

using zor::Befund;
using zor::Befunde;

// The box names every finding with its place, its check and its figure; past the limit it counts the rest.
TEST(Befunde, TheBoxNamesEachFindingWithPlaceCheckAndFigureAndCountsTheRest) {
    const Befunde b{
        {1, 3, "hydraulischer Grundbruch", "Ausn. 2,05 > 1,00", false},
        {2, 0, "Böschungsbruch", "eta = 1,21 < 1,40", false},
        {0, 0, "Druckstrebe", "VEd / VRdmax = 11,29 > 1,00", false},
        {1, 4, "Fußsuche ohne Konvergenz", "", true},
    };
    EXPECT_EQ(zor::BefundZeilen(b), "Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2,05 > 1,00\r\n"
                                    "Lastfall 2: Böschungsbruch, eta = 1,21 < 1,40\r\n"
                                    "Druckstrebe, VEd / VRdmax = 11,29 > 1,00\r\n"
                                    "Lastfall 1, Aushub 4: Fußsuche ohne Konvergenz\r\n");
    EXPECT_EQ(zor::BefundZeilen(b, 2), "Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 2,05 > 1,00\r\n"
                                       "Lastfall 2: Böschungsbruch, eta = 1,21 < 1,40\r\n"
                                       "\u2026 und 2 weitere\r\n");
    EXPECT_EQ(zor::BefundZeilen({}), "");
}

// A question names its place, the question and what it asks about; the list has no limit.
TEST(Rueckfragen, EachQuestionNamesItsPlaceTheQuestionAndWhatItAsksAbout) {
    zor::Rueckfragen f;
    for (int16_t s = 1; s <= 10; ++s)
        f.push_back({1, s, "Negative Auflagerkraft zulässig ?", "Auflager bei z = 3,50 m: -20,29 kN/m"});
    f.push_back({0, 0, "Frage", ""});
    const std::string z = zor::RueckfrageZeilen(f);
    EXPECT_EQ(
        z.substr(0, z.find("\r\n") + 2),
        "Lastfall 1, Aushub 1: Negative Auflagerkraft zulässig ? Auflager bei z = 3,50 m: -20,29 kN/m\r\n");
    EXPECT_NE(z.find("Lastfall 1, Aushub 10: Negative"), std::string::npos);
    EXPECT_EQ(z.substr(z.size() - 7), "Frage\r\n");
    EXPECT_EQ(z.find("weitere"), std::string::npos);
    EXPECT_EQ(zor::RueckfrageZeilen({}), "");
    EXPECT_EQ(zor::BefundText({2, 0, "Böschungsbruch", "eta = 1,21 < 1,40", false}),
              "Lastfall 2: Böschungsbruch, eta = 1,21 < 1,40");
}

// A finding of a stage marks that stage; one of a load case every stage of it; one of the whole run every
// stage. Only a stage's own finding without a valid result takes its results away.
TEST(Befunde, AFindingCoversItsStageItsLoadCaseOrTheWholeRun) {
    const Befunde b{{1, 3, "Erdauflager", "", false}, {2, 0, "Böschungsbruch", "", false},
                    {1, 2, "Sickerströmung", "", true}};
    struct Fall {
        int16_t lf, st;
        bool nicht, ohne;
    };
    for (const Fall f : {Fall{1, 3, true, false}, Fall{1, 1, false, false}, Fall{1, 2, true, true},
                         Fall{2, 1, true, false}, Fall{2, 5, true, false}, Fall{3, 3, false, false}}) {
        EXPECT_EQ(zor::NichtNachgewiesen(b, f.lf, f.st), f.nicht) << f.lf << "/" << f.st;
        EXPECT_EQ(zor::OhneErgebnis(b, f.lf, f.st), f.ohne) << f.lf << "/" << f.st;
    }
    const Befunde ganz{{0, 0, "Ankerstahl", "", false}};
    EXPECT_TRUE(zor::NichtNachgewiesen(ganz, 3, 7));
    EXPECT_FALSE(zor::OhneErgebnis(ganz, 3, 7));
}

} // namespace
