/*
 * Merges purchase counts, replaces the section switches and signals either change.
 */
#include "gameModule/models/ShopModel.h"

#include "gameModule/signals/ChallengeSignalBuses.h"

namespace kestu {

void ShopModel::recive(const std::vector<SocketBoughtVO>& list) {
    for (const SocketBoughtVO& bought : list)
        _restHash.add(bought.id, bought.count);
    // The counts are announced to the realms and the events; the shop's own bus is left to the
    // switches.
    inject<CampSignalBus>().upData.dispatch();
    inject<ActivitySignalBus>().update.dispatch();
}

void ShopModel::reciveOnOff(const Switches& vec) {
    _onOffVec = vec;
    _bus.updata.dispatch();
}

void ShopModel::clear() {
    _restHash.clear();
    _onOffVec.reset();
}

} // namespace kestu
