/*
 * Lets the player pick pets to feed to `_target` and sends the choice off. Every change to the
 * selection ends in showSelection, which places the pictures, lights the list and writes the cost,
 * so the three agree. follow drops deleted pets from the selection and redraws the target when it
 * is refreshed.
 */
#include "gameModule/views/pet/PetUpgradeView.h"

#include "gameModule/views/pet/PetSheet.h"
#include "libs/utils/MCButton.h"
#include "platform/Log.h"
#include "platform/display/TextField.h"
#include "utils/PetRules.h"

namespace kestu {
namespace {

constexpr Point FirstFood{118, 430};
constexpr double FoodSpacing = 90;

PetRules::Grade gradeOf(const ItemVO& pet) {
    return {pet.pet_level(), pet.pz()};
}

} // namespace

PetUpgradeView::PetUpgradeView(Ref<Clip> view, PetViewSignalBus& signals, const ItemMap& pets, const PetResources& art)
    : _view(std::move(view)), _signals(signals), _pets(pets), _list(own<PetInfoPanel>(_view, pets, signals, art)) {}

void PetUpgradeView::init() {
    _view->hide();
    addButton(this, _view->clip("b_back"), &PetUpgradeView::back);
    addButton(this, _view->clip("b_cancel"), &PetUpgradeView::clearSelection);
    addButton(this, _view->clip("b_confirm"), _presses.guard(this, &PetUpgradeView::confirm));
    _list->tapped.add({this, &PetUpgradeView::toggleFood});
    _signals.upgrade_open.add({this, &PetUpgradeView::open});
    _signals.pet_updata.add({this, &PetUpgradeView::follow});
}

void PetUpgradeView::open(const Ref<ItemVO>& pet) {
    // The order matters: clearSelection writes the tip, and costText gives the prompt only when
    // there is a target.
    _target = pet;
    // The target's own id is left out, so it cannot be picked as its own food.
    _list->setData(pet->id);
    clearSelection();
    showTarget();
    _view->show();
}

void PetUpgradeView::back() {
    _view->hide();
    // Dropped before the selection is cleared, so that costText finds no target and empties the
    // tip.
    _target = nullptr;
    clearSelection();
}

void PetUpgradeView::follow(ItemAction action, int id) {
    if (action == ItemAction::Del) {
        deleteSelected(id);
    } else if (action == ItemAction::Refresh && _target && _target->id == id) {
        _target = _pets.get(id);
        showTarget();
    }
}

void PetUpgradeView::showTarget() {
    PetSheet::showHeading(*_view, *_target, "LV：");
    // The fields ending in "_b" show the present level and those ending in "_a" the next one.
    PetSheet::showDefences(*_view, *_target, _target->pet_level(), "_b");
    PetSheet::showDefences(*_view, *_target, _target->pet_level() + 1, "_a");
}

void PetUpgradeView::toggleFood(const Ref<ItemVO>& pet) {
    // deleteSelected comes first because it does the deselecting itself. A tap on a chosen pet
    // therefore works even when the selection is full, and the limit only stops new ones.
    if (deleteSelected(pet->id) || sizeOf(_selection) >= PetRules::MostFoods)
        return;
    const Ref<Container> holder = _view->add<Container>();
    holder->setName(toText(pet->id));
    // The picture is centred on the holder's origin, so moving the holder moves the picture's
    // centre.
    PetSheet::addPicture(*holder, *pet);
    _selection.push_back({pet, holder});
    showSelection();
}

bool PetUpgradeView::deleteSelected(int id) {
    const auto food = std::ranges::find(_selection, id, [](const Food& each) { return each.pet->id; });
    if (food == _selection.end())
        return false;
    // The holder goes before the erase, which would invalidate `food`.
    food->holder->dispose();
    _selection.erase(food);
    showSelection();
    return true;
}

void PetUpgradeView::clearSelection() {
    // The member is already empty while the holders are disposed of; the old vector lives until
    // the loop ends.
    for (const Food& food : std::exchange(_selection, {}))
        food.holder->dispose();
    showSelection();
}

void PetUpgradeView::showSelection() {
    // Places follow the index, so a removal closes the gap: three foods stand at x 118, 208 and
    // 298, and without the second the third moves to 208.
    for (int place = 0; place < sizeOf(_selection); ++place)
        _selection[place].holder->setPosition(FirstFood.x + FoodSpacing * place, FirstFood.y);
    _list->mark(foodIds());
    _view->text("t_tip")->setText(costText());
}

QString PetUpgradeView::costText() const {
    if (!_target)
        return {};
    if (_selection.empty())
        return "请在右侧选择需要吞噬的宠物";
    std::vector<PetRules::Grade> foods;
    for (const Food& food : _selection)
        foods.push_back(gradeOf(*food.pet));
    // The chance depends on the grade of each food, but the silver only on the target's level and
    // the number of foods.
    return concat("成功概率：", PetRules::upgradeChance(gradeOf(*_target), foods), "%    消耗：",
                  PetRules::upgradeSilver(_target->pet_level(), sizeOf(foods)), "银两");
}

std::vector<int> PetUpgradeView::foodIds() const {
    std::vector<int> ids;
    for (const Food& food : _selection)
        ids.push_back(food.pet->id);
    return ids;
}

void PetUpgradeView::confirm() {
    // A selection that is not empty implies a target: open sets one before it first fills the
    // list, and back clears both.
    if (_selection.empty())
        return Log::warn("一个宠物都不选是要怎么升级啊");
    // The selection is kept after the request; foods leave it when follow hears that they are
    // deleted.
    _signals.upgrade_request.dispatch(_target->id, foodIds());
}

} // namespace kestu
