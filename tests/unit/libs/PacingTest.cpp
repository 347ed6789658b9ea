/*
 * Checks the heartbeat service and the render pump by stepping the event loop and comparing when,
 * or how often, a Counter was called. The Counter serves both: the heartbeat calls fire(), the
 * pump calls render().
 */
#include "libs/services/ZDHeartBeatService.h"
#include "libs/services/ZDRenderManager.h"
#include "platform/Object.h"
#include "support/Testing.h"

namespace kestu {
namespace {

struct Counter : Object, IZDRenderObject {
    void fire() { firedAt.push_back(tick); }
    void render() override {
        // Removes itself from inside the pump's own call, so the pump must bear a removal while it
        // renders.
        if (++renders == 3)
            ZDRenderManager::getInstance().remove(this);
    }
    QString getName() const override { return {}; }

    void runTicks(int count) {
        while (count-- > 0) {
            // Raised before the loop advances, because fire() runs inside advance() and notes the
            // current tick; the first beat is thus 1.
            ++tick;
            EventLoop::getInstance().advance(99);
        }
    }

    int tick = 0;
    int renders = 0;
    std::vector<int> firedAt;
};

TEST(HeartBeat, FiresOnTheTicksAskedFor) {
    const struct {
        int interval, times;
        bool lastOnly;
        std::vector<int> ticks;
    } cases[] = {{1, 1, false, {1}}, {10, 3, false, {10, 20, 30}}, {10, 3, true, {30}}, {15, 0, true, {15, 30, 45}}};
    for (const auto& each : cases) {
        const auto counter = make<Counter>();
        heartBeat().add({counter.get(), &Counter::fire}, each.interval, each.times, each.lastOnly);
        counter->runTicks(45);
        EXPECT_EQ(counter->firedAt, each.ticks);
    }
}

TEST(HeartBeat, AddingAgainRestartsTheCountAndRemovingEndsIt) {
    const auto counter = make<Counter>();
    heartBeat().setTime(100).add({counter.get(), &Counter::fire}, 2);
    counter->runTicks(5);
    // At tick 5 the old count would fire next at 6; started afresh, it fires at 5 + 2 = 7 and then
    // 9.
    heartBeat().add({counter.get(), &Counter::fire}, 2);
    counter->runTicks(5);
    heartBeat().remove({counter.get(), &Counter::fire});
    counter->runTicks(10);

    EXPECT_THAT(counter->firedAt, testing::ElementsAre(2, 4, 7, 9));
    // Twenty ticks add 2, so each beat counts as 0.1.
    EXPECT_NEAR(heartBeat().getTime(), 102, 1e-9);
}

TEST(RenderPump, AnObjectIsInItOnceAndLeavesWhenRemovedOrDisposed) {
    ZDRenderManager& pump = ZDRenderManager::getInstance();
    const auto leaves = make<Counter>(), disposed = make<Counter>();
    pump.add(leaves.get());
    pump.add(leaves.get());
    pump.add(disposed.get());

    EventLoop::getInstance().advance(10);
    EXPECT_EQ(leaves->renders, 1);
    disposed->dispose();
    EventLoop::getInstance().advance(100);

    EXPECT_EQ(leaves->renders, 3);
    EXPECT_EQ(disposed->renders, 1);
    EXPECT_EQ(pump.getRenderNum(), 0);
}

} // namespace
} // namespace kestu
