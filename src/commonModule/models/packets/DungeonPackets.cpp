/*
 * Lays out the packets for stages, the hang-up run, boss-farming seats and realm orders, with one
 * field chain for both directions.
 */
#include "commonModule/models/packets/DungeonPackets.h"

namespace kestu {

void SocketSend3::parser(Wire& wire) {
    wire.i32(scene).i8(place);
}

QString SocketSend3::toStr() const {
    return concat("进入场景 : ", scene, "place", place);
}

void SocketRecive3::parser(Wire& wire) {
    wire.record(ssVO);
}

void SocketRecive26::parser(Wire& wire) {
    wire.record(sfVO);
}

void SocketSend27::parser(Wire& wire) {
    wire.i32(id);
}

void SocketOccupantVO::parser(Wire& wire) {
    wire.i32(ava).utf(name).i32(combat, exp);
}

void SocketRecive27::parser(Wire& wire) {
    constexpr int Occupied = 1;
    // Each seat starts with a marker, and only marker 1 is followed by an occupant. When writing,
    // the marker comes from the seat; when reading, an empty seat gets its occupant by `emplace`
    // before the record fills it.
    wire.i32(cd).list(Wire::Count8, data, [&](Seat& seat) {
        int marker = seat ? Occupied : 0;
        wire.i8(marker);
        if (marker == Occupied)
            wire.record(seat ? *seat : seat.emplace());
    });
}

void SocketSend34::parser(Wire& wire) {
    wire.i8(check).i32(model, id);
}

void SocketCampTaskVO::parser(Wire& wire) {
    wire.i32(model, complete).i8(state);
}

void SocketCampVO::parser(Wire& wire) {
    wire.list(Wire::Count32, taskVec);
}

void SocketRecive34::parser(Wire& wire) {
    wire.record(scVO);
}

} // namespace kestu
