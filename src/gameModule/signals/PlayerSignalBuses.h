#pragma once

#include "platform/Geometry.h"
#include "platform/Signal.h"

#include <QString>

namespace kestu {

/// Changes of the player's record and currencies.
struct PlayerSignalBus {
    Signal<> updata;
    /// Gold or silver.
    Signal<> currency_updata;
    Signal<> exp_updata;
    /// Reputation.
    Signal<> sw_updata;
};

enum class ItemPlace { HookBag, Warehouse, Contribution };

/// `Fac` is every change of the guild contribution.
enum class ItemAction { Add, Refresh, Del, Fac };

/// Changes of the two bags, by item id.
struct ItemSignalBus {
    Signal<ItemPlace, ItemAction, int> updata;
    Signal<std::vector<int>> batch_delete;
};

/// A stage has been cleared.
struct SceneSignalBus {
    Signal<> updata;
};

/// A step to show at a place on the screen.
struct GuideRequest {
    int tyep = 0; ///< The step.
    Rect ret;
    int dir = 0; ///< Where the hand points.
};

/// The tutorial.
struct GuideSignalBus {
    Signal<GuideRequest> doOpen;
    Signal<> closeView;
    /// The server has told the step; `GuideModel` holds it.
    Signal<> update;
};

/// The window on the hang-up run.
struct GameInfoSignalBus {
    Signal<> doOpen;
    Signal<> upData;
};

/// The settings screen.
struct SettingSignalBus {
    Signal<> doOpen;
};

/// The help screen, opened on a key of the "help" table.
struct HelpSignalBus {
    Signal<QString> doOpen;
};

} // namespace kestu
