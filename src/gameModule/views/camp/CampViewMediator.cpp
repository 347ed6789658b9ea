/*
 * Connects the realms' screen with the models and the server. What the view signals becomes a
 * request, a popup or a message on a shared bus, and what the models signal becomes a fresh set of
 * data or a realm's panel brought up. All the handlers are added before the first query goes out.
 */
#include "gameModule/views/camp/CampViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/SceneModel.h"
#include "gameModule/models/ShopModel.h"

namespace kestu {
namespace {

enum GoKind { NormalStage = 1, EliteStage };

/// The fourth and fifth digits of a stage's id, which for an elite stage are 50 higher.
int areaOf(int stage) {
    constexpr int EliteOffset = 50;
    // Stage 10253 gives 53 and so area 3, the same as stage 10203. An id of fewer than four digits
    // leaves an empty text, which converts to 0.
    const int digits = toText(stage).mid(3, 2).toInt();
    return digits > EliteOffset ? digits - EliteOffset : digits;
}

} // namespace

void CampViewMediator::viewPerpared() {
    CampViewSignalBus& signals = view().signals;
    signals.doClose.add({this, &CampViewMediator::closeView});
    signals.openHelp.add({this, &CampViewMediator::openHelp});
    signals.openCommon.add(_common.status_panel_open.relay(this));
    signals.closeCommon.add(_common.status_panel_close.relay(this));
    signals.goNow.add({this, &CampViewMediator::goNow});
    signals.selectTask.add({this, [this](int task, int currency) {
                                send(SocketSend34{SocketSend34::HandIn, task, currency});
                            }});
    signals.RestList.add({this, [this](const std::vector<int>& goods) { send(SocketSend35{goods}); }});
    signals.buy.add({this, [this](int goods, int count) { send(SocketSend6{SocketSend6::Exchange, goods, count}); }});
    // Unlike the signals above, mcPlay is static and does not belong to this view's own bus.
    CampViewSignalBus::mcPlay.add({&view(), &CampView::play});

    inject<CampSignalBus>().upData.add({this, &CampViewMediator::showData});
    inject<CampSignalBus>().refresh.add({this, &CampViewMediator::showRealm});
    // Sent last, so that the handlers above are in place before an answer can change the models.
    send(SocketSend34{SocketSend34::Query});
}

void CampViewMediator::showData() {
    const ItemModel& items = inject<ItemModel>();
    // The maps are bound by reference and show the models' later changes, whereas the number and
    // the task list are copies that stay as they are until the next call.
    view().setData({items.prests(), items.facCom(), inject<CampModel>().taskVO(), CampModel::taskList(),
                    inject<ShopModel>().restHash()});
}

void CampViewMediator::showRealm(int currency) {
    // A realm's place in Realms is also its tile's number, so Difu gives 2. The currency must be
    // one of the six, since the search otherwise ends at 6, where there is no tile.
    view().refresh(static_cast<int>(std::ranges::find(Realms, currency, &Realm::currency) - Realms.begin()));
}

void CampViewMediator::openHelp() {
    inject<HelpSignalBus>().doOpen.dispatch("zy");
    view().stop();
}

void CampViewMediator::goNow(int kind, int stage) {
    if (!inject<SceneModel>().records().containsKey(stage))
        return popups().info("您还没有达到开通当前副本的条件！");
    // A kind other than these two opens nothing, even for a stage that has a record.
    if (kind == NormalStage || kind == EliteStage)
        _common.instancing_do_open.dispatch(areaOf(stage),
                                            kind == EliteStage ? InstancingTab::Boss : InstancingTab::Normal);
}

} // namespace kestu
