// The game server's stream cut into arbitrary pieces, as the connection reassembles it into bodies. However it is
// cut, the bodies are those of the whole stream, and a stream that breaks ends the connection after the bodies before
// the break.

#include "fuzz/Fuzzing.h"
#include "libs/services/SocketFrames.h"
#include "libs/services/ZDSocketService.h"
#include "platform/EventLoop.h"
#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace kestu;

namespace {

struct Peer : Owner {
    QTcpServer server;
    QList<QByteArray> bodies;
    bool ended = false;
};

Peer* peer = nullptr;

/// What the stream holds, read whole.
QList<QByteArray> bodiesOf(const QByteArray& stream, bool& broken) {
    BodyReader reader;
    reader.append(stream);
    QList<QByteArray> bodies;
    broken = false;
    try {
        while (const std::optional<QByteArray> body = reader.next())
            bodies << *body;
    } catch (const BrokenStream&) {
        broken = true;
    }
    return bodies;
}

QTcpSocket* connect() {
    ZDSocketService& service = ZDSocketService::getInstance();
    service.doConnect("127.0.0.1", peer->server.serverPort());
    if (!pumpUntil([] { return peer->server.hasPendingConnections(); }))
        fuzz::fail("the client did not connect");
    QTcpSocket* socket = peer->server.nextPendingConnection();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->write(keyFrame(7));
    if (!pumpUntil([&] { return service.isConnected(); }))
        fuzz::fail("the client did not take the key");
    return socket;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    peer = new Peer;
    if (!peer->server.listen(QHostAddress::LocalHost))
        fuzz::fail("no port to listen on");
    ZDSocketService::getInstance()
        .setCallbackReciveData({peer, [](const QByteArray& body) { peer->bodies << body; }})
        .setCallbackDisconnected({peer, [] { peer->ended = true; }});
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("frames")});
    return 0;
}

/// The input's first byte says into how many pieces the rest is cut, up to 8, and the bytes after it how long each but
/// the last is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    const fuzz::Input input(size);
    const std::size_t cuts = std::min<std::size_t>(data[0] % 8, size - 1);
    std::vector<std::size_t> pieces(data + 1, data + 1 + cuts);
    const QByteArray stream = fuzz::bytesOf(data + 1 + cuts, size - 1 - cuts);
    bool broken = false;
    const QList<QByteArray> expected = bodiesOf(stream, broken);

    peer->bodies.clear();
    peer->ended = false;
    QTcpSocket* socket = connect();
    const TcpSocket& client = ZDSocketService::getInstance().socket();
    const std::int64_t start = client.traffic().received;
    qsizetype sent = 0;
    pieces.push_back(static_cast<std::size_t>(stream.size()));
    for (const std::size_t piece : pieces) {
        const qsizetype length = std::min<qsizetype>(static_cast<qsizetype>(piece) + 1, stream.size() - sent);
        if (length <= 0 || peer->ended)
            break;
        socket->write(stream.mid(sent, length));
        sent += length;
        // Each piece arrives on its own, and is handled to its end, before the next is sent, unless the client has hung
        // up. Bodies beyond a turn's share wait for later turns, which virtual time must reach.
        const ZDSocketService& service = ZDSocketService::getInstance();
        if (!pumpUntil([&] {
                if (service.behind())
                    EventLoop::getInstance().advance(1);
                return peer->ended || (!service.behind() && client.traffic().received - start >= sent);
            }))
            fuzz::fail("a piece did not arrive");
    }

    if (peer->bodies != expected)
        fuzz::fail(concat("the cut stream gave ", peer->bodies.size(), " bodies, the whole one ", expected.size()));
    if (peer->ended != broken)
        fuzz::fail(broken ? "a broken stream left the connection open" : "a sound stream ended the connection");
    ZDSocketService::getInstance().doClose();
    delete socket; // `deleteLater` would wait for an event loop that the pumping never enters
    return 0;
}
