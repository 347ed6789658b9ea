/*
 * Turns a repeating timer into frame events: `tick` sends `enterFrame` within a turn of the event
 * loop and `exitFrame` after it, and notes the time between ticks while `_timings` is set.
 */
#include "platform/display/FrameClock.h"

#include <chrono>

namespace kestu {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

FrameClock::FrameClock() {
    setFrameRate(_frameRate);
}

void FrameClock::setFrameRate(int framesPerSecond) {
    _frameRate = std::max(framesPerSecond, 1);
    // A rate of 30 gives 33.3 ms.
    _timer.start(1000.0 / _frameRate, {this, &FrameClock::tick});
}

void FrameClock::startTiming() {
    _timings.emplace();
    _lastTick = steadySeconds();
}

std::vector<double> FrameClock::takeTimings() {
    std::vector<double> timings = std::move(_timings).value_or(std::vector<double>{});
    // Moving the list out leaves the optional set, so `tick` would go on recording without this.
    _timings.reset();
    return timings;
}

void FrameClock::tick() {
    if (_timings) {
        const double now = steadySeconds();
        _timings->push_back(now - std::exchange(_lastTick, now));
    }
    EventLoop::getInstance().turn([this] { enterFrame.dispatch(); });
    exitFrame.dispatch();
}

} // namespace kestu
