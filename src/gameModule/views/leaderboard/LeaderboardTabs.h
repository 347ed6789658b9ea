#pragma once

#include "gameModule/views/leaderboard/LeaderboardViewSignals.h"
#include "platform/display/Clip.h"

namespace kestu {

class ScrollArea;

/// The row of headline tabs, centred on its container's origin.
class LeaderboardHeadlineLayer : public Object {
public:
    LeaderboardHeadlineLayer(const Ref<Clip>& ui, LeaderboardViewSignals& signals,
                             const LeaderboardDynamicResources& art);
};

/// The column of the active headline's sections, which scrolls if it is longer than its window.
class LeaderboardSectionHeadingLayer : public Object {
public:
    LeaderboardSectionHeadingLayer(Ref<Clip> ui, LeaderboardViewSignals& signals,
                                   const LeaderboardDynamicResources& art);

private:
    void showSections(int headline, int section);
    void showArrows();

    Ref<Clip> _ui;
    LeaderboardViewSignals& _signals;
    const LeaderboardDynamicResources& _art;
    Ref<Container> _list;
    Ref<ScrollArea> _scroll;
};

} // namespace kestu
