/*
 * Sends a ping at once when started, then counts heartbeat runs and pings again on every tenth run
 * that finds a connection. The same heartbeat takes over the server's time when `recivePing`
 * delivers it.
 */
#include "commonModule/services/BackgroundService.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDSocketService.h"
#include "platform/Log.h"

namespace kestu {
namespace {

// One periodic ping takes 30 * 10 = 300 ticks.
constexpr int TicksPerRun = 30;
constexpr int RunsPerPing = 10;

bool connected() {
    return ZDSocketService::getInstance().isConnected();
}

void ping() {
    ZDSocketService::getInstance().doSendData(encode(SocketSend0{}));
}

} // namespace

void BackgroundService::pingServer() {
    heartBeat().add({this, &BackgroundService::countRun}, TicksPerRun);
    if (connected())
        ping();
}

void BackgroundService::stopPingServer() {
    heartBeat().remove({this, &BackgroundService::countRun});
}

void BackgroundService::recivePing(int t) {
    Log::info("较正服务器时间:", t);
    heartBeat().setTime(t);
}

void BackgroundService::countRun() {
    // The order of the test matters: without a connection the count stands still, so 4 runs before
    // a loss are followed by run 5 after it.
    if (connected() && ++_ping_delay == RunsPerPing) {
        _ping_delay = 0;
        ping();
    }
}

} // namespace kestu
