/*
 * Builds the settings window, hands its child clips to the panels and turns drags of the knob into
 * a volume. A panel that needs the account asks for it by signal, and the answer comes through
 * showChangePW. The stored volume enters through setSoundXY, and a new one leaves through
 * setVolume when the knob is let go.
 */
#include "gameModule/views/setting/SettingView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/setting/AccountPanels.h"
#include "gameModule/views/setting/SettingViewNotice.h"
#include "libs/services/database/DBAccount.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int FullVolume = 100;

} // namespace

SettingViewService::SettingViewService(Ref<Clip> ui) : _ui(std::move(ui)) {
    addButton(this, _ui->clip("btn_close"), [this] { setVisible(false); });
    _ui->hide();
}

SettingView::SettingView() : ZDBaseView(AssetPathHelper::uiPath("set")) {}

void SettingView::prepare() {
    _notice = own<SettingViewNotice>(_ui->clip("notice"), signals);
    _service = own<SettingViewService>(_ui->clip("service"));
    _pass = own<SettingViewPass>(_ui->clip("changepass"), signals);
    _safety = own<SettingViewSafety>(_ui->clip("safety"), signals);
    GameUtils::centerIt(*this);
    prepareButtons();

    _knob = _ui->node("btn_sound");
    _track = _ui->node("sound_bt");
    _knob->setHandCursor(true);
    const auto drag = own<DragGesture>(_knob, Axis::Horizontal, 0);
    drag->moved.add({this, &SettingView::dragKnob});
    // The volume goes out on release and not while moving, so one drag makes one request. A tap
    // sends the present level.
    drag->released.add({this, &SettingView::releaseKnob});
    drag->tapped.add({this, &SettingView::releaseKnob});
}

void SettingView::prepareButtons() {
    for (const auto& tab : {std::pair("btn_notice", Panel::Notice), std::pair("btn_service", Panel::Service),
                            std::pair("btn_password", Panel::Password), std::pair("btn_secrecy", Panel::Contact)})
        addButton(this, _ui->clip(tab.first), [this, panel = tab.second] { showPanel(panel); });
    own<MCButton>(_ui->clip("btn_help"), signals.openHelp.relay(this));
    own<MCButton>(_ui->clip("btn_login"), signals.closeSocket.relay(this));
    own<MCButton>(_ui->clip("btn_close"), signals.closeView.relay(this));

    // The channel manages its accounts itself, so only the notices keep their tab.
    _ui->node("btn_help")->setX(_ui->node("btn_secrecy")->x());
    _ui->node("btn_login")->setX(_ui->node("btn_password")->x());
    for (const char* tab : {"btn_service", "btn_secrecy", "btn_password"})
        _ui->node(tab)->hide();
}

// The panels not chosen are told as well, because hiding a form also resets its fields.
void SettingView::showPanel(Panel panel) {
    _notice->setVisible(panel == Panel::Notice);
    _service->setVisible(panel == Panel::Service);
    _pass->setVisible(panel == Panel::Password);
    _safety->setVisible(panel == Panel::Contact);
}

// Runs for a request from any of the panels, so opening a form fetches the notices again too.
void SettingView::showChangePW(const DBAccount& account) {
    _pass->showChangePW(account);
    _safety->showChangePW(account.name);
    _notice->getDB(account);
}

void SettingView::setSoundXY(int code) {
    // The code is the volume plus one, and 0 gives full volume: 1 is silence, 51 is 50 and 101 is
    // 100.
    placeKnob(code == 0 ? FullVolume : code - 1.0);
}

void SettingView::placeKnob(double volume) {
    // Clamping keeps the knob on its track when the pointer is dragged past an end.
    _volume = std::clamp<double>(volume, 0, FullVolume);
    // With a track at 40 that is 200 wide, volume 50 puts the knob at 140 and fills half the bar.
    _knob->setX(_track->x() + _volume / FullVolume * _track->width());
    _ui->node("sound_bt/fill")->setScaleX(_volume / FullVolume);
}

void SettingView::dragKnob() {
    // The inverse of placeKnob: on that same track a pointer at 90 gives 25.
    placeKnob((_ui->pointer().x - _track->x()) / _track->width() * FullVolume);
}

void SettingView::releaseKnob() {
    signals.setVolume.dispatch(cut(_volume));
}

} // namespace kestu
