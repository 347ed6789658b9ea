/*
 * Turns the signals of the events screen into requests and shows the models again when they
 * change. Requests made through actOn also record their panel in _refType, which the update
 * handler passes to refresh. The listeners are in place before the first queries go out, so no
 * answer can come too early for them.
 */
#include "gameModule/views/activity/ActivityViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/RewardPackets.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"

namespace kestu {

void ActivityViewMediator::viewPerpared() {
    // Copied into the handlers below, which outlive this function.
    const auto queryStore = [this] { send(SocketSend68{SocketSend68::Query}); };

    ActivityViewSignalBus& signals = view().signals;
    signals.getItem.add({this, [this](int code) { actOn(TiredPanel::Number, SocketSend67{code}); }});
    signals.buyCard.add({this, [this](int card) { actOn(CardPanel::Number, SocketSend67{card}); }});
    signals.buyItem.add({this, [this](int tpl) {
                             actOn(OpenSalePanel::Number, SocketSend6{SocketSend6::Buy, tpl, 1});
                         }});
    signals.checkXg.add(
        {this, [this](const std::vector<int>& templates) { actOn(OpenSalePanel::Number, SocketSend35{templates}); }});
    signals.buyStoreItem.add({this, [this, queryStore](int slot) {
                                  // The purchase goes out first, so that the query after it can
                                  // bring back a state that includes it.
                                  actOn(StorePanel::Number, SocketSend68{slot});
                                  queryStore();
                              }});
    // Shown at once with what is known; the answer's update then shows the panel of the last action.
    signals.refreshTime.add({this, [this, queryStore](int panel) {
                                 queryStore();
                                 view().refresh(panel);
                             }});
    inject<ActivitySignalBus>().update.add({this, [this] { view().refresh(_refType); }});

    send(SocketSend67{SocketSend67::Query});
    queryStore();
    view().refresh(_refType);
}

void ActivityViewMediator::actOn(int panel, const ZDSocketSendBase& packet) {
    // Set before sending, so an update that follows finds the new panel.
    _refType = panel;
    send(packet);
}

} // namespace kestu
