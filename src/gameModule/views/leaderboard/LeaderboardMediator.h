#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/leaderboard/LeaderboardView.h"

namespace kestu {

/// Asks the server for the chosen board, and shows the status strip for as long as the screen is open.
class LeaderboardMediator : public ScreenMediator<LeaderboardView> {
private:
    void viewPerpared() override;
    void destroy() override;
    void askForBoard(int headline, int section);

    CommonViewSignalBus& _common = inject<CommonViewSignalBus>();
};

} // namespace kestu
