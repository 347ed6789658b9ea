/*
 * Plays the arena and its exchange shop through taps, drags and pushed server packets, then checks
 * three things against each other: the text on screen, the packets sent and the sandbox's player
 * records. Each test logs in its own game and goes through openArena before touching anything
 * inside. Values that a step will change, such as rank or prestige, are read beforehand, and later
 * expectations are worked out from them.
 */
#include "commonModule/models/packets/ChallengePackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/common/Figures.h"
#include "support/Combat.h"
#include "support/Game.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;

void openArena(Game& game) {
    game.tap("menu/b_arena");
    game.wait(500);
}

void tapPodium(Game& game, int podium) {
    game.tap(concat("small_cloud", podium, "/tai"));
}

// Cell names stay the same when the list is dragged, so the result is whatever four offers page1
// holds at the moment of the call.
QStringList offersInSight(Game& game) {
    QStringList names;
    for (int cell = 0; cell < 4; ++cell)
        names << game.text(concat("swdh/page1/i", cell, "/text_name"));
    return names;
}

TEST(Arena, AWonChallengeTakesTheOpponentsRankAndLeavesReports) {
    // Swapping the two ranks, instead of assigning one, keeps each rank with one holder. It is
    // done during login setup, so the game starts with the new rank.
    Game game =
        Game::loggedIn("demo", [](Player& demo) { std::swap(demo.arenaRank, demo.world().player(25).arenaRank); });
    const int rank = game.player().arenaRank;
    const auto prestige = game.player().count(Currency::Reputation);
    openArena(game);
    game.screenshot("arena");
    EXPECT_THAT(game.sent(), ElementsAre(hex("16 00 00000000")));
    EXPECT_EQ(game.text("small_cloud4"), concat("第", rank, "名|齐天小队"));
    EXPECT_TRUE(game.has("small_cloud4/buttom2"));

    Player& rival = game.world().player(game.text("small_cloud0/txt_small_name"));
    const int animated = ZDRenderManager::getInstance().getRenderNum();
    tapPodium(game, 0);
    game.screenshot("arena-opponent");
    EXPECT_EQ(game.text("get_rival_info/txt_Level"), toText(rival.level()));
    EXPECT_LE(ZDRenderManager::getInstance().getRenderNum(), animated - 6);

    game.sandbox().game().ignored = {48};
    game.tap("btn_check");
    EXPECT_EQ(game.lastSent(), encode(SocketSend48{rival.id}));
    game.tap("btn_challenge");
    EXPECT_EQ(game.lastSent(), encode(SocketSend22{SocketSend22::Challenge, rival.id}));
    leaveFight(game);

    // Podium 0 stands four ranks above podium 4, where the player was: from rank 25 the label
    // would read 21.
    EXPECT_EQ(game.text("arena/info/txt_ranking"), concat(rank - 4, "名"));
    EXPECT_EQ(game.text("small_cloud4/txt_small_name"), "齐天小队");
    EXPECT_EQ(game.text("txt_number"), "今日剩余挑战次数:9");
    EXPECT_EQ(game.text("txt_prestige"), toText(prestige + 20));
    EXPECT_FALSE(game.has("status_panel"));
    EXPECT_EQ(rival.arenaRank, rank);
    EXPECT_NO_THROW(game.world().replayOf(rival.mails.back().dynamic_value));
}

TEST(Arena, ExtraChallengesAreUsedFromTheWarehouseOrBought) {
    // Leaves exactly one ticket: with 5 held, 4 are paid. The first tap on the button then uses
    // that one, and the second has to offer a purchase.
    Game game =
        Game::loggedIn("demo", [](Player& demo) { demo.pay(Item::ArenaTicket, demo.count(Item::ArenaTicket) - 1); });
    openArena(game);
    game.tap("arena/btn_add");
    EXPECT_TRUE(game.shows("当前拥有 ：1个"));
    game.confirm();
    game.tap("arena/btn_add");
    EXPECT_TRUE(game.shows("价格：10元宝"));
    game.confirm();
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::BuyAndUse, Item::ArenaTicket, 1}));
    // The first test shows 9 left after one challenge, so the count starts at 10, and two tickets
    // make 12.
    EXPECT_EQ(game.text("txt_number"), "今日剩余挑战次数:12");
}

TEST(Arena, ShortListsAndRefusalsDoNoHarmAndClosingGivesEverythingBack) {
    Game game = Game::loggedIn();
    Scope watcher;
    int stripsOpened = 0, resumed = 0;
    inject<CommonViewSignalBus>().status_panel_open.add({&watcher, [&] { ++stripsOpened; }});
    UIRole::PLAY.add({&watcher, [&] { ++resumed; }});
    // Taken before the arena opens, so equality after closing shows that as many figures went back
    // as were taken.
    const int figures = pool().inUse();
    openArena(game);
    // One target leaves the other podiums to be shown blank, and the "<b>" in its name must appear
    // as typed, not act as markup.
    game.push(SocketRecive22{
        {.ranking = 10, .targets = {{.ranking = 9, .id = 30, .name = "<b>甲", .head = 405000002, .tactical = -7}}}});
    game.wait(300);
    EXPECT_EQ(game.text("small_cloud0"), "第9名|<b>甲");
    EXPECT_EQ(game.text("small_cloud2/txt_small_place"), "");

    tapPodium(game, 0);
    EXPECT_FALSE(game.has("partner_item0"));
    game.tap("btn_challenge");
    EXPECT_EQ(game.toast(), "对手的排名已经变化");

    tapPodium(game, 0);
    game.act([&] { game.node("arena")->dispose(); });
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(stripsOpened, 1);
    EXPECT_EQ(pool().inUse(), figures);

    openArena(game);
    // A lost connection also removes the arena, but must not open the status strip again, so the
    // count stays at 1.
    game.cutConnection();
    EXPECT_FALSE(game.has("arena"));
    EXPECT_EQ(stripsOpened, 1);
}

TEST(Arena, TheRankRewardCountsDownAndIsClaimedOnce) {
    Game game = Game::loggedIn();
    const auto prestige = game.player().count(Currency::Reputation);
    openArena(game);
    // 3661 seconds are 1 hour, 1 minute and 1 second; after the one-second wait the label reads
    // 01:01:00.
    game.push(SocketRecive22{{.ranking = 7, .time = 3661, .prize = 1}});
    game.tap("btn_award");
    game.wait(1000);
    game.screenshot("arena-award");
    EXPECT_EQ(game.text("get_award_view/time"), "领取奖励倒计时：01:01:00");
    EXPECT_EQ(game.text("get_award_view/item3"), "银两X10万");

    // Cleared so that the list below holds the claims alone: three taps, one packet.
    game.clearSent();
    game.doubleTap("btn_get_reward");
    game.tap("btn_get_reward");
    EXPECT_THAT(game.sent(), ElementsAre(hex("16 63 00000000")));
    EXPECT_GT(game.text("txt_prestige").toInt(), prestige);

    game.tap("get_award_view/btn_close");
    game.push(SocketRecive22{{.ranking = 2001}});
    game.tap("btn_award");
    EXPECT_FALSE(game.has("get_award_view/item5"));
    EXPECT_EQ(game.text("txt_award0"), "竞技场2000名以后的奖励");
    EXPECT_EQ(game.text("get_award_view/item0"), "");
}

TEST(Exchange, PagesEndOnAFullPageAndAPurchaseShowsOnBothScreens) {
    Game game = Game::loggedIn();
    openArena(game);
    game.tap("btn_exchange");
    game.screenshot("swdh");
    EXPECT_FALSE(game.has("swdh/btn_l"));
    const QStringList first = offersInSight(game);

    game.drag("swdh/panel", {-120, 0});
    const QStringList second = offersInSight(game);
    game.drag("swdh/panel", {-120, 0});
    // Numbering the offers from 0, the views start at 0, 4 and 5: the last page steps back to stay
    // full, so it repeats three offers and adds one.
    EXPECT_EQ(offersInSight(game), second.mid(1) << "金刚圈");
    EXPECT_FALSE(game.has("swdh/btn_r"));

    const auto prestige = game.player().count(Currency::Reputation);
    game.tap("swdh/page1/i3/btn_dh");
    game.pickQuantity(3);
    EXPECT_EQ(game.lastSent(), encode(SocketSend6{SocketSend6::Exchange, Item::PlunderShield, 3}));
    EXPECT_EQ(game.text("swdh/text_num"), toText(prestige - 1200));

    game.drag("swdh/panel", {120, 0});
    // Going back moves four from 5, to 1, so this page holds offers 1 to 4 and not the first view
    // again.
    EXPECT_EQ(offersInSight(game), first.mid(1) << second[0]);
    game.tap("swdh/btn_close");
    EXPECT_EQ(game.text("txt_prestige"), toText(prestige - 1200));
}

} // namespace
} // namespace kestu
