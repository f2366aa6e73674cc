// The definitions of run_reset.h.
#include "tests/support/run_reset.h"

namespace zortest {
void RechenzustandZuruecksetzen() {
    vb::ResetRuntime();
    zorm1::ResetProjectData();
    Anzeigen::GrafikFensterplatz = {};
    Anzeigen::ResetH504();
    zor::LaufZuruecksetzen();
    Zormg::ZustandZuruecksetzen();
    zor::meldeprotokoll::Zuruecksetzen();
    vb::SetDecimalSeparator(',');
}

} // namespace zortest
