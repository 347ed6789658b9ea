#pragma once

#include "platform/Lifetime.h"

#include <concepts>
#include <memory>
#include <vector>

namespace kestu {

template <class T>
using Ref = std::shared_ptr<T>;

/// The base of display objects, widgets, panels, mediators and commands. Made by `make`, ended by `dispose`.
class Object : public Owner, public std::enable_shared_from_this<Object> {
public:
    /// Takes the object out of play at once: its callbacks end, `onDispose` runs, then what it owns is disposed.
    /// Its memory stays until the end of the event-loop turn. A second call does nothing.
    void dispose();
    bool disposed() const { return !lifetime().alive(); }

    /// Makes an object that lives until it or this one is disposed.
    template <std::derived_from<Object> T, class... Args>
    Ref<T> own(Args&&... args);

protected:
    /// The second phase of construction, in which virtual calls and `shared_from_this` work.
    virtual void init() {}

    /// What disposing means beyond ending callbacks and disposing owned objects and children; seldom anything.
    virtual void onDispose() {}

    /// For the platform's own base classes, so that no override of `onDispose` can forget to call theirs.
    virtual void afterDispose() {}

    /// Starts a new lifetime; a pooled object does so at each commission.
    void renew() { beginLifetime(weak_from_this()); }

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    void finishConstruction();
    void adopt(Ref<Object> object);

    std::vector<Ref<Object>> _owned;
};

/// The one factory of objects and records.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::derived_from<T, Object>)
        static_cast<Object&>(*object).finishConstruction();
    return object;
}

/// A counted reference to an object that was made by `make`.
template <std::derived_from<Object> T>
Ref<T> refTo(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

template <std::derived_from<Object> T, class... Args>
Ref<T> Object::own(Args&&... args) {
    Ref<T> object = make<T>(std::forward<Args>(args)...);
    adopt(object);
    return object;
}

} // namespace kestu
