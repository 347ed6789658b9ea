/*
 * Links the equipment screen to the models and the server. The view's signals become packets or
 * calls to other screens, and changes of items come back as refreshEquip(). No request touches the
 * models directly, so the screen shows a change when the item signals report it.
 */
#include "gameModule/views/changeEquip/ChangeEquipViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {

void ChangeEquipViewMediator::viewPerpared() {
    ChangeEquipViewSignalBus& signals = view().signals;
    signals.closeView.add({this, &ChangeEquipViewMediator::closeView});
    signals.changeEquip.add({this, &ChangeEquipViewMediator::changeEquip});
    signals.resolveEquip.add({this, &ChangeEquipViewMediator::resolveEquip});
    signals.openStrengthenView.add({this, &ChangeEquipViewMediator::openStrengthenView});
    signals.doOpenHelpView.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("zb"); }});
    inject<ItemSignalBus>().updata.add({this, &ChangeEquipViewMediator::itemChanged});
    inject<ItemSignalBus>().batch_delete.add({&view(), &ChangeEquipView::refreshEquip});

    view().setData(inject<PartnerModel>().self(), inject<ItemModel>().items());
    followGuide(&view(), &ChangeEquipView::showGuide);
}

void ChangeEquipViewMediator::changeEquip(int partnerId, int itemId, int tip) {
    send(SocketSend7{partnerId, itemId, 1, tip});
}

void ChangeEquipViewMediator::resolveEquip(int itemId) {
    send(SocketSend21{.act = SocketSend21::Resolve, .args = {itemId}, .num = 1});
}

void ChangeEquipViewMediator::openStrengthenView(int itemId) {
    // The view passes an id, which may have left the warehouse by now; then nothing opens.
    if (const Ref<ItemVO> item = inject<ItemModel>().items().get(itemId))
        inject<ReinforcementSignalBus>().doOpen.dispatch(item);
}

// Worn items are found in the warehouse as well, by their stat, so changes in other places don't
// concern this screen.
void ChangeEquipViewMediator::itemChanged(ItemPlace place, ItemAction, int) {
    if (place == ItemPlace::Warehouse)
        view().refreshEquip();
}

} // namespace kestu
