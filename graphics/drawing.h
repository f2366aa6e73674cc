#pragma once
// The page set-up of a picture and the small drawing helpers every picture uses. All of them draw on
// the surface they are given (the graphics window, the printer, a PNG or the recorder) in user units:
// x in m to the right from the back face of the wall, depth z in m downward from the wall head.
//
// The frame of the picture (BildLinks, BildRechts, BildOben, BildUnten, ZeichenEinheit) and the rest of
// the graphics' run state is Grafik() (one place, one reset).
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "graphics/obstacles.h"
#include "graphics/plot.h"
#include "platform/draw/recorder.h"
#include "platform/draw/surface.h"

namespace zorg {

using Flaeche = vb::draw::Surface;

// The values of one excavation stage as the project keeps them (read, never loaded into the
// project's current-stage values: drawing changes no project data).
struct StufenWerte {
    float zAush = 0;
    int16_t AnzAnker = 0;
    std::array<float, 9> ZAnker{};
    float ZNextAnker = 99, ZWasserLuft = 99, ZWasserErd = 99;
    float StBx1 = 0, StBx2 = 0, StBH = 0;
    int16_t AnzSohlLast = 0;
    std::array<float, 9> SohlLastX1{}, SohlLastX2{}, SohlLastQ{}, SohlLastZ{};
};
StufenWerte StufeAusTabelle(int16_t stufe);

// The run state of the graphics window.
struct Zustand {
    // the frame of the picture in user units (set by MassstabEinrichten): left and right x, top and bottom z
    // (m), and the drawing unit, 0.25 mm of paper (m)
    float BildLinks = 0, BildRechts = 0, BildOben = 0, BildUnten = 0;
    float ZeichenEinheit = 0;
    // the left edge of the numbers of the picture's depth scale at its right edge (user units; the frame's
    // right edge while no depth scale is drawn; set by the page set-up and by the depth scales)
    float SkalaLinks = 0;
    // the numbers of the depth scale, whose places are kept free, to be printed over the finished picture
    struct Skalenzahl {
        double x, y;
        std::string text;
        vb::draw::FontSpec font;
    };
    std::vector<Skalenzahl> Skalenzahlen;
    // margins of the printed page in user units (0 on the window)
    float RandLinksUE = 0, RandObenUE = 0, RandRechtsUE = 0, RandUntenUE = 0;
    int16_t RandObenKopie = 0, RandUntenH504 = 0; // mm reserved for the header boxes (printer)
    float H504Versatz = 0;
    float KleinFaktor = 0; // factor of the last SchriftKlein
    // On the window: the factor by which it shows the printed picture, enlarged or reduced as a whole (the
    // window's shorter side against the printed picture's shorter side; set by MassstabEinrichten; 1 on the
    // printer). Frame and fonts follow it, so the labels keep the proportions of the printout.
    float SchirmFaktor = 1;
    std::string TextPuffer; // the label in hand
    // the boxes of the labels of the picture in hand, in twips of its surface (emptied by the page set-up)
    struct Kasten {
        double x1, y1, x2, y2;
        std::string text;
        // the cell of a text placed as a turned one (the corner it is turned about, its extent along and
        // across the text and the turn, as Hindernisse::Zelle), of which (x1, y1)-(x2, y2) is the box around
        // it; gedreht where it is turned (only then does the cell differ from the box)
        bool gedreht = false;
        double x0 = 0, y0 = 0, breite = 0, hoehe = 0, cosA = 1, sinA = 0;
    };
    std::vector<Kasten> Beschriftungen;
    int weiteSuchen = 0; // labels of the picture in hand that looked for a place farther off
    // While set, the labels move only within this region (twips): a legend's frame holds its own labels.
    bool bereichAn = false;
    Kasten Bereich{0, 0, 0, 0, {}};
    // The lines and filled boxes of the picture in hand that its labels keep clear of, as a first run
    // through it found them (see BildZeichnen, pictures.h); empty when it is drawn without one.
    Hindernisse hindernisse;
    // While the first run draws on its recorder: that recorder, and the number of drawing calls before
    // each label placed so far.
    const vb::draw::RecordingSurface* vorlauf = nullptr;
    std::vector<std::size_t> vorlaufStellen;
    // and the drawing calls of the marks of levels (the solid wedges) drawn so far: from, to (not included)
    std::vector<std::pair<std::size_t, std::size_t>> vorlaufMarken;
    // the tag of the picture being printed, "<bild> zu <pfad>" ("B101" and the project file's path): its box
    // in the frame's lower left corner is kept free of labels
    struct KennungTeile {
        std::string bild, pfad;
    } Kennung;
    float SummeH = 0; // horizontal force sum of the last per-stage figure file read
    // fixed by the maxima pass
    float ZFussMax = 0; // deepest wall foot over all load cases and stages
    int16_t StufeMaxAushub = 0;
    float AnkMaxWert2 = 0, AnkMaxWert3 = -100.0f;
    // the stage of the statics picture in hand
    StufenWerte stufe;
    // the record last read and its maxima
    PlotSatz plot;
    SatzMaxima max;
    // per support level 1..13: the largest force of the load case so far and its stage
    std::array<float, kMaxAnkerLagen + 1> AnkerKraftMax{};
    std::array<int16_t, kMaxAnkerLagen + 1> AnkerMaxStufe{};
    // per support level 1..13: the largest force of every load case so far, its load case and its stage
    // (kKeineKraft: none reached the level); the stages without a valid result leave it alone
    std::array<float, kMaxAnkerLagen + 1> AnkerKraftMaxAlle{};
    std::array<int16_t, kMaxAnkerLagen + 1> AnkerMaxLFAlle{}, AnkerMaxStufeAlle{};
};
Zustand& Grafik();
void GrafikZuruecksetzen();

// Page set-up of a picture on the surface (see the header of this file). A scale of 0 or below becomes
// 1 : 100 (and stays), a font size of 0 becomes 6.25. On the printer, margins that leave no drawing area
// return false and the surface keeps its scale; the window always returns true.
bool MassstabEinrichten(Flaeche& z);

// On the printer only: white bands outside the frame, then the frame.
void GrafikRandLoeschen(Flaeche& z);

// The tag of a printed picture, "<bild> zu <pfad>", as it stands in the frame's lower left corner in the
// small print of the paper (6 pt of the graphics font): its text and its box (user units), which holds the
// text 4 units from its left and right sides and one unit above it, and begins at the frame's left edge.
// Where the box would reach beyond the frame, the path gives up characters from its middle (PfadGekuerzt), as
// few as let it fit.
struct Kennzeichnung {
    std::string text;
    double x1, y1, x2, y2;
};
Kennzeichnung KennungAufSeite(Flaeche& z, const std::string& bild, const std::string& pfad);
// Prints the tag: its box filled white and framed by a line of one pixel, and its text.
void KennungDrucken(Flaeche& z, const Kennzeichnung& k);
// A path of more than n characters shortened to n: "..." in place of characters from its middle. Its file
// name (with the separator before it) stays whole as far as n allows; the characters left are shared between
// the path's start (one more where they are odd) and the folders before the file name. An n of 3 or less
// gives "...".
std::string PfadGekuerzt(const std::string& pfad, int32_t n);

// The shorter side (twips) the picture area of the graphics window needs on a screen of twipsProPixel, so
// that its labels are at least as many pixels high as a text of `punkte` points there (the report's text):
// the window shows the printed picture enlarged by its shorter side against the printed picture's (see
// GrafikSchriftSetzen). 0 when the printer gives no page.
double LesbareKurzeSeite(float punkte, double twipsProPixel);

// Applies the graphics font (name, size, bold of the settings) to the surface. On the window the size is
// the one the labels have relative to the picture on the printed page: the window shows the printed picture
// enlarged or reduced by SchirmFaktor (its shorter side against the printed picture's shorter side), and the
// font follows by the same factor, down to whole pixels; text is measured in the font that draws it.
void GrafikSchriftSetzen(Flaeche& z);
// Multiplies the graphics font size by faktor and applies the font.
void GrafikSchriftSkalieren(Flaeche& z, float faktor);
// The small 6 pt font and back; SchriftNormal before any SchriftKlein leaves the font as it is. On the window
// the small labels keep the graphics font (6 pt of paper are not readable on a screen).
void SchriftKlein(Flaeche& z);
void SchriftNormal(Flaeche& z);

// --- symbols (sizes follow the height of "3" in the current font or the drawing unit) -------------
void Markierung(Flaeche& z, float x, float zt, int16_t art); // 2: angle, 3: triangle on its apex
// A solid wedge 1 right, 2 left, 3 up, 4 down: the mark of a level. It reads as one with a label that touches
// it: only the level's own label may (one that begins with a level, "4,00", "-1,50 UK Wand"); every other
// label keeps a gap from it (see Hindernisse::Frei).
void Schraffur(Flaeche& z, float x, float zt, int16_t art);
// The room (current units, across the text) that keeps a label clear of a mark of a level on this surface:
// more than the gap the labels keep from the marks with the marks' pen (two pixels more than an overlap may
// be: three on the screen, 0.1 mm and two dots on paper). A row of heads stands this far above the line whose
// marks point up at it.
double MarkenLuecke(const Flaeche& z);
// Sawtooth line of n teeth; a vertical line draws its teeth to the side the factor's sign gives.
void Zackenlinie(Flaeche& z, float x1, float z1, float x2, float z2, float faktor, int16_t n);
void WasserspiegelZeichen(Flaeche& z, float x, float zt);
void KeilSymbol(Flaeche& z, float x, float zt, float winkel); // tip at (x, z) pointing along winkel (rad)
// Arrowhead at (x2, z2) for the vector from (x1, z1): two strokes of 6 units, 20 degrees off the shaft.
void PfeilspitzeFest(Flaeche& z, float x1, float z1, float x2, float z2);

// Text turned counter-clockwise by winkel tenths of a degree about its top left corner at (x, z);
// schrift 0: graphics font, 1: the report text font. deckend: a text turned by a multiple of 90 degrees
// stands on a box of the surface's background colour, which covers the lines drawn before it (as the
// background of a label printed with FontTransparent off). A text wholly outside the frame is not printed.
void TextGedreht(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text, int16_t schrift,
                 bool deckend = false);
// A text turned as TextGedreht turns it (graphics font) as a label of the picture: where it would lie on a
// label printed before, on a line drawn after it or before it, or under a box filled after it, it moves to
// the nearest free place across and along its direction (as Beschriften moves a label), inside the frame.
// One wholly outside the frame is not printed.
void TextGedrehtBeschriften(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text);
// A text turned as TextGedreht turns it (graphics font) as the label of one line of the picture (an anchor's
// force), in one of its forms: its lines (one below the other across the text) and their places (the turning
// corner of the first line), in the order they are wanted. It takes the first place of the first form where
// it stands free of the labels printed before and of the lines and boxes (as TextGedrehtBeschriften looks at
// them), else of the next form; where none is free, the place of the fewest lines crossing it and of the
// fewest labels and boxes over it (a line of a wide pen counts as eight thin ones, a label more than every
// line, a box filled over it more than a label), the first of these; a line of it wholly outside the frame is
// not printed. It prefers lines crossing it to going elsewhere (a label crossed by a thin line still reads as
// its line's, one moved off it reads as another's); only where every place lies on a label or under a box
// filled later (a legend drawn over its line) does its first form move from its first place as
// TextGedrehtBeschriften moves a text, rather than be hidden. Nothing is printed without places.
struct GedrehteFassung {
    std::vector<std::string> zeilen;
    std::vector<std::pair<float, float>> orte;
};
void TextGedrehtAnOrten(Flaeche& z, int32_t winkel, const std::vector<GedrehteFassung>& fassungen);
// Keeps the place of a turned text free of the labels printed from now on, as TextGedreht does when it draws
// the text (in the current font): a caption drawn after the labels around it claims its place first.
void TextGedrehtFreihalten(Flaeche& z, int32_t winkel, float x, float zt, const std::string& text);
// The labels printed from now on move only inside the region between (x1, y1) and (x2, y2) (a legend's
// frame), until BereichAufheben.
void BereichSetzen(Flaeche& z, float x1, float y1, float x2, float y2);
void BereichAufheben();
// Keeps the region between (x1, y1) and (x2, y2) free of the labels printed from now on: the strip of the
// ticks of a scale, which a label must not cover.
void Freihalten(Flaeche& z, float x1, float y1, float x2, float y2);
// The number t of a depth scale at the right edge of the frame, centred on the depth y of its tick and ending
// 10 units left of the edge: its place is kept free of the labels, the lines along the levels of the picture
// end before the scale's numbers (see LinienEndeRechts), and it is printed over the finished picture on its
// background (SkalenZahlenDrucken), so that no line of the picture runs through it.
void SkalenZahl(Flaeche& z, const std::string& t, float y);
// A text of the depth scale (its letter) with its top left corner at (x, oben): kept free and printed over
// the finished picture as the scale's numbers are.
void SkalenText(Flaeche& z, const std::string& t, double x, double oben);
// Prints the numbers of the depth scale kept so far (each once), on their background, in their font.
void SkalenZahlenDrucken(Flaeche& z);
// Takes the place of the number t of a depth scale drawn later (in the current font) for the lines that end
// before the scale's numbers.
void SkalenZahlVormerken(Flaeche& z, const std::string& t);
// Where the lines along a level of the picture that run to the frame's right edge end: two units before the
// numbers of its depth scale, at the right edge where it has none.
float LinienEndeRechts();

// --- labels -----------------------------------------------------------------------------------
// "#####0.00" of the depth, and with a wall-head elevation the elevation in parentheses behind it:
// "7.25(143.25)".
std::string KotenText(float zt);
// Moves the pen below grenze when it is at or above it; empties TextPuffer when its number is below 0.1.
void TextYPruefen(Flaeche& z, float grenze);
// The number a label text starts with, read with "." or "," as decimal separator (no number: 0).
float ZahlAmAnfang(const std::string& text);
// Prints TextPuffer at the pen.
void PufferDrucken(Flaeche& z);

// Prints text at the pen as a label of the picture, so that it stands free: a label that reaches beyond the
// frame is moved inside it, and one that would lie on a label printed before (or stand on its line less than
// a fifth of a line's height beside it), on a line of the picture drawn after it (or before it, when its
// background is transparent) or under a box filled after it (the picture's lines and boxes as its first run
// found them, see Grafik().hindernisse) is moved to the nearest free place (above or below first, then to
// the side). Blanks at the text's ends take no place. A label wholly outside the frame (of something the
// picture does not reach) is not printed; the pen moves as printing it would move it. fest: the label stays
// where it is (a column of a table) and only keeps its place free.
void Beschriften(Flaeche& z, const std::string& text, vb::draw::PrintEnd ende = vb::draw::PrintEnd::Stay,
                 bool fest = false);

// Prints text at the pen as Beschriften does, a label that names something of its row (the force beside a
// level's line): where it is not free at its place it moves along its row to the nearest free place, left
// before right, and leaves the row only where the row holds none.
void BeschriftenAufZeile(Flaeche& z, const std::string& text);

// Prints text at the pen as Beschriften does, with a line under it one drawing unit below the text, as wide
// as the text; the label keeps the line's room free as its own.
void BeschriftenUnterstrichen(Flaeche& z, const std::string& text);

// Prints lines of text, each at its (x, y), as one label of the picture, a note that shows whole or not at
// all: where any of its lines lies inside the frame at its place, all of them are printed, moved together
// inside the frame (where the note reaches beyond it, its last line ends at the frame's edge) and, where any
// of them would not stand free there (as Beschriften sees it), to the nearest place where all of them do, so
// that the note keeps its lines in their order and places; where there is none, they stay inside the frame.
// A note none of whose lines would lie inside the frame is not printed. Blank lines take no place. seitlich:
// the room (current units) each of its lines keeps on its line from the labels beside it, printed before or
// after it, besides the room every label keeps (a line that stands apart: two blanks of the font keep a
// label beside it from reading as part of it).
struct Textzeile {
    double x, y;
    std::string text;
};
void BlockBeschriften(Flaeche& z, const std::vector<Textzeile>& zeilen, double seitlich = 0);

// Where a note's line may break: behind a "; " only; there, else before a " = "; there, else at any blank.
enum class Bruch { Semikolon, Gleich, Leerzeichen };
// A note's line broken where it is wider than breite (current units), at the last place of the kind `bis`
// allows that fits (the earlier kinds first); a line without such a place stays whole.
std::vector<std::string> Umbrechen(const Flaeche& z, const std::string& t, double breite, Bruch bis);

// Prints a row of a table at the depth y: each text at its x as a label of the picture. A row that would lie
// on a label printed before or reach beyond the frame's top or bottom moves up or down as a whole, half a
// line at a time, to the nearest depth where all its texts stand free and not above yMin (the rows of a
// table keep their order); where there is none, each text is placed alone as Beschriften places it. Texts
// wholly outside the frame are not printed. Returns the depth of the row's top.
double ZeileBeschriften(Flaeche& z, const std::vector<std::pair<double, std::string>>& zeile, double y,
                        double yMin);

} // namespace zorg
