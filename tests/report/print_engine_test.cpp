// The print engine on a recording printer with simple metrics (characters 120 x 240 twips at 10 pt): page
// 12000 x 16000 twips, margins 10 mm, so the text block starts at 12000 - 80 x 120 - 340 = 2060 twips, the
// lines at 2060 + 1 mm, the body 13 mm (737 twips) below the top, and a page holds
// (16000 - 2 x 737) \ 240 = 60 lines, the head included.
#include "print_fixture.h"

#include <cerrno>
#include <cmath>

#include "platform/forms/headless.h"

using zorm1::P;

namespace druck_test {
namespace {

constexpr double kTextX = 2060, kZeileX = 2060 + kMm, kOben = 737;

std::vector<std::string> MitRumpf(std::vector<std::string> k, int n, const std::string& praefix = "Zeile ") {
    for (int i = 1; i <= n; ++i)
        k.push_back(praefix + std::to_string(i));
    return k;
}

TEST_F(DruckTest, HeadStartsAtTheFirstTextLineAndRepeatsWithItsCounterOnEveryPage) {
    // 55 body lines fill a page after the 5 head lines; 550 lines fill ten pages, and the full last page
    // still starts an eleventh page, which carries only the head.
    Bericht(MitRumpf(Kopf(), 550));
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_EQ(Seiten(), 11);
    EXPECT_EQ(drucker_->DocumentsEnded(), 1);
    const std::string rest = ProjZeile().substr(4);
    int kopf = 0;
    for (const auto& t : Texte()) {
        if (t.r.text.find("Proj.Nr.") == std::string::npos) continue;
        ++kopf;
        std::string zaehler = "(" + std::to_string(t.seite) + ")";
        zaehler.resize(4, ' ');
        EXPECT_EQ(t.r.text, zaehler + rest) << t.seite;
        EXPECT_DOUBLE_EQ(t.r.tx1, kZeileX);
        EXPECT_DOUBLE_EQ(t.r.ty1, kOben);
    }
    EXPECT_EQ(kopf, 11);
    // the head has 5 lines: the first body line stands 5 lines below the top, the 55th at the page's end
    const Record* z1 = Gedruckt("Zeile 1");
    ASSERT_NE(z1, nullptr);
    EXPECT_DOUBLE_EQ(z1->ty1, kOben + 5 * 240);
    EXPECT_DOUBLE_EQ(z1->tx1, kZeileX);
    EXPECT_DOUBLE_EQ(Gedruckt("Zeile 55")->ty1, kOben + 59 * 240);
    EXPECT_DOUBLE_EQ(Gedruckt("Zeile 56")->ty1, kOben + 5 * 240);
    const auto texte = Texte();
    EXPECT_EQ(texte.back().seite, 11);
    EXPECT_EQ(texte.back().r.text, "Kommentar 2");
    EXPECT_EQ(Anzeigen::Druck.ZeilenProSeite, 59);
    // no page numbers: the settings are as before
    EXPECT_EQ(P.SeitenNr, 0);
    EXPECT_EQ(P.RandOben, 10);
    EXPECT_EQ(P.TextFontSize, 10.0f);
}

TEST_F(DruckTest, PageNumbersFollowTheHeadLineLargeAndBoldAndCountOnAcrossPages) {
    P.SeitenNr = 5;
    P.SeitenVorsatz = "A-";
    Bericht(MitRumpf(Kopf(), 60)); // two pages
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    ASSERT_EQ(Seiten(), 2);
    const Record* kopf = Gedruckt("Proj.Nr.");
    const Record* nr = Gedruckt(" A-5");
    ASSERT_NE(nr, nullptr);
    EXPECT_EQ(nr->text, " A-5");
    EXPECT_TRUE(nr->font.bold);
    EXPECT_FLOAT_EQ(nr->font.size, 15.0f);
    EXPECT_DOUBLE_EQ(nr->tx1, kZeileX + 120.0 * vb::Len(kopf->text)); // behind the head line's end
    EXPECT_DOUBLE_EQ(nr->ty1, kOben - 0.25 * 240);                    // a quarter line higher
    // the line after it starts a quarter line lower: 737 - 60 + 360, then the empty line
    EXPECT_DOUBLE_EQ(Gedruckt("Kommentar 1")->ty1, kOben - 60 + 360 + 240);
    const Record* nr6 = Gedruckt(" A-6");
    ASSERT_NE(nr6, nullptr);
    EXPECT_EQ(Texte().back().seite, 2);
    EXPECT_EQ(P.SeitenNr, 7);
    EXPECT_EQ(P.NaechsteSeite, 7);
    EXPECT_EQ(P.TextFontSize, 10.0f);
    EXPECT_EQ(P.TextFontBold, 0);
    EXPECT_FALSE(Gedruckt("Kommentar 1")->font.bold);
}

// 6.05 x 1.5 / 1.5 is not 6.05 in single precision: the size comes back exactly, so no drift reaches the
// settings file.
TEST_F(DruckTest, ThePageNumberLeavesTheFontSizeExactlyAsItWas) {
    P.TextFontSize = 6.05f;
    P.SeitenNr = 1;
    Bericht(MitRumpf(Kopf(), 400));
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_GT(P.SeitenNr, 3);
    EXPECT_EQ(P.TextFontSize, 6.05f);
}

TEST_F(DruckTest, RunsOfDashesAndEqualSignsBecomeRulesWhereTheyStood) {
    struct Fall {
        std::string zeile, gedruckt;
        double a, marken, f;
        int dicke;
    };
    const std::vector<Fall> faelle = {
        {"abc ---------- def", "abc            def", 4, 10, 0.55, 2},
        {"x ====== y", "x        y", 2, 6, 0.5, 5},
        {"a - b", "a - b", -1, 0, 0, 0},                   // a single mark stays a character
        {"--- mitte ---", "    mitte ---", 0, 3, 0.55, 2}, // only the first run of a kind
        {"== und --", "   und   ", 0, 2, 0.5, 5},          // one run of each kind: two rules
        // the shaft of an arrow is no rule: the marker stays whole, the next run is the rule
        {"1,39 UNZUL.<---", "1,39 UNZUL.<---", -1, 0, 0, 0},
        {"---> eta  ----", "---> eta      ", 10, 4, 0.55, 2},
        {"Ah ==> 2 ==", "Ah ==> 2   ", 9, 2, 0.5, 5},
    };
    std::vector<std::string> b = Kopf();
    for (const auto& f : faelle)
        b.push_back(f.zeile);
    Bericht(b);
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    const auto linien = Linien();
    std::size_t li = 0;
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const auto& f = faelle[i];
        const double y0 = kOben + (5 + static_cast<double>(i)) * 240;
        const Record* t = Gedruckt(f.gedruckt);
        ASSERT_NE(t, nullptr) << f.zeile;
        EXPECT_EQ(t->text, f.gedruckt);
        EXPECT_DOUBLE_EQ(t->ty1, y0) << f.zeile;
        if (f.a < 0) continue;
        // "== und --": the dashes are drawn first, then the equal signs
        if (f.zeile == "== und --") {
            ASSERT_GE(linien.size(), li + 2);
            EXPECT_DOUBLE_EQ(linien[li].tx1, std::nearbyint(kTextX + 7.5 * 120));
            EXPECT_DOUBLE_EQ(linien[li].ty1, std::nearbyint(y0 + 0.55 * 240));
            ++li;
        }
        ASSERT_GT(linien.size(), li) << f.zeile;
        const Record& r = linien[li++];
        const double x1 = std::nearbyint(kTextX + (f.a + 0.5) * 120);
        EXPECT_DOUBLE_EQ(r.tx1, x1) << f.zeile;
        EXPECT_DOUBLE_EQ(r.tx2, x1 + f.marken * 120) << f.zeile;
        EXPECT_DOUBLE_EQ(r.ty1, std::nearbyint(y0 + f.f * 240)) << f.zeile;
        EXPECT_DOUBLE_EQ(r.ty2, r.ty1);
        EXPECT_EQ(r.drawWidth, f.dicke) << f.zeile;
    }
    EXPECT_EQ(li, linien.size());
    // a second printout draws the same rules again (the head copy and the line state are rebuilt)
    drucker_->ClearLog();
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_EQ(Linien().size(), li);
}

TEST_F(DruckTest, TitlesPrintBoldAndHintLinesSmallBoldIndentedAndTrimmed) {
    P.TextFontSize = 9.75f; // the reciprocal factor of 6 / 9.75 would bring back 9.749999
    Bericht({"Kopf", "", "", "", "", "", "", "   LASTFALL 1", "danach normal", "   Vergleiche dazu Bild 3   ",
             "wieder normal"});
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_TRUE(Gedruckt("LASTFALL 1")->font.bold);
    EXPECT_FALSE(Gedruckt("danach normal")->font.bold);
    const Record* h = Gedruckt("Vergleiche");
    EXPECT_EQ(h->text, "Vergleiche dazu Bild 3");
    EXPECT_TRUE(h->font.bold);
    EXPECT_FLOAT_EQ(h->font.size, 6.0f);
    const double zeileX = Anzeigen::Druck.ZeileX;
    EXPECT_DOUBLE_EQ(h->tx1, zeileX + 23 * 12.0 * 6.0);
    const Record* n = Gedruckt("wieder normal");
    EXPECT_FALSE(n->font.bold);
    EXPECT_EQ(n->font.size, 9.75f);
    EXPECT_DOUBLE_EQ(n->ty1, h->ty1 + 24.0 * 6.0); // the small line advances by its own height
    EXPECT_EQ(P.TextFontSize, 9.75f);
    // the hint counts as one full line of the page: head 7 + 4 body lines
    EXPECT_EQ(Anzeigen::Druck.ZeilenZaehler, 11);
}

TEST_F(DruckTest, KeywordTablesRecogniseTheirTextsCaseSensitively) {
    for (const char* t :
         {"*** ERF. EINBINDETIEFE", "ERGEBNIS der Berechnung", "  B A U G R U N D", "AUSHUBZUSTAND 2"})
        EXPECT_TRUE(Anzeigen::IstTitel(t)) << t;
    for (const char* t : {"lastfall 1", "AUSHUBZUSTAND", "LASTFALL"})
        EXPECT_FALSE(Anzeigen::IstTitel(t)) << t;
    for (const char* t : {"gamRe  = 1.40", "Winkel ist unten und oben", "auf phi = 35° begrenzt"})
        EXPECT_TRUE(Anzeigen::IstHinweis(t)) << t;
    for (const char* t : {"gamRe = 1.40", "bewegung"})
        EXPECT_FALSE(Anzeigen::IstHinweis(t)) << t;
}

TEST_F(DruckTest, ShortPrintoutKeepsOnlyTheChosenSections) {
    const std::string strich64(64, '-');
    Bericht({"Kopf",       "",       "",    "", "",       "",      "", "ALLGEMEINE ANGABEN",    "weg 1",
             "Wandtyp: 2", "da 1",   "",    "", strich64, "weg 2", "", "AUS ALLEN LASTFAELLEN", "da 2",
             "x",          strich64, "da 3"});
    P.KurzAusdruck = -1;
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    for (const char* t : {"ALLGEMEINE", "weg 1", "weg 2"})
        EXPECT_EQ(Gedruckt(t), nullptr) << t;
    for (const char* t : {"Wandtyp: 2", "da 1", "AUS ALLEN", "da 2", "da 3"})
        EXPECT_NE(Gedruckt(t), nullptr) << t;
    EXPECT_EQ(drucker_->LastDocumentFile(), (dir_ / "Projekt-Kurzausdruck.pdf").string());
    // skipped lines take no room: "Wandtyp: 2" follows the head directly
    EXPECT_DOUBLE_EQ(Gedruckt("Wandtyp: 2")->ty1, kOben + 7 * 240);
    // without the short printout every line is printed again
    P.KurzAusdruck = 0;
    drucker_->ClearLog();
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    for (const char* t : {"ALLGEMEINE", "weg 1", "weg 2", "Wandtyp: 2"})
        EXPECT_NE(Gedruckt(t), nullptr) << t;
    EXPECT_EQ(drucker_->LastDocumentFile(), (dir_ / "Projekt-Bericht.pdf").string());
}

// Which lines say that a check is not met: the words of a check not met anywhere in a line, the words of a
// value or search that failed only in a "***" line; notes, headings and passed checks are none.
TEST(KurzAusdruck, LinesOfChecksNotMetAreRecognisedByTheirWords) {
    for (const char* t :
         {"        ---> Ausnutzung ............ Ed / Rd =   4,41  >  1.00 UNZULÄSSIG!",
          "              1,50    20,00       0,00      0,00 UNZUL.<---",
          "         *** Negative Auflagerkraft V2 nicht zulässig; siehe Hinweis 1.",
          "*** Lastfall 1, Aushub 3: hydraulischer Grundbruch bis 50 Schritte (je 0,2 m) nicht "
          "ausreichend sicher.",
          "         *** Summe H >= 0 ist nicht erfüllt. Größere Fußtiefe wählen", "  *** nicht nachgewiesen",
          "*** LF  1: Suche ohne Ergebnis aufgegeben; Nachweis nicht erbracht.",
          "           *** Die Querkrafttragfähigkeit der Druckstrebe ist überschritten.",
          "*** Der Querschnitt ist überlastet: keine sinnvolle Bemessung möglich.",
          "         *** Keine Konvergenz für die Fusstiefe!",
          "*** Wandfuß liegt höher als Belastungs-Nullpunkt ( unzulässig ).",
          "         *** Der Rammtiefenzuschlag wegen Summe H ist nicht bestimmbar:",
          "*** Lastfall 1, Aushub 2: die Sickerströmung ist nach 30 Durchläufen nicht konvergiert",
          "*** LF  2: kein Ergebnis des Geländebruchs vorhanden.",
          "             LF 1 : Abbruch der Iteration; die Sicherheit liegt deutlich"})
        EXPECT_TRUE(Anzeigen::IstNichtErfuellt(t)) << t;
    for (const char* t : {"         *** ERFORDERLICHE EINBINDETIEFE:",
                          "             Hinweis 3: Bei Summe H1 >= 0 ist das horiz. Gleichgewicht erfüllt.",
                          "         *** Negative Auflagerkraft zulässig ?  Bitte überprüfen.",
                          "         *** Sehr große Verformung am Wandkopf.",
                          "             Ausnutzung ............ Ed / Rd =   nicht bestimmbar",
                          "             Bodens mit gap´(unter Auftrieb) = gap + ip * 10; ip = -0,3551  ***",
                          "        ---> Ausnutzung (TBW) ...... Ed / Rd =   1,00", "unzulaessig"})
        EXPECT_FALSE(Anzeigen::IstNichtErfuellt(t)) << t;
}

// A short printout keeps every line of a check not met that its table leaves out, with the rest of its
// message up to the next empty line, and before the first of them in a section the banner of the stage and
// the section's heading (a table's head where the line stands in a table, not where a message follows a table
// after an empty line), each once and with its rules. A stage without such a line stays out whole; a line in
// a section the table prints stands there once.
TEST_F(DruckTest, ShortPrintoutKeepsTheLinesOfChecksNotMetWithTheirStageAndHeading) {
    const std::string s64(64, '-');
    std::vector<std::string> r = Kopf();
    for (const std::string& z :
         std::vector<std::string>{"ALLGEMEINE ANGABEN",
                                  "weg 1",
                                  "",
                                  "",
                                  s64,
                                  "         LASTFALL  1  AUSHUB  1",
                                  s64,
                                  "",
                                  "",
                                  "SICHERHEIT DES ERDAUFLAGERS:",
                                  std::string(28, '-'),
                                  "Rd = 10,00",
                                  "---> Ausnutzung ... Ed / Rd =   4,41  >  1.00 UNZULÄSSIG!",
                                  "               Korrigierte Einbindetiefe s.u.",
                                  "",
                                  "Anmerkung ohne Befund",
                                  "",
                                  "ZUSTANDS-GRÖSSEN  LASTFALL  1,   AUSHUB  1",
                                  std::string(42, '-'),
                                  "Kote    Moment",
                                  "z (m)   (kNm/m)",
                                  std::string(20, '-'),
                                  " 0,00    0,00",
                                  "",
                                  "*** Der Rammtiefenzuschlag wegen Summe H ist nicht bestimmbar:",
                                  "    der Erdwiderstand reicht nicht aus.",
                                  "",
                                  "Fall ohne Kraft: nicht bestimmbar",
                                  "*** Sehr große Verformung am Wandkopf.",
                                  "",
                                  "NACHWEIS DER TIEFEN GLEITFUGE",
                                  std::string(29, '-'),
                                  "Anker-   Anker-",
                                  "Kote     Länge     Ed / Rd",
                                  std::string(30, '-'),
                                  " 1,50    20,00    1,39 UNZUL.<---",
                                  "                  ========",
                                  " 4,00    18,00    0,80",
                                  "",
                                  "nachher weg",
                                  "",
                                  "",
                                  s64,
                                  "         LASTFALL  1  AUSHUB  2",
                                  s64,
                                  "",
                                  "ZUSTANDS-GRÖSSEN",
                                  "----------------",
                                  "alles gut",
                                  "",
                                  "MAXIMALWERTE AUS ALLEN LASTFAELLEN",
                                  "*** Gesamt-Nachweis nicht erfüllt."})
        r.push_back(z);
    Bericht(r);
    const std::vector<std::string> gedruckt = KurzGedruckt();
    // (an arrow keeps its shaft: it is no rule)
    EXPECT_EQ(gedruckt,
              (std::vector<std::string>{
                  "LASTFALL  1  AUSHUB  1",
                  "SICHERHEIT DES ERDAUFLAGERS:", "---> Ausnutzung ... Ed / Rd =   4,41  >  1.00 UNZULÄSSIG!",
                  "Korrigierte Einbindetiefe s.u.", "ZUSTANDS-GRÖSSEN  LASTFALL  1,   AUSHUB  1",
                  "*** Der Rammtiefenzuschlag wegen Summe H ist nicht bestimmbar:",
                  "der Erdwiderstand reicht nicht aus.", "NACHWEIS DER TIEFEN GLEITFUGE", "Anker-   Anker-",
                  "Kote     Länge     Ed / Rd", "1,50    20,00    1,39 UNZUL.<---", "4,00    18,00    0,80",
                  "MAXIMALWERTE AUS ALLEN LASTFAELLEN", "*** Gesamt-Nachweis nicht erfüllt."}));
    // the rules: the two around the banner, under the three headings and the table's head, and the double
    // rule under the row; none for the two arrows (the table above the message after an empty line stays out)
    EXPECT_EQ(Linien().size(), 7u);
}

// A table's head whose rule is as long as its last line is no heading: under global safety the deep slip
// plane's anchors stand under three lines of column labels and a rule of 60 dashes, as long as the labels'
// last line. A row not met keeps the section's own heading above the table's head (which replaced it once,
// so that the short printout lost "NACHWEIS DER TIEFEN GLEITFUGE"); a heading of two lines of words stays a
// heading.
TEST_F(DruckTest, AShortPrintoutKeepsTheDeepSlipPlanesHeadingAboveTheHeadOfItsTable) {
    const std::string s64(64, '-'), E(13, ' ');
    const std::string titel = "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  1";
    const std::string spalten = "Kote     Länge    Summ.Ah   zul.SAh    eta = zul.SAh/Summ.Ah";
    ASSERT_EQ(vb::Len(spalten), 60);
    std::vector<std::string> r = Kopf();
    for (const std::string& z :
         std::vector<std::string>{"ALLGEMEINE ANGABEN",
                                  "",
                                  "",
                                  s64,
                                  "         LASTFALL  1  AUSHUB  1",
                                  s64,
                                  "",
                                  "",
                                  "",
                                  E + titel,
                                  E + std::string(55, '-'),
                                  E + "Ankerlängen von AUSSEN - Kante Wand bis Mitte Verpresskörper.",
                                  "",
                                  E + "Einzel-Nachweise",
                                  E + "Anker-   Anker- ",
                                  E + spalten,
                                  E + std::string(60, '-'),
                                  E + " 3,00     8,00     100,00     90,00   0,90 UNZUL.<---",
                                  "",
                                  "",
                                  "",
                                  E + "ERDWIDERSTAND eph vor einer geschlossenen Wand; Bemessungswerte(d)",
                                  E + "nach GZ STR mit etaAnpassFaktor = 1,00 und gamRe = 1,30)",
                                  E + std::string(56, '-'),
                                  E + "Ausnutzung 1,20 UNZUL."})
        r.push_back(z);
    Bericht(r);
    EXPECT_EQ(KurzGedruckt(),
              (std::vector<std::string>{"LASTFALL  1  AUSHUB  1", titel, "Anker-   Anker-", spalten,
                                        "3,00     8,00     100,00     90,00   0,90 UNZUL.<---",
                                        "ERDWIDERSTAND eph vor einer geschlossenen Wand; Bemessungswerte(d)",
                                        "nach GZ STR mit etaAnpassFaktor = 1,00 und gamRe = 1,30)",
                                        "Ausnutzung 1,20 UNZUL."}));
}

// The closing section with the run's verdict stands in every short printout, whatever section its table
// left out before it.
TEST_F(DruckTest, AShortPrintoutEndsWithTheVerdictOfTheRun) {
    const std::string s64(64, '-'), E(13, ' ');
    std::vector<std::string> r = Kopf();
    for (const std::string& z : std::vector<std::string>{
             "ALLGEMEINE ANGABEN", "weg", "", "", s64, "LASTFALL  1  AUSHUB  1", s64, "weg auch", "", "",
             E + "ERGEBNIS der Berechnung", E + std::string(23, '-'), E + "nachgewiesen", "",
             E + "Vom Anwender zu prüfen:", E + "  Lastfall 1, Aushub 1: Negative Auflagerkraft zulässig ?"})
        r.push_back(z);
    Bericht(r);
    EXPECT_EQ(KurzGedruckt(),
              (std::vector<std::string>{"ERGEBNIS der Berechnung", "nachgewiesen", "Vom Anwender zu prüfen:",
                                        "Lastfall 1, Aushub 1: Negative Auflagerkraft zulässig ?"}));
}

// The lines of checks not met that say it by their figure, and notices that the report breaks over two
// lines, as the report prints them. A stage whose heave check fails keeps its banner, the section's heading
// and the requirement above the models, and the model lines from the first that fails (1,32 > 1.00) to the
// end of the block; the stage before it, whose models meet the requirement (0,98 and 1,00 <= 1.00), stays
// out. A notice whose words of a check not met stand in its second line comes with its first, also where the
// words count only in a "***" notice ("nicht konvergiert"). A safety printed with "<"
// ("eta' = 1,20 <  1,50") is kept, one with ">=" is not. In the slip circle's table a row with a safety below
// 1.3, or a utilisation above 1.00, is kept, with the table's head (a line as long as its rule, so the
// section's heading there); rows that meet it are not. A global heave requirement keeps a safety below 1.50.
TEST_F(DruckTest, ShortPrintoutKeepsTheChecksNotMetByTheirFigureAndTheFirstLineOfANotice) {
    const std::string s64(64, '-'), E(13, ' ');
    const auto banner = [&](const char* stufe) {
        return std::vector<std::string>{"", "", s64, std::string("         ") + stufe, s64, ""};
    };
    const auto grundbruch = [&](const char* anforderung, const char* m1, const char* m2) {
        return std::vector<std::string>{
            E + "NÄHERUNGSNACHWEIS nur für lotrechte Umströmung:",
            E + std::string(47, '-'),
            E + "Sicherheit gegen hydraul. Grundbruch bei Gesamt-Einbindetiefe.",
            E + std::string(61, '-') + " ",
            E + anforderung,
            E + "  " + std::string(59, '-'),
            E + "  1)   = " + m1 + "  hydr. Druckhöhe nach EAU:2004, E115, Bild E115-3",
            E + "               GBr =  40,32 kN/m2 Eigenlast des Bodens ab Wandfuß",
            E + "  2)   = " + m2 + "  hydr. Druckh. n. Schulze/Kastner; EAU alt, E115",
            E + "( 3)   = 0,50  hydr. Druckh. linear abnehmend; nicht empfohlen! )",
            ""};
    };
    const char* teil = "Ausn. <= 1.00  nach GZ HYD  mit gamGstb = 0,95 und gamH = 1,30";
    std::vector<std::string> r = Kopf();
    r.push_back("ALLGEMEINE ANGABEN");
    for (const auto& teilstueck :
         {banner("LASTFALL  1  AUSHUB  1"), grundbruch(teil, "0,98", "1,00"),
          banner("LASTFALL  1  AUSHUB  2"),
          std::vector<std::string>{E + "*** Lastfall 1, Aushub 2: die Sickerströmung ist nach 30",
                                   E + "    Durchläufen nicht konvergiert; es gelten die Werte des letzten",
                                   E + "    Durchlaufs.",
                                   E + "*** Lastfall 1, Aushub 2: hydraulischer Grundbruch bis 50 Schritte",
                                   E + "    (je 0,2 m) nicht ausreichend sicher.", ""},
          grundbruch(teil, "0,95", "1,32"),
          std::vector<std::string>{
              E + "SICHERHEIT DES ERDAUFLAGERS bei der ermittelten Tiefe:", E + std::string(54, '-'),
              "        ---> vorhandene Sicherheit      eta' =   1,20 <  1,50",
              "        ---> vorhandene Sicherheit      eta' =   2,03 >= 1,50", ""},
          banner("LASTFALL  1  AUSHUB  3"),
          grundbruch("  eta >= 1.50  erforderliche Sicherheit", "1,60", "1,49"),
          std::vector<std::string>{
              E + "GELÄNDEBRUCH - NACHWEIS  nach DIN 4084 (1981) -----> Gleitkreis", E + std::string(63, '-'),
              E + "Lastfall  Aushub     M ( x , z )     Radius     vorh. Sicherheit",
              E + std::string(64, '-'),
              "        --->      1       3      -1,84  -2,54      12,35 m      1,72",
              // with a share at rest the row's 1,35 does not meet the 1,36 its notice names
              "        --->      5       3      -1,68  -3,27      13,10 m      1,35",
              E + "*** LF  5 : eta = 1,35 < 1,36 erforderlich; nicht ausreichend.",
              "        --->      2       3      -1,68  -3,27      13,10 m      1,21",
              "        --->      3       3      -1,68  -3,27      13,10 m    Ausnutz.= 1,05",
              "        --->      4       3      -1,68  -3,27      13,10 m    Ausnutz.= 0,95", ""}})
        r.insert(r.end(), teilstueck.begin(), teilstueck.end());
    Bericht(r);
    const std::vector<std::string> gedruckt = KurzGedruckt();
    EXPECT_EQ(gedruckt, (std::vector<std::string>{
                            "LASTFALL  1  AUSHUB  2",
                            "*** Lastfall 1, Aushub 2: die Sickerströmung ist nach 30",
                            "Durchläufen nicht konvergiert; es gelten die Werte des letzten",
                            "Durchlaufs.",
                            "*** Lastfall 1, Aushub 2: hydraulischer Grundbruch bis 50 Schritte",
                            "(je 0,2 m) nicht ausreichend sicher.",
                            "NÄHERUNGSNACHWEIS nur für lotrechte Umströmung:",
                            "Ausn. <= 1.00  nach GZ HYD  mit gamGstb = 0,95 und gamH = 1,30",
                            "2)   = 1,32  hydr. Druckh. n. Schulze/Kastner; EAU alt, E115",
                            "( 3)   = 0,50  hydr. Druckh. linear abnehmend; nicht empfohlen! )",
                            "SICHERHEIT DES ERDAUFLAGERS bei der ermittelten Tiefe:",
                            "---> vorhandene Sicherheit      eta' =   1,20 <  1,50",
                            "---> vorhandene Sicherheit      eta' =   2,03 >= 1,50",
                            "LASTFALL  1  AUSHUB  3",
                            "NÄHERUNGSNACHWEIS nur für lotrechte Umströmung:",
                            "eta >= 1.50  erforderliche Sicherheit",
                            "2)   = 1,49  hydr. Druckh. n. Schulze/Kastner; EAU alt, E115",
                            "( 3)   = 0,50  hydr. Druckh. linear abnehmend; nicht empfohlen! )",
                            "Lastfall  Aushub     M ( x , z )     Radius     vorh. Sicherheit",
                            "*** LF  5 : eta = 1,35 < 1,36 erforderlich; nicht ausreichend.",
                            "--->      2       3      -1,68  -3,27      13,10 m      1,21",
                            "--->      3       3      -1,68  -3,27      13,10 m    Ausnutz.= 1,05",
                            "--->      4       3      -1,68  -3,27      13,10 m    Ausnutz.= 0,95"}));
}

TEST_F(DruckTest, AFontTooWideForTheBlockIsRefusedWithoutABlankPage) {
    P.TextFontSize = 40.0f; // 80 x 480 = 38400 twips
    P.RandOben = 35;
    Bericht(MitRumpf(Kopf(), 3));
    EXPECT_FALSE(Anzeigen::DateiDrucken());
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_EQ(vb::headless::Log()[0].title, "Überlauf");
    EXPECT_EQ(vb::headless::Log()[0].prompt,
              "Text wird zu breit \rWählen Sie eine kleinere Schrift, nicht fett ");
    EXPECT_EQ(drucker_->DocumentsEnded(), 0);
    EXPECT_EQ(drucker_->DocumentsKilled(), 1);
    EXPECT_EQ(drucker_->LastDocumentFile(), "");
    EXPECT_EQ(P.RandOben, 35);
    EXPECT_EQ(P.TextFontSize, 40.0f);
    EXPECT_FALSE(Anzeigen::DruckLaeuft());
}

TEST_F(DruckTest, AMarginAbove30mmPrintsWith10AndStays10) {
    P.RandOben = 35;
    P.RandUnten = 31;
    Bericht(MitRumpf(Kopf(), 1));
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_DOUBLE_EQ(Gedruckt("Proj.Nr.")->ty1, kOben);
    EXPECT_EQ(P.RandOben, 10);
    EXPECT_EQ(P.RandUnten, 10);
}

TEST_F(DruckTest, MoreThanOneProjLineCountsEachOnThePageOneAndOnlyTheLastLater) {
    std::vector<std::string> b = {"    Proj eins", "    Proj zwei", "k3", "k4", "k5", "k6", "k7"};
    Bericht(MitRumpf(b, 60)); // 53 body lines per page: two pages
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    std::vector<std::pair<int, std::string>> proj;
    for (const auto& t : Texte())
        if (t.r.text.find("Proj") != std::string::npos) proj.emplace_back(t.seite, t.r.text);
    const std::vector<std::pair<int, std::string>> erwartet = {
        {1, "(1) Proj eins"}, {1, "(1) Proj zwei"}, {2, "Proj eins"}, {2, "(2) Proj zwei"}};
    EXPECT_EQ(proj, erwartet);
}

TEST_F(DruckTest, AShortOrEmptyReportPrintsWhatThereIs) {
    Bericht({"", "eins", "zwei"});
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    ASSERT_EQ(Texte().size(), 2u);
    EXPECT_DOUBLE_EQ(Gedruckt("eins")->ty1, kOben);
    EXPECT_EQ(Seiten(), 1);
    drucker_->ClearLog();
    Bericht({});
    EXPECT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(drucker_->LastDocumentFile(), ""); // nothing on the page: no document
    // a missing report, a folder in its place and no current report are each told as what they are, and
    // nothing is printed
    const std::string datei = Anzeigen::DruckDatei;
    std::filesystem::remove(datei);
    EXPECT_FALSE(Anzeigen::DateiDrucken());
    std::filesystem::create_directory(datei);
    EXPECT_FALSE(Anzeigen::DateiDrucken());
    Anzeigen::DruckDatei.clear();
    EXPECT_FALSE(Anzeigen::DateiDrucken());
    const auto& log = vb::headless::Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].prompt, "Die Datei\r\n" + datei + "\r\nist nicht vorhanden; es wird nichts gedruckt.");
    EXPECT_EQ(log[1].prompt,
              "Die Datei\r\n" + datei + "\r\nist ein Ordner, keine Datei; es wird nichts gedruckt.");
    EXPECT_EQ(log[2].prompt, "Es gibt keinen aktuellen Bericht; es wird nichts gedruckt.");
}

TEST_F(DruckTest, WhenAPageHoldsOnlyTheHeadEveryBodyLineGetsAPageOfItsOwn) {
    P.TextFontSize = 10.0f;
    P.RandOben = P.RandUnten = 30; // (16000 - 2 x 1871) \ 240 = 51 lines: the head of 7 fits
    drucker_->SetMeasure([](std::string_view l, const vb::draw::FontSpec& f) {
        return vb::draw::Extent{12.0 * f.size * vb::Len(l), 24.0 * f.size * 8}; // lines 1920 twips high
    });
    Bericht(MitRumpf({"k1", "k2", "k3", "k4", "k5", "k6", "k7"}, 3));
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_EQ(Anzeigen::Druck.ZeilenProSeite, (16000 - 2 * 1871) / 1920 - 1);
    EXPECT_EQ(Seiten(), 4);
    for (const auto& t : Texte())
        if (t.r.text.rfind("Zeile ", 0) == 0) {
            EXPECT_EQ(t.seite, std::stoi(t.r.text.substr(6))) << t.r.text;
        }
}

TEST_F(DruckTest, TheFrameEnclosesTheBlockWithTwoHeadLines) {
    P.RahmenEin = -1;
    Bericht(MitRumpf(Kopf(), 1));
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    const auto l = Linien();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].kind, vb::draw::LineKind::Box);
    EXPECT_DOUBLE_EQ(l[0].tx1, kTextX);
    EXPECT_DOUBLE_EQ(l[0].ty1, kOben - 120);
    EXPECT_DOUBLE_EQ(l[0].tx2, 12000 - 340);
    EXPECT_DOUBLE_EQ(l[0].ty2, 16000 - kOben + 120);
    EXPECT_DOUBLE_EQ(l[1].ty1, kOben + 360);
    EXPECT_DOUBLE_EQ(l[2].ty1, kOben + 1080);
}

// A second printout asked for while one runs (window events run after every line) is refused, and the
// first goes on to its end.
TEST_F(DruckTest, APrintoutAskedForDuringAPrintoutIsRefused) {
    Bericht(MitRumpf(Kopf(), 5));
    bool zweiter = true, lief = false;
    vb::script::call([&] {
        lief = Anzeigen::DruckLaeuft();
        zweiter = Anzeigen::DateiDrucken();
    });
    ASSERT_TRUE(Anzeigen::DateiDrucken());
    EXPECT_TRUE(lief);
    EXPECT_FALSE(zweiter);
    EXPECT_EQ(drucker_->DocumentsEnded(), 1);
    EXPECT_NE(Gedruckt("Zeile 5"), nullptr);
    EXPECT_FALSE(Anzeigen::DruckLaeuft());
}

// A printer that fails at the end of the document.
class DefekterDrucker : public RecordingSurface {
public:
    DefekterDrucker() : RecordingSurface(true, kBreite, kHoehe, 2.4, 600) { SetMeasure(Einfach); }

protected:
    void DoEndDoc() override { throw vb::RuntimeError(482, "Druckerfehler"); }
};

// A PDF file the printer cannot write (a folder of its name), as the PDF printer says it.
class OrdnerStattPdf : public RecordingSurface {
public:
    OrdnerStattPdf() : RecordingSurface(true, kBreite, kHoehe, 2.4, 600) { SetMeasure(Einfach); }

protected:
    void DoEndDoc() override { throw vb::FileError(482, EISDIR, "/projekte/Projekt-Bericht.pdf"); }
};

TEST_F(DruckTest, APrinterFailureIsToldAndTheSettingsStayAsBefore) {
    DefekterDrucker d;
    vb::draw::SetPrinter(&d);
    P.SeitenNr = 3;
    P.NaechsteSeite = 3;
    P.RandOben = 40;
    Bericht(MitRumpf(Kopf(), 70));
    EXPECT_FALSE(Anzeigen::DateiDrucken());
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_NE(vb::headless::Log()[0].prompt.find("Druckerfehler"), std::string::npos);
    EXPECT_EQ(P.SeitenNr, 3);
    EXPECT_EQ(P.NaechsteSeite, 3);
    EXPECT_EQ(P.RandOben, 40);
    EXPECT_EQ(P.TextFontSize, 10.0f);
    EXPECT_FALSE(Anzeigen::DruckLaeuft());
    EXPECT_EQ(Anzeigen::LetzteDruckDatei(), "");
}

// A PDF file that cannot be written is told by its cause in German.
TEST_F(DruckTest, APdfFileThatCannotBeWrittenIsToldByItsCause) {
    OrdnerStattPdf d;
    vb::draw::SetPrinter(&d);
    Bericht(MitRumpf(Kopf(), 5));
    EXPECT_FALSE(Anzeigen::DateiDrucken());
    ASSERT_EQ(vb::headless::Log().size(), 1u);
    EXPECT_EQ(vb::headless::Log()[0].prompt,
              "Der Bericht konnte nicht gedruckt werden:\r\nIm Ordner   /projekte   "
              "gibt es unter dem Namen \"Projekt-Bericht.pdf\" einen Ordner, keine "
              "Datei.");
    EXPECT_EQ(Anzeigen::LetzteDruckDatei(), "");
}

// Where printouts went: nothing for a system printer (no file), the report window's text for one file, and
// for a run of pictures all files up to eight, beyond that the first three and the last three.
TEST(DruckDateien, TheUserIsToldWhichPdfFilesThePrintoutsWentTo) {
    vb::headless::Reset();
    auto datei = [](int i) { return "/p/B" + std::to_string(100 + i) + ".pdf"; };
    std::vector<std::string> acht, zehn;
    for (int i = 1; i <= 10; ++i)
        (i <= 8 ? acht : zehn).push_back(datei(i));
    zehn.insert(zehn.begin(), acht.begin(), acht.end());
    const struct {
        std::vector<std::string> dateien;
        std::string text; // "" = no box
    } faelle[] = {
        {{}, ""},
        {{"", ""}, ""},
        {{"", "/p/Bau-Bericht.pdf"}, "Der Ausdruck wurde als PDF-Datei gespeichert:\r\n/p/Bau-Bericht.pdf"},
        {acht, "Die 8 Ausdrucke wurden als PDF-Dateien gespeichert:\r\n/p/B101.pdf\r\n/p/B102.pdf\r\n"
               "/p/B103.pdf\r\n/p/B104.pdf\r\n/p/B105.pdf\r\n/p/B106.pdf\r\n/p/B107.pdf\r\n/p/B108.pdf"},
        {zehn, "Die 10 Ausdrucke wurden als PDF-Dateien gespeichert:\r\n/p/B101.pdf\r\n/p/B102.pdf\r\n"
               "/p/B103.pdf\r\n...\r\n/p/B108.pdf\r\n/p/B109.pdf\r\n/p/B110.pdf"},
    };
    for (const auto& f : faelle) {
        vb::headless::Reset();
        Anzeigen::DruckDateienMelden(f.dateien);
        if (f.text.empty()) {
            EXPECT_TRUE(vb::headless::Log().empty());
            continue;
        }
        ASSERT_EQ(vb::headless::Log().size(), 1u);
        EXPECT_EQ(vb::headless::Log()[0].prompt, f.text);
        EXPECT_EQ(vb::headless::Log()[0].buttons, vb::vbInformation);
    }
}

} // namespace
} // namespace druck_test
