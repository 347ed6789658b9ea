/*
 * Tracks how far a player has come towards the goals in the table "attain" and pays out the tiers
 * reached. Measuring compares each goal's current value, from counted deeds or from present
 * holdings, with a saved record. Both the list sent to the player and the badge counts start from
 * that measurement. Claiming relies on the records it left behind and notes the tier paid.
 */
#include "sandbox/features/Session.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/Seeding.h"
#include "utils/GoalRules.h"

#include <unordered_map>
#include <vector>

namespace kestu::sandbox {
namespace {

using GoalRules::Standing;

// Stands in for a missing arena rank. Lower ranks are better, so a plain 0 would look like the
// best of them.
constexpr int Unranked = 99'999;
// Formations per level, used to turn a formation's number into its level.
constexpr int FormationLines = 5;

/// The use level from which a piece of equipment counts for "珠光宝气", as its description says.
constexpr int FineEquipmentLevel = 20;

/// The values of the column `counts` that add up deeds.
const std::map<QString, std::vector<Deed>> CountedDeeds = {
    {"stageWins", {Deed::WonStage, Deed::WonEliteStage, Deed::WonHangUpFight}},
    {"arenaFights", {Deed::FoughtInArena}},
    {"plunders", {Deed::Plundered}},
    {"recruits", {Deed::Recruited}},
    {"strengthenings", {Deed::Strengthened}},
    {"skillDraws", {Deed::DrewSkill}},
    {"refinings", {Deed::Refined}},
    {"orders", {Deed::FinishedOrder}},
    {"ladderWins", {Deed::WonInHeaven}},
    {"infernoWins", {Deed::WonInInferno}},
    {"wheelDraws", {Deed::SpunWheel}},
    {"resolves", {Deed::Resolved}},
    {"signIns", {Deed::SignedIn}},
    {"beadsMade", {Deed::CompoundedBead}},
};

/// The other values of `counts`, which measure what a player has now.
std::map<QString, std::int64_t> holdingsOf(const Player& player) {
    const ConfigTables& tables = player.world().tables();
    // Measures that are not listed here start at 0 when first touched below.
    std::map<QString, std::int64_t> held = {{"level", player.level()},
                                            {"power", player.combat()},
                                            {"arenaRank", player.arenaRank > 0 ? player.arenaRank : Unranked},
                                            {"friends", sizeOf(player.friends)},
                                            {"partners", sizeOf(player.partners)},
                                            {"silver", player.count(Currency::Silver)},
                                            {"prestige", player.count(Currency::Reputation)}};
    // For measures that take the best single value; those that count things use += instead.
    const auto raise = [&](const char* measure, std::int64_t value) { held[measure] = std::max(held[measure], value); };

    for (const auto& [id, item] : player.items) {
        const Row row = tables.getItem(item.tpl);
        held["forms"] += bool(tables.table("huashen").find(item.tpl));
        if (row["djlx"].number() == ItemType::Pet) {
            // The rows come on top of level 1, so a pet without rows has level 1.
            raise("petLevel", sizeOf(item.rein_att) + 1);
        } else if (ItemType::isEquipment(row["djlx"].number())) {
            // The comparison adds 1 or 0.
            held["worn"] += item.stat != 0;
            held["fineEquipment"] += row["sydj"].number() >= FineEquipmentLevel;
            raise("bestStrengthening", sizeOf(item.rein_att));
        }
    }
    for (const auto& [id, member] : player.partners) {
        raise("partnerLevel", player.levelOf(member));
        held["awakened"] += member.awaken != 0;
        // The last digit of a skill's id is its level: 1203 counts as 3.
        for (const SocketSkillVO& skill : member.skills)
            raise("skillLevel", skill.id % 10);
    }
    // With 5 formations to a level, the one 7 after the first gives 7 / 5 + 1 = 2.
    for (const int formation : player.formations)
        raise("formationLevel", (formation - FirstFormation) / FormationLines + 1);

    const auto cleared = [&](int stage) { return player.clearedStages.contains(stage); };
    held["stagesCleared"] = std::ranges::count_if(player.world().normalStages(), cleared);
    // What is cleared but not a normal stage counts as elite, so the line above must run first.
    // With 30 cleared and 24 of them normal, 6 remain.
    held["elitesCleared"] = sizeOf(player.clearedStages) - held["stagesCleared"];
    return held;
}

bool isDaily(const Row& goal) {
    return goal["lb"].text() == GoalRules::DailyList;
}

struct Ambitions {
    // By goal id. Entries appear when a goal is first measured.
    std::map<int, SocketAttainTargetVO> records;
    SAVED_STATE("goals", records)
};

/// The daily goals, main tasks and achievements. A goal keeps the best progress that it was ever seen at.
class Goals : public Feature {
public:
    explicit Goals(World& world) : Feature(world) { on(&Goals::answer); }

    // Dropping the daily records forgets both progress and claimed tiers; the next measurement
    // creates them afresh.
    void newDay(Player& player) override {
        std::erase_if(player.state<Ambitions>().records,
                      [this](const auto& entry) { return isDaily(_tables.getAttain(entry.first)); });
    }

    void fillBadges(Player& player, SocketRecive0& badges) override {
        auto& [daily, tasks, achievements] = badges.targetList;
        // Measured here, so the badges also reflect progress made since the list was last opened.
        for (const SocketAttainTargetVO& record : measure(player)) {
            const Row goal = _tables.getAttain(record.attainId);
            if (GoalRules::standingOf(tiersOf(record.attainId), record).state != Standing::Claimable)
                continue;
            // The achievements' branch takes every other list, and counts nothing until the player
            // reaches their level.
            if (isDaily(goal))
                ++daily;
            else if (goal["lb"].text() == GoalRules::TaskList)
                ++tasks;
            else if (player.level() >= GoalRules::AchievementLevel)
                ++achievements;
        }
    }

private:
    void answer(Player& player, const SocketSend32& request) {
        if (request.lx == SocketSend32::Claim) {
            claim(player, request.attain_tpl);
            // A claim changes the badge counts, so they go out again before the list.
            pushBadges(player);
        }
        player.push(SocketRecive32{measure(player)});
    }

    // Pays one tier per request. It judges by the progress last measured and does not measure
    // anew.
    void claim(Player& player, int goal) {
        auto& records = player.state<Ambitions>().records;
        require(records.contains(goal), "目标不存在");
        const std::vector<GoalRules::Tier>& tiers = tiersOf(goal);
        const Standing standing = GoalRules::standingOf(tiers, records[goal]);
        require(standing.state == Standing::Claimable, "目标尚未达成");
        // Stores the target of the tier paid, which is how the record remembers that it was
        // claimed.
        records[goal].award = tiers[standing.tier].target;
        for (const auto& [tpl, count] : tiers[standing.tier].rewards) {
            player.grant(tpl, count);
            player.announce({{tpl, count}});
        }
    }

    /// Brings every record up to date.
    std::vector<SocketAttainTargetVO> measure(Player& player) const {
        // Taken once for the whole table, since it walks all items, partners and formations.
        std::map<QString, std::int64_t> held = holdingsOf(player);
        std::vector<SocketAttainTargetVO> records;
        for (const Row& goal : _tables.table("attain")) {
            const QString counts = goal["counts"].text();
            // A measure that neither source knows reads as 0.
            const int now = cut(double(CountedDeeds.contains(counts) ? deedsFor(player, goal) : held[counts]));
            // A new record starts at the present value rather than 0, because 0 would win the
            // minimum below for good.
            SocketAttainTargetVO& record = player.state<Ambitions>()
                                               .records.try_emplace(goal.id(), SocketAttainTargetVO{goal.id(), now})
                                               .first->second;
            // For the arena rank the smallest value is the best: after rank 40, a fall to 55
            // leaves 40. Elsewhere a drop, such as spent silver, leaves the higher value.
            record.achieve =
                goal.id() == GoalRules::ArenaRank ? std::min(record.achieve, now) : std::max(record.achieve, now);
            records.push_back(record);
        }
        return records;
    }

    /// A goal's tiers, read from its row once: the tables stay as they are, and every ping asks for the badges.
    const std::vector<GoalRules::Tier>& tiersOf(int goal) const {
        // References into an unordered_map survive later insertions, so callers may keep the
        // result while other goals are added.
        const auto [tiers, isNew] = _tiers.try_emplace(goal);
        if (isNew)
            tiers->second = GoalRules::tiersOf(_tables.getAttain(goal));
        return tiers->second;
    }

    // Daily goals add up today's deeds, the others those of all time. The lookup throws for a
    // measure outside CountedDeeds, so callers must test for it first. Reading a deed not yet done
    // creates a 0 entry.
    static std::int64_t deedsFor(Player& player, const Row& goal) {
        std::map<Deed, std::int64_t>& done = isDaily(goal) ? player.deedsToday : player.deeds;
        std::int64_t sum = 0;
        for (const Deed deed : CountedDeeds.at(goal["counts"].text()))
            sum += done[deed];
        return sum;
    }

    // Filled on demand from const methods, hence mutable.
    mutable std::unordered_map<int, std::vector<GoalRules::Tier>> _tiers;
};

} // namespace

std::unique_ptr<Feature> makeGoals(World& world) {
    return std::make_unique<Goals>(world);
}

} // namespace kestu::sandbox
