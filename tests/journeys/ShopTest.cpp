/*
 * Plays whole visits to the shop against a sandbox server and checks three things together: what
 * the screen shows, which packets leave the client, and what the player owns afterwards. A test
 * logs in, often with a purse fixed by setCount, opens one of the shop's tabs through openShop,
 * then taps nodes by path or pushes server packets straight at the client. The steps within a test
 * build on each other, since purse, free draw, open popups and the sent list carry over. Where
 * exact traffic matters the sent list is cleared first.
 */
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/services/ZDHeartBeatService.h"
#include "support/Tutorial.h"

#include <QDateTime>

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SilverPack = 106'008'001;
constexpr int Erlang = 405'000'008;
constexpr int BullKing = 405'000'028;
// Added to a character's template number, these offsets give the number of its card or its soul
// item. BullKing + ToCard is 405'000'028 - 298'000'000 = 107'000'028, and with ToSoul it is
// 108'000'028.
constexpr int ToCard = -298'000'000;
constexpr int ToSoul = -297'000'000;

// The first byte is the packet type in hexadecimal: 3d is 61, the number that SocketRecive61
// carries in its name.
const QByteArray AskPools = hex("3d 00 00000000");

// Clears the sent list before opening, so the requests made by the opening itself are still there
// for a test to check.
void openShop(Game& game, ShopStart start) {
    game.clearSent();
    game.open(inject<ShopSignalBus>().doOpen, start);
    game.wait(300);
}

// Sets an exact amount whatever the account held before. Topping up covers a shortage and paying
// covers a surplus: a demo player with 5000 gold who should have 900 pays 4100.
void setCount(Player& player, int tpl, std::int64_t count) {
    player.topUp(tpl, count);
    if (player.count(tpl) > count)
        player.pay(tpl, player.count(tpl) - count);
}

int cardsShowing(const Game& game) {
    return game.count("mc_tx");
}

TEST(Shop, RecruitsForFreeForTokensAndForGold) {
    Game game = Game::loggedIn("demo", [](Player& demo) {
        // These amounts carry the whole test. Eight tokens are one short of nine draws, and 900
        // gold is the exact price of the nine tokens offered, so that purchase empties the purse
        // and the next one must fail.
        setCount(demo, Item::RecruitToken1, 1);
        setCount(demo, Item::RecruitToken2, 8);
        setCount(demo, Currency::Gold, 900);
    });
    openShop(game, ShopStart::Default);
    game.screenshot("shop");
    EXPECT_EQ(game.text("txt_bl"), "再抽5次,");
    EXPECT_EQ(game.text("txt_dxl"), "8");

    // The second tap of the pair must not draw again: the list below holds a single draw request.
    game.doubleTap("btn_blty");
    game.tapAt({50, 300});
    EXPECT_TRUE(game.has("mc_pm")) << "a card that still spins cannot be tapped away";
    game.wait(1000);
    EXPECT_THAT(game.sent(), ElementsAre(AskPools, hex("3d 0b 00000000")));
    game.tapAt(game.node("btn_close")->getBounds(stage()).center());
    EXPECT_EQ(cardsShowing(game), 0);
    EXPECT_FALSE(game.has("free1"));
    EXPECT_THAT(game.text("time1"), HasText("免费倒计时:00:"));

    // The free draw is used up, so the same button now asks before spending the token. Declining
    // must leave neither a draw nor a purchase in the list.
    game.clearSent();
    game.tap("btn_blty");
    EXPECT_TRUE(game.shows("使用点将令抽奖\n当前拥有 ：1个"));
    game.decline();
    EXPECT_THAT(game.sent(), ElementsAre(AskPools));

    game.clearSent();
    game.tap("btn_sc");
    EXPECT_TRUE(game.shows("需要购买点仙令9个\n价格：900元宝"));
    game.confirm();
    // The purchase has to precede the draw that spends the tokens. The shop buys all nine and not
    // just the missing one, which is why the count reads 8 again later: 8 + 9 - 9.
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend6{SocketSend6::Buy, Item::RecruitToken2, 9}),
                                         hex("3d 02 00000009"), AskPools));
    game.wait(1000);
    game.tapAt({50, 300});
    game.wait(3000);
    game.screenshot("shop-nine");
    EXPECT_EQ(cardsShowing(game), 9);
    EXPECT_GE(game.frame("pa8"), 4) << "the ninth draw is the guaranteed one";
    game.tapAt({50, 300});
    EXPECT_EQ(game.text("txt_dxl"), "8");

    // No gold is left, so confirming ends in a message and not even the purchase is sent.
    game.clearSent();
    game.tap("btn_sc");
    game.confirm();
    EXPECT_EQ(game.toast(), "元宝不够");
    EXPECT_THAT(game.sent(), IsEmpty());

    game.tap("zxns/btn_zf");
    game.tap("ZhenFa/btn_close");
    game.tap("zxns/btn_hb");
    game.waitFor("partnerInfo");
}

// Feeds the screen results that no draw asked for, to show that it displays the server's list as
// it comes, including an empty, an unknown and an overlong one.
TEST(Shop, ShowsWhateverTheServerSaysWasDrawn) {
    Game game = Game::loggedIn();
    openShop(game, ShopStart::Recruit);
    game.push(SocketRecive61{1, 3});
    EXPECT_EQ(game.text("txt_bl"), "本次");

    // An empty result must not leave the mask behind, as it would cover the shop with no card to
    // tap away.
    game.push(SocketRecive58{SocketRecive58::Recruit, {}});
    EXPECT_FALSE(game.has("mc_mask"));

    game.push(SocketRecive58{SocketRecive58::Recruit, {BullKing + ToCard}});
    game.wait(1200);
    game.screenshot("shop-card");
    EXPECT_EQ(game.text("mc_pm"), "牛魔王|战狂|战力|240");
    EXPECT_EQ(game.frame("zxns/animation"), 5);

    // Eleven results for ten places: the eleventh is dropped. The fourth has a template number
    // that no character uses, so its card stays nameless while the cards after it are still filled
    // in.
    std::vector<int> eleven(11, Erlang);
    eleven[3] = std::numeric_limits<int>::max();
    game.push(SocketRecive58{SocketRecive58::Recruit, eleven});
    game.wait(4000);
    EXPECT_EQ(cardsShowing(game), 10);
    EXPECT_EQ(game.text("pa3/txt_name"), "");
    EXPECT_EQ(game.text("pa9/txt_name"), "二郎神");
}

// Walks the same guide steps twice in one game. The order of the loop matters: the first pass uses
// up the free draw, so the second meets the popup and has one more step to tap through.
TEST(Shop, TheTutorialRecruitsWhetherTheDrawIsFreeOrNot) {
    Game game = Game::loggedIn();
    Tutorial tutorial(game);
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free);
        openShop(game, ShopStart::Default);
        tutorial.jumpTo(85);
        EXPECT_TRUE(tutorial.pointsAt("btn_blty"));
        tutorial.tapMask();
        if (!free) {
            EXPECT_TRUE(tutorial.pointsAt("popup_with_button/b_1"));
            tutorial.tapHole();
        }
        game.wait(1000);
        EXPECT_EQ(tutorial.step(), 86);
        EXPECT_TRUE(tutorial.pointsAt("mc_pm"));
        // The passes swap between tapping the highlighted hole and the mask around it, so both
        // ways of going on are tried at each of these steps.
        free ? tutorial.tapHole() : tutorial.tapMask();
        EXPECT_TRUE(tutorial.pointsAt("shop/btn_close"));
        free ? tutorial.tapHole() : tutorial.tapMask();
        EXPECT_FALSE(game.has("shop"));
        EXPECT_EQ(tutorial.step(), 88);
        // Leaves the guide before the next pass, which opens the shop first and then jumps to step
        // 85 itself.
        tutorial.jumpTo(84);
        game.act([&] { guide().clear(); });
    }
}

TEST(Shop, SellsWithinTheLimitsOfPurseAndLevel) {
    Game game = Game::loggedIn();
    openShop(game, ShopStart::None);
    EXPECT_THAT(game.sent(), IsEmpty());

    game.tap("btn_ca");
    game.screenshot("shop-mall");
    EXPECT_EQ(game.sent<SocketSend35>().at(0).list.at(1), SilverPack);
    EXPECT_EQ(game.lastSent(), hex("27"));
    EXPECT_EQ(game.text("txt_page"), "1/6");
    EXPECT_EQ(game.text("cans/txt_name"), game.text("page1/item0/text_name"));
    EXPECT_EQ(game.frame("viplve"), 7);
    EXPECT_FALSE(game.has("btn_l"));

    const int price = game.text("page1/item0/txt_1").toInt();
    // One gold short of three packs. At a price of 100 that is 299 gold, so asking for five buys
    // 299 / 100 = 2, and the 99 left over cannot pay for another.
    setCount(game.player(), Currency::Gold, 3 * price - 1);
    game.wait();
    game.tap("page1/item0/btn_buy");
    game.pickQuantity(5);
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::Buy, SilverPack, 2}));
    EXPECT_EQ(game.text("page1/item0/txt_limit"), "2/5");
    game.tap("page1/item0/btn_buy");
    EXPECT_EQ(game.toast(), "元宝不足");

    game.tap("page1/item2/frame");
    EXPECT_EQ(game.text("cans/txt_name"), "点仙令");
    // Dragging right on the first page has nowhere to go. The drag to the left then turns to page
    // 2, and four taps, for page values 2 to 5, reach page 6.
    game.drag("page1/item0", {80, 0});
    EXPECT_EQ(game.text("txt_page"), "1/6");
    game.drag("page1/item1", {-30, 0});
    for (int page = 2; page < 6; ++page) {
        game.tap("btn_r");
        game.wait(700);
    }
    game.tap("page1/item0/frame");
    game.screenshot("shop-gate");
    EXPECT_EQ(game.text("txt_page"), "6/6");
    EXPECT_EQ(game.text("property/txt_0"), "10");
    EXPECT_EQ(game.text("page1/item1/txt_ltlv"), "队伍等级达到60级可购买");
    // On the last page there is no way further right, and goods above the team's level show their
    // condition in place of a buy button.
    for (const char* absent : {"btn_r", "page1/item1/btn_buy", "page1/item2"})
        EXPECT_FALSE(game.has(absent)) << absent;

    game.tap("cans/btn_vip");
    game.waitFor("panel_vip");
}

TEST(Shop, LimitedGoodsFollowTheSwitchesAndTheClock) {
    Game game = Game::loggedIn();
    openShop(game, ShopStart::None);
    game.tap("btn_xj");
    game.screenshot("shop-limited");
    EXPECT_EQ(game.text("txt_page"), "1/1");
    EXPECT_EQ(game.count("btn_buy"), 4);
    EXPECT_EQ(game.count("txt_time"), 2);
    const int hoursLeft = game.text("page1/item0/txt_time").section(':', 0, 0).toInt();
    EXPECT_TRUE(hoursLeft > 0 && hoursLeft < 7 * 24) << "a limited sale lasts days, not years: " << hoursLeft;

    // This switch takes two of the four offers away. The two that stay are the timed ones, as the
    // clock below removes both.
    game.push(SocketRecive39{{1}});
    EXPECT_EQ(game.count("btn_buy"), 2);

    const double end = sandbox::ContentServer::salesEnd().toSecsSinceEpoch();
    // Puts the client's clock four seconds before the end of the sale. After one second the
    // countdown still shows a few seconds; after five in all the offers must be gone without any
    // packet from the server.
    game.act([&] { heartBeat().setTime(end - 4); });
    game.wait(1000);
    EXPECT_THAT(game.text("page1/item0/txt_time"), HasText("00:00:0"));
    game.wait(4000);
    EXPECT_EQ(game.count("btn_buy"), 0);

    // A repeated switch packet after the end must cope with an empty list: no pages and no item in
    // the preview.
    game.push(SocketRecive39{{1}});
    EXPECT_EQ(game.text("txt_page"), "1/0");
    EXPECT_EQ(game.text("cans/txt_name"), "");
}

TEST(Shop, TheWheelLandsOnTheServersPrizeAndExplainsIt) {
    Game game = Game::loggedIn("demo", [](Player& demo) { setCount(demo, Item::DragonScale, 0); });
    openShop(game, ShopStart::Wheel);
    game.screenshot("shop-wheel");
    EXPECT_EQ(game.frame("btn_30"), 2);
    game.tap("ceitem/item");
    EXPECT_FALSE(game.has("attributeList"));

    game.tap("btn_add");
    game.pickQuantity(3);
    game.tap("btn_50");
    // A double tap, but a single exchange request may follow; the draw further down is held to the
    // same rule.
    game.doubleTap("btn_huan");
    EXPECT_THAT(game.sent(),
                ElementsAre(hex("42 00 00000000"), encode(SocketSend6{SocketSend6::Buy, Item::DragonScale, 3}),
                            hex("42 01 00000003")));
    EXPECT_EQ(game.text("txt_huan"), "消耗龙鳞:2");
    EXPECT_EQ(game.text("lgwk/txt_num"), "2");

    const auto owned = game.player().items.size();
    game.doubleTap("btn_chou");
    EXPECT_EQ(game.sent().count(hex("42 02 00000000")), 1);
    game.waitFor("attributeList");
    ASSERT_EQ(game.player().items.size(), owned + 1);
    // The newest item is taken from the end of the map, which relies on new items getting the
    // highest key.
    EXPECT_EQ(game.text("ceitem/txt"), config().getItem(game.player().items.rbegin()->second.tpl)["djmc"].text());

    // Results that name no place on the wheel must start no turn. Each inner brace is a list with
    // one element, so {8} is the value 8 and not eight zeros.
    for (const std::vector<int>& nonsense : {std::vector<int>{}, {8}, {-1}}) {
        game.push(SocketRecive58{SocketRecive58::Wheel, nonsense});
        EXPECT_FALSE(game.has("select"));
    }

    game.wait(3000);
    const Millis start = getTimer();
    game.push(SocketRecive58{SocketRecive58::Wheel, {3}});
    // Arrives while the wheel already turns towards 3 and must not redirect it: the light is
    // expected on item3 at the end.
    game.push(SocketRecive58{SocketRecive58::Wheel, {6}});
    const Ref<Node> light = game.node("select");
    game.wait(1000);
    game.screenshot("shop-turning");
    EXPECT_TRUE(std::dynamic_pointer_cast<Container>(game.node("shop"))->contains(&stage().targetAt({924, 32})));
    // Taps the place of the close button in mid-turn. The shop has to stay open, since the prize
    // is read from it afterwards.
    game.tapAt(game.node("btn_close")->getBounds(stage()).center());
    game.waitUntil([&] { return game.frame("ceitem/item") == 2; });
    // Measured from the first push, so the one-second wait above is part of the 5450 ms.
    EXPECT_NEAR(getTimer() - start, 5450, 70);
    game.wait(200);
    game.screenshot("shop-prize");
    EXPECT_EQ(light->position(), game.node("lgwk/item3")->position());
    EXPECT_EQ(game.text("txt_equip_name"), game.text("lgwk/item3/txt"));

    game.wait(500);
    game.tap("lgwk/item0/item");
    EXPECT_EQ(game.text("txt_equip_name"), game.text("lgwk/item0/txt"));
    game.tap("ceitem/item");
    EXPECT_EQ(game.text("txt_equip_name"), game.text("lgwk/item3/txt"));

    // 66 is 42 in hexadecimal, the type of the wheel requests above. With those unanswered, coming
    // back to the tab leaves a wheel without prizes, and neither a tap nor a result may act on it.
    game.sandbox().game().ignored = {66};
    game.tap("btn_ca");
    game.tap("btn_lgwk");
    game.tap("lgwk/item5/item");
    game.push(SocketRecive58{SocketRecive58::Wheel, {3}});
    EXPECT_THAT(game.pictures("lgwk"), IsEmpty());
    EXPECT_FALSE(game.has("select"));
}

TEST(Shop, ShattersSoulsAndPartnersAndRefinesANewOne) {
    Game game = Game::loggedIn("demo", [](Player& demo) {
        for (int character = 405'000'001; character <= BullKing; ++character)
            setCount(demo, character + ToSoul, character >= Erlang - 1 && character < Erlang + 7 ? 12 : 0);
        setCount(demo, Currency::SoulEssence, 200);
    });
    // Without an answer to packet 64 the refinery has no offer, and picking and refining must not
    // open a question.
    game.sandbox().game().ignored = {64};
    openShop(game, ShopStart::Refine);
    game.tap("i2/icon");
    game.tap("btn_refine");
    EXPECT_FALSE(game.has("popup_with_button"));

    game.sandbox().game().ignored = {};
    game.push(SocketRecive64{{BullKing, Erlang, Erlang + 1, Erlang + 2, Erlang + 3, Erlang + 4}});
    game.screenshot("shop-refinery");
    EXPECT_THAT(game.text("txt_jx"), HasText(":"));
    game.tap("i1/icon");
    EXPECT_EQ(game.text("txt_jx"), "");
    EXPECT_EQ(game.text("txt_need"), "精魄需求:160");

    const QString fourth = game.text("page1/item3/txt_name");
    // One drag up moves the list by three entries, the fourth becoming the first. With no fifth
    // entry and no down arrow, this is the end of the list.
    game.drag("page1/item2", {0, -40});
    EXPECT_EQ(game.text("page1/item0/txt_name"), fourth);
    EXPECT_FALSE(game.has("page1/item4"));
    EXPECT_FALSE(game.has("ljbk/down"));

    game.tap("page1/item0/btn_tb");
    EXPECT_FALSE(stage().inputLocked()) << "a tap after a drag is no drag";
    game.pickQuantity(5);
    // Each soul yields one essence: 200 + 5 = 205. The stack sold from falls to 12 - 5 = 7 and is
    // then found at the last place on the page, no longer at the first.
    EXPECT_EQ(game.text("ljbk/txt_num"), "我的精魄:205");
    EXPECT_EQ(game.text("page1/item3/txt_num"), "数量:7");

    game.tap("btn_change");
    game.tap("i4/icon");
    const QString name = game.text("ljbk/txt_name");
    game.player().grant(Currency::SoulEssence, 100);
    game.tap("btn_refine");
    // A new offer arrives while the question is open. Confirming must still refine the partner
    // that was picked, whose name was noted beforehand.
    game.push(SocketRecive64{{Erlang, Erlang, Erlang, Erlang, Erlang, Erlang}});
    game.confirm();
    EXPECT_EQ(config().getCharacter(game.player().partners.rbegin()->second.tpl)["hbmc"].text(), name);

    game.player().recruit(Erlang);
    game.tap("ljbk/btn_hb");
    game.wait(3000);
    game.screenshot("shop-shatter");
    const std::int64_t essence = game.player().count(Currency::SoulEssence);
    const int listed = game.count("btn_tb");
    game.tap("page1/item0/btn_tb");
    game.confirm();
    EXPECT_EQ(game.text("ljbk/txt_num"), concat("我的精魄:", essence + 60));
    EXPECT_EQ(game.count("btn_tb"), listed - 1);

    // Two results without a pause between them. Once the long wait has let them settle, item6 is
    // on frame 2 and its neighbour item5 on frame 1.
    game.push(SocketRecive38{8});
    game.push(SocketRecive38{6});
    game.wait(10'000);
    EXPECT_EQ(game.frame("ljbk/item6"), 2);
    EXPECT_EQ(game.frame("ljbk/item5"), 1);
}

} // namespace
} // namespace kestu
