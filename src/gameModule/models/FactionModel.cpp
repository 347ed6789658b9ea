/*
 * Swaps in a guild record whose name passes the check, then signals the change.
 */
#include "gameModule/models/FactionModel.h"

#include "gameModule/models/PlayerModel.h"

namespace kestu {

void FactionModel::recive(Ref<FactionVO> fVO) {
    const QString& held = _self->factionName;
    const QString joined = inject<PlayerModel>().self()->faction;
    if (held.isEmpty() || fVO->factionName == held || (!joined.isEmpty() && fVO->factionName == joined)) {
        // `held` refers into the old record, so it is not read after this.
        _self = std::move(fVO);
        _bus.updata.dispatch();
    }
}

} // namespace kestu
