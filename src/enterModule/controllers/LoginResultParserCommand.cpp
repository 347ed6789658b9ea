#include "enterModule/controllers/LoginResultParserCommand.h"

#include "commonModule/services/BackgroundService.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "gameModule/models/LoginState.h"
#include "platform/mvc/Injector.h"

namespace kestu {

void LoginResultParserCommand::execute(const SocketRecive1& result) {
    if (result.login_flag == SocketRecive1::LoggedIn) {
        inject<BackgroundService>().pingServer();
        fillModels(result);
        inject<EnterSignalBus>().enterGame.dispatch();
    }
}

} // namespace kestu
