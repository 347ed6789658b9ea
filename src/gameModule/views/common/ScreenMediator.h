#pragma once

#include "commonModule/services/AppSocketService.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "core/ZDBaseView.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Mediator.h"

namespace kestu {

/// What the mediators of all game screens do alike: they go to work when their view is prepared, talk to the server,
/// and dispose their view when the connection is lost.
template <std::derived_from<ZDBaseView> V>
class ScreenMediator : public Mediator<V> {
protected:
    /// The view is on the stage, but its layout has not arrived: for what must not miss an early signal.
    virtual void viewAdded() {}

    /// Listen to the view and the buses, fill the view from the models and send the queries here.
    virtual void viewPerpared() = 0;

    void send(const ZDSocketSendBase& packet) { _socket.doSend(packet); }
    void closeView() { this->view().dispose(); }

private:
    void initialize() final {
        inject<SocketSignalBus>().whenDisconnected.add({this, &ScreenMediator::closeView});
        viewAdded();
        if (this->view().isPrepared())
            viewPerpared();
        else
            this->view().view_prepared.add({this, &ScreenMediator::viewPerpared});
    }

    AppSocketService& _socket = inject<AppSocketService>();
};

} // namespace kestu
