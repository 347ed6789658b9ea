#pragma once

#include "platform/Callback.h"

#include <algorithm>
#include <vector>

namespace kestu {

/// A typed signal. A dispatch calls, in order, the listeners it had when the dispatch began, except those whose
/// owner has been disposed since. Nobody needs to unsubscribe before being disposed.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adding a listener twice changes nothing.
    void add(Listener listener) {
        dropEnded();
        if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
            _listeners.push_back(std::move(listener));
    }

    void remove(const Listener& listener) { std::erase(_listeners, listener); }
    void removeAll() { _listeners.clear(); }

    bool hasListeners() const {
        return std::any_of(_listeners.begin(), _listeners.end(), [](const Listener& each) { return bool(each); });
    }

    void dispatch(const Args&... args) {
        dropEnded();
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners)
            listener(args...);
    }

    /// A callback of `owner` that dispatches this signal, which must live as long: a button's press as a bus signal.
    Listener relay(Owner* owner) {
        return {owner, [this](const Args&... args) { dispatch(args...); }};
    }

private:
    void dropEnded() {
        std::erase_if(_listeners, [](const Listener& listener) { return !listener; });
    }

    std::vector<Listener> _listeners;
};

} // namespace kestu
