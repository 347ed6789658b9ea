/*
 * Holds the newest treasury record and announces its arrival on the shop's bus.
 */
#pragma once

#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

using TreasuryVO = SocketTreasuryVO;
using TreasuryMaterialVO = SocketTreasuryMaterialVO;

/// The treasury's state.
class TreasuryModel {
public:
    /// Null until the server has sent it.
    Ref<TreasuryVO> treasuryVO() const { return _treasuryVO; }

    // The record is in place before the signal, so a listener can read it through `treasuryVO`.
    void recive(Ref<TreasuryVO> tVO) {
        _treasuryVO = std::move(tVO);
        _bus.treasury_updata.dispatch();
    }

    // Sends no signal.
    void clear() { _treasuryVO = nullptr; }

private:
    ShopSignalBus& _bus = inject<ShopSignalBus>();
    Ref<TreasuryVO> _treasuryVO;
};

} // namespace kestu
