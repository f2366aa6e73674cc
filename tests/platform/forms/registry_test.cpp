// Windows and routines by name: the same instance as by type, loading, unloading, controls and
// routines reached from code that does not know the window's type.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/headless.h"
#include "platform/forms/registry.h"

namespace {

// Each frmTitel event appends its name here, so tests can check which events ran and in what
// order; SetUp clears it.
std::vector<std::string> registryEv;

class frmTitel : public vb::Form {
public:
    vb::ControlArray<vb::TextBox> txtEin{*this, "txtEin"};
    vb::CommandButton cmdOK{*this, "cmdOK"};
    // When true, Form_QueryUnload sets cancel to 1, and UnloadByName then returns false and leaves
    // the window loaded.
    bool abbrechen = false;
    frmTitel() : vb::Form("frmTitel") {
        txtEin.add(0);
        txtEin.add(1);
    }
    // The first test expects exactly "frmTitel.Load" then "frmTitel.Resize" after the first
    // FormByName call.
    void Form_Load() override {
        registryEv.push_back("frmTitel.Load");
        Show();
    }
    void Form_Resize() override { registryEv.push_back("frmTitel.Resize"); }
    // The bool becomes 0 or 1. The second argument is ignored.
    void Form_QueryUnload(int16_t& cancel, int16_t) override { cancel = abbrechen; }
    // Writes into element 1 of the control array, e.g. "Baugrube" gives "Baugrube.zor".
    void NamenAbleiten(const std::string& n) { txtEin(1).setText(n + ".zor"); }
};

class Registry : public ::testing::Test {
protected:
    // Each test starts with no loaded window and with frmTitel as the only registered name, so
    // results do not depend on test order.
    void SetUp() override {
        vb::headless::ResetForms();
        vb::ClearRegistry();
        registryEv.clear();
        vb::RegisterForm<frmTitel>("frmTitel");
    }
    // Repeats the reset so no loaded window or registration outlives the test.
    void TearDown() override {
        vb::headless::ResetForms();
        vb::ClearRegistry();
    }
};

TEST_F(Registry, AWindowByNameIsTheSameSingleInstanceAsByType) {
    EXPECT_EQ(vb::LoadedForm("frmTitel"), nullptr); // asking does not load
    vb::Form& f = vb::FormByName("frmTitel");
    EXPECT_EQ(registryEv, std::vector<std::string>({"frmTitel.Load", "frmTitel.Resize"}));
    EXPECT_EQ(&f, &vb::form<frmTitel>());
    EXPECT_EQ(&vb::FormByName("frmTitel"), &f); // loaded once
    EXPECT_EQ(vb::LoadedForm("frmTitel"), &f);
    // Its controls and its own events, reached without its type.
    vb::ControlOf<vb::TextBox>(f, "txtEin", 1).setText("/daten/");
    EXPECT_EQ(vb::form<frmTitel>().txtEin(1).Text(), "/daten/");
    f.Form_Resize();
    EXPECT_EQ(registryEv.back(), "frmTitel.Resize");
    // Returns true both when the window unloads and when it was not loaded. Only a cancelled
    // unload gives false.
    EXPECT_TRUE(vb::UnloadByName("frmTitel"));
    EXPECT_FALSE(vb::isLoaded<frmTitel>());
    EXPECT_TRUE(vb::UnloadByName("frmTitel")); // not loaded: nothing happens
}

TEST_F(Registry, UnloadingByNameCanBeCancelledByTheWindow) {
    // Asking by type loads the window first, so the flag is set on the same instance that
    // UnloadByName finds.
    vb::form<frmTitel>().abbrechen = true;
    EXPECT_FALSE(vb::UnloadByName("frmTitel"));
    EXPECT_TRUE(vb::isLoaded<frmTitel>());
}

TEST_F(Registry, UnknownNamesAndWrongKindsAreFaultsOfTheProgram) {
    EXPECT_FALSE(vb::IsRegistered("frmAuswahl"));
    EXPECT_THROW(vb::FormByName("frmAuswahl"), std::out_of_range);
    EXPECT_EQ(vb::LoadedForm("frmAuswahl"), nullptr);
    vb::Form& f = vb::FormByName("frmTitel");
    // Index 7 was never added, and cmdOK is not a TextBox; both throw invalid_argument, while
    // unknown names throw out_of_range.
    EXPECT_THROW(vb::ControlOf<vb::TextBox>(f, "txtEin", 7), std::invalid_argument);
    EXPECT_THROW(vb::ControlOf<vb::TextBox>(f, "cmdOK"), std::invalid_argument);
    EXPECT_THROW(vb::CallByName<void()>("frmTitel.Fehlt"), std::out_of_range);
    vb::UnregisterForm("frmTitel");
    EXPECT_FALSE(vb::IsRegistered("frmTitel"));
    EXPECT_EQ(vb::LoadedForm("frmTitel"), &f); // a loaded window is found by its own name all the same
}

TEST_F(Registry, RoutinesByNameKeepTheirSignature) {
    vb::RegisterCall<void(const std::string&)>(
        "frmTitel.NamenAbleiten", [](const std::string& n) { vb::form<frmTitel>().NamenAbleiten(n); });
    vb::RegisterCall<int(int, int)>("Summe", [](int a, int b) { return a + b; });
    EXPECT_TRUE(vb::HasCall("Summe"));
    vb::CallByName<void(const std::string&)>("frmTitel.NamenAbleiten", std::string("Baugrube"));
    EXPECT_EQ(vb::form<frmTitel>().txtEin(1).Text(), "Baugrube.zor");
    EXPECT_EQ(vb::CallByName<int(int, int)>("Summe", 2, 3), 5);
    // A routine called with a signature other than the one it was registered with throws
    // logic_error instead of being invoked.
    EXPECT_THROW(vb::CallByName<void()>("Summe"), std::logic_error);
    vb::UnregisterCall("Summe");
    EXPECT_FALSE(vb::HasCall("Summe"));
}

} // namespace
