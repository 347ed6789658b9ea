#pragma once

#include "gameModule/models/ItemVO.h"
#include "gameModule/signals/PlayerSignalBuses.h"

namespace kestu {

/// What the pet screen, its panels and its mediator tell each other.
struct PetViewSignalBus {
    /// A pet, by its id, has changed in the model.
    Signal<ItemAction, int> pet_updata;
    Signal<Ref<ItemVO>> train_open;
    Signal<Ref<ItemVO>> upgrade_open;

    Signal<> close;
    Signal<> help;
    /// Each with the pet's id: a slot from 1, the slots to train, and the ids of the foods.
    Signal<int, int> activate_request;
    Signal<int, std::vector<int>> train_request;
    Signal<int, std::vector<int>> upgrade_request;
};

} // namespace kestu
