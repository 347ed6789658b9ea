/*
 * Parses a goal's ladder of tiers and compares it with a record of what was achieved and which
 * target was last paid for. Standings and the sorted list both go through the same comparison,
 * which is reversed for the goal that counts a rank. The stored award is a target value, not a
 * tier's index, and 0 means that nothing has been paid yet.
 */
#include "utils/GoalRules.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <set>

namespace kestu::GoalRules {
namespace {

constexpr std::array BaseOrder = {1,  2,  3,  4,  7,  8,  9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19, 20,
                                  21, 22, 24, 25, 28, 29, 30, 211, 220, 238, 239, 240, 241, 242, 243, 258, 259};

/// Whether a value of a goal is as good as a target.
bool reaches(int goal, int value, int target) {
    return goal == ArenaRank ? value <= target : value >= target;
}

/// The target after the one last paid for, or else the last.
int nextTarget(const std::vector<Tier>& tiers, int award) {
    // The ladder must not be empty here; order checks that before it calls.
    if (award == 0)
        return tiers.front().target;
    const auto paid = std::ranges::find(tiers, award, &Tier::target);
    return tiers.end() - paid > 1 ? std::next(paid)->target : tiers.back().target;
}

} // namespace

std::vector<Tier> tiersOf(const Row& goal) {
    std::vector<Tier> tiers;
    for (const Cells& fields : goal["jl"].entries()) {
        Tier& tier = tiers.emplace_back(Tier{.target = fields[0].number()});
        // After the target come pairs of template and count: 100, 7, 3 means three of item 7 at
        // target 100. A last value without a partner is ignored.
        for (int field = 1; field + 1 < fields.size(); field += 2)
            tier.rewards.push_back({fields[field].number(), fields[field + 1].number64()});
    }
    return tiers;
}

Standing standingOf(const std::vector<Tier>& tiers, const SocketAttainTargetVO& record) {
    const auto [goal, achieve, award] = record;
    for (int tier = 0; tier < sizeOf(tiers); ++tier) {
        const int target = tiers[tier].target;
        if (!reaches(goal, achieve, target))
            return {Standing::InProgress, tier, achieve};
        // The test for 0 matters for the rank goal, where 0 would pass as better than any target.
        // With targets 10, 20 and 30, 25 achieved and 10 paid, the loop passes the first tier and
        // returns the second as claimable.
        if (award == 0 || !reaches(goal, award, target))
            return {Standing::Claimable, tier, achieve};
        if (award == target && tier == sizeOf(tiers) - 1)
            return {Standing::Finished, tier, target};
    }
    return {};
}

std::vector<int> order(const std::vector<SocketAttainTargetVO>& records, const ConfigTables& tables) {
    std::set<int> claimable, finished;
    for (const auto& [goal, achieve, award] : records) {
        const std::vector<Tier> tiers = tiersOf(tables.getAttain(goal));
        if (!tiers.empty() && reaches(goal, achieve, nextTarget(tiers, award)))
            (award == tiers.back().target ? finished : claimable).insert(goal);
    }
    // The sets put claimable and finished goals in ascending id order; the rest keep the order of
    // BaseOrder, with or without a record.
    std::vector<int> ids(claimable.begin(), claimable.end());
    std::ranges::copy_if(BaseOrder, std::back_inserter(ids),
                         [&](int goal) { return !claimable.contains(goal) && !finished.contains(goal); });
    ids.insert(ids.end(), finished.begin(), finished.end());
    return ids;
}

} // namespace kestu::GoalRules
