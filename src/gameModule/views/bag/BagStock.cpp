/*
 * Sums item weights as a double and converts only the total, and derives a store's capacity from
 * the player's level and that store's own limit.
 */
#include "gameModule/views/bag/BagStock.h"

#include "utils/BagRules.h"
#include "utils/GameUtils.h"

namespace kestu {

std::int64_t weightOf(const ItemList& items) {
    double sum = 0;
    for (const Ref<ItemVO>& item : items)
        sum += BagRules::weight(*item, item->row());
    return cut64(sum);
}

std::int64_t BagStock::capacity(BagTab tab) const {
    const PlayerVO& self = *player.self();
    const int level = GameUtils::getLevel(self.exp);
    return tab == BagTab::HookBag ? BagRules::hookBagCapacity(level, self.tempLimit)
                                  : BagRules::warehouseCapacity(level, self.itemLimit);
}

} // namespace kestu
