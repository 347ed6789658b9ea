#pragma once

#include "core/ZDBaseView.h"

namespace kestu {

struct Context;

/// A developer's probe of the connection, which the game does not install: `TestSignalBus::init` shows a `TView` and
/// logs in to the test server of the settings.
namespace TestConfig {
void configure(Context& context);
}

struct TestSignalBus {
    Signal<> init;
};

class TView : public ZDBaseView {
public:
    TView();

    /// Logs the game clock every second, and disposes the view once it is past 5.
    void probeHeartBeat();

    /// Shows the first child of the test layout.
    void probeLoader();
};

} // namespace kestu
