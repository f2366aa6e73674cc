// The report reader of the tests: every pattern against the lines it must take and the near misses it must
// refuse. Twenty test files read the report through it; a pattern that took too much would weaken them all.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/report_reader.h"

namespace {

using zortest::Trenner;

struct Zahlenfall {
    const char* text;
    Trenner trenner;
    std::vector<std::string> zahlen;
};

TEST(Berichtsleser, TheNumbersWithDecimalsAreTakenAsWrittenAndNothingElse) {
    const std::vector<Zahlenfall> faelle = {
        // the report's comma
        {"       1,50   -2,75  1234,567", Trenner::Komma, {"1,50", "-2,75", "1234,567"}},
        {"  0,00*    6,93", Trenner::Komma, {"0,00", "6,93"}},
        {"= -0,08 (Toleranz: > -0,50)", Trenner::Komma, {"-0,08", "-0,50"}},
        {"--1,5", Trenner::Komma, {"-1,5"}},
        // near misses: no decimals, no digit before or after the separator, the other separator, a blank
        {"12  -3  2026", Trenner::Komma, {}},
        {",5  5,  -,5", Trenner::Komma, {}},
        {"1.50  -2.75", Trenner::Komma, {}},
        {"1 ,5  1, 5", Trenner::Komma, {}},
        {"1,2,3", Trenner::Komma, {"1,2"}},
        {"Lastfall 1, Aushub 2", Trenner::Komma, {}},
        // the tables' point
        {" 6.00 3000000.00      0.00      0.00 -6000000.00",
         Trenner::Punkt,
         {"6.00", "3000000.00", "0.00", "0.00", "-6000000.00"}},
        {"1,50 -2,75 12 .5 5.", Trenner::Punkt, {}},
        // either
        {"1,5 -2.5 3", Trenner::PunktOderKomma, {"1,5", "-2.5"}},
        {"1.234,5", Trenner::PunktOderKomma, {"1.234"}},
        {"7 ,5 . 8", Trenner::PunktOderKomma, {}},
    };
    for (const Zahlenfall& f : faelle)
        EXPECT_EQ(zortest::DezimalzahlTexte(f.text, f.trenner), f.zahlen) << f.text;
}

TEST(Berichtsleser, ANumberIsReadWithItsCommaAsThePoint) {
    EXPECT_EQ(zortest::Dezimalzahlen("  -12,50   3,25 kN/m", Trenner::Komma),
              (std::vector<double>{-12.5, 3.25}));
    EXPECT_EQ(zortest::Dezimalzahlen("0.75 and -1.5", Trenner::Punkt), (std::vector<double>{0.75, -1.5}));
    EXPECT_EQ(zortest::ZahlWert("-12,50"), -12.5);
    EXPECT_EQ(zortest::ZahlWert("1.5"), 1.5);
    EXPECT_EQ(zortest::ZahlWert("7"), 7.0);
    // a text that is no number, or more than one, fails the test that reads it
    EXPECT_THROW(zortest::ZahlWert(""), std::invalid_argument);
    EXPECT_THROW(zortest::ZahlWert("1,5 m"), std::invalid_argument);
    EXPECT_THROW(zortest::ZahlWert("m 1,5"), std::invalid_argument);
}

TEST(Berichtsleser, NanAndInfAreFoundAsWordsInAnyCase) {
    for (const char* ja :
         {"nan", "-nan", "NaN", "  1,nan,2", "inf", "-INF", "1.#INF", "Infinity", "x = inf;"})
        EXPECT_TRUE(zortest::NanOderInf(ja)) << ja;
    for (const char* nein : {"", "Information", "infinite", "nano", "Spannung", "finanz", "inferior",
                             "1.#IND", "Kinf", "nan_", "0,00"})
        EXPECT_FALSE(zortest::NanOderInf(nein)) << nein;
}

struct Kopffall {
    std::string zeile;
    std::optional<std::pair<int, int>> kopf; // load case, stage
};

std::optional<std::pair<int, int>> Paar(const std::optional<zortest::Stufenkopf>& k) {
    if (!k) return std::nullopt;
    return std::make_pair(k->lf, k->aushub);
}

TEST(Berichtsleser, AStagesHeadIsItsLoadCaseAndStageAloneOnAnIndentedLine) {
    const std::string e(22, ' ');
    const std::vector<Kopffall> faelle = {
        {(e + "LASTFALL  1  AUSHUB  2"), std::make_pair(1, 2)},
        {(e + "LASTFALL  1  AUSHUB 12\r"), std::make_pair(1, 12)},
        {" LASTFALL 12 AUSHUB 15", std::make_pair(12, 15)},
        // near misses
        {"LASTFALL  1  AUSHUB  2", std::nullopt},        // not indented
        {(e + "LASTFALL  1  AUSHUB  2 "), std::nullopt}, // a blank behind
        {(e + "LASTFALL  1  AUSHUB  2x"), std::nullopt},
        {(e + "LASTFALL  1,  AUSHUB  2"), std::nullopt}, // the deep slip plane's and the table's form
        {"             ZUSTANDS-GRÖSSEN  LASTFALL  1,   AUSHUB  1", std::nullopt},
        {"             NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  2", std::nullopt},
        {(e + "LASTFALL  1  AUSHUB"), std::nullopt},
        {(e + "LASTFALL  A  AUSHUB  2"), std::nullopt},
        {(e + "LASTFALL  1  AUSHUB -2"), std::nullopt},
        {(e + "LASTFALL 1AUSHUB 2"), std::nullopt},
        {"\tLASTFALL  1  AUSHUB  2", std::nullopt},
        {(e + "Lastfall  1  Aushub  2"), std::nullopt},
    };
    for (const Kopffall& f : faelle)
        EXPECT_EQ(Paar(zortest::StufenKopf(f.zeile)), f.kopf) << "\"" << f.zeile << "\"";
}

TEST(Berichtsleser, TheDeepSlipPlanesHeadIsTakenOnlyExactlyAsPrinted) {
    const std::string e(13, ' ');
    const std::vector<std::pair<std::string, std::optional<std::pair<int, int>>>> faelle = {
        {e + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  2", std::make_pair(1, 2)},
        {e + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL 10,  AUSHUB 12", std::make_pair(10, 12)},
        {e + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL 1,  AUSHUB 2", std::make_pair(1, 2)},
        // near misses
        {std::string(12, ' ') + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  2", std::nullopt},
        {std::string(14, ' ') + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  2", std::nullopt},
        {e + "NACHWEIS DER TIEFEN GLEITFUGE  LASTFALL  1,  AUSHUB  2", std::nullopt},
        {e + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1  AUSHUB  2", std::nullopt},
        {e + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  2\r", std::nullopt},
        {e + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB  2 ", std::nullopt},
        {e + "NACHWEIS DER TIEFEN GLEITFUGE   LASTFALL  1,  AUSHUB", std::nullopt},
        {e + "NACHWEIS DER GLEITFUGE   LASTFALL  1,  AUSHUB  2", std::nullopt},
        {std::string(22, ' ') + "LASTFALL  1  AUSHUB  2", std::nullopt},
    };
    for (const auto& [zeile, kopf] : faelle)
        EXPECT_EQ(Paar(zortest::GleitfugenKopfZeile(zeile)), kopf) << "\"" << zeile << "\"";
}

// A test's own pattern behaves as std::regex does: a whole match or a search, its groups and where they
// stand, every match one after the other, replacing, and the case ignored on request.
TEST(Berichtsleser, ATestsOwnPatternMatchesSearchesAndReplacesAsTheStandardLibrarysDoes) {
    const zortest::Muster summe(R"(Summe H1(\(d\))? = +(-?\d+,\d+)$)");
    zortest::Treffer m;
    EXPECT_TRUE(summe.Passt("Summe H1 =   29,51", m));
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], "Summe H1 =   29,51");
    EXPECT_FALSE(m.matched(1));
    EXPECT_EQ(m[1], "");
    EXPECT_EQ(m.str(2), "29,51");
    EXPECT_EQ(m.position(2), 13u);
    EXPECT_EQ(m.length(2), 5u);
    EXPECT_FALSE(summe.Passt("  Summe H1 =   29,51"));
    EXPECT_TRUE(summe.Findet("  Summe H1(d) =   -0,08", m));
    EXPECT_TRUE(m.matched(1));
    EXPECT_EQ(m[2], "-0,08");
    EXPECT_EQ(m.position(0), 2u);
    EXPECT_FALSE(summe.Findet("  Summe H1 =   29,51 >= 0"));

    // every match from the left; "^" only at the text's start, a lookahead takes nothing
    const zortest::Muster zahl(R"((^|[,\n])(-?[0-9.]+)(?=[,\r]))");
    const auto treffer = zahl.AlleTreffer("1,2.5,x,-3\r\n4,\"5\",6");
    ASSERT_EQ(treffer.size(), 4u);
    const std::vector<std::pair<std::size_t, std::string>> erwartet = {
        {0, "1"}, {2, "2.5"}, {8, "-3"}, {12, "4"}};
    for (std::size_t i = 0; i < treffer.size(); ++i) {
        EXPECT_EQ(treffer[i].position(2), erwartet[i].first) << i;
        EXPECT_EQ(treffer[i][2], erwartet[i].second) << i;
    }
    EXPECT_EQ(zortest::Muster("^a").AlleTexte("aaa"), std::vector<std::string>{"a"});

    EXPECT_EQ(zortest::Muster("-?[0-9]+[,.][0-9]+").Ersetzt("z = -1,50 m, 2.0", "#"), "z = # m, #");
    EXPECT_EQ(zortest::Muster("([a-z]+)=").Ersetzt("ia= ip=", "<$1>"), "<ia> <ip>");
    EXPECT_TRUE(zortest::Muster("lastfall", false).Findet("LASTFALL 1"));
    EXPECT_FALSE(zortest::Muster("lastfall").Findet("LASTFALL 1"));
}

} // namespace
