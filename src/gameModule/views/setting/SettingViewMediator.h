#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/setting/SettingView.h"

namespace kestu {

/// Ties the settings window to the server's settings, the account cache and the connection.
class SettingViewMediator : public ScreenMediator<SettingView> {
private:
    void viewPerpared() override;
    void openHelp();
    void closeSocket();
    void setVolume(int volume);
    void viewShowChangePW();
};

} // namespace kestu
