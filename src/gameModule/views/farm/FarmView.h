#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/views/common/ScreenMediator.h"

namespace kestu {

/// The hang-up's totals, in a drawer at the main screen's left edge. It shows while a stage is hung up and the full
/// chat is closed.
class FarmView : public ZDBaseView {
public:
    FarmView();

    /// A record without a stage hides the widget and leaves its texts.
    void recive_farm_updata(const FarmVO& farm);

private:
    void prepare() override;
    void expand();
    void collapse();
    void showTotals(const FarmVO& farm);
    void updateVisibility() { setVisible(_running && _chatClosed); }

    bool _running = false;
    bool _chatClosed = true;
};

/// Hands the drawer each record of the hang-up.
class FarmViewMediator : public ScreenMediator<FarmView> {
    void viewPerpared() override;
    void apply();

    FarmModel& _farm = inject<FarmModel>();
};

} // namespace kestu
