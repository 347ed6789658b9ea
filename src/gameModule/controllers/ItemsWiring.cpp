/*
 * Wires the bag, equipment change and reinforcement screens: each view to its mediator, and each
 * bus's doOpen signal to a command that adds the view to the UI layer. The commands hold no logic
 * beyond their log line; the check for a screen already on top is in OpenScreenCommand.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/bag/BagViewMediator.h"
#include "gameModule/views/changeEquip/ChangeEquipViewMediator.h"
#include "gameModule/views/reinforcement/ReinforcementViewMediator.h"

namespace kestu {
namespace {

struct BagDoOpenCommand : OpenScreenCommand<BagView> {
    BagDoOpenCommand() : OpenScreenCommand("open Bag View") {}
};

struct ChangeEquipViewOpenCommand : OpenScreenCommand<ChangeEquipView> {
    ChangeEquipViewOpenCommand() : OpenScreenCommand("do open changEquipView") {}
};

struct ReinforcementDoOpenCommand : OpenScreenCommand<ReinforcementView> {
    ReinforcementDoOpenCommand() : OpenScreenCommand("open instanceZone view") {}
};

} // namespace

void wireItems(Context& context) {
    context.mediatorMap.map<BagView, BagViewMediator>();
    context.mediatorMap.map<ChangeEquipView, ChangeEquipViewMediator>();
    context.mediatorMap.map<ReinforcementView, ReinforcementViewMediator>();
    // The signal's value becomes the view's argument; LinkWiring, for one, dispatches
    // BagTab::Warehouse here.
    context.signalCmdMap.map<BagDoOpenCommand>(inject<BagSignalBus>().doOpen);
    context.signalCmdMap.map<ChangeEquipViewOpenCommand>(inject<ChangeEquipSignalBus>().doOpen);
    context.signalCmdMap.map<ReinforcementDoOpenCommand>(inject<ReinforcementSignalBus>().doOpen);
}

} // namespace kestu
