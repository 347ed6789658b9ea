#pragma once

#include "gameModule/views/common/FullScreenMediator.h"
#include "gameModule/views/heaven/HeavenView.h"

namespace kestu {

/// Sends the heaven ladder's requests and hands its screen the replies.
class HeavenViewMediator : public FullScreenMediator<HeavenView> {
    void viewPerpared() override;
    void fight();
    void useToken();
};

} // namespace kestu
