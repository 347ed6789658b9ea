/*
 * Builds the game's item from a wire record and derives its combat power and sort keys. Attribute
 * words are matched by name to fields of a stats struct, which then goes to the power formula. The
 * constructor computes these values once, so a later change to the record's fields does not renew
 * them. The template row, in contrast, is fetched on demand and follows `tpl`.
 */
#include "gameModule/models/ItemVO.h"

#include "utils/FormulaHelper.h"

#include <numeric>
#include <utility>

namespace kestu {
namespace {

using StatsByName = std::unordered_map<QString, double EquipStats::*>;

// A base attribute replaces an earlier one of its name. Of the extra attributes, some add up and some replace.
const StatsByName BaseStats{
    {"生命", &EquipStats::hp},         {"最小物理攻击", &EquipStats::wlMin}, {"最小法术攻击", &EquipStats::fsMin},
    {"物理防御", &EquipStats::wlfy},   {"法术防御", &EquipStats::fsfy},      {"暴击伤害等级", &EquipStats::bjsh},
    {"忽视闪避等级", &EquipStats::mz}, {"闪避等级", &EquipStats::sb}};
const StatsByName AddingExtras{{"生命", &EquipStats::hp},
                               {"忽视闪避等级", &EquipStats::mz},
                               {"闪避等级", &EquipStats::sb},
                               {"暴击伤害等级", &EquipStats::bjsh}};
const StatsByName ReplacingExtras{
    {"暴击等级", &EquipStats::bj}, {"韧性等级", &EquipStats::rx}, {"必杀等级", &EquipStats::bs}};

// Attack comes from the pet's own words, defence from the template times the level. Two entries in
// `rein_att` mean level 3, so a template defence of 40 counts as 120.
void countElements(EquipStats& stats, const SocketItemVO& pet, const Row& row) {
    const Cells defences = row["sxfy"].fields();
    const double level = sizeOf(pet.rein_att) + 1;
    for (int element = 0; element < sizeOf(stats.sxgj); ++element) {
        stats.sxgj[element] = Attribute::of(elementAt(pet.base_att, element)).value;
        stats.sxfy[element] = defences[element].number() * level;
    }
}

void countAttributes(EquipStats& stats, const SocketItemVO& item, const ConfigTables& tables) {
    // The word 30000250 has id 3 and value 250. The result is null when the attribute's name is
    // not in the given table, and the loops below then pass over the word.
    const auto statOf = [&](const StatsByName& names, int word) -> double* {
        const auto stat = names.find(tables.getspecifications(Attribute::of(word).id)["sxms"].text());
        return stat == names.end() ? nullptr : &(stats.*stat->second);
    };

    // The sum is a percentage on base attributes only: entries 5 and 7 turn 200 into 200 * 1.12 =
    // 224.
    const int strengthening = std::accumulate(item.rein_att.begin(), item.rein_att.end(), 0);
    for (const int word : item.base_att) {
        if (double* stat = statOf(BaseStats, word))
            *stat = cut(Attribute::of(word).value * (1 + strengthening * 0.01));
    }
    for (const int word : item.extra_att) {
        if (double* sum = statOf(AddingExtras, word))
            *sum += Attribute::of(word).value;
        else if (double* stat = statOf(ReplacingExtras, word))
            *stat = Attribute::of(word).value;
    }
}

} // namespace

int equipmentPower(const SocketItemVO& item, const ConfigTables& tables) {
    const Row row = tables.table("items").find(item.tpl);
    const int type = row["djlx"].number();
    EquipStats stats;
    if (type == ItemType::Pet)
        countElements(stats, item, row);
    else if (!ItemType::isEquipment(type))
        return 0;
    countAttributes(stats, item, tables);
    return FormulaHelper::EquipCombat(stats);
}

ItemVO::ItemVO(SocketItemVO record) : SocketItemVO(std::move(record)) {
    zl = equipmentPower(*this);
    // Quality first, then template: quality 5 and template 104100003 give 5104100003, which needs
    // 64 bits.
    soulPrice = cut64(pz() * 1e9 + tpl);
    // Uses `zl`, so it must come after it. Level 60, quality 4 and power 8500 give 604008500;
    // level outweighs quality, and quality outweighs power below a million.
    equipPrice = cut64(sydj() * 1e7 + pz() * 1e6 + zl);
}

// Takes the default constructor, so power and both sort keys stay 0.
Ref<ItemVO> ItemVO::ofTemplate(int tpl, int count) {
    auto item = make<ItemVO>();
    item->tpl = tpl;
    item->count = count;
    return item;
}

const Row& ItemVO::row() const {
    // `exchange` notes the new template and yields the old one, so the table is searched again
    // only after `tpl` has changed.
    if (std::exchange(_rowTpl, tpl) != tpl)
        _row = config().getItem(tpl);
    return _row;
}

std::vector<int> ItemVO::pet_atks_order() const {
    std::vector<int> ids;
    for (const Cells& slot : row()["sxgj"].entries())
        ids.push_back(slot[0].number());
    return ids;
}

std::vector<std::pair<int, int>> ItemVO::pet_atk_interval() const {
    std::vector<std::pair<int, int>> ranges;
    for (const Cells& slot : row()["sxgj"].entries())
        ranges.emplace_back(slot[1].number(), slot[2].number());
    return ranges;
}

// `stat` holds the wearer's id, or 0 for nobody; a wearer missing from the roster gives an empty
// name.
QString ItemVO::pet_master(const PartnerMap& roster) const {
    if (stat == 0)
        return "未装备";
    const Ref<PartnerVO> wearer = roster.get(stat);
    return wearer ? wearer->hbmc() : QString();
}

std::vector<Ref<ItemVO>> makeItems(const std::vector<SocketItemVO>& records) {
    std::vector<Ref<ItemVO>> items;
    for (const SocketItemVO& record : records)
        items.push_back(make<ItemVO>(record));
    return items;
}

} // namespace kestu
