#pragma once
// Where a line of text may break: at a blank, but never at the blank between a figure and its unit ("7,20 m",
// "-0,06 kN/m", "15 %", "20 MN/m3": a number followed by a unit of the program's texts). One rule for every
// text the program wraps itself: the message boxes and the report's closing section.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// Whether `wort` is a figure (digits with a sign in front and decimal or thousands marks between them:
// "7,20", "-0,06", "1.000") and `naechstes` a unit behind it ("m", "kN/m", "kNm/m", "MN/m³", "%", "°"; with
// its punctuation behind it: "m.", "kN/m,"): the blank between them keeps them on one line.
bool ZahlMitEinheit(std::string_view wort, std::string_view naechstes);

// Whether a line may break at the blank at byte position `blank` of `text`: false where that blank stands
// between a figure and its unit (ZahlMitEinheit of the word ending there and the word beginning behind it),
// and where `text` has no blank there.
bool UmbruchErlaubt(std::string_view text, std::size_t blank);

// The pieces of a line between the blanks where it may break: its words, a figure and its unit one piece
// with their blank ("erforderlich", "7,20 m"). Blanks side by side give empty pieces; joined again by single
// blanks the pieces give the line.
std::vector<std::string> UmbruchStuecke(std::string_view zeile);

} // namespace vb
