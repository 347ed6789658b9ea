#pragma once

#include "platform/Numbers.h"

#include <algorithm>
#include <vector>

/// What training and feeding a pet take and bring.
namespace kestu::PetRules {

inline constexpr int Slots = 5;
inline constexpr int MostFoods = 5;

/// The attack in a slot, counted from 0; a slot with none is not activated.
inline int attackOf(const std::vector<int>& words, int slot) {
    constexpr int AttackScale = 10'000;
    return std::max(elementAt(words, slot) % AttackScale, 0);
}

constexpr int levelToActivate(int slot) {
    return 20 * slot;
}

constexpr int trainingPills(int lockedSlots) {
    return lockedSlots <= 0 ? 1 : 3 * trainingPills(lockedSlots - 1);
}

constexpr int trainingSilver(int lockedSlots) {
    return 1000 * trainingPills(lockedSlots);
}

/// What counts of a pet that eats or is eaten.
struct Grade {
    int level = 1;
    int pz = 0;
};

/// In percent.
inline int upgradeChance(Grade target, const std::vector<Grade>& foods) {
    constexpr std::int64_t Highest = 60;
    std::int64_t chance = 0;
    for (const Grade food : foods)
        chance += std::max<std::int64_t>(1, food.level - target.level + 5 * (std::int64_t{food.pz} - target.pz) + 20);
    return static_cast<int>(std::min(chance, Highest));
}

constexpr std::int64_t upgradeSilver(std::int64_t level, int foods) {
    return 100 * level * level * foods;
}

} // namespace kestu::PetRules
