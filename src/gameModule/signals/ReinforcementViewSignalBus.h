#pragma once

#include "platform/Signal.h"

#include <vector>

namespace kestu {

/// What the strengthening screen asks of its mediator.
struct ReinforcementViewSignalBus {
    /// The item's id, and how many rows to add beyond the first.
    Signal<int, int> reinItem;
    /// The item's id, and the rows to keep, numbered from 1.
    Signal<int, std::vector<int>> returnItem;
    /// One blessing item, which is bought unless one is held.
    Signal<> buyAndUse;
    Signal<> doOpenHelpView;

    /// The equipment screen dispatches this too, when it closes.
    static inline Signal<> closeBagView;
};

} // namespace kestu
