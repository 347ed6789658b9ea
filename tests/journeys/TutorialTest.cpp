/*
 * Follows the tutorial's hands and dialogs from a newcomer's first step to its end, and compares
 * what came up on the way with the recorded Walk and Voices. Players are arranged in the sandbox
 * before the client logs in, and levels, experience and guild are later changed there directly
 * rather than earned. One long test takes starter 1 through everything, and shorter ones cover a
 * caster's reward and new logins in the middle of a guide. A process can hold one Game, so each of
 * these tests has to run in a process of its own.
 */
#include "support/Tutorial.h"

#include "gameModule/models/ItemIds.h"
#include "gameModule/views/guide/GuideConst.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/Rules.h"
#include "sandbox/game/Seeding.h"
#include "support/Combat.h"

namespace kestu {
namespace {

using namespace GuideConst;
using testing::ElementsAreArray;

// The arranged player and every login must use the same account, or the client would enter as
// somebody else.
constexpr auto Account = "newcomer";

/// A player who has just chosen a starter, from 1 to 5, and a name.
Game newcomer(int starter) {
    // Runs on the sandbox before the client launches, so the login already finds a player with a
    // starter and a name.
    const auto arrange = [starter](sandbox::Sandbox& box) {
        sandbox::Player& player = box.player(Account);
        // The starter's number is added to a base id: 3 gives 405000003.
        sandbox::giveStarter(player, 405'000'000 + starter);
        box.world().rename(player, "初出茅庐");
        box.world().tellFeatures(&sandbox::Feature::welcome, player);
    };
    return Game::loggedIn(Account, Game::Options{.arrange = arrange});
}

// The connection is cut from the sandbox's side while the client keeps running, so the same Game
// logs in again. logIn also empties the records of sent payloads and sounds, so a test that needs
// those has to read them first.
void logInAnew(Game& game) {
    game.cutConnection();
    game.confirm();
    game.logIn(Account);
}

// Hands the level's experience to the sandbox's player instead of earning it in fights, then lets
// the client take in the news.
void riseTo(Game& game, int level) {
    game.player().topUp(Currency::Experience, sandbox::expOfLevel(level));
    game.wait();
}

/// What a newcomer meets from the first step to the end of the last feature's guide: the step, then a dialog or the
/// side of the hand (0 above, 1 right, 2 below, 3 left of its target), then what lies under the middle of each hole.
/// The lessons stop the tutorial's battles. No dialog and no hand is cut off by the screen's edge.
constexpr const char* Walk[] = {
    "0 dialog",
    "1 dialog",
    "2 hand2 avatar/m_avatar",
    "4 hand0 roleInfo/btn_1",
    "5 dialog",
    "6 hand2 item_0/btn_open",
    "7 hand2 gameInfo/btn_close",
    "8 dialog",
    "9 hand1 map/m_1",
    "10 hand0 stage_701010100/btn",
    "11 hand0 p_v_2/b_close",
    "12 dialog",
    "13 dialog",
    "14 dialog",
    "15 hand3 instancing/b_close",
    "16 dialog",
    "17 hand2 map/farm_sign",
    "18 dialog",
    "19 hand2 page_1/item_0",
    "20 hand0 temporary_btns/btn_deposit",
    "21 dialog",
    "22 dialog",
    "23 hand3 bag/btn_close",
    "24 hand0 menu/b_controller",
    "24 hand0 menu/b_equipment",
    "25 dialog",
    "26 hand1 page1/storage0",
    "27 hand0 changeEquip/btn_equip",
    "28 dialog",
    "29 hand3 changeEquip/btn_close",
    "30 hand1 map/m_1",
    "31 hand0 stage_701010200/btn",
    "32 lesson",
    "32 hand0 p_v_2/b_close",
    "32 dialog",
    "33 hand3 instancing/b_close",
    "34 hand0 menu/b_partner",
    "35 dialog",
    "36 dialog",
    "37 hand0 card_0/btn_main",
    "38 dialog",
    "39 hand2 R_list/row_0",
    "40 hand0 panel_upgrade/btn_check",
    "41 dialog",
    "42 hand3 panel_upgrade/btn_close",
    "43 hand1 map/m_1",
    "44 hand0 stage_701010300/btn",
    "45 lesson",
    "45 hand0 p_v_2/b_close",
    "45 hand2 instancing/m_boss",
    "46 dialog",
    "47 hand3 instancing/b_close",
    "48 dialog",
    "49 hand0 menu/b_partner",
    "50 hand2 panel_survey/btn_soul",
    "51 hand2 card_0/btn_main",
    "52 dialog",
    "53 hand3 panel_survey/btn_close",
    "54 hand0 menu/b_deployment",
    "55 hand1 panel_deployment/btn_change2",
    "55 hand0 card_0/btn_main",
    "56 dialog",
    "57 dialog mc_par_1/",
    "58 hand2 mc_par_4/ mc_par_1/vacant",
    "59 dialog mc_par_2/ mc_par_3/",
    "60 hand1 mc_par_2/ mc_par_5/",
    "61 dialog mc_par_4/ mc_par_5/",
    "62 dialog",
    "63 hand2 panel_deployment/b_exchange",
    "64 hand0 zfList/zhenfa1",
    "64 hand0 panel_exchange/btn_study",
    "65 hand0 panel_exchange/btn_use",
    "66 dialog",
    "67 hand1 panel_exchange/btn_back",
    "68 dialog",
    "69 dialog",
    "70 hand2 panel_deployment/btn_close",
    "71 hand1 map/m_1",
    "72 hand0 stage_701010400/btn",
    "73 hand0 p_v_2/b_close",
    "73 dialog",
    "74 hand3 instancing/b_close",
    "75 hand0 menu/b_equipment",
    "76 hand0 changeEquip/btn_strengthen",
    "76 hand0 reinView/btn_rein",
    "77 dialog",
    "78 dialog",
    "79 hand3 changeEquip/btn_close",
    "80 dialog",
    "81 hand3 menu/b_sign",
    "82 hand2 items_0/b_get",
    "83 hand3 signin/btn_close",
    "84 hand2 menu/b_shop",
    "85 hand1 zxns/btn_blty",
    "86 hand1 zxns/mc_pm",
    "87 hand3 shop/btn_close",
    "88 dialog",
    "94 hand0 m_control/b_draw",
    "94 hand0 m_havoc/p_2",
    "95 hand2 size/btn_xzdy",
    "95 hand0 team/btn_combat",
};

/// The step at which each voice speaks, and its clip. The greeting's plays before the walk begins.
constexpr const char* Voices[] = {"12 2", "13 3", "16 14", "21 4",  "28 5",  "35 6",
                                  "41 7", "52 8", "62 9",  "68 10", "73 11", "78 12"};

/// Taps the button that glows, reads the announcement and is taken to the screen.
void takeHint(Game& game, const QString& button, const QString& announcement, const QString& screen) {
    // Several hints share the lines below, so a failure has to say which button it was about.
    SCOPED_TRACE(button.toStdString());
    Tutorial tutorial(game);
    // Read before the tap, as it names the screenshot and is what the step at the end is measured
    // against.
    const int step = tutorial.step();
    // On failure this leaves only takeHint, and the calling test goes on. Without it, the next
    // line's node() would throw when nothing glows.
    ASSERT_TRUE(game.has("menu/effect"));
    // The glow has the same name for every feature, so only its position tells which button it
    // marks.
    EXPECT_EQ(game.node("menu/effect")->position(), game.node(button)->position());
    game.tap(button);
    EXPECT_THAT(tutorial.text(), HasText(announcement));
    EXPECT_TRUE(tutorial.textFits());
    game.screenshot(concat("guide-unlock-", step));
    tutorial.tapMask();
    game.waitFor(screen);
    game.wait(500);
    EXPECT_EQ(tutorial.step(), step + 1);
}

TEST(Tutorial, ANewPlayerWhoTapsWhereTheHandPointsIsLedToTheEndAndThenToEachUnlockedFeature) {
    Game game = newcomer(1);
    Tutorial tutorial(game);
    // The message is put together only on failure, so it names the step at which the walk got
    // stuck.
    ASSERT_NO_THROW(tutorial.followUntil(GUIDE_PLUNDER)) << "at step " << tutorial.step();
    EXPECT_EQ(tutorial.step(), GUIDE_PLUNDER);
    EXPECT_FALSE(game.has("guide_mask"));
    // Read from the sandbox's player, these two show that the lessons' choices reached the server
    // and not just the client's screens.
    EXPECT_EQ(game.player().partners.size(), 3);
    EXPECT_EQ(game.player().formation, sandbox::FirstFormation + 1);

    // Each hint waits through a new login too.
    riseTo(game, 6);
    logInAnew(game);
    takeHint(game, "menu/b_plunder", "掠夺系统", "plunder");
    game.tap("plunder/btn_out");
    EXPECT_FALSE(game.has("menu/effect"));

    riseTo(game, 8);
    logInAnew(game);
    takeHint(game, "menu/b_arena", "竞技场", "arena");
    game.tap("arena/btn_close");

    riseTo(game, 10);
    logInAnew(game);
    EXPECT_FALSE(game.has("menu/effect")) << "while the menu is folded";
    // Unfolds the menu, and the pause lets it open before the hint's button is looked up.
    game.tap("menu/b_controller");
    game.wait(600);
    takeHint(game, "menu/b_faction", "宗派系统", "factionRanking");
    game.tap("factionRanking/btn_close");

    riseTo(game, 21);
    logInAnew(game);
    takeHint(game, "menu/b_heaven", "大闹天宫", "heaven");
    // The two prompts recorded for step 94: the draw, then the opponent, whose tap starts the
    // fight that leaveFight ends.
    tutorial.follow();
    tutorial.follow();
    leaveFight(game);
    game.tap("heaven/b_close");

    riseTo(game, 22);
    EXPECT_FALSE(game.has("menu/effect")) << "without a guild";
    // Level 22 alone brings no glow. The guild is borrowed from the demo player and set before the
    // next login, after which the hint is due.
    game.player().faction = game.world().demo().faction;
    logInAnew(game);
    takeHint(game, "menu/b_infer", "勇闯地府", "inferno");
    tutorial.follow();
    tutorial.follow();
    leaveFight(game);

    EXPECT_EQ(tutorial.step(), GUIDE_MENU_END);
    EXPECT_FALSE(game.has("menu/effect"));
    EXPECT_FALSE(game.has("guide_mask"));
    // Both comparisons ask for the same entries in the same order and number, so a prompt or voice
    // that is extra, missing or early fails the test.
    EXPECT_THAT(tutorial.seen(), ElementsAreArray(Walk));
    EXPECT_THAT(tutorial.voices(), ElementsAreArray(Voices));
}

TEST(Tutorial, ACasterFindsTheStaffThatTheFirstVictoryPromised) {
    Game game = newcomer(3);
    Tutorial tutorial(game);
    // Stops at the step where the reward's text is on show, and later at the one where the bag is
    // open, since text() reads only what is showing.
    tutorial.followUntil(GUIDE_BATTLE_4);
    EXPECT_THAT(game.text("status_panel"), HasText("获得桃木法杖"));
    tutorial.followUntil(GUIDE_BAG_ONE_3);
    EXPECT_THAT(game.text("bag"), HasText("桃木法杖"));
}

TEST(Tutorial, TheLaddersGuideGoesOnAfterANewLoginDuringItsDraw) {
    Game game = Game::loggedIn(Account, Game::Options{.arrange = [](sandbox::Sandbox& box) {
                                   // Level and step are set directly, so the test begins at the
                                   // ladder's hint without walking there.
                                   box.addPlayer(Account, "初出茅庐", 21).tutorialStep = GUIDE_HEAVEN;
                               }});
    Tutorial tutorial(game);
    takeHint(game, "menu/b_heaven", "大闹天宫", "heaven");
    // Follows the first of the guide's two prompts only, so the login falls between them.
    tutorial.follow();
    logInAnew(game);

    // The new login leaves the ladder's screen, so it is opened by hand. From there a single
    // prompt must lead to the fight.
    game.tap("menu/b_heaven");
    game.wait(500);
    tutorial.follow();
    leaveFight(game);
    EXPECT_FALSE(game.has("guide_mask"));
}

/// The steps from `first` up to `end`, played with one of the starters.
struct Stretch {
    int starter;
    int first;
    int end;
};

using TutorialStretch = testing::TestWithParam<Stretch>;

TEST_P(TutorialStretch, GoesOnAfterANewLoginAtTheStartOrInTheMiddleOfAnyStep) {
    const auto [starter, first, end] = GetParam();
    Game game = newcomer(starter);
    Tutorial tutorial(game);
    tutorial.followUntil(first);

    // The step is read afresh on each turn, so one that a login or a prompt has already passed is
    // not asked for again.
    while (tutorial.step() < end) {
        const int step = tutorial.step();
        SCOPED_TRACE(step);
        logInAnew(game);
        // advances() is asked only if the login left the step where it was. When it says no, a
        // second login follows within the same step.
        if (tutorial.step() == step && !tutorial.advances())
            logInAnew(game);
        ASSERT_NO_THROW(tutorial.followUntil(step + 1));
    }
}

// Each stretch ends where the next begins, so together they run from GUIDE_BATTLE_0 to
// GUIDE_PLUNDER without a gap, and use the four starters that the long test leaves out. The test
// names come from the first step, which must therefore differ between stretches.
INSTANTIATE_TEST_SUITE_P(, TutorialStretch,
                         testing::Values(Stretch{2, GUIDE_BATTLE_0, GUIDE_BATTLE_TWO_0},
                                         Stretch{3, GUIDE_BATTLE_TWO_0, GUIDE_ZHENFA_0},
                                         Stretch{4, GUIDE_ZHENFA_0, GUIDE_QIAN_0},
                                         Stretch{5, GUIDE_QIAN_0, GUIDE_PLUNDER}),
                         [](const auto& each) { return "From" + std::to_string(each.param.first); });

} // namespace
} // namespace kestu
