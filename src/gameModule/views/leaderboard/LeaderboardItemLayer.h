#pragma once

#include "gameModule/views/leaderboard/LeaderboardViewSignals.h"
#include "platform/display/Clip.h"

namespace kestu {

/// A board's rows, five to a page. At most three pages of them exist, however long the board is.
class LeaderboardItemLayer : public Object {
public:
    static constexpr int COUNT = 5;

    LeaderboardItemLayer(Ref<Clip> ui, Signal<Leaderboard>& recive_data, const LeaderboardDynamicResources& art);

private:
    void showBoard(const Leaderboard& board);
    void fillFrom(int firstRow);
    void follow(double distance);
    void release();
    void showPage(int page);
    void restAt(double y);
    int lastPage() const;

    Ref<Clip> _ui;
    const LeaderboardDynamicResources& _art;
    Ref<Container> _list;
    double _window;
    Leaderboard _board;
    int _page = 0;
    double _rest = 0;
};

} // namespace kestu
