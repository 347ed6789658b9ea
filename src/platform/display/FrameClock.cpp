#include "platform/display/FrameClock.h"

namespace kestu {

FrameClock::FrameClock() {
    setFrameRate(_frameRate);
}

void FrameClock::setFrameRate(int framesPerSecond) {
    _frameRate = std::max(framesPerSecond, 1);
    _timer.start(1000.0 / _frameRate, {this, &FrameClock::tick});
}

void FrameClock::tick() {
    EventLoop::getInstance().turn([this] { enterFrame.dispatch(); });
    exitFrame.dispatch();
}

} // namespace kestu
