/*
 * Connects the goals screen with the server and with other screens. Queries and claims from the
 * view leave as packets, and the view gets badge counts and records through TargetSignalBus. A go
 * button brings a number from the goal's row, which openView() turns into the opening signal of
 * another screen, in some cases after a check of the player's level.
 */
#include "gameModule/views/target/TargetViewMediator.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

/// The values of a goal's column `jmlj`.
enum class GoTo {
    // The values run on from 2, so Inferno is 14. A name put in between would shift the later ones
    // away from the numbers in the data.
    Recruiting = 2,
    BossStages,
    Plunder,
    Refining,
    Arena,
    Equipment,
    Pets,
    Partners,
    NormalStages,
    Skills,
    Realms,
    Heaven,
    Inferno,
};

/// An area's boss stages are numbered as an area this much higher.
constexpr int BossAreaOffset = 50;

// The level is worked out from the player's experience at the time of the call. Below the bound
// nothing opens, and a popup names the level needed.
void openFromLevel(int level, const char* feature, Signal<>& doOpen) {
    if (GameUtils::getLevel(inject<PlayerModel>().self()->exp) >= level)
        doOpen.dispatch();
    else
        popups().info(feature, "需要", level, "级才能开启");
}

void openStages(InstancingTab tab) {
    int area = inject<PlayerModel>().self()->area();
    // Only the normal tab brings the number down: area 53 becomes 3, while 50 and below stay. The
    // boss tab gets the player's area as it is.
    if (tab == InstancingTab::Normal && area > BossAreaOffset)
        area -= BossAreaOffset;
    inject<CommonViewSignalBus>().instancing_do_open.dispatch(area, tab);
}

} // namespace

void TargetViewMediator::viewPerpared() {
    TargetViewSignalBus& signals = view().signals;
    signals.closeView.add({this, &TargetViewMediator::closeView});
    signals.queryData.add({this, [this](SocketSend32::Act lx, int goal) { send(SocketSend32{lx, goal}); }});
    signals.openView.add({this, &TargetViewMediator::openView});
    inject<TargetSignalBus>().newInfo.add({&view(), &TargetView::showInfo});
    inject<TargetSignalBus>().updata.add({&view(), &TargetView::refreshData});

    // The listeners above are in place before these requests go out, so that the answers find
    // them.
    send(SocketSend0{}); // The reply brings the badges.
    send(SocketSend32{SocketSend32::Query});
    // The tabs are laid out from the experience already held, without waiting for an answer.
    view().exp_updata(inject<ItemModel>().exp());
}

void TargetViewMediator::openView(int goTo) {
    // A number without a case, such as 0 or 1, opens nothing.
    switch (static_cast<GoTo>(goTo)) {
    case GoTo::Recruiting: return inject<ShopSignalBus>().doOpen.dispatch(ShopStart::Default);
    case GoTo::BossStages: return openStages(InstancingTab::Boss);
    case GoTo::Plunder: return openFromLevel(6, "掠夺", inject<PlunderSignalBus>().doOpen);
    case GoTo::Refining: return inject<ShopSignalBus>().doOpen.dispatch(ShopStart::Refine);
    case GoTo::Arena: return openFromLevel(8, "竞技场", inject<ArenaSignalBus>().doOpen);
    case GoTo::Equipment: return inject<ChangeEquipSignalBus>().doOpen.dispatch({.sort = false});
    case GoTo::Pets: return inject<PetSignalBus>().doOpen.dispatch();
    case GoTo::Partners: return inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Normal, 0);
    case GoTo::NormalStages: return openStages(InstancingTab::Normal);
    case GoTo::Skills: return inject<SkillSignalBus>().doOpen.dispatch({.sort = true});
    case GoTo::Realms: return openFromLevel(20, "阵营", inject<CampSignalBus>().doOpen);
    case GoTo::Heaven: return openFromLevel(21, "大闹天宫", inject<HeavenSignalBus>().doOpen);
    case GoTo::Inferno: return inject<InfernoSignalBus>().doOpen.dispatch();
    }
}

} // namespace kestu
