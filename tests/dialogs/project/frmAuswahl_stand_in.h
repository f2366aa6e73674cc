#pragma once
// A stand-in for the main selection window "frmAuswahl" while the pages are tested alone (the topic options,
// the stage and load-case number boxes and its two buttons), and the fixture of the page tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialogs/project/project_dialogs.h"
#include "frame/project_data.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"

namespace zortest {

class AuswahlStandIn : public vb::Form {
public:
    vb::ControlArray<vb::OptionButton> optAuswahl{*this, "optAuswahl"};
    vb::ControlArray<vb::TextBox> txtAushub{*this, "txtAushub"};
    vb::CommandButton cmdOK{*this, "cmdOK"};
    vb::CommandButton cmdStart{*this, "cmdStart"};
    AuswahlStandIn() : vb::Form("frmAuswahl") {
        for (int16_t i = 1; i <= 6; ++i)
            optAuswahl.add(i).Move(120, 300 * i, 2000, 285);
        txtAushub.add(0).Move(2400, 0, 600, 285);
        txtAushub.add(1).Move(2400, 300, 600, 285);
        txtAushub.add(2).Move(2400, 600, 600, 285);
        txtAushub.add(3).Move(2400, 900, 600, 285);
        txtAushub.add(4).Move(2400, 1200, 600, 285);
        cmdOK.Move(120, 2400, 1200, 400);
        cmdStart.Move(1500, 2400, 1200, 400);
    }
    static void Register() { vb::RegisterForm<AuswahlStandIn>("frmAuswahl"); }
};

// One case of a page test begun afresh: no window loaded, no message box seen, the project data reset and
// the stand-in of the main window shown.
inline void NeuerFall() {
    vb::headless::ResetForms();
    vb::headless::Reset();
    zorm1::ResetProjectData();
    vb::FormByName("frmAuswahl").Show();
}

// A box emptied as a user empties it: the focus onto it, which selects its text, then Backspace.
inline void Leeren(const std::string& box) {
    vb::user::focus(box);
    vb::user::key(vb::vbKeyBack);
}

// Exactly one message box was shown, titled `titel`, and its text holds `teil`.
inline ::testing::AssertionResult EineMeldung(std::string_view teil, std::string_view titel) {
    const auto& log = vb::headless::Log();
    if (log.size() != 1) return ::testing::AssertionFailure() << log.size() << " message boxes";
    if (log[0].prompt.find(teil) == std::string::npos)
        return ::testing::AssertionFailure() << "the message reads: " << log[0].prompt;
    if (log[0].title != titel)
        return ::testing::AssertionFailure() << "the message is titled " << log[0].title;
    return ::testing::AssertionSuccess();
}

// A page test: fresh forms, boxes and project data and every project page registered with the stand-in of
// the main window; everything cleared again afterwards.
class SeitenGrundlage : public ::testing::Test {
protected:
    void SetUp() override {
        vb::headless::ResetForms();
        vb::headless::Reset();
        zorm1::ResetProjectData();
        RegisterProjectDialogs();
        zortest::AuswahlStandIn::Register();
    }
    void TearDown() override {
        vb::headless::ResetForms();
        vb::ClearRegistry();
        zorm1::ResetProjectData();
    }
};

// The same with the stand-in of the main window shown, as when a page is opened from it.
class SeitenTest : public SeitenGrundlage {
protected:
    void SetUp() override {
        SeitenGrundlage::SetUp();
        vb::FormByName("frmAuswahl").Show();
    }
};

} // namespace zortest
