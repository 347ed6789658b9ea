#pragma once

#include "platform/Callback.h"
#include "platform/Object.h"

#include <optional>

namespace kestu {

/// Reports the whole seconds left: at once, then every second of the heartbeat, and for the last time with 0.
class Countdown : public Object {
public:
    explicit Countdown(Callback<int> show) : _show(std::move(show)) {}

    /// Counts by itself, so a correction of the game clock does not move it.
    void start(int seconds);

    /// Follows the game clock up to a time of the server's.
    void startUntil(double serverTime);

    void stop();
    int left() const { return _left; }

private:
    void tick();
    void report(int seconds);

    Callback<int> _show;
    std::optional<double> _until;
    int _left = 0;
};

} // namespace kestu
