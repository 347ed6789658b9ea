/*
 * Connects the heaven screen's signals to server requests and feeds the replies back to it. The
 * status strip is closed on entry, and `destroy` opens it again. A free draw is a request of its
 * own, while a paid one goes through the token item.
 */
#include "gameModule/views/heaven/HeavenViewMediator.h"

#include "commonModule/models/packets/ChallengePackets.h"
#include "commonModule/views/BusyVeils.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/views/common/KeyItem.h"

namespace kestu {
namespace {

constexpr KeyItem Token{Item::HeavenToken};

} // namespace

void HeavenViewMediator::viewPerpared() {
    _common.status_panel_close.dispatch();

    // Each callback holds its own copy of `ope`, so it stays valid after this method returns.
    const auto sending = [this](SocketSend55::Ope ope) {
        return Callback<>{this, [this, ope] { send(SocketSend55{ope}); }};
    };
    HeavenViewSignalBus& signals = view().signals;
    signals.close.add({this, &HeavenViewMediator::closeView});
    signals.leaderboard.add(sending(SocketSend55::Leaderboard));
    signals.draw.add(sending(SocketSend55::Draw));
    signals.reward.add(sending(SocketSend55::ClaimReward));
    signals.fight.add({this, &HeavenViewMediator::fight});
    signals.use_item.add({this, &HeavenViewMediator::useToken});
    signals.status_panel_temporary_open.add(_common.status_panel_temporary_open.relay(this));
    signals.status_panel_recover.add(_common.status_panel_recover.relay(this));

    HeavenSignalBus& bus = inject<HeavenSignalBus>();
    // Tokens are counted when the reply arrives, so the label shows the current stock.
    bus.draw_result.add(
        {this, [this](const SocketRecive55& state) { view().recive_draw_result(state, Token.count()); }});
    bus.leaderboard_data.add({&view(), &HeavenView::recive_leaderboard_data});
    // Sent last, once the listeners that take its answer are in place.
    send(SocketSend55{SocketSend55::Query});
}

void HeavenViewMediator::fight() {
    NormalLoadingView::open.dispatch();
    send(SocketSend55{SocketSend55::Fight});
}

// With at least one token it is used straight away; with none, nothing is sent until the player
// accepts the offer to buy.
void HeavenViewMediator::useToken() {
    // The server draws when the token is used.
    if (Token.count() > 0)
        send(Token.useOrBuy());
    else
        Token.offer("系统提示", "抽签挑战需要消耗1个天宫令牌\n", {this, [this] { send(Token.buyAndUse()); }});
}

} // namespace kestu
