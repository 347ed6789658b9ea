/*
 * Shows the panel of whichever realm was last set, with its standing on top and one of two tabs
 * below. Both tabs are built once and share the stored realm and data, and showTab fills the
 * chosen one anew each time. Showing and closing are announced on the signal bus, which is how the
 * rest of the screen follows along.
 */
#include "gameModule/views/camp/CampViewOrder.h"

#include "gameModule/views/camp/CampViewHouse.h"
#include "gameModule/views/camp/OrderView.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"

namespace kestu {

CampViewOrder::CampViewOrder(Ref<Clip> view, CampViewSignalBus& signals)
    : _view(std::move(view)), _signals(signals), _orders(own<OrderView>(_view->clip("panel_miling"), signals)),
      _house(own<CampViewHouse>(_view->clip("panel_kufang"), signals)),
      _barWidth(_view->node("expBar/mc_bar/mc_center")->width()) {
    // showTab dereferences _data, which is null until the first setData, so the panel starts
    // hidden together with its toggles.
    ui_visible(false);
    addButton(this, _view->clip("btn_close"), &CampViewOrder::close);
    own<MCButton>(_view->clip("btn_help"), signals.openHelp.relay(this));

    // Toggles rather than a `TabRow`, since a press on the open tab starts it afresh.
    for (const auto& [name, tab] : {std::pair{"btn_miling", Orders}, std::pair{"btn_kufang", Warehouse}})
        _toggles.push_back(
            own<MCToggle>(_view->clip(name), Callback<bool>{this, [this, chosen = tab](bool) { showTab(chosen); }}));
}

void CampViewOrder::setData(const Realm& realm, const CampData& data) {
    _realm = realm;
    _data = &data;
    _view->text("txt_lingshi")->setText(data.facCom);
    _view->text("txt_currName")->setText(realm.name, "声望");
    _view->text("txt_ml_title")->setText(realm.name, "密令");
    _view->text("txt_kf_title")->setText(realm.name, "库房");
    showStanding(data.standingIn(realm));
    showTab(Orders);
}

void CampViewOrder::showStanding(const Standing& standing) {
    const Ref<TextField> prestige = _view->text("txt_prestige");
    prestige->setText(standing.band, standing.countText());
    prestige->setColor(standing.color());

    const Ref<Clip> bar = _view->clip("expBar/mc_bar");
    const Ref<Node> middle = bar->node("mc_center");
    for (const char* piece : {"mc_left", "mc_center", "mc_right"})
        bar->clip(piece)->gotoAndStop(standing.frame);
    middle->setScaleX(standing.share());
    // _barWidth was measured before any scaling, so the share is applied once. With a width of 200
    // and a share of 0.25 the right end goes 50 past the middle piece's x.
    bar->node("mc_right")->setX(middle->x() + _barWidth * standing.share());
    // At a count of 0 the middle piece shrinks to nothing but the end pieces keep their size, so
    // the whole bar is hidden.
    bar->setVisible(standing.count > 0);
}

void CampViewOrder::showTab(Tab tab) {
    ui_visible(true);
    // A Tab's value is its index in _toggles, so the constructor must add them in the enum's
    // order. Setting both also keeps the open tab checked when it is pressed again.
    for (const Tab each : {Orders, Warehouse})
        _toggles[each]->setCheck(each == tab);
    _view->node("panel_miling")->setVisible(tab == Orders);
    _view->node("panel_kufang")->setVisible(tab == Warehouse);
    _signals.openCommon.dispatch();
    tab == Orders ? _orders->setData(_realm, *_data) : _house->setData(_realm, *_data);
}

void CampViewOrder::close() {
    ui_visible(false);
    _signals.closeCommon.dispatch();
}

void CampViewOrder::ui_visible(bool show) {
    _view->setVisible(show);
    CampViewSignalBus::mcPlay.dispatch();
}

} // namespace kestu
