/*
 * Checks that a button which sends a request stays held until its answer comes, so that no second
 * tap pays twice. The sandbox server holds back or ignores the request while the tests push other
 * messages, tap again and count what was sent. The hard part is the hang-up fight's push, whose
 * records look like those of an answer and which the link may cut into several reads; `hangUpPush`
 * builds it and `arrive` delivers it read by read. The veil and the hold are tested apart, since
 * closing the veil must not free the button.
 */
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
#include "libs/services/ZDSocketService.h"
#include "support/Game.h"

#include <span>

namespace kestu {
namespace {

/// A popup that spends, as a player reaches it: the screen, the button that opens it, and the answer that pays.
struct Purchase {
    const char* name;
    std::function<void(Game&)> open;
    // Tapped by path while it can be reached, and by its place on the screen, noted beforehand,
    // while the veil is up.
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
         // Uses up all the extensions that the player owns, so that the new slots have to be paid
         // for from the purse.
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
    // Both go out in one act, because the farm record is known as part of a push by its log line;
    // alone it would count as an answer.
    game.act([&] {
        game.sandbox().game().push(SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = "挂机战斗胜利"}});
        game.sandbox().game().push(SocketRecive26{game.player().farm});
    });
}

TEST(AnswerHold, APopupsPurchaseIsPaidOnceWhileTheServerIsSlowToAnswer) {
    Game game = Game::loggedIn();
    // The sum of both currencies, since 声望兑换 is a shop of reputation and one check has to serve
    // every row.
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
        // Tapped at once, before the wait that brings up the veil, so that only the hold can stop
        // the second popup.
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
        // Closes whichever of the two kinds of popup is open without buying, and goes on until
        // none is left.
        while (asks())
            game.has("popup_buy") ? game.tap("popup_buy/btn2") : game.decline();
        // Clears away the screens that this purchase opened, so that the next row does not find
        // its buttons under them.
        game.act([] { inject<IZDGameContainer>().getUILayer().disposeChildren(1); });
    }
}

/// A hang-up fight's push as the server writes it: the records that the fight changed, its log line, its farm record
/// and the player's record.
std::vector<QByteArray> hangUpPush(Game& game) {
    // The order matters: the cutting test splits the list by position, and
    // `TellsAHangUpPushFromAnAnswerHoweverTheLinkCutsIt` picks bodies out by index. The records
    // are encoded here and now, so a push sent later still carries the player's state at this
    // call. The player must own silver and experience, whose stacks are dereferenced.
    sandbox::Player& player = game.player();
    return {encode(SocketRecive8{*player.stackOf(Currency::Silver)}),
            encode(SocketRecive8{*player.stackOf(Currency::Experience)}),
            encode(SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = "【战果】挂机战斗胜利"}}),
            encode(SocketRecive26{player.farm}), encode(SocketRecive20{player.record()})};
}

/// Lets the client read and handle some bodies before anything more is written, on a clock that does not move.
void arrive(Game& game, std::span<const QByteArray> bodies) {
    // All the bodies are written within one turn, so that they reach the client as one read; two
    // calls make two reads.
    EventLoop::getInstance().turn([&] {
        for (const QByteArray& body : bodies)
            game.sandbox().game().pushBody(body);
    });
    game.wait(0);
}

TEST(AnswerHold, APurchaseIsPaidOnceWhenTheLinkCutsAHangUpPush) {
    Game game = Game::loggedIn();
    openShop(game, ShopStart::None, "btn_xj");
    // 星辰砂, which may be bought 20 times.
    const QString opener = "page1/item3/btn_buy";
    const Point spot = game.spotOn(*game.node(opener));
    const auto gold = [&] { return game.player().count(Currency::Gold); };
    const auto asks = [&] { return game.has("popup_buy"); };
    const std::vector<QByteArray> push = hangUpPush(game);
    // The answer may come while the push is on its way, or not until later.
    for (const bool answerWithin : {false, true}) {
        // The push has five bodies, so the cuts run from 1 to 4 and neither part is empty. With
        // both times of answering that makes eight purchases, within the 20 that the item allows.
        for (int cut = 1; cut < sizeOf(push); ++cut) {
            SCOPED_TRACE(
                concat(answerWithin ? "answered between the reads, " : "", "cut before body ", cut).toStdString());
            const auto before = gold();
            game.sandbox().game().held = {SocketSend6::TYPE};
            game.clearSent();
            game.tap(opener);
            game.pickQuantity(1);
            ASSERT_EQ(game.sent<SocketSend6>().size(), 1);
            game.wait(3000);

            arrive(game, std::span(push).first(cut));
            // Here the answer falls between the two parts of the push, and the rest of the push
            // must not keep the spot held.
            if (answerWithin)
                game.act([&] { game.sandbox().game().answerHeld(); });
            arrive(game, std::span(push).subspan(cut));
            // Records may turn out to belong to a push whose rest is still on its way, so the hold
            // gets more than the gap to decide before it is checked.
            game.wait(AnswerHold::PushGap * 3);
            if (!answerWithin) {
                EXPECT_TRUE(veiled(game));
                game.open(NormalLoadingView::close);
                game.tapAt(spot);
                EXPECT_FALSE(asks()) << "no part of the push answers the purchase";
                // A failed expectation does not end the test; paying here lets the count below
                // show the second purchase too.
                if (asks())
                    game.pickQuantity(1);
                game.act([&] { game.sandbox().game().answerHeld(); });
            }
            EXPECT_FALSE(veiled(game));
            game.tapAt(spot);
            EXPECT_TRUE(asks()) << "the answer frees the spot";
            EXPECT_EQ(game.sent<SocketSend6>().size(), 1) << "paid once";
            EXPECT_LT(gold(), before);
            while (asks())
                game.tap("popup_buy/btn2");
        }
    }
}

/// What the link brings, read by read, while a request waits, and whether it answers the request.
struct Arrival {
    const char* name;
    // Each inner list is one read, and its bodies arrive together.
    std::vector<std::vector<QByteArray>> reads;
    bool answers;
};

TEST(AnswerHold, TellsAHangUpPushFromAnAnswerHoweverTheLinkCutsIt) {
    Game game = Game::loggedIn();
    const std::vector<QByteArray> push = hangUpPush(game);
    const QByteArray& silver = push[0];
    const QByteArray& line = push[2];
    const QByteArray& farm = push[3];
    const QByteArray& player = push[4];
    const QByteArray got = encode(SocketRecive250{SocketRecive250::ItemGet, "获得 星辰砂 x1"});
    // A push is told by its log line and ends with one player record. After silver, line and farm
    // that record is still due, so when it comes apart it belongs to the push. After line, farm
    // and player the push is complete, so another player record, or silver, is an answer. Records
    // that come first are held in doubt: if the log line follows they were the push's, and if
    // nothing follows they were the answer.
    const std::vector<Arrival> arrivals{
        {"records alone", {{silver, player}}, true},
        {"records, and then the rest of their push", {{silver}, {line, farm, player}}, false},
        {"a push, its player record apart", {{silver, line, farm}, {player}}, false},
        {"a push, and then records", {{line, farm, player}, {silver}}, true},
        {"a push, and then a player record of its own", {{line, farm, player}, {player}}, true},
        {"a message within a push", {{silver, line}, {got}, {farm}}, true},
        {"a farm record alone, as taking a seat brings", {{farm}}, true},
    };
    // The request itself gets no answer, so that only the reads of each row can release the hold.
    game.sandbox().game().ignored = {SocketSend0::TYPE};
    Scope presses;
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.name);
        AnswerHold hold;
        // `guard` wraps the action and the last pair of parentheses runs it at once, as a press
        // would; the request sent inside is what the hold then waits for.
        hold.guard(&presses, [] { ZDSocketService::getInstance().doSendData(encode(SocketSend0{})); })();
        ASSERT_TRUE(hold.held());
        for (const std::vector<QByteArray>& read : arrival.reads)
            arrive(game, read);
        // Past the gap, so that records still in doubt have been settled one way or the other.
        game.wait(AnswerHold::PushGap * 2);
        EXPECT_EQ(hold.held(), !arrival.answers);
    }
}

TEST(AnswerHold, ASpotThatGetsNoAnswerLetsGoAfterItsTimeOut) {
    Game game = Game::loggedIn();
    openShop(game, ShopStart::Wheel);
    // The server never answers this request, so only the time-out can free the button.
    game.sandbox().game().ignored = {SocketSend66::TYPE};
    const QByteArray draw = hex("42 02 00000000");
    const Point button = game.spotOn(*game.node("btn_chou"));
    game.clearSent();

    game.tap("btn_chou");
    EXPECT_FALSE(veiled(game)) << "a moment is no wait";
    // Stops 200 short of the time-out, and the later wait adds exactly those 200, so the hold is
    // seen on both sides of its limit.
    game.wait(AnswerHold::AnswerTimeout - 200);
    EXPECT_TRUE(veiled(game));
    game.tapAt(button);
    // Counts only bodies equal to the draw, so that other requests sent during the long wait do
    // not matter.
    EXPECT_EQ(game.sent().count(draw), 1) << "a draw waits for its answer";
    game.wait(200);
    EXPECT_FALSE(veiled(game));
    game.tap("btn_chou");
    EXPECT_EQ(game.sent().count(draw), 2) << "but not for ever";
}

} // namespace
} // namespace kestu
