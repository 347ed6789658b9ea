/*
 * Lays out the partner and formation packets, leaving nested records to their own parsers.
 */
#include "commonModule/models/packets/PartnerPackets.h"

namespace kestu {

void SocketSend16::parser(Wire& wire) {
    wire.i32(id).i8(pos);
}

void SocketRecive17::parser(Wire& wire) {
    wire.record(spVO);
}

void SocketSend19::parser(Wire& wire) {
    // Each list has its own count, but `itemNum` pairs with `itemArr` by index: {7, 9} with {2, 1}
    // feeds two of 7 and one of 9.
    wire.i32(id).list(Wire::Count16, itemArr).list(Wire::Count16, itemNum).list(Wire::Count16, parArr);
}

void SocketSend23::parser(Wire& wire) {
    wire.i32(zfId);
}

QString SocketSend23::toStr() const {
    return concat("阵法模板 : ", zfId);
}

void SocketRecive23::parser(Wire& wire) {
    wire.record(sfVO);
}

void SocketSend48::parser(Wire& wire) {
    wire.i32(parId);
}

void SocketFriendVO::parser(Wire& wire) {
    // An empty seat shortens only `spVO`; the item list still follows.
    wire.record(spVO).list(Wire::Count32, objItem);
}

void SocketRecive48::parser(Wire& wire) {
    wire.i32(avaId).record(list);
}

void SocketSend57::parser(Wire& wire) {
    wire.i8(typeId).i32(parId, skillTpl);
}

void SocketSend63::parser(Wire& wire) {
    wire.i32(parId);
}

} // namespace kestu
