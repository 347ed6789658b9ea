#pragma once

#include "gameModule/views/common/FullScreenMediator.h"
#include "gameModule/views/plunder/PlunderView.h"

namespace kestu {

/// Sends the plunder screen's requests, and hands it each reply as what it is: a status or a target.
class PlunderViewMediator : public FullScreenMediator<PlunderView> {
    void viewPerpared() override;
    void askForStatus();
    void deliver();

    PlunderModel& _plunder = inject<PlunderModel>();

    /// The model announces both kinds of reply alike, but each reply is a new record.
    Ref<PlunderCheckVO> _lastTarget;
};

} // namespace kestu
