/*
 * Runs the panel in which a pet's attack slots are activated, locked and trained. open and follow
 * set the pet and call draw, which lays out the rows, updates each slot's control and then writes
 * the cost. Locks live only in the slot controls, and the training request carries the slots left
 * unlocked. Slots count from 0 inside this code, but from 1 in the requests and in the clip names.
 */
#include "gameModule/views/pet/PetTrainView.h"

#include "gameModule/views/pet/PetSheet.h"
#include "libs/utils/MCButton.h"
#include "platform/Log.h"
#include "platform/display/TextField.h"
#include "utils/PetRules.h"

namespace kestu {

using namespace PetRules;

/// The control of one slot: a button until the slot is activated, and then a lock.
class PetTrainView::Acc : public Object {
public:
    Acc(const Clip& view, int index, Callback<> activate)
        : lock(view.clip("m_lock")), _tip(view.text("t_tip")),
          _activate(own<MCButton>(view.clip("b_act"), std::move(activate))), _index(index) {
        lock->setHandCursor(true);
    }

    // For a slot that is not activated, this and can_train are both false, so it adds nothing to
    // the cost and is not trained.
    bool locked() const { return _activated && _locked; }
    bool can_train() const { return _activated && !_locked; }

    /// A lock holds for as long as the pet stays the same.
    void setData(const ItemVO& pet) {
        // Stores the new id and compares the old one in a single step. Pet 7 after pet 7 keeps its
        // locks; pet 9 after pet 7 starts with none.
        const bool samePet = std::exchange(_petId, pet.id) == pet.id;
        // This writes the tip as well, so the text for a slot that is not activated has to be set
        // after it.
        setLocked(samePet && _locked);
        _activated = attackOf(pet.pet_atks(), _index) > 0;
        lock->setVisible(_activated);
        _activate->setVisible(!_activated);
        if (_activated)
            return;
        const int level = levelToActivate(_index);
        _activate->setUseable(pet.pet_level() >= level);
        _tip->setText(_activate->useable() ? QString() : concat("宠物达到", level, "级可激活"));
    }

    void setLocked(bool locked) {
        _locked = locked;
        lock->gotoAndStop(locked ? 2 : 1);
        _tip->setText(locked ? "已锁定" : "未锁定");
    }

    // Public so that the view can connect the click: whether a slot may be locked depends on the
    // other slots.
    const Ref<Clip> lock;

private:
    Ref<TextField> _tip;
    Ref<MCButton> _activate;
    int _index;
    int _petId = 0;
    bool _activated = false;
    bool _locked = false;
};

PetTrainView::PetTrainView(Ref<Clip> view, PetViewSignalBus& signals, const ItemMap& pets)
    : _view(std::move(view)), _signals(signals), _pets(pets) {}

void PetTrainView::init() {
    _view->hide();
    for (int slot = 0; slot < Slots; ++slot) {
        // Taken from the layout before showRow first moves an icon; afterwards these heights could
        // no longer be read from the icons.
        _rowY.push_back(_view->node(concat("i_atk", PetSheet::ElementLetters[slot]))->y());
        // `_pet` is read at the press, so the request names the pet on show by then.
        const Callback<> activate{this, [this, slot] { _signals.activate_request.dispatch(_pet->id, slot + 1); }};
        _slots.push_back(own<Acc>(*_view->clip(concat("acc", slot + 1)), slot, activate));
        _slots.back()->lock->click.add({this, [this, slot] { toggleLock(*_slots[slot]); }});
    }
    addButton(this, _view->clip("b_back"), [this] { _view->hide(); });
    addButton(this, _view->clip("b_confirm"), _presses.guard(this, &PetTrainView::train));
    _signals.train_open.add({this, &PetTrainView::open});
    _signals.pet_updata.add({this, &PetTrainView::follow});
}

void PetTrainView::open(const Ref<ItemVO>& pet) {
    _pet = pet;
    _view->show();
    draw();
}

void PetTrainView::follow(ItemAction action, int id) {
    // `_pet` outlives `b_back`, so a refresh also redraws the hidden panel, without showing it.
    if (action != ItemAction::Refresh || !_pet || _pet->id != id)
        return;
    _pet = _pets.get(id);
    draw();
}

void PetTrainView::draw() {
    PetSheet::showHeading(*_view, *_pet, "LV：");
    const std::vector<int> order = _pet->pet_atks_order();
    for (int slot = 0; slot < Slots; ++slot) {
        // An attribute without a letter has no row to place, but the slot's control is still
        // updated.
        if (const char* letter = PetSheet::letterOf(elementAt(order, slot)))
            showRow(slot, letter);
        _slots[slot]->setData(*_pet);
    }
    // Comes last because setData drops the locks when the pet has changed, and the cost depends on
    // their number.
    showCost();
}

/// The rows list the elements in the pet's own order, each beside the control of its slot.
void PetTrainView::showRow(int slot, const char* letter) {
    TextField& value = *_view->text(concat("t_atk", letter));
    // If the pet's first element has the letter "h", `i_atkh` and `t_atkh` move to `_rowY[0]`,
    // beside the control of slot 0.
    _view->node(concat("i_atk", letter))->setY(_rowY[slot]);
    value.setY(_rowY[slot]);

    const int attack = attackOf(_pet->pet_atks(), slot);
    const auto [lowest, highest] = elementAt(_pet->pet_atk_interval(), slot);
    value.setText(attack > 0 ? concat(attack, "(", lowest, "-", highest, ")") : "未激活");
}

void PetTrainView::showCost() {
    const int locks = static_cast<int>(std::ranges::count_if(_slots, &Acc::locked));
    _view->text("t_tip")->setText("本次训练消耗：银两  ", trainingSilver(locks), "， 金丹  ", trainingPills(locks));
}

void PetTrainView::toggleLock(Acc& slot) {
    // The last open slot cannot be locked, while unlocking is always allowed. With slots 1 to 3
    // activated and 1 and 2 locked, a tap on 3 does nothing, but a tap on 1 opens it.
    if (!slot.locked() && sizeOf(slotsToTrain()) <= 1)
        return;
    slot.setLocked(!slot.locked());
    showCost();
}

std::vector<int> PetTrainView::slotsToTrain() const {
    std::vector<int> numbers;
    for (int slot = 0; slot < Slots; ++slot) {
        if (_slots[slot]->can_train())
            numbers.push_back(slot + 1);
    }
    return numbers;
}

void PetTrainView::train() {
    const std::vector<int> numbers = slotsToTrain();
    // This is the case for a pet with no activated slot.
    if (numbers.empty())
        return Log::warn("没有能训练的属性");
    _signals.train_request.dispatch(_pet->id, numbers);
}

} // namespace kestu
