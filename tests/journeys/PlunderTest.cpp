/*
 * Plays plundering from the search for a target through the fight to the cooldown, its paid way
 * out and the shield. Most steps let the sandbox server answer; one test silences type 28 and
 * pushes replies by hand to fix their order and content. Requests of that type differ in their
 * second byte, by which a status query is told from a search or an attack. After a search,
 * awaitTarget has to run before the target is read or attacked.
 */
#include "commonModule/models/packets/ChallengePackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/views/plunder/RoleEffect.h"
#include "support/Combat.h"
#include "support/Game.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;

// 0x1c is 28, the type that a later test silences; the second byte says what is asked.
const QByteArray Query = hex("1c 00 00000000");
const QByteArray Search = hex("1c 01 00000000");
const QByteArray Attack = hex("1c 02 00000000");

void openPlunder(Game& game) {
    game.tap("menu/b_plunder");
    game.wait(300);
}

// The search button is away while a search runs, so its return marks the end.
void awaitTarget(Game& game) {
    game.waitFor("plunder/btn_search");
    game.wait(500);
}

QString targetName(Game& game) {
    return game.text("txt_enemy_msg").section('\n', 0, 0);
}

TEST(Plunder, SearchesAttacksAndBuysItsWayOutOfTheCooldown) {
    // The passes are paid away, so that ending the cooldown calls for a purchase.
    Game game =
        Game::loggedIn("demo", [](Player& demo) { demo.pay(Item::PlunderPass, demo.count(Item::PlunderPass)); });
    openPlunder(game);
    game.screenshot("plunder-empty");
    EXPECT_EQ(game.text("txt_needGold"), "消耗银两: 5833");

    game.tap("btn_search");
    EXPECT_TRUE(game.has("seach_hui"));
    awaitTarget(game);
    game.screenshot("plunder");
    EXPECT_FALSE(game.has("yingzi"));
    // Held by reference, so the mail that the fight leaves with the victim shows up in it.
    const Player& victim = game.world().player(targetName(game));
    game.tap("btn_beginPlunder");
    // Just the first four are compared, since the fight may send more.
    EXPECT_THAT(game.sent().mid(0, 4), ElementsAre(Query, Search, Attack, Query));
    leaveFight(game);
    EXPECT_EQ(victim.mails.back().name, "齐天小队");
    EXPECT_TRUE(game.has("yingzi"));

    game.tap("btn_search");
    const QString before = game.text("txt_timeoff");
    game.wait(2500);
    game.screenshot("plunder-cooldown");
    // Times of fixed width compare as text: "00:09:59" comes before "00:10:00".
    EXPECT_LT(game.text("txt_timeoff"), before);
    EXPECT_THAT(game.text("popup_with_button"), HasText(game.text("txt_timeoff") + "\n价格：20元宝"));

    // One confirmation buys the pass and goes on to the search without another press.
    game.confirm();
    awaitTarget(game);
    EXPECT_EQ(game.sent<SocketSend6>().size(), 1);
    EXPECT_EQ(game.text("txt_timeoff"), "00:00:00");
    EXPECT_TRUE(game.has("btn_beginPlunder"));
    EXPECT_FALSE(game.has("popup_with_button"));
}

TEST(Plunder, TheCooldownOfferWrittenAnewHoldsItsButtonUntilTheServerAnswers) {
    Game game =
        Game::loggedIn("demo", [](Player& demo) { demo.pay(Item::PlunderPass, demo.count(Item::PlunderPass)); });
    openPlunder(game);
    game.tap("btn_search");
    awaitTarget(game);
    game.tap("btn_beginPlunder");
    leaveFight(game);
    game.tap("btn_search");
    const QString first = game.text("popup_with_button");
    game.wait(1500);
    ASSERT_NE(game.text("popup_with_button"), first) << "each status writes the offer anew";

    // The answer to the purchase is held back, so the press on btn_timeoff comes while it is under
    // way. That press must neither bring the offer back nor buy a second pass.
    game.sandbox().game().held = {SocketSend6::TYPE};
    game.confirm();
    game.tap("btn_timeoff");
    EXPECT_FALSE(game.has("popup_with_button")) << "the pass is still on its way";
    game.act([&] { game.sandbox().game().answerHeld(); });
    awaitTarget(game);
    EXPECT_EQ(game.sent<SocketSend6>().size(), 1);
    EXPECT_EQ(game.text("txt_timeoff"), "00:00:00");
}

TEST(Plunder, AShieldIsGivenUpOnlyAfterAQuestion) {
    Game game = Game::loggedIn();
    openPlunder(game);
    game.tap("btn_addtime");
    EXPECT_TRUE(game.shows("当前拥有：5"));
    game.confirm();
    // A second may pass before the text is read.
    EXPECT_THAT(game.text("txt_addtime"), testing::AnyOf("08:00:00", "07:59:59"));
    EXPECT_FALSE(game.has("btn_addtime"));

    game.tap("btn_search");
    awaitTarget(game);
    // Under a shield this press only asks; the attack goes out after the confirmation and costs
    // the shield.
    game.tap("btn_beginPlunder");
    EXPECT_FALSE(game.sent().contains(Attack));
    game.confirm();
    leaveFight(game);
    EXPECT_EQ(game.text("txt_addtime"), "00:00:00");
}

TEST(Plunder, EveryTargetReplyIsShownWhateverWasAskedInBetween) {
    Game game = Game::loggedIn();
    // With type 28 unanswered the screen has no status until one is pushed, so the first press on
    // search sends no Search.
    game.sandbox().game().ignored = {28};
    openPlunder(game);
    game.tap("btn_search");
    EXPECT_FALSE(game.sent().contains(Search));

    game.push(SocketRecive28{{.lnum = 1'000'000}});
    game.tap("btn_search");
    EXPECT_EQ(game.toast(), "你没有足够的银两哦~");

    game.push(SocketRecive28{{.lnum = 1000, .fcd = 30}});
    game.tap("btn_search");
    game.wait(1500);
    // The last packet sent is a status query, not a search; the target pushed next must be shown
    // all the same.
    EXPECT_EQ(game.lastSent(), Query);
    game.push(SocketRecive29{{.tpl = 7, .avatarId = 405000002, .name = "甲", .plunder = 4000}});
    awaitTarget(game);
    EXPECT_EQ(targetName(game), "甲");
    EXPECT_EQ(game.text("txt_ldz") + game.text("txt_yl"), "+700+20000");

    game.tap("btn_search");
    game.wait(700);
    EXPECT_FALSE(game.has("btn_beginPlunder"));
    // A reply without a name means that nobody was found; the search ends with a toast and no
    // target panel.
    game.push(SocketRecive29{{.avatarId = 405000002}});
    EXPECT_EQ(game.toast(), "没有可掠夺的玩家！");
    game.wait(2000);
    EXPECT_TRUE(game.has("btn_search"));
    EXPECT_FALSE(game.has("info_panel"));

    game.tap("btn_search");
    game.tap("btn_out");
    // Cleared after leaving, so that a query still repeated by the closed screen would be caught.
    game.clearSent();
    game.wait(3000);
    EXPECT_THAT(game.sent(), testing::IsEmpty());
    EXPECT_TRUE(game.has("status_panel"));
}

TEST(Plunder, AnAnimationWhoseSheetNeverComesKeepsItsCueAndEnds) {
    Game game = Game::started();
    game.allowMissingAssets();
    Scope owner;
    int cues = 0;
    // The test keeps its own reference to read disposed() after the effect has ended by itself.
    // The cue must come exactly once even though no frame of the animation can be shown.
    const auto effect = make<RoleEffect>(404, 9, Callback<>{&owner, [&] { ++cues; }});
    game.wait(3000);
    EXPECT_EQ(cues, 1);
    EXPECT_TRUE(effect->disposed());
}

} // namespace
} // namespace kestu
