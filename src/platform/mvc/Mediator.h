#pragma once

#include "platform/display/Node.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace kestu {

/// What ties a view to the models, buses and services. It is made when its view enters the display tree and disposed
/// when the view leaves it, which ends all its listeners.
class MediatorBase : public Object {
protected:
    /// Runs before the call that adds the view returns.
    virtual void initialize() {}

    /// Only for what must happen when the view goes; listeners need no removing.
    virtual void destroy() {}

    Node& mediated() const { return *_view; }

private:
    friend class MediatorMap;

    void onDispose() final { destroy(); }

    Ref<Node> _view;
};

template <class V>
class Mediator : public MediatorBase {
public:
    using View = V;

protected:
    View& view() const { return static_cast<View&>(mediated()); }
};

/// Gives each view of a mapped class its mediator for as long as the view is on the stage.
class MediatorMap : public Owner {
public:
    MediatorMap();

    template <class View, std::derived_from<MediatorBase> M>
    void map() {
        static_assert(std::derived_from<View, typename M::View>);
        _factories[typeid(View)] = [] { return make<M>(); };
    }

private:
    void mediate(Node* view);
    void unmediate(Node* view);

    std::unordered_map<std::type_index, std::function<Ref<MediatorBase>()>> _factories;
    std::unordered_map<const Node*, Ref<MediatorBase>> _mediators;
};

} // namespace kestu
