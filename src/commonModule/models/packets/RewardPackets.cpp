/*
 * Lays out the goal, sign-in, VIP gift and event packets, where fixed arrays have their length set
 * by the type and vectors are sent with a count.
 */
#include "commonModule/models/packets/RewardPackets.h"

namespace kestu {

void SocketSend32::parser(Wire& wire) {
    wire.i8(lx).i32(attain_tpl);
}

void SocketAttainTargetVO::parser(Wire& wire) {
    wire.i32(attainId, achieve, award);
}

void SocketRecive32::parser(Wire& wire) {
    wire.list(Wire::Count32, targets);
}

void SocketSend33::parser(Wire& wire) {
    wire.i8(typeId).i32(sub);
}

void SocketSigninVO::parser(Wire& wire) {
    wire.i32(today, total, onlineTime, onlineMask, levelMask, vipMask, datas, stata);
}

void SocketRecive33::parser(Wire& wire) {
    wire.record(list);
}

void SocketSend36::parser(Wire& wire) {
    wire.i8(lbId);
}

void SocketRecive36::parser(Wire& wire) {
    wire.i32(list);
}

void SocketSend67::parser(Wire& wire) {
    wire.i8(num);
}

void SocketRecive67::parser(Wire& wire) {
    // A `date1` of 5 means 25 days left, and a `state` of 101 means that tiers 1 and 3 are
    // claimed.
    wire.i32(date1, date2, state);
}

void SocketSend68::parser(Wire& wire) {
    wire.i8(num);
}

void SocketStoreVO::parser(Wire& wire) {
    wire.i32(tpl, itemNum, rebate);
}

void SocketRecive68::parser(Wire& wire) {
    // `time` is a remaining duration but `parterEndTime` a point in server time, so they can't be
    // compared directly.
    wire.i32(time).record(goodsArr).list(Wire::Count32, isbuyArr).i32(parterEndTime);
}

} // namespace kestu
