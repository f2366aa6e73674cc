/*
 * Tests the VB-style string runtime. Lengths and positions count UTF-8 characters rather than
 * bytes, and a bad start or length raises VB error 5, which VbErrorOf reports. Text converts to
 * and from Windows-1252 one byte per character, and DOS umlauts are rewritten. The shared break
 * rule keeps a figure together with its unit. Each test calls the free functions in vb on its own,
 * with no state shared between tests.
 */
#include "platform/runtime/line_break.h"
#include "platform/runtime/vbstring.h"

#include "tests/platform/runtime/vb_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VbString, PiecesCountCharactersNotBytes) {
    EXPECT_EQ(vb::Len("Grün"), 4);
    EXPECT_EQ(vb::Len(""), 0);
    EXPECT_EQ(vb::Left("Größe", 3), "Grö");
    EXPECT_EQ(vb::Left("ab", 5), "ab");
    // Right takes the last five of eight characters, so the two-byte ö is skipped whole rather
    // than split.
    EXPECT_EQ(vb::Right("Böschung", 5), "chung");
    EXPECT_EQ(vb::Right("Öl", 1), "l");
    EXPECT_EQ(vb::Right("ab", 9), "ab");
    // Mid is 1-based: position 2 of "Böschung" is ö, and three characters give "ösc" even though ö
    // takes two bytes.
    EXPECT_EQ(vb::Mid("Böschung", 2, 3), "ösc");
    EXPECT_EQ(vb::Mid("Böschung", 7), "ng");
    EXPECT_EQ(vb::Mid("abc", 5, 2), "");
    EXPECT_EQ(vb::Mid("°C", 1, 1), "°");
    // A start of 0 or a negative length is rejected with error 5, while a start past the end just
    // gives "".
    EXPECT_EQ(VbErrorOf([] { vb::Mid("abc", 0, 1); }), 5);
    EXPECT_EQ(VbErrorOf([] { vb::Left("abc", -1); }), 5);
}

TEST(VbString, MidStatementOverwritesInPlace) {
    std::string s = "Wasserdruck";
    vb::MidAssign(s, 1, 1, "w");
    EXPECT_EQ(s, "wasserdruck");
    std::string u = "Grün!";
    // MidAssign never grows the string: from position 3 of the five-character "Grün!" only three
    // characters fit, so "äöü" replaces "ün!" and the rest of the new text is dropped.
    vb::MidAssign(u, 3, "äöüßxyz"); // never longer than the text
    EXPECT_EQ(u, "Gräöü");
    EXPECT_EQ(vb::Len(u), 5);
    EXPECT_EQ(VbErrorOf([&] { vb::MidAssign(u, 6, "x"); }), 5);
}

TEST(VbString, TrimRemovesOnlyBlanks) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::LTrim("  a "), "a ");
    EXPECT_EQ(vb::RTrim("  a "), "  a");
    // Only spaces count as blanks, so tabs stay.
    EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(vb::Trim("    "), "");
}

TEST(VbString, InStrGivesCharacterPositions) {
    EXPECT_EQ(vb::InStr("Größe", "e"), 5);
    EXPECT_EQ(vb::InStr(3, "abcabc", "a"), 4);
    EXPECT_EQ(vb::InStr("abc", "x"), 0);
    // An empty search text is found at the start position itself, here 2.
    EXPECT_EQ(vb::InStr(2, "abc", ""), 2);
    EXPECT_EQ(vb::InStr(9, "abc", "a"), 0);
    EXPECT_EQ(vb::InStr("", "a"), 0);
    EXPECT_EQ(vb::InStrRev("ä.b.c", "."), 4);
    EXPECT_EQ(VbErrorOf([] { vb::InStr(0, "abc", "a"); }), 5);
}

TEST(VbString, CaseAndCharacters) {
    // ß stays as it is, since it is left unchanged in upper case.
    EXPECT_EQ(vb::UCase("größe °c"), "GRÖßE °C");
    EXPECT_EQ(vb::LCase("ÄÖÜ Éa"), "äöü éa");
    EXPECT_EQ(vb::Space(3), "   ");
    // String repeats only the first character of its text.
    EXPECT_EQ(vb::String(3, "=-"), "===");
    EXPECT_EQ(vb::String(2, "ü"), "üü");
    EXPECT_EQ(vb::Chr(252), "ü");
    EXPECT_EQ(vb::Chr(128), "€");
    EXPECT_EQ(vb::Chr(34), "\"");
    EXPECT_EQ(vb::Asc("ü"), 252);
    EXPECT_EQ(vb::Asc("€uro"), 128);
    // A character with no Windows-1252 byte gives 63, the same '?' that ToCp1252 substitutes,
    // while AscW gives its Unicode code point.
    EXPECT_EQ(vb::Asc("→"), 63);
    EXPECT_EQ(vb::AscW("→"), 0x2192);
    EXPECT_EQ(vb::PadRight("Öl", 4), "Öl  ");
    // PadRight both pads and cuts to the given width in characters.
    EXPECT_EQ(vb::PadRight("Ölfass", 3), "Ölf");
    EXPECT_EQ(vb::PadLeft("7", 3), "  7");
    EXPECT_EQ(vb::Replace("a,b,,c", ",", ";"), "a;b;;c");
}

TEST(VbString, Windows1252RoundTripOfEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string utf8 = vb::FromCp1252(all);
    // Each of the 256 bytes becomes exactly one character, so converting back returns every byte
    // unchanged.
    EXPECT_EQ(vb::Len(utf8), 256);
    EXPECT_EQ(vb::ToCp1252(utf8), all);
    EXPECT_EQ(vb::FromCp1252("Gr\xFC\xDF\xB0\x80"), "Grüß°€");
    EXPECT_EQ(vb::ToCp1252("Höhe → 5"), "H\xF6he ? 5");
    // a stray byte that is not UTF-8 counts as one character and keeps its Windows meaning
    EXPECT_EQ(vb::Len("a\xFC"), 2);
    EXPECT_EQ(vb::ToCp1252("a\xFC"), "a\xFC");
}

TEST(VbString, DosUmlautsBecomeGermanLetters) {
    // "Grün" written in the DOS code page: G r 129 n
    std::string t = vb::FromCp1252("G"
                                   "r\x81"
                                   "n");
    vb::UmlauteWandeln(t);
    EXPECT_EQ(t, "Grün");
    std::string all = vb::FromCp1252("\x81\x84\x94\x9A\x8E\x99\xE1\xF8");
    vb::UmlauteWandeln(all);
    EXPECT_EQ(all, "üäöÜÄÖß°");
    std::string genuine = "á";
    vb::UmlauteWandeln(genuine);
    EXPECT_EQ(genuine, "ß") << "only for text known to come from a DOS file";
}

// The break rule the boxes and the report share: a line breaks at any blank but the one between a figure and
// its unit (a sign, decimal and thousands marks, punctuation behind the unit).
TEST(Zeilenumbruch, NeverBetweenAFigureAndItsUnit) {
    // Each case gives a text, the byte index of one blank in it, and whether a break is allowed
    // there. At 17 in "erforderlich 7,20 m" the blank lies between 7,20 and m, so no break is
    // allowed; at 12 the blank comes before the figure, so a break is allowed.
    const struct {
        std::string_view text;
        std::size_t blank;
        bool erlaubt;
    } faelle[] = {
        {"erforderlich 7,20 m", 17, false},
        {"erforderlich 7,20 m", 12, true},
        {"Rest -0,06 kN/m.", 10, false},
        {"mit 1.000 kN, dann", 9, false},
        {"15 % Ruhedruck", 2, false},
        {"phi 32,5 ° hier", 8, false},
        {"Lage 2 mit 3 Ankern", 6, true},
        {"Lastfall 1, Aushub 2", 11, true},
        {"z = 3,50 m", 3, true},
        {"7,20  m", 4, true},
        {"7,20m", 2, false},
        {" m", 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " @" + std::to_string(f.blank));
        EXPECT_EQ(vb::UmbruchErlaubt(f.text, f.blank), f.erlaubt);
    }
    // Only allowed blanks split the text. "7,20 m" therefore stays whole, and the double blank
    // yields an empty piece between its two blanks.
    EXPECT_EQ(vb::UmbruchStuecke("Ankerlänge 7,20 m  reicht"),
              (std::vector<std::string>{"Ankerlänge", "7,20 m", "", "reicht"}));
}

} // namespace
