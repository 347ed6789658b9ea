/*
 * Ties the strengthening window to the models and the socket: its signals become SocketSend21
 * packets, while item, player and currency signals come back as redraws. A request returns nothing
 * here; an item's new record reaches the view through itemChanged.
 */
#include "gameModule/views/reinforcement/ReinforcementViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {
namespace {

int luck() {
    return inject<PlayerModel>().self()->luck;
}

} // namespace

void ReinforcementViewMediator::viewAdded() {
    // closeBagView belongs to the class rather than to one bus, so it is bound without touching
    // the view.
    ReinforcementViewSignalBus::closeBagView.add({this, &ReinforcementViewMediator::closeView});
}

void ReinforcementViewMediator::viewPerpared() {
    // The view gets the model and the luck before a signal is bound that could ask it to redraw.
    view().setData(_items, luck());
    followGuide(&view(), &ReinforcementView::showGuide);

    ReinforcementViewSignalBus& signals = view().signals;
    signals.reinItem.add({this, &ReinforcementViewMediator::reinItem});
    signals.returnItem.add({this, &ReinforcementViewMediator::returnItem});
    signals.buyAndUse.add({this, [this] { send(ReinforcementView::Blessing.useOrBuy()); }});
    signals.doOpenHelpView.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("dz"); }});

    inject<ItemSignalBus>().updata.add({this, &ReinforcementViewMediator::itemChanged});
    inject<PlayerSignalBus>().updata.add({this, [this] { view().refreshLuck(luck()); }});
    inject<PlayerSignalBus>().currency_updata.add({&view(), &ReinforcementView::currency_updata});
}

void ReinforcementViewMediator::reinItem(int id, int extraRows) {
    send(SocketSend21{.act = SocketSend21::Strengthen, .id = id, .num = extraRows});
}

void ReinforcementViewMediator::returnItem(int id, const std::vector<int>& kept) {
    send(SocketSend21{.act = SocketSend21::RollBack, .id = id, .args = kept});
}

void ReinforcementViewMediator::itemChanged(ItemPlace, ItemAction action, int id) {
    // The id is looked up again, because the signal carries no record.
    if (action == ItemAction::Refresh)
        view().refresh(_items.items().get(id));
}

} // namespace kestu
