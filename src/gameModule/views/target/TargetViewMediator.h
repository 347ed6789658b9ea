#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/target/TargetView.h"

namespace kestu {

/// Carries the goals and their claims, and opens the screens on which goals are worked on.
class TargetViewMediator : public ScreenMediator<TargetView> {
    void viewPerpared() override;
    void openView(int goTo);
};

} // namespace kestu
