#pragma once

#include "platform/mvc/Command.h"

namespace kestu {

/// Closes the game connection when the channel logs the player out.
class SocketDoDisconnectCommand : public Command {
public:
    void execute();
};

/// Returns to a clean login screen after every end of the connection. It is mapped before any screen listens, so it
/// runs before the screens dispose themselves.
class SocketWhenDisconnectCommand : public Command {
public:
    void execute();
};

} // namespace kestu
