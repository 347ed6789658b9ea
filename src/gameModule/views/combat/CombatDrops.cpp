/*
 * Loot waits until an enemy falls, and a fall may turn one random item into a box at the place
 * given. The box grows from its foot, and once grown has all boxes sent to evenly spaced places at
 * the foot of the screen. From then on a press shows the box's item in the one shared tip until
 * the pointer is lifted.
 */
#include "gameModule/views/combat/CombatDrops.h"

#include "gameModule/views/combat/CombatConfig.h"
#include "gameModule/views/common/ItemIcon.h"
#include "platform/Random.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

/// Of more loot than this, none is shown before the result.
constexpr int MostBoxes = 4;
constexpr double MoveSeconds = 0.5;

} // namespace

void CombatDropTip::show(const Ref<ItemVO>& iVO, Point point) {
    const Ref<Clip> holder = _ui->clip("m_ava");
    // One tip serves all boxes, so the last item's icon has to go first.
    holder->disposeChildren();
    holder->add<ItemIcon>(iVO, Callback<Ref<ItemVO>>(), false);
    _ui->text("t_name")->setColor(GameUtils::getNameColor(iVO->pz()));
    _ui->text("t_name")->setText(iVO->name());
    _ui->text("t_type")->setText(iVO->sx());
    _ui->text("t_combat")->setText(iVO->zl);
    _ui->setPosition(point.x - _ui->width() / 2, point.y - _ui->height());
    _ui->show();
}

void CombatBox::commission(Ref<ItemVO> iVO, const Image& picture, Point drop_position, CombatDropTip& tip,
                           Callback<> sort_func) {
    _iVO = std::move(iVO);
    _tip = &tip;
    setName("box");
    add<Bitmap>(picture)->setPosition(std::floor(-picture.width() / 2), -picture.height());
    setPosition(drop_position);
    setScale(0);
    tween(*this, CombatConfig::seconds(MoveSeconds)).scale(1).onComplete(std::move(sort_func));
}

void CombatBox::reset_position(Point position) {
    setHandCursor(true);
    pointerDown.add({this, &CombatBox::press});
    tween(*this, CombatConfig::seconds(MoveSeconds)).position(position);
}

void CombatBox::press() {
    // The release is awaited on the stage, so lifting the pointer outside the box still hides the
    // tip.
    stage().pointerUp.add({this, &CombatBox::release});
    _tip->show(_iVO, {x(), y() - size().height});
}

void CombatBox::release() {
    stage().pointerUp.remove({this, &CombatBox::release});
    _tip->hide();
}

void CombatDrops::reset(std::vector<Ref<ItemVO>> loot) {
    _boxes.clear();
    _tip.hide();
    _deadCount = 0;
    _undropped = std::move(loot);
    if (sizeOf(_undropped) > MostBoxes)
        _undropped.clear();
}

// With three items the first fall gives nothing and the next three give one each; with four, the
// first fall already gives one.
void CombatDrops::enemyFell(Point where) {
    // The first enemy drops nothing, unless the loot is the richest.
    if ((++_deadCount == 1 && sizeOf(_undropped) < MostBoxes) || _undropped.empty())
        return;
    const auto drawn = _undropped.begin() + Random::below(sizeOf(_undropped));
    _boxes.emplace_back(create_box(_parent))
        ->commission(*drawn, _art.boxOf((*drawn)->pz()), where, _tip, {this, &CombatDrops::box_sort});
    _undropped.erase(drawn);
}

void CombatDrops::box_sort() {
    const Rect screen = CombatConfig::screen();
    const Size box = _boxes.front()->size();
    // Centres the row with a step of 1.2 box widths: on a screen 1000 wide, three boxes of 100 get
    // 500 - 2 * 60 = 380, then 500 and 620.
    const int first = cut(screen.width / 2 - (sizeOf(_boxes) - 1) * 0.6 * box.width);
    for (int i = 0; i < sizeOf(_boxes); ++i)
        _boxes[i]->reset_position(
            {std::trunc(first + i * 1.2 * box.width), std::trunc(screen.height - box.height / 4)});
}

} // namespace kestu
