#include "gameModule/views/common/ObjectPool.h"

#include "gameModule/views/common/Figures.h"

namespace kestu {

Lease<UIRole> ObjectPool::create_ui_role(Container& parent) {
    return create<UIRole>(parent);
}

Lease<FrontUIRole> ObjectPool::create_front_ui_role(Container& parent) {
    return create<FrontUIRole>(parent);
}

Lease<UIBead> ObjectPool::create_ui_bead(Container& parent) {
    return create<UIBead>(parent);
}

int ObjectPool::inUse() const {
    std::ptrdiff_t count = 0;
    for (const auto& [kind, list] : _lists)
        count += std::ranges::count(list, false, &Pooled::isUnactivated);
    return static_cast<int>(count);
}

Pooled& ObjectPool::take(std::type_index kind, Ref<Pooled> (*makeNew)(), Container& parent) {
    // One that was given back in this very turn is still held, since its code may be running further up the stack.
    std::vector<Ref<Pooled>>& list = _lists[kind];
    const auto free =
        std::ranges::find_if(list, [](const auto& each) { return each->disposed() && each.use_count() == 1; });
    const Ref<Pooled> object = free == list.end() ? list.emplace_back(makeNew()) : *free;
    if (object->disposed())
        object->renew();
    parent.addChild(object);
    return *object;
}

} // namespace kestu
