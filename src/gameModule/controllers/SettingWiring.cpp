/*
 * Wires the settings and help screens, each with a mediator and with a command on its bus's doOpen
 * signal. A repeated signal while the screen is on top changes nothing.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/views/help/HelpViewMediator.h"
#include "gameModule/views/setting/SettingViewMediator.h"

namespace kestu {
namespace {

struct SettingViewOpenCommand : OpenScreenCommand<SettingView> {
    SettingViewOpenCommand() : OpenScreenCommand("open set") {}
};

// Help opened over the settings leaves them beneath it, since the base command adds a screen and
// removes none.
struct HelpViewOpenCommand : OpenScreenCommand<HelpView> {
    HelpViewOpenCommand() : OpenScreenCommand("do open helpView") {}
};

} // namespace

void wireSettings(Context& context) {
    context.mediatorMap.map<SettingView, SettingViewMediator>();
    context.mediatorMap.map<HelpView, HelpViewMediator>();
    context.signalCmdMap.map<SettingViewOpenCommand>(inject<SettingSignalBus>().doOpen);
    context.signalCmdMap.map<HelpViewOpenCommand>(inject<HelpSignalBus>().doOpen);
}

} // namespace kestu
