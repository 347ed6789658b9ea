#pragma once

#include "platform/EventLoop.h"

namespace kestu {

/// The frame event, which drives clips and tweens and after which the window shows what changed.
class FrameClock : public Singleton<FrameClock>, public Owner {
public:
    int frameRate() const { return _frameRate; }
    void setFrameRate(int framesPerSecond);

    Signal<> enterFrame;
    Signal<> exitFrame;

private:
    friend Singleton;
    FrameClock();

    void tick();

    Timer _timer;
    int _frameRate = 30;
};

} // namespace kestu
