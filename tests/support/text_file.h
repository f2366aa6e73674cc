#pragma once
// Files the program writes, as the tests compare them: UTF-8 text and its lines. The program writes
// Windows-1252 with CR LF; files of tests/data may be UTF-8 already and end their lines with LF.
// Names go through the runtime's resolver, so a file still open under a file number is read with
// all that was printed to it, and a missing file is the runtime's error 53.
#include "platform/runtime/winfs.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace zortest {

// The text of a file as UTF-8: converted from Windows-1252, or taken as it is (cp1252 false).
std::string Text(const std::filesystem::path& datei, bool cp1252 = true);

// A text's words: each run of blanks, tabs and line ends one blank, none at the ends (a message and the
// report's lines that quote it, broken and indented, or a line of a PDF, compare so).
std::string Woerter(std::string_view text);

// The lines of a text, each ended by CR LF or LF (the last one may lack it), without their ends.
std::vector<std::string> ZeilenAus(std::string_view text);

// The lines of a file (CR LF or LF) as UTF-8, without their ends.
std::vector<std::string> Zeilen(const std::filesystem::path& datei, bool cp1252 = true);

// The lines of a text the program wrote, which ends every line with CR LF: a lone CR or LF stays
// part of its line, and a last line without CR LF fails the test.
std::vector<std::string> CrLfZeilen(std::string_view text);

} // namespace zortest
