/*
 * Works out a partner's statistics by summing the bonuses of equipment, passive skills and the
 * team's form by attribute name, then feeding them to the formulas. The form and the beast levels
 * are kept in the calculator and apply to later calculations, so playerAva and factionInfo have to
 * be called before calculate. The names used for lookup must match the text of the attribute table
 * exactly, because an unknown name counts as no bonus.
 */
#include "utils/PartnerStats.h"

#include "gameModule/models/ItemVO.h"
#include "platform/Numbers.h"

#include <numeric>

namespace kestu {
namespace {

bool isPassiveSlot(int slot) {
    return slot == 2 || slot == 3;
}

} // namespace

void PartnerCalculator::Bonuses::add(const Row& attribute, double value) {
    Sum& sum = _sums[attribute["sxms"].text()];
    int& total = attribute["bfb"].wholeNumber() == 0 ? sum.flat : sum.points;
    // The total is cut to a whole number after each addition, not once at the end, so fractions
    // are lost one by one: 10.6 added twice gives 20, not 21.
    total = cut(total + value);
}

Bonus PartnerCalculator::Bonuses::operator[](const QString& name) const {
    const auto found = _sums.find(name);
    // Percentages are summed as whole points and become a fraction only here, so 15 points give
    // 0.15.
    return found == _sums.end() ? Bonus{} : Bonus{double(found->second.flat), found->second.points * 0.01};
}

void PartnerCalculator::playerAva(int avatarId) {
    for (const Row& form : _tables.table("huashen")) {
        if (form["txid"].number() == avatarId) {
            // Only the cells are kept, and calculateAva looks the attribute up later. If no row
            // matches, the bonus of an earlier call stays.
            _formBonus = form["fjsx"].fields();
            return;
        }
    }
}

auto PartnerCalculator::calculateEquip(int partnerId, std::span<const SocketItemVO* const> items) const -> Bonuses {
    Bonuses bonuses;
    std::map<int, int> piecesBySuit;
    for (const SocketItemVO* item : items) {
        if (item->stat != partnerId)
            continue;
        const Row row = _tables.getItem(item->tpl);
        // Leaving here also keeps a pet out of the suit count below.
        if (row["djlx"].wholeNumber() == ItemType::Pet)
            continue;

        // Reinforcements are percentages that add up before they multiply: 5 and 10 give 1.15.
        // They scale the base attributes only, not the extra ones.
        const double scale = 1 + std::accumulate(item->rein_att.begin(), item->rein_att.end(), 0.0) * 0.01;
        for (const int word : item->base_att)
            bonuses.add(_tables.getspecifications(Attribute::of(word).id), Attribute::of(word).value * scale);
        for (const int word : item->extra_att)
            bonuses.add(_tables.getspecifications(Attribute::of(word).id), Attribute::of(word).value);
        if (const int suit = row["sstzID"].number())
            ++piecesBySuit[suit];
    }
    for (const auto& [suit, pieces] : piecesBySuit) {
        for (const Cells& bonus : _tables.getSuit(suit)["sxjh"].entries()) {
            // Each entry holds a number of pieces, an attribute and a value. Every threshold that
            // is met counts, so four pieces also keep the bonus for two.
            if (pieces >= bonus[0].number())
                bonuses.add(_tables.getspecifications(bonus[1]), bonus[2].number());
        }
    }
    return bonuses;
}

auto PartnerCalculator::calculateSkill(const SocketPartnerVO& partner) const -> Bonuses {
    Bonuses bonuses;
    for (const SocketSkillVO& skill : partner.skills) {
        if (!isPassiveSlot(skill.slot))
            continue;
        const std::vector<Cells> effects = _tables.getSkill(skill.id)["jnszxg"].entries();
        // A first effect with attribute 0 drops the whole skill, including any effects after it.
        if (elementAt(effects, 0)[0].number() == 0)
            continue;
        for (const Cells& effect : effects)
            bonuses.add(_tables.getspecifications(effect[0]), effect[1].number());
    }
    return bonuses;
}

auto PartnerCalculator::calculateAva() const -> Bonuses {
    Bonuses bonuses;
    if (!_formBonus.empty())
        bonuses.add(_tables.getspecifications(_formBonus[0]), _formBonus[1].number());
    return bonuses;
}

PartnerStats PartnerCalculator::calculate(const SocketPartnerVO& partner,
                                          std::span<const SocketItemVO* const> items) const {
    using namespace FormulaHelper;
    const Row character = _tables.getCharacter(partner.tpl);
    const int profession = character["hbzylx"].wholeNumber();
    const Bonuses equip = calculateEquip(partner.id, items);
    const Bonuses skill = calculateSkill(partner);
    const Bonuses form = calculateAva();

    PartnerStats stats;
    stats.level = Partner_level(partner.exp, character["hbjgwpz"].wholeNumber());

    const auto primary = [&](auto formula, const QString& name) {
        // The bonus to all attributes joins the equipment's share, so its flat part and its
        // percentage go into the formula with those of the named attribute. The form is read only
        // here, so a form bonus to anything but these five has no effect.
        Bonus worn = equip[name];
        worn += equip["全属性提升"];
        return formula(character, stats.level, worn, skill[name], form[name]);
    };
    stats.con = primary(Partner_con, "根骨");
    stats.power = primary(Partner_power, "力量");
    stats.agi = primary(Partner_agi, "敏捷");
    stats.zl = primary(Partner_zl, "智力");
    stats.savvy = primary(Partner_savvy, "悟性");

    // From here on the formulas take the finished primary attributes, so those must be set first.
    stats.hp = Partner_hp(stats.con, equip["生命"], skill["生命"]);
    stats.mp = Partner_mp(equip["怒气回复值"]);
    stats.magicAttack = Partner_magic_ack(stats.zl, stats.savvy, equip["最小法术攻击"], equip["最大法术攻击"],
                                          equip["法术攻击"], skill["法术攻击"], profession, _beasts[0]);
    stats.physicalAttack =
        Partner_phy_ack(stats.power, stats.con, stats.agi, equip["最小物理攻击"], equip["最大物理攻击"],
                        equip["物理攻击"], skill["物理攻击"], profession, _beasts[1]);
    stats.magicDefence = Partner_magic_def(stats.savvy, equip["法术防御"], skill["法术防御"], profession, _beasts[2]);
    stats.physicalDefence = Partner_phy_def(stats.agi, equip["物理防御"], skill["物理防御"], profession, _beasts[3]);

    // Only flat amounts count toward ratings, and percentages are ignored. A hundred points make
    // one percent: a spirit with a critical rating of 250 gets 10 + 35 + 2.5 = 47.5.
    const auto rating = [&](const QString& name) { return equip[name].flat + skill[name].flat; };
    const int nimble = profession == Profession::Spirit ? 35 : 0;
    stats.ignoreDodge = rating("忽视闪避等级") / 100;
    stats.dodge = nimble + rating("闪避等级") / 100;
    stats.crit = 10 + nimble + rating("暴击等级") / 100;
    stats.resilience = rating("韧性等级") / 100;
    stats.critDamage = 150 + rating("暴击伤害等级") / 100;
    stats.deadly = cut(rating("必杀等级"));
    stats.luck = cut(equip["福缘"].flat * (1 + equip["福缘"].fraction));
    return stats;
}

} // namespace kestu
