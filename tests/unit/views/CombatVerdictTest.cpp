/*
 * Checks how a fight's kind, winner and ranks, and the side or guild of whoever watches, become a
 * panel, a tip and a reputation. Each row fills a CombatOutcome between 甲 of 东宗 on the left and 乙
 * of 西宗 on the right.
 */
#include "gameModule/views/combat/CombatVerdict.h"

#include "support/Testing.h"

namespace kestu {
namespace {

using enum CombatVerdict::Panel;

TEST(CombatVerdict, DependsOnTheSideThatThePlayerWatchesFrom) {
    // An onlooker is an empty optional: someone who fights on neither side.
    constexpr std::optional<CombatSide> Left = CombatSide::Left, Right = CombatSide::Right, Onlooker;
    constexpr auto Unchanged = "您的竞技场排名没有变化";
    const struct {
        int kind;
        std::optional<CombatSide> side;
        // 1 is the left side, 2 the right.
        int winner;
        // A smaller rank is better. When the left side wins from 9, it rises to 5 and the right
        // side falls to 9; from 2, its win moves nobody.
        int leftRank; ///< The right side's is 5.
        // The watcher's guild. If given, it decides a guild war before the side does: for 西宗 a win
        // of the left side is a loss, even when watched from the left.
        const char* guild;
        // Members that a row leaves out are compared too, at their defaults.
        CombatVerdict expected;
    } cases[] = {
        {CombatRecordVO::Arena, Left, 1, 9, "", {ArenaWon, "您的竞技场排名提升至第5名", 20}},
        {CombatRecordVO::Arena, Left, 1, 2, "", {ArenaWon, Unchanged, 20}},
        {CombatRecordVO::Arena, Left, 2, 9, "", {ArenaLost, Unchanged, 5}},
        {CombatRecordVO::Arena, Right, 2, 9, "", {ArenaWon, Unchanged}},
        {CombatRecordVO::Arena, Right, 1, 9, "", {ArenaLost, "您的竞技场排名下降至第9名"}},
        {CombatRecordVO::Arena, Right, 1, 2, "", {ArenaWon, Unchanged}},
        {CombatRecordVO::Arena, Onlooker, 2, 9, "", {ArenaWon, "乙胜利了"}},
        {CombatRecordVO::Plunder, Right, 2, 0, "", {PlunderWon}},
        {CombatRecordVO::Plunder, Onlooker, 1, 0, "", {PlunderLost}},
        {CombatRecordVO::GuildWar, Left, 1, 0, "西宗", {GuildWarLost}},
        {CombatRecordVO::GuildWar, Onlooker, 1, 0, "东宗", {GuildWarWon}},
        {CombatRecordVO::GuildWar, Right, 2, 0, "", {GuildWarWon}},
        {CombatRecordVO::GuildWar, Onlooker, 1, 0, "", {GuildWarWon, "甲胜利了"}},
        {CombatRecordVO::FarmSeat, Right, 1, 0, "", {SeatWon, "您成功抢到挂机位"}},
    };
    for (const auto& each : cases) {
        // The row's index, worked out from its address.
        SCOPED_TRACE(&each - cases);
        CombatOutcome outcome{.type = each.kind,
                              .ctl = {.rank = each.leftRank, .name = "甲", .faction = "东宗"},
                              .ctr = {.rank = 5, .name = "乙", .faction = "西宗"},
                              .selfForce = each.side,
                              .selfFaction = each.guild};
        outcome.crVO.winner = each.winner;

        const CombatVerdict verdict = CombatVerdict::of(outcome).value();

        EXPECT_EQ(verdict.panel, each.expected.panel);
        EXPECT_EQ(verdict.tip, each.expected.tip);
        EXPECT_EQ(verdict.reputation, each.expected.reputation);
    }
}

} // namespace
} // namespace kestu
