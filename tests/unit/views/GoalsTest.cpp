/*
 * Checks how a goal's table row and a player's record give the current tier, its state, texts and
 * rewards, and how a list of goals is ordered. The tables are stored anew before each test; goalAt
 * then derives the tiers from the row and the standing from tiers and record.
 */
#include "gameModule/views/target/GoalList.h"
#include "support/Tables.h"
#include "support/Testing.h"

namespace kestu {
namespace {

using GoalRules::Standing;

class GoalLadders : public testing::Test {
    void SetUp() override {
        // A tier is its target followed by pairs of item and amount: 50=2=150000=1=3 gives 150,000
        // of item 2 and 3 of item 1 for reaching 50. The last column of goal 20 pairs targets with
        // levels, 15 with 40, while that of goal 9 has one instance for each tier.
        storeTable("attain", R"({"define": ["mc", "ms", "jl", "sblpd"],
            "2": ["", "", "1=2=1", 0], "4": ["", "", "1=2=1", 0], "5": ["", "", "1=2=1", 0],
            "7": ["", "赢N次N", "10=2=1,50=2=150000=1=3,150000=2=1", 0],
            "9": ["", "通关Y", "4=2=1,8=2=1", "701010400=701010800"],
            "20": ["", "X件A级", "5=2=1,15=2=1", "5=20=15=40"],
            "28": ["睥睨天下", "前N名", "1000=2=1,100=2=1,10=2=1", 0],
            "30": ["", "", "1=2=1", 0], "258": ["五行阵法", "N色", "1=2=1,2=2=1", 0], "259": ["", "", "1=2=1", 0]})");
        storeTable("instances", R"({"define": ["fbmc"], "701010800": ["水帘洞"]})");
        storeTable("items", R"({"define": ["djmc"], "1": ["元宝"], "2": ["银两"]})");
    }

protected:
    static Goal goalAt(const SocketAttainTargetVO& record) {
        const Row row = config().getAttain(record.attainId);
        return {row, GoalRules::standingOf(GoalRules::tiersOf(row), record)};
    }
};

TEST_F(GoalLadders, ARecordPicksItsTierAndItsTexts) {
    // A record holds the goal, the value reached and the target last claimed. With 12 reached and
    // 10 claimed, goal 7 moves on to 50. A claimed target that is not in the ladder, 200,000,
    // leads back to the first tier with no progress.
    const std::tuple<SocketAttainTargetVO, Standing::State, QString> cases[] = {
        {{7, 12, 0}, Standing::Claimable, "赢10次N 进度(10/10)"},
        {{7, 12, 10}, Standing::InProgress, "赢50次N 进度(12/50)"},
        {{7, 160'000, 150'000}, Standing::Finished, "赢15万次N 进度(15万/15万)"},
        {{7, 160'000, 200'000}, Standing::InProgress, "赢10次N 进度(0/10)"},
        {{9, 5, 4}, Standing::InProgress, "通关水帘洞 进度(0/1)"},
        {{20, 15, 5}, Standing::Claimable, "15件40级 进度(1/1)"},
        {{28, 80, 0}, Standing::Claimable, "前1000名 进度(1/1)"},
        {{28, 80, 1000}, Standing::Claimable, "前100名 进度(1/1)"},
        {{28, 80, 100}, Standing::InProgress, "前10名 进度(0/1)"},
        {{28, 3, 10}, Standing::Finished, "前10名 进度(1/1)"},
        {{258, 1, 1}, Standing::InProgress, "蓝色 进度(1/2)"}};
    // Goal 28 is about ranks, where smaller is better: 80 meets 1000 and 100, but not 10.
    for (const auto& [record, state, texts] : cases) {
        const Goal goal = goalAt(record);
        EXPECT_EQ(goal.description() + " " + goal.progress(), texts);
        EXPECT_EQ(goal.standing.state, state) << texts.toStdString();
    }
    EXPECT_EQ(goalAt({7, 12, 10}).rewards(), "银两:15万\n元宝:3\n");
    EXPECT_EQ(Goal{config().getAttain(28)}.progress(), "进度(1/1)") << "without a record the rank reads as 0";
}

TEST_F(GoalLadders, ClaimableGoalsComeFirstAndFinishedOnesLast) {
    const std::vector<int> order = GoalRules::order(
        {{30, 1, 0}, {259, 1, 1}, {4, 1, 0}, {2, 1, 1}, {5, 1, 0}, {7, 12, 10}, {28, 80, 1000}, {999, 1, 0}});
    ASSERT_EQ(order.size(), 36u);
    // Within a group the ids decide, not the order of the records. Goals 1, 3 and 258 have no
    // record and stand with those in progress.
    EXPECT_THAT(std::vector(order.begin(), order.begin() + 7), testing::ElementsAre(4, 5, 28, 30, 1, 3, 7));
    EXPECT_THAT(std::vector(order.end() - 3, order.end()), testing::ElementsAre(258, 2, 259));
}

} // namespace
} // namespace kestu
