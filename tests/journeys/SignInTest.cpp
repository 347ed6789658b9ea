/*
 * Plays the sign-in screen with its login, daily and online gifts, for a veteran, for hand-made
 * server states and for a newcomer under the tutorial. The helper rows() condenses the five rows
 * of the open tab into a string such as "cccdd", which the tests compare after each claim or
 * pushed state. Claims go through the sandbox server, while pushed SocketRecive33 packets replace
 * the state directly, so a push has to come after the claims it would overwrite.
 */
#include "commonModule/models/packets/RewardPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/views/guide/GuideConst.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using testing::ElementsAre;

/// A letter for each row: claimed, due, waiting behind a disabled button, or counting down.
QString rows(Game& game) {
    QString states;
    for (int row = 0; row < 5; ++row) {
        const QString path = concat("signin/items_", row);
        // The button is looked for before the claimed mark. A row with neither counts as 't', and
        // so does a row that is not there at all, so a closed screen reads "ttttt".
        states += game.has(path + "/b_get")   ? game.frame(path + "/b_get") == 3 ? 'w' : 'd'
                  : game.has(path + "/isGet") ? 'c'
                                              : 't';
    }
    return states;
}

TEST(SignIn, AVeteranSignsInAndTakesTheLastLoginGiftsInAnyOrder) {
    Game game = Game::loggedIn();
    game.tap("b_controller");
    game.wait(600);
    EXPECT_EQ(game.text("b_sign/t_num"), "3");
    game.tap("menu/b_sign");
    EXPECT_EQ(rows(game), "cccdd");
    EXPECT_EQ(game.text("b_lqcj/t_num"), "2");
    EXPECT_EQ(game.text("items_0/item_0"), "元宝|X50");
    game.screenshot("signin");
    // Noted before the claims, because the login tab disappears with its last gift and the other
    // tabs must not slide into the gap.
    const double bar = game.node("signin/btn_tab")->x();

    const auto gold = game.player().count(Currency::Gold);
    // The last row goes first, to show that a claim names its own row: the packets checked below
    // carry 4 and then 3.
    game.tap("items_4/b_get");
    EXPECT_EQ(game.player().count(Currency::Gold), gold + 250);
    EXPECT_EQ(game.text("b_lqcj/t_num"), "1");
    game.tap("items_3/b_get");
    EXPECT_FALSE(game.has("b_lqcj"));
    EXPECT_EQ(game.node("signin/btn_tab")->x(), bar) << "the tabs left stay where they stood";

    game.tap("b_qdjl");
    EXPECT_EQ(rows(game), "ccdww");
    game.wait(4000);
    game.screenshot("signin-daily");
    EXPECT_EQ(game.findText("登录", "signin/mc0"), nullptr) << "a daily gift is no login gift";
    EXPECT_NE(game.findText("第一天", "signin/mc0"), nullptr);
    EXPECT_FALSE(game.has("items_0/item_3"));
    // Row 3 is still waiting, so even two taps send nothing. Row 2 is due, and its two taps send
    // one claim.
    game.doubleTap("items_3/b_get");
    game.doubleTap("items_2/b_get");
    EXPECT_EQ(rows(game), "cccww");
    EXPECT_FALSE(game.has("b_qdjl/infoMC"));
    EXPECT_THAT(game.sent(), ElementsAre(hex("21 00 00000000"), hex("21 02 00000004"), hex("21 02 00000003"),
                                         hex("21 01 00000000")));

    game.push(SocketRecive33{{SocketSigninVO{.today = 1, .total = 5, .datas = 9, .stata = 11111}}});
    EXPECT_EQ(rows(game), "ccccc");
    // Five days are complete and today is not yet claimed, so a new round starts at the first row
    // although all five digits are set. With today claimed, the finished round stays on show.
    game.push(SocketRecive33{{SocketSigninVO{.total = 5, .datas = 9, .stata = 11111}}});
    EXPECT_EQ(rows(game), "dwwww");
}

TEST(SignIn, RowsWaitForTheStateAndReadItsDigitsWithTheirLeadingZeros) {
    Game game = Game::loggedIn();
    game.sandbox().game().ignored.insert(SocketSend33::TYPE);
    game.open(inject<SigninSignalBus>().doOpen);
    game.tap("b_zxjl");
    EXPECT_FALSE(game.has("panel_normal"));

    // The states are numbers read as five digits, so 1000 means 01000: the second row is claimed
    // and the first is not. Without the leading zero the mark would land on the first row.
    game.push(SocketRecive33{{SocketSigninVO{.onlineTime = 1250, .onlineMask = 1000, .datas = 2, .stata = 1000}}});
    EXPECT_EQ(rows(game), "dcwww");
    EXPECT_FALSE(game.has("b_qdjl"));
    game.tap("b_zxjl");
    EXPECT_EQ(rows(game), "dcttt");
    EXPECT_EQ(game.text("items_2/txt_timelast"), "还剩9分钟");
    game.screenshot("signin-online");
    game.tap("items_0/b_get");
    EXPECT_EQ(game.lastSent(), hex("21 03 00000000"));
}

TEST(SignIn, TheTutorialLeadsANewcomerToTheFirstGiftAndOutAgain) {
    Game game = Game::loggedIn("new", {.arrange = [](sandbox::Sandbox& box) { box.addPlayer("new", "新人", 6); }});
    Tutorial tutorial(game);
    tutorial.jumpTo(GuideConst::GUIDE_QD_1);
    game.open(inject<SigninSignalBus>().doOpen);
    game.wait(500);
    EXPECT_TRUE(tutorial.pointsAt("items_0/b_get"));
    const auto tokens = game.player().count(Item::RecruitToken1);
    // A tap beside the highlighted button has to claim the gift as well, which the token count
    // confirms.
    tutorial.tapMask();
    EXPECT_EQ(game.player().count(Item::RecruitToken1), tokens + 1);
    EXPECT_EQ(rows(game), "cwwww");

    game.wait(500);
    EXPECT_TRUE(tutorial.pointsAt("signin/btn_close"));
    tutorial.tapHole();
    EXPECT_FALSE(game.has("signin"));
    EXPECT_EQ(tutorial.step(), GuideConst::GUIDE_QD_2 + 1);
}

} // namespace
} // namespace kestu
