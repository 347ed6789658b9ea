#pragma once

#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/shop/ShopViewSignalBus.h"

namespace kestu {

class PagedStrip;
class ShopModel;
class ShopViewItem;
struct PlayerVO;

/// The mall, and the limited goods that the server switches on and off: four goods to a page, and the details of one.
class ShopViewCA : public Object {
public:
    enum Mode { Mall, Limited };

    /// A goods as its cell shows it.
    struct Offer {
        int id = 0;
        int bought = 0;
    };

    ShopViewCA(Ref<Clip> view, ShopViewSignalBus& signals);

    /// Showing asks for the state of the mode's goods; they appear with the next `setData`.
    void setVisible(bool shown, Mode mode = Mall);
    void setData(const PlayerVO& player, const ShopModel& shop);
    void setCurrYB(std::int64_t amount);

private:
    void fillPages();
    void showDetails(int id);
    void showVipStrip(std::int64_t recharge);

    Ref<Clip> _view;
    ShopViewSignalBus& _signals;
    ItemCell _portrait;
    Ref<PagedStrip> _pages;
    std::vector<Ref<ShopViewItem>> _cells;

    /// The mode's goods by their position, with 0 in the gaps.
    std::vector<int> _goods;
    std::vector<Offer> _listed;
    int _level = 0;
};

} // namespace kestu
