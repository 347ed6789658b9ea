#pragma once

#include "gameModule/models/CombatRecordVO.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "platform/Geometry.h"

namespace kestu {

enum class CombatSide { Left, Right };

/// What the parts of one playback tell each other. A signal that carries a callback is a question, which every
/// fighter it concerns answers at once.
struct CombatRecordViewSignalBus {
    // To the mediator, before a wave. The numbers are the skills that the wave uses.
    Signal<QString> playBGM;
    Signal<> scene_ready;
    Signal<CombatSidesVO, std::vector<int>> team_into_battle;

    // To the fighters. Of a run of hp steps, the flagged one ends the run.
    Signal<CombatAttackVO> attack;
    Signal<CombatAttackVO> under_attack;
    Signal<CombatRoleStateVO> role_state;
    Signal<CombatHPVO, bool> hp_change;

    /// Where to stand to strike the fighter with this id.
    Signal<int, Callback<Point>> attack_point_query;

    /// Where the enemies of this profession show its icon.
    Signal<int, Callback<Point>> query_type_icon_position;

    // To the screen.
    Signal<> action_over;
    Signal<Point, CombatSide> role_dead;
    Signal<> replay;

    // To the mediator: the result panel shows, and the ways to leave.
    Signal<> result_shown;
    Signal<> close;
    Signal<> heaven_continue;
    Signal<> inferno_continue;
    Signal<Ref<ItemVO>> icon_click;
    Signal<GrowScreen> open_ui;
};

} // namespace kestu
