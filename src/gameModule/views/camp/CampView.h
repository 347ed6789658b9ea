#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/signals/CampViewSignalBus.h"
#include "gameModule/views/camp/Realms.h"

namespace kestu {

class CampCloud;
class CampViewOrder;
class CampViewScene;

/// The realms' screen: six tiles on a moving scene, each of which opens its realm's panel.
class CampView : public ZDBaseView {
public:
    CampView();

    /// Redraws the tiles. Until the first call they open nothing.
    void setData(CampData data);

    /// Redraws a tile and opens its panel on the orders, whatever showed before.
    void refresh(int tile);

    void play() { setMoving(true); }
    void stop() { setMoving(false); }

    CampViewSignalBus signals;

private:
    void prepare() override;
    void keepButtonsAtTheEdge();
    void openCampOrder(int tile);
    void setMoving(bool moving);

    Ref<Clip> _scene;
    std::vector<Ref<CampViewScene>> _tiles;
    Ref<CampCloud> _cloud;
    Ref<CampViewOrder> _panel;
    std::optional<CampData> _data;
};

} // namespace kestu
