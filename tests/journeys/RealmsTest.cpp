/*
 * Plays the realms screen: prestige tiles, the orders of a realm, their rewards and the warehouse
 * that prestige opens. A tile leads to the order panel, from which an order leads to its stage or
 * is handed in, and the warehouse trades prestige and gold for goods. The tests set prestige,
 * deeds and the day on the sandbox player and read the outcome from texts, frames and packets. Row
 * and cell names stand for places on display, so after scrolling or paging the same name shows
 * something else.
 */
#include "gameModule/views/camp/Realms.h"

#include "commonModule/models/packets/Packets.h"
#include "support/Game.h"
#include "support/Tables.h"

namespace kestu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int Soul = 108000008;
// Bought below at exactly the prestige it asks for.
constexpr int Gated = 201020065;

void openRealms(Game& game) {
    // Cleared before the opening rather than after it, so that the request made by the opening
    // itself can be checked.
    game.clearSent();
    game.open(inject<CampSignalBus>().doOpen);
    game.waitFor("camp/size");
    game.wait();
}

QString tile(int index) {
    return concat("camp/size/item_", index);
}

QString row(int slot) {
    return concat("taskPanel/page_1/item_", slot);
}

QString cell(int index) {
    return concat("shop_page/page_1/item_", index);
}

// Compares the cloud's place and the frame of mc1 across a wait of 300. The two must agree, so a
// scene that is only half stopped fails here, whichever answer the caller expects.
bool sceneMoves(Game& game) {
    const double cloudX = game.node("camp/cloud")->x();
    const int frame = game.frame("camp/mc1");
    game.wait(300);
    const bool moves = game.node("camp/cloud")->x() != cloudX;
    EXPECT_EQ(game.frame("camp/mc1") != frame, moves);
    return moves;
}

// A band begins where the one before it ends, so 1000 already belongs to the second. The share is
// the count over the band's end, not the progress within the band: 1000 of 2000 gives 0.5. It is
// held between 0 and 1, while the text keeps the true count, as with -5 and 100001.
TEST(Realms, PrestigeFallsIntoBandsOfWhichTheLastHasNoEnd) {
    const std::vector<std::tuple<std::int64_t, QString, double>> cases{{-5, "陌生(-5/1000)", 0},
                                                                       {999, "陌生(999/1000)", 0.999},
                                                                       {1000, "友善(1000/2000)", 0.5},
                                                                       {2000, "亲密(2000/5000)", 0.4},
                                                                       {5000, "尊敬(5000/10000)", 0.5},
                                                                       {15'000, "崇敬(15000/30000)", 0.5},
                                                                       {30'000, "崇拜(30000/100000)", 0.3},
                                                                       {100'001, "崇拜(100001/100000)", 1}};
    for (const auto& [count, text, share] : cases) {
        const Standing standing = Standing::of(count);
        EXPECT_EQ(standing.band + standing.countText(), text);
        EXPECT_DOUBLE_EQ(standing.share(), share);
    }
}

TEST(Realms, AnOrderLeadsToItsStageAndIsHandedInOnce) {
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) { player.topUp(Currency::Yaoku, 120'000); });
    openRealms(game);
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend34{})));
    EXPECT_FALSE(game.has("status_panel"));
    EXPECT_EQ(game.text(tile(2) + "/txt_count"), "(3300/5000)");
    EXPECT_EQ(game.frame(tile(0) + "/hintMc"), 1);
    EXPECT_EQ(game.text(tile(4) + "/txt_prestige"), "崇拜");
    // The mask lies right over the bar, so the bar is full at 120'000, beyond the last band's
    // 100'000.
    EXPECT_EQ(game.node(tile(4) + "/expBar")->mask()->x(), game.node(tile(4) + "/expBar")->x());
    game.wait(12'000);
    game.screenshot("camp");

    game.tap("camp/size/btn_help");
    // The scene stands still while help or the order panel covers it and moves again once they
    // close.
    EXPECT_FALSE(sceneMoves(game));
    game.tap("help/btn_close");
    EXPECT_TRUE(sceneMoves(game));

    game.tap(tile(0) + "/btn_select");
    EXPECT_FALSE(sceneMoves(game));
    EXPECT_TRUE(game.has("status_panel"));
    EXPECT_EQ(game.text("txt_ml_title"), "天庭密令");
    EXPECT_EQ(game.text("txt_temp"), "目标：\n\n  在桃林初战获胜3次");
    EXPECT_EQ(game.text("txt_finish"), "奖励：\n\n  天庭声望 :300      银两 :5000");
    EXPECT_FALSE(game.has("mc_hui"));
    // Frame 3 does not mean off here: the press that follows hands the order in.
    EXPECT_EQ(game.frame("btn_award"), 3);
    game.screenshot("camp-orders");

    // The second press must not send a second hand-in. The reward of 300 lifts the prestige from
    // 6000 to 6300.
    game.doubleTap("btn_award");
    EXPECT_EQ(game.sent().count(encode(SocketSend34{SocketSend34::HandIn, 1, Currency::Tianting})), 1);
    EXPECT_TRUE(game.has("mc_finish"));
    EXPECT_EQ(game.text("panel_camp/txt_prestige"), "尊敬(6300/10000)");
    EXPECT_EQ(game.frame(tile(0) + "/hintMc"), 3);
    game.screenshot("camp-claimed");
    game.tap("btn_award");
    EXPECT_EQ(game.toast(), "奖励已经领取过了");

    game.tap(row(1));
    EXPECT_EQ(game.text("txt_progress"), "2/5");
    EXPECT_TRUE(game.has("mc_hui"));
    game.tap("btn_award");
    EXPECT_EQ(game.toast(), "密令尚未完成");
    game.tap("btn_go");
    game.wait(600);
    EXPECT_THAT(game.text("instancing/t_name").toStdString(), HasSubstr("东海龙宫"));
    // Nine wins pass the goal of 5 on their own; the text read the next day stops at 5/5.
    game.player().did(sandbox::Deed::WonHangUpFight, 9, 701020300);
    game.tap("instancing/b_close");

    game.tap("panel_camp/btn_close");
    EXPECT_FALSE(game.has("status_panel"));
    EXPECT_TRUE(sceneMoves(game));
    game.tap("btn_out");
    EXPECT_TRUE(game.has("status_panel"));

    // The next day the order that was handed in is given anew, and the other keeps its wins.
    --game.player().day;
    game.wait(1100);
    openRealms(game);
    game.tap(tile(0) + "/btn_select");
    EXPECT_EQ(game.text("txt_progress"), "0/3");
    game.tap(row(1));
    EXPECT_EQ(game.text("txt_progress"), "5/5");
}

TEST(Realms, TheOrdersScrollUnderTheChosenSlot) {
    Game game = Game::loggedIn();
    openRealms(game);
    game.tap(tile(0) + "/btn_select");
    EXPECT_FALSE(game.has("btn_up"));
    EXPECT_TRUE(game.has("panel_miling/btn_down"));
    // The choice belongs to the slot: after the drags slot 2 holds another order, and that order's
    // target is what is shown.
    game.tap(row(2));

    // A pull of -30 moves the list on and 60 brings it back to its start. A pull of -80, or one of
    // -30 that goes 400 sideways, leaves it where it is, and -220 takes it to its end.
    const std::vector<std::pair<Point, QString>> drags{{{0, -30}, "捉拿逃将"}, {{0, 60}, "看守桃园"},
                                                       {{0, -80}, "看守桃园"}, {{400, -30}, "看守桃园"},
                                                       {{0, -30}, "捉拿逃将"}, {{0, -220}, "劝回三太子"}};
    for (const auto& [by, first] : drags) {
        game.drag(row(2), by);
        EXPECT_EQ(game.text(row(0) + "/txt_taskName"), first);
        // The panel is back at 55 after a pull; it is the rows that take on other orders.
        EXPECT_EQ(game.node("taskPanel")->y(), 55);
    }
    EXPECT_FALSE(game.has("panel_miling/btn_down"));
    EXPECT_THAT(game.text("txt_temp").toStdString(), HasSubstr("丹炉遗砖"));
    game.tap("btn_go");
    EXPECT_EQ(game.toast(), "您还没有达到开通当前副本的条件！");

    game.tap(row(3));
    game.tap("btn_go");
    game.wait(600);
    EXPECT_TRUE(game.has("instancing/stage_701510100"));
}

TEST(Realms, NothingOpensBeforeTheOrdersAndNoneKeepsAnothersProgress) {
    Game game = Game::loggedIn();
    // With type 34 unanswered no orders arrive, and neither a press on a tile nor a change of
    // prestige may open the panel without them.
    game.sandbox().game().ignored.insert(34);
    openRealms(game);
    game.tap(tile(1) + "/btn_select");
    game.player().grant(Currency::Lingshan, 1);
    game.wait();
    EXPECT_FALSE(game.has("panel_camp"));
    EXPECT_EQ(game.text(tile(1) + "/txt_count"), "(0/1000)");

    // Two orders in one realm make a list that needs no scrolling, and the other realms have none.
    storeTable("camp",
               R"({"0": [1, 2], "1": ["甲", "一", "3=5=1=2=1", "1=701010100"], "2": ["乙", "二", "5=5=1=2=1", "0"]})");
    // Order 1 alone gets an entry. Order 2 has none and must read 0/5 rather than take over what
    // order 1 showed before it.
    game.push(SocketRecive34{{{{1, 3, SocketCampTaskVO::Taken}}}});
    game.tap(tile(0) + "/btn_select");
    // However short the list, the arrows show the way it was not pushed.
    const std::vector<std::tuple<double, bool, bool>> drags{{0, false, true}, {-30, true, false}, {60, false, true}};
    for (const auto& [by, up, down] : drags) {
        // The row of 0 checks the arrows as they are when the panel opens.
        if (by != 0)
            game.drag(row(0), {0, by});
        EXPECT_EQ(game.has("panel_miling/btn_up"), up) << by;
        EXPECT_EQ(game.has("panel_miling/btn_down"), down) << by;
        EXPECT_EQ(game.text(row(0) + "/txt_taskName"), "甲");
    }
    game.tap(row(1));
    EXPECT_EQ(game.text("txt_progress"), "0/5");
    EXPECT_FALSE(game.has("mc_finish"));

    // Prestige gained in another realm switches the open panel to that realm. It has no orders
    // here, so the text is empty and the award button sends nothing.
    game.player().grant(Currency::Lingshan, 1);
    game.wait();
    EXPECT_EQ(game.text("txt_currName"), "灵山声望");
    EXPECT_EQ(game.text("txt_temp"), "");
    game.clearSent();
    game.tap("btn_award");
    EXPECT_THAT(game.sent(), IsEmpty());

    game.cutConnection();
    EXPECT_FALSE(game.has("camp"));
}

TEST(Realms, TheWarehouseSellsWhatThePrestigeHasOpened) {
    // This brings the prestige from 6000 to 2000, just enough for the third band.
    Game game = Game::loggedIn("demo", [](sandbox::Player& player) { player.pay(Currency::Tianting, 4000); });
    openRealms(game);
    game.tap(tile(0) + "/btn_select");
    game.tap("btn_kufang");
    const std::vector<int> goods = game.sent<SocketSend35>().at(0).list;
    // Eleven goods at four a page make pages of 4, 4 and 3, so the last page has no cell 3.
    ASSERT_EQ(goods.size(), 11);
    EXPECT_EQ(goods.front(), Soul);
    EXPECT_EQ(game.text("txt_page"), "1/3");
    EXPECT_EQ(game.text(cell(0) + "/txt_limitTime"), "限时至2025年6月22日22时")
        << "the Sunday after the test's Wednesday";
    EXPECT_FALSE(game.has("btn_pre") || game.has(cell(1) + "/txt_limitTime") || game.has(cell(1) + "/mc_gold"));
    game.tap(cell(0));
    game.screenshot("camp-warehouse");

    // A pull of 150 turns the page and one of 80 falls short, so the two drags move on by a single
    // page.
    game.drag(cell(1), {-150, 0});
    game.drag(cell(1), {-80, 0});
    EXPECT_EQ(game.text("txt_page"), "2/3");
    // This band begins at 5000, above the 2000 held, so there is no buy button.
    EXPECT_EQ(game.text(cell(3) + "/txt_ltlv"), "声望等级达到尊敬可以购买");
    EXPECT_FALSE(game.has(cell(3) + "/btn_buy"));
    game.tap(cell(1) + "/frame");
    EXPECT_THAT(game.text("item_info/txt_tz").toStdString(), HasSubstr("天兵套装[1/8]"));
    game.screenshot("camp-suit");

    game.tap("btn_next");
    // Presses are locked while the page turns, hence the wait before the next one.
    EXPECT_TRUE(stage().inputLocked());
    game.wait(700);
    EXPECT_FALSE(game.has("btn_next") || game.has(cell(3)));
    game.tap(cell(1) + "/frame");
    // The suit text of the item looked at before must not linger on an item without a suit.
    EXPECT_EQ(game.text("item_info/txt_tz"), "");
    game.tap("btn_pre");
    game.wait(700);

    // Its gate is the very 2000 that the player holds.
    const std::int64_t gold = game.player().count(Currency::Gold);
    EXPECT_EQ(game.text(cell(1) + "/txt_value2"), "300");
    game.tap(cell(1) + "/btn_buy");
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::Exchange, Gated, 1}));
    EXPECT_EQ(game.player().count(Currency::Gold), gold - 20);
    EXPECT_TRUE(game.has("panel_miling"));
    // Paying 300 of the 2000 drops the prestige to the second band, so the item just bought is
    // closed again although only 1 of its 5 is used up.
    EXPECT_EQ(game.text("panel_camp/txt_prestige"), "友善(1700/2000)");

    game.tap("btn_kufang");
    game.drag(cell(1), {-150, 0});
    EXPECT_EQ(game.text(cell(1) + "/txt_limit"), "1/5");
    EXPECT_EQ(game.text(cell(1) + "/txt_ltlv"), "声望等级达到亲密可以购买");
    // Called up again from page 2, the warehouse starts at page 1.
    game.tap("btn_kufang");
    EXPECT_EQ(game.text("txt_page"), "1/3");
}

TEST(Realms, TheWayOutStaysInSightOnAWideDisplay) {
    Game game = Game::loggedIn("demo", Game::Options{.display = Size{1920, 1080}});
    openRealms(game);
    // Measured from the right edge of the stage, so the button has to follow a wider display
    // instead of keeping a fixed place.
    EXPECT_NEAR(game.node("btn_out")->getBounds(stage()).center().x, stage().size().width - 35, 1);
    game.screenshot("camp-wide");
    game.tap("btn_out");
    EXPECT_FALSE(game.has("camp"));
}

} // namespace
} // namespace kestu
