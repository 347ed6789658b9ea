/*
 * Shows an item's strengthening rows with the cost of adding the next or undoing the unlocked
 * ones, and sends the requests for both. setData supplies the item model that every cost is
 * checked against, so it has to come before the other updates. A request changes nothing here by
 * itself: the rows change when refresh brings the item back, and showItem then redraws the stars,
 * the list and the costs. The list's lockChanged leads to showCosts as well, because the locks
 * decide the rollback's price.
 */
#include "gameModule/views/reinforcement/ReinforcementView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/reinforcement/ReinforcementRows.h"
#include "libs/utils/MCButton.h"
#include "platform/EventLoop.h"
#include "utils/EquipmentRules.h"
#include "utils/GameUtils.h"

#include <map>

namespace kestu {
namespace {

/// The cells of a row of the table "reinforcement".
enum Column { Materials, Price, UndoMaterials, UndoPrice };

/// The two costs on the screen, each with two material slots.
enum CostPanel { NextRow, Rollback };
constexpr int SlotsPerPanel = 2;

constexpr int Stars = 10;
constexpr std::int64_t BaseLuck = 50'000;

struct Affordable {
    int rows = 0;

    /// Why there are no more, if the item could take more.
    QString shortage;
};

/// How many of the rows `first` to `last` can be paid for, one after another.
Affordable affordableRows(const ItemModel& items, int first, int last) {
    // Only these materials are counted; one that is not in the map does not limit the rows.
    std::map<int, std::int64_t> ores{
        {103'100'001, 0}, {103'100'003, 0}, {103'100'005, 0}, {103'100'007, 0}, {103'100'009, 0}};
    for (const Ref<ItemVO>& stack : items.items().values()) {
        if (ores.contains(stack->tpl))
            ores[stack->tpl] = stack->count;
    }

    // Stock and silver run down from row to row: 1000 silver against prices of 300, 400 and 500
    // leaves 300 after two rows, so the third fails and 2 is returned.
    std::int64_t funds = items.money();
    for (int row = first; row <= last; ++row) {
        const Row cost = config().getReinforcement(row);
        for (const Cells& material : cost[Materials].entries()) {
            const auto ore = ores.find(material[0].number());
            // Materials are tested before the price, so a row that lacks both reports the
            // materials.
            if (ore != ores.end() && (ore->second -= material[1].number()) < 0)
                return {row - first, "材料不足，无法继续强化"};
        }
        if ((funds -= cost[Price].fields()[1].number()) < 0)
            return {row - first, "银两不足，无法继续强化"};
    }
    return {last - first + 1, {}};
}

} // namespace

ReinforcementView::ReinforcementView(Ref<ItemVO> item)
    : ZDBaseView(AssetPathHelper::uiPath("reinforcement")), _item(std::move(item)) {}

void ReinforcementView::prepare() {
    GameUtils::centerIt(*this);
    _reinView = _ui->clip("reinView");
    ItemTexts::showName(*_reinView->text("txt_item_name"), _item->row());
    ItemCell(*_reinView->clip("item")).show(_item->row());
    // In panel order: slots 0 and 1 belong to NextRow, 2 and 3 to Rollback. showCost relies on
    // this.
    for (int slot = 0; slot < 2 * SlotsPerPanel; ++slot) {
        const Ref<Clip> view = _reinView->clip(concat("material_", slot));
        _materials.push_back({view, ItemCell(*view->clip("item"))});
    }
    _list = own<ReinforcementRows>(_reinView, _ui->clip("tx"));
    _list->lockChanged.add({this, &ReinforcementView::showCosts});

    _rein = addButton(this, _reinView->clip("btn_rein"), _presses.guard(this, &ReinforcementView::strengthen));
    _allRein =
        addButton(this, _reinView->clip("btn_all_rein"), _presses.guard(this, &ReinforcementView::strengthenAll));
    _return = addButton(this, _reinView->clip("btn_return"), _presses.guard(this, &ReinforcementView::rollBack));
    addButton(this, _reinView->clip("b_up"), _presses.guard(this, &ReinforcementView::bless));
    addButton(this, _ui->clip("btn_help"), signals.doOpenHelpView.relay(this));
    addButton(this, _ui->clip("btn_close"), signals.closeBagView.relay(this));
}

void ReinforcementView::setData(const ItemModel& items, int luck) {
    // Stored first, since the calls below read it. Only the pointer is kept, so the model has to
    // outlive its use by the screen.
    _items = &items;
    refreshLuck(luck);
    currency_updata();
    showItem();
}

void ReinforcementView::refresh(const Ref<ItemVO>& item) {
    // Updates of other items arrive here too and are ignored, as is null.
    if (!item || item->id != _item->id)
        return;
    _item = item;
    showItem();
}

void ReinforcementView::refreshLuck(int luck) {
    _ui->text("txt_luck")->setText(BaseLuck + luck);
}

void ReinforcementView::currency_updata() {
    _reinView->text("txt_money2")->setText(GameUtils::setNumberText(_items->money()));
}

void ReinforcementView::showGuide(int step) {
    // The guide calls strengthen directly, not through the guard that the button has.
    if (step == GuideConst::GUIDE_QIAN_1)
        guide().pointAt(step, GuideConst::UP, *_rein->view, {this, &ReinforcementView::strengthen});
}

void ReinforcementView::showItem() {
    for (int i = 0; i < Stars; ++i) {
        const Ref<Clip> star = _reinView->clip(concat("item_level/I_star", i));
        // Shows as many stars as the item can have rows, up to ten; the frame tells the grade of
        // each row gained.
        star->setVisible(i < maxRows());
        star->gotoAndStop(ItemTexts::starFrame(elementAt(_item->rein_att, i)));
    }
    _ui->text("txt_explain")
        ->setText("等级:", _item->sydj(), "\n战力:", _item->zl,
                  "\n基础属性提升:", EquipmentRules::strengthening(*_item), "%");
    // Has to come before showCosts: it drops the locks, which the rollback's price is read from,
    // without sending lockChanged.
    _list->setItem(_item);
    showCosts();
}

void ReinforcementView::showCosts() {
    const bool full = rows() >= maxRows();
    // Table rows count from 1, so an item with 3 rows pays for row 4. A full item gets an empty
    // row and the message instead.
    const Row next = full ? Row() : config().getReinforcement(rows() + 1);
    showCost(NextRow, next[Materials], next[Price], full ? "装备已经强化至上限！" : "");
    _rein->setUseable(!full);

    const int kept = sizeOf(_list->locked());
    // Priced by the number of rows kept, not of those undone: with 5 rows and 2 locked, the cost
    // is that of table row 2.
    const Row undo = rows() == 0 ? Row() : config().getReinforcement(kept);
    showCost(Rollback, undo[UndoMaterials], undo[UndoPrice], rows() == 0 ? "装备未强化无法回退！" : "");
    // Needs at least one unlocked row; with no rows at all, 0 < 0 also keeps it off.
    _return->setUseable(kept < rows());
}

void ReinforcementView::showCost(int panel, const Cell& materials, const Cell& price, const QString& obstacle) {
    _reinView->text(concat("txt_money", panel))->setText(price.fields()[1].number());
    _reinView->text(concat("t_explian", panel))->setText(obstacle);

    for (int i = 0; i < SlotsPerPanel; ++i) {
        // Panel 1, slot 0 is entry 1 * 2 + 0 = 2.
        const auto& [view, picture] = _materials[panel * SlotsPerPanel + i];
        const Cells entry = elementAt(materials.entries(), i);
        const int tpl = entry[0].number();
        // A row may need fewer materials than there are slots; a tpl of 0 marks the spare one.
        view->setVisible(tpl != 0);
        if (tpl == 0)
            continue;
        const Row material = config().getItem(tpl);
        const int owned = _items->firstStackCount(tpl);
        picture.show(material);
        ItemTexts::showName(*view->text("txt_name"), material);
        view->text("txt_count")->setColor(owned < entry[1].number() ? 0xFA0000 : 0x7CED0D);
        view->text("txt_count")->setText(owned, "/", entry[1]);
    }
}

void ReinforcementView::strengthen() {
    // Ignores taps until the last new row has finished its flash. The guide is removed after this
    // test, so an ignored tap leaves it up.
    if (_list->flashing())
        return;
    guide().removeGuide2();
    requestRows(1);
}

void ReinforcementView::strengthenAll() {
    _allRein->setUseable(false);
    if (rows() >= maxRows())
        return popups().info("当前装备以强化至上限");
    const Affordable affordable = affordableRows(*_items, rows() + 1, maxRows());
    // Tells why the run will stop short, even when some rows can be paid for and are requested
    // below.
    if (!affordable.shortage.isEmpty())
        callLater(200, {this, [affordable] { popups().info(affordable.shortage); }});
    if (affordable.rows > 0)
        requestRows(affordable.rows);
}

void ReinforcementView::requestRows(int count) {
    playSound(Sound::Strengthen);
    // Set before the request, so that the reply finds it. From 3 rows, adding 2 gives indexes 3
    // and 4, and the last, 3 + 2 - 1 = 4, slides in; the signal carries the rows beyond the first,
    // here 1.
    _list->expect(rows() + count - 1);
    signals.reinItem.dispatch(_item->id, count - 1);
}

void ReinforcementView::rollBack() {
    // Copies the rows and locks as they were when the question opened.
    const auto confirmed = [this, asked = _item->rein_att, kept = _list->locked()] {
        // If the rows changed while the question was open, the lock numbers may mean other rows,
        // so the answer is dropped.
        if (_item->rein_att != asked)
            return;
        playSound(Sound::Revert);
        signals.returnItem.dispatch(_item->id, kept);
        // strengthenAll switches this button off; a rollback makes room for rows again.
        _allRein->setUseable();
    };
    popups().ask("回退提示", "确定要将未锁定的属性都回退掉吗？", {this, confirmed}, {"回退", "取消"});
}

void ReinforcementView::bless() {
    // Read once when the question opens, so the count and the button's wording agree; both
    // wordings send the same signal.
    const std::int64_t held = Blessing.count();
    popups().ask("祝福值提升", concat("是否使用舍利子，提升祝福值以提高强化星级概率，当前包裹剩余", held, "个。"),
                 signals.buyAndUse.relay(this), {held == 0 ? "购买并提升" : "提升", "取消"});
}

int ReinforcementView::maxRows() const {
    return EquipmentRules::maxRows(_item->pz());
}

} // namespace kestu
