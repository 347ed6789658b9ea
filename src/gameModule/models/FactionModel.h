#pragma once

#include "commonModule/models/packets/FactionPackets.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// The player's own guild.
struct FactionVO : SocketFactionVO {
    int renown() const { return factionRenown; }
};

/// The guild to which the player belongs.
class FactionModel {
public:
    /// Never null: without a guild it is an empty record without a name.
    Ref<FactionVO> self() const { return _self; }

    /// While a guild is held, the record of another is ignored, unless the player has meanwhile joined that one.
    void recive(Ref<FactionVO> fVO);
    void clear() { _self = make<FactionVO>(); }

private:
    FactionSignalBus& _bus = inject<FactionSignalBus>();
    Ref<FactionVO> _self = make<FactionVO>();
};

} // namespace kestu
