// The main of every unit test executable: GoogleTest's own, and before each test every program-wide state
// back to where it stood when the test environments had been set up (tests/support/run_reset.h), so that no
// test passes or fails by what another test left in the process, whichever order they run in.
#include <gtest/gtest.h>

#include "tests/support/run_reset.h"

namespace {

class VorJedemTestZuruecksetzen : public ::testing::EmptyTestEventListener {
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override { zortest::ZustandMerken(); }
    // Before the test's fixture is made.
    void OnTestStart(const ::testing::TestInfo&) override { zortest::ZustandZuruecksetzen(); }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new VorJedemTestZuruecksetzen);
    return RUN_ALL_TESTS();
}
