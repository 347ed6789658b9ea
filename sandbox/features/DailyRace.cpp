/*
 * Scores players by the stages they have won, ranks them on a board and pays for the rank of the
 * day before. The board is not stored but computed from all players at each call. `closeDay`
 * freezes a rank from it, which `claimReward` later pays, while `_rules` supplies what differs
 * between races.
 */
#include "sandbox/features/DailyRace.h"

#include "sandbox/game/World.h"

namespace kestu::sandbox {
namespace {

/// From one stage's power to the next one's.
constexpr double Growth = 1.2;
constexpr int RowsShown = 10;

// Returns 0 for a player who is not on the board, as ranks start at 1.
int rankIn(const std::vector<SocketBoardRowVO>& rows, const Player& player) {
    const auto row = std::ranges::find(rows, player.id, &SocketBoardRowVO::id);
    return row == rows.end() ? 0 : row->rank;
}

} // namespace

void DailyRace::seed(Player& player) const {
    _rules.standingOf(player).stages = usualScore(player);
}

void DailyRace::closeDay(Player& player) const {
    // The rank has to be read first, since the next line sets the stages it rests on back to 0.
    // That line also replaces a reward still unclaimed.
    const int rank = rankIn(rows(), player);
    _rules.standingOf(player) = {.rankYesterday = rank, .rewardWaiting = rank > 0};
}

Side DailyRace::nextStage(Player& player, const std::vector<int>& characters) const {
    const int won = _rules.standingOf(player).stages;
    Side side = enemySide(_world.tables(), characters, std::min(20 + 2 * won, 120), characters.front());
    side.header.name += concat("（第", won + 1, "关）");
    // Brings the side to a set power whatever its members weigh: after two wins the target is 1.44
    // times `firstStagePower`. The list of characters must not be empty.
    return side.scale(_rules.firstStagePower * std::pow(Growth, won) / side.header.combat);
}

SocketBoardVO DailyRace::boardFor(Player& player) const {
    const Standing& standing = _rules.standingOf(player);
    std::vector<SocketBoardRowVO> best = rows();
    // Looked up before the board is shortened, so a player in place 14 still learns the rank.
    const int rank = rankIn(best, player);
    best.resize(std::min(sizeOf(best), RowsShown));
    return {standing.rankYesterday, rank, standing.stages, standing.rewardWaiting, std::move(best)};
}

void DailyRace::claimReward(Player& player) const {
    Standing& standing = _rules.standingOf(player);
    require(std::exchange(standing.rewardWaiting, false), "暂时没有可领取的奖励");
    // Ranks past the tenth share row 11: rank 25 is paid from there.
    const Row row = _world.tables().table(_rules.rewardTable).find(std::min(standing.rankYesterday, RowsShown + 1));
    const std::vector<Goods> reward = {{row[0].number(), row[1].number()}, {row[2].number(), row[3].number()}};
    player.grant(reward);
    player.announce(reward);
}

int DailyRace::usualScore(const Player& player) const {
    // Solves the growth of the stages for their number. With power 1000, two teams and a first
    // stage of 500 the lead is 4, and log 4 / log 1.2 is about 7.6 stages. A lead below 1 gives a
    // negative number, which the maximum turns into 0.
    const double lead = 1.0 * player.combat() * _rules.teams / _rules.firstStagePower;
    return _rules.admits(player) ? std::max(cut(std::log(lead) / std::log(Growth)), 0) : 0;
}

// Day 0 scores by power and today by real wins; any other day counts as 0, which keeps the player
// off the board.
int DailyRace::scoreOf(Player& player) const {
    if (player.day == 0)
        return usualScore(player);
    return player.day == World::today() ? _rules.standingOf(player).stages : 0;
}

std::vector<SocketBoardRowVO> DailyRace::rows() const {
    std::vector<SocketBoardRowVO> rows;
    for (Player* each : _world.players()) {
        if (const int stages = scoreOf(*each))
            rows.push_back({0, each->id, each->name, each->combat(), stages, each->level()});
    }
    // Equal stages are decided by power. Players equal in both still get different ranks, in the
    // order of the world's list.
    std::ranges::stable_sort(rows, std::greater(),
                             [](const SocketBoardRowVO& row) { return std::pair(row.stages, row.combat); });
    int rank = 0;
    for (SocketBoardRowVO& row : rows)
        row.rank = ++rank;
    return rows;
}

} // namespace kestu::sandbox
