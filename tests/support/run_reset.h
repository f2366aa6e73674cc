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

} // namespace zortest
