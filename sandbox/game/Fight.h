#pragma once

#include "commonModule/models/packets/CombatPackets.h"
#include "sandbox/game/Chance.h"

namespace kestu::sandbox {

/// A state that a skill leaves on a fighter.
struct Condition {
    enum Effect { None, Stunned, Sealed, Hurting, Weakened, Shielded, Strengthened, Regenerating };

    int code = 0; ///< Its key in the "combat_effect" table.
    Effect effect = None;
    int rounds = 0; ///< The fighter's turns for which it lasts.
};

/// What a skill does in a fight. Left as it is, this is the plain attack.
struct Move {
    /// The last two heal.
    enum Aim { One, FrontRow, BackRow, All, Ally, Team };

    int skill = SocketCombatAttackVO::NormalAttack;
    Aim aim = One;
    double might = 1; ///< On each target, in plain blows.
    Condition condition;
    int conditionPercent = 0;

    bool heals() const { return aim >= Ally; }
};

/// One seat of a side. Its partner's `capacity` alone says how hard it hits and how much it can take; hp are the
/// scale on which that is shown. So a fight follows the powers that the player sees, however the tables are balanced.
struct Fighter {
    SocketPartnerVO partner; ///< An empty seat has the id 0.
    std::vector<Move> moves;
    std::optional<Move> superMove;
};

/// A team as it enters a fight.
struct Side {
    SocketCombatTeamVO header;
    std::array<Fighter, 5> seats;

    /// Makes every fighter, and the power in the header, so many times as strong.
    Side& scale(double factor);
};

/// What is to be fought. The challenger stands on the left and meets the waves one after another.
struct Match {
    SocketCombatRecordVO::Kind kind = SocketCombatRecordVO::Other;
    int scene = 0;
    Side challenger;
    std::vector<Side> waves;
    bool mustWin = false; ///< For the tutorial: the challenger is helped as much as it takes.
};

/// A fight that has been fought; every mode's fights are these. It changes nobody's state.
class Fight {
public:
    /// Throws if there is no wave, or a side has no fighter.
    Fight(const Match& match, Chance& chance);

    /// Whether the challenger won.
    bool won() const { return _won; }

    /// The record to play back, which ends with these gains and the winner.
    SocketCombatRecordVO record(SocketCombatResultVO gains = {}) const;
    SocketRecive14 packet(SocketCombatResultVO gains = {}) const { return {record(std::move(gains))}; }

private:
    SocketCombatRecordVO _record;
    bool _won = false;
};

} // namespace kestu::sandbox
