/*
 * Declares the guild's main tab. The arrival handed in at construction is kept until the first
 * record that shows the player as leader, when showRecord uses it up and moves on to the join
 * requests; otherwise the tab stays and is refilled by each record.
 */
#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/faction/FactionTabs.h"

namespace kestu {

class FactionMembers;

/// The guild's main screen: its figures, renown and notice beside its members.
class FactionViewInfo : public FactionTabView<FactionViewInfoSignalBus> {
public:
    explicit FactionViewInfo(FactionArrival arrival = FactionArrival::Normal)
        : FactionTabView("factionInfo"), _arrival(arrival) {}

private:
    AnswerHold _presses;

    void prepare() override;
    void prepareNotice();
    void showRecord() override;
    void showFigures();
    void showButtons(int position);
    void offerRenown();
    void offerToDissolve();
    void offerToLeave(const QString& title, const QString& warning, const QString& verb);

    FactionArrival _arrival;
    Ref<FactionMembers> _members;
};

} // namespace kestu
