// The ranges of the input values: what a project may hold for the calculation to carry it. One table for
// every place that checks input: stage a before anything is written, and the pages that refuse a value at
// their OK. The ranges are those of the pages where the pages keep a value inside one; where a page lets any
// value through, the range is what the arithmetic of the stages carries in single precision (lengths and
// levels inside the model's depth of 99 m, unit weights, moduli and factors inside physical bounds).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorm1 {

// The largest modulus of subgrade reaction a bedding row may hold (MN/m3): that of sound rock; soils lie
// far below it.
inline constexpr float kBettungsmodulMax = 1.0e4f;

// Checks the whole project `P` (counts, lists and every value of the project file, stages 1..AnzAush,
// load cases 1..AnzLF, layers 1..AnzErd, slopes 1..AnzBoesch). The counts must have been checked against
// the arrays before (zorma::PruefeUebergabeGrenzen). Returns the first value outside its range as one line in
// the user's words: the page by its caption, the stage, layer or load case it belongs to, the field by the
// label the page shows (and its row), the value and the allowed range with decimal commas, for example
// "Seite "Bodenschichten", Schicht 1, Feld "gamma feucht (kN/m3)" = 999999 kN/m3; zulässig 0 bis 50 kN/m3.";
// a value no page shows is named as "Projektdatei: " and what it is. Nothing when every value fits.
std::optional<std::string> EingabeBereichePruefen();

// The values the page "Bodenschichten" shows: its four soil options and the layers 1..AnzErd (thickness, the
// sum of the thicknesses above the last layer, friction, wall friction, cohesion, unit weights, stiffness), as
// EingabeBereichePruefen checks them; the page refuses its OK with the line. A layer the wall reaches whatever
// its foot (the first layer, and every layer that begins above the deepest excavation level of the stages or
// a given foot below it) needs a stiffness of 0,01 MNm2/m or more; a deeper one may have none.
std::optional<std::string> BodenschichtenPruefen();

// The given earth pressure of stage s (1..15): rows 1..n of `ZEahGeg`/`EahGeg` with n = `EahGeg`(s, 0).
// With rows, the levels rise from 0 (first row) to 99 (the wall foot, last row); the earth-pressure stage
// adds the list to diagrams that run from the wall head to depth 99, so a list that stops short has no
// value below its end. Returns the line as EingabeBereichePruefen does.
std::optional<std::string> VorgabeErddruckPruefen(int s);

// The redistribution figure of stage s (1..15), row 5 of the stage table: one of the figures the page
// offers (0, 1, 2, 4 to 8; 6 and 7 not on a soldier pile wall; with pure earth pressure at rest 0 to 2), none
// (0) in a stage without a support in force whose wall head is free or displaceably fixed (`WandKopf` 1 or
// 4), where the page offers no figure, and figure 6 with its own table (EigeneFigurPruefen).
std::optional<std::string> UmlagerungsfigurPruefen(int s);

// The own figure 6 of stage s (1..15) when `figur` is 6 on a wall that has it (active earth pressure, not a
// soldier pile wall): its table (`AnzFigur6Aush`, `Fig6Verh`) has rows, and a ratio other than 0 in one of
// them. A figure 6 without rows would leave the pressure as figure 0 does while the report names figure 6;
// one whose ratios are all 0 would take the earth pressure away. UmlagerungsfigurPruefen checks it with the
// stored figure, the page's OK with the figure chosen. Returns the line as EingabeBereichePruefen does.
std::optional<std::string> EigeneFigurPruefen(int s, int figur);

// The support levels of stage s (1..15), as the stage page stores them: each support in force (ZAnker 1 to
// AnzAnker) lies 0.01 to 98.99 m below the head (the page stores a shallower one at 0.01; 99 is the model's
// depth and stands for no support), and with the wall foot given (`Wandfuss` 2, or 3 in rock) at the foot
// level `ZWandfuss` or above it: the range said ends at the foot, and a support below it is refused naming the
// foot's field and level. The next support `ZNextAnker` is 99 (none) or lies 0 to 98.99 m deep. Returns the
// first level outside as EingabeBereichePruefen does. A support below a searched foot is the statics' to say
// (the foot is known only there).
std::optional<std::string> AuflagerPruefen(int s);

// The wall foot of stage s (1..15) as the stage page stores it: a given foot (`Wandfuss` 2, or 3 in rock) at
// the excavation level or below it and above the model's depth (98,99 m); a foot above the excavation level
// is refused naming the excavation level's field and level, never moved below it. A searched foot
// (`Wandfuss` 1 or 4) starts 1 cm below the excavation level: its level is the page's, not the user's.
// Returns the line as EingabeBereichePruefen does.
std::optional<std::string> WandfussPruefen(int s);

// The inclination of anchor or strut level i (1..13): inside -89.9 to 89.9 degrees (a vertical one carries
// no horizontal force). The anchor page refuses its OK with it, as the calculation does.
std::optional<std::string> AnkerNeigungPruefen(int i);

// The refusal of a run, as stage a says it: "Die Berechnung ist nicht möglich:" + the line +
// "Bitte die Eingabe überprüfen.", lines ended by CR LF.
std::string BerechnungNichtMoeglich(const std::string& zeile);

// The refusal of a page's OK, which starts no calculation: "Die Eingabe kann so nicht übernommen werden:" +
// the line + "Bitte den Wert ändern.", lines ended by CR LF.
std::string EingabeNichtUebernommen(const std::string& zeile);

// Where a field stands, in the user's words, as the refusals name it:
// "Seite "<caption>", <wo>, Feld "<label>" (<zeile>)" (wo and zeile left out when empty), for example
// "Seite "Bodenschichten", Schicht 1, Feld "gamma feucht (kN/m3)"".
std::string FeldOrt(std::string_view seite, const std::string& wo, std::string_view feld,
                    const std::string& zeile = {});

// The refusal of a page's OK for a field left without a number: "Die Eingabe kann so nicht übernommen
// werden:" + the place + ": " + `was` + " angegeben." + "Bitte einen Wert eingeben.", lines ended by CR LF;
// `was` is "kein Wert", or what the field holds ("keine Kote").
std::string EingabeFehlt(const std::string& ort, std::string_view was = "kein Wert");

// A value as the refusals print it: the runtime's shortest text of a single (at most 7 digits, an exponent
// beyond them) with a decimal comma and the zero before it ("0,01", "-1,5", "3,4E+38"); "keine Zahl",
// "unendlich" and "-unendlich" for values that are no number.
std::string ZahlMitKomma(float v);

} // namespace zorm1
