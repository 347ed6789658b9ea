/*
 * Drags and turns a PagedStrip with pages 300 wide and checks where the strip comes to rest, what
 * still counts as a click and how long input stays locked.
 */
#include "gameModule/views/common/Dragging.h"

#include "support/Scene.h"

namespace kestu {
namespace {

TEST(PagedStrip, TurnsPastItsThresholdStopsAtItsEndsAndPressesNothing) {
    const auto ui = showLayout(R"(<clip name="strip" x="10"><rect x="-900" w="2700" h="100"/></clip>)");
    const auto strip = ui->node("strip");
    const auto pages = ui->own<PagedStrip>(ui, strip, PagedStrip::Options{.step = 300, .threshold = 50});
    pages->setPageCount(2);
    int clicks = 0;
    strip->click.add({ui.get(), [&] { ++clicks; }});

    // Each drag starts where the last one came to rest. Two pages can rest at 10 and at 10 - 300 =
    // -290; a drag of exactly -50 falls back, and one of -51 turns the page.
    const std::pair<double, double> dragsAndRests[] = {{80, 10}, {-50, 10}, {-51, -290}, {-200, -290}, {3, -290}};
    for (const auto& [distance, rest] : dragsAndRests) {
        dragStage({400, 50}, {400 + distance, 50});
        passTime(400);
        EXPECT_EQ(strip->x(), rest) << distance;
    }
    // Only the drag of 3 pixels is short enough to be a press.
    EXPECT_EQ(clicks, 1);

    // Losing the current page brings the strip back at once, without any time passing.
    pages->setPageCount(1);
    EXPECT_EQ(strip->x(), 10);
}

TEST(PagedStrip, ARecyclingStripReturnsToRestAndItsLockEndsWithItsScreen) {
    const auto ui = showLayout(R"(<clip name="strip"><rect w="900" h="100"/></clip>)");
    const auto pages = ui->own<PagedStrip>(ui, ui->node("strip"),
                                           PagedStrip::Options{.step = 300, .recycles = true, .locksInput = true});
    pages->setPageCount(5);
    pages->turn(1);
    passTime(400);
    EXPECT_EQ(pages->page(), 1);
    EXPECT_EQ(ui->node("strip")->x(), 0);

    // The screen is disposed of in the middle of a turn, while the lock is held.
    pages->turn(1);
    EXPECT_TRUE(stage().inputLocked());
    ui->dispose();
    EXPECT_FALSE(stage().inputLocked());
}

} // namespace
} // namespace kestu
