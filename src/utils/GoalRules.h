#pragma once

#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/RewardPackets.h"

#include <optional>

/// How a goal's record reads against its ladder of tiers, the column `jl` of "attain".
namespace kestu::GoalRules {

/// The goal whose progress is a rank, so that less is better.
inline constexpr int ArenaRank = 28;

/// The list codes, column `lb`, of the two lists that are no achievements.
inline constexpr auto DailyList = "mrmb";
inline constexpr auto TaskList = "zxrw";

/// The player level from which there are achievements.
inline constexpr int AchievementLevel = 30;

struct Tier {
    struct Reward {
        int tpl = 0;
        std::int64_t count = 0;
    };

    int target = 0;
    std::vector<Reward> rewards;
};

std::vector<Tier> tiersOf(const Row& goal);

/// The tier that a goal is at.
struct Standing {
    enum State { InProgress, Claimable, Finished };

    State state = InProgress;
    int tier = 0;

    /// None where the record is missing or fits no tier.
    std::optional<int> progress;

    bool operator==(const Standing&) const = default;
};

Standing standingOf(const std::vector<Tier>& tiers, const SocketAttainTargetVO& record);

/// The ids of all goals: those with a reward to claim first, and the finished ones last.
std::vector<int> order(const std::vector<SocketAttainTargetVO>& records, const ConfigTables& tables = config());

} // namespace kestu::GoalRules
