#pragma once

#include "commonModule/models/Table.h"

#include <array>

// The rules by which partners grow, as far as both the screens and the server know them.

namespace kestu {

/// The experience that a partner of this quality and experience gives when it is fed to another.
std::int64_t fodderExp(int quality, int exp);

/// The same for one soul, from its row of the items table.
int soulExp(const Row& soul);

/// A guardian beast's level, which is also its bonus in percent.
int guardianBeastLevel(int exp);

/// A skill's id is 301 K P II LL: its kind, profession, number and level.
namespace Skill {

enum Slot { ActiveSlot = 1, FirstPassiveSlot, SecondPassiveSlot, AwakenSlot };

/// The first four digits of an id.
enum Kind { Passive = 3011, Active = 3012, Awakening = 3013, Signature = 3015 };

inline constexpr int MaxLevel = 5;
inline constexpr int AwakeningQuality = 4;

/// The level-one ids from which a slot draws.
using Candidates = std::array<int, 8>;
Candidates candidates(const Row& character, int slot);

constexpr int kindOf(int id) {
    return id / 100'000;
}

constexpr int levelOf(int id) {
    return id % 10;
}

constexpr int pagesToUpgrade(int level) {
    return level * 30;
}

constexpr int pillsToReroll(int slot) {
    return slot == AwakenSlot ? 5 : 1;
}

} // namespace Skill

struct SocketPartnerVO;

/// The id of the skill in a `Skill::Slot`, or 0.
int heldSkill(const SocketPartnerVO& partner, int slot);

} // namespace kestu
