#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/reinforcement/ReinforcementView.h"

namespace kestu {

/// Sends the strengthening screen's requests, and tells it of the item, the silver and the blessing.
class ReinforcementViewMediator : public ScreenMediator<ReinforcementView> {
private:
    void viewAdded() override;
    void viewPerpared() override;
    void reinItem(int id, int extraRows);
    void returnItem(int id, const std::vector<int>& kept);
    void itemChanged(ItemPlace place, ItemAction action, int id);

    ItemModel& _items = inject<ItemModel>();
};

} // namespace kestu
