/*
 * Plays through the goal window as a player would and checks both what the screen shows and which
 * packets leave. A test logs a sandbox player in, opens the window by its signal bus or from the
 * menu, then taps and drags rows that are addressed by node path. A path such as page1/clauses0
 * names a place in the visible list and not a goal, so its content changes with each scroll, claim
 * or change of tab. rowOf and goBy bridge this by scrolling to a goal by its name. Deeds, items
 * and days are set on the sandbox player directly, which lets a test reach a given progress
 * without playing for it.
 */
#include "commonModule/models/packets/RewardPackets.h"
#include "core/IZDGameContainer.h"
#include "gameModule/signals/ShopSignalBuses.h"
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

void openByMenu(Game& game) {
    game.tap("b_controller");
    game.wait(600);
    game.tap("menu/b_target");
}

/// Scrolls down until a goal is in sight, and gives the path of its row.
QString rowOf(Game& game, const QString& goal) {
    // The search only moves down and stops when mc_down is gone, so a goal above the current view
    // is never found. Within one tab, ask for goals from top to bottom.
    while (!game.findText(goal, "target/page1") && game.has("target/mc_down"))
        game.drag("target/page1/clauses3", {0, -250});
    const Ref<TextField> name = game.findText(goal, "target/page1");
    EXPECT_TRUE(name) << goal.toStdString();
    // The name field sits directly in its row, so the parent's name completes the path. The empty
    // path for a missing goal lets goBy stop before it taps.
    return name ? concat("target/page1/", name->parent()->name()) : QString();
}

/// Scrolls down until a goal is in sight, and presses its go button.
void goBy(Game& game, const QString& goal) {
    const QString row = rowOf(game, goal);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_FALSE(row.isEmpty());
    game.tap(row + "/btn_go");
    game.wait(1000);
}

TEST(Goals, AClaimPaysAndMovesTheGoalOnUntilANewDay) {
    Game game = Game::loggedIn("demo", [](Player& demo) { demo.farm = {}; });
    // Two plunders complete the first goal, whose target is 2, while one arena fight leaves the
    // other at 1 of 3. That makes exactly one claimable goal, the "1" on btn_daily.
    game.player().did(Deed::Plundered, 2);
    game.player().did(Deed::FoughtInArena);
    game.open(inject<TargetSignalBus>().doOpen);
    EXPECT_EQ(topGoal(game), "劫富济贫");
    EXPECT_EQ(game.text("btn_daily/t_num"), "1");
    EXPECT_EQ(game.text("page1/clauses2/txt_num"), "进度(1/3)");

    const auto silver = game.player().count(Currency::Silver);
    // Two quick taps must yield one claim: the list below holds a query and a single claim, and
    // the silver grows by 10'000 once.
    game.doubleTap("page1/clauses0/btn_get");
    EXPECT_THAT(game.sent(), ElementsAre(hex("20 00 00000000"), hex("20 01 00000003")));
    EXPECT_THAT(game.takeSounds(), Contains("wanchengrenwu"));
    EXPECT_EQ(game.player().count(Currency::Silver), silver + 10'000);
    // The paid goal drops from the first row to the fourth and is marked as done, and the marker
    // on btn_daily goes with the last daily claim.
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
    // Moving the player's stored day back by one makes the next opening fall on a new day. The
    // goal that was claimed is listed again, with its progress at 0 of 2.
    --game.player().day;
    game.open(inject<TargetSignalBus>().doOpen);
    EXPECT_THAT(game.text("page1/clauses2"), testing::AllOf(HasText("劫富济贫"), HasText("进度(0/2)")));
}

TEST(Goals, TheGearAchievementCountsThePiecesOfItsLevelThatThePlayerOwns) {
    constexpr int FineHat = 201'020'023;  // of use level 20
    constexpr int PlainHat = 201'010'023; // of use level 10
    Game game = Game::loggedIn("demo", [](Player& demo) {
        const ConfigTables& tables = demo.world().tables();
        // Equipment that the player already has would count towards the goal, so it all goes
        // before the hats are granted.
        std::erase_if(demo.items, [&](const auto& entry) {
            return ItemType::isEquipment(tables.getItem(entry.second.tpl)["djlx"].number());
        });
        // Six hats, but only the three of level 20 count. If the level 10 hats counted too, the
        // row would be claimable at once instead of showing 3 of 5.
        for (const int hat : {FineHat, FineHat, FineHat, PlainHat, PlainHat, PlainHat})
            demo.grant(hat);
    });
    // Opens and closes the window on each call, so the calls are independent of scroll position.
    // With claimable set it also takes the reward, which moves the goal to its next target for the
    // following call.
    const auto expectRow = [&](const QString& explained, const QString& progress, bool claimable) {
        game.open(inject<TargetSignalBus>().doOpen);
        game.tap("btn_achievement");
        const QString row = rowOf(game, "珠光宝气");
        EXPECT_EQ(game.text(row + "/txt_explain"), explained);
        EXPECT_EQ(game.text(row + "/txt_num"), progress);
        EXPECT_EQ(game.has(row + "/btn_get"), claimable) << progress.toStdString();
        if (claimable)
            game.tap(row + "/btn_get");
        game.tap("target/btn_close");
    };
    expectRow("拥有5件20级以上的装备", "进度(3/5)", false);
    game.act([&] {
        for (int pieces = 0; pieces < 2; ++pieces)
            game.player().grant(FineHat);
    });
    // 3 + 2 = 5 pieces reach the target. The claim does not use the pieces up, so the next target
    // of 15 starts at 5.
    expectRow("拥有5件20级以上的装备", "进度(5/5)", true);
    expectRow("拥有15件20级以上的装备", "进度(5/15)", false);
}

TEST(Goals, AClaimThatReordersTheListTakesNoTapUntilTheListHasSettled) {
    Game game = Game::loggedIn("demo", [](Player& demo) { demo.farm = {}; });
    game.player().did(Deed::Plundered, 2);
    // Both goals are now complete, with 2 of 2 plunders and 3 of 3 fights, so a second claimable
    // row is ready to move up after the first claim.
    game.player().did(Deed::FoughtInArena, 3);
    game.open(inject<TargetSignalBus>().doOpen);
    const QString first = topGoal(game);
    const auto claims = [&] {
        return std::ranges::count(game.sent<SocketSend32>(), SocketSend32::Claim, &SocketSend32::lx);
    };

    // Answered before the finger comes down again, the claim has put the next claimable goal under it.
    game.tap("page1/clauses0/btn_get");
    // Without this change of the top row, the next tap would only show that the same goal cannot
    // be claimed twice.
    ASSERT_NE(topGoal(game), first);
    game.tap("page1/clauses0/btn_get");
    EXPECT_EQ(claims(), 1);
    game.wait(Stage::DoubleClickInterval);
    game.tap("page1/clauses0/btn_get");
    EXPECT_EQ(claims(), 2);
}

TEST(Goals, TasksScrollByWholeRowsAndAGateNamesItsLevel) {
    // The newcomer has level 7, one short of the 8 that the arena asks for, so its go button
    // answers with a toast.
    Game game = Game::loggedIn("new", {.arrange = [](sandbox::Sandbox& box) { box.addPlayer("new", "新人", 7); }});
    game.open(inject<TargetSignalBus>().doOpen);
    game.push(SocketRecive32{});
    EXPECT_FALSE(game.has("btn_achievement"));
    game.wait(4000);
    game.screenshot("target-newcomer");
    game.drag("page1/clauses1", {0, -130});
    EXPECT_EQ(topGoal(game), "日行一程");
    game.tap("page1/clauses1/btn_go");
    EXPECT_EQ(game.toast(), "竞技场需要8级才能开启");

    game.tap("btn_task");
    // A drag of 62 is too short to move the list by a row, and the missing mc_up shows that it
    // rests at the top again. A drag of 130 does move it.
    game.drag("page1/clauses2", {0, -62});
    EXPECT_FALSE(game.has("mc_up"));
    game.drag("page1/clauses2", {0, -130});
    EXPECT_EQ(topGoal(game), "灵宠相伴");

    for (int drags = 0; drags < 3; ++drags)
        game.drag("page1/clauses3", {0, -380});
    // The list arrives anew while it is scrolled to its end. It must stay there, with the last
    // goal still in the fourth row.
    game.push(SocketRecive32{});
    EXPECT_EQ(game.text("page1/clauses3/txt_name"), "同门同心");
    EXPECT_TRUE(game.has("mc_up"));
    EXPECT_FALSE(game.has("mc_down"));
}

TEST(Goals, TheTasksAreTheWayToThePetsAndTheRealms) {
    Game game = Game::loggedIn();
    openByMenu(game);
    game.tap("btn_task");

    // A reward that waits takes the go button's place.
    while (game.has("page1/clauses0/btn_get")) {
        game.tap("page1/clauses0/btn_get");
        // A tap that follows a claim too soon is ignored while the list settles, so each round
        // waits out the interval.
        game.wait(Stage::DoubleClickInterval);
    }

    goBy(game, "灵宠相伴");
    game.tap("pet/b_close");
    EXPECT_FALSE(game.has("pet"));

    goBy(game, "六界行走");
    game.tap("camp/btn_out");
    EXPECT_FALSE(game.has("camp"));
    game.tap("target/btn_close");
}

TEST(Goals, EachGoButtonOpensItsScreen) {
    Game game = Game::loggedIn();
    openByMenu(game);
    game.push(SocketRecive32{});

    const auto expectWay = [&](const char* goal, const char* screen) {
        goBy(game, goal);
        EXPECT_TRUE(game.has(screen)) << goal;
        // Removes the opened screen through the UI layer, so the next go button is reachable
        // whatever way that screen closes.
        game.act([] { inject<IZDGameContainer>().getUILayer().disposeChildren(2); });
    };
    expectWay("日行一程", "instancing");
    expectWay("以武会友", "arena");
    expectWay("劫富济贫", "plunder");
    expectWay("求贤若渴", "shop/zxns");

    game.tap("btn_task");
    expectWay("知难而进", "instancing");
    expectWay("良师益友", "partnerInfo");
    expectWay("千锤百炼", "changeEquip");
    expectWay("勤学苦练", "skill");
    expectWay("炉火纯青", "shop/ljbk");
    expectWay("大闹天宫", "heaven");
    expectWay("同门同心", "inferno");
}

} // namespace
} // namespace kestu
