/*
 * Connects the arena screen to the models, the server and other screens. The view's signals become
 * requests or open another screen, and updates from the arena and player buses write the models'
 * current values into the view. The listeners are set before the query goes out. The standing
 * waits for an arena update, while the prestige is shown at once from the item model.
 */
#include "gameModule/views/arena/ArenaViewMediator.h"

#include "commonModule/models/packets/PartnerPackets.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "gameModule/views/common/KeyItem.h"

namespace kestu {

void ArenaViewMediator::viewPerpared() {
    ArenaViewSignalBus& signals = view().signals;
    signals.closeView.add({this, &ArenaViewMediator::closeView});
    signals.challenge.add({this, &ArenaViewMediator::challenge});
    signals.addChallenge.add({this, &ArenaViewMediator::addChallenge});
    signals.openRward.add({this, &ArenaViewMediator::openRward});
    signals.checkPartner.add({this, [this](int id) { send(SocketSend48{id}); }});
    signals.acceptThePrize.add({this, [this] { send(SocketSend22{SocketSend22::ClaimPrize}); }});
    signals.openLearderboard.add({this, [this] { _common.leaderboard_open.dispatch(LeaderboardStart::Arena); }});
    signals.openReport.add({this, [] { inject<SocializeSignalBus>().doOpen.dispatch(SocialTab::ArenaMail); }});
    signals.openExchange.add(inject<ExchangeSignalBus>().doOpen.relay(this));
    inject<ArenaSignalBus>().updata.add({this, &ArenaViewMediator::showArena});
    inject<PlayerSignalBus>().sw_updata.add({this, &ArenaViewMediator::showPrestige});

    send(SocketSend22{SocketSend22::Query});
    showPrestige();
}

void ArenaViewMediator::showArena() {
    view().setData(*_arena.arenaVO(), *inject<PlayerModel>().self());
}

void ArenaViewMediator::showPrestige() {
    // Without a prestige item the text stays as it was.
    if (const Ref<ItemVO> prestige = _items.swVO())
        view().updatasw(prestige->count);
}

void ArenaViewMediator::challenge(int id) {
    // The loading view opens before the request goes out, so it is already up during the wait.
    NormalLoadingView::open.dispatch();
    send(SocketSend22{SocketSend22::Challenge, id});
}

void ArenaViewMediator::addChallenge() {
    // Static, so the buying callback can still use it after this function has returned.
    static constexpr KeyItem Ticket{Item::ArenaTicket};
    const QString effect = concat("使用", Ticket.name(), "可增加一次挑战机会\n");
    if (Ticket.count() > 0) {
        // The packet is built when the question opens and is sent unchanged on confirmation; the
        // other branch builds its packet only when its callback runs.
        popups().ask("系统提示", concat(effect, "当前拥有 ：", Ticket.count(), "个"),
                     {this, [this, use = Ticket.useOrBuy()] { send(use); }}, {"确定", "取消"});
    } else {
        Ticket.offer("系统提示", effect, {this, [this] { send(Ticket.buyAndUse()); }});
    }
}

void ArenaViewMediator::openRward() {
    // While there is no arena data, a tap on the reward button opens nothing.
    if (const Ref<ArenaVO> arena = _arena.arenaVO())
        view().openRward(arena->ranking, arena->time, arena->prize);
}

} // namespace kestu
