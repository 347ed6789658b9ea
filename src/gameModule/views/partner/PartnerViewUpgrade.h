#pragma once

#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/partner/FeedingList.h"
#include "gameModule/views/partner/Meal.h"
#include "gameModule/views/partner/PartnerViewSignalBus.h"
#include "gameModule/views/partner/ShownTeam.h"

namespace kestu {

class Flash;
class MCToggle;

/// The feeding panel: the player picks reserve partners and souls, and sees what they would make of the target.
class PartnerViewUpgrade : public Object {
public:
    PartnerViewUpgrade(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team, PartnerViewBitMapData art);

    void playerExp(int teamExp);
    void refreshParView();
    void showGuide(int step);

private:
    void buildLists();
    void open(const Ref<PartnerVO>& target);
    void listFor(const Ref<PartnerVO>& target);
    FeedingRow::Content fodderRow(int row) const;
    FeedingRow::Content soulRow(int row) const;

    void toggleFodder(int row);
    void pickSoul(int row);
    void selectQuickly(int quality, bool on);
    void reselect();
    void confirm();

    /// Holds the picks to the team's level, and shows them.
    void mealChanged();
    void showPreview();

    Ref<Clip> _view;
    PartnerViewSignalBus& _signals;
    AnswerHold _feeding;
    const ShownTeam& _team;
    PartnerViewBitMapData _art;
    Ref<Flash> _levelUp;
    Ref<FeedingList> _fodderList, _soulList;

    /// The quick selections, by the highest quality that they take.
    std::map<int, Ref<MCToggle>> _options;

    Meal _meal;
    int _teamLevel = 0;

    /// The tutorial asks for one soul, so a long press picks no more.
    bool _guided = false;
};

} // namespace kestu
