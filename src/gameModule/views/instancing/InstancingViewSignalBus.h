#pragma once

#include "gameModule/signals/CommonViewSignalBus.h"

namespace kestu {

/// What a stage's card offers.
enum class StageState {
    Close,    ///< The stage before it has not been cleared.
    LowLevel, ///< The team's level is too low.
    Fight,
    Farm,    ///< Cleared, so it can be hung up.
    Farming, ///< The one that is hung up.
};

/// The dungeon screen's own signals. The numbers are stage ids, and a query is answered before its dispatch returns.
struct InstancingViewSignalBus {
    Signal<> close;
    Signal<> help;
    Signal<InstancingTab> change_type;
    Signal<int> choose;

    Signal<int, Callback<StageState>> query_instancing_state;

    /// Answered with the first stage of the list that has not been cleared, or 0.
    Signal<std::vector<int>, Callback<int>> query_progress;

    /// With the stage's kind, which is not 0 if it has farming seats.
    Signal<int, int> instancing_enter;

    Signal<int> query_farming;

    /// With the seat's number.
    Signal<int, int> farming_enter;

    /// The seat cooldown is to be ended.
    Signal<int> clear;
};

} // namespace kestu
