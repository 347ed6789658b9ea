/*
 * Covers hang-up fighting: the small farm drawer, the pay for time away, and the game info window
 * with its overview, bonus, form and smart hook tabs. The tests set the sandbox player's farm,
 * items or settings before login, or push farm packets afterwards, and then compare the displayed
 * texts with amounts worked out by hand. Where packets matter, the sent list is cleared first and
 * compared as a whole, so one packet too many fails the test just as a missing one does.
 */
#include "commonModule/models/packets/Packets.h"
#include "gameModule/signals/ChatViewSignalBus.h"
#include "gameModule/views/gameInfo/GameInfoView.h"
#include "support/Tables.h"
#include "support/Tutorial.h"

namespace kestu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int SilverCharm = 105'003'021;
constexpr int SecondForm = 105'010'002;
// The default packet goes out when the window opens and again after each purchase or use of an
// item, so it recurs in the expected lists.
const QByteArray SettingsQuery = encode(SocketSend50{});

void openWindow(Game& game) {
    // Clearing before the opening, and not after it, keeps the window's own query in the list for
    // the caller to check.
    game.clearSent();
    game.open(inject<GameInfoSignalBus>().doOpen);
    game.wait(600);
}

void giveNone(sandbox::Player& player, int tpl) {
    // Pays away exactly what is held, which leaves a count of zero whatever the player started
    // with.
    player.pay(tpl, player.count(tpl));
}

TEST(HangUp, TheDrawerShowsTheTotalsWhileAStageRunsAndTheChatIsClosed) {
    Game game = Game::loggedIn();
    game.tap("farm/b_show");
    game.wait(300);
    EXPECT_EQ(game.text("farm/t_scene"), "苍狼坡");
    EXPECT_EQ(game.text("farm/t_percent"), "0");
    // A fight takes 20 seconds, so this wait covers one fight, worth 50 silver.
    game.wait(20'000);
    EXPECT_EQ(game.text("farm/t_combat"), "1");
    EXPECT_EQ(game.text("farm/t_money"), "50");

    game.open(ChatViewSignalBus::showAndHideFram, false);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the drawer drops the seconds and shows "1
    // : 02".
    const int start = sandbox::World::now() - 3725;
    // Arrives while the drawer is hidden, and must update it without bringing it back. The figures
    // are cut and not rounded: 2 of 3 fights give 66 percent, and 1'234'567'890 silver gives 12亿.
    game.push(SocketRecive26{{701020100, start, 2, 1, 1'234'567'890, 100'000, {0, 0, 7}}});
    EXPECT_FALSE(game.has("farm"));
    game.open(ChatViewSignalBus::showAndHideFram, true);
    for (const auto& [field, text] : std::map<QString, QString>{{"t_map", "东海龙宫"},
                                                                {"t_time", "1 : 02"},
                                                                {"t_percent", "66"},
                                                                {"t_money", "12亿"},
                                                                {"t_exp", "10万"},
                                                                {"t_item_2", "7"}})
        EXPECT_EQ(game.text("farm/" + field), text);
    game.screenshot("farm");

    game.tap("farm/b_hide");
    game.wait(300);
    EXPECT_FALSE(game.has("farm/p_show"));
    // A farm packet without a running stage takes the whole drawer away, not just its opened part.
    game.push(SocketRecive26{});
    EXPECT_FALSE(game.has("farm"));
}

TEST(HangUp, AnAbsenceIsPaidForAtTheNextLogin) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        // An hour away at 20 seconds a fight gives 180 fights.
        player.farm.time -= 3600;
        // Reads farm.time after it was moved back, so the bonus of 100 percent ends 1801 seconds
        // into the absence. The 90 fights up to second 1800 pay 100 silver each and the other 90
        // pay 50, or 13'500 in all.
        player.settings.socketSetVO[1] = {100, player.farm.time + 1801};
    });
    openWindow(game);
    EXPECT_EQ(game.player().deeds[sandbox::Deed::WonHangUpFight], 180);
    EXPECT_EQ(game.text("roleInfo/txt_4"), toText(90 * 100 + 90 * 50));
    EXPECT_NE(game.text("roleInfo/txt_7"), "0件");
}

TEST(HangUp, TheOverviewListsTheNewestFightFirstAndScrolls) {
    Game game = Game::loggedIn();
    game.wait(21'000);
    openWindow(game);
    EXPECT_THAT(game.sent(), ElementsAre(SettingsQuery));
    EXPECT_EQ(game.text("txt_dd"), "花果山----苍狼坡");
    EXPECT_EQ(game.text("roleInfo/txt_0"), "20秒/次");
    EXPECT_THAT(game.text("txt_content").toStdString(), HasSubstr("大获全胜"));
    EXPECT_FALSE(game.has("mc_down"));
    game.screenshot("gameInfo");

    // Numbered lines make the order visible: the last one pushed, 20, must come first in the text.
    for (int line = 1; line <= 20; ++line)
        game.player().push(SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = concat("第", line, "场")}});
    game.push(SocketRecive26{game.player().farm});
    EXPECT_THAT(game.text("txt_content").toStdString(), StartsWith("第20场\n第19场"));
    EXPECT_TRUE(game.has("mc_down"));
    // Taken once in stage coordinates, because the content moves under the finger while the drags
    // and the tap use the same spot.
    const Point bottom = game.node("mc_content")->localToGlobal({100, 220});
    for (int drags = 0; drags < 2; ++drags)
        game.drag(bottom, bottom - Point{0, 200});
    EXPECT_FALSE(game.has("mc_down"));
    // At the end of the list, a tap near the lower edge returns the content to its top.
    game.tapAt(bottom);
    EXPECT_EQ(game.node("mc_con")->y(), 0);

    game.cutConnection();
    EXPECT_FALSE(game.has("gameInfo"));
}

TEST(HangUp, ABonusIsBoughtCountsDownAndIsReplacedOnlyAfterAQuestion) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        // With no small charm in the bag the first offer has to be bought, while the single larger
        // one can be used from its stack. This covers both ways to start a bonus.
        giveNone(player, SilverCharm);
        player.topUp(SilverCharm + 1, 1);
    });
    openWindow(game);
    game.tap("roleInfo/btn_1");
    EXPECT_EQ(game.text("gjjc/item_0/txt_jc"), "挂机速度: 15秒");
    game.tap("item_group_1");
    EXPECT_EQ(game.text("gjjc/item_2/txt_jc"), "银两加成: 100%");
    game.clearSent();
    game.tap("gameInfo/btn_1");
    EXPECT_EQ(game.text("gjjc/item_0/txt_jc"), "挂机速度: 15秒") << "a press on the open tab starts it afresh";
    EXPECT_TRUE(game.sent().isEmpty());
    // The press on the open tab went back to the first group, so the silver group has to be chosen
    // again.
    game.tap("item_group_1");

    game.clearSent();
    game.tap("gjjc/item_0/btn_open");
    EXPECT_EQ(game.frame("gjjc/item_0/btn_open"), 3);
    EXPECT_EQ(game.text("t_content"), "你的包裹里没有小招财符，需要购买哦~\n价格：10元宝");
    game.confirm();
    // Buying and using travel in one packet.
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend6{SocketSend6::BuyAndUse, SilverCharm, 1}), SettingsQuery));
    EXPECT_EQ(game.text("item_group_1/txt_dt"), "20%");
    game.wait(5000);
    // The bonus lasts two hours, and five seconds have passed. Leaving out the last digit allows
    // for some seconds of delay.
    EXPECT_THAT(game.text("item_group_1/txt_time").toStdString(), StartsWith("01:59:5"));
    game.screenshot("gameInfo-bonuses");

    // The id is read before the charm is used, since the stack holds only one and may be gone
    // afterwards.
    const int stack = game.player().stackOf(SilverCharm + 1)->id;
    game.clearSent();
    game.tap("gjjc/item_1/btn_open");
    EXPECT_TRUE(game.shows("覆盖当前挂机加成效果"));
    game.confirm();
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend7{0, stack, 1}), SettingsQuery));

    game.tap("gameInfo/btn_close");
    EXPECT_EQ(game.text("roleInfo/txt_1"), "50%");
    game.tap("roleInfo/btn_2");
    game.waitFor("bag");
    game.tap("bag/btn_close");
    game.tap("gameInfo/btn_close");
    EXPECT_FALSE(game.has("gameInfo"));
}

TEST(HangUp, OffersAreSortedAndOnlyTheFirstThreeShow) {
    Game game = Game::loggedIn();
    // The rows are out of order on purpose: sorting the four offers of kind 2 by value gives 5,
    // 10, 20 and 100, so 丙 with 100 is the one that does not fit. No row belongs to the group
    // opened last, which must come out empty.
    storeTable("guaji", R"({"define": ["djid", "djmc", "djjcsz", "seconds", "kind"],
        "1": [105003021, "甲", 20, 0, 2], "2": [105003022, "乙", 5, 0, 2], "3": [105003023, "丙", 100, 0, 2],
        "4": [105003011, "丁", 10, 0, 2], "5": [105003041, "戊", 10, 0, 4], "6": [105003042, "己", 5, 0, 4],
        "7": [105003031, "庚", 10, 0, 3]})");
    openWindow(game);
    const auto names = [&] {
        QString all;
        // Stops at the first missing cell, so the joined names check the number of cells as well
        // as their order.
        for (int cell = 0; game.has(concat("gjjc/item_", cell)); ++cell)
            all += game.text(concat("gjjc/item_", cell, "/txt_itemName"));
        return all;
    };
    game.tap("roleInfo/btn_1");
    EXPECT_EQ(names(), "己戊");
    EXPECT_EQ(game.node("gjjc/item_1")->x(), 528);
    // A single offer takes the place of the second cell, wherever the last arrangement left that.
    game.tap("item_group_3");
    EXPECT_EQ(names(), "庚");
    EXPECT_EQ(game.node("gjjc/item_0")->x(), 528);
    game.tap("item_group_1");
    EXPECT_EQ(names(), "乙丁甲");
    game.tap("item_group_3");
    // Three offers stand closer together than two, so the second cell was last at 410 and not at
    // 528, and the single offer follows it.
    EXPECT_EQ(game.node("gjjc/item_0")->x(), 410);
    game.tap("item_group_2");
    EXPECT_EQ(names(), "");
}

TEST(HangUp, AFormIsExchangedForBeadsAndUsed) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) {
        giveNone(player, SecondForm);
        giveNone(player, Item::FormBead);
    });
    const int figuresBefore = pool().inUse();
    openWindow(game);
    game.tap("roleInfo/btn_0");
    game.clearSent();
    game.tap("btn_kq");
    EXPECT_TRUE(game.sent().isEmpty());

    // A drag of exactly 100 must not turn the page; 101 is the first distance that does.
    game.drag("page_1/item_3", {-100, 0});
    EXPECT_EQ(game.text("rolebody/txt_page"), "1/2");
    game.drag("page_1/item_3", {-101, 0});
    EXPECT_EQ(game.text("rolebody/txt_page"), "2/2");
    EXPECT_EQ(game.text("page_1/item_1/txt_name"), "九尾狐");
    EXPECT_FALSE(game.has("page_1/item_2"));
    game.drag("page_1/item_0", {150, 0});

    game.tap("page_1/item_1");
    EXPECT_EQ(game.text("txt_zln"), "未拥有");
    game.tap("btn_kq");
    EXPECT_EQ(game.toast(), "你当前拥有化身珠0个,需要10个!");
    game.tap("rolebody/btn_add");
    // An exchange costs 10 beads, so buying 12 leaves the 2 that are checked below.
    game.pickQuantity(12);
    game.tap("btn_kq");
    game.confirm();
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend6{SocketSend6::Buy, Item::FormBead, 12}), SettingsQuery,
                                         encode(SocketSend6{SocketSend6::Exchange, SecondForm, 1}), SettingsQuery));
    EXPECT_EQ(game.text("txt_hsz"), "2");
    EXPECT_EQ(game.text("txt_zln"), "已拥有");

    // The same button exchanges beads for a form that is missing and puts on one that is owned.
    // Wearing it does not use it up, so the count stays at 1.
    game.tap("btn_kq");
    EXPECT_EQ(game.text("page_1/item_0"), "嫦娥|全队提升：智力+20|使用中");
    EXPECT_EQ(game.frame("page_1/item_0"), 2);
    EXPECT_EQ(game.player().count(SecondForm), 1);
    game.wait(4000);
    game.screenshot("gameInfo-forms");
    game.tap("gameInfo/btn_0");
    EXPECT_EQ(game.text("txt_hsName"), "嫦娥");
    // Figures taken from the pool while paging must have been given back; only two more than
    // before may be in use.
    EXPECT_EQ(pool().inUse(), figuresBefore + 2);
}

TEST(HangUp, TheSmartHookSavesItsChoiceAsTwoMasks) {
    Game game = Game::loggedIn();
    openWindow(game);
    const auto window = std::static_pointer_cast<GameInfoView>(game.node("gameInfo"));
    game.act([&] {
        window->roleInfo->ui_visible(false);
        window->hook_zn->ui_visible(true);
        // 90 seconds are left here, so after the wait of 2 seconds below the clock reads about
        // 00:01:28.
        window->hook_zn->refresh(sandbox::World::now() + 90);
    });
    const auto tick = [&](int box) { game.tap(concat("mc_select_", box)); };
    const QString sentence = "   自动出售 普通 稀有  品质的 装备 宠物 ";

    game.clearSent();
    // These three boxes are all qualities, so saving is refused for want of a kind.
    for (const int box : {3, 7, 1})
        tick(box);
    game.tap("btn_bc");
    EXPECT_EQ(game.toast(), "品质和种类筛选都必须至少要选中一项");
    // Box 7 is ticked a second time and so cleared, which leaves 1 and 3 as qualities and 8 and 13
    // as kinds.
    for (const int box : {7, 13, 8})
        tick(box);
    game.tap("btn_bc");
    // The masks are decimal numbers with one digit per box, counted from the right, behind a
    // leading 1. Boxes 1 and 3 give 10'000'101; boxes 8 and 13 are the first and sixth kind and
    // give 1'100'001.
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend50{SocketSend50::SetAutoSell, 0, 10'000'101, 1'100'001})));
    EXPECT_EQ(game.text("zngj/txt_content"), sentence);
    // Once the choice is saved the boxes can no longer be tapped, and the failing tap throws.
    EXPECT_THROW(tick(2), Error);
    game.wait(2000);
    EXPECT_THAT(game.text("zngj/txt_time").toStdString(), StartsWith("00:01:2"));
    game.screenshot("gameInfo-smartHook");

    game.tap("btn_cx");
    EXPECT_EQ(game.node("mc_select_1")->alpha(), 0);
    // Feeding the saved masks back must rebuild the same sentence, so reading them mirrors writing
    // them.
    game.act([&] { window->hook_zn->setData(10'000'101, 1'100'001, inject<ItemModel>().items()); });
    EXPECT_EQ(game.text("zngj/txt_content"), sentence);
    EXPECT_EQ(game.frame("btn_bc"), 3);
}

TEST(HangUp, TheTutorialShowsAScriptedRunAndUsesASpeedCharm) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) { player.farm = {}; });
    Tutorial tutorial(game);
    tutorial.jumpTo(3);
    openWindow(game);
    tutorial.followUntil(4);
    EXPECT_EQ(game.text("txt_dd"), "方寸山——三星洞试炼场 ");
    // The total of the scripted run, not farm income: the player's farm was emptied before login.
    EXPECT_EQ(game.text("roleInfo/txt_4"), "800");
    EXPECT_TRUE(tutorial.pointsAt("roleInfo/btn_1"));

    tutorial.followUntil(7);
    EXPECT_EQ(game.text("item_group_0/txt_dt"), "15秒/次");
    tutorial.tapHole();
    EXPECT_FALSE(game.has("gameInfo"));
    EXPECT_EQ(tutorial.step(), 8);
}

} // namespace
} // namespace kestu
