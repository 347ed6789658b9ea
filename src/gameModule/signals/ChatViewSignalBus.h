#pragma once

#include "platform/Signal.h"

#include <QString>

namespace kestu {

/// The toggles of the big chat window, from the left.
enum class ChatChannel { Synthesize, World, Faction, PriChat, System };

/// What a chat's windows tell its mediator. The static signals pass between the chat and other screens.
struct ChatViewSignalBus {
    /// Opens the big window for a private line to the player of that name.
    static inline Signal<QString> privateChat;
    /// Whether the hang-up widget may show: false while the big window is open.
    static inline Signal<bool> showAndHideFram;

    Signal<> closeView;
    Signal<ChatChannel> changeChannel;
    Signal<QString> sendChat;
    Signal<QString> addFriend;
    /// The id of the player whose team is to be shown.
    Signal<int> see;
    Signal<> showBigChat;
    Signal<> hideBigChat;
    Signal<bool> smallChatVisible;
    /// A window has appeared and needs its lines.
    Signal<> showBigOrSmall;
};

} // namespace kestu
