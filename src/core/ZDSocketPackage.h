#pragma once

#include "core/Wire.h"

#include <concepts>

// A packet is a plain aggregate with its type as the constant `TYPE` and, if it has fields, a `parser` that lists
// them for reading and writing alike. See docs/protocol.md.

namespace kestu {

/// The type byte of a packet that the client sends.
enum SendType : int {};

/// The type byte of a packet that the server sends.
enum ReciveType : int {};

template <class Packet>
concept IZDSocketSendPackage = std::same_as<decltype(Packet::TYPE), const SendType>;

template <class Packet>
concept IZDSocketRecivePackage = std::same_as<decltype(Packet::TYPE), const ReciveType>;

template <class Packet>
concept IZDSocketPackage = IZDSocketSendPackage<Packet> || IZDSocketRecivePackage<Packet>;

/// The first byte of a payload or body, or -1 if it is empty.
int packetType(const QByteArray& bytes);

/// The name of the packet's class.
QString packetName(SendType type);
QString packetName(ReciveType type);

/// Writes the type byte, or reads it and fails through `ZDLogger::error` if it is another.
void carryType(Wire& wire, SendType type);
void carryType(Wire& wire, ReciveType type);

/// Carries a whole packet: its type byte, then its fields.
template <IZDSocketPackage Packet>
void carry(Wire& wire, Packet& packet) {
    carryType(wire, Packet::TYPE);
    if constexpr (!std::is_empty_v<Packet>)
        packet.parser(wire);
}

template <IZDSocketPackage Packet>
QByteArray encode(Packet packet) {
    Wire wire = Wire::writer();
    carry(wire, packet);
    return wire.bytes();
}

/// Reads into `packet` and ignores any bytes behind its last field. Throws `MalformedPacket` if there are too few.
template <IZDSocketPackage Packet>
Packet decode(const QByteArray& bytes, Packet packet = {}) {
    Wire wire = Wire::reader(bytes);
    carry(wire, packet);
    return packet;
}

/// The debug text, to which a packet's `toStr` adds the fields worth logging. Secrets are never among them.
template <IZDSocketPackage Packet>
QString toString(const Packet& packet) {
    QString suffix;
    if constexpr (requires { packet.toStr(); })
        suffix = packet.toStr();
    return concat(packetName(Packet::TYPE), "[type:", int{Packet::TYPE}, suffix, "]");
}

/// Any outgoing packet, ready to be sent. Every `SocketSendN` converts to it.
class ZDSocketSendBase {
public:
    template <IZDSocketSendPackage Packet>
    ZDSocketSendBase(Packet packet) : _rawData(encode(std::move(packet))) {}

    int type() const { return packetType(_rawData); }
    const QByteArray& rawData() const { return _rawData; }

private:
    QByteArray _rawData;
};

/// Any incoming packet, still to be parsed as the `SocketReciveN` that its type names.
class ZDSocketReciveBase {
public:
    explicit ZDSocketReciveBase(QByteArray body) : _body(std::move(body)) {}

    int type() const { return packetType(_body); }

    /// Throws `MalformedPacket`.
    template <IZDSocketRecivePackage Packet>
    Packet as(Packet packet = {}) const {
        return decode(_body, std::move(packet));
    }

private:
    QByteArray _body;
};

} // namespace kestu
