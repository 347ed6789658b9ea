/*
 * Plays the inferno screen through a whole running game, from choosing a team to the fight, the
 * ranking and the tutorial's solo start. The row helpers turn a place in the list into a node path
 * and then a player id, which the tests compare with the packets sent. The list of sent packets is
 * cleared just before the taps whose traffic is compared in full, so order and count both matter.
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

void openInferno(Game& game) {
    game.tap("menu/b_infer");
    game.wait(300);
}

QString row(int place) {
    return concat("inferno/page1/item", place);
}

int idInRow(Game& game, int place) {
    return game.world().player(game.text(row(place) + "/txt_name")).id;
}

TEST(Inferno, ATeamIsPickedOrderedAndStandsAfterItsWin) {
    Game game = Game::loggedIn();
    openInferno(game);
    game.screenshot("inferno");
    game.tap("btn_xzdy");
    EXPECT_EQ(game.text("text_battle"), "首次免费");
    const int first = idInRow(game, 0), third = idInRow(game, 2);
    // The own player takes one of three seats, so only two rows can be marked and the third tap is
    // refused. Tapping row 1 again frees its seat for row 2.
    for (const int place : {0, 1, 2})
        game.tap(row(place));
    EXPECT_FALSE(game.has(row(2) + "/select"));
    game.tap(row(1));
    game.tap(row(2));

    game.tap("inferno/btn_down");
    game.wait(400);
    EXPECT_EQ(idInRow(game, 0), third);
    EXPECT_TRUE(game.has(row(0) + "/select"));
    EXPECT_FALSE(game.has("inferno/btn_down"));

    game.drag("inferno/team0", {300, 0});
    // Dropping one seat on another changes the order; the packet below must carry first, own
    // player, third.
    game.drag(game.spotOn(*game.node("inferno/team0")), game.spotOn(*game.node("inferno/team1")));
    game.screenshot("inferno-team");
    EXPECT_FALSE(game.has("drag_image"));
    game.clearSent();
    game.tap("btn_combat");
    EXPECT_THAT(game.sent(),
                ElementsAre(encode(SocketSend59{SocketSend59::FormParty, {first, game.player().id, third}}),
                            hex("3b 02 0000")));
    leaveFight(game);
    EXPECT_FALSE(game.has("inferno"));

    openInferno(game);
    EXPECT_EQ(game.text("inferno/team1/txt_name"), "齐天小队");
    game.tap(row(1));
    EXPECT_EQ(game.toast(), "您还在队伍中");
    game.tap("team/btn_jxzd");
    leaveFight(game);
    game.tap("btn_pai");
    game.screenshot("inferno-board");
    EXPECT_THAT(game.text("t_info"), HasText("（2关）"));
    game.tap("ranking/b_reward");
    EXPECT_EQ(game.frame("ranking/b_reward"), 3);
}

TEST(Inferno, OtherCandidatesCostAFlowerAndEveryResetClearsTheMarks) {
    // Paying count - 1 leaves exactly one flower: with 10 held, 9 go. The first change of
    // candidates uses it up, and the next has to buy.
    Game game = Game::loggedIn("demo", [](Player& demo) { demo.pay(Item::Flower, demo.count(Item::Flower) - 1); });
    openInferno(game);
    game.tap("btn_xzdy");
    game.tap(row(0));
    game.push(SocketRecive59{.num = 2});
    EXPECT_FALSE(game.has(row(0) + "/select"));
    EXPECT_FALSE(game.has("inferno/team1"));
    EXPECT_EQ(game.text("text_battle"), "消耗银两:20000");

    game.tap("btn_huan");
    EXPECT_EQ(game.text("txt_xh"), "消耗鲜花0/1");
    game.clearSent();
    game.tap("btn_huan");
    game.confirm();
    // With the gold gone, confirming a purchase must send nothing, so the list below holds one
    // purchase and one change.
    game.player().pay(Currency::Gold, game.player().count(Currency::Gold));
    game.tap("btn_huan");
    game.confirm();
    EXPECT_EQ(game.toast(), "元宝不足");
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend6{SocketSend6::Buy, Item::Flower, 1}), hex("3b 06 0000")));

    // The pointer is never released here, so only the lost connection can remove the dragged
    // picture.
    stage().pressPointer(game.spotOn(*game.node("inferno/team0")));
    EXPECT_TRUE(game.has("drag_image"));
    game.cutConnection();
    EXPECT_FALSE(game.has("drag_image"));
}

TEST(Inferno, TheGuideLeadsToAFightAlone) {
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    guide().isInfer = true;
    openInferno(game);
    EXPECT_TRUE(tutorial.pointsAt("btn_xzdy"));
    EXPECT_TRUE(tutorial.handFits());
    tutorial.tapHole();
    game.wait(500);
    EXPECT_TRUE(tutorial.pointsAt("btn_combat"));
    tutorial.tapHole();
    EXPECT_TRUE(game.sent().contains(encode(SocketSend59{SocketSend59::FormParty, {game.player().id}})));
    EXPECT_FALSE(guide().isInfer);
    leaveFight(game);
}

} // namespace
} // namespace kestu
