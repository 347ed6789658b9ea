#pragma once

#include "gameModule/views/common/DailyBoard.h"

namespace kestu {

/// Between the guild dungeon's screen, its panels and its mediator.
struct InfernoViewSignalBus : DailyBoardSignals {
    Signal<> show_team;

    /// The team panel has shown itself and wants its candidates.
    Signal<> team;

    /// Asks for other candidates.
    Signal<> change;

    /// With the members' ids in the order of their slots.
    Signal<std::vector<int>> makeTeam;
    Signal<> battle;
};

} // namespace kestu
