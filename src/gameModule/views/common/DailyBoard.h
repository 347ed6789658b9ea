#pragma once

#include "platform/display/Clip.h"

namespace kestu {

class MCButton;
class Table;
struct SocketBoardVO;

/// What a daily board needs of its screen's signals.
struct DailyBoardSignals {
    Signal<> show_leaderboard;

    /// The board has shown itself and wants its data.
    Signal<> leaderboard;
    Signal<> reward;

    /// Closes the whole screen.
    Signal<> close;
};

/// Today's top ten of the heaven ladder or the guild dungeon, the player's own standing, and the claim button.
class DailyBoard : public Object {
public:
    /// It starts hidden. `rewards` has a row for each of the ten ranks and an eleventh for the rest.
    DailyBoard(Ref<Clip> panel, const Table& rewards, DailyBoardSignals& signals);

    void recive_leaderboard_data(const SocketBoardVO& board);

    /// The back button was pressed.
    Signal<> hidden;

private:
    class Entry;

    void buildList(const Ref<Clip>& layer);

    Ref<Clip> _panel;
    const Table& _rewards;
    Ref<MCButton> _claim;
    std::vector<Ref<Entry>> _entries;
};

} // namespace kestu
