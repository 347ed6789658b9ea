#include "support/Tutorial.h"

#include "gameModule/views/guide/GuideConst.h"

namespace kestu {
namespace {

using namespace GuideConst;

Game newcomer() {
    const auto arrange = [](sandbox::Sandbox& box) {
        sandbox::Player& player = box.addPlayer("newcomer", "初出茅庐", 1);
        player.clearedStages.clear();
        player.farm = {};
        player.tutorialStep = GUIDE_BATTLE_0;
    };
    return Game::loggedIn("newcomer", Game::Options{.arrange = arrange});
}

TEST(Tutorial, ANewPlayerWhoTapsWhereTheHandPointsIsLedFromScreenToScreen) {
    Game game = newcomer();
    Tutorial tutorial(game);

    for (int step = GUIDE_GJ; step <= GUIDE_PLUNDER; ++step)
        ASSERT_NO_THROW(tutorial.followUntil(step)) << "at step " << tutorial.step();
}

TEST(Tutorial, GoesOnAfterANewLoginAtAnyStep) {
    Game game = newcomer();
    Tutorial tutorial(game);

    while (tutorial.step() < GUIDE_PLUNDER) {
        const int step = tutorial.step();
        game.cutConnection();
        game.confirm();
        game.logIn("newcomer");
        ASSERT_NO_THROW(tutorial.followUntil(step + 1)) << "at step " << step;
    }
}

} // namespace
} // namespace kestu
