#pragma once
// Where a test leaves a screenshot for a look: ZOR_BILD_ORDNER when it is set, else the temporary folder,
// under the running test's name and the window's. Tests run side by side; two that photograph the same
// window must never write one file while the other measures it, and a run overwrites what the last left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zortest {

std::string Bildablage(const std::string& name);

} // namespace zortest
