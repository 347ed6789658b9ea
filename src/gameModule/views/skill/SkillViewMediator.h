#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/skill/SkillView.h"

namespace kestu {

/// Sends the skill screen's draws, purchases and upgrades, and passes on what comes of them.
class SkillViewMediator : public ScreenMediator<SkillView> {
private:
    void viewPerpared() override;
};

} // namespace kestu
