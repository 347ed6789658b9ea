#pragma once

#include "commonModule/models/packets/FactionPackets.h"
#include "platform/Signal.h"

namespace kestu {

/// A founder is led on through the main screen to the join rule.
enum class FactionArrival { Normal, Founded };

/// What every guild screen tells its mediator.
struct FactionViewSignalBus {
    Signal<SocketSend40> factionHandle;
    Signal<> closeView;
    Signal<FactionArrival> doOpenInfo;
};

/// The same for the six screens that share the tab row.
struct FactionTabSignalBus : FactionViewSignalBus {
    Signal<> doOpenGod;
    Signal<> doOpenActivity;
    Signal<FactionArrival> doOpenCheck;
    Signal<> doOpenLog;
    Signal<> doOpenContribution;
};

/// The main screen and its member list.
struct FactionViewInfoSignalBus : FactionTabSignalBus {
    Signal<> doOpenRanking;
    /// These two carry a player's name, the next a player's id.
    Signal<QString> doOpenChat;
    Signal<QString> addFriend;
    Signal<int> checkFriend;
    /// The template of a bowl, which is bought if none is held.
    Signal<int> useItem;
};

/// The guardian beasts.
struct FactionViewGodSignalBus : FactionTabSignalBus {
    /// The template and the count.
    Signal<int, int> buyItem;
};

/// The contribution shop.
struct FactionViewContributionSignalBus : FactionTabSignalBus {
    Signal<int> buyGift;
};

/// The activities.
struct FactionViewActivitySignalBus : FactionTabSignalBus {
    Signal<> doOpenCombat;
    Signal<> doOpenInferno;
};

/// The war.
struct FactionViewCombatSignalBus : FactionViewSignalBus {
    /// The id of the fight to replay.
    Signal<int> checkReport;
    /// The template and the count.
    Signal<int, int> buyItem;
};

} // namespace kestu
