/*
 * Lets players fight for places on a ranking and pays them a daily prize by rank. A request either
 * challenges a rival or claims the prize, and is answered with the player's fresh state. Rank 0
 * means not ranked yet; building the list of opponents is what gives such a player a rank, so even
 * looking at the arena enters it. The counts of challenges and the waiting prize live in
 * `ArenaState`, the rank in the player itself.
 */
#include "sandbox/game/Feature.h"
#include "sandbox/game/FightSides.h"

namespace kestu::sandbox {
namespace {

constexpr int OpeningLevel = 8;
constexpr int DailyChallenges = 10;
constexpr int Opponents = 5;

/// The playback announces these amounts by itself.
constexpr int WinnersPrestige = 20;
constexpr int LosersPrestige = 5;

struct ArenaState {
    int challenges = DailyChallenges;
    bool prizeWaiting = false;
    SAVED_STATE("arena", challenges, prizeWaiting)
};

/// One ladder of all players, climbed by taking the place of those beaten. It pays by rank once a day.
class Arena : public Feature {
public:
    explicit Arena(World& world) : Feature(world) {
        on(&Arena::answer);
        onUse(Item::ArenaTicket, &Arena::useTicket);
    }

    void newDay(Player& player) override {
        ArenaState& state = player.state<ArenaState>();
        // Tops up to the daily number without cutting what tickets have added: 3 left becomes 10,
        // while 14 stays 14.
        state.challenges = std::max(state.challenges, DailyChallenges);
        // Sets a flag and does not count, so unclaimed prizes do not pile up.
        state.prizeWaiting = player.arenaRank > 0;
    }

private:
    void answer(Player& player, const SocketSend22& request) {
        if (request.act == SocketSend22::Challenge)
            challenge(player, _world.player(request.target));
        else if (request.act == SocketSend22::ClaimPrize)
            claimPrize(player);
        pushState(player);
    }

    void useTicket(Player& player, int /*tpl*/) {
        ++player.state<ArenaState>().challenges;
        pushState(player);
    }

    void challenge(Player& player, Player& rival) {
        require(player.level() >= OpeningLevel, "竞技场需要", OpeningLevel, "级才能开启");
        require(player.state<ArenaState>().challenges-- > 0, "今日挑战次数已用完");
        // The list is worked out anew, as ranks may have moved since the client saw it. The call
        // also ranks a newcomer, so both ranks compared below are above 0.
        require(std::ranges::count(opponentsOf(player), &rival) == 1, "对手的排名已经变化");

        const Fight fight(duel(SocketCombatRecordVO::Arena, Scene::Arena, player, rival), _chance);
        const bool won = fight.won();
        // At level 20 a win brings 2000 silver and a defeat 500.
        const SocketCombatResultVO gains{.money = player.level() * (won ? 100 : 25)};
        player.push(fight.packet(gains));
        player.grant({{Currency::Silver, gains.money}, {Currency::Reputation, won ? WinnersPrestige : LosersPrestige}});
        player.did(Deed::FoughtInArena, 1, rival.id);

        // A smaller number is the better rank. Beating the rival from below wins the rewards but
        // moves nobody.
        const bool climbs = won && rival.arenaRank < player.arenaRank;
        if (climbs)
            std::swap(player.arenaRank, rival.arenaRank);
        if (won)
            player.did(Deed::WonInArena, 1, rival.id);

        // The fight is kept once, and both reports point to it by this id.
        const int fightId = _world.keepFight(fight.record(gains));
        const auto report = [fightId](Player& to, const Player& other, bool victory, const QString& text) {
            to.mail({.type = SocketMailVO::ArenaReport,
                     .content = text,
                     .target = other.id,
                     .name = other.name,
                     .dynamic_value = fightId,
                     .result = victory ? SocketMailVO::Won : SocketMailVO::Lost});
        };
        // Written after the swap, so that the texts name the new ranks.
        report(player, rival, won,
               concat("你在竞技场挑战", rival.name, won ? "获胜" : "落败", "，现居第", player.arenaRank, "名。"));
        report(rival, player, !won,
               concat(player.name, "在竞技场挑战你，你", won ? "不敌落败" : "守住了排名", "，现居第", rival.arenaRank,
                      "名。"));
        // The rival's state changes only by a swap. The challenger's own is pushed by `answer`.
        if (climbs)
            pushState(rival);
    }

    void claimPrize(Player& player) {
        // Clears the flag in the same step as testing it, so a prize is paid once. The amount
        // follows the rank at the time of claiming, not the one held when the day began.
        require(std::exchange(player.state<ArenaState>().prizeWaiting, false), "暂时没有可领取的奖励");
        const Row tier = tierOf(player.arenaRank);
        for (const char* column : {"jlyl", "jlsw", "jlwp"}) {
            player.grant(goodsIn(tier[column]));
            player.announce(goodsIn(tier[column]));
        }
    }

    /// A tier's key begins with its best rank.
    Row tierOf(int rank) const {
        Row tier;
        int best = 0;
        for (const Row& row : _tables.table("Arena")) {
            // Takes the tier with the highest start that does not exceed the rank. If keys began
            // with 1, 4 and 11, rank 7 would get the tier of 4. The rows may come in any order,
            // and rank 0 finds none.
            if (const int from = row.key().section('-', 0, 0).toInt(); from <= rank && from > best) {
                tier = row;
                best = from;
            }
        }
        return tier;
    }

    /// Everyone who has a rank, the best first. The player joins at the bottom if need be.
    std::vector<Player*> ladderWith(Player& player) {
        std::vector<Player*> ladder = _world.players();
        std::erase_if(ladder, [](const Player* each) { return each->arenaRank == 0; });
        std::ranges::stable_sort(ladder, {}, &Player::arenaRank);
        if (player.arenaRank == 0) {
            // One below the last: if the lowest rank is 30, the newcomer gets 31.
            player.arenaRank = ladder.empty() ? 1 : ladder.back()->arenaRank + 1;
            ladder.push_back(&player);
        }
        return ladder;
    }

    /// Four from above and one from below, as far as the ladder's ends allow.
    std::vector<Player*> opponentsOf(Player& player) {
        std::vector<Player*> ladder = ladderWith(player);
        // Must be found before the player is erased. Afterwards the same index points to the one
        // who stood just below.
        const int place = static_cast<int>(std::ranges::find(ladder, &player) - ladder.begin());
        std::erase(ladder, &player);
        const int count = std::min(Opponents, sizeOf(ladder));
        // With ten on the ladder and the player at index 6, nine remain and the window starts at
        // 2: indices 2 to 5 stood above, index 6 below. At the top the clamp gives 0 and all five
        // come from below; at the bottom, index 9, it gives 4 and all come from above.
        const auto first = ladder.begin() + std::clamp(place - (Opponents - 1), 0, sizeOf(ladder) - count);
        return {first, first + count};
    }

    void pushState(Player& player) {
        std::vector<SocketArenaTargetVO> targets;
        for (const Player* rival : opponentsOf(player)) {
            SocketArenaTargetVO& target = targets.emplace_back(rival->arenaRank, rival->id, rival->name, rival->ava,
                                                               rival->exp(), rival->combat(), rival->formation);
            // Writes into elements that are already there, so `vec` must have room for the whole
            // team.
            std::ranges::transform(rival->team(), target.vec.begin(), [](const SocketPartnerVO& member) {
                return SocketArenaPartnerVO{member.tpl, member.exp};
            });
        }
        const ArenaState& state = player.state<ArenaState>();
        player.push(SocketRecive22{{.ranking = player.arenaRank,
                                    .challenge = state.challenges,
                                    .time = World::midnight() - World::now(),
                                    .prize = state.prizeWaiting,
                                    .targets = std::move(targets)}});
    }
};

} // namespace

std::unique_ptr<Feature> makeArena(World& world) {
    return std::make_unique<Arena>(world);
}

} // namespace kestu::sandbox
