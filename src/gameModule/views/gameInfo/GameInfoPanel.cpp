/*
 * Holds what the tabs of the hang-up window share: counting an item in a bag, using or buying it,
 * and wording a bonus.
 */
#include "gameModule/views/gameInfo/GameInfoPanel.h"

#include "gameModule/models/SetModel.h"
#include "gameModule/views/common/KeyItem.h"

namespace kestu {

Holding Holding::of(const ItemMap* bag, int tpl) {
    Holding holding;
    if (!bag)
        return holding;
    for (const Ref<ItemVO>& item : bag->values()) {
        // Counts add up while the id is overwritten: stacks of 3 and then 5 with ids 11 and 12
        // give a count of 8 and lastStack 12.
        if (item->tpl == tpl && item->count > 0)
            holding = {holding.count + item->count, item->id};
    }
    return holding;
}

GameInfoPanel::GameInfoPanel(Ref<Clip> clip, GameInfoViewSignalbus& signals) : _ui(std::move(clip)), _signals(signals) {
    _ui->hide();
}

void GameInfoPanel::useOrBuy(const ItemMap* bag, int tpl) {
    if (const Holding held = Holding::of(bag, tpl); held.count > 0)
        return _signals.useItem.dispatch(held.lastStack);
    const KeyItem item(tpl);
    item.offer("道具使用详情", concat("你的包裹里没有", item.name(), "，需要购买哦~\n"),
               {this, [this, tpl] { _signals.byAndUseItem.dispatch(SocketSend6::BuyAndUse, tpl, 1); }});
}

QString bonusText(int slot, int value) {
    constexpr int PlainInterval = 20;
    // An interval of 0 or less falls back to the plain one, so 0 reads "20秒/次" and 15 reads
    // "15秒/次"; in another slot 15 reads "15%".
    return slot == SetModel::FightInterval ? concat(value > 0 ? value : PlainInterval, "秒/次") : concat(value, "%");
}

} // namespace kestu
