#pragma once

#include "commonModule/models/packets/ChallengePackets.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

using ArenaVO = SocketArenaVO;
using ArenaTargetVO = SocketArenaTargetVO;
using ArenaPartnerVO = SocketArenaPartnerVO;

/// The player's standing in the arena.
class ArenaModel {
public:
    /// Null until the server has sent it.
    Ref<ArenaVO> arenaVO() const { return _arenaVO; }

    void recive(Ref<ArenaVO> record) {
        _arenaVO = std::move(record);
        _bus.updata.dispatch();
    }

    void clear() { _arenaVO = nullptr; }

private:
    ArenaSignalBus& _bus = inject<ArenaSignalBus>();
    Ref<ArenaVO> _arenaVO;
};

} // namespace kestu
