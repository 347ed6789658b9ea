/*
 * Ties the bag screen together: the list holds the state, the grid, filters and actions report
 * presses, and the handlers here change the list and then redraw. prepare() builds what needs no
 * data, while setData() supplies the stores and creates _actions, which showTab() needs. Changes
 * to the items go through redraw(), changes to the choice alone through showChoice(), which also
 * updates the mode buttons, details and weight line.
 */
#include "gameModule/views/bag/BagView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/bag/BagViewActions.h"
#include "gameModule/views/bag/BagViewFilters.h"
#include "gameModule/views/bag/BagViewGrid.h"
#include "gameModule/views/bag/BagViewRename.h"
#include "gameModule/views/common/ItemDetails.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/guide/GuideManage.h"
#include "utils/BagRules.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;
using Mode = BagList::Mode;

BagView::BagView(BagTab type) : ZDBaseView(AssetPathHelper::uiPath("bag")), _type(type) {}

void BagView::prepare() {
    GameUtils::centerIt(*this);
    _grid = own<BagViewGrid>(*_ui, _list);
    _grid->tapped.add({this, &BagView::tapCell});
    _grid->turned.add({this, &BagView::changePage});
    _filters = own<BagViewFilters>(*_ui, _list.filter);
    _filters->changed.add({this, &BagView::applyFilters});
    _details = own<ItemInfoPanel>(_ui->clip("item_info"), _ui->clip("btn_down"));
    for (const char* area : {"itemList", "item_info"})
        _ui->node(area)->pointerDown.add({this, [] { guide().removeGuide2(); }});

    addButton(this, _ui->clip("btn_duoxuan"), [this] { setMode(Mode::Multi); });
    addButton(this, _ui->clip("btn_danxuan"), [this] { setMode(Mode::Single); });
    addButton(this, _ui->clip("btn_cancer"), [this] { setMode(Mode::Single); });
    addButton(this, _ui->clip("btn_selectAll"), [this] {
        guide().removeGuide2();
        setMode(Mode::All);
    });
    addButton(this, _ui->clip("btn_add"), _presses.guard(this, &BagView::offerExtension));
    addButton(this, _ui->clip("btn_help"), signals.openHelp.relay(this));
    addButton(this, _ui->clip("btn_close"), &BagView::close);

    const std::vector tabs{_ui->clip("btn_bag"), _ui->clip("btn_warehouse")};
    own<TabRow>(tabs, Callback<int>{this, [this](int tab) { showTab(static_cast<BagTab>(tab)); }})
        ->select(static_cast<int>(_type));
}

void BagView::setData(BagStock stock) {
    // BagStock has reference members and so cannot be assigned, only constructed in place.
    _stock.emplace(stock);
    _actions = own<BagViewActions>(*_ui, _list, stock, signals);
    _actions->renaming.add({own<BagViewRename>(_ui->clip("team_name"), signals).get(), &BagViewRename::open});
    _actions->cancelled.add({this, [this] { setMode(Mode::Single); }});
    // liftQuality() signals only when a quality was set, so deleteItem() has to bring the screen
    // up to date by itself; a lifted filter then loads the list once more.
    _actions->dropped.add({this, [this] {
                               deleteItem();
                               _filters->liftQuality();
                           }});
    showTab(_type);
}

void BagView::refresh(ItemPlace place) {
    const ItemPlace shown = _type == BagTab::HookBag ? ItemPlace::HookBag : ItemPlace::Warehouse;
    if (place != shown || _list.mode() != Mode::Single)
        return;
    _list.saveNeedData(_stock->store(_type));
    // Under a filter the choice returns to the page's first item; without one, saveNeedData()
    // keeps it if it is still on this page.
    if (_list.filter.applied())
        _list.clearChoice();
    redraw();
}

void BagView::deleteItem() {
    _actions->abandon();
    _list.saveNeedData(_stock->store(_type));
    _list.clearChoice();
    redraw();
}

// The weight counts the whole store, whatever the filter hides, and the line turns red on reaching
// the limit: 100/100 is already red.
void BagView::fuzhong() {
    const std::int64_t weight = _stock->weight(_type);
    const std::int64_t capacity = _stock->capacity(_type);
    const QString line = concat("重量 ：", weight, "/", capacity);
    _ui->text("txt_fuzhong")->setHtml(weight >= capacity ? concat("<font color='#FF0000'>", line, "</font>") : line);
}

void BagView::showGuide(int step) {
    const Callback<> finish{this, [] { guide().removeGuide2(); }};
    switch (step) {
    case GUIDE_BAG_ONE_1:
    case GUIDE_BAG_ONE_4:
    case GUIDE_BAG_ONE_5: return guide().showGuide2(step);
    // page_1 is the middle of the grid's three clips, the one that shows the current page.
    case GUIDE_BAG_ONE_2: return guide().pointAt(step, DOWN, *_ui->node("itemList/page_1/item_0"), finish);
    case GUIDE_BAG_ONE_3:
        return guide().pointAt(step, UP, *_ui->node("temporary_btns/btn_deposit"),
                               {_actions.get(), &BagViewActions::deposit});
    case GUIDE_BAG_ONE_6: return guide().pointAt(step, LEFT, *_ui->node("btn_close"), {this, &BagView::close});
    }
}

// _type comes first because applyFilters() loads the store it names. The reset sends no signal, so
// it causes no extra load, and leaving All here stops showPage() from choosing the whole new tab.
void BagView::showTab(BagTab type) {
    _type = type;
    _actions->setTab(type);
    _filters->reset();
    _list.setMode(Mode::Single);
    applyFilters();
}

// Select-all survives a new filter: showPage() chooses again, now from the filtered list. Multi
// ends in Single.
void BagView::applyFilters() {
    _list.saveNeedData(_stock->store(_type));
    changePage(0);
}

void BagView::changePage(int page) {
    _list.showPage(page);
    // Forgetting the described item makes setItemInfo() show it afresh, even if it is the same
    // one.
    _described = nullptr;
    redraw();
}

void BagView::setMode(Mode mode) {
    _list.setMode(mode);
    showChoice();
}

void BagView::tapCell(int cell) {
    _list.tap(cell);
    _described = nullptr;
    showChoice();
}

void BagView::redraw() {
    _grid->draw();
    showChoice();
}

void BagView::showChoice() {
    // Each button hides in the mode it leads to. In All, multi-select and cancel both show; in
    // Multi, single-select and select-all do.
    const Mode mode = _list.mode();
    _ui->node("btn_duoxuan")->setVisible(mode != Mode::Multi);
    _ui->node("btn_danxuan")->setVisible(mode == Mode::Multi);
    _ui->node("btn_selectAll")->setVisible(mode != Mode::All);
    _ui->node("btn_cancer")->setVisible(mode == Mode::All);
    _grid->drawMarks();
    setItemInfo();
    fuzhong();
}

void BagView::setItemInfo() {
    const Ref<TextField> summary = _ui->text("txt_show");
    // _described is null outside Single mode, so returning to it shows the details again, which
    // hide() had put away.
    const Ref<ItemVO> before = std::exchange(_described, _list.mode() == Mode::Single ? _list.target() : nullptr);
    if (_described) {
        summary->setText();
        // Loot that arrives must not pull details that are being read back to their top.
        if (_described != before)
            _details->show(*_described);
    } else if (_list.mode() != Mode::Single) {
        summary->setText("你当前选中了", sizeOf(_list.chosen()), "件道具");
        _details->hide();
    } else {
        summary->setText(_list.filter.applied() ? "没有符合要求的道具" : "当前选中0件道具");
        _details->showEmpty();
    }
}

void BagView::offerExtension() {
    const KeyItem extension(_type == BagTab::HookBag ? Item::HookBagExtension : Item::WarehouseExtension,
                            KeyItem::Last);
    const QString title = "增加负重上限";
    const QString text = concat("使用", extension.name(), "可以增加", BagRules::Extension, "负重上限\n消耗：1个  ");
    // The extension is captured by value, since the answer may come after this method has
    // returned.
    const Callback<> accepted{this, [this, extension] { signals.buyAndUse.dispatch(extension); }};
    if (extension.count() > 0)
        popups().ask(title, concat(text, "  剩余: ", extension.count(), "个"), accepted, {"确定", "取消"});
    else
        extension.offer(title, text, accepted);
    fuzhong();
}

void BagView::close() {
    guide().removeGuide2();
    signals.closeBagView.dispatch();
}

} // namespace kestu
