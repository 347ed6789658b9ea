#pragma once

#include "gameModule/views/common/Figures.h"
#include "gameModule/views/pet/PetLists.h"
#include "platform/display/Clip.h"

namespace kestu {

/// The list of pets, and the figure, attacks and defences of the chosen one.
class PetInfoView : public Object {
public:
    PetInfoView(Ref<Clip> view, PetViewSignalBus& signals, const ItemMap& pets, const PartnerMap& roster,
                const PetResources& art);

private:
    void init() override;
    void choose(const Ref<ItemVO>& pet);
    void showAttacks();
    void follow(ItemAction action, int id);
    void openWithPet(Signal<Ref<ItemVO>>& open);

    Ref<Clip> _view;
    PetViewSignalBus& _signals;
    const ItemMap& _pets;
    const PartnerMap& _roster;
    Ref<PetList> _list;
    Lease<UIRole> _figure;

    /// None until one is chosen. It stays on show after it is gone.
    Ref<ItemVO> _pet;
};

} // namespace kestu
