/*
 * Registers the instancing, farm, game info and camp views with their mediators, and the open
 * signals of three of them with commands that put the screen on the UI layer. FarmView gets a
 * mediator only; no command here opens it.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/camp/CampViewMediator.h"
#include "gameModule/views/farm/FarmView.h"
#include "gameModule/views/gameInfo/GameInfoViewMediator.h"
#include "gameModule/views/instancing/InstancingViewMediator.h"

namespace kestu {
namespace {

struct InstancingDoOpenCommand : OpenScreenCommand<InstancingView> {};

struct GameInfoCommand : OpenScreenCommand<GameInfoView> {
    GameInfoCommand() : OpenScreenCommand("open gameInfo") {}
};

struct CampCommand : OpenScreenCommand<CampView> {};

} // namespace

void wireDungeons(Context& context) {
    context.mediatorMap.map<InstancingView, InstancingViewMediator>();
    context.mediatorMap.map<FarmView, FarmViewMediator>();
    context.mediatorMap.map<GameInfoView, GameInfoViewMediator>();
    context.mediatorMap.map<CampView, CampViewMediator>();
    // This open signal sits on the shared CommonViewSignalBus, while the two below come from the
    // screens' own buses.
    context.signalCmdMap.map<InstancingDoOpenCommand>(inject<CommonViewSignalBus>().instancing_do_open);
    context.signalCmdMap.map<GameInfoCommand>(inject<GameInfoSignalBus>().doOpen);
    context.signalCmdMap.map<CampCommand>(inject<CampSignalBus>().doOpen);
}

} // namespace kestu
