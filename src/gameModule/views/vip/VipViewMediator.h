#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/vip/VipView.h"

namespace kestu {

/// Sends the VIP screen's purchases and claims, and hands it the replies.
class VipViewMediator : public ScreenMediator<VipView> {
    void viewPerpared() override;
};

} // namespace kestu
