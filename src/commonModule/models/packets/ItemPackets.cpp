/*
 * Hands each item packet's fields to Wire in protocol order and width, so reordering or resizing
 * one changes the message itself.
 */
#include "commonModule/models/packets/ItemPackets.h"

#include <QStringList>

namespace kestu {

void SocketSend6::parser(Wire& wire) {
    wire.i32(ex_type, tpl, count);
}

void SocketSend7::parser(Wire& wire) {
    wire.i32(target, tpl, count, tip);
}

void SocketRecive8::parser(Wire& wire) {
    wire.record(siVO);
}

void SocketSend18::parser(Wire& wire) {
    wire.i8(act).list(Wire::Count16, list);
}

QString SocketSend18::toStr() const {
    // Only the first entry of `list` is shown: {5, 2} for `SellPart` gives 5, and an empty list
    // gives an empty string.
    return concat("act:", int{act}, "list:", list.empty() ? QString() : toText(list.front()));
}

void SocketRecive18::parser(Wire& wire) {
    wire.record(siVO);
}

void SocketSend21::parser(Wire& wire) {
    // `act` travels as an i32 here, not as the i8 of SocketSend18.
    wire.i32(act, id).list(Wire::Count16, args).i32(num);
}

QString SocketSend21::toStr() const {
    QStringList entries;
    for (const int entry : args)
        entries << toText(entry);
    return concat("act:", int{act}, "id:", id, "args:", entries.join(','), "\num:", num);
}

void SocketSend30::parser(Wire& wire) {
    wire.i8(ope).i32(id).list(Wire::Count16, args);
}

} // namespace kestu
