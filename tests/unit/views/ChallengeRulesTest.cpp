/*
 * Checks the arena's reward tiers and the plunder formulas as plain functions, mostly on values at
 * or just past a boundary.
 */
#include "gameModule/views/arena/ArenaPanels.h"
#include "support/Testing.h"
#include "utils/PlunderRules.h"

namespace kestu {
namespace {

TEST(ChallengeRules, AnArenaRankHasItsTierAndTheNextBetterOne) {
    // The better tier is given by its own label: rank 11 lies in 11-50, and above it stands the
    // single rank 10. Ranks 0, 1 and 2001 have none to name.
    const std::tuple<int, QString, QString> cases[] = {{0, "", ""},
                                                       {1, "1", ""},
                                                       {7, "7", "6"},
                                                       {11, "11-50", "10"},
                                                       {50, "11-50", "10"},
                                                       {51, "51-100", "11-50"},
                                                       {2000, "1001-2000", "501-1000"},
                                                       {2001, "2001-", ""}};
    for (const auto& [rank, current, better] : cases) {
        EXPECT_EQ(ArenaViewAward::tiersOf(rank).current, current) << rank;
        EXPECT_EQ(ArenaViewAward::tiersOf(rank).better, better) << rank;
    }
}

TEST(ChallengeRules, PlunderCostsAndGainsFollowThePoints) {
    using namespace PlunderRules;
    EXPECT_EQ(searchCost(0), 0);
    EXPECT_EQ(searchCost(100), 51);
    // This is more than 32 bits can hold, so the cost needs a wider type than int.
    EXPECT_EQ(searchCost(1'000'000), 5'000'000'000);
    EXPECT_EQ(pointsToWin(1000, 1003), 101);
    EXPECT_EQ(pointsToWin(1000, 2000), 300);
    // A second argument far below the first gives 0, not a negative gain.
    EXPECT_EQ(pointsToWin(1000, 400), 0);
    EXPECT_EQ(silverToWin(4000), 20'000);
    EXPECT_EQ(silverToWin(-1), 0);
}

} // namespace
} // namespace kestu
