/*
 * Links the exchange view to the server and the item model: purchases go out as requests, and the
 * balance is read from the model again at each update signal.
 */
#include "gameModule/views/exchange/ExchangeViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/PlayerSignalBuses.h"

namespace kestu {

void ExchangeViewMediator::viewPerpared() {
    view().signals.closeView.add({this, &ExchangeViewMediator::closeView});
    view().signals.buy.add({this, [this](int tpl, int count) {
                                send(SocketSend6{SocketSend6::Exchange, tpl, count});
                            }});
    inject<PlayerSignalBus>().sw_updata.add({this, &ExchangeViewMediator::showBalance});
    // Shows the balance already held, without waiting for a signal.
    showBalance();
}

void ExchangeViewMediator::showBalance() {
    // Without a prestige item in the model, the text stays as it was.
    if (const Ref<ItemVO> prestige = inject<ItemModel>().swVO())
        view().updata(prestige->count);
}

} // namespace kestu
