/*
 * Assembles the arena screen and passes data down to its parts. prepare hands one signal bus to
 * the podiums, the two panels and the buttons, so they reach the mediator without knowing it. The
 * mediator pushes data back through setData, updatasw and openRward, the first and last of which
 * need the parts made in prepare.
 */
#include "gameModule/views/arena/ArenaView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "gameModule/models/ArenaModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/views/arena/ArenaPanels.h"
#include "gameModule/views/arena/ArenaViewBottom.h"
#include "gameModule/views/common/Placing.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {

ArenaView::ArenaView() : ZDBaseView(AssetPathHelper::uiPath("arena")) {}

void ArenaView::prepare() {
    _bottom = own<ArenaViewBottom>(_ui->clip("arena_buttom"), signals);
    _award = own<ArenaViewAward>(_ui->clip("get_award_view"), signals);
    // Not kept in a member, because the view never calls it: it opens itself on openOtherInfo,
    // which the podiums dispatch.
    own<ArenaViewInfo>(_ui->clip("get_rival_info"), signals);

    addButton(this, _ui->clip("btn_close"), signals.closeView.relay(this));
    addButton(this, _ui->clip("btn_ranking"), signals.openLearderboard.relay(this));
    addButton(this, _ui->clip("btn_exchange"), signals.openExchange.relay(this));
    addButton(this, _ui->clip("btn_award"), signals.openRward.relay(this));
    addButton(this, _ui->clip("num/btn_add"), _presses.guard(this, signals.addChallenge.relay(this)));
    addButton(this, _ui->clip("btn_report"), [this] {
        // Dispatched ahead of closeView, while the screen is still open.
        signals.openReport.dispatch();
        signals.closeView.dispatch();
    });

    // Each call returns the edge for the next button, so the order of the names is their order
    // from the right edge of the screen inwards.
    double right = AppSettings::SCREEN_WIDTH;
    for (const char* name : {"btn_close", "btn_ranking", "btn_report", "btn_exchange", "btn_award"})
        right = alignRight(*_ui->node(name), right);
    centreOnScreen(*_ui->node("num"));
}

void ArenaView::setData(const ArenaVO& arena, const PlayerVO& player) {
    _bottom->setData(arena, player);
    _ui->text("info/txt_name")->setText(player.name);
    _ui->text("info/txt_level")->setText(GameUtils::getLevel(player.exp), "级");
    _ui->text("info/tx_power")->setText(player.combat);
    _ui->text("info/txt_ranking")->setText(arena.ranking, "名");
    _ui->text("num/num_bottom/txt_number")->setText("今日剩余挑战次数:", arena.challenge);
}

void ArenaView::updatasw(int value) {
    _ui->text("info/txt_prestige")->setText(value);
}

void ArenaView::openRward(int rank, int time, int prize) {
    _award->setData(rank, time, prize);
}

} // namespace kestu
