#pragma once

#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "platform/mvc/Injector.h"

#include <span>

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

    /// By `Boost`; none until the server has sent them.
    std::span<const SocketSetVO> sethash() const {
        return _received ? std::span<const SocketSetVO>(_settings.socketSetVO) : std::span<const SocketSetVO>();
    }

    void recive(const SocketRecive50& settings);
    void clear() {
        _settings = {};
        _received = false;
    }

private:
    GameInfoSignalBus& _bus = inject<GameInfoSignalBus>();
    SocketRecive50 _settings;
    bool _received = false;
};

} // namespace kestu
