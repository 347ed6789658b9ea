#pragma once

#include "commonModule/models/packets/RewardPackets.h"
#include "platform/Signal.h"

namespace kestu {

/// The three lists of gifts, in the order of their badge counts.
enum class SignInTab { Daily, LoginDays, OnlineTime };

/// Between the sign-in screen, its rows and its mediator.
struct SignInViewSignalBus {
    Signal<> closeView;

    /// A claim, with its row.
    Signal<SocketSend33::TypeId, int> getData;
};

} // namespace kestu
