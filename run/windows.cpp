/*
 * Registers the run windows with the form registry under their names, a named call that reaches
 * the selection window, and then the graphics windows; it must run before any of these is looked
 * up by name.
 */
#include "run/windows.h"

#include <functional>

#include "graphics/frmZorG1.h"
#include "platform/forms/registry.h"
#include "run/frmAuswahl.h"
#include "run/frmDListe.h"
#include "run/frmDateiwahl.h"
#include "run/frmTitel.h"
#include "run/frmZOR0.h"

void RegisterFrameRunWindows() {
    vb::RegisterForm<frmZOR0>("frmZOR0");
    vb::RegisterForm<frmDListe>("frmDListe");
    vb::RegisterForm<frmTitel>("frmTitel");
    vb::RegisterForm<frmDateiwahl>("frmDateiwahl");
    vb::RegisterForm<frmAuswahl>("frmAuswahl");
    // Acts only on an frmAuswahl that is already loaded; with none loaded the call does nothing.
    vb::RegisterCall<void()>("frmAuswahl.ErreichbarHalten", std::function<void()>([] {
                                 if (auto* h = vb::loadedInstance<frmAuswahl>()) h->ErreichbarHalten();
                             }));
    zorg::RegisterGraphicsWindows();
}
