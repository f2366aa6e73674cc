#pragma once
// The report text file of a calculation run ("LPTZW", 80 columns), its page head,
// the table of fixed report labels, the left indent and the fixed-width number output.
//
// The report is open under file number 6 while a stage writes to it: stage a creates
// it (BerichtAnlegen), later stages append (BerichtAnhaengen) and close it
// (BerichtSchliessen). Lines end with CR LF, the file is Windows-1252.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"

namespace zorma {

// File number of the report throughout a run.
inline constexpr int kBerichtDateiNr = 6;

// Module state of the report output.
struct Berichtzustand {
    std::string AusgabeDatei = "LPTZW";       // name of the report file (working folder)
    std::string Einrueckung;                  // left indent of report lines: 13 blanks
    std::array<std::string, 121> BerichtText; // fixed report labels 0..120, with the indent
};
extern Berichtzustand Bericht;

// Back to the state at program start (no labels, no indent).
void BerichtZuruecksetzen();

// The report's left indent: 13 blanks.
inline const std::string kBerichtEinzug(13, ' ');
// The left indent of report lines (kBerichtEinzug once TexteBelegen has run).
inline const std::string& Einzug() {
    return Bericht.Einrueckung;
}

// Fills the label table BerichtText (each non-empty label prefixed by the 13-blank
// indent) and sets Einrueckung to 13 blanks. May be called any number of times.
void TexteBelegen();

// The number as ZahlDrucken prints it: right-aligned in a field of `breite` characters
// with `stellen` decimals (mask "(n-1)x# 0[.000]"), the locale's decimal separator,
// never cut when longer than the field.
std::string ZahlText(float wert, int16_t breite, int16_t stellen);

// Prints ZahlText(wert, breite, stellen) to file 6 without ending the line.
void ZahlDrucken(float wert, int16_t breite, int16_t stellen);

// A number of a table's row that stands right after another field of the row (a number, a word): as
// ZahlText, but a number that fills its field or is wider than it keeps one blank before it, so that it
// never runs into the field before it ("115,65 3358118,00", never "115,653358118,00"). Such a row is wider
// than its head; the columns after the number move on by the blank.
std::string SpaltenzahlText(float wert, int16_t breite, int16_t stellen);
void SpaltenzahlDrucken(float wert, int16_t breite, int16_t stellen);

// ---- Two numbers with a strict comparison sign between them ("eta' =   1,49 <  1,50", "108,2 N/mm2 < 323",
// "1,74 < 2,68 wirks.Tiefe"), so that the printed numbers agree with the sign. Each is printed as every
// number (it comes back as it is) where the printed digits show the sign; where they do not (1,50 < 1,50),
// the smaller is rounded down to its decimals and, if that is not enough, the larger up. The number that
// fails a requirement (`versagt`: a safety below its requirement, a stress or a utilisation above its limit)
// is always rounded to its side, so that it never reads better than it is: 1.4999 against 1.50 reads 1,49,
// a stress of 188.84 above 180 reads 188,9. Decimals `kVoll`: a number printed in full (Str), never rounded.
// The rounding starts from the shortest decimal form of the single (1.15f, stored as 1.1499999762, counts
// as 1.15; the single just below 1.5f, 1.4999999, counts as below 1.50), so that of two singles the smaller
// never reads larger. The numbers returned print these digits through ZahlText or vb::Format with their
// decimals (up to 7 significant digits, as every single). `kleiner` is expected below `groesser`: when it is
// not, no digits can show the sign, and only the number that fails is rounded.
enum class Vergleichsseite { Kleiner, Groesser };
inline constexpr int kVoll = -1;
struct Vergleichszahlen {
    float kleiner, groesser;
};
Vergleichszahlen Vergleich(float kleiner, int stellenKleiner, float groesser, int stellenGroesser,
                           std::optional<Vergleichsseite> versagt = std::nullopt);
// The rounding Vergleich uses: `wert` with `stellen` decimals rounded down (Kleiner) or up (Groesser) from
// its shortest decimal form. A value that is no number, or too large for the decimals, comes back as it is.
float Vergleichszahl(float wert, int stellen, Vergleichsseite seite);
// The number as ZahlText prints it with `stellen` decimals, read back (-0.004 with 2 decimals is 0, -0.005
// is -0.01); decimals kVoll, or a value that is no number: as it is.
double GedruckterWert(float wert, int stellen);

// ---- Report lines. Every line of the report goes through these (file 6, which must be open).
// The items are texts, numbers as vb::Print writes them, Spalte(n) and ZahlText(...).

// Prints the items and ends the line; without items an empty line.
template <class... T> void ZeileDrucken(const T&... items) {
    vb::Print(kBerichtDateiNr, items...);
}
// Prints the items; the line stays open for more.
template <class... T> void Drucken(const T&... items) {
    vb::PrintNoEol(kBerichtDateiNr, items...);
}
// Ends the open line.
inline void ZeileBeenden() {
    vb::Print(kBerichtDateiNr);
}
// n empty lines.
inline void Leerzeilen(int n = 1) {
    for (int i = 0; i < n; ++i)
        ZeileBeenden();
}
// The next item starts at column n (1-based); a line already beyond it goes on in column n of
// the next line.
inline vb::Tab Spalte(int n) {
    return vb::Tab{n};
}
// n blanks.
inline std::string Leerzeichen(int n) {
    return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' ');
}
// A number with two decimals, not padded (a factor such as gamG = 1.20).
inline std::string ZweiStellen(float wert) {
    return vb::Format(wert, "0.00");
}
// ---- Notices of this program (lines beginning "***" that say what the calculation could not do).
// The report has 80 columns: the lines of a notice, `einzug` (blanks) and the text, broken at blanks where
// the text would run beyond column 80; the lines after the first are indented under the text behind a leading
// "*** ". A word longer than a whole line is cut. Columns are characters.
inline constexpr int kBerichtSpalten = 80;
std::vector<std::string> HinweisZeilen(const std::string& einzug, const std::string& text);
// Prints the lines of HinweisZeilen (file 6).
void HinweisDrucken(const std::string& einzug, const std::string& text);
// A number in a notice: `stellen` decimals, the report's decimal separator, no padding ("12,50").
std::string HinweisZahl(float wert, int stellen);

// ---- Levels and lengths as the report names them.
// Whether two levels (m) print alike to the centimetre but not to the millimetre (7,999 and 8,00): a text or
// a table naming both gives them to the millimetre, so that each reads as its own.
bool GleichGedruckt(float a, float b);
// The decimals of level z among the levels `koten` a text or a table names beside it: 3 where it prints alike
// to one of them at centimetres (GleichGedruckt), else 2.
int KotenStellen(float z, const std::vector<float>& koten);
// The levels of the wall that the report names beside each other wherever they stand: every support level of
// the project (P.ZAuflager) and each stage's excavation level and given foot (given or in rock), so that a
// level reads alike in every table (a strut a millimetre above the rock 7,999 beside the rock's 8,000).
std::vector<float> ProjektKoten();
// Level z in a field of `breite` characters (ZahlText) with the decimals KotenStellen gives it among `koten`.
std::string KotenText(float z, int16_t breite, const std::vector<float>& koten);
// Level z with `stellen` decimals in a table's field of `breite` characters behind `vor` (the blanks before
// the field, the indent): where its digits outgrow the field, they take the last blank of `vor`, so that the
// column ends where its other rows end.
std::string KotenFeld(const std::string& vor, float z, int16_t breite, int stellen);
// A length (m) up to the next centimetre, as the report names what to build (an embedment, an extra
// embedment): never short of what the calculation needs. What lies within 0.1 mm above a centimetre is that
// centimetre (the single's noise in a sum of steps).
float AufZentimeter(float laenge);
// Whether that centimetre reads higher than the length itself printed to the centimetre (0,273 reads 0,28
// against 0,27): the report then says "(aufgerundet)" beside it.
bool Aufgerundet(float laenge);
// The figure of a check not met against its requirement, as the box that ends a run quotes it, with the digits
// and the separator of the report: Befundzahl("eta'", 1.41f, 2, "<", 1.5f, 2) is "eta' = 1,41 < 1,50". The
// caller hands the numbers as the report prints them (Vergleich), so that the quote reads as the line.
std::string Befundzahl(const std::string& groesse, float ist, int stellenIst, const std::string& zeichen,
                       float grenze, int stellenGrenze);
// One number of such a quote: `stellen` decimals, or kVoll (as it is, without trailing zeros: 218, 239,8).
std::string Befundwert(float wert, int stellen);
// A text given by the user (a title, a comment line) printed from column `spalte`: where it fits into the
// 80 columns as it stands, one line; otherwise in pieces of 60 characters from the same column, as the
// project file's name in the title block.
void TextDrucken(int spalte, const std::string& text);

// Fixed report label n (0..120) with its indent, as TexteBelegen filled it.
inline const std::string& Bezeichnung(int n) {
    return Bericht.BerichtText[static_cast<std::size_t>(n)];
}

// Sets AusgabeDatei to "LPTZW", opens it for output as file 6 (former content is lost)
// and writes the page head and the title block (project texts from the project data).
// Also sets Kommentar(3) (title line) and leaves Kommentar(4) as the "-" rule used
// below section titles. The file stays open.
void BerichtAnlegen();

// Line 3 of the page head: 13 blanks, "Proj.Nr. " and the project number, "Pos. " and
// the position name at column 40, "S." at column 62 (the print engine puts the page
// number behind it). A text that already reaches the column of the next item is
// followed by one blank instead of a new line, so the page head always has its seven
// lines; the line stays within 80 columns (the project number keeps at most 30
// characters, the position name what then fits).
std::string KopfZeile(const std::string& projNr, const std::string& posName);

// Writes the page head and the title block to file 6 (already open); used by
// BerichtAnlegen.
void SeitenkopfSchreiben();

// Opens the report for appending as file 6.
void BerichtAnhaengen();

// Closes file 6.
void BerichtSchliessen();

} // namespace zorma
