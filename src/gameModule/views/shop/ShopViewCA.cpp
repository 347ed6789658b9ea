/*
 * Shows the goods of the mall or the limited section in pages of four, with details of the chosen
 * one. Opening the panel collects the ids from the shop table and sends them through shopRestList;
 * setData then keeps what is on sale and fills the cells. Twelve cells serve any number of pages,
 * since fillPages gives them new goods after a turn. Clicks go through selectShop to showDetails.
 */
#include "gameModule/views/shop/ShopViewCA.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/ShopModel.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/Countdown.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/FormerPrice.h"
#include "gameModule/views/common/KeyItem.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/FormulaHelper.h"
#include "utils/GameUtils.h"
#include "utils/RewardRules.h"

#include <QDateTime>

namespace kestu {
namespace {

constexpr int PerPage = 4;
constexpr int Pages = 3;
constexpr double PageGap = 20;
constexpr Color StrikeColor = 0xC8281E;

/// The list of all positions must fit into one request.
constexpr int LastPosition = 9999;

// The index in the list is the goods' position. Gaps stay 0, and of two rows with one position the
// later wins: ids 7 and 9 at positions 0 and 3 give 7, 0, 0, 9.
std::vector<int> goodsOf(ShopViewCA::Mode mode) {
    std::vector<int> list;
    for (const Row& goods : config().table("shop")) {
        const int position = goods["scpx"].number();
        // Section 0 is the mall and every other number the limited section. A row of the wrong
        // section, or with a position outside 0 to 9999, is passed over.
        if ((goods["sshd"].number() == 0) != (mode == ShopViewCA::Mall) || position < 0 || position > LastPosition)
            continue;
        // The rows may come in any order, so the list may grow here but must not shrink.
        list.resize(std::max(sizeOf(list), position + 1));
        list[position] = goods["djID"].number();
    }
    return list;
}

/// When a sale ends, in seconds of the game clock; none if it never does. A term that cannot be read ended long ago.
std::optional<double> endOfSale(const Row& goods) {
    if (goods["qzsjxz"].text() == "0")
        return {};
    const Cells term = goods["qzsjxz"].fields();
    // The second field is a day and an hour without minutes, read as local time.
    const QDateTime end = QDateTime::fromString(term[1].text(), "yyyyMMddHH");
    // 0 lies before any present time, so onSale drops such goods and does not take them as
    // unlimited.
    return term[0].text() == "1" && end.isValid() ? static_cast<double>(end.toSecsSinceEpoch()) : 0;
}

bool onSale(const Row& goods, const ShopModel::Switches& switches) {
    const int section = goods["sshd"].number();
    const std::optional<double> end = endOfSale(goods);
    // Sections count from 1 and the switches from 0, so section 3 looks at switch 2. Section 0
    // needs no switch, but its goods can still run out of time.
    return (section == 0 || elementAt(switches, section - 1LL) == 1) && (!end || *end > heartBeat().getTime());
}

} // namespace

/// One goods of the mall: its price and terms, and the button that asks how many.
class ShopViewItem : public Object {
public:
    ShopViewItem(Ref<Clip> cell, ShopViewSignalBus& signals)
        : _cell(std::move(cell)), _signals(signals), _icon(*_cell->clip("frame")),
          _formerPrice(*_cell, "txt_0", StrikeColor),
          _countdown(own<Countdown>(Callback<int>{this, &ShopViewItem::showTimeLeft})) {
        // The id is read at the click and not bound here, because the cell is given other goods as
        // the pages turn.
        _cell->click.add({this, [this] { _signals.selectShop.dispatch(_purchase.id); }});
        addButton(this, _cell->clip("btn_buy"), _purchases.guard(this, &ShopViewItem::buy));
    }

    void setData(const ShopViewCA::Offer& offer, int level) {
        const Row goods = config().getGoods(offer.id);
        const Row item = config().getItem(offer.id);
        // Only title, id and price are known here; buy works out the limit from the gold held at
        // that moment.
        _purchase = {.title = item["djmc"].text(), .id = offer.id, .price = goldPrice(item)};
        _cell->show();
        _icon.show(item);
        _cell->text("text_name")->setText(_purchase.title);
        _cell->text("txt_1")->setText(_purchase.price);

        const int formerPrice = goods["xsjg"].number();
        showIf(formerPrice != 0, {"yb", "scx", "txt_0"});
        _formerPrice.show(formerPrice);

        const int limit = goods["slxg"].number();
        showIf(limit > 0, {"tag_limit", "txt_limit"});
        _cell->text("txt_limit")->setText(offer.bought, "/", limit);

        const int gate = goods["dwdjxz"].number();
        // The button and the level hint exclude each other; a team exactly at the required level
        // may buy.
        showIf(level >= gate, {"btn_buy"});
        showIf(level < gate, {"txt_ltlv"});
        _cell->text("txt_ltlv")->setText("队伍等级达到", gate, "级可购买");

        const std::optional<double> end = endOfSale(goods);
        showIf(end.has_value(), {"tag_time", "txt_time"});
        // The cell may still be counting for its former goods, and that countdown would hide it at
        // zero, so goods without an end must stop it.
        end ? _countdown->startUntil(*end) : _countdown->stop();
    }

    void hide() {
        _cell->hide();
        // A countdown left running would make the hidden cell visible again through showTimeLeft.
        _countdown->stop();
    }

    void setCurrYb(std::int64_t amount) { _currYb = amount; }

private:
    AnswerHold _purchases;

    void showIf(bool shown, std::initializer_list<const char*> children) {
        for (const char* child : children)
            _cell->node(child)->setVisible(shown);
    }

    void showTimeLeft(int seconds) {
        _cell->text("txt_time")->setText(GameUtils::formToTimeString(seconds));
        // Expired goods vanish from the page at once; their place stays empty until the next fill.
        _cell->setVisible(seconds > 0);
    }

    void buy() {
        // The limit is how many the gold pays for: 250 at a price of 60 allows 4. A price of 0
        // must not reach the division and counts as nothing affordable.
        _purchase.limit = _purchase.price > 0 ? cut(static_cast<double>(_currYb / _purchase.price)) : 0;
        if (_purchase.limit > 0)
            popups().buy(_purchase, _signals.buyShop.relay(this));
        else
            popups().info("元宝不足");
    }

    Ref<Clip> _cell;
    ShopViewSignalBus& _signals;
    ItemCell _icon;
    FormerPrice _formerPrice;
    Ref<Countdown> _countdown;
    Purchase _purchase;
    std::int64_t _currYb = 0;
};

ShopViewCA::ShopViewCA(Ref<Clip> view, ShopViewSignalBus& signals)
    : _view(std::move(view)), _signals(signals), _portrait(*_view->clip("portrait")) {
    const Ref<Clip> strip = _view->clip("shop_page/pages");
    // The clips are set one page and a gap apart: a width of 600 places them at 0, 620 and 1240.
    const double step = strip->node("page0")->width() + PageGap;
    for (int page = 0; page < Pages; ++page) {
        const Ref<Clip> clip = strip->clip(concat("page", page));
        clip->setX(page * step);
        // fillPages relies on this order: cells 0 to 3 lie on the first clip, 4 to 7 on the
        // second, 8 to 11 on the third.
        for (int cell = 0; cell < PerPage; ++cell)
            _cells.push_back(own<ShopViewItem>(clip->clip(concat("item", cell)), signals));
    }

    _pages = own<PagedStrip>(
        strip, strip,
        PagedStrip::Options{.step = step, .threshold = 0, .seconds = 0.6, .recycles = true, .locksInput = true});
    _pages->turned.add({this, &ShopViewCA::fillPages});
    _pages->showArrows(addButton(this, _view->clip("shop_page/btn_l"), [this] { _pages->turn(-1); })->view,
                       addButton(this, _view->clip("shop_page/btn_r"), [this] { _pages->turn(1); })->view);

    addButton(this, _view->clip("btn_vip"), signals.openVip.relay(this));
    signals.selectShop.add({this, &ShopViewCA::showDetails});
    // Comes last, as it already uses _pages and _cells.
    setVisible(false);
}

void ShopViewCA::setVisible(bool shown, Mode mode) {
    _view->setVisible(shown);
    // The pages stay hidden until setData has filled them, so the former section's goods do not
    // show meanwhile.
    _view->node("shop_page")->hide();
    _listed.clear();
    _pages->setPage(0);
    // With _listed empty this hides the cells and stops their countdowns, also when the panel
    // closes.
    fillPages();
    showDetails(0);
    if (shown) {
        // setData reads _goods, so it must be in place before the request goes out.
        _goods = goodsOf(mode);
        _signals.shopRestList.dispatch(_goods);
    }
}

void ShopViewCA::setData(const PlayerVO& player, const ShopModel& shop) {
    // An answer that comes after the panel was left is dropped; opening it again asks anew.
    if (!_view->visible())
        return;
    _level = GameUtils::getLevel(player.exp);
    _listed.clear();
    for (const int id : _goods) {
        // 0 is a gap between positions. Dropping gaps and ended sales here makes the pages close
        // up.
        if (id != 0 && onSale(config().getGoods(id), shop.onOffVec().value_or(ShopModel::Switches())))
            _listed.push_back({id, shop.restHash().get(id)});
    }

    // Rounds up: 9 goods need 3 pages, 8 need 2, and none give 0.
    _pages->setPageCount((sizeOf(_listed) + PerPage - 1) / PerPage);
    fillPages();
    _signals.selectShop.dispatch(elementAt(_listed, std::max(_pages->page() - 1, 0) * PerPage).id);
    showVipStrip(player.recharge);
    _view->node("shop_page")->show();
}

// The cells only keep the amount for buy, so nothing needs drawing again.
void ShopViewCA::setCurrYB(std::int64_t amount) {
    for (const Ref<ShopViewItem>& cell : _cells)
        cell->setCurrYb(amount);
}

/// The three clips hold the page before the present one, that one, and the next.
void ShopViewCA::fillPages() {
    // On page 2 the cells take entries 4 to 15. On page 0 the index starts at -4, so this relies
    // on elementAt giving an offer with id 0 outside the list, which hides the cell.
    int index = (_pages->page() - 1) * PerPage;
    for (const Ref<ShopViewItem>& cell : _cells) {
        const Offer offer = elementAt(_listed, index++);
        offer.id != 0 ? cell->setData(offer, _level) : cell->hide();
    }
    _view->node("shop_page/pages")->setVisible(!_listed.empty());
    _view->text("shop_page/txt_page")->setText(_pages->page() + 1, "/", _listed.empty() ? 0 : _pages->pageCount());
}

/// 0 empties them.
void ShopViewCA::showDetails(int id) {
    // An empty row tests false, which hides both property clips below.
    const Row item = id != 0 ? config().getItem(id) : Row();
    const int type = item["djlx"].number();
    const bool worn = type > ItemType::Hat && type < ItemType::Weapon;
    _portrait.show(item);
    _view->text("txt_name")->setText(item["djmc"]);
    _view->node("property")->setVisible(worn);
    _view->node("property2")->setVisible(item && !worn);
    if (worn) {
        _view->text("property/txt_0")->setText(item["sydj"]);
        _view->text("property/txt_2")->setText(item["djsm"]);
        _view->text("property/txt_4")->setText(goldPrice(item));
        _view->text("property/txt_5")->setText(item["zl"]);
    } else if (item) {
        _view->text("property2/txt_pznm")->setText(FormulaHelper::calculatePzString(item["pz"].number()));
        _view->text("property2/txt_zlei")->setText(item["djsx"]);
        _view->text("property2/txt_csjgnum")->setText(goldPrice(item));
        _view->text("property2/txt_zlnum")->setText(item["zl"]);
        _view->text("property2/txt_xxsx")->setText(item["djzbsm"]);
    }
}

void ShopViewCA::showVipStrip(std::int64_t recharge) {
    // The strip advertises the next level, so it disappears at the top one, which has no next row
    // to read.
    const int next = GameUtils::getVIPLevel(recharge) + 1;
    _view->node("vip")->setVisible(next <= RewardRules::TopVipLevel);
    if (next > RewardRules::TopVipLevel)
        return;
    // The frame is one ahead of the level: a player at level 3 is shown level 4 on frame 5.
    _view->clip("vip/viplve")->gotoAndStop(next + 1);
    // The sum still missing: with 1000 required and 400 recharged it reads 600.
    _view->text("vip/txt_money")->setText(config().getVip(next)["czyb"].number() - recharge);
}

} // namespace kestu
