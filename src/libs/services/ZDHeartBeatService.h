#pragma once

#include "platform/EventLoop.h"

#include <limits>
#include <vector>

namespace kestu {

/// The game clock and coarse scheduler. Ten ticks count as a second.
class ZDHeartBeatService : public Singleton<ZDHeartBeatService>, private Owner {
public:
    /// Receives the clock in whole seconds.
    using Task = Callback<int>;

    ZDHeartBeatService& setTime(int time = 0);

    /// Seconds with tenths: the server's time once it has answered a ping, and not a number before `setTime`.
    double getTime() const { return _time; }

    /// Calls `func` every `interval` ticks, `times` times or without end; with `lastOnly`, only the last time.
    /// Adding a function again restarts its count.
    ZDHeartBeatService& add(Task func, int interval = 10, int times = 0, bool lastOnly = false);
    ZDHeartBeatService& addOnce(Task func, int interval = 10) { return add(std::move(func), interval, 1); }
    void remove(const Task& func);

    /// Stops for good.
    void stop();

private:
    friend Singleton;
    ZDHeartBeatService();

    struct HBTask {
        Task func;
        int interval;
        std::int64_t times;
        std::int64_t nowTimes;
        bool lastOnly;
    };

    void tick();
    void count(HBTask& task);

    std::vector<std::shared_ptr<HBTask>> _tasks;
    double _time = std::numeric_limits<double>::quiet_NaN();
    Timer _timer;
};

inline ZDHeartBeatService& heartBeat() {
    return ZDHeartBeatService::getInstance();
}

} // namespace kestu
