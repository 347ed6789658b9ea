/*
 * Keeps one record per formation template, so a newer record takes the place of the older one with
 * the same template. The login uses the silent setter, while later updates go through the same
 * setter and then signal the template.
 */
#pragma once

#include "commonModule/models/packets/SocketRecords.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "libs/utils/HashMap.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

using FormationVO = SocketFormationVO;

/// The formations that the player has learned.
class FormationModel {
public:
    /// By formation template.
    const HashMap<int, Ref<FormationVO>>& self() const { return _self; }

    void setFormation(const Ref<FormationVO>& fVO) { _self.add(fVO->tpl, fVO); }

    void recive(const Ref<FormationVO>& fVO) {
        setFormation(fVO);
        _bus.updata.dispatch(fVO->tpl);
    }

    void clear() { _self.clear(); }

private:
    ZhenfaSignalBus& _bus = inject<ZhenfaSignalBus>();
    HashMap<int, Ref<FormationVO>> _self;
};

} // namespace kestu
