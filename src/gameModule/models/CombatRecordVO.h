#pragma once

#include "commonModule/models/packets/CombatPackets.h"
#include "gameModule/models/ItemVO.h"

namespace kestu {

using CombatTeamVO = SocketCombatTeamVO;
using CombatRoleStateVO = SocketCombatRoleStateVO;
using CombatHPVO = SocketCombatHPVO;

/// Both sides, left then right. The steps that follow name these partners by id.
struct CombatSidesVO {
    std::array<CombatTeamVO, 2> teams;
    std::array<std::array<Ref<PartnerVO>, 5>, 2> partners; ///< Never null: an empty seat has id 0.
};

/// The start of a round.
struct CombatRoundVO {};

/// What an action did to one fighter.
struct CombatTargetVO : SocketCombatTargetVO {
    QString toString() const;
};

/// One fighter's action.
struct CombatAttackVO {
    static constexpr int HpUnchanged = SocketCombatAttackVO::HpUnchanged;
    static constexpr int NormalAttack = SocketCombatAttackVO::NormalAttack;

    CombatAttackVO() = default;
    explicit CombatAttackVO(const SocketCombatAttackVO& wire);

    QString toString() const;

    int attacker = 0;
    int attacker_hp = 0;
    int attack_type = NormalAttack;            ///< Otherwise the skill used.
    HashMap<int, Ref<CombatTargetVO>> targets; ///< By partner id; the first is the main one.
};

/// How a fight ended and what it gave.
struct CombatResultVO {
    using enum SocketCombatResultVO::Winner;

    CombatResultVO() = default;
    explicit CombatResultVO(const SocketCombatResultVO& wire);

    int winner = 0;
    int exp = 0;
    int money = 0;
    int plunder = 0; ///< Points that pass from the loser to the winner.
    int faction_score = 0;
    std::vector<Ref<ItemVO>> items;
};

/// As on the wire, what is wider than a pointer is boxed.
using CombatStep = std::variant<Boxed<CombatSidesVO>, Boxed<CombatAttackVO>, CombatRoundVO, Boxed<CombatResultVO>,
                                Boxed<CombatRoleStateVO>, CombatHPVO>;

/// One fight in playing order. It is only read, so that it can be played again; it may lack its result.
struct CombatRecordVO {
    using enum SocketCombatRecordVO::Kind;

    CombatRecordVO() = default;
    explicit CombatRecordVO(const SocketCombatRecordVO& wire);

    int type = 0;
    int scene = 0;
    std::vector<CombatStep> record;
};

} // namespace kestu
