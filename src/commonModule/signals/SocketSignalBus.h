#pragma once

#include "core/ZDSocketPackage.h"
#include "platform/Signal.h"

namespace kestu {

/// What happens to the game connection.
struct SocketSignalBus {
    // Requests that no command is mapped to; screens call `AppSocketService`.
    Signal<QString, int> doConnect;
    Signal<> doDisconnect;
    Signal<ZDSocketSendBase> doSend;

    /// The connection key has arrived.
    Signal<> whenConnected;
    Signal<> whenDisconnected;
    Signal<QString> whenSocketError;
};

} // namespace kestu
