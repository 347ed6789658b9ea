#pragma once

#include "commonModule/models/packets/ChallengePackets.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// The candidates for a party in the guild team dungeon.
class InfernoModel {
public:
    const std::vector<SocketInfernoTeamVO>& list() const { return _list; }

    void recive(std::vector<SocketInfernoTeamVO> teams) {
        _list = std::move(teams);
        _bus.updateTeamList.dispatch();
    }

private:
    InfernoSignalBus& _bus = inject<InfernoSignalBus>();
    std::vector<SocketInfernoTeamVO> _list;
};

} // namespace kestu
