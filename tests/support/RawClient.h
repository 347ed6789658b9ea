#pragma once

#include "commonModule/models/packets/Packets.h"
#include "libs/services/SocketFrames.h"
#include "sandbox/Sandbox.h"
#include "support/Testing.h"

namespace kestu {

/// The bodies that answered one request.
struct Replies {
    std::vector<int> types() const;

    template <class Packet>
    std::vector<Packet> all() const {
        std::vector<Packet> packets;
        for (const QByteArray& body : bodies) {
            if (packetType(body) == Packet::TYPE)
                packets.push_back(decode<Packet>(body));
        }
        return packets;
    }

    /// Throws if there is none.
    template <class Packet>
    Packet last() const {
        const std::vector<Packet> packets = all<Packet>();
        if (packets.empty())
            throw Error("no packet ", int{Packet::TYPE}, " came; the refusal was \"", refusal(), "\"");
        return packets.back();
    }

    /// The text of the server's plain message, if it sent one.
    QString refusal() const;

    std::vector<QByteArray> bodies;
};

/// Talks to the sandbox's game server over a real socket, without the client: for testing the server's rules, and as
/// the other player of a journey.
class RawClient : public Owner {
public:
    /// Connects and waits for the key.
    explicit RawClient(sandbox::Sandbox& sandbox);

    Replies logIn(const QString& account);

    /// Sends a request and gives all that has arrived since the last one, up to the end of its answer.
    Replies ask(const ZDSocketSendBase& request) { return askRaw(request.rawData()); }
    Replies askRaw(const QByteArray& payload);

    /// What has arrived unasked.
    Replies listen();

    bool connected() const { return _socket.state() == TcpSocket::State::Open; }

    /// Makes the digests wrong from now on.
    void loseCount() { ++_key; }

private:
    sandbox::Sandbox& _sandbox;
    TcpSocket _socket;
    BodyReader _reader;
    std::int32_t _key = 0;
};

} // namespace kestu
