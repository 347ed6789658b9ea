#include "gameModule/views/faction/FactionViewLog.h"
#include "support/Testing.h"

namespace kestu {
namespace {

TEST(FactionLog, LinesComeToRestWithinTheWindow) {
    const struct {
        double top, length, expected;
    } cases[] = {
        {0, 0, 130},      // No events at all.
        {300, 90, 130},   // A short log dragged down or up returns to the top.
        {-200, 420, 130}, //
        {200, 600, 130},  // A long one dragged down stops at the top,
        {-400, 600, -46}, // dragged up, with its bottom at the window's bottom,
        {-40, 600, -46},  // also when that bottom is just short of the window's edge,
        {-30, 600, -30},  // but not once it is further down.
        {100, 600, 100},  //
        {-100, 425, 129}, // Just longer than the window.
    };
    for (const auto& [top, length, expected] : cases)
        EXPECT_EQ(FactionViewLog::settledTop(top, length), expected) << top << " " << length;
}

} // namespace
} // namespace kestu
