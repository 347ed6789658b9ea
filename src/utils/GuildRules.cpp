/*
 * Computes guild and beast levels by counting up until the next threshold exceeds the experience,
 * so the threshold functions alone define the curves.
 */
#include "utils/GuildRules.h"

#include "platform/Numbers.h"

namespace kestu::GuildRules {

int level(int exp) {
    int reached = 1;
    while (expOfLevel(reached + 1) <= exp)
        ++reached;
    return reached;
}

std::int64_t expOfLevel(int level) {
    // Needs 64 bits: the threshold of level 62 exceeds an int, and level relies on it to stop.
    const std::int64_t steps = level - 1;
    return 160 * steps * steps * steps * steps;
}

int memberCap(int level) {
    return level * level + 15;
}

int beastLevel(int exp) {
    int reached = 0;
    while (expOfBeastLevel(reached + 1) <= exp)
        ++reached;
    return reached;
}

std::int64_t expOfBeastLevel(int level) {
    return 100LL * level * level * level;
}

std::int64_t encouragementPrice(int used) {
    return cut64(1000 * std::exp2(used + 1.0));
}

} // namespace kestu::GuildRules
