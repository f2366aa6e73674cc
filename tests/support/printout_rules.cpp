// The definitions of printout_rules.h.
#include "tests/support/printout_rules.h"

namespace zortest {
std::string OhneRegel(std::string z, char mark) {
    const std::string zwei(2, mark);
    for (std::size_t a = z.find(zwei); a != std::string::npos; a = z.find(zwei, a + 1)) {
        std::size_t e = a;
        while (e < z.size() && z[e] == mark)
            ++e;
        // A run right after '<' or right before '>' is an arrow's shaft: the search resumes past
        // its end, so in "<--- x --" only the second run is blanked.
        if ((a > 0 && z[a - 1] == '<') || (e < z.size() && z[e] == '>')) {
            a = e;
            continue;
        }
        for (std::size_t i = a; i < e; ++i)
            z[i] = ' ';
        break;
    }
    return z;
}

std::string OhneRegeln(const std::string& z) {
    // Dashes are blanked first, then equals signs, and each call blanks at most one run.
    return OhneRegel(OhneRegel(z, '-'), '=');
}
} // namespace zortest
