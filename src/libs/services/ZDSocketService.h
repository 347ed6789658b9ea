#pragma once

#include "libs/services/SocketFrames.h"
#include "platform/Singleton.h"
#include "platform/net/TcpSocket.h"

namespace kestu {

/// The one connection to the game server: it waits for the connection key, frames what is sent and cuts what arrives
/// into bodies. It knows nothing of packet types.
class ZDSocketService : public Singleton<ZDSocketService>, public Owner {
public:
    /// Sets the width of the length field of server frames, which is 4 until then. Call it before connecting.
    ZDSocketService& setHeadLen(int len = 2);

    /// Called when the key has arrived.
    ZDSocketService& setCallbackConnected(Callback<> func);

    /// Called once at every end of a connection, whoever ended it.
    ZDSocketService& setCallbackDisconnected(Callback<> func);

    /// Called with every body behind the key frame. It may send, close or throw.
    ZDSocketService& setCallbackReciveData(Callback<QByteArray> func);

    ZDSocketService& setCallbackError(Callback<QString> func);

    /// Whether the connection is open and has its key.
    bool isConnected() const { return _private_key.has_value(); }

    void doConnect(const QString& ip, int port);
    void doClose();

    /// Sends one payload, or reports an error and drops it.
    void doSendData(const QByteArray& data);

    const TcpSocket& socket() const { return _socket; }

    /// Whether bodies that have arrived wait for a later turn. Meanwhile nothing more is read, so the server waits.
    bool behind() const { return _behind; }

    /// Whether some of what has arrived is not yet handled as bodies: bodies that wait for a later turn, or the start
    /// of a frame whose rest the server has sent and the link has yet to bring.
    bool unfinished() const { return _behind || _bodies.holdsBytes(); }

    /// Each payload that has gone out.
    Signal<QByteArray> sent;

    /// Each body after the key, before it is handled.
    Signal<QByteArray> received;

private:
    friend Singleton;
    ZDSocketService();

    void recive(const QByteArray& bytes);
    /// Handles the bodies that have arrived, within a share of the turn unless `all`.
    void handleBodies(bool all);
    void closedByPeer();
    void takeKey(std::int32_t key);
    void fail(TcpSocket::Failure failure, TcpSocket::State before);
    void forgetConnection();
    void disconnected();

    TcpSocket _socket;
    BodyReader _bodies;
    QString _address;
    int _port = 0;
    std::optional<std::int32_t> _private_key; ///< May grow through 0.
    std::shared_ptr<void> _handshake;         ///< The transfer that lasts from `doConnect` to the key frame.
    bool _behind = false;
    Scope _backlog; ///< The turn that handles the bodies left from the last.

    Callback<> _callback_connected;
    Callback<> _callback_disconnected;
    Callback<QByteArray> _callback_recive_data;
    Callback<QString> _callback_error;
};

} // namespace kestu
