/*
 * Looks up the item's name and price in its template row, and its stock in the item model, anew at
 * each call, so the object itself holds only a template and a choice of stack. The two request
 * methods only build a packet, which the caller has to send. The offer does not build one: it
 * leaves that to the callback it is given.
 */
#include "gameModule/views/common/KeyItem.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemModel.h"

namespace kestu {

int goldPrice(const Row& item) {
    return item["dh"].list()[1].fields()[1].number();
}

int exchangePrice(const Row& item) {
    return item["dh"].list()[2].fields()[1].number();
}

QString KeyItem::name() const {
    return config().getItem(_tpl)["djmc"].text();
}

int KeyItem::price() const {
    return goldPrice(config().getItem(_tpl));
}

std::int64_t KeyItem::count() const {
    return inject<ItemModel>().get_count_by_tpl(_tpl);
}

ZDSocketSendBase KeyItem::useOrBuy() const {
    std::vector<Ref<ItemVO>> stacks = inject<ItemModel>().items().values();
    // A stack whose count has reached 0 may still be in the list, and must not be picked for use.
    std::erase_if(stacks, [this](const Ref<ItemVO>& stack) { return stack->tpl != _tpl || stack->count <= 0; });
    if (stacks.empty())
        return buyAndUse();
    // Using names one particular stack by its id, whereas buying names the template.
    return SocketSend7{.tpl = (_stack == First ? stacks.front() : stacks.back())->id, .count = 1};
}

ZDSocketSendBase KeyItem::buyAndUse() const {
    return SocketSend6{SocketSend6::BuyAndUse, _tpl, 1};
}

void KeyItem::offer(const QString& title, const QString& text, Callback<> accepted) const {
    popups().ask(title, concat(text, "价格：", price(), "元宝"), std::move(accepted), {"购买并使用", "取消"});
}

} // namespace kestu
