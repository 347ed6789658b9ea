/*
 * Runs the team dungeon's main screen: its buttons, the team panel and the daily board, all joined
 * by one signal bus. The buttons stay hidden until `reciveShowButtons` gets the day's status from
 * the mediator. That status either shows them or opens the team panel.
 */
#include "gameModule/views/inferno/InfernoView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr std::int64_t DailyTries = 3;

} // namespace

InfernoView::InfernoView() : ZDBaseView(AssetPathHelper::uiPath("inferno")) {}

void InfernoView::prepare() {
    GameUtils::centerIt(*this);
    _team = own<InfernoViewTeam>(_ui->clip("team"), signals);
    _board = own<DailyBoard>(_ui->clip("ranking"), config().table("ycdf"), signals);

    _buttons = _ui->clip("size");
    addButton(this, _buttons->clip("btn_jxzd"), signals.battle.relay(this));
    addButton(this, _buttons->clip("btn_phb"), signals.show_leaderboard.relay(this));
    addButton(this, _buttons->clip("btn_lqjl"), signals.show_leaderboard.relay(this));
    addButton(this, _buttons->clip("btn_xzdy"), &InfernoView::findTeam);
    addButton(this, _buttons->clip("btn_close"), signals.close.relay(this));
    _buttons->hide();

    if (guide().isInfer)
        guide().pointAt(GuideConst::GUIDE_INFER_1, GuideConst::DOWN, *_buttons->node("btn_xzdy"));
}

// The team panel is asked for through the bus, with or without the guide; the mediator takes no
// part in it.
void InfernoView::findTeam() {
    if (guide().isInfer)
        guide().removeGuide2(true);
    signals.show_team.dispatch();
}

void InfernoView::reciveShowButtons(const SocketRecive59& status, const InfernoViewTeam::Member& self) {
    // A `battle` of 1 leads straight to the team panel and leaves the button group's visibility
    // alone. The buttons inside are set either way.
    const bool fightsOn = status.battle == 1;
    if (fightsOn)
        signals.show_team.dispatch();
    else
        _buttons->show();

    const std::int64_t triesLeft = DailyTries - status.num;
    _buttons->node("btn_jxzd")->setVisible(fightsOn && triesLeft > 0);
    // Both buttons open the board, and exactly one is visible, depending on whether an award is
    // waiting.
    _buttons->node("btn_lqjl")->setVisible(status.award == 1);
    _buttons->node("btn_phb")->setVisible(status.award != 1);
    // One try used leaves 3 - 1 = 2; at zero or below the label says that none are left.
    _buttons->text("text_num")->setText(triesLeft > 0 ? concat("还剩", triesLeft, "次") : "已经没有次数");
    _team->setBattleNum(status, self);
}

} // namespace kestu
