/*
 * Serves one world to TCP clients. Bytes from a socket become payloads, which are skipped, queued
 * or answered; until the player has entered, answers come from the login steps, and after that
 * from the world, whose replies return through the callback given to `enter`. Connections share
 * the world, the sets of ignored and held types and the mark for unsaved changes, which a timer
 * turns into a save. Closing marks a connection and posts its removal, so loops over the list stay
 * valid.
 */
#include "sandbox/game/GameServer.h"

#include "libs/services/SocketFrames.h"
#include "platform/Log.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/Seeding.h"
#include "sandbox/web/Accounts.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace kestu::sandbox {
namespace {

constexpr Millis TickPeriod = 1000;
constexpr Millis SavePeriod = 5000;

/// Any key but 0, which the client takes for none.
std::int32_t newKey() {
    // Setting the lowest bit makes the key odd: 6 becomes 7, and 0 becomes 1.
    return static_cast<std::int32_t>(QRandomGenerator::system()->generate() | 1);
}

} // namespace

/// One client, from the key to the close. It walks a newcomer through the starter and the name, and hands the
/// requests of a player who has entered to the world.
class GameServer::Connection : public Owner {
public:
    Connection(GameServer& server, QTcpSocket& socket, std::int32_t key)
        : _server(server), _socket(socket), _reader(key, server._options.salt) {
        _socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&_socket, &QTcpSocket::readyRead, &_subscriptions, [this] { read(); });
        QObject::connect(&_socket, &QTcpSocket::disconnected, &_subscriptions, [this] { close(); });
        write(keyFrame(key));
    }

    ~Connection() override {
        release();
        _socket.deleteLater();
    }

    // Compares byte counts crosswise: a client that sent 120 and received 40 matches a connection
    // that received 120 and sent 40.
    bool mirrors(const TcpSocket::Traffic& peer) const {
        return !_closed && peer.sent == _traffic.received && peer.received == _traffic.sent;
    }

    void write(const QByteArray& bytes) {
        if (_closed)
            return;
        _traffic.sent += bytes.size();
        _socket.write(bytes);
        _socket.flush();
    }

    /// A failed write closes too, in the middle of whatever pushed, so the player is released in a later turn.
    void close() {
        // Disconnecting can emit `disconnected` and call this again, so the flag is set first and
        // a second call does nothing.
        if (std::exchange(_closed, true))
            return;
        _socket.disconnectFromHost();
        EventLoop::getInstance().post(
            {this,
             [this] { _server._connections.remove_if([this](const Connection& each) { return &each == this; }); }});
    }

    // The queue is emptied before the first answer. Payloads go straight to `answer`, because
    // `handle` would dispatch them to `requested` a second time.
    void answerHeld() {
        for (const QByteArray& payload : std::exchange(_waiting, {}))
            EventLoop::getInstance().turn([&] { answer(payload); });
    }

private:
    // One read may bring part of a frame or several frames. The reader keeps what is incomplete,
    // and each whole payload gets its own turn. Once a payload closes the connection,
    // `nextPayload` yields no more.
    void read() {
        const QByteArray bytes = _socket.readAll();
        _traffic.received += bytes.size();
        _reader.append(bytes);
        while (const std::optional<QByteArray> payload = nextPayload())
            EventLoop::getInstance().turn([&] { handle(*payload); });
    }

    std::optional<QByteArray> nextPayload() {
        try {
            return _closed ? std::nullopt : _reader.next();
        } catch (const BrokenStream& error) {
            Log::warn("the sandbox closes a connection: ", error.what());
            close();
            return std::nullopt;
        }
    }

    void handle(const QByteArray& payload) {
        // Listeners hear of a request before it is sorted, so they also see the ignored and the
        // held ones.
        _server.requested.dispatch(payload);
        if (_server.ignored.contains(packetType(payload)))
            return;
        // A server answers in order, so what comes after a held request waits behind it.
        if (_server.held.contains(packetType(payload)) || !_waiting.empty())
            return _waiting.push_back(payload);
        answer(payload);
    }

    // A malformed packet costs only itself, and a refusal becomes a message; neither closes the
    // connection, unlike a broken stream. The unsaved mark comes first, as a request may change
    // the world before it throws.
    void answer(const QByteArray& payload) {
        _server._unsaved = true;
        try {
            if (_entered)
                _server.world().handle(*_player, payload);
            else
                admit(payload);
        } catch (const MalformedPacket& error) {
            Log::warn("the sandbox drops packet ", packetType(payload), ": ", error.what());
        } catch (const Refusal& refusal) {
            push(SocketRecive250{SocketRecive250::Info, refusal.what()});
        }
    }

    // The step is read from the player's data: no player allows a login, no partners a starter,
    // otherwise a name. A request that does not fit the step gets no answer, but the time is told
    // at each step.
    void admit(const QByteArray& payload) {
        const int type = packetType(payload);
        if (type == SocketSend0::TYPE)
            return push(SocketRecive0{.server_time = World::now()});
        if (!_player) {
            if (type == SocketSend1::TYPE)
                logIn(decode<SocketSend1>(payload).token);
        } else if (_player->partners.empty()) {
            if (type == SocketSend9::TYPE)
                chooseStarter(decode<SocketSend9>(payload).partner);
        } else if (type == SocketSend2::TYPE) {
            chooseName(decode<SocketSend2>(payload).nickname);
        }
    }

    void logIn(const QString& token) {
        const int userId = _server._accounts.userOf(token);
        if (userId == 0) {
            push(SocketRecive250{SocketRecive250::Info, "登录已失效,请重新登录"});
            return close();
        }
        Player& player = _server.world().account(userId);
        // A player has one connection at a time. The older one must release now: its removal comes
        // in a later turn, and leaving the world then would take out the player who has just
        // entered here.
        for (Connection& other : _server._connections) {
            if (other._player == &player) {
                other.push(SocketRecive250{SocketRecive250::Info, "该帐号已在别处登录"});
                other.release();
                other.close();
            }
        }
        _player = &player;
        answerLogin();
    }

    void chooseStarter(int tpl) {
        giveStarter(*_player, tpl);
        answerLogin();
    }

    void chooseName(const QString& name) {
        _server.world().rename(*_player, name);
        _server.world().tellFeatures(&Feature::welcome, *_player);
        answerLogin();
    }

    // Runs after each login step and asks for what is still missing. Someone who left between
    // starter and name is asked for the name next time, and a complete player enters at once.
    void answerLogin() {
        if (_player->partners.empty())
            return push(SocketRecive1{SocketRecive1::NeedsStarter});
        if (_player->name.isEmpty())
            return push(SocketRecive1{SocketRecive1::NeedsName});
        _entered = true;
        _server.world().enter(*_player, [this](const QByteArray& body) { write(frameBody(body)); });
    }

    // Runs at a login elsewhere and again in the destructor. The exchange lets the world be left
    // once, while `_player` is still set.
    void release() {
        if (std::exchange(_entered, false))
            _server.world().leave(*_player);
        _player = nullptr;
    }

    void push(const IZDSocketRecivePackage auto& packet) { write(frameBody(encode(packet))); }

    GameServer& _server;
    QTcpSocket& _socket;
    // The context of both signal connections. Its end cuts them, although the socket lives on
    // until its deferred deletion.
    QObject _subscriptions;
    PayloadReader _reader;
    TcpSocket::Traffic _traffic;
    Player* _player = nullptr;
    bool _entered = false;
    bool _closed = false;
    std::vector<QByteArray> _waiting;
};

// The file and the listener read `_options`, not the moved parameter, so `_options` must stay
// declared before them, and `_sockets` before `_listener`. The accounts are held by reference and
// must outlive the server.
GameServer::GameServer(Options options, const Accounts& accounts)
    : _options(std::move(options)), _accounts(accounts), _file(_options.stateFolder, "world.json"),
      _sockets(std::make_unique<QTcpServer>()), _listener(*_sockets, _options.port) {
    QObject::connect(_sockets.get(), &QTcpServer::newConnection, _sockets.get(), [this] { accept(); });
}

GameServer::~GameServer() = default;

// The timers start only once the world exists, which lets `tick` use `_world` without a check.
World& GameServer::world() {
    if (!_world) {
        _world = std::make_unique<World>(_options.contentFolder, _file.load(), _options.seed);
        _ticks.start(TickPeriod, {this, &GameServer::tick});
        if (_file.persists()) {
            _saves.start(SavePeriod, {this, [this] {
                                          if (_unsaved)
                                              save();
                                      }});
        }
    }
    return *_world;
}

// Does not load a world just to save it. If writing throws, the mark stays set and the next timer
// run tries again.
void GameServer::save() {
    if (_world && _file.persists())
        _file.save(_world->save());
    _unsaved = false;
}

bool GameServer::hasSettled(const TcpSocket& client) const {
    return client.state() == TcpSocket::State::Idle ||
           std::ranges::any_of(_connections, [&](const Connection& each) { return each.mirrors(client.traffic()); });
}

void GameServer::dropConnections() {
    for (Connection& connection : _connections)
        connection.close();
}

void GameServer::pushBody(const QByteArray& body) {
    pushBytes(frameBody(body));
}

void GameServer::pushBytes(const QByteArray& bytes) {
    for (Connection& connection : _connections)
        connection.write(bytes);
}

void GameServer::answerHeld() {
    held.clear();
    for (Connection& connection : _connections)
        connection.answerHeld();
}

void GameServer::accept() {
    // One signal may stand for several waiting sockets. The list keeps each connection at its
    // address, which its callbacks have captured.
    while (QTcpSocket* socket = _sockets->nextPendingConnection())
        _connections.emplace_back(*this, *socket, newKey());
}

void GameServer::tick() {
    // Ticks count as changes only while someone is connected; a mark set earlier is kept.
    _unsaved = _unsaved || !_connections.empty();
    _world->tick();
}

} // namespace kestu::sandbox
