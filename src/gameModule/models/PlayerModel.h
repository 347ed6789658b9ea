#pragma once

#include "commonModule/models/packets/SocketRecords.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// The player's own record.
struct PlayerVO : SocketPlayerVO {
    int vipLevel() const;

    /// The area of the world map that holds the stage reached.
    int area() const { return scene_tpl / 10'000 % 100; }
};

/// Who is playing.
class PlayerModel {
public:
    /// Never null: before the login it is an empty record with id 0.
    Ref<PlayerVO> self() const { return _self; }

    void setSelfInfo(Ref<PlayerVO> pVO);

    /// The record of another player is ignored.
    void recive(Ref<PlayerVO> pVO);
    void reciveFaction(const QString& factionName);

    void clear() { _self = make<PlayerVO>(); }

private:
    PlayerSignalBus& _bus = inject<PlayerSignalBus>();
    Ref<PlayerVO> _self = make<PlayerVO>();
};

} // namespace kestu
