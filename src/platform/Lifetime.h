#pragma once

#include <memory>

namespace kestu {

/// One span of an owner's life. Copies are cheap and all see it end.
class Lifetime {
public:
    /// A lifetime that has already ended.
    Lifetime() = default;

    bool alive() const { return _state && _state->alive; }

    /// Keeps the owner's memory for as long as the result is held.
    std::shared_ptr<void> pin() const { return _state ? _state->memory.lock() : nullptr; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    struct State {
        bool alive = true;
        std::weak_ptr<void> memory;
    };

    std::shared_ptr<State> _state;
};

/// The base of everything that can be called back. Its callbacks end with its lifetime, at the latest when it is
/// destroyed. Models and services derive from it directly; what is disposed derives from `Object`.
class Owner {
public:
    Owner() { beginLifetime({}); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { endLifetime(); }

    const Lifetime& lifetime() const { return _lifetime; }

protected:
    /// Ends the present lifetime and starts another.
    void beginLifetime(std::weak_ptr<void> memory);
    void endLifetime();

    /// Tells the present lifetime which allocation `Lifetime::pin` must keep.
    void setMemory(std::weak_ptr<void> memory);

private:
    Lifetime _lifetime;
};

/// An owner for a group of callbacks that end together, before the object that holds the scope does.
class Scope : public Owner {
public:
    /// Cancels every callback made with this scope so far.
    void reset() { beginLifetime({}); }
};

} // namespace kestu
