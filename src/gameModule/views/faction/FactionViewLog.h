#pragma once

#include "gameModule/views/faction/FactionTabs.h"

namespace kestu {

class DragGesture;

/// The guild's events, the latest on top, each with how long ago it happened.
class FactionViewLog : public FactionTabView<FactionTabSignalBus> {
public:
    FactionViewLog() : FactionTabView("factionLog") {}

    /// Where the top of the lines comes to rest when a drag has left it at `top`. The lines return to the window's
    /// top unless they are longer than the window; then their bottom may not rise into it.
    static double settledTop(double top, double length);

private:
    void prepare() override;
    void showRecord() override;

    Ref<Clip> _lines;
    Ref<DragGesture> _drag;
    double _topAtPress = 0;
    double _length = 0;
};

} // namespace kestu
