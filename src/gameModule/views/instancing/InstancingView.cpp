/*
 * Ties the dungeon screen's tabs, card strip, details and farming panel together through one
 * signal bus. A tab press or a refresh goes out as change_type, showList then asks for the current
 * stage and hands the list to the strip, and the strip's choose signal comes back to showDetails.
 * Nothing is listed until change_type is first sent, as prepare only builds the parts and listens.
 * Where a guide step carries an action, it runs the same handler as the real button.
 */
#include "gameModule/views/instancing/InstancingView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/common/ItemIcon.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/instancing/InstancingLayer.h"
#include "gameModule/views/instancing/InstancingViewFarming.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;

InstancingView::InstancingView(int area, InstancingTab mode)
    : ZDBaseView(AssetPathHelper::uiPath("instancing")), _area(area), _mode(mode) {}

void InstancingView::prepare() {
    GameUtils::centerIt(*this);
    // Comes before the strip and the farming panel, which hold on to _art by reference; the
    // farming panel also measures it while being built.
    _art = InstancingDynamicResources::takeFrom(*_ui);
    addButton(this, _ui->clip("b_close"), &InstancingView::close);
    own<MCButton>(_ui->clip("b_help"), signals.help.relay(this));
    _tabs = own<TabRow>(std::vector{_ui->clip("m_normal"), _ui->clip("m_boss")},
                        Callback<int>{this, [this](int tab) { pressTab(static_cast<InstancingTab>(tab)); }});
    _layer = own<InstancingLayer>(*_ui->clip("m_layer"), signals, _art);
    _farming = own<InstancingViewFarming>(_ui->clip("p_bossFarm"), signals, _art);

    const Row area = config().getMap(_area);
    _areaName = area["qymc"].text();
    _normal = area["bhfb"].fields().numbers();
    _elite = area["jyfb"].fields().numbers();

    signals.change_type.add({this, &InstancingView::showList});
    signals.choose.add({this, &InstancingView::showDetails});
}

void InstancingView::recive_farm_updata(int stage) {
    _layer->recive_farm_updata(stage);
}

void InstancingView::recive_instancing_farming_data(const SocketRecive27& seats) {
    _farming->recive_farming_data(seats);
}

void InstancingView::open_boss_farming(int stage) {
    _farming->show(stage);
}

void InstancingView::pressTab(InstancingTab mode) {
    guide().removeGuide2();
    signals.change_type.dispatch(mode);
}

void InstancingView::showList(InstancingTab mode) {
    // Set first, because instancing_data picks its list by _mode.
    _mode = mode;
    _tabs->select(static_cast<int>(mode));
    signals.query_progress.dispatch(instancing_data(),
                                    {this, [this](int current) { _layer->set_data(instancing_data(), current); }});
}

void InstancingView::showDetails(int stage) {
    constexpr double DropPitch = 1.6 * ItemIcon::WIDTH;
    const Row row = config().getInstances(stage);
    _ui->text("t_introduction")->setText(row["fbjs"]);
    _ui->text("t_name")->setHtml(stageTitle(_areaName, row));

    const Ref<Clip> holder = _ui->clip("m_item");
    holder->disposeChildren();
    const std::vector<int> drops = row["tsdl"].fields().numbers();
    // Centres the row on the holder's origin: with a pitch of 80, two icons go to -40 and 40, and
    // three to -80, 0 and 80.
    const int start = cut((1 - sizeOf(drops)) * DropPitch / 2);
    for (int i = 0; i < sizeOf(drops); ++i)
        holder->add<ItemIcon>(ItemVO::ofTemplate(drops[i]))->setX(start + DropPitch * i);
}

void InstancingView::close() {
    guide().removeGuide2();
    signals.close.dispatch();
}

void InstancingView::showGuide(int step) {
    // Steps outside these groups are left alone, so the guide may pass any step number here.
    switch (step) {
    case GUIDE_BATTLE_3:
    case GUIDE_BATTLE_TWO_1:
    case GUIDE_BATTLE_THREE_1:
    case GUIDE_BATTLE_FOUR_1: return pointAtOpenStage(step);
    case GUIDE_BATTLE_4:
    case GUIDE_BATTLE_5:
    case GUIDE_BATTLE_6:
    case GUIDE_BATTLE_TWO_2:
    case GUIDE_JY_1:
    case GUIDE_BATTLE_FOUR_2: return guide().showGuide2(step);
    case GUIDE_BATTLE_7:
    case GUIDE_BATTLE_TWO_3:
    case GUIDE_JY_2:
    case GUIDE_BATTLE_FOUR_3: return guide().pointAt(step, LEFT, *_ui->node("b_close"), {this, &InstancingView::close});
    case GUIDE_JY_0:
        return guide().pointAt(step, DOWN, *_ui->node("m_boss"), {this, [this] { pressTab(InstancingTab::Boss); }});
    case GUIDE_END: return advanceIfAllCleared();
    default: return;
    }
}

void InstancingView::pointAtOpenStage(int step) {
    // Takes the first card in strip order that can be fought. If none of the built cards can, no
    // pointer appears.
    const auto open = std::ranges::find(_layer->cards(), StageState::Fight, &InstancingPart::state);
    if (open != _layer->cards().end())
        guide().pointAt(step, UP, (*open)->btn(), {open->get(), &InstancingPart::enter});
}

void InstancingView::advanceIfAllCleared() {
    signals.query_progress.dispatch(instancing_data(), {this, [this](int current) {
                                                            // The flag is touched only when current is 0, so an
                                                            // early call does not use it up, and later calls
                                                            // cannot add the step twice.
                                                            if (current == 0 && !std::exchange(_endAdvanced, true))
                                                                guide().addStep();
                                                        }});
}

} // namespace kestu
