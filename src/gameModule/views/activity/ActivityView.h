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

    /// Shows a panel, filled from the models. A tab shows its own; which one an update shows is the mediator's.
    void refresh(int panel);

    ActivityViewSignalBus signals;

private:
    void prepare() override;

    Ref<TiredPanel> _tiers;
    Ref<CardPanel> _cards;
    Ref<OpenSalePanel> _sale;
    Ref<StorePanel> _store;
};

} // namespace kestu
