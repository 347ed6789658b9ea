/*
 * Sets up the way into the game by pairing each entry screen with its mediator and each entry
 * signal with its command. It has to run before `GameConfig`, which takes `EnterSignalBus` from
 * the injector.
 */
#include "app/Configs.h"
#include "enterModule/controllers/LoginResultParserCommand.h"
#include "enterModule/controllers/OpenCommands.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "enterModule/views/OnlineUpdataView.h"
#include "enterModule/views/choosePartner/ChoosePartnerView.h"
#include "enterModule/views/notice/NoticeView.h"
#include "enterModule/views/register/RegisterView.h"
#include "platform/mvc/Context.h"

namespace kestu::EnterConfig {

void configure(Context& context) {
    context.injector.mapSingletons<EnterSignalBus>();

    context.mediatorMap.map<LoginView, LoginViewMediator>();
    context.mediatorMap.map<RegisterView, RegisterViewMediator>();
    context.mediatorMap.map<ChoosePartnerView, ChoosePartnerViewMediator>();
    context.mediatorMap.map<OnlineUpdataView, OnlineUpdataMediator>();
    context.mediatorMap.map<NoticeView, NoticeViewMediator>();

    // Can be fetched only after the mapping above. `AppSocketParser` dispatches the login result
    // on this same object, and `SocketWhenDisconnectCommand` the call to open the login screen.
    EnterSignalBus& bus = inject<EnterSignalBus>();
    context.signalCmdMap.map<LoginResultParserCommand>(bus.recive_login_result);
    context.signalCmdMap.map<LoginDoOpenCommand>(bus.open_login_view);
    context.signalCmdMap.map<NoticeDoOpenCommand>(bus.openNoitc);
}

} // namespace kestu::EnterConfig
