// Behaviour of the forms model with the headless backend: loading, event order, focus, modal
// windows, controls, the script and message boxes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/vbstring.h"

namespace {

// Ordered log that the handlers of every form here append to. The handlers are lambdas with no
// captures, so they can reach only an object at namespace scope. SetUp clears it, and most tests
// compare it as a whole sequence, so the order of the push_back calls is what gets checked.
std::vector<std::string> events;

// A small input page: a number box, a frame with two options and a check box, OK and a list.
class frmPage : public vb::Form {
public:
    // Each control is built with its owning form and a name, which gives paths such as
    // "frmPage.txtA" for vb::user, vb::script and vb::headless. No TabIndex is set in this form,
    // and the focus and Tab tests expect these declarations' order: txtA first, then txtB, then
    // the frame's options.
    vb::TextBox txtA{*this, "txtA"};
    vb::TextBox txtB{*this, "txtB"};
    vb::Frame fraGruppe{*this, "fraGruppe"};
    // Passing &fraGruppe makes the frame the container of optX, optY and chkFett. They are hidden
    // and disabled with it, and optX and optY form one option group, apart from optOben.
    vb::OptionButton optX{*this, "optX", &fraGruppe};
    vb::OptionButton optY{*this, "optY", &fraGruppe};
    vb::OptionButton optOben{*this, "optOben"}; // another group: the window itself
    vb::CheckBox chkFett{*this, "chkFett", &fraGruppe};
    vb::CommandButton cmdOK{*this, "cmdOK"};
    vb::ListBox lstA{*this, "lstA"};
    // A control array with sparse indices. Only 0 and 5 are added below, so LBound is 0, UBound is
    // 5, Count is 2, and asking for index 3 raises error 340.
    vb::ControlArray<vb::TextBox> txtEin{*this, "txtEin"};

    // Runs before Form_Load, because the object must exist before its overrides are called. Array
    // elements and handlers are therefore in place when loading begins.
    frmPage() : vb::Form("frmPage") {
        txtEin.add(0);
        txtEin.add(5);
        txtA.GotFocus = [] { events.push_back("txtA.GotFocus"); };
        txtA.LostFocus = [] { events.push_back("txtA.LostFocus"); };
        txtB.GotFocus = [] { events.push_back("txtB.GotFocus"); };
        txtB.LostFocus = [] { events.push_back("txtB.LostFocus"); };
        cmdOK.GotFocus = [] { events.push_back("cmdOK.GotFocus"); };
        cmdOK.LostFocus = [] { events.push_back("cmdOK.LostFocus"); };
        cmdOK.Click = [] { events.push_back("cmdOK.Click"); };
        optX.Click = [] { events.push_back("optX.Click"); };
        optY.Click = [] { events.push_back("optY.Click"); };
        chkFett.Click = [] { events.push_back("chkFett.Click"); };
        // The array's handler receives the element's index, so this one lambda serves every
        // element. Focus leaving txtEin(5) logs "txtEin.LostFocus(5)".
        txtEin.onLostFocus(
            [](int16_t i) { events.push_back("txtEin.LostFocus(" + std::to_string(i) + ")"); });
    }
    // Load shows the window itself, so touching any control both loads and shows it. The Show
    // raises Activate and hands txtA the focus, giving the Load, Activate, txtA.GotFocus prefix
    // that the option test expects.
    void Form_Load() override {
        events.push_back("frmPage.Load");
        Show();
    }
    void Form_Activate() override { events.push_back("frmPage.Activate"); }
    // The int16_t& is the Cancel argument of Visual Basic's Unload event. Leaving it untouched
    // lets the unload proceed.
    void Form_Unload(int16_t&) override { events.push_back("frmPage.Unload"); }
};

// A window that a dialog shows modally. Its button only hides it, and that is enough for the
// dialog's Show(vbModal) call to return.
class frmInner : public vb::Form {
public:
    vb::CommandButton cmdZu{*this, "cmdZu"};
    frmInner() : vb::Form("frmInner") {
        // Hide ends the modal wait in the caller, so "inner.back" is logged after this click.
        cmdZu.Click = [this] { Hide(); };
    }
};

// A dialog shown modally; its OK unloads it from inside its own handler.
class frmDialog : public vb::Form {
public:
    vb::TextBox txtWert{*this, "txtWert"};
    vb::CommandButton cmdOK{*this, "cmdOK"};
    vb::CommandButton cmdInner{*this, "cmdInner"};
    // Read after Unload inside the form's own handler. The logged "after unload: dialog" shows the
    // object still holds its members while its handler runs.
    std::string name = "dialog";

    frmDialog() : vb::Form("frmDialog") {
        cmdOK.Click = [this] {
            events.push_back("frmDialog.OK");
            // Form_Unload runs before this call returns: "frmDialog.Unload" comes before "after
            // unload". The instance must stay usable until the lambda ends.
            vb::Unload(*this);
            events.push_back("after unload: " + name); // the instance is still alive here
        };
        cmdInner.Click = [] {
            events.push_back("inner.show");
            // vb::form loads frmInner on demand. Show(vbModal) blocks until the script clicks
            // frmInner.cmdZu, and meanwhile the dialog's own controls cannot be clicked.
            vb::form<frmInner>().Show(vb::vbModal);
            events.push_back("inner.back");
        };
    }
    // Unlike frmPage, Load does not show this window; the caller's Show(vbModal) does.
    void Form_Load() override { events.push_back("frmDialog.Load"); }
    void Form_Unload(int16_t&) override { events.push_back("frmDialog.Unload"); }
};

// Each test starts with no loaded forms and an empty events log. TearDown resets again so that
// windows a test leaves loaded, shown or mid-Show do not reach the next test.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        vb::headless::ResetForms();
        events.clear();
    }
    void TearDown() override { vb::headless::ResetForms(); }
};

// Two setText calls on different boxes cause a single Load, and loadedForms lists only frmPage.
TEST_F(FormsTest, TouchingAControlLoadsTheWindowOnce) {
    EXPECT_FALSE(vb::isLoaded<frmPage>());
    vb::form<frmPage>().txtA.setText("1");
    vb::form<frmPage>().txtB.setText("2");
    EXPECT_TRUE(vb::isLoaded<frmPage>());
    EXPECT_EQ(std::count(events.begin(), events.end(), "frmPage.Load"), 1);
    EXPECT_EQ(vb::headless::loadedForms(), std::vector<std::string>{"frmPage"});
}

// Unloading a form that was never loaded returns true, raises no event and does not load it as a
// side effect.
TEST_F(FormsTest, UnloadingAWindowThatIsNotLoadedDoesNothing) {
    EXPECT_TRUE(vb::Unload<frmPage>());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(vb::isLoaded<frmPage>());
}

// A Load that waits: the close is played while Form_Load sits in WaitUntil. The form is unloaded
// during its own Load, and Load then runs to its end.
TEST_F(FormsTest, AWindowClosedWhileItsLoadWaitsIsGoneAndLoadsAnewWhenTouched) {
    // As the graphics window runs its picture sequence inside Form_Load and waits there for the user,
    // who may close it.
    struct frmFolge : vb::Form {
        vb::CommandButton cmdWeiter{*this, "cmdWeiter"};
        bool weiter = false;
        frmFolge() : vb::Form("frmFolge") {
            cmdWeiter.Click = [this] { weiter = true; };
        }
        void Form_Load() override {
            events.push_back("frmFolge.Load");
            Show();
            // The predicate also ends the wait on !loaded(), so a closed window stops waiting for
            // a click that can no longer come. The string names what is being waited for.
            vb::WaitUntil([this] { return weiter || !loaded(); }, "the next picture");
            events.push_back("frmFolge.Load ends");
        }
        void Form_Unload(int16_t&) override { events.push_back("frmFolge.Unload"); }
    };
    // Queued before the form exists; it is played during the wait inside Form_Load.
    vb::script::close("frmFolge");
    auto& f = vb::form<frmFolge>(); // loaded outside any handler
    EXPECT_FALSE(f.loaded());
    f.Show(); // an unloaded instance ignores this
    EXPECT_FALSE(vb::isLoaded<frmFolge>());
    // This order shows that Unload ran inside Load's wait and that Load still finished afterwards.
    EXPECT_EQ(events, (std::vector<std::string>{"frmFolge.Load", "frmFolge.Unload", "frmFolge.Load ends"}));
    // The click is queued first. Touching the control then loads a new instance, whose Load waits
    // until this click sets weiter, so this time the window stays loaded.
    vb::script::click("frmFolge.cmdWeiter");
    vb::form<frmFolge>().cmdWeiter.setCaption("Weiter");
    EXPECT_TRUE(vb::isLoaded<frmFolge>());
    EXPECT_EQ(std::count(events.begin(), events.end(), "frmFolge.Load"), 2);
}

// Unload discards the instance. Touching the form again builds it anew, so txtA's text is empty
// and Load has run twice.
TEST_F(FormsTest, ALoadedWindowAgainIsANewInstance) {
    vb::form<frmPage>().txtA.setText("alt");
    vb::Unload<frmPage>();
    EXPECT_EQ(vb::form<frmPage>().txtA.Text(), "");
    EXPECT_EQ(std::count(events.begin(), events.end(), "frmPage.Load"), 2);
}

// A click on a button moves the focus first: the box's LostFocus, then the button's GotFocus, then
// its Click.
TEST_F(FormsTest, LeavingABoxRunsBeforeTheButtonsClick) {
    vb::form<frmPage>();
    vb::user::focus("frmPage.txtA");
    events.clear();
    vb::user::click("frmPage.cmdOK");
    EXPECT_EQ(events, (std::vector<std::string>{"txtA.LostFocus", "cmdOK.GotFocus", "cmdOK.Click"}));
}

// When LostFocus puts the focus back, the button gets no GotFocus, yet its Click still runs, and
// the focus ends on txtA.
TEST_F(FormsTest, LostFocusThatPutsTheFocusBackKeepsItThere) {
    auto& f = vb::form<frmPage>();
    f.txtA.LostFocus = [&f] {
        events.push_back("txtA.LostFocus");
        f.txtA.SetFocus(); // a corrected value: back into the box
    };
    vb::user::focus("frmPage.txtA");
    events.clear();
    vb::user::click("frmPage.cmdOK");
    EXPECT_EQ(events, (std::vector<std::string>{"txtA.LostFocus", "txtA.GotFocus", "cmdOK.Click"}));
    EXPECT_EQ(vb::headless::focused(), "frmPage.txtA");
}

// FocusComing reports the control the focus is moving to, but only during a LostFocus; outside one
// it is nullptr.
TEST_F(FormsTest, ALeavingBoxKnowsWhichControlTakesTheFocus) {
    auto& f = vb::form<frmPage>();
    std::vector<std::string> kommend;
    auto merken = [&kommend] {
        const vb::Control* c = vb::FocusComing();
        kommend.push_back(c ? c->path() : "-");
    };
    f.txtA.LostFocus = merken;
    // A box whose leave moves the focus elsewhere itself (no second leave: nobody has the focus then): the
    // target it was left for stays the one told.
    f.txtB.LostFocus = [&] {
        // Recorded before and after the handler's own SetFocus. Both calls report cmdOK, the
        // target the box was originally left for.
        merken();
        f.txtA.SetFocus();
        merken();
    };
    vb::user::focus("frmPage.txtA");
    vb::user::click("frmPage.cmdOK");
    vb::user::focus("frmPage.txtB");
    f.cmdOK.SetFocus();
    // The three entries are txtA's leave when cmdOK was clicked, then txtB's two records when
    // cmdOK.SetFocus moved the focus away from it.
    EXPECT_EQ(kommend, (std::vector<std::string>{"frmPage.cmdOK", "frmPage.cmdOK", "frmPage.cmdOK"}));
    EXPECT_EQ(vb::FocusComing(), nullptr); // outside a leave
    // The redirect made inside txtB's leave wins over the SetFocus that caused the leave.
    EXPECT_EQ(vb::headless::focused(), "frmPage.txtA");
}

// A focus move made from code raises the same LostFocus and GotFocus pair as a user's move.
TEST_F(FormsTest, SetFocusFromCodeRaisesTheSameEvents) {
    auto& f = vb::form<frmPage>();
    f.txtA.SetFocus();
    events.clear();
    f.txtB.SetFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"txtA.LostFocus", "txtB.GotFocus"}));
}

// SetFocus refuses a disabled control with error 5 and also refuses one hidden through its
// container.
TEST_F(FormsTest, SetFocusOnADisabledOrHiddenControlFailsWithError5) {
    auto& f = vb::form<frmPage>();
    f.txtA.setEnabled(false);
    try {
        f.txtA.SetFocus();
        FAIL() << "SetFocus on a disabled box must fail";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    f.fraGruppe.setVisible(false); // hides what the frame holds
    EXPECT_THROW(f.optX.SetFocus(), vb::RuntimeError);
    // The check box inside the hidden frame is reported invisible as well.
    EXPECT_FALSE(vb::headless::visible("frmPage.chkFett"));
}

// headless::enabled reports the effective state through the container, while the control's own
// Enabled property stays true.
TEST_F(FormsTest, DisablingAFrameDisablesWhatItHolds) {
    auto& f = vb::form<frmPage>();
    f.fraGruppe.setEnabled(false);
    EXPECT_FALSE(vb::headless::enabled("frmPage.optX"));
    EXPECT_TRUE(f.optX.Enabled()); // its own property is unchanged
    vb::user::click("frmPage.chkFett");
    // A user click on a control inside the disabled frame leaves its value unchanged.
    EXPECT_EQ(f.chkFett.Value(), vb::vbUnchecked); // the click does not reach it
}

// Setting an option to true raises Click only when it was not chosen already. Choosing optY clears
// optX within the same group.
TEST_F(FormsTest, OptionValueFromCodeRaisesClickOnlyWhenItChanges) {
    auto& f = vb::form<frmPage>();
    f.optOben.setValue(true);
    f.optX.setValue(true);
    // A repeated set to the same value raises no second optX.Click.
    f.optX.setValue(true);
    f.optY.setValue(true);
    // Showing the window gave the first control in tab order the focus.
    EXPECT_EQ(events, (std::vector<std::string>{"frmPage.Load", "frmPage.Activate", "txtA.GotFocus",
                                                "optX.Click", "optY.Click"}));
    // Option values come back as Visual Basic Booleans: 0 for False, -1 for True.
    EXPECT_EQ(vb::headless::value("frmPage.optX"), 0);
    EXPECT_EQ(vb::headless::value("frmPage.optY"), -1);
    EXPECT_EQ(vb::headless::value("frmPage.optOben"), -1); // another group, untouched
}

// A check box raises Click on every change of value, whether from code or from the user. Setting 1
// twice raises one Click, and the user's click turns it back to unchecked and raises the second. A
// value of 3 is out of range and raises a runtime error.
TEST_F(FormsTest, CheckBoxClickOnEveryChangeOfValue) {
    auto& f = vb::form<frmPage>();
    f.chkFett.setValue(1);
    f.chkFett.setValue(1);
    vb::user::click("frmPage.chkFett");
    EXPECT_EQ(f.chkFett.Value(), vb::vbUnchecked);
    EXPECT_EQ(std::count(events.begin(), events.end(), "chkFett.Click"), 2);
    EXPECT_THROW(f.chkFett.setValue(3), vb::RuntimeError);
}

TEST_F(FormsTest, ControlArraysHaveSparseIndicesAndPassTheIndex) {
    auto& f = vb::form<frmPage>();
    EXPECT_EQ(f.txtEin.LBound(), 0);
    EXPECT_EQ(f.txtEin.UBound(), 5);
    EXPECT_EQ(f.txtEin.Count(), 2);
    try {
        f.txtEin(3);
        FAIL();
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 340);
    }
    // Element 5's LostFocus fires with its index when the focus moves to txtA. The element's path
    // is written "frmPage.txtEin(5)".
    f.txtEin(5).SetFocus();
    f.txtA.SetFocus();
    EXPECT_NE(std::find(events.begin(), events.end(), "txtEin.LostFocus(5)"), events.end());
    EXPECT_EQ(vb::headless::text("frmPage.txtEin(5)"), "");
}

// Enter on a button that already has the focus raises only its Click, with no focus events.
TEST_F(FormsTest, EnterOnAFocusedButtonClicksIt) {
    vb::form<frmPage>();
    vb::user::focus("frmPage.cmdOK");
    events.clear();
    vb::user::key(vb::vbKeyReturn);
    EXPECT_EQ(events, std::vector<std::string>{"cmdOK.Click"});
}

// The mouse handlers of a control array receive index, button, shift, x and y. Handlers are
// registered per array, not per element.
TEST_F(FormsTest, MouseAndKeyEventsComeInTheOrderOfTheUsersAction) {
    struct frmMaus : vb::Form {
        vb::ControlArray<vb::CheckBox> Check1{*this, "Check1"};
        vb::ControlArray<vb::PictureBox> Picture1{*this, "Picture1"};
        vb::TextBox txtA{*this, "txtA"};
        frmMaus() : vb::Form("frmMaus") {
            // Move takes left, top, width and height. A click given no position lands at the
            // centre, 1200/2 by 300/2, which gives the logged "600/150".
            Check1.add(1).Move(0, 0, 1200, 300);
            Picture1.add(3).Move(0, 600, 400, 200);
            auto maus = [](const char* was) {
                // The returned lambda keeps the prefix and truncates x and y to whole numbers for
                // the log.
                return [was](int16_t i, int16_t b, int16_t, float x, float y) {
                    events.push_back(std::string(was) + "(" + std::to_string(i) + ") " + std::to_string(b) +
                                     " " + std::to_string(static_cast<int>(x)) + "/" +
                                     std::to_string(static_cast<int>(y)));
                };
            };
            Check1.onMouseDown(maus("Check1.MouseDown"));
            // Reads Value at MouseUp. The expected order puts Click between MouseDown and MouseUp,
            // and the box already holds 1 here.
            Check1.onMouseUp([this](int16_t i, int16_t, int16_t, float, float) {
                events.push_back("Check1.MouseUp, value " + std::to_string(Check1(i).Value()));
            });
            Check1.onClick([](int16_t) { events.push_back("Check1.Click"); });
            // KeyDown gets the key code by reference plus the shift state. Enter arrives as 13
            // with shift 0.
            Check1.onKeyDown([](int16_t, int16_t& k, int16_t shift) {
                events.push_back("Check1.KeyDown " + std::to_string(k) + " " + std::to_string(shift));
            });
            Picture1.onMouseDown(maus("Picture1.MouseDown"));
            // KeyDown logs key codes and KeyPress logs characters. Typing "a," gives 65 then 97
            // for the letter and 188 then 44 for the comma.
            txtA.KeyDown = [](int16_t& k, int16_t) { events.push_back("txtA.KeyDown " + std::to_string(k)); };
            txtA.KeyPress = [](int16_t& k) { events.push_back("txtA.KeyPress " + std::to_string(k)); };
        }
        void Form_Load() override { Show(); }
    };
    vb::form<frmMaus>();
    events.clear();
    vb::user::click("frmMaus.Check1(1)"); // the box has its new value when the button comes up
    vb::user::key(vb::vbKeyReturn);       // no default button: Enter reaches the box
    vb::user::clickAt("frmMaus.Picture1(3)", 120, 45);
    vb::user::focus("frmMaus.txtA");
    // Each typed character raises KeyDown before KeyPress.
    vb::user::type("a,");
    EXPECT_EQ(events, (std::vector<std::string>{"Check1.MouseDown(1) 1 600/150", "Check1.Click",
                                                "Check1.MouseUp, value 1", "Check1.KeyDown 13 0",
                                                "Picture1.MouseDown(3) 1 120/45", "txtA.KeyDown 65",
                                                "txtA.KeyPress 97", "txtA.KeyDown 188", "txtA.KeyPress 44"}));
}

// Tab moves along the tab order, skipping disabled controls and controls that are not tab stops.
// tab(true) goes backwards.
TEST_F(FormsTest, TabFollowsTheTabOrderAndSkipsDisabledControls) {
    auto& f = vb::form<frmPage>();
    f.txtA.SetFocus();
    f.txtB.setEnabled(false);
    vb::user::tab();
    // txtB is disabled; the frame is no tab stop; no option is set, so optX is one.
    EXPECT_EQ(vb::headless::focused(), "frmPage.optX");
    // Going back from optX skips the frame and the disabled txtB and reaches txtA.
    vb::user::tab(true);
    EXPECT_EQ(vb::headless::focused(), "frmPage.txtA");
}

// KeyPress may replace the character (',' becomes '.') or drop it by setting 0. "1,5x" therefore
// leaves "1.5".
TEST_F(FormsTest, KeyPressMayChangeOrDropTheKey) {
    auto& f = vb::form<frmPage>();
    f.txtA.KeyPress = [](int16_t& k) {
        if (k == ',') k = '.';
        if (k == 'x') k = 0;
    };
    f.txtA.SetFocus();
    vb::user::type("1,5x");
    EXPECT_EQ(f.txtA.Text(), "1.5");
}

// The selection is replaced by the first typed key, and typing stops at MaxLength.
TEST_F(FormsTest, TypingReplacesTheSelectionAndRespectsMaxLength) {
    auto& f = vb::form<frmPage>();
    f.txtA.setText("12345");
    f.txtA.MaxLength = 6;
    f.txtA.SetFocus();
    f.txtA.setSelStart(1);
    f.txtA.setSelLength(3); // "234"
    // Trace: 'a' replaces "234", giving "1a5" (3 chars). b, c and d bring the text to "1abcd5" (6
    // chars), and e, f and g are dropped.
    vb::user::type("abcdefg");
    // "234" goes with the first key; then three more fit before the box holds 6 characters.
    EXPECT_EQ(f.txtA.Text(), "1abcd5");
}

// Clipboard keys reach KeyPress as control codes (3 for copy, 22 for paste), and Enter arrives as
// 13.
TEST_F(FormsTest, PasteAndCopyGoThroughKeyPress) {
    auto& f = vb::form<frmPage>();
    std::vector<int16_t> keys;
    f.txtA.KeyPress = [&keys](int16_t& k) { keys.push_back(k); };
    f.txtA.setText("Wand");
    f.txtA.SetFocus();
    f.txtA.setSelStart(0);
    f.txtA.setSelLength(4);
    vb::user::key(vb::vbKeyCtrlC);
    // Setting SelStart to 4 leaves the caret at the end with nothing selected, so the paste
    // appends "Wand" rather than replacing it.
    f.txtA.setSelStart(4);
    vb::user::key(vb::vbKeyCtrlV);
    vb::user::key(vb::vbKeyReturn); // single line: nothing inserted
    EXPECT_EQ(f.txtA.Text(), "WandWand");
    EXPECT_EQ(keys, (std::vector<int16_t>{3, 22, 13}));
}

// user::type takes the text as written in the source. KeyPress sees the Windows-1252 code 228, and
// Text returns the same character.
TEST_F(FormsTest, UmlautsAreTypedAsWindows1252Codes) {
    auto& f = vb::form<frmPage>();
    int16_t seen = 0;
    f.txtA.KeyPress = [&seen](int16_t& k) { seen = k; };
    f.txtA.SetFocus();
    vb::user::type("ä");
    EXPECT_EQ(seen, 228);
    EXPECT_EQ(f.txtA.Text(), "ä");
}

// With MultiSelect 1, each click on an item toggles it and raises Click, so three clicks give
// three events and leave only item 3 selected.
TEST_F(FormsTest, ListBoxMultiSelectRemoveAndClick) {
    auto& f = vb::form<frmPage>();
    f.lstA.MultiSelect = 1;
    for (auto s : {"a", "b", "c", "d"})
        f.lstA.AddItem(s);
    int clicks = 0;
    f.lstA.Click = [&clicks] { ++clicks; };
    vb::user::clickItem("frmPage.lstA", 1);
    vb::user::clickItem("frmPage.lstA", 3);
    vb::user::clickItem("frmPage.lstA", 1); // toggles it off again
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(f.lstA.SelCount(), 1);
    EXPECT_TRUE(f.lstA.Selected(3));
    // Removing item 0 shifts the later items down: "d" and its selection move from index 3 to 2.
    f.lstA.RemoveItem(0);
    EXPECT_EQ(f.lstA.ListCount(), 3);
    EXPECT_EQ(f.lstA.List(2), "d");
    EXPECT_TRUE(f.lstA.Selected(2));
    // An index past the end reads as an empty string, while RemoveItem past the end raises a
    // runtime error.
    EXPECT_EQ(f.lstA.List(7), "");
    EXPECT_THROW(f.lstA.RemoveItem(3), vb::RuntimeError);
}

// setListIndex raises Click only when the index changes. Text follows the chosen item, and index 2
// is out of range for two items.
TEST_F(FormsTest, ListIndexFromCodeRaisesClick) {
    auto& f = vb::form<frmPage>();
    f.lstA.AddItem("a");
    f.lstA.AddItem("b");
    int clicks = 0;
    f.lstA.Click = [&clicks] { ++clicks; };
    f.lstA.setListIndex(1);
    f.lstA.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.lstA.Text(), "b");
    EXPECT_THROW(f.lstA.setListIndex(2), vb::RuntimeError);
}

// Both scripted actions are queued before the modal Show, which plays them while it waits. Show
// returns once the dialog's own OK has unloaded it.
TEST_F(FormsTest, ModalShowWaitsForTheScriptAndUnloadInsideItsHandlerIsSafe) {
    vb::script::type("42");
    vb::script::click("frmDialog.cmdOK");
    events.clear();
    vb::form<frmDialog>().Show(vb::vbModal);
    EXPECT_EQ(events, (std::vector<std::string>{"frmDialog.Load", "frmDialog.OK", "frmDialog.Unload",
                                                "after unload: dialog"}));
    EXPECT_FALSE(vb::isLoaded<frmDialog>());
    // The modal wait used up every queued action.
    EXPECT_EQ(vb::script::pending(), 0u);
}

// script::call runs its check at its turn in the queue, while frmInner is modal over the dialog.
TEST_F(FormsTest, NestedModalShowsReturnInOrder) {
    vb::script::click("frmDialog.cmdInner");
    vb::script::call([] {
        EXPECT_EQ(vb::ActiveForm()->name(), "frmInner");
        EXPECT_THROW(vb::user::click("frmDialog.cmdOK"), std::logic_error); // blocked by the inner one
    });
    vb::script::click("frmInner.cmdZu");
    vb::script::click("frmDialog.cmdOK");
    vb::form<frmDialog>().Show(vb::vbModal);
    EXPECT_EQ(events, (std::vector<std::string>{"frmDialog.Load", "inner.show", "inner.back", "frmDialog.OK",
                                                "frmDialog.Unload", "after unload: dialog"}));
}

// With nothing left in the script, a modal wait throws ScriptExhausted instead of blocking
// forever.
TEST_F(FormsTest, AWaitTheScriptCannotEndFailsInsteadOfHanging) {
    EXPECT_THROW(vb::form<frmDialog>().Show(vb::vbModal), vb::ScriptExhausted);
    // Clears the dialog that the throw left loaded.
    vb::headless::ResetForms();
    // Bounds how much idle waiting the loop below may do without a scripted action before it
    // fails.
    vb::headless::SetIdleLimit(50);
    bool weiter = false;
    EXPECT_THROW(
        {
            while (!weiter) {
                vb::DoEvents();
                vb::Sleep(10);
            }
        },
        vb::ScriptExhausted);
}

// A queued message-box answer cannot serve a loop that shows no message box. The loop still fails
// rather than skipping the answer.
TEST_F(FormsTest, AWaitingLoopWhoseNextScriptedActionCannotBeDoneFails) {
    vb::headless::SetIdleLimit(50);
    vb::script::answer(vb::vbYes); // no message box comes
    bool weiter = false;
    EXPECT_THROW(
        {
            while (!weiter) {
                vb::DoEvents();
                vb::Sleep(10);
            }
        },
        vb::ScriptExhausted);
}

// DoEvents leaves a click on a window that is not loaded yet in the queue. The click is played
// later, by the dialog's modal Show.
TEST_F(FormsTest, DoEventsInAComputationLeavesActionsOnWindowsStillToCome) {
    vb::script::click("frmDialog.cmdOK");
    for (int i = 0; i < 100; ++i)
        vb::DoEvents(); // the computation lets the user act; the dialog is not there yet
    EXPECT_EQ(vb::script::pending(), 1u);
    vb::form<frmDialog>().Show(vb::vbModal);
    EXPECT_FALSE(vb::isLoaded<frmDialog>());
    EXPECT_EQ(vb::script::pending(), 0u);
}

// The loop's DoEvents plays the queued click, which sets weiter.
TEST_F(FormsTest, WaitingLoopTakesTheNextUserAction) {
    bool weiter = false;
    vb::form<frmPage>().cmdOK.Click = [&weiter] { weiter = true; };
    vb::script::click("frmPage.cmdOK");
    while (!weiter) {
        vb::DoEvents();
        vb::Sleep(10);
    }
    // SleptMs totals the Sleep calls. A value of 10 means the click came on the first DoEvents and
    // the loop slept exactly once.
    EXPECT_EQ(vb::headless::SleptMs(), 10);
}

// The close box raises QueryUnload with mode vbFormControlMenu. A nonzero cancel keeps the form
// loaded.
TEST_F(FormsTest, CloseBoxRaisesQueryUnloadAndMayBeCancelled) {
    struct frmZu : vb::Form {
        int16_t mode = -1;
        bool cancel = true;
        frmZu() : vb::Form("frmZu") {}
        void Form_Load() override { Show(); }
        void Form_QueryUnload(int16_t& c, int16_t m) override {
            mode = m;
            // The bool converts to 1 or 0, so true cancels the close.
            c = cancel;
        }
    };
    vb::form<frmZu>();
    vb::user::close("frmZu");
    EXPECT_TRUE(vb::isLoaded<frmZu>());
    EXPECT_EQ(vb::form<frmZu>().mode, vb::vbFormControlMenu);
    vb::form<frmZu>().cancel = false;
    vb::user::close("frmZu");
    EXPECT_FALSE(vb::isLoaded<frmZu>());
}

// When the modal dialog unloads, frmPage is activated again. This happens within Unload, before
// the dialog's handler logs its next line.
TEST_F(FormsTest, ActivateRunsWhenAWindowBecomesActiveAgain) {
    vb::form<frmPage>();
    events.clear();
    vb::script::click("frmDialog.cmdOK");
    vb::form<frmDialog>().Show(vb::vbModal);
    EXPECT_EQ(events, (std::vector<std::string>{"frmDialog.Load", "frmDialog.OK", "frmDialog.Unload",
                                                "frmPage.Activate", "after unload: dialog"}));
}

// A window the user brings to the front stands in front of those shown after it, as the window manager puts
// it: when a window opened over it goes, it is the one that becomes active again.
TEST_F(FormsTest, TheWindowTheUserActivatedBecomesActiveAgainWhenTheOneOverItGoes) {
    // frmPage is shown by its own Load, and frmInner is shown after it. The user then brings
    // frmPage to the front before frmDialog opens over both.
    auto& seite = vb::form<frmPage>();
    auto& spaeter = vb::form<frmInner>();
    spaeter.Show();
    vb::user::activate("frmPage");
    vb::form<frmDialog>().Show();
    events.clear();
    vb::user::close("frmDialog");
    EXPECT_TRUE(seite.isActive());
    EXPECT_FALSE(spaeter.isActive());
    EXPECT_EQ(events, (std::vector<std::string>{"frmDialog.Unload", "frmPage.Activate"}));
}

// Resize comes on first display and on every change of size. The constructor's setClientSize
// raises none. The Move in Load and the first Show make 2, a move without a change of size and
// Hide with Show add nothing, and setWidth makes 3.
TEST_F(FormsTest, ResizeOnFirstDisplayAndOnEveryChangeOfSize) {
    struct frmR : vb::Form {
        int resizes = 0;
        frmR() : vb::Form("frmR") { setClientSize(3000, 2000); } // design time: no event
        void Form_Load() override {
            Move(0, 0, Width(), 8000); // placed while loading, as the report window does
            Show();
        }
        void Form_Resize() override { ++resizes; }
    };
    auto& f = vb::form<frmR>();
    EXPECT_EQ(f.resizes, 2);
    f.Move(100, 100, f.Width(), f.Height()); // moved only
    EXPECT_EQ(f.resizes, 2);
    f.Hide();
    f.Show();
    EXPECT_EQ(f.resizes, 2);
    f.setWidth(5000);
    EXPECT_EQ(f.resizes, 3);
}

// Each MsgBox inside the handler takes the next queued answer. headless::Log records every box's
// title and buttons.
TEST_F(FormsTest, MessageBoxesAnswerFromTheScriptInTurn) {
    std::vector<int> answers;
    vb::form<frmPage>().cmdOK.Click = [&answers] {
        answers.push_back(
            vb::MsgBox("Überschreiben ?", vb::vbYesNo + vb::vbExclamation, "Datei bereits vorhanden"));
        answers.push_back(vb::MsgBox("Neuer Versuch ?", vb::vbYesNoCancel));
    };
    vb::script::click("frmPage.cmdOK");
    vb::script::answer(vb::vbNo);
    vb::script::answer(vb::vbCancel);
    // WaitUntil plays the queued click, whose handler then takes the two answers in turn.
    vb::WaitUntil([&answers] { return answers.size() == 2; }, "two answers");
    EXPECT_EQ(answers, (std::vector<int>{vb::vbNo, vb::vbCancel}));
    ASSERT_EQ(vb::headless::Log().size(), 2u);
    EXPECT_EQ(vb::headless::Log()[0].title, "Datei bereits vorhanden");
    EXPECT_EQ(vb::headless::Log()[1].buttons, vb::vbYesNoCancel);
}

// A box's line wrapped to a width (here one unit per character): at blanks, the blank dropped, never between
// a figure and its unit; every line within the width; nothing lost. Swept over every width from 13 characters
// (the longest word, "Auflagerkraft", and the widest figure with its unit, "1.250,5 kNm/m", fit) to the
// line's own, for lines like the questions a calculation leaves to the user.
TEST(MeldungsZeilen, AFigureAndItsUnitStayOnOneLine) {
    // One unit per character: vb::Len counts characters, so umlauts and "³" each count once.
    const auto zeichen = [](std::string_view t) { return static_cast<int>(vb::Len(t)); };
    const std::string zeilen[] = {
        "Lastfall 1, Aushub 2: Negative Auflagerkraft zulässig ? Erdauflager bei z = 2,25 m: -0,06 kN/m",
        "Lastfall 3, Aushub 7: tiefe Gleitfuge, Ankerlänge erforderlich 7,20 m, gegeben 6,50 m; Ausnutzung "
        "104 %",
        "Moment 1.250,5 kNm/m bei 12,75 m, Bettung 20 MN/m³, Neigung 15 ° nach unten"};
    // Words that count as units after a figure, with the trailing punctuation they carry in these
    // lines.
    const std::vector<std::string> einheiten = {"m", "m:", "m,", "kN/m", "%", "kNm/m", "MN/m³,", "°"};
    // A figure is made of digits, minus, comma and dot and ends in a digit. "1," and "2:" are
    // therefore not figures.
    const auto istZahl = [](const std::string& w) {
        return !w.empty() && w.find_first_not_of("-0123456789,.") == std::string::npos &&
               std::isdigit(static_cast<unsigned char>(w.back()));
    };
    for (const std::string& zeile : zeilen)
        for (int breite = 13; breite <= zeichen(zeile); ++breite) {
            SCOPED_TRACE(std::to_string(breite) + ": " + zeile);
            const auto teile = vb::MeldungsZeileUmbrechen(zeile, breite, zeichen);
            std::string zusammen;
            for (std::size_t i = 0; i < teile.size(); ++i) {
                EXPECT_LE(zeichen(teile[i]), breite) << teile[i];
                zusammen += (i ? " " : "") + teile[i];
                if (i + 1 == teile.size()) break;
                // the last word of a line and the first of the next: never a figure and its unit
                const std::string letztes = teile[i].substr(teile[i].find_last_of(' ') + 1);
                // With no blank, find gives npos, and substr takes the rest of the line.
                const std::string erstes = teile[i + 1].substr(0, teile[i + 1].find(' '));
                EXPECT_FALSE(istZahl(letztes) &&
                             std::find(einheiten.begin(), einheiten.end(), erstes) != einheiten.end())
                    << "\"" << teile[i] << "\" / \"" << teile[i + 1] << "\"";
            }
            // Joining the pieces with single blanks must give back the line, so only the blanks at
            // breaks were dropped.
            EXPECT_EQ(zusammen, zeile);
            if (breite == zeichen(zeile)) {
                EXPECT_EQ(teile.size(), 1u);
            }
        }
    // by hand: at 28 characters "Ankerlänge erforderlich 7,20" would fit, but the figure goes with its unit
    EXPECT_EQ(vb::MeldungsZeileUmbrechen("Ankerlänge erforderlich 7,20 m", 28, zeichen),
              (std::vector<std::string>{"Ankerlänge erforderlich", "7,20 m"}));
    // a figure before a word that is no unit, and a number that is no figure alone ("1,"), still break
    EXPECT_EQ(vb::MeldungsZeileUmbrechen("Lastfall 1, Aushub 12 Fragen im Bericht", 21, zeichen),
              (std::vector<std::string>{"Lastfall 1, Aushub 12", "Fragen im Bericht"}));
    // "es bleiben 12" is exactly 13 characters. "offen" is no unit, so the break may follow the
    // figure.
    EXPECT_EQ(vb::MeldungsZeileUmbrechen("es bleiben 12 offen", 13, zeichen),
              (std::vector<std::string>{"es bleiben 12", "offen"}));
    // "Lastfall 1," is 11 characters, and adding " m" would make 13, over 12. Since "1," is no
    // figure, "m" may start the next line.
    EXPECT_EQ(vb::MeldungsZeileUmbrechen("Lastfall 1, m 2", 12, zeichen),
              (std::vector<std::string>{"Lastfall 1,", "m 2"}));
    // a word wider than the line is broken between its characters, umlauts whole
    EXPECT_EQ(vb::MeldungsZeileUmbrechen("Pfad /ääääää_öööööö_üü fehlt", 8, zeichen),
              (std::vector<std::string>{"Pfad", "/ääääää_", "öööööö_ü", "ü fehlt"}));
}

// Menus nest through the parent pointer. Disabling mnuSchrift makes mnuDrucker unreachable, so the
// second call raises no Click. menuBar lists only the top-level mnuEinst.
TEST_F(FormsTest, MenusRaiseClickOnlyWhenReachable) {
    struct frmM : vb::Form {
        vb::Menu mnuEinst{*this, "mnuEinst"};
        vb::Menu mnuSchrift{*this, "mnuSchrift", &mnuEinst};
        vb::Menu mnuDrucker{*this, "mnuDrucker", &mnuSchrift};
        int clicks = 0;
        frmM() : vb::Form("frmM") {
            mnuDrucker.Click = [this] { ++clicks; };
        }
        void Form_Load() override { Show(); }
    };
    vb::form<frmM>();
    vb::user::menu("frmM.mnuDrucker");
    vb::form<frmM>().mnuSchrift.setEnabled(false);
    vb::user::menu("frmM.mnuDrucker");
    EXPECT_EQ(vb::form<frmM>().clicks, 1);
    EXPECT_EQ(vb::form<frmM>().menuBar().size(), 1u);
}

// An option button that gets the focus from code or by the Tab key is chosen, as a Windows option button
// is; its Click runs once.
TEST_F(FormsTest, AnOptionGettingTheFocusFromCodeOrTheTabKeyIsChosen) {
    struct frmO : vb::Form {
        vb::TextBox txtA{*this, "txtA"};
        vb::ControlArray<vb::OptionButton> opt{*this, "opt"};
        std::vector<int16_t> klicks;
        frmO() : vb::Form("frmO") {
            // Explicit TabIndex values put txtA before opt(1), opt(2) and opt(3).
            txtA.TabIndex = 0;
            for (int16_t i = 1; i <= 3; ++i)
                opt.add(i).TabIndex = i;
            opt.onClick([this](int16_t i) { klicks.push_back(i); });
        }
        void Form_Load() override { Show(); }
    };
    auto& f = vb::form<frmO>();
    // SetFocus on an option chooses it and raises its Click once.
    f.opt(2).SetFocus();
    EXPECT_TRUE(f.opt(2).Value());
    EXPECT_EQ(f.klicks, (std::vector<int16_t>{2}));
    f.opt(2).SetFocus(); // it has the focus already: nothing more
    EXPECT_EQ(f.klicks, (std::vector<int16_t>{2}));
    // Tab into a group where none is chosen chooses the option it lands on
    f.opt(2).setValue(false);
    f.txtA.SetFocus();
    vb::user::tab();
    EXPECT_EQ(vb::headless::focused(), "frmO.opt(1)");
    EXPECT_TRUE(f.opt(1).Value());
    EXPECT_EQ(f.klicks, (std::vector<int16_t>{2, 1}));
}

TEST_F(FormsTest, TheMenuBarWrapsIntoRowsAndTheClientAreaShrinksByThem) {
    struct frmW : vb::Form {
        vb::Menu mnuA{*this, "mnuA"}, mnuB{*this, "mnuB"}, mnuC{*this, "mnuC"}, mnuD{*this, "mnuD"};
        int resized = 0;
        frmW() : vb::Form("frmW") {
            mnuA.setCaption("Alle folg. Bilder drucken");
            mnuB.setCaption("zurück zu Bild 1");
            mnuC.setCaption("Einstellungen...");
            mnuD.setCaption("Bild drucken");
        }
        void Form_Load() override { Show(); }
        void Form_Resize() override { ++resized; }
    };
    auto& f = vb::form<frmW>();
    // Window height not given to the client: the title bar and frame. Each menu row takes a
    // further 300 twips, as the expected heights show.
    const float rand = vb::Form::TitleTwips + vb::Form::FrameTwips;
    f.Move(0, 0, 30000, 6000); // room for all four in one row
    EXPECT_EQ(f.menuBarRows(), 1);
    EXPECT_EQ(f.clientHeight(), 6000 - rand - 300);
    f.Move(0, 0, 1000, 6000); // narrower than any of them: one row each, as Windows wraps its bar
    EXPECT_EQ(f.menuBarRows(), 4);
    EXPECT_EQ(f.clientHeight(), 6000 - rand - 4 * 300);
    // The drawing surface's device height follows the client area.
    EXPECT_EQ(f.surface().DeviceHeightTwips(), 6000 - rand - 4 * 300);
    // a hidden menu leaves its row: the client area grows, as when the window is resized
    const int vorher = f.resized;
    // Hiding a menu frees its row, grows the client area and raises Resize once.
    f.mnuB.setVisible(false);
    EXPECT_EQ(f.menuBarRows(), 3);
    EXPECT_EQ(f.clientHeight(), 6000 - rand - 3 * 300);
    EXPECT_EQ(f.resized, vorher + 1);
    f.mnuB.setCaption("weiter"); // hidden: no change
    EXPECT_EQ(f.resized, vorher + 1);
    // the bar stays when every menu is hidden; a window without menus has none
    for (vb::Menu* m : f.menuBar())
        m->setVisible(false);
    // With every menu hidden the bar keeps one row.
    EXPECT_EQ(f.menuBarRows(), 1);
    struct frmOhne : vb::Form {
        frmOhne() : vb::Form("frmOhne") {}
    };
    EXPECT_EQ(vb::form<frmOhne>().menuBarRows(), 0);
    // the client size asked for is kept whatever the bar's rows
    f.mnuA.setVisible(true);
    f.mnuC.setVisible(true);
    // At width 700 the visible mnuA and mnuC take two rows. The client height stays 2000 because
    // the outer height grows instead.
    f.setClientSize(700, 2000);
    EXPECT_EQ(f.menuBarRows(), 2);
    EXPECT_EQ(f.clientHeight(), 2000);
}

// setMax fixes the range at 0 to 3. setValue raises Change, a value out of range raises a runtime
// error, and a user scroll raises Scroll, then Change.
TEST_F(FormsTest, ScrollBarValueChecksItsRange) {
    struct frmS : vb::Form {
        vb::HScrollBar HScroll1{*this, "HScroll1"};
        std::vector<std::string> ev;
        frmS() : vb::Form("frmS") {
            HScroll1.setMax(3);
            HScroll1.Change = [this] { ev.push_back("Change"); };
            HScroll1.Scroll = [this] { ev.push_back("Scroll"); };
        }
        void Form_Load() override { Show(); }
    };
    auto& f = vb::form<frmS>();
    f.HScroll1.setValue(2);
    EXPECT_THROW(f.HScroll1.setValue(4), vb::RuntimeError);
    vb::user::scroll("frmS.HScroll1", 3);
    EXPECT_EQ(f.ev, (std::vector<std::string>{"Change", "Scroll", "Change"}));
}

TEST_F(FormsTest, FileListMatchesSeveralWindowsPatterns) {
    namespace fs = std::filesystem;
    // The process id in the name keeps concurrent runs apart.
    const fs::path dir = fs::temp_directory_path() / ("zor_forms_filelist_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Unter");
    for (auto n : {"wand", "Wand.AUS", "bild.bmp", "plan.aus", ".versteckt"})
        std::ofstream(dir / n) << "x";
    struct frmF : vb::Form {
        vb::FileListBox File1{*this, "File1"};
        vb::DirListBox Dir1{*this, "Dir1"};
        frmF() : vb::Form("frmF") {}
    };
    auto& f = vb::form<frmF>();
    f.File1.setPath(dir.string());
    // "*." matches names without an extension. ".versteckt" is in neither list below.
    f.File1.setPattern("*.");
    EXPECT_EQ(f.File1.ListCount(), 1);
    EXPECT_EQ(f.File1.List(0), "wand");
    // Patterns joined by ';' are combined, and matching ignores case: "plan.aus" matches "*.AUS".
    f.File1.setPattern("*.;*.AUS");
    ASSERT_EQ(f.File1.ListCount(), 3);
    EXPECT_EQ(f.File1.List(0), "plan.aus");
    EXPECT_EQ(f.File1.List(1), "wand");
    EXPECT_EQ(f.File1.List(2), "Wand.AUS");
    f.Dir1.setPath(dir.string());
    ASSERT_EQ(f.Dir1.ListCount(), 1);
    EXPECT_EQ(f.Dir1.List(0), (dir / "Unter").string());
    // DirList(-1) is the current folder and DirList(-2) its parent; List(0) is the first
    // subfolder.
    EXPECT_EQ(f.Dir1.DirList(-2), dir.parent_path().string());
    EXPECT_THROW(f.Dir1.setPath((dir / "fehlt").string()), vb::RuntimeError);
    // A press on a row goes there (the file dialog's way): the subfolder, then back to its parent.
    f.Dir1.MouseDown = [&f](int16_t, int16_t, float, float) {
        // When MouseDown runs, ListIndex already holds the pressed row. Pressing -2 goes to the
        // parent, after which ListIndex reads -1.
        f.Dir1.setPath(f.Dir1.List(f.Dir1.ListIndex()));
    };
    f.Show();
    vb::user::clickItem("frmF.Dir1", 0);
    EXPECT_EQ(f.Dir1.Path(), (dir / "Unter").string());
    EXPECT_EQ(f.Dir1.List(-1), (dir / "Unter").string());
    vb::user::clickItem("frmF.Dir1", -2);
    EXPECT_EQ(f.Dir1.Path(), dir.string());
    EXPECT_EQ(f.Dir1.ListIndex(), -1);
    fs::remove_all(dir);
}

TEST_F(FormsTest, ScreenAndPointer) {
    // Screen size is pixels times twips per pixel: 800 × 15 = 12000 and 600 × 15 = 9000.
    vb::headless::SetScreen(800, 600, 15);
    EXPECT_FLOAT_EQ(vb::Screen::Height(), 9000.0f);
    EXPECT_FLOAT_EQ(vb::Screen::Width(), 12000.0f);
    vb::Screen::setMousePointer(vb::vbHourglass);
    vb::Screen::setMousePointer(vb::vbDefault);
    EXPECT_EQ(vb::headless::ScreenPointerLog(), (std::vector<int16_t>{vb::vbHourglass, vb::vbDefault}));
}

// End throws ProgramEnd and drops every window without raising QueryUnload or Unload.
TEST_F(FormsTest, EndDiscardsEveryWindowWithoutEvents) {
    vb::form<frmPage>();
    events.clear();
    EXPECT_THROW(vb::End(), vb::ProgramEnd);
    EXPECT_TRUE(vb::headless::loadedForms().empty());
    EXPECT_TRUE(events.empty());
}

} // namespace
