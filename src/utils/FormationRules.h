#pragma once

#include "gameModule/models/ItemIds.h"

#include <cstdint>

/// How formations are numbered: five lines side by side, level after level.
namespace kestu::Formation {

inline constexpr int Lines = 5;
inline constexpr int Positions = 5;
inline constexpr int First = 101;
inline constexpr int Last = 130;

/// From 0.
constexpr int lineOf(int tpl) {
    return (tpl % Lines + Lines - 1) % Lines;
}

constexpr bool exists(int tpl) {
    return tpl >= First && tpl <= Last;
}

constexpr int nextLevel(int tpl) {
    return tpl + Lines;
}

constexpr bool isTopLevel(int tpl) {
    return tpl > Last - Lines;
}

/// The item whose price list names what learning a formation takes.
constexpr int bookOf(int tpl) {
    return Item::FormationBookBase + tpl;
}

} // namespace kestu::Formation

namespace kestu {

/// A formation bead: one of five elements in one of six tiers. Five of a tier make one of the next.
struct Bead {
    static constexpr int Elements = 5;
    static constexpr int Tiers = 6;
    static constexpr int FirstMadeTier = 1;
    static constexpr int MaterialsEach = 5;
    static constexpr int SuccessPercent = 80;
    static constexpr int LostOnFailure = 2;

    static constexpr bool isBead(int tpl) { return tpl > Item::BeadBase && tpl <= Item::BeadBase + Tiers * Elements; }
    static constexpr Bead of(int tpl) {
        const int index = tpl - Item::BeadBase - 1;
        return {index / Elements, index % Elements};
    }

    constexpr int tpl() const { return Item::BeadBase + tier * Elements + element + 1; }
    constexpr bool canBeMade() const { return tier >= FirstMadeTier; }
    constexpr Bead material() const { return {tier - 1, element}; }

    /// What making one costs.
    constexpr std::int64_t silver() const { return tier <= FirstMadeTier ? 2000 : MaterialsEach * material().silver(); }

    int tier = FirstMadeTier; ///< From 0.
    int element = 0;          ///< From 0: fire, wood, water, metal, earth.
};

} // namespace kestu
