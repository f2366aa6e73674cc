// Slip-circle result table from the records the slip circle hands on (written here as the lines of its result
// file "DIDUVU.ERG").
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "earthpressure/report_file.h"
#include "frame/project_data.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"
#include "verification/slip_circle_table.h"
#include "verification/state.h"

namespace {

using zorm1::P;
using zormd::N;

class SlipCircleTable : public ::testing::Test {
protected:
    void SetUp() override {
        P = zorm1::ProjectData{};
        zormd::NachweisZustandZuruecksetzen();
        vb::SetDecimalSeparator('.');
        zorma::TexteBelegen();
    }
    // The records of the lines of a result file.
    static std::vector<Zormg::Kreisergebnis> Kreise(const char* erg) {
        std::ofstream("kreise") << erg;
        std::vector<Zormg::Kreisergebnis> k;
        vb::FileGuard d("kreise", vb::OpenMode::Input);
        while (!vb::Eof(d.nr())) {
            Zormg::Kreisergebnis e;
            vb::Input(d.nr(), e.Lastfall, e.Aushub, e.xM, e.zM, e.R, e.eta, e.Abbruch, e.TiefeMittelpunkte);
            k.push_back(e);
        }
        return k;
    }
    std::vector<std::string> Tabelle(const char* erg) {
        const auto kreise = Kreise(erg);
        befunde.clear();
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        zormd::GleitkreisTabelle(kreise, &befunde);
        vb::Close(zorma::kBerichtDateiNr);
        return zortest::Zeilen(ordner / "LPTZW");
    }
    // What the table did not verify, as "load case: figure" (every finding is the load case's slip circle).
    std::vector<std::string> Befunde() const {
        std::vector<std::string> out;
        for (const zor::Befund& b : befunde) {
            EXPECT_EQ(b.nachweis, "Geländebruch");
            EXPECT_EQ(b.aushub, 0);
            out.push_back(std::to_string(b.lastfall) + ": " + b.wert);
        }
        return out;
    }
    zor::Befunde befunde;
    zortest::WorkingFolder ordner;
};

TEST_F(SlipCircleTable, ResultLinesStarredLinesAndAnchorList) {
    P.AnzLF = 6;
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 12.5f;
    N.AnkerKraft[1] = 85.27f;
    const auto z = Tabelle("1,3,4.5,-2.25,10.5,1.456,0,0\r\n"
                           "2,3,4.5,-2.25,10.5,888,0,0\r\n"
                           "3,2,1,1,5,0.9,2,0\r\n"
                           "4,2,0,0,0,888,2,0\r\n"
                           "5,2,1,1,5,0.9,3,1\r\n");
    ASSERT_GE(z.size(), 16u);
    EXPECT_EQ(z[5], "        --->      1       3       4.50  -2.25      10.50 m      1.46");
    // Notices longer than the report's 80 columns go on under their text.
    EXPECT_EQ(z[6], "             *** LF  2 : kein gültiger Gleitkreis gefunden; Nachweis nicht");
    EXPECT_EQ(z[7], "                 erbracht.");
    // Given up with a valid best circle: the circle, and the notice that the minimum is not bracketed.
    EXPECT_EQ(z[8], "        --->      3       2       1.00   1.00       5.00 m      0.90");
    // 0.90 against the 1.30 of active earth pressure: the line beneath says what is required.
    EXPECT_EQ(z[9], "             *** LF  3 : eta = 0.90 < 1.30 erforderlich; nicht ausreichend.");
    EXPECT_EQ(z[10], "             *** LF  3 : Suche abgebrochen, Minimum nicht eingegrenzt.");
    // Given up without any valid circle.
    EXPECT_EQ(z[11], "             *** LF  4 : Suche ohne Ergebnis aufgegeben; Nachweis nicht");
    EXPECT_EQ(z[12], "                 erbracht.");
    EXPECT_EQ(z[13], "             *** LF  5 : Berechnung abgebrochen; kein Ergebnis.");
    EXPECT_EQ(z[14], "             *** LF  6 : kein Ergebnis des Geländebruchs vorhanden."); // no record
    EXPECT_EQ(P.TiefeMittelpunkte, 1);
    // The anchor list follows the last load case: 12.50 after one blank, 85.3 after two.
    bool anker = false;
    for (const auto& l : z)
        anker = anker || l == "              12.50     85.3   ";
    EXPECT_TRUE(anker);
    // Each load case whose circle does not verify it, and only those: 1.46 meets the 1.30 of active earth
    // pressure; 0.90 does not, and its search did not bracket the least either.
    EXPECT_EQ(Befunde(), (std::vector<std::string>{"2: kein gültiger Gleitkreis", "3: eta = 0.90 < 1.30",
                                                   "3: Suche abgebrochen, Minimum nicht eingegrenzt",
                                                   "4: kein gültiger Gleitkreis", "5: abgebrochen, kein Ergebnis",
                                                   "6: kein Ergebnis"}));
}

// The required safety of the global concept, as the table's head states it: 1.3 with active earth pressure,
// 1.4 with earth pressure at rest, and between them by the share at rest (1.3 + 0.1 x 40 / 100 = 1.34): a
// safety of 1.35 meets it at 40 %, not at 60 % (1.36) or at pure earth pressure at rest. The row shows 1.35
// alone, which the head's 1.3 would pass: where it is not met, the line beneath the row says so with the
// requirement.
TEST_F(SlipCircleTable, TheRequiredSafetyGoesFromActiveToAtRestPressure) {
    P.AnzLF = 1;
    struct Fall {
        int16_t erddruckart;
        float ruheProz;
        std::vector<std::string> befunde;
        const char* hinweis; // the line beneath the row, or none
    };
    for (const Fall& f :
         {Fall{1, 0.0f, {}, nullptr}, Fall{1, 40.0f, {}, nullptr},
          Fall{1, 60.0f, {"1: eta = 1.35 < 1.36"}, "*** LF  1 : eta = 1.35 < 1.36 erforderlich; nicht ausreichend."},
          Fall{2, 0.0f, {"1: eta = 1.35 < 1.40"},
               "*** LF  1 : eta = 1.35 < 1.40 erforderlich; nicht ausreichend."}}) {
        P.Erddruckart = f.erddruckart;
        P.RuheProz = f.ruheProz;
        const auto z = Tabelle("1,2,1,1,5,1.35,0,0\r\n");
        EXPECT_EQ(Befunde(), f.befunde) << f.erddruckart << " " << f.ruheProz;
        ASSERT_GE(z.size(), 7u);
        EXPECT_EQ(z[5], "        --->      1       2       1.00   1.00       5.00 m      1.35");
        EXPECT_EQ(z[6], f.hinweis ? std::string(13, ' ') + f.hinweis : "") << f.erddruckart << " " << f.ruheProz;
    }
}

// The least circle's figure at its borders, in its row, the line beneath it, the finding and the box with one
// figure. Global (1.30 with active earth pressure): 1.2977 fails and reads 1.29 in the row too (as every
// number it would read 1.30 above "1.30 erforderlich"); 1.30 and 1.3049 meet it. Partial factors, the
// utilisation 1 / eta against 1.00: 1 / 0.997 = 1.0030 fails and reads 1.01 in the row and beneath it (as
// every number 1.00, with nothing beneath); 1 / 1.0 = 1.00 meets it; 1 / 0.95 = 1.0526 reads 1.06.
TEST_F(SlipCircleTable, TheCirclesBordersQuoteOneFigureInRowLineFindingAndBox) {
    P.AnzLF = 1;
    const std::string kreis = "        --->      1       2       1.00   1.00       5.00 m";
    const struct Fall {
        int16_t teil;
        const char* erg;
        std::string zeile, hinweis; // the row, and the line beneath it (or none)
        std::vector<std::string> kasten;
    } faelle[] = {
        {0,
         "1,2,1,1,5,1.2977,0,0\r\n",
         kreis + "      1.29",
         "             *** LF  1 : eta = 1.29 < 1.30 erforderlich; nicht ausreichend.",
         {"Lastfall 1: Geländebruch, eta = 1.29 < 1.30"}},
        {0, "1,2,1,1,5,1.3,0,0\r\n", kreis + "      1.30", "", {}},
        {0, "1,2,1,1,5,1.3049,0,0\r\n", kreis + "      1.30", "", {}},
        {1,
         "1,2,1,1,5,0.997,0,0\r\n",
         kreis + "    Ausnutz.= 1.01",
         "             *** LF  1 : Ausn. = 1.01 > 1.00 zulässig; nicht ausreichend.",
         {"Lastfall 1: Geländebruch, Ausn. = 1.01 > 1.00"}},
        {1, "1,2,1,1,5,1.0,0,0\r\n", kreis + "    Ausnutz.= 1.00", "", {}},
        {1,
         "1,2,1,1,5,0.95,0,0\r\n",
         kreis + "    Ausnutz.= 1.06",
         "             *** LF  1 : Ausn. = 1.06 > 1.00 zulässig; nicht ausreichend.",
         {"Lastfall 1: Geländebruch, Ausn. = 1.06 > 1.00"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        P.TeilsicherheitenAn = f.teil;
        const auto z = Tabelle(f.erg);
        const std::size_t zeile = f.teil ? 9 : 5; // below the head of the concept
        ASSERT_GT(z.size(), zeile + 1);
        EXPECT_EQ(z[zeile], f.zeile);
        EXPECT_EQ(z[zeile + 1], f.hinweis);
        std::vector<std::string> kasten;
        const std::string text = zor::BefundZeilen(befunde);
        for (std::size_t a = 0, e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
            kasten.push_back(text.substr(a, e - a));
        EXPECT_EQ(kasten, f.kasten);
    }
}

// The records are taken once; the table printed twice from them is the same and leaves the project's
// deep-centre flag as taking them set it.
TEST_F(SlipCircleTable, TakenOnceThenPrintedTwiceTheSame) {
    P.AnzLF = 2;
    const auto g = zormd::GleitkreisErgebnisse(Kreise("1,1,2,3,4,1.25,0,1\r\n"));
    ASSERT_EQ(g.size(), 2u);
    EXPECT_TRUE(g[0].vorhanden);
    EXPECT_FALSE(g[1].vorhanden);
    EXPECT_EQ(P.TiefeMittelpunkte, 1);
    P.TiefeMittelpunkte = 0;
    const auto drucken = [&] {
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        zormd::GleitkreisTabelleDrucken(g);
        vb::Close(zorma::kBerichtDateiNr);
        return zortest::Zeilen(ordner / "LPTZW");
    };
    const auto erst = drucken();
    EXPECT_EQ(erst, drucken());
    EXPECT_EQ(P.TiefeMittelpunkte, 0);
    ASSERT_GE(erst.size(), 8u);
    EXPECT_EQ(erst[5], "        --->      1       1       2.00   3.00       4.00 m      1.25");
    EXPECT_EQ(erst[6], "             *** LF  1 : eta = 1.25 < 1.30 erforderlich; nicht ausreichend.");
    EXPECT_NE(erst[7].find("LF  2 : kein Ergebnis des Geländebruchs vorhanden."), std::string::npos);
}

TEST_F(SlipCircleTable, PartialFactorsAndBrokenOffIteration) {
    P.TeilsicherheitenAn = 1;
    P.AnzLF = 2;
    P.AnzAnkerGesamt = 1;
    P.ZAuflager[1] = 2.0f;
    const auto z = Tabelle("1,1,2,3,4,1.25,0,0\r\n2,1,2,3,4,0.5,1,0\r\n");
    bool zeile = false, abbruch = false, anker = false;
    for (const auto& l : z) {
        zeile = zeile || l == "        --->      1       1       2.00   3.00       4.00 m    Ausnutz.= 0.80";
        abbruch = abbruch ||
                  l.find("LF 2 : Abbruch der Iteration; die Ausnutzung liegt deutlich") != std::string::npos;
        anker = anker || l.find("Ankerkräfte") != std::string::npos;
    }
    EXPECT_TRUE(zeile);
    EXPECT_TRUE(abbruch);
    EXPECT_FALSE(anker); // status 1 in the last load case: no anchor list
    EXPECT_EQ(Befunde(), std::vector<std::string>{"2: Ausnutzung deutlich über 1.0"});
    // With the report's decimal comma the finding and the circle's text say 1,0, in both concepts.
    vb::SetDecimalSeparator(',');
    Tabelle("1,1,2,3,4,1.25,0,0\r\n2,1,2,3,4,0.5,1,0\r\n");
    EXPECT_EQ(Befunde(), std::vector<std::string>{"2: Ausnutzung deutlich über 1,0"});
    zormd::Gleitkreisurteil weit;
    weit.art = zormd::Gleitkreisurteil::Art::Abbruch;
    EXPECT_EQ(weit.Ersatztext(true), "Abbruch der Iteration; die Ausnutzung liegt deutlich über 1,0");
    EXPECT_EQ(weit.Ersatztext(false), "Abbruch der Iteration; die Sicherheit liegt deutlich unter 1,0");
    P.TeilsicherheitenAn = 0;
    Tabelle("1,1,2,3,4,1.5,0,0\r\n2,1,2,3,4,0.5,1,0\r\n");
    EXPECT_EQ(Befunde(), std::vector<std::string>{"2: Sicherheit deutlich unter 1,0"});
    vb::SetDecimalSeparator('.');
    P.TeilsicherheitenAn = 1;
    // A utilisation above 1.00 is not met: 1 / 0.95 = 1.0526, read rounded up: 1.06.
    Tabelle("1,1,2,3,4,0.95,0,0\r\n2,1,2,3,4,1,0,0\r\n");
    EXPECT_EQ(Befunde(), std::vector<std::string>{"1: Ausn. = 1.06 > 1.00"});
}

// The slip circle of a load case stands on the wall of its governing stage: where that stage has no valid
// result (the run's findings say so), the circle has none either. Its row and its safety are not printed, a
// "***" line says why, and the table adds no finding (the stage's own finding has the load case not
// verified). A stage not verified but with a result (here an earth support not met) keeps its circle, and so
// does another load case.
TEST_F(SlipCircleTable, AStageWithoutAValidResultPrintsNoCircle) {
    P.AnzLF = 2;
    const auto kreise = Kreise("1,3,2,3,4,1.25,0,0\r\n2,3,2,3,4,1.25,0,0\r\n");
    for (const bool ohne : {true, false}) {
        SCOPED_TRACE(ohne ? "without a result" : "with a result");
        const zor::Befunde vorher{{1, 3, ohne ? "Fußsuche ohne Konvergenz" : "Erdauflager", "", ohne}};
        befunde = vorher;
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        zormd::GleitkreisTabelle(kreise, &befunde);
        vb::Close(zorma::kBerichtDateiNr);
        const auto z = zortest::Zeilen(ordner / "LPTZW");
        ASSERT_GE(z.size(), 8u);
        const std::string lf1 = "        --->      1       3       2.00   3.00       4.00 m      1.25";
        const std::string lf2 = "        --->      2       3       2.00   3.00       4.00 m      1.25";
        EXPECT_EQ(std::count(z.begin(), z.end(), lf1), ohne ? 0 : 1);
        EXPECT_EQ(std::count(z.begin(), z.end(), lf2), 1);
        // the line and its continuation: "*** LF  1 : kein Ergebnis des Geländebruchs; sein maßgebender
        // Aushub 3 hat kein gültiges Ergebnis."
        const auto hinweis = std::find(z.begin(), z.end(),
                                       "             *** LF  1 : kein Ergebnis des Geländebruchs; sein maßgebender");
        ASSERT_EQ(hinweis != z.end(), ohne);
        if (ohne) {
            ASSERT_NE(hinweis + 1, z.end());
            EXPECT_EQ(hinweis[1], "                 Aushub 3 hat kein gültiges Ergebnis.");
        }
        // the findings: load case 2's safety below 1.30, and load case 1's where its circle stands
        zor::Befunde soll = vorher;
        if (!ohne) soll.push_back({1, 0, "Geländebruch", "eta = 1.25 < 1.30", false});
        soll.push_back({2, 0, "Geländebruch", "eta = 1.25 < 1.30", false});
        EXPECT_EQ(befunde, soll);
    }
}

} // namespace
