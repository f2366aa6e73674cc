#pragma once
// Everything a run without windows leaves in this process, back to the start: open file numbers and what the
// file layer remembers, the project data, the graphics window's place the settings hold, the header texts,
// every module's run state, the slip-circle arrays and the messages recorded; the decimal separator pinned to
// ",".
#include "frame/messages.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/run_state.h"
#include "frame/settings.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/vbnum.h"
#include "slipcircle/state.h"

namespace zortest {

void RechenzustandZuruecksetzen();

// Every test of the unit test executables starts from the same state, whichever tests ran before it in the
// process and in whatever order: their main (tests/support/vor_jedem_test/test_main.cpp) resets, before each
// test, what RechenzustandZuruecksetzen resets, the calculation's connections (its message sink and the slip
// circle's progress observer) as they stood when the test environments had been set up, and what each
// library the executable links keeps beside it: each of the files of tests/support/vor_jedem_test/ that the
// executable links (the windows and their registry, the request's stages and window slots) registers here how
// it remembers that state (once, after the environments' set-up) and how it gives it back (before each test).
void VorJedemTest(void (*merken)(), void (*zuruecksetzen)());
void ZustandMerken();        // after the environments' set-up
void ZustandZuruecksetzen(); // before each test

} // namespace zortest
