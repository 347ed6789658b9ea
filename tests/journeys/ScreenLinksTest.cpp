/*
 * Walks from screen to screen by their own buttons and checks that they arrive where they should,
 * with the right help topic and the right partner. follow presses a button and waits for the named
 * screen; expectHelp uses it to open help over a screen and then closes help, so the walk goes on
 * from the same place. Later steps depend on the screens that earlier ones left open.
 */
#include "gameModule/models/PartnerModel.h"
#include "support/Game.h"

namespace kestu {
namespace {

void follow(Game& game, const QString& button, const QString& screen) {
    game.tap(button);
    game.waitFor(screen);
    // A screen may be found before it has settled, so the walk pauses before the next press.
    game.wait(1200);
}

void expectHelp(Game& game, const QString& screen, const QString& topic) {
    follow(game, screen + "/btn_help", "help");
    // Frame 2 marks the chosen topic.
    EXPECT_EQ(game.frame("help/" + topic), 2) << screen.toStdString();
    game.tap("help/btn_close");
}

TEST(ScreenLinks, ThePartnersLeadToTheFormationGearAndSkillsAndEachToItsHelp) {
    constexpr int Staff = 204'000'102;
    Game game = Game::loggedIn("demo", [](sandbox::Player& demo) { demo.grant(Staff, 1); });
    follow(game, "menu/b_controller", "menu/b_bag");
    follow(game, "menu/b_bag", "bag");
    expectHelp(game, "bag", "btn_item");
    game.tap("bag/btn_close");

    follow(game, "menu/b_partner", "partnerInfo");
    expectHelp(game, "partnerInfo", "btn_partner");
    game.tap("panel_survey/btn_right");
    // Kept by reference, since deploying can move the partner to another place; afterwards its id
    // finds it again.
    const Ref<PartnerVO> reserve = inject<PartnerModel>().self().at(5);
    game.tapText("上阵", "card_5");
    game.wait(500);
    game.tap("ZhenFa/btn_change1");
    const int place = inject<PartnerModel>().self().indexOfKey(reserve->id);
    EXPECT_TRUE(game.has(concat("card_", place, "/deployed")));
    // Four cards make a page: place 5 gives 5 / 4 + 1 = 2.
    EXPECT_EQ(game.text("txt_page"), concat(place / 4 + 1, " / 3"));

    game.tap(concat("par", place));
    // Read before the weapon is put on, to be compared once the equipment screens are closed.
    const QString unarmed = game.text("panel_detail/txt_phy_ack");
    follow(game, "btn_equip10", "changeEquip");
    expectHelp(game, "changeEquip", "btn_equip");
    game.tap("storageMC/page1/storage0");
    game.tap("changeEquip/btn_equip");
    follow(game, "changeEquip/btn_strengthen", "reinforcement");
    expectHelp(game, "reinforcement", "btn_strengthen");
    game.tap("reinforcement/btn_close");
    game.tap("changeEquip/btn_back");
    EXPECT_NE(game.text("panel_detail/txt_phy_ack"), unarmed);

    follow(game, "btn_skillMC", "skill");
    EXPECT_EQ(game.text("txt_parname"), reserve->hbmc());
    expectHelp(game, "skill", "btn_skill");
}

TEST(ScreenLinks, PlunderAndTheArenaKeepTheStripHiddenUntilTheyClose) {
    Game game = Game::loggedIn();
    follow(game, "menu/b_plunder", "plunder");
    expectHelp(game, "plunder", "btn_plunder");
    follow(game, "plunder/btn_rank", "leaderboard");
    game.tap("leaderboard/b_close");
    // Gives the strip time to come back wrongly, as the leaderboard closes over a screen that
    // hides it.
    game.wait(1000);
    EXPECT_FALSE(game.has("status_panel"));
    game.tap("btn_out");

    follow(game, "menu/b_arena", "arena");
    follow(game, "arena/btn_ranking", "leaderboard");
    game.tap("leaderboard/b_close");
    game.tap("small_cloud0/tai");
    follow(game, "btn_check", "panel_detail");
    game.screenshot("partnerInfo-opponent");
    game.tap("panel_detail/btn_close");
    game.wait(1000);
    EXPECT_FALSE(game.has("status_panel"));

    game.tap("get_rival_info/btn_close");
    // The report leaves the arena for another screen, so here the strip does return.
    follow(game, "btn_report", "sms");
    EXPECT_FALSE(game.has("arena"));
    EXPECT_TRUE(game.has("status_panel"));
}

} // namespace
} // namespace kestu
