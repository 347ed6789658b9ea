#pragma once

#include "core/ZDSocketPackage.h"
#include "platform/Lifetime.h"

namespace kestu {

/// How screens talk to the game server. What comes back goes to the dispatcher and to `SocketSignalBus`.
class AppSocketService : public Owner {
public:
    AppSocketService();

    /// No reply belongs to a request, and a refused one shows only as `SocketSignalBus::whenSocketError`.
    void doSend(const ZDSocketSendBase& payload);

    void doConnect(const QString& address, int port);
    void doDisconnect();

    /// Whether requests can be sent.
    bool isConnecting() const;
};

} // namespace kestu
