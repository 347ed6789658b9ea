#pragma once

#include <QtGlobal>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace kestu::sandbox {

/// Keeps a server on one free loopback port, through its going down and coming up again.
class Listener {
public:
    /// Starts listening, or throws `Error`. The server must outlive the listener.
    explicit Listener(QTcpServer& server);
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
