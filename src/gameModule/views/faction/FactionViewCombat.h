#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/faction/FactionSignalBuses.h"
#include "platform/EventLoop.h"

namespace kestu {

class MCButton;
class SteppedStrip;
class TabRow;

/// The guild war: the figures, each round's fights with their replays, the rankings and the encouragements.
class FactionViewCombat : public ZDBaseView {
public:
    FactionViewCombat();

    void setData(const QString& factionName) { signals.factionHandle.dispatch({SocketSend40::QueryWar, factionName}); }
    void refreshView(const SocketFactionCombatVO& war);

    FactionViewCombatSignalBus signals;

private:
    /// Cheering spends silver or a horn.
    AnswerHold _presses;

    /// The frames of the ranking's header.
    enum Ranking { Guilds = 1, Players };

    void prepare() override;
    void prepareFights();
    void showFigures();
    void selectRound(int round);
    void fillRow(int cell, int index);
    void replay(int cell);
    void showRanking(Ranking ranking);
    void blowHorn();
    void request(SocketSend40::Act act);
    void countDown();

    std::optional<SocketFactionCombatVO> _war;

    /// The fights of the round shown, and the replay of the one in each of the strip's cells.
    std::vector<SocketFactionCombatListVO> _fights;
    std::vector<int> _replays;

    /// Whether the next record turns to its own round.
    bool _awaitsRound = true;

    Ref<TabRow> _rounds;
    Ref<SteppedStrip> _strip;
    Ref<MCButton> _guildsButton, _playersButton;
    Timer _countdown;
};

} // namespace kestu
