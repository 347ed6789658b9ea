#include "sandbox/common/Listener.h"

#include "platform/Strings.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

namespace kestu::sandbox {

Listener::Listener(QTcpServer& server) : _server(server) {
    _server.setProxy(QNetworkProxy::NoProxy);
    listen();
}

Listener::~Listener() = default;

void Listener::setUp(bool up) {
    if (up == _server.isListening())
        return;
    if (up) {
        listen();
        _placeholder.reset();
        return;
    }
    _server.close();
    _placeholder = std::make_unique<QTcpSocket>();
    _placeholder->setProxy(QNetworkProxy::NoProxy);
    _placeholder->bind(QHostAddress(QHostAddress::LocalHost), _port, QAbstractSocket::ReuseAddressHint);
    for (QTcpSocket* connection : _server.findChildren<QTcpSocket*>())
        connection->abort();
}

void Listener::listen() {
    if (!_server.listen(QHostAddress::LocalHost, _port))
        throw Error("cannot listen on the loopback interface: ", _server.errorString());
    _port = _server.serverPort();
}

} // namespace kestu::sandbox
