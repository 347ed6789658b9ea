#pragma once

#include "commonModule/models/packets/RewardPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "platform/EventLoop.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// The state of the events and of their store. All is 0 until the server has sent it.
class ActivityModel {
public:
    /// Days since the silver and the gold card started, or 0 without one.
    int date1() const { return _events.date1; }
    int date2() const { return _events.date2; }

    /// The k-th decimal digit from the right is 1 when recharge tier k is claimed.
    int state() const { return _events.state; }

    const std::array<SocketStoreVO, 4>& goodsArr() const { return _store.goodsArr; }

    /// The store's slots that are bought, counted from 1.
    const std::vector<int>& isbuyArr() const { return _store.isbuyArr; }

    /// Seconds from now until the store changes its offer. An offer that is overdue has one left, so that a countdown
    /// still runs out on it.
    int time() const {
        const Millis passed = (getTimer() - _storeCameAt) / 1000;
        return _store.time > 0 ? static_cast<int>(std::max<Millis>(_store.time - passed, 1)) : 0;
    }

    /// The server time at which the opening partner sale ends.
    int parterEndTime() const { return _store.parterEndTime; }

    void recive(const SocketRecive67& events) {
        _events = events;
        _bus.update.dispatch();
    }

    void reciveStore(SocketRecive68 store) {
        _store = std::move(store);
        _storeCameAt = getTimer();
        _bus.update.dispatch();
    }

    void clear() {
        _events = {};
        _store = {};
    }

private:
    ActivitySignalBus& _bus = inject<ActivitySignalBus>();
    SocketRecive67 _events;
    SocketRecive68 _store;
    Millis _storeCameAt = 0;
};

} // namespace kestu
