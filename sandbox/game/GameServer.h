#pragma once

#include "platform/EventLoop.h"
#include "platform/net/TcpSocket.h"
#include "sandbox/common/Files.h"
#include "sandbox/common/Listener.h"
#include "sandbox/game/World.h"

#include <list>

namespace kestu::sandbox {

class Accounts;

/// Puts the world on a TCP port: it takes connections, logs them in, keeps the clock ticking and saves.
class GameServer : public Owner {
public:
    struct Options {
        QString contentFolder;
        QString stateFolder;
        QString salt;
        std::uint32_t seed = 0;

        /// See `Listener`.
        quint16 port = 0;
    };

    GameServer(Options options, const Accounts& accounts);
    ~GameServer() override;

    int port() const { return _listener.port(); }

    /// Loaded or seeded when it is first needed.
    World& world();

    /// Writes the world to the state folder, if there is one. Throws `Error` if it cannot.
    void save();

    void setUp(bool up) { _listener.setUp(up); }
    int connections() const { return sizeOf(_connections); }

    /// Whether nothing is in flight to or from a client's socket: each end has read all that the other has written.
    bool hasSettled(const TcpSocket& client) const;

    /// Closes every connection, after what has been sent on it.
    void dropConnections();

    /// These go to every connection, logged in or not: a packet, a body in a frame, and bytes as they are.
    void push(const IZDSocketRecivePackage auto& packet) { pushBody(encode(packet)); }
    void pushBody(const QByteArray& body);
    void pushBytes(const QByteArray& bytes);

    /// The types of the requests that get no answer.
    std::set<int> ignored;

    /// The types of the requests that wait for their answer, as on a slow server, until `answerHeld`; every request
    /// after one of them waits behind it.
    std::set<int> held;

    /// Answers the requests that have waited, in the order in which they came, and holds none from then on.
    void answerHeld();

    /// Each payload that passed the digest check.
    Signal<QByteArray> requested;

private:
    class Connection;

    void accept();
    void tick();

    Options _options;
    const Accounts& _accounts;
    StateFile _file;
    std::unique_ptr<World> _world;
    std::unique_ptr<QTcpServer> _sockets;
    Listener _listener;
    std::list<Connection> _connections;
    Timer _ticks;
    Timer _saves;
    bool _unsaved = false;
};

} // namespace kestu::sandbox
