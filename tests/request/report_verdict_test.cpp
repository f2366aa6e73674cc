// The closing section of the report: the verdict of the whole request, every finding, the questions left to
// the user; each line within the report's 80 columns.
#include "request/report_verdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "tests/support/working_folder.h"

namespace {

using zorrun::Anfrageausgang;
using Zeilen = std::vector<std::string>;

const std::string E(13, ' ');

Zeilen Kopf() {
    return {"", "", E + "ERGEBNIS der Berechnung", E + "-----------------------"};
}

Zeilen Mit(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const zor::Rueckfrage kFrage{1, 2, "Negative Auflagerkraft zulässig ?",
                             "Auflager bei z = 3,50 m: -20,29 kN/m"};

// The verdict follows the outcome of the request, not the list: a request that ends Fertig (or only lacks its
// copy) reads "nachgewiesen"; every other outcome "nicht nachgewiesen" with its findings.
TEST(Schlussabschnitt, TheVerdictFollowsTheOutcomeOfTheWholeRequest) {
    const zor::Befunde b{{1, 3, "hydraulischer Grundbruch", "Ausn. 1,32 > 1,00", false}};
    struct Fall {
        Anfrageausgang ausgang;
        Zeilen rest;
    };
    const Zeilen nicht{E + "nicht nachgewiesen:",
                       E + "  Lastfall 1, Aushub 3: hydraulischer Grundbruch, Ausn. 1,32 > 1,00"};
    const Fall faelle[] = {
        {Anfrageausgang::Fertig, {E + "nachgewiesen"}},
        {Anfrageausgang::KopieFehlt, {E + "nachgewiesen"}},
        {Anfrageausgang::Unvollstaendig, nicht},
        {Anfrageausgang::NichtNachgewiesen, nicht},
        {Anfrageausgang::WandfussOberhalb, nicht},
        {Anfrageausgang::Abgebrochen, Mit(nicht, {E + "  Die Berechnung wurde abgebrochen."})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.ausgang));
        const bool nachgewiesen =
            f.ausgang == Anfrageausgang::Fertig || f.ausgang == Anfrageausgang::KopieFehlt;
        EXPECT_EQ(zorrun::SchlussZeilen(f.ausgang, nachgewiesen ? zor::Befunde{} : b, {}),
                  Mit(Kopf(), f.rest));
    }
}

// An abandoned run names its cause, the message that told the user: its lines joined by blanks, within the 80
// columns (broken behind the colon, then at the last blank or comma that fits); a message that begins with
// "Die Berechnung wurde abgebrochen" does not say it twice. Only an abandoned run names one.
TEST(Schlussabschnitt, AnAbandonedRunNamesTheMessageThatToldWhy) {
    const std::string zeit = "Die Berechnung wurde abgebrochen:\r\n\r\nDie Nachweise sind nach 400 Aufrufen "
                             "(Lastfälle x Aushubzustände) nicht abgeschlossen; zuletzt Lastfall 2, "
                             "Aushubzustand 3.";
    EXPECT_EQ(zorrun::SchlussZeilen(Anfrageausgang::Abgebrochen, {}, {}, zeit),
              Mit(Kopf(), {E + "nicht nachgewiesen:", E + "  Die Berechnung wurde abgebrochen:",
                           E + "      Die Nachweise sind nach 400 Aufrufen (Lastfälle x",
                           E + "      Aushubzustände) nicht abgeschlossen; zuletzt Lastfall 2,",
                           E + "      Aushubzustand 3."}));
    const std::string stop = "NENNERDETERMINANTE = 0.0\r\nBitte die Eingabe prüfen.";
    EXPECT_EQ(zorrun::SchlussZeilen(Anfrageausgang::Abgebrochen, {}, {}, stop),
              Mit(Kopf(), {E + "nicht nachgewiesen:", E + "  Die Berechnung wurde abgebrochen:",
                           E + "      NENNERDETERMINANTE = 0.0 Bitte die Eingabe prüfen."}));
    EXPECT_EQ(zorrun::SchlussZeilen(Anfrageausgang::Abgebrochen, {}, {}, " \r\n"),
              Mit(Kopf(), {E + "nicht nachgewiesen:", E + "  Die Berechnung wurde abgebrochen."}));
    EXPECT_EQ(zorrun::SchlussZeilen(Anfrageausgang::Unvollstaendig, {}, {}, zeit),
              Mit(Kopf(), {E + "nicht nachgewiesen:"}));
}

// Every finding is listed, however many (no "… und N weitere"); a long one is broken at a blank and its
// continuation stands under its text; the questions follow under their head, also below "nachgewiesen".
TEST(Schlussabschnitt, EveryFindingAndEveryQuestionWithinEightyColumns) {
    zor::Befunde b;
    for (int16_t s = 1; s <= 12; ++s)
        b.push_back({2, s, "Erdauflager", "eta' = 1,41 < 1,50", false});
    b.push_back({0, 0, "Anker in 3,00 m, über 99 mm nötig, kein Einstabanker reicht aus", "", false});
    const Zeilen z = zorrun::SchlussZeilen(Anfrageausgang::Unvollstaendig, b, {kFrage});
    ASSERT_EQ(z.size(), 4u + 1u + 12u + 1u + 1u + 1u + 2u);
    EXPECT_EQ(z[5], E + "  Lastfall 2, Aushub 1: Erdauflager, eta' = 1,41 < 1,50");
    EXPECT_EQ(z[16], E + "  Lastfall 2, Aushub 12: Erdauflager, eta' = 1,41 < 1,50");
    EXPECT_EQ(z[17], E + "  Anker in 3,00 m, über 99 mm nötig, kein Einstabanker reicht aus");
    EXPECT_EQ(z[18], "");
    EXPECT_EQ(z[19], E + "Vom Anwender zu prüfen:");
    // 15 + 92 characters: broken behind the question (70 columns; behind "Auflager", 79, would part the
    // support from its place), the rest four columns further in
    EXPECT_EQ(z[20], E + "  Lastfall 1, Aushub 2: Negative Auflagerkraft zulässig ?");
    EXPECT_EQ(z[21], E + "      Auflager bei z = 3,50 m: -20,29 kN/m");
    for (const std::string& zeile : z)
        EXPECT_LE(vb::Len(zeile), 80) << zeile;
    for (const std::string& zeile : z)
        EXPECT_EQ(zeile.find("weitere"), std::string::npos);

    // a figure stays with its name: broken behind the check, not inside "Summe V2(k) = -26,72 < 0"; a text
    // without a place to break well is broken at its last blank that fits, a word longer than a line cut
    const Zeilen v =
        zorrun::SchlussZeilen(Anfrageausgang::Unvollstaendig,
                              {{1, 1, "vertikales Gleichgewicht", "Summe V2(k) = -26,72 < 0", false},
                               {0, 0, std::string(30, 'a') + " " + std::string(40, 'b') + " c", "", false},
                               {0, 0, std::string(70, 'x'), "", false}},
                              {});
    EXPECT_EQ(v,
              Mit(Kopf(), {E + "nicht nachgewiesen:", E + "  Lastfall 1, Aushub 1: vertikales Gleichgewicht,",
                           E + "      Summe V2(k) = -26,72 < 0", E + "  " + std::string(30, 'a'),
                           E + "      " + std::string(40, 'b') + " c", E + "  " + std::string(65, 'x'),
                           E + "      " + std::string(5, 'x')}));

    const Zeilen n = zorrun::SchlussZeilen(Anfrageausgang::Fertig, {}, {kFrage});
    EXPECT_EQ(n, Mit(Kopf(), {E + "nachgewiesen", "", E + "Vom Anwender zu prüfen:", z[20], z[21]}));
}

// A figure stays with its unit, as in the message boxes: where the last blank that fits stands between a
// figure ending in column 80 and its unit, the line breaks at the blank before the figure. A finding without
// a place to break well (the first line, 65 columns from column 16: "7,20" in columns 76 to 80, "m" behind
// the blank in column 81) and the continuation of a question (61 columns from column 20: "-20,29" in columns
// 75 to 80; its comma lies before half the line).
TEST(Schlussabschnitt, AFigureStaysWithItsUnit) {
    const std::string anker =
        "Tiefe Gleitfuge mit der kürzesten Ankerlänge der Lage 12 von 7,20 m nicht ausreichend";
    EXPECT_EQ(zorrun::SchlussZeilen(Anfrageausgang::NichtNachgewiesen, {{0, 0, anker, "", false}}, {}),
              Mit(Kopf(), {E + "nicht nachgewiesen:",
                           E + "  Tiefe Gleitfuge mit der kürzesten Ankerlänge der Lage 12 von",
                           E + "      7,20 m nicht ausreichend"}));
    const zor::Rueckfrage frage{1, 2, "Negative Auflagerkraft zulässig ?",
                                "Auflager bei z = 3,50 m, Felslager bei z = 9,00 m Rest -20,29 kN/m"};
    EXPECT_EQ(zorrun::SchlussZeilen(Anfrageausgang::Fertig, {}, {frage}),
              Mit(Kopf(), {E + "nachgewiesen", "", E + "Vom Anwender zu prüfen:",
                           E + "  Lastfall 1, Aushub 2: Negative Auflagerkraft zulässig ?",
                           E + "      Auflager bei z = 3,50 m, Felslager bei z = 9,00 m Rest",
                           E + "      -20,29 kN/m"}));
}

// Written at the end of the report in the current folder, as the report's lines are (CR LF); nothing where
// no run wrote a report.
TEST(Schlussabschnitt, AppendedToTheReportOfTheWorkingFolder) {
    zortest::WorkingFolder ordner;
    zorrun::SchlussSchreiben(Anfrageausgang::Fertig, {}, {});
    EXPECT_FALSE(vb::FileExists("LPTZW"));
    vb::WriteFileBytes("LPTZW", "Bericht\r\n");
    zorrun::SchlussSchreiben(Anfrageausgang::Fertig, {}, {kFrage});
    std::string soll = "Bericht\r\n";
    for (const std::string& z : zorrun::SchlussZeilen(Anfrageausgang::Fertig, {}, {kFrage}))
        soll += vb::ToCp1252(z) + "\r\n";
    EXPECT_EQ(vb::ReadFileBytes("LPTZW"), soll);
}

} // namespace
