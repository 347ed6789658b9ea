#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/leaderboard/LeaderboardViewSignals.h"

namespace kestu {

/// The server's rankings, one at a time. Which there are, and how each is laid out, is in the "leaderboard" table.
class LeaderboardView : public ZDBaseView {
public:
    explicit LeaderboardView(LeaderboardStart open_type = {});

    /// Chooses the board that the screen was opened for.
    void start();

    void setData(const SocketRecive53& reply);

    LeaderboardViewSignals signals;

private:
    void prepare() override;
    void onDispose() override;

    LeaderboardStart _open_type;
    LeaderboardDynamicResources _art;
};

} // namespace kestu
