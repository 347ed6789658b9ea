#pragma once

#include "gameModule/signals/CampViewSignalBus.h"
#include "gameModule/views/camp/Realms.h"
#include "platform/display/Clip.h"

namespace kestu {

class CampViewHouse;
class MCToggle;
class OrderView;

/// A realm's panel: the player's standing there, over a tab of orders and one for the warehouse.
class CampViewOrder : public Object {
public:
    CampViewOrder(Ref<Clip> view, CampViewSignalBus& signals);

    /// Shows the panel on its orders. It reads `data`, which must stay where it is, whenever it fills a tab.
    void setData(const Realm& realm, const CampData& data);

private:
    enum Tab { Orders, Warehouse };

    void showStanding(const Standing& standing);
    void showTab(Tab tab);
    void close();
    void ui_visible(bool show);

    Ref<Clip> _view;
    CampViewSignalBus& _signals;
    Ref<OrderView> _orders;
    Ref<CampViewHouse> _house;
    std::vector<Ref<MCToggle>> _toggles;
    double _barWidth;
    Realm _realm;
    const CampData* _data = nullptr;
};

} // namespace kestu
