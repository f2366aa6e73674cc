// The definitions of report_width.h.
#include "tests/support/report_width.h"

namespace zortest {
// A comma counts only straight after a digit and clears the digit flag, so a second comma needs
// new digits; any other character starts the count again: "5635,81876,5" reaches two commas and
// fails, while "1,5 2,5" passes.
bool ZahlenLesbar(const std::string& zeile) {
    int kommas = 0;
    bool ziffer = false;
    for (const char c : zeile) {
        if (c >= '0' && c <= '9') {
            ziffer = true;
        } else if (c == ',' && ziffer) {
            if (++kommas > 1) return false;
            ziffer = false;
        } else {
            kommas = 0;
            ziffer = false;
        }
    }
    return true;
}

bool BerichtszeileErlaubt(const std::string& zeile) {
    if (vb::Len(zeile) <= kBerichtSpalten) return true;
    return ZahlenLesbar(zeile) && zeilenformen::DieFormen().Gemacht(zeile, true);
}

} // namespace zortest
