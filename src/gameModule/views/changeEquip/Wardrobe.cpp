/*
 * Answers what a partner wears, could wear and should change to, from one list of items sorted by
 * falling price. stock() must run before the queries, and again after the warehouse changes;
 * without a partner they find nothing.
 */
#include "gameModule/views/changeEquip/Wardrobe.h"

#include "utils/EquipmentRules.h"

namespace kestu {

void Wardrobe::stock(const ItemMap& warehouse) {
    _objEquip = warehouse.values();
    std::erase_if(_objEquip, [](const Ref<ItemVO>& item) {
        return item->count <= 0 || (!ItemType::isEquipment(item->type()) && item->type() != ItemType::Pet);
    });
    // spare() keeps this order, and improvement() relies on it by taking the first item as the
    // best.
    std::ranges::stable_sort(_objEquip, std::greater(), &ItemVO::equipPrice);
}

void Wardrobe::remove(int itemId) {
    std::erase_if(_objEquip, [itemId](const Ref<ItemVO>& item) { return item->id == itemId; });
}

Ref<ItemVO> Wardrobe::worn(int type) const {
    const auto found =
        std::ranges::find_if(_objEquip, [&](const Ref<ItemVO>& item) { return wears(*item) && item->type() == type; });
    return found == _objEquip.end() ? nullptr : *found;
}

std::vector<int> Wardrobe::wornTemplates() const {
    std::vector<int> templates;
    for (const Ref<ItemVO>& item : _objEquip) {
        if (wears(*item))
            templates.push_back(item->tpl);
    }
    return templates;
}

Wardrobe::Items Wardrobe::spare(int type) const {
    Items items;
    for (const Ref<ItemVO>& item : _objEquip) {
        if (_partner && item->stat == 0 && item->type() == type &&
            EquipmentRules::fits(item->row(), _partner->level(), _partner->hbzylx()))
            items.push_back(item);
    }
    return items;
}

Ref<ItemVO> Wardrobe::improvement(int type) const {
    const Ref<ItemVO> best = elementAt(spare(type), 0);
    const Ref<ItemVO> present = worn(type);
    // The price must be strictly higher: against a worn item of 120, a spare one of 120 gives null
    // and one of 121 is chosen, so equal items aren't swapped back and forth.
    return best && (!present || best->equipPrice > present->equipPrice) ? best : nullptr;
}

} // namespace kestu
