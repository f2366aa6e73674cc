// The settings frames of the graphics window: first on a small window of their own (what a box stores),
// then in the graphics window itself, where a script of user actions changes the settings and the next
// drawing uses them, and finally the round trip through the settings file and the project file.
#include <filesystem>

#include "frame/project_file.h"
#include "frame/settings.h"
#include "graphics/drawing.h"
#include "graphics/frmZorG1.h"
#include "graphics/settings.h"
#include "graphics_fixture.h"
#include "platform/draw/devices.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/vbnum.h"
#include "plot_writer.h"

using zorm1::P;

namespace grafik_test {
namespace {

class frmProbe : public vb::Form {
public:
    zorg::GrafikEinstellungen einst{*this, [this] { ++neu; }};
    int neu = 0;
    frmProbe() : vb::Form("frmProbe") { setClientSize(9000, 6000); }
    void Form_Load() override { Show(); }
};

class Einstellungen : public GrafikTest {
protected:
    void SetUp() override {
        GrafikTest::SetUp();
        vb::headless::ResetForms();
        vb::draw::ResetDevices();
        // Fixing the separator to a point makes inputs such as "6.5" and "62.5" parse the same
        // whatever the machine's locale is.
        vb::SetDecimalSeparator('.');
        // Every test starts from 10 on all four margins, so the expected margins in the tables are
        // measured against known neighbours.
        P.GrafikRandLinks = P.GrafikRandRechts = P.GrafikRandOben = P.GrafikRandUnten = 10;
    }
    void TearDown() override {
        vb::headless::ResetForms();
        vb::SetDecimalSeparator(0);
    }
    // Types a text into a box of the probe window and leaves it for the frame's OK.
    static void Eingeben(const std::string& box, const std::string& text, const std::string& ok) {
        // Gives the box focus before typing so that type() fills that box and not whichever
        // control had focus last.
        vb::user::focus("frmProbe." + box);
        vb::user::type(text);
        vb::user::click("frmProbe." + ok);
    }
};

TEST_F(Einstellungen, MarginsAreRoundedKeepTheirMinimumsAndNeedADrawingArea) {
    auto& f = vb::form<frmProbe>();
    // The case type for the margin table: feld points at the ProjectData margin the case changes,
    // zeigt is the box text after OK, and beep says whether a refusal is expected.
    struct Rand {
        std::string box, text;
        int16_t zorm1::ProjectData::*feld;
        int16_t erwartet;
        std::string zeigt;
        bool beep;
    };
    // the recording printer's sheet: 200 x 287 mm printable in portrait
    const Rand faelle[] = {
        {"txtRandLinks", "3", &zorm1::ProjectData::GrafikRandLinks, 6, "6", false},
        {"txtRandUnten", "3", &zorm1::ProjectData::GrafikRandUnten, 5, "5", false},
        {"txtRandLinks", "6.5", &zorm1::ProjectData::GrafikRandLinks, 6, "6", false},
        {"txtRandLinks", "7.5", &zorm1::ProjectData::GrafikRandLinks, 8, "8", false},
        {"txtRandRechts", "-4", &zorm1::ProjectData::GrafikRandRechts, 6, "6", false},
        {"txtRandLinks", "150", &zorm1::ProjectData::GrafikRandLinks, 150, "150", false},
        {"txtRandLinks", "190", &zorm1::ProjectData::GrafikRandLinks, 10, "10", true}, // 190 + 10 = 200 mm
        {"txtRandOben", "99999", &zorm1::ProjectData::GrafikRandOben, 10, "10", true}, // beyond 16 bits
        {"txtRandOben", "278", &zorm1::ProjectData::GrafikRandOben, 10, "10", true},   // 278 + 10 > 287
        {"txtRandOben", "270", &zorm1::ProjectData::GrafikRandOben, 270, "270", false},
    };
    // The minimums differ per side: 3 becomes 6 on the left but 5 at the bottom. Halves go to the
    // even integer, so 6.5 gives 6 and 7.5 gives 8.
    for (const auto& r : faelle) {
        SCOPED_TRACE(r.box + " " + r.text);
        // Margins and the left box are put back to 10 for each case, so a case never sees the
        // value the previous case stored.
        P.GrafikRandLinks = P.GrafikRandRechts = P.GrafikRandOben = P.GrafikRandUnten = 10;
        f.einst.txtRandLinks.setText("10");
        vb::user::menu("frmProbe.mnuRaender");
        // The beep count is taken just before typing, so only a beep from this case's OK is
        // counted.
        const int beeps = vb::headless::BeepCount();
        Eingeben(r.box, r.text, "cmdOKRand");
        // Reads the margin the case targets through its member pointer, whichever of the four it
        // is.
        EXPECT_EQ(P.*(r.feld), r.erwartet);
        EXPECT_EQ(vb::headless::text("frmProbe." + r.box), r.zeigt);
        EXPECT_EQ(vb::headless::BeepCount() > beeps, r.beep);
    }
    // with the header and footer boxes 2 x 20.5 mm more are needed: 240 + 10 + 41 > 287
    P.H504Ein = -1;
    P.GrafikRandOben = 10;
    vb::user::menu("frmProbe.mnuRaender");
    Eingeben("txtRandOben", "240", "cmdOKRand");
    EXPECT_EQ(P.GrafikRandOben, 10);
    // The frame is expected to be hidden even after this refused top margin.
    EXPECT_FALSE(vb::headless::visible("frmProbe.frmRand"));
    // neu counts callbacks over the whole test, so this only checks that the settings object
    // reported a change at least once.
    EXPECT_GT(f.neu, 0);
}

TEST_F(Einstellungen, ScaleAndOriginKeepTheirFractionsAndRefuseWhatASingleCannotHold) {
    auto& f = vb::form<frmProbe>();
    P.Massstab = 100;
    vb::user::menu("frmProbe.mnuMassstab");
    EXPECT_TRUE(vb::headless::visible("frmProbe.frmMass"));
    EXPECT_EQ(vb::headless::text("frmProbe.txtMass"), "100");
    Eingeben("txtMass", "62.5", "cmdOKMass");
    EXPECT_FLOAT_EQ(P.Massstab, 62.5f);
    EXPECT_FALSE(vb::headless::visible("frmProbe.frmMass"));
    // One accepted scale gives exactly one callback.
    EXPECT_EQ(f.neu, 1);
    vb::user::menu("frmProbe.mnuMassstab");
    // 1 followed by 40 zeros is 1e40, beyond the single-precision maximum of about 3.4e38, so the
    // stored 62.5 stays and the box is reset to it.
    Eingeben("txtMass", "1" + std::string(40, '0'), "cmdOKMass");
    EXPECT_FLOAT_EQ(P.Massstab, 62.5f);
    EXPECT_EQ(vb::headless::text("frmProbe.txtMass"), "62.5");

    // 0 and below are accepted here and drawn at 1 : 100
    for (const char* t : {"0", "-50"}) {
        vb::user::menu("frmProbe.mnuMassstab");
        Eingeben("txtMass", t, "cmdOKMass");
        EXPECT_FLOAT_EQ(P.Massstab, static_cast<float>(vb::Val(t)));
        // Runs the scale setup on the fixture's window, which derives Grafik().ZeichenEinheit from
        // P.Massstab.
        ASSERT_TRUE(zorg::MassstabEinrichten(*fenster_));
        EXPECT_FLOAT_EQ(zorg::Grafik().ZeichenEinheit, 100 * 0.25f / 1000) << t;
    }

    vb::user::menu("frmProbe.mnuNullpunkt");
    // The origin frame focuses the x box itself, which is why the next type() needs no focus()
    // call.
    EXPECT_EQ(vb::headless::focused(), "frmProbe.txtxNull");
    vb::user::type("-1.25");
    vb::user::focus("frmProbe.txtZnull");
    vb::user::type("2.5");
    vb::user::click("frmProbe.cmdxNullOK");
    EXPECT_FLOAT_EQ(P.xNull, -1.25f);
    EXPECT_FLOAT_EQ(P.zNull, 2.5f);
    // The expected 5 is the running total of callbacks over every OK clicked in this test.
    EXPECT_EQ(f.neu, 5);
}

TEST_F(Einstellungen, FontFrameOpensWithTheOptionOfTheNameAndChoosesAnInstalledFont) {
    auto& f = vb::form<frmProbe>();
    struct Fall {
        std::string name;
        int gewaehlt;
    } faelle[] = {{"Courier New", 2}, {"Arial", 0}, {"Wingdings", -1}};
    for (const auto& c : faelle) {
        P.GrafikFontName = c.name;
        vb::user::menu("frmProbe.mnuSchrift");
        // Options 0 to 2 are checked against the expected index. A name with no option, such as
        // Wingdings, leaves all three unset.
        for (int16_t i = 0; i < 3; ++i)
            EXPECT_EQ(f.einst.Option1(i).Value(), i == c.gewaehlt) << c.name << " " << i;
    }
    // "( Times New Roman )" becomes the installed name; without such a font the previous name stays
    P.GrafikFontName = "Arial";
    vb::user::click("frmProbe.Option1(1)");
    // The stored name is checked only after focus moves away from the option.
    vb::user::focus("frmProbe.chkSchriftFett");
    EXPECT_EQ(P.GrafikFontName, "Times New Roman");
    // With only two fonts installed Times New Roman is missing, so choosing its option must keep
    // the previous name.
    vb::headless::SetFonts({"Courier New", "Arial"});
    P.GrafikFontName = "Arial";
    vb::user::click("frmProbe.Option1(1)");
    vb::user::focus("frmProbe.chkSchriftFett");
    EXPECT_EQ(P.GrafikFontName, "Arial");
    P.GrafikFontName = "Wingdings";
    // Asking for a font that is not installed returns false, yet the asked-for name is still
    // stored in P.GrafikFontName.
    EXPECT_FALSE(zorg::SchriftVorhanden("x"));
    EXPECT_EQ(P.GrafikFontName, "x");
}

TEST_F(Einstellungen, FontSizeShownWithTheLocaleSeparatorIsReadBackWithIt) {
    for (char sep : {',', '.'}) {
        vb::SetDecimalSeparator(sep);
        // The forms are reset so that the probe window is built fresh under each separator.
        vb::headless::ResetForms();
        auto& f = vb::form<frmProbe>();
        P.GrafikFontSize = 6.75f;
        f.einst.EinstellungenAnzeigen();
        vb::user::menu("frmProbe.mnuSchrift");
        // 10 pt is 13.3 pixels at 96 dpi: the window takes 13 pixels, 9.75 pt
        vb::user::scroll("frmProbe.HScroll1", 10);
        // The label shows the size with the current separator, and OK must read it back with the
        // same one to store 9.75.
        EXPECT_EQ(vb::headless::text("frmProbe.Label1(4)"), sep == ',' ? "9,75" : "9.75");
        vb::user::click("frmProbe.cmdOKSchrift");
        EXPECT_FLOAT_EQ(P.GrafikFontSize, 9.75f) << sep;
        // an untouched display shows the stored size and gives it back unchanged
        P.GrafikFontSize = 8.25f;
        f.einst.EinstellungenAnzeigen();
        vb::user::menu("frmProbe.mnuSchrift");
        vb::user::click("frmProbe.cmdOKSchrift");
        EXPECT_FLOAT_EQ(P.GrafikFontSize, 8.25f) << sep;
    }
}

TEST_F(Einstellungen, EachMenuShowsItsFrameAndClosesTheOthersButTheOriginFrameStays) {
    vb::form<frmProbe>();
    vb::user::menu("frmProbe.mnuNullpunkt");
    // Opening the font frame leaves the origin frame visible, unlike the other frames.
    vb::user::menu("frmProbe.mnuSchrift");
    EXPECT_TRUE(vb::headless::visible("frmProbe.frmNullpunkt"));
    vb::user::menu("frmProbe.mnuRaender");
    EXPECT_FALSE(vb::headless::visible("frmProbe.frmSchrift"));
    EXPECT_TRUE(vb::headless::visible("frmProbe.frmRand"));
    vb::user::menu("frmProbe.mnuMassstab");
    EXPECT_FALSE(vb::headless::visible("frmProbe.frmRand"));
    vb::user::menu("frmProbe.mnuNullpunkt");
    EXPECT_FALSE(vb::headless::visible("frmProbe.frmMass"));
    EXPECT_TRUE(vb::headless::visible("frmProbe.frmNullpunkt"));
}

// ------------------------------------------------------------------- in the graphics window

class FensterEinstellungen : public Einstellungen {
protected:
    void SetUp() override {
        Einstellungen::SetUp();
        // Clearing the registry keeps window settings saved by one test from reaching the next.
        vb::ClearRegistry();
        // FensterEinrichten hands back the recording printer that the printout checks later read.
        drucker_ = FensterEinrichten();
        P.AnzLF = 1;
        P.AnzAush = 1;
        PlotDatei(Lauf(1, 1));
    }
    void TearDown() override {
        // The printer is detached here while drucker_ still owns the surface, since the fixture's
        // members are destroyed only after TearDown.
        vb::draw::SetPrinter(nullptr);
        vb::ClearRegistry();
        Einstellungen::TearDown();
    }
    // Assumes frmZorG1 is loaded. The cast is unchecked.
    static frmZorG1& G() { return *static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1")); }
    // The font of the last text drawn on the window.
    static vb::draw::FontSpec LetzteSchrift() {
        auto rec = vb::headless::Recorder(G().surface());
        vb::draw::FontSpec f;
        // Each print record overwrites the last, so the font of the final text wins. If nothing
        // was printed, the result is a default FontSpec.
        for (const auto& r : rec->Records())
            if (r.op == RecordOp::Print) f = r.font;
        return f;
    }
    std::unique_ptr<RecordingSurface> drucker_;
};

TEST_F(FensterEinstellungen, ANewUsersChangesTakeEffectAtTheNextDrawing) {
    using namespace vb::script;
    int bilder = 0;
    // Drawings are counted by the length of verlauf. bilder keeps the count at the last check, so
    // each later step can expect exactly one more.
    auto gezeichnet = [&bilder] { bilder = static_cast<int>(G().Folge().verlauf.size()); };
    // The call steps run in script order between the user actions, so this records the count
    // before any setting changes.
    call(gezeichnet);
    // scale 1 : 50
    menu("frmZorG1.mnuMassstab");
    focus("frmZorG1.txtMass");
    type("50");
    click("frmZorG1.cmdOKMass");
    float links50 = 0; // the frame's left edge at 1 : 50
    call([&] {
        EXPECT_EQ(static_cast<int>(G().Folge().verlauf.size()), bilder + 1); // drawn again
        EXPECT_FLOAT_EQ(zorg::Grafik().ZeichenEinheit, 50 * 0.25f / 1000);
        links50 = zorg::Grafik().BildLinks;
        // The baseline is moved up so that the origin step is counted from this drawing.
        gezeichnet();
    });
    // origin shifted 2 m to the right and 1 m down: the frame moves the other way
    menu("frmZorG1.mnuNullpunkt");
    // This goes into txtxNull, which the origin frame focuses on opening.
    type("2");
    focus("frmZorG1.txtZnull");
    type("1");
    // Typing alone must not redraw. The change applies only on cmdxNullOK.
    call([&] { EXPECT_EQ(static_cast<int>(G().Folge().verlauf.size()), bilder); }); // not before OK
    click("frmZorG1.cmdxNullOK");
    call([&] {
        EXPECT_EQ(static_cast<int>(G().Folge().verlauf.size()), bilder + 1);
        // the frame of the 1 : 50 window, moved by the shift
        EXPECT_NEAR(zorg::Grafik().BildLinks, links50 - 2.0f, 1e-4f);
        EXPECT_FLOAT_EQ(P.xNull, 2.0f);
        EXPECT_FLOAT_EQ(P.zNull, 1.0f);
    });
    // font "( Times New Roman )", bold, 10 pt (9.75 on the screen)
    menu("frmZorG1.mnuSchrift");
    click("frmZorG1.Option1(1)");
    click("frmZorG1.chkSchriftFett");
    scroll("frmZorG1.HScroll1", 10);
    click("frmZorG1.cmdOKSchrift");
    call([&] {
        EXPECT_EQ(P.GrafikFontName, "Times New Roman");
        EXPECT_EQ(P.GrafikFontBold, 1);
        EXPECT_FLOAT_EQ(P.GrafikFontSize, 9.75f);
        const auto f = LetzteSchrift();
        EXPECT_EQ(f.name, "Times New Roman");
        EXPECT_TRUE(f.bold);
        EXPECT_FALSE(vb::headless::visible("frmZorG1.frmSchrift"));
    });
    // margins, then landscape, then a printout
    menu("frmZorG1.mnuRaender");
    focus("frmZorG1.txtRandLinks");
    type("3");
    click("frmZorG1.cmdOKRand");
    // The window is maximised inside the script so the landscape menu's return to vbNormal can be
    // checked.
    call([&] { G().setWindowState(vb::vbMaximized); }); // the user maximised it: landscape brings it back
    menu("frmZorG1.mnuQuerein");
    call([&] {
        // The left margin typed as 3 was raised to its minimum of 6.
        EXPECT_EQ(P.GrafikRandLinks, 6);
        EXPECT_EQ(P.Querformat, -1);
        EXPECT_EQ(G().Caption(), "Grafik anzeigen; Ausdruck im Querformat");
        EXPECT_EQ(G().WindowState(), vb::vbNormal);
        // half the screen's width, or more where the labels need it to be as large as the report's text (12
        // pixels: Times New Roman 9.75 is 13 pixels on the printed picture's scale, so the window may show
        // the picture a little smaller than printed)
        EXPECT_GE(G().Width(), 0.5f * vb::Screen::Width());
        // The font size in points is turned into pixels at 96 dpi, with 1e-3 allowing for float
        // rounding.
        EXPECT_GE(LetzteSchrift().size * 96 / 72 + 1e-3, 12.0f);
    });
    menu("frmZorG1.mnuBildDrucken");
    call([&] {
        bool quer = false;
        // Landscape may be set when the document begins or at a new page, so both kinds of record
        // are accepted.
        for (const auto& r : drucker_->Records())
            quer |= (r.op == RecordOp::BeginDoc || r.op == RecordOp::NewPage) &&
                    r.orientation == vb::draw::vbPRORLandscape;
        EXPECT_TRUE(quer);
        // Exactly one print job was finished.
        EXPECT_EQ(drucker_->DocumentsEnded(), 1);
    });
    menu("frmZorG1.mnuQueraus");
    call([&] {
        EXPECT_EQ(P.Querformat, 0);
        EXPECT_EQ(G().Caption(), "Grafik anzeigen; Ausdruck im Hochformat");
    });
    close("frmZorG1");
    vb::FormByName("frmZorG1");
}

TEST_F(FensterEinstellungen, NavigationClosesScaleMarginAndFontFramesButNotTheOriginFrame) {
    using namespace vb::script;
    // A plot file with a second run is written, and AnzAush is raised to 2 so that mnuWeiter and
    // mnuZurueck have somewhere to move.
    PlotDatei(Lauf(1, 2));
    P.AnzAush = 2;
    menu("frmZorG1.mnuNullpunkt");
    menu("frmZorG1.mnuRaender");
    menu("frmZorG1.mnuWeiter");
    call([] {
        EXPECT_FALSE(vb::headless::visible("frmZorG1.frmRand"));
        // Moving to the next drawing closed the margin frame, while the origin frame opened
        // earlier is still shown.
        EXPECT_TRUE(vb::headless::visible("frmZorG1.frmNullpunkt"));
    });
    menu("frmZorG1.mnuSchrift");
    menu("frmZorG1.mnuZurueck");
    call([] { EXPECT_TRUE(vb::headless::visible("frmZorG1.frmSchrift")); });
    close("frmZorG1");
    vb::FormByName("frmZorG1");
}

TEST_F(FensterEinstellungen, SettingsSurviveTheSettingsFileAndTheProjectFile) {
    using namespace vb::script;
    // Appending an empty part leaves a trailing separator on the folder path.
    P.WurzelOrdner = (std::filesystem::current_path() / "").string();
    menu("frmZorG1.mnuRaender");
    focus("frmZorG1.txtRandOben");
    type("12");
    focus("frmZorG1.txtRandUnten");
    // 7.5 rounds to 8, the value checked after reading back.
    type("7.5");
    click("frmZorG1.cmdOKRand");
    menu("frmZorG1.mnuSchrift");
    click("frmZorG1.Option1(2)");
    // Scrolling to 12 gives 16 pixels, which is 12 pt at 96 dpi.
    scroll("frmZorG1.HScroll1", 12);
    click("frmZorG1.cmdOKSchrift");
    menu("frmZorG1.mnuQuerein");
    menu("frmZorG1.mnuMassstab");
    focus("frmZorG1.txtMass");
    type("75");
    click("frmZorG1.cmdOKMass");
    menu("frmZorG1.mnuNullpunkt");
    type("-0.5");
    focus("frmZorG1.txtZnull");
    type("1.5");
    click("frmZorG1.cmdxNullOK");
    close("frmZorG1");
    vb::FormByName("frmZorG1");
    // The settings file is written only after the window is closed, from the values left in P.
    ASSERT_TRUE(Anzeigen::PfadDateiSchreiben(Anzeigen::GrafikFensterplatz));
    const std::string projekt = (std::filesystem::current_path() / "einst.zor").string();
    ASSERT_TRUE(zorm1::EingabeSchreiben(projekt));
    const float groesse = P.GrafikFontSize;
    EXPECT_FLOAT_EQ(groesse, 12.0f); // 16 pixels exactly
    // Clearing P means every later check can pass only through the files.
    zorm1::ResetProjectData();
    // The folder is set again after the reset so that the settings file is read from where it was
    // written.
    P.WurzelOrdner = (std::filesystem::current_path() / "").string();
    Anzeigen::PfadDateiLesen(Anzeigen::GrafikFensterplatz);
    EXPECT_EQ(P.GrafikRandOben, 12);
    EXPECT_EQ(P.GrafikRandUnten, 8);
    // The left margin was never changed, so it keeps the fixture's 10.
    EXPECT_EQ(P.GrafikRandLinks, 10);
    EXPECT_EQ(P.GrafikFontName, "Courier New");
    EXPECT_FLOAT_EQ(P.GrafikFontSize, groesse);
    EXPECT_EQ(P.Querformat, -1);
    // Scale and origin come back from the project file, not from the settings file read above.
    ASSERT_TRUE(zorm1::EingabeLesen(projekt));
    EXPECT_FLOAT_EQ(P.Massstab, 75.0f);
    EXPECT_FLOAT_EQ(P.xNull, -0.5f);
    EXPECT_FLOAT_EQ(P.zNull, 1.5f);
}

} // namespace
} // namespace grafik_test
