#pragma once

#include "gameModule/signals/PlayerSignalBuses.h"
#include "platform/Object.h"

namespace kestu {

struct ItemVO;
struct SocketRecive48;

enum class PartnerMode { Normal, Soul, Layout, Friend };

/// The roster and the partner screen.
struct PartnerSignalBus {
    /// The number is the formation position to fill in `Layout` mode, else 0.
    Signal<PartnerMode, int> doOpen;
    /// The partner's id.
    Signal<int> updata;
    Signal<> remove;
    /// Another player's team. It follows `doOpen` at once, before the screen's layout has loaded.
    Signal<SocketRecive48> checkFriend;
};

/// Where the skill or the equipment screen opens.
struct PartnerSlot {
    int index = 0; ///< The partner's place in the roster.
    int slot = 0;
    bool sort = true; ///< Whether the screen first puts the roster in order.
};

/// The skill screen.
struct SkillSignalBus {
    Signal<PartnerSlot> doOpen;
    Signal<std::vector<int>> lottery;
};

/// The equipment screen.
struct ChangeEquipSignalBus {
    Signal<PartnerSlot> doOpen;
};

/// The strengthening screen, opened on a piece of equipment.
struct ReinforcementSignalBus {
    Signal<Ref<ItemVO>> doOpen;
};

enum class BagTab { HookBag, Warehouse };

/// The bag screen.
struct BagSignalBus {
    Signal<BagTab> doOpen;
};

/// The formations.
struct ZhenfaSignalBus {
    /// The partner to place, or 0.
    Signal<int> doOpen;
    /// The formation's template.
    Signal<int> updata;
    /// What the server says of compounding beads.
    Signal<QString> tips;
};

/// The pets, by item id.
struct PetSignalBus {
    Signal<> doOpen;
    Signal<ItemAction, int> updata;
};

} // namespace kestu
