#pragma once

#include "gameModule/models/ArenaModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/views/arena/ArenaView.h"
#include "gameModule/views/common/FullScreenMediator.h"

namespace kestu {

/// Sends the arena's requests and opens the screens that it links to.
class ArenaViewMediator : public FullScreenMediator<ArenaView> {
    void viewPerpared() override;
    void showArena();
    void showPrestige();
    void challenge(int id);
    void addChallenge();
    void openRward();

    ArenaModel& _arena = inject<ArenaModel>();
    ItemModel& _items = inject<ItemModel>();
};

} // namespace kestu
