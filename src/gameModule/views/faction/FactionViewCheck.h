/*
 * Declares the tab that answers join requests and sets the join rule. Its rows, button skin and
 * rule panel are made once in prepare, and showRecord refills them from the record. The arrival
 * given at construction decides whether opening the tab also opens the rule panel.
 */
#pragma once

#include "gameModule/views/faction/FactionTabs.h"
#include "libs/utils/BitmapButton.h"

namespace kestu {

class FactionRows;

/// The requests to join the guild, and the panel of its join rule.
class FactionViewCheck : public FactionTabView<FactionTabSignalBus> {
public:
    explicit FactionViewCheck(FactionArrival arrival = FactionArrival::Normal)
        : FactionTabView("factionCheck"), _arrival(arrival) {}

private:
    void prepare() override;
    void prepareRule();
    void opened() override;
    void showRecord() override;
    void fillRow(Container* row, int index);
    void answerAll(SocketSend40::Act act);
    void saveRule();

    FactionArrival _arrival;
    BitmapButtonSkin _skin;
    Ref<FactionRows> _rows;
    Ref<Clip> _rulePanel;
    Ref<TabRow> _rules;
    Ref<TextField> _leastPower, _leastLevel;
};

} // namespace kestu
