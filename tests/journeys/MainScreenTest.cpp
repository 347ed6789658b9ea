/*
 * Exercises the main screen as a player meets it: the menu, the player card and badges, the status
 * strip, the map, and the tutorial steps that start there. Tests that only need to know which
 * screen would open replace the listeners of its signal with a recorder, then read the names in
 * order. Others set up the sandbox player before login, because the tutorial step and level found
 * at login decide what the screen does first. Waits let animations finish before positions are
 * compared.
 */
#include "commonModule/models/packets/SessionPackets.h"
#include "core/AppSettings.h"
#include "core/IZDGameContainer.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/guide/GuideManage.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using namespace GuideConst;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Container& screens() {
    return inject<IZDGameContainer>().getUILayer();
}

/// Keeps a signal from opening its screen, and notes its name instead.
struct Doors : Owner {
    template <class... Args>
    void watch(Signal<Args...>& signal, const char* name) {
        // Dropping the existing listeners is what keeps the real screen shut; the signal stays
        // usable, but nothing else hears it for the rest of the test. The callback refers to this
        // object, so a Doors must stay in place while its signals can fire.
        signal.removeAll();
        signal.add({this, [this, name] { opened.push_back(name); }});
    }

    // Reading also empties the list, so each check covers only what was opened since the previous
    // one.
    std::vector<std::string> take() { return std::exchange(opened, {}); }

    std::vector<std::string> opened;
};

// Logs in a player with no cleared stages and no farm, at the given level and tutorial step. The
// step is set while the sandbox is arranged, before the login, so the client starts from it.
Game newcomer(int level, int step) {
    return Game::loggedIn("newcomer", Game::Options{.arrange = [=](sandbox::Sandbox& box) {
                              sandbox::Player& player = box.addPlayer("newcomer", "初出茅庐", level);
                              player.clearedStages.clear();
                              player.farm = {};
                              player.tutorialStep = step;
                          }});
}

void turnMenu(Game& game) {
    // The menu has two faces, and buttons on the hidden one are absent from the tree. The wait
    // lets the turn finish, since a tap during it could miss its button.
    game.tap("menu/b_controller");
    game.wait(600);
}

void logDetail(Game& game, const QString& line) {
    game.act([&] { inject<FarmModel>().recive_detail(line); });
}

// Runs the layout test once for each display size, as the elements must stay reachable in both
// wide and narrow windows.
class MainScreenOn : public testing::TestWithParam<Size> {};

TEST_P(MainScreenOn, EveryButtonIsWithinReach) {
    Game game = Game::loggedIn("demo", Game::Options{.display = GetParam()});
    logDetail(game, "【战果】你挑战巡山小妖，<font color='#0ded22'>大获全胜！</font>获得队伍经验20，银两150。");
    game.wait(2000);
    game.screenshot(concat("main-", GetParam().width));
    EXPECT_FALSE(game.has("menu/b_bag"));

    turnMenu(game);
    game.screenshot(concat("menu-", GetParam().width));
    // The check rests on spotOn throwing for a button it cannot find a place to tap on, so no
    // button has to be opened.
    for (const char* button : {"shop", "plunder", "arena", "heaven", "infer", "activity", "partner", "skill",
                               "equipment", "deployment", "faction", "bag", "sign", "target", "mail", "settings"})
        EXPECT_NO_THROW(game.spotOn(*game.node(concat("menu/b_", button))));
    EXPECT_LE(game.node("avatar")->getBounds(stage()).right(), game.node("b_activity")->getBounds(stage()).x);
    // Dividing by 2.0 keeps a half pixel that integer division would drop.
    EXPECT_EQ(guideRect(*game.node("status_panel")).center().x, AppSettings::SCREEN_WIDTH / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Displays, MainScreenOn, testing::Values(Size{960, 640}, Size{1920, 1080}, Size{1024, 768}));

TEST(MainScreen, EachButtonOpensItsScreen) {
    Game game = Game::loggedIn();
    turnMenu(game);
    const std::pair<const char*, const char*> routes[] = {
        {"shop", "shop"},           {"arena", "arena"},   {"heaven", "heaven"},     {"activity", "activity"},
        {"partner", "partnerInfo"}, {"skill", "skill"},   {"deployment", "ZhenFa"}, {"bag", "bag"},
        {"sign", "signin"},         {"target", "target"}, {"mail", "sms"},          {"settings", "set"}};
    for (const auto& [button, screen] : routes) {
        game.tap(concat("menu/b_", button));
        game.wait(600);
        // The screen opened last is the last child of the layer. Screen names often differ from
        // the button's, as with deployment and ZhenFa, hence the pairs.
        EXPECT_EQ(screens().children().back()->name(), screen);
        // The opened screen has to go before the next round, or it would cover the menu and the
        // next tap would not reach its button.
        game.act([] { screens().disposeChildren(1); });
    }
}

TEST(MainScreen, TheCardAndTheBadgesFollowThePlayerAndTheNextAccountSeesNoneOfIt) {
    Game game = Game::loggedIn();
    sandbox::Player& player = game.player();
    EXPECT_EQ(game.text("avatar/t_name"), "齐天小队");
    EXPECT_EQ(game.text("avatar/t_vip"), "5");
    EXPECT_EQ(game.pictures("m_avatar").size(), 1);

    // Leaves exactly 123,456 silver. The card counts in units of ten thousand and drops the rest,
    // so it reads 12万.
    player.pay(Currency::Silver, player.count(Currency::Silver) - 123'456);
    // One point short of level 51 puts the bar on frame 50; the single point granted below raises
    // the level and sends the bar back to frame 1.
    player.topUp(Currency::Experience, sandbox::expOfLevel(51) - 1);
    game.wait(2000);
    EXPECT_EQ(game.text("avatar/t_money"), "12万");
    EXPECT_EQ(game.frame("m_exp"), 50);
    player.grant(Currency::Experience, 1);
    game.wait();
    EXPECT_EQ(game.text("avatar/t_level"), "51");
    EXPECT_EQ(game.frame("m_exp"), 1);

    turnMenu(game);
    game.push(SocketRecive0{.server_time = sandbox::World::now(), .targetList = {1, 0, 2}, .facNum = 4});
    EXPECT_EQ(game.text("b_target/infoMC"), "3");
    EXPECT_EQ(game.text("b_faction/infoMC"), "4");
    EXPECT_FALSE(game.has("b_mail/infoMC"));

    // Puts the first team's name into the strip, so the last check of this test would find it if
    // the strip kept its lines across accounts.
    logDetail(game, "齐天小队的战果");
    game.sandbox().addPlayer("second", "二队", 3).ava = 0;
    game.cutConnection();
    EXPECT_FALSE(game.has("main") || game.has("status_panel"));
    game.confirm();
    game.logIn("second");
    // The count guards against a second main screen left beside the new one after the reconnect.
    EXPECT_EQ(game.count("main"), 1);
    EXPECT_EQ(game.text("avatar/t_name"), "二队");
    // A team without an avatar asks for no picture.
    for (const Ref<Node>& part : dynamic_cast<Container&>(*game.node("m_avatar")).children()) {
        // The avatar holds other nodes too, so only picture slots are asked for a path. With
        // avatar number 0 a careless path would end in "team_ava/." followed by the extension.
        if (const auto* slot = dynamic_cast<const PictureSlot*>(part.get())) {
            EXPECT_THAT(slot->path().toStdString(), testing::Not(HasSubstr("team_ava/.")));
        }
    }
    EXPECT_THAT(game.text("status_panel").toStdString(), testing::Not(HasSubstr("齐天小队")));
}

TEST(MainScreen, TheStripRollsItsLinesAndReturnsToItsLastingVisibility) {
    Game game = Game::loggedIn();
    for (const char* line : {"一", "二", "三"})
        logDetail(game, line);
    game.wait(400);
    EXPECT_EQ(game.findText("三", "status_panel")->y(), -26);
    // Two text fields take turns, and which one holds the newest line depends on how many have
    // arrived. Adding both heights avoids naming them: with one at -26, the other must be at 5.
    EXPECT_EQ(game.node("t_farm_1")->y() + game.node("t_farm_2")->y(), -26 + 5);

    CommonViewSignalBus& bus = inject<CommonViewSignalBus>();
    CombatRecordSignalBus& playback = inject<CombatRecordSignalBus>();
    // Each row depends on those before it. Closing the strip hides it lastingly, so the temporary
    // opening shows it only until the playback ends, which hides it again. Opening it then makes
    // it lastingly visible, so recovering from the temporary closing brings it back. The pairs
    // hold references, so the real signals are fired.
    const std::pair<Signal<>&, bool> changes[] = {
        {playback.combat_record_started, false},   {playback.combat_record_finished, true},
        {bus.status_panel_close, false},           {bus.status_panel_temporary_open, true},
        {playback.combat_record_finished, false},  {bus.status_panel_open, true},
        {bus.status_panel_temporary_close, false}, {bus.status_panel_recover, true}};
    for (const auto& [signal, shows] : changes) {
        game.open(signal);
        EXPECT_EQ(game.has("status_panel"), shows);
    }
}

TEST(MainScreen, TheMapDragsOpensReachedAreasAndMovesItsMarkerOnceUncovered) {
    Game game = newcomer(5, GUIDE_MENU_END);
    Doors doors;
    doors.watch(inject<CommonViewSignalBus>().instancing_do_open, "area");
    doors.watch(inject<BagSignalBus>().doOpen, "bag");
    const Ref<Node> map = game.node("main/map");
    game.wait(1000);
    game.screenshot("map");

    EXPECT_FALSE(game.has("farm_sign"));
    // Of these three gestures only the tap on m_1 may open an area: m_2 is not reached yet, and a
    // drag that begins on m_1 must not count as a tap.
    game.tap("m_2");
    game.tap("m_1");
    game.drag("m_1", {-400, 0});
    EXPECT_THAT(doors.take(), ElementsAre("area"));
    EXPECT_LT(map->x(), -700) << "it glides on";
    game.drag(Point{800, 200}, {100, 200});
    // The map stops where its right edge meets the screen's, at the screen width less its own, and
    // at 0 on the way back, so no drag uncovers empty space beside it.
    EXPECT_EQ(map->x(), AppSettings::SCREEN_WIDTH - game.node("map/size")->width());
    game.screenshot("map-west");
    game.drag(Point{300, 200}, {950, 200});
    EXPECT_EQ(map->x(), 0);

    // An empty container above the main screen counts as an open screen. While it is there the
    // marker and the clouds must hold still, so that the player does not miss their movement.
    const Ref<Node> cover = screens().add<Container>();
    game.wait(1100);
    const Point marker = game.node("pro_sign")->position();
    const Rect clouds = game.node("clouds")->bounds();
    // Clearing the first eight normal stages completes the first area and reaches the second, so
    // the three areas now show three different frames. Unlike the marker, those frames change
    // while the map is covered.
    for (const int stage : game.world().normalStages() | std::views::take(8))
        game.player().clearStage(stage);
    game.act([] { inject<FarmModel>().recive(make<FarmVO>(FarmVO{.scene = 701'010'100})); });
    game.wait(3000);
    EXPECT_THAT((std::array{game.frame("m_1"), game.frame("m_2"), game.frame("m_3")}), ElementsAre(1, 2, 3));
    EXPECT_EQ(game.node("pro_sign")->position(), marker);
    EXPECT_EQ(game.node("clouds")->bounds(), clouds);

    cover->dispose();
    // The movement starts only once the cover is gone and needs time to run; checking earlier
    // would find the marker on its way.
    game.wait(3200);
    EXPECT_EQ(game.node("pro_sign")->x(), game.node("m_2")->x());
    EXPECT_NE(game.node("clouds")->bounds(), clouds);
    game.tap("farm_sign");
    EXPECT_THAT(doors.take(), ElementsAre("bag"));
    game.screenshot("map-hang-up");
}

TEST(MainScreen, TheLastStepAdvancesOnceAndEachUnlockedFeatureGlowsAndIsAnnounced) {
    Game game = newcomer(5, GUIDE_END);
    Tutorial tutorial(game);
    Doors doors;
    doors.watch(inject<PlunderSignalBus>().doOpen, "plunder");
    doors.watch(inject<InfernoSignalBus>().doOpen, "inferno");
    // The player was stored at GUIDE_END, yet logging in has already moved the step on to
    // GUIDE_PLUNDER.
    EXPECT_EQ(tutorial.step(), GUIDE_PLUNDER);
    EXPECT_FALSE(game.has("guide_mask") || game.has("menu/effect"));
    // At level 5 the button answers with the level it needs, and no door is recorded, as the
    // emptiness check further down confirms.
    game.tap("b_plunder");
    EXPECT_EQ(game.toast(), "6级开启");

    game.player().topUp(Currency::Experience, sandbox::expOfLevel(6));
    game.wait(3000);
    EXPECT_EQ(game.node("menu/effect")->position(), game.node("b_plunder")->position());
    game.screenshot("menu-unlock");
    game.tap("b_plunder");
    EXPECT_THAT(tutorial.text().toStdString(), HasSubstr("恭喜你开启掠夺系统"));
    // The step moves on as soon as the announcement appears, but the screen itself waits until the
    // announcement is tapped away. Hence the door list is empty first and filled after tapMask.
    EXPECT_EQ(tutorial.step(), GUIDE_ARENA);
    EXPECT_THAT(doors.take(), IsEmpty());
    tutorial.tapMask();
    EXPECT_THAT(doors.take(), ElementsAre("plunder"));
    EXPECT_FALSE(game.has("guide_mask") || game.has("menu/effect"));

    game.player().topUp(Currency::Experience, sandbox::expOfLevel(22));
    tutorial.jumpTo(GUIDE_FUNCTION);
    // The faction button is on the other face of the menu, so its glow can only appear after the
    // turn.
    EXPECT_FALSE(game.has("menu/effect"));
    turnMenu(game);
    EXPECT_EQ(game.node("menu/effect")->position(), game.node("b_faction")->position());

    tutorial.jumpTo(GUIDE_INFERNO);
    game.tap("b_infer");
    // The level is high enough here, but this feature also needs a guild, so the tap is refused
    // with its own message.
    EXPECT_EQ(game.toast(), "必须加入帮派");
    EXPECT_THAT(doors.take(), IsEmpty());
}

TEST(MainScreen, LeadsANewPlayerThroughItsOwnSteps) {
    Game game = newcomer(1, GUIDE_BATTLE_0);
    Tutorial tutorial(game);
    Doors doors;
    doors.watch(inject<GameInfoSignalBus>().doOpen, "hang-up");
    doors.watch(inject<CommonViewSignalBus>().instancing_do_open, "area");
    doors.watch(inject<ChangeEquipSignalBus>().doOpen, "equipment");
    game.screenshot("guide-greeting");
    tutorial.followUntil(GUIDE_INFO_1);
    EXPECT_TRUE(tutorial.pointsAt("m_avatar"));
    tutorial.followUntil(GUIDE_INFO_2);

    tutorial.jumpTo(GUIDE_BATTLE_2);
    game.screenshot("guide-map");
    // Dragging must not shift the map from under the guide: the tap that follows goes through the
    // hole and has to hit m_1.
    game.drag("m_1", {-300, 0});
    EXPECT_TRUE(tutorial.pointsAt("m_1"));
    tutorial.tapHole();
    EXPECT_EQ(tutorial.step(), GUIDE_BATTLE_3);

    tutorial.jumpTo(GUIDE_STATUS_0);
    game.wait(500);
    game.screenshot("guide-strip");
    EXPECT_FALSE(game.shows("魔王随从"));
    // The strip's message comes with a delay: it is absent after about half a second and present
    // after about three, when the step has moved on as well.
    game.wait(2600);
    EXPECT_TRUE(game.shows("魔王随从"));
    EXPECT_EQ(tutorial.step(), GUIDE_BATTLE_4);

    tutorial.jumpTo(GUIDE_EQUIP_0);
    EXPECT_TRUE(tutorial.pointsAt("b_controller"));
    tutorial.tapMask();
    // The server repeats the current step while the menu is turning. It must neither advance the
    // tutorial nor add a second hole, so exactly one hole is expected, over the equipment button.
    game.push(SocketRecive47{GUIDE_EQUIP_0});
    game.wait(500);
    EXPECT_EQ(tutorial.step(), GUIDE_EQUIP_0);
    EXPECT_THAT(tutorial.holes(), ElementsAre(game.node("b_equipment")->getBounds(stage())));
    game.screenshot("guide-menu");
    tutorial.tapHole();
    EXPECT_EQ(tutorial.step(), GUIDE_EQUIP_1);
    EXPECT_THAT(doors.take(), ElementsAre("hang-up", "area", "equipment"));
}

TEST(MainScreen, ResumesTheTutorialOnceAndPassesTheRecruitsStepOnce) {
    // The game is started without a login, because the tutorial step has to be in place before the
    // client first reads it.
    Game game = Game::started();
    Doors doors;
    doors.watch(inject<ChangeEquipSignalBus>().doOpen, "equipment");
    doors.watch(inject<ShopSignalBus>().doOpen, "shop");
    game.world().demo().tutorialStep = GUIDE_EQUIP_1;
    game.logIn("demo");
    // The login has opened the equipment screen already; a later step arriving from the server
    // must not open it again, so one entry is expected.
    game.push(SocketRecive47{GUIDE_EQUIP_2});
    EXPECT_THAT(doors.take(), ElementsAre("equipment"));

    game.cutConnection();
    game.confirm();
    game.world().demo().tutorialStep = GUIDE_SHOP_2;
    game.logIn("demo");
    // A player who left at GUIDE_SHOP_2 is moved on to GUIDE_SHOP_5 by the login itself, and the
    // shop still opens only once.
    EXPECT_EQ(game.player().tutorialStep, GUIDE_SHOP_5);
    EXPECT_THAT(doors.take(), ElementsAre("shop"));
}

} // namespace
} // namespace kestu
