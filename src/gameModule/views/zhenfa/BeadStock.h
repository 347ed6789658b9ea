#pragma once

#include "gameModule/models/ItemVO.h"

namespace kestu {

/// The beads in the warehouse at one moment. Of several stacks of a bead only the first counts.
class BeadStock {
public:
    BeadStock() = default;

    explicit BeadStock(const ItemMap& items) {
        for (const Ref<ItemVO>& item : items.values()) {
            if (item->type() == ItemType::Bead && !_counts.containsKey(item->tpl))
                _counts.add(item->tpl, item->count);
        }
    }

    int count(int tpl) const { return _counts.get(tpl); }

private:
    HashMap<int, int> _counts;
};

} // namespace kestu
