#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/views/gameInfo/Hook_JC.h"
#include "gameModule/views/gameInfo/Hook_ZN.h"
#include "gameModule/views/gameInfo/RoleBody.h"
#include "gameModule/views/gameInfo/RoleInfo.h"

namespace kestu {

/// The hang-up window. It opens on its overview, whose buttons lead to the other tabs; the smart hook's is not offered.
class GameInfoView : public ZDBaseView {
public:
    GameInfoView();

    /// Keeps what the panels get when their tabs are shown; nothing is redrawn.
    void setData(Ref<PlayerVO> player, const ItemModel& items, int step);
    void tabbarFun(GameInfoTab type);
    void showGuide(int step);

    GameInfoViewSignalbus signals;
    Ref<RoleInfo> roleInfo;
    Ref<Hook_JC> hook_jc;
    Ref<Hook_ZN> hook_zn;
    Ref<RoleBody> roleBody;

private:
    void prepare() override;
    void pressTab(int index);
    void pressClose();
    void close();

    /// A press on the tab that shows starts it afresh.
    std::vector<Ref<Clip>> _tabs;
    GameInfoTab _type = GameInfoTab::Overview;
    Ref<PlayerVO> _player;
    const ItemModel* _items = nullptr;
    int _step = 0;
};

} // namespace kestu
