#pragma once

#include "platform/Signal.h"
#include "platform/display/pictures/Image.h"

#include <QStringList>

namespace kestu {

/// A ranking as it is to be shown.
struct Leaderboard {
    /// Which strip names the columns, 1 to 8.
    int showType = 0;
    /// Which kind of row draws them, 1 to 3.
    int itemType = 0;
    std::vector<QStringList> rows;
};

/// What the leaderboard screen, its widgets and its mediator tell each other. Sections count from 1.
struct LeaderboardViewSignals {
    Signal<> close;
    /// A headline's type and the section to start with.
    Signal<int, int> headline_choose;
    Signal<int> section_heading_choose;
    /// The headline's type and the section, once both are settled.
    Signal<int, int> type_choose;
    Signal<Leaderboard> recive_data;
};

/// The grounds of the tabs and rows, drawn once for each opening.
struct LeaderboardDynamicResources {
    Image headline_unactivated;
    Image headline_activated;
    Image section_heading_unactivated;
    Image section_heading_activated;
    Image item_background;
    Image item_name_background;
};

} // namespace kestu
