/*
 * Gates searching and attacking by the latest status, and sells the ways round the wait. setStatus
 * stores the status and the item model that the other methods read, so searches, targets and
 * offers do nothing until the first one arrives. During the cooldown a tap on search opens the
 * offer of a pass, and accepting it sends the item request and then runs the search. While either
 * timer has time left, the heartbeat repeats the status query, and each reply redraws the screen.
 */
#include "gameModule/views/plunder/PlunderView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/Placing.h"
#include "gameModule/views/plunder/PlunderTarget.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"
#include "utils/PlunderRules.h"

namespace kestu {
namespace {

constexpr KeyItem Pass{Item::PlunderPass, KeyItem::Last};
constexpr KeyItem Shield{Item::PlunderShield, KeyItem::Last};
constexpr int PassPrice = 20;
constexpr int ShieldPrice = 50;

constexpr int QueryTicks = 10;
constexpr double ButtonMargin = 25;
constexpr const char* OfferTitle = "系统提示";

// A timer that has run below zero reads as zero.
QString timeText(int seconds) {
    return GameUtils::formToTimeString(std::max(seconds, 0));
}

} // namespace

PlunderView::PlunderView() : ZDBaseView(AssetPathHelper::uiPath("plunder")) {}

void PlunderView::prepare() {
    GameUtils::centerIt(*_ui->clip("size"));
    _target = own<PlunderTarget>(_ui, signals);

    addButton(this, _ui->clip("btn_search"), _presses.guard(this, &PlunderView::tapSearch));
    addButton(this, _ui->clip("info_panel/btn_beginPlunder"), &PlunderView::tapBegin);
    addButton(this, _ui->clip("mc_top/btn_addtime"), _presses.guard(this, &PlunderView::offerShield));
    addButton(this, _ui->clip("mc_top/btn_timeoff"), _presses.guard(this, [this] {
        if (coolingDown())
            offerToEndCooldown();
    }));
    addButton(this, _ui->clip("btn_out"), signals.doClose.relay(this));
    addButton(this, _ui->clip("btn_help"), signals.openHelp.relay(this));
    addButton(this, _ui->clip("btn_rank"), signals.openRank.relay(this));

    for (const char* name : {"mc_top", "mc_zf", "btn_search", "seach_hui"})
        centreOnScreen(*_ui->node(name));
    for (const char* name : {"btn_out", "btn_help", "btn_rank"})
        alignRight(*_ui->node(name), AppSettings::SCREEN_WIDTH - ButtonMargin);
}

void PlunderView::setStatus(const PlunderShowVO& status, const ItemModel& items) {
    _status = status;
    _items = &items;
    _ui->text("mc_top/txt_timeoff")->setText(timeText(status.gcd));
    _ui->node("mc_top/btn_timeoff")->setVisible(coolingDown());
    _ui->text("mc_top/txt_addtime")->setText(timeText(status.fcd));
    _ui->node("mc_top/btn_addtime")->setVisible(status.fcd <= 0);
    _ui->text("mc_top/txt_valueNum")->setText(GameUtils::setNumberText(status.lnum));
    _ui->text("size/txt_needGold")->setText("消耗银两: ", PlunderRules::searchCost(status.lnum));

    // Every reply to the query comes through here again, so _ontime keeps each one from
    // registering another heartbeat. It is cleared where the timers are about to change, which
    // lets the next status register with its own fcd.
    if (!_ontime && (status.gcd > 0 || status.fcd > 0)) {
        _ontime = true;
        heartBeat().add({this, &PlunderView::askForStatus}, QueryTicks, std::max(status.fcd, 0));
    }
    // The offer written anew is still the press's that opened it, and so is what its answer spends.
    if (_offerFollowsCooldown)
        _presses.reopen([this] { offerToEndCooldown(); });
}

// A target that comes before any status is dropped, since the points to win depend on the player's
// own lnum. During the cooldown the panel is filled but no reveal starts.
void PlunderView::setTarget(const PlunderCheckVO& target) {
    if (_status)
        _target->setData(target, _status->lnum, !coolingDown());
}

void PlunderView::tapSearch() {
    if (coolingDown())
        offerToEndCooldown();
    else if (_status)
        search();
}

// Reads _status and _items unchecked. Both are set together in setStatus, and the callers get here
// only once a status exists.
void PlunderView::search() {
    if (_items->money() > PlunderRules::searchCost(_status->lnum))
        _target->search();
    else
        popups().info("你没有足够的银两哦~");
}

void PlunderView::tapBegin() {
    if (!_status || coolingDown())
        return popups().info("冷却时间未到!");
    if (_status->fcd <= 0)
        return begin();
    // The old query is taken off the heartbeat first, because begin clears _ontime and the next
    // status may then add it again.
    const auto giveUpShield = [this] {
        heartBeat().remove({this, &PlunderView::askForStatus});
        begin();
    };
    popups().ask(OfferTitle, "您处于保护时间，是否提前结束，出关大杀四方？", {this, giveUpShield}, {"确定", "取消"});
}

void PlunderView::begin() {
    signals.startPlunder.dispatch();
    // The attack uses up the target, so the screen returns to the silhouette and a new search is
    // needed.
    _target->clear();
    _ontime = false;
}

void PlunderView::offerToEndCooldown() {
    offer(Pass, "可立即结束掠夺冷却时间\n" + timeText(_status->gcd), PassPrice, {this, &PlunderView::search});
    // Follows the state, not the press: the first status after the cooldown rewrites the open
    // offer one last time, and this then turns false and ends the rewriting.
    _offerFollowsCooldown = coolingDown();
}

void PlunderView::offerShield() {
    if (_status) {
        offer(Shield, "可以增加8小时护盾\n护盾期间不会被掠夺\n主动掠夺别人则护盾会消失", ShieldPrice,
              {this, [this] { _ontime = false; }});
    }
}

void PlunderView::offer(const KeyItem& item, const QString& effect, int price, Callback<> used) {
    // The request is fixed when the offer is written, so that it matches the terms shown. Either
    // answer stops the rewriting, but only Ok spends; the request goes out before `used`, so a
    // pass is sent ahead of the search it allows.
    const auto answered = [this, request = item.useOrBuy(), used](int button) {
        _offerFollowsCooldown = false;
        if (button != PopupCreater::Ok)
            return;
        signals.useItem.dispatch(request);
        used();
    };
    // With 3 held, the text gives the count and the button just confirms; with 0, it gives the
    // price and the button says that it buys.
    const bool held = item.count() > 0;
    const QString terms = held ? concat("当前拥有：", item.count()) : concat("价格：", price, "元宝");
    popups().confirm(OfferTitle, concat("使用", item.name(), effect, "\n", terms), {this, answered},
                     {held ? "确  定" : "购买并使用", "取消"});
}

} // namespace kestu
