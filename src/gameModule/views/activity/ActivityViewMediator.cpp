#include "gameModule/views/activity/ActivityViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/RewardPackets.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"

namespace kestu {

void ActivityViewMediator::viewPerpared() {
    const auto askEvents = [this](int code) { send(SocketSend67{code}); };
    const auto queryStore = [this] { send(SocketSend68{SocketSend68::Query}); };

    ActivityViewSignalBus& signals = view().signals;
    signals.getItem.add({this, askEvents});
    signals.buyCard.add({this, askEvents});
    signals.buyItem.add({this, [this](int tpl) { send(SocketSend6{SocketSend6::Buy, tpl, 1}); }});
    signals.checkXg.add({this, [this](const std::vector<int>& templates) { send(SocketSend35{templates}); }});
    signals.buyStoreItem.add({this, [this, queryStore](int slot) {
                                  send(SocketSend68{slot});
                                  queryStore();
                              }});
    signals.refreshTime.add({this, queryStore});
    inject<ActivitySignalBus>().update.add({&view(), &ActivityView::refresh});

    askEvents(SocketSend67::Query);
    queryStore();
}

} // namespace kestu
