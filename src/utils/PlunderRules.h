#pragma once

#include "platform/Numbers.h"

#include <algorithm>

/// What plundering costs and brings, by the two players' plunder points.
namespace kestu::PlunderRules {

/// In silver.
inline std::int64_t searchCost(int ownPoints) {
    const double thousands = ownPoints / 1000.0;
    return cut64(std::ceil(thousands * thousands * 5000));
}

inline int pointsToWin(int ownPoints, int targetPoints) {
    return cut(std::round(std::max(0.0, (static_cast<double>(targetPoints) - ownPoints) / 5 + 100)));
}

inline int silverToWin(int targetPoints) {
    return cut(std::ceil(std::pow(targetPoints / 1000.0, 0.5) * 10'000));
}

} // namespace kestu::PlunderRules
