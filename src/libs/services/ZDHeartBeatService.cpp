/*
 * Advances a clock by a tenth of a second per timer tick and counts each task towards its next
 * call. Removing a task only empties its callback; the next tick drops the entry. A tick walks a
 * copy of the list, so a task added meanwhile starts counting at the next one.
 */
#include "libs/services/ZDHeartBeatService.h"

#include "platform/Numbers.h"

#include <utility>

namespace kestu {
namespace {

constexpr double TickPeriod = 99;
constexpr double SecondsPerTick = 0.1;

} // namespace

ZDHeartBeatService::ZDHeartBeatService() {
    _timer.start(TickPeriod, {static_cast<Owner*>(this), [this] { tick(); }});
}

ZDHeartBeatService& ZDHeartBeatService::setTime(int time) {
    _time = time;
    return *this;
}

ZDHeartBeatService& ZDHeartBeatService::add(Task func, int interval, int times, bool lastOnly) {
    remove(func);
    // At least 1, since `count` takes the remainder by it.
    interval = std::max(interval, 1);
    const std::int64_t ticks = std::int64_t{times} * interval;
    _tasks.push_back(std::make_shared<HBTask>(HBTask{std::move(func), interval, ticks, 0, lastOnly}));
    return *this;
}

void ZDHeartBeatService::remove(const Task& func) {
    for (const auto& task : _tasks) {
        if (task->func == func)
            task->func = {};
    }
}

void ZDHeartBeatService::stop() {
    _timer.stop();
    // A tick under way may still hold these tasks in its copy, so clearing the list alone would
    // not cancel them.
    for (const auto& task : std::exchange(_tasks, {}))
        task->func = {};
}

void ZDHeartBeatService::tick() {
    _time += SecondsPerTick;
    std::erase_if(_tasks, [](const auto& task) { return !task->func; });
    // Each task is an event of its own, so that one that throws does not starve those after it.
    for (const auto& task : std::vector(_tasks))
        EventLoop::getInstance().turn([&] { count(*task); });
}

void ZDHeartBeatService::count(HBTask& task) {
    ++task.nowTimes;
    const bool due = task.nowTimes % task.interval == 0;
    // With interval 10 and times 3, `times` holds 30 ticks: calls come at 10, 20 and 30, or with
    // `lastOnly` at 30 alone. The callback is taken out first, so the task is over even if its
    // last call throws.
    if (task.times != 0 && task.nowTimes >= task.times) {
        if (const Task last = std::exchange(task.func, {}); due)
            last(cut(_time));
    } else if (due && (task.times == 0 || !task.lastOnly)) {
        task.func(cut(_time));
    }
}

} // namespace kestu
