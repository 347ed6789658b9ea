/*
 * Talks to the sandbox's game server over a bare socket, without the client. Arriving bytes
 * collect in the reader, and listen() takes whole bodies out once the server has settled. The
 * constructor must get the key first, since every payload sent is framed with it.
 */
#include "support/RawClient.h"

namespace kestu {

std::vector<int> Replies::types() const {
    std::vector<int> list;
    std::ranges::transform(bodies, std::back_inserter(list), packetType);
    return list;
}

QString Replies::refusal() const {
    // The first message with the Info code wins; without one the result is empty.
    for (const SocketRecive250& message : all<SocketRecive250>()) {
        if (message.code == SocketRecive250::Info)
            return message.msg;
    }
    return {};
}

RawClient::RawClient(sandbox::Sandbox& sandbox) : _sandbox(sandbox) {
    // Added before connecting, so that the server's first bytes are not missed.
    _socket.dataArrived.add({this, [this](const QByteArray& bytes) { _reader.append(bytes); }});
    _socket.connect("127.0.0.1", sandbox.game().port());
    // The server speaks first, and at(0) relies on that.
    _key = keyIn(listen().bodies.at(0));
}

Replies RawClient::logIn(const QString& account) {
    sandbox::Accounts& accounts = _sandbox.accounts();
    return ask(SocketSend1{accounts.issueToken(accounts.channelUser(account)), 103});
}

Replies RawClient::askRaw(const QByteArray& payload) {
    _socket.write(framePayload(payload, _key, _sandbox.salt()).value());
    return listen();
}

Replies RawClient::listen() {
    EXPECT_TRUE(pumpUntil([this] { return _sandbox.game().hasSettled(_socket); }));
    Replies replies;
    // Takes bodies until the reader has no complete one left.
    while (const std::optional<QByteArray> body = _reader.next())
        replies.bodies.push_back(*body);
    return replies;
}

} // namespace kestu
