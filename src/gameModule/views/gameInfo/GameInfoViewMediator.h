#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/gameInfo/GameInfoView.h"

namespace kestu {

/// Feeds the hang-up window's panels and sends their requests.
class GameInfoViewMediator : public ScreenMediator<GameInfoView> {
    void viewPerpared() override;

    void feed();
    void refreshOverview();
    void refreshBonuses();
    void showGuide();

    /// The server does not tell by itself what an item has changed; its answer to the query feeds the panels again.
    void sendThenQuery(const ZDSocketSendBase& request);

    PlayerModel& _player = inject<PlayerModel>();
    ItemModel& _items = inject<ItemModel>();
    SetModel& _settings = inject<SetModel>();
    FarmModel& _farm = inject<FarmModel>();
};

} // namespace kestu
