/*
 * Connects the hang-up window to the models and the server. Panel signals become requests, while
 * model signals lead to a refresh of the panels from the current model data. The bonuses panel
 * also asks for a refresh through getJC, which reads the settings already held and sends nothing.
 */
#include "gameModule/views/gameInfo/GameInfoViewMediator.h"

#include "gameModule/views/guide/GuideManage.h"

namespace kestu {

void GameInfoViewMediator::viewPerpared() {
    GameInfoViewSignalbus& signals = view().signals;
    signals.useTurn.add({&view(), &GameInfoView::tabbarFun});
    signals.getJC.add({this, &GameInfoViewMediator::refreshBonuses});
    signals.openBag.add({this, [] { inject<BagSignalBus>().doOpen.dispatch(BagTab::HookBag); }});
    signals.useItem.add({this, [this](int stack) { sendThenQuery(SocketSend7{SocketSend7::OwnTeam, stack, 1}); }});
    signals.byAndUseItem.add({this, [this](SocketSend6::ExType kind, int tpl, int count) {
                                  sendThenQuery(SocketSend6{kind, tpl, count});
                              }});
    signals.selectSall.add({this, [this](int pz, int lx) {
                                send(SocketSend50{SocketSend50::SetAutoSell, 0, pz, lx});
                            }});

    inject<GameInfoSignalBus>().upData.add({this, &GameInfoViewMediator::feed});
    inject<CommonViewSignalBus>().farm_updata.add({this, &GameInfoViewMediator::refreshOverview});
    GuideViewSignalBus::getGuidMsg.add({view().roleInfo.get(), &RoleInfo::guidMsgView});

    // The answer comes later through upData; until then feed shows what the models already hold.
    send(SocketSend50{SocketSend50::Query});
    feed();
    // Has to follow feed, whose setData supplies the player that the overview tab dereferences.
    view().tabbarFun(GameInfoTab::Overview);
}

void GameInfoViewMediator::feed() {
    view().setData(_player.self(), _items, guideStep());
    refreshOverview();
    view().roleBody->refresh(_items.hsItem(), _items.items(), _player.self()->ava);
    refreshBonuses();
    followGuide({this, &GameInfoViewMediator::showGuide});
}

void GameInfoViewMediator::refreshOverview() {
    // Before the first record a default one stands in, so the panel gets a value either way.
    view().roleInfo->refresh(_farm.data() ? *_farm.data() : FarmVO{}, _settings.sethash(), _farm.details());
}

void GameInfoViewMediator::refreshBonuses() {
    view().hook_jc->refresh(_settings.sethash());
}

void GameInfoViewMediator::showGuide() {
    view().showGuide(guideStep());
}

void GameInfoViewMediator::sendThenQuery(const ZDSocketSendBase& request) {
    // The request goes first: a query sent ahead of it would ask for the state from before the
    // item was used.
    send(request);
    send(SocketSend50{SocketSend50::Query});
}

} // namespace kestu
