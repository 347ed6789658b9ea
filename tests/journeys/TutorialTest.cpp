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

constexpr auto Account = "newcomer";

/// A player who has just chosen a starter, from 1 to 5, and a name.
Game newcomer(int starter) {
    const auto arrange = [starter](sandbox::Sandbox& box) {
        sandbox::Player& player = box.player(Account);
        sandbox::giveStarter(player, 405'000'000 + starter);
        box.world().rename(player, "初出茅庐");
        box.world().tellFeatures(&sandbox::Feature::welcome, player);
    };
    return Game::loggedIn(Account, Game::Options{.arrange = arrange});
}

void logInAnew(Game& game) {
    game.cutConnection();
    game.confirm();
    game.logIn(Account);
}

void riseTo(Game& game, int level) {
    game.player().topUp(Currency::Experience, sandbox::expOfLevel(level));
    game.wait();
}

/// Taps the button that glows, reads the announcement and is taken to the screen.
void takeHint(Game& game, const QString& button, const QString& announcement, const QString& screen) {
    SCOPED_TRACE(button.toStdString());
    Tutorial tutorial(game);
    const int step = tutorial.step();
    ASSERT_TRUE(game.has("menu/effect"));
    EXPECT_EQ(game.node("menu/effect")->position(), game.node(button)->position());
    game.tap(button);
    EXPECT_THAT(tutorial.text(), HasText(announcement));
    tutorial.tapMask();
    game.waitFor(screen);
    game.wait(500);
    EXPECT_EQ(tutorial.step(), step + 1);
}

TEST(Tutorial, ANewPlayerWhoTapsWhereTheHandPointsIsLedToTheEndAndThenToEachUnlockedFeature) {
    Game game = newcomer(1);
    Tutorial tutorial(game);
    ASSERT_NO_THROW(tutorial.followUntil(GUIDE_PLUNDER)) << "at step " << tutorial.step();
    EXPECT_EQ(tutorial.step(), GUIDE_PLUNDER);
    EXPECT_FALSE(game.has("guide_mask"));
    EXPECT_EQ(game.player().partners.size(), 3);
    EXPECT_EQ(game.player().formation, sandbox::FirstFormation + 1);

    riseTo(game, 6);
    takeHint(game, "menu/b_plunder", "掠夺系统", "plunder");
    game.tap("plunder/btn_out");
    EXPECT_FALSE(game.has("menu/effect"));

    riseTo(game, 8);
    takeHint(game, "menu/b_arena", "竞技场", "arena");
    game.tap("arena/btn_close");

    riseTo(game, 10);
    takeHint(game, "menu/b_faction", "宗派系统", "factionRanking");
    game.tap("factionRanking/btn_close");

    riseTo(game, 21);
    takeHint(game, "menu/b_heaven", "大闹天宫", "heaven");
    tutorial.follow();
    tutorial.follow();
    leaveFight(game);
    game.tap("heaven/b_close");

    riseTo(game, 22);
    EXPECT_FALSE(game.has("menu/effect")) << "without a guild";
    game.player().faction = game.world().demo().faction;
    logInAnew(game);
    takeHint(game, "menu/b_infer", "勇闯地府", "inferno");
    tutorial.follow();
    tutorial.follow();
    leaveFight(game);

    EXPECT_EQ(tutorial.step(), GUIDE_MENU_END);
    EXPECT_FALSE(game.has("menu/effect"));
    EXPECT_FALSE(game.has("guide_mask"));
}

TEST(Tutorial, ACasterFindsTheStaffThatTheFirstVictoryPromised) {
    Game game = newcomer(3);
    Tutorial tutorial(game);
    tutorial.followUntil(GUIDE_BATTLE_4);
    EXPECT_THAT(game.text("status_panel"), HasText("获得桃木法杖"));
    tutorial.followUntil(GUIDE_BAG_ONE_3);
    EXPECT_THAT(game.text("bag"), HasText("桃木法杖"));
}

TEST(Tutorial, TheLaddersGuideGoesOnAfterANewLoginDuringItsDraw) {
    Game game = Game::loggedIn(Account, Game::Options{.arrange = [](sandbox::Sandbox& box) {
                                   box.addPlayer(Account, "初出茅庐", 21).tutorialStep = GUIDE_HEAVEN;
                               }});
    Tutorial tutorial(game);
    takeHint(game, "menu/b_heaven", "大闹天宫", "heaven");
    tutorial.follow();
    logInAnew(game);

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

    while (tutorial.step() < end) {
        const int step = tutorial.step();
        SCOPED_TRACE(step);
        logInAnew(game);
        if (tutorial.step() == step && !tutorial.advances())
            logInAnew(game);
        ASSERT_NO_THROW(tutorial.followUntil(step + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialStretch,
                         testing::Values(Stretch{2, GUIDE_BATTLE_0, GUIDE_BATTLE_TWO_0},
                                         Stretch{3, GUIDE_BATTLE_TWO_0, GUIDE_ZHENFA_0},
                                         Stretch{4, GUIDE_ZHENFA_0, GUIDE_QIAN_0},
                                         Stretch{5, GUIDE_QIAN_0, GUIDE_PLUNDER}),
                         [](const auto& each) { return "From" + std::to_string(each.param.first); });

} // namespace
} // namespace kestu
