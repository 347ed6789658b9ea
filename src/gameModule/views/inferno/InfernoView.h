#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/inferno/InfernoViewTeam.h"

namespace kestu {

/// The guild team dungeon: three times a day, the player and two guild members fight their way into the underworld.
class InfernoView : public ZDBaseView {
public:
    InfernoView();

    void reciveShowButtons(const SocketRecive59& status, const InfernoViewTeam::Member& self);

    InfernoViewTeam& team() const { return *_team; }
    DailyBoard& board() const { return *_board; }

    InfernoViewSignalBus signals;

private:
    void prepare() override;
    void findTeam();

    Ref<Clip> _buttons;
    Ref<InfernoViewTeam> _team;
    Ref<DailyBoard> _board;
};

} // namespace kestu
