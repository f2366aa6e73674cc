// The definitions of project_data_fields.h.
#include "tests/support/project_data_fields.h"

namespace zortest {
std::vector<std::string> ProjektdatenUnterschiede(const zorm1::ProjectData& a, const zorm1::ProjectData& b) {
    std::vector<std::string> namen;
// The macro expands once per listed field, so names are collected in the order of the list.
#define ZORTEST_FELD_VERGLEICHEN(f)                                                                          \
    if (!(a.f == b.f)) namen.push_back(#f);
    ZORTEST_PROJEKTFELDER(ZORTEST_FELD_VERGLEICHEN)
#undef ZORTEST_FELD_VERGLEICHEN
    if (namen.empty() && !(a == b)) namen.push_back("(a field not in the list)");
    return namen;
}

} // namespace zortest
