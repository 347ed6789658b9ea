/*
 * Replaces or amends the player's own record, then signals the change.
 */
#include "gameModule/models/PlayerModel.h"

#include "utils/GameUtils.h"

namespace kestu {

int PlayerVO::vipLevel() const {
    return GameUtils::getVIPLevel(recharge);
}

void PlayerModel::setSelfInfo(Ref<PlayerVO> pVO) {
    _self = std::move(pVO);
    // Converted here, so that a record stored directly and one that comes through `recive` are
    // treated alike.
    _self->ava = GameUtils::getAvatarId(_self->ava);
}

void PlayerModel::recive(Ref<PlayerVO> pVO) {
    if (pVO->id != _self->id)
        return;
    setSelfInfo(std::move(pVO));
    _bus.updata.dispatch();
}

void PlayerModel::reciveFaction(const QString& factionName) {
    _self->faction = factionName;
    _bus.updata.dispatch();
}

} // namespace kestu
