// The definitions of run_reset.h.
#include "tests/support/run_reset.h"

#include <utility>
#include <vector>

#include "slipcircle/progress.h"

namespace zortest {
namespace {

// One registration made by VorJedemTest: merken may be null and is skipped, but zuruecksetzen is
// called without a check, so it must be set.
struct Ruecksetzung {
    void (*merken)();
    void (*zuruecksetzen)();
};

// Built on first use: the files that register are initialised in an order of the linker's.
std::vector<Ruecksetzung>& Ruecksetzungen() {
    static std::vector<Ruecksetzung> r;
    return r;
}

zor::Meldungen* g_meldungen = nullptr;
Zormg::Fortschritt* g_fortschritt = nullptr;

} // namespace

void RechenzustandZuruecksetzen() {
    vb::ResetRuntime();
    zorm1::ResetProjectData();
    Anzeigen::GrafikFensterplatz = {};
    Anzeigen::ResetH504();
    zor::LaufZuruecksetzen();
    Zormg::ZustandZuruecksetzen();
    zor::meldeprotokoll::Zuruecksetzen();
    // Set after vb::ResetRuntime, which resets the decimal separator among the runtime's state and
    // would otherwise undo it.
    vb::SetDecimalSeparator(',');
}

void VorJedemTest(void (*merken)(), void (*zuruecksetzen)()) {
    Ruecksetzungen().push_back({merken, zuruecksetzen});
}

void ZustandMerken() {
    // Connecting nullptr hands back the sink then in place; connecting that value again at once
    // leaves the connection unchanged, so it is only read here and restored before each test.
    g_meldungen = zor::MeldungenAnschliessen(nullptr);
    zor::MeldungenAnschliessen(g_meldungen);
    g_fortschritt = Zormg::FortschrittAnschliessen(nullptr);
    Zormg::FortschrittAnschliessen(g_fortschritt);
    for (const Ruecksetzung& r : Ruecksetzungen())
        if (r.merken) r.merken();
}

void ZustandZuruecksetzen() {
    RechenzustandZuruecksetzen();
    zor::MeldungenAnschliessen(g_meldungen);
    Zormg::FortschrittAnschliessen(g_fortschritt);
    // Registrations run in the order they were made, which follows the static initialisation of
    // the linked files.
    for (const Ruecksetzung& r : Ruecksetzungen())
        r.zuruecksetzen();
}

} // namespace zortest
