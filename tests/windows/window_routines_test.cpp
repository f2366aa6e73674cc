// The shared window routines: key filter, mouse onto a control, centring, screen metrics, pattern
// list of the file dialog, screen-wide hourglass.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "windows/window_routines.h"

namespace {

class AnzeigenFensterTest : public ::testing::Test {
protected:
    // Each test starts from fresh headless forms and a reset Anzeigen::Fenster, so screen metrics
    // or pointer moves left by one test cannot change what the next one sees.
    void SetUp() override {
        vb::headless::ResetForms();
        Anzeigen::FensterZuruecksetzen();
    }
    void TearDown() override { vb::headless::ResetForms(); }
};

// Backspace, "+", "-", ".", and the digits 0 to 9 pass unchanged, while "," is turned into ".";
// every other key is set to 0 and beeps once. The neighbours 42, 47 and 58 pin both ends of the
// allowed ranges.
TEST_F(AnzeigenFensterTest, ZahlTasteLetsOnlyNumberKeysThrough) {
    struct Fall {
        int16_t ein, aus;
        bool piep;
    };
    const Fall faelle[] = {
        {8, 8, false},   // backspace
        {44, 46, false}, // "," becomes "."
        {43, 43, false}, {45, 45, false}, {46, 46, false},
        {48, 48, false}, {57, 57, false}, {47, 0, true}, // "/"
        {42, 0, true},                                   // "*", just below "+"
        {58, 0, true},                                   // ":", just above "9"
        {'e', 0, true},  {' ', 0, true},  {13, 0, true}, // Enter
        {22, 0, true},                                   // Ctrl+V
        {3, 0, true},                                    // Ctrl+C
        {228, 0, true},                                  // "ä"
    };
    for (const auto& f : faelle) {
        // Resetting before each key makes BeepCount count only this key's beep.
        vb::headless::Reset();
        int16_t k = f.ein;
        Anzeigen::ZahlTaste(k);
        EXPECT_EQ(k, f.aus) << "key " << f.ein;
        EXPECT_EQ(vb::headless::BeepCount(), f.piep ? 1 : 0) << "key " << f.ein;
    }
}

// The test form's controls are addressed by name, and PointerMoves reports them as
// "frmTest.<name>".
struct frmTest : vb::Form {
    vb::CommandButton cmdOK{*this, "cmdOK"};
    vb::ListBox List0{*this, "List0"};
    vb::ListBox List1{*this, "List1"};
    vb::FileListBox File1{*this, "File1"};
    frmTest() : vb::Form("frmTest") {}
};

// The pointer lands at 0.8 of the width and half the height, in pixels, rounded half to even: 1200
// * 0.8 / 15 = 64 and 375 / 2 / 15 = 12.5, which becomes 12.
TEST_F(AnzeigenFensterTest, MausAufSteuerelementAimsAt80PercentWidthAndHalfHeight) {
    struct Fall {
        float w, h, tpp;
        int x, y;
    };
    const Fall faelle[] = {
        {1200, 375, 15, 64, 12}, // 12.5 rounds to the even 12
        {1275, 405, 15, 68, 14}, // 13.5 rounds to the even 14
        {1000, 300, 12, 67, 12}, // 66.67 -> 67; 12.5 -> 12
    };
    auto& f = vb::form<frmTest>();
    for (const auto& c : faelle) {
        // Each case sets its own twips per pixel, because the pixel target is the twips offset
        // divided by it.
        vb::headless::SetScreen(1280, 1024, c.tpp);
        f.cmdOK.Move(100, 100, c.w, c.h);
        Anzeigen::MausAufSteuerelement(f.cmdOK);
        // Only the last recorded move is checked, so earlier cases' moves do not matter.
        const auto& m = vb::headless::PointerMoves().back();
        EXPECT_EQ(m.control, "frmTest.cmdOK");
        EXPECT_EQ(m.x, c.x) << c.w;
        EXPECT_EQ(m.y, c.y) << c.h;
    }
}

// A form is measured by its client size under the same rule, at 15 twips a pixel: 4680 * 0.8 / 15
// = 249.6, and 3195 / 2 / 15 = 106.5.
TEST_F(AnzeigenFensterTest, MausAufSteuerelementOnAWindowAimsIntoItsClientArea) {
    auto& f = vb::form<frmTest>();
    f.setClientSize(4680, 3195);
    Anzeigen::MausAufSteuerelement(f);
    const auto& m = vb::headless::PointerMoves().back();
    EXPECT_EQ(m.control, "frmTest");
    EXPECT_EQ(m.x, 250); // 249.6
    EXPECT_EQ(m.y, 106); // 106.5 to the even 106
}

TEST_F(AnzeigenFensterTest, FormZentrierenDoesNotRound) {
    auto& f = vb::form<frmTest>();
    // With an odd width the half-twip stays: (19200 - 4801) / 2 = 7199.5 and (15360 - 3600) / 2 =
    // 5880.
    f.Move(0, 0, 4801, 3600);
    Anzeigen::FormZentrieren(f); // screen 19200 x 15360 twips
    EXPECT_FLOAT_EQ(f.Left(), 7199.5f);
    EXPECT_FLOAT_EQ(f.Top(), 5880.0f);
}

TEST_F(AnzeigenFensterTest, BildschirmMasseTakesTheScreensTwipsPerPixel) {
    // A non-default 12 shows that the value comes from the screen and not from a fixed 15.
    vb::headless::SetScreen(1920, 1080, 12);
    Anzeigen::BildschirmMasse();
    EXPECT_FLOAT_EQ(Anzeigen::Fenster.TwipsProPixelX, 12.0f);
    EXPECT_FLOAT_EQ(Anzeigen::Fenster.TwipsProPixelY, 12.0f);
}

TEST_F(AnzeigenFensterTest, MusterListeFuellenOffersEachExtensionOnce) {
    namespace fs = std::filesystem;
    // A directory named after the process id keeps concurrent runs apart.
    const fs::path dir = fs::temp_directory_path() / ("zor_muster_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "leer");
    for (auto n : {"bild.bmp", "plan.BMP", "wand", "wand.AUS", "x.tar.gz"})
        std::ofstream(dir / n) << "x";
    auto& f = vb::form<frmTest>();
    f.File1.setPath(dir.string());
    // The pattern set here must survive the call, and the file list must again be filtered by it.
    f.File1.setPattern("*.");
    Anzeigen::MusterListeFuellen(f.List1, f.List0, f.File1);
    std::vector<std::string> muster;
    for (int32_t i = 0; i < f.List0.ListCount(); ++i)
        muster.push_back(f.List0.List(i));
    // "*.*" comes first; bild.bmp and plan.BMP give one upper-case "*.BMP", "wand" gives "*.", and
    // x.tar.gz keeps everything after its first dot. The expected list has no entry for wand.AUS.
    EXPECT_EQ(muster, (std::vector<std::string>{"*.*", "*.BMP", "*.", "*.TAR.GZ"}));
    EXPECT_EQ(f.File1.Pattern(), "*.");
    EXPECT_EQ(f.File1.ListCount(), 1); // only "wand" again

    // An empty directory leaves both lists empty and still keeps the pattern.
    f.File1.setPath((dir / "leer").string());
    Anzeigen::MusterListeFuellen(f.List1, f.List0, f.File1);
    EXPECT_EQ(f.List0.ListCount(), 0);
    EXPECT_EQ(f.List1.ListCount(), 0);
    EXPECT_EQ(f.File1.Pattern(), "*.");
    fs::remove_all(dir);
}

// A piece of a window in view: a square of 300 twips of it on the screen and outside every window in front.
// The rectangles in twips (15 a pixel) on a screen of 1024 x 768 pixels (15360 x 11520).
TEST(FreiesStueck, ASquareOfTheWindowOnTheScreenOutsideEveryWindowInFront) {
    using B = Anzeigen::Bereich;
    const B schirm{0, 0, 15360, 11520};
    // the main window at the bottom right; the report window from 0.4 of the width; the graphics window from
    // below the report window's bars (645 twips) to the foot, 13300 twips wide
    const B haupt{15360 - 7320, 11520 - 7000 - 500, 15360, 11520 - 500};
    const B bericht{6144, 0, 6144 + 9330, 11520 - 500}, grafik{0, 645, 13300, 11520};
    // Here only x 0..6144 by y 0..645 is left uncovered, which fits a side of 300 but not one of
    // 700.
    const B ecke{0, 0, 7320, 7000}; // the main window at the top left corner
    struct Fall {
        const char* was;
        B fenster;
        std::vector<B> davor;
        float seite;
        bool frei;
    } faelle[] = {
        {"under the report window whole", haupt, {bericht, grafik}, 300, false},
        {"nothing in front", haupt, {}, 300, true},
        {"at the top left corner: 645 twips above the graphics window, 6144 beside the report",
         ecke,
         {bericht, grafik},
         300,
         true},
        {"a strip of 645 twips is too low for 700", ecke, {bericht, grafik}, 700, false},
        {"a gap of exactly 300 between two windows",
         {0, 0, 3000, 3000},
         {{0, 0, 1000, 3000}, {1300, 0, 3000, 3000}},
         300,
         true},
        {"a gap of 299", {0, 0, 3000, 3000}, {{0, 0, 1000, 3000}, {1299, 0, 3000, 3000}}, 300, false},
        {"free only beyond the screen's edge", {15000, 0, 18000, 3000}, {{0, 0, 15360, 3000}}, 300, false},
        {"free under the lower edge of one and right of another",
         {0, 0, 3000, 3000},
         {{0, 0, 3000, 2000}, {0, 0, 2000, 3000}},
         300,
         true},
        {"a window not shown covers nothing", haupt, {B{}}, 300, true},
    };
    // A square of side seite must fit in the part of the window that is on the screen and outside
    // every rectangle in davor; a gap exactly seite wide is enough.
    for (const Fall& f : faelle)
        EXPECT_EQ(Anzeigen::FreiesStueck(f.fenster, f.davor, schirm, f.seite), f.frei) << f.was;
}

// The pointer is set for the whole screen, not for one form, and PfeilZeigen restores the default.
TEST_F(AnzeigenFensterTest, HourglassOverTheWholeScreenAndBack) {
    Anzeigen::SanduhrZeigen();
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbHourglass);
    Anzeigen::PfeilZeigen();
    EXPECT_EQ(vb::Screen::MousePointer(), vb::vbDefault);
}

} // namespace
