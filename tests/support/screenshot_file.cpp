// The definitions of screenshot_file.h.
#include "tests/support/screenshot_file.h"

namespace zortest {
std::string Bildablage(const std::string& name) {
    // With ZOR_BILD_ORDNER set, the file is named after the window only ("name.png"), without the
    // test's name.
    if (const char* o = std::getenv("ZOR_BILD_ORDNER"))
        return (std::filesystem::path(o) / (name + ".png")).string();
    std::string test = "ohne_test";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have a '/' in their names, which the path would read as subfolders;
    // "Inst/S.T/0" becomes "Inst_S.T_0".
    for (char& c : test)
        if (c == '/') c = '_';
    return (std::filesystem::temp_directory_path() / ("zor_" + test + "_" + name + ".png")).string();
}

} // namespace zortest
