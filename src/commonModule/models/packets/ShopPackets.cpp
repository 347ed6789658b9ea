/*
 * Lays out the shop, treasury, recruiting, refinery and wheel packets; requests send their whole
 * set of fields whatever the action, so unused ones still take their place.
 */
#include "commonModule/models/packets/ShopPackets.h"

namespace kestu {

void SocketSend35::parser(Wire& wire) {
    // The request counts its entries with Count16, but the reply in SocketRecive35 uses Count32.
    wire.list(Wire::Count16, list);
}

void SocketBoughtVO::parser(Wire& wire) {
    wire.i32(id, count);
}

void SocketRecive35::parser(Wire& wire) {
    wire.list(Wire::Count32, list);
}

void SocketSend37::parser(Wire& wire) {
    wire.i8(id);
}

void SocketTreasuryMaterialVO::parser(Wire& wire) {
    wire.i32(id, num);
}

void SocketTreasuryVO::parser(Wire& wire) {
    wire.i32(order, time, prizeVec).record(materialVec);
}

void SocketRecive37::parser(Wire& wire) {
    wire.record(scTreVO);
}

void SocketRecive38::parser(Wire& wire) {
    wire.i32(num);
}

void SocketRecive39::parser(Wire& wire) {
    // Section 3 is found in `vec[2]`.
    wire.i8(vec);
}

void SocketRecive58::parser(Wire& wire) {
    wire.i8(typeId).list(Wire::Count32, list);
}

void SocketSend61::parser(Wire& wire) {
    wire.i8(act).i32(count);
}

void SocketRecive61::parser(Wire& wire) {
    // Grouped by kind, not by pool: both draw counters come before both times.
    wire.i32(draw1, draw2, time1, time2);
}

void SocketSend64::parser(Wire& wire) {
    wire.i8(stype).i32(value, num);
}

void SocketRecive64::parser(Wire& wire) {
    wire.i32(list);
}

void SocketSend66::parser(Wire& wire) {
    wire.i8(stype).i32(value);
}

void SocketRecive66::parser(Wire& wire) {
    // With `value1` at 3, the next switch costs 4 dragon scales.
    wire.i32(list, value1);
}

} // namespace kestu
