// The definitions of report_head.h.
#include "tests/support/report_head.h"

namespace zortest {
// Counts characters first: a byte of the form 10xxxxxx continues a multi-byte UTF-8 letter and is
// not counted, so a name of 64 letters with umlauts still stays on one line.
std::string KopfName(const std::string& name) {
    std::string ergebnis, stueck;
    int anzahl = 0, imStueck = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) ++anzahl;
    if (anzahl <= 64) return name;
    // Takes one whole letter at a time (its lead byte and all continuation bytes), so a piece
    // never splits a letter; after every 60 letters the piece is closed with the line end and 13
    // blanks, so 120 letters end with an empty last piece.
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 1;
        while (i + n < name.size() && (static_cast<unsigned char>(name[i + n]) & 0xC0) == 0x80)
            ++n;
        stueck += name.substr(i, n);
        i += n;
        if (++imStueck == 60) {
            ergebnis += stueck + "\r\n" + std::string(13, ' ');
            stueck.clear();
            imStueck = 0;
        }
    }
    return ergebnis + stueck;
}

void KopfNameEinzeilig(std::string& bericht, const std::string& name) {
    const std::string umbrochen = KopfName(name);
    if (umbrochen == name) return;
    // The search resumes just past the inserted one-line name, so text already replaced is not
    // searched again.
    for (std::size_t p = bericht.find(umbrochen); p != std::string::npos;
         p = bericht.find(umbrochen, p + name.size()))
        bericht.replace(p, umbrochen.size(), name);
}

} // namespace zortest
