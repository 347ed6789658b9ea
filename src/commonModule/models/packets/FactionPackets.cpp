/*
 * Lays out the guild packets: requests, the guild list, the player's own guild and the guild war.
 * Each chain is the wire order for reading and writing alike, and nested lists carry their own
 * counts.
 */
#include "commonModule/models/packets/FactionPackets.h"

namespace kestu {

void SocketSend40::parser(Wire& wire) {
    wire.i8(lx).utf(name).list(Wire::Count16, list);
}

void SocketRecive40::parser(Wire& wire) {
    wire.utf(factionName);
}

void SocketFactionListVO::parser(Wire& wire) {
    wire.utf(factionName).i8(factionRenown).i32(factionExp).utf(name).i32(people, contribution).i8(request);
}

void SocketRecive41::parser(Wire& wire) {
    wire.list(Wire::Count32, faciton);
}

void SocketFactionMemberVO::parser(Wire& wire) {
    wire.i32(playerId).utf(playerName).i32(playerExp).i8(position).i32(jjc, lastLogin, contribution, lot);
}

void SocketFactionRequestVO::parser(Wire& wire) {
    wire.i32(palyerId).utf(palyerName).i32(playerExp, jjc, lastLogin);
}

void SocketFactionEventVO::parser(Wire& wire) {
    wire.utf(explain).i32(timer);
}

void SocketFactionVO::parser(Wire& wire) {
    wire.i32(ranking).utf(factionName).i8(factionRenown).utf(notice).i32(exp, contribution);
    // `godExp` and `godUse` are arrays of four without a count: all four values of the first come
    // before those of the second.
    wire.i8(check).i32(checkzl, checkdj, facCombat).i8(apply).i32(godExp, godUse);
    wire.list(Wire::Count32, member).list(Wire::Count32, request).list(Wire::Count32, event);
}

void SocketRecive42::parser(Wire& wire) {
    wire.record(sfVo);
}

void SocketFactionCombatListVO::parser(Wire& wire) {
    wire.i8(result).i32(combatId).utf(explain).i32(count);
}

void SocketFactionCombatRankinVO::parser(Wire& wire) {
    wire.i32(rankin).utf(name).i32(zl, score);
}

void SocketFactionCombatVO::parser(Wire& wire) {
    wire.i32(facRankin).utf(facName).i32(facExp).utf(master).i32(facMember, facZl, facScore, facLs, facTime);
    wire.i32(myRankin, myScore, myZl, myPowerUp, myPowerUpNum);
    // `fac` and `person` have the same row type, so swapping them would still compile but would
    // mix up the guild and player rankings.
    wire.list(Wire::Count32, event).list(Wire::Count32, fac).list(Wire::Count32, person);
}

void SocketRecive49::parser(Wire& wire) {
    wire.record(sfcVo);
}

void SocketRecive65::parser(Wire& wire) {
    wire.utf(facName);
}

} // namespace kestu
