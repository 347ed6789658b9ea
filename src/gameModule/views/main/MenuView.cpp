/*
 * Lays out the feature buttons, folds and unfolds the two fans, and shows what the player may
 * open. A click goes through press(), which checks the level and any pending announcement before
 * buttonChoose leaves for the mediator. controlMenu() starts the tweens, and finishTurn() settles
 * the buttons when they end. Guide step, level, faction and fold state arrive separately, so
 * setButtonsGuide() runs again after each of them to decide which button glows.
 */
#include "gameModule/views/main/MenuView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/views/PopupCreater.h"
#include "core/AppSettings.h"
#include "gameModule/views/common/Badge.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "platform/display/Tween.h"

#include <numeric>

namespace kestu {

using namespace GuideConst;
using enum MenuButton;

namespace {

constexpr double BottomMargin = 36;
constexpr double SlotPitch = 86;
constexpr double Flight = 90;
constexpr double TurnSeconds = 0.5;

struct NamedButton {
    MenuButton button;
    const char* child;
};

constexpr NamedButton TopRow[] = {{Shop, "b_shop"},     {Plunder, "b_plunder"}, {Arena, "b_arena"},
                                  {Heaven, "b_heaven"}, {Infer, "b_infer"},     {Activity, "b_activity"}};

// The fans are listed from their far ends.
constexpr NamedButton HorizontalFan[] = {{Partner, "b_partner"},     {Skill, "b_skill"},
                                         {Equipment, "b_equipment"}, {Deployment, "b_deployment"},
                                         {Faction, "b_faction"},     {Bag, "b_bag"}};
constexpr NamedButton VerticalFan[] = {
    {Sign, "b_sign"}, {Target, "b_target"}, {Mail, "b_mail"}, {Settings, "b_settings"}};

/// A feature that opens at a level, and the step at which the tutorial announces it.
struct Unlock {
    MenuButton button;
    int level;
    int step;
    const char* text;
};

constexpr Unlock Unlocks[] = {
    {Plunder, 6, GUIDE_PLUNDER, "恭喜你开启掠夺系统，在这里，你可以与其他玩家战斗并掠夺他挂机背包中的物品。"},
    {Arena, 8, GUIDE_ARENA, "恭喜你开启竞技场，根据竞技排名，每三天可以领取竞技礼包。排名越高奖励越丰富哦！"},
    {Faction, 10, GUIDE_FUNCTION, "恭喜你开启宗派系统，你可以创建或者加入其他的宗派。与其他玩家结盟共创Kestu。"},
    {Heaven, 21, GUIDE_HEAVEN,
     "恭喜你开启<font color='#00DB00'>大闹天宫</font>活动，这个活动只能凭借自身实力进行挑战，"
     "每次挑战胜利都有可能获得强化装备的高级材料喔。"},
    {Infer, 22, GUIDE_INFERNO,
     "恭喜你开启<font color='#00DB00'>勇闯地府</font>活动，你可以选择和宗派内两个玩家组队一起挑战，"
     "胜利后有机会获得高级伙伴魂魄的奖励喔。"},
};

/// A step that points at a button.
struct Pointer {
    int step;
    MenuButton button;
    Direction side;
};

constexpr Pointer Pointers[] = {{GUIDE_EQUIP_0, Equipment, UP}, {GUIDE_PARTNER_0, Partner, UP},
                                {GUIDE_SOUL_0, Partner, UP},    {GUIDE_ZHENFA_0, Deployment, UP},
                                {GUIDE_QIAN_0, Equipment, UP},  {GUIDE_QD_0, Sign, LEFT},
                                {GUIDE_SHOP_0, Shop, DOWN}};

/// The row of a table whose field has a value, or none.
template <class Entry, std::size_t Count, class Value>
const Entry* lookUp(const Entry (&table)[Count], Value Entry::*field, Value value) {
    const Entry* entry = std::ranges::find(table, value, field);
    return entry == std::end(table) ? nullptr : entry;
}

std::int64_t sumOf(const auto& counts) {
    // The 64-bit start value makes the whole sum 64-bit; a plain 0 would add up in int.
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

} // namespace

MenuView::MenuView() : ZDBaseView(AssetPathHelper::uiPath("menu")) {
    // The origin lies at the right edge, 36 above the bottom, so the fans spread towards negative
    // x and y.
    setPosition(AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT - BottomMargin);
}

void MenuView::prepare() {
    for (const auto& [button, child] : TopRow) {
        addFeature(button, child);
        // Cancels the view's own offset and brings the row to the top edge of the screen, y 0.
        _buttons[button]->setY(BottomMargin - AppSettings::SCREEN_HEIGHT);
    }
    // Reads two other buttons of the row, so it has to wait until the loop has registered them
    // all.
    _buttons[Activity]->setX(_buttons[Heaven]->x() - _buttons[Activity]->width() - _buttons[Infer]->width());

    // slots counts down from 6, so Partner folds at x -516 and Bag at -86; in the vertical fan,
    // Sign folds at y -344.
    for (auto slots = std::ssize(HorizontalFan); const auto& [button, child] : HorizontalFan)
        addLeaf(button, child, {-SlotPitch * slots--, _ui->node(child)->y()}, {-Flight, 0});
    for (auto slots = std::ssize(VerticalFan); const auto& [button, child] : VerticalFan)
        addLeaf(button, child, {_ui->node(child)->x(), -SlotPitch * slots--}, {0, -Flight});

    _controller = addButton(this, _ui->clip("b_controller"), &MenuView::pressController);
    _effect = _ui->clip("effect");
}

void MenuView::addFeature(MenuButton button, const char* child) {
    _buttons[button] = _ui->clip(child);
    addButton(this, _buttons[button], [this, button] { press(button); });
}

void MenuView::addLeaf(MenuButton button, const char* child, Point folded, Point flight) {
    addFeature(button, child);
    // Unfolding adds the flight of 90, so Partner travels from x -516 to -606.
    Clip& clip = *_leaves.emplace_back(Leaf{_buttons[button], folded, folded + flight}).clip;
    clip.setPosition(folded);
    clip.setAlpha(0);
    clip.hide();
}

void MenuView::controlMenu(bool show) {
    if (std::exchange(_show, show) == show)
        return;
    // Set only for unfolding; until finishTurn() clears it, press() ignores clicks and
    // pointAtMenu() waits.
    _isTween = show;
    const Ease ease = show ? Ease::BackOut : Ease::BackIn;
    for (const Leaf& leaf : _leaves) {
        // Shown in both directions, since a folding button must stay visible until finishTurn()
        // hides it.
        leaf.clip->show();
        tween(leaf.clip, TurnSeconds).position(show ? leaf.unfolded : leaf.folded).alpha(show ? 1 : 0).ease(ease);
    }
    // Made last, so that the fans are at rest when it completes.
    _controller->setUseable(false);
    tween(_controller->view, TurnSeconds).rotation(show ? 45 : 0).ease(ease).onComplete({this, &MenuView::finishTurn});
    signals.status_change.dispatch(show);
}

void MenuView::finishTurn() {
    _isTween = false;
    _controller->setUseable();
    for (const Leaf& leaf : _leaves)
        leaf.clip->setVisible(_show);
    // Makes up for a pointer that pointAtMenu() held back while the fans were unfolding.
    if (_show)
        pointAtMenu();
    setButtonsGuide();
}

void MenuView::pressController() {
    controlMenu(!_show);
    guide().removeGuide2(true);
}

void MenuView::press(MenuButton button) {
    if (_isTween)
        return;
    // Skill has no row in Pointers, so it is named here to clear the guide as well.
    if (button == Skill || lookUp(Pointers, &Pointer::button, button))
        guide().removeGuide2();

    const Unlock* unlock = lookUp(Unlocks, &Unlock::button, button);
    // At level 7 Arena, which needs 8, only reports the level; from 8 on, a press while it glows
    // brings the announcement, and otherwise the feature opens.
    if (unlock && _lv < unlock->level)
        popups().info(unlock->level, "级开启");
    else if (unlock && _glowing == button)
        announceUnlock(button, unlock->text);
    else
        signals.buttonChoose.dispatch(button);
}

void MenuView::announceUnlock(MenuButton button, const QString& text) {
    _glowing.reset();
    _effect->stop();
    _effect->hide();
    // The feature is opened from the popup's callback, not here, so the announcement comes first.
    guide().showPop({this, [this, button] { signals.buttonChoose.dispatch(button); }}, text);
    guide().isHeaven |= button == Heaven;
    guide().isInfer |= button == Infer;
    guide().addStep();
}

void MenuView::showGuide(int step) {
    _guideNum = step;
    // Steps in neither branch leave _hinted alone, so a feature stays hinted while the guide moves
    // through other steps.
    if (const Unlock* unlock = lookUp(Unlocks, &Unlock::step, step))
        _hinted = unlock->button;
    else if (step == GUIDE_MENU_END)
        _hinted.reset();
    pointAtMenu();
    setButtonsGuide();
}

void MenuView::pointAtMenu() {
    // A button in flight would leave its hole behind; the end of the unfolding comes back here.
    const Pointer* pointer = lookUp(Pointers, &Pointer::step, _guideNum);
    if (!pointer || _isTween)
        return;
    const MenuButton button = pointer->button;
    // Shop is in the top row and does not fold away; a fan button is hidden while folded, so the
    // guide points at the controller first.
    if (_show || button == Shop)
        guide().pointAt(_guideNum, pointer->side, *_buttons[button], {this, [this, button] { press(button); }});
    else
        guide().pointAt(_guideNum, UP, *_controller->view, {this, &MenuView::pressController});
}

void MenuView::setButtonsGuide() {
    const Unlock* unlock = _hinted ? lookUp(Unlocks, &Unlock::button, *_hinted) : nullptr;
    // Heaven, for example, stays dark at level 20 and can glow at 21. Faction sits in a fan, so it
    // also needs the menu unfolded, and Infer needs a faction.
    const bool glows =
        unlock && _lv >= unlock->level && (_hinted != Faction || _show) && (_hinted != Infer || _isHasFact);
    _glowing = glows ? _hinted : std::nullopt;
    _effect->setVisible(glows);
    if (!glows)
        return _effect->stop();
    _effect->setPosition(_buttons[*_glowing]->position());
    _effect->play();
}

void MenuView::openClick(int level) {
    if (std::exchange(_lv, level) == level)
        return;
    // At level 8 the locks on Plunder and Arena vanish, and those on Faction, Heaven and Infer
    // stay.
    for (const Unlock& unlock : Unlocks)
        _buttons[unlock.button]->node("lock")->setVisible(level < unlock.level);
    setButtonsGuide();
}

void MenuView::isHasFaction(const QString& name) {
    _isHasFact |= !name.isEmpty();
    setButtonsGuide();
}

void MenuView::showInfo(const SocketRecive0& counts) {
    showBadge(*_buttons[Target], sumOf(counts.targetList));
    showBadge(*_buttons[Sign], sumOf(counts.signinList));
    showBadge(*_buttons[Mail], counts.mailNum);
    showBadge(*_buttons[Faction], counts.facNum);
}

void MenuView::showParInfo(int soulNum) {
    showBadge(*_buttons[Partner], soulNum);
}

} // namespace kestu
