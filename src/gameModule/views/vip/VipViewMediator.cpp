/*
 * Turns the screen's signals into packets and routes the two VIP replies back to it, then starts
 * it with the player's recharge.
 */
#include "gameModule/views/vip/VipViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/RewardPackets.h"
#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/models/PlayerModel.h"

namespace kestu {

void VipViewMediator::viewPerpared() {
    VipViewSignalBus& signals = view().signals;
    signals.closeView.add({this, &VipViewMediator::closeView});
    signals.inquireGift.add({this, [this](const std::vector<int>& packs) { send(SocketSend35{packs}); }});
    signals.buyGift.add({this, [this](int pack) { send(SocketSend6{SocketSend6::Buy, pack, 1}); }});
    signals.getGift.add({this, [this](int level) { send(SocketSend36{level}); }});
    inject<VipSignalBus>().inquireData.add({&view(), &VipView::getInquireGift});
    inject<VipSignalBus>().payGiftData.add({&view(), &VipView::payGiftData});
    // Comes last because setData dispatches getGift at once: a listener added after it would miss
    // that query, and the opening page waits for the reply.
    view().setData(inject<PlayerModel>().self()->recharge);
}

} // namespace kestu
