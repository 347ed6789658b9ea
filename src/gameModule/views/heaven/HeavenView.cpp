/*
 * Builds the heaven screen from three parts that share one signal bus: the cards, the draw panel
 * and the daily board. Presses go out as signals, which the mediator turns into requests. Replies
 * come back through `recive_draw_result`, which updates the draw panel and then the cards. The
 * cards in turn switch the draw button off and on through the bus while they roll.
 */
#include "gameModule/views/heaven/HeavenView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/ChallengePackets.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/Placing.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/heaven/HeavenHavoc.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {

/// The draw button with what a draw costs, and the two buttons that open the board.
class HeavenControl : public Object {
public:
    HeavenControl(Ref<Clip> panel, HeavenViewSignalBus& signals) : _panel(std::move(panel)) {
        _panel->setX(AppSettings::SCREEN_WIDTH);
        // Whether the draw is free is looked up at the press, so the latest reply decides between
        // `draw` and `use_item`.
        _draw = addButton(this, _panel->clip("b_draw"), _presses.guard(this, [this, &signals] {
            guide().removeGuide2(true);
            (_drawIsFree ? signals.draw : signals.use_item).dispatch();
        }));
        addButton(this, _panel->clip("b_leaderboard"), signals.show_leaderboard.relay(this));
        // Opens the same board as the button above; claiming goes through the separate `reward`
        // signal. It stays hidden until a reply has `reward` at 1.
        addButton(this, _panel->clip("b_reward"), signals.show_leaderboard.relay(this))->setVisible(false);
        signals.draw_button_enable.add({this, [this] { _draw->setUseable(true); }});
        signals.draw_button_disable.add({this, [this] { _draw->setUseable(false); }});
        if (guide().isHeaven)
            guide().pointAt(GuideConst::GUIDE_HEAVEN_1, GuideConst::UP, *_draw->view);
    }

    // With `draw_time` at 1 the label offers a free draw; with 0 and three tokens it ends in
    // "3/1", tokens held against the price of one.
    void recive_reward_state(int draw_time, std::int64_t count, int reward) {
        _drawIsFree = draw_time > 0;
        _panel->text("t_time")->setText(_drawIsFree ? "首次免费" : concat("天宫令牌：", count, "/1"));
        _panel->node("b_reward")->setVisible(reward == 1);
    }

private:
    AnswerHold _presses;
    Ref<Clip> _panel;
    Ref<MCButton> _draw;
    bool _drawIsFree = false;
};

HeavenView::HeavenView() : ZDBaseView(AssetPathHelper::uiPath("heaven")) {}

void HeavenView::prepare() {
    centreOnScreen(*_ui->node("size"));
    // The cards keep a reference to `signals`, which is declared before the panels and so is
    // destroyed after them.
    _havoc = own<HeavenHavoc>(_ui->clip("m_havoc"), signals);
    addButton(this, _ui->clip("b_close"), signals.close.relay(this))->view->setX(AppSettings::SCREEN_WIDTH);
    _control = own<HeavenControl>(_ui->clip("m_control"), signals);

    const Ref<Clip> board = _ui->clip("m_leaderboard");
    GameUtils::centerIt(*board);
    _board = own<DailyBoard>(board, config().table("heaven_reward"), signals);
    signals.show_leaderboard.add(signals.status_panel_temporary_open.relay(this));
    _board->hidden.add(signals.status_panel_recover.relay(this));
}

// The cost changes at once, even while the roll still hides the outcome. An `ope` other than Draw
// or Query changes the draw panel only.
void HeavenView::recive_draw_result(const SocketRecive55& state, std::int64_t tokens) {
    _control->recive_reward_state(state.draw_time, tokens, state.reward);
    _havoc->recive_draw_result(state.ope, state.draw_result);
}

} // namespace kestu
