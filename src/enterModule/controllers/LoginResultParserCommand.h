#pragma once

#include "commonModule/models/packets/SessionPackets.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// Takes the player to the next step of the way in, as the server's answer to the login says. A newcomer's screens
/// outlast a lost connection, so each step first closes what an earlier attempt may have left.
class LoginResultParserCommand : public Command {
public:
    void execute(const SocketRecive1& result);

private:
    void enterGame(const SocketRecive1& result);
    void askForName();
    void playIntro();
    void askForStarter();

    EnterSignalBus& _bus = inject<EnterSignalBus>();
};

} // namespace kestu
