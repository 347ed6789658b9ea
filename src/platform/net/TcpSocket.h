#pragma once

#include "platform/Signal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QTcpSocket;

namespace kestu {

/// A TCP client that can connect again and again. Its signals come in turns of their own, never from inside a call,
/// and never from a connection that has been closed or replaced.
class TcpSocket {
public:
    enum class State { Idle, Connecting, Open };
    enum class Failure { Io, Security };

    /// What has passed over the latest connection. Once the peer's counts agree, nothing is in flight.
    struct Traffic {
        std::int64_t sent = 0;
        std::int64_t received = 0;
    };

    TcpSocket();
    ~TcpSocket();

    /// Drops the present connection or attempt, and starts another.
    void connect(const QString& host, int port);

    /// Ends the connection or attempt without a signal.
    void close();

    /// Stops taking what arrives until `resume`, so that the peer waits rather than the bytes piling up here: Qt reads
    /// ahead no more than `ReadAhead` bytes.
    void pause() { _paused = true; }
    void resume();
    static constexpr qint64 ReadAhead = 1 << 20;

    /// Sends at once. Returns whether the bytes were taken.
    bool write(const QByteArray& bytes);

    State state() const { return _state; }
    const Traffic& traffic() const { return _traffic; }

    Signal<> connected;
    Signal<QByteArray> dataArrived;

    // The socket is idle when either of these is dispatched.
    Signal<> closedByPeer;
    Signal<Failure, State /* before it */> failed;

private:
    void opened();
    void read();
    void ended(int qtError);

    std::unique_ptr<QTcpSocket> _socket;
    State _state = State::Idle;
    bool _paused = false;
    Traffic _traffic;
    Scope _connection;
};

} // namespace kestu
