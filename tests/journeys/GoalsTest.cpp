#include "commonModule/models/packets/RewardPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "support/Game.h"

namespace kestu {
namespace {

using sandbox::Deed;
using sandbox::Player;
using testing::Contains;
using testing::ElementsAre;

QString topGoal(Game& game) {
    return game.text("page1/clauses0/txt_name");
}

TEST(Goals, AClaimPaysAndMovesTheGoalOnUntilANewDay) {
    Game game = Game::loggedIn("demo", [](Player& demo) { demo.farm = {}; });
    game.player().did(Deed::Plundered, 2);
    game.player().did(Deed::FoughtInArena);
    game.open(inject<TargetSignalBus>().doOpen);
    EXPECT_EQ(topGoal(game), "劫富济贫");
    EXPECT_EQ(game.text("btn_daily/t_num"), "1");
    EXPECT_EQ(game.text("page1/clauses2/txt_num"), "进度(1/3)");

    const auto silver = game.player().count(Currency::Silver);
    game.tap("page1/clauses0/btn_get");
    EXPECT_THAT(game.sent(), ElementsAre(hex("20 00 00000000"), hex("20 01 00000003")));
    EXPECT_THAT(game.takeSounds(), Contains("wanchengrenwu"));
    EXPECT_EQ(game.player().count(Currency::Silver), silver + 10'000);
    EXPECT_THAT(game.text("page1/clauses3"), testing::AllOf(HasText("劫富济贫"), HasText("已完成")));
    EXPECT_FALSE(game.has("btn_daily/infoMC"));
    game.wait(4000);
    game.screenshot("target");

    game.tap("btn_task");
    EXPECT_EQ(topGoal(game), "西行之路");
    game.tap("page1/clauses0/btn_get");
    EXPECT_THAT(game.text("page1/clauses0/txt_reward"), HasText("银两:20000"));

    game.tap("btn_achievement");
    game.tap("btn_ljmn");
    EXPECT_EQ(game.text("page1/clauses0/txt_explain"), "竞技场排名进入前1000名");
    game.tap("btn_sblq");
    game.wait(4000);
    game.screenshot("target-achievements");
    EXPECT_TRUE(game.has("mc_down"));
    EXPECT_FALSE(game.has("btn_go"));

    game.tap("target/btn_close");
    --game.player().day;
    game.open(inject<TargetSignalBus>().doOpen);
    EXPECT_THAT(game.text("page1/clauses2"), testing::AllOf(HasText("劫富济贫"), HasText("进度(0/2)")));
}

TEST(Goals, TasksScrollByWholeRowsAndLeadToTheirScreens) {
    Game game = Game::loggedIn("new", {.arrange = [](sandbox::Sandbox& box) { box.addPlayer("new", "新人", 7); }});
    game.open(inject<TargetSignalBus>().doOpen);
    game.push(SocketRecive32{});
    EXPECT_FALSE(game.has("btn_achievement"));
    game.drag("page1/clauses1", {0, -130});
    EXPECT_EQ(topGoal(game), "日行一程");
    game.tap("page1/clauses1/btn_go");
    EXPECT_EQ(game.toast(), "竞技场需要8级才能开启");

    game.tap("btn_task");
    game.drag("page1/clauses2", {0, -62});
    EXPECT_FALSE(game.has("mc_up"));
    game.drag("page1/clauses2", {0, -130});
    EXPECT_EQ(topGoal(game), "灵宠相伴");

    Scope watching;
    int petScreens = 0;
    inject<PetSignalBus>().doOpen.removeAll();
    inject<PetSignalBus>().doOpen.add({&watching, [&] { ++petScreens; }});
    game.tap("page1/clauses0/btn_go");
    EXPECT_EQ(petScreens, 1);

    for (int drags = 0; drags < 3; ++drags)
        game.drag("page1/clauses3", {0, -380});
    game.push(SocketRecive32{});
    EXPECT_EQ(game.text("page1/clauses3/txt_name"), "同门同心");
    EXPECT_TRUE(game.has("mc_up"));
    EXPECT_FALSE(game.has("mc_down"));

    game.tap("btn_daily");
    game.tap("page1/clauses0/btn_go");
    game.tap("instancing/b_close");
    EXPECT_TRUE(game.has("target"));
}

} // namespace
} // namespace kestu
