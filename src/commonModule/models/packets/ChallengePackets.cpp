/*
 * Lays out the arena, plunder, heaven ladder and inferno packets on the wire. Each `parser` names
 * its fields in wire order, and the same chain serves reading and writing, so the order and width
 * of the calls are the format. A packet's parser hands over to the record it holds, which in turn
 * carries its own lists and seats.
 */
#include "commonModule/models/packets/ChallengePackets.h"

namespace kestu {

void SocketSend22::parser(Wire& wire) {
    wire.i8(act).i32(target);
}

QString SocketSend22::toStr() const {
    return concat("act:", int{act}, "\target", target);
}

void SocketArenaPartnerVO::parser(Wire& wire) {
    wire.i32(modle, exp);
}

// `vec` is an array of five and goes without a count, so an empty seat still takes its place, as
// `modle` 0.
void SocketArenaTargetVO::parser(Wire& wire) {
    wire.i32(ranking, id).utf(name).i32(head, exp, power, tactical).record(vec);
}

void SocketArenaVO::parser(Wire& wire) {
    wire.i32(ranking, challenge, delay, time).i8(prize).list(Wire::Count8, targets);
}

void SocketRecive22::parser(Wire& wire) {
    wire.record(scArVO);
}

void SocketSend28::parser(Wire& wire) {
    wire.i8(lnum).i32(id);
}

QString SocketSend28::toStr() const {
    return concat("lnum:", int{lnum}, "id:", id);
}

void SocketPlunderShowVO::parser(Wire& wire) {
    wire.i32(lnum, gcd, state, fcd);
}

void SocketRecive28::parser(Wire& wire) {
    wire.record(scVo);
}

void SocketPlunderPartnerVO::parser(Wire& wire) {
    wire.i32(model, exp);
}

void SocketPlunderCheckVO::parser(Wire& wire) {
    wire.i32(tpl, avatarId).utf(name).i32(exp, formation, plunder, military, match);
    wire.list(Wire::Count32, items).record(vec);
}

void SocketRecive29::parser(Wire& wire) {
    wire.record(scVo);
}

void SocketSend55::parser(Wire& wire) {
    wire.i8(ope);
}

QString SocketSend55::toStr() const {
    return concat("大闹天宫操作:", int{ope});
}

void SocketRecive55::parser(Wire& wire) {
    wire.i8(ope).i32(draw_result, draw_time).i8(reward);
}

void SocketBoardRowVO::parser(Wire& wire) {
    wire.i32(rank, id).utf(name).i32(combat, stages, level);
}

// Packets 56 and 60 both inherit this layout, so a change here alters the heaven ladder's board
// and the inferno's alike.
void SocketBoardVO::parser(Wire& wire) {
    wire.i32(rank_yesterday, rank_today, result).i8(reward).list(Wire::Count32, leaderboard_data);
}

void SocketSend59::parser(Wire& wire) {
    wire.i8(act).list(Wire::Count16, args);
}

void SocketInfernoTeamVO::parser(Wire& wire) {
    wire.i32(id).utf(name).i32(vip, lvl, bet, zl, icon);
}

void SocketRecive59::parser(Wire& wire) {
    wire.i8(battle, award).i32(num, count).list(Wire::Count32, list);
}

// The rows are the same records as in packet 59.
void SocketRecive62::parser(Wire& wire) {
    wire.list(Wire::Count32, list);
}

} // namespace kestu
