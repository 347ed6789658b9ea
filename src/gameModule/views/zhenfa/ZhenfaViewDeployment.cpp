/*
 * Draws the partners on their positions and turns presses into orders to move them.
 * sentParViewData fills _seats and redraws them; press, beginDrag and release then follow one
 * pointer from seat to seat, with _clickId other than 0 while a press is under way. No partner
 * changes seats here: release and choosePosition only dispatch the wish, and _seats is filled anew
 * when partners are sent again.
 */
#include "gameModule/views/zhenfa/ZhenfaViewDeployment.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/zhenfa/FormationSummary.h"
#include "libs/utils/MCButton.h"
#include "platform/display/Stage.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;

namespace {

constexpr double NameAboveHead = 14;
// A dragged figure stands 50 below the pointer, so that the pointer holds its body and not its
// feet.
constexpr Point FeetFromPointer{0, 50};

/// The starters for whom the tutorial fills position 1, 2 and so on.
constexpr std::array StarterOfPosition{405'000'003, 405'000'001, 405'000'002, 405'000'005, 405'000'004};

} // namespace

ZhenfaViewDeployment::ZhenfaViewDeployment(Ref<Clip> view, ZhenfaViewSignalBus& signals, int openParId)
    : _view(std::move(view)), _signals(signals), _openParId(openParId) {}

void ZhenfaViewDeployment::init() {
    _icon = _view->clip("zhenfaIcon/wpIcon")->add<PictureSlot>();
    for (int position = 1; position <= Formation::Positions; ++position)
        seat(position).holder = _view->clip(concat("mc_par_", position));
    addButtons();
    _view->clip("hint")->gotoAndStop(_openParId == 0 ? 1 : 2);
    // Without this listener no press ever begins, which is how a screen opened for one partner
    // rules out dragging.
    if (_openParId == 0)
        _view->pointerDown.add({this, &ZhenfaViewDeployment::press});

    _signals.doOpenDeployment.add({this, [this] { _view->show(); }});
    _signals.sentZfViewData.add({this, &ZhenfaViewDeployment::showFormation});
    _signals.sentParViewData.add({this, &ZhenfaViewDeployment::showPartners});
}

void ZhenfaViewDeployment::addButtons() {
    addButton(this, _view->clip("btn_close"), &ZhenfaViewDeployment::close);
    own<MCButton>(_view->clip("btn_help"), _signals.doOpenHelpView.relay(this));
    addButton(this, _view->clip("b_exchange"), &ZhenfaViewDeployment::openExchange);
    addButton(this, _view->clip("b_com"), [this] {
        _view->hide();
        _signals.doOpenCompound.dispatch(Bead{}, ZhenfaPage::Deployment);
    });
    for (int position = 1; position <= Formation::Positions; ++position)
        addButton(this, _view->clip(concat("btn_change", position)), [this, position] { choosePosition(position); });
}

void ZhenfaViewDeployment::close() {
    _signals.closeView.dispatch();
    guide().removeGuide2();
}

void ZhenfaViewDeployment::openExchange() {
    guide().removeGuide2();
    playSound(Sound::Click);
    _view->hide();
    _signals.doOpenExchange.dispatch();
}

void ZhenfaViewDeployment::choosePosition(int position) {
    // The holes of the tutorial's drags lay bare a corner of these buttons.
    if (guide().getIsGuide() && guide().currType() != GUIDE_ZHENFA_1)
        return;
    guide().removeGuide2(true);
    // With no partner given, the player goes on to the partner view for this position. Otherwise
    // the partner is already known, so the order goes out and the screen closes.
    if (_openParId == 0)
        return _signals.doOpenParView.dispatch(position);
    _signals.sendParGo.dispatch(_openParId, position);
    _signals.closeView.dispatch();
}

void ZhenfaViewDeployment::showFormation(const FormationMap& formations) {
    for (const Ref<FormationVO>& record : formations.values()) {
        // Only the formation in use is drawn. If no record passes, the texts and icon keep what
        // they showed before.
        if (record->att != FormationVO::InUse || !Formation::exists(record->tpl))
            continue;
        const Row formation = config().getFormation(record->tpl);
        _view->clip("zhenfa_attribute")->gotoAndStop(formation["zfzl"].number());
        _view->text("txt_zhenfa")->setText(formation["zfmc"]);
        showFormationSummary(*_view, formation);
        _icon->loadIcon("item", config().getItem(Formation::bookOf(record->tpl))["iconid"].number());
    }
}

void ZhenfaViewDeployment::showPartners(const PartnerMap& partners) {
    // Emptied first, so that a partner whose `stat` no longer names a position leaves his seat.
    // Were two to share a `stat`, the later in the map would take the seat.
    for (Seat& each : _seats)
        each.partner = nullptr;
    for (const Ref<PartnerVO>& partner : partners.values()) {
        if (partner->stat >= 1 && partner->stat <= Formation::Positions)
            seat(partner->stat).partner = partner;
    }
    for (int position = 1; position <= Formation::Positions; ++position)
        showSeat(position);
}

void ZhenfaViewDeployment::showSeat(int position) {
    auto& [holder, partner, figure] = seat(position);
    Clip& profession = *_view->clip(concat("names/professionIcon", position));
    TextField& name = *_view->text(concat("names/t_name", position));
    // Done before the vacancy test, so that an emptied seat loses its old figure too.
    figure.reset();
    holder->node("vacant")->setVisible(!partner);
    profession.setVisible(bool(partner));
    name.setVisible(bool(partner));
    if (!partner)
        return;

    figure = pool().create_ui_role(*holder);
    // The holder's own area takes the pointer, since a figure's frames reach into its neighbours'.
    figure->commission(partner->skin()).setInputEnabled(false);
    // The name lies under `names` and not in the holder, so it is placed from the holder's y. With
    // y at 300 and a figure 120 high, it goes to 300 - (120 + 14) = 166.
    const double top = holder->y() - (partner->roleHeight() + NameAboveHead);
    profession.gotoAndStop(partner->hbzylx());
    profession.setY(top);
    name.setY(top);
    name.setColor(GameUtils::getNameColor(partner->hbjgwpz()));
    name.setText(partner->hbmc());
}

int ZhenfaViewDeployment::positionOf(const Node* target) const {
    // The target may be a node inside a holder, hence contains. The index found counts from 0 and
    // positions from 1.
    const auto found = std::ranges::find_if(_seats, [=](const Seat& each) { return each.holder->contains(target); });
    return found == _seats.end() ? 0 : static_cast<int>(found - _seats.begin()) + 1;
}

void ZhenfaViewDeployment::press(const PointerEvent& event) {
    const int position = positionOf(event.target);
    // A second press is ignored until the first is released.
    if (position == 0 || _clickId != 0)
        return;
    _clickId = position;
    _pressed = seat(position).partner;
    const Callback<PointerEvent> moving{this, &ZhenfaViewDeployment::beginDrag};
    const Callback<PointerEvent> releasing{this, &ZhenfaViewDeployment::release};
    // Listening on the stage catches a move or release outside the panel as well. Both listeners
    // belong to _press, so resetting it removes them together.
    stage().pointerMove.add({&_press, moving});
    stage().pointerUp.add({&_press, releasing});
}

void ZhenfaViewDeployment::beginDrag() {
    // Runs on each move of the pointer, but only the first makes a figure. A vacant seat has
    // nothing to drag.
    if (!_pressed || _drag)
        return;
    seat(_clickId).holder->hide();
    _drag = pool().create_ui_role(*_view);
    // Were the figure to take input, it could be the target under the pointer at the release, and
    // positionOf would find no seat.
    _drag->commission(_pressed->skin(), _view->pointer() + FeetFromPointer).setInputEnabled(false);
    _drag->startDrag();
}

void ZhenfaViewDeployment::release(const PointerEvent& event) {
    // The press is ended and its state cleared before a signal goes out, so that a handler finds
    // the panel ready for the next press.
    const int from = std::exchange(_clickId, 0);
    const int to = positionOf(event.target);
    const Ref<PartnerVO> partner = std::exchange(_pressed, nullptr);
    const bool dragged = bool(_drag);
    _press.reset();
    _drag.reset();
    seat(from).holder->show();

    // Pressing and releasing on seat 2 without a drag opens the partner view for 2, unless the
    // tutorial runs. Carrying a partner from 2 to 4 dispatches his id with 4. A drop outside the
    // seats, or back on its own, only shows the seat again.
    if (to == from && !dragged && !guide().getIsGuide()) {
        playSound(Sound::Click);
        _signals.doOpenParView.dispatch(to);
    } else if (to != from && to != 0 && partner) {
        playSound(Sound::SwitchPage);
        _signals.sendParGo.dispatch(partner->id, to);
        guide().removeGuide2();
    }
}

void ZhenfaViewDeployment::pointAtSecondPosition(int avatar) {
    // An avatar's place in the table gives his position: the third, 405'000'002, leads to the
    // button of position 3. One not listed gets no pointer.
    const auto starter = std::ranges::find(StarterOfPosition, avatar);
    if (starter == StarterOfPosition.end())
        return;
    const int position = static_cast<int>(starter - StarterOfPosition.begin()) + 1;
    guide().pointAt(GUIDE_ZHENFA_1, RIGHT, *_view->node(concat("btn_change", position)),
                    {this, [this, position] { choosePosition(position); }});
}

void ZhenfaViewDeployment::showGuide(int step) {
    switch (step) {
    case GUIDE_ZHENFA_ADD_2: return pointOutPositions(step, 1);
    case GUIDE_ZHENFA_ADD_3: return showDrag(step, DOWN, 4, {-85, -40}, 1);
    case GUIDE_ZHENFA_ADD_4: return pointOutPositions(step, 2, 3);
    case GUIDE_ZHENFA_ADD_5: return showDrag(step, RIGHT, 5, {-95, -40}, 2);
    case GUIDE_ZHENFA_ADD_6: return pointOutPositions(step, 4, 5);
    case GUIDE_ZHENFA_3:
        return guide().pointAt(step, DOWN, *_view->node("b_exchange"), {this, &ZhenfaViewDeployment::openExchange});
    case GUIDE_ZHENFA_11:
        return guide().pointAt(step, DOWN, *_view->node("btn_close"), {this, &ZhenfaViewDeployment::close});
    }
}

void ZhenfaViewDeployment::pointOutPositions(int step, int first, std::optional<int> second) {
    const auto label = [this](int position) { return guideRect(*_view->node(concat("num", position))); };
    guide().showGuide2(step, SHOW_TYPE_2, RIGHT, label(first), second ? std::optional(label(*second)) : std::nullopt);
}

void ZhenfaViewDeployment::showDrag(int step, Direction hand, int back, Point backOffset, int front) {
    constexpr Point FrontOffset{-90, -60};
    constexpr double HoleSize = 100;
    if (!_view->visible())
        return;
    const auto holeAt = [this](int position, Point offset) {
        // With a button's corner at (400, 300), an offset of {-85, -40} gives a hole from (315,
        // 260) to (415, 360).
        const Point corner = guideRect(*_view->node(concat("btn_change", position))).topLeft() + offset;
        return Rect{corner.x, corner.y, HoleSize, HoleSize};
    };
    // The drag is planned from `back` to `front`: GUIDE_ZHENFA_ADD_3 goes from 4 to 1, or from 1
    // to 4 when 4 is vacant.
    Rect from = holeAt(back, backOffset);
    Rect to = holeAt(front, FrontOffset);
    // The hand must start where there is somebody to drag.
    if (!seat(back).partner)
        std::swap(from, to);
    guide().showGuide2(step, SHOW_TYPE_0, hand, from, to);
}

} // namespace kestu
