/*
 * Computes a partner's figures: quality names and colours, levels from experience, attributes,
 * attack, defence and an equipment score. The five attributes grow from the character's row
 * through `grown`; hit points, attack and defence take finished attributes as arguments. Both
 * kinds pass through `raised`, which applies the bonuses and cuts to a whole number.
 */
#include "utils/FormulaHelper.h"

#include "platform/Numbers.h"

#include <numeric>

namespace kestu::FormulaHelper {
namespace {

struct Quality {
    const char* name = "";
    std::uint32_t color = 0;
};

// Indexed by `pz`; entry 0 is a blank without a name.
constexpr std::array<Quality, 8> Qualities{{{},
                                            {"普通", 0xFFFFFF},
                                            {"精良", 0x0DED22},
                                            {"稀有", 0x33D8FF},
                                            {"无瑕", 0xFFF222},
                                            {"完美", 0xFF53E5},
                                            {"史诗", 0xFF761B},
                                            {"传说", 0xFF2020}}};

// By profession.
constexpr std::array<double, 6> PhysicalDefenceFactors{0, 2, 3, 1, 1, 3};
// Slot 0 gives no base at all, so defence then comes from the flat bonuses alone.
constexpr std::array<double, 6> MagicDefenceFactors{0, 1, 1, 2.5, 3, 1};

// Flat parts and fractions are summed apart and multiplied once, so percentages add up rather than
// compound. A base of 100 with 20 flat and two fractions of 0.25 gives 120 * 1.5 = 180; a guild's
// 25 percent makes it 120 * 1.75 = 210.
int raised(double base, std::initializer_list<Bonus> bonuses, double guildPercent = 0) {
    Bonus total{base, 1};
    for (const Bonus& bonus : bonuses)
        total += bonus;
    return cut(total.flat * (total.fraction + guildPercent * 0.01));
}

// Level 1 has the base alone. A base of 10 and a growth of 3 give 10 + 3 * 4 = 22 at level 5.
double grown(const Row& character, const char* base, const char* growth, int level) {
    return character[base].wholeNumber() + character[growth].wholeNumber() * (level - 1.0);
}

// The total experience needed to have gained so many levels: for quality 2 and three levels, 5 * 2
// * 27 = 270.
double levelStart(int pz, double levelsGained) {
    return 5.0 * pz * levelsGained * levelsGained * levelsGained;
}

} // namespace

std::uint32_t calculatePzColor(int pz) {
    return elementAt(Qualities, pz).color;
}

QString calculatePzString(int pz) {
    return elementAt(Qualities, pz).name;
}

int Partner_level(double exp, int pz) {
    // A hair above a third, or the cube root of 64 would fall short of 4.
    constexpr double Third = 0.3333333333333334;
    // The inverse of `levelStart`: at quality 2, 270 / 10 is 27, whose cube root 3 gives level 4.
    // `pz` must not be 0, as it divides.
    return 1 + cut(std::pow(exp / (5.0 * pz), Third));
}

// Levels count from 1, so level 4 starts where three levels have been gained.
std::int64_t Partner_levelExp(int pz, int level) {
    return cut64(levelStart(pz, level - 1.0));
}

std::int64_t Partner_currentExp(int pz, int level) {
    // The span of this one level, not a total: level 4 at quality 2 takes 640 - 270 = 370.
    return cut64(levelStart(pz, level) - levelStart(pz, level - 1.0));
}

double Partner_ShowExp(double usableExp, double currentExp) {
    // A share, not a percentage: 185 of 370 gives 0.5. `currentExp` must not be 0.
    return usableExp / currentExp;
}

int Partner_con(const Row& character, int level, Bonus equip, Bonus skill, Bonus avatar) {
    return raised(grown(character, "csgg", "czgg", level), {equip, skill, avatar});
}

int Partner_power(const Row& character, int level, Bonus equip, Bonus skill, Bonus avatar) {
    return raised(grown(character, "csll", "czll", level), {equip, skill, avatar});
}

int Partner_agi(const Row& character, int level, Bonus equip, Bonus skill, Bonus avatar) {
    return raised(grown(character, "csmj", "czmj", level), {equip, skill, avatar});
}

int Partner_zl(const Row& character, int level, Bonus equip, Bonus skill, Bonus avatar) {
    return raised(grown(character, "cszl", "czzl", level), {equip, skill, avatar});
}

int Partner_savvy(const Row& character, int level, Bonus equip, Bonus skill, Bonus avatar) {
    return raised(grown(character, "cswx", "czwx", level), {equip, skill, avatar});
}

int Partner_hp(int con, Bonus equip, Bonus skill) {
    return raised(con * 10.0, {equip, skill});
}

int Partner_mp(Bonus equip) {
    // With a base of 0, a fraction raises only the flat part of the equipment's own bonus.
    return raised(0, {equip});
}

AttackRange Partner_phy_ack(int power, int con, int agi, Bonus min, Bonus max, Bonus wl, Bonus skill, int zylx,
                            double fac) {
    // A profession without a case keeps plain power. With power 100, con 30 and agi 50, Berserker
    // gets 230, Warrior 400 and Spirit 200.
    double base = power;
    switch (zylx) {
    case Profession::Berserker: base = power * 2.0 + con; break;
    case Profession::Warrior: base = power * 4.0; break;
    case Profession::Spirit: base = power + agi * 2.0; break;
    }
    // The two ends differ only in their own bonus; `wl`, `skill` and the guild's percentage raise
    // both alike.
    return {raised(base, {min, wl, skill}, fac), raised(base, {max, wl, skill}, fac)};
}

AttackRange Partner_magic_ack(int zl, int savvy, Bonus min, Bonus max, Bonus fs, Bonus skill, int zylx, double fac) {
    // With `zl` 100 and savvy 40, Fairy gets 350, Sage 240 and the others 100.
    double base = zl;
    switch (zylx) {
    case Profession::Fairy: base = zl * 3.5; break;
    case Profession::Sage: base = zl * 2.0 + savvy; break;
    }
    return {raised(base, {min, fs, skill}, fac), raised(base, {max, fs, skill}, fac)};
}

int Partner_phy_def(int agi, Bonus equip, Bonus skill, int zylx, double fac) {
    return raised(agi * elementAt(PhysicalDefenceFactors, zylx), {equip, skill}, fac);
}

int Partner_magic_def(int savvy, Bonus equip, Bonus skill, int zylx, double fac) {
    return raised(savvy * elementAt(MagicDefenceFactors, zylx), {equip, skill}, fac);
}

int EquipCombat(const EquipStats& stats) {
    // Only the lower ends of both attack ranges count, along with every entry of `sxgj`.
    const double attack = std::accumulate(stats.sxgj.begin(), stats.sxgj.end(), stats.wlMin + stats.fsMin);
    const double defence = std::accumulate(stats.sxfy.begin(), stats.sxfy.end(), stats.wlfy + stats.fsfy);
    // The weighted parts are summed before the cut: 100 hp, 50 attack and 40 defence alone give 30
    // + 20 + 8 = 58.
    return cut(stats.hp * 0.3 + attack * 0.4 + defence * 0.2 + stats.mz * 0.015 + stats.sb * 0.015 + stats.bj * 0.02 +
               stats.rx * 0.02 + stats.bjsh * 0.025 + stats.bs * 0.005);
}

} // namespace kestu::FormulaHelper
