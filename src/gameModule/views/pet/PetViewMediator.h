#pragma once

#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/pet/PetView.h"

namespace kestu {

/// Sends the pet screen's requests, and tells it of every pet that changes.
class PetViewMediator : public ScreenMediator<PetView> {
private:
    void viewPerpared() override;
    void dropAll(const std::vector<int>& ids);
};

} // namespace kestu
