/*
 * Runs an object's second construction phase and its disposal, which passes down to what it owns.
 */
#include "platform/Object.h"

#include "platform/EventLoop.h"

#include <utility>

namespace kestu {

void Object::dispose() {
    if (disposed())
        return;
    EventLoop::getInstance().keepUntilTurnEnds(weak_from_this().lock());
    // Ending the lifetime first makes a nested `dispose` return at once, and `adopt` dispose of
    // whatever `onDispose` still tries to add.
    endLifetime();
    onDispose();
    for (const Ref<Object>& object : std::exchange(_owned, {}))
        object->dispose();
    afterDispose();
}

void Object::finishConstruction() {
    setMemory(weak_from_this());
    init();
}

void Object::adopt(Ref<Object> object) {
    if (disposed()) {
        object->dispose();
        return;
    }
    // Disposed objects are swept out only when the vector is full, before it would grow.
    if (_owned.size() == _owned.capacity())
        std::erase_if(_owned, [](const Ref<Object>& owned) { return owned->disposed(); });
    _owned.push_back(std::move(object));
}

} // namespace kestu
