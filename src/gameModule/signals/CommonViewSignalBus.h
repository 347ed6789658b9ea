#pragma once

#include "platform/Signal.h"

#include <QString>

namespace kestu {

struct SocketRecive27;
struct SocketRecive53;

/// The board that the leaderboard screen shows first.
enum class LeaderboardStart { Plunder = 4, Arena = 5 };

/// The ways to grow stronger that a defeat panel offers.
enum class GrowScreen { Recruit, Upgrade, Strengthen, Formation, Skill };

enum class InstancingTab { Normal, Boss };

/// The signals between screens that belong to no one feature.
struct CommonViewSignalBus {
    /// These two also set the status strip's lasting visibility, to which `status_panel_recover` returns.
    Signal<> status_panel_open;
    Signal<> status_panel_close;
    Signal<> status_panel_temporary_open;
    Signal<> status_panel_temporary_close;
    Signal<> status_panel_recover;

    Signal<> farm_updata;
    Signal<> farm_details_updata;
    /// A line for the status strip to show without rolling it in.
    Signal<QString> farm_details_immediate;

    Signal<> menu_unfold;
    Signal<> menu_fold;
    Signal<> refreshAvatar;

    Signal<LeaderboardStart> leaderboard_open;
    Signal<SocketRecive53> leaderboard_data;

    /// Both close every screen above the main one first. The number is an `ItemType`.
    Signal<int> open_ui_with_item_type;
    Signal<GrowScreen> open_ui_with_name;

    /// The number is the map area.
    Signal<int, InstancingTab> instancing_do_open;
    Signal<SocketRecive27> instancing_farming_data;
};

} // namespace kestu
