#pragma once

#include "gameModule/views/changeEquip/ChangeEquipView.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// Hands the equipment screen the roster and the warehouse, and sends its requests.
class ChangeEquipViewMediator : public ScreenMediator<ChangeEquipView> {
private:
    void viewPerpared() override;
    void changeEquip(int partnerId, int itemId, int tip);
    void resolveEquip(int itemId);
    void openStrengthenView(int itemId);
    void itemChanged(ItemPlace place, ItemAction action, int id);
};

} // namespace kestu
