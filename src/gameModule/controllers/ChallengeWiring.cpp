/*
 * Connects five challenge screens, arena, exchange, plunder, heaven and inferno, to the framework.
 * Each has a small command type derived from OpenScreenCommand, and wireChallenges maps the view
 * to its mediator and the bus's doOpen signal to that command. When the signal fires, the command
 * adds the screen to the UI layer unless it is on top already.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/arena/ArenaViewMediator.h"
#include "gameModule/views/exchange/ExchangeViewMediator.h"
#include "gameModule/views/heaven/HeavenViewMediator.h"
#include "gameModule/views/inferno/InfernoViewMediator.h"
#include "gameModule/views/plunder/PlunderViewMediator.h"

namespace kestu {
namespace {

struct ArenaCommand : OpenScreenCommand<ArenaView> {
    ArenaCommand() : OpenScreenCommand("do open arena") {}
};

struct ExchangeCommand : OpenScreenCommand<ExchangeView> {
    ExchangeCommand() : OpenScreenCommand("do open exchage") {}
};

struct PlunderCommand : OpenScreenCommand<PlunderView> {
    PlunderCommand() : OpenScreenCommand("open plunder") {}
};

// Without a constructor of its own the log line stays null, so this screen opens without a log
// entry.
struct HeavenDoOpenCommand : OpenScreenCommand<HeavenView> {};

struct InfernoDoOpenCommand : OpenScreenCommand<InfernoView> {
    InfernoDoOpenCommand() : OpenScreenCommand("open inferno Chat") {}
};

} // namespace

void wireChallenges(Context& context) {
    context.mediatorMap.map<ArenaView, ArenaViewMediator>();
    context.mediatorMap.map<ExchangeView, ExchangeViewMediator>();
    context.mediatorMap.map<PlunderView, PlunderViewMediator>();
    context.mediatorMap.map<HeavenView, HeavenViewMediator>();
    context.mediatorMap.map<InfernoView, InfernoViewMediator>();

    // The values a doOpen signal carries go through execute to the view, so the signal and the
    // view's constructor must stay compatible.
    context.signalCmdMap.map<ArenaCommand>(inject<ArenaSignalBus>().doOpen);
    context.signalCmdMap.map<ExchangeCommand>(inject<ExchangeSignalBus>().doOpen);
    context.signalCmdMap.map<PlunderCommand>(inject<PlunderSignalBus>().doOpen);
    context.signalCmdMap.map<HeavenDoOpenCommand>(inject<HeavenSignalBus>().doOpen);
    context.signalCmdMap.map<InfernoDoOpenCommand>(inject<InfernoSignalBus>().doOpen);
}

} // namespace kestu
