#pragma once

#include "gameModule/views/camp/CampView.h"
#include "gameModule/views/common/FullScreenMediator.h"

namespace kestu {

/// Keeps the realms' screen up with the models, sends its claims and purchases, and leads to an order's stage.
class CampViewMediator : public FullScreenMediator<CampView> {
    void viewPerpared() override;

    void showData();
    void showRealm(int currency);
    void openHelp();
    void goNow(int kind, int stage);
};

} // namespace kestu
