#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/arena/ArenaViewSignalBus.h"
#include "gameModule/views/common/AnswerHold.h"

namespace kestu {

class ArenaViewAward;
class ArenaViewBottom;
struct PlayerVO;
struct SocketArenaVO;

/// The arena: the player's standing, and the opponents who can be challenged for their ranks.
class ArenaView : public ZDBaseView {
public:
    ArenaView();

    void setData(const SocketArenaVO& arena, const PlayerVO& player);

    /// Shows the prestige balance.
    void updatasw(int value);
    void openRward(int rank, int time, int prize);

    ArenaViewSignalBus signals;

private:
    /// A challenge is bought or used from a question.
    AnswerHold _presses;

    void prepare() override;

    Ref<ArenaViewBottom> _bottom;
    Ref<ArenaViewAward> _award;
};

} // namespace kestu
