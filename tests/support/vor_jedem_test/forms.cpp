// Before each test of an executable that links the windows: every window discarded, the headless backend
// with its standard screen, no message box answer pending, and no window or call registered by name (the
// program's windows register theirs at its start; a test registers those it uses).
#include "platform/forms/headless.h"
#include "platform/forms/registry.h"
#include "tests/support/run_reset.h"

namespace {

void FensterZuruecksetzen() {
    vb::headless::ResetForms();
    vb::ClearRegistry();
}

[[maybe_unused]] const bool fenster_angemeldet = (zortest::VorJedemTest(nullptr, FensterZuruecksetzen), true);

} // namespace
