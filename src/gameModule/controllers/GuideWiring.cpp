/*
 * Registers the guide overlay's mediator and a command on its doOpen signal that writes a log line
 * and nothing more.
 */
#include "gameModule/controllers/Wiring.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/views/guide/GuideView.h"
#include "platform/Log.h"
#include "platform/mvc/Context.h"

namespace kestu {
namespace {

/// Only `GuideManage` opens the overlay.
struct GuideDoOpenCommand : Command {
    // The request is left unnamed because the command has no use for its content.
    void execute(const GuideRequest&) { Log::info("open guide"); }
};

} // namespace

void wireGuide(Context& context) {
    context.mediatorMap.map<GuideView, GuideViewMediator>();
    context.signalCmdMap.map<GuideDoOpenCommand>(inject<GuideSignalBus>().doOpen);
}

} // namespace kestu
