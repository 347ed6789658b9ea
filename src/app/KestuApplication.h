#pragma once

#include "core/IZDGameContainer.h"
#include "platform/display/Container.h"
#include "platform/mvc/Context.h"

namespace kestu {

/// The root container: the six layers, and the context that wires everything on them.
class KestuApplication : public Container, public IZDGameContainer {
public:
    KestuApplication();

    /// Begins start-up, once the container is on the stage.
    void start();

    Container& getBGLayer() override { return *_bgLayer; }
    Container& getRUNLayer() override { return *_runLayer; }
    Container& getUILayer() override { return *_uiLayer; }
    Container& getPOPLayer() override { return *_popLayer; }
    Container& getTOPLayer() override { return *_topLayer; }

    /// Logs everything, to a panel on the log layer unless something has been logged already.
    void setLogLevel();

    Context& context() { return _context; }

private:
    const Ref<Container> _bgLayer = add<Container>();
    const Ref<Container> _runLayer = add<Container>();
    const Ref<Container> _uiLayer = add<Container>();
    const Ref<Container> _popLayer = add<Container>();
    const Ref<Container> _topLayer = add<Container>();
    const Ref<Container> _logLayer = add<Container>();
    Context _context;
};

} // namespace kestu
