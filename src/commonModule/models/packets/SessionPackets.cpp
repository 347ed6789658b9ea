/*
 * Lays out the packets for login, player state, settings and notices. Most parsers are a flat run
 * of fields, but the login reply ends early unless its flag reports success. Callers must
 * therefore check that flag before using the records behind it.
 */
#include "commonModule/models/packets/SessionPackets.h"

namespace kestu {

void SocketRecive0::parser(Wire& wire) {
    // The order on the wire is not that of the members: `targetList[0]` comes before the sign-in
    // counts, and the other two only after `mailNum`. Passing `targetList` whole would shift the
    // counts in between.
    wire.i32(server_time, targetList[0], signinList, mailNum, targetList[1], targetList[2], facNum);
}

void SocketSend1::parser(Wire& wire) {
    wire.utf(token).i32(version);
}

QString SocketSend1::toStr() const {
    // The token is left out, so the login credential does not appear in this text.
    return concat("version:", version);
}

void SocketRecive1::parser(Wire& wire) {
    wire.i8(login_flag);
    // With `NeedsName` or `NeedsStarter` the packet is the flag alone; going on would read fields
    // that were not sent. The records below then keep the values they had.
    if (login_flag != LoggedIn)
        return;
    wire.record(socketPlayerVO).record(socketFarmVO);
    wire.list(Wire::Count32, socketItems).list(Wire::Count32, socketTempItems);
    wire.list(Wire::Count32, socketPartners).list(Wire::Count32, socketTasks).list(Wire::Count32, socketScenes);
    wire.list(Wire::Count32, socketFormations).list(Wire::Count32, socketMails);
}

void SocketSend2::parser(Wire& wire) {
    wire.utf(nickname);
}

QString SocketSend2::toStr() const {
    return concat("nickname:", nickname);
}

void SocketSend9::parser(Wire& wire) {
    wire.i32(partner);
}

QString SocketSend9::toStr() const {
    return concat("partner:", partner);
}

void SocketRecive20::parser(Wire& wire) {
    wire.record(spVO);
}

void SocketSend47::parser(Wire& wire) {
    wire.i8(action);
}

void SocketRecive47::parser(Wire& wire) {
    wire.i32(step);
}

void SocketSend50::parser(Wire& wire) {
    wire.i8(action).i32(volume, sellQuality, sellType);
}

QString SocketSend50::toStr() const {
    return concat("action:", int{action}, "\volume:", volume);
}

void SocketSetVO::parser(Wire& wire) {
    wire.i32(temp, lastTime);
}

void SocketRecive50::parser(Wire& wire) {
    wire.i32(num, pz, lx, time).record(socketSetVO);
}

void SocketRecive200::parser(Wire& wire) {
    wire.i8(del_type).list(Wire::Count32, list);
}

void SocketRecive250::parser(Wire& wire) {
    wire.i8(code).utf(msg);
}

} // namespace kestu
