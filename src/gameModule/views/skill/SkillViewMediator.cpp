/*
 * Connects the skill screen to the rest of the game once its view is ready. What the view signals
 * goes out as packets, a close, a help page or a guide hint, while partner updates and draw
 * results come back to the view's own methods.
 */
#include "gameModule/views/skill/SkillViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {

void SkillViewMediator::viewPerpared() {
    SkillViewSignalBus& signals = view().signals;
    signals.closeView.add({this, [this] { closeView(); }});
    signals.buyItem.add({this, [this](int tpl, int count) { send(SocketSend6{SocketSend6::Buy, tpl, count}); }});
    signals.skillGet.add({this, [this](const SocketSend57& request) { send(request); }});
    signals.doOpenHelpView.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("jn"); }});
    signals.okClikcGuide.add({this, [] { guide().hintAtConfirmation(GuideConst::UP); }});

    // The answers are bound to the view itself, so they reach its methods without passing through
    // the mediator.
    inject<PartnerSignalBus>().updata.add({&view(), &SkillView::refreshView});
    inject<SkillSignalBus>().lottery.add({&view(), &SkillView::lotterySkill});
    view().setData(inject<PartnerModel>().self(), inject<ItemModel>());
    followGuide(&view(), &SkillView::showGuide);
}

} // namespace kestu
