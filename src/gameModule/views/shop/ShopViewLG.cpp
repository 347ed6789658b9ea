/*
 * Runs a wheel of eight prizes through its whole cycle: signals ask for prizes or a draw, resultLG
 * fills the slots, lotteryLg takes the index drawn, and roll, twinkle and stopRolling follow one
 * another by delayed calls. They share _list, _lotteryNum and _turning. A draw needs a filled
 * _list, so resultLG has to come before lotteryLg. Hiding the panel empties _list, and from then
 * on draws and clicks are turned away.
 */
#include "gameModule/views/shop/ShopViewLG.h"

#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/Flash.h"
#include "gameModule/views/common/ItemDetails.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/guide/GuideManage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace kestu {
namespace {

constexpr int Prizes = 8;
// The result follows the prizes because the constructor adds item0 to item7 first and ceitem last,
// which gives it index 8.
constexpr int ResultSlot = Prizes;
constexpr int NoSlot = -1;
// Paired with the tabs by position, not by the numbers in the tabs' names: 40 is index 1, the tab
// btn_30.
constexpr std::array SetLevels{20, 40, 60, 80, 100, 120};

// The light makes three full turns, slows down over its last eight moves, and blinks where it has landed.
constexpr int FullTurns = 3;
constexpr Millis MoveTime = 100;
constexpr Millis SlowingTime = 50;
constexpr Millis LandingTime = 200;
constexpr Millis BlinkTime = 150;
// Counts single toggles of the light, so an even number leaves it lit at the end, until setTurning
// hides it.
constexpr int Blinks = 6;
constexpr Millis FlashTime = 600;

} // namespace

MCItem::MCItem(Ref<Clip> clip, Callback<int> callback, int value) : _clip(std::move(clip)) {
    _clip->setHandCursor(true);
    // The item checks itself before it calls back, so a receiver that rejects the press has to
    // uncheck it, as mcItemClick does.
    _clip->click.add({this, [=, this] {
                          setCheck(true);
                          callback(value);
                      }});
    setCheck(false);
}

void MCItem::setCheck(bool checked) {
    enum Frame { Normal = 1, Checked, Unusable };
    _checked = checked;
    _clip->gotoAndStop(_checked ? Checked : _usable ? Normal : Unusable);
}

// _usable is stored first because setCheck reads it to choose the frame. An item made unusable
// loses its check, and making it usable again does not bring the check back.
void MCItem::setUsable(bool usable) {
    _usable = usable;
    setCheck(_checked && usable);
}

void ShopViewLG::Slot::show(const Row& item) const {
    cell.show(item);
    ItemTexts::showName(*clip->text("txt"), item);
}

ShopViewLG::ShopViewLG(Ref<Clip> view, ShopViewSignalBus& signals)
    : _view(std::move(view)), _signals(signals), _details(own<AttributeListPanel>(_view->clip("attributeList"))),
      _flash(own<Flash>(_view->clip("tx"), FlashTime)) {
    for (int slot = 0; slot < Prizes; ++slot)
        addSlot(concat("item", slot));
    addSlot("ceitem");

    const auto chooseSet = [this](int set) {
        playSound(Sound::Click);
        _selectNum = set;
    };
    _sets = own<TabRow>(*_view,
                        std::initializer_list<const char*>{"btn_15", "btn_30", "btn_40", "btn_50", "btn_60", "btn_70"},
                        Callback<int>{this, chooseSet});
    _swap = addButton(this, _view->clip("btn_huan"), _presses.guard(this, [this] {
        playSound(Sound::Click);
        _signals.huan.dispatch(_selectNum);
    }));
    _draw = addButton(this, _view->clip("btn_chou"), _presses.guard(this, &ShopViewLG::draw));
    addButton(this, _view->clip("btn_add"), _presses.guard(this, &ShopViewLG::btnAdd));
    _view->hide();
}

void ShopViewLG::setVisible(bool shown) {
    _view->setVisible(shown);
    // The view is shown before showLG goes out: a listener that answers at once calls updateLgNum,
    // which ignores a hidden panel.
    shown ? _signals.showLG.dispatch() : clear();
}

void ShopViewLG::resultLG(const SocketRecive66& wheel) {
    if (!_view->visible())
        return;
    _view->text("txt_huan")->setText("消耗龙鳞:", wheel.value1 + 1LL);
    // Empties _list too, so it has to run before the new prizes are assigned.
    clear();
    _list.assign(wheel.list.begin(), wheel.list.end());
    for (int slot = 0; slot < Prizes; ++slot)
        _slots[slot].show(config().getItem(_list[slot]));

    // The last prize stands for the whole set: a level of 60 is found at index 2 and selects the
    // third tab. A level that is not in SetLevels gives index 6, past the last tab, and leaves
    // _selectNum as it was.
    const auto level = std::ranges::find(SetLevels, config().getItem(_list.back())["sydj"].number());
    _sets->select(static_cast<int>(level - SetLevels.begin()));
    if (level != SetLevels.end())
        _selectNum = _sets->selected();
}

void ShopViewLG::updateLgNum(std::int64_t scales) {
    if (_view->visible())
        _view->text("txt_num")->setText(scales);
}

void ShopViewLG::lotteryLg(const std::vector<int>& list) {
    // A second draw during a spin is dropped. While _list is empty no index passes the last test,
    // which is how a hidden or unfilled wheel ignores a draw.
    if (_turning || list.empty() || list[0] < 0 || list[0] >= sizeOf(_list))
        return;
    _lotteryNum = list[0];
    check(NoSlot);
    setTurning(true);
    roll(0);
}

void ShopViewLG::showGuide(int step) {
    if (step == GuideConst::GUIDE_SHOP_4)
        guide().pointAt(step, GuideConst::UP, *_draw->view);
}

void ShopViewLG::addSlot(const QString& name) {
    const Ref<Clip> clip = _view->clip(name);
    const Ref<Clip> item = clip->clip("item");
    // The size is read before the slot is added, so the selector reports the slot's own index.
    _slots.push_back({clip, ItemCell(*item->clip("icon"), item->clip("pz")),
                      own<MCItem>(item, Callback<int>{this, &ShopViewLG::mcItemClick}, sizeOf(_slots))});
}

void ShopViewLG::check(int slot) {
    for (int i = 0; i < sizeOf(_slots); ++i)
        _slots[i].selector->setCheck(i == slot);
}

void ShopViewLG::clear() {
    _list.clear();
    for (const Slot& slot : _slots)
        slot.show({});
    check(NoSlot);
}

void ShopViewLG::draw() {
    constexpr Millis Pause = 10;
    playSound(Sound::Click);
    _signals.chou.dispatch();
    guide().removeGuide2();
    _draw->view->setMouseEnabled(false);
    callLater(Pause, {this, [this] { _draw->view->setMouseEnabled(true); }});
}

void ShopViewLG::btnAdd() {
    constexpr KeyItem Scale{Item::DragonScale};
    playSound(Sound::Click);
    popups().buy({.title = Scale.name(), .id = Item::DragonScale, .price = Scale.price()},
                 _signals.buyShop.relay(this));
}

void ShopViewLG::mcItemClick(int slot) {
    // The middle slot has no entry of its own in _list; it stands for the entry drawn last.
    const int prize = slot == ResultSlot ? _lotteryNum : slot;
    if (_list.empty() || prize == NoSlot)
        return _slots[slot].selector->setCheck(false);
    playSound(Sound::Click);
    check(slot);
    showEquipExplain(_list[prize]);
}

void ShopViewLG::showEquipExplain(int tpl) {
    _view->node("hint")->hide();
    ItemTexts::showName(*_view->text("txt_equip_name"), config().getItem(tpl));
    _details->showPrize(tpl);
}

void ShopViewLG::setTurning(bool turning) {
    _turning = turning;
    _draw->setUseable(!turning);
    _swap->setUseable(!turning);
    _view->node("select")->setVisible(turning);
    turning ? _view->clip("bulbs")->play() : _view->clip("bulbs")->stop();

    // The screen itself still takes the taps, or they would reach the one below.
    _view->parent()->setMouseChildren(!turning);
    if (const Ref<Node> overlay = guide().getGuideViw())
        overlay->setAlpha(turning ? 0 : 1);
}

void ShopViewLG::roll(int step) {
    constexpr double SlotAngle = 360.0 / Prizes;
    const Ref<Node> needle = _view->node("needle");
    _view->node("select")->setPosition(_slots[step % Prizes].clip->position());
    // The angle grows with the step instead of starting over at each turn: step 9 turns the needle
    // from 360 to 405 degrees.
    needle->setRotation((step - 1) * SlotAngle);
    tween(needle, MoveTime / 1000.0).rotation(step * SlotAngle);

    // With _lotteryNum 3 the last step is 3 * 8 + 3 = 27, and 27 % 8 puts the light on slot 3. The
    // wait is 100 ms while nine or more moves are left, 150 ms at eight and 500 ms at one.
    const int movesLeft = FullTurns * Prizes + _lotteryNum - step;
    if (movesLeft == 0)
        callLater(LandingTime, {this, [this] { twinkle(Blinks); }});
    else
        callLater(MoveTime + SlowingTime * std::max(Prizes + 1 - movesLeft, 0), {this, [=, this] { roll(step + 1); }});
}

void ShopViewLG::twinkle(int left) {
    const Ref<Node> light = _view->node("select");
    light->setVisible(!light->visible());
    if (left > 1)
        callLater(BlinkTime, {this, [=, this] { twinkle(left - 1); }});
    else
        stopRolling();
}

void ShopViewLG::stopRolling() {
    const int won = elementAt(_list, _lotteryNum);
    setTurning(false);
    _flash->play();
    _slots[ResultSlot].show(config().getItem(won));
    check(ResultSlot);
    showEquipExplain(won);

    // The prize starts at 2.2 times its size and settles in the same 600 ms that the flash was
    // given.
    Clip& prize = *_slots[ResultSlot].clip;
    prize.setScale(2.2);
    tween(prize, FlashTime / 1000.0).scale(1).ease(Ease::BounceOut);
}

} // namespace kestu
