#pragma once

#include "platform/Object.h"
#include "platform/Signal.h"

namespace kestu {

struct CombatRecordVO;
struct SocketBoardVO;
struct SocketRecive55;
struct SocketRecive59;

/// Starts a playback, and brackets the life of its screen.
struct CombatRecordSignalBus {
    Signal<Ref<CombatRecordVO>> start_combat_record;
    Signal<> combat_record_started;
    Signal<> combat_record_finished;
};

/// The arena.
struct ArenaSignalBus {
    Signal<> doOpen;
    Signal<> updata;
};

/// The shop in which reputation buys goods.
struct ExchangeSignalBus {
    Signal<> doOpen;
};

/// Plundering.
struct PlunderSignalBus {
    Signal<> doOpen;
    Signal<> upData;
};

/// The heaven ladder.
struct HeavenSignalBus {
    Signal<> doOpen;
    Signal<SocketRecive55> draw_result;
    Signal<SocketBoardVO> leaderboard_data;
};

/// The guild team dungeon.
struct InfernoSignalBus {
    Signal<> doOpen;
    Signal<SocketRecive59> showButtons;
    Signal<SocketBoardVO> leaderboard_data;
    Signal<> updateTeamList;
};

/// The realms.
struct CampSignalBus {
    Signal<> doOpen;
    /// The orders or the purchase counts have changed.
    Signal<> upData;
    /// The realm's `Currency` whose amount has changed.
    Signal<int> refresh;
    /// The soul essence has changed.
    Signal<> upDateJp;
};

} // namespace kestu
