#pragma once

#include "commonModule/models/packets/SessionPackets.h"
#include "platform/mvc/Command.h"

namespace kestu {

/// Takes the player to the next step of the way in, as the server's answer to the login says.
class LoginResultParserCommand : public Command {
public:
    void execute(const SocketRecive1& result);
};

} // namespace kestu
