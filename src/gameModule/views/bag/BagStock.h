#pragma once

#include "gameModule/models/ItemModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/views/bag/BagList.h"

namespace kestu {

/// The weight of those items that nobody wears.
std::int64_t weightOf(const ItemList& items);

/// The models behind the bag screen, and how much each of its two stores holds.
struct BagStock {
    ItemMap& store(BagTab tab) const { return tab == BagTab::HookBag ? items.temps() : items.items(); }
    std::int64_t weight(BagTab tab) const { return weightOf(store(tab).values()); }
    std::int64_t capacity(BagTab tab) const;

    ItemModel& items;
    const PlayerModel& player;
    const PartnerModel& partners;
};

} // namespace kestu
