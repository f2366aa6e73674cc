// The definitions of text_file.h.
#include "tests/support/text_file.h"

namespace zortest {
std::string Text(const std::filesystem::path& datei, bool cp1252) {
    return cp1252 ? vb::ReadTextFile(datei.string()) : vb::ReadFileBytes(datei.string());
}

// Blanks are added only after a character, so none lead, and only one follows each run: " a\t
// b\r\n" builds "a b " and the final loop strips it to "a b".
std::string Woerter(std::string_view text) {
    std::string w;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!w.empty() && w.back() != ' ') w += ' ';
        } else {
            w += c;
        }
    }
    while (!w.empty() && w.back() == ' ')
        w.pop_back();
    return w;
}

std::vector<std::string> ZeilenAus(std::string_view text) {
    std::vector<std::string> out;
    std::size_t a = 0;
    // Stops once a reaches the end, so a final '\n' adds no empty line: "a\n\n" gives "a" and "",
    // and an empty text gives no lines.
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string_view::npos) e = text.size();
        std::string_view z = text.substr(a, e - a);
        // Only one CR is removed: "x\r\r\n" keeps "x\r".
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        out.emplace_back(z);
        a = e + 1;
    }
    return out;
}

std::vector<std::string> Zeilen(const std::filesystem::path& datei, bool cp1252) {
    return ZeilenAus(Text(datei, cp1252));
}

std::vector<std::string> CrLfZeilen(std::string_view text) {
    std::vector<std::string> out;
    std::size_t a = 0;
    // Only CR LF ends a line: "a\nb\r\n" is one line, "a\nb".
    for (std::size_t e; (e = text.find("\r\n", a)) != std::string_view::npos; a = e + 2)
        out.emplace_back(text.substr(a, e - a));
    // Text after the last CR LF fails the test and is left out of the result; an empty text passes
    // with no lines.
    EXPECT_EQ(a, text.size()) << "last line without CR LF: " << text.substr(a);
    return out;
}

} // namespace zortest
