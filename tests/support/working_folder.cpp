// The definitions of working_folder.h.
#include "tests/support/working_folder.h"

namespace zortest {

WorkingFolder::WorkingFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "zor_test_XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
    path_ = name;
    previous_ = std::filesystem::current_path();
    try {
        std::filesystem::current_path(path_);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        throw;
    }
    vb::ResetRuntime();
}

WorkingFolder::~WorkingFolder() {
    vb::ResetRuntime(); // closes the files a test left open before their folder goes
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

} // namespace zortest
