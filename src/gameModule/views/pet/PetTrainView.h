#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/pet/PetViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

/// Activates a pet's five attack slots, and trains those that are not locked.
class PetTrainView : public Object {
public:
    /// It starts hidden.
    PetTrainView(Ref<Clip> view, PetViewSignalBus& signals, const ItemMap& pets);

private:
    AnswerHold _presses;

    class Acc;

    void init() override;
    void open(const Ref<ItemVO>& pet);
    void follow(ItemAction action, int id);
    void draw();
    void showRow(int slot, const char* letter);
    void showCost();
    void toggleLock(Acc& slot);
    void train();

    /// The slots that are activated and not locked, from 1.
    std::vector<int> slotsToTrain() const;

    Ref<Clip> _view;
    PetViewSignalBus& _signals;
    const ItemMap& _pets;
    Ref<ItemVO> _pet;
    std::vector<Ref<Acc>> _slots;
    std::vector<double> _rowY;
};

} // namespace kestu
