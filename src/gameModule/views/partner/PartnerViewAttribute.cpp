/*
 * Fills the attribute sheet whenever `doOpenAttribute` brings a partner: picture and name first,
 * then the statistics that the shown team works out, then attack and defence by element. The
 * element fields start at zero and are overwritten only if the partner wears a pet. Values other
 * than level and capacity pass through `showValue`, which gives them their common colour.
 */
#include "gameModule/views/partner/PartnerViewAttribute.h"

#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/partner/PartnerItems.h"
#include "libs/utils/MCButton.h"

namespace kestu {
namespace {

// The order matters twice: it follows the attribute ids from `GoldAttack` on, and it indexes the
// pet's defences. The words are also the middle of the field names, as in `txt_gold_ack`.
constexpr std::array Elements{"gold", "wood", "water", "fire", "soil"};

/// The attribute id of the first element's attack; the others follow.
constexpr int GoldAttack = 61;
constexpr int PetAttackScale = 10'000;

QString rangeText(const AttackRange& range) {
    return concat(range.min, "-", range.max);
}

QString percentText(double percent) {
    // The value is already a percentage and is cut to two decimals: 12.3456 becomes 1235 / 100,
    // shown as 12.35%.
    return concat(std::round(percent * 100) / 100, "%");
}

} // namespace

PartnerViewAttribute::PartnerViewAttribute(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team)
    : _view(std::move(view)), _team(team), _portrait(_view->clip("portraitIcon")->add<PictureSlot>()) {
    own<MCButton>(_view->clip("btn_close"), signals.closeView.relay(this));
    // Goes back without naming a position. The bus is captured by reference and so must outlive
    // the button.
    addButton(this, _view->clip("btn_back"), [&signals] { signals.doOpenDetail.dispatch(std::nullopt); });
    signals.doOpenAttribute.add({this, &PartnerViewAttribute::open});
}

void PartnerViewAttribute::open(const Ref<PartnerVO>& partner) {
    _portrait->loadIcon("character", partner->skin());
    showNameAndProfession(*_view, *partner);
    _view->clip("pzIcon")->gotoAndStop(partner->hbjgwpz());
    _view->text("txt_capacity")->setText("战力:", partner->capacity);
    showStatistics(_team.statsOf(*partner));

    // The fields keep the text of the partner shown before, so they are reset for one without a
    // pet.
    for (const char* element : Elements) {
        showValue(concat("txt_", element, "_ack"), "0");
        showValue(concat("txt_", element, "_def"), "0");
    }
    for (const Ref<ItemVO>& item : _team.wornBy(*partner)) {
        if (item->type() == ItemType::Pet)
            showPet(*item);
    }
}

void PartnerViewAttribute::showStatistics(const PartnerStats& stats) {
    _view->text("txt_level")->setText("等级:", stats.level);
    // The first entry settles the pair type for the whole list, so each value is turned into text
    // here, whatever its number type.
    for (const auto& [field, value] : {std::pair{"txt_luc", toText(stats.luck)},
                                       {"txt_con", toText(stats.con)},
                                       {"txt_power", toText(stats.power)},
                                       {"txt_agi", toText(stats.agi)},
                                       {"txt_int", toText(stats.zl)},
                                       {"txt_savvy", toText(stats.savvy)},
                                       {"txt_hp", toText(stats.hp)},
                                       {"txt_mp", toText(stats.mp)},
                                       {"txt_phy_ack", rangeText(stats.physicalAttack)},
                                       {"txt_magic_ack", rangeText(stats.magicAttack)},
                                       {"txt_phy_def", toText(stats.physicalDefence)},
                                       {"txt_magic_def", toText(stats.magicDefence)},
                                       {"txt_dex", percentText(stats.ignoreDodge)},
                                       {"txt_eva", percentText(stats.dodge)},
                                       {"txt_crit", percentText(stats.crit)},
                                       {"txt_resilience", percentText(stats.resilience)},
                                       {"txt_crit_damage", percentText(stats.critDamage)},
                                       {"txt_deadly", toText(stats.deadly)}})
        showValue(field, value);
}

void PartnerViewAttribute::showPet(const ItemVO& pet) {
    // Both lists run by slot: `order` tells which attribute a slot holds, `pet_atks` its value.
    const std::vector<int> order = pet.pet_atks_order();
    for (int slot = 0; slot < sizeOf(order); ++slot) {
        // Only the remainder is shown, so 30125 gives 125. The remainder of a negative number is
        // negative in C++, and is raised to zero.
        const int attack = std::max(elementAt(pet.pet_atks(), slot) % PetAttackScale, 0);
        // Id 63 gives index 2, water. An id outside the five elements yields null and its slot is
        // skipped. The subtraction is done in 64 bits so that an extreme id cannot overflow.
        if (const char* element = elementAt(Elements, std::int64_t{order[slot]} - GoldAttack))
            showValue(concat("txt_", element, "_ack"), toText(attack));
    }
    // Defences come in the order of `Elements`, not of the slots, and grow with the pet's level:
    // 1.5 at level 10 shows 15.
    const Cells defences = pet.pet_base_defs();
    for (int i = 0; i < sizeOf(Elements); ++i)
        showValue(concat("txt_", Elements[i], "_def"), toText(defences[i].real() * pet.pet_level()));
}

void PartnerViewAttribute::showValue(const QString& field, const QString& value) {
    _view->text(field)->setHtml("<font color='#ff9900'>", value, "</font>");
}

} // namespace kestu
