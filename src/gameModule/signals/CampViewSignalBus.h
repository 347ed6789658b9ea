#pragma once

#include "platform/Signal.h"

namespace kestu {

/// What other screens tell the realms' screen.
struct CampViewSignalBus {
    /// Lets the scene, which stands still under the help screen, move again.
    static inline Signal<> mcPlay;
};

} // namespace kestu
