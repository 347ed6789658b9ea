#include "gameModule/views/common/AnswerHold.h"

#include "commonModule/models/packets/DungeonPackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "commonModule/models/packets/SocialPackets.h"
#include "commonModule/views/BusyVeils.h"
#include "core/IZDGameContainer.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "support/Game.h"

namespace kestu {
namespace {

/// A popup that spends, as a player reaches it: the screen, the button that opens it, and the answer that pays.
struct Purchase {
    const char* name;
    std::function<void(Game&)> open;
    const char* opener;
    std::function<void(Game&)> pay;
};

void openShop(Game& game, ShopStart start, const char* tab = nullptr) {
    game.open(inject<ShopSignalBus>().doOpen, start);
    game.wait(300);
    if (tab)
        game.tap(tab);
}

void pickOne(Game& game) {
    game.pickQuantity(1);
}

void confirm(Game& game) {
    game.confirm();
}

const std::vector<Purchase> Purchases{
    {"限时特惠", [](Game& game) { openShop(game, ShopStart::None, "btn_xj"); }, "page1/item0/btn_buy", pickOne},
    {"珍宝阁", [](Game& game) { openShop(game, ShopStart::None, "btn_ca"); }, "page1/item0/btn_buy", pickOne},
    {"龙鳞", [](Game& game) { openShop(game, ShopStart::Wheel); }, "lgwk/btn_add", pickOne},
    {"声望兑换",
     [](Game& game) {
         game.tap("menu/b_arena");
         game.wait(500);
         game.tap("btn_exchange");
     },
     "swdh/page1/i0/btn_dh", pickOne},
    {"乾坤袋",
     [](Game& game) {
         game.player().pay(Item::WarehouseExtension, game.player().count(Item::WarehouseExtension));
         game.open(inject<BagSignalBus>().doOpen, BagTab::Warehouse);
     },
     "bag/btn_add", confirm},
    {"化身珠",
     [](Game& game) {
         game.open(inject<GameInfoSignalBus>().doOpen);
         game.wait(600);
         game.tap("roleInfo/btn_0");
     },
     "rolebody/btn_add", pickOne},
};

bool veiled(Game& game) {
    return game.has("loading_normal");
}

/// What comes unasked while a request waits: a line of the world chat, the ping's answer, and a hang-up fight's log
/// line with the record that the fight changed, in one go.
void chatter(Game& game) {
    game.push(SocketRecive15{{.act = SocketChatVO::World, .num = 2, .name = "路人", .content = "有人吗"}});
    game.push(SocketRecive0{.server_time = sandbox::World::now()});
    game.act([&] {
        game.sandbox().game().push(SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = "挂机战斗胜利"}});
        game.sandbox().game().push(SocketRecive26{game.player().farm});
    });
}

TEST(AnswerHold, APopupsPurchaseIsPaidOnceWhileTheServerIsSlowToAnswer) {
    Game game = Game::loggedIn();
    const auto purse = [&] { return game.player().count(Currency::Gold) + game.player().count(Currency::Reputation); };
    const auto asks = [&] { return game.has("popup_buy") || game.has("popup_with_button"); };
    for (const Purchase& purchase : Purchases) {
        SCOPED_TRACE(purchase.name);
        purchase.open(game);
        const auto before = purse();
        const Point opener = game.spotOn(*game.node(purchase.opener));
        game.sandbox().game().held = {SocketSend6::TYPE};
        game.clearSent();

        game.tap(purchase.opener);
        purchase.pay(game);
        ASSERT_EQ(game.sent<SocketSend6>().size(), 1);
        game.tap(purchase.opener);
        EXPECT_FALSE(asks()) << "the first purchase is still unanswered";

        game.wait(3000);
        chatter(game);
        EXPECT_TRUE(veiled(game)) << "the purchase shows that it is on its way";
        game.tapAt(opener);
        EXPECT_FALSE(asks());
        // Whatever else lifts the veil, the spot waits for its answer.
        game.open(NormalLoadingView::close);
        game.tap(purchase.opener);
        EXPECT_FALSE(asks()) << "nothing that came unasked answers a purchase";

        game.act([&] { game.sandbox().game().answerHeld(); });
        EXPECT_EQ(game.sent<SocketSend6>().size(), 1);
        EXPECT_LT(purse(), before);
        EXPECT_FALSE(veiled(game));
        game.tap(purchase.opener);
        EXPECT_TRUE(asks()) << "answered, the spot is free again";
        while (asks())
            game.has("popup_buy") ? game.tap("popup_buy/btn2") : game.decline();
        game.act([] { inject<IZDGameContainer>().getUILayer().disposeChildren(1); });
    }
}

TEST(AnswerHold, ASpotThatGetsNoAnswerLetsGoAfterItsTimeOut) {
    Game game = Game::loggedIn();
    openShop(game, ShopStart::Wheel);
    game.sandbox().game().ignored = {SocketSend66::TYPE};
    const QByteArray draw = hex("42 02 00000000");
    const Point button = game.spotOn(*game.node("btn_chou"));
    game.clearSent();

    game.tap("btn_chou");
    EXPECT_FALSE(veiled(game)) << "a moment is no wait";
    game.wait(AnswerHold::AnswerTimeout - 200);
    EXPECT_TRUE(veiled(game));
    game.tapAt(button);
    EXPECT_EQ(game.sent().count(draw), 1) << "a draw waits for its answer";
    game.wait(200);
    EXPECT_FALSE(veiled(game));
    game.tap("btn_chou");
    EXPECT_EQ(game.sent().count(draw), 2) << "but not for ever";
}

} // namespace
} // namespace kestu
