/*
 * Connects the menu to the rest of the game: a chosen button becomes the doOpen signal of its
 * feature, and changes of level, faction, items and partners flow back into locks, glow and
 * badges. viewPerpared() makes the connections first, then fills in the present state, and only
 * then follows the guide.
 */
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/main/MenuView.h"

namespace kestu {
namespace {

// MenuView::press() has already checked the levels, so no case here does. A new MenuButton needs a
// case of its own, or choosing it does nothing.
void openFeature(MenuButton button) {
    using enum MenuButton;
    switch (button) {
    case Partner: return inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Normal, 0);
    case Skill: return inject<SkillSignalBus>().doOpen.dispatch({});
    case Equipment: return inject<ChangeEquipSignalBus>().doOpen.dispatch({});
    case Deployment: return inject<ZhenfaSignalBus>().doOpen.dispatch(0);
    case Faction: return inject<FactionSignalBus>().doOpen.dispatch();
    case Bag: return inject<BagSignalBus>().doOpen.dispatch(BagTab::Warehouse);
    case Sign: return inject<SigninSignalBus>().doOpen.dispatch();
    case Target: return inject<TargetSignalBus>().doOpen.dispatch();
    case Mail: return inject<SocializeSignalBus>().doOpen.dispatch(SocialTab::SystemMail);
    case Settings: return inject<SettingSignalBus>().doOpen.dispatch();
    case Shop: return inject<ShopSignalBus>().doOpen.dispatch(ShopStart::Default);
    case Plunder: return inject<PlunderSignalBus>().doOpen.dispatch();
    case Arena: return inject<ArenaSignalBus>().doOpen.dispatch();
    case Heaven: return inject<HeavenSignalBus>().doOpen.dispatch();
    case Activity: return inject<ActivitySignalBus>().doOpen.dispatch();
    case Infer:
        // The faction is read afresh at each press, so the answer does not depend on what the menu
        // last showed.
        if (inject<PlayerModel>().self()->faction.isEmpty())
            return popups().info("必须加入帮派");
        return inject<InfernoSignalBus>().doOpen.dispatch();
    }
}

void announceFolding(bool unfolded) {
    // Sent when the tweens start, not when they end, because controlMenu() dispatches
    // status_change right after making them.
    CommonViewSignalBus& bus = inject<CommonViewSignalBus>();
    (unfolded ? bus.menu_unfold : bus.menu_fold).dispatch();
}

} // namespace

void MenuViewMediator::viewPerpared() {
    send(SocketSend0{}); // The reply brings the badges.
    view().signals.buttonChoose.add({this, openFeature});
    view().signals.status_change.add({this, announceFolding});
    view().signals.openGuide.add(inject<GuideSignalBus>().doOpen.relay(this));

    inject<PlayerSignalBus>().exp_updata.add({this, &MenuViewMediator::showLevel});
    inject<PlayerSignalBus>().updata.add({this, &MenuViewMediator::showFaction});
    // Goes straight to the view, as the counts need nothing from a model.
    inject<TargetSignalBus>().newInfo.add({&view(), &MenuView::showInfo});
    inject<PartnerSignalBus>().updata.add({this, &MenuViewMediator::countSouls});
    inject<PartnerSignalBus>().remove.add({this, &MenuViewMediator::countSouls});
    const auto itemChanged = [this](ItemPlace place, ItemAction, int) {
        if (place == ItemPlace::Warehouse)
            countSouls();
    };
    inject<ItemSignalBus>().updata.add({this, itemChanged});

    // The signals tell only of later changes, so the present values are fetched here; level and
    // faction are then in place when a guide step asks for a glow.
    countSouls();
    showLevel();
    showFaction();
    followGuide(&view(), &MenuView::showGuide);
}

void MenuViewMediator::showLevel() {
    view().openClick(inject<ItemModel>().level());
}

void MenuViewMediator::showFaction() {
    view().isHasFaction(inject<PlayerModel>().self()->faction);
}

void MenuViewMediator::countSouls() {
    // Each matching entry counts once, so two souls with compound set give a badge of 2.
    const auto suffices = [](const Ref<ItemVO>& item) { return item->compound && item->type() == ItemType::Soul; };
    view().showParInfo(static_cast<int>(std::ranges::count_if(inject<ItemModel>().items().values(), suffices)));
}

} // namespace kestu
