#pragma once

#include "commonModule/models/packets/ChallengePackets.h"
#include "gameModule/models/ItemVO.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

using PlunderShowVO = SocketPlunderShowVO;
using PlunderPartnerVO = SocketPlunderPartnerVO;

/// A player who can be plundered, with the loot as game records.
struct PlunderCheckVO : SocketPlunderCheckVO {
    std::vector<Ref<ItemVO>> vecitem = makeItems(items);
};

/// The player's plunder state and the last target found.
class PlunderModel {
public:
    /// Each is null until the server has sent it.
    Ref<PlunderShowVO> pldShowVO() const { return _pldShowVO; }
    Ref<PlunderCheckVO> pldCheckVO() const { return _pldCheckVO; }

    /// The target that the plunder screen showed last.
    int roleid() const { return _roleid; }
    void setRoleid(int id) { _roleid = id; }

    void receive_cd(Ref<PlunderShowVO> plunderShowVO);
    void recevie_check(Ref<PlunderCheckVO> plunderCheckVO);
    void clear();

private:
    PlunderSignalBus& _bus = inject<PlunderSignalBus>();
    Ref<PlunderShowVO> _pldShowVO;
    Ref<PlunderCheckVO> _pldCheckVO;
    int _roleid = 0;
};

} // namespace kestu
