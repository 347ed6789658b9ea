/*
 * Counts down by asking the heartbeat for one more call after each report above 0, either from its
 * own last number or from the clock.
 */
#include "gameModule/views/common/Countdown.h"

#include "libs/services/ZDHeartBeatService.h"
#include "platform/Numbers.h"

namespace kestu {

void Countdown::start(int seconds) {
    _until.reset();
    report(seconds);
}

void Countdown::startUntil(double serverTime) {
    _until = serverTime;
    tick();
}

void Countdown::stop() {
    heartBeat().remove({this, &Countdown::tick});
}

void Countdown::tick() {
    report(_until ? cut(*_until - heartBeat().getTime()) : _left - 1);
}

void Countdown::report(int seconds) {
    _left = std::max(seconds, 0);
    if (_left > 0)
        heartBeat().addOnce({this, &Countdown::tick});
    else
        stop();
    // Comes last, so a callback that starts a new countdown at 0 is not undone by the `stop`
    // above.
    _show(_left);
}

} // namespace kestu
