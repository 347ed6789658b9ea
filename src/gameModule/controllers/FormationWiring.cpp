/*
 * Maps ZhenfaView to its mediator and lets the doOpen signal put that screen on top of the UI
 * layer, with a log line each time it is really added.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/zhenfa/ZhenfaViewMediator.h"

namespace kestu {
namespace {

struct ZhenfaViewOpenCommand : OpenScreenCommand<ZhenfaView> {
    ZhenfaViewOpenCommand() : OpenScreenCommand("do open zhenfaView") {}
};

} // namespace

void wireFormations(Context& context) {
    context.mediatorMap.map<ZhenfaView, ZhenfaViewMediator>();
    context.signalCmdMap.map<ZhenfaViewOpenCommand>(inject<ZhenfaSignalBus>().doOpen);
}

} // namespace kestu
