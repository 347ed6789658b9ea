#pragma once

#include "core/ZDSocketPackage.h"
#include "platform/Signal.h"

namespace kestu {

/// Between the plunder screen and its mediator.
struct PlunderViewSignalBus {
    /// Asks for the status.
    Signal<> viewPrepare;

    /// Asks for a target.
    Signal<> findEnery;
    Signal<> startPlunder;

    /// With the request that uses an item, or buys and uses one.
    Signal<ZDSocketSendBase> useItem;

    Signal<> openHelp;
    Signal<> openRank;
    Signal<> doClose;
};

} // namespace kestu
