/*
 * Lists the shop's prestige offers on a sliding strip and lets each cell ask for a purchase. The
 * offers are read once, when the layout is ready; the strip then decides which cell shows which of
 * them and has it filled again after each step. A confirmed purchase leaves through the view's
 * signals, which the mediator turns into a request.
 */
#include "gameModule/views/exchange/ExchangeView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/common/SteppedStrip.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

#include <map>

namespace kestu {
namespace {

constexpr double PageLength = 425;

/// In the order of their places, without the gaps that these may leave.
std::vector<int> readOffers() {
    // Sorted by place, and offers that share a place are all kept, in table order: places 5, 2, 2
    // give the two at 2, then the one at 5.
    std::multimap<int, int> byPlace;
    for (const Row& goods : config().table("shop")) {
        // Goods without a positive place are not on offer here.
        if (const int place = goods["jjcswdh"].number(); place > 0)
            byPlace.emplace(place, goods["djID"].number());
    }
    std::vector<int> offers;
    for (const auto& [place, tpl] : byPlace)
        offers.push_back(tpl);
    return offers;
}

} // namespace

/// One offer: what it is, what it costs, and the button that asks how many.
class ExchangeViewItem : public Object {
public:
    ExchangeViewItem(Ref<Clip> cell, ExchangeViewSignalBus& signals)
        : _cell(std::move(cell)), _icon(_cell->clip("frame/icon")->add<PictureSlot>()) {
        // `_purchase` is read at the press, not here, so the one button serves whichever offer the
        // cell shows by then.
        addButton(this, _cell->clip("btn_dh"),
                  _purchases.guard(this, [this, &signals] { popups().buy(_purchase, signals.buy.relay(this)); }));
    }

    // Runs again whenever the strip refills, so it must overwrite all that the previous offer left
    // in the cell.
    void setData(int tpl) {
        const Row item = config().getItem(tpl);
        _purchase = {.title = item["djmc"].text(), .id = tpl, .price = exchangePrice(item), .type = Purchase::Prestige};
        ItemTexts::showName(*_cell->text("text_name"), item);
        _cell->text("text_des")->setText(item["djzbsm"]);
        _cell->text("text_num")->setText(_purchase.price);
        _icon->loadIcon("item", item["iconid"].number());
    }

private:
    AnswerHold _purchases;
    // Must stay declared before `_icon`, which is initialised from it.
    Ref<Clip> _cell;
    Ref<PictureSlot> _icon;
    Purchase _purchase;
};

ExchangeView::ExchangeView() : ZDBaseView(AssetPathHelper::uiPath("swdh")) {}

void ExchangeView::prepare() {
    GameUtils::centerIt(*this);
    addButton(this, _ui->clip("btn_close"), signals.closeView.relay(this));

    // The strip refills itself while being constructed, but with a count of 0, so the callback
    // does not touch `_cells` while that is still empty.
    const auto strip = own<SteppedStrip>(
        _ui->clip("panel/pages"),
        SteppedStrip::Options{Axis::Horizontal, PageLength, "i", _ui->node("btn_l"), _ui->node("btn_r")},
        Callback<int, int>{this, [this](int cell, int offer) { _cells[cell]->setData(_offers[offer]); }});
    strip->followDrags(_ui->node("panel"));
    for (const Ref<Clip>& cell : strip->cells())
        _cells.push_back(own<ExchangeViewItem>(cell, signals));

    // Both `_cells` and `_offers` must be complete before `reset`, which fills the first cells
    // through the callback at once.
    _offers = readOffers();
    strip->reset(sizeOf(_offers));
}

void ExchangeView::updata(int value) {
    _ui->text("text_num")->setText(value);
}

} // namespace kestu
