#pragma once

#include "platform/Signal.h"

namespace kestu {

/// Between the events screen, its panels and its mediator.
struct ActivityViewSignalBus {
    /// The number of the one panel that is to show.
    Signal<int> gotoPanel;

    /// Claims a recharge tier, and buys a monthly card: both with the request's code.
    Signal<int> getItem;
    Signal<int> buyCard;

    /// Buys one of a template.
    Signal<int> buyItem;

    /// Asks how many of these templates are bought.
    Signal<std::vector<int>> checkXg;

    /// The slot, from 1.
    Signal<int> buyStoreItem;

    /// The goods of the panel named are due for renewal.
    Signal<int> refreshTime;
};

} // namespace kestu
