/*
 * Lets a player form a small team of guild mates and lead it against ever stronger wardens until
 * it loses. Requests enter through answer, which hands each to one method and, for fights, claims
 * and queries, ends by pushing the fresh state. pushCandidates stores the ids it offers, formParty
 * accepts only those besides the player, and fight uses the stored party until a defeat clears it.
 * The count of stages won lives in the standing, which DailyRace reaches through Race for the
 * board and rewards.
 */
#include "sandbox/features/DailyRace.h"
#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

constexpr int OpeningLevel = 22;
constexpr int DailyTries = 3;
// Also the number of teams given to Race, so the wardens are set against the same party size that
// formParty enforces.
constexpr int PartySize = 3;
constexpr int CandidatesOffered = 6;
constexpr int SilverPerTry = 10'000;
constexpr int SilverPerStage = 600;
constexpr int GoodwillPerParty = 5;

constexpr std::array Wardens = {405000025, 405000014, 405000023, 405000028};
constexpr int Skeleton = 405000022;
constexpr int Spider = 405000021;

struct InfernoState {
    int tries = 0;
    std::vector<int> party; ///< It stands until it loses.
    // Ids last offered to the player. They outlive the request because formParty checks the chosen
    // members against them.
    std::vector<int> candidates;
    Standing standing;
    SAVED_STATE("inferno", tries, party, candidates, standing)
};

// standingOf gives DailyRace access to the standing inside InfernoState. admits serves twice here:
// for the player who forms a party and for the guild mates offered to him.
constexpr DailyRace::Rules Race{
    .rewardTable = "ycdf",
    .firstStagePower = 4000,
    .teams = PartySize,
    .admits = [](const Player& player) { return player.level() >= OpeningLevel && !player.faction.isEmpty(); },
    .standingOf = [](Player& player) -> Standing& { return player.state<InfernoState>().standing; }};

/// The guild team dungeon: three times a day a player leads up to two guild members through the underworld.
class Inferno : public Feature {
public:
    explicit Inferno(World& world) : Feature(world) { on(&Inferno::answer); }

    void seed() override { _race.seed(_world.demo()); }

    void newDay(Player& player) override {
        _race.closeDay(player);
        InfernoState& state = player.state<InfernoState>();
        // Only the standing is carried over, as closeDay left it. Tries, party and candidates
        // start empty, so an undefeated party does not outlast its day.
        state = {.standing = state.standing};
    }

private:
    void answer(Player& player, const SocketSend59& request) {
        switch (request.act) {
        case SocketSend59::Leaderboard: return pushBoard(player);
        case SocketSend59::FormParty: return formParty(player, request.args);
        case SocketSend59::RefreshCandidates:
            player.pay(Item::Flower);
            // The empty list is what makes pushCandidates draw anew; otherwise it would send the
            // old candidates again.
            player.state<InfernoState>().candidates.clear();
            [[fallthrough]];
        // A standing party's state makes the client ask for the candidates, so it must not be their answer.
        case SocketSend59::Candidates: return pushCandidates(player);
        case SocketSend59::Fight: fight(player); break;
        case SocketSend59::ClaimReward:
            _race.claimReward(player);
            pushBoard(player);
            break;
        case SocketSend59::Query: break;
        }
        const InfernoState& state = player.state<InfernoState>();
        // The flag tries == 0 matches the condition under which formParty takes no silver.
        player.push(SocketRecive59{!state.party.empty(), state.standing.rewardWaiting, state.tries, state.tries == 0,
                                   describe(state.party)});
    }

    void formParty(Player& player, const std::vector<int>& members) {
        InfernoState& state = player.state<InfernoState>();
        require(Race.admits(player), "需要加入宗派，且队伍达到", OpeningLevel, "级");
        require(state.party.empty(), "您还在队伍中");
        require(state.tries < DailyTries, "已经没有次数");
        // Counting to exactly one also refuses duplicates: {7, 7} fails even if 7 was offered. The
        // player is tested apart because pushCandidates never lists him.
        const auto mayCome = [&](int id) {
            return std::ranges::count(members, id) == 1 &&
                   (id == player.id || std::ranges::count(state.candidates, id) == 1);
        };
        require(sizeOf(members) <= PartySize && std::ranges::count(members, player.id) == 1 &&
                    std::ranges::all_of(members, mayCome),
                "队伍成员不正确");
        // Charged by the tries already used, hence before the increment: the first party is free,
        // the second costs 10,000 silver and the third 20,000.
        if (state.tries > 0)
            player.pay(Currency::Silver, state.tries * SilverPerTry);
        ++state.tries;
        state.party = members;
        for (const int id : members) {
            // A player who goes alone earns no goodwill; in a party of three each member gets 5,
            // the leader included.
            if (sizeOf(members) > 1)
                _world.player(id).grant(Currency::Goodwill, GoodwillPerParty);
        }
    }

    void fight(Player& player) {
        InfernoState& state = player.state<InfernoState>();
        require(!state.party.empty(), "队伍未能出发，请查看剩余次数和银两");
        // The wardens take turns: stage counts 0 to 3 pick each once, and count 4 starts again
        // with the first.
        const int warden = Wardens[state.standing.stages % Wardens.size()];
        const Side wardens = _race.nextStage(player, {warden, Skeleton, Skeleton, Spider, Spider});

        const Fight fight({SocketCombatRecordVO::Inferno, Scene::Inferno, partySide(player, state.party), {wardens}},
                          _chance);
        // The stage is counted before the multiplication, so the first win pays 600 and the fifth
        // 3,000. A loss pays nothing and keeps the stages already won.
        const int silver = fight.won() ? ++state.standing.stages * SilverPerStage : 0;
        player.push(fight.packet({.money = silver}));
        player.did(Deed::FoughtInInferno);
        if (fight.won()) {
            player.grant(Currency::Silver, silver);
            player.did(Deed::WonInInferno);
        } else {
            // The try stays spent, so going on after a defeat takes a new party and another try.
            state.party.clear();
        }
    }

    /// The members fill the five seats in turn with their partners, who fight with the power of all their teams.
    Side partySide(const Player& leader, const std::vector<int>& party) {
        Side side = sideOf(leader);
        double seated = 0;
        double together = 0;
        // Each member gives the partner from the same seat of his own side. With three members,
        // seats 0 and 3 come from the first, 1 and 4 from the second and 2 from the third.
        for (int seat = 0; seat < sizeOf(side.seats); ++seat) {
            const Side member = sideOf(_world.player(party[seat % party.size()]));
            side.seats[seat] = member.seats[seat];
            seated += member.seats[seat].partner.capacity;
            // Adds each member's full power once, at his first seat. This needs a party no larger
            // than the number of seats.
            together += seat < sizeOf(party) ? member.header.combat : 0;
        }
        // Also keeps the division below from dividing by zero when the chosen seats hold nobody.
        require(seated > 0, "请先让伙伴上阵");
        side.header.combat = cut(seated);
        // Makes up for the partners left behind: teams worth 12,000 together with 8,000 seated are
        // scaled by 1.5.
        return side.scale(together / seated);
    }

    void pushCandidates(Player& player) {
        std::vector<int> mates;
        for (const Player* each : _world.players()) {
            // Two players without a guild have equal, empty factions; admits keeps them from
            // counting as mates.
            if (each != &player && each->faction == player.faction && Race.admits(*each))
                mates.push_back(each->id);
        }
        std::vector<int>& candidates = player.state<InfernoState>().candidates;
        // Those who have left the guild drop out, but the rest stay. A new draw waits until none
        // remain, so asking again does not give a free refresh.
        std::erase_if(candidates, [&](int id) { return std::ranges::count(mates, id) == 0; });
        if (candidates.empty()) {
            _chance.shuffle(mates);
            // A guild with fewer than six eligible mates offers them all, and one with none yields
            // an empty list.
            candidates.assign(mates.begin(), mates.begin() + std::min(sizeOf(mates), CandidatesOffered));
        }
        player.push(SocketRecive62{describe(candidates)});
    }

    std::vector<SocketInfernoTeamVO> describe(const std::vector<int>& ids) {
        std::vector<SocketInfernoTeamVO> records;
        for (const int id : ids) {
            const Player& each = _world.player(id);
            records.push_back({id, each.name, each.vip(), each.level(),
                               static_cast<int>(each.count(Currency::Goodwill)), each.combat(), each.ava});
        }
        return records;
    }

    void pushBoard(Player& player) { player.push(SocketRecive60{_race.boardFor(player)}); }

    DailyRace _race{_world, Race};
};

} // namespace

std::unique_ptr<Feature> makeInferno(World& world) {
    return std::make_unique<Inferno>(world);
}

} // namespace kestu::sandbox
