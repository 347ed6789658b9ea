#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/activity/ActivityViewSignalBus.h"

namespace kestu {

class CardPanel;
class OpenSalePanel;
class StorePanel;
class TiredPanel;

/// The events: a bar of tabs, and a panel for each event that runs.
class ActivityView : public ZDBaseView {
public:
    ActivityView();

    /// Fills the chosen panel from the models.
    void refresh();

    ActivityViewSignalBus signals;

private:
    void prepare() override;
    void panelChange(int panel);

    Ref<TiredPanel> _tiers;
    Ref<CardPanel> _cards;
    Ref<OpenSalePanel> _sale;
    Ref<StorePanel> _store;

    /// The number of the chosen panel.
    int _refType = 0;
};

} // namespace kestu
