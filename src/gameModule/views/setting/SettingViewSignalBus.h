#pragma once

#include "platform/Object.h"
#include "platform/Signal.h"

#include <QString>

namespace kestu {

/// An announcement of the portal.
struct Notice {
    QString title;
    QString content; ///< Markup.
};

/// What the settings window and its panels tell each other and the mediator.
struct SettingViewSignalBus {
    Signal<> closeView;
    Signal<> openHelp;
    /// Switches the account.
    Signal<> closeSocket;
    /// From 0 to 100.
    Signal<int> setVolume;

    /// These two ask for the cached account, which the panels have when the dispatch returns.
    Signal<> showNotice;
    Signal<> showChangePassWord;

    Signal<Ref<Notice>> selectNotice;
};

} // namespace kestu
