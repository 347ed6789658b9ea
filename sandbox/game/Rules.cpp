/*
 * Turns rows of the config tables into the numbers and yes-or-no answers that the game's rules
 * need. The functions keep no state, so each result follows from the arguments alone. Costs and
 * rewards leave their cells through goodsIn, while a partner's statistics, pet and skills come
 * together in powerOf.
 */
#include "sandbox/game/Rules.h"

#include "platform/Numbers.h"
#include "utils/EquipmentRules.h"

namespace kestu::sandbox {

std::vector<Goods> goodsIn(const Cell& cell) {
    std::vector<Goods> goods;
    for (const Cells& fields : cell.entries()) {
        // A lone field at the end of an entry makes no pair and is skipped. A template named twice
        // stays two Goods, since nothing is summed here.
        for (int index = 0; index + 1 < fields.size(); index += 2) {
            const Goods each{fields[index].number(), fields[index + 1].number64()};
            if (each.tpl != 0 && each.count != 0)
                goods.push_back(each);
        }
    }
    return goods;
}

std::vector<Goods> times(std::vector<Goods> goods, int factor) {
    for (Goods& each : goods)
        each.count *= factor;
    return goods;
}

int itemNamed(const ConfigTables& tables, const QString& name) {
    const Table& items = tables.table("items");
    const auto found = std::ranges::find_if(items, [&](const Row& item) { return item["djmc"].text() == name; });
    return found == items.end() ? 0 : found->id();
}

// Takes two hops through the same column: the soul's leads to an item, and that item's holds the
// character.
int characterOf(const ConfigTables& tables, const Row& soul) {
    return tables.getItem(soul["jnsxxID"])["jnsxxID"].number();
}

// Level 1 and lower start at 0, level 2 at 102 and level 3 at 132. Level 182 is the last whose
// result fits an int.
int expOfLevel(int level) {
    const int passed = level - 1;
    return passed <= 0 ? 0 : 100 + 2 * passed * passed * passed * passed;
}

bool stacks(const Row& item) {
    const int type = item["djlx"].number();
    return !ItemType::isEquipment(type) && type != ItemType::Pet;
}

bool fits(const Row& item, const Row& character, int level) {
    return EquipmentRules::fits(item, level, character["hbzylx"].number());
}

int strengtheningLimit(const Row& item) {
    return EquipmentRules::maxRows(item["pz"].number());
}

int soulsNeeded(const Row& soul) {
    return (soul["pz"].number() + 2) * 10;
}

int powerOf(const ConfigTables& tables, const SocketPartnerVO& partner, const PartnerStats& stats,
            const std::vector<const SocketItemVO*>& worn) {
    double power = FormulaHelper::EquipCombat({.hp = double(stats.hp),
                                               .wlMin = double(stats.physicalAttack.min),
                                               .fsMin = double(stats.magicAttack.min),
                                               .wlfy = double(stats.physicalDefence),
                                               .fsfy = double(stats.magicDefence)});
    for (const SocketItemVO* item : worn) {
        if (tables.getItem(item->tpl)["djlx"].number() == ItemType::Pet)
            power += equipmentPower(*item, tables);
    }

    // The last digit of a skill's id is its level.
    constexpr double GainPerSkillLevel = 0.02;
    // An awaken ending in 1 and two slotted skills ending in 2 make 5 levels, which multiplies the
    // power by 1.1. Skills in slot 0 add nothing.
    int skillLevels = partner.awaken % 10;
    for (const SocketSkillVO& skill : partner.skills)
        skillLevels += skill.slot != 0 ? skill.id % 10 : 0;
    return cut(power * (1 + skillLevels * GainPerSkillLevel));
}

} // namespace kestu::sandbox
