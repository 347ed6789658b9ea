/*
 * Lets a player search for a victim of similar power and rob him in a fight. search stores the
 * target, attack uses it up, and both skip or refuse shielded players. After a win, rob settles
 * the points and the victim's losses and returns the gains; these go into the fight packet first,
 * and collect hands over silver and items afterwards. The victim gets a mail that refers to the
 * kept fight. Cooldown and shield are stored as end times and compared with World::now().
 */
#include "sandbox/game/Feature.h"
#include "sandbox/game/FightSides.h"
#include "utils/PlunderRules.h"

namespace kestu::sandbox {
namespace {

constexpr int OpeningLevel = 6;
constexpr int CooldownSeconds = 10 * 60;
constexpr int ShieldSeconds = 8 * 3600;

/// A search picks among this many of the players whose power is nearest.
constexpr int Neighbours = 8;

// The end times are on the clock of World::now(), and one in the past means the same as zero. A
// target of zero means that no opponent has been found.
struct PlunderState {
    int cooldownEnd = 0;
    int shieldEnd = 0;
    int target = 0;
    SAVED_STATE("plunder", cooldownEnd, shieldEnd, target)
};

int secondsUntil(int time) {
    // A past time gives 0 instead of a negative number, so callers can test for 0.
    return std::max(time - World::now(), 0);
}

bool isShielded(Player& player) {
    return secondsUntil(player.state<PlunderState>().shieldEnd) > 0;
}

/// Robbing other players of points, silver and a piece of their hook bags.
class Plunder : public Feature {
public:
    explicit Plunder(World& world) : Feature(world) {
        on(&Plunder::answer, [](const SocketSend28& request) { return request.lnum != SocketSend28::Revenge; });
        onUse(Item::PlunderPass, &Plunder::endCooldown);
        onUse(Item::PlunderShield, &Plunder::raiseShield);
    }

private:
    void answer(Player& player, const SocketSend28& request) {
        if (request.lnum == SocketSend28::Search)
            return search(player);
        if (request.lnum == SocketSend28::Plunder)
            return attack(player);
        const PlunderState& state = player.state<PlunderState>();
        const int cooldown = secondsUntil(state.cooldownEnd);
        player.push(SocketRecive28{{player.plunderPoints, cooldown, cooldown > 0, secondsUntil(state.shieldEnd)}});
    }

    void endCooldown(Player& player, int /*tpl*/) {
        // The end is cleared before the check. That loses nothing on a refusal, since a cooldown
        // that has run out counts like zero.
        require(secondsUntil(std::exchange(player.state<PlunderState>().cooldownEnd, 0)) > 0, "现在没有掠夺冷却");
    }

    void raiseShield(Player& player, int /*tpl*/) {
        int& end = player.state<PlunderState>().shieldEnd;
        // Shields add up: with two hours left a new one lasts ten, while an expired one counts
        // from now.
        end = std::max(end, World::now()) + ShieldSeconds;
    }

    void search(Player& player) {
        require(player.level() >= OpeningLevel, "掠夺需要", OpeningLevel, "级才能开启");
        int& targetId = player.state<PlunderState>().target;
        std::vector<Player*> prey = _world.players();
        std::erase_if(prey, [&](Player* each) {
            // Leaving out the current target makes a repeated search turn up somebody else.
            return each == &player || each->id == targetId || each->level() < OpeningLevel || isShielded(*each);
        });
        if (prey.empty()) {
            // Forgetting the target lets it be found again: if it was the only prey, this search
            // comes up empty and the next one offers it. An empty search also costs nothing, as
            // payment comes later.
            targetId = 0;
            return player.push(SocketRecive29{{.avatarId = player.ava}});
        }

        if (const std::int64_t cost = PlunderRules::searchCost(player.plunderPoints))
            player.pay(Currency::Silver, cost);
        // Nearest in power first, whether stronger or weaker. The pick is then random among the
        // first eight, or among all if there are fewer.
        std::ranges::stable_sort(
            prey, {}, [power = player.combat()](const Player* each) { return std::abs(each->combat() - power); });
        Player& target = *prey[_chance.below(std::min(Neighbours, sizeOf(prey)))];
        targetId = target.id;
        // Must come before describe, which lists the loot for the searcher.
        restock(target);
        player.push(SocketRecive29{describe(target)});
    }

    /// The seeded players run no hang-up, so they find their loot when somebody comes for it.
    void restock(Player& target) {
        // Leaves alone players whose day has been set and those who still have loot.
        if (target.day != 0 || !target.loot.empty())
            return;
        for (const Cell& drop : _tables.getInstances(target.reachedStage())["tsdl"].fields()) {
            // Skips drops whose item type is not above Currency, so they do not enter the loot.
            if (_tables.getItem(drop)["djlx"].number() > ItemType::Currency)
                target.grantLoot(drop.number());
        }
    }

    static SocketPlunderCheckVO describe(const Player& target) {
        SocketPlunderCheckVO record{target.id,        target.ava,           target.name,    target.exp(),
                                    target.formation, target.plunderPoints, target.combat()};
        for (const auto& [id, piece] : target.loot)
            record.items.push_back(piece);
        // Writes over existing entries, so vec must already have room for the whole team.
        std::ranges::transform(target.team(), record.vec.begin(), [](const SocketPartnerVO& member) {
            return SocketPlunderPartnerVO{member.tpl, member.exp};
        });
        return record;
    }

    void attack(Player& player) {
        PlunderState& state = player.state<PlunderState>();
        require(secondsUntil(state.cooldownEnd) == 0, "冷却时间未到!");
        require(state.target != 0, "请先寻找对手");
        Player& victim = _world.player(state.target);
        // Checked again because the victim may have raised a shield since the search.
        require(!isShielded(victim), "对方正处于保护时间");
        // Replaces the whole state, so the attacker also gives up his own shield and his target.
        // The cooldown applies whether he wins or loses, and the next attack needs a new search.
        state = {.cooldownEnd = World::now() + CooldownSeconds};

        const Fight fight(duel(SocketCombatRecordVO::Plunder, Scene::Plunder, player, victim), _chance);
        const bool won = fight.won();
        // Settled before the packet is pushed, as the packet and the kept record both show the
        // gains.
        const SocketCombatResultVO gains = won ? rob(player, victim) : SocketCombatResultVO();
        // The fight goes out before what it brings.
        player.push(fight.packet(gains));
        if (won)
            collect(player, gains);
        player.did(Deed::Plundered, 1, victim.id);
        if (won)
            player.did(Deed::WonPlunder, 1, victim.id);

        // The id goes into the mail as dynamic_value, which ties the report to this fight. The
        // mail's result is seen from the victim's side, so a robber's win is Lost.
        const int fightId = _world.keepFight(fight.record(gains));
        victim.mail({.type = SocketMailVO::PlunderReport,
                     .content = player.name + (won ? "掠夺了你，抢走了一批财物。" : "前来掠夺，被你打得落荒而逃。"),
                     .target = player.id,
                     .name = player.name,
                     .dynamic_value = fightId,
                     .result = won ? SocketMailVO::Lost : SocketMailVO::Won});
    }

    /// The robber gets all that the screen has promised, even from a victim who has less.
    static SocketCombatResultVO rob(Player& robber, Player& victim) {
        // Both amounts are worked out before any points move, since they depend on the points of
        // the two players.
        SocketCombatResultVO gains{.money = PlunderRules::silverToWin(victim.plunderPoints),
                                   .plunder = PlunderRules::pointsToWin(robber.plunderPoints, victim.plunderPoints)};
        robber.plunderPoints += gains.plunder;
        // The victim stops at zero while the robber keeps the full gain: 50 points won from a
        // victim with 30 leave him 0.
        victim.plunderPoints = std::max(victim.plunderPoints - gains.plunder, 0);
        // The victim pays what he can: if 5,000 silver is promised and he has 1,200, he loses
        // 1,200 and collect still grants 5,000.
        if (const std::int64_t lost = std::min<std::int64_t>(gains.money, victim.count(Currency::Silver)); lost > 0)
            victim.pay(Currency::Silver, lost);
        // A single piece changes hands, the first in the loot.
        if (!victim.loot.empty())
            gains.items.push_back(victim.takeLoot(victim.loot.begin()->first));
        return gains;
    }

    // The points are missing here because rob has already added them.
    static void collect(Player& robber, const SocketCombatResultVO& gains) {
        if (gains.money > 0)
            robber.grant(Currency::Silver, gains.money);
        for (const SocketItemVO& piece : gains.items)
            robber.store(piece);
    }
};

} // namespace

std::unique_ptr<Feature> makePlunder(World& world) {
    return std::make_unique<Plunder>(world);
}

} // namespace kestu::sandbox
