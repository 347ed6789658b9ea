/*
 * Ends a lifetime through a flag that its copies share; a new one gets its own state, so earlier
 * callbacks stay ended.
 */
#include "platform/Lifetime.h"

namespace kestu {

void Owner::beginLifetime(std::weak_ptr<void> memory) {
    endLifetime();
    _lifetime._state = std::make_shared<Lifetime::State>();
    setMemory(std::move(memory));
}

void Owner::endLifetime() {
    if (_lifetime._state)
        _lifetime._state->alive = false;
}

void Owner::setMemory(std::weak_ptr<void> memory) {
    _lifetime._state->memory = std::move(memory);
}

} // namespace kestu
