#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/partner/PartnerView.h"

namespace kestu {

/// Hands the partner screen its team, and turns its requests into packets and other screens.
class PartnerViewMediator : public ScreenMediator<PartnerView> {
private:
    void viewAdded() override;
    void viewPerpared() override;
    void destroy() override;

    void forwardRequests();
    void followOwnTeam();
    void refresh();
    void checkFriend(const SocketRecive48& team);
    void close();
};

} // namespace kestu
