/*
 * Maps PetView to its mediator and the pet bus's doOpen signal to a command that opens the screen
 * without a log line.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/pet/PetViewMediator.h"

namespace kestu {
namespace {

struct PetDoOpenCommand : OpenScreenCommand<PetView> {};

} // namespace

void wirePets(Context& context) {
    context.mediatorMap.map<PetView, PetViewMediator>();
    context.signalCmdMap.map<PetDoOpenCommand>(inject<PetSignalBus>().doOpen);
}

} // namespace kestu
