/*
 * Plays the activity screen and the VIP screen end to end: a test logs a sandbox player in, taps
 * and drags by node name, then compares the texts, the button frames, the packets sent and the
 * player's gold on the sandbox side. Server news is simulated by pushing packets, and time moves
 * only through wait(), so countdowns are shortened by pushing small remaining times. Since sent()
 * accumulates, clearSent() has to come right before the action whose packets are compared in full.
 */
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/RewardPackets.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/views/common/ObjectPool.h"
#include "platform/display/Node.h"
#include "support/Game.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::Contains;
using testing::ElementsAre;

/// Whether not a pixel of the pictures in `node` is seen.
bool bare(const Node& node) {
    // A bitmap without an image counts as bare, and so does a node that is neither bitmap nor
    // container. Only pixels are looked at, not whether the node is visible.
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node); bitmap && bitmap->image()) {
        // The top byte of an ARGB pixel is its alpha, so a picture that is loaded but fully
        // transparent is still bare.
        if (std::ranges::any_of(bitmap->image().argb(), [](std::uint32_t pixel) { return pixel >> 24 != 0; }))
            return false;
    }
    const auto* container = dynamic_cast<const Container*>(&node);
    return !container ||
           std::ranges::all_of(container->children(), [](const Ref<Node>& child) { return bare(*child); });
}

// The amount is in 元宝, ten to the 元: 605 is shown as 60.5元. It also decides the VIP level, 700
// being VIP3.
Game withRecharge(int recharge) {
    return Game::loggedIn("demo", [recharge](Player& demo) { demo.recharge = recharge; });
}

TEST(Events, RechargeOpensTiersAndCards) {
    Game game = withRecharge(605);
    game.tap("b_activity");
    EXPECT_EQ(game.text("txt_lc"), "60.5元");
    EXPECT_EQ(game.frame("Gitem_2/btn_linqu"), 3);
    // The button stands on frame 3, and this tap must send nothing: the exact list below holds the
    // two requests of the opening and the single claim for Gitem_1.
    game.tap("Gitem_2/btn_linqu");
    game.tap("Gitem_1/btn_linqu");
    EXPECT_THAT(game.sent(), ElementsAre(hex("43 00"), hex("44 00"), hex("43 0b")));
    EXPECT_FALSE(game.has("Gitem_1/btn_linqu"));
    EXPECT_TRUE(game.has("Gitem_0/btn_linqu"));
    game.wait(4000);
    game.screenshot("activity");
    for (const char* slot : {"tabar_1", "tabar_4"})
        EXPECT_FALSE(bare(*game.node(slot))) << slot;
    for (const char* slot : {"tabar_5", "tabar_6"})
        EXPECT_TRUE(bare(*game.node(slot))) << slot << " has no event to show";

    game.tap("tabar_2");
    game.tap("tabar_5");
    EXPECT_EQ(game.text("txt_shouyi"), "无");
    game.tap("btn_gmj");
    EXPECT_EQ(game.toast(), "需要VIP4");
    const auto gold = game.player().count(Currency::Gold);
    // The second tap must not buy again. One purchase costs 1000 and pays the first 100 at once,
    // hence gold - 1000 + 100.
    game.doubleTap("btn_gmy");
    EXPECT_EQ(game.player().count(Currency::Gold), gold - 1000 + 100);
    EXPECT_EQ(game.text("txt_ytime"), "29天");
    EXPECT_EQ(game.text("txt_jtime"), "未开始");
    EXPECT_EQ(game.text("txt_shouyi"), "100元宝");
    EXPECT_FALSE(game.has("btn_gmy"));
    game.wait(4000);
    game.screenshot("activity-cards");

    game.tap("activity/btn_close");
    // Setting the player's day back by one makes the next opening fall on a new day, so the income
    // is paid a second time: 100 + 100 = 200.
    --game.player().day;
    game.tap("b_activity");
    EXPECT_EQ(game.player().count(Currency::Gold), gold - 1000 + 200) << "a new day pays the card's income";
}

TEST(Events, TheSaleSellsEachPartnerOnceUntilItEnds) {
    constexpr int Erlang = 107'000'008;
    Game game = Game::loggedIn(
        "new", {.arrange = [](sandbox::Sandbox& box) { box.addPlayer("new", "新人", 2).grant(Currency::Gold, 800); }});
    // Taken before the screen opens, so that the same count after closing shows that the sale gave
    // its figures back to the pool.
    const int figures = pool().inUse();
    game.tap("b_activity");
    game.clearSent();
    game.tap("tabar_3");
    game.wait(1000);
    EXPECT_THAT(game.text("txt_ti"), HasText("剩余6天23时59分"));
    EXPECT_EQ(game.text("item_0/btn_qg/txt_btnName"), "抢      购");
    game.screenshot("activity-sale");

    const auto partners = game.player().partners.size();
    game.doubleTap("item_0/btn_qg");
    const QByteArray query = encode(SocketSend35{{Erlang, Erlang + 1}});
    // The bought counts are asked for when the tab opens and again after the purchase. A double
    // tap gives one Buy between the two queries.
    EXPECT_THAT(game.sent(), ElementsAre(query, encode(SocketSend6{SocketSend6::Buy, Erlang, 1}), query));
    EXPECT_EQ(game.player().partners.size(), partners + 1);
    EXPECT_FALSE(game.has("item_0/btn_qg"));

    // The end lies two seconds ahead and the wait is three, so the sale runs out while its panel
    // is open.
    game.push(SocketRecive68{.parterEndTime = sandbox::World::now() + 2});
    game.wait(3000);
    EXPECT_EQ(game.text("txt_ti"), "活动截止时间已到！");
    EXPECT_EQ(game.frame("item_1/btn_qg"), 3);
    game.tap("activity/btn_close");
    EXPECT_EQ(pool().inUse(), figures);
}

TEST(Events, TheStoreChargesWhatItShowsAndRenewsOnTime) {
    Game game = Game::loggedIn();
    game.tap("b_activity");
    game.wait(10'000);
    game.tap("tabar_4");
    // Ten seconds have passed since the opening. The text stops before the last digit so that
    // 03:59:50 to 03:59:59 all match.
    EXPECT_THAT(game.text("txt_time"), HasText("03:59:5"));
    // The last two characters are the currency. If the rest were no number, toInt() would give 0
    // and the gold check below would fail on a paid purchase.
    const int price = game.text("item_2/txt_xj").chopped(2).toInt();
    const auto gold = game.player().count(Currency::Gold);
    game.clearSent();
    game.doubleTap("item_2/btn_gm");
    EXPECT_THAT(game.sent(), ElementsAre(hex("44 03"), hex("44 00")));
    EXPECT_EQ(game.player().count(Currency::Gold), gold - price);
    EXPECT_FALSE(game.has("item_2/btn_gm"));
    game.wait(4000);
    game.screenshot("activity-store");

    const SocketStoreVO flowers{Item::Flower, 1, 50};
    // Bought slots are counted from 1: the 1 takes the button from item_0, while 9 lies beyond the
    // four goods and must do no harm. item_2, bought above, is for sale again because the new list
    // replaces the old one.
    game.push(SocketRecive68{.time = 3, .goodsArr = {flowers, flowers, flowers, flowers}, .isbuyArr = {1, 9}});
    EXPECT_FALSE(game.has("item_0/btn_gm"));
    EXPECT_TRUE(game.has("item_2/btn_gm"));
    game.clearSent();
    // Just over the pushed 3 seconds, so the countdown ends once and asks for new goods with
    // exactly one request.
    game.wait(3200);
    EXPECT_THAT(game.sent(), ElementsAre(hex("44 00")));
    EXPECT_TRUE(game.has("storePanel/item_0/btn_gm"));
}

TEST(Events, AnUpdateShowsThePanelOfTheLastActionWhateverTabWasTapped) {
    Game game = Game::loggedIn();
    game.tap("b_activity");
    game.wait(1000);
    const auto showing = [&game] {
        std::vector<QString> panels;
        for (const char* panel : {"tiredPanel", "cardPanel", "openSalePanel", "storePanel"}) {
            if (game.has(panel))
                panels.emplace_back(panel);
        }
        return panels;
    };
    ASSERT_THAT(showing(), ElementsAre("tiredPanel"));

    game.tap("tabar_4");
    game.push(SocketRecive67{});
    EXPECT_THAT(showing(), ElementsAre("tiredPanel")) << "a tab tap is no action";

    game.push(SocketRecive68{.time = 3});
    game.tap("tabar_4");
    game.tap("tabar_2");
    // Holding the answer back makes the moment between the renewal request and its reply
    // observable: storePanel shows first, and the reply then brings back the panel of the last
    // action.
    game.sandbox().game().held = {SocketSend68::TYPE};
    game.clearSent();
    game.wait(3200);
    EXPECT_THAT(game.sent(), ElementsAre(hex("44 00")));
    EXPECT_THAT(showing(), ElementsAre("storePanel")) << "goods due for renewal show at once";
    game.act([&] { game.sandbox().game().answerHeld(); });
    EXPECT_THAT(showing(), ElementsAre("tiredPanel"));

    game.tap("tabar_4");
    game.tap("item_2/btn_gm");
    game.tap("tabar_1");
    EXPECT_THAT(showing(), ElementsAre("tiredPanel"));
    // The purchase was the last action and tabar_1 only a tap, so this unrelated update switches
    // back to the store.
    game.push(SocketRecive67{});
    EXPECT_THAT(showing(), ElementsAre("storePanel"));
    game.tap("tabar_2");
    game.push(SocketRecive35{});
    EXPECT_THAT(showing(), ElementsAre("storePanel")) << "bought counts asked by another screen are an update too";
    game.wait(3000);
    game.screenshot("activity-last-action");

    game.tap("tabar_3");
    game.push(SocketRecive67{});
    EXPECT_THAT(showing(), ElementsAre("openSalePanel")) << "the sale's first showing asks for its bought counts";
}

TEST(Vip, PagesTurnByArrowAndDragAndAPackIsBoughtOnce) {
    Game game = withRecharge(700);
    game.open(inject<VipSignalBus>().doOpen, VipPage::Vip);
    game.wait(500);
    EXPECT_EQ(game.sent<SocketSend35>().at(0).list.size(), 12u);
    EXPECT_EQ(game.text("exp_mc"), "VIP3|再充值|300|元宝可升至|VIP4");
    // 700 of the 1000 needed for VIP4 would be 0.7, so the bar does not measure the recharge from
    // zero.
    EXPECT_DOUBLE_EQ(game.node("current_exp")->scaleX(), 0.25);
    EXPECT_EQ(game.text("page1/txt_xg"), "限购: 1 / 1");
    game.screenshot("vip");

    game.tap("btn_right");
    EXPECT_EQ(game.text("page1/mc_num"), "4");
    EXPECT_EQ(game.frame("page1/btn_buy"), 3);
    // A drag of 40 is enough to turn the page. The pages go 4, then 3 by this drag, then 2 by the
    // arrow, which is why the pack bought is the one ending in 002.
    game.drag("page1", {40, 0});
    game.tap("btn_left");
    game.tap("page1/btn_buy");
    game.confirm();
    EXPECT_EQ(game.player().count(106'001'002), 1);
    EXPECT_EQ(game.text("page1/txt_xg"), "限购: 0 / 1");
    EXPECT_FALSE(game.has("page1/btn_buy"));

    game.tap("btn_left");
    game.takeSounds();
    // Page 1 has no page before it, so this drag cannot turn and the page slides back, with the
    // sound of a turned page.
    game.drag("page1", {100, 0});
    EXPECT_THAT(game.takeSounds(), Contains("qiehuanfenye")) << "a page that slides back is a page shown anew";
    EXPECT_EQ(game.text("page1/mc_num"), "1");
    EXPECT_FALSE(game.has("btn_left") || game.has("VipMC/page0"));
    game.tap("btn_gift");
    // Coming back from the gifts starts at the page of the player's own level, 3, and not at page
    // 1 where it was left.
    game.tap("btn_vip");
    EXPECT_EQ(game.text("page1/mc_num"), "3");

    game.takeSounds();
    game.tap("vip/btn_close");
    EXPECT_THAT(game.takeSounds(), Contains("guanbijiemian"));
}

TEST(Vip, AGiftIsClaimedOnceItsRechargeIsReached) {
    Game game = Game::loggedIn();
    game.open(inject<VipSignalBus>().doOpen, VipPage::Gift);
    EXPECT_FALSE(game.has("exp_mc"));
    EXPECT_EQ(game.text("txt_money"), "您当前累积充值:2000元宝");
    game.clearSent();
    game.doubleTap("gift0/btn_get");
    EXPECT_THAT(game.sent(), ElementsAre(hex("24 02"), hex("24 00")));
    EXPECT_FALSE(game.has("gift0/btn_get"));
    game.wait(4000);
    game.screenshot("vip-gifts");

    game.drag("gift1", {-60, 0});
    EXPECT_FALSE(game.has("btn_right"));
    game.takeSounds();
    // The last page is already shown, so the drag slides back, yet the page sound is played.
    game.drag("gift4", {-60, 0});
    EXPECT_THAT(game.takeSounds(), Contains("qiehuanfenye"));
    game.tap("gift5/btn_get");
    EXPECT_EQ(game.toast(), "累积充值不足");
    game.tap("btn_left");
    game.tap("gift1/btn_get");
    EXPECT_FALSE(game.has("gift1/btn_get"));
}

TEST(Vip, TheHighestLevelHasNothingLeftToPay) {
    // Close to the largest 32-bit int, 2,147,483,647, so arithmetic that adds much to the recharge
    // would overflow here.
    Game game = withRecharge(2'000'000'000);
    game.open(inject<VipSignalBus>().doOpen, VipPage::Vip);
    EXPECT_EQ(game.text("exp_mc"), "VIP12");
    EXPECT_FALSE(game.has("btn_right") || game.has("VipMC/page2"));
}

} // namespace
} // namespace kestu
