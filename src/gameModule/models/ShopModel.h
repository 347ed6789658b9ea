#pragma once

#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "libs/utils/HashMap.h"
#include "platform/mvc/Injector.h"

#include <optional>

namespace kestu {

/// The purchase counts and the shop's section switches.
class ShopModel {
public:
    using Switches = std::array<int, 10>;

    /// How many have been bought already, by goods id or item template.
    const HashMap<int, int>& restHash() const { return _restHash; }

    /// Entry k - 1 is 1 when section k is on sale; nothing until the server has sent them.
    const std::optional<Switches>& onOffVec() const { return _onOffVec; }

    /// Goods that the list leaves out keep their counts.
    void recive(const std::vector<SocketBoughtVO>& list);
    void reciveOnOff(const Switches& vec);
    void clear();

private:
    ShopSignalBus& _bus = inject<ShopSignalBus>();
    HashMap<int, int> _restHash;
    std::optional<Switches> _onOffVec;
};

} // namespace kestu
