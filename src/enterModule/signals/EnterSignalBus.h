#pragma once

#include "platform/Signal.h"

namespace kestu {

struct SocketRecive1;

/// The steps of the way in, from the login screen to the main screen.
struct EnterSignalBus {
    Signal<SocketRecive1> recive_login_result;
    Signal<> open_login_view;
    Signal<> close_login_view;
    Signal<> close_register_view;
    Signal<> close_partner_view;
    /// The models have been filled.
    Signal<> enterGame;
    Signal<> openNoitc;
};

} // namespace kestu
