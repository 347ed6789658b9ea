#pragma once

#include "gameModule/signals/CampViewSignalBus.h"
#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/help/HelpView.h"

namespace kestu {

/// Closes the help screen, and lets the realms' scene, which stands still under it, move again.
class HelpViewMediator : public ScreenMediator<HelpView> {
private:
    void viewPerpared() override { view().signals.closeView.add({this, &HelpViewMediator::close}); }

    void close() {
        closeView();
        CampViewSignalBus::mcPlay.dispatch();
    }
};

} // namespace kestu
