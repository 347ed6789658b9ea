/*
 * Plays the heaven challenge, where a draw rolls over five cards and the one it stops on is the
 * one to fight. The tests wait for m_sword as the sign that a roll has ended, and read the result
 * from the shading of the cards through openCards. Draws are either made by tapping, so that the
 * sandbox answers and charges for them, or pushed as packets when a test needs a certain card.
 */
#include "commonModule/models/packets/ChallengePackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/views/guide/GuideManage.h"
#include "support/Combat.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;

void openHeaven(Game& game) {
    game.tap("menu/b_heaven");
    game.wait(500);
}

/// The cards that are not shaded, from 1.
std::vector<int> openCards(Game& game) {
    std::vector<int> cards;
    for (int card = 1; card <= 5; ++card) {
        if (!game.has(concat("heaven/p_", card, "/m_mask")))
            cards.push_back(card);
    }
    return cards;
}

TEST(Heaven, TheGuideLeadsFromTheFreeDrawToTheFightAndAWinGoesOn) {
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    // Must be set before the screen opens for the guide to point at the draw button; it is cleared
    // once the fight has been started.
    guide().isHeaven = true;
    openHeaven(game);
    EXPECT_EQ(game.text("t_time"), "首次免费");
    EXPECT_TRUE(tutorial.pointsAt("b_draw"));
    tutorial.tapHole();
    game.waitFor("m_sword");
    game.wait(500);
    // The draw may stop on any card, so the expected target comes from the one card left unshaded.
    EXPECT_TRUE(tutorial.pointsAt(concat("heaven/p_", openCards(game).at(0))));

    tutorial.tapHole();
    EXPECT_FALSE(guide().isHeaven);
    ASSERT_EQ(finishFight(game), "p_v_1");
    game.tap("p_v_1/b_continue");
    leaveFight(game);
    game.screenshot("heaven");
    // The last two packets are equal: one fight is started from the card and the next by
    // b_continue.
    EXPECT_THAT(game.sent(), ElementsAre(hex("37 00"), hex("37 02"), hex("37 03"), hex("37 03")));
    game.tap("b_leaderboard");
    EXPECT_THAT(game.text("t_info"), HasText("（2关）"));
}

TEST(Heaven, ARollKeepsItsTempoAndStopsOnlyOnARealCard) {
    Game game = Game::loggedIn();
    openHeaven(game);
    const auto rollTo = [&](int card) {
        // Measures game time from the packet to the sword, so a change in the roll's steps or
        // pauses shows up as a different duration for the same card.
        const Millis start = getTimer();
        game.push(SocketRecive55{SocketSend55::Draw, card});
        EXPECT_EQ(game.frame("b_draw"), 3);
        game.waitFor("m_sword");
        EXPECT_THAT(openCards(game), ElementsAre(card));
        return static_cast<double>(getTimer() - start);
    };
    EXPECT_NEAR(rollTo(3), 6570, 50);
    EXPECT_NEAR(rollTo(4), 9250, 50);

    // There are only five cards, so a draw of 6 must leave the fourth one open.
    game.push(SocketRecive55{SocketSend55::Draw, 6});
    EXPECT_THAT(openCards(game), ElementsAre(4));
    game.clearSent();
    // The first tap hits a shaded card and the second the open one, yet just one packet may go
    // out.
    game.tap("heaven/p_1");
    game.tap("heaven/p_4");
    EXPECT_THAT(game.sent(), ElementsAre(hex("37 03")));
    EXPECT_EQ(game.toast(), "请重新抽签");
}

TEST(Heaven, LaterDrawsTakeATokenThatIsHeldOrBought) {
    // Leaves exactly one token, enough for one draw after the free one.
    Game game =
        Game::loggedIn("demo", [](Player& demo) { demo.pay(Item::HeavenToken, demo.count(Item::HeavenToken) - 1); });
    openHeaven(game);
    // The second tap falls into the roll and must not pay for another draw: the token is still
    // there afterwards.
    game.doubleTap("b_draw");
    game.waitFor("m_sword");
    EXPECT_EQ(game.text("t_time"), "天宫令牌：1/1");
    game.tap("b_draw");
    game.waitFor("m_sword");
    EXPECT_EQ(game.text("t_time"), "天宫令牌：0/1");
    game.tap("b_draw");
    EXPECT_TRUE(game.shows("价格：20元宝"));
    game.confirm();
    EXPECT_TRUE(game.has("m_board"));
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::BuyAndUse, Item::HeavenToken, 1}));
}

TEST(Heaven, TheBoardPaysYesterdaysRankScrollsAndFillsItsEmptyRows) {
    Game game = Game::loggedIn();
    openHeaven(game);
    game.tap("m_control/b_reward");
    game.screenshot("heaven-board");
    EXPECT_TRUE(game.has("status_panel"));
    EXPECT_THAT(game.text("t_info"), HasText("今日排名：暂无（0关）"));
    EXPECT_FALSE(game.has("item_layer/up"));
    game.drag("item_layer", {0, -400});
    EXPECT_TRUE(game.has("item_layer/up"));
    EXPECT_FALSE(game.has("item_layer/down"));

    const auto pills = game.player().count(Item::RerollPill);
    // The reward can be taken once; the pills arrive and the button changes to frame 3.
    game.tap("m_leaderboard/b_reward");
    EXPECT_GT(game.player().count(Item::RerollPill), pills);
    EXPECT_EQ(game.frame("m_leaderboard/b_reward"), 3);

    // Holds a single entry, so the rows after it must be filled with 暂无 and still name their
    // reward. Large numbers are cut to whole units of 10'000: 123'456 becomes 12万.
    game.push(SocketRecive56{{.rank_today = 25, .result = 3, .leaderboard_data = {{1, 5, "0", 123'456, 9, 40}}}});
    EXPECT_THAT(game.text("t_info"), HasText("今日排名：25（3关）  昨日排名：暂无    奖励：银两10000 "));
    EXPECT_THAT(game.text("item_layer/row_0"), HasText("0|等级：40|战力：|战绩：|12万|9关|银两|11万"));
    EXPECT_THAT(game.text("item_layer/row_9"), testing::AllOf(HasText("暂无"), HasText("银两|20000")));

    // Going back leaves only the board, whereas b_close on the board closes the heaven screen as
    // well.
    game.tap("b_back");
    EXPECT_FALSE(game.has("m_control/b_reward"));
    EXPECT_FALSE(game.has("status_panel"));
    game.tap("b_leaderboard");
    game.tap("m_leaderboard/b_close");
    EXPECT_FALSE(game.has("heaven"));
}

} // namespace
} // namespace kestu
