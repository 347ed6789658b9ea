/*
 * Turns the pet screen's signals into SocketSend30 requests and passes changes in the pets back to
 * the view. Both buses are connected before setData fills the panels.
 */
#include "gameModule/views/pet/PetViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PartnerModel.h"

namespace kestu {

void PetViewMediator::viewPerpared() {
    // Makes one handler per operation: the signals it serves carry the same id and list, so only
    // `ope` differs.
    const auto request = [this](SocketSend30::Ope ope) {
        return [this, ope](int id, const std::vector<int>& args) { send(SocketSend30{ope, id, args}); };
    };
    PetViewSignalBus& signals = view().signals;
    signals.close.add({this, [this] { closeView(); }});
    signals.help.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("cw"); }});
    signals.upgrade_request.add({this, request(SocketSend30::Upgrade)});
    signals.train_request.add({this, request(SocketSend30::Train)});
    signals.activate_request.add({this, [this](int id, int slot) {
                                      send(SocketSend30{SocketSend30::ActivateSlot, id, {slot}});
                                  }});

    inject<PetSignalBus>().updata.add({&view(), &PetView::pet_updata});
    inject<ItemSignalBus>().batch_delete.add({this, &PetViewMediator::dropAll});
    view().setData(inject<ItemModel>().pets(), inject<PartnerModel>().self());
}

// A batch becomes one Del update per id, in list order; an empty list changes nothing.
void PetViewMediator::dropAll(const std::vector<int>& ids) {
    for (const int id : ids)
        view().pet_updata(ItemAction::Del, id);
}

} // namespace kestu
