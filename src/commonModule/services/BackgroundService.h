#pragma once

#include "platform/Lifetime.h"

namespace kestu {

/// Keeps the connection alive with a ping every half minute, and the game clock on the server's time.
class BackgroundService : public Owner {
public:
    /// Starts or restarts the pings, with one at once if connected.
    void pingServer();
    void stopPingServer();

    /// `t` is the server's time in seconds.
    void recivePing(int t);

private:
    void countRun();

    int _ping_delay = 0; ///< Connected runs since the last periodic ping; a restart keeps them.
};

} // namespace kestu
