#pragma once

#include "gameModule/views/combat/CombatRecordViewSignalBus.h"

#include <optional>

namespace kestu {

/// How a fight ended, and who watched it.
struct CombatOutcome {
    int type = 0;
    int scene = 0;
    CombatResultVO crVO;

    /// The sides of the last wave.
    CombatTeamVO ctl;
    CombatTeamVO ctr;

    /// None for an onlooker.
    std::optional<CombatSide> selfForce;
    QString selfFaction;
};

/// What an outcome means to the player.
struct CombatVerdict {
    enum Panel {
        PlunderWon,
        RunWon,
        StageWon,
        ArenaWon,
        GuildWarWon,
        SeatWon,
        PlunderLost,
        StageLost,
        RunLost,
        ArenaLost,
        GuildWarLost,
        PanelCount
    };

    /// None for a fight of an unknown kind.
    static std::optional<CombatVerdict> of(const CombatOutcome& outcome);

    Panel panel;
    QString tip;
    int reputation = 0;
};

} // namespace kestu
