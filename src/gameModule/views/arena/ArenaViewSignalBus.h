#pragma once

#include "platform/Signal.h"

namespace kestu {

struct SocketArenaTargetVO;

/// Between the arena screen, its panels and its mediator.
struct ArenaViewSignalBus {
    Signal<> closeView;
    Signal<> openLearderboard;
    Signal<> openReport;
    Signal<> openExchange;
    Signal<> openRward;
    Signal<> addChallenge;
    Signal<> acceptThePrize;

    /// With the opponent's player id.
    Signal<int> challenge, checkPartner;

    Signal<SocketArenaTargetVO> openOtherInfo;
};

} // namespace kestu
