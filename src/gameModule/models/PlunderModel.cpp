/*
 * Stores the latest plunder records, each before its signal, so that listeners read the new one.
 */
#include "gameModule/models/PlunderModel.h"

#include "gameModule/signals/PlayerSignalBuses.h"

namespace kestu {

void PlunderModel::receive_cd(Ref<PlunderShowVO> plunderShowVO) {
    _pldShowVO = std::move(plunderShowVO);
    _bus.upData.dispatch();
    // The window on the hang-up run is told as well, which a check does not do.
    inject<GameInfoSignalBus>().upData.dispatch();
}

void PlunderModel::recevie_check(Ref<PlunderCheckVO> plunderCheckVO) {
    _pldCheckVO = std::move(plunderCheckVO);
    _bus.upData.dispatch();
}

void PlunderModel::clear() {
    _pldShowVO = nullptr;
    _pldCheckVO = nullptr;
}

} // namespace kestu
