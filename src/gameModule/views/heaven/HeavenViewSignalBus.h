#pragma once

#include "gameModule/views/common/DailyBoard.h"

namespace kestu {

/// Between the heaven ladder's screen, its panels and its mediator.
struct HeavenViewSignalBus : DailyBoardSignals {
    /// A free draw, and one that takes a token.
    Signal<> draw, use_item;
    Signal<> fight;
    Signal<> draw_button_enable, draw_button_disable;

    /// The status strip shows while the board does.
    Signal<> status_panel_temporary_open, status_panel_recover;
};

} // namespace kestu
