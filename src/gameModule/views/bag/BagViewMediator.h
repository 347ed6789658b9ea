#pragma once

#include "gameModule/views/bag/BagView.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// Hands the bag screen its stores, sends its requests and tells it of every change.
class BagViewMediator : public ScreenMediator<BagView> {
private:
    void viewPerpared() override;
    void itemChanged(ItemPlace place, ItemAction action, int id);
};

} // namespace kestu
