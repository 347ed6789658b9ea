#pragma once

#include "platform/Object.h"
#include "platform/Signal.h"

namespace kestu {

/// What a mapped signal does. Each dispatch makes a command, calls its `execute` with the signal's values (or with
/// none) and drops it, together with the callbacks it owns, unless it detains itself.
class Command : public Object {
protected:
    /// Keeps the command, and so its callbacks, until it is disposed.
    void detain();
};

/// Binds signals to commands.
class SignalCommandMap : public Owner {
public:
    template <std::derived_from<Command> C, class... Args>
    void map(Signal<Args...>& signal) {
        signal.add({this, []([[maybe_unused]] const Args&... args) {
                        const Ref<C> command = make<C>();
                        if constexpr (requires { command->execute(args...); })
                            command->execute(args...);
                        else
                            command->execute();
                    }});
    }

private:
    friend class Command;
    std::vector<Ref<Object>> _detained;
};

} // namespace kestu
