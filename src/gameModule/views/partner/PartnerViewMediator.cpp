/*
 * Connects the partner screen's signal bus to packets and to the buses of other screens, and feeds
 * the models into the view. For the player's own team it subscribes to model changes, prepares the
 * data and hands it over once; later changes come through refresh(). In Friend mode it handles
 * just closing and the team delivered to checkFriend(), and sends no packets.
 */
#include "gameModule/views/partner/PartnerViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "gameModule/models/FactionModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/CommonViewSignalBus.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {
namespace {

/// Whether souls can be composed depends on the roster, which may have changed since they arrived.
void reassessSouls(ItemModel& items) {
    // The flag is written on the model's own items, and the view sorts, counts and enables souls
    // by it, so this has to run before the view is filled or refreshed.
    for (const Ref<ItemVO>& item : items.items().values()) {
        if (item->type() == ItemType::Soul)
            item->compound = items.calculatePar(*item);
    }
}

} // namespace

void PartnerViewMediator::viewAdded() {
    if (view().type == PartnerMode::Friend)
        inject<PartnerSignalBus>().checkFriend.add({this, &PartnerViewMediator::checkFriend});
}

void PartnerViewMediator::viewPerpared() {
    view().signals.closeView.add({this, &PartnerViewMediator::close});
    if (view().type == PartnerMode::Friend)
        return;
    forwardRequests();
    followOwnTeam();
    followGuide(&view(), &PartnerView::showGuide);
}

void PartnerViewMediator::destroy() {
    // Counterpart of the temporary opening in checkFriend(); it is dispatched even if no team ever
    // arrived.
    if (view().type == PartnerMode::Friend)
        inject<CommonViewSignalBus>().status_panel_recover.dispatch();
}

void PartnerViewMediator::forwardRequests() {
    PartnerViewSignalBus& signals = view().signals;
    signals.sendEat.add({this, [this](const SocketSend19& meal) { send(meal); }});
    signals.sendSoulIdAdd.add({this, [this](int card) { send(SocketSend6{SocketSend6::Compose, card, 1}); }});
    // checkId is read when the request is made, not when the handler is connected, so the view
    // must still exist at that moment.
    signals.sendParGo.add({this, [this](int id) { send(SocketSend16{id, view().checkId}); }});
    signals.partnerFly.add({this, [this](int id) { send(SocketSend63{id}); }});

    signals.doOpenSkillView.add(inject<SkillSignalBus>().doOpen.relay(this));
    signals.doOpenChangeEquipView.add(inject<ChangeEquipSignalBus>().doOpen.relay(this));
    signals.doOpenZhenFaView.add(inject<ZhenfaSignalBus>().doOpen.relay(this));
    signals.doOpenHelpView.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("hb"); }});
}

void PartnerViewMediator::followOwnTeam() {
    ItemModel& items = inject<ItemModel>();
    PartnerModel& partners = inject<PartnerModel>();
    const Ref<PlayerVO> player = inject<PlayerModel>().self();

    inject<PartnerSignalBus>().updata.add({this, &PartnerViewMediator::refresh});
    inject<PartnerSignalBus>().remove.add({this, &PartnerViewMediator::refresh});
    inject<PlayerSignalBus>().exp_updata.add({this, [this, &items] { view().playerExp_updata(items.exp()); }});
    inject<FactionSignalBus>().updata.add(
        {this, [this] { view().factionInfo(inject<FactionModel>().self()->godExp); }});

    // Order matters: the roster is sorted and the souls are assessed before setData(), because the
    // view takes places and pages from the one and the compound flags from the other.
    partners.sort();
    reassessSouls(items);
    view().playerExp_updata(items.exp());
    view().setData(partners.self(), items.items(), player->ava);
    // Without a faction there is no name to query. The subscription to faction updates above is
    // already in place when the request goes out.
    if (!player->faction.isEmpty())
        send(SocketSend40{.lx = SocketSend40::Query, .name = player->faction});
}

void PartnerViewMediator::refresh() {
    reassessSouls(inject<ItemModel>());
    view().refreshParDataView();
}

void PartnerViewMediator::checkFriend(const SocketRecive48& team) {
    view().checkFriend(team);
    inject<CommonViewSignalBus>().status_panel_temporary_open.dispatch();
}

void PartnerViewMediator::close() {
    // The guide is taken down before the view it may be pointing at closes.
    guide().removeGuide2();
    closeView();
}

} // namespace kestu
