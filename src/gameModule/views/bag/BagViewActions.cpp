/*
 * Turns the action buttons into requests. A press takes the chosen or listed items, tests their
 * types with an Action, may ask a question, and then dispatches a signal; the list itself is never
 * changed from here. Sales go out by a different signal for each tab, while deposits leave the
 * hook bag. Only dropLastUnit() touches a store directly, and it reports that through dropped so
 * that the list can be rebuilt.
 */
#include "gameModule/views/bag/BagViewActions.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "platform/Log.h"

namespace kestu {

struct BagViewActions::Action {
    const char* word;
    bool (*acceptsType)(int type);

    // An empty list passes, so accepts() goes on to ask hasAny().
    bool takesAll(const ItemList& items) const { return std::ranges::all_of(items, acceptsType, &ItemVO::type); }
    QString question() const { return concat("你确定要", word, "选中的道具吗？"); }

    static const Action Sell, Deposit, Strengthen, Resolve, Use;
};

namespace {

using Mode = BagList::Mode;

constexpr int Junk = 20;
constexpr int GiftPack = 21;

bool isWearable(int type) {
    return ItemType::isEquipment(type) || type == ItemType::Pet;
}

/// Charms, supplies, tokens and purses.
bool isConsumable(int type) {
    return type >= 14 && type <= 17;
}

bool isSellable(int type) {
    return isWearable(type) || type == ItemType::Soul || type == Junk ||
           (type >= ItemType::Bead && type <= ItemType::Sundry);
}

bool isUsable(int type) {
    return isWearable(type) || isConsumable(type) || type == ItemType::FormationBook || type == ItemType::SkillBook ||
           type == GiftPack;
}

std::vector<int> idsOf(const ItemList& items) {
    std::vector<int> ids;
    for (const Ref<ItemVO>& item : items)
        ids.push_back(item->id);
    return ids;
}

} // namespace

const BagViewActions::Action BagViewActions::Action::Sell{"出售", isSellable};
const BagViewActions::Action BagViewActions::Action::Deposit{"存仓", [](int) { return true; }};
const BagViewActions::Action BagViewActions::Action::Strengthen{"强化", ItemType::isEquipment};
const BagViewActions::Action BagViewActions::Action::Resolve{"分解", ItemType::isEquipment};
const BagViewActions::Action BagViewActions::Action::Use{"使用", isUsable};

BagViewActions::BagViewActions(const Clip& ui, const BagList& list, BagStock stock, BagViewSignalBus& signals)
    : _list(list), _stock(stock), _signals(signals), _hookBagRow(ui.clip("temporary_btns")),
      _warehouseRow(ui.clip("bag_btns")) {
    addButton(this, _hookBagRow->clip("btn_sell"), _presses.guard(this, &BagViewActions::sell));
    addButton(this, _hookBagRow->clip("btn_deposit"), _presses.guard(this, &BagViewActions::deposit));
    addButton(this, _hookBagRow->clip("btn_allSell"), _presses.guard(this, &BagViewActions::sellAll));
    // Takes all that is listed, so an active filter limits it.
    addButton(this, _hookBagRow->clip("btn_allDeposit"), _presses.guard(this, [this] { store(_list.items()); }));
    addButton(this, _warehouseRow->clip("btn_sell"), _presses.guard(this, &BagViewActions::sell));
    // Not guarded, because it only opens another view and spends nothing.
    addButton(this, _warehouseRow->clip("btn_rein"), &BagViewActions::strengthen);
    addButton(this, _warehouseRow->clip("btn_resolve"), _presses.guard(this, &BagViewActions::resolve));
    addButton(this, _warehouseRow->clip("btn_use"), _presses.guard(this, &BagViewActions::use));
}

void BagViewActions::setTab(BagTab tab) {
    _tab = tab;
    _hookBagRow->setVisible(tab == BagTab::HookBag);
    _warehouseRow->setVisible(tab == BagTab::Warehouse);
}

void BagViewActions::sell() {
    const ItemList items = _list.chosen();
    if (!accepts(Action::Sell, items))
        return;
    const ItemVO& first = *items.front();
    // Only a single selected stack asks for a quantity. A stack of 5 sets the limit to 5; one
    // unit, or a choice made in Multi or All, needs just a yes.
    if (_list.mode() != Mode::Single || first.count <= 1)
        return confirm(Action::Sell.question(), [this, items] { sendSale(items); });

    const Purchase sale{.title = "出售" + first.name(),
                        .id = first.id,
                        .price = first.row()["csjg"].number(),
                        .limit = first.count,
                        .type = Purchase::Silver};
    popups().buy(sale, {this, [this](int id, int quantity) {
                            if (_tab == BagTab::HookBag)
                                _signals.sendTempItem.dispatch({SocketSend18::SellPart, {id, quantity}});
                            else
                                _signals.sendItem.dispatch({.act = SocketSend21::Sell, .id = id, .num = quantity});
                        }});
}

// Works on the listed items whatever is chosen. Outside All, one unsellable item stops the sale
// with a message of its own; in All, accepts() words the refusal. An empty list passes the type
// test and is caught by hasAny().
void BagViewActions::sellAll() {
    const ItemList items = _list.items();
    if (_list.mode() != Mode::All && !Action::Sell.takesAll(items))
        popups().info("挂机行囊中有不可出售的道具!");
    else if (accepts(Action::Sell, items))
        confirm("你确定要一键出售全部挂机行囊的道具吗？", [this, items] { sendSale(items); });
}

void BagViewActions::sendSale(const ItemList& items) {
    if (_tab == BagTab::HookBag)
        _signals.sendTempItem.dispatch({SocketSend18::Sell, idsOf(items)});
    else if (items.size() == 1)
        _signals.sendItem.dispatch({.act = SocketSend21::Sell, .id = items.front()->id, .num = 1});
    else
        _signals.sendItem.dispatch({.act = SocketSend21::Sell, .args = idsOf(items)});
}

void BagViewActions::deposit() {
    // The guide's step for this button runs deposit() too, so the guide is taken down here.
    guide().removeGuide2();
    store(_list.chosen());
}

void BagViewActions::store(const ItemList& items) {
    if (!hasAny(Action::Deposit, items))
        return;
    // All or nothing: with a capacity of 500 and 480 in the warehouse, a weight of 20 is sent,
    // while 21 sends none of the items. Computing in double keeps the subtraction from
    // overflowing, and the room may be negative.
    const double room = 1.0 * _stock.capacity(BagTab::Warehouse) - _stock.weight(BagTab::Warehouse);
    if (weightOf(items) > room)
        popups().alert("系统提示", "超过负重上限了哦~", {}, "知道了");
    else
        _signals.sendTempItem.dispatch({SocketSend18::Store, idsOf(items)});
}

void BagViewActions::strengthen() {
    // The count is of listed items, not chosen ones: Multi with two listed is refused even if one
    // is chosen. An empty list falls through so that hasAny() can ask for a choice.
    const int listed = sizeOf(_list.items());
    if ((_list.mode() == Mode::All && listed > 0) || (_list.mode() == Mode::Multi && listed > 1))
        popups().info("强化只能针对单件道具!");
    else if (accepts(Action::Strengthen, _list.chosen()))
        _signals.openReinView.dispatch(_list.target());
}

void BagViewActions::resolve() {
    const ItemList items = _list.chosen();
    if (!accepts(Action::Resolve, items))
        return;
    // Items and target are fixed when the question opens, so later taps do not change what is
    // resolved.
    confirm(Action::Resolve.question(), [this, items, target = _list.target()] {
        _signals.sendItem.dispatch({.act = SocketSend21::Resolve, .args = idsOf(items)});
        dropLastUnit(*target);
    });
}

void BagViewActions::use() {
    const Ref<ItemVO> item = _list.target();
    if (_list.mode() == Mode::Multi && item && isWearable(item->type()))
        return popups().info("使用只能针对单件道具!");
    if (!accepts(Action::Use, _list.chosen()))
        return;

    if (isWearable(item->type())) {
        if (_list.mode() == Mode::Single)
            equip(*item);
    } else if (item->name() == "改名卡") {
        renaming.dispatch();
    } else if (item->row()["bgsfnsy"].text() == "0") {
        popups().info("该道具不能在背包里直接使用！");
    } else {
        // The id is captured instead of the item, so the stack is looked up again when the answer
        // comes. Only consumables are taken out early.
        confirm(Action::Use.question(), [this, id = item->id, type = item->type()] {
            // The stack may have grown meanwhile.
            if (const Ref<ItemVO> stack = _stock.items.items().get(id); stack && isConsumable(type))
                dropLastUnit(*stack);
            _signals.useItem.dispatch(id);
        });
    }
}

// Checks the level of the partner at index 0 only. The slot is the last digit of the type: 3 gives
// slot 3, 10 gives slot 0.
void BagViewActions::equip(const ItemVO& item) {
    const Ref<PartnerVO> first = _stock.partners.self().at(0);
    if (!first)
        return;
    if (first->level() < item.sydj())
        popups().info("你的伙伴等级还没有达到当前装备所需要的等级！");
    else
        _signals.openEquip.dispatch({.slot = item.type() % 10});
}

bool BagViewActions::accepts(const Action& action, const ItemList& items) const {
    if (action.takesAll(items))
        return hasAny(action, items);
    // An empty list passes takesAll(), so items.front() exists below.
    if (_list.mode() != Mode::Single)
        popups().info("选中了不能", action.word, "的道具!");
    else
        popups().info("该道具不能在背包", items.front() == _list.itemAt(_list.page(), 0) ? "里" : "", action.word, "!");
    return false;
}

bool BagViewActions::hasAny(const Action& action, const ItemList& items) {
    if (items.empty())
        popups().info("你还没选择道具哟，先选中再", action.word, "吧 ~");
    return !items.empty();
}

// The action hangs on _action and the answer on this, so after abandon() the popup can still be
// declined, but accepting does nothing. Any button other than Ok counts as declining.
void BagViewActions::confirm(const QString& question, std::function<void()> execute) {
    const auto answered = [this, action = Callback<>{&_action, std::move(execute)}](int button) {
        if (button == PopupCreater::Ok)
            return action();
        Log::debug("取消");
        cancelled.dispatch();
    };
    popups().confirm("系统提示", question, {this, answered}, {"确定", "取消"});
}

// A stack of 2 keeps its place, since a unit is left; at 1 the item goes at once, and dropped
// makes the view rebuild its list.
void BagViewActions::dropLastUnit(const ItemVO& item) {
    if (item.count >= 2)
        return;
    _stock.items.items().remove(item.id);
    dropped.dispatch();
}

} // namespace kestu
