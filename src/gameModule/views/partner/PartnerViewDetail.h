#pragma once

#include "gameModule/views/partner/PartnerViewSignalBus.h"
#include "gameModule/views/partner/ShownTeam.h"
#include "platform/display/Clip.h"

namespace kestu {

/// The sheet of one partner: its figure, its main statistics, its skills and what it wears.
class PartnerViewDetail : public Object {
public:
    /// A sheet of another player's team has no way back, and opens no other screen.
    PartnerViewDetail(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team, bool readOnly);

    void refreshParView();

private:
    void open(std::optional<int> index);
    void addLinks();
    void openSkill(int slot);
    void showStatistics();
    void showSkills();
    void showEquipment();

    Ref<Clip> _view;
    PartnerViewSignalBus& _signals;
    const ShownTeam& _team;

    /// A place in the roster; after a reordering another partner may stand there.
    int _index = 0;
    Ref<PartnerVO> _partner;
};

} // namespace kestu
