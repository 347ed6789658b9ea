#pragma once

#include "platform/Signal.h"

namespace kestu {

/// What the equipment screen asks of its mediator.
struct ChangeEquipViewSignalBus {
    Signal<> closeView;
    /// The item's id.
    Signal<int> openStrengthenView;
    /// Puts an item on, or takes it off: the partner's id, the item's id and the request's `tip`.
    Signal<int, int, int> changeEquip;
    Signal<int> resolveEquip;
    Signal<> doOpenHelpView;
};

} // namespace kestu
