/*
 * Connects the formation screen with the rest of the game in both directions. Requests raised on
 * the screen's own signal bus become server packets or signals that open other screens, while
 * model changes come back as calls to the view's refresh methods. The view is handed the current
 * data once, and after that the buses tell it when to redraw.
 */
#include "gameModule/views/zhenfa/ZhenfaViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {

void ZhenfaViewMediator::viewPerpared() {
    forwardRequests();
    followModels();
    // The player's `ava` is read when a step arrives, not when the handler is registered, so the
    // view gets the value of that moment.
    followGuide(this, [this](int step) { view().showGuide(step, inject<PlayerModel>().self()->ava); });
}

void ZhenfaViewMediator::forwardRequests() {
    ZhenfaViewSignalBus& signals = view().signals;
    signals.closeView.add({this, [this] { closeView(); }});
    signals.doOpenHelpView.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("zf"); }});
    signals.doOpenParView.add(
        {this, [](int position) { inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Layout, position); }});
    signals.sendParGo.add({this, [this](int id, int position) { send(SocketSend16{id, position}); }});
    signals.sentZfTpl.add({this, [this](int tpl) { send(SocketSend23{tpl}); }});
    // Learning and exchanging beads share one packet and differ in its first field. Learning
    // passes the book, not the formation's template that `sentZfTpl` carries, and always a count
    // of 1.
    signals.studyZf.add({this, [this](int book) { send(SocketSend6{SocketSend6::Compose, book, 1}); }});
    signals.compoundLz.add({this, [this](int tpl, int count) {
                                send(SocketSend6{SocketSend6::Exchange, tpl, count});
                            }});
}

void ZhenfaViewMediator::followModels() {
    view().setData(inject<FormationModel>().self(), inject<PartnerModel>().self(), inject<ItemModel>().items());
    inject<PartnerSignalBus>().updata.add({&view(), &ZhenfaView::refreshViewPar});
    inject<ZhenfaSignalBus>().updata.add({&view(), &ZhenfaView::refreshViewZf});
    inject<ZhenfaSignalBus>().tips.add({&view(), &ZhenfaView::tips});
    inject<ItemSignalBus>().updata.add({this, [this](ItemPlace place, ItemAction, int) {
                                            // Item changes in other places cause no redraw here.
                                            if (place == ItemPlace::Warehouse)
                                                view().refreshViewItem();
                                        }});
}

} // namespace kestu
