#pragma once

#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// The settings that the server keeps, and the boosts of the hang-up run. All are 0 until it has sent them.
class SetModel {
public:
    enum Boost { FightInterval, SilverBonus, ExpBonus, DropBonus };

    /// The volume plus 1, or 0 if it was never set.
    int num() const { return _settings.num; }
    int volume() const;

    /// The automatic sale's masks of quality and of kind, and the server time at which it ends.
    int pz() const { return _settings.pz; }
    int lx() const { return _settings.lx; }
    int time() const { return _settings.time; }

    /// By `Boost`.
    const std::array<SocketSetVO, 4>& sethash() const { return _settings.socketSetVO; }

    void recive(const SocketRecive50& settings);
    void clear() { _settings = {}; }

private:
    GameInfoSignalBus& _bus = inject<GameInfoSignalBus>();
    SocketRecive50 _settings;
};

} // namespace kestu
