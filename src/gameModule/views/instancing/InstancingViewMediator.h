#pragma once

#include "gameModule/models/FarmModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/SceneModel.h"
#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/instancing/InstancingView.h"

namespace kestu {

/// Tells the dungeon screen the states of its stages, and sends its requests for fights, hang-ups and seats.
class InstancingViewMediator : public ScreenMediator<InstancingView> {
    void viewPerpared() override;

    bool isCleared(int stage) const { return _scenes.records().containsKey(stage); }
    int farmedStage() const { return _farm.data() ? _farm.data()->scene : 0; }
    StageState stateOf(int stage) const;
    void answerProgress(const std::vector<int>& list, const Callback<int>& answer);
    void enter(int stage, int kind);
    void offerToClearCooldown(int stage);

    SceneModel& _scenes = inject<SceneModel>();
    FarmModel& _farm = inject<FarmModel>();
    ItemModel& _items = inject<ItemModel>();
};

} // namespace kestu
