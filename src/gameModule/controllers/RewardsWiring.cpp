/*
 * Wires the sign-in, activity, VIP and target screens. Firing a bus's doOpen signal runs the
 * matching command, whose inherited execute adds the view to the UI layer, and the mediator map
 * names the mediator for that view.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/activity/ActivityViewMediator.h"
#include "gameModule/views/signin/SignInViewMediator.h"
#include "gameModule/views/target/TargetViewMediator.h"
#include "gameModule/views/vip/VipViewMediator.h"

namespace kestu {
namespace {

// Only the log line is set here; execute is inherited, as in the three commands below.
struct SigninDoOpenCommand : OpenScreenCommand<SignInView> {
    SigninDoOpenCommand() : OpenScreenCommand("open Signin View") {}
};

struct ActivityCommand : OpenScreenCommand<ActivityView> {
    ActivityCommand() : OpenScreenCommand("open  activity") {}
};

struct VipViewOpenCommand : OpenScreenCommand<VipView> {
    VipViewOpenCommand() : OpenScreenCommand("do open VipView") {}
};

struct TargetViewOpenCommand : OpenScreenCommand<TargetView> {
    TargetViewOpenCommand() : OpenScreenCommand("do open targetView") {}
};

} // namespace

void wireRewards(Context& context) {
    context.mediatorMap.map<SignInView, SignInViewMediator>();
    context.mediatorMap.map<ActivityView, ActivityViewMediator>();
    context.mediatorMap.map<VipView, VipViewMediator>();
    context.mediatorMap.map<TargetView, TargetViewMediator>();

    // A command knows nothing of its signal, so these pairs alone decide which bus opens which
    // screen.
    context.signalCmdMap.map<SigninDoOpenCommand>(inject<SigninSignalBus>().doOpen);
    context.signalCmdMap.map<ActivityCommand>(inject<ActivitySignalBus>().doOpen);
    context.signalCmdMap.map<VipViewOpenCommand>(inject<VipSignalBus>().doOpen);
    context.signalCmdMap.map<TargetViewOpenCommand>(inject<TargetSignalBus>().doOpen);
}

} // namespace kestu
