#pragma once

#include "commonModule/models/Table.h"

#include <array>

namespace kestu {

/// The codes of the characters' column `hbzylx`. Fairies and sages fight with magic.
namespace Profession {
inline constexpr int Berserker = 1; // 战狂
inline constexpr int Warrior = 2;   // 斗将
inline constexpr int Fairy = 3;     // 仙灵
inline constexpr int Sage = 4;      // 尊者
inline constexpr int Spirit = 5;    // 精灵
} // namespace Profession

/// What one source adds to a statistic: `flat` to the base value and `fraction` to the multiplier.
struct Bonus {
    double flat = 0;
    double fraction = 0;

    Bonus& operator+=(const Bonus& other) {
        flat += other.flat;
        fraction += other.fraction;
        return *this;
    }
};

struct AttackRange {
    int min = 0;
    int max = 0;

    bool operator==(const AttackRange&) const = default;
};

/// The attributes that count toward an equipment's combat power. Elements run metal, wood, water, fire, earth.
struct EquipStats {
    double hp = 0;
    double wlMin = 0;             ///< least physical attack
    double fsMin = 0;             ///< least magic attack
    std::array<double, 5> sxgj{}; ///< element attacks
    double wlfy = 0;              ///< physical defence
    double fsfy = 0;              ///< magic defence
    std::array<double, 5> sxfy{}; ///< element defences
    double mz = 0;                ///< ignore dodge
    double sb = 0;                ///< dodge
    double bj = 0;                ///< critical
    double rx = 0;                ///< toughness
    double bjsh = 0;              ///< critical damage
    double bs = 0;                ///< kill
};

/// The arithmetic of qualities, partners and equipment. The server does the same sums, so their order matters.
namespace FormulaHelper {

/// 0xRRGGBB of quality 1 to 7, else black.
std::uint32_t calculatePzColor(int pz);
QString calculatePzString(int pz);

int Partner_level(double exp, int pz);

/// The experience at which a level starts, and its span from there.
std::int64_t Partner_levelExp(int pz, int level);
std::int64_t Partner_currentExp(int pz, int level);

/// How full the experience bar is.
double Partner_ShowExp(double usableExp, double currentExp);

/// Constitution, strength, agility, intelligence and savvy, from a row of the characters table.
int Partner_con(const Row& character, int level, Bonus equip = {}, Bonus skill = {}, Bonus avatar = {});
int Partner_power(const Row& character, int level, Bonus equip = {}, Bonus skill = {}, Bonus avatar = {});
int Partner_agi(const Row& character, int level, Bonus equip = {}, Bonus skill = {}, Bonus avatar = {});
int Partner_zl(const Row& character, int level, Bonus equip = {}, Bonus skill = {}, Bonus avatar = {});
int Partner_savvy(const Row& character, int level, Bonus equip = {}, Bonus skill = {}, Bonus avatar = {});

int Partner_hp(int con, Bonus equip = {}, Bonus skill = {});

/// Rage regeneration.
int Partner_mp(Bonus equip);

/// `min` and `max` raise one end of the range, `wl` or `fs` both; `zylx` is the profession and `fac` the guild's
/// bonus in percent.
AttackRange Partner_phy_ack(int power, int con, int agi, Bonus min, Bonus max, Bonus wl, Bonus skill, int zylx,
                            double fac);
AttackRange Partner_magic_ack(int zl, int savvy, Bonus min, Bonus max, Bonus fs, Bonus skill, int zylx, double fac);
int Partner_phy_def(int agi, Bonus equip, Bonus skill, int zylx, double fac);
int Partner_magic_def(int savvy, Bonus equip, Bonus skill, int zylx, double fac);

int EquipCombat(const EquipStats& stats);

} // namespace FormulaHelper

} // namespace kestu
