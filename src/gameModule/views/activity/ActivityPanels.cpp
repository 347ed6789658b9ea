/*
 * Fills the panels of the events screen: recharge rewards, monthly cards, a partner sale and a
 * timed store. Each panel wires its buttons in its constructor and is filled by `setData`, which
 * can run again whenever newer data comes. Presses go out as signals on the bus that the panels
 * share, and `gotoPanel` on the same bus decides which of them shows. The sale and the store also
 * run a countdown whose ticks redraw the time.
 */
#include "gameModule/views/activity/ActivityPanels.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/Countdown.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"
#include "utils/RewardRules.h"

namespace kestu {

using namespace RewardRules;

namespace {

constexpr Color NotRunning = 0xFF1B1B;
constexpr Color Running = 0xB8F2FF;
constexpr Color SaleOver = 0xFF0000;
constexpr Color GoodName = 0xFFE956;
constexpr Color GoodCount = 0x22C839;
constexpr Point FigureFoot{100, 255};

Ref<PictureSlot> addIcon(const Clip& card) {
    return card.clip("item/img")->add<PictureSlot>();
}

} // namespace

ActivityPanel::ActivityPanel(int number, Ref<Clip> panel, ActivityViewSignalBus& signals)
    : _panel(std::move(panel)), _signals(signals) {
    _panel->hide();
    // Every panel hears the call and compares it with its own number, so showing one hides the
    // others.
    signals.gotoPanel.add({this, [this, number](int called) { _panel->setVisible(called == number); }});
}

TiredPanel::TiredPanel(Ref<Clip> panel, ActivityViewSignalBus& signals)
    : ActivityPanel(Number, std::move(panel), signals) {
    // There is one tier for each threshold in `czArr`, and `_tiers` keeps the same order, so an
    // index serves both.
    for (int index = 0; index < sizeOf(czArr); ++index) {
        const Ref<Clip> tier = _panel->clip(concat("Gitem_", index));
        _tiers.push_back({addIcon(*tier), addButton(this, tier->clip("btn_linqu"), [this, index] {
                              // Hidden at once on a press; the next `setData` decides from the
                              // state whether it shows.
                              _tiers[index].claim->setVisible(false);
                              _signals.getItem.dispatch(SocketSend67::ClaimTier + index);
                          })});
    }
}

void TiredPanel::setData(int recharge, const Cell& hdsj, int state) {
    const double yuan = static_cast<double>(recharge) / GoldPerYuan;
    _panel->text("txt_lc")->setText(yuan, "元");

    const std::vector<Cells> rewards = hdsj.entries();
    // The decimal digits of the state are flags read from the right. With state 10, tier 0 reads 0
    // and keeps its button, while tier 1 reads 1 and loses it.
    const QString digits = toText(state);
    for (int index = 0; index < sizeOf(_tiers); ++index) {
        const auto& [icon, claim] = _tiers[index];
        if (index < sizeOf(rewards))
            icon->loadIcon("item", config().getItem(rewards[index][0])["iconid"].number());
        if (index <= digits.size())
            claim->setVisible(elementAt(digits, digits.size() - 1 - index) != u'1');
        // The recharge is compared as a fraction, so a sum just short of a tier is not rounded up
        // to it.
        claim->setUseable(yuan >= czArr[index]);
    }
}

CardPanel::CardPanel(Ref<Clip> panel, ActivityViewSignalBus& signals)
    : ActivityPanel(Number, std::move(panel), signals) {
    addButton(this, _panel->clip("btn_gmy"),
              _presses.guard(this, [this] { buy(SocketSend67::BuySilverCard, SilverCard.vipLevel); }));
    addButton(this, _panel->clip("btn_gmj"),
              _presses.guard(this, [this] { buy(SocketSend67::BuyGoldCard, GoldCard.vipLevel); }));
}

// The VIP level is worked out from the recharge that `setData` stored last. Below the level
// needed, a popup names it and nothing is sent.
void CardPanel::buy(SocketSend67::Act card, int vipLevel) {
    if (GameUtils::getVIPLevel(_recharge) >= vipLevel)
        _signals.buyCard.dispatch(card);
    else
        popups().info("需要VIP", vipLevel);
}

void CardPanel::setData(int date1, int date2, int recharge) {
    _recharge = recharge;
    showCard("txt_ytime", "btn_gmy", date1);
    showCard("txt_jtime", "btn_gmj", date2);

    // The incomes of the two cards add up, and a date of 0 means that the card is not running.
    const int income = (date1 != 0 ? SilverCard.income : 0) + (date2 != 0 ? GoldCard.income : 0);
    const Ref<TextField> field = _panel->text("txt_shouyi");
    field->setText(income > 0 ? concat(income, "元宝") : "无");
    field->setColor(income > 0 ? Running : NotRunning);
}

void CardPanel::showCard(const char* days, const char* button, int date) {
    const Ref<TextField> field = _panel->text(days);
    // Shows the card's length less `date`, subtracted in 64 bits so that an extreme `date` cannot
    // overflow.
    field->setText(date != 0 ? concat(std::int64_t{MonthlyCard::Days} - date, "天") : "未开始");
    field->setColor(date != 0 ? Running : NotRunning);
    // A running card cannot be bought again until its date is back to 0.
    _panel->node(button)->setVisible(date == 0);
}

// The text's colour is read here, before a tick can change it, so that `showTime` can restore it.
OpenSalePanel::OpenSalePanel(Ref<Clip> panel, ActivityViewSignalBus& signals)
    : ActivityPanel(Number, std::move(panel), signals),
      _countdown(own<Countdown>(Callback<int>{this, &OpenSalePanel::showTime})),
      _timeColor(_panel->text("txt_ti")->style().color) {
    for (int index = 0; index < sizeOf(_offers); ++index) {
        Offer& offer = _offers[index];
        offer.view = _panel->clip(concat("item_", index));
        offer.buy = addButton(this, offer.view->clip("btn_qg"), _presses.guard(this, [this, index] { buy(index); }));
    }
}

void OpenSalePanel::setData(const Row& sale, const HashMap<int, int>& restHash, int parterEndTime) {
    const std::vector<Cells> partners = sale["hdsj"].entries();
    _idArr.clear();
    for (int index = 0; index < sizeOf(_offers); ++index) {
        Offer& offer = _offers[index];
        offer.view->setVisible(index < sizeOf(partners));
        if (!offer.view->visible())
            continue;
        // Offers are shown from the first on without gaps, so a place in `_idArr` is also the
        // offer's index, on which `buy` relies.
        const int tpl = _idArr.emplace_back(partners[index][0].number());
        const Cells prices = sale["jg"].list()[index].fields();
        showFigure(offer, tpl);
        offer.view->text("txt_yj")->setText(prices[0], "元宝");
        offer.view->text("txt_xj")->setText(prices[1], "元宝");
        offer.view->text("txt_content")->setHtml("       ", sale["sm"].fields()[index]);
        // One purchase uses the offer up. While no count is known for it, the button stays as it
        // was.
        if (restHash.containsKey(tpl))
            offer.buy->setVisible(restHash.get(tpl) == 0);
    }
    // Only the first call asks for the purchase counts; after that, `buy` asks again.
    if (!std::exchange(_isCheck, true))
        _signals.checkXg.dispatch(_idArr);
    _countdown->startUntil(parterEndTime);
}

void OpenSalePanel::showFigure(Offer& offer, int tpl) {
    // The figure is created once and kept when `setData` runs again.
    if (offer.figure)
        return;
    // `tpl` is an item; its `jnsxxID` leads to the character, whose `gwxx` is the sprite set.
    const int skin = config().getCharacter(config().getItem(tpl)["jnsxxID"])["gwxx"].number();
    offer.figure = pool().create_front_ui_role(*offer.view->clip("con"));
    offer.figure->commission(skin, FigureFoot, true, {FrontUIRole::Idle});
}

void OpenSalePanel::showTime(int seconds) {
    const Ref<TextField> field = _panel->text("txt_ti");
    // 93784 seconds read as 1 day, 2 hours, 3 minutes and 4 seconds.
    if (seconds > 0)
        field->setText("剩余", seconds / 86400, "天", seconds / 3600 % 24, "时", seconds / 60 % 60, "分", seconds % 60,
                       "秒");
    else
        field->setText("活动截止时间已到！");
    field->setColor(seconds > 0 ? _timeColor : SaleOver);
    for (const Offer& offer : _offers) {
        // Touches a button only when its state has to change, not on every tick.
        if (offer.buy->useable() != (seconds > 0))
            offer.buy->setUseable(seconds > 0);
    }
}

void OpenSalePanel::buy(int offer) {
    _signals.buyItem.dispatch(_idArr.at(offer));
    // Sent after the purchase, to learn the new counts.
    _signals.checkXg.dispatch(_idArr);
}

StorePanel::StorePanel(Ref<Clip> panel, ActivityViewSignalBus& signals)
    : ActivityPanel(Number, std::move(panel), signals),
      _countdown(own<Countdown>(Callback<int>{this, &StorePanel::showTime})) {
    for (int index = 0; index < sizeOf(Goods()); ++index) {
        const Ref<Clip> view = _panel->clip(concat("item_", index));
        // Goods are numbered from 1 in the signal, as they are in the `bought` list of `setData`.
        addButton(this, view->clip("btn_gm"),
                  _presses.guard(this, [this, index] { _signals.buyStoreItem.dispatch(index + 1); }));
        _slots.push_back({view, addIcon(*view)});
    }
}

void StorePanel::setData(int time, const Goods& goods, const std::vector<int>& bought) {
    for (int index = 0; index < sizeOf(_slots); ++index) {
        showGood(_slots[index], goods[index]);
        _slots[index].view->node("btn_gm")->setVisible(std::ranges::count(bought, index + 1) == 0);
    }
    if (time > 0) {
        _countdown->start(time);
    } else {
        // With no time left the clock is blanked here, without the request for new goods that
        // `showTime` makes at 0.
        _countdown->stop();
        _panel->text("txt_time")->setText("");
    }
}

void StorePanel::showGood(const Slot& slot, const SocketStoreVO& good) {
    // Template 0 marks an empty slot, which is hidden before its item is looked up.
    slot.view->setVisible(good.tpl != 0);
    if (!slot.view->visible())
        return;
    const Row item = config().getItem(good.tpl);
    const std::int64_t price = goldPrice(item);
    slot.view->text("txt_name")
        ->setHtml(GameUtils::addHtmlfont(item["djmc"].text(), GoodName, false, 20),
                  GameUtils::addHtmlfont(concat(" x", good.itemNum), GoodCount, false, 18));
    // The price is for one piece, so the old price is multiplied by the count, in 64 bits.
    slot.view->text("txt_yj")->setText(price * good.itemNum, "元宝");
    slot.view->text("txt_xj")->setText(storePrice(good.rebate, price, good.itemNum), "元宝");
    slot.view->text("txt_content")->setText("    ", item["djzbsm"]);
    slot.icon->loadIcon("item", item["iconid"].number());
}

void StorePanel::showTime(int seconds) {
    if (seconds > 0)
        _panel->text("txt_time")->setText(GameUtils::formToTimeString(seconds));
    else
        _signals.refreshTime.dispatch(Number);
}

} // namespace kestu
