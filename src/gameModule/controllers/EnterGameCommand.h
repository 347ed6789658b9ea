#pragma once

#include "core/IZDGameContainer.h"
#include "gameModule/views/main/MainView.h"
#include "gameModule/views/main/StatusPanelView.h"
#include "platform/mvc/Command.h"

namespace kestu {

/// Builds the main screen and the status strip, anew for each login.
struct EnterGameCommand : Command {
    void execute() {
        IZDGameContainer& layers = inject<IZDGameContainer>();
        layers.getUILayer().add<MainView>();
        layers.getPOPLayer().add<StatusPanelView>();
    }
};

} // namespace kestu
