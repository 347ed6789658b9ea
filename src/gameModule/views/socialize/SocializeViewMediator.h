#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/socialize/SocializeView.h"

namespace kestu {

/// Hands the social centre its lists, and turns what its rows ask for into packets.
class SocializeViewMediator : public ScreenMediator<SocializeView> {
private:
    void viewPerpared() override;
    void listenToView();
    void pushData();
    void friendTake(SocketSend44::Info op, const QString& name = {});
    void removeRelation(SocialTab tab, const Ref<RelationVO>& relation);

    MailModel& _mail = inject<MailModel>();
};

} // namespace kestu
