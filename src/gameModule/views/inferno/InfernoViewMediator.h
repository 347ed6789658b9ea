#pragma once

#include "gameModule/models/ItemModel.h"
#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/inferno/InfernoView.h"

namespace kestu {

/// Sends the guild dungeon's requests and hands its screen the replies.
class InfernoViewMediator : public ScreenMediator<InfernoView> {
    void viewPerpared() override;
    InfernoViewTeam::Member self() const;
    void showFlowers();
    void battle();
    void change();
    void buyAndUse();

    ItemModel& _items = inject<ItemModel>();
};

} // namespace kestu
