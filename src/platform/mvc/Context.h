#pragma once

#include "platform/mvc/Command.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Mediator.h"

namespace kestu {

/// What configurations fill: the singletons, the views' mediators and the signals' commands.
struct Context {
    Context() { injector.mapValue(signalCmdMap); }

    Injector injector;
    MediatorMap mediatorMap;
    SignalCommandMap signalCmdMap;
};

} // namespace kestu
