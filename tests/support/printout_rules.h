#pragma once
// A report line as the printout shows it: the printout draws the first run of two or more "-" and the first of
// two or more "=" in a line as a rule, not as characters. The shaft of an arrow ("<---", "--->") is no rule
// and stays in the line.
#include <cstddef>
#include <string>

namespace zortest {

// The line with the first run of `mark` that is no arrow's shaft blanked.
inline std::string OhneRegel(std::string z, char mark) {
    const std::string zwei(2, mark);
    for (std::size_t a = z.find(zwei); a != std::string::npos; a = z.find(zwei, a + 1)) {
        std::size_t e = a;
        while (e < z.size() && z[e] == mark)
            ++e;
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

// The line with both of its rules ("--" and "==") blanked.
inline std::string OhneRegeln(const std::string& z) {
    return OhneRegel(OhneRegel(z, '-'), '=');
}

}  // namespace zortest
