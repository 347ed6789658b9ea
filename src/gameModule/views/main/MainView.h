#pragma once

#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// The world map and what lies over it. It is the UI layer's lowest child for as long as the connection lasts.
class MainView : public ZDBaseView {
public:
    MainView();

    /// Opens the heaven ladder.
    Signal<> fight;
};

/// Takes the main screen down with the connection.
class MainViewMediator : public ScreenMediator<MainView> {
    void viewPerpared() override;
};

} // namespace kestu
