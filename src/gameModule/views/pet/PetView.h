#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/pet/PetLists.h"

namespace kestu {

/// The pet screen: the pets and their details, under the panels that train and upgrade one.
class PetView : public ZDBaseView {
public:
    PetView();

    /// Builds the panels. The maps are the models' own, and are read for as long as the screen is open.
    void setData(const ItemMap& pets, const PartnerMap& roster);
    void pet_updata(ItemAction action, int id) { signals.pet_updata.dispatch(action, id); }

    PetViewSignalBus signals;

private:
    void prepare() override;

    PetResources _art;
};

} // namespace kestu
