#pragma once

#include "platform/Signal.h"

namespace kestu {

/// Between the VIP screen, its two pages and its mediator.
struct VipViewSignalBus {
    Signal<> closeView;

    /// Asks how many of these packs are bought.
    Signal<std::vector<int>> inquireGift;

    /// The pack's template.
    Signal<int> buyGift;

    /// Claims the gift of a level, or with 0 asks which are claimed.
    Signal<int> getGift;
};

} // namespace kestu
