#pragma once

#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// The mediator of a screen that hides the status strip. The strip comes back however the screen is closed, unless the
/// connection is lost, which ends the strip too.
template <std::derived_from<ZDBaseView> V>
class FullScreenMediator : public ScreenMediator<V> {
protected:
    CommonViewSignalBus& _common = inject<CommonViewSignalBus>();

private:
    void viewAdded() final { _common.status_panel_close.dispatch(); }

    void destroy() final {
        if (_connection.isConnecting())
            _common.status_panel_open.dispatch();
    }

    AppSocketService& _connection = inject<AppSocketService>();
};

} // namespace kestu
