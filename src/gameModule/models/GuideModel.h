#pragma once

#include "gameModule/signals/PlayerSignalBuses.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// The tutorial step, which the server holds. It outlasts a lost connection.
class GuideModel {
public:
    static constexpr int Unknown = -1;

    int step() const { return _step; }

    void recive(int value) {
        _step = value;
        _bus.update.dispatch();
    }

private:
    GuideSignalBus& _bus = inject<GuideSignalBus>();
    int _step = Unknown;
};

} // namespace kestu
