/*
 * Builds the list of realm orders from the "camp" table and stores the player's progress when the
 * server sends it.
 */
#include "gameModule/models/CampModel.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/models/ItemIds.h"

namespace kestu {

std::vector<CampTask> CampModel::taskList() {
    // The order matters twice: a realm's position is its block of ids and also its offset from
    // Currency::Tianting.
    constexpr std::array Realms{"tianting", "lingshan", "renjian", "difu", "yaoku", "longgong"};
    constexpr int IdsPerRealm = 100;

    std::vector<CampTask> tasks;
    for (const int id : config().getCamp(0).cells().numbers()) {
        // Each realm owns a block of 100 ids, starting at 1: id 100 gives realm 0, and id 250
        // gives (250 - 1) / 100 = 2, which is "renjian". An id below 1 counts as 1, and one above
        // 600 is past the last realm and is left out.
        const int realm = (std::max(id, 1) - 1) / IdsPerRealm;
        if (realm < sizeOf(Realms))
            tasks.push_back({id, Realms[realm], Currency::Tianting + realm, config().getCamp(id)});
    }
    return tasks;
}

void CampModel::recive(const CampVO& cmpVO) {
    for (int place = sizeOf(cmpVO.taskVec) - 1; place >= 0; --place)
        _taskVO.add(place, make<CampTaskVO>(cmpVO.taskVec[place]));
    _bus.upData.dispatch();
}

} // namespace kestu
