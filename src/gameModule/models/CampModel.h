#pragma once

#include "commonModule/models/Table.h"
#include "commonModule/models/packets/DungeonPackets.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "libs/utils/HashMap.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

using CampVO = SocketCampVO;
using CampTaskVO = SocketCampTaskVO;

/// An order that a realm can give.
struct CampTask {
    int id = 0;
    QString realm;    ///< "tianting" to "longgong".
    int currency = 0; ///< The realm's prestige.
    Row row;          ///< By position: name, target, need and rewards, link.
};

/// The realms' orders and how far the player has got with them.
class CampModel {
public:
    /// In the order of the "camp" table's index row.
    static std::vector<CampTask> taskList();

    /// By place in the server's list; a task's progress is the one whose `model` is its id.
    const HashMap<int, Ref<CampTaskVO>>& taskVO() const { return _taskVO; }

    void recive(const CampVO& cmpVO);
    void clear() { _taskVO.clear(); }

private:
    CampSignalBus& _bus = inject<CampSignalBus>();
    HashMap<int, Ref<CampTaskVO>> _taskVO;
};

} // namespace kestu
