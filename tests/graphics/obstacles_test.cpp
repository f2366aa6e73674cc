// What a label keeps clear of: the lines and filled boxes of its picture as a first run records them.
#include "graphics/obstacles.h"

#include <gtest/gtest.h>

#include "platform/draw/recorder.h"

namespace {

using vb::draw::LineKind;
using vb::draw::RecordingSurface;

// A window of 100 x 100 pixels in twips (1500 x 1500), 15 twips a pixel: a pen of DrawWidth 1 is half a pixel
// (7.5 twips) to each side of its line.
class Hindernisse : public ::testing::Test {
protected:
    std::unique_ptr<RecordingSurface> lauf = RecordingSurface::Screen(100, 100);
    zorg::Hindernisse h;
    // a label's cell from (x1, y1) to (x2, y2), unturned
    static zorg::Hindernisse::Zelle Zelle(double x1, double y1, double x2, double y2) {
        return {x1, y1, x2 - x1, y2 - y1};
    }
};

TEST(StreckeDurchKasten, OnlyWhatPassesThroughTheInsideCounts) {
    // the box 0..10 x 0..10
    EXPECT_TRUE(zorg::StreckeDurchKasten(-5, 5, 15, 5, 0, 0, 10, 10));    // straight through
    EXPECT_TRUE(zorg::StreckeDurchKasten(2, 2, 3, 3, 0, 0, 10, 10));      // wholly inside
    EXPECT_TRUE(zorg::StreckeDurchKasten(-5, 0, 5, 10, 0, 0, 10, 10));    // in over a corner's side
    EXPECT_FALSE(zorg::StreckeDurchKasten(-5, 10, 15, 10, 0, 0, 10, 10)); // along its lower edge
    EXPECT_FALSE(zorg::StreckeDurchKasten(-5, 0, 0, -5, 0, 0, 10, 10));   // past its corner
    EXPECT_FALSE(zorg::StreckeDurchKasten(11, 0, 11, 10, 0, 0, 10, 10));  // beside it
    EXPECT_FALSE(zorg::StreckeDurchKasten(-5, 5, -1, 5, 0, 0, 10, 10));   // ending before it
}

// Drawing calls: 0 a line across y = 300, 1 a box filled white over 0..600 x 0..600, 2 a line across y = 900
// (drawn after a label whose call comes second), 3 an open box 1000..1400 x 1000..1400.
TEST_F(Hindernisse, LinesAfterTheLabelOrShowingThroughItAndBoxesFilledOverIt) {
    lauf->Line(0, 300, 1500, 300);
    lauf->Line(0, 0, 600, 600, vb::draw::vbWhite, LineKind::FilledBox);
    lauf->Line(0, 900, 1500, 900);
    lauf->Line(1000, 1000, 1400, 1400, vb::draw::kNoColor, LineKind::Box);
    h.Aufnehmen(*lauf, {2, 4});
    EXPECT_EQ(h.NaechsteStelle(), 2u);
    EXPECT_EQ(h.NaechsteStelle(), 4u);
    EXPECT_EQ(h.NaechsteStelle(), 0u); // a label the first run did not place: every line counts as after it
    const double spiel = 15;
    // the line at y = 300 was drawn before a label standing on it at 700..800 across the page: a
    // transparent label shows it, and an opaque one would hide it
    // (AnOpaqueLabelHidesOnlyTheDottedLinesOfLevels)
    EXPECT_FALSE(h.Frei(Zelle(700, 250, 800, 350), 2, true, spiel));
    EXPECT_FALSE(h.Frei(Zelle(700, 250, 800, 350), 2, false, spiel));
    // under the white box, filled after that line and before the label, the line is hidden
    EXPECT_TRUE(h.Frei(Zelle(100, 250, 200, 350), 2, true, spiel));
    // a label called before the white box lies under it
    EXPECT_FALSE(h.Frei(Zelle(100, 400, 200, 500), 1, true, spiel));
    EXPECT_TRUE(h.Frei(Zelle(100, 400, 200, 500), 2, true, spiel));
    // the line at y = 900, drawn after the label, crosses it, opaque or not; a label a pixel and a half
    // above it (its pen half a pixel) stands clear, one touching it by less than a pixel too
    EXPECT_FALSE(h.Frei(Zelle(100, 850, 200, 950), 2, false, spiel));
    EXPECT_TRUE(h.Frei(Zelle(100, 800, 200, 877.5), 2, false, spiel));
    EXPECT_TRUE(h.Frei(Zelle(100, 800, 200, 900), 2, false, spiel));
    EXPECT_FALSE(h.Frei(Zelle(100, 800, 200, 923), 2, false, spiel));
    // the open box: its sides count as lines, its inside is free
    EXPECT_FALSE(h.Frei(Zelle(950, 1100, 1050, 1200), 2, false, spiel));
    EXPECT_TRUE(h.Frei(Zelle(1100, 1100, 1300, 1300), 2, false, spiel));
}

// A label turned by 90 degrees (reading upward from its corner): its cell runs up from the corner and to its
// right by its height. A horizontal line through its length crosses it; one beside it does not.
TEST_F(Hindernisse, ATurnedLabelIsCrossedWhereItsTurnedCellIs) {
    lauf->Line(0, 500, 1500, 500);
    lauf->Line(0, 1200, 1500, 1200);
    h.Aufnehmen(*lauf, {});
    // corner (700, 1000), 400 long upward (to y = 600), 100 high to the right (to x = 800)
    const zorg::Hindernisse::Zelle gedreht{700, 1000, 400, 100, 0, 1};
    EXPECT_TRUE(h.Frei(gedreht, 0, false, 15));
    const zorg::Hindernisse::Zelle laenger{700, 1000, 600,
                                           100, 0,    1}; // up to y = 400: through the line at 500
    EXPECT_FALSE(h.Frei(laenger, 0, false, 15));
}

} // namespace

namespace {

// An opaque label may stand on the dotted line of a level drawn before it; a solid line drawn before it (an
// outline, a hatching, an axis, the mark of a level) it would hide, as a line drawn after it would cross it.
TEST_F(Hindernisse, AnOpaqueLabelHidesOnlyTheDottedLinesOfLevels) {
    lauf->Line(0, 300, 1500, 300);
    lauf->SetDrawStyle(vb::draw::vbDot);
    lauf->Line(0, 600, 1500, 600);
    lauf->SetDrawStyle(vb::draw::vbSolid);
    h.Aufnehmen(*lauf, {});
    EXPECT_FALSE(h.Frei(Zelle(700, 250, 800, 350), 2, false, 15));
    EXPECT_TRUE(h.Frei(Zelle(700, 550, 800, 650), 2, false, 15));
    EXPECT_FALSE(h.Frei(Zelle(700, 550, 800, 650), 2, true, 15)); // the dotted line shows through
}

// A box filled after a label inside the device (a legend's) is kept a quarter of the label's height off, as a
// label beside it; a band along the device's edge and the background of a text only must not cover it.
TEST_F(Hindernisse, ALabelKeepsAQuarterOfItsHeightOffALegendFilledAfterIt) {
    lauf->Line(500, 500, 1000, 1000, vb::draw::vbWhite, LineKind::FilledBox); // a legend
    lauf->Line(0, 1200, 1500, 1500, vb::draw::vbWhite, LineKind::FilledBox);  // a band at the foot
    lauf->Line(1200, 100, 1250, 400, vb::draw::vbWhite, LineKind::FilledBox); // a text's background
    h.Aufnehmen(*lauf, {});
    // cells 100 high: a quarter is 25 twips
    EXPECT_FALSE(h.Frei(Zelle(300, 600, 480, 700), 0, true, 15));   // 20 before the legend
    EXPECT_TRUE(h.Frei(Zelle(300, 600, 470, 700), 0, true, 15));    // 30 before it
    EXPECT_FALSE(h.Frei(Zelle(600, 1010, 700, 1110), 0, true, 15)); // 10 below it
    EXPECT_TRUE(h.Frei(Zelle(300, 1090, 400, 1190), 0, true, 15));  // 10 above the band
    EXPECT_TRUE(h.Frei(Zelle(1000, 200, 1190, 300), 0, true, 15));  // 10 beside the background
    EXPECT_TRUE(h.Frei(Zelle(300, 600, 480, 700), 1, true, 15));    // the legend filled before it
}

} // namespace
