/*
 * Fills the sheet of one partner from the shown team. The close, back and arrow buttons, the
 * doOpenDetail signal and refreshParView() drive it, and what they show goes through open(), which
 * settles _index and _partner before the show helpers read them. Those helpers dereference
 * _partner unchecked, so they may run only after open() has found a partner. Other screens are
 * reached by dispatching on the signal bus, the skill and equipment ones with _index rather than
 * the partner itself.
 */
#include "gameModule/views/partner/PartnerViewDetail.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/partner/PartnerItems.h"
#include "libs/utils/MCButton.h"
#include "utils/PartnerGrowth.h"

namespace kestu {
namespace {

/// By `Skill::Slot`.
constexpr std::array SkillCells{"", "btn_skill_initiative_use", "btn_skill_passivity_use1", "btn_skill_passivity_use2",
                                "btn_skill_awaken_use"};

/// Shows an icon, or with the id 0 none, above a holder's backdrop.
void showIcon(Container& holder, const QString& kind, int id, Point position = {}) {
    // Disposal starts at child 1, so the backdrop at 0 stays while the icon of the previous call
    // goes; otherwise repeated refreshes would pile up pictures.
    holder.disposeChildren(1);
    const Ref<PictureSlot> icon = holder.add<PictureSlot>();
    icon->setPosition(position);
    icon->loadIcon(kind, id);
}

// Picks the attack range for showStatistics(): physical for these three professions, magic for any
// other value.
bool fightsByHand(int profession) {
    return profession == Profession::Berserker || profession == Profession::Warrior || profession == Profession::Spirit;
}

} // namespace

PartnerViewDetail::PartnerViewDetail(Ref<Clip> view, PartnerViewSignalBus& signals, const ShownTeam& team,
                                     bool readOnly)
    : _view(std::move(view)), _signals(signals), _team(team) {
    own<MCButton>(_view->clip("btn_close"), signals.closeView.relay(this));
    own<MCButton>(_view->clip("btn_back"), signals.doOpenSurvey.relay(this));
    // The arrows pass _index - 1 or _index + 1 unchecked, since open() clamps the result.
    addButton(this, _view->clip("btn_left"), [this] { open(_index - 1); });
    addButton(this, _view->clip("btn_right"), [this] { open(_index + 1); });
    // _partner is null until open() has found someone, hence the test before dispatching. This
    // button is wired outside the readOnly condition, so it also works on another player's sheet.
    addButton(this, _view->clip("btn_attribute"), [this] {
        playSound(Sound::Click);
        if (_partner)
            _signals.doOpenAttribute.dispatch(_partner);
    });
    _view->node("btn_back")->setVisible(!readOnly);
    if (!readOnly)
        addLinks();
    signals.doOpenDetail.add({this, &PartnerViewDetail::open});
}

void PartnerViewDetail::addLinks() {
    addButton(this, _view->clip("btn_skillMC"), [this] {
        _signals.doOpenSkillView.dispatch({_index, Skill::ActiveSlot, false});
    });
    // Slot values index SkillCells directly, so the enum and the array must keep the same order.
    for (int slot = Skill::ActiveSlot; slot <= Skill::AwakenSlot; ++slot)
        addButton(this, _view->clip(SkillCells[slot])->clip("skillMC"), [this, slot] { openSkill(slot); });
    for (int type = ItemType::Hat; type <= ItemType::Pet; ++type) {
        addButton(this, _view->clip(concat("btn_equip", type)), [this, type] {
            playSound(Sound::Click);
            // Just the last digit of the type is sent: a type 12 would travel as 2.
            _signals.doOpenChangeEquipView.dispatch({_index, type % 10, false});
        });
    }
}

void PartnerViewDetail::openSkill(int slot) {
    // The null test comes first, so without a partner mayAwaken is false and nothing is
    // dereferenced.
    const bool mayAwaken = _partner && _partner->hbjgwpz() >= Skill::AwakeningQuality;
    playSound(Sound::Click);
    // Below the awakening quality the awaken slot is lowered to the second passive one, while
    // lower slots pass unchanged: by the order of SkillCells, 4 becomes 3 and 2 stays 2.
    _signals.doOpenSkillView.dispatch(
        {_index, mayAwaken ? slot : std::min<int>(slot, Skill::SecondPassiveSlot), false});
}

void PartnerViewDetail::refreshParView() {
    if (_view->visible())
        open(_index);
}

void PartnerViewDetail::open(std::optional<int> index) {
    const int last = _team.partners().size() - 1;
    // The upper bound is applied before the lower one. With five partners, 7 becomes 4 and -1
    // becomes 0. An empty roster makes last -1, and the outer max still yields 0; std::clamp would
    // be undefined with such crossed bounds.
    _index = std::max(std::min(index.value_or(_index), last), 0);
    _partner = _team.partners().at(_index);
    _view->node("btn_left")->setVisible(_index > 0);
    _view->node("btn_right")->setVisible(_index < last);
    // For an empty roster both arrows are hidden by now, as 0 is neither above 0 nor below -1. The
    // helpers below need a partner.
    if (!_partner)
        return;
    showFigure(*_view->clip("parIcon"), *_partner);
    showNameAndProfession(*_view, *_partner);
    showStatistics();
    showSkills();
    showEquipment();
}

void PartnerViewDetail::showStatistics() {
    const PartnerStats stats = _team.statsOf(*_partner);
    const AttackRange attack = fightsByHand(_partner->hbzylx()) ? stats.physicalAttack : stats.magicAttack;
    _view->text("txt_level")->setText("等级:", stats.level);
    _view->text("txt_phy_ack")->setText(attack.min, "-", attack.max);
    for (const auto& [name, value] : {std::pair{"txt_capacity", _partner->capacity},
                                      {"txt_con", stats.con},
                                      {"txt_power", stats.power},
                                      {"txt_agi", stats.agi},
                                      {"txt_int", stats.zl},
                                      {"txt_savvy", stats.savvy},
                                      {"txt_hp", stats.hp},
                                      {"txt_mp", stats.mp},
                                      {"txt_phy_def", stats.physicalDefence},
                                      {"txt_magic_def", stats.magicDefence}})
        _view->text(name)->setText(value);
}

void PartnerViewDetail::showSkills() {
    for (int slot = Skill::ActiveSlot; slot <= Skill::AwakenSlot; ++slot) {
        const int id = heldSkill(*_partner, slot);
        // An unfilled slot gets an empty row instead of being skipped, so the cell is rewritten
        // and does not keep the previous partner's skill.
        const Row skill = id != 0 ? config().getSkill(id) : Row();
        const Ref<Clip> cell = _view->clip(SkillCells[slot]);
        cell->text("txt_skill_name")->setText(skill["jnmc"]);
        showIcon(*cell->clip("iconMC"), "skill", skill["jniconid"].number(), {4, 4});
    }
}

void PartnerViewDetail::showEquipment() {
    const std::vector<Ref<ItemVO>> worn = _team.wornBy(*_partner);
    for (int type = ItemType::Hat; type <= ItemType::Pet; ++type) {
        // When nothing of this type is worn, find() returns end() and the difference equals the
        // size, such as 3 for three items; elementAt() turns that place into null.
        const Ref<ItemVO> item = elementAt(worn, std::ranges::find(worn, type, &ItemVO::type) - worn.begin());
        const Ref<Clip> cell = _view->clip(concat("btn_equip", type));
        cell->node("hint")->setVisible(!item);
        cell->node("pzIcon")->setVisible(bool(item));
        cell->clip("pzIcon")->gotoAndStop(item ? item->pz() : 1);
        showIcon(*cell->clip("equipIcon"), "item", item ? item->imageKey() : 0);
    }
}

} // namespace kestu
