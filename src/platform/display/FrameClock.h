#pragma once

#include "platform/EventLoop.h"

#include <optional>
#include <vector>

namespace kestu {

/// The frame event, which drives clips and tweens and after which the window shows what changed.
class FrameClock : public Singleton<FrameClock>, public Owner {
public:
    int frameRate() const { return _frameRate; }
    void setFrameRate(int framesPerSecond);

    /// Keeps the real time from each frame event to the next, painting and all that comes between included: the
    /// length of each frame as a player sees it.
    void startTiming();

    /// The lengths in seconds since `startTiming`, which ends.
    std::vector<double> takeTimings();

    Signal<> enterFrame;
    Signal<> exitFrame;

private:
    friend Singleton;
    FrameClock();

    void tick();

    Timer _timer;
    int _frameRate = 30;
    std::optional<std::vector<double>> _timings;
    double _lastTick = 0;
};

} // namespace kestu
