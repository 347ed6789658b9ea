#pragma once

#include "commonModule/models/packets/ItemPackets.h"
#include "gameModule/signals/TeamSignalBuses.h"

namespace kestu {

class KeyItem;

/// What the bag screen asks of its mediator.
struct BagViewSignalBus {
    Signal<SocketSend18> sendTempItem;
    Signal<SocketSend21> sendItem;
    /// One unit of the item with this id.
    Signal<int> useItem;
    /// An extension of the capacity, which is bought unless one is held.
    Signal<KeyItem> buyAndUse;
    Signal<QString> send_name;
    Signal<Ref<ItemVO>> openReinView;
    Signal<PartnerSlot> openEquip;
    Signal<> openHelp;
    Signal<> closeBagView;
};

} // namespace kestu
