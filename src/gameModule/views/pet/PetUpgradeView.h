#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/pet/PetLists.h"
#include "platform/display/Clip.h"

namespace kestu {

/// Feeds up to five other pets to one, for a chance of its next level.
class PetUpgradeView : public Object {
public:
    /// It starts hidden.
    PetUpgradeView(Ref<Clip> view, PetViewSignalBus& signals, const ItemMap& pets, const PetResources& art);

private:
    AnswerHold _presses;

    struct Food {
        Ref<ItemVO> pet;
        Ref<Container> holder;
    };

    void init() override;
    void open(const Ref<ItemVO>& pet);
    void back();
    void follow(ItemAction action, int id);
    void showTarget();

    void toggleFood(const Ref<ItemVO>& pet);

    /// Says whether that pet was selected.
    bool deleteSelected(int id);
    void clearSelection();
    void showSelection();
    QString costText() const;
    std::vector<int> foodIds() const;
    void confirm();

    Ref<Clip> _view;
    PetViewSignalBus& _signals;
    const ItemMap& _pets;
    Ref<PetList> _list;

    /// None while the panel is closed.
    Ref<ItemVO> _target;

    /// In the order of choosing.
    std::vector<Food> _selection;
};

} // namespace kestu
