/*
 * Connects the bag screen to the models, the outgoing packets and the other screens' signals. Both
 * stores are sorted before setData(), because that call lists a tab at once. Signals about items
 * and the player then drive refresh(), deleteItem() and the weight line.
 */
#include "gameModule/views/bag/BagViewMediator.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {

void BagViewMediator::viewPerpared() {
    ItemModel& items = inject<ItemModel>();
    items.sortData(BagTab::HookBag);
    items.sortData(BagTab::Warehouse);
    view().setData({items, inject<PlayerModel>(), inject<PartnerModel>()});

    BagViewSignalBus& signals = view().signals;
    signals.sendTempItem.add({this, &BagViewMediator::send});
    signals.sendItem.add({this, &BagViewMediator::send});
    signals.useItem.add({this, [this](int id) { send(SocketSend7{.tpl = id, .count = 1}); }});
    signals.buyAndUse.add({this, [this](const KeyItem& item) { send(item.useOrBuy()); }});
    signals.send_name.add({this, [this](const QString& name) { send(SocketSend2{name}); }});
    signals.openReinView.add(inject<ReinforcementSignalBus>().doOpen.relay(this));
    signals.openEquip.add(inject<ChangeEquipSignalBus>().doOpen.relay(this));
    signals.openHelp.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("wp"); }});
    signals.closeBagView.add({this, &BagViewMediator::closeView});

    inject<ItemSignalBus>().updata.add({this, &BagViewMediator::itemChanged});
    inject<ItemSignalBus>().batch_delete.add({&view(), &BagView::deleteItem});
    // Capacity follows from the player's exp and limits, so a player update rewrites only the
    // weight line.
    inject<PlayerSignalBus>().updata.add({&view(), &BagView::fuzhong});
    followGuide(&view(), &BagView::showGuide);
}

void BagViewMediator::itemChanged(ItemPlace place, ItemAction action, int) {
    // A deletion rebuilds the list in any mode and whichever store it hit, while refresh() skips
    // the hidden store and does nothing during Multi and All.
    if (action == ItemAction::Del)
        view().deleteItem();
    else
        view().refresh(place);
}

} // namespace kestu
