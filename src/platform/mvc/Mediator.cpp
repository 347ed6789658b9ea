/*
 * Makes and disposes mediators as the stage reports nodes entering and leaving.
 */
#include "platform/mvc/Mediator.h"

#include "platform/display/Stage.h"

namespace kestu {

MediatorMap::MediatorMap() {
    stage().nodeEntered.add({this, &MediatorMap::mediate});
    stage().nodeLeft.add({this, &MediatorMap::unmediate});
}

void MediatorMap::mediate(Node* view) {
    const auto factory = _factories.find(typeid(*view));
    if (factory == _factories.end() || !view->onStage() || _mediators.contains(view))
        return;
    const Ref<MediatorBase> mediator = factory->second();
    mediator->_view = refTo(*view);
    // Stored before `initialize`, so that if that call takes the view off the stage, `unmediate`
    // finds the mediator and disposes it.
    _mediators[view] = mediator;
    mediator->initialize();
}

void MediatorMap::unmediate(Node* view) {
    if (const auto entry = _mediators.extract(view))
        entry.mapped()->dispose();
}

} // namespace kestu
