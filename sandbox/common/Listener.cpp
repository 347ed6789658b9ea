/*
 * Binds a server to a loopback port and holds on to that number while the server is closed. The
 * constructor settles the port, and `setUp` then swaps between the listening server and a
 * placeholder socket bound to the same port.
 */
#include "sandbox/common/Listener.h"

#include "platform/Log.h"
#include "platform/Strings.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

namespace kestu::sandbox {

Listener::Listener(QTcpServer& server, quint16 wanted) : _server(server), _port(wanted) {
    _server.setProxy(QNetworkProxy::NoProxy);
    if (wanted == 0 || _server.listen(QHostAddress::LocalHost, wanted)) {
        listen();
        return;
    }
    // Copied now, because the second attempt to listen replaces the server's error text.
    const QString reason = _server.errorString();
    _port = 0;
    listen();
    Log::warn("the sandbox cannot have port ", wanted, " again (", reason, ") and listens on ", _port,
              " instead: a client that was started before must start again");
}

Listener::~Listener() = default;

void Listener::setUp(bool up) {
    if (up == _server.isListening())
        return;
    if (up) {
        // The server binds again before the placeholder lets go, so the port is never free in
        // between.
        listen();
        _placeholder.reset();
        return;
    }
    _server.close();
    _placeholder = std::make_unique<QTcpSocket>();
    _placeholder->setProxy(QNetworkProxy::NoProxy);
    _placeholder->bind(QHostAddress(QHostAddress::LocalHost), _port, QAbstractSocket::ReuseAddressHint);
    // `close` only stops the listening. Accepted sockets are children of the server and stay open
    // until aborted here.
    for (QTcpSocket* connection : _server.findChildren<QTcpSocket*>())
        connection->abort();
}

void Listener::listen() {
    if (!_server.isListening() && !_server.listen(QHostAddress::LocalHost, _port))
        throw Error("cannot listen on the loopback interface: ", _server.errorString());
    _port = _server.serverPort();
}

} // namespace kestu::sandbox
