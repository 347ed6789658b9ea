#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/zhenfa/ZhenfaView.h"

namespace kestu {

/// Sends the formation screen's requests, and has it redrawn when formations, partners or the warehouse change.
class ZhenfaViewMediator : public ScreenMediator<ZhenfaView> {
private:
    void viewPerpared() override;
    void forwardRequests();
    void followModels();
};

} // namespace kestu
