/*
 * Checks how long callbacks, listeners and objects stay reachable, and how the event loop runs
 * timers, background work and time slices. Callbacks are tied to a Scope or an Object, and ending
 * that owner silences them. The loop is a single instance shared by the tests, so a test that
 * switches its clock must switch it back. Time otherwise passes only when a test advances it.
 */
#include "platform/EventLoop.h"
#include "platform/Object.h"
#include "platform/Signal.h"
#include "support/Testing.h"

#include <QThread>

#include <chrono>
#include <memory>

namespace kestu {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    void hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Signal, CallsTheListenersItHadWhenTheDispatchBeganUnlessDisposed) {
    Signal<int> signal;
    const auto removed = make<Listener>(), disposed = make<Listener>(), late = make<Listener>();
    Scope scope;
    // Added first so that it acts before the other two have their turn. It runs on all three
    // dispatches and so adds late three times, yet late hears 2 and 3 once each: adding a listener
    // again does not double its calls.
    signal.add({&scope, [&] {
                    signal.remove({removed.get(), &Listener::hear});
                    disposed->dispose();
                    signal.add({late.get(), &Listener::hear});
                }});
    signal.add({removed.get(), &Listener::hear});
    signal.add({disposed.get(), &Listener::hear});

    signal.dispatch(1);
    signal.dispatch(2);
    signal.dispatch(3);

    EXPECT_THAT(removed->heard, ElementsAre(1));
    EXPECT_THAT(disposed->heard, ElementsAre());
    EXPECT_THAT(late->heard, ElementsAre(2, 3));
}

TEST(Callback, RunsToTheEndWhenItDropsItselfAndItsCopiesGoOnCallingTheSameFunction) {
    Scope scope;
    std::vector<QString> heard;
    Callback<int> callback;
    callback = {&scope, [&, kept = QString("kept")](int value) {
                    // The function is still running here and reads its captured string on the next
                    // line, so its captures must outlive the callback that held them.
                    callback = {};
                    heard.push_back(kept + QString::number(value));
                }};
    callback(1);

    Callback<int> original = {
        &scope, [&, kept = QString("copied")](int value) { heard.push_back(kept + QString::number(value)); }};
    const Callback<int> copy = original;
    original = {};
    copy(2);
    copy(3);
    // Ending the scope silences the copy too: 4 is never heard and the copy tests false.
    scope.reset();
    copy(4);

    EXPECT_THAT(heard, ElementsAre("kept1", "copied2", "copied3"));
    EXPECT_FALSE(callback);
    EXPECT_FALSE(copy);
}

TEST(Object, LeavesPlayAtOnceAndMemoryAtTheEndOfTheTurn) {
    auto screen = make<Object>();
    const std::weak_ptr<Listener> panel = screen->own<Listener>();
    callLater(10, {panel.lock().get(), [] { FAIL() << "the owner was disposed"; }});

    EventLoop::getInstance().turn([&] {
        screen->dispose();
        screen->dispose();
        // The test's last strong pointer goes here, yet the panel can still be locked on the next
        // line; it expires only once the turn is over.
        screen.reset();
        EXPECT_TRUE(panel.lock()->disposed());
    });

    EXPECT_TRUE(panel.expired());
    // Goes past the 10 ms of the delayed call, which would fail the test if it still ran.
    EventLoop::getInstance().advance(20);
}

TEST(EventLoop, AnExceptionDropsOneEventAndTheTimerGoesOn) {
    const ExpectedExceptions expected;
    Scope scope;
    Timer timer;
    int ticks = 0;
    timer.start(1000.0 / 30, {&scope, [&] {
                                  if (++ticks == 1)
                                      throw std::runtime_error("boom");
                              }});

    // Ticks fall every 33.3 ms, so the 30th is due at 1000 ms and the 31st at about 1033; 1010
    // lies between. The tick that throws is counted as well.
    EventLoop::getInstance().advance(1010);

    EXPECT_EQ(ticks, 30);
    EXPECT_THAT(consoleLines(), testing::Contains(HasText("boom")));
}

TEST(EventLoop, HandsBackWorkInTheOrderGivenOnALaterTurnWithoutMovingTheClock) {
    Scope scope, gone;
    std::vector<int> results;
    const auto collect = [&](int result) { results.push_back(result); };
    EventLoop& loop = EventLoop::getInstance();
    // The slowest job goes first, so results handed over as they finished would put 2 ahead of 1.
    loop.inBackground<int>(
        [] {
            QThread::msleep(30);
            return 1;
        },
        {&scope, collect});
    loop.inBackground<int>([] { return 2; }, {&scope, collect});
    // A job that throws still delivers, with 0 in its place in the order.
    loop.inBackground<int>([]() -> int { throw std::runtime_error("spoilt"); }, {&scope, collect});
    loop.inBackground<int>([] { return 4; }, {&gone, collect});
    gone.reset();
    const Millis started = getTimer();
    EXPECT_TRUE(results.empty());

    loop.advance(0);

    EXPECT_THAT(results, ElementsAre(1, 2, 0));
    EXPECT_EQ(loop.workPending(), 0);
    EXPECT_EQ(getTimer(), started);
}

TEST(TimeSlice, OnRealTimeLastsItsMillisecondsHoweverManyPiecesItHolds) {
    using std::chrono::steady_clock;
    EventLoop::getInstance().useRealTime();
    // The tests that follow in the same program find the virtual clock again.
    const std::unique_ptr<EventLoop, void (*)(EventLoop*)> back(
        &EventLoop::getInstance(), [](EventLoop* loop) { loop->useVirtualTime(loop->wallClock()); });
    const auto began = steady_clock::now();
    TimeSlice slice;
    bool spent = false;
    // The slice is asked before the earlier answer is looked at, so no check is skipped once one
    // has said true.
    for (int piece = 0; piece < 4 * TimeSlice::VirtualPieces; ++piece)
        spent = slice.spent() || spent;
    // A thread put aside for the whole share has spent it, and then shows nothing.
    if (steady_clock::now() - began < std::chrono::microseconds(TimeSlice::Microseconds)) {
        EXPECT_FALSE(spent);
    }
    QThread::usleep(TimeSlice::Microseconds);
    EXPECT_TRUE(slice.spent());

    // The next share comes in a turn of its own from Qt's loop, with no virtual millisecond to wait for.
    Scope scope;
    bool called = false;
    TimeSlice::next({&scope, [&] { called = true; }});
    EXPECT_FALSE(called);
    EXPECT_TRUE(pumpUntil([&] { return called; }));
}

} // namespace
} // namespace kestu
