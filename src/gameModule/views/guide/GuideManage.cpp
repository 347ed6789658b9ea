/*
 * Decides whether an offered tutorial step is drawn, and keeps the single overlay that draws it.
 * Screens offer steps through `showGuide2` or `pointAt`; `removeGuide2` finishes one and
 * dispatches `addStep`, on which the overlay's mediator asks the server to advance. The server's
 * answer reaches the screens through `followGuide`, and they offer again. `_currType` holds back
 * steps already passed, and the flags for skipping and the end switch offers off. `setOwner` must
 * come first, because overlays are added to `_owner`.
 */
#include "gameModule/views/guide/GuideManage.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/services/GuideSound.h"
#include "commonModule/views/PopupCreater.h"
#include "core/AppSettings.h"
#include "gameModule/models/GuideModel.h"
#include "gameModule/views/guide/GuideView.h"

namespace kestu {

using namespace GuideConst;

namespace {

// After these steps the overlay hides for the fight, until `showView` brings it back.
bool startsBattle(int step) {
    return step == GUIDE_BATTLE_3 || step == GUIDE_BATTLE_TWO_1 || step == GUIDE_BATTLE_THREE_1 ||
           step == GUIDE_BATTLE_FOUR_1;
}

} // namespace

void GuideManage::setOwner(Container& owner) {
    _owner = refTo(owner);
    popups().confirming.add({&_forever, [this] { removeGuide2(); }});
}

void GuideManage::showGuide2(int type, ShowType showType, Direction dir, std::optional<Rect> ret,
                             std::optional<Rect> ret2, Callback<> fun) {
    // An earlier step is refused but the same one may be drawn again: after step 12, an offer of
    // 11 is dropped and one of 12 passes, provided that no step is on screen.
    if (!isActive() || (held() && held()->isHiddenForBattle()) || type < _currType || getIsGuide())
        return;
    _currType = type;
    GuideView& view = overlay();
    if (const int clip = guideMousicArr(type); clip > 0 && showType != SHOW_TYPE_0)
        GuideSound::getInstance().play(toText(clip));
    view.showGiude2(showType, dir, ret, guideArr(type), ret2, std::move(fun));
}

void GuideManage::pointAt(int type, Direction dir, const Node& target, Callback<> fun) {
    showGuide2(type, SHOW_TYPE_0, dir, guideRect(target), {}, std::move(fun));
}

void GuideManage::pointAtConfirmation(int type, Direction dir) {
    if (const auto button = popups().firstButton())
        pointAt(type, dir, *button->clip, button->press);
}

void GuideManage::hintAtConfirmation(Direction dir) {
    const auto button = popups().firstButton();
    if (!button || !isActive() || held())
        return;
    // The button's clip owns the hint, so it goes with the confirmation, yet it is drawn under
    // `_owner`. It has to be added there before it shows, because drawing the mask needs a parent.
    const Ref<GuideView> hint = button->clip->own<GuideView>();
    _hint = hint;
    _owner->addChild(hint);
    hint->showGiude2(SHOW_TYPE_0, dir, guideRect(*button->clip), {}, {}, button->press);
}

void GuideManage::removeGuide2(bool stay) {
    if (!isActive() || _currType < 0 || !getIsGuide())
        return;
    // Read before the step may be reset below.
    const bool battle = startsBattle(_currType);
    if (!stay) {
        // Lets a step with a lower number be offered after this one.
        if (_currType == GUIDE_STATUS_0)
            _currType = -1;
        GuideViewSignalBus::addStep.dispatch();
    }
    GuideSound::getInstance().stop();
    if (const Ref<GuideView> view = held())
        view->clear(battle);
}

void GuideManage::addStep() {
    if (_isSkin)
        return;
    overlay(); // Its mediator does the asking.
    GuideViewSignalBus::addStep.dispatch();
}

void GuideManage::showGJ(int value) {
    if (_isSkin)
        return;
    _currType = value;
    overlay().showGJ();
}

void GuideManage::showTween(int type, LogStrip& dis, int avatar) {
    if (_isSkin || _isEnd || type < _currType || getIsGuide())
        return;
    _currType = type;
    overlay().showTween(type, dis, avatar);
}

void GuideManage::showPop(Callback<> fun, const QString& text) {
    if (_isSkin)
        return;
    // `close` spares a view that shows an announcement, but the pointer to it is dropped all the
    // same, so each announcement gets a view of its own.
    dropOverlay();
    overlay().showPop(std::move(fun), text);
}

void GuideManage::removeSingGuide() {
    if (!_isSkin)
        dropOverlay();
}

void GuideManage::showView() {
    if (!_isSkin && held())
        held()->showView();
}

void GuideManage::clear() {
    if (_isSkin || isInfer || isHeaven)
        return;
    _currType = -1;
    dropOverlay();
    _isEnd = false;
}

void GuideManage::skip() {
    // Comes before `clear`, which returns early while `isInfer` or `isHeaven` is set. The flags
    // come last, since `clear` would lower `_isEnd` again and does nothing once `_isSkin` is set.
    dropOverlay();
    clear();
    _isEnd = _isSkin = true;
}

bool GuideManage::getIsGuide() const {
    return !_isSkin && held() && held()->isGuide();
}

Ref<Node> GuideManage::getGuideViw() const {
    return held();
}

bool GuideManage::isActive() const {
    return !_isSkin && (!_isEnd || isInfer || isHeaven);
}

Ref<GuideView> GuideManage::held() const {
    const Ref<GuideView> view = _guideView.lock();
    // Something else may keep a disposed view alive; it counts as none, so `overlay` makes a new
    // one.
    return view && !view->disposed() ? view : nullptr;
}

GuideView& GuideManage::overlay() {
    dropHint();
    if (!held())
        _guideView = _owner->add<GuideView>();
    return *held();
}

void GuideManage::dropOverlay() {
    if (const Ref<GuideView> view = held())
        view->close();
    _guideView.reset();
    dropHint();
}

void GuideManage::dropHint() {
    if (const Ref<GuideView> hint = _hint.lock())
        hint->dispose();
}

Rect guideRect(const Node& node) {
    return node.getBounds(*AppSettings::MAIN);
}

int guideStep() {
    return inject<GuideModel>().step();
}

void followGuide(Callback<> told) {
    // Listens before it asks, so the answer can't be missed.
    inject<GuideSignalBus>().update.add(std::move(told));
    inject<AppSocketService>().doSend(SocketSend47{SocketSend47::Query});
}

} // namespace kestu
