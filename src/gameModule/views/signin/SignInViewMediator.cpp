/*
 * Joins the sign-in screen to the server: claims go out as packets, and states and badge counts
 * come back to the view.
 */
#include "gameModule/views/signin/SignInViewMediator.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {

void SignInViewMediator::viewPerpared() {
    view().signals.closeView.add({this, &SignInViewMediator::closeView});
    view().signals.getData.add({this, [this](SocketSend33::TypeId kind, int row) { send(SocketSend33{kind, row}); }});
    // Both listeners are in place before the requests below, so that the replies find them.
    inject<SigninSignalBus>().backData.add({&view(), &SignInView::refreshView});
    inject<TargetSignalBus>().newInfo.add({&view(), &SignInView::showInfo});

    send(SocketSend0{}); // The reply brings the badges.
    send(SocketSend33{SocketSend33::Query});
    followGuide(&view(), &SignInView::showGuide);
}

} // namespace kestu
