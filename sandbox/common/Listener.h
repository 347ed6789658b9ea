#pragma once

#include <QtGlobal>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace kestu::sandbox {

/// Keeps a server on one loopback port, through its going down and coming up again.
class Listener {
public:
    /// Starts listening on the port wanted, or on a free one if that is 0 or taken, or throws `Error`. The server must
    /// outlive the listener.
    explicit Listener(QTcpServer& server, quint16 wanted = 0);
    ~Listener();

    int port() const { return _port; }

    /// Going down breaks the open connections and refuses new ones.
    void setUp(bool up);

private:
    void listen();

    QTcpServer& _server;
    quint16 _port = 0;

    /// While down, keeps other programs from being given the port.
    std::unique_ptr<QTcpSocket> _placeholder;
};

} // namespace kestu::sandbox
