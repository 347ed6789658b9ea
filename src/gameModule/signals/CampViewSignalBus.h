#pragma once

#include "platform/Signal.h"

#include <vector>

namespace kestu {

/// What the panels of the realms' screen ask of its mediator. Each screen has its own, but for `mcPlay`.
struct CampViewSignalBus {
    /// Lets the scene move again; the help screen, under which it stands still, dispatches this too.
    static inline Signal<> mcPlay;

    Signal<> doClose, openHelp;

    /// The realm panel has been shown, or closed.
    Signal<> openCommon, closeCommon;

    /// Hands an order in: its id and its realm's currency.
    Signal<int, int> selectTask;

    /// Leads to an order's stage: 1 for a normal or 2 for an elite one, and its id.
    Signal<int, int> goNow;

    /// Asks how many of these goods have been bought.
    Signal<std::vector<int>> RestList;

    /// A goods id and a count.
    Signal<int, int> buy;
};

} // namespace kestu
