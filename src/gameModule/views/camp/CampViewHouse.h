#pragma once

#include "gameModule/signals/CampViewSignalBus.h"
#include "gameModule/views/camp/Realms.h"
#include "platform/display/Clip.h"

namespace kestu {

class CampViewHouseItem;
class ItemInfoPanel;
class PagedStrip;

/// A realm's warehouse: pages of four goods, and the details of the one last tapped.
class CampViewHouse : public Object {
public:
    CampViewHouse(const Ref<Clip>& view, CampViewSignalBus& signals);

    /// Shows the first page and asks for the purchase counts, which a cell shows the next time it is filled.
    void setData(const Realm& realm, const CampData& data);

private:
    void fill();

    Ref<Clip> _shop;
    CampViewSignalBus& _signals;
    Ref<ItemInfoPanel> _details;
    Ref<PagedStrip> _strip;

    /// The cells of the page before, the page in sight and the page after.
    std::vector<Ref<CampViewHouseItem>> _cells;

    const CampData* _data = nullptr;
    std::vector<int> _goods;
    std::int64_t _prestige = 0;
};

} // namespace kestu
