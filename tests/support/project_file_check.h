#pragma once
// What the project-file reader promises for any bytes at all, checked from a known state: no crash;
// every file number closed afterwards; after a successful read DatenGelesen = -1 and no box; after a
// failed read the project data and the header texts exactly as before, one beep and the "Falsche
// Datei" box. Shared by the replay of the fuzzing corpus and the fuzz target.
#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/vbfile.h"

namespace zortest {

// The state a read starts from: an example project read, and header texts that differ from every
// text a project file holds, the header dialog open.
struct LeseBasis {
    zorm1::ProjectData projekt;
    Anzeigen::Heft504Daten h504;
};

// Reads the example project (a path) into a fresh state and returns it as the basis; an empty
// basis when it cannot be read.
LeseBasis LeseBasisAus(const std::string& beispiel);

// Writes bytes as the file "projekt" of the current folder, reads it from the basis and returns
// what broke a promise ("" when none did).
std::string ProjektdateiPruefen(const std::string& bytes, const LeseBasis& basis);

} // namespace zortest
