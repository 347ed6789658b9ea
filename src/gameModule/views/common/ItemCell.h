#pragma once

#include "commonModule/models/Table.h"
#include "platform/display/Clip.h"

namespace kestu {

class PictureSlot;

/// Shows an item's icon and quality in two clips of a layout, such as those of the symbol `ItemCell`.
class ItemCell {
public:
    /// The icon goes on top of what `holder` has, within the same bounds. `qualities` has a frame for each quality
    /// and an empty eighth.
    ItemCell(Container& holder, Ref<Clip> qualities);

    /// For the children `item_bottom` and `pz`.
    explicit ItemCell(const Container& cell) : ItemCell(*cell.clip("item_bottom"), cell.clip("pz")) {}

    /// A row of the items table; a missing one empties the cell.
    void show(const Row& item) const;
    void clear() const { show({}); }

    /// Whether the item's icon has arrived: until then the cell is not there to be tapped.
    bool hasIcon() const;

private:
    Ref<PictureSlot> _icon;
    Ref<Clip> _qualities;
};

} // namespace kestu
