/*
 * Builds each result panel on its own child of one clip, and lets CombatVerdict choose the panel
 * that a fight gets. show fills that panel while the shared clip is still unscaled to nothing or
 * hidden, then zooms the clip in. The panel's own effects wait for zoomedIn, which the end of the
 * zoom calls.
 */
#include "gameModule/views/combat/CombatResult.h"

#include "core/AppSettings.h"
#include "gameModule/views/combat/CombatResultPanels.h"
#include "platform/display/Tween.h"

namespace kestu {

CombatResult::CombatResult(Ref<Clip> ui, CombatRecordViewSignalBus& signals) : _ui(std::move(ui)) {
    using enum CombatVerdict::Panel;
    _panels[PlunderWon] = own<Victory0>(_ui->clip("p_v_0"), signals);
    _panels[RunWon] = own<Victory1>(_ui->clip("p_v_1"), signals);
    _panels[StageWon] = own<Victory2>(_ui->clip("p_v_2"), signals);
    _panels[ArenaWon] = own<Victory3>(_ui->clip("p_v_3"), signals);
    _panels[GuildWarWon] = own<Victory4>(_ui->clip("p_v_4"), signals);
    _panels[SeatWon] = own<Victory5>(_ui->clip("p_v_5"), signals);
    _panels[PlunderLost] = own<Defeat0>(_ui->clip("p_d_0"), signals);
    _panels[StageLost] = own<Defeat1>(_ui->clip("p_d_1"), signals);
    _panels[RunLost] = own<Defeat2>(_ui->clip("p_d_2"), signals);
    _panels[ArenaLost] = own<Defeat3>(_ui->clip("p_d_3"), signals);
    _panels[GuildWarLost] = own<Defeat4>(_ui->clip("p_d_4"), signals);
    _ui->setX(AppSettings::SCREEN_WIDTH >> 1);
    // show does not hide a panel shown earlier, so hide must run between two results, as it does
    // here before the first.
    hide();
}

bool CombatResult::show(const CombatOutcome& outcome) {
    const std::optional<CombatVerdict> verdict = CombatVerdict::of(outcome);
    if (!verdict)
        return false;
    CombatResultPanel* const panel = _panels[verdict->panel].get();
    panel->show(outcome, *verdict);
    _ui->setScale(0);
    _ui->show();
    tween(_ui, 0.5).scale(1).ease(Ease::BackInOut).onComplete({panel, &CombatResultPanel::zoomedIn});
    return true;
}

void CombatResult::hide() {
    // Stopped first, so that a zoom cut short does not go on to scale the clip and play the
    // effects of a hidden panel.
    stopTweens(*_ui);
    _ui->hide();
    for (const Ref<CombatResultPanel>& panel : _panels)
        panel->hide();
}

} // namespace kestu
