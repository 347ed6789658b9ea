/*
 * Sets up the scene's tiles, buttons and cloud along with one panel that serves all the realms.
 * The data arrives whole and is stored here, and the tiles and the panel are filled from that
 * stored object. Tapping a tile fills the panel and stops the scene's motion.
 */
#include "gameModule/views/camp/CampView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/AppSettings.h"
#include "gameModule/views/camp/CampViewOrder.h"
#include "gameModule/views/camp/CampViewScene.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {

CampView::CampView() : ZDBaseView(AssetPathHelper::uiPath("camp")) {}

void CampView::prepare() {
    _scene = _ui->clip("size");
    GameUtils::centerIt(*this);
    _panel = own<CampViewOrder>(_ui->clip("panel_camp"), signals);
    own<MCButton>(_scene->clip("btn_out"), signals.doClose.relay(this));
    own<MCButton>(_scene->clip("btn_help"), signals.openHelp.relay(this));
    keepButtonsAtTheEdge();

    for (int tile = 0; tile < sizeOf(Realms); ++tile) {
        _tiles.push_back(own<CampViewScene>(_scene->clip(concat("item_", tile)), Realms[tile],
                                            Callback<>{this, [this, tile] { openCampOrder(tile); }}));
    }
    _cloud = make<CampCloud>();
    _scene->addChildAt(_cloud, 1);
}

void CampView::keepButtonsAtTheEdge() {
    constexpr int WideFrom = 1000;
    constexpr int Margin = 35;
    if (AppSettings::SCREEN_WIDTH <= WideFrom)
        return;
    // Worked out in the scene's own coordinates, hence the two offsets taken off. With a width of
    // 1200 and offsets of 0 the middle is 1165, so a button 80 wide gets x 1125.
    const double middle = AppSettings::SCREEN_WIDTH - Margin - x() - _scene->x();
    for (const Ref<Node>& button : {_scene->node("btn_out"), _scene->node("btn_help")})
        button->setX(middle - button->width() / 2);
}

void CampView::setData(CampData data) {
    // CampData has reference members and cannot be assigned, so it is rebuilt in place. Its
    // address inside the optional stays the same, which keeps the panel's pointer to it good.
    _data.emplace(std::move(data));
    for (const Ref<CampViewScene>& tile : _tiles)
        tile->setData(*_data);
}

void CampView::refresh(int tile) {
    if (!_data)
        return;
    _tiles.at(tile)->setData(*_data);
    openCampOrder(tile);
}

void CampView::openCampOrder(int tile) {
    if (!_data)
        return;
    _panel->setData(Realms.at(tile), *_data);
    // Has to come after the panel's setData, which dispatches mcPlay on its way and would set the
    // scene moving again.
    stop();
}

void CampView::setMoving(bool moving) {
    for (const char* name : {"mc1", "mc2", "mc3", "mc4"})
        moving ? _scene->clip(name)->play() : _scene->clip(name)->stop();
    moving ? _cloud->resume() : _cloud->pause();
}

} // namespace kestu
