/*
 * Checks which partners and souls a Meal picks for a partner to eat, by quick selection and by
 * hand, and the growth formulas beneath. mealFor sets up a target and its food with known values,
 * and picksOf flattens the choice into one list, partners first and souls after them.
 */
#include "gameModule/views/partner/Meal.h"

#include "support/Tables.h"
#include "support/Testing.h"
#include "utils/PartnerGrowth.h"

namespace kestu {
namespace {

/// Templates are numbered by quality. A partner of quality 1 gives 9,000, and one of quality 2 gives 48,000.
class Feeding : public testing::Test {
protected:
    Feeding() {
        storeTable("characters", R"({"define": ["hbjgwpz", "fl"], "1": [1, 0], "2": [2, 0], "3": [3, 0]})");
        storeTable("items", R"({"define": ["djlx", "pz", "hbjy"], "1": [12, 1, 100], "3": [12, 3, 5000]})");
    }

    /// For a target of quality 2, who starts level n at 10 (n - 1)^3.
    static Meal mealFor(int exp) {
        const auto partner = [](int id, int tpl, int itsExp = 0) {
            return make<PartnerVO>(SocketPartnerVO{.id = id, .tpl = tpl, .exp = itsExp});
        };
        // The target, partner 1, is also among those offered but is left out of the fodder, so a
        // list of picks has three partners and two kinds of souls. Both come out by rising
        // quality: partners 4, 3 and 2, then the souls worth 100 and 5,000.
        return {partner(1, 2, exp),
                {partner(1, 2), partner(2, 3), partner(3, 2), partner(4, 1)},
                {make<ItemVO>(SocketItemVO{.tpl = 3, .count = 4}), make<ItemVO>(SocketItemVO{.tpl = 1, .count = 20})}};
    }

    static std::vector<int> picksOf(const Meal& meal) {
        std::vector<int> picks;
        for (const Meal::Fodder& each : meal.fodder())
            picks.push_back(each.ticked);
        for (const Meal::Souls& each : meal.souls())
            picks.push_back(each.picked);
        return picks;
    }
};

TEST_F(Feeding, QuickSelectionStopsWithinTheTeamsLevel) {
    const struct {
        const char* what;
        int exp, quality, teamLevel;
        std::vector<int> picks;
        // Whether the target ends up exactly at the team's level; starting beyond it gives false.
        bool reached;
    } cases[] = {
        {"all of the qualities asked for", 0, 2, 100, {1, 1, 0, 20, 0}, false},
        {"a partner reaches the level", 0, 3, 10, {1, 0, 0, 0, 0}, true},
        {"partners that overshoot are passed over", 0, 3, 11, {1, 0, 0, 10, 0}, true},
        {"so is a soul that overshoots alone", 0, 3, 8, {0, 0, 0, 20, 0}, false},
        {"already at the level", 10'000, 3, 11, {0, 0, 0, 0, 0}, true},
        {"beyond the level", 20'000, 3, 11, {0, 0, 0, 0, 0}, false},
    };
    for (const auto& each : cases) {
        Meal meal = mealFor(each.exp);
        // Level 11 runs from 10,000 to 13,309: the partner worth 9,000 fits, one of 48,000 does
        // not, and ten souls of 100 fill the gap. Level 8 runs from 3,430 to 5,119: no partner
        // fits, the small souls give 2,000, and 5,000 more would be too much.
        EXPECT_EQ(meal.selectUpTo(each.quality, true, each.teamLevel), each.reached) << each.what;
        EXPECT_EQ(picksOf(meal), each.picks) << each.what;
    }
}

TEST_F(Feeding, OnlyTheLastHandPickIsTakenBackAndOnlyOnce) {
    Meal meal = mealFor(0);
    meal.toggleFodder(0);
    meal.pickSoul(1);
    meal.pickSoul(1);
    meal.takeBack();
    // There is nothing left to take back, so one soul of 5,000 stays beside the partner worth
    // 9,000.
    meal.takeBack();
    EXPECT_EQ(picksOf(meal), (std::vector{1, 0, 0, 0, 1}));
    EXPECT_EQ(meal.expAfter(), 14'000);
}

TEST(PartnerGrowth, CutsAsTheServerDoes) {
    EXPECT_EQ(fodderExp(2, 3), 48'001);
    // The level follows the cube root of a hundredth of the experience, yet 6,400 and 12,500 must
    // give 3 and 4, not 4 and 5. An exact or rounded root would fail here.
    for (const auto& [exp, level] : {std::pair{-5, 0}, {99, 0}, {100, 1}, {800, 2}, {2700, 3}, {6400, 3}, {12'500, 4}})
        EXPECT_EQ(guardianBeastLevel(exp), level) << exp;
}

} // namespace
} // namespace kestu
