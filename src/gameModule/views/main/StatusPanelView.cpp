/*
 * Shows one line of text at the bottom edge with two text fields taking turns: the parked one gets
 * the new line and rolls up into place while the old one rolls out above. The mediator wires the
 * signal buses to the strip. Lasting changes go through `setOpen`, which stores the choice, while
 * playback and temporary changes touch only the visibility, so that `recive_recover` can restore
 * it. The mediator also hears tutorial steps and opens a screen for at most one of them.
 */
#include "gameModule/views/main/StatusPanelView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/AppSettings.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/guide/GuideManage.h"
#include "platform/display/Tween.h"

namespace kestu {

using namespace GuideConst;

namespace {

// A text waits at `ParkedY`, stops at `ShownY` and leaves at `RolledOutY`. Smaller values lie
// higher, so the movement runs upwards.
constexpr double RolledOutY = -57;
constexpr double ShownY = -26;
constexpr double ParkedY = 5;
constexpr double RollSeconds = 0.3;

/// The other steps show on the main screen itself.
void openScreenOf(int step) {
    // Both ends count, so the ranges rest on the numeric order of the guide constants. Reordering
    // those changes which screen opens.
    const auto within = [step](int first, int last) { return step >= first && step <= last; };
    if (within(GUIDE_INFO_2, GUIDE_INFO_9))
        inject<GameInfoSignalBus>().doOpen.dispatch();
    else if (within(GUIDE_BATTLE_3, GUIDE_BATTLE_7) || within(GUIDE_BATTLE_TWO_1, GUIDE_BATTLE_TWO_3) ||
             within(GUIDE_BATTLE_THREE_1, GUIDE_JY_2) || within(GUIDE_BATTLE_FOUR_1, GUIDE_BATTLE_FOUR_3))
        inject<CommonViewSignalBus>().instancing_do_open.dispatch(1, InstancingTab::Normal);
    else if (within(GUIDE_BAG_ONE_1, GUIDE_BAG_ONE_6))
        inject<BagSignalBus>().doOpen.dispatch(BagTab::HookBag);
    else if (within(GUIDE_EQUIP_1, GUIDE_EQUIP_5) || within(GUIDE_QIAN_1, GUIDE_QIAN_4))
        inject<ChangeEquipSignalBus>().doOpen.dispatch({});
    else if (within(GUIDE_PARTNER_1, GUIDE_PARTNER_8) || within(GUIDE_SOUL_1, GUIDE_SOUL_4))
        inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Normal, 0);
    else if (within(GUIDE_ZHENFA_1, GUIDE_ZHENFA_11))
        inject<ZhenfaSignalBus>().doOpen.dispatch(0);
    else if (within(GUIDE_QD_1, GUIDE_QD_2))
        inject<SigninSignalBus>().doOpen.dispatch();
    else if (step == GUIDE_SHOP_1)
        inject<ShopSignalBus>().doOpen.dispatch(ShopStart::Default);
    else if (step == GUIDE_SHOP_5)
        inject<ShopSignalBus>().doOpen.dispatch(ShopStart::Wheel);
}

} // namespace

// With the origin on the bottom edge, negative y values lie on the screen and `ParkedY` lies below
// it.
StatusPanelView::StatusPanelView() : LogStrip(AssetPathHelper::uiPath("status_panel")) {
    setY(AppSettings::SCREEN_HEIGHT);
}

void StatusPanelView::prepare() {
    setX((AppSettings::SCREEN_WIDTH - width()) / 2);
    setInputEnabled(false);
    _shown = _ui->text("lines/t_farm_1");
    _parked = _ui->text("lines/t_farm_2");
}

void StatusPanelView::setOpen(bool open) {
    setVisible(_show = open);
}

// The swap comes first, so from there on `_shown` is the field that receives the new text. A call
// within the 0.3 seconds of a roll finds both fields moving, hence the stops before each new
// tween.
void StatusPanelView::set_farm_detail(const QString& html) {
    std::swap(_shown, _parked);
    stopTweens(*_shown);
    _shown->setY(ParkedY);
    _shown->setHtml(html);
    tween(_shown, RollSeconds).y(ShownY);
    stopTweens(*_parked);
    // Starts from wherever the old text is, even halfway in, and then puts it back below the edge
    // for its next turn.
    tween(_parked, RollSeconds).y(RolledOutY).onComplete({this, [this] { _parked->setY(ParkedY); }});
}

// Replaces the text in place, and a roll under way carries on with the new words.
void StatusPanelView::set_farm_detail_immediate(const QString& html) {
    _shown->setHtml(html);
}

Image StatusPanelView::snapshot() {
    // A capture starts at the origin, and the strip lies above it.
    _ui->setY(-_ui->bounds().y);
    // Only the size is passed, as the shift has already brought the top of the bounds to zero: a
    // top at -40 moves the layout down by 40.
    const Image picture = capture(_ui->bounds().size());
    _ui->setY(0);
    return picture;
}

void StatusPanelView::showGuide(int step, int avatar) {
    if (step == GUIDE_BATTLE_0)
        guide().showGuide2(step);
    else if (step == GUIDE_STATUS_0)
        guide().showTween(step, *this, avatar);
}

void StatusPanelViewMediator::viewPerpared() {
    StatusPanelView* strip = &view();
    CombatRecordSignalBus& playback = inject<CombatRecordSignalBus>();
    // `hide` leaves `_show` alone, so the end of the playback brings the strip back only if it was
    // meant to be open.
    playback.combat_record_started.add({strip, &StatusPanelView::hide});
    playback.combat_record_finished.add({strip, &StatusPanelView::recive_recover});

    CommonViewSignalBus& bus = inject<CommonViewSignalBus>();
    bus.status_panel_open.add({strip, [strip] { strip->setOpen(true); }});
    bus.status_panel_close.add({strip, [strip] { strip->setOpen(false); }});
    bus.status_panel_temporary_open.add({strip, &StatusPanelView::show});
    bus.status_panel_temporary_close.add({strip, &StatusPanelView::hide});
    bus.status_panel_recover.add({strip, &StatusPanelView::recive_recover});
    bus.farm_details_updata.add({this, &StatusPanelViewMediator::showNewestDetail});
    bus.farm_details_immediate.add({strip, &StatusPanelView::set_farm_detail_immediate});

    // Results that were in the model before the listener was added are not signalled again, so the
    // newest is fetched once here.
    showNewestDetail();
    followGuide(this, &StatusPanelViewMediator::followStep);
}

void StatusPanelViewMediator::showNewestDetail() {
    if (const QStringList& details = inject<FarmModel>().details(); !details.isEmpty())
        view().set_farm_detail(details.last());
}

// The strip's own two steps are handled first, whatever `_isGuide` says. Of these, only
// `GUIDE_BATTLE_0` sets the flag and so rules out opening a screen later.
void StatusPanelViewMediator::followStep(int step) {
    if (step == GUIDE_BATTLE_0 || step == GUIDE_STATUS_0) {
        view().showGuide(step, inject<PlayerModel>().self()->ava);
        _isGuide |= step == GUIDE_BATTLE_0;
        return;
    }
    // A negative `currType` is needed to go on, so a screen is not opened over a guide that is
    // already running.
    if (_isGuide || guide().currType() >= 0)
        return;
    if (step != GUIDE_SHOP_2) {
        // Set before the dispatch, so that a step arriving while the screen opens does not open
        // another.
        _isGuide = true;
        openScreenOf(step);
    } else if (!std::exchange(_passedRecruit, true)) {
        // The recruit that this step points at is no longer on show. Each of the login's queries tells the step again.
        guide().addStep();
    }
}

} // namespace kestu
