/*
 * Maps ShopView to its mediator and opens it on the shop bus's doOpen signal, whose value, such as
 * ShopStart::Recruit, is passed to the view.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/shop/ShopViewMediator.h"

namespace kestu {
namespace {

struct ShopDoOpenCommand : OpenScreenCommand<ShopView> {
    ShopDoOpenCommand() : OpenScreenCommand("open Bag Chat") {}
};

} // namespace

void wireShop(Context& context) {
    context.mediatorMap.map<ShopView, ShopViewMediator>();
    context.signalCmdMap.map<ShopDoOpenCommand>(inject<ShopSignalBus>().doOpen);
}

} // namespace kestu
