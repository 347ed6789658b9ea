#pragma once

#include "gameModule/models/PartnerVO.h"
#include "gameModule/signals/TeamSignalBuses.h"

#include <optional>

namespace kestu {

struct SocketSend19;

/// What the partner screen's panels ask of the screen and of its mediator.
struct PartnerViewSignalBus {
    Signal<> doOpenSurvey;
    /// The partner's place in the roster; without one the sheet stays with the partner it showed last.
    Signal<std::optional<int>> doOpenDetail;
    Signal<Ref<PartnerVO>> doOpenAttribute;
    Signal<Ref<PartnerVO>> doOpenUpgrade;
    Signal<> closeView;

    Signal<PartnerSlot> doOpenSkillView;
    Signal<PartnerSlot> doOpenChangeEquipView;
    /// The id of the partner to place.
    Signal<int> doOpenZhenFaView;
    Signal<> doOpenHelpView;

    Signal<SocketSend19> sendEat;
    /// The template of the partner's card.
    Signal<int> sendSoulIdAdd;
    /// These two carry a partner's id.
    Signal<int> sendParGo;
    Signal<int> partnerFly;
};

} // namespace kestu
