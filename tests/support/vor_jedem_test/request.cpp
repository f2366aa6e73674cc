// Before each test of an executable that links the calculation request: its stages and its window slots as
// they stood when the test environments had been set up (the stages the run's, the slots the program's
// windows' where an environment connects them, else empty).
#include "request/run_stages.h"
#include "request/run_windows.h"
#include "tests/support/run_reset.h"

namespace {

zorrun::Laufstufen g_stufen;
zorrun::Fensteraufrufe g_fenster;

void AnfrageMerken() {
    g_stufen = zorrun::Stufen();
    g_fenster = zorrun::Fenster();
}

void AnfrageZuruecksetzen() {
    zorrun::Stufen() = g_stufen;
    zorrun::Fenster() = g_fenster;
}

[[maybe_unused]] const bool anfrage_angemeldet = (zortest::VorJedemTest(AnfrageMerken, AnfrageZuruecksetzen), true);

} // namespace
