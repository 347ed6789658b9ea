/*
 * Shows one partner's four skill slots, the candidates for the chosen slot and the details of one
 * skill. `setData` leads to `refreshView`, which picks the partner and goes on through `showSlots`
 * and `selectSlot` to the ring and the details. A draw sends its request and starts the roll at
 * once; `lotterySkill` then steers the marker to the answer, and `stopRolling` refreshes the view
 * at the end. `_partner` and `_slot` must stay put in between, so the view takes no presses and
 * skips refreshes while the marker runs.
 */
#include "gameModule/views/skill/SkillView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/PartnerPackets.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "core/AppSettings.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/views/common/Flash.h"
#include "gameModule/views/common/Profession.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/skill/SkillCell.h"
#include "gameModule/views/skill/SkillRoll.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/utils/MCButton.h"
#include "platform/display/Tween.h"
#include "utils/FormulaHelper.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

using namespace Skill;

// What differs in the layout from slot to slot: the cell's clip, the frame around the ring's
// cells, and the height at which the upgrade flash plays.
struct SlotLook {
    const char* cell;
    int ringFrame;
    double flashY;
};

// The slots are numbered without gaps from ActiveSlot to AwakenSlot; `at` throws for a slot
// outside them.
const SlotLook& lookOf(int slot) {
    static constexpr std::array<SlotLook, 4> Looks{{{"btn_skill_initiative_use", 1, 95},
                                                    {"btn_skill_passivity_use1", 2, 215},
                                                    {"btn_skill_passivity_use2", 2, 325},
                                                    {"btn_skill_awaken_use", 3, 448}}};
    return Looks.at(slot - ActiveSlot);
}

// The held skill's cell follows the candidates in `_ring`, so its index equals their number.
constexpr int HeldCell = std::tuple_size_v<Candidates>;
// Matches no cell, so checking it unchecks the whole ring.
constexpr int NoCell = -1;
constexpr int EmptyLevelFrame = 6;
constexpr Millis FlashTime = 600;
constexpr int PillPrice = 20;

/// The cost `flxh` that marks a passive skill; an awakening's is 0.
constexpr int PassiveCost = 99'999;

/// Keeps a description of one, two or three lines in the middle of its box.
double descriptionY(const QString& text) {
    // Lines are reckoned in bytes, not characters: 33 bytes still count as one line, 34 to 66 as
    // two, and more as three.
    constexpr int BytesPerLine = 33;
    const int bytes = ZDStringHelper::byteLength(text);
    return bytes <= BytesPerLine ? 158 : bytes <= 2 * BytesPerLine ? 149 : 140;
}

bool showNeed(TextField& field, const QString& text, bool met) {
    field.setText(text);
    field.setColor(met ? 0x7CED0D : 0xFF0000);
    return met;
}

bool isSignature(int id) {
    return kindOf(id) == Signature;
}

} // namespace

// A start slot outside the range is pulled to its nearer end. The slot 0 also means that the view
// opens in the centre, without sliding in.
SkillView::SkillView(PartnerSlot start)
    : ZDBaseView(AssetPathHelper::uiPath("skill")), _start(start), _index(start.index),
      _slot(std::clamp<int>(start.slot, ActiveSlot, AwakenSlot)) {}

void SkillView::prepare() {
    _drawn = own<Flash>(_ui->clip("tx"), FlashTime);
    _upgraded = own<Flash>(_ui->clip("tx2"), FlashTime);
    _roll = own<SkillRoll>(_ui->node("rollMC"), Callback<>{this, &SkillView::stopRolling});
    addButtons();
    addCells();
    if (_start.slot != 0)
        slideIn();
    else
        GameUtils::centerIt(*this);
}

// The guide's overlay is not part of this view, so closing in mid-roll must make it visible again.
// There is no roll yet if the view goes before it was prepared.
void SkillView::onDispose() {
    if (_roll && _roll->running())
        setRolling(false);
}

void SkillView::addButtons() {
    _upButton = addButton(this, _ui->clip("btn_up"), _presses.guard(this, &SkillView::skillUp));
    _drawButton = addButton(this, _ui->clip("b_xl"), _presses.guard(this, &SkillView::readyLottery));
    // Draws for the awakening slot without a question, unlike `b_xl`, which asks before it
    // replaces a skill.
    _awakenButton =
        addButton(this, _ui->clip("b_awaken"), _presses.guard(this, [this] { draw(_partner->id, AwakenSlot); }));
    addButton(this, _ui->clip("btn_prior"), [this] { stepPartner(-1); });
    addButton(this, _ui->clip("btn_next"), [this] { stepPartner(1); });
    addButton(this, _ui->clip("btn_back"), &SkillView::leave);
    addButton(this, _ui->clip("btn_close"), [this] {
        guide().removeGuide2();
        leave();
    });
    own<MCButton>(_ui->clip("btn_help"), signals.doOpenHelpView.relay(this));
}

void SkillView::addCells() {
    for (int cell = 0; cell <= HeldCell; ++cell) {
        const Ref<Clip> clip = _ui->clip(cell == HeldCell ? "skilluse" : concat("skill", cell));
        _ring.push_back(own<SkillCell>(clip, "k/iconMC", Callback<>{this, [this, cell] { clickSkill(cell); }}));
    }
    for (int slot = ActiveSlot; slot <= AwakenSlot; ++slot) {
        const Ref<Clip> clip = _ui->clip(lookOf(slot).cell);
        _slots[slot] = own<SkillCell>(clip, "iconMC", Callback<>{this, [this, slot] { clickUse(slot); }});
    }
}

void SkillView::slideIn() {
    const auto arrived = [this] {
        // The slide moved the layout within the view. Its offset goes back to 0 before the view
        // itself is centred, so that the two don't add up.
        _ui->setMouseChildren(true);
        _ui->setX(0);
        GameUtils::centerIt(*this);
    };
    _ui->setMouseChildren(false);
    _ui->setX(800);
    tween(_ui, 1).x((AppSettings::SCREEN_WIDTH - _ui->node("size")->width()) / 2).onComplete({this, arrived});
}

void SkillView::leave() {
    playSound(Sound::Close);
    signals.closeView.dispatch();
}

// Only the addresses of the roster and the bag are kept, so both must outlive their use here. The
// gold is a copy, which `reroll` lowers by itself until the next call sets it afresh.
void SkillView::setData(PartnerMap& partners, const ItemModel& bag) {
    if (_start.sort)
        sortRoster(partners);
    _partners = &partners;
    _bag = &bag;
    _money = bag.spendableGold();
    refreshView();
}

void SkillView::refreshView() {
    // A refresh during a roll would give the result away before the marker stops; `stopRolling`
    // makes up for it.
    if (_roll->running() || _partners->isEmpty())
        return;
    const int last = _partners->size() - 1;
    // The roster may have shrunk since the index was set.
    _index = std::clamp(_index, 0, last);
    _partner = _partners->at(_index);
    _ui->node("btn_prior")->setVisible(_index > 0);
    _ui->node("btn_next")->setVisible(_index < last);

    const Ref<TextField> name = _ui->text("txt_parname");
    name->setText(_partner->hbmc());
    name->setColor(FormulaHelper::calculatePzColor(_partner->hbjgwpz()));
    showSlots();

    // A reordering of the roster may have put a lesser partner in the place of one who could awaken.
    selectSlot(_slot == AwakenSlot && _partner->hbjgwpz() < AwakeningQuality ? ActiveSlot : _slot);
}

void SkillView::stepPartner(int direction) {
    _index += direction;
    _slot = ActiveSlot;
    refreshView();
}

void SkillView::showSlots() {
    bool holdsSignature = false;
    for (const auto& [slot, cell] : _slots) {
        // An empty slot has the id 0, which clears the cell and takes the level clip to its empty
        // frame.
        const int id = heldSkill(*_partner, slot);
        cell->showSkill(id);
        cell->ui->clip("levelMC")->gotoAndStop(id != 0 ? levelOf(id) : EmptyLevelFrame);
        holdsSignature |= isSignature(id);
    }
    _ui->node("zsMC3")->setVisible(holdsSignature);
}

void SkillView::clickUse(int slot) {
    guide().removeGuide2();
    selectSlot(slot);
}

void SkillView::selectSlot(int slot) {
    playSound(Sound::Click);
    // A refusal returns before anything changes, so the earlier slot stays selected.
    if (slot == AwakenSlot && _partner->hbjgwpz() < AwakeningQuality)
        return popups().info("黄色品质以上的伙伴才能觉醒");
    // Set before the ring and the details are drawn, as both read their candidates by it.
    _slot = slot;
    for (const auto& [each, cell] : _slots)
        cell->setCheck(each == slot);
    _ui->clip("tipsMC")->gotoAndStop(slot == AwakenSlot ? 2 : 1);
    // An empty awakening slot has nothing to replace, which leaves its first draw to `b_awaken`.
    _drawButton->setVisible(slot != AwakenSlot || heldId() != 0);
    refreshSkillsView();
    showDetails(heldId() != 0 ? HeldCell : 0);
}

// The table holds the id of a candidate's first level, and higher levels follow it one by one: 301
// at the shown level 3 gives 303. An empty place stays 0.
int SkillView::candidateId(int cell) const {
    const int first = candidates(_partner->row(), _slot).at(cell);
    return first != 0 ? first + shownLevel() - 1 : 0;
}

void SkillView::refreshSkillsView() {
    for (int cell = 0; cell <= HeldCell; ++cell) {
        _ring[cell]->ui->clip("k")->gotoAndStop(lookOf(_slot).ringFrame);
        _ring[cell]->showSkill(cell == HeldCell ? heldId() : candidateId(cell));
    }
    _ui->node("zsMC1")->setVisible(std::ranges::any_of(candidates(_partner->row(), _slot), isSignature));
    _ui->node("zsMC2")->setVisible(isSignature(heldId()));
}

void SkillView::clickSkill(int cell) {
    if (cell == HeldCell && heldId() == 0)
        return;
    playSound(Sound::Click);
    showDetails(cell);
}

void SkillView::checkRingCell(int cell) {
    for (int each = 0; each <= HeldCell; ++each)
        _ring[each]->setCheck(each == cell);
}

void SkillView::showDetails(int cell) {
    checkRingCell(cell);
    const int id = cell == HeldCell ? heldId() : candidateId(cell);
    const Row skill = config().getSkill(id);
    showSkillName(*_ui->text("txt_skill_name"), id);

    const Ref<TextField> description = _ui->text("txt_xg");
    description->setHtml("      ", skill["jnsm"]);
    // Placed by the plain text that the field gives back, so markup doesn't count towards the
    // length.
    description->setY(descriptionY(description->text()));

    // The cost also tells the kind: the passive mark is shown as 0 points, 0 itself means an
    // awakening, and another cost is an active skill's.
    const int cost = skill["flxh"].number();
    const char* kind = cost == PassiveCost ? "被动" : cost == 0 ? "觉醒" : "主动";
    _ui->text("txt_skill_explain")->setText(kind, "\n", cost == PassiveCost ? 0 : cost, "点");
    _ui->text("txt_skill_require")->setText(professionName(_partner->hbzylx()));

    const bool upgradable = showUpgradeNeeds(id);
    // The needs are shown for candidates too, but only the held skill can be upgraded.
    _upButton->setUseable(upgradable && cell == HeldCell);
}

/// Returns whether they are met.
bool SkillView::showUpgradeNeeds(int id) {
    TextField& pagesField = *_ui->text("txt_num");
    TextField& levelField = *_ui->text("txt_level");
    if (shownLevel() >= MaxLevel) {
        showNeed(pagesField, "0/0", true);
        showNeed(levelField, "技能满级无法升级", true);
        // Both needs are shown as met, yet there is no higher level to upgrade to.
        return false;
    }
    const int pages = _bag->firstStackCount(config().getSkill(id)["jnxxjnsid"].number());
    const int pagesNeeded = pagesToUpgrade(shownLevel());
    const QString pageName = concat(professionName(_partner->hbzylx()), _slot == AwakenSlot ? "觉醒残页" : "技能残页");
    // The level needed stands in the row of the next level, whose id is one higher.
    const int levelNeeded = config().getSkill(std::int64_t{id} + 1)["jnxxqtdj"].number();

    const bool hasPages = showNeed(pagesField, concat(pageName, "   ", pages, "/", pagesNeeded), pages >= pagesNeeded);
    // The call stands left of `&&` so that the level field is filled even when pages are lacking.
    return showNeed(levelField, concat(levelNeeded, "级"), _partner->level() >= levelNeeded) && hasPages;
}

void SkillView::readyLottery() {
    guide().removeGuide2(true);
    if (heldId() == 0)
        draw(_partner->id, _slot);
    else
        askToReroll();
}

// Shows the pills in the bag against those needed, with the price in gold if some are lacking. For
// an awakening that lacks 2 pills the price reads 2*20.
void SkillView::askToReroll() {
    const bool awakening = _slot == AwakenSlot;
    const int pills = _bag->firstStackCount(Item::RerollPill);
    QString content =
        concat("洗练将重新随机获得一个", awakening ? "觉醒" : "", "技能\n洗神丹:", pills, "/", pillsToReroll(_slot));
    if (const std::int64_t lacking = pillsLacking(_slot); lacking > 0)
        content += concat("\n价格：", awakening ? concat(lacking, "*") : "", PillPrice, "元宝");
    popups().ask(awakening ? "觉醒技能洗练" : "技能洗练", content + "。",
                 {this, [this, id = _partner->id, slot = _slot] { reroll(id, slot); }},
                 {pills > 0 ? "洗练" : "购买并洗练", "取消"});
    if (!awakening)
        signals.okClikcGuide.dispatch();
}

// Zero or less when the bag holds enough.
std::int64_t SkillView::pillsLacking(int slot) const {
    return pillsToReroll(slot) - _bag->firstStackCount(Item::RerollPill);
}

void SkillView::reroll(int partnerId, int slot) {
    // Counted again on confirmation, since the bag may have changed while the question was open.
    if (const std::int64_t lacking = pillsLacking(slot); lacking > 0) {
        // Also when the gold falls short: it is the server that tells the player so.
        signals.buyItem.dispatch(Item::RerollPill, static_cast<int>(lacking));
        // Five lacking pills cost 100 gold: with 90 left the purchase is still requested, but no
        // draw follows.
        if (_money < lacking * PillPrice)
            return;
        _money -= lacking * PillPrice;
    }
    draw(partnerId, slot);
}

// The awakening request has a type of its own and sends 0 for the slot. The marker sets off
// without waiting for the answer.
void SkillView::draw(int partnerId, int slot) {
    signals.skillGet.dispatch(slot == AwakenSlot ? SocketSend57{SocketSend57::DrawAwakening, partnerId, 0}
                                                 : SocketSend57{SocketSend57::Reroll, partnerId, slot});
    playSound(Sound::Click);
    checkRingCell(NoCell);
    setRolling(true);
    _roll->start();
}

void SkillView::setRolling(bool rolling) {
    _ui->setMouseChildren(!rolling);
    _drawButton->setUseable(!rolling);
    _awakenButton->setUseable(!rolling);
    if (const Ref<Node> overlay = guide().getGuideViw())
        overlay->setAlpha(rolling ? 0 : 1);
}

// A first number above AwakenSlot is itself the skill drawn, for an awakening; otherwise the
// second number is. It is looked up among the candidates' first-level ids, and if it isn't there
// the marker ends on the first cell.
void SkillView::lotterySkill(const std::vector<int>& list) {
    if (!_roll->running())
        return;
    const bool awakening = elementAt(list, 0) > AwakenSlot;
    const Candidates ring = candidates(_partner->row(), awakening ? AwakenSlot : _slot);
    if (const auto drawn = std::ranges::find(ring, elementAt(list, awakening ? 0 : 1)); drawn != ring.end())
        _roll->stopOn(static_cast<int>(drawn - ring.begin()));
}

void SkillView::stopRolling() {
    _drawn->play();
    // Presses are let in again before the refresh, which shows what the roster holds by now.
    setRolling(false);
    refreshView();
}

// Doesn't check pages or level, because showDetails enables the button only when both suffice. The
// flash and the sound follow the confirmation, not the server's answer.
void SkillView::skillUp() {
    const auto upgrade = [this, id = _partner->id, slot = _slot] {
        _upgraded->view->setY(lookOf(slot).flashY);
        _upgraded->play();
        playSound(Sound::LevelUp);
        signals.skillGet.dispatch({SocketSend57::Upgrade, id, slot});
    };
    popups().ask("技能升级", concat("消耗", pagesToUpgrade(shownLevel()), "个残页，将技能提升一级"), {this, upgrade},
                 {"升级", "取消"});
}

void SkillView::showGuide(int step) {
    if (step == GuideConst::GUIDE_SKILL_1) {
        // The guide's press takes the same path as a press on the cell, so it also removes the
        // pointer.
        guide().pointAt(step, GuideConst::UP, *_slots[SecondPassiveSlot]->ui->node("skillMC"),
                        {this, [this] { clickUse(SecondPassiveSlot); }});
    }
}

} // namespace kestu
