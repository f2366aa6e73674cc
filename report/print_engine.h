#pragma once
// The print engine of the report: prints the report DruckDatei (the run's own, frame/report_copy.h) page by
// page on the program's printer (vb::draw::Printer(): the system printer, a PDF file beside the project file,
// or the recording printer of the tests), with the page head of the report's first lines and its page
// counter, bold titles, small hint lines, rules in place of runs of "--" and "==", the optional frame, header
// and footer boxes and page numbers, and the short printout. Positions are twips from the top left of the
// printable area.
//
// Settings used (project data P): TextFontName/Size/Bold, RandOben/RandUnten (mm), H504Ein, RahmenEin,
// KurzAusdruck (-1 during a short printout), SeitenNr, NaechsteSeite, SeitenVorsatz, GanzerName.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Anzeigen {

// What the short printout keeps of the sections its table leaves out: every line that says a check is not
// met (IstNichtErfuellt), with the lines after it up to the next empty line (the rest of its message, the
// rule under a row of a table, the rows after it), and before the first such line of a section what is needed
// to read it and has not been printed yet: the banner of its stage (the line with "LASTFALL" and "AUSHUB"
// between two dashed rules), the heading of its section (a paragraph of at most three lines that ends in a
// dashed rule as long as its last line, a leading "*** " not counted, unless its lines are more than one and
// the last holds column labels three blanks or more apart: that is a table's head) and, where the line stands
// in a table,
// the table's head (the last two lines at most above any other dashed rule, up to the next empty line), each
// with its rule; banner and heading after an empty line. A banner starts a new stage without heading, a
// heading a new section without table head. A line that says it in words as the continuation of a "***"
// notice comes with the notice's first lines (the words that count only in a "***" line count there too). A
// line says it also by its figure against a requirement printed above it: a heave model ("1)   = 1,32")
// above its requirement "Ausn. <= 1.00" or "eta >= 1.50", a row of the slip circle's table with a utilisation
// above 1.00 ("Ausnutz.= 1,05") or a safety below 1.3, and a safety "eta' = 1,20 <  1,50".
class KurzBehalten {
public:
    // The next line of the report; aus: the short-print table leaves it out. The lines to print for it, in
    // order: nothing (it is printed as usual, or left out), or the context not yet printed followed by the
    // line itself.
    std::vector<std::string> Zeile(const std::string& zeile, bool aus);

private:
    struct Kontext {
        std::vector<std::string> zeilen;
        bool gedruckt = true;
    };
    Kontext stufe_, titel_, kopf_;
    std::vector<std::string> absatz_; // the lines since the last empty line or rule
    std::string vor_, vorVor_;
    bool block_ = false; // inside a kept message, up to the next empty line
    // The requirement of the heave models below it, up to the next empty line: 1 a utilisation of at most
    // 1.00, 2 a safety of at least 1.50, 0 none.
    int grundbruch_ = 0;
    bool gleitkreis_ = false; // in the slip circle's table
    bool VerfehlteAnforderung(const std::string& zeile);
};

// Whether a line says that a check is not met: it contains "UNZUL", "unzulässig", "nicht zulässig", "nicht
// ausreichend", "nicht erfüllt", "nicht nachgewiesen", "nicht erbracht", "überschritten", "überlastet",
// "Keine Konvergenz" or "Abbruch der Iteration" (of the slip circle's search); or it is a "***" line that
// says that a value is "nicht bestimmbar", that a search "konvergiert nicht", is "nicht konvergiert" or
// stands "nicht fest", or that a check has "kein Ergebnis".
bool IstNichtErfuellt(const std::string& zeile);

// The geometry and line state of one printout (rebuilt by every printout).
struct DruckZustand {
    int32_t SeiteBreite = 0, SeiteHoehe = 0; // printable area, twips
    int32_t ZeilenHoehe = 0;                 // text height of "Aq"
    int32_t Breite80 = 0;                    // text width of 80 x "a"
    double TwipsProMm = 1440.0 / 25.4;
    int16_t RandRechtsMm = 6;
    int32_t RandRechtsTw = 0;
    int32_t TextX = 0; // left edge of the text block
    double ZeileX = 0; // start of every printed line: 1 mm right of TextX
    int16_t H504Hoehe = 0;
    int32_t RandObenTw = 0, RandUntenTw = 0; // top and bottom margin of the page, twips
    int32_t NutzHoehe = 0, ZeilenProSeite = 0;
    int32_t ZeilenZaehler = 0;
    int32_t ProjSeitenZaehler = 0;
    int16_t KopfZaehler = 0, ProjIndex = 0;
    std::array<std::string, 8> Kopf{}; // head lines 1..7 as printed on page 1 (the "Proj" line shortened)
    std::string ZeileAkt, ZeileVor, ZeileVorVor;
    int16_t DruckFlag = -1;
    bool FettOffen = false, HinweisOffen = false;
    float SchriftFaktor = 1.0f;
    float GroesseVorKlein = 0.0f; // the size KleinSchrift replaced (SchriftZurueck restores it)
    int16_t RandObenKopie = 0, RandUntenH504 = 0; // mm, handed to the header and footer boxes
    bool Laeuft = false;                          // a printout is in progress
    KurzBehalten Kurz;                            // what the short printout keeps beyond its table
};
extern DruckZustand Druck;

// Back to the state at program start (tests).
void DruckZuruecksetzen();

// Prints DruckDatei completely and ends the document. Returns true when the document went out; false when
// nothing was printed (the font too wide: "Überlauf"; no current report (DruckDatei empty), the file missing
// or a folder in its place; a printer or PDF failure, with its cause in German where it is one of the file
// (frame/messages.h, SchreibfehlerText); each told by a message box, the settings then as before the
// printout; a printout already running). When the
// document went to a PDF file, LetzteDruckDatei() names it.
bool DateiDrucken();
// Whether a printout is in progress or being prepared by the report window (window events run meanwhile):
// no second printout, no closing of the report window and no calculation request may start then.
bool DruckLaeuft();
// The report window holds the printer from its notice to the end of the document.
void DruckVorbereitung(bool an);
// The PDF file the last printout was written to ("" for a system printer or when nothing was written).
std::string LetzteDruckDatei();
// Tells the user where printouts went that were written as PDF files (one message for all of them); empty
// names (a system printer) are left out, and without a file nothing is said.
void DruckDateienMelden(const std::vector<std::string>& dateien);
// The text of that message ("" without a file), for a box that says more.
std::string DruckDateienText(const std::vector<std::string>& dateien);

// Text print font on the printer: an empty print (a line feed), then name, size and bold of the setting.
void DruckerSchrift();
// TextFontSize *= factor, then applies name, size and bold.
void DruckerSchriftSkalieren(float factor);
// Name, size and bold of the setting applied to the printer (no print).
void DruckerSchriftAnwenden();
// 6 pt for a hint line, and back to exactly the size before.
void KleinSchrift();
void SchriftZurueck();

// Line tests on Druck.ZeileAkt.
void TitelFett();
void HinweisZeile();
bool IstTitel(const std::string& zeile);
bool IstHinweis(const std::string& zeile);
// Short-print table: the DruckFlag after testing the line (prev and prevprev are the two lines before it).
// Beyond its rows, the report's closing section ("ERGEBNIS der Berechnung") switches printing on: the short
// printout ends with the run's verdict.
int16_t KurzDruckFlag(int16_t flag, const std::string& zeile, const std::string& vor,
                      const std::string& vorVor);

// The head line with the counter of this printout (and the page number when numbering is on and the boxes
// are off); line is the head line without its first 4 characters.
void ProjZeileDrucken(const std::string& line);
// The first run of "--" / "==" of Druck.ZeileAkt drawn as a rule and blanked in the line; the shaft of an
// arrow ("<---", "--->") is no rule and stays in the line.
void StrichLinie();
void DoppelLinie();
// The page frame when RahmenEin is on.
void RahmenDrucken();

// Counts a numbered page: SeitenNr + 1 (it stops at 32767), NaechsteSeite := SeitenNr.
void SeiteZaehlen();

} // namespace Anzeigen
