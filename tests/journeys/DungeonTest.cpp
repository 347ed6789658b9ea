#include "commonModule/models/packets/Packets.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/common/ObjectPool.h"
#include "sandbox/game/Seeding.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

int stageId(int area, int place) {
    return 701'000'000 + area * 10'000 + place * 100;
}

void openArea(Game& game, int area, InstancingTab tab = InstancingTab::Normal) {
    game.open(inject<CommonViewSignalBus>().instancing_do_open, area, tab);
    game.wait(600);
    game.clearSent();
}

/// The places in their area of the stages whose cards lie in the strip's window.
std::vector<int> placesShowing(Game& game) {
    const Rect window = game.node("instancing/strip")->mask()->getBounds(stage());
    std::vector<int> places;
    for (const Ref<Node>& each : std::static_pointer_cast<Container>(game.node("instancing/strip"))->children()) {
        if (window.contains(each->getBounds(stage()).center()))
            places.push_back(each->name().section('_', 1).toInt() / 100 % 100);
    }
    return places;
}

TEST(Dungeon, TheStripTurnsByFourAndReusesItsCards) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        for (int place = 1; place <= 13; ++place)
            player.clearedStages.insert(stageId(2, place));
    });
    const int figuresBefore = pool().inUse();
    openArea(game, 2);
    const auto swipe = [&](double by) {
        game.drag(game.node("instancing/m_layer")->localToGlobal({520, 280}),
                  game.node("instancing/m_layer")->localToGlobal({520 + by, 280}));
        return placesShowing(game);
    };

    EXPECT_THAT(placesShowing(game), ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(swipe(-300), ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(swipe(209), ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(swipe(210), ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(pool().inUse(), figuresBefore + 12);
    EXPECT_THAT(swipe(300), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(swipe(300), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(swipe(-300), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(swipe(-300), ElementsAre(9, 10, 11, 12));
    EXPECT_THAT(swipe(-300), ElementsAre(10, 11, 12, 13));
    EXPECT_TRUE(game.sent().isEmpty()) << "a drag that ends on a button does not press it";

    game.tap("instancing/m_boss");
    EXPECT_THAT(placesShowing(game), ElementsAre(1, 2, 3));
    EXPECT_EQ(pool().inUse(), figuresBefore + 1);
    game.tap("instancing/b_close");
    EXPECT_EQ(pool().inUse(), figuresBefore);

    openArea(game, 99);
    EXPECT_THAT(placesShowing(game), ElementsAre());
}

} // namespace
} // namespace kestu
