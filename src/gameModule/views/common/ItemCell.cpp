/*
 * Fills a cell from one table row: the icon goes into a slot inset by `RimWidth`, and the quality
 * clip moves to frame `pz`, or to `NoQuality` for a missing row.
 */
#include "gameModule/views/common/ItemCell.h"

#include "gameModule/views/common/PictureSlot.h"

namespace kestu {
namespace {

constexpr int NoQuality = 8;
constexpr double RimWidth = 5;

} // namespace

ItemCell::ItemCell(Container& holder, Ref<Clip> qualities)
    : _icon(holder.add<PictureSlot>(holder.bounds().grown(-RimWidth))), _qualities(std::move(qualities)) {
    clear();
}

void ItemCell::show(const Row& item) const {
    _icon->loadIcon("item", item["iconid"].number());
    _qualities->gotoAndStop(item ? item["pz"].number() : NoQuality);
}

bool ItemCell::hasIcon() const {
    return bool(_icon->image());
}

} // namespace kestu
