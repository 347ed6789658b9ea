/*
 * Sells a realm's goods through twelve cells that are filled again whenever the strip turns. The
 * realm picks rows of the shop table, the strip's page picks which of them the cells stand for,
 * and the middle four cells are the page in sight. A tap on a cell passes its goods to the details
 * panel, while its buy button dispatches a purchase. Counts and prestige come from the data given
 * to setData.
 */
#include "gameModule/views/camp/CampViewHouse.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/common/ItemDetails.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"

#include <QDateTime>

namespace kestu {
namespace {

constexpr int Pages = 3;
constexpr int CellsPerPage = 4;
constexpr double PageGap = 20;

/// In the order of their ids as texts.
std::vector<int> goodsOf(const Realm& realm) {
    std::vector<int> goods;
    for (const Row& row : config().table("shop")) {
        if (row["sshd"].number() == realm.section())
            goods.push_back(row["djID"].number());
    }
    // Comparing texts goes digit by digit, so 1000 comes before 999.
    std::ranges::sort(goods, {}, [](int id) { return toText(id); });
    return goods;
}

/// Nothing for goods that are always on sale.
QString timeLimitText(const Cell& term) {
    // A text that does not fit the pattern makes an invalid time, which is written as an empty
    // string, and the caller hides the field on that.
    return QDateTime::fromString(term.fields()[1].text(), "yyyyMMddHH").toString("限时至yyyy年M月d日H时");
}

} // namespace

/// One goods: its prices and terms, and the button that buys one, once the realm thinks well enough of the player.
class CampViewHouseItem : public Object {
public:
    CampViewHouseItem(Ref<Clip> cell, CampViewSignalBus& signals, Callback<int> seletShop)
        : _cell(std::move(cell)), _icon(*_cell->clip("frame")) {
        // This handler and the next read _id when they run, so they act on the goods the cell
        // holds at that moment and need no wiring again after a refill.
        _cell->click.add({this, [this, seletShop] { seletShop(_id); }});
        addButton(this, _cell->clip("btn_buy"),
                  _presses.guard(this, [this, &signals] { signals.buy.dispatch(_id, 1); }));
    }

    /// The id 0 hides the cell.
    void setData(int id, int bought, std::int64_t prestige) {
        _id = id;
        _cell->setVisible(id != 0);
        // A hidden cell keeps its old texts and icon, which the next id other than 0 overwrites.
        if (id == 0)
            return;
        const Row item = config().getItem(id);
        const Row goods = config().getGoods(id);
        _icon.show(item);
        _cell->text("txt_name")->setText(item["djmc"]);
        _cell->text("txt_value2")->setText(item["dh"].fields()[3]);

        const int gold = goods["xsjg"].number();
        _cell->node("mc_gold")->setVisible(gold != 0);
        _cell->text("txt_value1")->setText(gold != 0 ? toText(gold) : " ");

        _cell->node("txt_limit")->setVisible(bought != 0);
        _cell->text("txt_limit")->setText(bought, "/", goods["slxg"]);

        const QString timeLimit = timeLimitText(goods["qzsjxz"]);
        _cell->node("txt_limitTime")->setVisible(!timeLimit.isEmpty());
        _cell->text("txt_limitTime")->setText(timeLimit);
        showGate(goods["swxz"].fields()[1], prestige);
    }

private:
    AnswerHold _presses;

    // The button and the hint exclude each other, and a missing gate shows neither. The raised
    // value serves the hint alone: a gate of 500 is named by the band at 1000, 友善, but the button
    // appears from 500 on.
    void showGate(const Cell& gate, std::int64_t prestige) {
        // Being a stranger is nothing to reach, so the least that a gate names is the band after.
        const Standing needed = Standing::of(std::max(gate.number(), Standing::of(0).bound));
        _cell->text("txt_ltlv")->setText("声望等级达到", needed.band, "可以购买");
        _cell->node("txt_ltlv")->setVisible(!gate.missing() && prestige < gate.number());
        _cell->node("btn_buy")->setVisible(!gate.missing() && prestige >= gate.number());
    }

    Ref<Clip> _cell;
    // Declared after _cell because its initialiser reads that clip, and members are initialised in
    // the order of their declaration.
    ItemCell _icon;
    int _id = 0;
};

CampViewHouse::CampViewHouse(const Ref<Clip>& view, CampViewSignalBus& signals)
    : _shop(view->clip("shop_page")), _signals(signals),
      _details(own<ItemInfoPanel>(view->clip("item_info"), view->clip("btn_down"))) {
    const Ref<Clip> pages = _shop->clip("pages");
    for (int page = 0; page < Pages; ++page) {
        for (int cell = 0; cell < CellsPerPage; ++cell) {
            _cells.push_back(own<CampViewHouseItem>(pages->clip(concat("page_", page, "/item_", cell)), signals,
                                                    Callback<int>{_details.get(), &ItemInfoPanel::showGoods}));
        }
    }

    _strip = own<PagedStrip>(_shop, pages,
                             PagedStrip::Options{.step = pages->node("page_0")->width() + PageGap,
                                                 .threshold = 100,
                                                 .seconds = 0.6,
                                                 .recycles = true,
                                                 .locksInput = true});
    _strip->showArrows(_shop->node("btn_pre"), _shop->node("btn_next"));
    _strip->turned.add({this, [this](int) { fill(); }});
    addButton(this, _shop->clip("btn_pre"), [this] { _strip->turn(-1); });
    addButton(this, _shop->clip("btn_next"), [this] { _strip->turn(1); });
}

void CampViewHouse::setData(const Realm& realm, const CampData& data) {
    // Kept as a pointer and read at each later turn of the strip, so the data must outlive this
    // call.
    _data = &data;
    _goods = goodsOf(realm);
    _prestige = data.standingIn(realm).count;
    _details->hide();
    // Rounds up, so 9 goods make 3 pages and 8 make 2; no goods make 0.
    _strip->setPageCount((sizeOf(_goods) + CellsPerPage - 1) / CellsPerPage);
    _strip->setPage(0);
    _signals.RestList.dispatch(_goods);
    fill();
}

void CampViewHouse::fill() {
    _shop->text("txt_page")->setText(_strip->page() + 1, "/", _strip->pageCount());
    for (int i = 0; i < sizeOf(_cells); ++i) {
        // The cells begin one page before the one in sight. On page 2 the middle cells, 4 to 7,
        // get goods 8 to 11; on page 0 the first four cells get negative indexes, for which
        // elementAt has to answer 0 so that they are hidden.
        const int id = elementAt(_goods, (_strip->page() - 1) * CellsPerPage + i);
        _cells[i]->setData(id, _data->restHash.get(id), _prestige);
    }
}

} // namespace kestu
