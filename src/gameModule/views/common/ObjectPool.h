#pragma once

#include "platform/Singleton.h"
#include "platform/Strings.h"
#include "platform/display/Container.h"

#include <typeindex>
#include <unordered_map>

namespace kestu {

class FrontUIRole;
class UIBead;
class UIRole;

/// A display object that the pool reuses. Each time it is taken it starts a new lifetime, without children or
/// listeners; its `commission` must set every field of its own. Disposing it gives it back.
class Pooled : public Container {
public:
    bool isUnactivated() const { return disposed(); }

private:
    friend class ObjectPool;
};

/// The right to use a pooled object. Dropping or overwriting the lease gives the object back; once the object has gone
/// back in any way, the lease is empty.
template <class T>
class Lease {
public:
    Lease() = default;
    explicit Lease(Pooled& object) : _object(&object), _lifetime(object.lifetime()) {}
    Lease(Lease&& other) noexcept : _object(other._object), _lifetime(std::exchange(other._lifetime, {})) {}
    ~Lease() { reset(); }

    Lease& operator=(Lease other) noexcept {
        std::swap(_object, other._object);
        std::swap(_lifetime, other._lifetime);
        return *this;
    }

    explicit operator bool() const { return _lifetime.alive(); }
    T* get() const { return *this ? static_cast<T*>(_object) : nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!*this)
            throw Error("the pooled object has been given back");
        return *get();
    }

    void reset() {
        if (std::exchange(_lifetime, {}).alive())
            _object->dispose();
    }

    /// Leaves the object to dispose itself, or to go with its parent.
    void detach() { _lifetime = {}; }

private:
    Pooled* _object = nullptr;
    Lifetime _lifetime;
};

/// Reuses figures and effects. It has no limit and never frees one.
class ObjectPool : public Singleton<ObjectPool> {
public:
    /// The first free object of the kind, or a new one, added on top of `parent`.
    template <std::derived_from<Pooled> T>
    [[nodiscard]] Lease<T> create(Container& parent) {
        return Lease<T>(take(
            typeid(T), [] { return Ref<Pooled>(make<T>()); }, parent));
    }

    [[nodiscard]] Lease<UIRole> create_ui_role(Container& parent);
    [[nodiscard]] Lease<FrontUIRole> create_front_ui_role(Container& parent);
    [[nodiscard]] Lease<UIBead> create_ui_bead(Container& parent);

    /// How many objects have not been given back.
    int inUse() const;

private:
    friend Singleton;
    ObjectPool() = default;

    Pooled& take(std::type_index kind, Ref<Pooled> (*makeNew)(), Container& parent);

    std::unordered_map<std::type_index, std::vector<Ref<Pooled>>> _lists;
};

inline ObjectPool& pool() {
    return ObjectPool::getInstance();
}

} // namespace kestu
