/*
 * Drives a drawer at the left edge that lists what the running hang-up has earned. Two independent
 * facts decide whether the widget shows, a record with a stage and a closed chat; whichever
 * changes stores its flag and then recomputes the visibility. The mediator pushes the record once
 * when the view is ready and again on each farm_updata signal.
 */
#include "gameModule/views/farm/FarmView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/AppSettings.h"
#include "gameModule/signals/ChatViewSignalBus.h"
#include "gameModule/views/common/HangUpTexts.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/Tween.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr double SlideSeconds = 0.1;

} // namespace

FarmView::FarmView() : ZDBaseView(AssetPathHelper::uiPath("farm")) {
    setY(AppSettings::SCREEN_HEIGHT / 2.0);
    ChatViewSignalBus::showAndHideFram.add({this, [this](bool chatClosed) {
                                                _chatClosed = chatClosed;
                                                updateVisibility();
                                            }});
}

void FarmView::prepare() {
    addButton(this, _ui->clip("p_show/b_hide"), &FarmView::collapse);
    addButton(this, _ui->clip("p_hide/b_show"), &FarmView::expand);
    const Ref<Node> drawer = _ui->node("p_show");
    // The closed place is one full width left of x 0, so a drawer 200 wide waits at -200 and the
    // first expand has a distance to slide.
    drawer->setX(-drawer->width());
    drawer->hide();
}

void FarmView::recive_farm_updata(const FarmVO& farm) {
    _running = farm.scene != 0;
    updateVisibility();
    // Scene 0 names no stage, so the table lookups in showTotals are skipped.
    if (_running)
        showTotals(farm);
}

void FarmView::expand() {
    const Ref<Node> drawer = _ui->node("p_show");
    drawer->show();
    // A collapse still under way would otherwise hide the drawer at its end, just after it was
    // opened.
    stopTweens(*drawer);
    tween(drawer, SlideSeconds).x(0);
    _ui->node("p_hide")->hide();
}

void FarmView::collapse() {
    const Ref<Node> drawer = _ui->node("p_show");
    stopTweens(*drawer);
    // Hiding waits for the end of the slide, or the movement would not be seen.
    tween(drawer, SlideSeconds).x(-drawer->width()).onComplete({drawer.get(), &Node::hide});
    _ui->node("p_hide")->show();
}

void FarmView::showTotals(const FarmVO& farm) {
    const Ref<Clip> totals = _ui->clip("p_show/p_total");
    const auto showNumber = [&](const QString& field, std::int64_t number) {
        totals->text(field)->setText(GameUtils::setNumberText(number));
    };
    const Row stage = config().getInstances(farm.scene);
    totals->text("t_map")->setText(areaNameOf(stage));
    totals->text("t_scene")->setText(stage["fbmc"]);
    totals->text("t_time")->setText(elapsedText(farm));
    totals->text("t_percent")->setText(winPercent(farm));
    // One operand is widened first, so the addition runs in 64 bits and two large counts cannot
    // overflow an int.
    showNumber("t_combat", std::int64_t{farm.victory} + farm.defeat);
    showNumber("t_victory", farm.victory);
    showNumber("t_money", farm.money);
    showNumber("t_exp", farm.exp);
    for (int i = 0; i < sizeOf(farm.items); ++i)
        showNumber(concat("t_item_", i), farm.items[i]);
}

void FarmViewMediator::viewPerpared() {
    inject<CommonViewSignalBus>().farm_updata.add({this, &FarmViewMediator::apply});
    apply();
}

void FarmViewMediator::apply() {
    view().recive_farm_updata(_farm.data() ? *_farm.data() : FarmVO{});
}

} // namespace kestu
