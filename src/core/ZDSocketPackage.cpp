/*
 * Carries a packet's type byte through a `Wire` in either direction and builds the names used in
 * logs and errors.
 */
#include "core/ZDSocketPackage.h"

#include "libs/utils/ZDLogger.h"

namespace kestu {
namespace {

void carryChecked(Wire& wire, auto type) {
    // `found` starts as the expected type: writing sends it and reading replaces it, so the
    // comparison matters for a reader.
    int found = type;
    wire.u8(found);
    if (found != type)
        ZDLogger::error("package is not belone ", packetName(type), "[", int{type}, "], reciveType[", found, "]");
}

} // namespace

int packetType(const QByteArray& bytes) {
    // Without the cast, a byte of 0xFF would come out as -1 where `char` is signed, the same as
    // for an empty array.
    return bytes.isEmpty() ? -1 : static_cast<std::uint8_t>(bytes.front());
}

QString packetName(SendType type) {
    return concat("SocketSend", int{type});
}

QString packetName(ReciveType type) {
    return concat("SocketRecive", int{type});
}

void carryType(Wire& wire, SendType type) {
    carryChecked(wire, type);
}

void carryType(Wire& wire, ReciveType type) {
    carryChecked(wire, type);
}

} // namespace kestu
