#pragma once
// The project file's name in the head of the report: from column 14, on one line when it has at most 64
// characters; a longer one in pieces of 60 characters, piece k (k = 0 to length / 60) on a line of its own
// from column 14, so that a length that is a multiple of 60 ends with an empty piece. A test that compares a
// report with one made in another folder (a golden output, a run of another copy of the project) brings the
// name onto one line first, so that it holds on any temporary folder, however long.
#include <string>

namespace zortest {

// The name as the report's head prints it, the pieces joined by the line end and the 13 blanks before column
// 14 (characters, not bytes, are counted: a folder's name may hold letters of more than one byte).
std::string KopfName(const std::string& name);

// Every place where the report's head prints `name` over several lines holds it on one line afterwards.
void KopfNameEinzeilig(std::string& bericht, const std::string& name);

} // namespace zortest
