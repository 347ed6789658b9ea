#pragma once

#include "commonModule/models/packets/RewardPackets.h"
#include "platform/Signal.h"

namespace kestu {

/// Between the goals screen, its rows and its mediator.
struct TargetViewSignalBus {
    Signal<> closeView;

    /// With the goal's id.
    Signal<SocketSend32::Act, int> queryData;

    /// With a goal's column `jmlj`.
    Signal<int> openView;
};

} // namespace kestu
