#pragma once

#include "gameModule/views/activity/ActivityPanels.h"
#include "gameModule/views/activity/ActivityView.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// Sends the events' requests, and refreshes the screen after each change of their models.
class ActivityViewMediator : public ScreenMediator<ActivityView> {
    void viewPerpared() override;

    /// Sends a request of the panel, which every later update shows again, whatever tab is tapped meanwhile.
    void actOn(int panel, const ZDSocketSendBase& packet);

    /// The panel of the player's last action.
    int _refType = TiredPanel::Number;
};

} // namespace kestu
