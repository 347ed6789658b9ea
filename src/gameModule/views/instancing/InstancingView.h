#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/instancing/InstancingDynamicResources.h"
#include "gameModule/views/instancing/InstancingViewSignalBus.h"

namespace kestu {

class InstancingLayer;
class InstancingViewFarming;
class TabRow;

/// The dungeon screen: the normal or the elite stages of one area, and the details of the chosen one.
class InstancingView : public ZDBaseView {
public:
    InstancingView(int area, InstancingTab mode);

    /// The stages of the list that shows.
    const std::vector<int>& instancing_data() const { return _mode == InstancingTab::Normal ? _normal : _elite; }

    /// Shows the list afresh, from its first stage that has not been cleared.
    void recive_scene_updata() { signals.change_type.dispatch(_mode); }

    void recive_farm_updata(int stage);
    void recive_instancing_farming_data(const SocketRecive27& seats);
    void open_boss_farming(int stage);
    void showGuide(int step);

    InstancingViewSignalBus signals;

private:
    void prepare() override;
    void pressTab(InstancingTab mode);
    void showList(InstancingTab mode);
    void showDetails(int stage);
    void close();
    void pointAtOpenStage(int step);
    void advanceIfAllCleared();

    int _area;
    InstancingTab _mode;
    QString _areaName;
    std::vector<int> _normal, _elite;
    InstancingDynamicResources _art;
    Ref<TabRow> _tabs;
    Ref<InstancingLayer> _layer;
    Ref<InstancingViewFarming> _farming;
    bool _endAdvanced = false;
};

} // namespace kestu
