/*
 * Switches the hang-up window between its panels and routes guide steps to whichever part they
 * concern. prepare builds the panels over clips of one layout and hands them the view's signals,
 * through which they reach the mediator. setData has to come before tabbarFun, which passes the
 * stored player and items on to the panel it shows.
 */
#include "gameModule/views/gameInfo/GameInfoView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;

GameInfoView::GameInfoView() : ZDBaseView(AssetPathHelper::uiPath("gameInfo")) {}

void GameInfoView::prepare() {
    GameUtils::centerIt(*this);
    roleInfo = own<RoleInfo>(_ui->clip("roleInfo"), signals);
    hook_jc = own<Hook_JC>(_ui->clip("gjjc"), signals);
    hook_zn = own<Hook_ZN>(_ui->clip("zngj"), signals);
    roleBody = own<RoleBody>(_ui->clip("rolebody"), signals);
    addButton(this, _ui->clip("btn_close"), &GameInfoView::pressClose);

    for (const char* label : {"信息总览", "挂机加成", "智能挂机", "化  身"}) {
        // The count of tabs so far is also the next index, giving btn_0 to btn_3. The labels must
        // keep the order of GameInfoTab, because pressTab casts the index to it.
        const Ref<Clip> tab = _ui->clip(concat("btn_", _tabs.size()));
        tab->text("txt_name")->setText(label);
        tab->setMouseChildren(false);
        tab->setHandCursor(true);
        tab->click.add({this, [this, index = sizeOf(_tabs)] { pressTab(index); }});
        tab->gotoAndStop(1);
        tab->hide();
        _tabs.push_back(tab);
    }
}

void GameInfoView::setData(Ref<PlayerVO> player, const ItemModel& items, int step) {
    _player = std::move(player);
    _items = &items;
    _step = step;
}

void GameInfoView::tabbarFun(GameInfoTab type) {
    using enum GameInfoTab;
    _type = type;
    switch (type) {
    case Overview: roleInfo->setData(*_player, _step); break;
    case Bonuses:
        hook_jc->setData(_items->items());
        // The panel's setData has just blanked the slot texts; this signal makes the mediator fill
        // them again from the settings.
        signals.getJC.dispatch();
        break;
    case Forms: roleBody->setData(_items->hsItem(), _items->items(), _player->ava); break;
    // Leaves before the visibility code, so the panels and tabs on screen stay as they are.
    case SmartHook: return;
    }

    roleInfo->ui_visible(type == Overview);
    hook_jc->ui_visible(type == Bonuses);
    hook_zn->ui_visible(false);
    roleBody->ui_visible(type == Forms);
    for (int i = 0; i < sizeOf(_tabs); ++i) {
        _tabs[i]->gotoAndStop(static_cast<GameInfoTab>(i) == type ? 2 : 1);
        // The overview hides the whole tab bar, since its own buttons lead onwards.
        _tabs[i]->setVisible(type != Overview && static_cast<GameInfoTab>(i) != SmartHook);
    }
}

void GameInfoView::showGuide(int step) {
    switch (step) {
    case GUIDE_INFO_2: return guide().showGJ(step);
    case GUIDE_INFO_3: return roleInfo->showGuide(step);
    case GUIDE_INFO_4: return guide().showGuide2(step);
    case GUIDE_INFO_4_1:
        // The step points into the bonuses panel, so that must be showing. If it already is,
        // switching again would throw the player's chosen bonus back to the first one.
        if (_type != GameInfoTab::Bonuses)
            tabbarFun(GameInfoTab::Bonuses);
        return hook_jc->showGuide(step);
    case GUIDE_INFO_9: return guide().pointAt(step, DOWN, *_ui->node("btn_close"), {this, &GameInfoView::close});
    default: return;
    }
}

void GameInfoView::pressTab(int index) {
    guide().removeGuide2();
    tabbarFun(static_cast<GameInfoTab>(index));
}

void GameInfoView::pressClose() {
    // The step that points here lets the tap through, and there it is the tap that leaves the window.
    if (_type == GameInfoTab::Overview || (guide().getIsGuide() && guide().currType() == GUIDE_INFO_9))
        close();
    else
        tabbarFun(GameInfoTab::Overview);
}

void GameInfoView::close() {
    // The guide's pointer is taken away before the view that it may point into is disposed.
    guide().removeGuide2();
    dispose();
}

} // namespace kestu
