/*
 * Carries one connection from connect to close. Arriving bytes are cut into bodies: until a key is
 * held, a body is read as the key, and afterwards each goes to the received signal and then to the
 * data callback. Sending needs the key too, since payloads are framed with it. Closing, failure
 * and a close by the peer pass through forgetConnection before their callbacks run, so those
 * callbacks find isConnected false.
 */
#include "libs/services/ZDSocketService.h"

#include "core/AppSettings.h"
#include "platform/EventLoop.h"
#include "platform/Log.h"

namespace kestu {

ZDSocketService::ZDSocketService() {
    _socket.connected.add({this, [] { Log::console("socket connected, waitting private key"); }});
    _socket.dataArrived.add({this, &ZDSocketService::recive});
    _socket.closedByPeer.add({this, &ZDSocketService::closedByPeer});
    _socket.failed.add({this, &ZDSocketService::fail});
}

ZDSocketService& ZDSocketService::setHeadLen(int len) {
    _bodies = BodyReader(len);
    return *this;
}

ZDSocketService& ZDSocketService::setCallbackConnected(Callback<> func) {
    _callback_connected = std::move(func);
    return *this;
}

ZDSocketService& ZDSocketService::setCallbackDisconnected(Callback<> func) {
    _callback_disconnected = std::move(func);
    return *this;
}

ZDSocketService& ZDSocketService::setCallbackReciveData(Callback<QByteArray> func) {
    _callback_recive_data = std::move(func);
    return *this;
}

ZDSocketService& ZDSocketService::setCallbackError(Callback<QString> func) {
    _callback_error = std::move(func);
    return *this;
}

void ZDSocketService::doConnect(const QString& ip, int port) {
    // A connection still waiting for its key does not count as connected, so asking for the same
    // address again then starts over.
    if (isConnected()) {
        if (ip == _address && port == _port)
            return;
        doClose();
    }
    // Must come before the new transfer begins, because it also resets _handshake.
    forgetConnection();
    _address = ip;
    _port = port;
    _handshake = EventLoop::getInstance().beginTransfer();
    _socket.connect(ip, port);
}

void ZDSocketService::doClose() {
    // Makes a repeated close harmless: the disconnected callback is not called again for a socket
    // that is already idle.
    if (_socket.state() == TcpSocket::State::Idle)
        return;
    _socket.close();
    disconnected();
}

void ZDSocketService::doSendData(const QByteArray& data) {
    if (!isConnected())
        return _callback_error("socket disconnected");

    const std::optional<QByteArray> frame = framePayload(data, *_private_key, AppSettings::SALT);
    if (frame && _socket.write(*frame))
        sent.dispatch(data);
    else
        _callback_error("send data error");
}

void ZDSocketService::recive(const QByteArray& bytes) {
    _bodies.append(bytes);
    // While a backlog waits, new bytes only join the reader; handling them here would run ahead of
    // the turn already scheduled.
    if (!_behind)
        handleBodies(false);
}

void ZDSocketService::handleBodies(bool all) {
    _behind = false;
    TimeSlice slice;
    try {
        // A callback that closes the connection empties the reader, which ends the pass.
        while (const std::optional<QByteArray> body = _bodies.next()) {
            // Checked anew for each body, so the key frame and the first data bodies may arrive in
            // one chunk.
            if (!isConnected()) {
                takeKey(keyIn(*body));
            } else {
                received.dispatch(*body);
                EventLoop::getInstance().turn([&] { _callback_recive_data(*body); });
            }
            // A flood must not starve the player: the rest waits behind the input and the frames, in order.
            if (slice.spent() && !all) {
                _behind = true;
                _socket.pause();
                TimeSlice::next({&_backlog, [this] { handleBodies(false); }});
                return;
            }
        }
    } catch (const BrokenStream& broken) {
        Log::warn("closing the connection after ", broken.what());
        doClose();
    }
    // Reached only when the pass did not stop early, so a paused socket reads on once no whole
    // body is left.
    _socket.resume();
}

void ZDSocketService::closedByPeer() {
    // What the server sent before it closed is handled first, as it would have been without the shares.
    _backlog.reset();
    // With true the time share is ignored, so no body is put off to a turn that disconnected would
    // then cancel.
    handleBodies(true);
    // Unless a body's handler has connected anew.
    if (_socket.state() == TcpSocket::State::Idle)
        disconnected();
}

void ZDSocketService::takeKey(std::int32_t key) {
    // A frame that carries 0 gives no key, and the next one is taken for the key frame again.
    if (key != 0)
        _private_key = key;
    _handshake.reset();
    Log::console("protocol private key recived, socket connect bingo!~");
    EventLoop::getInstance().turn([this] { _callback_connected(); });
}

void ZDSocketService::fail(TcpSocket::Failure failure, TcpSocket::State before) {
    forgetConnection();
    _callback_error(failure == TcpSocket::Failure::Security ? "socket security error" : "socket io error");
    // An attempt that never opened reports only the error.
    if (before == TcpSocket::State::Open)
        _callback_disconnected();
}

void ZDSocketService::forgetConnection() {
    // Drops the scheduled turn, which would otherwise run against the next connection's bytes.
    _backlog.reset();
    _behind = false;
    _private_key.reset();
    _bodies.clear();
    _handshake.reset();
}

void ZDSocketService::disconnected() {
    forgetConnection();
    _callback_disconnected();
}

} // namespace kestu
