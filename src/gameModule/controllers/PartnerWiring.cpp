/*
 * Wires the partner and skill screens to their mediators and open signals.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/partner/PartnerViewMediator.h"
#include "gameModule/views/skill/SkillViewMediator.h"

namespace kestu {
namespace {

struct PartnerViewOpenCommand : OpenScreenCommand<PartnerView> {
    PartnerViewOpenCommand() : OpenScreenCommand("do open partnerView") {}
};

struct SkillViewOpenCommand : OpenScreenCommand<SkillView> {
    SkillViewOpenCommand() : OpenScreenCommand("do open skillView") {}
};

} // namespace

void wirePartners(Context& context) {
    context.mediatorMap.map<PartnerView, PartnerViewMediator>();
    context.mediatorMap.map<SkillView, SkillViewMediator>();
    // The partner signal carries two values, a mode and a number, and the skill signal one
    // PartnerSlot. The inherited execute is a template, so the same base passes on either list.
    context.signalCmdMap.map<PartnerViewOpenCommand>(inject<PartnerSignalBus>().doOpen);
    context.signalCmdMap.map<SkillViewOpenCommand>(inject<SkillSignalBus>().doOpen);
}

} // namespace kestu
