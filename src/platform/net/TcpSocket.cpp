/*
 * Drives a `QTcpSocket` and turns its signals into events on the event loop, each bound to
 * `_connection`. `connect` makes a fresh socket; `opened`, `read` and `ended` then run from the
 * loop and dispatch the public signals. `close` resets that scope together with the socket, so
 * nothing queued for the old connection acts on the next one.
 */
#include "platform/net/TcpSocket.h"

#include "platform/EventLoop.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace kestu {

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::connect(const QString& host, int port) {
    close();
    _state = State::Connecting;
    _traffic = {};
    _paused = false;
    _socket = std::make_unique<QTcpSocket>();
    _socket->setProxy(QNetworkProxy::NoProxy);
    _socket->setReadBufferSize(ReadAhead);

    // Qt also signals from inside `flush`, and its socket may not be destroyed by a listener; so every event waits.
    const auto post = [this](auto event) { EventLoop::getInstance().post({&_connection, event}); };
    QObject::connect(_socket.get(), &QTcpSocket::connected, [this, post] { post([this] { opened(); }); });
    QObject::connect(_socket.get(), &QTcpSocket::readyRead, [this, post] { post([this] { read(); }); });
    QObject::connect(_socket.get(), &QTcpSocket::errorOccurred,
                     [this, post](int error) { post([this, error] { ended(error); }); });

    // A port outside 1 to 65535 never reaches the cast, which would wrap 65616 to 80. It ends on a
    // later turn as a failed attempt.
    if (port > 0 && port <= std::numeric_limits<quint16>::max())
        _socket->connectToHost(host, static_cast<quint16>(port));
    else
        post([this] { ended(QTcpSocket::ConnectionRefusedError); });
}

void TcpSocket::close() {
    _socket.reset();
    _connection.reset();
    _state = State::Idle;
}

void TcpSocket::resume() {
    if (!std::exchange(_paused, false) || _state != State::Open)
        return;
    // What Qt holds raises no further signal.
    EventLoop::getInstance().post({&_connection, [this] { read(); }});
}

bool TcpSocket::write(const QByteArray& bytes) {
    if (_state != State::Open || _socket->state() != QTcpSocket::ConnectedState)
        return false;
    if (_socket->write(bytes) != bytes.size())
        return false;
    _traffic.sent += bytes.size();
    _socket->flush();
    return true;
}

void TcpSocket::opened() {
    _state = State::Open;
    _socket->setSocketOption(QTcpSocket::LowDelayOption, 1);
    connected.dispatch();
}

void TcpSocket::read() {
    // Each arrival posts its own `read`, so an earlier one may have emptied the buffer already.
    if (_paused || _socket->bytesAvailable() == 0)
        return;
    const QByteArray bytes = _socket->readAll();
    _traffic.received += bytes.size();
    dataArrived.dispatch(bytes);
}

void TcpSocket::ended(int qtError) {
    // `close` sets the state to idle, so what it was is kept for `failed` to report.
    const State before = _state;
    // What the peer sent before it closed is still due, paused or not.
    if (before == State::Open && qtError == QTcpSocket::RemoteHostClosedError && _socket->bytesAvailable() > 0) {
        const QByteArray bytes = _socket->readAll();
        _traffic.received += bytes.size();
        dataArrived.dispatch(bytes);
        // A listener may have closed the socket or connected again; this end then belongs to a
        // connection that is gone.
        if (_state != State::Open)
            return;
    }
    // Closing comes before the dispatch, so that a listener can call `connect` at once without its
    // new attempt being torn down here.
    close();
    if (before == State::Open && qtError == QTcpSocket::RemoteHostClosedError)
        closedByPeer.dispatch();
    else
        failed.dispatch(qtError == QTcpSocket::SocketAccessError ? Failure::Security : Failure::Io, before);
}

} // namespace kestu
