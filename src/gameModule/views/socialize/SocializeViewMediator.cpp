/*
 * Wires the social centre to the server and the models: the view's signals go out as packets, and
 * data held by the models is pushed into the view. Opening runs in a fixed order: subscribe,
 * request the lists, push what is already held, then start the view. Later changes arrive through
 * SocializeSignalBus, which either triggers another push or redraws a tab.
 */
#include "gameModule/views/socialize/SocializeViewMediator.h"

#include "commonModule/models/packets/Packets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChatViewSignalBus.h"

namespace kestu {

void SocializeViewMediator::viewPerpared() {
    listenToView();
    SocializeSignalBus& bus = inject<SocializeSignalBus>();
    bus.upData.add({this, &SocializeViewMediator::pushData});
    bus.refresh.add({&view(), &SocializeView::refresh});

    friendTake(SocketSend44::Friends);
    friendTake(SocketSend44::Enemies);
    // The view's start() counts mails from the data set here, so this push has to come first, even
    // though the replies to the two requests may still be on their way.
    pushData();
    view().start();
}

void SocializeViewMediator::listenToView() {
    SocializeViewSignalBus& signals = view().signals;
    signals.closeSocialView.add({this, &SocializeViewMediator::closeView});
    signals.setMailState.add({this, [this](int mailId) { send(SocketSend24{SocketSend24::MarkRead, mailId}); }});
    signals.checkReport.add({this, [this](int fightId) { send(SocketSend25{fightId}); }});
    signals.friendTake.add({this, &SocializeViewMediator::friendTake});
    signals.removeRelation.add({this, &SocializeViewMediator::removeRelation});
    signals.tjHaoyou.add({this, [this] { friendTake(SocketSend44::Recommended); }});
    signals.ref_friend.add({this, [this] { friendTake(SocketSend44::Friends); }});
    signals.talk.add(ChatViewSignalBus::privateChat.relay(this));
    signals.playerInfo.add({this, [this](int id) { send(SocketSend48{id}); }});
    signals.qiecuo.add({this, [this](int id) { send(SocketSend52{id}); }});
    signals.fuchou.add({this, [this](int id) { send(SocketSend28{SocketSend28::Revenge, id}); }});
    signals.useItem.add({this, [this](int target, int itemId, int count) {
                             send(SocketSend7{target, itemId, count});
                         }});
    signals.byItem.add({this, [this](int tpl, int count) { send(SocketSend6{SocketSend6::Buy, tpl, count}); }});
}

void SocializeViewMediator::pushData() {
    const ItemModel& items = inject<ItemModel>();
    const GiftMeans means{.goodwill = items.shanYuan(),
                          .flowers = items.get_count_by_tpl(Item::Flower),
                          .flowerItemId = items.getId(Item::Flower),
                          .giftState = _mail.state()};
    view().setData(_mail, means, inject<PlayerModel>().self()->vipLevel());
}

void SocializeViewMediator::friendTake(SocketSend44::Info op, const QString& name) {
    send(SocketSend44{op, name});
}

// The server is told by name, while the local list is cut by id at once, without waiting for an
// answer. The redraw is needed because setData() leaves the listed entries as they are. A tab
// other than Friends removes an enemy.
void SocializeViewMediator::removeRelation(SocialTab tab, const Ref<RelationVO>& relation) {
    friendTake(tab == SocialTab::Friends ? SocketSend44::RemoveFriend : SocketSend44::RemoveEnemy, relation->name);
    _mail.deleteData(tab, relation->id);
    view().refresh(tab);
}

} // namespace kestu
