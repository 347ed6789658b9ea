#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/heaven/HeavenViewSignalBus.h"

namespace kestu {

class HeavenControl;
class HeavenHavoc;
struct SocketRecive55;

/// The heaven ladder: draw one of five guardians, and win as many stages against him as the team can.
class HeavenView : public ZDBaseView {
public:
    HeavenView();

    void recive_draw_result(const SocketRecive55& state, std::int64_t tokens);
    void recive_leaderboard_data(const SocketBoardVO& board) { _board->recive_leaderboard_data(board); }

    HeavenViewSignalBus signals;

private:
    void prepare() override;

    Ref<HeavenHavoc> _havoc;
    Ref<HeavenControl> _control;
    Ref<DailyBoard> _board;
};

} // namespace kestu
