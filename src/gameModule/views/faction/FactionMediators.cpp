/*
 * Connects the signals of the guild screens to packets, models and further screens. For a tab
 * screen, connect runs from the base's viewPerpared, before the view gets its record; the ranking
 * and the war screen have no tab row and override viewPerpared itself. Values that change while a
 * screen is open are pushed once at the start and again on an update signal.
 */
#include "gameModule/views/faction/FactionMediators.h"

#include "commonModule/models/packets/CombatPackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "commonModule/models/packets/SocialPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/ChatViewSignalBus.h"
#include "gameModule/views/common/KeyItem.h"
#include "utils/GameUtils.h"

namespace kestu {

void FactionViewRankingMediator::viewPerpared() {
    // Reads the player anew on each call, so the same callback serves for the first display and
    // for later updates.
    const Callback<> showMembership{this, [this] { view().setData(_player.self()->faction); }};
    showMembership();
    inject<PlayerSignalBus>().updata.add(showMembership);
    _bus.getData.add({&view(), &FactionViewRanking::getData});
    _bus.apply.add({&view(), &FactionViewRanking::applyFac});
}

void FactionViewInfoMediator::connect() {
    FactionViewInfoSignalBus& signals = view().signals;
    signals.doOpenRanking.add(
        {this, [] { inject<IZDGameContainer>().getUILayer().add<FactionViewRanking>(FactionViewRanking::Check); }});
    signals.doOpenChat.add(ChatViewSignalBus::privateChat.relay(this));
    signals.addFriend.add({this, [this](const QString& name) { send(SocketSend44{SocketSend44::AddFriend, name}); }});
    signals.checkFriend.add({this, [this](int playerId) { send(SocketSend48{playerId}); }});
    signals.useItem.add({this, [this](int bowl) { send(KeyItem(bowl, KeyItem::Last).useOrBuy()); }});
}

void FactionViewGodMediator::connect() {
    // Both amounts come from the item model at the time of the call, as the update signal is used
    // only as a prompt.
    const Callback<> showPurse{this, [this] {
                                   const ItemModel& items = inject<ItemModel>();
                                   view().currencyUpdata(items.spendableGold(), items.money());
                               }};
    showPurse();
    inject<PlayerSignalBus>().currency_updata.add(showPurse);
    view().signals.buyItem.add({this, [this](int tpl, int count) { send(SocketSend6{SocketSend6::Buy, tpl, count}); }});
}

void FactionViewContributionMediator::connect() {
    const auto showBalance = [this] { view().itemUpdata(inject<ItemModel>().facCom()); };
    showBalance();
    // Other item changes leave the balance alone, so they are filtered out here. The handler holds
    // showBalance by copy because the local ends with connect, while the handler stays on the bus.
    inject<ItemSignalBus>().updata.add({this, [showBalance](ItemPlace, ItemAction action, int) {
                                            if (action == ItemAction::Fac)
                                                showBalance();
                                        }});
    // The signal carries no count, so a gift is bought one at a time.
    view().signals.buyGift.add({this, [this](int tpl) { send(SocketSend6{SocketSend6::GuildGift, tpl, 1}); }});
}

void FactionViewActivityMediator::connect() {
    // Has to come before the record: the base calls setData right after connect, and with a record
    // already held that draws the cards, whose dungeon button depends on the level.
    view().setPlayerLevel(GameUtils::getLevel(_player.self()->exp));
    opens<FactionViewCombat>(view().signals.doOpenCombat);
    view().signals.doOpenInferno.add(inject<InfernoSignalBus>().doOpen.relay(this));
}

void FactionViewCombatMediator::viewPerpared() {
    FactionViewCombatSignalBus& signals = view().signals;
    signals.checkReport.add({this, [this](int combatId) { send(SocketSend25{combatId}); }});
    signals.buyItem.add({this, [this](int tpl, int count) { send(SocketSend6{SocketSend6::Buy, tpl, count}); }});
    _bus.combat.add({&view(), &FactionViewCombat::refreshView});
    // Comes last, so that a signal the view raises from within setData already finds its handler,
    // and records that arrive find the view connected.
    view().setData(_player.self()->faction);
}

} // namespace kestu
