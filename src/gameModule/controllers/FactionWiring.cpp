/*
 * Maps eight faction views to their mediators but gives only the ranking view an open command, so
 * the faction bus's doOpen signal leads to FactionViewRanking.
 */
#include "gameModule/controllers/OpenScreenCommand.h"
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/faction/FactionMediators.h"

namespace kestu {
namespace {

struct FactionViewOpenCommand : OpenScreenCommand<FactionViewRanking> {
    FactionViewOpenCommand() : OpenScreenCommand("do open factionView") {}
};

} // namespace

void wireFaction(Context& context) {
    context.mediatorMap.map<FactionViewRanking, FactionViewRankingMediator>();
    // This view and the six below have no open command in this function; the mapping pairs them
    // with their mediators all the same.
    context.mediatorMap.map<FactionViewInfo, FactionViewInfoMediator>();
    context.mediatorMap.map<FactionViewCheck, FactionViewCheckMediator>();
    context.mediatorMap.map<FactionViewLog, FactionViewLogMediator>();
    context.mediatorMap.map<FactionViewGod, FactionViewGodMediator>();
    context.mediatorMap.map<FactionViewContribution, FactionViewContributionMediator>();
    context.mediatorMap.map<FactionViewActivity, FactionViewActivityMediator>();
    context.mediatorMap.map<FactionViewCombat, FactionViewCombatMediator>();
    context.signalCmdMap.map<FactionViewOpenCommand>(inject<FactionSignalBus>().doOpen);
}

} // namespace kestu
