/*
 * Shows one chosen pet beside the list it is picked from. A tap, the first pet to enter the list
 * and a refresh of the pet on show all lead to choose, which fills the whole panel again. The two
 * buttons hand the current pet to the other panels through signals, and do nothing while there is
 * none.
 */
#include "gameModule/views/pet/PetInfoView.h"

#include "gameModule/views/pet/PetSheet.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/PetRules.h"

namespace kestu {

PetInfoView::PetInfoView(Ref<Clip> view, PetViewSignalBus& signals, const ItemMap& pets, const PartnerMap& roster,
                         const PetResources& art)
    : _view(std::move(view)), _signals(signals), _pets(pets), _roster(roster),
      _list(own<PetIconPanel>(_view, pets, signals, art)) {}

void PetInfoView::init() {
    _view->node("m_naSign")->hide();
    _figure = pool().create_ui_role(*_view->clip("m_role"));
    _figure->commission(0);
    addButton(this, _view->clip("b_train"), [this] { openWithPet(_signals.train_open); });
    addButton(this, _view->clip("b_upgrade"), [this] { openWithPet(_signals.upgrade_open); });

    _signals.pet_updata.add({this, &PetInfoView::follow});
    _list->tapped.add({this, &PetInfoView::choose});
    _list->firstAdded.add({this, &PetInfoView::choose});
    // Comes after the handlers are connected: filling the list dispatches `firstAdded`, and that
    // is what puts the first pet on show.
    _list->setData();
}

void PetInfoView::choose(const Ref<ItemVO>& pet) {
    _pet = pet;
    _list->mark({pet->id});
    PetSheet::showHeading(*_view, *pet);
    PetSheet::showDefences(*_view, *pet, pet->pet_level());
    showAttacks();
    _view->text("t_master")->setText(pet->pet_master(_roster));
    // A refresh usually brings the same picture key, and then the figure is left as it is.
    if (_figure->skin() != pet->imageKey())
        _figure->setSkin(pet->imageKey());
}

void PetInfoView::showAttacks() {
    const std::vector<int> order = _pet->pet_atks_order();
    for (int slot = 0; slot < sizeOf(order); ++slot) {
        // The value goes by slot but the field by element. If `order[0]` is 63, letterOf gives
        // "s", so the attack of slot 0 is written to `t_atks`.
        const int attack = PetRules::attackOf(_pet->pet_atks(), slot);
        if (const char* letter = PetSheet::letterOf(order[slot]))
            _view->text(concat("t_atk", letter))->setText(attack > 0 ? toText(attack) : "未激活");
    }
}

void PetInfoView::follow(ItemAction action, int id) {
    if (action == ItemAction::Refresh && _pet && _pet->id == id)
        choose(_pets.get(id));
}

void PetInfoView::openWithPet(Signal<Ref<ItemVO>>& open) {
    if (_pet)
        open.dispatch(_pet);
}

} // namespace kestu
