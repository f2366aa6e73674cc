#pragma once
// A report line as the printout shows it: the printout draws the first run of two or more "-" and the first of
// two or more "=" in a line as a rule, not as characters. The shaft of an arrow ("<---", "--->") is no rule
// and stays in the line.
#include <cstddef>
#include <string>

namespace zortest {

// The line with the first run of `mark` that is no arrow's shaft blanked.
std::string OhneRegel(std::string z, char mark);

// The line with both of its rules ("--" and "==") blanked.
std::string OhneRegeln(const std::string& z);

}  // namespace zortest
