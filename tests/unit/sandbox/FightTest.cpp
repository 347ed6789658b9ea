/*
 * Runs simulated fights and checks their records, winners and length. Spectator replays a record
 * against its own account of every fighter's hp and states, and gathers the kinds of event seen
 * and the estimated seconds. The other tests build sides with team() or from the sandbox's tables,
 * and winsOfFifty turns chance into a count that repeats. All randomness comes from a Chance
 * passed in, so the order in which fights draw from it decides what they do.
 */
#include "sandbox/game/Fight.h"

#include "sandbox/Sandbox.h"
#include "sandbox/game/FightSides.h"
#include "sandbox/game/World.h"
#include "support/Testing.h"

#include <set>

namespace kestu::sandbox {
namespace {

/// Walks a record as the playback does, fails at whatever that could not show, and reckons how long it would take.
class Spectator {
public:
    explicit Spectator(const SocketCombatRecordVO& fight) {
        // The walk is over a copy that went through encode and decode, so a step that the wire
        // format loses or alters shows up here too.
        const auto steps = decode<SocketRecive14>(encode(SocketRecive14{fight})).record.record;
        EXPECT_EQ(steps.size(), fight.record.size());
        EXPECT_TRUE(getIf<SocketRecive10>(steps.front()));
        EXPECT_TRUE(getIf<SocketRecive12>(steps.back()));
        for (const SocketCombatStep& step : steps) {
            std::visit([this](const auto& each) { see(unbox(each)); }, step);
            // Set only after the step is seen, so that see() still finds here whether the step
            // before it was a state change.
            _afterState = getIf<SocketRecive43>(step) != nullptr;
        }
    }

    double seconds = 0;
    std::set<QString> seen;

private:
    struct Figure {
        int side;
        int hp;
        int maxHp;
        std::set<int> states;
    };

    // An id outside the current wave makes at() throw. One with no hp left fails the test, so a
    // record may not let the fallen act, be hit or change state.
    Figure& named(int id) {
        EXPECT_GT(_figures.at(id).hp, 0) << "a fallen fighter is named";
        return _figures.at(id);
    }

    int standing(int side) const {
        return std::ranges::count_if(
            _figures, [side](const auto& each) { return each.second.side == side && each.second.hp > 0; });
    }

    // Begins a wave. The opponents of the wave before must all have fallen; for the first wave
    // this holds because no figures are known yet.
    void see(const SocketRecive10& step) {
        EXPECT_EQ(standing(1), 0);
        const auto before = std::exchange(_figures, {});
        for (const int side : {0, 1}) {
            for (const SocketPartnerVO& partner : step.partners[side]) {
                // An id of 0 marks an empty seat.
                if (partner.id == 0)
                    continue;
                // Both sides share one map, so emplace fails if any two fighters of a wave have
                // the same id.
                EXPECT_TRUE(_figures.emplace(partner.id, Figure{side, partner.hp, partner.max_hp}).second);
                // Survivors keep the hp they ended the last wave with, and newcomers start at full
                // hp. An opponent reusing the id of one who just fell would therefore fail here.
                EXPECT_EQ(named(partner.id).hp,
                          before.contains(partner.id) ? before.at(partner.id).hp : partner.max_hp);
            }
        }
        seen.insert(before.empty() ? "first wave" : "later wave");
        _round = 1;
    }

    void see(const SocketRecive11& step) {
        const SocketCombatAttackVO& action = step.scaVO;
        const int side = named(action.attacker).side;
        EXPECT_FALSE(action.targets.empty());
        for (const SocketCombatTargetVO& hit : action.targets) {
            Figure& target = named(hit.id);
            // A miss repeats the old hp, a heal must raise it without passing the maximum, and a
            // blow must lower it without going below zero. A heal on a fighter at full hp would
            // thus fail.
            if (hit.miss)
                EXPECT_EQ(hit.c_hp, target.hp);
            else if (target.side == side)
                EXPECT_TRUE(hit.c_hp > target.hp && hit.c_hp <= target.maxHp);
            else
                EXPECT_TRUE(hit.c_hp < target.hp && hit.c_hp >= 0);
            target.hp = hit.c_hp;
            seen.insert(hit.miss ? "miss" : hit.crit ? "crit" : target.side == side ? "heal" : "hit");
        }

        // The leading digits tell a super skill: 301300101 / 100'000 is 3013, while 301210101
        // gives 3012. An attack type of 0 is a plain attack.
        const bool isSuper = action.attack_type / 100'000 == 3013;
        seen.insert(isSuper ? "super skill" : action.attack_type != 0 ? "skill" : "attack");
        seconds += isSuper ? 2.7 : action.attack_type != 0 ? 1.5 : 0.85;
    }

    // The count starts at 1 with each wave, so a wave may hold at most nine of these steps.
    void see(const SocketRecive13&) { EXPECT_LE(++_round, 10); }

    void see(const SocketRecive43& step) {
        std::set<int>& states = named(step.sceVO.id).states;
        if (step.sceVO.enabled == 1)
            states.insert(step.sceVO.state);
        else
            states.erase(step.sceVO.state);
        // States below FullRage exclude one another, so the old one must be switched off before
        // another is switched on. Those from FullRage upwards may stand beside it.
        EXPECT_LE(std::ranges::count_if(states, [](int state) { return state < SocketCombatRoleStateVO::FullRage; }),
                  1);
        if (step.sceVO.enabled == 1)
            seen.insert(step.sceVO.state < SocketCombatRoleStateVO::FullRage ? "state" : "rage");
        // State changes in an unbroken run count as shown together: three in a row add 0.5
        // seconds, not 1.5.
        seconds += _afterState ? 0 : 0.5;
    }

    void see(const SocketRecive54& step) {
        named(step.schpVO.id).hp = step.schpVO.c_hp;
        seen.insert("hp change");
    }

    void see(const SocketRecive12& step) {
        // The record counts sides from 1, the figures from 0: a winner of 2 means that side 1
        // still stands and side 0 has fallen.
        const int winner = step.scrVO.winner - 1;
        EXPECT_GT(standing(winner), 0);
        EXPECT_EQ(standing(1 - winner), 0);
    }

    std::map<int, Figure> _figures;
    int _round = 0;
    bool _afterState = false;
};

/// So many fighters who share a power, with a spread of skills. Every such side has the same ids.
Side team(int size, int power) {
    const std::vector<Move> moves = {
        {301210101, Move::One, 1.4, {1, Condition::Stunned, 1}, 40},
        {301210201, Move::FrontRow, 0.8, {2, Condition::Hurting, 2}, 40},
        {301210301, Move::Team, 0.4, {8, Condition::Regenerating, 3}, 70},
        {301210401, Move::BackRow, 1.15, {9, Condition::Sealed, 2}, 30},
        {301210501, Move::Ally, 1.2, {5, Condition::Shielded, 2}, 80},
    };
    Side side;
    for (int index = 0; index < size; ++index)
        side.seats[index * 2 % 5] = {{.id = index + 1, .max_hp = 900, .capacity = power / size}, {moves[index]}};
    side.seats[0].superMove = Move{301300101, Move::All, 1.2};
    return side;
}

int winsOfFifty(const Match& match) {
    // One generator serves all fifty fights, so they differ from each other, yet the total is the
    // same on each run.
    Chance chance(1);
    int wins = 0;
    for (int fight = 0; fight < 50; ++fight)
        wins += Fight(match, chance).won();
    return wins;
}

TEST(Fight, EveryRecordCanBePlayedAndTogetherTheyShowEverything) {
    std::set<QString> seen;
    for (std::uint32_t seed = 0; seed < 300 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Chance chance(seed);
        const auto anyTeam = [&] {
            // The powers run from none at all to near the limit of an int, to bring out divisions
            // by zero and overflows.
            return team(chance.between(1, 5), chance.pick(std::array{0, 900, 1000, 1500, 2'000'000'000}));
        };
        Match match{.challenger = anyTeam()};
        for (int waves = chance.between(1, 3); waves > 0; --waves)
            match.waves.push_back(anyTeam());
        seen.merge(Spectator(Fight(match, chance).record()).seen);
    }
    // The match is exact: a kind of event that no seed produced fails, and so does one not listed.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("first wave", "later wave", "attack", "skill", "super skill", "hit",
                                                    "miss", "crit", "heal", "state", "rage", "hp change"));
}

TEST(Fight, HealersWhoCannotHurtEachOtherStillFinish) {
    Side healers = team(5, 1000);
    for (Fighter& each : healers.seats)
        each.moves = {*(each.superMove = Move{301300701, Move::Team, 50, {5, Condition::Shielded, 9}, 100})};
    Chance chance(1);
    for (int fight = 0; fight < 20; ++fight)
        Spectator(Fight({.challenger = healers, .waves = {healers}}, chance).record());
}

TEST(Fight, TheOutcomeFollowsStrength) {
    for (const auto& [left, right] : {std::pair{5, 5}, {1, 1}, {2, 4}, {4, 2}}) {
        SCOPED_TRACE(left * 10 + right);
        // The powers are totals for a side, so numbers alone give no advantage: in the pair 2 and
        // 4, two fighters of 1000 meet four of 250.
        EXPECT_GE(winsOfFifty({.challenger = team(left, 2000), .waves = {team(right, 1000)}}), 48);
        EXPECT_LE(winsOfFifty({.challenger = team(left, 1000), .waves = {team(right, 2000)}}), 2);
    }
    EXPECT_NEAR(winsOfFifty({.challenger = team(5, 1000), .waves = {team(5, 1000)}}), 25, 10);
    // With mustWin, a single fighter of power 10 beats two full teams every time.
    EXPECT_EQ(winsOfFifty({.challenger = team(1, 10), .waves = {team(5, 1000), team(5, 1000)}, .mustWin = true}), 50);
}

TEST(Fight, AnEvenMatchPlaysForAboutHalfAMinute) {
    for (const Match& match : {Match{.challenger = team(5, 1000), .waves = {team(5, 1000)}},
                               Match{.challenger = team(3, 1000), .waves = {team(3, 500), team(3, 700)}},
                               Match{.challenger = team(5, 1000), .waves = {team(4, 500), team(5, 700)}}}) {
        Chance chance(1);
        double seconds = 0;
        for (int fight = 0; fight < 20; ++fight)
            seconds += Spectator(Fight(match, chance).record()).seconds;
        // The average may lie between 21 and 45 seconds.
        EXPECT_NEAR(seconds / 20, 33, 12);
    }
}

TEST(Fight, TheSameSeedGivesTheSameRecordWithTheCallersGains) {
    const Match match{SocketCombatRecordVO::Plunder, 7, team(5, 1000), {team(5, 3000)}};
    // Each fight uses up its generator, so the comparison needs two that start from the same seed.
    Chance one(3);
    Chance other(3);
    const SocketRecive14 packet = Fight(match, one).packet({.plunder = 12});
    EXPECT_EQ(encode(packet), encode(Fight(match, other).packet({.plunder = 12})));
    EXPECT_TRUE(encode(packet).startsWith(hex("0e 04 00000007 0a")));
    // The gains given to packet() close the message: the plunder of 12 appears as 0000000c.
    // Likewise the 7 of the match stands near its start as 00000007.
    EXPECT_TRUE(encode(packet).endsWith(hex("0c 02 00000000 00000000 0000000c 00000000 00")));
}

TEST(Fight, ATeamOfTheRecommendedPowerWinsMostStageFightsWithSkillsFromTheTables) {
    Sandbox box({});
    World& world = box.world();
    std::set<QString> seen;
    int fights = 0;
    int wins = 0;
    for (const Row& stage : world.tables().table("instances")) {
        SCOPED_TRACE(stage.id());
        Match match = stageMatch(world.demo(), stage.id());
        // Brings the demo team to the stage's figure: with a combat of 2000 and a stage at 1000
        // the factor is 0.5.
        match.challenger.scale(stage["fbzl"].real() / world.demo().combat());
        const Fight fight(match, world.chance());
        seen.merge(Spectator(fight.record()).seen);
        ++fights;
        wins += fight.won();
    }
    // More than four fifths must be won: of 25 stages, at least 21.
    EXPECT_GT(wins, fights * 8 / 10);
    EXPECT_THAT(seen, testing::IsSupersetOf({"later wave", "skill", "super skill", "heal", "state", "hp change"}));
}

TEST(Fight, OnlyTheTutorialsStagesAreSureToBeWon) {
    Sandbox box({});
    Player& novice = box.addPlayer("novice", "新手", 1);
    const std::vector<int>& road = box.world().normalStages();
    EXPECT_LT(winsOfFifty(stageMatch(novice, road[3])), 50);
    // The match is built anew after this, since stageMatch reads the step. The same stage is now
    // sure to be won, but the last one on the road is not.
    novice.tutorialStep = 72;
    EXPECT_EQ(winsOfFifty(stageMatch(novice, road[3])), 50);
    EXPECT_EQ(winsOfFifty(stageMatch(novice, road.back())), 0);
}

TEST(Fight, ADuelShowsBothPlayersAndNeedsBothTeams) {
    Sandbox box({});
    World& world = box.world();
    const Match match = duel(SocketCombatRecordVO::Arena, Scene::Arena, world.demo(), world.player(1));
    const auto opening = getAs<SocketRecive10>(Fight(match, world.chance()).record().record.front());
    EXPECT_EQ(opening.teams[0].name, world.demo().name);
    EXPECT_EQ(opening.teams[1].rank, world.player(1).arenaRank);
    EXPECT_EQ(opening.partners[0][4].tpl, world.demo().team()[4].tpl);
    EXPECT_THROW(sideOf(world.account(5000)), Refusal);
}

} // namespace
} // namespace kestu::sandbox
