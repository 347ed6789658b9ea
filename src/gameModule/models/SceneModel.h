/*
 * Keeps the cleared stages by template, with filing a record kept apart from announcing it.
 */
#pragma once

#include "commonModule/models/packets/SocketRecords.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "libs/utils/HashMap.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

using SceneVO = SocketSceneVO;

/// The stages that the player has cleared.
class SceneModel {
public:
    /// By stage template.
    const HashMap<int, Ref<SceneVO>>& records() const { return _records; }

    // Files without a signal.
    void setRecord(const Ref<SceneVO>& sVO) { _records.add(sVO->tpl, sVO); }

    // Files first, so that a listener to `updata` already finds the stage in `records`.
    void recive(const Ref<SceneVO>& sVO) {
        setRecord(sVO);
        _bus.updata.dispatch();
    }

    void clear() { _records.clear(); }

private:
    SceneSignalBus& _bus = inject<SceneSignalBus>();
    HashMap<int, Ref<SceneVO>> _records;
};

} // namespace kestu
