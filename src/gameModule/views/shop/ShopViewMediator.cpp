/*
 * Ties the shop's panels to the server and the models. Presses arrive on the view's signal bus and
 * become packets or calls to other screens; the server's answers arrive on _bus and go to the
 * panel concerned, some of them directly. Changes in items, partners, the player and currency push
 * fresh figures into the panels, which decide for themselves whether to show them. The handlers
 * have to be in place before the first tab is selected.
 */
#include "gameModule/views/shop/ShopViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/ShopModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/shop/ShopViewCA.h"
#include "gameModule/views/shop/ShopViewLG.h"
#include "gameModule/views/shop/ShopViewLJ.h"
#include "gameModule/views/shop/ShopViewZX.h"

namespace kestu {

void ShopViewMediator::viewPerpared() {
    ShopViewSignalBus& signals = view().signals;
    signals.closeShopView.add({this, &ShopViewMediator::closeView});
    signals.buyShop.add({this, [this](int tpl, int count) { send(SocketSend6{SocketSend6::Buy, tpl, count}); }});
    inject<ItemSignalBus>().updata.add({this, &ShopViewMediator::showBag});
    serveMall();
    serveRecruiting();
    serveRefinery();
    serveWheel();

    followGuide(&view(), &ShopView::showGuide);
    // The gold signals tell of changes, so the amount held on opening has to be shown here.
    showGold();
    // Comes last because selecting a tab can show a panel, and a panel's showing dispatches
    // requests such as showLG that need their handlers.
    view().selectStartTab();
}

void ShopViewMediator::serveMall() {
    ShopViewSignalBus& signals = view().signals;
    // One signal sends two packets: the goods asked about, then a request that carries no data.
    signals.shopRestList.add({this, [this](const std::vector<int>& goods) {
                                  send(SocketSend35{goods});
                                  send(SocketSend39{});
                              }});
    signals.openVip.add({this, [] { inject<VipSignalBus>().doOpen.dispatch(VipPage::Vip); }});
    _bus.updata.add({this, &ShopViewMediator::refreshMall});

    PlayerSignalBus& player = inject<PlayerSignalBus>();
    // Player updates reach the mall twice, once for the goods and once for the gold, as setData
    // and setCurrYB are separate calls.
    player.updata.add({this, &ShopViewMediator::refreshMall});
    player.updata.add({this, &ShopViewMediator::showGold}); // The recharge counts as gold.
    player.currency_updata.add({this, &ShopViewMediator::showGold});
}

void ShopViewMediator::serveRecruiting() {
    ShopViewSignalBus& signals = view().signals;
    signals.showZX.add({this, [this] { send(SocketSend61{SocketSend61::Query}); }});
    signals.zxns.add({this, &ShopViewMediator::draw});
    signals.openPartner.add({this, [] { inject<PartnerSignalBus>().doOpen.dispatch(PartnerMode::Normal, 0); }});
    signals.openZhenfa.add({this, [] { inject<ZhenfaSignalBus>().doOpen.dispatch(0); }});

    _bus.query.add({this, [this](const SocketRecive61& pools) {
                        // The token counts come from the bag, not from the answer, so they are
                        // read afresh whenever the pools arrive.
                        view().recruiting().updateZX(_items.get_count_by_tpl(Item::RecruitToken1),
                                                     _items.get_count_by_tpl(Item::RecruitToken2));
                        view().recruiting().queryResult(pools);
                    }});
    _bus.result.add({&view().recruiting(), &ShopViewZX::result});
}

void ShopViewMediator::serveRefinery() {
    ShopViewSignalBus& signals = view().signals;
    // The handlers below capture this helper by value, because they outlive the call that creates
    // it. Query and NewOffer leave both numbers at 0.
    const auto request = [this](SocketSend64::Act act, int value = 0, int count = 0) {
        send(SocketSend64{act, value, count});
    };
    signals.inquirePartner.add({this, [request] { request(SocketSend64::Query); }});
    signals.inquirePartner.add({this, &ShopViewMediator::showEssence});
    // Changing the tab sends nothing to the server: the list is built from the bag or the roster
    // already at hand.
    signals.inquireHpHb.add(
        {this, [this](ShatterKind kind) { kind == ShatterKind::Souls ? showBag() : showRoster(); }});
    signals.change.add({this, [request] { request(SocketSend64::NewOffer); }});
    signals.refine.add({this, [request](int tpl) { request(SocketSend64::Refine, tpl, 1); }});
    // Shattering does not touch the lists here; they are redrawn when the bag or the partners
    // report a change.
    signals.exchange.add({this, [request](int id, int count) { request(SocketSend64::ShatterSoul, id, count); }});
    signals.exchangeHb.add({this, [request](int id) { request(SocketSend64::ShatterPartner, id, 1); }});
    signals.inquire.add({this, &ShopViewMediator::showBag});
    signals.inquire.add({this, &ShopViewMediator::showEssence});
    signals.refreshAddTaobao.add({this, [this](int value) { send(SocketSend37{value}); }});

    _bus.queryRefine.add({&view().refinery(), &ShopViewLJ::queryRefineResult});
    _bus.prize.add({&view().refinery(), &ShopViewLJ::prize});
    inject<PartnerSignalBus>().updata.add({this, &ShopViewMediator::showRoster});
    // A partner that leaves has a signal of its own, and without this handler it could stay
    // listed.
    inject<PartnerSignalBus>().remove.add({this, &ShopViewMediator::showRoster});
    inject<CampSignalBus>().upDateJp.add({this, &ShopViewMediator::showEssence});
}

void ShopViewMediator::serveWheel() {
    ShopViewSignalBus& signals = view().signals;
    signals.showLG.add({this, [this] { send(SocketSend66{SocketSend66::Show}); }});
    // The scales are known from the bag, so they are shown without waiting for the server's
    // prizes.
    signals.showLG.add({this, &ShopViewMediator::showScales});
    signals.huan.add({this, [this](int set) { send(SocketSend66{SocketSend66::SwitchLevel, set}); }});
    signals.chou.add({this, [this] { send(SocketSend66{SocketSend66::Spin}); }});

    _bus.resultLG.add({&view().wheel(), &ShopViewLG::resultLG});
    _bus.lotteryLg.add({&view().wheel(), &ShopViewLG::lotteryLg});
}

void ShopViewMediator::refreshMall() {
    view().mall().setData(*inject<PlayerModel>().self(), inject<ShopModel>());
}

void ShopViewMediator::showGold() {
    view().mall().setCurrYB(_items.spendableGold());
}

void ShopViewMediator::draw(RecruitPool pool, int count, bool free) {
    const bool heroes = pool == RecruitPool::Heroes;
    // A free draw goes out at once, with no look at tokens or gold and no question.
    if (free)
        return send(SocketSend61{heroes ? SocketSend61::FreeDrawPool1 : SocketSend61::FreeDrawPool2});

    const int tpl = heroes ? Item::RecruitToken1 : Item::RecruitToken2;
    const KeyItem token{tpl};
    // Tokens cover the draw whole or not at all: with 9 held and 10 needed, the question offers to
    // buy 10.
    const bool held = token.count() >= count;

    // Who lacks any tokens buys them all, and keeps those held.
    const std::int64_t cost = std::int64_t{token.price()} * count;
    // The answer works with the held and cost that the question showed, while the gold is read
    // anew when the player agrees. A cost equal to the gold still passes; a higher one ends in a
    // notice, and nothing is sent.
    const auto answered = [=, this](int answer) {
        if (answer == PopupCreater::Ok) {
            if (!held && cost > _items.spendableGold())
                return popups().info("元宝不够");
            // The purchase is sent ahead of the draw that spends the tokens.
            if (!held)
                send(SocketSend6{SocketSend6::Buy, tpl, count});
            send(SocketSend61{heroes ? SocketSend61::DrawPool1 : SocketSend61::DrawPool2, count});
        }
        // Reached after a draw and after a refusal alike; the answer refreshes the pools and the
        // token counts through _bus.query.
        send(SocketSend61{SocketSend61::Query});
    };
    const QString question = held ? concat("使用", token.name(), "抽奖\n当前拥有 ：", token.count(), "个")
                                  : concat("需要购买", token.name(), count, "个\n价格：", cost, "元宝");
    popups().confirm("系统提示", question, {this, answered}, {held ? "确定" : "购买并使用", "取消"});
}

// Serves two panels from one bag update: the refinery drops it unless souls are listed, and the
// wheel drops it while hidden.
void ShopViewMediator::showBag() {
    view().refinery().updateItems(_items.items());
    showScales();
}

void ShopViewMediator::showRoster() {
    view().refinery().partnerUpdata(inject<PartnerModel>().self());
}

void ShopViewMediator::showEssence() {
    view().refinery().updateJP(_items.jingPo());
}

void ShopViewMediator::showScales() {
    view().wheel().updateLgNum(_items.get_count_by_tpl(Item::DragonScale));
}

} // namespace kestu
