/*
 * Keeps the hang-up run and a capped log; the `recive` methods signal, the setter and `clear` do
 * not.
 */
#include "gameModule/models/FarmModel.h"

namespace kestu {

void FarmModel::recive(Ref<FarmVO> fVO) {
    setFarmInfo(std::move(fVO));
    _bus.farm_updata.dispatch();
}

void FarmModel::recive_detail(const QString& detail) {
    _details << detail;
    // Each call adds one line, so dropping one is enough to stay at 30.
    if (_details.size() > MaxDetails)
        _details.removeFirst();
    _bus.farm_details_updata.dispatch();
}

void FarmModel::clear() {
    _data = nullptr;
    _details.clear();
}

} // namespace kestu
