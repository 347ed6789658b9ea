#pragma once

#include "platform/Signal.h"

namespace kestu {

/// The steps of start-up.
struct CommonSignalBus {
    Signal<> init;
    Signal<> check_for_updates;
    Signal<> needBaseAssets;
};

/// Between the preloading and its screen.
struct MainLoadingSignalBus {
    /// The screen has its layout and listens.
    Signal<> prepared;
    Signal<> start;

    /// From 0 to 1.
    Signal<double> progress;
    Signal<> end;
};

} // namespace kestu
