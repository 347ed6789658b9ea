/*
 * Runs calls, results of work and timer ticks as turns, on a clock that follows real time or a
 * counter that `advance` moves. Calls wait in a map sorted by due time; in real time a single-shot
 * alarm set for the first leads to `runDue`, which runs what is due and arms it again. Work runs
 * on a pool, and `collectWork` hands its results back in the order given.
 */
#include "platform/EventLoop.h"

#include "platform/Log.h"
#include "platform/Threads.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

namespace kestu {
namespace {

Millis steadyClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t steadyMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

/// A piece of work given to the workers. Only `run` and `finished` are theirs; the rest stays on this thread.
struct EventLoop::Work {
    std::function<void()> run;
    std::function<void()> deliver;
    std::atomic<bool> finished = false;
};

EventLoop::EventLoop() : _steadyAtStart(steadyClock()), _wallClockAtStart(QDateTime::currentMSecsSinceEpoch()) {}

Millis EventLoop::now() const {
    return _virtual ? _virtualNow.load() : steadyClock() - _steadyAtStart;
}

void EventLoop::callLater(Millis delay, Callback<> callback) {
    // The key is the due time, and a multimap puts equal keys behind one another, which keeps
    // calls due together in order. Only a new first call has to move the alarm.
    const auto call = _calls.emplace(now() + std::max<Millis>(delay, 0), std::move(callback));
    if (call == _calls.begin())
        armAlarm();
}

// Turns may nest, and only the outermost frees what was kept. Each batch is swapped out of `_kept`
// before it is cleared, so that a destructor adds to a new list.
void EventLoop::turn(const std::function<void()>& event) {
    ++_depth;
    try {
        event();
    } catch (const std::exception& error) {
        const QString what = QString::fromUtf8(error.what());
        Log::error("uncaught exception: ", what);
        exceptionCaught.dispatch(what);
    }
    // Destructors may retire further objects.
    while (_depth == 1 && !_kept.empty())
        std::exchange(_kept, {}).clear();
    // Comes after the freeing, so that a turn begun by a destructor counts as nested.
    --_depth;
}

void EventLoop::keepUntilTurnEnds(std::shared_ptr<void> memory) {
    if (memory)
        _kept.push_back(std::move(memory));
}

void EventLoop::useVirtualTime(Millis wallClock) {
    _virtual = true;
    // `wallClock` adds `now()`, so the virtual time already passed is taken off: 10,000 asked for
    // at 500 stores 9,500.
    _wallClockAtStart = wallClock - _virtualNow;
    if (_alarm)
        _alarm->stop();
}

void EventLoop::useRealTime() {
    _steadyAtStart = steadyClock() - _virtualNow;
    _virtual = false;
    armAlarm();
}

// After each step the loop looks again: calls already due come first, then the oldest work, and
// only then does time move. From 100, `advance(50)` runs a call due at 120 with the clock at 120,
// leaves one due at 170, and ends at 150.
void EventLoop::advance(Millis span) {
    const Millis end = _virtualNow + span;
    for (;;) {
        if (!_calls.empty() && _calls.begin()->first <= _virtualNow) {
            runNext();
        } else if (!_work.empty()) {
            collectWork(true);
        } else if (!_calls.empty() && _calls.begin()->first <= end) {
            _virtualNow = _calls.begin()->first;
            runNext();
        } else {
            break;
        }
    }
    _virtualNow = end;
    // An empty turn frees what was kept outside any turn.
    turn([] {});
}

std::shared_ptr<void> EventLoop::beginTransfer() {
    ++_transfers;
    // The pointer's deleter frees nothing; it counts the transfer down once the last copy goes.
    return {this, [](EventLoop* loop) { --loop->_transfers; }};
}

void EventLoop::startWork(std::function<void()> work, std::function<void()> deliver) {
    const auto piece = std::make_shared<Work>();
    piece->run = std::move(work);
    piece->deliver = std::move(deliver);
    _work.push_back(piece);
    Threads::run(Threads::Pool::Workers, [piece] {
        try {
            // Work that throws still counts as finished, or it would hold back everything behind
            // it.
            piece->run();
        } catch (...) {
        }
        // What the work was given goes here, so that nothing of it is left for this thread.
        piece->run = nullptr;
        piece->finished = true;
        piece->finished.notify_all();
        Threads::onMainThread([] { getInstance().collectWork(false); });
    });
}

void EventLoop::collectWork(bool wait) {
    // On virtual time only `advance` hands results over, one at a time, so that their order never depends on the
    // workers' speed.
    if (_virtual && !wait)
        return;
    while (!_work.empty()) {
        const std::shared_ptr<Work> oldest = _work.front();
        // If the second piece finishes first, it waits here, and the first one's call hands over
        // both.
        if (!oldest->finished) {
            if (!wait)
                return;
            const auto start = std::chrono::steady_clock::now();
            oldest->finished.wait(false);
            _waitedForWork += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        // Removed before its turn, since `deliver` may start work or come back to this queue.
        _work.pop_front();
        turn(std::exchange(oldest->deliver, nullptr));
        if (wait)
            return;
    }
}

void EventLoop::runNext() {
    // Taken out of the map before it runs, because the call may add others.
    const Callback<> call = std::move(_calls.extract(_calls.begin()).mapped());
    turn([&call] { call(); });
}

void EventLoop::runDue() {
    // A call that posts itself again must not starve input, so one round takes no more than it found.
    const Millis time = now();
    for (auto left = _calls.size(); left > 0 && !_calls.empty() && _calls.begin()->first <= time; --left)
        runNext();
    armAlarm();
}

void EventLoop::armAlarm() {
    if (_virtual || _calls.empty() || !QCoreApplication::instance())
        return;
    if (!_alarm) {
        _alarm = new QTimer;
        _alarm->setSingleShot(true);
        _alarm->setTimerType(Qt::PreciseTimer);
        QObject::connect(_alarm, &QTimer::timeout, _alarm, [this] { runDue(); });
    }
    _alarm->start(std::chrono::milliseconds(std::max<Millis>(_calls.begin()->first - now(), 0)));
}

TimeSlice::TimeSlice() : _start(steadyMicroseconds()) {}

bool TimeSlice::spent() {
    ++_pieces;
    if (EventLoop::getInstance().onVirtualTime())
        return _pieces >= VirtualPieces;
    return steadyMicroseconds() - _start >= Microseconds;
}

void TimeSlice::next(Callback<> callback) {
    EventLoop::getInstance().callLater(EventLoop::getInstance().onVirtualTime() ? 1 : 0, std::move(callback));
}

// `stop` renews the scope, so a tick still waiting from an earlier start does nothing when it
// comes due.
void Timer::start(double period, Callback<> tick) {
    stop();
    _tick = std::move(tick);
    _period = std::max(period, 1.0);
    _due = static_cast<double>(getTimer());
    arm();
}

void Timer::stop() {
    _scope.reset();
    _tick = {};
}

void Timer::arm() {
    const auto now = static_cast<double>(getTimer());
    // With period 16.5 from 1000, the first tick is due at 1016.5 and comes at 1017; the next is
    // due at 1033, so rounding does not add up. If it is already 1100 by then, the grid starts
    // anew at 1116.5.
    _due += _period;
    if (_due <= now)
        _due = now + _period;
    callLater(static_cast<Millis>(std::ceil(_due - now)), {&_scope, [this] { fire(); }});
}

void Timer::fire() {
    if (!_tick)
        return;
    // Armed before the tick, so that a tick which calls `stop` or `start` also cancels the call
    // made here.
    arm();
    _tick();
}

} // namespace kestu
