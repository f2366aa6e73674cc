#pragma once
// The report has 80 columns. A line passes column 80 only as the print code makes it: its texts are those of
// one of the print code's lines (tests/support/report_line_forms.h, read from the print statements
// themselves: fixed texts, the texts that variables, parameters and labels bring, and the number fields), and
// its numbers stay readable, no two of them run together (ZahlenLesbar). A number field that outgrows its
// width widens its line as far as it needs; a fixed line of the layout wider than 80 columns passes by its
// texts. A notice or a text of the user, which the print code breaks within 80 columns, never makes a wider
// line. The tests of whole runs and the fuzz target of the whole chain hold every report line to this rule.
#include <cstdint>
#include <string>

#include "platform/runtime/vbstring.h"
#include "tests/support/report_line_forms.h"

namespace zortest {

inline constexpr int32_t kBerichtSpalten = 80;

// True when no two numbers of the line run together: a run of digits and decimal commas holds at most one
// comma (the report's decimal separator in the tests). "5635,81876,5" is two numbers without a gap.
bool ZahlenLesbar(const std::string& zeile);

// True when the report line (UTF-8) fits 80 columns, or is a line the print code makes with readable numbers.
bool BerichtszeileErlaubt(const std::string& zeile);

} // namespace zortest
