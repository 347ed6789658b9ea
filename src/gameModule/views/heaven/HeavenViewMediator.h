#pragma once

#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/heaven/HeavenView.h"

namespace kestu {

/// Sends the heaven ladder's requests and hands its screen the replies.
class HeavenViewMediator : public ScreenMediator<HeavenView> {
    void viewPerpared() override;
    void destroy() override { _common.status_panel_open.dispatch(); }
    void fight();
    void useToken();

    CommonViewSignalBus& _common = inject<CommonViewSignalBus>();
};

} // namespace kestu
