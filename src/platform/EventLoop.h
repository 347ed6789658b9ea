#pragma once

#include "platform/Callback.h"
#include "platform/Signal.h"
#include "platform/Singleton.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace kestu {

/// Milliseconds, as a span or as a reading of the clock.
using Millis = std::int64_t;

/// The one clock, and the turns in which everything happens. It follows real time on Qt's event loop, or virtual
/// time that only `advance` moves.
class EventLoop : public Singleton<EventLoop> {
public:
    /// Milliseconds since the start. Any thread may read the clock.
    Millis now() const;

    /// Milliseconds since 1970 on the device's calendar clock, which moves with `now`.
    Millis wallClock() const { return _wallClockAtStart + now(); }

    /// Calls back in a turn of its own, after `delay`. Calls that are due together keep their order.
    void callLater(Millis delay, Callback<> callback);
    void post(Callback<> callback) { callLater(0, std::move(callback)); }

    /// Runs one event. An exception stops here: it is logged and announced, and the client goes on. Whatever enters
    /// the client from outside (input, a socket, a reply) comes through this.
    void turn(const std::function<void()>& event);

    void keepUntilTurnEnds(std::shared_ptr<void> memory);

    /// Detaches the clock from real time, with the calendar clock at the given reading.
    void useVirtualTime(Millis wallClock);

    /// Attaches the clock to real time again, going on from where virtual time stood.
    void useRealTime();

    bool onVirtualTime() const { return _virtual; }

    /// Moves virtual time on, running everything that falls due.
    void advance(Millis span);

    /// The number of real transfers under way. Virtual time should stand still until they are done.
    int transfers() const { return _transfers; }

    /// Counts as a transfer for as long as the result is held.
    [[nodiscard]] std::shared_ptr<void> beginTransfer();

    /// Runs `work` on a worker thread and hands its result to `done` in a turn of its own on this thread. Results
    /// are handed over in the order the work was given, so that the last request still comes last. `work` must touch
    /// nothing that this thread uses; if it throws, `done` gets an empty result. On virtual time the loop waits for
    /// the oldest work whenever nothing else is due, so a test plays the same way however fast the workers are.
    template <class Result>
    void inBackground(std::function<Result()> work, Callback<Result> done) {
        const auto result = std::make_shared<std::optional<Result>>();
        startWork([result, work = std::move(work)] { *result = work(); },
                  [result, done = std::move(done)] { done(result->has_value() ? std::move(**result) : Result{}); });
    }

    /// The number of pieces of work given and not yet handed back.
    int workPending() const { return static_cast<int>(_work.size()); }

    /// The seconds that virtual time has stood still waiting for workers. In real time the loop would have gone on
    /// painting frames meanwhile, and handed the results over in later ones.
    double secondsWaitedForWork() const { return _waitedForWork; }

    Signal<QString> exceptionCaught;

private:
    friend Singleton;
    EventLoop();

    struct Work;

    void startWork(std::function<void()> work, std::function<void()> deliver);
    void collectWork(bool wait);
    void runNext();
    void runDue();
    void armAlarm();

    std::multimap<Millis, Callback<>> _calls;
    std::vector<std::shared_ptr<void>> _kept;
    std::deque<std::shared_ptr<Work>> _work;
    QTimer* _alarm = nullptr;
    Millis _steadyAtStart;
    Millis _wallClockAtStart;
    std::atomic<Millis> _virtualNow = 0;
    bool _virtual = false;
    int _depth = 0;
    int _transfers = 0;
    double _waitedForWork = 0;
};

/// A turn's share for work that comes in many small pieces, such as the bodies that the server sends, so that input
/// and frames keep their turns between the shares. In real time a share lasts a few milliseconds; on virtual time,
/// where a turn takes no time, it holds a fixed number of pieces, so that a test plays the same way however fast the
/// machine is.
class TimeSlice {
public:
    static constexpr std::int64_t Microseconds = 8'000;
    static constexpr int VirtualPieces = 64;

    TimeSlice();

    /// Counts one piece done, and tells whether the share is used up.
    bool spent();

    /// Calls back in a turn of its own, behind the input and the frames that wait. On virtual time it comes a
    /// millisecond later, as though the share had taken that long, so that what a test does meanwhile comes between.
    static void next(Callback<> callback);

private:
    std::int64_t _start = 0;
    int _pieces = 0;
};

/// A repeating timer. It stops with itself or with its callback's owner.
class Timer {
public:
    Timer() = default;

    /// Restarts the timer if it is running. Ticks keep to the period's grid; those missed in a stall are dropped.
    void start(double period, Callback<> tick);
    void stop();
    bool running() const { return bool(_tick); }

private:
    void arm();
    void fire();

    Scope _scope;
    Callback<> _tick;
    double _period = 0;
    double _due = 0;
};

/// The millisecond clock.
inline Millis getTimer() {
    return EventLoop::getInstance().now();
}

/// Calls back once, after `delay`.
inline void callLater(Millis delay, Callback<> callback) {
    EventLoop::getInstance().callLater(delay, std::move(callback));
}

} // namespace kestu
