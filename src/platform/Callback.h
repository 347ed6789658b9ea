#pragma once

#include "platform/Lifetime.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace kestu {

/// What tells callbacks apart: the owner's lifetime and the method. Each lambda given is a callback of its own.
class CallbackId {
public:
    CallbackId() = default;

    template <class Function>
    CallbackId(const Owner& owner, const Function& function) : _lifetime(owner.lifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof _method);
            std::memcpy(_method.data(), &function, sizeof function);
        } else {
            static std::uintptr_t lambdas = 0;
            _method = {reinterpret_cast<std::uintptr_t>(&lambdas), ++lambdas};
        }
    }

    const Lifetime& lifetime() const { return _lifetime; }
    bool operator==(const CallbackId&) const = default;

private:
    Lifetime _lifetime;
    std::array<std::uintptr_t, 2> _method{};
};

/// A call that belongs to an owner and does nothing once the owner's lifetime has ended. Written `{this, &View::show}`
/// or `{this, [this] { ... }}`; the function takes either all the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Owner> T, class Function>
    Callback(T* owner, Function function) : _id(*owner, function) {
        auto call = [owner, function = std::move(function)]([[maybe_unused]] const Args&... args) {
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                (void)owner;
                if constexpr (std::is_invocable_v<const Function&, const Args&...>)
                    function(args...);
                else
                    function();
            } else if constexpr (std::is_invocable_v<Function, T*, const Args&...>) {
                (owner->*function)(args...);
            } else {
                (owner->*function)();
            }
        };
        _call = std::make_shared<const CallOf<decltype(call)>>(std::move(call));
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return _id.lifetime().alive(); }

    void operator()(const Args&... args) const {
        if (!*this)
            return;
        // The function may drop the last reference to its owner, or overwrite this very callback.
        const auto owner = _id.lifetime().pin();
        const std::shared_ptr<const Call> call = _call;
        call->run(args...);
    }

    const CallbackId& id() const { return _id; }
    bool operator==(const Callback& other) const { return _id == other._id; }

private:
    /// The function, which copies share: a signal copies its listeners at each dispatch, and a call keeps a copy of
    /// what it runs, so that a copy must cost no allocation.
    struct Call {
        virtual ~Call() = default;
        virtual void run(const Args&... args) const = 0;
    };

    template <class Function>
    struct CallOf final : Call {
        explicit CallOf(Function function) : function(std::move(function)) {}
        void run(const Args&... args) const override { function(args...); }
        Function function;
    };

    CallbackId _id;
    std::shared_ptr<const Call> _call;
};

} // namespace kestu
