// The request's slot that loads the graphics window after a run (run/connect_windows.cpp) hands the window
// what the run did not verify: the statics picture of a stage without a valid result, printed, is the notice.
#include <gtest/gtest.h>

#include "platform/draw/devices.h"
#include "platform/forms/headless.h"
#include "platform/forms/registry.h"
#include "request/run_windows.h"
#include "run/connect_windows.h"
#include "run/windows.h"
#include "tests/graphics/graphics_fixture.h"
#include "tests/graphics/plot_writer.h"

namespace {

using grafik_test::RecordOp;

class GrafikSlot : public grafik_test::GrafikTest {
protected:
    void SetUp() override {
        GrafikTest::SetUp();
        vb::headless::ResetForms();
        vb::ClearRegistry();
        vb::draw::ResetDevices();
        RegisterFrameRunWindows();
        drucker_ = grafik_test::FensterEinrichten();
        zorrun::FensterStandard();
    }
    void TearDown() override {
        vb::draw::SetPrinter(nullptr);
        vb::headless::ResetForms();
        vb::ClearRegistry();
        zorrun::Fenster() = {};
    }
    std::unique_ptr<grafik_test::RecordingSurface> drucker_;
};

TEST_F(GrafikSlot, TheGraphicsWindowIsLoadedWithTheFindingsOfTheRun) {
    zorm1::P.AnzLF = 1;
    zorm1::P.AnzAush = 2;
    grafik_test::PlotDatei(grafik_test::Lauf(1, 2));
    vb::script::menu("frmZorG1.mnuWeiter"); // picture 2: the statics of stage 1, which has no valid result
    vb::script::menu("frmZorG1.mnuBildDrucken");
    vb::script::close("frmZorG1");
    zorrun::Fenster().GrafikFensterLaden(zor::Befunde{{1, 1, "", "", true}});
    bool hinweis = false;
    for (const auto& r : drucker_->Records())
        hinweis |= r.op == RecordOp::Print && r.text == "Lastfall 1, Aushub 1 \u2013 nicht nachgewiesen";
    EXPECT_EQ(drucker_->DocumentsEnded(), 1);
    EXPECT_TRUE(hinweis);
}

} // namespace
