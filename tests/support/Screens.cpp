/*
 * Pairs each screen's layout name with a function that asks the running client for it, in one
 * constant table that gameScreens hands out. Most entries dispatch a signal on an injected bus,
 * while the faction ones put their view straight on the UI layer. Buses, models and layer are
 * looked up when an opener runs, so the table can be read at any time but an opener needs the
 * client's context in place. closeScreens clears the same layer again.
 */
#include "support/Screens.h"

#include "core/IZDGameContainer.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/faction/FactionMediators.h"
#include "platform/display/Container.h"
#include "platform/mvc/Injector.h"

namespace kestu {
namespace {

Container& uiLayer() {
    return inject<IZDGameContainer>().getUILayer();
}

// The arguments are template parameters, so each instance is a plain function without parameters
// that fits Screen::open. A value known only at run time, such as the weapon, or a signal not
// called doOpen needs a lambda instead.
template <class Bus, auto... args>
void openBy() {
    inject<Bus>().doOpen.dispatch(args...);
}

/// For a screen that no signal of the context opens.
template <class View, auto... args>
void add() {
    uiLayer().add<View>(args...);
}

Ref<ItemVO> aWeapon() {
    const std::vector<Ref<ItemVO>> items = inject<ItemModel>().items().values();
    // Falls back to the first item if none is a weapon, so the account must own at least one item.
    const auto weapon =
        std::ranges::find(items, ItemType::Weapon, [](const auto& item) { return item->row()["djlx"].number(); });
    return weapon == items.end() ? items.front() : *weapon;
}

constexpr Screen Screens[] = {
    {"instancing", [] { inject<CommonViewSignalBus>().instancing_do_open.dispatch(1, InstancingTab::Normal); }},
    {"gameInfo", openBy<GameInfoSignalBus>},
    {"camp", openBy<CampSignalBus>},
    {"partnerInfo", openBy<PartnerSignalBus, PartnerMode::Normal, 0>},
    {"changeEquip", openBy<ChangeEquipSignalBus, PartnerSlot{}>},
    {"reinforcement", [] { inject<ReinforcementSignalBus>().doOpen.dispatch(aWeapon()); }},
    {"skill", openBy<SkillSignalBus, PartnerSlot{}>},
    {"bag", openBy<BagSignalBus, BagTab::Warehouse>},
    {"ZhenFa", openBy<ZhenfaSignalBus, 0>},
    {"pet", openBy<PetSignalBus>},
    {"arena", openBy<ArenaSignalBus>},
    {"swdh", openBy<ExchangeSignalBus>},
    {"heaven", openBy<HeavenSignalBus>},
    {"inferno", openBy<InfernoSignalBus>},
    {"plunder", openBy<PlunderSignalBus>},
    {"factionRanking", add<FactionViewRanking, FactionViewRanking::Check>},
    {"factionInfo", add<FactionViewInfo>},
    {"factionCheck", add<FactionViewCheck>},
    {"factionLog", add<FactionViewLog>},
    {"factionGod", add<FactionViewGod>},
    {"factionContribution", add<FactionViewContribution>},
    {"factionActivity", add<FactionViewActivity>},
    {"factionCombat", add<FactionViewCombat>},
    {"sms", openBy<SocializeSignalBus, SocialTab::SystemMail>},
    {"leaderboard", [] { inject<CommonViewSignalBus>().leaderboard_open.dispatch(LeaderboardStart::Arena); }},
    {"shop", openBy<ShopSignalBus, ShopStart::Default>},
    {"vip", openBy<VipSignalBus, VipPage::Vip>},
    {"activity", openBy<ActivitySignalBus>},
    {"target", openBy<TargetSignalBus>},
    {"signin", openBy<SigninSignalBus>},
    {"set", openBy<SettingSignalBus>},
    {"help", [] { inject<HelpSignalBus>().doOpen.dispatch("wp"); }},
};

} // namespace

std::span<const Screen> gameScreens() {
    return Screens;
}

void closeScreens() {
    // Starts at child 1, because child 0 is the main screen.
    uiLayer().disposeChildren(1);
}

} // namespace kestu
