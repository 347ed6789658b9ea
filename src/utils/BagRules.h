#pragma once

#include "commonModule/models/Table.h"
#include "commonModule/models/packets/SocketRecords.h"

/// What items weigh and how much the two bags carry. The server applies the same rules.
namespace kestu::BagRules {

/// What one extension adds to a capacity.
inline constexpr int Extension = 100;

/// Of a whole stack, given its template's row. What a partner wears weighs nothing.
inline double weight(const SocketItemVO& stack, const Row& row) {
    return stack.stat == 0 ? 1.0 * stack.count * row["zl"].wholeNumber() : 0;
}

constexpr std::int64_t hookBagCapacity(std::int64_t level, int tempLimit) {
    return level * 10 + 500 + tempLimit;
}

constexpr std::int64_t warehouseCapacity(std::int64_t level, int itemLimit) {
    return level * 10 + 1000 + itemLimit;
}

} // namespace kestu::BagRules
