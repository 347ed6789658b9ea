#include "support/Tutorial.h"

#include "gameModule/views/guide/GuideConst.h"

namespace kestu {
namespace {

using namespace GuideConst;

TEST(Tutorial, ANewPlayerWhoTapsWhereTheHandPointsIsLedFromScreenToScreen) {
    const auto arrange = [](sandbox::Sandbox& box) {
        sandbox::Player& player = box.addPlayer("newcomer", "初出茅庐", 1);
        player.clearedStages.clear();
        player.farm = {};
        player.tutorialStep = GUIDE_BATTLE_0;
    };
    Game game = Game::loggedIn("newcomer", Game::Options{.arrange = arrange});
    Tutorial tutorial(game);

    for (int step = GUIDE_GJ; step <= GUIDE_PARTNER_1; ++step)
        ASSERT_NO_THROW(tutorial.followUntil(step)) << "at step " << tutorial.step();
}

} // namespace
} // namespace kestu
