/*
 * Turns a finished fight into the panel, the line of text and the prestige that the viewer gets.
 * CombatVerdict::of picks the rule by the kind of fight: some kinds look only at whether the left
 * side won, while arena, plunder and guild war also weigh which side the viewer belongs to. It
 * keeps no state and changes nothing in the outcome.
 */
#include "gameModule/views/combat/CombatVerdict.h"

namespace kestu {
namespace {

using enum CombatVerdict::Panel;

/// The arena's prestige is not in the record, and only the challenger earns any.
constexpr int PrestigeForWin = 20;
constexpr int PrestigeForLoss = 5;

bool leftWon(const CombatOutcome& fight) {
    return fight.crVO.winner == CombatResultVO::Left;
}

// Not the negation of leftWon: a result that names neither side makes both false.
bool rightWon(const CombatOutcome& fight) {
    return fight.crVO.winner == CombatResultVO::Right;
}

QString winnerLine(const CombatOutcome& fight) {
    return concat(leftWon(fight) ? fight.ctl.name : fight.ctr.name, "胜利了");
}

/// The challenger stands on the left, and the ranks are those before the fight.
CombatVerdict judgeArena(const CombatOutcome& fight) {
    const QString unchanged = "您的竞技场排名没有变化";
    // A larger number is a worse rank. Challenger 12 against defender 8 puts the rank at stake;
    // challenger 5 against 8 does not.
    const bool rankAtStake = fight.ctl.rank > fight.ctr.rank;
    if (!fight.selfForce)
        return {ArenaWon, winnerLine(fight)};
    if (fight.selfForce == CombatSide::Right) {
        // A defender who keeps the rank has won, whoever was left standing.
        if (rightWon(fight) || !rankAtStake)
            return {ArenaWon, unchanged};
        // The ranks change hands, so each side is told the other's: with 12 against 8, the beaten
        // defender falls to 12 and the winning challenger rises to 8.
        return {ArenaLost, concat("您的竞技场排名下降至第", fight.ctl.rank, "名")};
    }
    if (!leftWon(fight))
        return {ArenaLost, unchanged, PrestigeForLoss};
    return {ArenaWon, rankAtStake ? concat("您的竞技场排名提升至第", fight.ctr.rank, "名") : unchanged, PrestigeForWin};
}

CombatVerdict judgeGuildWar(const CombatOutcome& fight) {
    std::optional<CombatSide> side = fight.selfForce;
    // The guild counts before the viewer's own side, so a member who only looks on still sees the
    // guild's victory or defeat.
    if (fight.selfFaction == fight.ctl.faction)
        side = CombatSide::Left;
    else if (fight.selfFaction == fight.ctr.faction)
        side = CombatSide::Right;
    if (!side)
        return {GuildWarWon, winnerLine(fight)};
    // Both tests agreeing means a win: if the left lost and the viewer is on the right, false
    // equals false.
    return {leftWon(fight) == (side == CombatSide::Left) ? GuildWarWon : GuildWarLost};
}

CombatVerdict judgePlunder(const CombatOutcome& fight) {
    const bool won = fight.selfForce == CombatSide::Left ? leftWon(fight) : rightWon(fight);
    return {won ? PlunderWon : PlunderLost};
}

} // namespace

std::optional<CombatVerdict> CombatVerdict::of(const CombatOutcome& outcome) {
    // Takes the left side as the player's, without asking selfForce. A loss carries no text and no
    // prestige.
    const auto byWinner = [&](const CombatVerdict& won, Panel lost) {
        return leftWon(outcome) ? won : CombatVerdict{lost};
    };
    switch (outcome.type) {
    case CombatRecordVO::Stage: return byWinner({StageWon}, StageLost);
    case CombatRecordVO::Arena: return judgeArena(outcome);
    case CombatRecordVO::FarmSeat: return byWinner({SeatWon, "您成功抢到挂机位"}, RunLost);
    case CombatRecordVO::Plunder: return judgePlunder(outcome);
    case CombatRecordVO::GuildWar: return judgeGuildWar(outcome);
    case CombatRecordVO::Other: return byWinner({SeatWon}, RunLost);
    case CombatRecordVO::Heaven:
    case CombatRecordVO::Inferno: return byWinner({RunWon}, RunLost);
    default: return std::nullopt;
    }
}

} // namespace kestu
