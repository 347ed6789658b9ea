#pragma once

#include "gameModule/views/activity/ActivityView.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// Sends the events' requests, and refreshes the screen after each change of their models.
class ActivityViewMediator : public ScreenMediator<ActivityView> {
    void viewPerpared() override;
};

} // namespace kestu
