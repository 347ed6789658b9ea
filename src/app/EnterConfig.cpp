#include "app/Configs.h"
#include "enterModule/controllers/LoginResultParserCommand.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "enterModule/views/OnlineUpdataView.h"
#include "platform/mvc/Context.h"

namespace kestu::EnterConfig {

void configure(Context& context) {
    context.injector.mapSingletons<EnterSignalBus>();

    context.mediatorMap.map<OnlineUpdataView, OnlineUpdataMediator>();

    EnterSignalBus& bus = inject<EnterSignalBus>();
    context.signalCmdMap.map<LoginResultParserCommand>(bus.recive_login_result);
}

} // namespace kestu::EnterConfig
