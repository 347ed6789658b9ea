#pragma once

#include "commonModule/models/packets/SocketRecords.h"
#include "platform/Boxed.h"

#include <array>
#include <variant>
#include <vector>

namespace kestu {

/// Asks for a stored fight.
struct SocketSend25 {
    static constexpr SendType TYPE{25};

    int id = 0;

    void parser(Wire& wire);
};

/// The header of one side of a fight.
struct SocketCombatTeamVO {
    int rank = 0; ///< In the arena.
    QString name; ///< The playback finds the player's side by it.
    int ava = 0;
    int exp = 0;
    int combat = 0;
    int formation = 0;
    QString faction;

    void parser(Wire& wire);
};

/// What an action did to one fighter.
struct SocketCombatTargetVO {
    int id = 0;
    int c_hp = 0; ///< The hp that are left.
    bool miss = false;
    bool crit = false;

    void parser(Wire& wire);
};

/// One fighter's action.
struct SocketCombatAttackVO {
    static constexpr int HpUnchanged = -1;
    static constexpr int NormalAttack = 0;

    int attacker = 0;
    int attacker_hp = HpUnchanged;
    int attack_type = NormalAttack;            ///< Otherwise the skill used.
    std::vector<SocketCombatTargetVO> targets; ///< The first is the main one.

    void parser(Wire& wire);
};

/// How a fight ended and what it gave.
struct SocketCombatResultVO {
    enum Winner { Left = 1, Right };

    int winner = 0;
    int exp = 0;
    int money = 0;
    int plunder = 0; ///< Points that pass from the loser to the winner.
    int faction_score = 0;
    std::vector<SocketItemVO> items;

    void parser(Wire& wire);
};

/// A state that begins or ends on a fighter.
struct SocketCombatRoleStateVO {
    static constexpr int FullRage = 100000000; ///< Its glow hides the other's.
    static constexpr int RisingRage = 200000000;

    int id = 0;
    int state = 0; ///< A rage mark, or a key of the "combat_effect" table.
    int enabled = 0;

    void parser(Wire& wire);
};

/// A change of hp outside an action.
struct SocketCombatHPVO {
    int id = 0;
    int c_hp = 0; ///< The hp after it.

    void parser(Wire& wire);
};

/// The step that sets up both sides, left then right, for the steps that follow.
struct SocketRecive10 {
    static constexpr ReciveType TYPE{10};

    std::array<SocketCombatTeamVO, 2> teams;
    std::array<std::array<SocketPartnerVO, 5>, 2> partners;

    void parser(Wire& wire);
};

/// The step in which a fighter acts.
struct SocketRecive11 {
    static constexpr ReciveType TYPE{11};

    SocketCombatAttackVO scaVO;

    void parser(Wire& wire);
};

/// The step that ends the fight.
struct SocketRecive12 {
    static constexpr ReciveType TYPE{12};

    SocketCombatResultVO scrVO;

    void parser(Wire& wire);
};

/// The step that begins a round.
struct SocketRecive13 {
    static constexpr ReciveType TYPE{13};
};

/// The step in which a state begins or ends.
struct SocketRecive43 {
    static constexpr ReciveType TYPE{43};

    SocketCombatRoleStateVO sceVO;

    void parser(Wire& wire);
};

/// The step in which hp change.
struct SocketRecive54 {
    static constexpr ReciveType TYPE{54};

    SocketCombatHPVO schpVO;

    void parser(Wire& wire);
};

/// One step of a fight. These packets exist only inside packet 14. What is wider than a pointer is boxed, so that a
/// step costs 16 bytes, however many one-byte rounds a stream holds.
using SocketCombatStep = std::variant<Boxed<SocketRecive10>, Boxed<SocketRecive11>, SocketRecive13,
                                      Boxed<SocketRecive12>, Boxed<SocketRecive43>, SocketRecive54>;

/// A whole fight in playing order.
struct SocketCombatRecordVO {
    enum Kind { Stage = 1, Arena, FarmSeat, Plunder, GuildWar, Other, Heaven, Inferno };
    static constexpr int DefaultScene = 701010100;

    int type = 0;
    int scene = 0; ///< 0 is read as `DefaultScene`.
    std::vector<SocketCombatStep> record;

    void parser(Wire& wire);
};

/// A fight to play back, whichever request started it.
struct SocketRecive14 {
    static constexpr ReciveType TYPE{14};

    SocketCombatRecordVO record;

    void parser(Wire& wire);
};

} // namespace kestu
