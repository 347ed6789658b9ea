/*
 * Stands between the screens and the one `ZDSocketService`. The constructor wires the incoming
 * side: connection events and errors are relayed to `SocketSignalBus`, and received bodies go to
 * the injected parser. The other methods forward to the socket service, which holds the connection
 * state.
 */
#include "commonModule/services/AppSocketService.h"

#include "commonModule/services/IAppSocketParser.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "libs/services/ZDSocketService.h"
#include "platform/mvc/Injector.h"

namespace kestu {

AppSocketService::AppSocketService() {
    auto& bus = inject<SocketSignalBus>();
    // The receive callback captures this parser by reference, so the injected object has to
    // outlive the subscription.
    auto& socketParser = inject<IAppSocketParser>();
    ZDSocketService::getInstance()
        .setCallbackConnected(bus.whenConnected.relay(this))
        .setCallbackDisconnected(bus.whenDisconnected.relay(this))
        .setCallbackError(bus.whenSocketError.relay(this))
        .setCallbackReciveData({this, [&socketParser](const QByteArray& body) { socketParser.parser(body); }});
}

void AppSocketService::doSend(const ZDSocketSendBase& payload) {
    ZDSocketService::getInstance().doSendData(payload.rawData());
}

void AppSocketService::doConnect(const QString& address, int port) {
    ZDSocketService::getInstance().doConnect(address, port);
}

void AppSocketService::doDisconnect() {
    ZDSocketService::getInstance().doClose();
}

bool AppSocketService::isConnecting() const {
    return ZDSocketService::getInstance().isConnected();
}

} // namespace kestu
