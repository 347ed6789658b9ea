#pragma once

#include "commonModule/models/packets/ChallengePackets.h"
#include "sandbox/game/FightSides.h"

namespace kestu::sandbox {

/// How far a player has come in a daily race.
struct Standing {
    int stages = 0;
    int rankYesterday = 0;
    bool rewardWaiting = false;
    SAVED_FIELDS(stages, rankYesterday, rewardWaiting)
};

/// What the heaven ladder and the guild dungeon share: ever stronger stages, a board of those who have won the most
/// today, and tomorrow a reward for the rank. Players who never log in score what their power is good for.
class DailyRace {
public:
    struct Rules {
        const char* rewardTable;
        double firstStagePower;

        /// How many teams as strong as a player's own take part in a fight.
        int teams;
        bool (*admits)(const Player&);
        Standing& (*standingOf)(Player&);
    };

    DailyRace(World& world, const Rules& rules) : _world(world), _rules(rules) {}

    /// Gives the player a usual day's score.
    void seed(Player& player) const;

    /// Turns the player's score into yesterday's rank.
    void closeDay(Player& player) const;

    /// The opponents of the player's next stage, led by the one on the first seat.
    Side nextStage(Player& player, const std::vector<int>& characters) const;

    SocketBoardVO boardFor(Player& player) const;
    void claimReward(Player& player) const;

private:
    int usualScore(const Player& player) const;
    int scoreOf(Player& player) const;

    /// Everyone who has won a stage, the best first.
    std::vector<SocketBoardRowVO> rows() const;

    World& _world;
    Rules _rules;
};

} // namespace kestu::sandbox
