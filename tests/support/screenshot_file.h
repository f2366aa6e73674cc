#pragma once
// Where a test leaves a screenshot for a look: ZOR_BILD_ORDNER when it is set, else the temporary folder,
// under the running test's name and the window's. Tests run side by side; two that photograph the same
// window must never write one file while the other measures it, and a run overwrites what the last left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zortest {

inline std::string Bildablage(const std::string& name) {
    if (const char* o = std::getenv("ZOR_BILD_ORDNER"))
        return (std::filesystem::path(o) / (name + ".png")).string();
    std::string test = "ohne_test";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : test)
        if (c == '/') c = '_';
    return (std::filesystem::temp_directory_path() / ("zor_" + test + "_" + name + ".png")).string();
}

} // namespace zortest
